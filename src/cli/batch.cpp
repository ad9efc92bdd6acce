/*
 * Recognises a list of files on several worker threads while the calling thread emits the reports
 * strictly in list order. Workers take indices from a shared atomic counter and put finished
 * reports into per-index slots. The writer waits for each slot in turn, emits it, and then
 * advances the count of emitted reports. A window keeps workers from running too far ahead of the
 * writer. One mutex and one condition variable guard the slots and that count.
 */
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
    // On 8 cores, jobs 0 with 3 files gives 3. Jobs 100 with 1000 files gives 64. No files gives
    // 1.
    return static_cast<unsigned>(std::min<size_t>(jobs, std::max<size_t>(fileCount, 1)));
}

void recogniseFiles(const std::vector<std::string>& files, const ReportRequest& request, unsigned jobs,
                    const std::function<void(const FileReport&)>& emit) {
    jobs = workerCount(jobs, files.size());
    // With one worker everything runs on the calling thread, and no threads start.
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

    auto worker = [&] {
        for (;;) {
            // Each index is handed out exactly once; a worker ends once the counter passes the
            // last file.
            const size_t i = next.fetch_add(1);
            if (i >= files.size()) return;
            {
                std::unique_lock lock(mutex);
                // With 4 jobs the window is 256, so file 300 waits until at least 45 reports are
                // emitted.
                ready.wait(lock, [&] { return i < emitted + window; });
            }
            FileReport report = recogniseFileReport(files[i], request);
            std::lock_guard lock(mutex);
            done[i] = std::move(report);
            ready.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < jobs; ++t) threads.emplace_back(worker);
    for (size_t i = 0; i < files.size(); ++i) {
        FileReport report;
        {
            std::unique_lock lock(mutex);
            ready.wait(lock, [&] { return done[i].has_value(); });
            report = std::move(*done[i]);
            // Clearing the slot frees the report once the writer holds it.
            done[i].reset();
        }
        // emit runs outside the lock, so workers keep recognising meanwhile.
        emit(report);
        {
            std::lock_guard lock(mutex);
            emitted = i + 1;
        }
        // Wakes workers held back by the window now that it has moved.
        ready.notify_all();
    }
    for (std::thread& t : threads) t.join();
}
