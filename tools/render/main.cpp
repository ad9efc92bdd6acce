// quillmark-render: render letters from font files into 1-bit glyph bitmaps
// with a manifest, as test material for the recognition.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "render/font_glyphs.h"
#include "render/manifest.h"
#include "render/progress.h"
#include "render/render_set.h"
#include "quillmark/quillmark.h"

// Renders glyph bitmaps and their manifest from command-line options. Options are parsed into a
// RenderRequest. When no fonts are named, the installed default fonts are used. Every glyph is
// then rendered into the output directory while a progress bar reports. Each entry's file path is
// then rewritten against the manifest's own directory before the manifest is written. Bad options,
// sizes or letters exit with 2; missing fonts or a render or write failure exit with 1.
int main(int argc, char** argv) {
    CLI::App app{
        "Render letters from font files into 1-bit BMP glyphs (black on white, ink where the\n"
        "coverage is at least half grey, cropped to the ink with a 4-pixel white margin), plus\n"
        "a manifest (CSV: file,family,style,size,letter). Files are named like\n"
        "dejavu-sans-40-la.bmp (l = small letter, u = capital).\n"
        "Default fonts: DejaVu Sans, DejaVu Serif, Liberation Sans, Liberation Serif.",
        "quillmark-render"};
    std::vector<std::string> fonts;
    std::string sizesText = "40,64,96";
    std::string lettersText = "a-zA-Z";
    std::string outDir;
    std::string manifestPath;
    bool quiet = false;
    app.add_option("fonts", fonts, "Font files (default: the four faces named above)");
    app.add_option("-o,--out", outDir, "Directory for the bitmaps (created when missing)")->required();
    app.add_option("--sizes", sizesText, "Pixel sizes, comma-separated (FT_Set_Pixel_Sizes(face, 0, size))")
        ->capture_default_str();
    app.add_option("--letters", lettersText, "Letters to render, e.g. abc or a-zA-Z")->capture_default_str();
    app.add_option("--manifest", manifestPath, "Where the manifest goes (default: OUT/manifest.csv)");
    app.add_flag("-q,--quiet", quiet, "No progress bar and no summary line");
    app.set_version_flag("--version", std::string("quillmark-render ") + quillmark::version());
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        // Help and version requests arrive as a ParseError whose exit code is 0, so app.exit's own
        // code is kept for them; every real parse error becomes exit code 2.
        return e.get_exit_code() == 0 ? code : 2;
    }

    RenderRequest request;
    std::string error;
    // Because of the short-circuit, letters are parsed only when sizes parse, so error holds the
    // first failure's message.
    if (!parseSizes(sizesText, request.sizes, error) || !parseLetters(lettersText, request.letters, error)) {
        std::cerr << "quillmark-render: " << error << '\n';
        return 2;
    }
    if (fonts.empty()) {
        std::vector<std::string> missing;
        // Each default face that is not found is listed in missing and reported, but rendering
        // goes on with the faces that were found; only an empty result stops the run.
        fonts = defaultFontPaths(&missing);
        for (const std::string& m : missing) std::cerr << "quillmark-render: font not installed: " << m << '\n';
        if (fonts.empty()) {
            std::cerr << "quillmark-render: none of the default fonts is installed; name font files\n";
            return 1;
        }
    }
    request.fonts = fonts;
    request.directory = outDir;
    if (manifestPath.empty()) manifestPath = (std::filesystem::path(outDir) / "manifest.csv").string();

    std::vector<ManifestEntry> entries;
    {
        // The bar is drawn only when not quiet and stderr is a terminal. The enclosing block ends
        // the bar's lifetime before the manifest is written.
        ProgressBar bar("rendering", !quiet && ProgressBar::stderrIsTerminal());
        if (!renderGlyphSet(request, entries, error, [&](size_t done, size_t total) { bar.update(done, total); })) {
            bar.finish();
            std::cerr << "quillmark-render: " << error << '\n';
            return 1;
        }
    }
    // The manifest names files relative to its own directory.
    const std::filesystem::path manifestDir = std::filesystem::path(manifestPath).parent_path();
    std::error_code ec;
    const std::filesystem::path outAbs = std::filesystem::absolute(outDir, ec);
    // A manifest named without a directory has an empty parent path, so the current directory is
    // used instead.
    const std::filesystem::path manifestAbs = std::filesystem::absolute(manifestDir.empty() ? "." : manifestDir, ec);
    // Example: with out "out/glyphs" and manifest "out/manifest.csv", relative is "glyphs", and an
    // entry "a.bmp" becomes "glyphs/a.bmp".
    const std::filesystem::path relative = outAbs.lexically_normal().lexically_relative(manifestAbs.lexically_normal());
    // An empty result means no relative path could be formed, so absolute paths are written
    // instead.
    if (relative.empty()) {
        for (ManifestEntry& e : entries) e.file = (outAbs / e.file).string();
    } else if (relative != ".") {
        for (ManifestEntry& e : entries) e.file = (relative / e.file).string();
    }
    if (!writeManifest(manifestPath, entries, error)) {
        std::cerr << "quillmark-render: " << error << '\n';
        return 1;
    }
    if (!quiet)
        std::cerr << "quillmark-render: " << entries.size() << " glyphs in " << outDir << ", manifest " << manifestPath
                  << '\n';
    return 0;
}
