#include "cli/output.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

volatile std::sig_atomic_t pendingSignal = 0;

extern "C" void takeNote(int signal) { pendingSignal = signal; }

constexpr int DeferredSignals[] = {SIGINT, SIGTERM, SIGHUP};

}  // namespace

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void deferInterrupts() {
    for (const int signal : DeferredSignals) {
        struct sigaction current {};
        // A signal the caller chose to ignore (nohup, a background job) stays ignored.
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction note {};
        note.sa_handler = takeNote;
        sigemptyset(&note.sa_mask);
        // The first signal only takes note, the second is the default action again.
        note.sa_flags = SA_RESTART | SA_RESETHAND;
        ::sigaction(signal, &note, nullptr);
    }
}

void endIfInterrupted() {
    const int signal = pendingSignal;
    if (signal == 0) return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    // Should the signal be blocked, end the way the shell reports it.
    ::_exit(128 + signal);
}
