// The harness's JSON values (nlohmann's, members in the order written) and the number form scripts read.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace platform::json {

using Value = nlohmann::ordered_json;

// nlohmann's own form would print 3.0 for a whole double and every bit of float noise
// (0.30000000000000004). Scripts read four decimals at most, whole values as integers, no "-0",
// and null for what is not finite; so a whole value goes in as an integer and any other rounded.
// nlohmann prints each rounded value below 65536 (far beyond the game's coordinates) by its four
// decimals; above that its shortest-form search may, rarely, give a longer exact form
// (129305.99280000001 for 129305.9928).
inline Value number(double d) {
  if (!std::isfinite(d)) return nullptr;
  const double r = std::round(d * 10000) / 10000;
  if (r == std::trunc(r) && std::fabs(r) < 9.2e18) return static_cast<std::int64_t>(r);
  return r;
}

// A string, or null when empty.
inline Value stringOrNull(const std::string& s) { return s.empty() ? Value(nullptr) : Value(s); }

// One line of compact text. A string that is not UTF-8 gets U+FFFD where its bad bytes are
// rather than stopping the run.
inline std::string text(const Value& v) { return v.dump(-1, ' ', false, Value::error_handler_t::replace); }

}  // namespace platform::json
