/*
 * Tests the way from base64 text to unpacked picture bytes: decodeBase64, inflateBytes and
 * decodeEmbeddedImage, which joins the steps. Two helpers build the opposite direction, so a
 * picture can be packed here and must come back byte for byte. Bad input has to yield nullopt, not
 * partial data.
 */
#include "engine/particles/image_data.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

ze::Bytes bytesOf(const std::string& s) {
    return ze::Bytes(s.begin(), s.end());
}

// Deflates with a zlib (windowBits 15) or gzip (15 + 16) header.
ze::Bytes compress(const ze::Bytes& data, int windowBits) {
    z_stream s{};
    EXPECT_EQ(deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // The single deflate call below must finish the stream, so the buffer has to hold the worst
    // case from the start.
    ze::Bytes out(deflateBound(&s, static_cast<uLong>(data.size())) + 32);
    s.next_in = const_cast<Bytef*>(data.data());
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
    // Cuts off the unused end of the buffer, which would otherwise follow the stream as extra
    // bytes.
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

std::string base64(const ze::Bytes& data) {
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < data.size(); i += 3) {
        // Packs three bytes into 24 bits, with zeros for absent ones, then reads them six at a
        // time: "Man" gives 19, 22, 5, 46, or "TWFu".
        const std::uint32_t n = (data[i] << 16) | (i + 1 < data.size() ? data[i + 1] << 8 : 0) |
                                (i + 2 < data.size() ? data[i + 2] : 0);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        // One leftover byte ends in two '=' signs, two leftover bytes in one.
        out += i + 1 < data.size() ? alphabet[(n >> 6) & 63] : '=';
        out += i + 2 < data.size() ? alphabet[n & 63] : '=';
    }
    return out;
}

TEST(Base64, DecodesPaddingAndIgnoresLineBreaks) {
    EXPECT_EQ(ze::decodeBase64("TWFu"), bytesOf("Man"));
    EXPECT_EQ(ze::decodeBase64("TWE="), bytesOf("Ma"));
    EXPECT_EQ(ze::decodeBase64("TQ=="), bytesOf("M"));
    EXPECT_EQ(ze::decodeBase64("TWE=TWFu"), std::nullopt); // data after padding
    EXPECT_EQ(ze::decodeBase64("TW\nFu\r\n\tTWFu \n"), bytesOf("ManMan"));
    EXPECT_EQ(ze::decodeBase64("TW*u"), std::nullopt);
}

TEST(EmbeddedImage, InflatesGzipAndZlib) {
    const ze::Bytes picture = bytesOf(std::string(5000, 'x') + "tail");
    for (const int windowBits : {15, 15 + 16}) {
        EXPECT_EQ(ze::decodeEmbeddedImage(base64(compress(picture, windowBits))), picture) << windowBits;
    }
}

TEST(EmbeddedImage, RejectsBrokenAndOversizedStreams) {
    const ze::Bytes picture = bytesOf(std::string(100000, 'x'));
    ze::Bytes zipped = compress(picture, 15 + 16);
    EXPECT_EQ(ze::inflateBytes(zipped, picture.size()), picture);
    // The limit is inclusive: exactly 100000 bytes fit, while one less rejects the stream instead
    // of shortening the result.
    EXPECT_EQ(ze::inflateBytes(zipped, picture.size() - 1), std::nullopt);

    ze::Bytes truncated(zipped.begin(), zipped.begin() + static_cast<std::ptrdiff_t>(zipped.size() / 2));
    EXPECT_EQ(ze::inflateBytes(truncated, picture.size()), std::nullopt);

    ze::Bytes corrupted = zipped;
    // Damage in the middle either breaks the deflate data or is caught by the gzip checksum at the
    // end.
    corrupted[corrupted.size() / 2] ^= 0xff;
    corrupted[corrupted.size() / 2 + 1] ^= 0x55;
    EXPECT_EQ(ze::inflateBytes(corrupted, picture.size()), std::nullopt);

    // Valid base64, but the decoded bytes have no gzip or zlib header.
    EXPECT_EQ(ze::decodeEmbeddedImage(base64(bytesOf("plain, not compressed"))), std::nullopt);
    EXPECT_EQ(ze::decodeEmbeddedImage(""), std::nullopt);
}

} // namespace
