#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file_result.hpp"

namespace orvik {

// The file access the game needs: one per-user data directory and a shared-storage root.
// Relative names resolve against the data directory; absolute paths are taken as they are.
// Every write replaces the file atomically (temp file, flush, fsync, rename, fsync of the
// folder), so a crash mid-save never leaves a truncated file behind; write_as_one replaces
// several files of the data folder all or none. Nothing here logs: every operation that can fail
// gives a FileResult, and its caller decides what to log.
class Files {
public:
    struct LineToWrite {
        std::string_view name;
        std::string_view line;
    };
    // The lines a write tells beside its files' own results: a folder that could not be synced,
    // an earlier interrupted replace finished or dropped first. The files stand written all the same.
    using Notes = std::vector<std::string>;
    // What a write of several files did.
    struct LinesWritten {
        // One per file, in the order given.
        std::vector<FileResult<>> files;
        Notes notes;

        bool all_written() const;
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
    // The whole file as it is, NUL bytes included. A missing file fails like any other that
    // cannot be read: a caller for whom no file is an ordinary case asks exists() first.
    FileResult<std::string> read_text(std::string_view name) const;
    // Writes `line` followed by a line end, replacing the file. Creates missing folders.
    // When it fails the old file is untouched; when it works its notes may still tell of a
    // folder that could not be synced.
    FileResult<Notes> write_line(std::string_view name, std::string_view line) const;
    // The lines that tell how a write_line went: its fault, else its notes.
    static Notes lines_of(const FileResult<Notes>& written);
    // Replaces each file with its line as write_line does, then syncs each of their folders
    // once. It may run on a worker thread.
    LinesWritten write_lines(std::span<const LineToWrite> files) const;
    // Replaces every file or none, whatever moment the process dies: the new texts go to temp
    // files beside the targets, then the record (a plain name in the data folder) names them,
    // (a ReplaceRecord), then they are renamed into place and the record removed. A replace the process did not
    // finish is finished (whole record) or dropped by the next write with that record or by
    // finish_interrupted_writes. The files must be plain names in the data folder. A temp file
    // gone before the renames (taken by something outside the save) fails it whole.
    LinesWritten write_as_one(std::string_view record, std::span<const LineToWrite> files) const;
    // For the start, before any file of the data folder is read: finishes or drops every
    // interrupted replace (the records) and removes the temp files left behind. The lines that
    // tell what it did.
    Notes finish_interrupted_writes() const;
    // For the start, in a folder outside the data folder (the exports', the cloud's): removes the
    // temp files of writes that never finished, only of the files `ours` takes by name (the
    // name a temp file replaces) and nothing else of the folder. A temp file whose writer still
    // runs is left: another copy of the game, on another data folder, may be writing it.
    Notes remove_left_over_temps(const std::filesystem::path& folder,
                                 const std::function<bool(std::string_view)>& ours) const;

    // Removes the file (or an empty folder); works too when there was none.
    FileResult<> remove(std::string_view name) const;
    // Creates the folder with its parents; works when it exists afterwards.
    FileResult<> make_dirs(std::string_view name) const;

    // How often files and folders were synced to disk since this object was made: the cost of
    // a save that the benchmarks report and the tests check.
    SyncCounts sync_counts() const { return {file_syncs_.load(), folder_syncs_.load()}; }

    // A seam for the tests: the step-th write step from now (a file's write, a file's or a
    // folder's sync, a rename) fails; 0 lets every step through. A failing write first writes
    // half its bytes, as a disk that fills up does.
    void fail_step(uint64_t step) const { failing_step_ = step == 0 ? 0 : steps_ + step; }
    // A seam for the tests: `action` runs just before the step-th write step from now (as when
    // something outside the save takes one of its files); 0 runs nothing. Set it before the write.
    void before_step(uint64_t step, std::function<void()> action) const {
        acting_step_ = step == 0 ? 0 : steps_ + step;
        step_action_ = std::move(action);
    }
    // How many write steps were taken since this object was made.
    uint64_t steps() const { return steps_.load(); }

private:
    // One write step; false with errno set when it fails (or the seam makes it fail).
    bool _write_step(int fd, std::string_view text) const;
    bool _sync_step(int fd) const;
    bool _rename_step(const std::filesystem::path& from, const std::filesystem::path& to) const;
    bool _failing_now(int error) const;
    // Writes the whole text, syncs and closes the file; false with errno set when any failed.
    bool _write_synced(int fd, std::string_view text) const;
    // Writes the text to a new temp file beside the target; its name.
    FileResult<std::string> _write_temp(const std::filesystem::path& target, std::string_view text) const;
    // Finishes the replace the record names or drops it; the lines that tell what was done.
    Notes _finish_record(const std::filesystem::path& record) const;

    // Writes the line through a temp file beside the target.
    FileResult<> _replace(const std::filesystem::path& path, std::string_view line) const;
    FileResult<> _sync_folder(const std::filesystem::path& folder) const;

    std::filesystem::path data_dir_;
    std::filesystem::path shared_dir_;
    mutable std::atomic<uint64_t> file_syncs_{0};
    mutable std::atomic<uint64_t> folder_syncs_{0};
    mutable std::atomic<uint64_t> steps_{0};
    mutable std::atomic<uint64_t> failing_step_{0};
    mutable std::atomic<uint64_t> acting_step_{0};
    mutable std::function<void()> step_action_;
};

}  // namespace orvik
