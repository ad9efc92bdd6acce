// Copies of the whole recognition state, for running two implementations of
// a stage on the same input and comparing everything they leave behind.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "recog/state/state.h"

namespace snapshot {

// The state's bytes, on the heap (it is about 2.6 MB).
class State {
public:
    // The buffer has room for exactly one RecognitionState and keeps that size for the object's
    // lifetime. take() must run before restore(), because new unsigned char[] leaves the buffer
    // uninitialised.
    State() : bytes_(new unsigned char[sizeof(RecognitionState)]) {}
    // Copies the whole global state g into the buffer, byte for byte. A later take() overwrites
    // the earlier copy.
    void take() { std::memcpy(bytes_.get(), &g, sizeof(RecognitionState)); }
    // Writes the saved bytes back over g with a raw memcpy, so the state is treated as plain bytes
    // that can be copied as they are.
    void restore() const { std::memcpy(static_cast<void*>(&g), bytes_.get(), sizeof(RecognitionState)); }
    const unsigned char* bytes() const { return bytes_.get(); }

private:
    std::unique_ptr<unsigned char[]> bytes_;
};

// Empty when the two states are byte for byte the same, else where the first
// difference lies: the field, and the row and column inside a raster.
inline std::string firstDifference(const State& a, const State& b) {
    // Neither state is read from g. Only the two saved copies are compared, so either state can be
    // taken at any time before the call.
    const unsigned char* x = a.bytes();
    const unsigned char* y = b.bytes();
    // A single memcmp settles the common case of identical states. The byte-by-byte scan below
    // runs only when something differs.
    if (std::memcmp(x, y, sizeof(RecognitionState)) == 0) return {};
    size_t at = 0;
    while (at < sizeof(RecognitionState) && x[at] == y[at]) ++at;
    if (at == sizeof(RecognitionState)) return {};
    struct Field {
        const char* name;
        size_t offset;
    };
// Pairs each field's name, as text, with its offset inside RecognitionState. The macro is
// undefined right after the table.
#define QM_FIELD(name) Field{#name, offsetof(RecognitionState, name)}
    // The entries must stay in increasing offset order. The lookup below picks the last entry
    // whose offset is at or before the differing byte. Bytes of a field left out of the table are
    // reported under the listed field just before it.
    const Field fields[] = {
        QM_FIELD(WorkRaster), QM_FIELD(SavedRaster), QM_FIELD(ImageHeight), QM_FIELD(ImageWidth),
        QM_FIELD(EndPoints), QM_FIELD(EndCount), QM_FIELD(ForkPoints), QM_FIELD(ForkCount), QM_FIELD(ForkArms),
        QM_FIELD(IsolatedPoints), QM_FIELD(IsolatedCount), QM_FIELD(SortedIndex), QM_FIELD(Holes),
        QM_FIELD(HoleCount), QM_FIELD(HoleRuns), QM_FIELD(Spurs), QM_FIELD(SpurCount), QM_FIELD(BoxTop),
        QM_FIELD(BoxBottom), QM_FIELD(BoxLeft), QM_FIELD(BoxRight), QM_FIELD(BoxHeight), QM_FIELD(BoxWidth),
        QM_FIELD(ImageMaxSide), QM_FIELD(InkDensity), QM_FIELD(AspectRatio), QM_FIELD(UnitHeight),
        QM_FIELD(UnitWidth), QM_FIELD(Unit), QM_FIELD(RowInk), QM_FIELD(ColumnInk), QM_FIELD(RowRuns),
        QM_FIELD(ColumnRuns), QM_FIELD(RowWideRuns), QM_FIELD(ColumnWideRuns), QM_FIELD(LeftMargin),
        QM_FIELD(RightMargin), QM_FIELD(TopMargin), QM_FIELD(BottomMargin), QM_FIELD(SkeletonRowEnds),
        QM_FIELD(SkeletonColumnEnds), QM_FIELD(JunctionsSettled), QM_FIELD(PathRow), QM_FIELD(PathCol),
        QM_FIELD(TraceCount), QM_FIELD(WalkCount), QM_FIELD(TraceSide), QM_FIELD(TraceDistance),
        QM_FIELD(ChordSlope), QM_FIELD(TraceLengthRatio), QM_FIELD(ChordDirection), QM_FIELD(ChordLength),
        QM_FIELD(CrossingRow), QM_FIELD(CrossingCol), QM_FIELD(CrossingCount), QM_FIELD(ForkArmPoints),
        QM_FIELD(ForkArmCount), QM_FIELD(CursorRow), QM_FIELD(CursorCol), QM_FIELD(PrevRow), QM_FIELD(PrevCol),
        QM_FIELD(LetterSlots), QM_FIELD(VoteGated), QM_FIELD(candidateLetters), QM_FIELD(candidateCount),
        QM_FIELD(DirtyRows), QM_FIELD(DirtyCols), QM_FIELD(ExtentRows), QM_FIELD(ExtentCols), QM_FIELD(SavedRows),
        QM_FIELD(SavedCols),
    };
#undef QM_FIELD
    // Example: a byte two past the start of EndCount matches every entry up to EndCount. EndCount
    // is then the last match, and the byte is reported as "EndCount (byte 2)".
    const Field* field = &fields[0];
    for (const Field& f : fields)
        if (f.offset <= at) field = &f;
    std::string where = std::string(field->name) + " (byte " + std::to_string(at - field->offset) + ")";
    // Only the two rasters get coordinates. The offset inside the field is read as a cell index,
    // one byte per cell, in rows of Raster::Stride.
    if (field->offset == offsetof(RecognitionState, WorkRaster) ||
        field->offset == offsetof(RecognitionState, SavedRaster)) {
        // Row and column are shifted by Raster::Margin, so the first cell inside the margin reads
        // as row 0, column 0. A difference in the margin itself shows negative numbers.
        const long cell = static_cast<long>(at - field->offset);
        where += " at row " + std::to_string(cell / Raster::Stride - Raster::Margin) + ", column " +
                 std::to_string(cell % Raster::Stride - Raster::Margin);
    }
    // The differing bytes are printed as numbers, the first state's value first. The test callers
    // pass the fast run's state first.
    return where + ": " + std::to_string(x[at]) + " against " + std::to_string(y[at]);
}

}  // namespace snapshot
