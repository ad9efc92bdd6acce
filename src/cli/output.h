// Writing the command line's output a whole line at a time, so that a reader
// never sees half a line: not after a write error, nor after Ctrl-C.
#pragma once

#include <cstddef>
#include <string>

// Write all of `data` to `fd`, retrying after a signal and after a partial
// write. False on a write error, with errno saying why.
bool writeAll(int fd, const char* data, size_t size);
inline bool writeAll(int fd, const std::string& text) { return writeAll(fd, text.data(), text.size()); }

// From here on SIGINT, SIGTERM and SIGHUP only take note; the program ends
// with the signal at the next call of endIfInterrupted, i.e. between two
// lines. A second signal of the same kind ends it at once.
void deferInterrupts();
// When one of those signals arrived, end the program with it (as its default
// action would have).
void endIfInterrupted();
