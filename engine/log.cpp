#include "engine/log.hpp"

#include <cstdio>
#include <string>

#include "engine/node.hpp"

namespace orvik {

namespace {
// The latest live capture, the end of the list of live ones.
LogCapture* latest_capture = nullptr;
}  // namespace

void log::line(std::string_view text) {
    if (latest_capture != nullptr) {
        latest_capture->lines_.emplace_back(text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    // Flushed at once so a crash or a script reading our output never misses the last line.
    std::fflush(stdout);
}

void log::node_line(const Node& node, std::string_view text) {
    std::string whole(node.class_name());
    whole.append(" ").append(node.path()).append(": ").append(text);
    line(whole);
}

LogCapture::LogCapture() : earlier_(latest_capture) {
    if (earlier_ != nullptr) earlier_->later_ = this;
    latest_capture = this;
}

// Unlinked wherever it stands: an owner may end an earlier capture while a later one lives.
LogCapture::~LogCapture() {
    if (earlier_ != nullptr) earlier_->later_ = later_;
    if (later_ != nullptr) {
        later_->earlier_ = earlier_;
    } else {
        latest_capture = earlier_;
    }
}

bool LogCapture::contains(std::string_view text) const {
    for (const std::string& line : lines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace orvik
