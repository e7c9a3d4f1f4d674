#pragma once
// The other renditions of a level's whole picture. Each maps the whole
// picture pixel by pixel, so parts cut with the same masks tile them exactly.

#include "content/common/png.h"
#include "content/items/part_cutter.h"

namespace content {

// The soft dark silhouette the child fills: translucent grey-brown, a darker
// rim and the cut lines, so every part's place can be seen.
Image shadowPicture(const Image& whole, const PartCut& cut);

// Light neutral grey rendition for hard mode: the game multiplies it by a
// tint, so the item takes the tint's colour while its features stay visible.
Image neutralPicture(const Image& whole);

} // namespace content
