#include "content/characters/character_parts.h"

#include "content/common/canvas.h"

#include <cmath>
#include <optional>

namespace content {
namespace {

// Where the face features sit around the face centre, in face units.
struct FaceGeometry {
    std::array<Vec, 2> eyes;
    double eyeRx, eyeRy;
    Vec mouth;
    double mouthWidth, mouthDepth;
    std::array<Vec, 2> cheeks;
    double cheekRadius;
    double line;  // outline width of the features
};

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
    f.line = std::clamp(0.045 * u, 1.6, 3.2);
    return f;
}

// Room around a drawing for its outline, smoothing and the clear edge.
double padding() { return 2.0 + (kTransparentBorder + 1) / kTexelsPerUnit; }

// Snaps a box outward to whole texels.
Box pixelBox(Box b) {
    b = b.grown(padding());
    b.left = std::floor(b.left * kTexelsPerUnit) / kTexelsPerUnit;
    b.top = std::floor(b.top * kTexelsPerUnit) / kTexelsPerUnit;
    b.right = std::ceil(b.right * kTexelsPerUnit) / kTexelsPerUnit;
    b.bottom = std::ceil(b.bottom * kTexelsPerUnit) / kTexelsPerUnit;
    return b;
}

Box ellipseBox(Vec c, double rx, double ry) { return {c.x - rx, c.y - ry, c.x + rx, c.y + ry}; }

void ellipsePath(cairo_t* cr, Vec c, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void fillRadial(cairo_t* cr, Vec c, double radius, Colour inner, Colour outer) {
    cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, radius);
    cairo_pattern_add_color_stop_rgb(g, 0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(g, 1, outer.r, outer.g, outer.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

// --- eyes ---

enum class Lids { Open, Half, Closed };

void paintEyeball(cairo_t* cr, const FaceGeometry& f, Vec c, double s, Colour ink) {
    cairo_new_path(cr);
    ellipsePath(cr, c, f.eyeRx, f.eyeRy);
    fillRadial(cr, c + Vec{-0.2 * f.eyeRx, -0.3 * f.eyeRy}, 1.4 * f.eyeRy, palette::kWhite,
               Colour{0.86, 0.88, 0.93});
    // The pupils look a little inward and down: a friendly, attentive look.
    const double r = 0.62 * f.eyeRx;
    const Vec iris = c + Vec{-s * 0.14 * f.eyeRx, 0.16 * f.eyeRy};
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_arc(cr, iris.x, iris.y, r, 0, 2 * M_PI);
    fillRadial(cr, iris + Vec{0, 0.3 * r}, r, Colour{0.36, 0.22, 0.14}, Colour{0.1, 0.06, 0.05});
    cairo_new_path(cr);
    cairo_arc(cr, iris.x, iris.y, 0.55 * r, 0, 2 * M_PI);
    setColour(cr, Colour{0.05, 0.03, 0.03});
    cairo_fill(cr);
    cairo_arc(cr, iris.x - 0.38 * r, iris.y - 0.42 * r, 0.34 * r, 0, 2 * M_PI);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
    cairo_arc(cr, iris.x + 0.35 * r, iris.y + 0.38 * r, 0.15 * r, 0, 2 * M_PI);
    setColour(cr, palette::kWhite, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    ellipsePath(cr, c, f.eyeRx, f.eyeRy);
    style::strokeOutline(cr, ink, f.line);
    cairo_new_path(cr);
}

// An eyelid of the body's colour over the eye, down to `cover` (0 open, 1 shut).
void paintLid(cairo_t* cr, const FaceGeometry& f, Vec c, Colour lid, Colour ink, double cover) {
    const double edge = c.y - f.eyeRy + 2 * f.eyeRy * cover;
    cairo_save(cr);
    cairo_new_path(cr);
    ellipsePath(cr, c, f.eyeRx, f.eyeRy);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - 2 * f.eyeRx, c.y - 2 * f.eyeRy);
    cairo_line_to(cr, c.x + 2 * f.eyeRx, c.y - 2 * f.eyeRy);
    cairo_line_to(cr, c.x + 2 * f.eyeRx, edge);
    cairo_curve_to(cr, c.x + f.eyeRx, edge + 0.25 * f.eyeRy, c.x - f.eyeRx, edge + 0.25 * f.eyeRy, c.x - 2 * f.eyeRx,
                   edge);
    cairo_close_path(cr);
    style::fillLinear(cr, lighter(lid, 0.12), darker(lid, 0.08), c.x, c.y - f.eyeRy, c.x, edge);
    cairo_new_path(cr);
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

void paintEyes(cairo_t* cr, const CharacterLayout& l, const CharacterColours& colours, Lids lids) {
    const FaceGeometry f = faceGeometry(l);
    for (int side : {kLeft, kRight}) {
        const double s = side == kLeft ? -1 : 1;
        const Vec c = f.eyes[side];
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
    return box.add(ellipseBox(f.eyes[kRight], f.eyeRx, f.eyeRy)).grown(f.line);
}

// --- mouth and cheeks ---

void mouthPath(cairo_t* cr, const FaceGeometry& f) {
    const Vec m = f.mouth;
    const double hw = f.mouthWidth / 2;
    cairo_move_to(cr, m.x - hw, m.y - 0.08 * f.mouthDepth);
    cairo_curve_to(cr, m.x - 0.4 * hw, m.y + 0.06 * f.mouthDepth, m.x + 0.4 * hw, m.y + 0.06 * f.mouthDepth,
                   m.x + hw, m.y - 0.08 * f.mouthDepth);
    cairo_curve_to(cr, m.x + 0.9 * hw, m.y + 1.3 * f.mouthDepth, m.x - 0.9 * hw, m.y + 1.3 * f.mouthDepth,
                   m.x - hw, m.y - 0.08 * f.mouthDepth);
    cairo_close_path(cr);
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
    ellipsePath(cr, f.mouth + Vec{0.05 * f.mouthWidth, 0.95 * f.mouthDepth}, 0.3 * f.mouthWidth, 0.38 * f.mouthDepth);
    fillRadial(cr, f.mouth + Vec{0, 0.8 * f.mouthDepth}, 0.35 * f.mouthWidth, Colour{1.0, 0.62, 0.68},
               Colour{0.9, 0.4, 0.5});
    cairo_restore(cr);
    cairo_new_path(cr);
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
    Box box = ellipseBox(f.cheeks[kLeft], 1.2 * f.cheekRadius, f.cheekRadius);
    return box.add(ellipseBox(f.cheeks[kRight], 1.2 * f.cheekRadius, f.cheekRadius));
}

// --- arms ---

// A soft S-bend from shoulder to wrist: arms that look drawn, not ruled.
void armPath(cairo_t* cr, const Limb& arm, double s) {
    const Vec d = arm.to - arm.from;
    const Vec n = Vec{-d.y, d.x} * (0.12 * s);
    const Vec c1 = arm.from + d * 0.35 + n, c2 = arm.from + d * 0.7 - n;
    cairo_move_to(cr, arm.from.x, arm.from.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, arm.to.x, arm.to.y);
}

void strokeLimb(cairo_t* cr, double width, const CharacterColours& colours, double outline) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, colours.ink);
    cairo_set_line_width(cr, width + 2 * outline);
    cairo_stroke_preserve(cr);
    setColour(cr, colours.limb);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    setColour(cr, lighter(colours.limb, 0.35), 0.6);
    cairo_set_line_width(cr, 0.3 * width);
    cairo_stroke(cr);
}

// A round white glove with a thumb, turned along the arm.
void paintHand(cairo_t* cr, const CharacterLayout& l, const Limb& arm, double s, const CharacterColours& colours) {
    const double r = l.handRadius, line = std::max(1.6, 0.2 * l.armWidth);
    const Vec d = arm.to - arm.from;
    cairo_save(cr);
    cairo_translate(cr, arm.to.x, arm.to.y);
    cairo_rotate(cr, std::atan2(d.y, d.x));
    auto glove = [&] {
        cairo_new_path(cr);
        cairo_arc(cr, 0.1 * r, 0, r, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, -0.15 * r, -s * 0.85 * r, 0.42 * r, 0, 2 * M_PI);
    };
    glove();
    setColour(cr, colours.ink);
    cairo_set_line_width(cr, 2 * line);
    cairo_stroke(cr);
    glove();
    style::fillSoft(cr, Colour{0.96, 0.96, 0.98}, -r, -r, 2 * r, 2 * r);
    cairo_new_path(cr);
    cairo_arc(cr, 0.1 * r, 0, r, 0, 2 * M_PI);
    style::strokeOutline(cr, colours.ink, line);
    cairo_new_path(cr);
    // Two finger creases.
    for (double t : {-0.3, 0.3}) {
        cairo_move_to(cr, 0.55 * r, t * r);
        cairo_line_to(cr, 0.95 * r, t * r * 1.1);
    }
    setColour(cr, colours.ink, 0.6);
    cairo_set_line_width(cr, 0.7 * line);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paintArm(cairo_t* cr, const CharacterLayout& l, int side, const CharacterColours& colours) {
    const double s = side == kLeft ? -1 : 1;
    const Limb& arm = l.arms[side];
    cairo_new_path(cr);
    armPath(cr, arm, s);
    strokeLimb(cr, l.armWidth, colours, std::max(1.4, 0.18 * l.armWidth));
    paintHand(cr, l, arm, s, colours);
}

Box armBox(const CharacterLayout& l, int side) {
    const Limb& arm = l.arms[side];
    const double bend = 0.12 * length(arm.to - arm.from);
    Box box{std::min(arm.from.x, arm.to.x), std::min(arm.from.y, arm.to.y), std::max(arm.from.x, arm.to.x),
            std::max(arm.from.y, arm.to.y)};
    return box.grown(bend + l.armWidth).add(circleBox(arm.to, 1.6 * l.handRadius));
}

// --- legs ---

void shoePath(cairo_t* cr, const CharacterLayout& l, Vec ankle, double s) {
    const double len = l.shoeLength, h = l.shoeHeight;
    const double sole = ankle.y + 0.45 * h, heel = ankle.x - s * 0.32 * len, toe = ankle.x + s * 0.68 * len;
    cairo_move_to(cr, heel, sole);
    cairo_line_to(cr, toe - s * 0.3 * h, sole);
    cairo_curve_to(cr, toe + s * 0.1 * h, sole, toe + s * 0.05 * h, sole - 0.75 * h, toe - s * 0.45 * h, sole - 0.8 * h);
    cairo_curve_to(cr, ankle.x + s * 0.2 * len, sole - 0.85 * h, ankle.x + s * 0.1 * len, sole - 1.05 * h, ankle.x,
                   sole - 1.05 * h);
    cairo_curve_to(cr, heel - s * 0.05 * len, sole - 1.05 * h, heel - s * 0.12 * len, sole - 0.5 * h, heel, sole);
    cairo_close_path(cr);
}

void paintLeg(cairo_t* cr, const CharacterLayout& l, int side, const CharacterColours& colours) {
    const double s = side == kLeft ? -1 : 1;
    const Limb& leg = l.legs[side];
    cairo_new_path(cr);
    cairo_move_to(cr, leg.from.x, leg.from.y);
    cairo_line_to(cr, leg.to.x, leg.to.y);
    strokeLimb(cr, l.legWidth, colours, std::max(1.4, 0.18 * l.legWidth));

    const double h = l.shoeHeight, line = std::max(1.6, 0.16 * l.legWidth);
    const Vec ankle = leg.to;
    const double sole = ankle.y + 0.45 * h;
    cairo_new_path(cr);
    shoePath(cr, l, ankle, s);
    style::fillSoft(cr, colours.shoe, ankle.x - l.shoeLength / 2, sole - h, l.shoeLength, h);
    style::strokeOutline(cr, style::outlineFor(colours.shoe), line);
    // A white sole strip and a lace.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, ankle.x - l.shoeLength, sole - 0.24 * h, 2 * l.shoeLength, h);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    shoePath(cr, l, ankle, s);
    style::strokeOutline(cr, style::outlineFor(colours.shoe), line);
    cairo_new_path(cr);
    cairo_arc(cr, ankle.x + s * 0.18 * l.shoeLength, sole - 0.62 * h, 0.13 * h, 0, 2 * M_PI);
    setColour(cr, palette::kWhite);
    cairo_fill_preserve(cr);
    style::strokeOutline(cr, style::outlineFor(colours.shoe), 0.7 * line);
    cairo_new_path(cr);
    style::paintGloss(cr, ankle.x + s * 0.35 * l.shoeLength, sole - 0.62 * h, 0.16 * l.shoeLength, 0.1 * h, 0, 0.6);
}

Box legBox(const CharacterLayout& l, int side) {
    const double s = side == kLeft ? -1 : 1;
    const Limb& leg = l.legs[side];
    Box box{std::min(leg.from.x, leg.to.x), leg.from.y, std::max(leg.from.x, leg.to.x), leg.to.y};
    box = box.grown(l.legWidth);
    const double sole = leg.to.y + 0.45 * l.shoeHeight;
    return box.add({std::min(leg.to.x - s * 0.45 * l.shoeLength, leg.to.x + s * 0.75 * l.shoeLength),
                    sole - 1.1 * l.shoeHeight,
                    std::max(leg.to.x - s * 0.45 * l.shoeLength, leg.to.x + s * 0.75 * l.shoeLength), sole});
}

// The shoe colour that stands out most from the body.
Colour shoeColourFor(Colour body) {
    const Colour choices[] = {palette::kRed, palette::kBlue, palette::kOrange, palette::kPurple, palette::kYellow,
                              hexColour("#20b2aa")};
    Colour best = choices[0];
    double bestDistance = -1;
    for (const Colour& c : choices) {
        const double d = std::pow(c.r - body.r, 2) + std::pow(c.g - body.g, 2) + std::pow(c.b - body.b, 2);
        if (d > bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

// Mean colour of the opaque pixels of `image` (covering `box`) inside the ellipse.
std::optional<Colour> meanColour(const Image& image, const Box& box, Vec c, double rx, double ry) {
    double sum[3] = {0, 0, 0}, weight = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Vec p{box.left + (x + 0.5) / kTexelsPerUnit, box.top + (y + 0.5) / kTexelsPerUnit};
            if (std::pow((p.x - c.x) / rx, 2) + std::pow((p.y - c.y) / ry, 2) > 1) continue;
            const uint8_t* px = image.at(x, y);
            if (px[3] < 250) continue;
            for (int i = 0; i < 3; ++i) sum[i] += px[i] / 255.0;
            weight += 1;
        }
    if (weight == 0) return std::nullopt;
    return Colour{sum[0] / weight, sum[1] / weight, sum[2] / weight};
}

}  // namespace

std::vector<CharacterPart> characterParts(const CharacterLayout& l) {
    std::vector<CharacterPart> parts;
    parts.push_back({"body", pixelBox(l.body), [l](cairo_t* cr, const CharacterColours&) {
                         const Vec c = l.body.centre();
                         paintItem(cr, l.category, l.level, c.x, c.y, l.body.width(), l.body.height());
                     }});
    const struct {
        const char* name;
        Lids lids;
    } eyes[] = {{"eyes_open", Lids::Open}, {"eyes_half", Lids::Half}, {"eyes_closed", Lids::Closed}};
    for (const auto& e : eyes)
        parts.push_back({e.name, pixelBox(eyesBox(l)), [l, lids = e.lids](cairo_t* cr, const CharacterColours& c) {
                             paintEyes(cr, l, c, lids);
                         }});
    parts.push_back({"mouth", pixelBox(mouthBox(l)),
                     [l](cairo_t* cr, const CharacterColours& c) { paintMouth(cr, l, c); }});
    parts.push_back({"cheeks", pixelBox(cheeksBox(l)),
                     [l](cairo_t* cr, const CharacterColours& c) { paintCheeks(cr, l, c); }});
    const char* arms[] = {"arm_l", "arm_r"};
    const char* legs[] = {"leg_l", "leg_r"};
    for (int side : {kLeft, kRight}) {
        parts.push_back({arms[side], pixelBox(armBox(l, side)),
                         [l, side](cairo_t* cr, const CharacterColours& c) { paintArm(cr, l, side, c); }});
        parts.push_back({legs[side], pixelBox(legBox(l, side)),
                         [l, side](cairo_t* cr, const CharacterColours& c) { paintLeg(cr, l, side, c); }});
    }
    return parts;
}

Image paintPart(const CharacterPart& part, const CharacterColours& colours) {
    Canvas canvas(static_cast<int>(std::lround(part.box.width() * kTexelsPerUnit)),
                  static_cast<int>(std::lround(part.box.height() * kTexelsPerUnit)));
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, kTexelsPerUnit, kTexelsPerUnit);
    cairo_translate(cr, -part.box.left, -part.box.top);
    part.paint(cr, colours);
    return imageFromSurface(canvas.surface());
}

CharacterColours sampleColours(const CharacterLayout& l, const CharacterPart& bodyPart, const Image& body) {
    CharacterColours c;
    const Vec centre = l.body.centre();
    c.body = meanColour(body, bodyPart.box, centre, l.body.width(), l.body.height()).value_or(palette::kLeaf);
    const FaceGeometry f = faceGeometry(l);
    for (int side : {kLeft, kRight})
        c.lids[side] = meanColour(body, bodyPart.box, f.eyes[side], 1.4 * f.eyeRx, 1.4 * f.eyeRy).value_or(c.body);
    c.ink = style::outlineFor(c.body);
    c.limb = mix(c.ink, c.body, 0.45);
    c.shoe = shoeColourFor(c.body);
    return c;
}

}  // namespace content
