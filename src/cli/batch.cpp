#include "cli/batch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

unsigned workerCount(unsigned jobs, size_t fileCount) {
    if (jobs == 0) jobs = std::max(1u, std::thread::hardware_concurrency());
    jobs = std::min(jobs, MaxWorkers);
    return static_cast<unsigned>(std::min<size_t>(jobs, std::max<size_t>(fileCount, 1)));
}

void recogniseFiles(const std::vector<std::string>& files, const ReportRequest& request, unsigned jobs,
                    const std::function<void(const FileReport&)>& emit) {
    jobs = workerCount(jobs, files.size());
    if (jobs <= 1) {
        for (const std::string& file : files) emit(recogniseFileReport(file, request));
        return;
    }

    std::vector<std::optional<FileReport>> done(files.size());
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable ready;
    // Workers stay at most this far ahead of the writer, so memory stays bounded.
    const size_t window = 64 * jobs;
    size_t emitted = 0;

    auto finish = [&](size_t i, FileReport report) {
        {
            std::lock_guard lock(mutex);
            done[i] = std::move(report);
        }
        ready.notify_all();
    };
    auto worker = [&] {
        for (;;) {
            const size_t i = next.fetch_add(1);
            if (i >= files.size()) return;
            {
                std::unique_lock lock(mutex);
                ready.wait(lock, [&] { return i < emitted + window; });
            }
            finish(i, recogniseFileReport(files[i], request));
        }
    };
    // The calling thread is one of the workers: besides writing each report
    // once it and all before it are ready, it recognises files while none is
    // ready to write. Every thread zeroes its own recognition state (a few
    // megabytes) when it starts, so this saves one of them.
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < jobs; ++t) threads.emplace_back(worker);
    for (size_t i = 0; i < files.size();) {
        std::optional<FileReport> report;
        {
            std::lock_guard lock(mutex);
            if (done[i]) {
                report = std::move(done[i]);
                done[i].reset();
            }
        }
        if (report) {
            emit(*report);
            {
                std::lock_guard lock(mutex);
                emitted = ++i;
            }
            ready.notify_all();
            continue;
        }
        // Report i is being made by another thread. Take the next file if
        // one is left inside the window; otherwise wait for report i.
        size_t k = next.load();
        if (k < files.size() && k < i + window) {
            if (next.compare_exchange_strong(k, k + 1)) finish(k, recogniseFileReport(files[k], request));
            continue;
        }
        std::unique_lock lock(mutex);
        ready.wait(lock, [&] { return done[i].has_value(); });
    }
    for (std::thread& t : threads) t.join();
}
