// A folder of 10,000 or 100,000 sub-folders in the folder-browse dialog:
// expanding it (reading the folder, sorting, inserting the first batch,
// drawing the visible rows) and each later batch should fit well within a
// pause a person notices. Reading and sorting alone are measured too, to
// tell the shell's part from the tree's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/counted_by_callgrind.h"
#include "platform/controls/api/builtin_classes.h"
#include "platform/controls/controls.h"
#include "platform/host/headless/headless_host.h"
#include "platform/shell/namespace.h"
#include "platform/shell/shell.h"
#include "platform/user/instance.h"

namespace {

// A temporary folder holding `count` sub-folders, removed at the end.
class BigFolder {
public:
    explicit BigFolder(int count) {
        std::string pattern = (std::filesystem::temp_directory_path() / "slatline-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        m_root = pattern;
        m_path = m_root + "/big";
        for (int i = 0; i < count; ++i) std::filesystem::create_directories(m_path + "/folder " + std::to_string(i));
    }
    ~BigFolder() { std::filesystem::remove_all(m_root); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_root;
    std::string m_path;
};

void ListTenThousandFolders(benchmark::State& state) {
    const BigFolder folder(10000);
    const shell::IdBytes list =
        shell::Append(shell::EmptyList(), shell::ItemId{shell::ItemKind::Place, "big", folder.Path()});
    for (auto _ : state) benchmark::DoNotOptimize(shell::ListFolders(list));
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(ListTenThousandFolders)->Unit(benchmark::kMillisecond);

int ChildCount(HWND tree, LRESULT item) {
    int count = 0;
    for (LRESULT child = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, item); child;
         child = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, child)) {
        ++count;
    }
    return count;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration opens the dialog on a folder of N sub-folders, still
// collapsed, and times its expansion up to the end of the repaint that
// shows its first rows (the iteration's time, counted by callgrind when it
// runs under it with --collect-atstart=no). Then the clock moves on and the
// rest of the folders come in batches: the longest batch is the longest the
// dialog leaves input waiting ("longest_batch_ms"), all of them together
// "listed_ms".
void ExpandFolders(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const BigFolder folder(count);
    host::HeadlessHost host;
    user::Instance instance{host};
    RegisterBuiltInControls();
    double longestBatch = 0;
    double listed = 0;
    for (auto _ : state) {
        double seconds = 0;
        int shownFirst = 0;
        int shown = 0;
        host.AddStep([&] {
            const HWND dialog = FindWindowExA(HWND(), HWND(), WC_DIALOG, "Browse for Folder");
            const HWND tree = FindWindowExA(dialog, HWND(), WC_TREEVIEW, nullptr);
            SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(folder.Path().c_str()));
            UpdateWindow(tree);
            const LRESULT item = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0);
            const auto start = std::chrono::steady_clock::now();
            {
                const bench::CountedByCallgrind counted("expand");
                SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, item);
                UpdateWindow(tree);
            }
            seconds = SecondsSince(start);
            shownFirst = ChildCount(tree, item);
            const auto listing = std::chrono::steady_clock::now();
            for (int turn = 0; turn < 10000 && ChildCount(tree, item) < count; ++turn) {
                host.AdvanceTime(20);
                MSG msg;
                while (PeekMessageA(&msg, HWND(), 0, 0, PM_REMOVE)) {
                    const auto batch = std::chrono::steady_clock::now();
                    DispatchMessageA(&msg);
                    UpdateWindow(tree);
                    longestBatch = std::max(longestBatch, SecondsSince(batch) * 1000);
                }
            }
            listed = SecondsSince(listing) * 1000;
            shown = ChildCount(tree, item);
            EndDialog(dialog, IDCANCEL);
        });
        BROWSEINFOA info{};
        SHBrowseForFolderA(&info);
        if (shown != count) state.SkipWithError("the folder did not list all its sub-folders");
        if (shownFirst <= 0 || shownFirst >= count) state.SkipWithError("the expansion showed no first batch alone");
        state.SetIterationTime(seconds);
    }
    state.counters["longest_batch_ms"] = longestBatch;
    state.counters["listed_ms"] = listed;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ExpandFolders)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
