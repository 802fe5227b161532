// Draws the 32 x 32 window icon: a male screw rotor seen from the side,
// drive shaft to the left, in shaded greys on a near-white ground.
//
// Writes the same pixels twice: an uncompressed 24-bit BMP (for the Qt
// resource) and an RGB PNG (for the desktop icon theme).
//
// usage: make_icon <icon.bmp> <icon.png>

#include "rotor_render.h"

#include "bmp_header.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 32;
constexpr int kGround = 248;

struct Rgb {
    uint8_t r, g, b;
};

void put32be(std::vector<uint8_t> &out, uint32_t v)
{
    out.push_back(uint8_t(v >> 24));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

// A 24-bit BMP: bottom-up rows padded to 4 bytes, no palette.
std::vector<uint8_t> encodeBmp24(const std::vector<Rgb> &pixels, int width, int height)
{
    const uint32_t stride = bmp::stride(width, 24);
    std::vector<uint8_t> out = bmp::headers(width, height, 24, 0);
    for (int y = height - 1; y >= 0; --y) {
        const size_t rowStart = out.size();
        for (int x = 0; x < width; ++x) {
            const Rgb &p = pixels[size_t(y) * width + x];
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
        }
        while (out.size() - rowStart < stride)
            out.push_back(0);
    }
    return out;
}

uint32_t crc32(const uint8_t *data, size_t n, uint32_t crc = 0)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < n; ++i)
        crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

void pngChunk(std::vector<uint8_t> &out, const char type[4], const std::vector<uint8_t> &data)
{
    put32be(out, uint32_t(data.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    put32be(out, crc32(typed.data(), typed.size()));
}

// Truecolour PNG without alpha. The zlib stream uses stored (uncompressed)
// deflate blocks: the image is tiny and this keeps the writer self-contained.
std::vector<uint8_t> encodePngRgb(const std::vector<Rgb> &pixels, int width, int height)
{
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < width; ++x) {
            const Rgb &p = pixels[size_t(y) * width + x];
            raw.push_back(p.r);
            raw.push_back(p.g);
            raw.push_back(p.b);
        }
    }

    std::vector<uint8_t> z{0x78, 0x01};
    size_t pos = 0;
    do {
        const size_t len = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + len == raw.size();
        z.push_back(last ? 1 : 0);
        bmp::put16(z, uint32_t(len));
        bmp::put16(z, uint32_t(~len & 0xffff));
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + len));
        pos += len;
    } while (pos < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32be(z, (b << 16) | a);

    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    put32be(ihdr, uint32_t(width));
    put32be(ihdr, uint32_t(height));
    ihdr.push_back(8);  // bit depth
    ihdr.push_back(2);  // colour type: RGB
    ihdr.push_back(0);  // deflate
    ihdr.push_back(0);  // adaptive filtering
    ihdr.push_back(0);  // no interlace
    pngChunk(out, "IHDR", ihdr);
    pngChunk(out, "IDAT", z);
    pngChunk(out, "IEND", {});
    return out;
}

bool writeFile(const std::string &path, const std::vector<uint8_t> &bytes)
{
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    return bool(f);
}

std::vector<Rgb> drawIcon()
{
    using namespace rotor;
    Rotor male;
    // Axis runs to the right and slightly away from the viewer, so the
    // drive-end face shows a little.
    male.axis = normalize({1.0, 0.0, 0.28});
    male.reference = normalize(cross({0, 1, 0}, male.axis));
    male.origin = {0.8, 0.3, 0};
    male.lobes = 4;
    male.male = true;
    male.tipRadius = 8.3;
    male.rootRadius = 5.4;
    male.zBegin = -7.0;
    male.zEnd = 13.0;
    male.twist = 4.6 / (male.zEnd - male.zBegin);  // roughly 265 degrees of wrap
    male.phase = 0.5;
    male.endChamfer = 0.6;
    male.shafts = {{-17.0, -6.5, 2.4}, {12.5, 15.5, 2.8}};

    Light light;
    light.rimDarkening = 0.6;
    Render r = render({male}, kSize, kSize, kSize / 2.0, kSize / 2.0, 1.0, light, 6);
    darkenContour(r, 0.45);
    const std::vector<int> grey = composite(r, 38, 238, kGround);

    std::vector<Rgb> pixels(grey.size());
    for (size_t i = 0; i < grey.size(); ++i) {
        const auto g = uint8_t(grey[i]);
        pixels[i] = {g, g, g};
    }
    return pixels;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <icon.bmp> <icon.png>\n", argv[0]);
        return 2;
    }
    const std::vector<Rgb> pixels = drawIcon();
    if (!writeFile(argv[1], encodeBmp24(pixels, kSize, kSize))
        || !writeFile(argv[2], encodePngRgb(pixels, kSize, kSize))) {
        std::fprintf(stderr, "make_icon: cannot write output\n");
        return 1;
    }
    return 0;
}
