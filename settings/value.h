// The values the game hands the settings store, and a stored value under its upper-cased name.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace zumbelo {

// A value of any kind the game hands the store; only numbers and texts reach the file.
struct List {
  std::vector<std::string> items;
  bool operator==(const List&) const = default;
};
using Value = std::variant<std::monostate, bool, double, std::string, List>;

bool isNothing(const Value& v);

// A number or a text as it goes into the file: the name upper-cased, the value as saved.
struct KeptValue {
  std::string key;
  Value value;
};

}  // namespace zumbelo
