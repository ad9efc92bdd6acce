/*
 * Records, for each recogniser of a vote that the letter selection picks, an ordered list of steps
 * built from hooks the primitives call after they run. voteBegins empties the records.
 * recogniserBegins opens a record, or leaves current_ null for an unselected letter so that each
 * later hook returns at once; recogniserEnds stores the answer and closes the record. A fork trace
 * step stays open between forkTraceBegins and forkTraceEnds, so traced fills that step instead of
 * adding one. Paths and chord measures are copied from the shared state g, which is only read.
 */
#include "recog/journal/journal.h"

#include <algorithm>

#include "recog/state/state.h"

namespace journal {

thread_local Journal* active = nullptr;

bool Journal::wanted(char letter) const {
    // An empty selection records every recogniser, and a 'K' in it also selects the 'k' slot.
    if (letters_.empty()) return true;
    if (letters_.find(letter) != std::string::npos) return true;
    return letter == 'k' && letters_.find('K') != std::string::npos;
}

void Journal::voteBegins() {
    records_.clear();
    current_ = nullptr;
    openForkTrace_ = -1;
}

void Journal::recogniserBegins(char letter) {
    current_ = nullptr;
    // Trace numbering and any open fork trace restart with each recogniser, even one that is not
    // recorded.
    traces_ = 0;
    openForkTrace_ = -1;
    if (!wanted(letter)) return;
    records_.emplace_back();
    current_ = &records_.back();
    current_->letter = letter;
}

void Journal::recogniserEnds(int32_t answer) {
    if (current_) current_->answer = answer;
    current_ = nullptr;
}

Step& Journal::newStep(StepKind kind) {
    current_->steps.emplace_back();
    Step& step = current_->steps.back();
    step.kind = kind;
    return step;
}

Trace* Journal::lastTrace() {
    // Searching back from the newest step, calls and walks are skipped. A plain trace is taken,
    // and a fork trace ends the search, giving its trace only when one was made.
    for (auto it = current_->steps.rbegin(); it != current_->steps.rend(); ++it) {
        if (it->kind == StepKind::Trace) return &it->trace;
        if (it->kind == StepKind::ForkTrace) return it->hasTrace ? &it->trace : nullptr;
    }
    return nullptr;
}

void Journal::traced(int32_t row1, int32_t col1, int32_t row2, int32_t col2, int32_t status) {
    if (!current_) return;
    Trace* trace;
    if (openForkTrace_ >= 0) {
        // The open fork trace is held as an index rather than a pointer, because steps added
        // inside it can reallocate the vector.
        Step& fork = current_->steps[static_cast<size_t>(openForkTrace_)];
        fork.hasTrace = true;
        trace = &fork.trace;
    } else {
        trace = &newStep(StepKind::Trace).trace;
    }
    trace->number = ++traces_;
    trace->from = {col1, row1};
    trace->to = {col2, row2};
    trace->ok = status == 0;
    // A negative TraceCount copies no points and a large one copies at most MaxPathPoints. The
    // unclamped count is still kept in traceCount.
    const int32_t count = std::clamp(g.TraceCount, 0, MaxPathPoints);
    trace->traceCount = g.TraceCount;
    trace->path.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) trace->path.push_back({g.PathCol[i], g.PathRow[i]});
    trace->chordLength = g.ChordLength;
    trace->chordDirection = g.ChordDirection;
    trace->chordSlope = g.ChordSlope;
    trace->traceLengthRatio = g.TraceLengthRatio;
}

void Journal::forkTraceBegins(int32_t a, int32_t b) {
    if (!current_) return;
    Step& step = newStep(StepKind::ForkTrace);
    step.forkA = a;
    step.forkB = b;
    if (a >= 0 && a < MaxForkPoints) step.forkAAt = {g.ForkPoints[a].x, g.ForkPoints[a].y};
    if (b >= 0 && b < MaxForkPoints) step.forkBAt = {g.ForkPoints[b].x, g.ForkPoints[b].y};
    openForkTrace_ = static_cast<int>(current_->steps.size()) - 1;
}

void Journal::forkTraceEnds(int32_t joined) {
    if (!current_ || openForkTrace_ < 0) return;
    // Only a value of exactly 1 counts as joined.
    current_->steps[static_cast<size_t>(openForkTrace_)].joined = joined == 1;
    openForkTrace_ = -1;
}

void Journal::walked(int32_t k) {
    if (!current_) return;
    Step& step = newStep(StepKind::Walk);
    step.endPoint = k;
    const int32_t count = std::clamp(g.WalkCount, 0, MaxPathPoints);
    step.path.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) step.path.push_back({g.PathCol[i], g.PathRow[i]});
}

void Journal::read(const char* name, int32_t argument, int32_t answer) {
    if (!current_) return;
    if (Trace* trace = lastTrace()) {
        trace->readings.push_back({name, argument, answer});
        return;
    }
    // Nothing traced yet by this recogniser: the reading is of a trace left
    // by an earlier one, and stands on its own.
    called(name, {argument}, answer);
}

void Journal::called(const char* name, std::initializer_list<int32_t> arguments, int32_t answer) {
    if (!current_) return;
    Step& step = newStep(StepKind::Call);
    step.name = name;
    step.arguments.assign(arguments);
    step.answer = answer;
}

void Journal::calledReal(const char* name, std::initializer_list<int32_t> arguments, double answer) {
    if (!current_) return;
    Step& step = newStep(StepKind::Call);
    step.name = name;
    step.arguments.assign(arguments);
    step.answerKind = AnswerKind::Real;
    step.real = answer;
}

void Journal::calledList(const char* name, std::initializer_list<int32_t> arguments, const int32_t* answer,
                         int32_t count) {
    if (!current_) return;
    Step& step = newStep(StepKind::Call);
    step.name = name;
    step.arguments.assign(arguments);
    step.answerKind = AnswerKind::List;
    // A negative count gives an empty list.
    step.list.assign(answer, answer + std::max(count, 0));
}

}  // namespace journal
