// The contact sheet: every entry of a sheet side by side for people to look at.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "sheet.h"

namespace sheetc {

// Draws the images of a rendered sheet into one PNG, each framed, enlarged by a whole factor and
// labelled with its index, kind and size. A first pass measures the labels and places the cells in
// rows, which settles the sheet's size. The second writes background, frames and pictures straight
// into the surface's memory, and cairo then adds the labels on top. Each index in images must also
// be in the manifest, because the label looks it up with at().
void WriteContactSheet(const Manifest& m, const std::map<int, Image>& images, int scale,
                       const std::string& pngPath) {
    constexpr int kGap = 8, kLabel = 16, kMaxRow = 1600;
    constexpr uint32_t kBackground = 0x2A2A2A, kFrame = 0x707070;  // cairo xRGB

    auto label = [&](int idx) {
        const Entry& e = m.entries.at(idx);
        const Image& img = images.at(idx);
        return std::to_string(idx) +
               (e.kind == Kind::Pic ? " pic " : e.kind == Kind::Mask ? " mask " : " blank ") +
               std::to_string(img.width) + "x" + std::to_string(img.height);
    };
    auto setFont = [](cairo_t* cr) {
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 11);
    };
    // Text can only be measured through a cairo context, and the real surface cannot exist before
    // the layout gives its size, so a 1 by 1 surface stands in.
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* pcr = cairo_create(probe);
    setFont(pcr);

    // Lay out cells left to right, wrapping rows.
    struct Cell { int idx, x, y; };
    std::vector<Cell> cells;
    int x = kGap, y = kGap, rowH = 0, width = 0;
    for (const auto& [idx, img] : images) {
        cairo_text_extents_t ext;
        cairo_text_extents(pcr, label(idx).c_str(), &ext);
        // The 2 covers a one-pixel frame on both sides: a picture 40 wide at scale 2 needs 82. A
        // longer label widens the cell so that it cannot run into its neighbour.
        const int cw = std::max(img.width * scale + 2, static_cast<int>(std::ceil(ext.x_advance)));
        const int ch = img.height * scale + 2 + kLabel;
        // The x > kGap test keeps a cell wider than the limit from wrapping when its row is still
        // empty; it gets a row to itself.
        if (x > kGap && x + cw > kMaxRow) {
            x = kGap;
            y += rowH + kGap;
            rowH = 0;
        }
        cells.push_back({idx, x, y});
        x += cw + kGap;
        rowH = std::max(rowH, ch);
        // x already includes the gap after the cell, which becomes the right margin.
        width = std::max(width, x);
    }
    cairo_destroy(pcr);
    cairo_surface_destroy(probe);
    const int height = y + rowH + kGap;
    // With no images width is still 0; this makes it 16, matching a height of 8 + 0 + 8.
    width = std::max(width, 2 * kGap);

    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    unsigned char* data = cairo_image_surface_get_data(surf);
    // The stride counts bytes and may exceed width * 4, so px steps rows in bytes before it
    // indexes pixels.
    const int stride = cairo_image_surface_get_stride(surf);
    auto px = [&](int px_, int py) -> uint32_t& {
        return reinterpret_cast<uint32_t*>(data + static_cast<size_t>(py) * stride)[px_];
    };
    // Cairo requires a flush before its pixels are touched directly, and mark_dirty afterwards,
    // before it draws again.
    cairo_surface_flush(surf);
    for (int yy = 0; yy < height; ++yy)
        for (int xx = 0; xx < width; ++xx) px(xx, yy) = kBackground;
    for (const Cell& c : cells) {
        const Image& img = images.at(c.idx);
        const int left = c.x, top = c.y + kLabel;
        const int fw = img.width * scale + 2, fh = img.height * scale + 2;
        for (int yy = 0; yy < fh; ++yy)
            for (int xx = 0; xx < fw; ++xx) {
                uint32_t v = kFrame;
                if (xx > 0 && yy > 0 && xx < fw - 1 && yy < fh - 1) {
                    // Taking off the frame pixel and dividing by the scale repeats each source
                    // pixel: at scale 2, xx 1 and 2 read column 0, and 3 and 4 read column 1.
                    uint32_t p = img.pixels[static_cast<size_t>((yy - 1) / scale) * img.width + (xx - 1) / scale];
                    v = ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);  // 0x00BBGGRR -> xRGB
                }
                px(left + xx, top + yy) = v;
            }
    }
    cairo_surface_mark_dirty(surf);

    cairo_t* cr = cairo_create(surf);
    setFont(cr);
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    for (const Cell& c : cells) {
        // Cairo places text by its baseline, here 4 pixels above the frame, which leaves room for
        // descenders.
        cairo_move_to(cr, c.x, c.y + kLabel - 4);
        cairo_show_text(cr, label(c.idx).c_str());
    }
    cairo_destroy(cr);
    cairo_status_t st = cairo_surface_write_to_png(surf, pngPath.c_str());
    // The surface is released before the status is tested, so the throw below leaks nothing.
    cairo_surface_destroy(surf);
    if (st != CAIRO_STATUS_SUCCESS)
        throw Error(pngPath + ": cannot be written: " + cairo_status_to_string(st));
}

}  // namespace sheetc
