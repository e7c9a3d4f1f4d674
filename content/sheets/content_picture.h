#pragma once
// A picture of the generated content folder as a cairo surface, for drawing
// it again on the review sheets. Empty when the file is missing or broken.

#include <cairo.h>

#include <filesystem>

namespace content {

class ContentPicture {
public:
    explicit ContentPicture(const std::filesystem::path& file);
    ~ContentPicture();
    ContentPicture(const ContentPicture&) = delete;
    ContentPicture& operator=(const ContentPicture&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const;
    int height() const;

    // Paints the picture with its centre at (cx, cy) and `scale` pixels per
    // pixel; nothing when it is not loaded.
    void paintCentred(cairo_t* cr, double cx, double cy, double scale) const;
    // Paints it fitted into the box, keeping its proportions.
    void paintFitted(cairo_t* cr, double x, double y, double width, double height) const;

private:
    cairo_surface_t* surface_ = nullptr;
};

} // namespace content
