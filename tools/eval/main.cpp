// quillmark-eval: run the recognition over letters rendered from fonts and
// report how often it is right, what it confuses, and how fast it is.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "eval/evaluation.h"
#include "render/font_glyphs.h"
#include "render/manifest.h"
#include "render/progress.h"
#include "render/render_set.h"
#include "quillmark/quillmark.h"

namespace {

// A fresh directory under the system's temporary directory, removed with the object.
class TemporaryDirectory {
public:
    // mkdtemp replaces the trailing XXXXXX in place and creates the directory, which is why the
    // pattern is a writable std::string. If creation fails, path_ stays empty, and main treats an
    // empty path as "no temporary directory".
    TemporaryDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmark-eval-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    // Removal goes through an error_code, so a failure here is ignored rather than thrown from a
    // destructor. A directory that was never created is left alone.
    ~TemporaryDirectory() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A path of "-" means standard output. The result is the stream's state after writing, so an error
// anywhere in the write is reported to the caller.
bool writeFile(const std::string& path, const std::function<void(std::ostream&)>& write) {
    if (path == "-") {
        write(std::cout);
        std::cout.flush();
        return static_cast<bool>(std::cout);
    }
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    write(out);
    // Closing before the check flushes the buffer, so a failure in the final flush still shows up
    // in the returned state.
    out.close();
    return static_cast<bool>(out);
}

// Joins the sizes for the report's source line, for example {40, 64, 96} gives "40, 64, 96". An
// empty list gives an empty string.
std::string joinSizes(const std::vector<int>& sizes) {
    std::string text;
    for (size_t i = 0; i < sizes.size(); ++i) text += (i ? ", " : "") + std::to_string(sizes[i]);
    return text;
}

}  // namespace

// Gets the glyph list either from a manifest or by rendering, then recognises every glyph,
// optionally times them, and writes the requested files. The Markdown report is written last.
int main(int argc, char** argv) {
    CLI::App app{
        "Recognise letters rendered from fonts and report accuracy and speed.\n"
        "Reads a manifest written by quillmark-render, or renders the letters itself (by default\n"
        "a-z and A-Z from DejaVu Sans, DejaVu Serif, Liberation Sans and Liberation Serif at\n"
        "40, 64 and 96 px) into a temporary directory. Writes a Markdown report (standard output\n"
        "unless --report is given), and on request a CSV with one row per glyph, an SVG picture\n"
        "of the confusion matrix and an HTML gallery of every glyph's skeleton.",
        "quillmark-eval"};
    std::string manifestPath;
    std::vector<std::string> fonts;
    std::string sizesText = "40,64,96";
    std::string lettersText = "a-zA-Z";
    std::string renderDir;
    std::string reportPath = "-";
    std::string csvPath;
    std::string svgPath;
    std::string galleryPath;
    std::string note;
    double speedSeconds = 2.0;
    int stageRuns = 3;
    bool noProgress = false;
    // The pointer is kept so that each rendering option can exclude the manifest; CLI11 then
    // rejects a command line that combines them.
    auto* manifestOption = app.add_option("-m,--manifest", manifestPath, "Recognise the glyphs listed in this manifest");
    app.add_option("fonts", fonts, "Font files to render from (default: the four faces named above)")
        ->excludes(manifestOption);
    app.add_option("--sizes", sizesText, "Pixel sizes to render at, comma-separated")
        ->capture_default_str()
        ->excludes(manifestOption);
    app.add_option("--letters", lettersText, "Letters to render, e.g. abc or a-zA-Z")
        ->capture_default_str()
        ->excludes(manifestOption);
    app.add_option("--render-dir", renderDir, "Render into this directory and keep the glyphs (default: a temporary one)")
        ->excludes(manifestOption);
    app.add_option("-r,--report", reportPath, "Markdown report ('-' = standard output)")->capture_default_str();
    app.add_option("--csv", csvPath, "CSV with one row per glyph");
    app.add_option("--svg", svgPath, "SVG picture of the confusion matrix");
    app.add_option("--gallery", galleryPath,
                   "HTML page with every glyph's skeleton by letter, framed by its outcome (self-contained)");
    app.add_option("--note", note, "A paragraph to put under the report's title");
    app.add_option("--speed-seconds", speedSeconds, "How long to time whole recognitions (0 = no speed figures)")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 600.0));
    app.add_option("--stage-runs", stageRuns, "Stage-by-stage timed runs per glyph")
        ->capture_default_str()
        ->check(CLI::Range(1, 1000));
    app.add_flag("--no-progress", noProgress, "No progress bar (it is shown only when standard error is a terminal)");
    app.set_version_flag("--version", std::string("quillmark-eval ") + quillmark::version());
    // app.exit prints help, the version or the parse error. Help and version carry exit code 0 and
    // return that code; any real parse error exits with 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return e.get_exit_code() == 0 ? code : 2;
    }
    // The progress bar is shown only on a terminal, so redirected standard error gets no bar
    // output.
    const bool showProgress = !noProgress && ProgressBar::stderrIsTerminal();

    std::vector<ManifestEntry> entries;
    std::vector<std::string> paths;
    std::string source;
    std::string error;
    // Created before the branch so that it lives until main returns. This keeps rendered glyphs on
    // disk through recognition and timing. With a manifest it is only an empty directory, removed
    // at exit.
    TemporaryDirectory temporary;
    if (!manifestPath.empty()) {
        if (!readManifest(manifestPath, entries, error)) {
            std::cerr << "quillmark-eval: " << error << '\n';
            return 1;
        }
        // Relative file names are taken from the manifest's directory and absolute ones are kept.
        // For example, "/data/m.csv" with "x.bmp" gives "/data/x.bmp".
        for (const ManifestEntry& e : entries) paths.push_back(resolveManifestFile(manifestPath, e.file));
        source = "Glyphs: the " + std::to_string(entries.size()) + " listed in " +
                 std::filesystem::path(manifestPath).filename().string() + ".";
    } else {
        RenderRequest request;
        // Letters are parsed only if the sizes parse. Bad values exit with 2, like usage errors,
        // while missing fonts or failed rendering exit with 1.
        if (!parseSizes(sizesText, request.sizes, error) || !parseLetters(lettersText, request.letters, error)) {
            std::cerr << "quillmark-eval: " << error << '\n';
            return 2;
        }
        if (fonts.empty()) {
            std::vector<std::string> missing;
            // Each missing default face is named, but the run goes on with whichever faces are
            // installed.
            fonts = defaultFontPaths(&missing);
            for (const std::string& m : missing) std::cerr << "quillmark-eval: font not installed: " << m << '\n';
            if (fonts.empty()) {
                std::cerr << "quillmark-eval: none of the default fonts is installed; name font files\n";
                return 1;
            }
        }
        request.fonts = fonts;
        request.directory = renderDir.empty() ? temporary.path() : renderDir;
        // This is empty only when mkdtemp failed and no --render-dir was given.
        if (request.directory.empty()) {
            std::cerr << "quillmark-eval: cannot make a temporary directory\n";
            return 1;
        }
        {
            ProgressBar bar("rendering", showProgress);
            if (!renderGlyphSet(request, entries, error, [&](size_t d, size_t t) { bar.update(d, t); })) {
                bar.finish();
                std::cerr << "quillmark-eval: " << error << '\n';
                return 1;
            }
        }
        // A manifest is written only into a directory that is kept. A failure to write it is
        // reported but does not change the exit status.
        if (!renderDir.empty() &&
            !writeManifest((std::filesystem::path(renderDir) / "manifest.csv").string(), entries, error))
            std::cerr << "quillmark-eval: " << error << '\n';
        for (const ManifestEntry& e : entries)
            paths.push_back((std::filesystem::path(request.directory) / e.file).string());
        // Counts distinct family/style pairs for the source line. For example, one face rendered
        // at three sizes counts once.
        size_t faceCount = 0;
        std::vector<std::string> seen;
        for (const ManifestEntry& e : entries)
            if (std::find(seen.begin(), seen.end(), e.family + "/" + e.style) == seen.end()) {
                seen.push_back(e.family + "/" + e.style);
                ++faceCount;
            }
        source = "Glyphs: " + std::to_string(entries.size()) + " (" + std::to_string(request.letters.size()) +
                 " letters from " + std::to_string(faceCount) + " faces at " + joinSizes(request.sizes) +
                 " px), rendered with FreeType at FT_Set_Pixel_Sizes(face, 0, size), black on white, ink where the "
                 "coverage is at least half grey, cropped to the ink with a 4-pixel white margin.";
    }

    std::vector<GlyphResult> results;
    {
        ProgressBar bar("recognising", showProgress);
        // Pictures are drawn only when a gallery is asked for, since only the gallery uses them.
        results = recogniseEntries(entries, paths, [&](size_t d, size_t t) { bar.update(d, t); },
                                   !galleryPath.empty());
    }
    // Unreadable glyphs are listed here. They stay in the results, and the report and CSV still
    // get written, but the exit status becomes 1.
    size_t unreadable = 0;
    for (const GlyphResult& r : results)
        if (r.loadStatus != 0) {
            ++unreadable;
            std::cerr << "quillmark-eval: " << r.path << ": did not load (status " << r.loadStatus << ")\n";
        }

    SpeedFigures speed;
    // With 0 seconds, speed keeps its defaults (measured false), and the report says the speed was
    // not measured.
    if (speedSeconds > 0) {
        ProgressBar bar("timing", showProgress);
        std::string lastLabel;
        // measureSpeed names each timing phase. The bar restarts whenever the label's text
        // changes, which is a content comparison because lastLabel is a std::string.
        speed = measureSpeed(results, speedSeconds, stageRuns, [&](const char* label, size_t d, size_t t) {
            if (label != lastLabel) {
                bar.restart(label);
                lastLabel = label;
            }
            bar.update(d, t);
        });
    }

    ReportOptions options;
    options.note = note;
    options.source = source;
    // Names the other files as the report should link them: relative to the report's directory.
    // For example, a report at out/r.md and a CSV at out/data/r.csv give "data/r.csv". When the
    // report goes to standard output, only the file name is used.
    const auto relativeName = [&](const std::string& path) {
        if (path.empty() || reportPath == "-") return std::filesystem::path(path).filename().string();
        const auto base = std::filesystem::absolute(std::filesystem::path(reportPath)).parent_path();
        return std::filesystem::absolute(path).lexically_relative(base).string();
    };
    options.csvName = relativeName(csvPath);
    options.svgName = relativeName(svgPath);
    options.galleryName = relativeName(galleryPath);

    // Every requested output is attempted even after an earlier one fails; ok records whether any
    // of them failed.
    bool ok = true;
    if (!csvPath.empty() && !writeFile(csvPath, [&](std::ostream& o) { writeResultsCsv(o, results); })) {
        std::cerr << "quillmark-eval: cannot write '" << csvPath << "'\n";
        ok = false;
    }
    if (!svgPath.empty() && !writeFile(svgPath, [&](std::ostream& o) { writeConfusionSvg(o, results); })) {
        std::cerr << "quillmark-eval: cannot write '" << svgPath << "'\n";
        ok = false;
    }
    if (!galleryPath.empty() &&
        !writeFile(galleryPath, [&](std::ostream& o) { writeGalleryHtml(o, results, options); })) {
        std::cerr << "quillmark-eval: cannot write '" << galleryPath << "'\n";
        ok = false;
    }
    if (!writeFile(reportPath, [&](std::ostream& o) { writeMarkdownReport(o, results, speed, options); })) {
        std::cerr << "quillmark-eval: cannot write '" << reportPath << "'\n";
        ok = false;
    }
    // The one-line summary goes to standard error only when the report went to a file. The wrong
    // count is derived as total minus right minus refused, so unreadable glyphs are counted among
    // the refused.
    if (reportPath != "-") {
        size_t right = 0, refused = 0;
        for (const GlyphResult& r : results) {
            right += r.outcome() == Outcome::Right;
            refused += r.outcome() == Outcome::Refused;
        }
        std::cerr << "quillmark-eval: " << results.size() << " glyphs, " << right << " right, "
                  << results.size() - right - refused << " wrong, " << refused << " refused";
        if (speed.measured) std::cerr << "; " << static_cast<long>(speed.perSecond) << " recognitions per second";
        std::cerr << "\n";
    }
    // An unreadable glyph fails the run even when every output was written.
    if (unreadable) ok = false;
    return ok ? 0 : 1;
}
