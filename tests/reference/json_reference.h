// The JSON object of a recognition built as a document with nlohmann::json,
// the straightforward way the command line once wrote it: the reference the
// direct writer's lines are compared with.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "recog/journal/journal.h"

namespace reference {

// The object for the current state after a recognition of `path` that ended
// with the given status, message and result.
nlohmann::ordered_json referenceStateJson(const std::string& path, int loadStatus, const std::string& message,
                                          const std::string& result);

// Its line as the command line writes it: the object (with the journal
// under "journal" when one is given and the file loaded), dumped without
// indent and with invalid UTF-8 replaced by U+FFFD.
std::string referenceStateLine(const std::string& path, int loadStatus, const std::string& message,
                               const std::string& result,
                               const std::vector<journal::RecogniserRecord>* journal = nullptr);

}  // namespace reference
