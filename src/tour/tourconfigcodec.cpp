/*
 * Turns the configuration's JSON text into its stored form. encodeTourConfig() has
 * scrambleTourConfig() change the buffer in place, then passes the result to base64Encode(). The
 * scrambling keeps the length and creates no zero bytes, so the text can be measured again
 * afterwards.
 */
#include "tourconfigcodec.h"

#include <cstring>

namespace {

constexpr int kBlockSize = 26;

// Output position k of a block receives input byte kBlockMoves[k]. Shared
// with the player's reader of the configuration.
constexpr unsigned char kBlockMoves[kBlockSize] = {
    16, 0, 18, 6, 2, 19, 20, 9, 3, 17, 23, 12, 13, 22, 1, 10, 4, 5, 21, 7, 11, 14, 24, 15, 25, 8,
};

// n^3 mod 15 for 0..14, 15 stays; the map is its own inverse.
constexpr unsigned char kNibbleMap[16] = {0, 1, 8, 12, 4, 5, 6, 13, 2, 9, 10, 11, 3, 7, 14, 15};

const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

char* scrambleTourConfig(char* text)
{
    if (!text || !*text)
        return text;

    auto* bytes = reinterpret_cast<unsigned char*>(text);
    const size_t length = std::strlen(text);
    for (size_t i = 0; i < length; ++i) {
        // Both halves of the byte are mapped separately: 0x7B has 7 become 13 and 11 stay, giving
        // 0xDB. Only zero maps to zero, so the string does not end early.
        const unsigned char b = bytes[i];
        bytes[i] = static_cast<unsigned char>((kNibbleMap[b >> 4] << 4) | kNibbleMap[b & 0x0f]);
    }

    // Bytes after the last complete block are substituted but not moved: of 60 bytes, the first 52
    // are rearranged and 8 keep their places.
    const size_t blocks = length / kBlockSize;
    unsigned char block[kBlockSize];
    for (size_t n = 0; n < blocks; ++n) {
        unsigned char* start = bytes + n * kBlockSize;
        // The moves read from a copy, since writing in place would overwrite bytes still needed.
        std::memcpy(block, start, kBlockSize);
        for (int k = 0; k < kBlockSize; ++k)
            start[k] = block[kBlockMoves[k]];
    }
    return text;
}

QByteArray base64Encode(const unsigned char* data, int length)
{
    QByteArray out;
    if (!data || length <= 0)
        return out;
    // Rounds up to whole groups of three: 4 bytes give 8 characters.
    out.reserve((length + 2) / 3 * 4);

    int i = 0;
    for (; i + 2 < length; i += 3) {
        const unsigned b0 = data[i], b1 = data[i + 1], b2 = data[i + 2];
        out.append(kBase64Alphabet[b0 >> 2]);
        out.append(kBase64Alphabet[((b0 << 4) | (b1 >> 4)) & 63]);
        out.append(kBase64Alphabet[((b1 << 2) | (b2 >> 6)) & 63]);
        out.append(kBase64Alphabet[b2 & 63]);
    }
    const int rest = length - i;
    // One byte left over gives two characters and two pads: 0x4D becomes "TQ==".
    if (rest == 1) {
        const unsigned b0 = data[i];
        out.append(kBase64Alphabet[b0 >> 2]);
        out.append(kBase64Alphabet[(b0 & 3) << 4]);
        out.append("==");
    } else if (rest == 2) {
        const unsigned b0 = data[i], b1 = data[i + 1];
        out.append(kBase64Alphabet[b0 >> 2]);
        out.append(kBase64Alphabet[((b0 << 4) | (b1 >> 4)) & 63]);
        out.append(kBase64Alphabet[(b1 & 15) << 2]);
        out.append('=');
    }
    return out;
}

// The caller's text is left scrambled, so it is no longer JSON afterwards. An empty text gives an
// empty result.
QByteArray encodeTourConfig(QByteArray& jsonText)
{
    // data() detaches and keeps the terminating zero byte.
    char* text = scrambleTourConfig(jsonText.data());
    const int length = static_cast<int>(std::strlen(text));
    return base64Encode(reinterpret_cast<const unsigned char*>(text), length);
}
