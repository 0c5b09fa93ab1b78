// The font alias file read with expat: well-formed, and only the elements of fontconfig's aliases.
#include "platform/sdl/font_aliases.h"

#include <expat.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace platform::sdl {

namespace {

// Far above an alias file's few hundred bytes.
constexpr std::streamsize kLongestAliasFile = 1 << 20;

// One parse's state, handed to the three handlers through expat's user data; `problem` stays empty
// as long as the file passes.
struct Check {
  XML_Parser parser = nullptr;
  std::vector<std::string> open;  // the elements from the root to the current one
  // A stack with one entry for each open <alias>: onStart pushes false, a <family> directly inside
  // turns it true, onEnd reads and pops it.
  std::vector<bool> aliasHasFamily;
  std::string problem;

  void fail(const std::string& what) {
    // The first problem wins; callbacks that still arrive after the stop cannot overwrite it.
    if (!problem.empty()) return;
    problem = "line " + std::to_string(XML_GetCurrentLineNumber(parser)) + ": " + what;
    // XML_FALSE makes the stop final: XML_Parse then returns XML_STATUS_ERROR, as it does for
    // malformed XML.
    XML_StopParser(parser, XML_FALSE);
  }
};

bool allowedIn(const std::string& parent, const std::string& element) {
  // An empty parent means that no element is open, so this is the root.
  if (parent.empty()) return element == "fontconfig";
  if (parent == "fontconfig") return element == "alias";
  if (parent == "alias")
    return element == "family" || element == "prefer" || element == "accept" || element == "default";
  return (parent == "prefer" || parent == "accept" || parent == "default") && element == "family";
}

void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  Check& c = *static_cast<Check*>(data);
  const std::string element = name;
  const std::string parent = c.open.empty() ? "" : c.open.back();
  // Kept first: expat may still report the element's end after the check stops it.
  c.open.push_back(element);
  if (element == "family" && parent == "alias") c.aliasHasFamily.back() = true;
  // Pushed before the nesting check, so that even a misplaced <alias> has an entry for onEnd to
  // pop.
  if (element == "alias") c.aliasHasFamily.push_back(false);
  if (!allowedIn(parent, element))
    return c.fail("<" + element + ">" +
                  (parent.empty() ? " is not <fontconfig>" : " cannot stand in <" + parent + ">"));
  // Expat passes names and values alternately, ended by a null name.
  for (const XML_Char** a = attributes; *a; a += 2) {
    const std::string attribute = a[0], value = a[1];
    if (element != "alias" || attribute != "binding")
      return c.fail("<" + element + "> takes no " + attribute + " attribute");
    if (value != "weak" && value != "strong" && value != "same") return c.fail("no binding \"" + value + "\"");
  }
}

void XMLCALL onEnd(void* data, const XML_Char*) {
  Check& c = *static_cast<Check*>(data);
  if (c.open.empty()) return;
  if (c.open.back() == "alias") {
    if (!c.aliasHasFamily.back()) c.fail("an <alias> names no <family>");
    c.aliasHasFamily.pop_back();
  }
  c.open.pop_back();
}

void XMLCALL onText(void* data, const XML_Char* text, int length) {
  Check& c = *static_cast<Check*>(data);
  // A family's name is not examined, so an empty <family> passes too.
  if (!c.open.empty() && c.open.back() == "family") return;
  // Expat's text has a length and no terminator; the indentation between elements arrives here as
  // well.
  for (int i = 0; i < length; ++i)
    if (!std::strchr(" \t\r\n", text[i])) return c.fail("text outside a <family>");
}

}  // namespace

std::string fontAliasProblem(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot read it";
  std::string bytes(static_cast<std::size_t>(kLongestAliasFile) + 1, '\0');
  // Asks for one byte beyond the limit: 1048576 bytes pass, while a count of 1048577 shows the
  // file is larger.
  in.read(bytes.data(), kLongestAliasFile + 1);
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (static_cast<std::streamsize>(bytes.size()) > kLongestAliasFile) return "larger than an alias file can be";
  Check c;
  c.parser = XML_ParserCreate(nullptr);
  if (!c.parser) return "out of memory";
  XML_SetUserData(c.parser, &c);
  XML_SetElementHandler(c.parser, onStart, onEnd);
  XML_SetCharacterDataHandler(c.parser, onText);
  // XML_TRUE marks this as the whole document, so an element left open or an empty file is an
  // error.
  const XML_Status status = XML_Parse(c.parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
  // A problem from a handler is kept; otherwise expat's own error is worded here, while the parser
  // still exists to give its line.
  if (status == XML_STATUS_ERROR && c.problem.empty())
    c.problem = "line " + std::to_string(XML_GetCurrentLineNumber(c.parser)) + ": " +
                XML_ErrorString(XML_GetErrorCode(c.parser));
  XML_ParserFree(c.parser);
  return c.problem;
}

}  // namespace platform::sdl
