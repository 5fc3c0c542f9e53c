#pragma once

namespace orvik {

// While it lives, whatever the process writes to standard error is dropped. The libraries
// under SDL print their own complaints there while a device is being looked for (ALSA and
// PulseAudio without a sound card, Wayland without a session); the game reports such a
// failure once itself, from SDL's error.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;  // the real standard error, put back at the end; -1 when it could not be kept
};

}  // namespace orvik
