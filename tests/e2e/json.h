// A small JSON reader for the lines the game prints in script mode: values, lookups, nothing more.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

// Holds one parsed value as a tree: type_ says which payload member counts, and the others stay at
// their defaults. parse() runs a Reader once over the text and builds nested values by recursion.
// The typed accessors go through expect(), so asking for the wrong type throws with the value's
// text instead of handing back a default.
class Json {
 public:
  enum class Type { Null, Bool, Number, String, Array, Object };

  Json() = default;

  // Throws std::runtime_error with the offset on anything that is not one complete JSON value.
  static Json parse(const std::string& text) {
    // The Reader keeps a reference to the text, which must live through the parse; the strings in
    // the result are copies, so the text may go afterwards.
    Reader r{text, 0};
    Json v = r.value();
    // value() stops right behind the value, so blanks at the end are skipped here before the
    // check: "{} x" fails with offset 3.
    r.skipSpace();
    if (r.pos != text.size()) r.fail("trailing characters");
    return v;
  }

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isNumber() const { return type_ == Type::Number; }
  bool isString() const { return type_ == Type::String; }
  bool isArray() const { return type_ == Type::Array; }
  bool isObject() const { return type_ == Type::Object; }

  bool boolean() const { return expect(Type::Bool).bool_; }
  double number() const { return expect(Type::Number).number_; }
  const std::string& str() const { return expect(Type::String).string_; }
  const std::vector<Json>& array() const { return expect(Type::Array).array_; }
  std::size_t size() const { return array().size(); }
  // An index past the end throws std::out_of_range from the vector, while a value that is no array
  // throws std::runtime_error from expect().
  const Json& operator[](std::size_t i) const { return array().at(i); }

  // Members keep their order of appearance; a missing key is an error, so contract keys are checked.
  bool has(const std::string& key) const { return find(key) != nullptr; }
  // The reference points into this value's own members, so it must not outlive the value it was
  // taken from.
  const Json& operator[](const std::string& key) const {
    const Json* v = find(key);
    if (!v) throw std::runtime_error("missing key \"" + key + "\" in " + dump());
    return *v;
  }
  const Json& at(const std::string& key) const { return (*this)[key]; }
  std::vector<std::string> keys() const {
    std::vector<std::string> k;
    for (const auto& m : expect(Type::Object).members_) k.push_back(m.first);
    return k;
  }

  // Convenience for optional strings: "" for null.
  std::string strOr(const std::string& fallback = "") const { return isString() ? string_ : fallback; }

  // Compact text of the value, for failure messages.
  std::string dump() const {
    switch (type_) {
      case Type::Null:
        return "null";
      case Type::Bool:
        return bool_ ? "true" : "false";
      case Type::Number: {
        // std::to_string writes six decimals, so a 20 shows as 20.000000 in a failure message.
        std::string s = std::to_string(number_);
        return s;
      }
      case Type::String:
        return "\"" + string_ + "\"";
      case Type::Array: {
        std::string s = "[";
        for (std::size_t i = 0; i < array_.size(); ++i) s += (i ? "," : "") + array_[i].dump();
        return s + "]";
      }
      case Type::Object: {
        std::string s = "{";
        for (std::size_t i = 0; i < members_.size(); ++i)
          s += (i ? ",\"" : "\"") + members_[i].first + "\":" + members_[i].second.dump();
        return s + "}";
      }
    }
    return "?";
  }

 private:
  // A scan in order of appearance: if a key came twice, both are stored and the first one is
  // found. An absent key gives nullptr, but a value that is no object throws.
  const Json* find(const std::string& key) const {
    for (const auto& m : expect(Type::Object).members_)
      if (m.first == key) return &m.second;
    return nullptr;
  }
  const Json& expect(Type t) const {
    if (type_ != t) throw std::runtime_error("JSON value of the wrong type: " + dump());
    return *this;
  }

  // The cursor of one parse. Each reading step leaves pos just behind what it consumed, and the
  // next step relies on that.
  struct Reader {
    const std::string& s;
    std::size_t pos;

    // Being noreturn lets value() end in a call to it without a return statement behind.
    [[noreturn]] void fail(const std::string& what) const {
      throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(pos));
    }
    void skipSpace() {
      while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t' || s[pos] == '\n' || s[pos] == '\r')) ++pos;
    }
    // Moves on only after a full match, so a failed try leaves pos where it was for the next word.
    // Near the end of the text compare() sees a shorter piece, which counts as different.
    bool literal(const char* word) {
      const std::string w(word);
      if (s.compare(pos, w.size(), w) != 0) return false;
      pos += w.size();
      return true;
    }
    Json value() {
      skipSpace();
      if (pos >= s.size()) fail("unexpected end");
      Json v;
      const char c = s[pos];
      if (c == '{') {
        v.type_ = Type::Object;
        ++pos;
        skipSpace();
        // The empty object is taken before the loop because the loop insists on a key; a comma
        // before the closing brace therefore fails with "expected a key".
        if (pos < s.size() && s[pos] == '}') {
          ++pos;
          return v;
        }
        for (;;) {
          skipSpace();
          if (pos >= s.size() || s[pos] != '"') fail("expected a key");
          std::string key = string();
          skipSpace();
          if (pos >= s.size() || s[pos] != ':') fail("expected ':'");
          ++pos;
          // value() recurses here while key is still intact: std::move is just a cast, and the
          // string is moved inside emplace_back, after both arguments are evaluated.
          v.members_.emplace_back(std::move(key), value());
          skipSpace();
          if (pos < s.size() && s[pos] == ',') {
            ++pos;
            continue;
          }
          if (pos < s.size() && s[pos] == '}') {
            ++pos;
            return v;
          }
          fail("expected ',' or '}'");
        }
      }
      if (c == '[') {
        v.type_ = Type::Array;
        ++pos;
        skipSpace();
        // As with objects, an empty array must leave before the loop; in "[1,]" value() meets the
        // bracket and fails at offset 3.
        if (pos < s.size() && s[pos] == ']') {
          ++pos;
          return v;
        }
        for (;;) {
          v.array_.push_back(value());
          skipSpace();
          if (pos < s.size() && s[pos] == ',') {
            ++pos;
            continue;
          }
          if (pos < s.size() && s[pos] == ']') {
            ++pos;
            return v;
          }
          fail("expected ',' or ']'");
        }
      }
      if (c == '"') {
        v.type_ = Type::String;
        v.string_ = string();
        return v;
      }
      if (literal("true")) {
        v.type_ = Type::Bool;
        v.bool_ = true;
        return v;
      }
      if (literal("false")) {
        v.type_ = Type::Bool;
        return v;
      }
      // A fresh value already has type Null, so matching the word is enough.
      if (literal("null")) return v;
      if (c == '-' || (c >= '0' && c <= '9')) {
        const char* begin = s.c_str() + pos;
        char* end = nullptr;
        v.type_ = Type::Number;
        // strtod reports through end how far it read: for "12.5," it gives 12.5 and pos moves on
        // by 4, to the comma. The terminating zero of c_str() stops it at the end of the text.
        v.number_ = std::strtod(begin, &end);
        if (end == begin) fail("bad number");
        pos += static_cast<std::size_t>(end - begin);
        return v;
      }
      fail(std::string("unexpected character '") + c + "'");
    }
    // Must be called with pos on the opening quote, which it skips unchecked; both callers have
    // tested for it. Serves keys and string values alike.
    std::string string() {
      ++pos;  // opening quote
      std::string out;
      while (pos < s.size() && s[pos] != '"') {
        char c = s[pos++];
        if (c != '\\') {
          out += c;
          continue;
        }
        if (pos >= s.size()) fail("unfinished escape");
        const char e = s[pos++];
        switch (e) {
          case '"':
            out += '"';
            break;
          case '\\':
            out += '\\';
            break;
          case '/':
            out += '/';
            break;
          case 'b':
            out += '\b';
            break;
          case 'f':
            out += '\f';
            break;
          case 'n':
            out += '\n';
            break;
          case 'r':
            out += '\r';
            break;
          case 't':
            out += '\t';
            break;
          case 'u': {
            // Checked first because substr() would quietly return fewer than four digits at the
            // end of the text.
            if (pos + 4 > s.size()) fail("short \\u escape");
            const unsigned long cp = std::strtoul(s.substr(pos, 4).c_str(), nullptr, 16);
            pos += 4;
            // The game's texts are ASCII; anything else is kept as UTF-8 of the code unit.
            if (cp < 0x80) {
              out += static_cast<char>(cp);
            } else if (cp < 0x800) {
              out += static_cast<char>(0xC0 | (cp >> 6));
              out += static_cast<char>(0x80 | (cp & 0x3F));
            } else {
              out += static_cast<char>(0xE0 | (cp >> 12));
              out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
              out += static_cast<char>(0x80 | (cp & 0x3F));
            }
            break;
          }
          default:
            fail("bad escape");
        }
      }
      // The loop also ends when the text runs out, so a missing closing quote is told apart here.
      if (pos >= s.size()) fail("unfinished string");
      ++pos;  // closing quote
      return out;
    }
  };

  Type type_ = Type::Null;
  bool bool_ = false;
  double number_ = 0;
  std::string string_;
  std::vector<Json> array_;
  std::vector<std::pair<std::string, Json>> members_;
};

}  // namespace e2e
