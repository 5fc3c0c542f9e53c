#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace orvik {

// Why a file operation failed, as the whole line that tells it
// ("Files: cannot write <path>: <reason>"), so every caller that logs it says the same.
struct FileFault {
    std::string line;
};

// What a file operation gives back: its value when it worked, else its fault. Files logs
// nothing itself; the caller decides whether the fault is worth a line. C++20 has no
// std::expected, and this is the part of it the file operations need.
template <class T = void>
class [[nodiscard]] FileResult {
public:
    FileResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    FileResult(FileFault fault) : state_(std::in_place_index<1>, std::move(fault)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    // Only when not ok().
    const std::string& fault() const { return std::get<1>(state_).line; }

private:
    std::variant<T, FileFault> state_;
};

template <>
class [[nodiscard]] FileResult<void> {
public:
    FileResult() = default;
    FileResult(FileFault fault) : fault_(std::move(fault)) {}

    bool ok() const { return !fault_; }
    explicit operator bool() const { return ok(); }

    // Only when not ok().
    const std::string& fault() const { return fault_->line; }

private:
    std::optional<FileFault> fault_;
};

}  // namespace orvik
