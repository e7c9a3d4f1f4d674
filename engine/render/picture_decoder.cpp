#include "engine/render/picture_decoder.h"

#include "engine/core/director.h"
#include "engine/formats/png_chunks.h"
#include "engine/platform/file_reader.h"
#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace ze {
namespace {

// A PNG starts with its signature and then the IHDR chunk: length, "IHDR", width and height.
constexpr int kPngHeaderBytes = 24;

// Reads the size a PNG claims without consuming the stream. False for anything that is not a PNG.
bool peekPngSize(SDL_RWops* rw, std::uint32_t& width, std::uint32_t& height) {
    const Sint64 start = SDL_RWtell(rw);
    unsigned char header[kPngHeaderBytes] = {};
    const size_t got = SDL_RWread(rw, header, 1, sizeof header);
    SDL_RWseek(rw, start, RW_SEEK_SET);
    if (got != sizeof header || !std::equal(kPngSignature.begin(), kPngSignature.end(), header)) return false;
    width = readBigEndian32(header + 16);
    height = readBigEndian32(header + 20);
    return true;
}

// Takes ownership of `rw`.
SDL_Surface* decode(SDL_RWops* rw, int maxSide, std::string& error) {
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    std::uint32_t width = 0, height = 0;
    const auto limit = static_cast<std::uint32_t>(std::max(maxSide, 0));
    // The game ships PNG pictures only; any other format (whose decoder would take the size its
    // header claims) is refused unread.
    if (!peekPngSize(rw, width, height)) {
        SDL_RWclose(rw);
        error = "not a PNG picture";
        return nullptr;
    }
    if (width > limit || height > limit) {
        SDL_RWclose(rw);
        error = "it claims " + std::to_string(width) + "x" + std::to_string(height) + " pixels, more than " +
                std::to_string(limit) + "x" + std::to_string(limit);
        return nullptr;
    }
    SDL_Surface* surface = IMG_LoadTyped_RW(rw, 1, "PNG");
    if (!surface) error = IMG_GetError();
    return surface;
}

} // namespace

int maxPictureSide() {
    SDL_RendererInfo info;
    const Renderer* renderer = director().renderer();
    if (!renderer || SDL_GetRendererInfo(renderer->sdl(), &info) != 0) return kMaxPictureSide;
    // 0 means the renderer names no limit.
    const int side = std::min(info.max_texture_width > 0 ? info.max_texture_width : INT_MAX,
                              info.max_texture_height > 0 ? info.max_texture_height : INT_MAX);
    return std::min(side, kMaxPictureSide);
}

SDL_Surface* decodePictureFile(const std::string& path, std::string& error) {
    return decodePictureFile(path, maxPictureSide(), error);
}

SDL_Surface* decodePictureFile(const std::string& path, int maxSide, std::string& error) {
    FileError readError;
    SDL_RWops* stream = openRegularFileStream(path, FileKind::Picture, readError);
    if (!stream) {
        error = readError.text;
        return nullptr;
    }
    return decode(stream, maxSide, error);
}

SDL_Surface* decodePictureBytes(const void* data, std::size_t size, std::string& error) {
    if (size > INT_MAX) {
        error = "too many bytes";
        return nullptr;
    }
    return decode(SDL_RWFromConstMem(data, static_cast<int>(size)), maxPictureSide(), error);
}

} // namespace ze
