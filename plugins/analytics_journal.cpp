/*
 * Writes analytics events as JSON lines to one append-only file. append opens the file on first
 * need through _open, keeps the stream for later events and drops the event when opening fails;
 * failures to open and to write both end in _report_failure.
 */
#include "plugins/analytics_journal.hpp"

#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/os.hpp"

namespace orvik {

namespace {

std::string date_time_text(const LocalDateTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

}  // namespace

AnalyticsJournal::AnalyticsJournal(const Files& files, const Os& os) : files_(files), os_(os) {}

bool AnalyticsJournal::_open() {
    if (out_.is_open()) return true;
    const std::filesystem::path path = files_.resolve(file_name);
    std::error_code error;
    // The error code overload keeps a failed directory creation from throwing; the open below then
    // decides whether the journal can write.
    std::filesystem::create_directories(path.parent_path(), error);
    out_.clear();
    // Append mode: the file only grows, and nothing already in it is read.
    out_.open(path, std::ios::out | std::ios::app | std::ios::binary);
    if (out_.is_open()) return true;
    _report_failure();
    return false;
}

void AnalyticsJournal::_report_failure() {
    // failure_logged_ is never reset, so a second failure after a good spell stays silent as well.
    if (!failure_logged_) log::line("Analytics: cannot write " + files_.resolve(file_name).string());
    failure_logged_ = true;
}

void AnalyticsJournal::append(std::string_view client, std::string_view event, const Dictionary& data) {
    if (!_open()) return;
    Dictionary record;
    record.set("client", client);
    record.set("event", event);
    record.set("data", Variant::new_dictionary(data));
    record.set("time", date_time_text(os_.local_date_time()));
    // One write of the whole line, so the two stand-ins never interleave within a line.
    const std::string line = to_json(Variant::new_dictionary(std::move(record))) + '\n';
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    out_.flush();
    // After a failed write the event is not tried again; closing the stream makes the next append
    // open the file afresh.
    if (!out_) {
        _report_failure();
        out_.close();
    }
}

}  // namespace orvik
