#pragma once
// Words in the UI's bold rounded face, as cairo paths. Glyph outlines are made
// once under a lock and then only replayed, so painters on several threads can
// share them without touching the font engine.

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

namespace content::ui {

struct Letter {
    std::shared_ptr<const cairo_path_t> outline; // at font size 1, baseline at y 0, pen at x 0
    double x = 0;                                // pen position within the word, font size 1
    double advance = 0;
};

struct Word {
    std::vector<Letter> letters;
    double width = 0;     // from the first pen position to the last advance
    double capHeight = 0; // height of a capital above the baseline
};

// The word laid out at font size 1. Throws when the face cannot be loaded.
const Word& word(const std::string& text);

// Appends the outline of `w` to the current path, `size` units high per em,
// centred horizontally on `cx` with its baseline at `baseline`.
void appendWord(cairo_t* cr, const Word& w, double cx, double baseline, double size);

// Appends one letter with its pen at the current user origin.
void appendLetter(cairo_t* cr, const Letter& letter, double size);

} // namespace content::ui
