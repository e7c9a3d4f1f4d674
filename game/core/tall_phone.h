#pragma once
// The device profile: whether a window of W x H pixels is a tall phone, whose
// screens use a horizontally compressed layout. Exact sizes only.

namespace zanthorel {

bool isTallPhoneWindow(int width, int height);

} // namespace zanthorel
