// The command line: exit codes, plain and JSON output, fresh state per file.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>

#include "cli/batch.h"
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
    const std::string command =
        std::string(QUILLMARK_CLI_PATH) + " " + args + (keepStderr ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = ::popen(command.c_str(), "r");
    CliRun run{-1, ""};
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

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

const std::vector<std::string> kRing = {
    "..######..", ".########.", "###....###", "##......##", "##......##", "##......##",
    "##......##", "##......##", "##......##", "##......##", "##......##", "##......##",
    "##......##", "##......##", "##......##", "##......##", "###....###", ".########.", "..######..",
};

const std::vector<std::string> kBar = {
    "###", "###", "###", "###", "###", "###", "###", "###", "###", "###",
    "###", "###", "###", "###", "###", "###", "###", "###", "###", "###",
};

}  // namespace

TEST(Cli, ExitCodes) {
    TempDir dir;
    const std::string ring = fixtures::writeArt(dir, "ring.bmp", kRing);
    EXPECT_EQ(runCli("").status, 2);
    EXPECT_EQ(runCli("--no-such-option " + ring).status, 2);
    EXPECT_EQ(runCli("--help").status, 0);
    EXPECT_EQ(runCli(ring).status, 0);
    const CliRun missing = runCli(ring + " " + dir.file("absent.bmp"), true);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find(ring + ": "), std::string::npos);
    EXPECT_NE(missing.out.find("absent.bmp: cannot open"), std::string::npos);
}

TEST(Cli, FailedLoadsReportOnlyTheirStatus) {
    TempDir dir;
    std::vector<uint8_t> twoBit = encodeBmp(fixtures::solidImage(8, 8));
    twoBit[28] = 2;
    fixtures::writeBytes(dir.file("grey.bmp"), twoBit);
    const CliRun run = runCli("--json " + dir.file("grey.bmp") + " " + dir.file("absent.bmp"));
    EXPECT_EQ(run.status, 1);
    const std::vector<Json> lines = jsonLines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], Json::parse(R"({"file": ")" + dir.file("grey.bmp") +
                                    R"(", "loadStatus": 2, "message": "Bmp Must Be Black/White!", "result": null})"));
    EXPECT_EQ(lines[1], Json::parse(R"({"file": ")" + dir.file("absent.bmp") +
                                    R"(", "loadStatus": 1, "result": null})"));
}

TEST(Cli, EmptyGlyphStillReportsEveryKey) {
    TempDir dir;
    const std::string dot = fixtures::writeArt(dir, "dot.bmp", {"....", ".#..", "...."});
    const CliRun run = runCli("--json " + dot);
    ASSERT_EQ(run.status, 0);
    const std::vector<Json> lines = jsonLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    const Json& j = lines[0];
    for (const char* key :
         {"file", "loadStatus", "ImageHeight", "ImageWidth", "InkDensity", "AspectRatio", "ImageMaxSide", "BoxTop",
          "BoxBottom", "BoxLeft", "BoxRight", "BoxHeight", "BoxWidth", "UnitHeight", "UnitWidth", "Unit",
          "junctionsSettled", "EndPoints", "ForkPoints", "ForkArms", "IsolatedPoints", "Holes", "HoleRuns", "Spurs",
          "RowInk", "RowRuns", "RowWideRuns", "LeftMargin", "RightMargin", "ColumnInk", "ColumnRuns",
          "ColumnWideRuns", "TopMargin", "BottomMargin", "filled", "skeleton", "gated", "fired", "candidates",
          "result"})
        EXPECT_TRUE(j.contains(key)) << key;
    EXPECT_FALSE(j.contains("message"));
    EXPECT_EQ(j["ImageHeight"], 0);
    EXPECT_TRUE(j["InkDensity"].is_null());
    EXPECT_EQ(j["gated"], true);
    EXPECT_EQ(j["result"], "Refause!");
    EXPECT_EQ(runCli(dot).out, dot + ": Refause!\n");
}

TEST(Cli, EachFileStartsFromAFreshState) {
    TempDir dir;
    const std::string ring = fixtures::writeArt(dir, "ring.bmp", kRing);
    const std::string bar = fixtures::writeArt(dir, "bar.bmp", kBar);
    const std::vector<Json> alone = jsonLines(runCli("--json " + bar).out);
    const std::vector<Json> after = jsonLines(runCli("--json " + ring + " " + bar).out);
    ASSERT_EQ(alone.size(), 1u);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1], alone[0]);

    // Several workers give the same lines in the same order as one.
    std::string many;
    for (int i = 0; i < 12; ++i) many += (i % 3 ? ring : bar) + " ";
    const CliRun one = runCli("--json -j 1 " + many);
    const CliRun two = runCli("--json -j 2 " + many);
    EXPECT_EQ(one.out, two.out);
    EXPECT_EQ(jsonLines(one.out).size(), 12u);

    // A list on standard input reads like arguments.
    {
        std::ofstream list(dir.file("list.txt"));
        list << ring << "\n" << bar << "\n";
    }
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
    for (int i = 0; i < 6; ++i) many += (i % 2 ? ring : bar) + " ";
    const std::vector<Json> lines = jsonLines(runCli("--explain -j 2 " + many).out);
    ASSERT_EQ(lines.size(), 6u);
    for (const Json& line : lines) {
        ASSERT_TRUE(line.contains("journal")) << line["file"];
        EXPECT_FALSE(line["journal"].empty());
        for (const Json& record : line["journal"]) {
            const std::string letter = record["letter"];
            EXPECT_EQ(record["answer"] != 0, line["fired"].contains(letter)) << line["file"] << " " << letter;
            EXPECT_TRUE(record["steps"].is_array());
        }
    }

    const std::vector<Json> onlyO = jsonLines(runCli("--explain=o " + ring).out);
    ASSERT_EQ(onlyO.size(), 1u);
    ASSERT_EQ(onlyO[0]["journal"].size(), 1u);
    EXPECT_EQ(onlyO[0]["journal"][0]["letter"], "o");
    EXPECT_FALSE(onlyO[0]["journal"][0]["steps"].empty());
}

TEST(Cli, SvgWritesOnePicturePerLoadedFile) {
    TempDir dir;
    const std::string ring = fixtures::writeArt(dir, "ring.bmp", kRing);
    const std::string out = dir.file("pictures/sub");
    // With --svg, --explain chooses the traces drawn and leaves the plain output.
    const CliRun run = runCli("--svg " + out + " --explain=o " + ring + " " + dir.file("absent.bmp"));
    EXPECT_EQ(run.status, 1);
    const std::string plain = runCli(ring).out;
    EXPECT_EQ(run.out, plain);
    std::ifstream picture(out + "/ring.svg");
    ASSERT_TRUE(picture.good());
    const std::string text((std::istreambuf_iterator<char>(picture)), std::istreambuf_iterator<char>());
    const std::string result = plain.substr(plain.find(": ") + 2, plain.size() - plain.find(": ") - 3);
    EXPECT_NE(text.find("ring.bmp — " + result), std::string::npos) << result;
    EXPECT_FALSE(std::filesystem::exists(out + "/absent.svg"));

    // A directory that cannot be made is a usage error.
    EXPECT_EQ(runCli("--svg " + ring + "/x " + ring).status, 2);
}

TEST(Cli, ListLinesLongerThanPathMaxAreRefused) {
    TempDir dir;
    const std::string ring = fixtures::writeArt(dir, "ring.bmp", kRing);
    {
        std::ofstream list(dir.file("list.txt"));
        list << ring << "\n" << std::string(PATH_MAX + 1, 'x') << "\n";
    }
    const CliRun run = runCli("-l " + dir.file("list.txt"), true);
    EXPECT_EQ(run.status, 2);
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
    const std::string command = std::string(QUILLMARK_CLI_PATH) + " --json -j 2 " + ring + " " + glyph + " " + ring +
                                " >/dev/null 2>" + errors;
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(errors);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, glyph + ": numfo can't del\n");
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
    EXPECT_GE(workerCount(0, 100000), 1u);
    EXPECT_LE(workerCount(0, 100000), MaxWorkers);
}
