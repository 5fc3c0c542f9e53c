#include "engine/files.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/log.hpp"

namespace orvik {

namespace fs = std::filesystem;

namespace {

std::string reason(int error) { return std::generic_category().message(error); }

std::string failure_line(std::string_view what, const fs::path& path, const std::string& why) {
    return "Files: cannot " + std::string(what) + " " + path.string() + ": " + why;
}

void log_failure(std::string_view what, const fs::path& path, const std::string& why) {
    log::line(failure_line(what, path, why));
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
        temp_name = target.string() + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(stamp + attempt);
        const int fd = ::open(temp_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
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

std::optional<std::string> Files::read_text(std::string_view name) const {
    const fs::path path = resolve(name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary case (a new slot) and is not worth a log line.
        if (errno != ENOENT) log_failure("read", path, reason(errno));
        return std::nullopt;
    }
    // Read in one go when the size is known.
    size_t expected = 0;
    struct stat info {};
    if (fstat(fd, &info) == 0 && info.st_size > 0)
        expected = std::min<size_t>(static_cast<size_t>(info.st_size), 16 * 1024 * 1024) + 1;
    std::string text;
    for (;;) {
        const size_t old_size = text.size();
        const size_t chunk = std::max<size_t>(64 * 1024, expected > old_size ? expected - old_size : 0);
        text.resize(old_size + chunk);
        const ssize_t got = ::read(fd, text.data() + old_size, chunk);
        if (got < 0) {
            if (errno == EINTR) {
                text.resize(old_size);
                continue;
            }
            const int failure = errno;
            ::close(fd);
            log_failure("read", path, reason(failure));
            return std::nullopt;
        }
        text.resize(old_size + static_cast<size_t>(got));
        if (got == 0) break;
    }
    ::close(fd);
    return text;
}

std::optional<std::string> Files::read_first_line(std::string_view name) const {
    std::optional<std::string> text = read_text(name);
    if (!text) return std::nullopt;
    text->resize(std::min(text->find('\n'), text->size()));
    if (!text->empty() && text->back() == '\r') text->pop_back();
    return text;
}

bool Files::write_line(std::string_view name, std::string_view line) const {
    const LineToWrite file{name, line};
    const LinesWritten written = write_lines({&file, 1});
    for (const std::string& fault : written.file_faults) {
        if (!fault.empty()) log::line(fault);
    }
    for (const std::string& fault : written.folder_faults) log::line(fault);
    return written.file_faults.front().empty();
}

Files::LinesWritten Files::write_lines(std::span<const LineToWrite> files) const {
    LinesWritten written;
    std::vector<fs::path> folders;
    for (const LineToWrite& file : files) {
        const fs::path path = resolve(file.name);
        written.file_faults.push_back(_replace(path, file.line));
        if (!written.file_faults.back().empty()) continue;
        fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));
    }
    // The new files are in place; syncing their folders makes the renames themselves survive a
    // crash. A failure here is reported, but the writes are not undone.
    for (const fs::path& folder : folders) {
        if (std::string fault = _sync_folder(folder); !fault.empty()) written.folder_faults.push_back(std::move(fault));
    }
    return written;
}

std::string Files::_replace(const fs::path& path, std::string_view line) const {
    if (!path.has_filename()) return failure_line("write", path, "not a file name");
    const fs::path folder = path.parent_path();
    std::error_code error;
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) return failure_line("write", path, error.message());

    std::string temp;
    const int fd = open_temp_beside(path, temp);
    if (fd < 0) return failure_line("write", path, reason(errno));
    bool written = write_all(fd, line.data(), line.size()) && write_all(fd, "\n", 1);
    if (written) {
        ++file_syncs_;
        written = ::fsync(fd) == 0;
    }
    int failure = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        failure = errno;
    }
    if (written && ::rename(temp.c_str(), path.c_str()) != 0) {
        written = false;
        failure = errno;
    }
    if (written) return {};
    ::unlink(temp.c_str());
    return failure_line("write", path, reason(failure));
}

std::string Files::_sync_folder(const fs::path& folder) const {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return failure_line("sync folder", folder, reason(errno));
    ++folder_syncs_;
    const bool synced = ::fsync(fd) == 0;
    const int failure = errno;
    ::close(fd);
    return synced ? std::string() : failure_line("sync folder", folder, reason(failure));
}

bool Files::remove(std::string_view name) const {
    const fs::path path = resolve(name);
    std::error_code error;
    const bool removed = fs::remove(path, error);
    if (error) log_failure("remove", path, error.message());
    return removed;
}

bool Files::make_dirs(std::string_view name) const {
    const fs::path path = resolve(name);
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        log_failure("create folder", path, error.message());
        return false;
    }
    return true;
}

}  // namespace orvik
