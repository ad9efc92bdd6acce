// The recognisers for n, v, r and x: each accepts a drawn glyph of its
// letter end to end in each skeleton form drawn here, and refuses the shapes
// at the bounds of its tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "recog/letters/recognisers.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"
#include "support/fixtures.h"

namespace {

using fixtures::join;
using fixtures::recogniseArt;
using fixtures::rows;

using Art = std::vector<std::string>;

Art blank(int width) { return rows(1, std::string(static_cast<size_t>(width), '.')); }

// A drawing of thick straight strokes: ink on every pixel within width/2
// of the segment.
class Canvas {
public:
    Canvas(int width, int height) : art_(rows(height, std::string(static_cast<size_t>(width), '.'))) {}

    Canvas& line(double x0, double y0, double x1, double y1, double width) {
        const double dx = x1 - x0;
        const double dy = y1 - y0;
        const double length2 = dx * dx + dy * dy;
        for (size_t y = 0; y < art_.size(); ++y) {
            for (size_t x = 0; x < art_[y].size(); ++x) {
                const double px = static_cast<double>(x);
                const double py = static_cast<double>(y);
                double u = 0.0;
                if (length2 != 0.0) u = std::max(0.0, std::min(1.0, ((px - x0) * dx + (py - y0) * dy) / length2));
                const double ex = px - (x0 + u * dx);
                const double ey = py - (y0 + u * dy);
                if (ex * ex + ey * ey <= (width / 2) * (width / 2)) art_[y][x] = '#';
            }
        }
        return *this;
    }

    // Ink on columns x0..x1 of rows y0..y1.
    Canvas& box(int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) art_[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
        return *this;
    }

    // Background from row y down.
    Canvas& clearFrom(int y) {
        for (size_t r = static_cast<size_t>(y); r < art_.size(); ++r) std::fill(art_[r].begin(), art_[r].end(), '.');
        return *this;
    }

    Art art() const { return art_; }

private:
    Art art_;
};

// r without serifs: one stroke from the arm's tip at the top right down the
// stem to its foot at the bottom left.
const Art SansR = join({blank(28),
                        {".####.....##############", ".####...################", ".####.#####.............##",
                         ".#########", ".########", ".#######", ".######"},
                        rows(26, ".#####"), blank(1)});

// r whose arm bows out left of the stem before it comes down: the foot
// stands two columns in from the left edge of the skeleton.
const Art BulgingR = join({blank(20),
                           {"......###########", "....#############", "..#####", ".#####", ".####", ".####",
                            ".#####", "..#####", "...#####"},
                           rows(16, "....####"), blank(1)});

// The top of a serifed r: a serif to the left of the stem, the arm to the right.
const Art SerifTop = {".#########.....#########", ".#########...###########", "......####..####......##",
                      "......####.###", "......#######", "......######", "......#####"};
const Art FootSerif = rows(2, ".###############");

// r with a top serif only (one fork at the top).
const Art TopSerifR = join({blank(26), SerifTop, rows(24, "......####"), blank(1)});

// r with a foot serif only (one fork at the bottom).
const Art FootSerifR = join({blank(26),
                             {"..........#########", "......####.#########", "......#######.....##",
                              "......######", "......#####"},
                             rows(24, "......####"), FootSerif, blank(1)});

// r with both serifs (two forks).
const Art SerifR = join({blank(26), SerifTop, rows(22, "......####"), FootSerif, blank(1)});

// n: the top of the stem and the arch, with or without a serif to the left
// at the top, the legs, and the feet with or without serifs.
Art archTop(bool serif) {
    if (serif)
        return {".#####....########", ".######.############", "....#########.....####", "....#######........###",
                "....######..........###", "....#####...........###"};
    return {"....####...########", "....####.############", "....#########.....####", "....#######........###",
            "....######..........###", "....#####...........###"};
}
const Art Legs = rows(20, "....####............###");
Art feet(bool leftSerif, bool rightSerif) {
    const std::string left = leftSerif ? ".##########" : "....####...";
    const std::string right = rightSerif ? "......#########" : ".........###...";
    return rows(2, left + right);
}
Art serifN(bool top, bool leftFoot, bool rightFoot) {
    return join({blank(30), archTop(top), Legs, feet(leftFoot, rightFoot), blank(1)});
}

// n whose stem rises above the arch (one fork high at the left).
const Art StemAboveN = join({blank(30), rows(4, "....####"), archTop(false), Legs, feet(false, false), blank(1)});

// n with a top serif whose feet are joined by one bar along the bottom: the
// arch, the stem and the bar close a loop.
const Art LoopedN = join({blank(30), archTop(true), Legs, rows(2, ".#########################"), blank(1)});

// v: arms from the top left and the top right down to a point, blunted at
// the bottom, the tops of the arms plain, hooked inward or serifed.
const Art PlainV = Canvas(28, 30).line(3, 1, 13.5, 27, 3.6).line(24, 1, 13.5, 27, 3.6).clearFrom(25).art();
// Both tips hooked inward.
const Art HookedV = Canvas(32, 34)
                        .line(4, 5, 15.5, 30, 3.6)
                        .line(27, 5, 15.5, 30, 3.6)
                        .clearFrom(29)
                        .line(4, 5, 9, 1, 3.2)
                        .line(27, 5, 22, 1, 3.2)
                        .art();
// The left tip hooked inward.
const Art LeftHookV =
    Canvas(32, 34).line(4, 5, 15.5, 30, 3.6).line(4, 5, 9, 1, 3.2).line(28, 1, 15.5, 30, 3.6).clearFrom(29).art();
// The left arm starting lower, the right one bent back at the top.
const Art BentV =
    Canvas(32, 34).line(4, 8, 15.5, 30, 3.6).line(27, 12, 15.5, 30, 3.6).line(27, 12, 21, 1, 3.6).clearFrom(29).art();
// Arms under serifs; the point blunted or running on into a spur.
Canvas serifV(bool spur) {
    Canvas c(34, 34);
    c.line(8, 2, 16.5, 30, 3.6).line(25, 2, 16.5, 30, 3.6);
    if (!spur) c.clearFrom(29);
    return c;
}
const Art LeftSerifV = serifV(false).box(2, 1, 13, 2).art();
// The right serif reaches left of the middle.
const Art RightSerifV = serifV(false).box(18, 1, 31, 2).art();
const Art TwoSerifV = serifV(false).box(2, 1, 13, 2).box(20, 1, 31, 2).art();
const Art TwoSerifSpurV = serifV(true).box(2, 1, 13, 2).box(20, 1, 31, 2).art();
// The arms meet above a short stem.
const Art StemV =
    Canvas(30, 36).line(4, 2, 14.5, 26, 3.6).line(25, 2, 14.5, 26, 3.6).line(14.5, 26, 14.5, 34, 3.6).art();

// x: two thick strokes from the top corners to the bottom corners, a
// serif (a bar two rows high, centred on the arm's end) on each arm named.
// ul, ur, ll, lr are the columns of the arms' ends.
struct Cross {
    bool ulSerif = false, urSerif = false, llSerif = false, lrSerif = false;
    int ul = 6, ur = 29, ll = 6, lr = 29;
    int height = 36, bottom = 32;
};
Art crossX(const Cross& x) {
    const int top = 3;
    const int half = 5;  // serif columns either side of the arm's end
    Canvas c(38, x.height);
    c.line(x.ul, top, x.lr, x.bottom, 3.6).line(x.ur, top, x.ll, x.bottom, 3.6);
    if (x.ulSerif) c.box(x.ul - half, top - 1, x.ul + half, top);
    if (x.urSerif) c.box(x.ur - half, top - 1, x.ur + half, top);
    if (x.llSerif) c.box(x.ll - half, x.bottom, x.ll + half, x.bottom + 1);
    if (x.lrSerif) c.box(x.lr - half, x.bottom, x.lr + half, x.bottom + 1);
    return c.art();
}
Cross serifs(bool ul, bool ur, bool ll, bool lr) {
    Cross x;
    x.ulSerif = ul;
    x.urSerif = ur;
    x.llSerif = ll;
    x.lrSerif = lr;
    return x;
}
// The same, taller.
Cross tall(Cross x) {
    x.height = 44;
    x.bottom = 40;
    return x;
}
Cross moved(Cross x, int ul, int ur, int ll, int lr) {
    x.ul = ul;
    x.ur = ur;
    x.ll = ll;
    x.lr = lr;
    return x;
}

struct GlyphCase {
    const char* name;
    Art art;
    int32_t n, v, r, x;  // what each recogniser answers
};

const std::vector<GlyphCase>& glyphCases() {
    static const std::vector<GlyphCase> cases = {
        {"n: plain arch", serifN(false, false, false), 2, 0, 0, 0},
        {"n: stem rising above the arch", StemAboveN, 2, 0, 0, 0},
        {"n: serif at the top and under both feet", serifN(true, true, true), 2, 0, 0, 0},
        {"n: serifs under both feet", serifN(false, true, true), 2, 0, 0, 0},
        {"n: serif under the right foot", serifN(false, false, true), 2, 0, 0, 0},
        {"n: serif under the left foot", serifN(false, true, false), 2, 0, 0, 0},
        {"n: serif at the top and under the left foot", serifN(true, true, false), 2, 0, 0, 0},
        {"n: serif at the top and under the right foot", serifN(true, false, true), 2, 0, 0, 0},
        {"n: feet joined into a loop", LoopedN, 2, 0, 0, 0},
        {"v: plain arms", PlainV, 0, 2, 0, 0},
        {"v: both tips hooked inward", HookedV, 0, 2, 0, 0},
        {"v: left tip hooked inward", LeftHookV, 0, 2, 0, 0},
        {"v: left arm low, right arm bent back", BentV, 0, 2, 0, 0},
        {"v: serif on the left arm", LeftSerifV, 0, 2, 0, 0},
        {"v: serif on the right arm", RightSerifV, 0, 2, 0, 0},
        {"v: serifs on both arms", TwoSerifV, 0, 2, 0, 0},
        {"v: serifs on both arms and a spur under the point", TwoSerifSpurV, 0, 2, 0, 0},
        {"v: arms meeting above a short stem", StemV, 0, 2, 0, 0},
        {"x: plain cross", crossX(serifs(false, false, false, false)), 0, 0, 0, 2},
        {"x: serif upper left", crossX(serifs(true, false, false, false)), 0, 0, 0, 2},
        {"x: serif lower left", crossX(moved(serifs(false, false, true, false), 3, 29, 6, 29)), 0, 0, 0, 2},
        {"x: serif upper right", crossX(moved(serifs(false, true, false, false), 6, 29, 6, 32)), 0, 0, 0, 2},
        {"x: serif lower right", crossX(serifs(false, false, false, true)), 0, 0, 0, 2},
        {"x: serifs upper left, lower right", crossX(moved(serifs(true, false, false, true), 11, 34, 4, 29)), 0, 0,
         0, 2},
        {"x: serifs upper left, lower left", crossX(serifs(true, false, true, false)), 0, 0, 0, 2},
        {"x: serifs upper right, lower left", crossX(moved(serifs(false, true, true, false), 6, 29, 6, 32)), 0, 0,
         0, 2},
        {"x: serifs on both lower arms", crossX(tall(serifs(false, false, true, true))), 0, 0, 0, 2},
        {"x: serifs on both upper arms", crossX(tall(serifs(true, true, false, false))), 0, 0, 0, 2},
        {"x: serifs upper right, lower right", crossX(serifs(false, true, false, true)), 0, 0, 0, 2},
        {"x: serifs on all but the lower left arm", crossX(serifs(true, true, false, true)), 0, 0, 0, 2},
        {"x: serifs on all but the upper left arm", crossX(serifs(false, true, true, true)), 0, 0, 0, 2},
        {"x: serifs on all but the lower right arm", crossX(moved(tall(serifs(true, true, true, false)), 6, 29, 6, 32)),
         0, 0, 0, 2},
        {"x: serifs on all but the upper right arm", crossX(serifs(true, false, true, true)), 0, 0, 0, 2},
        {"x: serifs on all four arms", crossX(serifs(true, true, true, true)), 0, 0, 0, 2},
        {"r: arm to foot, no serif", SansR, 0, 0, 2, 0},
        {"r: arm bowing out left of the stem", BulgingR, 0, 0, 2, 0},
        {"r: top serif only", TopSerifR, 0, 0, 2, 0},
        {"r: foot serif only", FootSerifR, 0, 0, 2, 0},
        {"r: top and foot serifs", SerifR, 0, 0, 2, 0},
    };
    return cases;
}

}  // namespace

TEST(LettersNVRX, EachGlyphIsTakenByItsOwnRecogniserOnly) {
    for (const auto& c : glyphCases()) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        EXPECT_EQ(recogniseN(), c.n);
        EXPECT_EQ(recogniseR(), c.r);
        EXPECT_EQ(recogniseV(), c.v);
        EXPECT_EQ(recogniseX(), c.x);
    }
}

// Each case moves one measure of an accepted glyph across one bound; the
// first edit keeps the glyph accepted, the second refuses it.
TEST(LettersNVRX, BoundsOfTheRules) {
    struct Bound {
        const char* name;
        const Art* art;
        int32_t (*recognise)();
        void (*keep)();
        void (*refuse)();
    };
    static const Art PlainN = serifN(false, false, false);
    static const Art PlainX = crossX(serifs(false, false, false, false));
    const std::vector<Bound> bounds = {
        {"n: at most two rows of three runs low down", &PlainN, recogniseN,
         [] { g.RowRuns[g.ImageHeight / 5] = g.RowRuns[g.ImageHeight - 3] = 3; },
         [] { g.RowRuns[g.ImageHeight / 5] = g.RowRuns[g.ImageHeight - 3] = g.RowRuns[g.ImageHeight / 2] = 3; }},
        // A serif pruned above the top left refuses the arch only while
        // image row 4 ends left of 2W/5.
        {"n: a pruned serif above the top left", &PlainN, recogniseN,
         [] {
             g.SpurCount = 1;
             g.Spurs[0].endRow = static_cast<uint8_t>(g.BoxTop - 1);
             g.Spurs[0].endCol = static_cast<uint8_t>(g.BoxLeft + g.UnitWidth - 1);
             g.RightMargin[3] = static_cast<int8_t>(3 * g.ImageWidth / 5);
         },
         [] {
             g.SpurCount = 1;
             g.Spurs[0].endRow = static_cast<uint8_t>(g.BoxTop - 1);
             g.Spurs[0].endCol = static_cast<uint8_t>(g.BoxLeft + g.UnitWidth - 1);
             g.RightMargin[3] = static_cast<int8_t>(3 * g.ImageWidth / 5 + 1);
         }},
        {"n: only a single pruned spur is looked at", &PlainN, recogniseN,
         [] {
             g.SpurCount = 2;
             g.Spurs[0].endRow = static_cast<uint8_t>(g.BoxTop - 1);
             g.Spurs[0].endCol = static_cast<uint8_t>(g.BoxLeft);
             g.RightMargin[3] = static_cast<int8_t>(g.ImageWidth - 1);
         },
         [] {
             g.SpurCount = 1;
             g.Spurs[0].endRow = static_cast<uint8_t>(g.BoxTop - 1);
             g.Spurs[0].endCol = static_cast<uint8_t>(g.BoxLeft);
             g.RightMargin[3] = static_cast<int8_t>(g.ImageWidth - 1);
         }},
        {"n: with the stem above the arch, row H/7 + 1 ends in the left half", &StemAboveN, recogniseN,
         [] { g.RightMargin[g.ImageHeight / 7] = static_cast<int8_t>(g.ImageWidth / 2); },
         [] { g.RightMargin[g.ImageHeight / 7] = static_cast<int8_t>(g.ImageWidth / 2 + 1); }},
        {"n: the loop covers at least 0.3 of the box", &LoopedN, recogniseN,
         [] { g.Holes[0].area = static_cast<int16_t>(std::ceil(0.3 * g.BoxWidth * g.BoxHeight)); },
         [] { g.Holes[0].area = static_cast<int16_t>(std::ceil(0.3 * g.BoxWidth * g.BoxHeight) - 1); }},
        {"n: a loop needs three forks and three ends", &LoopedN, recogniseN, [] {}, [] { g.EndCount = 2; }},
        // Two columns of W/3 .. 2W/3 - 1 must start below the top third.
        {"v: a notch of two columns", &PlainV, recogniseV,
         [] {
             const int32_t i0 = g.ImageWidth / 3;
             const int32_t i1 = (2 * g.ImageWidth) / 3;
             for (int32_t i = i0; i < i1; ++i) g.TopMargin[i] = static_cast<int8_t>(g.ImageHeight / 3);
             g.TopMargin[i0] = g.TopMargin[i1 - 1] = static_cast<int8_t>(g.ImageHeight / 3 + 1);
         },
         [] {
             const int32_t i0 = g.ImageWidth / 3;
             const int32_t i1 = (2 * g.ImageWidth) / 3;
             for (int32_t i = i0; i < i1; ++i) g.TopMargin[i] = static_cast<int8_t>(g.ImageHeight / 3);
             g.TopMargin[i0] = static_cast<int8_t>(g.ImageHeight / 3 + 1);
         }},
        {"v: the last row does not end in the left two fifths", &PlainV, recogniseV,
         [] { g.RightMargin[g.ImageHeight - 1] = static_cast<int8_t>(3 * g.ImageWidth / 5); },
         [] { g.RightMargin[g.ImageHeight - 1] = static_cast<int8_t>(3 * g.ImageWidth / 5 + 1); }},
        {"v: open arms refuse three busy rows", &PlainV, recogniseV,
         [] { g.RowRuns[2] = g.RowRuns[g.ImageHeight - 3] = 3; },
         [] { g.RowRuns[2] = g.RowRuns[g.ImageHeight - 3] = g.RowRuns[g.ImageHeight / 2] = 3; }},
        {"v: serifed arms refuse a straight side", &LeftSerifV, recogniseV, [] {},
         [] {
             for (int32_t k = 0; k < g.ImageHeight; ++k) g.LeftMargin[k] = 1;
         }},
        {"v: the spur ends on the last skeleton row", &TwoSerifSpurV, recogniseV, [] {},
         [] { g.EndPoints[4].y = g.BoxBottom - 1; }},
        {"v: the notch of a glyph one column wide is empty", &PlainV, recogniseV, [] {},
         [] { g.ImageWidth = 1; }},
        // 3/5 is stored as 0.60000002, above the bound.
        {"x: ink covers at most 0.6 of the image", &PlainX, recogniseX, [] { g.InkDensity = 0.59999996f; },
         [] { g.InkDensity = 3.0f / 5.0f; }},
        // Columns 1 .. 2W/5 may hold one column of H - 2 pixels, not two.
        {"x: one nearly full column in the left two fifths", &PlainX, recogniseX,
         [] {
             const int32_t H = g.ImageHeight;
             const int32_t last = (2 * g.ImageWidth) / 5 - 1;
             g.ColumnInk[0] = static_cast<int16_t>(H - 2);
             g.ColumnInk[last] = static_cast<int16_t>(H - 3);
             g.ColumnInk[last + 1] = static_cast<int16_t>(H - 2);
         },
         [] {
             const int32_t H = g.ImageHeight;
             g.ColumnInk[0] = g.ColumnInk[(2 * g.ImageWidth) / 5 - 1] = static_cast<int16_t>(H - 2);
         }},
        {"x: no rule for a crossing thinned to one fork", &PlainX, recogniseX, [] {}, [] { g.ForkCount = 1; }},
        // 0.7 is stored as 0.69999999, not above the bound.
        {"r: a square glyph may not be denser than 0.7", &SansR, recogniseR,
         [] { g.AspectRatio = 1.0f; g.InkDensity = 0.7f; },
         [] { g.AspectRatio = 1.0f; g.InkDensity = 0.70000005f; }},
        {"r: a dense glyph must be at least 1.1 times as high as wide", &SansR, recogniseR,
         [] { g.AspectRatio = 1.1f; g.InkDensity = 0.9f; },
         [] { g.AspectRatio = 1.0999999f; g.InkDensity = 0.9f; }},
        {"r: at most two nearly full rows in the lowest quarter of a wide glyph", &SansR, recogniseR,
         [] {
             const int32_t H = g.ImageHeight;
             g.RowInk[3 * H / 4] = g.RowInk[H - 1] = static_cast<int16_t>(g.ImageWidth - 1);
         },
         [] {
             const int32_t H = g.ImageHeight;
             g.RowInk[3 * H / 4] = g.RowInk[H - 1] = g.RowInk[H - 2] = static_cast<int16_t>(g.ImageWidth - 1);
         }},
        {"r: the arm's tip within a unit of the top", &SansR, recogniseR,
         [] { g.UnitHeight = g.EndPoints[0].y - g.BoxTop; },
         [] { g.UnitHeight = g.EndPoints[0].y - g.BoxTop - 1; }},
        {"r: image rows 4 and 5 must not both start right of the middle", &SansR, recogniseR,
         [] { g.LeftMargin[3] = static_cast<int8_t>(g.ImageWidth / 2 + 1); },
         [] { g.LeftMargin[3] = g.LeftMargin[4] = static_cast<int8_t>(g.ImageWidth / 2 + 1); }},
        {"r: some column, the last one too, is ink over three quarters of the height", &SansR, recogniseR,
         [] {
             const int32_t H = g.ImageHeight;
             for (int32_t k = 0; k < g.ImageWidth; ++k)
                 g.ColumnInk[k] = static_cast<int16_t>(std::min<int32_t>(g.ColumnInk[k], H - H / 4));
             g.ColumnInk[g.ImageWidth - 1] = static_cast<int16_t>(H - H / 4 + 1);
         },
         [] {
             const int32_t H = g.ImageHeight;
             for (int32_t k = 0; k < g.ImageWidth; ++k)
                 g.ColumnInk[k] = static_cast<int16_t>(std::min<int32_t>(g.ColumnInk[k], H - H / 4));
         }},
        {"r: one fork needs the middle rows shifted left", &TopSerifR, recogniseR, [] {},
         [] {
             for (int32_t k = 0; k < g.ImageHeight; ++k) g.RightMargin[k] = g.LeftMargin[k];
         }},
        {"r: two forks need the bottom right corner empty", &SerifR, recogniseR,
         [] { g.BottomMargin[g.ImageWidth - 3] = static_cast<int8_t>(g.ImageHeight / 2 + 1); },
         [] { g.BottomMargin[g.ImageWidth - 3] = static_cast<int8_t>(g.ImageHeight / 2); }},
    };
    for (const auto& b : bounds) {
        SCOPED_TRACE(b.name);
        recogniseArt(*b.art);
        b.keep();
        EXPECT_EQ(b.recognise(), 2);
        recogniseArt(*b.art);
        b.refuse();
        EXPECT_EQ(b.recognise(), 0);
    }
}
