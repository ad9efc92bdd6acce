// One file's recognition as the command line reports it.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "recog/journal/journal.h"

struct FileReport {
    std::string file;
    int loadStatus = 0;
    std::string message;  // the message box text, empty when there is none
    std::string result;   // "Recoged: x" or "Refause!"; empty when the file did not load
    nlohmann::ordered_json json;  // the whole state under its names (filled when asked for)
    std::vector<journal::RecogniserRecord> journal;  // the vote's journal (when asked for)
    std::string svg;  // the picture (when asked for and the file loaded)
    // The diagnostic lines written during this recognition (without their
    // line ends), when captureDiagnostic is the diagnostic writer.
    std::vector<std::string> diagnostics;
};

// A diagnostic writer that keeps each line for the report of the file being
// recognised on the calling thread.
void captureDiagnostic(const char* text);

// What to capture besides the result.
struct ReportRequest {
    bool json = false;           // the state as the JSON output defines it
    bool explain = false;        // the journal of the vote (added to the JSON as "journal")
    std::string explainLetters;  // journal only these recognisers' slot letters; empty: all
    bool svg = false;            // the picture of the recognition (with the journal's traces)
};

// Recognise one file from a freshly zeroed recognition state (of the calling
// thread). With withJson, also capture the state as the JSON output defines it.
FileReport recogniseFileReport(const std::string& path, bool withJson);
FileReport recogniseFileReport(const std::string& path, const ReportRequest& request);

// The journal as the JSON output writes it under "journal".
nlohmann::ordered_json journalToJson(const std::vector<journal::RecogniserRecord>& records);

// The JSON object of the current state after a recognition of `path` that
// ended with the given status, message and result.
nlohmann::ordered_json stateToJson(const std::string& path, int loadStatus, const std::string& message,
                                   const std::string& result);
