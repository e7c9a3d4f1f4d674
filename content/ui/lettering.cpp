/*
 * Turns text into cairo outlines at font size 1 and replays them at the size a painter asks for.
 * On first use of a text, word calls layout, which measures and traces it letter by letter; later
 * calls return the cached result. Tracing and cache access happen under one mutex, while
 * appendWord and appendLetter only read finished outlines and take no lock.
 */
#include "content/ui/lettering.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>
#include <stdexcept>

namespace content::ui {
namespace {

constexpr const char* kFacePath = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
// Glyphs are traced at a large size, where hinting no longer bends their
// outlines, and scaled down to size 1.
constexpr double kTraceSize = 256;

// Guards the cache in word and, because layout runs while it is held, the shared font face too.
std::mutex gMutex;

// If loading throws, the static stays uninitialised and the next call tries again.
cairo_font_face_t* face() {
    static cairo_font_face_t* loaded = [] {
        FT_Library library = nullptr;
        FT_Face ftFace = nullptr;
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, kFacePath, 0, &ftFace) != 0)
            throw std::runtime_error(std::string("cannot load font ") + kFacePath);
        // Kept for the life of the process: cairo may cache the face until exit.
        return cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    }();
    return loaded;
}

std::shared_ptr<const cairo_path_t> traceGlyph(cairo_t* cr, const std::string& glyph) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, glyph.c_str());
    cairo_path_t* path = cairo_copy_path(cr);
    // Scale the traced outline down to font size 1.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length)
        for (int j = 1; j < path->data[i].header.length; ++j) {
            // header.length counts the header plus its points: a curve has 4, so j visits 3
            // points, and a close has 1 and none.
            path->data[i + j].point.x /= kTraceSize;
            path->data[i + j].point.y /= kTraceSize;
        }
    cairo_new_path(cr);
    return {path, cairo_path_destroy};
}

Word layout(const std::string& text) {
    // One pixel is enough, since the context serves only for measuring and tracing.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_face(cr, face());
    cairo_set_font_size(cr, kTraceSize);

    Word w;
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "H", &capital);
    // y_bearing is negative above the baseline because y points down, hence the sign change.
    w.capHeight = -capital.y_bearing / kTraceSize;
    double pen = 0;
    for (std::size_t i = 0; i < text.size();) {
        // One UTF-8 sequence per letter.
        std::size_t n = 1;
        // Continuation bytes have the form 10xxxxxx, so a two-byte letter such as C3 A9 gives n =
        // 2.
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            ++n;
        std::string glyph = text.substr(i, n);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, glyph.c_str(), &extents);
        Letter letter{traceGlyph(cr, glyph), pen, extents.x_advance / kTraceSize};
        pen += letter.advance;
        w.letters.push_back(std::move(letter));
        i += n;
    }
    w.width = pen;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return w;
}

} // namespace

const Word& word(const std::string& text) {
    static std::map<std::string, Word> cache;
    std::lock_guard lock(gMutex);
    auto it = cache.find(text);
    // The returned reference stays valid after unlocking: map nodes do not move on insertion and
    // nothing is erased. If layout throws, no entry is added.
    if (it == cache.end()) it = cache.emplace(text, layout(text)).first;
    return it->second;
}

void appendLetter(cairo_t* cr, const Letter& letter, double size) {
    cairo_save(cr);
    cairo_scale(cr, size, size);
    cairo_append_path(cr, letter.outline.get());
    // Restoring undoes the scale but keeps the appended path, which cairo does not save with the
    // state.
    cairo_restore(cr);
}

void appendWord(cairo_t* cr, const Word& w, double cx, double baseline, double size) {
    for (const Letter& letter : w.letters) {
        cairo_save(cr);
        // With width 0.6, size 50 and cx 100, the first pen lands at 85.
        cairo_translate(cr, cx + (letter.x - w.width / 2) * size, baseline);
        appendLetter(cr, letter, size);
        cairo_restore(cr);
    }
}

} // namespace content::ui
