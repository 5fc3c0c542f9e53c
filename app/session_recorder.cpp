/*
 * Turns a running session's calls into script lines, holding plain steps as a count until an event
 * or the destructor writes them out. Both event handlers write that count before their own line,
 * which keeps the file in the order things happened.
 */
#include "app/session_recorder.hpp"

#include "app/script_command.hpp"
#include "engine/log.hpp"
#include "engine/real_text.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

namespace {

constexpr std::string_view kHeader =
    "# A window session recorded by orvik --record. Replay it with\n"
    "#   orvik --headless --script THIS_FILE --data-dir COPY\n"
    "# where COPY holds the data folder's files as they were when the recording began\n"
    "# (with the same --content and --os as the recorded run).";

std::string_view pointer_command(InputEvent::Type type) {
    switch (type) {
    case InputEvent::Type::PointerDown: return "down";
    case InputEvent::Type::PointerMotion: return "move";
    case InputEvent::Type::PointerUp: return "up";
    }
    return "move";
}

// Looks the word up by value in the table; a notification with no entry there comes out as "quit".
std::string_view notification_word(Notification what) {
    for (const auto& [word, notification] : notification_words) {
        if (notification == what) return word;
    }
    return "quit";
}

}  // namespace

SessionRecorder::SessionRecorder(const std::filesystem::path& file) : file_(file), out_(file, std::ios::trunc) {
    opened_ = static_cast<bool>(out_);
    // _write() drops everything while opened_ is false, so the flag has to be set first.
    if (opened_) _write(kHeader);
}

SessionRecorder::~SessionRecorder() {
    if (opened_) _write_frames();
}

void SessionRecorder::begin(SceneTree& tree, std::uint64_t seed) {
    tree.random_seeds().seed(seed);
    _write("seed " + std::to_string(seed));
}

void SessionRecorder::on_pointer(const InputEvent& event) {
    _write_frames();
    // The runner has one pointer; the tree treats every finger alike, so the index is not needed.
    _write(std::string(pointer_command(event.type)) + ' ' + real_text(event.position.x) + ' ' +
           real_text(event.position.y));
    step_is_pointers_ = true;
}

void SessionRecorder::on_notification(Notification what) {
    _write_frames();
    // Unlike a pointer event, this leaves step_is_pointers_ alone, so a notification takes no step
    // out of the count.
    _write("notify " + std::string(notification_word(what)));
}

// Three steps, a press and two more steps give "frames 3", the "down" line, then a pending count
// of 1.
void SessionRecorder::on_step() {
    if (step_is_pointers_) {
        step_is_pointers_ = false;
    } else {
        ++frames_;
    }
}

void SessionRecorder::_write_frames() {
    if (frames_ == 0) return;
    _write("frames " + std::to_string(frames_));
    frames_ = 0;
}

void SessionRecorder::_write(std::string_view line) {
    if (!opened_ || failed_) return;
    // The flush brings a write error to light at this line, not at a later one.
    out_ << line << '\n' << std::flush;
    if (out_) return;
    // Set once and never cleared, so the failure is logged a single time and later lines are
    // dropped.
    failed_ = true;
    log::line("recording: cannot write " + file_.string() + "; the rest of the session is not recorded");
}

}  // namespace orvik
