// A folder of 10,000 sub-folders in the folder-browse dialog: expanding it
// (reading the folder, sorting, inserting the items, drawing the visible
// ones) should fit a frame's time budget, about 16 ms. Reading and sorting
// alone are measured too, to tell the shell's part from the tree's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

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

// Each iteration opens the dialog on the folder, still collapsed, and times
// its expansion up to the end of the repaint.
void ExpandTenThousandFolders(benchmark::State& state) {
    const BigFolder folder(10000);
    host::HeadlessHost host;
    user::Instance instance{host};
    RegisterBuiltInControls();
    for (auto _ : state) {
        double seconds = 0;
        int shown = 0;
        host.AddStep([&] {
            const HWND dialog = FindWindowExA(HWND(), HWND(), WC_DIALOG, "Browse for Folder");
            const HWND tree = FindWindowExA(dialog, HWND(), WC_TREEVIEW, nullptr);
            SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(folder.Path().c_str()));
            UpdateWindow(tree);
            const LRESULT item = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0);
            const auto start = std::chrono::steady_clock::now();
            SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, item);
            UpdateWindow(tree);
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            for (LRESULT child = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, item); child;
                 child = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, child)) {
                ++shown;
            }
            EndDialog(dialog, IDCANCEL);
        });
        BROWSEINFOA info;
        SHBrowseForFolderA(&info);
        if (shown != 10000) state.SkipWithError("the folder did not expand to its 10,000 sub-folders");
        state.SetIterationTime(seconds);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(ExpandTenThousandFolders)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
