/*
 * Gathers the texts of a save's files beside its log lines, writes the files in one call and keeps
 * the results for logging. The adding calls come first, then write, then written and log, which
 * both read the results that write stored.
 */
#include "game/state/save_batch.hpp"

#include "engine/log.hpp"

namespace orvik {

void SaveBatch::add_file(std::string name, std::string text, std::string saved_line) {
    files_.push_back({std::move(name), std::move(text)});
    lines_.push_back({std::move(saved_line), true});
}

void SaveBatch::add_line(std::string line) { lines_.push_back({std::move(line), false}); }

void SaveBatch::write(const Files& files) {
    std::vector<Files::LineToWrite> lines;
    lines.reserve(files_.size());
    for (const File& file : files_) lines.push_back({file.name, file.text});
    written_ = files.write_as_one(record_, lines);
}

bool SaveBatch::holds(std::string_view name) const {
    for (const File& file : files_) {
        if (file.name == name) return true;
    }
    return false;
}

// The size test comes first so that a batch holding files does not pass as written while no
// results are stored for them.
bool SaveBatch::written() const { return written_.files.size() == files_.size() && written_.all_written(); }

void SaveBatch::log() const {
    size_t file = 0;
    for (const Line& line : lines_) {
        if (!line.tells_a_file) {
            log::line(line.text);
            continue;
        }
        // Results follow the order of files_, so the counter moves only on lines that tell a file:
        // with a file, a plain line and a file, the second file takes result 1. at() throws if
        // there is no result for it.
        const FileResult<>& written = written_.files.at(file++);
        log::line(written ? line.text : written.fault());
    }
    for (const std::string& fault : written_.notes) log::line(fault);
}

}  // namespace orvik
