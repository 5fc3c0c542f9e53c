#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/files.hpp"

namespace orvik {

// One save of the slot as a batch of files replaced all or none, taken on the main thread: the
// JSON text of each file in store order and the lines the save logs, kept in that order until
// the files have been written.
class SaveBatch {
public:
    // `record` names the slot's commit record (slot_record_name).
    explicit SaveBatch(std::string record) : record_(std::move(record)) {}

    // A file to replace with its text, and the line that tells it was written.
    void add_file(std::string name, std::string text, std::string saved_line);
    // A line logged in its place among the files' lines (a store that refused, say).
    void add_line(std::string line);

    // Replaces every file or none (Files::write_as_one). Logs nothing, so it may run on a worker.
    void write(const Files& files);
    // Whether a file of that name is part of this save (a store that may not write leaves its out).
    bool holds(std::string_view name) const;
    // After write: true when every file of the save reached its place.
    bool written() const;
    // Logs the save's lines in order, each file's saved line or why it was not written, then
    // the folders that could not be synced. Call it once the save has been written.
    void log() const;

private:
    struct File {
        std::string name;
        std::string text;
    };
    struct Line {
        std::string text;
        bool tells_a_file;  // the saved line of the next file, replaced by its fault if any
    };

    std::string record_;
    std::vector<File> files_;
    std::vector<Line> lines_;
    Files::LinesWritten written_;
};

}  // namespace orvik
