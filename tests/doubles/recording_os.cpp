/*
 * Keeps an address only when _check_url accepts it and returns that verdict; a refused one leaves
 * no trace.
 */
#include "tests/doubles/recording_os.hpp"

namespace orvik {

void RecordingOs::set_screen_size(int width, int height) {
    screen_width_ = width;
    screen_height_ = height;
}

bool RecordingOs::open_url(const std::string& url) {
    if (!_check_url(url)) return false;
    opened_urls_.push_back(url);
    return true;
}

}  // namespace orvik
