#pragma once

namespace ze {

// Alpha for pictures, Additive for sparkles.
enum class BlendMode { Alpha, Additive };

} // namespace ze
