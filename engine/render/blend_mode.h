#pragma once

namespace ze {

// Alpha for pictures, Additive for sparkles. Opaque replaces what is below: the renderer picks
// it for fully opaque pictures drawn at full opacity, which look the same either way.
enum class BlendMode { Alpha, Additive, Opaque };

} // namespace ze
