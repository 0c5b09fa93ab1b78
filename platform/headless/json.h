// A tiny JSON writer for the harness's query output: objects, arrays, strings, numbers, null.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace platform::json {

// Appends JSON text; the caller keeps the structure balanced. Commas are placed automatically.
class Writer {
 public:
  Writer& beginObject() { value(); out_ += '{'; first_ = true; return *this; }
  Writer& endObject() { out_ += '}'; first_ = false; return *this; }
  Writer& beginArray() { value(); out_ += '['; first_ = true; return *this; }
  Writer& endArray() { out_ += ']'; first_ = false; return *this; }
  Writer& key(const std::string& k) {
    if (!first_) out_ += ',';
    quote(k);
    out_ += ':';
    afterKey_ = true;
    return *this;
  }
  Writer& str(const std::string& s) { value(); quote(s); return *this; }
  Writer& null() { value(); out_ += "null"; return *this; }
  Writer& boolean(bool b) { value(); out_ += b ? "true" : "false"; return *this; }
  Writer& num(double d) {
    value();
    if (!std::isfinite(d)) {
      out_ += "null";
      return *this;
    }
    // Four decimals hide float noise (0.30000000000000004) and keep the text stable.
    char buf[64];
    double r = std::round(d * 10000) / 10000;
    if (r == 0) r = 0;  // no "-0"
    std::snprintf(buf, sizeof buf, "%.4f", r);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    out_ += s;
    return *this;
  }
  // A string, or null when empty.
  Writer& strOrNull(const std::string& s) { return s.empty() ? null() : str(s); }
  const std::string& text() const { return out_; }

 private:
  void value() {
    if (afterKey_) {
      afterKey_ = false;
    } else if (!first_) {
      out_ += ',';
    }
    first_ = false;
  }
  void quote(const std::string& s) {
    out_ += '"';
    for (unsigned char c : s) {
      switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
          if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out_ += buf;
          } else {
            out_ += static_cast<char>(c);
          }
      }
    }
    out_ += '"';
  }
  std::string out_;
  bool first_ = true;
  bool afterKey_ = false;
};

}  // namespace platform::json
