// Order independence: a file's recognition gives byte-identical JSON after a
// full reset, after itself, and after large glyphs that dirty the rasters far
// past it. The later runs reset the state as the command line does between
// files (the fast reset, which clears only what the stages wrote).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "checks.h"
#include "recog/input/bmp.h"

namespace {

std::string recogniseBytes(const uint8_t* data, size_t size) {
    std::string message;
    const int32_t status = loadBmpBytes(data, size, &message);
    const std::string result = status == LoadOk ? resultText(recogniseLoadedGlyph(nullptr)) : std::string();
    return stateJsonLine("fuzz.bmp", status, message, result);
}

// Glyphs that leave ink and marks over most of both rasters: a 512 x 512
// ring (loaded whole, then halved), a long bar and a tall stem.
std::vector<std::vector<uint8_t>> dirtyingGlyphs() {
    std::vector<std::vector<uint8_t>> out;
    BilevelImage ring{512, 512, std::vector<uint8_t>(512 * 512, 0)};
    for (int r = 0; r < 512; ++r)
        for (int c = 0; c < 512; ++c)
            ring.ink[r * 512 + c] = r < 24 || r >= 488 || c < 24 || c >= 488;
    out.push_back(encodeBmp(ring));
    BilevelImage bar{512, 6, std::vector<uint8_t>(512 * 6, 1)};
    out.push_back(encodeBmp(bar));
    BilevelImage stem{7, 512, std::vector<uint8_t>(7 * 512, 1)};
    out.push_back(encodeBmp(stem));
    return out;
}

void expectSame(const std::string& first, const std::string& later, const char* after) {
    if (first == later) return;
    size_t at = 0;
    while (at < first.size() && at < later.size() && first[at] == later[at]) ++at;
    const size_t from = at > 60 ? at - 60 : 0;
    std::fprintf(stderr, "JSON differs %s, at byte %zu:\n  fresh: ...%s\n  later: ...%s\n", after, at,
                 first.substr(from, 160).c_str(), later.substr(from, 160).c_str());
    fuzzcheck::broken("the same JSON whatever ran before", static_cast<long>(at));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzcheck::quietDiagnostics();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::vector<uint8_t>> dirty = dirtyingGlyphs();

    resetRecognitionState();
    const std::string fresh = recogniseBytes(data, size);

    resetRecognitionStateFast();
    expectSame(fresh, recogniseBytes(data, size), "after itself");

    for (const std::vector<uint8_t>& glyph : dirty) {
        resetRecognitionStateFast();
        recogniseBytes(glyph.data(), glyph.size());
    }
    resetRecognitionStateFast();
    expectSame(fresh, recogniseBytes(data, size), "after large glyphs");
    return 0;
}
