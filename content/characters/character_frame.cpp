/*
 * Replays the setup pose with cairo: each slot's picture is cut from the page and drawn through
 * the node's transform, then the bone chain, then the attachment's offset. Slots are painted in
 * rig order, so later ones cover earlier ones. The corners are gathered in device space along the
 * way and converted back at the end.
 */
#include "content/characters/character_frame.h"

#include <cmath>
#include <limits>
#include <utility>

namespace content {
namespace {

// Returns a pointer into the given vector, or null when no name matches; the first match wins.
const PackedRegion* regionNamed(const std::vector<PackedRegion>& regions, const std::string& name) {
    for (const PackedRegion& r : regions)
        if (r.name == name) return &r;
    return nullptr;
}

// Moves the user space from the skeleton origin to the bone's origin. Only
// the root bone turns in the setup pose.
void toBone(cairo_t* cr, const Rig& rig, const RigBone& bone) {
    // Cairo applies a new transform inside the existing ones, so the ancestors go first, from the
    // root outward.
    if (bone.parent >= 0) toBone(cr, rig, rig.bones[static_cast<size_t>(bone.parent)]);
    const Vec offset = boneOffset(rig, bone);
    cairo_translate(cr, offset.x, offset.y);
    if (bone.parent < 0) cairo_rotate(cr, rig.rootRotation * M_PI / 180);
}

} // namespace

Box paintCharacterFrame(cairo_t* cr, const CharacterModel& character, cairo_surface_t* page,
                        const std::vector<PackedRegion>& regions) {
    const CharacterLayout& l = character.layout;
    const Rig& rig = character.rig;
    const double far = std::numeric_limits<double>::max();
    // Starts inside out, so that the first corner added sets all four sides.
    Box drawn{far, far, -far, -far};
    for (const RigSlot& slot : rig.slots) {
        const RigRegion* region = rig.findRegion(slot.setupAttachment);
        const PackedRegion* packed = regionNamed(regions, slot.setupAttachment);
        const RigBone* bone = rig.findBone(slot.bone);
        // A slot lacking its region, packed picture or bone is skipped and adds nothing to the
        // box.
        if (!region || !packed || !bone) continue;
        cairo_save(cr);
        // The node: position, scale, clockwise turn; then skeleton space, y up.
        cairo_translate(cr, l.root.x, kScreenHeight - l.root.y);
        cairo_scale(cr, l.scale, l.scale);
        cairo_rotate(cr, l.rotation * M_PI / 180);
        // After this flip positive angles turn the other way on screen, so a root rotation of 10
        // undoes a level rotation of 10.
        cairo_scale(cr, 1, -1);
        toBone(cr, rig, *bone);
        const Vec at = attachmentOffset(rig, slot, *region);
        const double w = region->box.width() / rig.scale, h = region->box.height() / rig.scale;
        cairo_translate(cr, at.x, at.y);
        cairo_scale(cr, 1, -1); // pictures are stored y down
        cairo_translate(cr, -w / 2, -h / 2);
        cairo_scale(cr, w / packed->width, h / packed->height);
        // All four corners are needed, since a turned picture's extremes can lie at any of them.
        const std::pair<int, int> corners[] = {
            {0, 0}, {packed->width, 0}, {0, packed->height}, {packed->width, packed->height}};
        for (const auto& [cx, cy] : corners) {
            double x = cx, y = cy;
            cairo_user_to_device(cr, &x, &y);
            drawn.add({x, y, x, y});
        }
        // The clip keeps neighbouring regions of the page out; the negative source offset puts
        // this region's corner at the origin.
        cairo_rectangle(cr, 0, 0, packed->width, packed->height);
        cairo_clip(cr);
        cairo_set_source_surface(cr, page, -packed->x, -packed->y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // Device space back to the caller's user space.
    double x0 = drawn.left, y0 = drawn.top, x1 = drawn.right, y1 = drawn.bottom;
    // Each save has been restored by now, so this inverts the caller's own transform.
    cairo_device_to_user(cr, &x0, &y0);
    cairo_device_to_user(cr, &x1, &y1);
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

} // namespace content
