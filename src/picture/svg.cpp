#include "picture/svg.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <utility>

#include "recog/state/state.h"

namespace {

// Distinct trace colours, reused in turn.
constexpr const char* TraceColours[] = {"#d62728", "#1f77b4", "#2ca02c", "#9467bd",
                                        "#ff7f0e", "#17becf", "#e377c2", "#8c564b"};
constexpr int ScreenSide = 560;  // the glyph's longer side on screen, in px
constexpr double LabelPx = 12;   // label size on screen, in px

std::string escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3g", v);
    return buffer;
}

// Pixels as one path, a horizontal run at a time, in the order given (row by
// row, left to right), each run placed relative to the previous one so that
// the numbers stay short. Pixel (col, row) is the unit square centred on
// (col, row).
//  - Squares: each run is a closed outline, "m dx dy h n v1 h-n z", filled.
//    Exact in every renderer.
//  - Lines: each run is a line through its pixel centres from edge to edge,
//    "m dx dy h n", stroked 1 unit wide with butt ends: half the bytes, and
//    exact in browsers, but renderers that blend each line on its own (Qt's)
//    leave faint seams between the rows. For thumbnails only.
enum class RunStyle { Squares, Lines };

class RunPath {
public:
    explicit RunPath(RunStyle style) : style_(style) {}

    void add(int row, int col, int length) {
        const double y = style_ == RunStyle::Lines ? row : row - 0.5;
        if (first_)
            d_ << 'M' << col - 0.5 << ' ' << y;
        else
            d_ << 'm' << col - col_ << ' ' << row - row_;
        d_ << 'h' << length;
        if (style_ == RunStyle::Squares) d_ << "v1h-" << length << 'z';  // back at the run's start
        row_ = row, col_ = style_ == RunStyle::Squares ? col : col + length;
        first_ = false;
    }
    std::string str() const { return d_.str(); }

    // The attributes that paint this path in a colour.
    std::string paint(const char* colour) const {
        if (style_ == RunStyle::Squares) return std::string(R"(fill=")") + colour + '"';
        return std::string(R"(fill="none" stroke=")") + colour + R"(" stroke-width="1")";
    }

private:
    RunStyle style_;
    std::ostringstream d_;
    int row_ = 0, col_ = 0;  // where the pen is after the last run (as a pixel index)
    bool first_ = true;
};

// Ink pixels of rows 1..H, columns 1..W as a <path> element in a colour.
std::string pixelPath(const Raster& raster, const char* colour, RunStyle style = RunStyle::Squares,
                      const char* id = nullptr) {
    RunPath path(style);
    for (int r = 1; r <= g.ImageHeight; ++r) {
        int c = 1;
        while (c <= g.ImageWidth) {
            if (raster[r][c] == 0) {
                ++c;
                continue;
            }
            const int start = c;
            while (c <= g.ImageWidth && raster[r][c] != 0) ++c;
            path.add(r, start, c - start);
        }
    }
    std::string element = "<path ";
    if (id) element += std::string(R"(id=")") + id + R"(" )";
    return element + path.paint(colour) + R"( d=")" + path.str() + R"("/>)";
}

// The enclosed background regions of the skeleton (4-connected background
// the frame does not reach), each matched to its entry of Holes by bounds.
struct HoleShape {
    int index;  // into Holes
    std::vector<std::pair<int, int>> pixels;  // (row, col)
};

std::vector<HoleShape> holeShapes() {
    const int h = g.ImageHeight, w = g.ImageWidth;
    std::vector<HoleShape> shapes;
    if (h <= 0 || w <= 0 || g.HoleCount <= 0) return shapes;
    // 0 unseen background, 1 ink, 2 seen.
    std::vector<uint8_t> seen(static_cast<size_t>(h + 2) * (w + 2), 0);
    auto at = [&](int r, int c) -> uint8_t& { return seen[static_cast<size_t>(r) * (w + 2) + c]; };
    for (int r = 1; r <= h; ++r)
        for (int c = 1; c <= w; ++c)
            if (g.WorkRaster[r][c] != 0) at(r, c) = 1;
    auto fill = [&](int r0, int c0, std::vector<std::pair<int, int>>* pixels) {
        std::vector<std::pair<int, int>> stack{{r0, c0}};
        at(r0, c0) = 2;
        while (!stack.empty()) {
            const auto [r, c] = stack.back();
            stack.pop_back();
            if (pixels && r >= 1 && r <= h && c >= 1 && c <= w) pixels->push_back({r, c});
            const int dr[4] = {-1, 0, 1, 0}, dc[4] = {0, 1, 0, -1};
            for (int k = 0; k < 4; ++k) {
                const int nr = r + dr[k], nc = c + dc[k];
                if (nr < 0 || nr > h + 1 || nc < 0 || nc > w + 1 || at(nr, nc) != 0) continue;
                at(nr, nc) = 2;
                stack.push_back({nr, nc});
            }
        }
    };
    fill(0, 0, nullptr);  // the frame and all that it reaches
    for (int r = 1; r <= h; ++r)
        for (int c = 1; c <= w; ++c) {
            if (at(r, c) != 0) continue;
            HoleShape shape{-1, {}};
            fill(r, c, &shape.pixels);
            int top = h + 1, bottom = 0, left = w + 1, right = 0;
            for (const auto& [pr, pc] : shape.pixels) {
                top = std::min(top, pr), bottom = std::max(bottom, pr);
                left = std::min(left, pc), right = std::max(right, pc);
            }
            for (int i = 0; i < std::min<int>(g.HoleCount, MaxHoles); ++i) {
                const HoleRecord& hole = g.Holes[i];
                if (hole.top == top && hole.bottom == bottom && hole.left == left && hole.right == right &&
                    hole.area == static_cast<int>(shape.pixels.size()))
                    shape.index = i;
            }
            if (shape.index >= 0) shapes.push_back(std::move(shape));
        }
    return shapes;
}

std::string pointName(const journal::Point& p) {
    for (int i = 0; i < std::min(g.EndCount, MaxEndPoints); ++i)
        if (g.EndPoints[i].x == p.x && g.EndPoints[i].y == p.y) return "E" + std::to_string(i);
    for (int i = 0; i < std::min(g.ForkCount, MaxForkPoints); ++i)
        if (g.ForkPoints[i].x == p.x && g.ForkPoints[i].y == p.y) return "F" + std::to_string(i);
    for (int i = 0; i < std::min(g.IsolatedCount, MaxIsolatedPoints); ++i)
        if (g.IsolatedPoints[i].x == p.x && g.IsolatedPoints[i].y == p.y) return "I" + std::to_string(i);
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// Every answer of the named readings, joined by '/'; empty when none.
std::string readingsOf(const journal::Trace& trace, const char* a, const char* b) {
    std::string out;
    for (const journal::Reading& r : trace.readings) {
        const std::string name = r.name;
        if (name != a && name != b) continue;
        if (!out.empty()) out += '/';
        out += std::to_string(r.answer);
    }
    return out;
}

struct Layout {
    double scale;      // screen px per raster pixel
    double left, top;  // screen position of raster point (0.5, 0.5)
    double x(double col) const { return left + (col - 0.5) * scale; }
    double y(double row) const { return top + (row - 0.5) * scale; }
};

}  // namespace

std::string traceLegend(const journal::Trace& trace, const journal::Step* forkTrace) {
    std::string line = std::to_string(trace.number) + ": ";
    if (forkTrace)
        line += "F" + std::to_string(forkTrace->forkA) + " → F" + std::to_string(forkTrace->forkB) + " (fork trace)";
    else
        line += pointName(trace.from) + " → " + pointName(trace.to);
    const std::string shape = readingsOf(trace, "classifyTrace", "isStraightTrace");
    if (!shape.empty()) line += ", shape " + shape;
    const std::string quadrant = readingsOf(trace, "quadrantFromStart", "quadrantFromEnd");
    if (!quadrant.empty()) line += ", quadrant " + quadrant;
    line += trace.chordDirection == 0 ? std::string(", vertical") : ", slope " + number(trace.chordSlope);
    line += trace.ok ? ", ok" : ", failed";
    return line;
}

std::string recognitionSvg(const PictureCaption& caption, const std::vector<journal::RecogniserRecord>* records) {
    const int h = std::max(g.ImageHeight, 0), w = std::max(g.ImageWidth, 0);
    const int side = std::max({h, w, 1});
    Layout at{static_cast<double>(ScreenSide) / side, 24, 24};
    const double unit = 1.0 / at.scale;  // one screen px in raster units

    // The legend: one line per trace drawn, prefixed by its recogniser when
    // several are drawn.
    struct Drawn {
        const journal::Trace* trace;
        std::string colour, legend;
    };
    std::vector<Drawn> drawn;
    if (records) {
        for (const journal::RecogniserRecord& record : *records)
            for (const journal::Step& step : record.steps) {
                const bool fork = step.kind == journal::StepKind::ForkTrace;
                if (step.kind != journal::StepKind::Trace && !(fork && step.hasTrace)) continue;
                std::string legend = traceLegend(step.trace, fork ? &step : nullptr);
                if (records->size() > 1) legend = std::string(1, record.letter) + " " + legend;
                drawn.push_back({&step.trace, TraceColours[drawn.size() % std::size(TraceColours)], legend});
            }
    }

    const double glyphW = w * at.scale, glyphH = h * at.scale;
    const double width = std::max(glyphW + 2 * at.left, 520.0);
    const double captionTop = at.top + glyphH + 28;
    const double lineStep = 18;
    const double height = captionTop + lineStep * (2 + static_cast<double>(drawn.size())) + 12;

    std::ostringstream s;
    s << R"(<?xml version="1.0" encoding="UTF-8"?>)" << '\n'
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << width << R"(" height=")" << height
      << R"(" viewBox="0 0 )" << width << ' ' << height << R"(" font-family="DejaVu Sans, sans-serif">)" << '\n'
      << R"(<rect width="100%" height="100%" fill="white"/>)" << '\n';
    // The glyph in raster coordinates: raster point (x, y) is drawn at
    // left + (x - 0.5) * scale, top + (y - 0.5) * scale.
    s << "<g id=\"glyph\" transform=\"translate(" << at.left - 0.5 * at.scale << ' ' << at.top - 0.5 * at.scale
      << ") scale(" << at.scale << ")\">\n";
    s << pixelPath(g.SavedRaster, "#d9d9d9", RunStyle::Squares, "filled") << '\n';

    for (const HoleShape& hole : holeShapes()) {
        std::vector<std::pair<int, int>> pixels = hole.pixels;
        std::sort(pixels.begin(), pixels.end());
        RunPath d(RunStyle::Squares);
        for (size_t i = 0; i < pixels.size();) {
            size_t j = i + 1;
            while (j < pixels.size() && pixels[j].first == pixels[i].first &&
                   pixels[j].second == pixels[j - 1].second + 1)
                ++j;
            d.add(pixels[i].first, pixels[i].second, static_cast<int>(j - i));
            i = j;
        }
        s << R"(<path class="hole" data-index=")" << hole.index << R"(" )" << d.paint("#fff3b0") << R"( d=")" << d.str()
          << R"("/>)" << '\n';
        const HoleRecord& rec = g.Holes[hole.index];
        s << R"(<text class="hole-label" x=")" << (rec.left + rec.right) / 2.0 << R"(" y=")"
          << (rec.top + rec.bottom) / 2.0 << R"(" font-size=")" << LabelPx * unit
          << R"(" fill="#8a6d00" text-anchor="middle" dominant-baseline="middle">H)" << hole.index << "</text>\n";
    }

    s << pixelPath(g.WorkRaster, "black", RunStyle::Squares, "skeleton") << '\n';

    // The skeleton box and its 5 x 5 zones, on pixel edges exactly where
    // zoneOf changes cell.
    if (g.BoxWidth > 0 && g.BoxHeight > 0) {
        const double x0 = g.BoxLeft - 0.5, y0 = g.BoxTop - 0.5;
        s << R"(<g id="zones" fill="none" stroke="#3a7bd5" stroke-opacity="0.35" stroke-width=")" << unit << R"(">)";
        s << R"(<rect x=")" << x0 << R"(" y=")" << y0 << R"(" width=")" << g.BoxWidth << R"(" height=")"
          << g.BoxHeight << R"(" stroke-opacity="0.7"/>)";
        for (int k = 1; k < 5; ++k) {
            const double cx = g.BoxLeft + (k * g.BoxWidth + 4) / 5 - 0.5;
            const double cy = g.BoxTop + (k * g.BoxHeight + 4) / 5 - 0.5;
            s << R"(<line x1=")" << cx << R"(" y1=")" << y0 << R"(" x2=")" << cx << R"(" y2=")" << y0 + g.BoxHeight
              << R"("/>)";
            s << R"(<line x1=")" << x0 << R"(" y1=")" << cy << R"(" x2=")" << x0 + g.BoxWidth << R"(" y2=")" << cy
              << R"("/>)";
        }
        s << "</g>\n";
    }

    // Pruned spurs: dotted from base to end.
    for (int i = 0; i < std::min<int>(g.SpurCount, MaxSpurs); ++i) {
        const SpurRecord& spur = g.Spurs[i];
        s << R"(<line class="spur" x1=")" << int(spur.baseCol) << R"(" y1=")" << int(spur.baseRow) << R"(" x2=")"
          << int(spur.endCol) << R"(" y2=")" << int(spur.endRow) << R"(" stroke="#7f7f7f" stroke-width=")"
          << 2 * unit << R"(" stroke-dasharray=")" << 2 * unit << ' ' << 3 * unit << R"("/>)" << '\n';
    }

    // Traces: the dashed chord, then the path through pixel centres, then
    // the number at the path's start.
    for (size_t i = 0; i < drawn.size(); ++i) {
        const journal::Trace& t = *drawn[i].trace;
        const std::string& colour = drawn[i].colour;
        s << R"(<g class="trace" data-number=")" << t.number << R"(">)";
        s << R"(<line class="chord" x1=")" << t.from.x << R"(" y1=")" << t.from.y << R"(" x2=")" << t.to.x
          << R"(" y2=")" << t.to.y << R"(" stroke=")" << colour << R"(" stroke-width=")" << 1.5 * unit
          << R"(" stroke-dasharray=")" << 6 * unit << ' ' << 4 * unit << R"("/>)";
        s << R"(<polyline class="path" fill="none" stroke=")" << colour << R"(" stroke-opacity="0.8" stroke-width=")"
          << 3 * unit << R"(" stroke-linejoin="round" points=")";
        for (const journal::Point& p : t.path) s << p.x << ',' << p.y << ' ';
        s << R"("/>)";
        const journal::Point at0 = t.path.empty() ? t.from : t.path[t.path.size() / 2];
        s << R"(<text x=")" << at0.x + 0.6 << R"(" y=")" << at0.y - 0.6 << R"(" font-size=")" << LabelPx * unit
          << R"(" font-weight="bold" fill=")" << colour << R"(">)" << t.number << "</text></g>\n";
    }

    // Feature points with their list index; a fork's label adds its arm
    // count (ForkArms keeps the arms beyond three).
    auto mark = [&](const char* cls, const PointXY& p, const std::string& label, const char* colour,
                    const char* shape) {
        const double r = std::max(0.45, 4 * unit);
        s << R"(<g class=")" << cls << R"(" data-x=")" << p.x << R"(" data-y=")" << p.y << R"(">)";
        if (std::string(shape) == "circle")
            s << R"(<circle cx=")" << p.x << R"(" cy=")" << p.y << R"(" r=")" << r << R"(" fill=")" << colour
              << R"("/>)";
        else
            s << R"(<rect x=")" << p.x - r << R"(" y=")" << p.y - r << R"(" width=")" << 2 * r << R"(" height=")"
              << 2 * r << R"(" fill=")" << colour << R"("/>)";
        s << R"(<text x=")" << p.x + r + unit << R"(" y=")" << p.y - r << R"(" font-size=")" << LabelPx * unit
          << R"(" fill=")" << colour << R"(" stroke="white" stroke-width=")" << 3 * unit
          << R"(" paint-order="stroke">)" << escape(label) << "</text></g>\n";
    };
    for (int i = 0; i < std::min(g.EndCount, MaxEndPoints); ++i)
        mark("end", g.EndPoints[i], "E" + std::to_string(i), "#e6194b", "circle");
    for (int i = 0; i < std::min(g.ForkCount, MaxForkPoints); ++i)
        mark("fork", g.ForkPoints[i], "F" + std::to_string(i) + "·" + std::to_string(g.ForkArms[i] + 3), "#0050c8",
             "square");
    for (int i = 0; i < std::min(g.IsolatedCount, MaxIsolatedPoints); ++i)
        mark("isolated", g.IsolatedPoints[i], "I" + std::to_string(i), "#1a9a3a", "circle");
    s << "</g>\n";

    // The caption and the legend, in screen px.
    std::string candidates;
    for (int i = 0; i < std::min(g.candidateCount, LetterSlotCount); ++i)
        candidates += static_cast<char>(g.candidateLetters[i]);
    double y = captionTop;
    s << R"(<text id="caption" x=")" << at.left << R"(" y=")" << y << R"(" font-size="14">)"
      << escape(caption.title) << " — " << escape(caption.result) << "</text>\n";
    y += lineStep;
    s << R"(<text x=")" << at.left << R"(" y=")" << y << R"(" font-size="12" fill="#444">candidates: )"
      << escape(candidates.empty() ? "none" : candidates) << " · " << w << " × " << h << " px · unit "
      << g.Unit << "</text>\n";
    for (const Drawn& d : drawn) {
        y += lineStep;
        s << R"(<text class="legend" x=")" << at.left << R"(" y=")" << y << R"(" font-size="12" fill=")"
          << d.colour << R"(">)" << escape(d.legend) << "</text>\n";
    }
    s << "</svg>\n";
    return s.str();
}

std::string recognitionThumbnail(int side) {
    const int h = std::max(g.ImageHeight, 1), w = std::max(g.ImageWidth, 1);
    const double scale = static_cast<double>(std::max(side, 1)) / std::max(h, w);
    std::ostringstream s;
    s << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << number(w * scale) << R"(" height=")"
      << number(h * scale) << R"(" viewBox="0.5 0.5 )" << w << ' ' << h << R"(">)"
      << pixelPath(g.SavedRaster, "#d9d9d9", RunStyle::Lines) << pixelPath(g.WorkRaster, "black", RunStyle::Lines)
      << "</svg>";
    return s.str();
}
