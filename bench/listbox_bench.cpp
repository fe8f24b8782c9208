// The list box with many rows: a paint costs what the visible rows cost; an
// insertion, a deletion or a move of a row costs O(log N) and shifts no
// other row; scrolling by a row moves the pixels and draws one row.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/controls/api/builtin_classes.h"
#include "platform/controls/controls.h"
#include "platform/host/headless/headless_host.h"
#include "platform/user/instance.h"
#include "platform/user/user.h"

namespace {

struct Scene {
    explicit Scene(int rows) {
        RegisterBuiltInControls();
        list = CreateWindowExA(0, WC_LISTBOX, "", WS_POPUP | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0, 0, 300,
                               400, HWND(), HMENU(), HINSTANCE(), nullptr);
        for (int i = 0; i < rows; ++i) {
            const std::string text = "C:\\Program Files\\Slatline\\row " + std::to_string(i);
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(rows / 2), 0);
        instance.RunUntilIdle();
    }
    host::HeadlessHost host;
    user::Instance instance{host};
    HWND list;
};

void PaintList(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        InvalidateRect(scene.list, nullptr, TRUE);
        UpdateWindow(scene.list);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PaintList)->Arg(100)->Arg(100000);

void InsertAtTheTop(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SendMessageA(scene.list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("inserted"));
        SendMessageA(scene.list, LB_DELETESTRING, 0, 0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(InsertAtTheTop)->Arg(100)->Arg(100000);

// A row moved down one place as the list control's swap does it: both rows
// deleted and inserted again.
void SwapTwoRows(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    const WPARAM middle = static_cast<WPARAM>(state.range(0) / 2);
    for (auto _ : state) {
        SendMessageA(scene.list, LB_DELETESTRING, middle, 0);
        SendMessageA(scene.list, LB_INSERTSTRING, middle, reinterpret_cast<LPARAM>("second"));
        SendMessageA(scene.list, LB_DELETESTRING, middle + 1, 0);
        SendMessageA(scene.list, LB_INSERTSTRING, middle + 1, reinterpret_cast<LPARAM>("first"));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SwapTwoRows)->Arg(100)->Arg(100000);

void ScrollOneRow(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    int step = 1;
    for (auto _ : state) {
        const LRESULT top = SendMessageA(scene.list, LB_GETTOPINDEX, 0, 0);
        SendMessageA(scene.list, LB_SETTOPINDEX, static_cast<WPARAM>(top + step), 0);
        UpdateWindow(scene.list);
        step = -step;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ScrollOneRow)->Arg(100)->Arg(100000);

}  // namespace
BENCHMARK_MAIN();
