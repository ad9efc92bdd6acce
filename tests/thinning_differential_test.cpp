// The fast thinning against the straightforward one it replaced: from the
// same smoothed glyph both must leave the whole recognition state the same,
// byte for byte (skeleton, the copy of the filled glyph, the last contour
// trace, feature points, spurs, box, cursor), on random and extreme glyphs,
// the sample bitmaps and the ASCII-art glyphs of the other tests. The fast
// smoothing is held to the straightforward one the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "recog/input/bmp.h"
#include "recog/preprocess/preprocess.h"
#include "recog/state/state.h"
#include "reference/smooth_reference.h"
#include "reference/thinning_reference.h"
#include "support/fixtures.h"
#include "support/random_glyphs.h"
#include "support/state_snapshot.h"

namespace {

namespace fs = std::filesystem;

// The source tree, found from this file's own path.
const fs::path SourceRoot = fs::path(__FILE__).parent_path().parent_path();

class ThinningComparison {
public:
    // Thin the glyph in the state with both implementations and compare.
    void expectSameAsReference(const std::string& name) {
        expectSameStage(name, "thinning", thinAndExtract, reference::thinAndExtract);
        ++compared_;
    }

    // Fill the glyph in the state with both implementations and compare.
    void expectSameSmoothing(const std::string& name) {
        expectSameStage(name, "smoothing", smoothGlyph, reference::smoothGlyph);
    }

    // The pipeline up to thinning: crop and halve, frame, fill.
    void expectSameOnImage(const std::string& name, const BilevelImage& image) {
        glyphs::loadImage(image);
        normaliseImage();
        frameImage();
        expectSameSmoothing(name);
        expectSameAsReference(name);
    }

    int compared() const { return compared_; }

private:
    // Run one stage with both implementations from the state as it is; the
    // state is left as the fast one leaves it.
    template <class Fast, class Slow>
    void expectSameStage(const std::string& name, const char* stage, Fast fast, Slow slow) {
        SCOPED_TRACE(name);
        input_.take();
        slow();
        expected_.take();
        input_.restore();
        fast();
        actual_.take();
        const std::string difference = snapshot::firstDifference(actual_, expected_);
        if (!difference.empty())
            ADD_FAILURE() << "the fast " << stage << " leaves a different state, first at " << difference
                          << " (fast against reference)";
    }

    snapshot::State input_, expected_, actual_;
    int compared_ = 0;
};

TEST(ThinningDifferential, RandomGlyphsOfEveryKind) {
    ThinningComparison compare;
    for (uint32_t seed : {1u, 16u, 20261213u})
        for (const auto& glyph : glyphs::randomGlyphs(seed, 1000)) {
            compare.expectSameOnImage(glyph.name, glyph.image);
            if (HasFailure()) return;  // one difference says enough
        }
    EXPECT_EQ(compare.compared(), 3000);
}

// Dense noise is full of pinholes and gaps, many side by side, where one
// fill decides the next; every width from 3 to 40 ends a block of eight
// differently.
TEST(SmoothingDifferential, DenseNoiseOfEveryWidth) {
    ThinningComparison compare;
    std::mt19937 rng(5);
    for (int i = 0; i < 3000; ++i) {
        const int w = i < 1900 ? 3 + i % 38 : std::uniform_int_distribution<int>(3, 512)(rng);
        const int h = std::uniform_int_distribution<int>(3, 60)(rng);
        const double density = std::uniform_real_distribution<double>(0.55, 0.97)(rng);
        glyphs::loadImage(glyphs::noise(rng, w, h, density));
        normaliseImage();
        frameImage();
        compare.expectSameSmoothing("noise " + std::to_string(w) + "x" + std::to_string(h) + " seed 5 #" +
                                    std::to_string(i));
        if (HasFailure()) return;
    }
}

TEST(ThinningDifferential, DenseSquaresLatticesAndTheWidestGlyphs) {
    ThinningComparison compare;
    for (const auto& glyph : glyphs::hardCases()) compare.expectSameOnImage(glyph.name, glyph.image);
}

TEST(ThinningDifferential, SampleBitmaps) {
    ThinningComparison compare;
    int samples = 0;
    for (const auto& entry : fs::directory_iterator(SourceRoot / "samples")) {
        if (entry.path().extension() != ".bmp") continue;
        resetRecognitionState();
        ASSERT_EQ(loadBmp(entry.path().c_str()), LoadOk) << entry.path();
        normaliseImage();
        frameImage();
        compare.expectSameSmoothing(entry.path().filename().string());
        compare.expectSameAsReference(entry.path().filename().string());
        ++samples;
    }
    EXPECT_GE(samples, 6);
}

// The string literal starting at text[at] (a '"') when it holds nothing but
// '#' and '.', with `at` moved past it; otherwise nullopt.
std::optional<std::string> artLiteral(const std::string& text, size_t& at) {
    const size_t close = text.find('"', at + 1);
    if (close == std::string::npos) return std::nullopt;
    std::string row = text.substr(at + 1, close - at - 1);
    if (row.empty() || row.find_first_not_of("#.") != std::string::npos) return std::nullopt;
    at = close + 1;
    return row;
}

// A line holding nothing but art literals and punctuation: its rows, and
// whether a closing brace ends the list on it.
std::optional<std::pair<fixtures::Art, bool>> artLine(const std::string& line) {
    fixtures::Art rows;
    bool closes = false;
    for (size_t at = 0; at < line.size();) {
        const char ch = line[at];
        if (ch == '"') {
            auto row = artLiteral(line, at);
            if (!row) return std::nullopt;
            rows.push_back(*row);
        } else if (std::string(" \t,{}();").find(ch) != std::string::npos) {
            closes = closes || ch == '}';
            ++at;
        } else {
            return std::nullopt;
        }
    }
    if (rows.empty()) return std::nullopt;
    return std::make_pair(rows, closes);
}

// Every list of two or more art literals in braces within one line of code.
std::vector<fixtures::Art> inlineArt(const std::string& line) {
    std::vector<fixtures::Art> out;
    for (size_t open = line.find('{'); open != std::string::npos; open = line.find('{', open + 1)) {
        fixtures::Art rows;
        size_t at = open + 1;
        for (;;) {
            at = line.find_first_not_of(" \t", at);
            if (at == std::string::npos || line[at] != '"') break;
            auto row = artLiteral(line, at);
            if (!row) break;
            rows.push_back(*row);
            at = line.find_first_not_of(" \t", at);
            if (at != std::string::npos && line[at] == ',') ++at;
        }
        if (at != std::string::npos && at < line.size() && line[at] == '}' && rows.size() >= 2) out.push_back(rows);
    }
    return out;
}

// The ASCII-art glyphs written out in the other tests' sources: the lists of
// '#'/'.' strings, whether they span several lines (a line holding nothing
// but such strings and punctuation goes on the current list, a closing brace
// ends it) or sit inside one line of code, as in {"..", "#.", ".."}.
std::vector<std::pair<std::string, fixtures::Art>> artOfTheTests() {
    std::vector<std::pair<std::string, fixtures::Art>> out;
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(SourceRoot / "tests"))
        if (entry.path().extension() == ".cpp") sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());
    for (const fs::path& source : sources) {
        std::ifstream in(source);
        std::string line;
        fixtures::Art block;
        int lineNumber = 0;
        auto name = [&]() { return source.filename().string() + ":" + std::to_string(lineNumber); };
        auto close = [&]() {
            if (block.size() >= 2) out.push_back({name(), block});
            block.clear();
        };
        while (std::getline(in, line)) {
            ++lineNumber;
            if (const auto rows = artLine(line)) {
                block.insert(block.end(), rows->first.begin(), rows->first.end());
                if (rows->second) close();
                continue;
            }
            close();
            for (const fixtures::Art& rows : inlineArt(line)) out.push_back({name(), rows});
        }
        close();
    }
    return out;
}

TEST(ThinningDifferential, AsciiArtOfTheOtherTests) {
    ThinningComparison compare;
    const auto art = artOfTheTests();
    ASSERT_GE(art.size(), 150u);
    for (const auto& [name, rows] : art) {
        // As read from a file, through the whole pipeline ...
        compare.expectSameOnImage(name, fixtures::imageFromArt(rows));
        // ... and drawn straight into the framed raster, as many tests do.
        fixtures::drawFramed(rows);
        compare.expectSameAsReference(name + " drawn");
    }
}

// Drawn straight into the framed raster, where nothing smooths them: thin
// lines whose contours hold more points than the glyph has pixels (the list
// of a pass is cut at its capacity), a list filled to within one trace of
// its end, and one stroke whose contour is longer than a trace may be.
TEST(ThinningDifferential, ContoursPastTheListAndTheTraceLimits) {
    ThinningComparison compare;
    const int side = Raster::Size;
    fixtures::Art row{".############."};
    fixtures::Art comb(static_cast<size_t>(side), std::string(static_cast<size_t>(side), '.'));
    fixtures::Art serpentine = comb;
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; c += 2) comb[r][c] = '#';  // a vertical line every other column
    for (int r = 0; r < side; r += 2) {
        serpentine[r].assign(static_cast<size_t>(side), '#');  // one line through every other row ...
        if (r + 1 < side) serpentine[r + 1][(r / 2) % 2 == 0 ? side - 1 : 0] = '#';  // ... joined at alternate ends
    }
    const std::pair<const char*, const fixtures::Art*> cases[] = {
        {"a line one pixel tall", &row}, {"a comb of 256 lines", &comb}, {"a serpentine", &serpentine}};
    for (const auto& [name, art] : cases) {
        fixtures::drawFramed(*art);
        compare.expectSameAsReference(name);
    }
}

// Ink in the frame around the glyph area never comes out of the reader, but
// a state drawn by hand may hold it: the contour traces then run through the
// frame, and both thinnings must still agree.
TEST(ThinningDifferential, InkInTheFrameAroundTheGlyph) {
    ThinningComparison compare;
    for (const auto& glyph : glyphs::randomGlyphs(99, 200)) {
        glyphs::loadImage(glyph.image);
        normaliseImage();
        frameImage();
        smoothGlyph();
        const int h = g.ImageHeight;
        const int w = g.ImageWidth;
        // The first row and the last column copied outward into the frame.
        for (int c = 1; c <= w; ++c) g.WorkRaster[0][c] = g.WorkRaster[1][c];
        for (int r = 1; r <= h; ++r) g.WorkRaster[r][w + 1] = g.WorkRaster[r][w];
        compare.expectSameAsReference(glyph.name + " with ink in the frame");
        if (HasFailure()) return;
    }
}

// Sparse ink drawn by hand over the glyph area and the frame around it, so
// that what is left after the passes still touches the frame: every step
// after them has to see the frame's ink as the straightforward one does.
TEST(ThinningDifferential, SparseInkOverTheFrame) {
    ThinningComparison compare;
    std::mt19937 rng(2026);
    for (int k = 0; k < 2000; ++k) {
        const int h = std::uniform_int_distribution<int>(1, 12)(rng);
        const int w = std::uniform_int_distribution<int>(1, 12)(rng);
        const double density = std::uniform_real_distribution<double>(0.1, 0.6)(rng);
        std::bernoulli_distribution ink(density);
        resetRecognitionState();
        g.ImageHeight = h;
        g.ImageWidth = w;
        for (int r = 0; r <= h + 1; ++r)
            for (int c = 0; c <= w + 1; ++c) g.WorkRaster[r][c] = ink(rng) ? 1 : 0;
        compare.expectSameAsReference("sparse " + std::to_string(w) + "x" + std::to_string(h) + " #" +
                                      std::to_string(k));
        if (HasFailure()) return;
    }
}

// Glyphs read one after another into the same state, as the dialog does
// (nothing is reset between recognitions): nothing a run leaves behind, in
// the state or in the fast thinning's own scratch, may change the next.
TEST(ThinningDifferential, OneGlyphAfterAnotherInTheSameState) {
    ThinningComparison compare;
    fixtures::TempDir dir;
    const auto hard = glyphs::hardCases();
    const auto random = glyphs::randomGlyphs(7, 40);
    resetRecognitionState();
    for (size_t i = 0; i < random.size(); ++i) {
        for (const auto* glyph : {&hard[i % hard.size()], &random[i]}) {
            const std::string path = dir.file("glyph.bmp");
            ASSERT_TRUE(writeBmp(path.c_str(), glyph->image));
            ASSERT_EQ(loadBmp(path.c_str()), LoadOk);
            normaliseImage();
            frameImage();
            compare.expectSameSmoothing(glyph->name);
            compare.expectSameAsReference(glyph->name + " after " + (i > 0 ? random[i - 1].name : "nothing"));
        }
    }
}

}  // namespace
