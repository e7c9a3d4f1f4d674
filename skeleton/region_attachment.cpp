#include "skeleton/region_attachment.h"

#include <cmath>
#include <numbers>

namespace skel {

namespace {

// The trimmed picture inside the placement's width x height box, before the attachment's
// own rotation and position.
std::array<float, 8> unplacedCorners(const AttachmentPlacement& placement, const AtlasRegion& region) {
    const float scaleX = placement.width / static_cast<float>(region.originalWidth) * placement.scaleX;
    const float scaleY = placement.height / static_cast<float>(region.originalHeight) * placement.scaleY;
    const float left = -placement.width / 2 * placement.scaleX + static_cast<float>(region.offsetX) * scaleX;
    const float bottom =
        -placement.height / 2 * placement.scaleY + static_cast<float>(region.offsetY) * scaleY;
    const float right = left + static_cast<float>(region.width) * scaleX;
    const float top = bottom + static_cast<float>(region.height) * scaleY;
    return {left, bottom, left, top, right, top, right, bottom};
}

// Texture coordinates of the corners. The stored picture covers the page rectangle
// (u, v)-(u2, v2); turned clockwise by n quarter turns, the picture's corner i lands on the
// rectangle's corner i + n (both counted clockwise from bottom-left).
std::array<float, 8> cornerUvs(const AtlasRegion& region, const AtlasPage& page) {
    const bool sideways = region.degrees == 90 || region.degrees == 270;
    const float pageWidth = static_cast<float>(page.width);
    const float pageHeight = static_cast<float>(page.height);
    const float x = static_cast<float>(region.x), y = static_cast<float>(region.y);
    const float width = static_cast<float>(sideways ? region.height : region.width);
    const float height = static_cast<float>(sideways ? region.width : region.height);
    const float u = x / pageWidth, u2 = (x + width) / pageWidth;
    const float v = y / pageHeight, v2 = (y + height) / pageHeight;
    const float rectangle[4][2] = {{u, v2}, {u, v}, {u2, v}, {u2, v2}};
    const int turns = region.degrees / 90;
    std::array<float, 8> uvs{};
    for (int corner = 0; corner < 4; ++corner) {
        const auto& uv = rectangle[(corner + turns) % 4];
        uvs[corner * 2] = uv[0];
        uvs[corner * 2 + 1] = uv[1];
    }
    return uvs;
}

} // namespace

RegionAttachment makeRegionAttachment(std::string name, const AttachmentPlacement& placement, Color color,
                                      const AtlasRegion& region, const AtlasPage& page) {
    RegionAttachment attachment{std::move(name), color, region.page, unplacedCorners(placement, region),
                                cornerUvs(region, page)};
    const float radians = placement.rotation * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    for (int i = 0; i < 8; i += 2) {
        const float x = attachment.corners[i], y = attachment.corners[i + 1];
        attachment.corners[i] = placement.x + x * cosine - y * sine;
        attachment.corners[i + 1] = placement.y + x * sine + y * cosine;
    }
    return attachment;
}

} // namespace skel
