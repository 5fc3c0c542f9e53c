#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

// The file access the game needs: one per-user data directory and a shared-storage root.
// Relative names resolve against the data directory; absolute paths are taken as they are.
// Every write replaces the file atomically (temp file, flush, fsync, rename, fsync of the
// folder), so a crash mid-save never leaves a truncated file behind.
class Files {
public:
    Files(std::filesystem::path data_dir, std::filesystem::path shared_dir);

    // $XDG_DATA_HOME/orvik, else ~/.local/share/orvik.
    static std::filesystem::path default_data_dir();
    // The user's documents folder ($XDG_DOCUMENTS_DIR, else ~/Documents).
    static std::filesystem::path default_shared_dir();

    const std::filesystem::path& data_dir() const { return data_dir_; }
    const std::filesystem::path& shared_dir() const { return shared_dir_; }
    std::filesystem::path resolve(std::string_view name) const;

    bool exists(std::string_view name) const;
    // The whole file as it is, NUL bytes included; nullopt when it cannot be read.
    std::optional<std::string> read_text(std::string_view name) const;
    // The first line without its line end; nullopt when the file cannot be read.
    std::optional<std::string> read_first_line(std::string_view name) const;
    // Writes `line` followed by a line end, replacing the file. Creates missing folders.
    // False (with a log line) when the write failed; the old file is then untouched.
    bool write_line(std::string_view name, std::string_view line) const;
    // True when the file (or an empty folder) was removed; false when there was none.
    bool remove(std::string_view name) const;
    // Creates the folder with its parents; true when it exists afterwards.
    bool make_dirs(std::string_view name) const;

private:
    std::filesystem::path data_dir_;
    std::filesystem::path shared_dir_;
};

}  // namespace orvik
