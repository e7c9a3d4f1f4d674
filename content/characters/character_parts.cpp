/*
 * Turns a layout into a list of named parts, each with a box and a paint function, and renders
 * them to images. Boxes are in the character frame and padded to whole texels, so a picture's
 * pixels map straight back to layout positions. sampleColours relies on this to read the painted
 * body, and its result colours the other parts.
 */
#include "content/characters/character_parts.h"

#include "content/characters/face_pictures.h"
#include "content/characters/limb_pictures.h"
#include "content/common/canvas.h"

#include <cmath>
#include <optional>

namespace content {
namespace {

// Room around a drawing for its outline, smoothing and the clear edge.
double padding() {
    // The border is counted in texels, so it is divided into units before joining the 2 units of
    // drawing room.
    return 2.0 + (kTransparentBorder + 1) / kTexelsPerUnit;
}

// Snaps a box outward to whole texels.
Box pixelBox(Box b) {
    b = b.grown(padding());
    // Left and top round down, right and bottom round up, so the box never loses any of the
    // drawing. At 2 texels per unit, a left edge of 10.3 would become 10 and a right edge of 10.3
    // would become 10.5.
    b.left = std::floor(b.left * kTexelsPerUnit) / kTexelsPerUnit;
    b.top = std::floor(b.top * kTexelsPerUnit) / kTexelsPerUnit;
    b.right = std::ceil(b.right * kTexelsPerUnit) / kTexelsPerUnit;
    b.bottom = std::ceil(b.bottom * kTexelsPerUnit) / kTexelsPerUnit;
    return b;
}

// Mean colour of the opaque pixels of `image` (covering `box`) inside the ellipse.
std::optional<Colour> meanColour(const Image& image, const Box& box, Vec c, double rx, double ry) {
    double sum[3] = {0, 0, 0}, weight = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // The pixel's centre, taken back to the character frame to test it against the
            // ellipse.
            const Vec p{box.left + (x + 0.5) / kTexelsPerUnit, box.top + (y + 0.5) / kTexelsPerUnit};
            if (std::pow((p.x - c.x) / rx, 2) + std::pow((p.y - c.y) / ry, 2) > 1) continue;
            const uint8_t* px = image.at(x, y);
            // Leaves out soft edges and clear pixels, which would distort the mean.
            if (px[3] < 250) continue;
            for (int i = 0; i < 3; ++i)
                sum[i] += px[i] / 255.0;
            weight += 1;
        }
    // Happens when the ellipse misses the opaque drawing; the callers supply a fallback.
    if (weight == 0) return std::nullopt;
    return Colour{sum[0] / weight, sum[1] / weight, sum[2] / weight};
}

} // namespace

std::vector<CharacterPart> characterParts(const CharacterLayout& l) {
    std::vector<CharacterPart> parts;
    // The body has to stay first, since writeCharacterFiles paints the front part before any
    // colours exist; its painter ignores them. Each painter holds its own copy of the layout, so
    // the parts can outlive the one passed in.
    parts.push_back({"body", pixelBox(l.body), [l](cairo_t* cr, const CharacterColours&) {
                         const Vec c = l.body.centre();
                         paintItem(cr, l.category, l.level, c.x, c.y, l.body.width(), l.body.height());
                     }});
    // A soft shadow on the ground grounds the character on any background.
    const Box ground{l.ground.x - l.groundRx, l.ground.y - l.groundRy, l.ground.x + l.groundRx,
                     l.ground.y + l.groundRy};
    parts.push_back({"shadow", pixelBox(ground), [l](cairo_t* cr, const CharacterColours&) {
                         style::paintGroundShadow(cr, l.ground.x, l.ground.y, l.groundRx, l.groundRy, 0.3);
                     }});
    const struct {
        const char* name;
        Lids lids;
    } eyes[] = {{"eyes_open", Lids::Open}, {"eyes_half", Lids::Half}, {"eyes_closed", Lids::Closed}};
    // The three lid states share one box, so swapping their pictures does not shift the eyes.
    for (const auto& e : eyes)
        parts.push_back(
            {e.name, pixelBox(eyesBox(l)),
             [l, lids = e.lids](cairo_t* cr, const CharacterColours& c) { paintEyes(cr, l, c, lids); }});
    parts.push_back({"mouth", pixelBox(mouthBox(l)),
                     [l](cairo_t* cr, const CharacterColours& c) { paintMouth(cr, l, c); }});
    parts.push_back({"cheeks", pixelBox(cheeksBox(l)),
                     [l](cairo_t* cr, const CharacterColours& c) { paintCheeks(cr, l, c); }});
    // Indexed by side, so the left names must come first to match kLeft = 0.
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
    // The box is already whole texels; rounding only removes floating-point error, which a plain
    // cast could turn into a lost pixel.
    Canvas canvas(static_cast<int>(std::lround(part.box.width() * kTexelsPerUnit)),
                  static_cast<int>(std::lround(part.box.height() * kTexelsPerUnit)));
    cairo_t* cr = canvas.cr();
    // Scaling before translating lets the offset be given in units and puts the box's top left
    // corner at pixel 0.
    cairo_scale(cr, kTexelsPerUnit, kTexelsPerUnit);
    cairo_translate(cr, -part.box.left, -part.box.top);
    part.paint(cr, colours);
    return imageFromSurface(canvas.surface());
}

CharacterColours sampleColours(const CharacterLayout& l, const CharacterPart& bodyPart, const Image& body) {
    CharacterColours c;
    const Vec centre = l.body.centre();
    // The body colour comes first because it is the fallback for lids whose surroundings have no
    // opaque pixels, and the source of the ink and shoe colours. The image must be the one painted
    // from bodyPart, or its pixels would be placed wrongly.
    c.body = meanColour(body, bodyPart.box, centre, l.body.width() / 2, l.body.height() / 2)
                 .value_or(palette::kLeaf);
    const FaceGeometry f = faceGeometry(l);
    for (int side : {kLeft, kRight})
        c.lids[side] =
            meanColour(body, bodyPart.box, f.eyes[side], 1.4 * f.eyeRx, 1.4 * f.eyeRy).value_or(c.body);
    c.ink = style::outlineFor(c.body);
    c.limb = mix(c.ink, c.body, 0.45);
    c.shoe = shoeColourFor(c.body);
    return c;
}

} // namespace content
