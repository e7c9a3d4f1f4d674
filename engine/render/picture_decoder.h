#pragma once
// Decodes a picture file (or the bytes of one) into an SDL surface. Only PNG is taken (the one
// format the game ships), and a PNG whose header claims more pixels than a texture may have is
// refused before anything is decoded, so a small file cannot make the decoder allocate
// gigabytes. A file is read only when it is a regular file of a picture's size.

#include <cstddef>
#include <string>

struct SDL_Surface;

namespace ze {

// The largest side a picture may have: the renderer's texture limit, and never more than this.
inline constexpr int kMaxPictureSide = 8192;
int maxPictureSide();

// nullptr, with the reason in `error`, when the picture is refused or cannot be decoded.
SDL_Surface* decodePictureFile(const std::string& path, std::string& error);
// The same with the side limit given, for threads other than the main one (the renderer's limit
// is asked on the main thread).
SDL_Surface* decodePictureFile(const std::string& path, int maxSide, std::string& error);
SDL_Surface* decodePictureBytes(const void* data, std::size_t size, std::string& error);

} // namespace ze
