// Lines, boxes, circles and points with the window's pen. Every shape is
// painted as horizontal spans, each pixel once, so that the pen mode
// "pen AND NOT destination" (which is not idempotent) gives clean shapes.
#include <algorithm>
#include <cmath>

#include "platform/surface.h"

namespace plat {

namespace {

int Round(float v) {
    const float r = std::nearbyint(v);
    // Far-off coordinates only need to stay far off.
    if (!(r > -1e9f)) return -1000000000;
    if (!(r < 1e9f)) return 1000000000;
    return static_cast<int>(r);
}

void Span(Surface& s, int y, long long x0, long long x1, Color c, PenMode mode) {
    if (y < 0 || y >= s.height) return;
    x0 = std::max(x0, 0LL);
    x1 = std::min(x1, static_cast<long long>(s.width) - 1);
    if (x0 > x1) return;
    Color* d = s.Row(y);
    if (mode == PenMode::Copy) {
        std::fill(d + x0, d + x1 + 1, c);
    } else {
        for (long long x = x0; x <= x1; x++) d[x] = c & ~d[x] & 0xFFFFFFu;
    }
}

void Dot(Surface& s, int x, int y, Color c, PenMode mode) {
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return;
    Color& d = s.Row(y)[x];
    d = mode == PenMode::Copy ? c : (c & ~d & 0xFFFFFFu);
}

void ThinLine(Surface& s, int x0, int y0, int x1, int y1, Color c, PenMode mode) {
    // Both end points are drawn.
    const long long dx = std::llabs(static_cast<long long>(x1) - x0);
    const long long dy = -std::llabs(static_cast<long long>(y1) - y0);
    const int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    long long err = dx + dy;
    long long x = x0, y = y0;
    // A line far outside the surface still ends; the loop is bounded by its length.
    for (long long n = std::max(dx, -dy); n >= 0; n--) {
        Dot(s, static_cast<int>(x), static_cast<int>(y), c, mode);
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            y += stepY;
        }
    }
}

// Interval of x where lo <= a * x + b <= hi; false when empty.
bool Linear(double a, double b, double lo, double hi, double& x0, double& x1) {
    if (a == 0) {
        if (b < lo || b > hi) return false;
        x0 = -1e18;
        x1 = 1e18;
        return true;
    }
    double p = (lo - b) / a, q = (hi - b) / a;
    if (p > q) std::swap(p, q);
    x0 = p;
    x1 = q;
    return true;
}

// A round-ended stroke of radius r from (ax, ay) to (bx, by): the two end
// discs and the band between them, row by row.
void Capsule(Surface& s, double ax, double ay, double bx, double by, double r, Color c, PenMode mode) {
    const double eps = 1e-7;
    const double top = std::max(std::min(ay, by) - r, -1.0);
    const double bottom = std::min(std::max(ay, by) + r, static_cast<double>(s.height));
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy, len = std::sqrt(len2);
    for (int y = static_cast<int>(std::ceil(top - eps)); y <= static_cast<int>(std::floor(bottom + eps)); y++) {
        if (y < 0 || y >= s.height) continue;
        double lo = 1e18, hi = -1e18;
        auto disc = [&](double cx, double cy) {
            const double h2 = r * r - (y - cy) * (y - cy);
            if (h2 < -eps) return;
            const double h = std::sqrt(std::max(h2, 0.0));
            lo = std::min(lo, cx - h);
            hi = std::max(hi, cx + h);
        };
        disc(ax, ay);
        disc(bx, by);
        if (len2 > 0) {
            double p0, p1, q0, q1;
            // Along the segment: 0 <= (P - A) . D <= len2; across it: |(P - A) x D| <= r len.
            if (Linear(dx, -ax * dx + (y - ay) * dy, 0, len2, p0, p1) &&
                Linear(dy, -ax * dy - (y - ay) * dx, -r * len, r * len, q0, q1)) {
                const double a = std::max(p0, q0), b = std::min(p1, q1);
                if (a <= b) {
                    lo = std::min(lo, a);
                    hi = std::max(hi, b);
                }
            }
        }
        if (lo > hi) continue;
        lo = std::max(lo, -1.0);
        hi = std::min(hi, static_cast<double>(s.width));
        Span(s, y, static_cast<long long>(std::ceil(lo - eps)), static_cast<long long>(std::floor(hi + eps)), c,
             mode);
    }
}

// Wide pens are discs of diameter `width`; an even width has its centre on a
// pixel corner, so that a pen of 2 covers 2 x 2 pixels.
double PenOffset(int width) { return width % 2 == 0 ? 0.5 : 0.0; }

// Cuts a very long thin line down to the part near the surface, so that
// the pixel walk stays short whatever the end points.
bool ClipLong(const Surface& s, int& ax, int& ay, int& bx, int& by) {
    const long long reach = 4LL * (s.width + s.height) + 16;
    if (std::llabs(static_cast<long long>(bx) - ax) <= reach && std::llabs(static_cast<long long>(by) - ay) <= reach)
        return true;
    double t0 = 0, t1 = 1;
    const double dx = static_cast<double>(bx) - ax, dy = static_cast<double>(by) - ay;
    auto edge = [&](double p, double q) {  // keep p t <= q
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!edge(-dx, ax + 2.0) || !edge(dx, s.width + 1.0 - ax) || !edge(-dy, ay + 2.0) ||
        !edge(dy, s.height + 1.0 - ay))
        return false;
    const double x0 = ax + t0 * dx, y0 = ay + t0 * dy, x1 = ax + t1 * dx, y1 = ay + t1 * dy;
    ax = static_cast<int>(std::nearbyint(x0));
    ay = static_cast<int>(std::nearbyint(y0));
    bx = static_cast<int>(std::nearbyint(x1));
    by = static_cast<int>(std::nearbyint(y1));
    return true;
}

}  // namespace

void DrawLine(Surface& s, float x1, float y1, float x2, float y2, int width, Color c, PenMode mode) {
    int ax = Round(x1), ay = Round(y1), bx = Round(x2), by = Round(y2);
    if (width <= 1) {
        if (ClipLong(s, ax, ay, bx, by)) ThinLine(s, ax, ay, bx, by, c, mode);
        return;
    }
    const double o = PenOffset(width);
    Capsule(s, ax + o, ay + o, bx + o, by + o, width / 2.0, c, mode);
}

void FillBox(Surface& s, float x1, float y1, float x2, float y2, int width, Color c, PenMode mode) {
    width = std::max(width, 1);
    long long left = std::min(Round(x1), Round(x2)), right = std::max(Round(x1), Round(x2));
    long long top = std::min(Round(y1), Round(y2)), bottom = std::max(Round(y1), Round(y2));
    left -= (width - 1) / 2;
    top -= (width - 1) / 2;
    right += width / 2;
    bottom += width / 2;
    top = std::max(top, 0LL);
    bottom = std::min(bottom, static_cast<long long>(s.height) - 1);
    for (long long y = top; y <= bottom; y++) Span(s, static_cast<int>(y), left, right, c, mode);
}

void DrawCircle(Surface& s, float cx, float cy, float r, int width, Color c, PenMode mode) {
    width = std::max(width, 1);
    if (std::isnan(r)) return;
    const int x0 = Round(cx), y0 = Round(cy);
    const double radius = std::clamp(static_cast<double>(r), 0.0, 1e8);
    const double R = std::nearbyint(radius);
    // The ring holds the pixels whose centres lie at distance d with
    // R - width/2 <= d < R + width/2.
    const double outer = R + width / 2.0, inner = R - width / 2.0;
    const double o2 = outer * outer, i2 = inner > 0 ? inner * inner : -1.0;
    const long long reach = static_cast<long long>(std::ceil(outer));
    const long long firstDy = std::max(-reach, -static_cast<long long>(y0));
    const long long lastDy = std::min(reach, static_cast<long long>(s.height) - 1 - y0);
    for (long long dy = firstDy; dy <= lastDy; dy++) {
        const long long y = y0 + dy;
        const double rest = o2 - static_cast<double>(dy * dy);
        if (rest <= 0) continue;
        // Outer: dx^2 < rest.
        long long xo = static_cast<long long>(std::sqrt(rest));
        while (static_cast<double>(xo * xo) >= rest && xo > 0) xo--;
        while (static_cast<double>((xo + 1) * (xo + 1)) < rest) xo++;
        if (static_cast<double>(xo * xo) >= rest) continue;
        // Inner: dx^2 >= i2 - dy^2, so the hole is |dx| <= xi.
        const double hole = i2 - static_cast<double>(dy * dy);
        if (hole <= 0) {
            Span(s, static_cast<int>(y), x0 - xo, x0 + xo, c, mode);
            continue;
        }
        long long xi = static_cast<long long>(std::sqrt(hole));
        while (xi > 0 && static_cast<double>(xi * xi) >= hole) xi--;
        while (static_cast<double>((xi + 1) * (xi + 1)) < hole) xi++;
        // |dx| <= xi lie strictly inside the inner edge.
        if (xi >= xo) continue;
        Span(s, static_cast<int>(y), x0 - xo, x0 - xi - 1, c, mode);
        Span(s, static_cast<int>(y), x0 + xi + 1, x0 + xo, c, mode);
    }
}

void SetPixel(Surface& s, int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return;
    s.Row(y)[x] = c;
}

}  // namespace plat
