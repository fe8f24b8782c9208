// A value region of rectangles (pixman's region32), used for update, visible
// and clip regions. Coordinates are whatever the owner says they are.
#pragma once

#include <vector>

#include "platform/base/geometry.h"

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

    pixman_region32* Raw() const { return m_region; }

private:
    pixman_region32* m_region;
};

}  // namespace gdi
