// quillmark-cli: recognise letters in 1-bit bitmap files from the command line.
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/batch.h"
#include "recog/letters/vote.h"
#include "recog/state/driver.h"

namespace {

// Read the file names of one list, one per line. A line longer than
// PATH_MAX cannot name a file, and reading it whole could never end (a list
// of /dev/zero is one endless line): the list is refused at that point.
bool readList(const std::string& source, std::vector<std::string>& files, std::string& error) {
    std::ifstream stream;
    std::istream* in = &std::cin;
    if (source != "-") {
        stream.open(source, std::ios::binary);
        if (!stream) {
            error = "cannot read the file list '" + source + "'";
            return false;
        }
        in = &stream;
    }
    std::streambuf* buffer = in->rdbuf();
    std::string line;
    long lineNumber = 1;
    auto take = [&files, &line] {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) files.push_back(line);
        line.clear();
    };
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        if (c == '\n') {
            take();
            ++lineNumber;
            continue;
        }
        if (line.size() >= PATH_MAX) {
            error = "line " + std::to_string(lineNumber) + " of the file list '" + source + "' is longer than " +
                    std::to_string(PATH_MAX) + " bytes (PATH_MAX)";
            return false;
        }
        line += static_cast<char>(c);
    }
    take();
    return true;
}

// The letters that have a recogniser, as --print-recognisers lists them.
std::string recogniserLetters() {
    const RecogniserTable& table = defaultRecognisers();
    std::string letters;
    for (int i = 0; i < table.count; ++i) {
        letters += table.entries[i].letter;
        if (table.entries[i].letter == 'k') letters += 'K';
    }
    return letters;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Recognise the printed English letter in each 1-bit bitmap file.\n"
        "Prints 'FILE: Recoged: x' or 'FILE: Refause!' per file, or with --json one\n"
        "JSON object per file (JSON Lines) holding the whole recognition state.\n"
        "--explain adds the journal of the vote to each JSON object (and implies\n"
        "--json unless --svg is given): what every recogniser traced and asked.\n"
        "--svg DIR writes a picture of each recognition to DIR/<name>.svg.\n"
        "Exit status: 0 when every file loaded, 1 when any file failed to load,\n"
        "2 on a usage error.",
        "quillmark-cli"};
    bool json = false;
    std::vector<std::string> files;
    std::vector<std::string> lists;
    unsigned jobs = 0;
    bool printRecognisers = false;
    std::string explain;
    std::string svgDir;
    app.add_flag("--json", json, "Write one JSON object per file (JSON Lines)");
    app.add_option("-l,--list", lists, "Read more file names from LIST, one per line ('-' = standard input)");
    app.add_option("-j,--jobs", jobs, "Worker threads (default: one per core; at most 64 and never more than the files)")->check(CLI::Range(0u, 1024u));
    app.add_option("files", files, "Bitmap files to recognise");
    CLI::Option* explainOption = app.add_flag(
        "--explain{*}", explain,
        "Add 'journal' to each JSON object: every recogniser's traces, walks, tests and answer "
        "(implies --json unless --svg is given, where it draws their traces); --explain=LETTERS "
        "journals only those recognisers, e.g. --explain=hR");
    app.add_option("--svg", svgDir,
                   "Write a picture of each recognition to DIR/<name>.svg (name: the file name without "
                   "its extension): glyph, skeleton, feature points, holes, spurs, zones; with --explain "
                   "also the traces")
        ->type_name("DIR");
    app.add_flag("--print-recognisers", printRecognisers,
                 "Print the letters that have a recogniser (K counts with k) and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return e.get_exit_code() == 0 ? code : 2;
    }
    const std::string known = recogniserLetters();
    if (printRecognisers) {
        std::cout << known << '\n';
        return 0;
    }
    ReportRequest request;
    request.json = json;
    if (explainOption->count() > 0) {
        request.explain = true;
        if (svgDir.empty()) request.json = true;
        if (explain != "*") {
            for (const char letter : explain) {
                if (known.find(letter) != std::string::npos) continue;
                std::cerr << "quillmark-cli: --explain=" << explain << ": no recogniser for '" << letter
                          << "' (letters with one: " << known << ")\n";
                return 2;
            }
            request.explainLetters = explain;
        }
    }
    for (const std::string& list : lists) {
        std::string error;
        if (!readList(list, files, error)) {
            std::cerr << "quillmark-cli: " << error << '\n';
            return 2;
        }
    }
    if (files.empty()) {
        std::cerr << "quillmark-cli: no input files (see --help)\n";
        return 2;
    }
    if (!svgDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(svgDir, error);
        if (error || !std::filesystem::is_directory(svgDir)) {
            std::cerr << "quillmark-cli: cannot create the directory '" << svgDir << "'\n";
            return 2;
        }
        request.svg = true;
    }

    // Standard output carries the results; the junction clean-up's diagnostic
    // line is kept with its file's report and goes to standard error, after
    // the file's name, so that it never breaks the JSON Lines and always says
    // which file it is about (whichever worker recognised it).
    setDiagnosticWriter(captureDiagnostic);

    bool allLoaded = true;
    bool pictureFailed = false;
    recogniseFiles(files, request, jobs, [&](const FileReport& report) {
        for (const std::string& line : report.diagnostics) std::cerr << report.file << ": " << line << '\n';
        if (report.loadStatus != 0) {
            allLoaded = false;
            std::cerr << report.file << ": ";
            if (!report.message.empty())
                std::cerr << report.message << '\n';
            else
                std::cerr << "cannot open the file\n";
        }
        if (!report.svg.empty()) {
            const std::filesystem::path picture =
                std::filesystem::path(svgDir) / std::filesystem::path(report.file).stem().concat(".svg");
            std::ofstream out(picture, std::ios::binary);
            out << report.svg;
            if (!out.good()) {
                std::cerr << "quillmark-cli: cannot write " << picture.string() << '\n';
                pictureFailed = true;
            }
        }
        if (request.json)
            std::cout << report.jsonLine << '\n';
        else if (report.loadStatus == 0)
            std::cout << report.file << ": " << report.result << '\n';
    });
    std::cout.flush();
    return allLoaded && !pictureFailed ? 0 : 1;
}
