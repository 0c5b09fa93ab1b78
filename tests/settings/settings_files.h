// What a settings test reads back from its scratch folder: the file's rows and schema, the side files, the store's log lines.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/harness.h"

namespace zumbelo::testing {

// One row of the file, read with a connection of our own.
struct Row {
  std::string name, type;
  std::optional<std::string> valueString;
  std::optional<std::string> valueNumber;  // as text, with its storage class beside it
  std::string numberClass;
};

inline std::vector<Row> readRows(const std::string& file) {
  sqlite3* db = nullptr;
  std::vector<Row> rows;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    ADD_FAILURE() << "cannot open " << file;
    return rows;
  }
  sqlite3_stmt* s = nullptr;
  const int rc = sqlite3_prepare_v2(
      db, "SELECT name, type, value_string, value_number, typeof(value_number) FROM lockUnLockSetting ORDER BY name",
      -1, &s, nullptr);
  EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(db);
  while (rc == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
    auto text = [s](int i) -> std::optional<std::string> {
      if (sqlite3_column_type(s, i) == SQLITE_NULL) return std::nullopt;
      return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
    };
    rows.push_back({*text(0), text(1).value_or(""), text(2), text(3), *text(4)});
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return rows;
}

inline std::vector<std::string> storedNames(const std::string& file) {
  std::vector<std::string> names;
  for (const auto& r : readRows(file)) names.push_back(r.name);
  return names;
}

// "NAME=value" for every row, numbers and texts alike, in name order: one line to compare.
inline std::string storedRows(const std::string& file) {
  std::string out;
  for (const auto& r : readRows(file))
    out += r.name + "=" + (r.type == "N" ? r.valueNumber.value_or("") : r.valueString.value_or("")) + " ";
  return out;
}

// The store's side files in `folder`, by file name, oldest first.
inline std::vector<std::string> sideFiles(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const std::string n = e.path().filename().string();
    if (n.rfind("settings.db-unsaved-", 0) == 0) names.push_back(n);
  }
  std::sort(names.begin(), names.end());
  return names;
}

inline int linesWith(platform::Harness& h, const std::string& needle) {
  int n = 0;
  for (const auto& l : h.rt().system.logLines()) n += l.find(needle) != std::string::npos;
  return n;
}

}  // namespace zumbelo::testing
