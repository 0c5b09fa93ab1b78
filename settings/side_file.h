// Saved values an exit could not write into the settings file, kept in a small file beside it for the next run.
#pragma once

#include <string>
#include <vector>

#include "settings/value.h"

namespace zumbelo::side_file {

// The side files beside the settings file at `dbPath`, oldest first.
std::vector<std::string> list(const std::string& dbPath);

// Writes the values to a new side file beside `dbPath`, named for this moment and this process
// so that no other run's is ever overwritten: a temporary file, flushed to the disk, then renamed.
// Its path, or an empty string with `error` saying why.
std::string write(const std::string& dbPath, const std::vector<KeptValue>& values, std::string& error);

// The values in a side file, in order; false with `error` saying what is wrong when the file is
// not one that a run of the game wrote whole (it comes from outside: anything may be in it).
bool read(const std::string& path, std::vector<KeptValue>& values, std::string& error);

}  // namespace zumbelo::side_file
