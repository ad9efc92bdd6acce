#include "cli/batch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

unsigned workerCount(unsigned jobs, size_t fileCount) {
    if (jobs == 0) jobs = std::max(1u, std::thread::hardware_concurrency());
    jobs = std::min(jobs, MaxWorkers);
    return static_cast<unsigned>(std::min<size_t>(jobs, std::max<size_t>(fileCount, 1)));
}

namespace {

void recogniseInOrder(const std::vector<std::string>& files, const ReportRequest& request,
                      const std::function<bool(const FileReport&)>& emit) {
    for (const std::string& file : files)
        if (!emit(recogniseFileReport(file, request))) return;
}

}  // namespace

void recogniseFiles(const std::vector<std::string>& files, const ReportRequest& request, unsigned jobs,
                    const std::function<bool(const FileReport&)>& emit) {
    jobs = workerCount(jobs, files.size());
    if (jobs <= 1) return recogniseInOrder(files, request, emit);

    std::vector<std::optional<FileReport>> done(files.size());
    std::vector<std::exception_ptr> failed(files.size());
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable ready;
    // Workers stay at most this far ahead of the writer, so memory stays bounded.
    const size_t window = 64 * jobs;
    size_t emitted = 0;
    bool stopping = false;

    auto worker = [&] {
        for (;;) {
            const size_t i = next.fetch_add(1);
            if (i >= files.size()) return;
            {
                std::unique_lock lock(mutex);
                ready.wait(lock, [&] { return stopping || i < emitted + window; });
                if (stopping) return;
            }
            std::optional<FileReport> report;
            std::exception_ptr failure;
            try {
                report = recogniseFileReport(files[i], request);
            } catch (...) {
                failure = std::current_exception();
            }
            std::lock_guard lock(mutex);
            done[i] = std::move(report);
            failed[i] = failure;
            ready.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < jobs; ++t) {
        try {
            threads.emplace_back(worker);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running do the work
        }
    }
    if (threads.empty()) return recogniseInOrder(files, request, emit);

    std::exception_ptr failure;
    try {
        for (size_t i = 0; i < files.size(); ++i) {
            FileReport report;
            {
                std::unique_lock lock(mutex);
                ready.wait(lock, [&] { return done[i].has_value() || failed[i]; });
                if (failed[i]) std::rethrow_exception(failed[i]);
                report = std::move(*done[i]);
                done[i].reset();
            }
            if (!emit(report)) break;
            {
                std::lock_guard lock(mutex);
                emitted = i + 1;
            }
            ready.notify_all();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    ready.notify_all();
    for (std::thread& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
}
