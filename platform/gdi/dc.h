// Device contexts inside the engine: resolving a DC handle and giving a
// memory DC the surface of the bitmap selected into it.
#pragma once

#include "platform/gdi/engine_state.h"

namespace gdi {

// The DC a handle names, or null for a null or stale handle.
DeviceContext* ResolveDc(HDC dc);

// Makes the bitmap the memory DC's target: its surface, its depth, a visible
// region of the whole bitmap.
void AttachBitmap(DeviceContext& dc, HBITMAP handle, BitmapObject& bitmap);

// True when a DC has the object selected now or in a saved state.
bool IsSelectedAnywhere(HGDIOBJ object);

}  // namespace gdi
