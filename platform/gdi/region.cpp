// Region: a value type over pixman's region32.
#include "platform/gdi/region.h"

#include <pixman.h>

#include <utility>

namespace gdi {

namespace {

pixman_box32_t BoxOf(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

bool HasArea(const RECT& rect) { return rect.right > rect.left && rect.bottom > rect.top; }

// A region of one rectangle; pixman takes a width and height, and an empty
// rectangle gives the empty region.
void InitRect(pixman_region32_t* region, const RECT& rect) {
    if (HasArea(rect)) {
        pixman_region32_init_rect(region, rect.left, rect.top, static_cast<unsigned>(rect.right - rect.left),
                                  static_cast<unsigned>(rect.bottom - rect.top));
    } else {
        pixman_region32_init(region);
    }
}

}  // namespace

Region::Region() : m_region(new pixman_region32_t) { pixman_region32_init(m_region); }

Region::Region(const RECT& rect) : m_region(new pixman_region32_t) { InitRect(m_region, rect); }

Region::Region(const Region& other) : Region() { pixman_region32_copy(m_region, other.m_region); }

Region::Region(Region&& other) noexcept : Region() { std::swap(m_region, other.m_region); }

Region& Region::operator=(const Region& other) {
    if (this != &other) pixman_region32_copy(m_region, other.m_region);
    return *this;
}

Region& Region::operator=(Region&& other) noexcept {
    std::swap(m_region, other.m_region);
    return *this;
}

Region::~Region() {
    pixman_region32_fini(m_region);
    delete m_region;
}

bool Region::IsEmpty() const { return !pixman_region32_not_empty(m_region); }

RECT Region::Bounds() const {
    if (IsEmpty()) return {};
    const pixman_box32_t* box = pixman_region32_extents(m_region);
    return {box->x1, box->y1, box->x2, box->y2};
}

bool Region::Contains(POINT point) const {
    return pixman_region32_contains_point(m_region, point.x, point.y, nullptr) != 0;
}

bool Region::Intersects(const RECT& rect) const {
    if (!HasArea(rect)) return false;
    pixman_box32_t box = BoxOf(rect);
    return pixman_region32_contains_rectangle(m_region, &box) != PIXMAN_REGION_OUT;
}

std::vector<RECT> Region::Rects() const {
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(m_region, &count);
    std::vector<RECT> rects;
    rects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) rects.push_back({boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
    return rects;
}

Region& Region::Union(const Region& other) {
    pixman_region32_union(m_region, m_region, other.m_region);
    return *this;
}

Region& Region::Union(const RECT& rect) {
    if (HasArea(rect)) {
        pixman_region32_union_rect(m_region, m_region, rect.left, rect.top,
                                   static_cast<unsigned>(rect.right - rect.left),
                                   static_cast<unsigned>(rect.bottom - rect.top));
    }
    return *this;
}

Region& Region::Intersect(const Region& other) {
    pixman_region32_intersect(m_region, m_region, other.m_region);
    return *this;
}

Region& Region::Intersect(const RECT& rect) { return Intersect(Region(rect)); }

Region& Region::Subtract(const Region& other) {
    pixman_region32_subtract(m_region, m_region, other.m_region);
    return *this;
}

Region& Region::Subtract(const RECT& rect) { return Subtract(Region(rect)); }

Region& Region::Xor(const Region& other) {
    Region both(*this);
    both.Intersect(other);
    Union(other);
    return Subtract(both);
}

Region& Region::Offset(int dx, int dy) {
    pixman_region32_translate(m_region, dx, dy);
    return *this;
}

void Region::Clear() { pixman_region32_clear(m_region); }

bool operator==(const Region& a, const Region& b) { return pixman_region32_equal(a.m_region, b.m_region) != 0; }

}  // namespace gdi
