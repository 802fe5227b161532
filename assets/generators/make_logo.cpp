// Draws the 76 x 80 logo: the meshing male and female rotors of the air end,
// side by side, drive shaft towards the lower left, shaded grey on white.
//
// The output is a single-frame GIF89a with a 128-entry global colour table
// (a grey ramp with white at the end) and no extensions at all, encoded by
// the small LZW writer below.
//
// usage: make_logo <logo.gif>

#include "rotor_render.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kWidth = 76;
constexpr int kHeight = 80;
constexpr int kColourBits = 7;  // 2^7 = 128 palette entries
constexpr int kColours = 1 << kColourBits;
constexpr int kWhite = kColours - 1;

// Entries 0..126 are greys 0, 2, ..., 252; entry 127 is white.
int paletteGrey(int index) { return index == kWhite ? 255 : index * 2; }

int nearestIndex(int grey)
{
    if (grey >= 254)
        return kWhite;
    return std::min(kWhite - 1, (grey + 1) / 2);
}

// Packs variable-width codes least significant bit first, as GIF expects.
class BitWriter {
public:
    void write(uint32_t code, int width)
    {
        buffer_ |= code << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.push_back(uint8_t(buffer_));
            buffer_ >>= 8;
            bits_ -= 8;
        }
    }
    std::vector<uint8_t> finish()
    {
        if (bits_ > 0)
            bytes_.push_back(uint8_t(buffer_));
        buffer_ = 0;
        bits_ = 0;
        return std::move(bytes_);
    }

private:
    std::vector<uint8_t> bytes_;
    uint32_t buffer_ = 0;
    int bits_ = 0;
};

// GIF variant of LZW: codes start one bit wider than the minimum code size,
// grow up to 12 bits, and the table is reset with a clear code when full.
std::vector<uint8_t> lzwEncode(const std::vector<uint8_t> &indices, int minCodeSize)
{
    const uint32_t clearCode = 1u << minCodeSize;
    const uint32_t endCode = clearCode + 1;
    std::unordered_map<uint32_t, uint32_t> table;  // (prefix << 8 | byte) -> code
    uint32_t nextCode = endCode + 1;
    int width = minCodeSize + 1;

    BitWriter out;
    out.write(clearCode, width);
    if (indices.empty()) {
        out.write(endCode, width);
        return out.finish();
    }
    uint32_t prefix = indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        const uint8_t c = indices[i];
        const uint32_t key = (prefix << 8) | c;
        const auto found = table.find(key);
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        out.write(prefix, width);
        if (nextCode < 4096) {
            table.emplace(key, nextCode);
            // The decoder builds the same entry one code later; it widens
            // as soon as its table reaches 2^width, so the encoder must
            // widen right after assigning that code.
            if (nextCode == (1u << width) && width < 12)
                ++width;
            ++nextCode;
        } else {
            out.write(clearCode, width);
            table.clear();
            nextCode = endCode + 1;
            width = minCodeSize + 1;
        }
        prefix = c;
    }
    out.write(prefix, width);
    out.write(endCode, width);
    return out.finish();
}

void put16(std::vector<uint8_t> &out, int v)
{
    out.push_back(uint8_t(v & 0xff));
    out.push_back(uint8_t((v >> 8) & 0xff));
}

std::vector<uint8_t> encodeGif(const std::vector<uint8_t> &indices, int width, int height)
{
    std::vector<uint8_t> out{'G', 'I', 'F', '8', '9', 'a'};
    // Logical screen descriptor.
    put16(out, width);
    put16(out, height);
    out.push_back(uint8_t(0x80 | ((kColourBits - 1) << 4) | (kColourBits - 1)));
    out.push_back(uint8_t(kWhite));  // background colour index
    out.push_back(0);                // pixel aspect ratio: unspecified
    for (int i = 0; i < kColours; ++i) {
        const auto g = uint8_t(paletteGrey(i));
        out.insert(out.end(), {g, g, g});
    }
    // Image descriptor: whole screen, no local table, not interlaced.
    out.push_back(0x2c);
    put16(out, 0);
    put16(out, 0);
    put16(out, width);
    put16(out, height);
    out.push_back(0);
    out.push_back(uint8_t(kColourBits));
    const std::vector<uint8_t> data = lzwEncode(indices, kColourBits);
    for (size_t pos = 0; pos < data.size(); pos += 255) {
        const size_t len = std::min<size_t>(255, data.size() - pos);
        out.push_back(uint8_t(len));
        out.insert(out.end(), data.begin() + long(pos), data.begin() + long(pos + len));
    }
    out.push_back(0);     // block terminator
    out.push_back(0x3b);  // trailer
    return out;
}

std::vector<uint8_t> drawLogo()
{
    using namespace rotor;
    // Rotor axes run up and to the right and recede from the viewer, so the
    // drive end with its shaft comes towards the lower left.
    const double along = 44.0 * kPi / 180.0;
    const double tilt = 24.0 * kPi / 180.0;
    const Vec3 axis = normalize({std::cos(along) * std::cos(tilt), std::sin(along) * std::cos(tilt),
                                 std::sin(tilt)});
    const Vec3 across = normalize({-std::sin(along), std::cos(along), 0.0});  // male -> female
    const double centreDistance = 16.5;
    const double length = 50.0;
    const double wrap = 5.4;  // male wrap angle, radians

    Rotor male;
    male.axis = axis;
    male.reference = across;
    male.origin = across * (-0.5 * centreDistance) + Vec3{3.0, 1.0, 0.0};
    male.lobes = 4;
    male.male = true;
    male.tipRadius = 9.8;
    male.rootRadius = 6.4;
    male.zBegin = -length / 2;
    male.zEnd = length / 2;
    male.twist = wrap / length;
    male.endChamfer = 0.8;
    male.shafts = {{male.zBegin - 4.0, male.zBegin, 4.8},
                   {male.zBegin - 17.0, male.zBegin - 3.0, 3.3},
                   {male.zEnd, male.zEnd + 4.0, 4.2}};

    Rotor female = male;
    female.origin = male.origin + across * centreDistance;
    female.lobes = 6;
    female.male = false;
    female.tipRadius = centreDistance - male.rootRadius - 0.3;
    female.rootRadius = centreDistance - male.tipRadius - 0.3;
    female.twist = -male.twist * 4.0 / 6.0;  // opposite hand, geared 4:6
    female.shafts = {{female.zBegin - 4.0, female.zBegin, 4.2},
                     {female.zEnd, female.zEnd + 4.0, 4.2}};

    Light light;
    light.rimDarkening = 0.5;
    Render r = render({male, female}, kWidth, kHeight, kWidth / 2.0, kHeight / 2.0, 1.0, light, 5);
    darkenContour(r, 0.4);
    const std::vector<int> grey = composite(r, 30, 240, 255);

    std::vector<uint8_t> indices(grey.size());
    for (size_t i = 0; i < grey.size(); ++i)
        indices[i] = uint8_t(nearestIndex(grey[i]));
    return indices;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <logo.gif>\n", argv[0]);
        return 2;
    }
    const std::vector<uint8_t> bytes = encodeGif(drawLogo(), kWidth, kHeight);
    std::ofstream f(argv[1], std::ios::binary);
    f.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    if (!f) {
        std::fprintf(stderr, "make_logo: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
