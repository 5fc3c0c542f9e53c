/*
 * Holds an exclusive flock through one open descriptor for the object's life; the destructor's
 * close releases it.
 */
#include "engine/folder_lock.hpp"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#ifndef __EMSCRIPTEN__
#include <sys/file.h>
#endif

namespace orvik {

namespace fs = std::filesystem;

#ifdef __EMSCRIPTEN__

FolderLock::FolderLock(const fs::path&) {}

#else

FolderLock::FolderLock(const fs::path& folder) {
    const fs::path path = folder / file_name;
    std::error_code made;
    fs::create_directories(folder, made);
    // Opening an existing lock file changes nothing in it, so a refused copy leaves the folder as it was.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        state_ = State::Unavailable;
        fault_ = "Files: cannot lock " + path.string() + ": " + std::generic_category().message(errno);
        return;
    }
    int locked = 0;
    // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK, so the loop repeats only for a
    // call cut short by a signal.
    do {
        locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return;
    // Saved first, as close may overwrite errno and the choice below depends on it.
    const int error = errno;
    ::close(fd_);
    // Keeps the destructor from closing this number again, when it may belong to another file.
    fd_ = -1;
    if (error == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
        return;
    }
    state_ = State::Unavailable;
    fault_ = "Files: cannot lock " + path.string() + ": " + std::generic_category().message(error);
}

#endif

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace orvik
