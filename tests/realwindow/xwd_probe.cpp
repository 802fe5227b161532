// Answers pixel questions about a window dump written by `xwd` (X Window Dump,
// version 7, ZPixmap, a TrueColor or DirectColor visual), so a shell script
// can check what the real program shows on screen.
//
//   xwd_probe DUMP size                          -> "WIDTH HEIGHT"
//   xwd_probe DUMP pixel X Y                     -> "R G B"
//   xwd_probe DUMP match X0 Y0 X1 Y1 R G B       -> "MATCHED TOTAL LONGEST"
//   xwd_probe DUMP colours X0 Y0 X1 Y1           -> "DISTINCT"
//
// `match` looks at the rectangle X0..X1 x Y0..Y1 (inclusive, window pixels)
// and counts the pixels of exactly colour (R, G, B). LONGEST is the longest
// unbroken run of that colour: down the column when X0 == X1, else along the
// rows. `colours` counts the distinct colours in the rectangle. DUMP "-" reads standard input. Exit status 0 on an answer, 2 on a bad
// command line or a dump this probe cannot read, with the reason on stderr.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// One channel of a pixel value, scaled to 0..255 whatever its width in bits.
int Channel(std::uint32_t pixel, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0)
        ++shift;
    const std::uint32_t max = mask >> shift;
    const std::uint32_t value = (pixel & mask) >> shift;
    return static_cast<int>((value * 255u + max / 2) / max);
}

class Dump {
public:
    explicit Dump(std::vector<unsigned char> bytes) : bytes_(std::move(bytes))
    {
        constexpr std::size_t kFixedHeader = 100; // 25 big-endian 32-bit fields
        if (bytes_.size() < kFixedHeader)
            throw std::runtime_error("too short for an XWD header");
        const std::uint32_t headerSize = Field(0);
        const std::uint32_t version = Field(1);
        const std::uint32_t format = Field(2);
        width_ = Field(4);
        height_ = Field(5);
        lsbFirst_ = Field(7) == 0;
        bitsPerPixel_ = Field(11);
        bytesPerLine_ = Field(12);
        const std::uint32_t visualClass = Field(13);
        redMask_ = Field(14);
        greenMask_ = Field(15);
        blueMask_ = Field(16);
        const std::uint32_t colours = Field(19);

        if (version != 7)
            throw std::runtime_error("XWD version " + std::to_string(version) + ", expected 7");
        if (format != 2)
            throw std::runtime_error("pixmap format " + std::to_string(format) + ", expected ZPixmap (2)");
        if (visualClass != 4 && visualClass != 5)
            throw std::runtime_error("visual class " + std::to_string(visualClass) +
                                     ", expected TrueColor (4) or DirectColor (5)");
        if (bitsPerPixel_ != 16 && bitsPerPixel_ != 24 && bitsPerPixel_ != 32)
            throw std::runtime_error(std::to_string(bitsPerPixel_) + " bits per pixel not handled");
        if (headerSize < kFixedHeader)
            throw std::runtime_error("header size below 100");
        dataOffset_ = std::uint64_t(headerSize) + std::uint64_t(colours) * 12; // XWDColor records
        const std::uint64_t need = dataOffset_ + std::uint64_t(bytesPerLine_) * height_;
        if (std::uint64_t(width_) * (bitsPerPixel_ / 8) > bytesPerLine_ || bytes_.size() < need)
            throw std::runtime_error("image data truncated: " + std::to_string(bytes_.size()) +
                                     " bytes, need " + std::to_string(need));
    }

    int Width() const { return static_cast<int>(width_); }
    int Height() const { return static_cast<int>(height_); }

    Rgb At(int x, int y) const
    {
        const std::size_t bytesPerPixel = bitsPerPixel_ / 8;
        const unsigned char* p = bytes_.data() + dataOffset_ + std::size_t(y) * bytesPerLine_ +
                                 std::size_t(x) * bytesPerPixel;
        std::uint32_t pixel = 0;
        for (std::size_t i = 0; i < bytesPerPixel; ++i) {
            const std::size_t from = lsbFirst_ ? bytesPerPixel - 1 - i : i;
            pixel = (pixel << 8) | p[from];
        }
        return {Channel(pixel, redMask_), Channel(pixel, greenMask_), Channel(pixel, blueMask_)};
    }

private:
    std::uint32_t Field(int index) const
    {
        const unsigned char* p = bytes_.data() + 4 * index;
        return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
    }

    std::vector<unsigned char> bytes_;
    std::uint32_t width_ = 0, height_ = 0, bitsPerPixel_ = 0, bytesPerLine_ = 0;
    std::uint32_t redMask_ = 0, greenMask_ = 0, blueMask_ = 0;
    std::uint64_t dataOffset_ = 0;
    bool lsbFirst_ = true;
};

std::vector<unsigned char> ReadAll(const std::string& path)
{
    if (path == "-") {
        std::cin >> std::noskipws;
        return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Number(const char* text)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0')
        throw std::runtime_error(std::string("not a number: ") + text);
    return static_cast<int>(value);
}

void CheckInside(const Dump& dump, int x, int y)
{
    if (x < 0 || y < 0 || x >= dump.Width() || y >= dump.Height())
        throw std::runtime_error("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                 ") lies outside the " + std::to_string(dump.Width()) + " x " +
                                 std::to_string(dump.Height()) + " dump");
}

int Usage()
{
    std::cerr << "usage: xwd_probe DUMP size\n"
                 "       xwd_probe DUMP pixel X Y\n"
                 "       xwd_probe DUMP match X0 Y0 X1 Y1 R G B\n"
                 "       xwd_probe DUMP colours X0 Y0 X1 Y1\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string command = argv[2];
    try {
        if (command == "size" && argc == 3) {
            const Dump dump(ReadAll(argv[1]));
            std::cout << dump.Width() << ' ' << dump.Height() << '\n';
        } else if (command == "pixel" && argc == 5) {
            const Dump dump(ReadAll(argv[1]));
            const int x = Number(argv[3]), y = Number(argv[4]);
            CheckInside(dump, x, y);
            const Rgb c = dump.At(x, y);
            std::cout << c.r << ' ' << c.g << ' ' << c.b << '\n';
        } else if (command == "match" && argc == 10) {
            const Dump dump(ReadAll(argv[1]));
            const int x0 = Number(argv[3]), y0 = Number(argv[4]);
            const int x1 = Number(argv[5]), y1 = Number(argv[6]);
            const Rgb wanted{Number(argv[7]), Number(argv[8]), Number(argv[9])};
            if (x1 < x0 || y1 < y0)
                throw std::runtime_error("empty rectangle");
            CheckInside(dump, x0, y0);
            CheckInside(dump, x1, y1);
            const bool downColumn = x0 == x1;
            long matched = 0, total = 0;
            int run = 0, longest = 0;
            auto visit = [&](int x, int y) {
                ++total;
                if (dump.At(x, y) == wanted) {
                    ++matched;
                    if (++run > longest)
                        longest = run;
                } else {
                    run = 0;
                }
            };
            if (downColumn) {
                for (int y = y0; y <= y1; ++y)
                    visit(x0, y);
            } else {
                for (int y = y0; y <= y1; ++y, run = 0)
                    for (int x = x0; x <= x1; ++x)
                        visit(x, y);
            }
            std::cout << matched << ' ' << total << ' ' << longest << '\n';
        } else if (command == "colours" && argc == 7) {
            const Dump dump(ReadAll(argv[1]));
            const int x0 = Number(argv[3]), y0 = Number(argv[4]);
            const int x1 = Number(argv[5]), y1 = Number(argv[6]);
            if (x1 < x0 || y1 < y0)
                throw std::runtime_error("empty rectangle");
            CheckInside(dump, x0, y0);
            CheckInside(dump, x1, y1);
            std::set<long> seen;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const Rgb c = dump.At(x, y);
                    seen.insert((long(c.r) << 16) | (c.g << 8) | c.b);
                }
            std::cout << seen.size() << '\n';
        } else {
            return Usage();
        }
    } catch (const std::exception& e) {
        std::cerr << "xwd_probe: " << e.what() << '\n';
        return 2;
    }
    return 0;
}
