#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// The file access the game needs: one per-user data directory and a shared-storage root.
// Relative names resolve against the data directory; absolute paths are taken as they are.
// Every write replaces the file atomically (temp file, flush, fsync, rename, fsync of the
// folder), so a crash mid-save never leaves a truncated file behind.
class Files {
public:
    struct LineToWrite {
        std::string_view name;
        std::string_view line;
    };
    // What a write of several files did, as the log lines that tell the failures.
    struct LinesWritten {
        // One per file, in the order given: empty when the file was written.
        std::vector<std::string> file_faults;
        // One per folder that could not be synced after the writes.
        std::vector<std::string> folder_faults;
    };
    struct SyncCounts {
        uint64_t files = 0;
        uint64_t folders = 0;
    };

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
    // Replaces each file with its line as write_line does, then syncs each of their folders
    // once. Logs nothing, so it may run on a worker thread.
    LinesWritten write_lines(std::span<const LineToWrite> files) const;
    // True when the file (or an empty folder) was removed; false when there was none.
    bool remove(std::string_view name) const;
    // Creates the folder with its parents; true when it exists afterwards.
    bool make_dirs(std::string_view name) const;

    // How often files and folders were synced to disk since this object was made: the cost of
    // a save that the benchmarks report and the tests check.
    SyncCounts sync_counts() const { return {file_syncs_.load(), folder_syncs_.load()}; }

private:
    // Writes the line through a temp file beside the target; empty when written, else the fault.
    std::string _replace(const std::filesystem::path& path, std::string_view line) const;
    // Empty when synced, else the fault.
    std::string _sync_folder(const std::filesystem::path& folder) const;

    std::filesystem::path data_dir_;
    std::filesystem::path shared_dir_;
    mutable std::atomic<uint64_t> file_syncs_{0};
    mutable std::atomic<uint64_t> folder_syncs_{0};
};

}  // namespace orvik
