// Rendering a sheet: pictures through librsvg into cairo, masks from their
// pictures' coverage, pictures blacked out where their masks are clear.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "sheet.h"

namespace sheetc {
namespace {

// cairo's premultiplied ARGB32, as rendered.
struct Raster {
    int width = 0;
    int height = 0;
    // Packed rows of width pixels with no padding, so pixel (x, y) sits at y * width + x.
    std::vector<uint32_t> argb;
};

struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using HandlePtr = std::unique_ptr<RsvgHandle, HandleDeleter>;

std::string Where(const Manifest& m, const Entry& e) {
    return m.path + ":" + std::to_string(e.line) + ": ";
}

// Parses each drawing once, keyed by file name, so entries that share an SVG share one handle. The
// returned pointers belong to the cache and last as long as it does; the manifest is held by
// reference and must outlive it.
class SvgCache {
public:
    explicit SvgCache(const Manifest& m) : m_(m) {}

    RsvgHandle* Get(const Entry& e) {
        auto it = handles_.find(e.svg);
        if (it != handles_.end()) return it->second.get();
        std::string file = m_.svgDir + "/" + e.svg;
        GError* err = nullptr;
        RsvgHandle* h = rsvg_handle_new_from_file(file.c_str(), &err);
        if (!h) {
            std::string why = err ? err->message : "unknown error";
            if (err) g_error_free(err);
            throw Error(Where(m_, e) + file + ": " + why);
        }
        // Drawings sized in physical units need a resolution: at 96, a width of 1in comes out as
        // 96 pixels. It is set before the handle is handed out, so measuring and rendering agree.
        rsvg_handle_set_dpi(h, 96.0);
        return handles_.emplace(e.svg, HandlePtr(h)).first->second.get();
    }

private:
    const Manifest& m_;
    std::map<std::string, HandlePtr> handles_;
};

// The size a pic entry renders at: size= or the drawing's own size.
void PicSize(const Manifest& m, const Entry& e, SvgCache& svgs, int& w, int& h) {
    // The width alone decides; when it is given, the height is taken as it stands.
    if (e.width > 0) {
        w = e.width;
        h = e.height;
        return;
    }
    double dw = 0, dh = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svgs.Get(e), &dw, &dh) || dw <= 0 || dh <= 0)
        throw Error(Where(m, e) + e.svg + " has no width and height in pixels: give size=WxH");
    // Rounds up so a fractional edge isn't cut off, while the small slack absorbs floating-point
    // noise: 32.4 gives 33, but 32.0000001 stays 32.
    w = static_cast<int>(std::ceil(dw - 1e-6));
    h = static_cast<int>(std::ceil(dh - 1e-6));
}

// The drawing fitted to w x h, turned clockwise by rotDeg, then mirrored,
// all about the picture's centre. For an odd number of quarter turns the
// drawing is fitted to h x w first, so rot=90 of a wide drawing fills a
// tall picture.
Raster RenderPic(const Manifest& m, const Entry& e, SvgCache& svgs, int w, int h) {
    Raster r;
    r.width = w;
    r.height = h;
    r.argb.assign(static_cast<size_t>(w) * h, 0);

    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surf);
    // Counts quarter turns to the nearest one: 90 and 270 give odd counts, 180 an even one. The
    // test is against 0 because -90 leaves a remainder of -1, not 1.
    const bool sideways = std::llround(e.rotDeg / 90.0) % 2 != 0;
    const double fw = sideways ? h : w;
    const double fh = sideways ? w : h;
    // Cairo applies the transform added last to the drawing first, so read these calls upwards:
    // centre the box on the origin, turn, mirror, move to the picture's centre. With w=20, h=40
    // and rot=90, the box is 40x20 and its corner (0,0) goes through (-20,-10) and (10,-20) to
    // (20,0), the top right.
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, e.flipX ? -1 : 1, e.flipY ? -1 : 1);
    cairo_rotate(cr, e.rotDeg * std::numbers::pi / 180.0);
    cairo_translate(cr, -fw / 2.0, -fh / 2.0);
    RsvgRectangle viewport{0, 0, fw, fh};
    GError* err = nullptr;
    gboolean ok = rsvg_handle_render_document(svgs.Get(e), cr, &viewport, &err);
    cairo_destroy(cr);
    // Cairo requires a flush before the surface's memory is read directly.
    cairo_surface_flush(surf);
    // A render failure is kept here and thrown only after the surface is destroyed, since cairo's
    // C objects don't free themselves.
    std::string why;
    if (!ok) {
        why = err ? err->message : "unknown error";
        if (err) g_error_free(err);
    } else if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
        ok = false;
        why = cairo_status_to_string(cairo_surface_status(surf));
    } else {
        const unsigned char* data = cairo_image_surface_get_data(surf);
        const int stride = cairo_image_surface_get_stride(surf);
        for (int y = 0; y < h; ++y) {
            // Surface rows may be padded, so each row is located by stride in bytes and copied
            // into the packed raster.
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
            std::copy(row, row + w, r.argb.begin() + static_cast<ptrdiff_t>(y) * w);
        }
    }
    cairo_surface_destroy(surf);
    if (!ok) throw Error(Where(m, e) + e.svg + ": " + why);
    return r;
}

bool Covered(uint32_t argb) { return (argb >> 24) >= 128; }  // alpha of at least one half

// Premultiplied colour is the colour over black; the alpha is dropped.
uint32_t OnBlack(uint32_t argb) {
    // Swaps red and blue on the way to 0x00BBGGRR: half-transparent red, 0x80800000, becomes
    // 0x00000080.
    uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return r | (g << 8) | (b << 16);
}

}  // namespace

// Works in passes because a mask may come before its pictures in index order: raster all pics,
// build masks from their alpha, black out the pics using the finished masks, then add the blanks.
std::map<int, Image> RenderSheet(const Manifest& m) {
    SvgCache svgs(m);
    std::map<int, Raster> rasters;  // pic entries at their own size
    for (const auto& [idx, e] : m.entries) {
        if (e.kind != Kind::Pic) continue;
        int w = 0, h = 0;
        PicSize(m, e, svgs, w, h);
        rasters[idx] = RenderPic(m, e, svgs, w, h);
    }

    std::map<int, Image> out;
    std::map<int, std::vector<int>> masksOf;  // pic index -> masks listing it
    for (const auto& [idx, e] : m.entries) {
        if (e.kind != Kind::Mask) continue;
        int w = e.width, h = e.height;
        // Without a size of its own, the mask takes that of its pictures, which must all agree; w
        // is still 0 at the first one, so that one has nothing to be compared with.
        if (w == 0) {
            for (int c : e.covers) {
                const Raster& r = rasters.at(c);
                if (w != 0 && (r.width != w || r.height != h))
                    throw Error(Where(m, e) + "the pictures of mask " + std::to_string(idx) +
                                " differ in size: give size=WxH");
                w = r.width;
                h = r.height;
            }
        }
        Image mask{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, kMaskClear)};
        for (int c : e.covers) {
            const Raster* r = &rasters.at(c);
            Raster resized;
            // Coverage at another size is rendered afresh from the drawing, not scaled from
            // pixels. The picture's own raster keeps its size.
            if (r->width != w || r->height != h) {
                resized = RenderPic(m, m.entries.at(c), svgs, w, h);
                r = &resized;
            }
            // Pixels only ever go from clear to covered, so the mask is the union of its pictures.
            for (size_t i = 0; i < mask.pixels.size(); ++i)
                if (Covered(r->argb[i])) mask.pixels[i] = kMaskCovered;
            masksOf[c].push_back(idx);
        }
        out[idx] = std::move(mask);
    }

    for (const auto& [idx, r] : rasters) {
        Image img{r.width, r.height, std::vector<uint32_t>(r.argb.size())};
        for (size_t i = 0; i < r.argb.size(); ++i) img.pixels[i] = OnBlack(r.argb[i]);
        // A picture in several masks keeps a pixel only where every one of them is covered; one in
        // no mask gets an empty list and stays whole.
        for (int mi : masksOf[idx]) {
            const Image& mask = out.at(mi);
            for (int y = 0; y < img.height; ++y) {
                // Samples at pixel centres, which keeps the result inside the mask: for 32 rows
                // over a mask of 16, row 0 gives 0.25, so 0, and row 31 gives 15.75, so 15. Equal
                // sizes map one to one.
                const int my = static_cast<int>((y + 0.5) * mask.height / img.height);
                for (int x = 0; x < img.width; ++x) {
                    const int mx = static_cast<int>((x + 0.5) * mask.width / img.width);
                    // Faint edge pixels, under half alpha, turn fully black here unless another
                    // picture of the mask covers them.
                    if (mask.pixels[static_cast<size_t>(my) * mask.width + mx] != kMaskCovered)
                        img.pixels[static_cast<size_t>(y) * img.width + x] = 0;
                }
            }
        }
        out[idx] = std::move(img);
    }

    for (const auto& [idx, e] : m.entries) {
        if (e.kind != Kind::Blank) continue;
        // A blank with no size becomes a single black pixel.
        const int w = e.width > 0 ? e.width : 1, h = e.width > 0 ? e.height : 1;
        out[idx] = Image{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, 0)};
    }
    return out;
}

std::vector<uint8_t> EncodeZpic(const Image& img) {
    // Sized up front for the 12-byte header and 4 bytes a pixel, so a 2x3 picture takes 36; put32
    // writes without a bounds check and relies on this total.
    std::vector<uint8_t> b(12 + img.pixels.size() * 4);
    size_t at = 0;
    auto put32 = [&b, &at](uint32_t v) {
        // Shifting out the low byte first gives the same file on any host; a pixel lands as red,
        // green, blue, 0.
        for (int i = 0; i < 4; ++i) b[at++] = static_cast<uint8_t>(v >> (8 * i));
    };
    put32('Z' | 'P' << 8 | 'I' << 16 | static_cast<uint32_t>('C') << 24);
    put32(static_cast<uint32_t>(img.width));
    put32(static_cast<uint32_t>(img.height));
    for (uint32_t p : img.pixels) put32(p);
    return b;
}

}  // namespace sheetc
