/*
 * Pairs a cairo image surface with the context that draws on it; the raw pointers it hands out
 * stay valid only while the object lives.
 */
#pragma once
// An ARGB32 cairo surface with its context, released together.

#include <cairo.h>

namespace content {

class Canvas {
public:
    Canvas(int width, int height)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
          cr_(cairo_create(surface_)) {}
    ~Canvas() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }

private:
    // Must stay declared before cr_: members initialise in declaration order, and cairo_create
    // needs the finished surface.
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace content
