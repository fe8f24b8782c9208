// The workloads W1 to W8: each runs in the demo's dialog on whatever
// host is current, times its phases and checks its own end state.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/geometry.h"

namespace bench {

struct Phase {
    std::string name;
    int operations = 1;
    double wallMs = 0;
};

struct Report {
    Report() = default;
    explicit Report(std::string name) : workload(std::move(name)) {}

    std::string workload;
    std::vector<Phase> phases;
    std::vector<std::string> facts;     // "name=value", what the check saw.
    std::vector<std::string> failures;  // The end state differs from the expected one.
    bool Passed() const { return failures.empty(); }
};

// The row texts every workload fills the list with.
std::string RowText(int index);

// W1: the dialog's first frame presented, then the end; timed and counted
// as the whole process, from outside.
Report Start();
// W2: `rows` rows appended one call each, then one synchronous repaint presented.
Report Append(int rows);
// W3: at `rows` rows (100,000 unless told), the middle row
// selected and moved down 1,000 times, each move followed by a synchronous
// repaint presented.
Report MoveDown(int rows);
// W4: at `rows` rows, row 0 deleted 1,000 times, each followed by a repaint.
Report DeleteFirst(int rows);
// W5: 1,000 edit cycles (F2, ten characters, Enter) with their painting, then
// one character typed into an edit holding 1 KiB and one holding 1 MiB.
Report EditCycles();
// W6: the floor: memset and memcpy of a surface of the dialog's size; and
// one full repaint of the dialog to compare with it.
Report Floor();
// W7: a tool tip over the dialog's list shown `shows` times, two tools in
// turn, each show from its timer's message to its pixels on the screen; the
// first show apart from the others.
Report TipShows(int shows);
// W8: the dialog at `size`, its whole frame drawn and presented again (with
// and without waiting for the server to show it), against a memcpy of its
// pixels; then one row of the list drawn and presented again.
Report FullFrames(SIZE size);

}  // namespace bench
