#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvik {

class Node;

// The console log: plain text lines without levels, on standard output.
namespace log {
void line(std::string_view text);
// A line about one node of a scene: "<class> <node path>: <text>". The path, not the name,
// since a scene places many nodes of one name (piles, beds, buttons) and the runner reaches a
// node by its path. The global services keep the fixed words designers and scripts know.
void node_line(const Node& node, std::string_view text);
}  // namespace log

// While alive, log lines are collected here (and not printed), for tests. The latest live
// capture takes each line; captures may end in any order, and the latest one still alive
// then takes the lines again.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    friend void log::line(std::string_view);
    std::vector<std::string> lines_;
    // The live captures made before and after this one, a list in the order they were made.
    LogCapture* earlier_;
    LogCapture* later_ = nullptr;
};

}  // namespace orvik
