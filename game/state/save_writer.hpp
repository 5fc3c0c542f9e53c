#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "game/state/save_batch.hpp"

namespace orvik {

class Files;
class Os;

// Writes slot saves one at a time, in the order they were handed over, so no two writers ever
// hold one file and a later save is never overtaken by an earlier one. A save handed over in
// the background is written on a worker thread (started with the first); its lines are logged
// on the thread that owns the writer, when it collects or waits for it.
class SaveWriter {
public:
    SaveWriter() = default;
    // Waits for every save handed over and logs them.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Queues the save for the worker and returns at once. `files` must outlive the writer.
    void write_in_background(SaveBatch save, const Files& files);
    // Writes the save after every save queued before it; returns once all of them are on disk
    // and logged. True when every file of this save was written.
    bool write_now(SaveBatch save, const Files& files);
    // Logs the saves the worker has finished, in order, without waiting for the others.
    void log_finished();
    // Waits until every queued save is on disk, logging each.
    void finish();
    // For a data folder that lasts only once the system has kept it (the browser's): each save
    // is written, then handed to Os::persist_data and logged only when that is done. `os` must
    // outlive the writer's saves in flight; saves then go through write_now alone.
    void log_once_persisted(Os& os) { persisting_os_ = &os; }

private:
    struct Job {
        SaveBatch save;
        const Files* files;
    };

    void _work();
    // Takes the finished saves under the lock; waits first for the queue to empty when asked.
    std::vector<SaveBatch> _take_finished(bool wait_for_all);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queued_;
    bool writing_ = false;  // the worker holds a job taken off the queue
    std::vector<SaveBatch> finished_;
    bool stopping_ = false;
    std::thread worker_;
    Os* persisting_os_ = nullptr;
};

}  // namespace orvik
