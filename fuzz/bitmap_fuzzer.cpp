// Whole recognition from a file's bytes, through the library's entry point
// for bytes in memory: the reader, every stage, the vote, the invariants of
// the state and the command line's JSON of it.
#include <cstddef>
#include <cstdint>

#include "checks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzcheck::quietDiagnostics();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const quillmark::Result result = quillmark::recogniseBitmap(data, size);
    fuzzcheck::expectConsistent(result);
    const std::string json = fuzzcheck::stateJson(result);
    FUZZ_EXPECT(json.size() > 2, json.size());
    return 0;
}
