// The list box with many rows: a paint costs what the visible rows cost, an
// insertion at the top one move of the row array.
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

}  // namespace
BENCHMARK_MAIN();
