// The JSON line of a recognition is written directly, without building a
// document: it must be byte for byte the line the document gives (see
// reference/json_reference.h), for every glyph, file name, message and
// result, with and without the journal.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cli/report.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"
#include "reference/json_reference.h"
#include "support/fixtures.h"
#include "support/random_glyphs.h"

namespace {

// File names that take every path through the string writer: plain, needing
// escapes, valid UTF-8 of every length, and invalid UTF-8 (stray
// continuation bytes, bytes that never start a character, overlong forms,
// surrogates, code points past U+10FFFF, sequences cut short in the middle
// and at the end), which is replaced by U+FFFD.
const std::vector<std::string> Names = {
    "glyphs/a.bmp",
    "",
    "with space and 'quotes' \"double\" and \\backslash\\.bmp",
    std::string("control\x01\x1f\t\n\r\b\f.bmp"),
    "delete\x7f.bmp",
    "caf\xc3\xa9/\xe6\x97\xa5\xe6\x9c\xac/\xf0\x9f\x98\x80.bmp",
    "lone\x80" "continuation.bmp",
    "never\xff\xfestarts.bmp",
    "overlong\xc0\xaf\xe0\x80\xaf.bmp",
    "surrogate\xed\xa0\x80.bmp",
    "too high\xf4\x90\x80\x80.bmp",
    "cut\xe2\x82 short.bmp",
    "cut\xe2(\xa1.bmp",
    "four cut\xf0\x9f\x98.bmp",
    "ends cut\xe2\x82",
    "ends\xc3",
    std::string("nul\0inside.bmp", 15),
};

std::string randomName(std::mt19937& rng) {
    std::string name;
    const int length = std::uniform_int_distribution<int>(0, 24)(rng);
    for (int i = 0; i < length; ++i) name += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
    return name;
}

TEST(JsonWriter, WritesTheLineTheDocumentGivesForRandomGlyphs) {
    setDiagnosticWriter([](const char*) {});
    std::mt19937 rng(16);
    std::vector<glyphs::NamedImage> all = glyphs::randomGlyphs(20261214, 150);
    for (glyphs::NamedImage& hard : glyphs::hardCases()) all.push_back(std::move(hard));
    size_t k = 0;
    for (const glyphs::NamedImage& glyph : all) {
        SCOPED_TRACE(glyph.name);
        glyphs::loadImage(glyph.image);
        recogniseLoadedGlyph(nullptr);
        const std::string name = k % 2 == 0 ? Names[k / 2 % Names.size()] : randomName(rng);
        const std::string result = k % 3 == 0 ? "Refause!" : std::string("Recoged: ") + static_cast<char>('a' + k % 26);
        ++k;
        EXPECT_EQ(stateJsonLine(name, 0, "", result), reference::referenceStateLine(name, 0, "", result));
    }
    setDiagnosticWriter(nullptr);
}

TEST(JsonWriter, WritesFailedLoadsAndMessagesAsTheDocumentDoes) {
    resetRecognitionState();
    for (const std::string& name : Names)
        for (const int status : {1, 2, 3, 4})
            for (const std::string& message : {std::string(), std::string("Not a 1-bit \"bitmap\"\n"),
                                               std::string("caf\xc3\xa9 \xff")}) {
                EXPECT_EQ(stateJsonLine(name, status, message, ""),
                          reference::referenceStateLine(name, status, message, ""))
                    << name << " " << status;
            }
}

TEST(JsonWriter, WritesTheJournalAsTheDocumentDoes) {
    fixtures::TempDir dir;
    const std::vector<std::vector<std::string>> arts = {
        {"..####..", ".##..##.", "##....##", "##....##", "##....##", ".##..##.", "..####.."},
        std::vector<std::string>(20, "##"),
        {"##......##", ".##....##.", "..##..##..", "...####...", "....##....", "....##....", "....##...."},
    };
    for (size_t i = 0; i < arts.size(); ++i) {
        const std::string path = fixtures::writeArt(dir, "j" + std::to_string(i) + ".bmp", arts[i]);
        ReportRequest request;
        request.json = request.explain = true;
        const FileReport report = recogniseFileReport(path, request);
        ASSERT_EQ(report.loadStatus, 0) << path;
        EXPECT_EQ(report.jsonLine,
                  reference::referenceStateLine(path, 0, report.message, report.result, &report.journal));
    }
    // A file that did not load has no journal.
    ReportRequest request;
    request.json = request.explain = true;
    const std::string absent = dir.file("absent.bmp");
    const FileReport report = recogniseFileReport(absent, request);
    EXPECT_NE(report.loadStatus, 0);
    EXPECT_EQ(report.jsonLine, reference::referenceStateLine(absent, report.loadStatus, report.message, "", nullptr));
}

}  // namespace
