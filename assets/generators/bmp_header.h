// The headers of an uncompressed Windows bitmap, shared by the generators
// that write BMP files byte by byte.
#pragma once

#include <cstdint>
#include <vector>

namespace bmp {

inline void put16(std::vector<uint8_t> &out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

inline void put32(std::vector<uint8_t> &out, uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// Bytes of one pixel row, padded to a multiple of 4.
inline uint32_t stride(int width, int bitsPerPixel)
{
    return (uint32_t(width) * uint32_t(bitsPerPixel) / 8 + 3) & ~3u;
}

// BITMAPFILEHEADER and BITMAPINFOHEADER of a bottom-up, BI_RGB bitmap whose
// palette of `paletteEntries` colours (4 bytes each) follows the headers and
// whose rows follow the palette.
inline std::vector<uint8_t> headers(int width, int height, int bitsPerPixel, int paletteEntries)
{
    const uint32_t imageSize = stride(width, bitsPerPixel) * uint32_t(height);
    const uint32_t offset = 14 + 40 + 4 * uint32_t(paletteEntries);
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, offset + imageSize);
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, uint32_t(width));
    put32(out, uint32_t(height)); // positive: bottom-up
    put16(out, 1);                // planes
    put16(out, uint32_t(bitsPerPixel));
    put32(out, 0);                // BI_RGB
    put32(out, imageSize);
    put32(out, 2835);             // 72 dpi
    put32(out, 2835);
    put32(out, uint32_t(paletteEntries));
    put32(out, 0);
    return out;
}

} // namespace bmp
