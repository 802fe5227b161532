// Bad input, at random but reproducibly: arbitrary texts in every field and
// arbitrary mouse and scroll-bar input. Nothing may crash, every scroll value
// stays in its range, the readouts are only ever black or red, and the
// handlers trap a run-time error only for a number no float can hold.

#include "Form5.h"

#include "CommandButton.h"
#include "Label.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "RuntimeError.h"
#include "ScrollBar.h"
#include "TextBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <locale.h>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace {

constexpr unsigned kSeeds[] = {1u, 20240611u, 0xC0FFEEu};

int Uniform(std::mt19937& rng, int low, std::size_t high)
{
    return std::uniform_int_distribution<int>(low, static_cast<int>(high))(rng);
}

QString RandomText(std::mt19937& rng)
{
    static const char kAscii[] = "0123456789.+- \t\r\neEdD,xXH&%!#@$abcz";
    static const char16_t kOdd[] = {
        0x00A0, 0x2007, 0x3000,                 // spaces that are not blanks
        0x0660, 0x0665, 0x06F5, 0x0966, 0x0E53, // non-ASCII digits
        0xFF10, 0xFF15, 0xFF0E, 0xFF0B, 0xFF0D, // full-width 0, 5, point, plus, minus
        0x2212, 0x00B7, 0x066B, 0x00E9, 0xFFFD, 0xFEFF, 0x0000,
    };
    QString text;
    switch (Uniform(rng, 0, 6)) {
    case 0: return text;
    case 1: { // a plausible number, sometimes spoilt
        const int blanks = Uniform(rng, 0, 2);
        text += QString(blanks, u' ');
        if (Uniform(rng, 0, 2) == 0)
            text += QChar(Uniform(rng, 0, 1) ? u'-' : u'+');
        for (int i = Uniform(rng, 0, 6); i > 0; --i)
            text += QChar(u'0' + Uniform(rng, 0, 9));
        if (Uniform(rng, 0, 1))
            text += u'.';
        for (int i = Uniform(rng, 0, 8); i > 0; --i)
            text += QChar(u'0' + Uniform(rng, 0, 9));
        if (Uniform(rng, 0, 3) == 0)
            text += QChar(kAscii[Uniform(rng, 0, sizeof kAscii - 2)]);
        return text;
    }
    case 2: { // digits by the hundred or thousand, maybe after zeros or a point
        if (Uniform(rng, 0, 2) == 0)
            text += QStringLiteral("0.");
        text += QString(Uniform(rng, 0, 400), u'0');
        for (int i = Uniform(rng, 1, 4000); i > 0; --i)
            text += QChar(u'0' + Uniform(rng, 0, 9));
        return text;
    }
    case 3: { // any UTF-16 code units, lone surrogates included
        for (int i = Uniform(rng, 1, 40); i > 0; --i)
            text += QChar(static_cast<char16_t>(Uniform(rng, 0, 0xFFFF)));
        return text;
    }
    case 4: { // thousands of characters from everything above
        for (int i = Uniform(rng, 1000, 5000); i > 0; --i) {
            const int kind = Uniform(rng, 0, 9);
            if (kind < 7)
                text += QChar(kAscii[Uniform(rng, 0, sizeof kAscii - 2)]);
            else if (kind < 9)
                text += QChar(kOdd[Uniform(rng, 0, std::size(kOdd) - 1)]);
            else
                text += QChar(static_cast<char16_t>(Uniform(rng, 0xD800, 0xDFFF)));
        }
        return text;
    }
    default: { // short mixtures
        for (int i = Uniform(rng, 1, 12); i > 0; --i) {
            if (Uniform(rng, 0, 4) == 0)
                text += QChar(kOdd[Uniform(rng, 0, std::size(kOdd) - 1)]);
            else
                text += QChar(kAscii[Uniform(rng, 0, sizeof kAscii - 2)]);
        }
        return text;
    }
    }
}

// What a text should read as, worked out the long way: drop the blanks, take
// the longest leading run of the form [sign] digits [point digits], and let
// the C library convert it. Empty for a number beyond the doubles.
std::optional<double> ExpectedNumber(const QString& text)
{
    std::string kept;
    for (const QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            kept += c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?';
    std::size_t end = 0;
    if (end < kept.size() && (kept[end] == '+' || kept[end] == '-'))
        ++end;
    bool point = false, digit = false;
    for (; end < kept.size(); ++end) {
        if (kept[end] >= '0' && kept[end] <= '9')
            digit = true;
        else if (kept[end] == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digit)
        return 0.0;
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    const double value = strtod_l(kept.substr(0, end).c_str(), nullptr, c);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

// Reads as the handlers do: nullopt where the reading raises.
std::optional<double> Read(const QString& text)
{
    try {
        return rt::ReadNumber(text);
    } catch (const rt::RuntimeError& error) {
        EXPECT_EQ(error.code(), rt::ErrorCode::Overflow);
        return std::nullopt;
    }
}

TEST(Form5Fuzz, ReadNumberTakesAnyText)
{
    for (unsigned seed : kSeeds) {
        std::mt19937 rng(seed);
        for (int i = 0; i < 1500; ++i) {
            const QString text = RandomText(rng);
            const std::optional<double> read = Read(text);
            const std::optional<double> expected = ExpectedNumber(text);
            ASSERT_EQ(read.has_value(), expected.has_value())
                << "seed " << seed << ", text " << text.left(80).toStdString();
            if (read) {
                ASSERT_TRUE(std::isfinite(*read));
                ASSERT_EQ(*read, *expected)
                    << "seed " << seed << ", text " << text.left(80).toStdString();
            }
        }
    }
}

bool BlackOrRed(std::int32_t colour) { return colour == 0 || colour == 0x0000FF; }

// The trapped errors a press of "Calculate " is allowed: one for each of its
// two readings that no float holds.
int Command1Errors(const Form5& form)
{
    int errors = 0;
    for (const rt::TextBox* box : {form.Text2, form.Text1}) {
        const std::optional<double> value = Read(box->Text());
        errors += !value || std::isinf(static_cast<float>(*value));
    }
    return errors;
}

// And of "Calculate": one when a field read before the handler ends overflows.
int Command2Errors(const Form5& form)
{
    const struct {
        const rt::TextBox* box;
        double highest;
    } fields[] = {{form.Text3, 32767}, {form.Text4, 500}, {form.Text5, 500}};
    for (const auto& field : fields) {
        const std::optional<double> value = Read(field.box->Text());
        if (!value)
            return 1;
        if (*value < 1 || *value > field.highest)
            return 0;
    }
    return 0;
}

float RandomCoordinate(std::mt19937& rng, int size)
{
    switch (Uniform(rng, 0, 9)) {
    case 0: {
        static const float kExtremes[] = {1e30f, -1e30f, 3.4e38f, -3.4e38f, 1e-40f, -0.0f,
                                          0.0f, -0.5f, -0.49f, 0.49f};
        return kExtremes[Uniform(rng, 0, std::size(kExtremes) - 1)];
    }
    case 1: // near the last pixel
        return static_cast<float>(size - 1) + static_cast<float>(Uniform(rng, -8, 8)) / 8;
    case 2: // a half, where the rounding decides
        return static_cast<float>(Uniform(rng, -2, size + 2)) + 0.5f;
    default:
        return std::uniform_real_distribution<float>(-60.0f, static_cast<float>(size) + 60.0f)(rng);
    }
}

// The bar value that a coordinate gives, or the one held when it is off the
// chart; halves to even, as the default rounding of the floating-point unit.
int Pointed(float coordinate, int last, int held)
{
    if (!(coordinate >= 0.0f && coordinate <= static_cast<float>(last)))
        return held;
    return static_cast<int>(std::nearbyint(static_cast<double>(coordinate) + 1.0));
}

Qt::MouseButtons RandomButtons(std::mt19937& rng)
{
    static const Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                               Qt::BackButton, Qt::ForwardButton};
    Qt::MouseButtons held;
    const int count = Uniform(rng, 0, 4) == 0 ? 2 : 1;
    for (int i = 0; i < count; ++i)
        held |= kButtons[Uniform(rng, 0, Uniform(rng, 0, 3) ? 2 : 4)];
    return held;
}

Qt::KeyboardModifiers RandomModifiers(std::mt19937& rng)
{
    Qt::KeyboardModifiers modifiers;
    if (Uniform(rng, 0, 2) == 0) modifiers |= Qt::ShiftModifier;
    if (Uniform(rng, 0, 3) == 0) modifiers |= Qt::ControlModifier;
    if (Uniform(rng, 0, 3) == 0) modifiers |= Qt::AltModifier;
    if (Uniform(rng, 0, 9) == 0) modifiers |= Qt::MetaModifier;
    return modifiers;
}

// Random code points make the font engine warn about scripts it cannot
// shape; only those warnings are dropped while the window is fed.
QtMessageHandler g_previousHandler = nullptr;

void DropShapingWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("OpenType support missing")))
        return;
    g_previousHandler(type, context, message);
}

struct ShapingWarningsDropped {
    ShapingWarningsDropped() { g_previousHandler = qInstallMessageHandler(DropShapingWarnings); }
    ~ShapingWarningsDropped() { qInstallMessageHandler(g_previousHandler); }
};

TEST(Form5Fuzz, WindowSurvivesAnyInput)
{
    const ShapingWarningsDropped quiet;
    for (unsigned seed : kSeeds) {
        std::mt19937 rng(seed);
        Form5 form;
        form.show();
        bool readoutRan = false;
        for (rt::ScrollBar* bar : {form.HScroll1, form.VScroll1})
            QObject::connect(bar, &rt::ScrollBar::Change, &form, [&] { readoutRan = true; });
        rt::TextBox* const boxes[] = {form.Text1, form.Text2, form.Text3, form.Text4, form.Text5};
        const QPointF frame(form.Picture1->contentsRect().topLeft());
        const QRectF box(form.Picture1->rect());
        // Whether a button that went down on the chart is held: the picture box
        // then reports moves (and presses off it) wherever they are.
        bool holds = false;

        for (int step = 0; step < 1000; ++step) {
            const int trapped = rt::TrappedErrors().count;
            int allowed = 0;
            const int h = form.HScroll1->Value(), v = form.VScroll1->Value();
            int expectH = -1, expectV = -1; // -1: no expectation
            std::string what;

            switch (const int action = Uniform(rng, 0, 9)) {
            case 0:
            case 1: {
                rt::TextBox* box = boxes[Uniform(rng, 0, 4)];
                box->SetText(RandomText(rng));
                what = "text in " + box->objectName().toStdString();
                break;
            }
            case 2: {
                rt::TextBox* box = boxes[Uniform(rng, 0, 4)];
                box->clear();
                static const char kKeys[] = "0123456789.-+ e,x";
                QString typed;
                for (int i = Uniform(rng, 0, 7); i > 0; --i)
                    typed += QChar(kKeys[Uniform(rng, 0, sizeof kKeys - 2)]);
                QTest::keyClicks(box, typed);
                what = "typing in " + box->objectName().toStdString();
                break;
            }
            case 3:
                allowed = Command1Errors(form);
                form.Command1->click();
                what = "Calculate (lookup) with \"" + form.Text1->Text().left(40).toStdString() +
                       "\", \"" + form.Text2->Text().left(40).toStdString() + '"';
                break;
            case 4:
                allowed = Command2Errors(form);
                form.Command2->click();
                what = "Calculate (belt)";
                break;
            case 5:
            case 6: { // a press or a move on the chart
                const bool press = action == 5;
                const float x = RandomCoordinate(rng, 550), y = RandomCoordinate(rng, 440);
                const Qt::MouseButtons held = RandomButtons(rng);
                const Qt::KeyboardModifiers modifiers = RandomModifiers(rng);
                const Qt::MouseButton button =
                    press ? static_cast<Qt::MouseButton>(held.toInt() & -held.toInt())
                          : Qt::NoButton;
                const QPointF at = QPointF(x, y) + frame;
                const QPointF global(std::clamp(at.x(), -1e6, 1e6), std::clamp(at.y(), -1e6, 1e6));
                QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseMove, at, global,
                                  button, held, modifiers);
                QApplication::sendEvent(form.Picture1, &event);
                const double cx = at.x() - frame.x(), cy = at.y() - frame.y();
                const bool onChart = cx >= 0 && cx < 550 && cy >= 0 && cy < 440;
                const bool onBorder = !onChart && at.x() >= 0 && at.x() < box.width() &&
                                      at.y() >= 0 && at.y() < box.height();
                if (held == Qt::NoButton)
                    holds = false;
                const bool reported = press ? !onBorder : holds || onChart;
                if (press && onChart)
                    holds = true;
                const int code = (held & Qt::LeftButton ? 1 : 0) + (held & Qt::RightButton ? 2 : 0) +
                                 (held & Qt::MiddleButton ? 4 : 0) + (held & Qt::BackButton ? 8 : 0) +
                                 (held & Qt::ForwardButton ? 16 : 0);
                const int shift = (modifiers & Qt::ShiftModifier ? 1 : 0) +
                                  (modifiers & Qt::ControlModifier ? 2 : 0) +
                                  (modifiers & Qt::AltModifier ? 4 : 0);
                if (reported && (press || code == 2 || (code == 1 && shift > 0))) {
                    // What the handler is given: the event's position, less
                    // the border, as a float.
                    const float fx = static_cast<float>(at.x() - frame.x());
                    const float fy = static_cast<float>(at.y() - frame.y());
                    expectH = Pointed(fx, 549, h);
                    expectV = Pointed(fy, 439, v);
                } else {
                    expectH = h;
                    expectV = v;
                }
                what = std::string(press ? "press" : "move") + " at " + std::to_string(x) + ", " +
                       std::to_string(y) + ", buttons " + std::to_string(code) + ", shift " +
                       std::to_string(shift);
                break;
            }
            case 7: { // the user's arrows, track clicks and keys
                static const QAbstractSlider::SliderAction kActions[] = {
                    QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                    QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
                    QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
                rt::ScrollBar* bar = Uniform(rng, 0, 1) ? form.HScroll1 : form.VScroll1;
                bar->triggerAction(kActions[Uniform(rng, 0, std::size(kActions) - 1)]);
                what = "action on " + bar->objectName().toStdString();
                break;
            }
            case 8: { // a dragged thumb, let go anywhere in the range
                rt::ScrollBar* bar = Uniform(rng, 0, 1) ? form.HScroll1 : form.VScroll1;
                bar->setSliderDown(true);
                bar->setSliderPosition(Uniform(rng, bar->Min(), bar->Max()));
                bar->setSliderDown(false);
                what = "thumb of " + bar->objectName().toStdString();
                break;
            }
            default: { // a release, which points nowhere
                const QPointF at = QPointF(RandomCoordinate(rng, 550), 10) + frame;
                QMouseEvent event(QEvent::MouseButtonRelease, at, at, Qt::LeftButton,
                                  Qt::NoButton, {});
                QApplication::sendEvent(form.Picture1, &event);
                holds = false;
                expectH = h;
                expectV = v;
                what = "release";
                break;
            }
            }

            const std::string where = "seed " + std::to_string(seed) + ", step " +
                                      std::to_string(step) + ": " + what;
            ASSERT_GE(form.HScroll1->Value(), 0) << where;
            ASSERT_LE(form.HScroll1->Value(), 550) << where;
            ASSERT_GE(form.VScroll1->Value(), 0) << where;
            ASSERT_LE(form.VScroll1->Value(), 440) << where;
            if (expectH >= 0) {
                ASSERT_EQ(form.HScroll1->Value(), expectH) << where;
                ASSERT_EQ(form.VScroll1->Value(), expectV) << where;
            }
            ASSERT_EQ(rt::TrappedErrors().count - trapped, allowed) << where;
            if (readoutRan) {
                ASSERT_TRUE(BlackOrRed(form.Text1->ForeColor())) << where;
                ASSERT_TRUE(BlackOrRed(form.Label4->ForeColor())) << where;
                ASSERT_TRUE(BlackOrRed(form.Text2->ForeColor())) << where;
                ASSERT_TRUE(BlackOrRed(form.Label20->ForeColor())) << where;
            }
        }
        EXPECT_TRUE(readoutRan);
    }
}

} // namespace
