#pragma once
// The other renditions of a level's whole picture. Each maps the whole
// picture pixel by pixel, so parts cut with the same masks tile them exactly.

#include "content/common/png.h"
#include "content/items/part_cutter.h"

namespace content {

// The soft dark silhouette the child fills: translucent grey-brown with a
// darker rim. With `cut`, the cut lines are drawn darker too, so every part's
// place can be seen (the part shadows); without, it is a plain silhouette that
// gives no part away (the whole shadow, all that hard mode shows).
Image shadowPicture(const Image& whole, const PartCut* cut);

// Light neutral grey rendition for hard mode: the game multiplies it by a
// tint, so the item takes the tint's colour while its features stay visible.
Image neutralPicture(const Image& whole);

} // namespace content
