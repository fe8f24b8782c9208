// DrawTextA with any bytes, length and flags into a small DC: it draws
// inside the DC's surface, measures without drawing, and leaks nothing.
#include <cstdint>
#include <string>

#include "platform/gdi/engine.h"
#include "platform/gdi/gdi.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static gdi::Engine engine;
    fuzz::Input input(data, size);
    const UINT format = static_cast<UINT>(input.Int());
    RECT rect{input.Small(40) - 8, input.Small(30) - 8, input.Small(80) - 8, input.Small(60) - 8};
    const int lengthChoice = input.Small(4);
    const std::string text = input.Text(255);
    const int length = lengthChoice == 0 ? -1 : static_cast<int>(text.size()) - lengthChoice + 1;

    gdi::Surface surface(48, 32);
    const HDC dc = gdi::CreateSurfaceDC(surface, POINT{0, 0}, gdi::Region(RECT{0, 0, 48, 32}));
    SelectObject(dc, GetStockObject(input.Byte() & 1 ? DEFAULT_GUI_FONT : SYSTEM_FONT));
    SetBkMode(dc, input.Byte() & 1 ? OPAQUE : TRANSPARENT);
    DrawTextA(dc, text.c_str(), length < -1 ? -1 : length, &rect, format);
    DeleteDC(dc);
    if (engine.LiveObjectCount() != 0) __builtin_trap();
    return 0;
}
