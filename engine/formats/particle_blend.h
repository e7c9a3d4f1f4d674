#pragma once
// The blend factors of a particle description file (blendFuncSource, blendFuncDestination),
// stored as OpenGL's numbers for them.

namespace ze {

inline constexpr int kBlendOne = 1;
inline constexpr int kBlendSourceAlpha = 770;
inline constexpr int kBlendOneMinusSourceAlpha = 771;

} // namespace ze
