// A value region of rectangles (pixman's region32), used for update, visible
// and clip regions. Coordinates are whatever the owner says they are. The
// region lives inside the value: one rectangle takes no heap at all, a copy
// allocates only the rectangles of a region of several, and a move never
// allocates.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/geometry.h"

#pragma GCC visibility push(default)

struct pixman_region32;

namespace gdi {

class Region {
public:
    Region();
    explicit Region(const RECT& rect);
    Region(const Region& other);
    Region(Region&& other) noexcept;
    Region& operator=(const Region& other);
    Region& operator=(Region&& other) noexcept;
    ~Region();

    bool IsEmpty() const;
    RECT Bounds() const;  // Empty rectangle for an empty region.
    bool Contains(POINT point) const;
    bool Intersects(const RECT& rect) const;
    // Whether every pixel of `rect` is in the region.
    bool Covers(const RECT& rect) const;
    int RectCount() const;
    std::vector<RECT> Rects() const;

    Region& Union(const Region& other);
    Region& Union(const RECT& rect);
    Region& Intersect(const Region& other);
    Region& Intersect(const RECT& rect);
    Region& Subtract(const Region& other);
    Region& Subtract(const RECT& rect);
    Region& Xor(const Region& other);
    Region& Offset(int dx, int dy);
    void Clear();

    friend bool operator==(const Region& a, const Region& b);

    pixman_region32* Raw() const;

private:
    // pixman's region32 (its bounding box and a pointer to its rectangles),
    // held here without its header; region.cpp checks the size.
    static constexpr std::size_t kStorageBytes = 4 * sizeof(int) + sizeof(void*);
    alignas(void*) unsigned char m_storage[kStorageBytes];
};

}  // namespace gdi

#pragma GCC visibility pop
