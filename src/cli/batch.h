// Recognising many files on several threads, each with its own state.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "cli/report.h"

// The most worker threads a batch starts, whatever is asked: each has its own
// recognition state of a few megabytes, and more workers than cores only
// cost memory.
inline constexpr unsigned MaxWorkers = 64;

// The worker threads for `jobs` asked (0 = one per core) and `fileCount`
// files: never more than the files and never more than MaxWorkers, at least 1.
unsigned workerCount(unsigned jobs, size_t fileCount);

// Recognise every file with workerCount(jobs, files.size()) worker threads.
// `emit` is called on the calling thread, in the order of `files`, as soon as
// a report and all reports before it are ready.
void recogniseFiles(const std::vector<std::string>& files, const ReportRequest& request, unsigned jobs,
                    const std::function<void(const FileReport&)>& emit);
