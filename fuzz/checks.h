// What every fuzz harness checks after a whole recognition: the state holds
// together (lists within their capacity, points inside the frame, a letter
// or 0) and the JSON of the command line can be written from it. A broken
// invariant aborts with a line that says which, so that libFuzzer (or the
// replay driver) reports it as a crash.
#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/report.h"
#include "quillmark/quillmark.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"

namespace fuzzcheck {

[[noreturn]] inline void broken(const char* what, long value) {
    std::fprintf(stderr, "invariant broken: %s (%ld)\n", what, value);
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_EXPECT(condition, value) \
    do {                              \
        if (!(condition)) ::fuzzcheck::broken(#condition, static_cast<long>(value)); \
    } while (0)

// The junction clean-up's diagnostic line is expected on odd glyphs: keep it
// off the fuzzer's output.
inline void quietDiagnostics() {
    setDiagnosticWriter([](const char*) {});
}

// A point of a feature list lies inside the framed glyph (rows 1..H,
// columns 1..W; the frame itself is background).
inline void expectInFrame(const PointXY& p, const char* list) {
    if (p.x < 1 || p.x > g.ImageWidth || p.y < 1 || p.y > g.ImageHeight) {
        std::fprintf(stderr, "%s point (%d, %d) outside the %d x %d frame\n", list, p.x, p.y, g.ImageWidth,
                     g.ImageHeight);
        broken("point inside the frame", 0);
    }
}

// The state after one recognition that ended with `result`.
inline void expectConsistent(const quillmark::Result& result) {
    FUZZ_EXPECT(result.status >= quillmark::Ok && result.status <= quillmark::Damaged, result.status);
    if (result.status != quillmark::Ok) {
        FUZZ_EXPECT(result.letter == 0, result.letter);
        FUZZ_EXPECT(!result.message.empty(), result.status);
        return;
    }
    FUZZ_EXPECT(g.ImageHeight >= 0 && g.ImageHeight <= Raster::Size, g.ImageHeight);
    FUZZ_EXPECT(g.ImageWidth >= 0 && g.ImageWidth <= Raster::Size, g.ImageWidth);

    FUZZ_EXPECT(g.EndCount >= 0 && g.EndCount <= MaxEndPoints, g.EndCount);
    FUZZ_EXPECT(g.ForkCount >= 0 && g.ForkCount <= MaxForkPoints, g.ForkCount);
    FUZZ_EXPECT(g.IsolatedCount >= 0 && g.IsolatedCount <= MaxIsolatedPoints, g.IsolatedCount);
    FUZZ_EXPECT(g.HoleCount >= 0 && g.HoleCount <= MaxHoles, g.HoleCount);
    FUZZ_EXPECT(g.SpurCount <= MaxSpurs, g.SpurCount);
    FUZZ_EXPECT(g.TraceCount >= 0 && g.TraceCount <= MaxPathPoints, g.TraceCount);
    FUZZ_EXPECT(g.CrossingCount >= 0 && g.CrossingCount <= MaxPathPoints, g.CrossingCount);
    FUZZ_EXPECT(g.candidateCount >= 0 && g.candidateCount <= LetterSlotCount, g.candidateCount);

    for (int i = 0; i < g.EndCount; ++i) expectInFrame(g.EndPoints[i], "EndPoints");
    for (int i = 0; i < g.ForkCount; ++i) expectInFrame(g.ForkPoints[i], "ForkPoints");
    for (int i = 0; i < g.IsolatedCount; ++i) expectInFrame(g.IsolatedPoints[i], "IsolatedPoints");
    for (int i = 0; i < g.SpurCount; ++i) {
        const SpurRecord& s = g.Spurs[i];
        expectInFrame({s.endCol, s.endRow}, "Spurs (end)");
        expectInFrame({s.baseCol, s.baseRow}, "Spurs (base)");
    }
    for (int i = 0; i < g.HoleCount; ++i) {
        const HoleRecord& h = g.Holes[i];
        expectInFrame({h.left, h.top}, "Holes (top left)");
        expectInFrame({h.right, h.bottom}, "Holes (bottom right)");
        FUZZ_EXPECT(h.top <= h.bottom && h.left <= h.right, i);
    }

    // A letter or 0; a letter is one whose recogniser fired.
    if (result.letter != 0) {
        FUZZ_EXPECT(std::isalpha(static_cast<unsigned char>(result.letter)), result.letter);
        FUZZ_EXPECT(result.candidates.find(result.letter) != std::string::npos, result.letter);
    }
    FUZZ_EXPECT(static_cast<int>(result.candidates.size()) <= LetterSlotCount, result.candidates.size());
}

// The command line's JSON of the current state, as text.
inline std::string stateJson(const quillmark::Result& result) {
    const std::string text = result.status != quillmark::Ok ? std::string()
                             : result.letter ? resultText(result.letter)
                                             : resultText(0);
    return stateJsonLine("fuzz.bmp", result.status, result.message, text);
}

}  // namespace fuzzcheck
