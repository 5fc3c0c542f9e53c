#include "engine/files.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/replace_record.hpp"

namespace orvik {

namespace fs = std::filesystem;

namespace {

std::string reason(int error) { return std::generic_category().message(error); }

FileFault file_fault(std::string_view what, const fs::path& path, const std::string& why) {
    return {"Files: cannot " + std::string(what) + " " + path.string() + ": " + why};
}

// Relative values are ignored, as the XDG rules ask.
std::optional<fs::path> absolute_env(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value || value[0] != '/') return std::nullopt;
    return fs::path(value);
}

fs::path home_dir() {
    if (auto home = absolute_env("HOME")) return *home;
    std::vector<char> buffer(4096);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return fs::path(found->pw_dir);
    std::error_code ignored;
    return fs::current_path(ignored);
}

bool write_all(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// The temp file sits beside the target so that the final rename stays on one file system.
int open_temp_beside(const fs::path& target, std::string& temp_name) {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 8; ++attempt) {
        temp_name = ReplaceRecord::temp_name(target.string(), getpid(), stamp + attempt);
        const int fd = ::open(temp_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The whole file; nullopt with errno's value in `error` when it cannot be read.
std::optional<std::string> read_whole(const fs::path& path, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    // Sized to the file and one byte more, so a file of the size it states is read and its end
    // found without growing the buffer; a buffer filled up (a file that grew, or one whose size
    // is not told) doubles.
    size_t capacity = 64 * 1024;
    struct stat info {};
    if (fstat(fd, &info) == 0 && info.st_size > 0)
        capacity = std::min<size_t>(static_cast<size_t>(info.st_size), 16 * 1024 * 1024) + 1;
    std::string text(capacity, '\0');
    size_t used = 0;
    for (;;) {
        if (used == text.size()) text.resize(text.size() * 2);
        const ssize_t got = ::read(fd, text.data() + used, text.size() - used);
        if (got < 0) {
            if (errno == EINTR) continue;
            error = errno;
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        used += static_cast<size_t>(got);
    }
    text.resize(used);
    ::close(fd);
    return text;
}

bool exists_in(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// The renames of a replace go in order, so those done before the process died are the record's
// head and the temp files still there its tail. A temp file missing after one still there was
// taken by something else; the first such, or null.
const std::string* vanished_temp(const fs::path& folder, const std::vector<std::string>& temps) {
    bool one_is_there = false;
    for (const std::string& temp : temps) {
        const bool there = exists_in(folder / temp);
        if (one_is_there && !there) return &temp;
        one_is_there = one_is_there || there;
    }
    return nullptr;
}

void remove_left_over(const fs::path& temp, Files::Notes& lines) {
    if (::unlink(temp.c_str()) == 0)
        lines.push_back("Files: removed the left-over temp file " + temp.string());
    else
        lines.push_back(file_fault("remove", temp, reason(errno)).line);
}

// Whether `pid` is a live process other than this one. The browser's page is the only one.
bool is_running_elsewhere(long pid) {
#ifdef __EMSCRIPTEN__
    (void)pid;
    return false;
#else
    if (pid <= 0 || pid == getpid()) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#endif
}

}  // namespace

Files::Files(fs::path data_dir, fs::path shared_dir)
    : data_dir_(std::move(data_dir)), shared_dir_(std::move(shared_dir)) {}

fs::path Files::default_data_dir() {
    if (auto data_home = absolute_env("XDG_DATA_HOME")) return *data_home / "orvik";
    return home_dir() / ".local" / "share" / "orvik";
}

fs::path Files::default_shared_dir() {
    if (auto documents = absolute_env("XDG_DOCUMENTS_DIR")) return *documents;
    return home_dir() / "Documents";
}

fs::path Files::resolve(std::string_view name) const {
    fs::path path(name);
    return path.is_absolute() ? path : data_dir_ / path;
}

bool Files::exists(std::string_view name) const {
    std::error_code error;
    return fs::exists(resolve(name), error);
}

FileResult<std::string> Files::read_text(std::string_view name) const {
    const fs::path path = resolve(name);
    int error = 0;
    std::optional<std::string> text = read_whole(path, error);
    if (!text) return file_fault("read", path, reason(error));
    return std::move(*text);
}

FileResult<Files::Notes> Files::write_line(std::string_view name, std::string_view line) const {
    const LineToWrite file{name, line};
    LinesWritten written = write_lines({&file, 1});
    if (!written.files.front()) return FileFault{written.files.front().fault()};
    return std::move(written.notes);
}

Files::Notes Files::lines_of(const FileResult<Notes>& written) {
    if (!written) return {written.fault()};
    return *written;
}

bool Files::LinesWritten::all_written() const {
    return std::all_of(files.begin(), files.end(), [](const FileResult<>& file) { return file.ok(); });
}

Files::LinesWritten Files::write_lines(std::span<const LineToWrite> files) const {
    LinesWritten written;
    std::vector<fs::path> folders;
    for (const LineToWrite& file : files) {
        const fs::path path = resolve(file.name);
        written.files.push_back(_replace(path, file.line));
        if (!written.files.back()) continue;
        fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));
    }
    // The new files are in place; syncing their folders makes the renames themselves survive a
    // crash. A failure here is reported, but the writes are not undone.
    for (const fs::path& folder : folders) {
        if (const FileResult<> synced = _sync_folder(folder); !synced) written.notes.push_back(synced.fault());
    }
    return written;
}

bool Files::_write_synced(int fd, std::string_view text) const {
    bool written = _write_step(fd, text);
    if (written) {
        ++file_syncs_;
        written = _sync_step(fd);
    }
    const int failure = errno;
    if (::close(fd) != 0 && written) return false;
    errno = failure;
    return written;
}

FileResult<std::string> Files::_write_temp(const fs::path& target, std::string_view text) const {
    std::string temp;
    const int fd = open_temp_beside(target, temp);
    if (fd >= 0 && _write_synced(fd, text)) return temp;
    FileFault fault = file_fault("write", target, reason(errno));
    if (fd >= 0) ::unlink(temp.c_str());
    return fault;
}

FileResult<> Files::_replace(const fs::path& path, std::string_view line) const {
    if (!path.has_filename()) return file_fault("write", path, "not a file name");
    const fs::path folder = path.parent_path();
    std::error_code error;
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) return file_fault("write", path, error.message());

    const FileResult<std::string> temp = _write_temp(path, std::string(line) + '\n');
    if (!temp) return FileFault{temp.fault()};
    if (_rename_step(*temp, path)) return {};
    FileFault fault = file_fault("write", path, reason(errno));
    ::unlink(temp->c_str());
    return fault;
}

Files::LinesWritten Files::write_as_one(std::string_view record, std::span<const LineToWrite> files) const {
    LinesWritten written;
    written.files.assign(files.size(), FileResult<>());
    const fs::path record_path = data_dir_ / record;
    // Any replace this record still names goes first, so it is never mixed into this one.
    written.notes = _finish_record(record_path);

    std::vector<fs::path> targets;
    std::vector<std::string> temps;
    // Leaves every old file in place: every file is told why, the one that failed first.
    const auto give_up = [&](size_t failed, const FileFault& fault, bool record_written) {
        if (record_written) {
            // The record goes for good first, so no crash brings it back beside its temp files.
            ::unlink(record_path.c_str());
            if (const FileResult<> synced = _sync_folder(data_dir_); !synced) written.notes.push_back(synced.fault());
        }
        for (const std::string& temp : temps) ::unlink(temp.c_str());
        for (size_t i = 0; i < files.size(); ++i) {
            written.files[i] =
                i == failed ? fault
                            : file_fault("write", resolve(files[i].name), "kept with the others, as: " + fault.line);
        }
        return written;
    };
    std::error_code error;
    fs::create_directories(data_dir_, error);
    for (size_t i = 0; i < files.size(); ++i) {
        const fs::path target = resolve(files[i].name);
        if (!ReplaceRecord::is_plain_name(files[i].name) || ReplaceRecord::is_temp_name(files[i].name))
            return give_up(i, file_fault("write", target, "not a file name of the data folder"), false);
        // The one rename failure that can be seen coming, found before the replace is decided.
        if (fs::is_directory(target, error))
            return give_up(i, file_fault("write", target, "a folder is in its place"), false);
        FileResult<std::string> temp = _write_temp(target, std::string(files[i].line) + '\n');
        if (!temp) return give_up(i, FileFault{temp.fault()}, false);
        targets.push_back(target);
        temps.push_back(std::move(temp).value());
    }
    const size_t none = files.size();
    if (const FileResult<> synced = _sync_folder(data_dir_); !synced) return give_up(none, {synced.fault()}, false);

    std::vector<std::string> temp_names;
    for (const std::string& temp : temps) temp_names.push_back(fs::path(temp).filename().string());
    const std::string text = ReplaceRecord(std::move(temp_names)).text();
    const int fd = ::open(record_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return give_up(none, file_fault("write", record_path, reason(errno)), false);
    if (!_write_synced(fd, text)) return give_up(none, file_fault("write", record_path, reason(errno)), true);
    // Once the record is on disk the replace is decided: from here it is only ever finished.
    if (const FileResult<> synced = _sync_folder(data_dir_); !synced) return give_up(none, {synced.fault()}, true);

    // A temp file gone by now was taken by something outside this save: renaming the others
    // would mix two saves, so the save stops whole while nothing is renamed yet.
    for (size_t i = 0; i < temps.size(); ++i) {
        if (!fs::exists(temps[i], error))
            return give_up(i, file_fault("write", targets[i], "its temp file " + temps[i] + " vanished"), true);
    }
    for (size_t i = 0; i < temps.size(); ++i) {
        if (_rename_step(temps[i], targets[i])) continue;
        // The renames stop at the first that fails, so what is left is always the record's tail
        // (the rule _finish_record reads a record by).
        written.files[i] = file_fault("write", targets[i], reason(errno) + "; the next start finishes it");
        for (size_t rest = i + 1; rest < temps.size(); ++rest)
            written.files[rest] = file_fault("write", targets[rest], "not in place yet; the next start finishes it");
        return written;
    }
    if (const FileResult<> synced = _sync_folder(data_dir_); !synced) {
        written.notes.push_back(synced.fault());
        return written;  // the record stays: the renames may not be on disk yet
    }
    ::unlink(record_path.c_str());
    return written;
}

Files::Notes Files::_finish_record(const fs::path& record) const {
    int error = 0;
    const std::optional<std::string> text = read_whole(record, error);
    if (!text) {
        if (error == ENOENT) return {};
        return {file_fault("read", record, reason(error)).line};
    }
    Notes lines;
    const fs::path folder = record.parent_path();
    const std::optional<ReplaceRecord> replace = ReplaceRecord::parse(*text);
    const std::string* vanished = replace ? vanished_temp(folder, replace->temps()) : nullptr;
    if (!replace) {
        // Cut short before it was whole (or not one the game wrote): the replace was never
        // decided, so its temp files are left-overs.
        lines.push_back("Files: dropped the unfinished save " + record.string());
    } else if (vanished) {
        // Finishing the rest would mix two saves, so none is renamed.
        lines.push_back("Files: dropped the save " + record.string() + ": its temp file " + *vanished +
                        " vanished; its files stay as they were");
        for (const std::string& temp : replace->temps()) ::unlink((folder / temp).c_str());
    } else {
        for (const std::string& temp : replace->temps()) {
            const fs::path from = folder / temp;
            if (!exists_in(from)) continue;  // renamed before the process died
            if (!_rename_step(from, folder / ReplaceRecord::target_of(temp))) {
                lines.push_back(file_fault("finish", from, reason(errno)).line);
                return lines;
            }
        }
        if (const FileResult<> synced = _sync_folder(folder); !synced) {
            lines.push_back(synced.fault());
            return lines;
        }
        lines.push_back("Files: finished the interrupted save " + record.string());
    }
    if (::unlink(record.c_str()) != 0) lines.push_back(file_fault("remove", record, reason(errno)).line);
    return lines;
}

Files::Notes Files::finish_interrupted_writes() const {
    std::error_code error;
    std::vector<fs::path> records;
    std::vector<fs::path> temps;
    for (const auto& entry : fs::directory_iterator(data_dir_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(ReplaceRecord::extension))
            records.push_back(entry.path());
        else if (ReplaceRecord::is_temp_name(name))
            temps.push_back(entry.path());
    }
    std::sort(records.begin(), records.end());
    Notes lines;
    for (const fs::path& record : records) {
        for (std::string& line : _finish_record(record)) lines.push_back(std::move(line));
    }
    for (const fs::path& temp : temps) {
        if (exists_in(temp)) remove_left_over(temp, lines);  // else renamed into place by a record above
    }
    return lines;
}

Files::Notes Files::remove_left_over_temps(const fs::path& folder,
                                           const std::function<bool(std::string_view)>& ours) const {
    Notes lines;
    std::error_code error;
    std::vector<fs::path> temps;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!ReplaceRecord::is_temp_name(name) || !ours(ReplaceRecord::target_of(name))) continue;
        // Another copy of the game, on a data folder of its own, may be writing it right now.
        if (is_running_elsewhere(ReplaceRecord::writer_of(name))) continue;
        if (entry.is_regular_file(error)) temps.push_back(entry.path());
    }
    std::sort(temps.begin(), temps.end());
    for (const fs::path& temp : temps) remove_left_over(temp, lines);
    return lines;
}

bool Files::_failing_now(int error) const {
    const uint64_t step = ++steps_;
    if (step == acting_step_ && step_action_) std::exchange(step_action_, nullptr)();
    if (step != failing_step_.load()) return false;
    errno = error;
    return true;
}

bool Files::_write_step(int fd, std::string_view text) const {
    if (_failing_now(ENOSPC)) {
        write_all(fd, text.data(), text.size() / 2);
        errno = ENOSPC;
        return false;
    }
    return write_all(fd, text.data(), text.size());
}

bool Files::_sync_step(int fd) const { return !_failing_now(EIO) && ::fsync(fd) == 0; }

bool Files::_rename_step(const fs::path& from, const fs::path& to) const {
    return !_failing_now(EIO) && ::rename(from.c_str(), to.c_str()) == 0;
}

FileResult<> Files::_sync_folder(const fs::path& folder) const {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return file_fault("sync folder", folder, reason(errno));
    ++folder_syncs_;
    const bool synced = _sync_step(fd);
    const int error = errno;
    ::close(fd);
    if (!synced) return file_fault("sync folder", folder, reason(error));
    return {};
}

FileResult<> Files::remove(std::string_view name) const {
    const fs::path path = resolve(name);
    std::error_code error;
    fs::remove(path, error);
    if (error) return file_fault("remove", path, error.message());
    return {};
}

FileResult<> Files::make_dirs(std::string_view name) const {
    const fs::path path = resolve(name);
    std::error_code error;
    fs::create_directories(path, error);
    if (error) return file_fault("create folder", path, error.message());
    return {};
}

}  // namespace orvik
