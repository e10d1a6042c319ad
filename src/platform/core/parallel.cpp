#include "platform/core/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace flourfling {
namespace {

/// One call's tasks. Whoever takes an index runs it; the caller waits until every index is done.
struct Batch {
    Batch(int tasks, const std::function<void(int)>& run) : count(tasks), task(run) {}

    /// Runs tasks until there are none left to take; true if it ran the last one.
    bool work() {
        bool finishedLast = false;
        for (int index = next++; index < count; index = next++) {
            if (!failed) {
                try {
                    task(index);
                } catch (...) {
                    const std::scoped_lock lock(failing);
                    if (!failure) {
                        failure = std::current_exception();
                    }
                    failed = true;
                }
            }
            finishedLast = ++done == count;
        }
        return finishedLast;
    }

    [[nodiscard]] bool isTaken() const { return next >= count; }

    const int count;
    const std::function<void(int)>& task;
    std::atomic<int> next = 0;
    std::atomic<int> done = 0;
    std::atomic<bool> failed = false;
    std::mutex failing;
    std::exception_ptr failure;
};

/// Helpers for every core but the caller's, parked until a batch comes.
class Cores {
public:
    Cores() {
        const auto helpers = std::max(std::thread::hardware_concurrency(), 1U) - 1;
        for (unsigned i = 0; i < helpers; ++i) {
            threads_.push_back(startThread([this](const std::stop_token& stop) { help(stop); }));
        }
    }
    Cores(const Cores&) = delete;
    Cores& operator=(const Cores&) = delete;
    ~Cores() {
        for (std::jthread& thread : threads_) {
            thread.request_stop();
        }
    }

    void run(int count, const std::function<void(int)>& task) {
        const auto batch = std::make_shared<Batch>(count, task);
        if (count > 1 && !threads_.empty()) {
            const std::scoped_lock lock(mutex_);
            // Newest first: a call made from within a task, or by the main thread while a picture
            // is decoded, should not wait behind a long batch.
            batches_.push_front(batch);
            for (std::size_t woken = 1;
                 woken < static_cast<std::size_t>(count) && woken <= threads_.size(); ++woken) {
                wanted_.notify_one();
            }
        }
        batch->work();
        for (int done = batch->done; done < count; done = batch->done) {
            batch->done.wait(done);
        }
        if (batch->failure) {
            std::rethrow_exception(batch->failure);
        }
    }

private:
    void help(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (wanted_.wait(lock, stop, [this] { return !batches_.empty(); })) {
            const std::shared_ptr<Batch> batch = batches_.front();
            lock.unlock();
            if (batch->work()) {
                batch->done.notify_all();
            }
            lock.lock();
            // Whoever sees it all taken first drops it; the others find it gone.
            if (batch->isTaken()) {
                std::erase(batches_, batch);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wanted_;
    std::deque<std::shared_ptr<Batch>> batches_;
    /// Last, so that the threads stop before what they use goes.
    std::vector<std::jthread> threads_;
};

} // namespace

void inParallel(int count, const std::function<void(int)>& task) {
    static Cores cores;
    cores.run(count, task);
}

} // namespace flourfling
