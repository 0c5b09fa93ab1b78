// Checks the game's font alias file before fontconfig reads it.
#pragma once

#include <string>

namespace platform::sdl {

// What fontconfig would find wrong with a font alias file, with its line ("line 3: unclosed
// token"); empty when nothing. Fontconfig prints its complaints on standard error, beside the
// game's log, and half-reads a damaged file: so the file is read here first, by expat, the XML
// parser fontconfig itself uses, and must be made only of what an alias file holds: a
// <fontconfig> of <alias> elements (binding "weak", "strong" or "same"), each naming its
// <family> and <prefer>, <accept> or <default> families.
std::string fontAliasProblem(const std::string& file);

}  // namespace platform::sdl
