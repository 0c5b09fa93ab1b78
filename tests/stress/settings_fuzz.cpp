// libFuzzer target for the settings store: random names and values through saveVar and loadVar, checked against a model.
//
// Invariants, for any bytes as names and values:
//  - saveVar of a number or a text returns false; of anything else it returns true and stores nothing;
//  - loadVar gives back the last number or text saved under the name, names compared with ASCII
//    letters folded to upper case (bytes outside a-z compared as they are); a NaN has no stored
//    form and loads as nothing;
//  - getVar gives back exactly the value handed to saveVar under that exact name;
//  - all of it survives closing and opening the store again, and the file passes its integrity check.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/system.h"
#include "settings/settings.h"
#include "tests/common/temp_dir.h"

namespace {

using zumbelo::Settings;
using zumbelo::Value;

class QuietSystem : public platform::SystemBackend {
 public:
  void showAlert(const platform::Alert&) override {}
  bool openURL(const std::string&) override { return false; }
  platform::LocalTime localTime() override { return {}; }
};

[[noreturn]] void broken(const std::string& what);

// The documents folder lives in memory when it can (every save is a synced write), else in the
// temporary folder. Never destroyed: the exit handler that removes the folder still needs its name.
const std::string& documents() {
  static const std::string* dir = [] {
    std::error_code ec;
    const auto d = zbtest::TempDir::memoryOrTempFolder() / ("zb-settings-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d, ec);
    if (ec) broken("cannot make the documents folder " + d.string() + ": " + ec.message());
    auto* name = new std::string(d.string());
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(documents(), ec);
    });
    return name;
  }();
  return *dir;
}

[[noreturn]] void broken(const std::string& what) {
  std::fprintf(stderr, "settings invariant broken: %s\n", what.c_str());
  std::abort();
}

std::string describe(const Value& v) {
  if (auto d = std::get_if<double>(&v)) return "number " + std::to_string(*d);
  if (auto s = std::get_if<std::string>(&v)) return "text of " + std::to_string(s->size()) + " bytes";
  return zumbelo::isNothing(v) ? "nothing" : "another kind";
}

bool sameStored(const Value& got, const Value& want) {
  if (auto w = std::get_if<double>(&want)) {
    auto g = std::get_if<double>(&got);
    return g && *g == *w;  // -0 may come back as 0
  }
  return got == want;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  std::filesystem::remove(documents() + "/settings.db");
  std::filesystem::remove(documents() + "/settings.db-journal");

  QuietSystem backend;
  platform::System system(backend, "", documents());
  system.setEcho(false);
  auto store = std::make_unique<Settings>(system);
  if (!store->isOpen()) broken("the store did not open in a writable folder");

  std::map<std::string, Value> onDisk;     // by folded name
  std::map<std::string, Value> inMemory;   // by exact name
  std::vector<std::string> names;

  auto checkAll = [&](const char* when) {
    for (const auto& n : names) {
      const auto it = onDisk.find(Settings::upperAscii(n));
      const Value want = it == onDisk.end() ? Value{} : it->second;
      const Value got = store->loadVar(n);
      if (!sameStored(got, want)) broken(std::string(when) + ": loaded " + describe(got) + ", stored " + describe(want));
    }
  };

  for (int step = 0; step < 24 && in.remaining_bytes() > 0; ++step) {
    std::string name;
    if (!names.empty() && in.ConsumeBool()) {
      name = names[in.ConsumeIntegralInRange<std::size_t>(0, names.size() - 1)];
      // The same name in other letter cases names the same row.
      if (in.ConsumeBool())
        for (char& c : name)
          if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    } else {
      name = in.ConsumeRandomLengthString(80);
    }
    names.push_back(name);

    Value v;
    switch (in.ConsumeIntegralInRange<int>(0, 6)) {
      case 0: v = in.ConsumeFloatingPoint<double>(); break;
      case 1: v = static_cast<double>(in.ConsumeIntegral<std::int32_t>()); break;
      case 2: v = in.ConsumeRandomLengthString(300); break;
      case 3: v = in.ConsumeBool(); break;
      case 4: v = zumbelo::List{{in.ConsumeRandomLengthString(10)}}; break;
      case 5: v = Value{}; break;
      case 6: {
        // Close and open again: everything stored must come back from the file.
        store.reset();
        store = std::make_unique<Settings>(system);
        inMemory.clear();
        checkAll("after reopening");
        continue;
      }
    }
    const bool storable = std::holds_alternative<double>(v) || std::holds_alternative<std::string>(v);
    const bool skipped = store->saveVar(name, v);
    if (skipped == storable) broken("saveVar returned " + std::string(skipped ? "true" : "false") + " for " + describe(v));
    inMemory[name] = v;
    if (storable) {
      const double* d = std::get_if<double>(&v);
      onDisk[Settings::upperAscii(name)] = d && std::isnan(*d) ? Value{} : v;
    }
    if (!(store->getVar(name) == inMemory[name]) && !(std::holds_alternative<double>(v) && std::isnan(std::get<double>(v))))
      broken("getVar does not give back what was handed to saveVar");
    checkAll("after a save");
  }

  store.reset();
  store = std::make_unique<Settings>(system);
  checkAll("at the end");
  store.reset();

  sqlite3* db = nullptr;
  if (sqlite3_open_v2((documents() + "/settings.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (result != "ok") broken("integrity check: " + result);
  } else {
    sqlite3_close(db);
    broken("the file cannot be opened again");
  }
  return 0;
}
