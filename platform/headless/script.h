// The script runner: drives a harness from text commands and prints JSON answers, one line each.
#pragma once

#include <cstddef>
#include <iosfwd>

#include "platform/headless/harness.h"

namespace platform {

// The longest single step of "advance": one day of game time, run in well under a second
// (the loop jumps from one due event to the next; the menu's pulse has four a second).
constexpr long long kLongestAdvanceMs = 86'400'000;
// The longest line a script may have, in bytes: far above any real command, and an endless line
// (a device such as /dev/zero, a file with no newline) is refused once this much of it is read.
constexpr std::size_t kLongestScriptLine = 65'536;

// Runs the commands of `in`, one per line, on `h`:
//   advance MS            move the virtual clock, 0 to kLongestAdvanceMs
//   tap X Y               began + ended at content coordinates
//   touch PHASE X Y       one phase: began, moved, ended, cancelled
//   dump | scene | audio | calls   print one JSON object on `out`
//   alert INDEX           answer the oldest open alert (1-based index of one of its buttons)
//   twitter posted|cancelled|failed, facebook login|loginCancelled|loginFailed
//                         the outcome the stand-in delivers next
//   random N N ...        the next values of the random source
//   time H M S            the local time the game reads from then on
//   quit                  application-exit event, then stop
// Numbers are decimal with an optional leading '-', fraction and exponent, for every command; MS,
// INDEX, N, H, M and S must be whole. Blank lines and lines starting with '#' are skipped. An
// unknown or malformed line, or one longer than kLongestScriptLine, is reported on `err` as
// "script:LINE: message" (the words of the line quoted cut and escaped) and ends the run with 2.
// Returns 0 after "quit" or the end of the input.
int runScript(Harness& h, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace platform
