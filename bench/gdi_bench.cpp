// The drawing engine's hot paths: filling a row, drawing a row's text,
// copying an off-screen picture to a window.
#include <benchmark/benchmark.h>

#include <utility>

#include "platform/gdi/engine.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/scopes.h"

namespace {

// The surface, the clip region and the copied picture share this size, so a full copy moves 400 x
// 300 = 120,000 pixels an iteration.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// Members are built in the order written and destroyed in reverse: the engine exists before
// anything is drawn, and the DC goes before the surface it draws on. The clip region spans the
// whole surface, so no benchmark's drawing is cut short by it.
struct Scene {
    gdi::Engine engine;
    gdi::Surface surface{kWidth, kHeight};
    gdi::OwnedDC dc{gdi::CreateSurfaceDC(surface, POINT{0, 0}, gdi::Region(RECT{0, 0, kWidth, kHeight}))};
};

void FillRow(benchmark::State& state) {
    Scene scene;
    // Right and bottom are exclusive: the row is 400 pixels wide and 26 - 10 = 16 high.
    const RECT row{0, 10, kWidth, 26};
    for (auto _ : state) FillRect(scene.dc.Get(), &row, SysColorBrushValue(COLOR_ACTIVECAPTION));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FillRow);

void DrawRowText(benchmark::State& state) {
    Scene scene;
    SelectObject(scene.dc.Get(), GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(scene.dc.Get(), TRANSPARENT);
    // DrawTextA takes a non-const rectangle. Without DT_CALCRECT it leaves the rectangle alone, so
    // every iteration draws in the same place.
    RECT row{8, 10, kWidth, 26};
    for (auto _ : state)
        DrawTextA(scene.dc.Get(), "C:\\Program Files\\Slatline\\bin", -1, &row, DT_SINGLELINE | DT_VCENTER);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DrawRowText);

void BlitWindow(benchmark::State& state) {
    Scene scene;
    // Declared in this order so that at the end the selection goes first, then the bitmap, then
    // the DC: a bitmap must not be deleted while a DC still has it selected. The bitmap is made
    // compatible with the scene's DC because a new memory DC holds only a monochrome one.
    gdi::OwnedDC memory(CreateCompatibleDC(scene.dc.Get()));
    gdi::OwnedObject<HBITMAP> bitmap(CreateCompatibleBitmap(scene.dc.Get(), kWidth, kHeight));
    gdi::ScopedSelect selected(memory.Get(), bitmap.Get());
    for (auto _ : state) BitBlt(scene.dc.Get(), 0, 0, kWidth, kHeight, memory.Get(), 0, 0, SRCCOPY);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BlitWindow);

// Update and clip regions are values, copied and moved as windows are
// invalidated and painted: one rectangle, and a rectangle with a hole.
gdi::Region RegionOfShape(int shape) {
    gdi::Region region(RECT{0, 0, kWidth, kHeight});
    // The hole lies wholly inside the outer rectangle, so what remains cannot be held as one
    // rectangle.
    if (shape == 1) region.Subtract(RECT{100, 100, 200, 150});
    return region;
}

void RegionCopy(benchmark::State& state) {
    const gdi::Region source = RegionOfShape(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The copy lives for one iteration, so its destruction is timed along with its
        // construction.
        gdi::Region copy(source);
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RegionCopy)->Arg(0)->Arg(1);

void RegionMove(benchmark::State& state) {
    gdi::Region region = RegionOfShape(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Moved out and back again, so each iteration starts with the shape in place; one item is
        // therefore two moves, a construction and an assignment.
        gdi::Region moved(std::move(region));
        region = std::move(moved);
        benchmark::DoNotOptimize(region);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RegionMove)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
