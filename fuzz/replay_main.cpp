// Runs a fuzz harness on files, without libFuzzer: each argument is a file
// or a directory of files (read in name order). Any crash, sanitizer report
// or broken invariant ends the run as it would the fuzzer's. With --time,
// each input runs a few times and the slowest inputs are listed with their
// best time.
//
//   quillmark-replay-bitmap fuzz/corpus/bitmap fuzz/regressions/bitmap
//   quillmark-replay-pixels --time --top 10 build-fuzz/corpus/pixels
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The harness linked into this program supplies both functions; Initialize is called once before
// any input, as libFuzzer does.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

// One input's best time over its runs, kept so the inputs can be sorted slowest first.
struct Timing {
    double milliseconds;
    std::string file;
};

// A file that cannot be opened reads as no bytes, so the harness gets an empty input instead of
// the run stopping.
std::vector<uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Exit status 2 marks a usage error, unlike 1 for a missing input.
int usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--time] [--runs N] [--top N] FILE|DIR...\n", program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool timed = false;
    int runs = 3;
    size_t top = 10;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--time") {
            timed = true;
        } else if ((arg == "--runs" || arg == "--top") && i + 1 < argc) {
            // A value that is not a number parses as 0 and is rejected, so "--runs x" ends in
            // usage; a trailing "--runs" with no value falls through to the dash branch and also
            // ends in usage.
            const long value = std::strtol(argv[++i], nullptr, 10);
            if (value < 1) return usage(argv[0]);
            if (arg == "--runs")
                runs = static_cast<int>(value);
            else
                top = static_cast<size_t>(value);
        } else if (!arg.empty() && arg[0] == '-') {
            return usage(argv[0]);
        } else {
            inputs.emplace_back(arg);
        }
    }
    if (inputs.empty()) return usage(argv[0]);

    std::vector<fs::path> files;
    for (const fs::path& input : inputs) {
        std::error_code error;
        // The error-code overloads do not throw, so a missing path is false for both tests and is
        // reported below.
        if (fs::is_directory(input, error)) {
            std::vector<fs::path> inDirectory;
            for (const auto& entry : fs::directory_iterator(input))
                if (entry.is_regular_file()) inDirectory.push_back(entry.path());
            // Sorting gives name order, so a directory replays in the same order on every run.
            std::sort(inDirectory.begin(), inDirectory.end());
            files.insert(files.end(), inDirectory.begin(), inDirectory.end());
        } else if (fs::is_regular_file(input, error)) {
            files.push_back(input);
        } else {
            std::fprintf(stderr, "%s: no such file or directory\n", input.c_str());
            return 1;
        }
    }

    LLVMFuzzerInitialize(&argc, &argv);
    std::vector<Timing> timings;
    for (const fs::path& file : files) {
        const std::vector<uint8_t> bytes = readFile(file);
        double best = 0;
        // Without --time each file runs once; with it the first run seeds the best time and later
        // runs can only lower it.
        for (int run = 0; run < (timed ? runs : 1); ++run) {
            const auto start = std::chrono::steady_clock::now();
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            best = run == 0 ? ms : std::min(best, ms);
        }
        timings.push_back({best, file.string()});
    }
    // Reached only when no harness aborted on any input.
    std::printf("%zu inputs ran without a fault\n", files.size());
    if (timed) {
        // Sorted longest first, so the first `top` entries are the slowest; the mean covers every
        // file, and 0 is printed when directories held no files.
        std::sort(timings.begin(), timings.end(), [](const Timing& a, const Timing& b) { return a.milliseconds > b.milliseconds; });
        double total = 0;
        for (const Timing& t : timings) total += t.milliseconds;
        std::printf("mean %.3f ms; slowest:\n", timings.empty() ? 0.0 : total / timings.size());
        for (size_t i = 0; i < std::min(top, timings.size()); ++i)
            std::printf("  %9.3f ms  %s\n", timings[i].milliseconds, timings[i].file.c_str());
    }
    return 0;
}
