#include "engine/log.hpp"

#include <cstdio>
#include <string>

#include "engine/node.hpp"

namespace orvik {

namespace {
// The innermost live capture; captures are scoped objects, so they form a stack.
LogCapture* current_capture = nullptr;
}  // namespace

void log::line(std::string_view text) {
    if (current_capture != nullptr) {
        current_capture->lines_.emplace_back(text);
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

LogCapture::LogCapture() : previous_(current_capture) { current_capture = this; }

LogCapture::~LogCapture() { current_capture = previous_; }

bool LogCapture::contains(std::string_view text) const {
    for (const std::string& line : lines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace orvik
