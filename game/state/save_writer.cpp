/*
 * Passes saves from the owning thread to one worker through a queue and brings them back through a
 * finished list to be logged. The mutex guards both lists and the two flags, and one condition
 * variable signals new work, finished work and stopping. A direct write first drains the queue, so
 * it keeps its place in the order.
 */
#include "game/state/save_writer.hpp"

#include <utility>

#include "engine/os.hpp"

namespace orvik {

SaveWriter::~SaveWriter() {
    // Draining first logs the remaining saves on this thread; the worker is then idle and only has
    // to be told to stop.
    finish();
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void SaveWriter::write_in_background(SaveBatch save, const Files& files) {
    {
        std::lock_guard lock(mutex_);
        queued_.push_back({std::move(save), &files});
    }
    if (!worker_.joinable()) worker_ = std::thread(&SaveWriter::_work, this);
    changed_.notify_all();
}

bool SaveWriter::write_now(SaveBatch save, const Files& files) {
    finish();
    save.write(files);
    // Read before the save is moved into the callback, which leaves nothing to ask afterwards.
    const bool written = save.written();
    if (persisting_os_) {
        persisting_os_->persist_data([save = std::move(save)] { save.log(); });
    } else {
        save.log();
    }
    return written;
}

void SaveWriter::log_finished() {
    for (const SaveBatch& save : _take_finished(false)) save.log();
}

void SaveWriter::finish() {
    for (const SaveBatch& save : _take_finished(true)) save.log();
}

std::vector<SaveBatch> SaveWriter::_take_finished(bool wait_for_all) {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the job being written is in neither list, and only writing_
    // shows it.
    if (wait_for_all) changed_.wait(lock, [this] { return queued_.empty() && !writing_; });
    return std::exchange(finished_, {});
}

void SaveWriter::_work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        // Stopping ends the loop only once the queue is empty, so jobs still queued are written
        // first.
        if (queued_.empty()) return;
        Job job = std::move(queued_.front());
        queued_.pop_front();
        writing_ = true;
        // The disk write runs unlocked, so the owning thread can queue or collect saves meanwhile.
        lock.unlock();
        job.save.write(*job.files);
        lock.lock();
        writing_ = false;
        finished_.push_back(std::move(job.save));
        changed_.notify_all();
    }
}

}  // namespace orvik
