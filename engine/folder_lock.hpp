#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvik {

// One running copy of the game per data folder: an advisory lock (flock) on a lock file in the
// folder, held while this lives. The system drops it when the process ends, however it ends
// (SIGKILL too), so a dead copy never keeps the folder. The browser build has one page per
// storage at a time in practice, and there the lock holds nothing.
class FolderLock {
public:
    enum class State {
        Held,
        // Another running process holds the folder: this one must touch nothing in it.
        HeldElsewhere,
        // The lock file could not be made (a folder that cannot be written, say); nothing is held.
        Unavailable,
    };

    // Makes the folder when it is missing and takes the lock without waiting.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    // Unavailable: why ("Files: cannot lock …"); empty otherwise.
    const std::string& fault() const { return fault_; }

    static constexpr std::string_view file_name = "orvik.lock";

private:
    int fd_ = -1;
    State state_ = State::Held;
    std::string fault_;
};

}  // namespace orvik
