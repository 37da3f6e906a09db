// Surfaces, block copies and stretched copies. The copies run thousands of
// times a frame, so they work row by row on raw pointers and never allocate.
#include "platform/surface.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace plat {

void Surface::Resize(int w, int h) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    Clear(0);
}

void Surface::Reserve(int w, int h) {
    pixels.reserve(static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)));
}

void Surface::Clear(Color c) { std::fill(pixels.begin(), pixels.end(), c); }

Color Surface::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return Row(y)[x];
}

namespace {

// One row of a raster operation; the loops are simple enough to vectorise.
template <Rop R>
void RowOp(Color* __restrict d, const Color* __restrict s, int n) {
    for (int i = 0; i < n; i++) {
        if constexpr (R == Rop::SrcAnd) d[i] &= s[i];
        if constexpr (R == Rop::SrcInvert) d[i] ^= s[i];
        if constexpr (R == Rop::SrcPaint) d[i] |= s[i];
    }
}

// The same for a copy within one surface, where the rows may overlap.
template <Rop R>
void RowOpOverlap(Color* d, const Color* s, int n) {
    if (d <= s) {
        for (int i = 0; i < n; i++) {
            if constexpr (R == Rop::SrcAnd) d[i] &= s[i];
            if constexpr (R == Rop::SrcInvert) d[i] ^= s[i];
            if constexpr (R == Rop::SrcPaint) d[i] |= s[i];
        }
    } else {
        for (int i = n - 1; i >= 0; i--) {
            if constexpr (R == Rop::SrcAnd) d[i] &= s[i];
            if constexpr (R == Rop::SrcInvert) d[i] ^= s[i];
            if constexpr (R == Rop::SrcPaint) d[i] |= s[i];
        }
    }
}

template <Rop R>
void Rows(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy) {
    const bool same = &dst == &src;
    // Within one surface, run the rows bottom-up when the copy moves down.
    const bool up = same && y > sy;
    for (int k = 0; k < h; k++) {
        const int r = up ? h - 1 - k : k;
        Color* d = dst.Row(y + r) + x;
        const Color* s = src.Row(sy + r) + sx;
        if constexpr (R == Rop::SrcCopy) {
            std::memmove(d, s, static_cast<size_t>(w) * sizeof(Color));
        } else if (same) {
            RowOpOverlap<R>(d, s, w);
        } else {
            RowOp<R>(d, s, w);
        }
    }
}

// Trims a span [a, a + n) of one surface and its partner span [b, b + n) of
// the other so that both lie within [0, limA) and [0, limB). 64-bit sums keep
// huge offsets from overflowing.
bool ClipSpan(int& a, int& b, int& n, int limA, int limB) {
    long long la = a, lb = b, ln = n;
    if (ln <= 0) return false;
    long long cut = std::max({0LL, -la, -lb});
    la += cut;
    lb += cut;
    ln -= cut;
    ln = std::min({ln, limA - la, limB - lb});
    if (ln <= 0) return false;
    a = static_cast<int>(la);
    b = static_cast<int>(lb);
    n = static_cast<int>(ln);
    return true;
}

}  // namespace

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, Rop rop) {
    if (!ClipSpan(x, sx, w, dst.width, src.width)) return;
    if (!ClipSpan(y, sy, h, dst.height, src.height)) return;
    switch (rop) {
        case Rop::SrcCopy: Rows<Rop::SrcCopy>(dst, x, y, w, h, src, sx, sy); break;
        case Rop::SrcAnd: Rows<Rop::SrcAnd>(dst, x, y, w, h, src, sx, sy); break;
        case Rop::SrcInvert: Rows<Rop::SrcInvert>(dst, x, y, w, h, src, sx, sy); break;
        case Rop::SrcPaint: Rows<Rop::SrcPaint>(dst, x, y, w, h, src, sx, sy); break;
    }
}

void MaskedBlt(Surface& dst, int x, int y, int w, int h, const Surface& mask, const Surface& picture, int sx,
               int sy) {
    int mx = x, my = y, mw = w, mh = h, msx = sx, msy = sy;
    int px = x, py = y, pw = w, ph = h, psx = sx, psy = sy;
    const bool m = ClipSpan(mx, msx, mw, dst.width, mask.width) && ClipSpan(my, msy, mh, dst.height, mask.height);
    const bool p =
        ClipSpan(px, psx, pw, dst.width, picture.width) && ClipSpan(py, psy, ph, dst.height, picture.height);
    // One pass where both copies cover the same pixels of another surface;
    // anything else takes the two copies one after the other.
    if (!m || !p || mx != px || my != py || mw != pw || mh != ph || &dst == &mask || &dst == &picture) {
        BitBlt(dst, x, y, w, h, mask, sx, sy, Rop::SrcAnd);
        BitBlt(dst, x, y, w, h, picture, sx, sy, Rop::SrcInvert);
        return;
    }
    for (int r = 0; r < mh; r++) {
        Color* __restrict d = dst.Row(my + r) + mx;
        const Color* __restrict a = mask.Row(msy + r) + msx;
        const Color* __restrict b = picture.Row(psy + r) + psx;
        for (int i = 0; i < mw; i++) d[i] = (d[i] & a[i]) ^ b[i];
    }
}

namespace {

// One axis of a stretched copy. Destination step i (0 .. n-1, counted from
// the copy's starting edge) samples source index s0 + ((2i + 1) * sn) / (2n),
// the source pixel under the centre of destination pixel i. The destination
// pixel of step i is d0 + i, or d0 - i when mirrored. Out: the steps whose
// destination and source both lie inside their surfaces, [first, last).
__extension__ typedef __int128 Wide;  // (2i + 1) * sn can pass 2^63 for absurd sizes

struct Axis {
    long long d0, s0, sn, n;
    bool mirror;
    long long first = 0, last = 0;
    // (2i + 1) * sn stays below 2 n sn: 64 bits hold it for any real size.
    bool narrow = sn <= std::numeric_limits<long long>::max() / (2 * n);

    long long Src(long long i) const {
        if (narrow) return s0 + (2 * i + 1) * sn / (2 * n);
        return s0 + static_cast<long long>((static_cast<Wide>(2 * i + 1) * sn) / (2 * static_cast<Wide>(n)));
    }
    long long Dst(long long i) const { return mirror ? d0 - i : d0 + i; }

    bool Clip(long long dLimit, long long sLimit) {
        // Destination: d0 + i in [0, dLimit), or d0 - i in [0, dLimit).
        long long lo = 0, hi = n;
        if (mirror) {
            lo = std::max(lo, d0 - (dLimit - 1));
            hi = std::min(hi, d0 + 1);
        } else {
            lo = std::max(lo, -d0);
            hi = std::min(hi, dLimit - d0);
        }
        if (lo >= hi) return false;
        // Source is monotonic in i: move the ends inward while they sample
        // outside the source. Each end is found by bisection.
        auto firstWith = [&](long long a, long long b, auto pred) {  // first i in [a, b) with pred
            while (a < b) {
                long long m = a + (b - a) / 2;
                if (pred(m)) b = m;
                else a = m + 1;
            }
            return a;
        };
        lo = firstWith(lo, hi, [&](long long i) { return Src(i) >= 0; });
        hi = firstWith(lo, hi, [&](long long i) { return Src(i) >= sLimit; });
        if (lo >= hi) return false;
        first = lo;
        last = hi;
        return true;
    }
};

// One destination row from its source row through the column map.
void GatherRow(Color* __restrict d, const Color* __restrict s, const int* __restrict map, int cols) {
    int c = 0;
    for (; c + 4 <= cols; c += 4) {
        const Color a = s[map[c]], b = s[map[c + 1]], e = s[map[c + 2]], f = s[map[c + 3]];
        d[c] = a;
        d[c + 1] = b;
        d[c + 2] = e;
        d[c + 3] = f;
    }
    for (; c < cols; c++) d[c] = s[map[c]];
}

// The same for a map that doubles every column, the game's usual scale
// (one artwork pixel to two screen pixels): no index loads.
void DoubleRow(Color* __restrict d, const Color* __restrict s, int pairs) {
    for (int i = 0; i < pairs; i++) {
        d[2 * i] = s[i];
        d[2 * i + 1] = s[i];
    }
}

bool Doubles(const int* map, int cols) {
    if (cols % 2 != 0) return false;
    for (int c = 0; c < cols; c++)
        if (map[c] != map[0] + c / 2) return false;
    return true;
}

// Column map of the last stretched copy, kept between calls so that a copy
// of a size seen before allocates nothing.
std::vector<int> g_columns;

}  // namespace

void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh) {
    if (dw == 0 || dh == 0 || sw <= 0 || sh <= 0) return;
    if (src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0) return;
    Axis ax{dx, sx, sw, dw < 0 ? -static_cast<long long>(dw) : dw, dw < 0};
    Axis ay{dy, sy, sh, dh < 0 ? -static_cast<long long>(dh) : dh, dh < 0};
    if (!ax.Clip(dst.width, src.width) || !ay.Clip(dst.height, src.height)) return;

    // Columns in increasing destination order, as source indices.
    const int cols = static_cast<int>(ax.last - ax.first);
    const long long left = ax.mirror ? ax.Dst(ax.last - 1) : ax.Dst(ax.first);
    if (g_columns.size() < static_cast<size_t>(cols)) g_columns.resize(static_cast<size_t>(cols));
    int* map = g_columns.data();
    for (int c = 0; c < cols; c++) {
        const long long i = ax.mirror ? ax.last - 1 - c : ax.first + c;
        map[c] = static_cast<int>(ax.Src(i));
    }
    // A plain one-to-one column run copies as a block.
    const bool straight = !ax.mirror && map[cols - 1] - map[0] == cols - 1;
    const bool doubled = !straight && Doubles(map, cols);

    long long prevSrcRow = -1;
    Color* prev = nullptr;
    for (long long i = ay.first; i < ay.last; i++) {
        const long long sr = ay.Src(i);
        Color* d = dst.Row(static_cast<int>(ay.Dst(i))) + left;
        // Rows that sample the same source row repeat the row just made,
        // unless the copy is within one surface.
        if (sr == prevSrcRow && &dst != &src) {
            std::memcpy(d, prev, static_cast<size_t>(cols) * sizeof(Color));
        } else {
            const Color* s = src.Row(static_cast<int>(sr));
            if (straight) {
                std::memmove(d, s + map[0], static_cast<size_t>(cols) * sizeof(Color));
            } else if (doubled && &dst != &src) {
                DoubleRow(d, s + map[0], cols / 2);
            } else {
                GatherRow(d, s, map, cols);
            }
        }
        prevSrcRow = sr;
        prev = d;
    }
}

}  // namespace plat
