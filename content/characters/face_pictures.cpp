/*
 * Draws the eyes, mouth and cheeks with Cairo and reports the box of each. faceGeometry derives
 * every position and size from the layout's face centre and face unit, and painters and box
 * functions both start from it, so a changed proportion reaches both. Clips are set between save
 * and restore; the current path is not part of that saved state, so the painters clear or rebuild
 * it themselves between steps.
 */
#include "content/characters/face_pictures.h"

#include "content/common/style.h"

#include <cmath>

namespace content {
namespace {

Box ellipseBox(Vec c, double rx, double ry) {
    return {c.x - rx, c.y - ry, c.x + rx, c.y + ry};
}

// Scaling a unit circle makes the ellipse. The matrix is restored before anyone strokes, so
// outlines keep an even width, while the path outlives the restore. Neither radius may be 0, as
// Cairo rejects such a scale.
void ellipsePath(cairo_t* cr, Vec c, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Leaves the path in place for a clip or stroke by the caller. The source holds its own reference
// to the pattern, so ours can be dropped at once.
void fillRadial(cairo_t* cr, Vec c, double radius, Colour inner, Colour outer) {
    cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, radius);
    cairo_pattern_add_color_stop_rgb(g, 0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(g, 1, outer.r, outer.g, outer.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

void paintEyeball(cairo_t* cr, const FaceGeometry& f, Vec c, double s, Colour ink) {
    cairo_new_path(cr);
    ellipsePath(cr, c, f.eyeRx, f.eyeRy);
    fillRadial(cr, c + Vec{-0.2 * f.eyeRx, -0.3 * f.eyeRy}, 1.4 * f.eyeRy, palette::kWhite,
               Colour{0.86, 0.88, 0.93});
    // The pupils look a little inward and down: a friendly, attentive look.
    const double r = 0.62 * f.eyeRx;
    // `s` is -1 for the left eye and 1 for the right: with eyeRx = 10 the irises shift by 1.4 and
    // -1.4, both toward the middle of the face.
    const Vec iris = c + Vec{-s * 0.14 * f.eyeRx, 0.16 * f.eyeRy};
    cairo_save(cr);
    // Takes the ellipse that fillRadial preserved and uses it up, so iris, pupil and glints stay
    // within the white.
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_arc(cr, iris.x, iris.y, r, 0, 2 * M_PI);
    fillRadial(cr, iris + Vec{0, 0.3 * r}, r, Colour{0.36, 0.22, 0.14}, Colour{0.1, 0.06, 0.05});
    cairo_new_path(cr);
    cairo_arc(cr, iris.x, iris.y, 0.55 * r, 0, 2 * M_PI);
    setColour(cr, Colour{0.05, 0.03, 0.03});
    cairo_fill(cr);
    // The glints ignore `s`: light falls from the upper left on both eyes.
    cairo_arc(cr, iris.x - 0.38 * r, iris.y - 0.42 * r, 0.34 * r, 0, 2 * M_PI);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
    cairo_arc(cr, iris.x + 0.35 * r, iris.y + 0.38 * r, 0.15 * r, 0, 2 * M_PI);
    setColour(cr, palette::kWhite, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    // The rim is stroked after the clip is gone; inside it, the outer half of the line would be
    // cut off.
    cairo_new_path(cr);
    ellipsePath(cr, c, f.eyeRx, f.eyeRy);
    style::strokeOutline(cr, ink, f.line);
    cairo_new_path(cr);
}

// An eyelid of the body's colour over the eye, down to `cover` (0 open, 1 shut).
void paintLid(cairo_t* cr, const FaceGeometry& f, Vec c, Colour lid, Colour ink, double cover) {
    // With c.y = 100 and eyeRy = 10, a cover of 0.55 puts the edge at 101, just below the centre,
    // and a cover of 1 at 110, the bottom of the eye.
    const double edge = c.y - f.eyeRy + 2 * f.eyeRy * cover;
    cairo_save(cr);
    cairo_new_path(cr);
    ellipsePath(cr, c, f.eyeRx, f.eyeRy);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Twice the eye's width, so the straight sides fall outside the clip and just the sagging
    // lower edge shows. In the middle that edge hangs 0.75 * 0.25, about 0.19 eyeRy, below `edge`.
    cairo_move_to(cr, c.x - 2 * f.eyeRx, c.y - 2 * f.eyeRy);
    cairo_line_to(cr, c.x + 2 * f.eyeRx, c.y - 2 * f.eyeRy);
    cairo_line_to(cr, c.x + 2 * f.eyeRx, edge);
    cairo_curve_to(cr, c.x + f.eyeRx, edge + 0.25 * f.eyeRy, c.x - f.eyeRx, edge + 0.25 * f.eyeRy,
                   c.x - 2 * f.eyeRx, edge);
    cairo_close_path(cr);
    style::fillLinear(cr, lighter(lid, 0.12), darker(lid, 0.08), c.x, c.y - f.eyeRy, c.x, edge);
    cairo_new_path(cr);
    // A shut lid reaches the bottom rim, where the outline below already marks its edge.
    if (cover < 1) {
        cairo_move_to(cr, c.x - 2 * f.eyeRx, edge);
        cairo_curve_to(cr, c.x - f.eyeRx, edge + 0.25 * f.eyeRy, c.x + f.eyeRx, edge + 0.25 * f.eyeRy,
                       c.x + 2 * f.eyeRx, edge);
        style::strokeOutline(cr, ink, f.line);
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    ellipsePath(cr, c, f.eyeRx, f.eyeRy);
    style::strokeOutline(cr, ink, f.line);
    cairo_new_path(cr);
}

// Shut eyes smile: a lash line curving down across the lower lid.
void paintLashLine(cairo_t* cr, const FaceGeometry& f, Vec c, double s, Colour ink) {
    // The curve's lowest point is 0.12 + 0.75 * 0.42 = 0.435 eyeRy below the eye's centre. Drawing
    // starts without clearing the path and relies on paintLid having left it empty.
    const double y = c.y + 0.12 * f.eyeRy;
    cairo_move_to(cr, c.x - 0.82 * f.eyeRx, y);
    cairo_curve_to(cr, c.x - 0.4 * f.eyeRx, y + 0.42 * f.eyeRy, c.x + 0.4 * f.eyeRx, y + 0.42 * f.eyeRy,
                   c.x + 0.82 * f.eyeRx, y);
    style::strokeOutline(cr, ink, 1.3 * f.line);
    cairo_new_path(cr);
    // One lash at the outer corner.
    const double x = c.x + s * 0.82 * f.eyeRx;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + s * 0.3 * f.eyeRx, y - 0.18 * f.eyeRy);
    style::strokeOutline(cr, ink, 1.1 * f.line);
    cairo_new_path(cr);
}

void mouthPath(cairo_t* cr, const FaceGeometry& f) {
    const Vec m = f.mouth;
    const double hw = f.mouthWidth / 2;
    cairo_move_to(cr, m.x - hw, m.y - 0.08 * f.mouthDepth);
    cairo_curve_to(cr, m.x - 0.4 * hw, m.y + 0.06 * f.mouthDepth, m.x + 0.4 * hw, m.y + 0.06 * f.mouthDepth,
                   m.x + hw, m.y - 0.08 * f.mouthDepth);
    // The lower lip bottoms out at 0.25 * -0.08 + 0.75 * 1.3 = 0.955 of the depth below the mouth
    // point, which is why mouthBox can end at one full depth.
    cairo_curve_to(cr, m.x + 0.9 * hw, m.y + 1.3 * f.mouthDepth, m.x - 0.9 * hw, m.y + 1.3 * f.mouthDepth,
                   m.x - hw, m.y - 0.08 * f.mouthDepth);
    cairo_close_path(cr);
}

} // namespace

FaceGeometry faceGeometry(const CharacterLayout& l) {
    const double u = l.faceUnit;
    FaceGeometry f{};
    for (int side : {kLeft, kRight}) {
        const double s = side == kLeft ? -1 : 1;
        f.eyes[side] = l.face + Vec{s * 0.48 * u, -0.16 * u};
        f.cheeks[side] = l.face + Vec{s * 0.8 * u, 0.22 * u};
    }
    f.eyeRx = 0.25 * u;
    f.eyeRy = 0.3 * u;
    f.mouth = l.face + Vec{0, 0.3 * u};
    f.mouthWidth = 0.56 * u;
    f.mouthDepth = 0.3 * u;
    f.cheekRadius = 0.2 * u;
    // Keeps outlines readable on small faces and fine on large ones: u = 20 gives 0.9, raised to
    // 1.6; u = 50 keeps 2.25; u = 100 gives 4.5, cut to 3.2.
    f.line = std::clamp(0.045 * u, 1.6, 3.2);
    return f;
}

void paintEyes(cairo_t* cr, const CharacterLayout& l, const CharacterColours& colours, Lids lids) {
    const FaceGeometry f = faceGeometry(l);
    for (int side : {kLeft, kRight}) {
        const double s = side == kLeft ? -1 : 1;
        const Vec c = f.eyes[side];
        // A shut eye needs no eyeball, since a lid with cover 1 fills the whole ellipse.
        if (lids != Lids::Closed) paintEyeball(cr, f, c, s, colours.ink);
        if (lids == Lids::Half) paintLid(cr, f, c, colours.lids[side], colours.ink, 0.55);
        if (lids == Lids::Closed) {
            paintLid(cr, f, c, colours.lids[side], colours.ink, 1.0);
            paintLashLine(cr, f, c, s, colours.ink);
        }
    }
}

Box eyesBox(const CharacterLayout& l) {
    const FaceGeometry f = faceGeometry(l);
    Box box = ellipseBox(f.eyes[kLeft], f.eyeRx, f.eyeRy);
    // No lid state is passed in, so open, half shut and closed eyes get the same extent.
    return box.add(ellipseBox(f.eyes[kRight], f.eyeRx, f.eyeRy)).grown(f.line);
}

void paintMouth(cairo_t* cr, const CharacterLayout& l, const CharacterColours& colours) {
    const FaceGeometry f = faceGeometry(l);
    cairo_new_path(cr);
    mouthPath(cr, f);
    setColour(cr, Colour{0.45, 0.08, 0.1});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // The tongue spans 0.57 to 1.33 of the mouth's depth; the clip trims what hangs below the
    // lower lip.
    ellipsePath(cr, f.mouth + Vec{0.05 * f.mouthWidth, 0.95 * f.mouthDepth}, 0.3 * f.mouthWidth,
                0.38 * f.mouthDepth);
    fillRadial(cr, f.mouth + Vec{0, 0.8 * f.mouthDepth}, 0.35 * f.mouthWidth, Colour{1.0, 0.62, 0.68},
               Colour{0.9, 0.4, 0.5});
    cairo_restore(cr);
    cairo_new_path(cr);
    // The clip used up the first path, so it is built again for the outline, which then covers the
    // tongue's cut edge.
    mouthPath(cr, f);
    style::strokeOutline(cr, colours.ink, f.line);
    cairo_new_path(cr);
}

Box mouthBox(const CharacterLayout& l) {
    const FaceGeometry f = faceGeometry(l);
    return Box{f.mouth.x - f.mouthWidth / 2, f.mouth.y - 0.1 * f.mouthDepth, f.mouth.x + f.mouthWidth / 2,
               f.mouth.y + f.mouthDepth}
        .grown(f.line);
}

void paintCheeks(cairo_t* cr, const CharacterLayout& l, const CharacterColours&) {
    const FaceGeometry f = faceGeometry(l);
    for (const Vec& c : f.cheeks) {
        cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, f.cheekRadius);
        // The opacity falls from 0.6 to 0 at cheekRadius, so the blush fades into the body without
        // an edge.
        cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.42, 0.5, 0.6);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 1.0, 0.45, 0.52, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.5, 0.55, 0);
        cairo_set_source(cr, g);
        ellipsePath(cr, c, f.cheekRadius * 1.2, f.cheekRadius);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        style::paintGloss(cr, c.x - 0.3 * f.cheekRadius, c.y - 0.3 * f.cheekRadius, 0.22 * f.cheekRadius,
                          0.15 * f.cheekRadius, -0.5, 0.7);
    }
}

Box cheeksBox(const CharacterLayout& l) {
    const FaceGeometry f = faceGeometry(l);
    // Repeats the 1.2 widening from paintCheeks; there is no outline, so no margin is added.
    Box box = ellipseBox(f.cheeks[kLeft], 1.2 * f.cheekRadius, f.cheekRadius);
    return box.add(ellipseBox(f.cheeks[kRight], 1.2 * f.cheekRadius, f.cheekRadius));
}

} // namespace content
