#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orvik {

class SceneLoader;

// The designers' price update: for each economy data scene (a path in the content folder)
// every EconomyManager in it derives its records' tiers once, and the file is written back
// with the new "price_tier" of each EconomyItemData written in it, everything else kept.
// Records that come from an instanced file belong to that file and are stored there.
// Files are written in the pretty JSON form, and only when something changed. A file that is
// missing, has faults or holds no EconomyManager is left alone. Prints one line per file:
//   "Economy: <file> updated (<n> records)" / "Economy: <file> unchanged (<n> records)" /
//   "Economy: <file> ..." with the reason it was left alone.
// Returns 0 when every file was brought up to date, 1 otherwise. The loader should be a fresh
// one: it reads each scene file only once.
int update_economy(SceneLoader& loader, const std::filesystem::path& content_dir,
                   const std::vector<std::string>& economy_files);

}  // namespace orvik
