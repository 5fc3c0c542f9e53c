#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/os.hpp"

namespace orvik {

// A test double: remembers the addresses it was asked to open and reports the name,
// screen size and date it was given.
class RecordingOs : public Os {
public:
    explicit RecordingOs(std::string name = "Linux") : name_(std::move(name)) {}

    std::string name() const override { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    int screen_width() const override { return screen_width_; }
    int screen_height() const override { return screen_height_; }
    void set_screen_size(int width, int height);

    // Applies the same check as the real system; only accepted addresses are recorded.
    bool open_url(const std::string& url) override;
    const std::vector<std::string>& opened_urls() const { return opened_urls_; }

    LocalDateTime local_date_time() const override { return date_time_; }
    void set_local_date_time(const LocalDateTime& date_time) { date_time_ = date_time; }

private:
    std::string name_;
    int screen_width_ = 1280;
    int screen_height_ = 720;
    std::vector<std::string> opened_urls_;
    LocalDateTime date_time_;
};

}  // namespace orvik
