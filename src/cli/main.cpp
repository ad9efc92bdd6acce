// quillmark-cli: recognise letters in 1-bit bitmap files from the command line.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/batch.h"
#include "cli/output.h"
#include "quillmark/quillmark.h"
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
            error = "cannot read the file list '" + source + "': " + std::generic_category().message(errno);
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

constexpr const char* ProgramName = "quillmark-cli";

// An error line on standard error, GNU style: "quillmark-cli: TEXT".
void complain(const std::string& text) {
    writeAll(STDERR_FILENO, std::string(ProgramName) + ": " + text + "\n");
}

// A line (or several) of the results on standard output. A write error ends
// the program: with a message and status 1, or silently (status 1) when the
// reader has gone away and SIGPIPE did not end it first.
void output(const std::string& text) {
    if (writeAll(STDOUT_FILENO, text)) return;
    const int reason = errno;
    if (reason != EPIPE) complain("write error: " + std::generic_category().message(reason));
    ::_exit(1);  // at once: worker threads may still be running
}

// A file name as one field of a tab-separated line: backslash, tab, newline
// and carriage return become \\, \t, \n and \r.
std::string tsvField(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

enum class Format { Plain, Tsv, Json };

int run(int argc, char** argv);

}  // namespace

int main(int argc, char** argv) {
    // A reader that goes away (`| head -1`) ends the program quietly, as it
    // does cat and ls, even when the caller left SIGPIPE ignored.
    std::signal(SIGPIPE, SIG_DFL);
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        complain(e.what());
    } catch (...) {
        complain("unexpected error");
    }
    return 2;
}

namespace {

int run(int argc, char** argv) {
    CLI::App app{
        "Recognise the printed English letter in each 1-bit bitmap file ('-' reads one\n"
        "image from standard input).\n"
        "Output (--format): plain, the default, prints 'FILE: Recoged: x' or\n"
        "'FILE: Refause!' per file that loaded; tsv prints one line per file,\n"
        "FILE<TAB>LETTER<TAB>CANDIDATES<TAB>STATUS (LETTER empty when refused or not\n"
        "loaded, STATUS the load status, 0 = loaded; in FILE a backslash, tab,\n"
        "newline or carriage return is written \\\\, \\t, \\n, \\r); json (also --json)\n"
        "prints one JSON object per file (JSON Lines) holding the whole recognition\n"
        "state. Results are written a whole line at a time.\n"
        "--explain adds the journal of the vote to each JSON object (and implies\n"
        "--json unless --svg is given): what every recogniser traced and asked.\n"
        "--svg DIR writes a picture of each recognition to DIR/<name>.svg.\n"
        "Errors go to standard error as 'quillmark-cli: FILE: reason'.\n"
        "Exit status: 0 when every file loaded (whatever was recognised), 1 when any\n"
        "file failed to load or the output could not be written, 2 on a usage error\n"
        "(or when the program cannot go on at all, e.g. out of memory).\n"
        "When the reader of the output goes away (| head) the program ends quietly\n"
        "by SIGPIPE (status 141 in the shell).",
        ProgramName};
    app.set_version_flag("--version", std::string(ProgramName) + " " + quillmark::version(),
                         "Print the version and exit");
    bool json = false;
    std::string formatName = "plain";
    std::vector<std::string> files;
    std::vector<std::string> lists;
    unsigned jobs = 0;
    bool printRecognisers = false;
    std::string explain;
    std::string svgDir;
    CLI::Option* formatOption =
        app.add_option("--format", formatName,
                       "Output format: plain (default), tsv (FILE, LETTER, CANDIDATES, STATUS), json")
            ->check(CLI::IsMember({"plain", "tsv", "json"}));
    app.add_flag("--json", json, "Write one JSON object per file (JSON Lines); the same as --format=json");
    // One list per -l: a file name after the list is an image, not another list.
    app.add_option("-l,--list", lists, "Read more file names from LIST, one per line ('-' = standard input)")
        ->type_name("LIST")
        ->allow_extra_args(false);
    app.add_option("-j,--jobs", jobs, "Worker threads (default: one per core; at most 64 and never more than the files)")->check(CLI::Range(0u, 1024u));
    app.add_option("files", files, "Image files to recognise ('-' = standard input)");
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
        // Help and version go to standard output like any result, a line at a time.
        std::ostringstream out;
        std::ostringstream err;
        const int code = app.exit(e, out, err);
        output(out.str());
        writeAll(STDERR_FILENO, err.str());
        return e.get_exit_code() == 0 ? code : 2;
    }
    const std::string known = recogniserLetters();
    if (printRecognisers) {
        output(known + "\n");
        return 0;
    }

    Format format = formatName == "tsv" ? Format::Tsv : formatName == "json" ? Format::Json : Format::Plain;
    if (json) {
        if (formatOption->count() > 0 && format != Format::Json) {
            complain("--json and --format=" + formatName + " ask for different outputs");
            return 2;
        }
        format = Format::Json;
    }
    ReportRequest request;
    if (explainOption->count() > 0) {
        request.explain = true;
        if (svgDir.empty()) {
            if (formatOption->count() > 0 && format != Format::Json) {
                complain("--explain writes its journal into the JSON output (or with --svg into the pictures), "
                         "not into --format=" + formatName);
                return 2;
            }
            format = Format::Json;
        }
        if (explain != "*") {
            for (const char letter : explain) {
                if (known.find(letter) != std::string::npos) continue;
                complain("--explain=" + explain + ": no recogniser for '" + std::string(1, letter) +
                         "' (letters with one: " + known + ")");
                return 2;
            }
            request.explainLetters = explain;
        }
    }
    request.json = format == Format::Json;

    const bool listOnStandardInput = std::find(lists.begin(), lists.end(), StandardInputName) != lists.end();
    for (const std::string& list : lists) {
        std::string error;
        if (!readList(list, files, error)) {
            complain(error);
            return 2;
        }
    }
    if (files.empty()) {
        complain("no input files (see --help)");
        return 2;
    }
    // Standard input holds one image, read whole before the batch starts.
    const long fromStandardInput = std::count(files.begin(), files.end(), StandardInputName);
    if (fromStandardInput > 1) {
        complain("'-' (standard input) can be read only once, and is named " + std::to_string(fromStandardInput) +
                 " times (name a file called - as ./-)");
        return 2;
    }
    if (fromStandardInput == 1 && listOnStandardInput) {
        complain("'-' reads an image from standard input, which '-l -' already reads the file list from");
        return 2;
    }
    StandardInput standardInput;
    if (fromStandardInput == 1) {
        standardInput = readWhole(STDIN_FILENO, MaxStandardInput);
        request.standardInput = &standardInput;
    }
    if (!svgDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(svgDir, error);
        if (error || !std::filesystem::is_directory(svgDir)) {
            complain("cannot create the directory '" + svgDir + "'" + (error ? ": " + error.message() : ""));
            return 2;
        }
        request.svg = true;
    }

    // Standard output carries the results; the junction clean-up's diagnostic
    // line is kept with its file's report and goes to standard error, after
    // the file's name, so that it never breaks the JSON Lines and always says
    // which file it is about (whichever worker recognised it).
    setDiagnosticWriter(captureDiagnostic);
    // From here on Ctrl-C ends the program between two lines of output.
    deferInterrupts();

    bool allLoaded = true;
    bool pictureFailed = false;
    recogniseFiles(files, request, jobs, [&](const FileReport& report) {
        endIfInterrupted();
        for (const std::string& line : report.diagnostics)
            writeAll(STDERR_FILENO, report.file + ": " + line + "\n");
        if (report.loadStatus != 0) {
            allLoaded = false;
            complain(report.file + ": " + (report.message.empty() ? "cannot read the file" : report.message));
        }
        if (!report.svg.empty()) {
            const std::filesystem::path picture =
                std::filesystem::path(svgDir) / std::filesystem::path(report.file).stem().concat(".svg");
            std::ofstream out(picture, std::ios::binary);
            out << report.svg;
            out.close();
            if (!out.good()) {
                complain("cannot write " + picture.string());
                pictureFailed = true;
            }
        }
        switch (format) {
            case Format::Json:
                output(report.jsonLine + '\n');
                break;
            case Format::Tsv:
                output(tsvField(report.file) + '\t' + (report.letter ? std::string(1, report.letter) : "") + '\t' +
                       report.candidates + '\t' + std::to_string(report.loadStatus) + '\n');
                break;
            case Format::Plain:
                if (report.loadStatus == 0) output(report.file + ": " + report.result + '\n');
                break;
        }
        endIfInterrupted();
        return true;
    });
    return allLoaded && !pictureFailed ? 0 : 1;
}

}  // namespace
