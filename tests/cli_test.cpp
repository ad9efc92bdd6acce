// The command line: exit codes, plain and JSON output, fresh state per file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <thread>

#include "cli/batch.h"
#include "quillmark/quillmark.h"
#include "support/fixtures.h"

using fixtures::TempDir;
using Json = nlohmann::json;

namespace {

struct CliRun {
    int status;
    std::string out;
};

// Runs quillmark-cli with the given arguments (already shell-quoted), standard
// error to /dev/null unless keepStderr.
CliRun runCli(const std::string& args, bool keepStderr = false) {
    // popen hands the string to the shell, so args must already be quoted. With keepStderr, 2>&1
    // merges standard error into out, so any test that searches out for an error message must pass
    // true.
    const std::string command =
        std::string(QUILLMARK_CLI_PATH) + " " + args + (keepStderr ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = ::popen(command.c_str(), "r");
    // The status stays -1 when popen fails, and it becomes -1 later if the shell did not exit
    // normally.
    CliRun run{-1, ""};
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    // The pipe is read to end of file before pclose waits for the shell, so the child never blocks
    // on a full pipe while the test waits for it.
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A word for the shell, whatever bytes it holds.
std::string quote(const std::string& text) {
    // Inside single quotes the shell takes every byte literally except the quote itself. Each
    // embedded quote is closed, escaped and reopened, so it's becomes 'it'\''s'.
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

const std::string kCli = QUILLMARK_CLI_PATH;

struct SplitRun {
    int status;
    std::string out;
    std::string err;
};

// Runs a shell command line, keeping its standard output and standard error apart.
SplitRun runShell(const std::string& command) {
    // The file that catches standard error lives in a directory owned by this call, so separate
    // calls never share it.
    TempDir dir;
    const std::string errors = dir.file("stderr");
    // The braces group the whole command line, so the 2> redirection covers every command of a
    // pipeline or list, not only the last. The newline lets the closing brace be read as a
    // reserved word, and it also ends any trailing comment in command.
    FILE* pipe = ::popen(("{ " + command + "\n} 2>" + quote(errors)).c_str(), "r");
    SplitRun run{-1, "", ""};
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    // pclose waits for the shell to finish before the file is read, so standard error is complete
    // when it is loaded.
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// Splits on newlines without keeping an empty piece after a final newline. "a\n\nb\n" gives {"a",
// "", "b"}: end=1 pushes "a", end=2 pushes "", end=4 pushes "b", then start=5 equals the size and
// the loop stops. An empty text gives no lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        // When no newline is left, end is npos and npos - start still covers the rest, so substr
        // takes the remaining text.
        out.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// Parses every nonempty line as one JSON document. A malformed or cut-off line makes Json::parse
// throw, which fails the calling test.
std::vector<Json> jsonLines(const std::string& text) {
    std::vector<Json> out;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        if (!line.empty()) out.push_back(Json::parse(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// The tests below expect this art's plain result to be "Refause!" and its JSON letter to be null.
const std::vector<std::string> kRing = {
    "..######..", ".########.", "###....###", "##......##", "##......##", "##......##",
    "##......##", "##......##", "##......##", "##......##", "##......##", "##......##",
    "##......##", "##......##", "##......##", "##......##", "###....###", ".########.", "..######..",
};

// Recognised as "o".
const std::vector<std::string> kO = {
    "....................", "........####........", "......########......", "....############....",
    "...####......####...", "...###........###...", "..###..........###..", "..###..........###..",
    ".###............###.", ".###............###.", ".###............###.", ".###............###.",
    ".###............###.", ".###............###.", "..###..........###..", "..###..........###..",
    "...###........###...", "...####......####...", "....############....", "......########......",
    "........####........", "....................",
};

// Serves as the second file in the fresh-state check, and it alternates with kRing in the
// multi-worker runs.
const std::vector<std::string> kBar = {
    "###", "###", "###", "###", "###", "###", "###", "###", "###", "###",
    "###", "###", "###", "###", "###", "###", "###", "###", "###", "###",
};

}  // namespace

TEST(Cli, ExitCodes) {
    TempDir dir;
    const std::string ring = fixtures::writeArt(dir, "ring.bmp", kRing);
    // Exit status 2 means a usage error, here no file at all or an unknown option; 0 means help or
    // every file loaded.
    EXPECT_EQ(runCli("").status, 2);
    EXPECT_EQ(runCli("--no-such-option " + ring).status, 2);
    EXPECT_EQ(runCli("--help").status, 0);
    EXPECT_EQ(runCli(ring).status, 0);
    // One missing file is enough for status 1. Standard error is merged here because the check
    // below searches the combined text.
    const CliRun missing = runCli(ring + " " + dir.file("absent.bmp"), true);
    EXPECT_EQ(missing.status, 1);
    // The file that did load is still reported even though a later one fails.
    EXPECT_NE(missing.out.find(ring + ": "), std::string::npos);
}

TEST(Cli, FailedLoadsReportOnlyTheirStatus) {
    TempDir dir;
    std::vector<uint8_t> twoBit = encodeBmp(fixtures::solidImage(8, 8));
    // Byte 28 of a standard BMP with the usual 14-byte file header and 40-byte info header is the
    // bits-per-pixel field. Setting it to 2 makes the file load with status 2 and the message
    // shown below.
    twoBit[28] = 2;
    fixtures::writeBytes(dir.file("grey.bmp"), twoBit);
    // The load fails and the nonexistent path fails differently, and the two JSON lines must keep
    // argument order.
    const CliRun run = runCli("--json " + dir.file("grey.bmp") + " " + dir.file("absent.bmp"));
    EXPECT_EQ(run.status, 1);
    const std::vector<Json> lines = jsonLines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    // Comparison is by value, and plain nlohmann::json objects are sorted maps, so key order in
    // the output does not matter here; LetterFollowsResult checks order separately.
    EXPECT_EQ(lines[0], Json::parse(R"({"file": ")" + dir.file("grey.bmp") +
                                    R"(", "loadStatus": 2, "message": "Bmp Must Be Black/White!", "result": null, "letter": null})"));
    EXPECT_EQ(lines[1], Json::parse(R"({"file": ")" + dir.file("absent.bmp") +
                                    R"(", "loadStatus": 1, "message": "No such file or directory", "result": null, "letter": null})"));
}

TEST(Cli, EmptyGlyphStillReportsEveryKey) {
    TempDir dir;
    // A single ink pixel loads but leaves the recogniser nothing to accept.
    const std::string dot = fixtures::writeArt(dir, "dot.bmp", {"....", ".#..", "...."});
    const CliRun run = runCli("--json " + dot);
    ASSERT_EQ(run.status, 0);
    const std::vector<Json> lines = jsonLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    const Json& j = lines[0];
    // Every feature key must be present even when the glyph is gated; features without a value
    // appear as null rather than being left out.
    for (const char* key :
         {"file", "loadStatus", "ImageHeight", "ImageWidth", "InkDensity", "AspectRatio", "ImageMaxSide", "BoxTop",
          "BoxBottom", "BoxLeft", "BoxRight", "BoxHeight", "BoxWidth", "UnitHeight", "UnitWidth", "Unit",
          "junctionsSettled", "EndPoints", "ForkPoints", "ForkArms", "IsolatedPoints", "Holes", "HoleRuns", "Spurs",
          "RowInk", "RowRuns", "RowWideRuns", "LeftMargin", "RightMargin", "ColumnInk", "ColumnRuns",
          "ColumnWideRuns", "TopMargin", "BottomMargin", "filled", "skeleton", "gated", "fired", "candidates",
          "result", "letter"})
        EXPECT_TRUE(j.contains(key)) << key;
    // A "message" key appears only for files that failed to load.
    EXPECT_FALSE(j.contains("message"));
    EXPECT_EQ(j["ImageHeight"], 0);
    EXPECT_TRUE(j["InkDensity"].is_null());
    EXPECT_EQ(j["gated"], true);
    EXPECT_EQ(j["result"], "Refause!");
    EXPECT_TRUE(j["letter"].is_null());
    // The plain form prints the path, a colon and a space, then the result.
    EXPECT_EQ(runCli(dot).out, dot + ": Refause!\n");
}

TEST(Cli, EachFileStartsFromAFreshState) {
    TempDir dir;
    const std::string ring = fixtures::writeArt(dir, "ring.bmp", kRing);
    const std::string bar = fixtures::writeArt(dir, "bar.bmp", kBar);
    // bar is measured alone and again after ring in the same run; any state left over from ring
    // would make the two bar lines differ.
    const std::vector<Json> alone = jsonLines(runCli("--json " + bar).out);
    const std::vector<Json> after = jsonLines(runCli("--json " + ring + " " + bar).out);
    ASSERT_EQ(alone.size(), 1u);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1], alone[0]);

    // Several workers give the same lines in the same order as one.
    std::string many;
    // i % 3 is zero for i = 0, 3, 6, 9, so the list holds 4 bars and 8 rings interleaved.
    for (int i = 0; i < 12; ++i) many += (i % 3 ? ring : bar) + " ";
    const CliRun one = runCli("--json -j 1 " + many);
    const CliRun two = runCli("--json -j 2 " + many);
    // The output is compared byte for byte, so the two workers must both produce identical lines
    // and restore argument order.
    EXPECT_EQ(one.out, two.out);
    EXPECT_EQ(jsonLines(one.out).size(), 12u);

    // A list on standard input reads like arguments.
    {
        std::ofstream list(dir.file("list.txt"));
        list << ring << "\n" << bar << "\n";
    }
    // "--list -" reads names from standard input and -l reads them from a file; both must match
    // the run that named ring and bar as arguments.
    EXPECT_EQ(jsonLines(runCli("--json --list - < " + dir.file("list.txt")).out), after);
    EXPECT_EQ(jsonLines(runCli("--json -l " + dir.file("list.txt")).out), after);
}

TEST(Cli, ExplainAddsEachRecognisersJournal) {
    TempDir dir;
    const std::string ring = fixtures::writeArt(dir, "ring.bmp", kRing);
    const std::string bar = fixtures::writeArt(dir, "bar.bmp", kBar);

    // A letter without a recogniser is a usage error that names the ones there are.
    const CliRun unknown = runCli("--explain=o% " + ring, true);
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.out.find("no recogniser for '%'"), std::string::npos) << unknown.out;

    // --explain implies --json; on two workers each file gets its own
    // journal, whose answers are the slots that fired for that file.
    std::string many;
    // Odd i gives ring and even i gives bar, so six files alternate starting with bar.
    for (int i = 0; i < 6; ++i) many += (i % 2 ? ring : bar) + " ";
    // --explain alone must switch to JSON, since every line is parsed as JSON.
    const std::vector<Json> lines = jsonLines(runCli("--explain -j 2 " + many).out);
    ASSERT_EQ(lines.size(), 6u);
    for (const Json& line : lines) {
        ASSERT_TRUE(line.contains("journal")) << line["file"];
        EXPECT_FALSE(line["journal"].empty());
        for (const Json& record : line["journal"]) {
            const std::string letter = record["letter"];
            // A record answers nonzero exactly when its letter appears among that file's fired
            // slots.
            EXPECT_EQ(record["answer"] != 0, line["fired"].contains(letter)) << line["file"] << " " << letter;
            EXPECT_TRUE(record["steps"].is_array());
        }
    }

    // Naming a letter limits the journal to that one recogniser.
    const std::vector<Json> onlyO = jsonLines(runCli("--explain=o " + ring).out);
    ASSERT_EQ(onlyO.size(), 1u);
    ASSERT_EQ(onlyO[0]["journal"].size(), 1u);
    EXPECT_EQ(onlyO[0]["journal"][0]["letter"], "o");
    EXPECT_FALSE(onlyO[0]["journal"][0]["steps"].empty());
}

TEST(Cli, SvgWritesOnePicturePerLoadedFile) {
    TempDir dir;
    const std::string ring = fixtures::writeArt(dir, "ring.bmp", kRing);
    // The nested directory does not exist beforehand, so the program must create every missing
    // level.
    const std::string out = dir.file("pictures/sub");
    // With --svg, --explain chooses the traces drawn and leaves the plain output.
    const CliRun run = runCli("--svg " + out + " --explain=o " + ring + " " + dir.file("absent.bmp"));
    EXPECT_EQ(run.status, 1);
    const std::string plain = runCli(ring).out;
    EXPECT_EQ(run.out, plain);
    std::ifstream picture(out + "/ring.svg");
    ASSERT_TRUE(picture.good());
    const std::string text((std::istreambuf_iterator<char>(picture)), std::istreambuf_iterator<char>());
    // Takes the text between the first ": " and the final newline. For "X: Refause!\n" the search
    // finds p=1, and the length size-p-3 drops the ": " and the "\n", leaving "Refause!".
    const std::string result = plain.substr(plain.find(": ") + 2, plain.size() - plain.find(": ") - 3);
    // The picture's caption is the image's file name, a dash, and the same result text.
    EXPECT_NE(text.find("ring.bmp — " + result), std::string::npos) << result;
    // Files that failed to load get no picture.
    EXPECT_FALSE(std::filesystem::exists(out + "/absent.svg"));

    // A directory that cannot be made is a usage error.
    EXPECT_EQ(runCli("--svg " + ring + "/x " + ring).status, 2);
}

TEST(Cli, ListLinesLongerThanPathMaxAreRefused) {
    TempDir dir;
    const std::string ring = fixtures::writeArt(dir, "ring.bmp", kRing);
    {
        std::ofstream list(dir.file("list.txt"));
        // The second name is one byte longer than PATH_MAX.
        list << ring << "\n" << std::string(PATH_MAX + 1, 'x') << "\n";
    }
    const CliRun run = runCli("-l " + dir.file("list.txt"), true);
    EXPECT_EQ(run.status, 2);
    // The error names both the line number within the list and the limit it broke.
    EXPECT_NE(run.out.find("line 2 of the file list"), std::string::npos);
    EXPECT_NE(run.out.find("PATH_MAX"), std::string::npos);
}

TEST(Cli, UnsettledJunctionsNameTheirFileOnStandardError) {
    // The clean-up of this glyph's junctions gives up.
    const std::vector<std::string> tangle = {
        "..........###.........", "....##....#####.......", ".#####......####......",
        "...##......#..####....", "..###.....#....#####..", "..##.##..#.......####.",
        "..##...##..........###", "..##...##...........##", "......#..#............",
        ".....#....##..........", "............#.........", ".............#........",
        "..............##......", "................#.....", ".................#....",
        "..................#...", "...................#..",
    };
    TempDir dir;
    const std::string ring = fixtures::writeArt(dir, "ring.bmp", kRing);
    const std::string glyph = fixtures::writeArt(dir, "tangle.bmp", tangle);
    const std::string errors = dir.file("errors.txt");
    // Two workers with ring on both sides of the tangle check that the warning names only the file
    // that caused it.
    const std::string command = std::string(QUILLMARK_CLI_PATH) + " --json -j 2 " + ring + " " + glyph + " " + ring +
                                " >/dev/null 2>" + errors;
    // std::system returns the raw wait status, so 0 means the program exited with 0. The warning
    // does not change the exit status.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(errors);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Exactly one warning line is expected, prefixed by the tangle's path.
    EXPECT_EQ(text, glyph + ": numfo can't del\n");
}

TEST(Cli, ErrorLinesNameTheProgramFileAndReason) {
    TempDir dir;
    const std::string o = fixtures::writeArt(dir, "o.bmp", kO);
    std::vector<uint8_t> twoBit = encodeBmp(fixtures::solidImage(8, 8));
    twoBit[28] = 2;
    fixtures::writeBytes(dir.file("grey.bmp"), twoBit);
    // A directory whose name ends in .bmp fails to load with the system's "Is a directory" reason.
    std::filesystem::create_directory(dir.file("folder.bmp"));
    const std::string files =
        quote(o) + " " + quote(dir.file("absent.bmp")) + " " + quote(dir.file("folder.bmp")) + " " + quote(dir.file("grey.bmp"));
    const SplitRun plain = runShell(kCli + " " + files);
    EXPECT_EQ(plain.status, 1);
    // In plain form only the loaded file writes to standard output; the three failures appear
    // solely on standard error.
    EXPECT_EQ(plain.out, o + ": Recoged: o\n");
    // Error lines are prefixed with the program name and the path, follow argument order, and end
    // with the reason.
    EXPECT_EQ(plain.err, "quillmark-cli: " + dir.file("absent.bmp") + ": No such file or directory\n" +
                             "quillmark-cli: " + dir.file("folder.bmp") + ": Is a directory\n" +
                             "quillmark-cli: " + dir.file("grey.bmp") + ": Bmp Must Be Black/White!\n");

    // The JSON carries the same reasons in "message"; the error lines stay on standard error.
    const SplitRun json = runShell(kCli + " --json " + files);
    // JSON mode writes the same error lines to standard error, and it adds a record on standard
    // output for each failed file.
    EXPECT_EQ(json.err, plain.err);
    const std::vector<Json> lines = jsonLines(json.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["message"], "No such file or directory");
    EXPECT_EQ(lines[2]["message"], "Is a directory");
    // Index 0 is the loaded o; every failed file has a null letter.
    for (size_t i = 1; i < 4; ++i) EXPECT_TRUE(lines[i]["letter"].is_null()) << i;
}

TEST(Cli, VersionNamesTheProgramAndTheLibrary) {
    const CliRun run = runCli("--version");
    EXPECT_EQ(run.status, 0);
    // Output is the program name, a space, the library's version string, and a newline.
    EXPECT_EQ(run.out, std::string("quillmark-cli ") + quillmark::version() + "\n");
    // A version of numbers and dots, e.g. 1.0.
    const std::string version = quillmark::version();
    EXPECT_FALSE(version.empty());
    // Only digits and dots may appear, and at least one dot is required.
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;
    EXPECT_NE(version.find('.'), std::string::npos) << version;
}

TEST(Cli, LetterFollowsResult) {
    TempDir dir;
    const std::string o = fixtures::writeArt(dir, "o.bmp", kO);
    const std::string ring = fixtures::writeArt(dir, "ring.bmp", kRing);
    const CliRun run = runCli("--json " + o + " " + ring + " " + dir.file("absent.bmp"));
    const std::vector<std::string> lines = splitLines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<Json> letters = {"o", nullptr, nullptr};
    for (size_t i = 0; i < lines.size(); ++i) {
        // The key comes right after "result", the rest of the object is as before.
        const nlohmann::ordered_json line = nlohmann::ordered_json::parse(lines[i]);
        std::vector<std::string> keys;
        for (const auto& item : line.items()) keys.push_back(item.key());
        ASSERT_GE(keys.size(), 2u);
        // "result" must be second to last and "letter" last in every line, including failed loads.
        EXPECT_EQ(keys[keys.size() - 2], "result") << i;
        EXPECT_EQ(keys.back(), "letter") << i;
        EXPECT_EQ(Json(line["letter"]), letters[i]) << i;
    }
    // Searching the raw text also requires compact serialisation, with no spaces after the colons
    // or commas.
    EXPECT_NE(lines[0].find(R"("result":"Recoged: o","letter":"o"})"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(R"("result":"Refause!","letter":null})"), std::string::npos) << lines[1];
}

TEST(Cli, TabSeparatedOutputSplitsSafely) {
    TempDir dir;
    const std::string o = fixtures::writeArt(dir, "o.bmp", kO);
    const std::vector<std::string> names = {o, dir.file("tab\there.bmp"), dir.file("new\nline.bmp"),
                                            dir.file("back\\slash\\t.bmp"), dir.file("cr\r.bmp")};
    std::string arguments;
    for (const std::string& name : names) {
        if (name != o) std::filesystem::copy_file(o, name);
        arguments += quote(name) + " ";
    }
    const std::string ring = fixtures::writeArt(dir, "ring.bmp", kRing);
    arguments += quote(ring) + " " + quote(dir.file("absent.bmp"));

    const SplitRun run = runShell(kCli + " --format=tsv " + arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quillmark-cli: " + dir.file("absent.bmp") + ": No such file or directory\n");
    const std::vector<std::string> lines = splitLines(run.out);
    // One line per name plus ring and the missing file, so no raw newline from a name may reach
    // the output.
    ASSERT_EQ(lines.size(), names.size() + 2);
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : lines) {
        std::vector<std::string> fields;
        size_t start = 0;
        // Splits on each tab; the last field is whatever follows the final tab.
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        // Every row, failed loads included, must have exactly four fields.
        ASSERT_EQ(fields.size(), 4u) << line;
        // The file name reads back by undoing the four escapes.
        std::string file;
        for (size_t i = 0; i < fields[0].size(); ++i) {
            if (fields[0][i] != '\\') {
                file += fields[0][i];
                continue;
            }
            const char next = fields[0][++i];
            // A backslash followed by t, n or r becomes that control character; any other escaped
            // character stands for itself, so a doubled backslash decodes to one. The name
            // back\slash\t.bmp therefore round-trips.
            file += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        }
        fields[0] = file;
        rows.push_back(fields);
    }
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(rows[i], (std::vector<std::string>{names[i], "o", "o", "0"})) << i;
    // ring keeps both middle fields empty, and the missing file also has 1 in the last field.
    EXPECT_EQ(rows[names.size()], (std::vector<std::string>{ring, "", "", "0"}));
    EXPECT_EQ(rows[names.size() + 1], (std::vector<std::string>{dir.file("absent.bmp"), "", "", "1"}));

    // --format=json is --json; the default is the plain form.
    EXPECT_EQ(runCli("--format=json " + o + " " + ring).out, runCli("--json " + o + " " + ring).out);
    EXPECT_EQ(runCli("--format=plain " + o).out, runCli(o).out);
    // Choices that contradict each other, or no choice at all, are usage errors.
    for (const char* args : {"--json --format=tsv", "--format=xml", "--explain --format=plain", "--format"}) {
        const CliRun bad = runCli(std::string(args) + " " + o, true);
        EXPECT_EQ(bad.status, 2) << args;
        EXPECT_NE(bad.out.find("format"), std::string::npos) << args << ": " << bad.out;
    }
}

TEST(Cli, NamesThatAreNotUtf8AreWrittenWithReplacements) {
    TempDir dir;
    const std::string o = fixtures::writeArt(dir, "o.bmp", kO);
    // A lone 0xFF byte can never occur in valid UTF-8.
    const std::string odd = dir.file("o\xFF.bmp");
    std::filesystem::copy_file(o, odd);
    // This name ends in a lead byte that lacks its continuation, and no such file exists.
    const std::string gone = dir.file("gone\xC3.bmp");
    const std::string names = quote(o) + " " + quote(odd) + " " + quote(gone) + " " + quote(o);
    // Two workers check that the replacement does not disturb line order or the results.
    const SplitRun run = runShell(kCli + " --json -j 2 " + names);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quillmark-cli: " + gone + ": No such file or directory\n");
    const std::vector<Json> lines = jsonLines(run.out);
    ASSERT_EQ(lines.size(), 4u);
    // Each invalid byte becomes the three-byte sequence written here, both for the file that
    // loaded and for the one that failed.
    EXPECT_EQ(lines[1]["file"], dir.file("o\xEF\xBF\xBD.bmp"));
    EXPECT_EQ(lines[2]["file"], dir.file("gone\xEF\xBF\xBD.bmp"));
    Json same = lines[1];
    same["file"] = o;
    // Apart from "file", the odd copy's record equals the original's.
    EXPECT_EQ(same, lines[0]);
    EXPECT_EQ(lines[3], lines[0]);

    // The plain form writes the name as it is; the picture's caption is valid XML text.
    EXPECT_EQ(runCli(quote(odd)).out, odd + ": Recoged: o\n");
    ASSERT_EQ(runCli("--svg " + dir.file("pictures") + " " + quote(odd)).status, 0);
    // The picture file keeps the raw byte in its name; only the caption inside is rewritten.
    std::ifstream picture(dir.file("pictures/o\xFF.svg"), std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(picture)), std::istreambuf_iterator<char>());
    EXPECT_NE(svg.find("o\xEF\xBF\xBD.bmp — Recoged: o"), std::string::npos);
    // No raw invalid byte may remain anywhere in the SVG text.
    EXPECT_EQ(svg.find('\xFF'), std::string::npos);
}

TEST(Cli, PrintableUtf8KeepsUtf8AndReplacesTheRest) {
    // r is the sequence that replaces each rejected byte; the counts below show one r per
    // offending byte.
    const std::string r = "\xEF\xBF\xBD";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain.bmp", "plain.bmp"},
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"a\xFF" "b", "a" + r + "b"},
        {"cut\xC3", "cut" + r},                        // a sequence cut short
        {"\xC3(", r + "("},                            // a lead byte without its continuation
        {"\xC0\xAF", r + r},                           // an overlong '/'
        {"\xE0\x80\xAF", r + r + r},                   // overlong in three bytes
        {"\xED\xA0\x80", r + r + r},                   // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},           // past U+10FFFF
        {"tab\there\nnew\x7F", "tab" + r + "here" + r + "new" + r},  // control characters
    };
    // Each case compares the converter's output against the expected string, with the input shown
    // on failure.
    for (const auto& [text, expected] : cases) EXPECT_EQ(printableUtf8(text), expected) << text;
}

TEST(Cli, ListTakesOneNamePerOption) {
    TempDir dir;
    const std::string o = fixtures::writeArt(dir, "o.bmp", kO);
    const std::string ring = fixtures::writeArt(dir, "ring.bmp", kRing);
    {
        std::ofstream list(dir.file("list.txt"));
        list << ring << "\n";
    }
    {
        std::ofstream list(dir.file("other.txt"));
        list << o << "\n";
    }
    // c.bmp after the list is an image, read before the list's names.
    const CliRun run = runCli("-l " + dir.file("list.txt") + " " + o);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, o + ": Recoged: o\n" + ring + ": Refause!\n");
    // Two list options are read in the order given.
    EXPECT_EQ(runCli("-l " + dir.file("list.txt") + " --list=" + dir.file("other.txt")).out,
              ring + ": Refause!\n" + o + ": Recoged: o\n");
}

TEST(Cli, DashReadsOneImageFromStandardInput) {
    TempDir dir;
    const std::string o = fixtures::writeArt(dir, "o.bmp", kO);
    const std::string ring = fixtures::writeArt(dir, "ring.bmp", kRing);
    std::vector<Json> alone = jsonLines(runCli("--json " + o).out);
    ASSERT_EQ(alone.size(), 1u);
    // The record for standard input must equal o's record except that "file" is "-".
    alone[0]["file"] = "-";

    // From a file and from a pipe, among other files, as the name "-".
    const std::vector<Json> redirected = jsonLines(runCli("--json " + ring + " - " + ring + " < " + o).out);
    ASSERT_EQ(redirected.size(), 3u);
    EXPECT_EQ(redirected[1], alone[0]);
    // A pipe cannot be sized or re-read the way a regular file can, so this case is checked
    // separately, both with two workers and in plain form.
    const std::vector<Json> piped = jsonLines(runShell("cat " + o + " | " + kCli + " --json -j 2 -").out);
    ASSERT_EQ(piped.size(), 1u);
    EXPECT_EQ(piped[0], alone[0]);
    EXPECT_EQ(runShell("cat " + o + " | " + kCli + " -").out, "-: Recoged: o\n");

    // What cannot be read is a file that did not load, with the system's reason.
    struct Case {
        const char* input;
        int loadStatus;
        const char* error;  // the error line after "quillmark-cli: -: "; null: not checked
    };
    const std::string fromDirectory = "< " + dir.file("");
    // Endless /dev/zero input is refused with the "File too large" reason, so input from standard
    // input has a size limit. A directory as input gives "Is a directory". Empty input loads with
    // status 4, and its message is not checked.
    for (const Case& c : {Case{"< /dev/zero", 1, "File too large"}, Case{fromDirectory.c_str(), 1, "Is a directory"},
                          Case{"< /dev/null", 4, nullptr}}) {
        // Every case fails to load, so the exit status is 1 and the program still prints one
        // record for "-".
        const SplitRun run = runShell(kCli + " --json - " + c.input);
        EXPECT_EQ(run.status, 1) << c.input;
        const std::vector<Json> lines = jsonLines(run.out);
        ASSERT_EQ(lines.size(), 1u) << c.input;
        EXPECT_EQ(lines[0]["file"], "-");
        EXPECT_EQ(lines[0]["loadStatus"], c.loadStatus) << c.input;
        if (c.error) {
            EXPECT_EQ(run.err, std::string("quillmark-cli: -: ") + c.error + "\n") << c.input;
            EXPECT_EQ(lines[0]["message"], c.error);
        }
    }

    // Standard input is read once: a second "-", or a list read from it, is a usage error.
    {
        std::ofstream list(dir.file("list.txt"));
        list << "-\n";
    }
    // The cases are "-" named twice, a list read from standard input followed by "-", and a list
    // file holding "-" plus "-" given as an argument.
    for (const std::string& args : {"- - < " + o, "-l - - < " + o, "-l " + dir.file("list.txt") + " - < " + o}) {
        const CliRun run = runCli(args, true);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.out.find("standard input"), std::string::npos) << args << ": " << run.out;
    }
    // A "-" in a list read from a file is standard input too.
    EXPECT_EQ(runCli("-l " + dir.file("list.txt") + " < " + o).out, "-: Recoged: o\n");
}

TEST(Cli, WriteErrorsAndClosedPipesEndTheOutputCleanly) {
    TempDir dir;
    const std::string o = fixtures::writeArt(dir, "o.bmp", kO);
    // Writing to /dev/full fails with ENOSPC. Every output mode, the version and recogniser
    // listings included, must report the write error and exit 1.
    for (const char* format : {"", "--format=tsv ", "--json ", "--version ", "--print-recognisers "}) {
        const SplitRun full = runShell(kCli + " " + format + o + " > /dev/full");
        EXPECT_EQ(full.status, 1) << format;
        EXPECT_EQ(full.err, "quillmark-cli: write error: No space left on device\n") << format;
    }

    // A reader that stops early ends the program by SIGPIPE, silently; what it
    // read is whole lines.
    std::string many;
    // With 300 files the output exceeds the pipe buffer, so the program is still writing after
    // head exits and gets SIGPIPE.
    for (int i = 0; i < 300; ++i) many += o + " ";
    // bash's PIPESTATUS keeps the CLI's own status; 141 is the shell's 128 plus SIGPIPE's number
    // 13.
    const SplitRun head = runShell("bash -c " + quote(kCli + " --json " + many + " | head -n 2; echo \"status ${PIPESTATUS[0]}\" >&2"));
    // Standard error holds only the echo, so the CLI printed nothing on its way out.
    EXPECT_EQ(head.err, "status 141\n");
    const std::vector<Json> lines = jsonLines(head.out);
    // head passes on only newline-terminated lines, and both must parse as JSON.
    EXPECT_EQ(lines.size(), 2u);
}

TEST(Cli, InterruptEndsTheOutputBetweenLines) {
    TempDir dir;
    const std::string o = fixtures::writeArt(dir, "o.bmp", kO);
    // With the journal a line is longer than the smallest pipe.
    std::vector<std::string> arguments = {kCli, "--explain"};
    // 400 copies keep the program busy long after the interrupt arrives.
    for (int i = 0; i < 400; ++i) arguments.push_back(o);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // Linux-specific: the kernel may round the requested size up, so the capacity it returns is
    // the value compared.
    const int capacity = ::fcntl(pipeEnds[1], F_SETPIPE_SZ, 4096);
    const size_t lineLength = runCli("--explain " + o).out.size();
    // Only a line longer than the pipe can leave the writer blocked partway through its first
    // line.
    ASSERT_GT(lineLength, static_cast<size_t>(capacity));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The pipe's write end becomes the child's standard output; both original descriptors are then
    // closed in the child.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    // Resets SIGINT to its default action in the child, in case the test process ignores it and
    // the child would inherit that.
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, kCli.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(pipeEnds[1]);
    ASSERT_EQ(spawned, 0);

    // Nobody reads until the pipe is full (what it holds stops growing): the
    // program is then stuck inside its first line. Ctrl-C there ...
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int queued = 0;
    // Polls every 10 ms, and 50 equal nonzero samples in a row (about half a second) count as
    // full. The 60-second deadline keeps a stuck run from hanging the test.
    for (int before = -1, steady = 0; steady < 50 && std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (::ioctl(pipeEnds[0], FIONREAD, &queued) != 0) break;
        steady = queued == before && queued > 0 ? steady + 1 : 0;
        before = queued;
    }
    ::kill(child, SIGINT);
    // ... still finishes that line, and ends with the signal before the next.
    std::string out;
    std::array<char, 65536> buffer{};
    // read returns -1 on an interrupted call; that result is skipped and the loop tries again
    // until end of file.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer.data(), buffer.size())) != 0;)
        if (n > 0) out.append(buffer.data(), static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The program must end by the default action of SIGINT, not by an ordinary exit.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    EXPECT_GT(queued, 0);
    // Less than one line was queued when the signal was sent, so the interrupt arrived mid-line.
    EXPECT_LT(static_cast<size_t>(queued), lineLength);
    ASSERT_FALSE(out.empty());
    // The output still ends at a newline, so the interrupted line was finished before the program
    // stopped.
    EXPECT_EQ(out.back(), '\n');
    const std::vector<Json> lines = jsonLines(out);
    EXPECT_GT(lines.size(), 0u);
    // At least one line and fewer than all 400 show it stopped between lines and did not run to
    // the end.
    EXPECT_LT(lines.size(), 400u);
}

TEST(Batch, WorkersNeverOutnumberTheFilesOrTheMaximum) {
    struct Case {
        unsigned jobs;
        size_t files;
        unsigned workers;
    };
    const std::vector<Case> cases = {
        {1, 10, 1}, {4, 10, 4}, {4, 3, 3}, {4, 0, 1}, {1024, 100000, MaxWorkers}, {1024, 5, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(workerCount(c.jobs, c.files), c.workers) << c.jobs << " " << c.files;
    // Zero jobs leaves the count to the function, and the result must still lie between 1 and
    // MaxWorkers.
    EXPECT_GE(workerCount(0, 100000), 1u);
    EXPECT_LE(workerCount(0, 100000), MaxWorkers);
}

TEST(Batch, StopsWhenTheWriterStopsOrThrows) {
    TempDir dir;
    const std::string o = fixtures::writeArt(dir, "o.bmp", kO);
    const std::vector<std::string> files(200, o);
    // Both the single-worker path and the multi-worker path are run.
    for (const unsigned jobs : {1u, 4u}) {
        // The writer gives up after three files: no fourth is reported, and the workers end.
        size_t reported = 0;
        recogniseFiles(files, ReportRequest{}, jobs, [&](const FileReport& report) {
            EXPECT_EQ(report.result, "Recoged: o");
            // Calls 1 and 2 return true and call 3 returns false, so reported ends at exactly 3 if
            // no later report follows.
            return ++reported < 3;
        });
        EXPECT_EQ(reported, 3u) << jobs;

        // What the writer throws reaches the caller once the workers have ended.
        reported = 0;
        // The writer throws on its fifth call. recogniseFiles must rethrow that same exception
        // type, and only after the workers have ended.
        EXPECT_THROW(recogniseFiles(files, ReportRequest{}, jobs,
                                    [&](const FileReport&) -> bool {
                                        if (++reported == 5) throw std::runtime_error("full");
                                        return true;
                                    }),
                     std::runtime_error)
            << jobs;
        // No further report arrives after the throw.
        EXPECT_EQ(reported, 5u) << jobs;
    }
}
