// Makes one catalogued asset file, or all of them on a pool of threads.
#pragma once

#include <string>
#include <vector>

#include "assets/catalog.h"

namespace zumbelo::assets {

// Writes the entry's file under outDir (folders made as needed). Throws on failure.
void generateAsset(const AssetEntry& entry, const std::string& outDir);

// Generates every entry with `jobs` threads; returns the paths that failed (with reasons).
std::vector<std::string> generateAll(const std::vector<AssetEntry>& entries, const std::string& outDir, int jobs);

// Must run once, on the main thread, before any generation.
void initGenerator();

}  // namespace zumbelo::assets
