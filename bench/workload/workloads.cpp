// The workloads themselves. Each fills the demo's list as it needs outside
// the timed phases, so that a phase holds only the operation it names and
// the painting and presenting that follow it.
#include "bench/workload/workloads.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "bench/counted_by_callgrind.h"
#include "bench/workload/display_link.h"
#include "bench/workload/paint_counter.h"
#include "bench/workload/workload_dialog.h"
#include "platform/framework/framework.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"

namespace bench {
namespace {

// The repeats of the timed loops; Floor's repaints and FullFrames use a tenth, 100. The row check
// for W3 and W4 in workload_main.cpp rests on this value, so the two change together.
inline constexpr int kRepeats = 1000;
// Untimed frames before W8 times its own.
inline constexpr int kWarmUpFrames = 10;

// The value goes through std::to_string, so it must be a number, and a double prints with six
// decimals.
template <class Value>
void Fact(Report& report, const char* name, const Value& value) {
    report.facts.push_back(std::string(name) + "=" + std::to_string(value));
}

// A condition that does not hold adds its text to the failures and the workload goes on, so one
// run can report several of them.
void Expect(Report& report, bool holds, const std::string& what) {
    if (!holds) report.failures.push_back(what);
}

// A row outside the list gives "(none)" instead of asking the list for it, so a check on a list
// that came out too short fails with a readable message.
std::string TextOf(CSlatline& list, int row) {
    if (row < 0 || row >= list.GetCount()) return "(none)";
    CString text;
    list.GetText(row, text);
    return static_cast<LPCTSTR>(text);
}

void ExpectText(Report& report, CSlatline& list, int row, const std::string& expected) {
    const std::string actual = TextOf(list, row);
    Expect(report, actual == expected, "row " + std::to_string(row) + " is " + actual + ", not " + expected);
}

// Runs `body` once and records its whole wall time; `operations` is stored beside the total and
// does not divide it. `body` does its own repeating and must match that count.
void TimedPhase(Report& report, const char* name, int operations, const std::function<void()>& body) {
    const auto start = std::chrono::steady_clock::now();
    {
        // The inner scope ends the counting, and dumps it under `name`, before the end time is
        // read. Under callgrind the wall time therefore includes the dump.
        CountedByCallgrind counted(name);
        body();
    }
    const auto end = std::chrono::steady_clock::now();
    report.phases.push_back({name, operations, std::chrono::duration<double, std::milli>(end - start).count()});
}

// The list and the dialog repaint synchronously: painted now and put on the
// screen now.
void RepaintNow(HWND hwnd) { ::UpdateWindow(hwnd); }

// Replaces the rows with `rows` numbered ones; 0 just empties the list. Redrawing is off while
// they are added, and the one repaint at the end happens here, so that none of it is left for the
// timed phase that follows.
void FillList(CSlatline& list, int rows) {
    list.SetRedraw(FALSE);
    list.ResetContent();
    for (int i = 0; i < rows; ++i) list.AddString(RowText(i).c_str());
    list.SetRedraw(TRUE);
    list.Invalidate();
    RepaintNow(list.GetSafeHwnd());
}

// Returns when the workload has run and the dialog has closed, since DoModal blocks until then.
// That is why the workloads can capture their report by reference and return it afterwards.
void RunInDialog(const WorkloadDialog::Workload& workload,
                 WorkloadDialog::Start start = WorkloadDialog::Start::AfterTimer) {
    WorkloadDialog dialog(workload, start);
    const INT_PTR result = dialog.DoModal();
    if (result == -1) std::fprintf(stderr, "slatline-workload: the dialog did not open\n");
}

// A workload runs inside one of the dialog's own message handlers, so what it posts waits in the
// queue until this handles it.
void Pump() { framework::Platform::Current().RunUntilIdle(); }

// The cast to unsigned char keeps a byte above 127 from being sign-extended in wParam. The
// characters are only posted: the caller pumps before it looks at their effect.
void PostChars(HWND hwnd, const std::string& text) {
    for (const char c : text) ::PostMessageA(hwnd, WM_CHAR, static_cast<unsigned char>(c), 1);
}

// The end state every list workload checks besides its own.
void CountPaints(Report& report, const PaintCount& count) {
    Fact(report, "paints", count.paints);
    Fact(report, "rows_drawn", count.rowsDrawn);
}

}  // namespace

// The number is padded to six digits, so 1000 gives "/usr/share/row-001000", and texts up to row
// 999,999 are equally long. The longest int needs 27 bytes with the terminator, within the buffer.
std::string RowText(int index) {
    char text[32];
    std::snprintf(text, sizeof text, "/usr/share/row-%06d", index);
    return text;
}

Report Start() {
    Report report("W1");
    // The whole process is what counts: no phase of its own. It ends at the
    // dialog's first idle turn, its first frame presented, with no timer's
    // wait in between.
    RunInDialog(
        [&](WorkloadDialog& dialog) {
            // The workload starts before the dialog is painted; running to idle here is what
            // brings the first frame.
            Pump();
            Fact(report, "rows", dialog.List().GetCount());
            // OnInitDialog inserts a row for each of its three queries, an empty one when a query
            // fails, so the count does not depend on the machine.
            Expect(report, dialog.List().GetCount() == 3, "the demo's three rows");
        },
        WorkloadDialog::Start::AtOnce);
    return report;
}

// Times the appending and the repaint apart: the first phase asks for no painting, and the second
// paints the full list once.
Report Append(int rows) {
    Report report("W2");
    RunInDialog([&](WorkloadDialog& dialog) {
        CSlatline& list = dialog.List();
        // Rows 0 to 9 end in the ten digits, which is why ten rows are enough.
        FillList(list, 10);  // Every character of the row texts shown once, so its glyph is rendered.
        FillList(list, 0);
        std::vector<std::string> texts;
        // The texts are made beforehand, so the phase holds the list's work and not the
        // formatting.
        for (int i = 0; i < rows; ++i) texts.push_back(RowText(i));
        TimedPhase(report, "append", rows, [&] {
            for (const std::string& text : texts) list.AddString(text.c_str());
        });
        // Counted from here: the counter's link would lie on every appended row's way down the chain.
        PaintCounter counter(list.GetSafeHwnd(), dialog.GetSafeHwnd());
        TimedPhase(report, "repaint", 1, [&] {
            list.Invalidate();
            RepaintNow(list.GetSafeHwnd());
        });
        Fact(report, "rows", list.GetCount());
        Fact(report, "top", list.GetTopIndex());
        CountPaints(report, counter.Count());
        Expect(report, list.GetCount() == rows, "the appended rows");
        ExpectText(report, list, rows - 1, RowText(rows - 1));
        Expect(report, list.GetTopIndex() == 0, "the top row stays");
        // One Invalidate and one update must give a single WM_PAINT, whatever the number of rows.
        // The rows drawn are reported but not checked.
        Expect(report, counter.Count().paints == 1, "one paint of the list");
    });
    return report;
}

// Moves the middle row down kRepeats times, painting after each move. `rows` must be above 2,000,
// as main ensures: with 2,001 the row starts at 1000 and ends at 2000, the last one.
Report MoveDown(int rows) {
    Report report("W3");
    RunInDialog([&](WorkloadDialog& dialog) {
        CSlatline& list = dialog.List();
        FillList(list, rows);
        // Selected and painted before the phase, so the jump to the middle of the list is not
        // charged to the first move.
        list.SetCurSel(rows / 2);
        RepaintNow(list.GetSafeHwnd());
        PaintCounter counter(list.GetSafeHwnd(), dialog.GetSafeHwnd());
        TimedPhase(report, "move-repaint", kRepeats, [&] {
            for (int i = 0; i < kRepeats; ++i) {
                // The selection is read again each time because it should travel with the row. If
                // it stayed behind, the later moves would take other rows and the checks below
                // would fail.
                list.MoveItemDown(list.GetCurSel());
                RepaintNow(list.GetSafeHwnd());
            }
        });
        // With 100,000 rows the row starts at 50,000 and ends at 51,000.
        const int moved = rows / 2 + kRepeats;
        Fact(report, "selected", list.GetCurSel());
        Fact(report, "top", list.GetTopIndex());
        CountPaints(report, counter.Count());
        Expect(report, list.GetCurSel() == moved, "the moved row selected");
        ExpectText(report, list, moved, RowText(rows / 2));
        // Each row passed goes up by one place, so the last one passed, once at `moved`, is now
        // just above.
        ExpectText(report, list, moved - 1, RowText(moved));
        RECT row;
        RECT client;
        list.GetItemRect(moved, &row);
        list.GetClientRect(&client);
        // The row has travelled much further than the list is high, so it is in view only if the
        // list scrolled along with the selection.
        Expect(report, row.top >= 0 && row.bottom <= client.bottom, "the moved row in view");
        Expect(report, counter.Count().paints == kRepeats, "one paint per move");
    });
    return report;
}

// Deletes the top row kRepeats times, painting after each. What was row 1000 must then be row 0,
// with the list still at its top.
Report DeleteFirst(int rows) {
    Report report("W4");
    RunInDialog([&](WorkloadDialog& dialog) {
        CSlatline& list = dialog.List();
        FillList(list, rows);
        // In place during the phase, unlike in Append, because the paints to count happen there;
        // the cost of its link is part of the figure.
        PaintCounter counter(list.GetSafeHwnd(), dialog.GetSafeHwnd());
        TimedPhase(report, "delete-repaint", kRepeats, [&] {
            for (int i = 0; i < kRepeats; ++i) {
                list.DeleteString(0);
                RepaintNow(list.GetSafeHwnd());
            }
        });
        Fact(report, "rows", list.GetCount());
        Fact(report, "top", list.GetTopIndex());
        CountPaints(report, counter.Count());
        Expect(report, list.GetCount() == rows - kRepeats, "the rows left");
        ExpectText(report, list, 0, RowText(kRepeats));
        Expect(report, list.GetTopIndex() == 0, "the top row stays");
        Expect(report, counter.Count().paints == kRepeats, "one paint per delete");
    });
    return report;
}

// Drives the in-place edit through posted input, as a user would: F2 opens it, ten characters
// replace the text, Enter ends it. Then it times typing into plain edit controls holding a short
// and a long text.
Report EditCycles() {
    Report report("W5");
    RunInDialog([&](WorkloadDialog& dialog) {
        CSlatline& list = dialog.List();
        const HWND hwnd = list.GetSafeHwnd();
        RECT first;
        list.GetItemRect(0, &first);
        // A point 20 pixels into the first row at half its height; the click there selects the row
        // that F2 will edit.
        const LPARAM inFirst = MAKELPARAM(first.left + 20, (first.top + first.bottom) / 2);
        ::PostMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, inFirst);
        ::PostMessageA(hwnd, WM_LBUTTONUP, 0, inFirst);
        Pump();
        // Declared outside the phase because the last text, "edit000999", is compared with row 0
        // afterwards.
        char typed[16] = {};
        TimedPhase(report, "edit-cycle", kRepeats, [&] {
            for (int i = 0; i < kRepeats; ++i) {
                ::PostMessageA(hwnd, WM_KEYDOWN, VK_F2, 1);
                // F2 must be handled before GetFocus is asked, since the focus is how the new edit
                // is found.
                Pump();
                std::snprintf(typed, sizeof typed, "edit%06d", i);
                const HWND edit = ::GetFocus();
                PostChars(edit, typed);
                ::PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
                Pump();
            }
        });
        Fact(report, "rows", list.GetCount());
        // Editing a row must neither add nor remove one.
        Expect(report, list.GetCount() == 3, "the demo's three rows");
        ExpectText(report, list, 0, typed);
        Expect(report, ::GetFocus() == hwnd, "the focus back on the list");

        // One character typed at the end of a long text, with its painting:
        // in a multi-line edit, lines of rows; in a single-line edit (as the
        // in-place edit is), the rows on one line.
        struct Typing {
            DWORD style;
            int height;
            const char* separator;
            const char* phase;
        };
        for (const Typing typing :
             {Typing{ES_MULTILINE, 200, "\r\n", "type"}, Typing{ES_AUTOHSCROLL, 20, " ", "line"}}) {
            const HWND edit =
                ::CreateWindowExA(0, WC_EDIT, "", WS_CHILD | WS_VISIBLE | WS_BORDER | typing.style, 10, 10, 300,
                                  typing.height, dialog.GetSafeHwnd(), HMENU(), HINSTANCE(), nullptr);
            ::SendMessageA(edit, EM_LIMITTEXT, 0, 0);
            // The same edit takes 1 KiB and then 1 MiB, so the two phases show how the cost of a
            // character depends on the length of the text before it.
            for (const int kib : {1, 1024}) {
                std::string text;
                // The size reached so far serves as the row number, which keeps the rows
                // different: with "\r\n" the first is row 0 and the second row 23. The resize then
                // cuts the text to the exact size.
                while (text.size() < static_cast<std::size_t>(kib) * 1024)
                    text += RowText(static_cast<int>(text.size())) + typing.separator;
                text.resize(static_cast<std::size_t>(kib) * 1024);
                ::SetWindowTextA(edit, text.c_str());
                ::SetFocus(edit);
                ::SendMessageA(edit, EM_SETSEL, text.size(), text.size());
                // Setting the long text and painting it are finished here, before the clock
                // starts.
                Pump();
                const int characters = 10;
                const std::string phase = std::string(typing.phase) + (kib == 1 ? "-1KiB" : "-1MiB");
                TimedPhase(report, phase.c_str(), characters, [&] {
                    // Pumped after each character, so that each has its own painting; ten posted
                    // together could share one.
                    for (int i = 0; i < characters; ++i) {
                        PostChars(edit, "x");
                        Pump();
                    }
                });
                const int length = ::GetWindowTextLengthA(edit);
                // 1,024 characters must have become 1,034; a character refused or sent elsewhere
                // shows as a shorter length.
                Expect(report, length == static_cast<int>(text.size()) + characters,
                       phase + ": typed into " + std::to_string(kib) + " KiB: " + std::to_string(length));
            }
            ::DestroyWindow(edit);
        }
    });
    return report;
}

// Measures the least a repaint could cost, filling or copying a buffer of the dialog's size at
// four bytes a pixel, and then real repaints to set beside it.
Report Floor() {
    Report report("W6");
    RunInDialog([&](WorkloadDialog& dialog) {
        RECT window;
        ::GetWindowRect(dialog.GetSafeHwnd(), &window);
        const std::size_t bytes =
            static_cast<std::size_t>(window.right - window.left) * (window.bottom - window.top) * 4;
        std::vector<unsigned char> from(bytes, 1);
        std::vector<unsigned char> to(bytes);
        TimedPhase(report, "memset", kRepeats, [&] {
            for (int i = 0; i < kRepeats; ++i) {
                // memset keeps the low byte of `i`, so the last round leaves 999 mod 256 = 231 in
                // the buffer. The 1 checked at the end can thus come only from the copy.
                std::memset(to.data(), i, bytes);
                // Tells the compiler that the buffer may be read here; otherwise it could drop
                // writes that the next round overwrites.
                asm volatile("" : : "r"(to.data()) : "memory");
            }
        });
        TimedPhase(report, "memcpy", kRepeats, [&] {
            for (int i = 0; i < kRepeats; ++i) {
                std::memcpy(to.data(), from.data(), bytes);
                asm volatile("" : : "r"(to.data()) : "memory");
            }
        });
        // The whole dialog drawn again, frame and children included, as the
        // figure the floor is compared with.
        const HWND hwnd = dialog.GetSafeHwnd();
        const int repaints = kRepeats / 10;
        TimedPhase(report, "dialog-repaint", repaints, [&] {
            for (int i = 0; i < repaints; ++i) {
                ::RedrawWindow(hwnd, nullptr, HRGN(), RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
                // RedrawWindow without RDW_UPDATENOW only marks the area; the painting happens
                // here.
                RepaintNow(hwnd);
            }
        });
        Fact(report, "bytes", bytes);
        Expect(report, to[bytes - 1] == 1, "the copy arrived");
    });
    return report;
}

namespace {

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A millisecond on the host's clock: the headless host's moves only when told.
void LetTimePass() {
    if (auto* headless = dynamic_cast<host::HeadlessHost*>(&framework::Platform::Current().Host())) {
        headless->AdvanceTime(1);
    } else {
        // Other hosts' clocks run by themselves, so a short sleep is enough and keeps the waiting
        // loop from spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The pointer relayed to a tip as a move over `list` at `client`.
void PointerAt(CToolTipCtrl& tip, CSlatline& list, POINT client) {
    // The message is built by hand and given to the tip alone, not posted, so the list gets no
    // mouse move from it.
    MSG msg{};
    msg.hwnd = list.GetSafeHwnd();
    msg.message = WM_MOUSEMOVE;
    msg.lParam = MAKELPARAM(client.x, client.y);
    tip.RelayEvent(&msg);
}

}  // namespace

// Shows a tip `shows` times, alternating between two tools, and keeps the first show apart from
// the rest. `shows` must be at least 2, as main ensures, because the averages divide by shows - 1.
Report TipShows(int shows) {
    Report report("W7");
    RunInDialog([&](WorkloadDialog& dialog) {
        CSlatline& list = dialog.List();
        RECT client;
        list.GetClientRect(&client);
        const LONG middle = client.right / 2;
        // The two tools split the list into a left and a right half, so successive shows differ in
        // place and text.
        const RECT tools[] = {{0, 0, middle, client.bottom}, {middle, 0, client.right, client.bottom}};
        const char* texts[] = {"Add a new folder to the list", "Delete"};
        CToolTipCtrl tip;
        tip.Create(&dialog);
        for (UINT_PTR id = 1; id <= 2; ++id) tip.AddTool(&list, texts[id - 1], &tools[id - 1], id);
        tip.SendMessage(TTM_SETDELAYTIME, TTDT_INITIAL, 0);
        Pump();
        double firstMs = 0;
        double restMs = 0;
        unsigned long requests[2] = {};  // The first show's, then the others'.
        unsigned long roundTrips[2] = {};
        int shown = 0;
        for (int i = 0; i < shows; ++i) {
            const RECT& tool = tools[i % 2];
            PointerAt(tip, list, POINT{(tool.left + tool.right) / 2, client.bottom / 2});
            // The show timer's message, taken when it is due; the wait for it
            // is the tip's delay, not its cost.
            MSG due{};
            const auto waitStart = std::chrono::steady_clock::now();
            // Only the tip's WM_TIMER is taken; other messages stay queued. The limit is a second
            // of real time on every host, so a timer that never comes ends as a failed count and
            // not as a hang.
            while (!::PeekMessageA(&due, tip.GetSafeHwnd(), WM_TIMER, WM_TIMER, PM_REMOVE) && MsSince(waitStart) < 1000)
                LetTimePass();
            const unsigned long requestsBefore = DisplayRequests();
            const unsigned long tripsBefore = DisplayRoundTrips();
            const auto start = std::chrono::steady_clock::now();
            {
                // Shows without a name add to the next named one. Of 200 shows, the first is
                // dumped as "first-tip" and the last dumps all 199 others as "tip", matching the
                // operations reported below.
                const CountedByCallgrind counted(i == 0 ? "first-tip" : i == shows - 1 ? "tip" : nullptr);
                ::DispatchMessageA(&due);
                RepaintNow(tip.GetSafeHwnd());
            }
            // Read before WaitForDisplay, whose own request and round trip would otherwise be
            // counted as the tip's.
            requests[i == 0 ? 0 : 1] += DisplayRequests() - requestsBefore;
            roundTrips[i == 0 ? 0 : 1] += DisplayRoundTrips() - tripsBefore;
            WaitForDisplay();  // On the screen: the end of the show.
            (i == 0 ? firstMs : restMs) += MsSince(start);
            if (::IsWindowVisible(tip.GetSafeHwnd())) ++shown;
            PointerAt(tip, list, POINT{client.right + 1, client.bottom + 1});  // Off both tools: the tip hides.
            Pump();
        }
        // Added by hand, because the time is summed over separate shows and TimedPhase would take
        // in the waits between them.
        report.phases.push_back({"first-tip", 1, firstMs});
        report.phases.push_back({"tip", shows - 1, restMs});
        Fact(report, "shown", shown);
        Fact(report, "first_requests", requests[0]);
        Fact(report, "first_round_trips", roundTrips[0]);
        Fact(report, "requests_per_show", static_cast<double>(requests[1]) / (shows - 1));
        Fact(report, "round_trips_per_show", static_cast<double>(roundTrips[1]) / (shows - 1));
        Expect(report, shown == shows, "every tip shown");
        Expect(report, !::IsWindowVisible(tip.GetSafeHwnd()), "the last tip hidden");
    });
    return report;
}

// Times whole frames of the dialog at `size` beside a plain copy of as many bytes, then the
// repaint of a single list row.
Report FullFrames(SIZE size) {
    Report report("W8");
    RunInDialog([&](WorkloadDialog& dialog) {
        const HWND hwnd = dialog.GetSafeHwnd();
        ::SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        // The resize and its first painting reach the screen before anything is timed.
        RepaintNow(hwnd);
        WaitForDisplay();
        RECT window;
        ::GetWindowRect(hwnd, &window);
        // At 1280 x 1024 this is 5,242,880 bytes.
        const std::size_t bytes =
            static_cast<std::size_t>(window.right - window.left) * (window.bottom - window.top) * 4;
        std::vector<unsigned char> from(bytes, 1);
        std::vector<unsigned char> to(bytes);
        const int repeats = kRepeats / 10;
        TimedPhase(report, "memcpy", repeats, [&] {
            for (int i = 0; i < repeats; ++i) {
                std::memcpy(to.data(), from.data(), bytes);
                asm volatile("" : : "r"(to.data()) : "memory");
            }
        });
        const auto drawFrame = [&] {
            ::RedrawWindow(hwnd, nullptr, HRGN(), RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
            RepaintNow(hwnd);
        };
        // Without `onDisplay` the phase covers drawing and handing over the frames; with it, each
        // frame also waits until the server has done it.
        const auto frames = [&](const char* name, bool onDisplay) {
            TimedPhase(report, name, repeats, [&] {
                for (int i = 0; i < repeats; ++i) {
                    drawFrame();
                    if (onDisplay) WaitForDisplay();
                }
            });
        };
        // Frames back to back make the host's spare images once, at the
        // window's size: that is the start of a stream of frames, not a frame.
        for (int i = 0; i < kWarmUpFrames; ++i) drawFrame();
        // Lets the server finish the warm-up frames, so the first timed one does not queue behind
        // them.
        WaitForDisplay();
        frames("frame", false);
        frames("frame-on-display", true);
        // One row of the list, as a selection moving by one row changes it.
        CSlatline& list = dialog.List();
        RECT row;
        list.GetItemRect(0, &row);
        const unsigned long requestsBefore = DisplayRequests();
        TimedPhase(report, "row", repeats, [&] {
            for (int i = 0; i < repeats; ++i) {
                list.InvalidateRect(&row, TRUE);
                RepaintNow(list.GetSafeHwnd());
            }
        });
        // The count is taken before the wait below, which makes a request of its own.
        Fact(report, "requests_per_row", static_cast<double>(DisplayRequests() - requestsBefore) / repeats);
        WaitForDisplay();
        Fact(report, "bytes", bytes);
        // The size asked for may not be the size granted; figures for another size must not pass
        // as this one's.
        Expect(report, window.right - window.left == size.cx && window.bottom - window.top == size.cy,
               "the dialog at the frame's size");
        Expect(report, to[bytes - 1] == 1, "the copy arrived");
    });
    return report;
}

}  // namespace bench
