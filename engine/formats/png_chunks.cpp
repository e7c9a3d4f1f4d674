#include "engine/formats/png_chunks.h"

#include <zlib.h>

namespace ze {

std::uint32_t pngChunkCrc(std::string_view type, const void* data, std::size_t size) {
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), static_cast<uInt>(type.size()));
    // No data (IEND): zlib would take a null pointer as asking for the CRC's start value.
    if (size > 0) crc = crc32(crc, static_cast<const Bytef*>(data), static_cast<uInt>(size));
    return static_cast<std::uint32_t>(crc);
}

} // namespace ze
