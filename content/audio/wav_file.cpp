/*
 * Converts between float tracks and 16-bit PCM WAV files. Writing builds the complete file in
 * memory behind a fixed 44-byte header, while reading loads the whole file and walks its chunks
 * until it has a format and then data. Both go through little-endian helpers, so the result does
 * not depend on the byte order of the machine.
 */
#include "content/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace content::audio {

namespace {

// Lowest byte first: 0x1234 in two bytes is written as 0x34, 0x12.
void putLe(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

// The caller must make sure that at + bytes lies within the buffer. The cast to unsigned char
// stops a byte such as 0x80 from being sign-extended over the higher bytes.
std::uint32_t getLe(const std::vector<char>& in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return value;
}

} // namespace

void writeWav(const std::string& path, const Track& track) {
    // samples already counts every channel, so two bytes per sample is the full data size.
    const auto dataBytes = static_cast<std::uint32_t>(track.samples.size() * 2);
    const auto channels = static_cast<std::uint32_t>(track.channels);
    const auto rate = static_cast<std::uint32_t>(track.rate);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // This size leaves out the 8 bytes of the RIFF tag and the size field itself: 44 - 8 = 36,
    // plus the data.
    putLe(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, channels, 2);
    putLe(out, rate, 4);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    putLe(out, rate * channels * 2, 4);
    putLe(out, channels * 2, 2);
    putLe(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    putLe(out, dataBytes, 4);
    for (float s : track.samples) {
        // Clamping comes before scaling so that loud samples flatten at full scale instead of
        // wrapping to the opposite sign. 0.5 becomes 16384.
        const long v = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
        putLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xffffu, 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // One check covers both opening and writing, since a stream that failed to open also fails the
    // write.
    if (!file) throw std::runtime_error("cannot write " + path);
}

Track readWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A missing file reads as empty and is rejected here by the size test.
    if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 ||
        std::memcmp(in.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error(path + " is not a WAV file");

    Track track;
    bool haveFormat = false;
    // Walk the chunks; tools may add LIST or fact chunks before the data.
    for (std::size_t at = 12; at + 8 <= in.size();) {
        const std::uint32_t size = getLe(in, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk may claim more bytes than the file holds; the reads below stay within what is
        // there.
        const std::size_t available = std::min<std::size_t>(size, in.size() - body);
        if (std::memcmp(in.data() + at, "fmt ", 4) == 0 && available >= 16) {
            if (getLe(in, body, 2) != 1 || getLe(in, body + 14, 2) != 16)
                throw std::runtime_error(path + " is not 16-bit PCM");
            track.channels = static_cast<int>(getLe(in, body + 2, 2));
            track.rate = static_cast<int>(getLe(in, body + 4, 4));
            // Samples are accepted only after a usable format, so a data chunk that comes earlier
            // is skipped.
            haveFormat = track.channels > 0 && track.rate > 0;
        } else if (std::memcmp(in.data() + at, "data", 4) == 0 && haveFormat) {
            // An odd last byte is dropped. Dividing by 32768 maps the lowest value, -32768, to
            // exactly -1.
            track.samples.resize(available / 2);
            for (std::size_t i = 0; i < track.samples.size(); ++i)
                track.samples[i] =
                    static_cast<float>(static_cast<std::int16_t>(getLe(in, body + 2 * i, 2))) / 32768.0f;
            return track;
        }
        // Chunks are padded to even length: a size of 5 moves on by 6 bytes.
        at = body + size + (size & 1u);
    }
    throw std::runtime_error(path + " has no PCM data");
}

} // namespace content::audio
