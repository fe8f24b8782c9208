// Region: a value type over pixman's region32.
#include "platform/gdi/region.h"

#include <pixman.h>

#include <new>

namespace gdi {

namespace {

// Wraps a pixman region, built in place in the object's own bytes, as a copyable and movable set
// of pixels. Each constructor leaves an initialised region there and the destructor releases it,
// so the other methods can pass the storage straight to pixman. Rectangles are half-open, and one
// without area counts as empty throughout. The combining methods change the region itself and
// return it, so calls can be chained.
pixman_box32_t BoxOf(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

bool HasArea(const RECT& rect) { return rect.right > rect.left && rect.bottom > rect.top; }

// A region of one rectangle; pixman takes a width and height, and an empty
// rectangle gives the empty region.
void InitRect(pixman_region32_t* region, const RECT& rect) {
    // The test must come before the casts: a width of -1 would turn into 4294967295 as unsigned.
    if (HasArea(rect)) {
        pixman_region32_init_rect(region, rect.left, rect.top, static_cast<unsigned>(rect.right - rect.left),
                                  static_cast<unsigned>(rect.bottom - rect.top));
    } else {
        pixman_region32_init(region);
    }
}

}  // namespace

// The header only reserves raw bytes, so this stops the build if pixman's struct no longer matches
// them in size or alignment.
static_assert(sizeof(pixman_region32_t) == sizeof(Region) && alignof(pixman_region32_t) <= alignof(Region),
              "a region holds exactly one pixman region32");

// Casts const away because pixman's calls take plain pointers; a const method must therefore pass
// the result only to calls that read.
pixman_region32* Region::Raw() const {
    return std::launder(reinterpret_cast<pixman_region32_t*>(const_cast<unsigned char*>(m_storage)));
}

Region::Region() { pixman_region32_init(new (m_storage) pixman_region32_t); }

Region::Region(const RECT& rect) { InitRect(new (m_storage) pixman_region32_t, rect); }

// Starts as an empty region because pixman's copy needs an initialised destination.
Region::Region(const Region& other) : Region() { pixman_region32_copy(Raw(), other.Raw()); }

// The rectangles change hands; the source is left empty.
Region::Region(Region&& other) noexcept {
    *new (m_storage) pixman_region32_t = *other.Raw();
    // Both structs now point at the same rectangle data; starting the source afresh leaves one
    // owner, so the data is freed once.
    pixman_region32_init(other.Raw());
}

Region& Region::operator=(const Region& other) {
    if (this != &other) pixman_region32_copy(Raw(), other.Raw());
    return *this;
}

Region& Region::operator=(Region&& other) noexcept {
    if (this != &other) {
        // The old rectangles are released before the struct is overwritten, or they would leak.
        // The self-check matters here: moving a region onto itself would free its own data.
        pixman_region32_fini(Raw());
        *Raw() = *other.Raw();
        pixman_region32_init(other.Raw());
    }
    return *this;
}

Region::~Region() { pixman_region32_fini(Raw()); }

bool Region::IsEmpty() const { return !pixman_region32_not_empty(Raw()); }

RECT Region::Bounds() const {
    // An empty region answers a zero rectangle, whatever position its extents hold.
    if (IsEmpty()) return {};
    const pixman_box32_t* box = pixman_region32_extents(Raw());
    return {box->x1, box->y1, box->x2, box->y2};
}

bool Region::Contains(POINT point) const {
    return pixman_region32_contains_point(Raw(), point.x, point.y, nullptr) != 0;
}

bool Region::Intersects(const RECT& rect) const {
    if (!HasArea(rect)) return false;
    pixman_box32_t box = BoxOf(rect);
    // Pixman answers out, part or in; a partial overlap counts here, while Covers accepts only a
    // full one.
    return pixman_region32_contains_rectangle(Raw(), &box) != PIXMAN_REGION_OUT;
}

bool Region::Covers(const RECT& rect) const {
    // A rectangle without area has no pixel left uncovered, so even the empty region covers it.
    if (!HasArea(rect)) return true;
    pixman_box32_t box = BoxOf(rect);
    return pixman_region32_contains_rectangle(Raw(), &box) == PIXMAN_REGION_IN;
}

int Region::RectCount() const { return pixman_region32_n_rects(Raw()); }

// Returns a copy, so the list stays valid when the region changes later.
std::vector<RECT> Region::Rects() const {
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(Raw(), &count);
    std::vector<RECT> rects;
    rects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) rects.push_back({boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
    return rects;
}

Region& Region::Union(const Region& other) {
    pixman_region32_union(Raw(), Raw(), other.Raw());
    return *this;
}

Region& Region::Union(const RECT& rect) {
    if (HasArea(rect)) {
        pixman_region32_union_rect(Raw(), Raw(), rect.left, rect.top, static_cast<unsigned>(rect.right - rect.left),
                                   static_cast<unsigned>(rect.bottom - rect.top));
    }
    return *this;
}

Region& Region::Intersect(const Region& other) {
    pixman_region32_intersect(Raw(), Raw(), other.Raw());
    return *this;
}

Region& Region::Intersect(const RECT& rect) { return Intersect(Region(rect)); }

Region& Region::Subtract(const Region& other) {
    pixman_region32_subtract(Raw(), Raw(), other.Raw());
    return *this;
}

Region& Region::Subtract(const RECT& rect) { return Subtract(Region(rect)); }

Region& Region::Xor(const Region& other) {
    // The overlap must be taken before the union alters this region. With spans 0 to 10 and 5 to
    // 15, the overlap is 5 to 10 and the union 0 to 15, leaving 0 to 5 and 10 to 15. A region
    // combined with itself ends up empty.
    Region both(*this);
    both.Intersect(other);
    Union(other);
    return Subtract(both);
}

Region& Region::Offset(int dx, int dy) {
    pixman_region32_translate(Raw(), dx, dy);
    return *this;
}

void Region::Clear() { pixman_region32_clear(Raw()); }

bool operator==(const Region& a, const Region& b) { return pixman_region32_equal(a.Raw(), b.Raw()) != 0; }

}  // namespace gdi
