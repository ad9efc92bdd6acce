// The journal of the vote: what each recogniser traced, walked and asked,
// in order, and what it answered. It is written at the stroke primitives,
// the profile tests and the rule helpers, never by a recogniser itself, so
// every recogniser is journalled without knowing it.
//
// Recording is off unless a Journal is installed on the calling thread
// (journal::Recording). Off, each primitive pays one test of a thread_local
// pointer and nothing else: no allocation, no copy. On, the journal only
// reads the recognition state; it never writes it, so no result changes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace journal {

struct Point {
    int32_t x;  // column
    int32_t y;  // row
};

// A value the rules read from the trace just made: a shape code
// (classifyTrace, isStraightTrace) or a quadrant (quadrantFromStart,
// quadrantFromEnd), with the argument it was asked with.
struct Reading {
    const char* name;
    int32_t argument;
    int32_t answer;
};

// One call of traceStroke: the points asked for, whether the skeleton
// joined them, the path it followed and the chord measures it left.
struct Trace {
    int32_t number = 0;  // 1, 2, ... within the recogniser, in the order made
    Point from{}, to{};
    bool ok = false;
    int32_t traceCount = 0;
    std::vector<Point> path;  // the first TraceCount points of the path
    int32_t chordLength = 0;
    int32_t chordDirection = 0;
    float chordSlope = 0;
    float traceLengthRatio = 0;  // only meaningful when ok
    std::vector<Reading> readings;
};

enum class StepKind {
    Trace,      // traceStroke
    ForkTrace,  // traceForkToFork, with the trace it made (if any)
    Walk,       // walkFromEndPoint
    Call,       // a profile test, a rule helper, zoneOf, a sort by x
};

// How a call's answer reads: a whole number, a ratio, or a list of indices.
enum class AnswerKind { Integer, Real, List };

struct Step {
    StepKind kind = StepKind::Call;

    // Trace; ForkTrace when hasTrace.
    Trace trace;
    bool hasTrace = false;

    // ForkTrace.
    int32_t forkA = -1, forkB = -1;
    Point forkAAt{}, forkBAt{};
    bool joined = false;

    // Walk.
    int32_t endPoint = -1;
    std::vector<Point> path;

    // Call.
    const char* name = "";
    std::vector<int32_t> arguments;
    AnswerKind answerKind = AnswerKind::Integer;
    int32_t answer = 0;
    double real = 0;
    std::vector<int32_t> list;
};

struct RecogniserRecord {
    char letter = 0;  // the recogniser's slot letter ('k' stands for k and K)
    int32_t answer = 0;
    std::vector<Step> steps;
};

class Journal {
public:
    // Record only the recognisers of these slot letters (empty: all). A 'K'
    // selects the k recogniser, which answers for both.
    explicit Journal(std::string letters = {}) : letters_(std::move(letters)) {}

    const std::vector<RecogniserRecord>& records() const { return records_; }

    // Called by the vote.
    void voteBegins();
    void recogniserBegins(char letter);
    void recogniserEnds(int32_t answer);

    // Called by the primitives after they ran (they read the state as left).
    void traced(int32_t row1, int32_t col1, int32_t row2, int32_t col2, int32_t status);
    void forkTraceBegins(int32_t a, int32_t b);
    void forkTraceEnds(int32_t joined);
    void walked(int32_t k);
    void read(const char* name, int32_t argument, int32_t answer);
    void called(const char* name, std::initializer_list<int32_t> arguments, int32_t answer);
    void calledReal(const char* name, std::initializer_list<int32_t> arguments, double answer);
    void calledList(const char* name, std::initializer_list<int32_t> arguments, const int32_t* answer,
                    int32_t count);

private:
    bool wanted(char letter) const;
    Step& newStep(StepKind kind);
    Trace* lastTrace();

    std::string letters_;
    std::vector<RecogniserRecord> records_;
    RecogniserRecord* current_ = nullptr;  // null between recognisers or for one not asked for
    int32_t traces_ = 0;                   // traces made by the current recogniser
    int openForkTrace_ = -1;               // the step of the fork trace under way, if any
};

// The journal of the calling thread; null when recording is off.
extern thread_local Journal* active;

// Installs a journal on the calling thread for its lifetime.
class Recording {
public:
    explicit Recording(Journal& journal) : previous_(active) { active = &journal; }
    ~Recording() { active = previous_; }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

private:
    Journal* previous_;
};

}  // namespace journal

// The hook the primitives use: evaluates the call only when a journal is on.
#define QUILLMARK_JOURNAL(call)                                     \
    do {                                                            \
        if (::journal::Journal* j_ = ::journal::active) [[unlikely]] \
            j_->call;                                               \
    } while (false)
