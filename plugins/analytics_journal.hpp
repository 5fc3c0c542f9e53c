#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/variant.hpp"

namespace orvik {

class Files;
class Os;

// The event file of the desktop analytics stand-ins: "analytics.jsonl" in the data directory,
// one JSON object a line {"client", "event", "data", "time"}, appended and flushed per event.
class AnalyticsJournal {
public:
    static constexpr std::string_view file_name = "analytics.jsonl";

    // Both must outlive the journal.
    AnalyticsJournal(const Files& files, const Os& os);

    void append(std::string_view client, std::string_view event, const Dictionary& data);

private:
    bool _open();
    void _report_failure();

    const Files& files_;
    const Os& os_;
    std::ofstream out_;
    // A file that cannot be written is reported once, not on every event.
    bool failure_logged_ = false;
};

}  // namespace orvik
