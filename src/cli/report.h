// One file's recognition as the command line reports it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "recog/journal/journal.h"

struct FileReport {
    std::string file;
    int loadStatus = 0;
    // The message box text; for a file that cannot be opened (status 1) the
    // system's reason ("No such file or directory").
    std::string message;
    std::string result;      // "Recoged: x" or "Refause!"; empty when the file did not load
    char letter = 0;         // the recognised letter; 0 when refused or not loaded
    std::string candidates;  // the letters whose recogniser fired, in slot order
    // The whole state under its names as one JSON object on one line,
    // without the line end (filled when asked for).
    std::string jsonLine;
    std::vector<journal::RecogniserRecord> journal;  // the vote's journal (when asked for)
    std::string svg;  // the picture (when asked for and the file loaded)
    // The diagnostic lines written during this recognition (without their
    // line ends), when captureDiagnostic is the diagnostic writer.
    std::vector<std::string> diagnostics;
};

// A diagnostic writer that keeps each line for the report of the file being
// recognised on the calling thread.
void captureDiagnostic(const char* text);

// The name that stands for standard input on the command line.
inline constexpr const char* StandardInputName = "-";
// The most that is read from standard input: far more than any image the
// reader accepts, and a bound on what a stray stream can cost.
inline constexpr size_t MaxStandardInput = 16 * 1024 * 1024;

// The whole of a descriptor's input, read once.
struct StandardInput {
    std::vector<uint8_t> bytes;
    int error = 0;  // errno of a failed read; EFBIG when there was more than the limit
};
StandardInput readWhole(int fd, size_t limit = MaxStandardInput);

// What to capture besides the result.
struct ReportRequest {
    bool json = false;           // the state as the JSON output defines it
    bool explain = false;        // the journal of the vote (added to the JSON as "journal")
    std::string explainLetters;  // journal only these recognisers' slot letters; empty: all
    bool svg = false;            // the picture of the recognition (with the journal's traces)
    // What the file named StandardInputName holds (read once, before the
    // batch); null: that name is a file like any other.
    const StandardInput* standardInput = nullptr;
};

// Recognise one file from a freshly zeroed recognition state (of the calling
// thread), through the public interface. With withJson, also capture the
// state as the JSON output defines it.
FileReport recogniseFileReport(const std::string& path, bool withJson);
FileReport recogniseFileReport(const std::string& path, const ReportRequest& request);

// The journal as the JSON output writes it under "journal".
nlohmann::ordered_json journalToJson(const std::vector<journal::RecogniserRecord>& records);

// The JSON object of the current state after a recognition of `path` that
// ended with the given status, message and result, appended to `out` on one
// line without the line end; with a journal, also the journal under
// "journal" (a file that did not load gets none). The bytes are those of
// nlohmann::ordered_json's dump() of the same object (no indent, invalid
// UTF-8 replaced by U+FFFD), written without building the object.
void appendStateJson(std::string& out, const std::string& path, int loadStatus, const std::string& message,
                     const std::string& result, const std::vector<journal::RecogniserRecord>* journal = nullptr);
std::string stateJsonLine(const std::string& path, int loadStatus, const std::string& message,
                          const std::string& result);

// `text` with every byte sequence that is not UTF-8, and every control
// character, replaced by U+FFFD: safe inside an XML document.
std::string printableUtf8(const std::string& text);
