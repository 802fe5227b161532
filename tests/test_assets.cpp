// Checks the embedded image assets byte by byte: the formats the rest of the
// application relies on (uncompressed BMPs of fixed depth, a single-frame
// GIF with a 128-colour table and no transparency), the exact colour set
// of the dimensioned drawing and its view of the flange bolt holes.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>

// Q_INIT_RESOURCE must be expanded outside any namespace.
static void initAssetResources() { Q_INIT_RESOURCE(assets); }

namespace {

QByteArray readResource(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Colours as "r,g,b" text so that a mismatch reads clearly in the failure.
std::string rgbText(QRgb c)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d,%d,%d", qRed(c), qGreen(c), qBlue(c));
    return text;
}

uint32_t u16(const QByteArray &b, int at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8;
}
uint32_t u32(const QByteArray &b, int at) { return u16(b, at) | u16(b, at + 2) << 16; }
int32_t s32(const QByteArray &b, int at) { return int32_t(u32(b, at)); }

class AssetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        initAssetResources();
        // The GIF reader is a plugin, which needs an application object.
        if (!QCoreApplication::instance()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char name[] = "test_assets";
            static char *argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }
};

struct BmpCase {
    const char *path;
    int width;
    int height;
    int bitsPerPixel;
    uint32_t paletteBytes;
};
void PrintTo(const BmpCase &c, std::ostream *os) { *os << c.path; }

class BmpHeaderTest : public AssetsTest, public ::testing::WithParamInterface<BmpCase> {};

TEST_P(BmpHeaderTest, IsUncompressedBottomUpWithExpectedGeometry)
{
    const BmpCase c = GetParam();
    const QByteArray b = readResource(QString::fromLatin1(c.path));
    ASSERT_GE(b.size(), 54) << c.path;

    EXPECT_EQ(b.left(2), QByteArray("BM"));
    EXPECT_EQ(u32(b, 2), uint32_t(b.size())) << "file size field";
    EXPECT_EQ(u32(b, 14), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(s32(b, 18), c.width);
    EXPECT_EQ(s32(b, 22), c.height) << "positive height: rows stored bottom-up";
    EXPECT_EQ(u16(b, 26), 1u) << "planes";
    EXPECT_EQ(u16(b, 28), uint32_t(c.bitsPerPixel));
    EXPECT_EQ(u32(b, 30), 0u) << "BI_RGB, no compression";

    const uint32_t stride = (uint32_t(c.width) * uint32_t(c.bitsPerPixel) / 8 + 3) & ~3u;
    EXPECT_EQ(u32(b, 10), 54 + c.paletteBytes) << "pixel data follows header and palette";
    EXPECT_EQ(uint32_t(b.size()), 54 + c.paletteBytes + stride * uint32_t(c.height));

    QImage image;
    ASSERT_TRUE(image.loadFromData(b, "BMP")) << c.path;
    EXPECT_EQ(image.size(), QSize(c.width, c.height));
    EXPECT_FALSE(image.hasAlphaChannel());
}

INSTANTIATE_TEST_SUITE_P(Assets, BmpHeaderTest,
                         ::testing::Values(BmpCase{":/icon.bmp", 32, 32, 24, 0},
                                           BmpCase{":/drawing.bmp", 560, 530, 8, 256 * 4}),
                         [](const ::testing::TestParamInfo<BmpCase> &info) {
                             return std::string(info.param.bitsPerPixel == 24 ? "Icon" : "Drawing");
                         });

TEST_F(AssetsTest, DrawingUsesExactlyTheEightLineColours)
{
    const QByteArray b = readResource(QStringLiteral(":/drawing.bmp"));
    ASSERT_EQ(b.size(), 54 + 1024 + 560 * 530);
    const uint32_t clrUsed = u32(b, 46);
    EXPECT_TRUE(clrUsed == 0 || clrUsed == 256) << clrUsed;

    // Palette entries are B, G, R, reserved.
    auto paletteColour = [&](int index) {
        const int at = 54 + 4 * index;
        return QRgb(qRgb(uint8_t(b[at + 2]), uint8_t(b[at + 1]), uint8_t(b[at])));
    };
    std::set<std::string> used;
    for (int i = 54 + 1024; i < b.size(); ++i)
        used.insert(rgbText(paletteColour(uint8_t(b[i]))));

    const std::set<std::string> expected = {"255,255,255", "0,0,0",       "124,124,124", "128,128,128",
                                            "153,153,153", "157,157,157", "226,226,226", "230,230,230"};
    EXPECT_EQ(used, expected);

    // The decoded image must agree with the raw indices.
    QImage image;
    ASSERT_TRUE(image.loadFromData(b, "BMP"));
    std::set<std::string> decoded;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            decoded.insert(rgbText(image.pixel(x, y)));
    EXPECT_EQ(decoded, expected);
}

// View B of the drawing shows the flange face: six bolt holes on the pitch
// circle, one every 60 degrees starting at the top, as the side view's hidden
// lines project them. Walking the pitch circle in 30 degree steps must meet
// an open hole ringed by its outline, then solid flange, in turn.
TEST_F(AssetsTest, DrawingFlangeViewShowsSixHolesEvenlyOnThePitchCircle)
{
    QImage image;
    ASSERT_TRUE(image.loadFromData(readResource(QStringLiteral(":/drawing.bmp")), "BMP"));
    image = image.convertToFormat(QImage::Format_RGB32);

    const QPoint centre(350, 100);  // flange centre in view B, pixels
    const double pitchRadius = 54;  // PCD 180 at 1:1.5 of the side view
    const QRgb paper = 0xffffff, ink = 0x000000;  // RGB without alpha

    for (int step = 0; step < 12; ++step) {
        const double a = (90.0 + 30.0 * step) * std::acos(-1.0) / 180.0;
        const QPoint at(centre.x() + int(std::lround(pitchRadius * std::cos(a))),
                        centre.y() - int(std::lround(pitchRadius * std::sin(a))));
        int paperInside = 0, inkOnRing = 0, paperNear = 0;
        for (int dy = -5; dy <= 5; ++dy) {
            for (int dx = -5; dx <= 5; ++dx) {
                const double d = std::hypot(dx, dy);
                const QRgb c = image.pixel(at.x() + dx, at.y() + dy) & 0xffffff;
                paperInside += d <= 2 && c == paper;
                inkOnRing += d >= 2.5 && d <= 4.5 && c == ink;
                paperNear += d <= 4.5 && c == paper;
            }
        }
        const bool hole = step % 2 == 0;
        SCOPED_TRACE(::testing::Message() << (30 * step) << " degrees from the top at (" << at.x() << ", "
                                          << at.y() << ")");
        if (hole) {
            EXPECT_GE(paperInside, 3) << "hole is not open";
            EXPECT_GE(inkOnRing, 12) << "hole has no outline";
        } else {
            EXPECT_EQ(paperNear, 0) << "flange between two holes is not solid";
        }
    }
}

TEST_F(AssetsTest, LogoIsSingleFrameGifWith128ColoursAndNoTransparency)
{
    const QByteArray b = readResource(QStringLiteral(":/logo.gif"));
    ASSERT_GE(b.size(), 13 + 128 * 3 + 1);

    EXPECT_EQ(b.left(6), QByteArray("GIF89a"));
    EXPECT_EQ(u16(b, 6), 76u);
    EXPECT_EQ(u16(b, 8), 80u);
    const uint8_t screenFlags = uint8_t(b[10]);
    ASSERT_TRUE(screenFlags & 0x80) << "global colour table present";
    EXPECT_EQ(screenFlags & 0x07, 6) << "2^(6+1) = 128 entries";

    // Walk the block structure after the global colour table.
    int at = 13 + 128 * 3;
    auto skipSubBlocks = [&] {
        while (at < b.size() && uint8_t(b[at]) != 0)
            at += 1 + uint8_t(b[at]);
        ++at;  // terminator
    };
    int images = 0, transparentControls = 0;
    bool trailer = false;
    while (at < b.size() && !trailer) {
        const uint8_t introducer = uint8_t(b[at]);
        if (introducer == 0x21) {
            ASSERT_LT(at + 3, b.size());
            const uint8_t label = uint8_t(b[at + 1]);
            if (label == 0xf9 && (uint8_t(b[at + 3]) & 0x01))
                ++transparentControls;
            at += 2;
            skipSubBlocks();
        } else if (introducer == 0x2c) {
            ASSERT_LT(at + 10, b.size());
            const uint8_t imageFlags = uint8_t(b[at + 9]);
            at += 10;
            if (imageFlags & 0x80)
                at += 3 * (1 << ((imageFlags & 0x07) + 1));
            ++at;  // LZW minimum code size
            skipSubBlocks();
            ++images;
        } else if (introducer == 0x3b) {
            trailer = true;
        } else {
            FAIL() << "unexpected block 0x" << std::hex << int(introducer) << " at " << std::dec << at;
        }
    }
    EXPECT_TRUE(trailer);
    EXPECT_EQ(images, 1);
    EXPECT_EQ(transparentControls, 0);

    QBuffer buffer;
    buffer.setData(b);
    QImageReader reader(&buffer, "gif");
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(76, 80));
    bool opaque = true;
    for (int y = 0; y < image.height() && opaque; ++y)
        for (int x = 0; x < image.width() && opaque; ++x)
            opaque = qAlpha(image.pixel(x, y)) == 255;
    EXPECT_TRUE(opaque);
}

// The installed desktop icon is the PNG next to the embedded BMP; both are
// written by the same generator run and must not drift apart.
TEST_F(AssetsTest, InstalledPngIconMatchesEmbeddedBmp)
{
    const QString png = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../assets/icon.png");
    if (!QFileInfo::exists(png))
        GTEST_SKIP() << "source tree not available: " << png.toStdString();

    QFile f(png);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_GE(bytes.size(), 33);
    EXPECT_EQ(uint8_t(bytes[25]), 2u) << "PNG colour type 2: RGB without alpha";

    QImage fromPng, fromBmp;
    ASSERT_TRUE(fromPng.loadFromData(bytes, "PNG"));
    ASSERT_TRUE(fromBmp.loadFromData(readResource(QStringLiteral(":/icon.bmp")), "BMP"));
    EXPECT_FALSE(fromPng.hasAlphaChannel());
    EXPECT_TRUE(fromPng.convertToFormat(QImage::Format_RGB32) == fromBmp.convertToFormat(QImage::Format_RGB32))
        << "icon.png and icon.bmp hold different pixels";
}

}  // namespace
