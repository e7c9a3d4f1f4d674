/*
 * Loads a PNG into a cairo surface once, in the constructor, and then draws it at any size. The
 * object owns the surface and releases it at the end. A null surface marks a picture that could
 * not be read; sizes are then 0 and painting does nothing, so callers need no check of their own.
 */
#include "content/sheets/content_picture.h"

#include "content/common/png.h"

#include <algorithm>
#include <cstdint>

namespace content {

ContentPicture::ContentPicture(const std::filesystem::path& file) {
    const std::optional<Image> image = readPng(file);
    if (!image) return;
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image->width, image->height);
    // Cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards.
    cairo_surface_flush(surface_);
    uint8_t* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // Straight alpha to cairo's premultiplied ARGB.
    for (int y = 0; y < image->height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image->width; ++x) {
            const uint8_t* px = image->at(x, y);
            const uint32_t a = px[3];
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 100. The result never
            // exceeds alpha, as premultiplied data requires.
            auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pre(px[0]) << 16) | (pre(px[1]) << 8) | pre(px[2]);
        }
    }
    cairo_surface_mark_dirty(surface_);
}

ContentPicture::~ContentPicture() {
    if (surface_) cairo_surface_destroy(surface_);
}

int ContentPicture::width() const {
    return surface_ ? cairo_image_surface_get_width(surface_) : 0;
}
int ContentPicture::height() const {
    return surface_ ? cairo_image_surface_get_height(surface_) : 0;
}

void ContentPicture::paintCentred(cairo_t* cr, double cx, double cy, double scale) const {
    if (!surface_) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // The offset is in picture pixels, since the scale is already set; it puts the picture's
    // middle on the translated origin.
    cairo_set_source_surface(cr, surface_, -width() / 2.0, -height() / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

void ContentPicture::paintFitted(cairo_t* cr, double x, double y, double w, double h) const {
    if (!surface_) return;
    // The smaller ratio lets both sides fit: 1024 x 768 in a 256 x 256 box gives 0.25.
    const double scale = std::min(w / width(), h / height());
    paintCentred(cr, x + w / 2, y + h / 2, scale);
}

} // namespace content
