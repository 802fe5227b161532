// The main window's cursor and readouts, driven through the real scroll bars.

#include "Form5.h"

#include "Colors.h"
#include "CurveColorTable.h"
#include "Label.h"
#include "Lightweight.h"
#include "PictureBox.h"
#include "RuntimeError.h"
#include "Handler.h"
#include "ScrollBar.h"
#include "TextBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// The readout cases expect only these two colours back from ForeColor.
constexpr std::int32_t kBlack = rt::kBlack;
constexpr std::int32_t kRed = rt::kPureRed;

// What the user sees in the readouts, with their text colours.
struct Readouts {
    std::string power, speed, pressure, delivery, pressureClass;
    std::int32_t powerColour, speedColour, pressureColour, deliveryColour;

    // Compares all nine fields, so one wrong colour fails a case; the loop below prints the fields
    // itself on failure.
    bool operator==(const Readouts& o) const
    {
        return power == o.power && speed == o.speed && pressure == o.pressure &&
               delivery == o.delivery && pressureClass == o.pressureClass &&
               powerColour == o.powerColour && speedColour == o.speedColour &&
               pressureColour == o.pressureColour && deliveryColour == o.deliveryColour;
    }
};

// The braces fill the fields in declaration order: Text1 is power, Label4 speed, Text2 pressure,
// Label20 delivery and Label21 the class, followed by the colours of the first four. Label21's
// colour is not taken.
Readouts ReadoutsOf(const Form5& form)
{
    return {form.Text1->Text().toStdString(),   form.Label4->Caption().toStdString(),
            form.Text2->Text().toStdString(),   form.Label20->Caption().toStdString(),
            form.Label21->Caption().toStdString(), form.Text1->ForeColor(),
            form.Label4->ForeColor(),           form.Text2->ForeColor(),
            form.Label20->ForeColor()};
}

class Form5Test : public ::testing::Test {
protected:
    // Google Test builds a new fixture for each test, so every test starts from a newly
    // constructed window with both bars at 0.
    std::unique_ptr<Form5> form = std::make_unique<Form5>();

    // Bar value is place + 1, so place -1 is bar value 0, the state of a new window, and column
    // 549 is the horizontal maximum 550.
    void MoveCursor(int column, int row)
    {
        // The horizontal bar goes first. When both change, a readout runs at the new column on the
        // old row before the vertical bar's readout runs.
        form->HScroll1->SetValue(column + 1);
        form->VScroll1->SetValue(row + 1);
    }
};

TEST_F(Form5Test, StartsWithTheCursorParkedAndReadoutsEmpty)
{
    EXPECT_EQ(form->HScroll1->Value(), 0);
    EXPECT_EQ(form->VScroll1->Value(), 0);
    EXPECT_EQ(form->HScroll1->Min(), 0);
    EXPECT_EQ(form->HScroll1->Max(), 550);
    EXPECT_EQ(form->VScroll1->Max(), 440);
    EXPECT_EQ(form->HScroll1->SmallChange(), 1);
    EXPECT_EQ(form->HScroll1->LargeChange(), 1);
    EXPECT_EQ(form->Line1->X1(), -1);
    EXPECT_EQ(form->Line1->X2(), -1);
    EXPECT_EQ(form->Line2->Y1(), -1);
    EXPECT_EQ(form->Line2->Y2(), -1);
    EXPECT_EQ(form->Shape2->Left(), -9);
    EXPECT_EQ(form->Shape2->Top(), -9);
    EXPECT_EQ(form->Text1->Text(), "");
    EXPECT_EQ(form->Label4->Caption(), "");
    EXPECT_EQ(form->Text2->Text(), "");
    EXPECT_EQ(form->Label20->Caption(), "");
    // Only the class label starts with text; the four readouts start empty.
    EXPECT_EQ(form->Label21->Caption(), "@ 7 bar");
    const Form5::WorkingValues& v = form->Values();
    EXPECT_EQ(v.SpeedRpm, 0);
    EXPECT_EQ(v.Pressure, 0);
    EXPECT_EQ(v.Delivery, 0);
    EXPECT_EQ(v.PixelColor, 0);
    EXPECT_EQ(v.Curve13X + v.Curve10X + v.Curve7X + v.Curve4X, 0);
    // The 550 by 440 content area is one column and one row short of the bar ranges 0..550 and
    // 0..440; the extra bar value is the parked place -1.
    EXPECT_EQ(form->Picture1->contentsRect().size(), QSize(550, 440));
}

// The chart that the window really holds, read through its pixel query.
TEST_F(Form5Test, HoldsTheChartPixelForPixel)
{
    // Maps each colour to its pixel count. The six counts below add up to 242000, which is 550 ×
    // 440, so these colours cover every pixel.
    std::map<std::int32_t, int> counts;
    for (int row = 0; row < 440; ++row)
        for (int column = 0; column < 550; ++column)
            ++counts[form->Picture1->Point(column, row)];
    EXPECT_EQ(counts.size(), 6u);
    EXPECT_EQ(counts[0xFFFFFF], 201694);
    EXPECT_EQ(counts[0x767676], 35065);
    EXPECT_EQ(counts[chart::CurveColorTable::kRed7], 1516);
    EXPECT_EQ(counts[chart::CurveColorTable::kGreyGreen4], 1428);
    EXPECT_EQ(counts[chart::CurveColorTable::kGreen10], 1261);
    EXPECT_EQ(counts[chart::CurveColorTable::kBlue13], 1036);
    // A place outside the picture on either axis reads back -1.
    EXPECT_EQ(form->Picture1->Point(-1, 0), -1);
    EXPECT_EQ(form->Picture1->Point(0, 440), -1);
}

TEST_F(Form5Test, RightEdgesScannedAtTheCursorRow)
{
    const struct {
        int row;
        float c13, c10, c7, c4;
    } rows[] = {
        {0, 334, 432, 0, 0},     {7, 328, 423, 0, 0},       {8, 327, 422, 549, 0},
        {98, 227, 297, 405, 0},  {99, 226, 296, 404, 549},  {139, 178, 239, 337, 478},
        {270, 1, 46, 114, 221},  {300, 0, 1, 62, 160},      {335, 0, 0, 1, 86},
        {375, 0, 0, 0, 1},       {376, 0, 0, 0, 0},         {439, 0, 0, 0, 0},
    };
    // Only the vertical bar moves, so the column stays parked and rows run in table order on one
    // window. Neighbouring rows such as 7 and 8, 98 and 99, or 375 and 376 pin the row where a
    // curve's value leaves or reaches 0.
    for (const auto& r : rows) {
        form->VScroll1->SetValue(r.row + 1);
        const Form5::WorkingValues& v = form->Values();
        // The table's values are whole numbers, so EXPECT_EQ compares the floats exactly.
        EXPECT_EQ(v.Curve13X, r.c13) << "row " << r.row;
        EXPECT_EQ(v.Curve10X, r.c10) << "row " << r.row;
        EXPECT_EQ(v.Curve7X, r.c7) << "row " << r.row;
        EXPECT_EQ(v.Curve4X, r.c4) << "row " << r.row;
    }
}

TEST_F(Form5Test, ReadoutsAcrossTheChart)
{
    // Expected speed is 2000 plus 10 per bar value: column 361 is bar value 362, giving 5620, and
    // column -1 is 0, giving 2000. Power falls .05 per row, from 15.0 at row 139 to 10.0 at row
    // 239. Values below 1 show no leading zero, as in ".8".
    const struct {
        int column, row;
        Readouts seen;
    } cases[] = {
        {361, 200, {"12.0", "5620", "4.0", "2.7", "@ 4 bar", kBlack, kBlack, kRed, kRed}},
        {360, 200, {"12.0", "5610", "4.0", "2.7", "@ 4 bar", kBlack, kBlack, kBlack, kBlack}},
        {357, 200, {"12.0", "5580", "4.1", "2.6", "@ 4 bar", kBlack, kBlack, kBlack, kBlack}},
        {300, 200, {"12.0", "5010", "5.4", "2.4", "@ 4 bar", kBlack, kBlack, kBlack, kBlack}},
        // 5.992 and 6.016 both show as 6.0 but fall in different classes;
        // 2.25 lies halfway and goes up.
        {277, 200, {"12.0", "4780", "6.0", "2.3", "@ 4 bar", kBlack, kBlack, kBlack, kBlack}},
        {276, 200, {"12.0", "4770", "6.0", "2.2", "@ 7 bar", kBlack, kBlack, kBlack, kBlack}},
        {152, 200, {"12.0", "3530", "10.0", "1.6", "@ 7 bar", kBlack, kBlack, kBlack, kBlack}},
        {99, 200, {"12.0", "3000", "13.0", "1.3", "@ 13 bar", kBlack, kBlack, kRed, kRed}},
        {485, 50, {"19.5", "6860", "4.0", "3.3", "@ 4 bar", kRed, kRed, kRed, kRed}},
        {484, 50, {"19.5", "6850", "7.0", "3.3", "@ 7 bar", kBlack, kBlack, kBlack, kBlack}},
        {433, 0, {"22.0", "6340", "7.0", "3.0", "@ 7 bar", kRed, kRed, kRed, kRed}},
        {304, 139, {"15.0", "5050", "8.0", "2.4", "@ 7 bar", kBlack, kBlack, kBlack, kBlack}},
        {0, 289, {"7.5", "2010", "13.0", ".8", "@ 13 bar", kBlack, kBlack, kBlack, kBlack}},
        {-1, 289, {"7.5", "2000", "13.0", ".8", "@ 13 bar", kBlack, kBlack, kRed, kRed}},
        {50, 336, {"5.2", "2510", "7.0", "1.1", "@ 7 bar", kRed, kRed, kRed, kRed}},
        {549, 439, {".0", "7500", "7.0", "3.6", "@ 7 bar", kRed, kRed, kRed, kRed}},
        {0, 429, {".5", "2010", "13.0", ".8", "@ 13 bar", kBlack, kBlack, kBlack, kBlack}},
        {300, 239, {"10.0", "5010", "4.0", "2.4", "@ 4 bar", kBlack, kBlack, kRed, kRed}},
    };
    // Cases run in order on one window, and a bar set to the value it already holds runs no
    // readout. So consecutive cases on the same row move only the horizontal bar.
    for (const auto& c : cases) {
        MoveCursor(c.column, c.row);
        const Readouts seen = ReadoutsOf(*form);
        EXPECT_TRUE(seen == c.seen) << "column " << c.column << ", row " << c.row << ": got "
                                    << seen.power << " | " << seen.speed << " | " << seen.pressure
                                    << " | " << seen.delivery << " | " << seen.pressureClass
                                    << " | colours " << seen.powerColour << ' ' << seen.speedColour
                                    << ' ' << seen.pressureColour << ' ' << seen.deliveryColour;
        // The crosshair lines sit on the cursor itself, and the marker sits 4 pixels up and left
        // of it.
        EXPECT_EQ(form->Line1->X1(), c.column);
        EXPECT_EQ(form->Line2->Y1(), c.row);
        EXPECT_EQ(form->Shape2->Left(), c.column - 4);
        EXPECT_EQ(form->Shape2->Top(), c.row - 4);
        EXPECT_TRUE(form->Line1->Visible() && form->Line2->Visible());
    }
}

TEST_F(Form5Test, DeliveryKeepsItsLastBit)
{
    MoveCursor(357, 200);
    // The cast turns the double literal into the same float that the value holds.
    EXPECT_EQ(form->Values().Pressure, static_cast<float>(4.072));
    // One step below 2.65 toward zero; this is why column 357, row 200 shows 2.6 in the readout
    // table rather than 2.7.
    EXPECT_EQ(form->Values().Delivery, std::nextafter(2.65f, 0.0f));
}

// With only one bar moved since start-up the other axis is still parked.
TEST_F(Form5Test, FirstMovesFromTheParkedCursor)
{
    // Bar value 201 is row 200 while the column stays at -1. The marker's left is therefore -1 - 4
    // = -5, and speed stays empty.
    form->VScroll1->SetValue(201);
    EXPECT_EQ(form->Label4->Caption(), "");
    EXPECT_EQ(form->Text2->Text(), "13.0");
    EXPECT_EQ(form->Label21->Caption(), "@ 13 bar");
    EXPECT_EQ(form->Label20->Caption(), "-.2");
    EXPECT_EQ(form->Label20->ForeColor(), kRed);
    EXPECT_EQ(form->Shape2->Left(), -5);

    Form5 other;
    // Bar value 2 is column 1, so speed is 2000 + 10 × 2 = 2020. It shows even though power stays
    // empty and both show red.
    other.HScroll1->SetValue(2);
    EXPECT_EQ(other.Text2->Text(), "7.0");
    EXPECT_EQ(other.Text1->Text(), "");
    EXPECT_EQ(other.Text1->ForeColor(), kRed);
    EXPECT_EQ(other.Label4->ForeColor(), kRed);
    EXPECT_EQ(other.Label4->Caption(), "2020");
    EXPECT_EQ(other.Shape2->Top(), -5); // centred on the parked horizontal line
}

TEST_F(Form5Test, ChangingBothBarsEqualsOneReadoutAtTheNewCursor)
{
    MoveCursor(100, 300);
    MoveCursor(357, 200); // two readouts, the first at the new column on row 300

    // Sets the bars in the other order, vertical first, with no earlier cursor. Equal results show
    // these values depend on the final cursor alone.
    Form5 direct;
    direct.VScroll1->SetValue(201);
    direct.HScroll1->SetValue(358);
    EXPECT_TRUE(ReadoutsOf(*form) == ReadoutsOf(direct));
    EXPECT_EQ(form->Values().Pressure, direct.Values().Pressure);
    EXPECT_EQ(form->Values().Delivery, direct.Values().Delivery);
    EXPECT_EQ(form->Values().Curve4X, direct.Values().Curve4X);
    EXPECT_EQ(form->Values().PixelColor, direct.Values().PixelColor);
}

TEST_F(Form5Test, SettingABarToItsOwnValueRefreshesNothing)
{
    MoveCursor(200, 200);
    // The spy starts after the cursor is placed, so only the repeated values below could be
    // counted.
    QSignalSpy changes(form->HScroll1, &rt::ScrollBar::Change);
    // Typed text serves as a marker, since any readout would overwrite it.
    form->Text1->SetText(QStringLiteral("typed"));
    form->Text2->SetText(QStringLiteral("typed too"));
    form->HScroll1->SetValue(201);
    form->VScroll1->SetValue(201);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(form->Text1->Text(), "typed");
    EXPECT_EQ(form->Text2->Text(), "typed too");
}

TEST_F(Form5Test, OutOfRangeValueRaisesAnErrorAndChangesNothing)
{
    MoveCursor(200, 200);
    const Readouts before = ReadoutsOf(*form);
    // -1 and 551 lie outside the horizontal range 0..550. ADD_FAILURE runs only if SetValue
    // returns without throwing.
    for (int bad : {-1, 551, 32767}) {
        try {
            form->HScroll1->SetValue(bad);
            ADD_FAILURE() << bad << " was taken";
        } catch (const rt::RuntimeError& error) {
            EXPECT_EQ(error.code(), rt::ErrorCode::InvalidPropertyValue);
        }
    }
    // 441 is one past the vertical maximum of 440.
    EXPECT_THROW(form->VScroll1->SetValue(441), rt::RuntimeError);
    EXPECT_EQ(form->HScroll1->Value(), 201);
    EXPECT_EQ(form->VScroll1->Value(), 201);
    EXPECT_TRUE(ReadoutsOf(*form) == before);

    // Inside a handler the error stops the handler at that statement; the
    // program goes on and nothing shows.
    const int trapped = rt::TrappedErrors().count;
    rt::RunHandler([&] {
        // 1000 exceeds 440. RunHandler traps the error, so the next statement never runs and Text1
        // keeps its readout.
        form->VScroll1->SetValue(1000);
        form->Text1->SetText(QStringLiteral("not reached"));
    });
    // Counted relative to the starting count, so errors trapped by earlier tests do not matter;
    // exactly one was added here.
    EXPECT_EQ(rt::TrappedErrors().count, trapped + 1);
    EXPECT_EQ(rt::TrappedErrors().last, rt::ErrorCode::InvalidPropertyValue);
    EXPECT_TRUE(ReadoutsOf(*form) == before);
}

// Black means black on a dark theme too, where the theme's text is light.
TEST(Form5Theme, ReadoutsAreBlackWhateverTheThemesTextColour)
{
    // The application palette is global, so it is saved here and put back at the end for the tests
    // that follow.
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    {
        // The block ends the window's life before the palette is put back.
        Form5 form;
        form.HScroll1->SetValue(301);
        form.VScroll1->SetValue(201); // a reading inside the curves: all black
        // Checks the colour each widget paints with, not ForeColor, so a theme colour showing
        // through would fail.
        for (const QWidget* readout : {static_cast<QWidget*>(form.Text1),
                                       static_cast<QWidget*>(form.Label4),
                                       static_cast<QWidget*>(form.Text2),
                                       static_cast<QWidget*>(form.Label20)})
            EXPECT_EQ(readout->palette().color(readout->foregroundRole()), QColor(Qt::black))
                << readout->objectName().toStdString();
    }
    // A failed EXPECT does not leave the test early, so this line runs even when a colour is
    // wrong.
    QApplication::setPalette(original);
}

TEST_F(Form5Test, UserScrollingRunsChangeOncePerNewValue)
{
    form->show();
    QSignalSpy changes(form->HScroll1, &rt::ScrollBar::Change);
    // Key clicks go to the focused widget, so the bar takes focus in a shown window.
    form->HScroll1->setFocus();
    // SmallChange is 1, so Right moves one step: bar value 1 is column 0, and speed is 2010.
    QTest::keyClick(form->HScroll1, Qt::Key_Right);
    EXPECT_EQ(form->HScroll1->Value(), 1);
    EXPECT_EQ(form->Label4->Caption(), "2010");
    QTest::keyClick(form->HScroll1, Qt::Key_PageDown); // a click in the track: one step
    EXPECT_EQ(form->HScroll1->Value(), 2);
    QTest::keyClick(form->HScroll1, Qt::Key_End);
    EXPECT_EQ(form->HScroll1->Value(), 550);
    EXPECT_EQ(form->Label4->Caption(), "7500");
    QTest::keyClick(form->HScroll1, Qt::Key_Right); // at the maximum: no change
    // Right, PageDown and End each changed the value once; the last Right changed nothing.
    EXPECT_EQ(changes.count(), 3);

    // Dragging the thumb moves nothing until it is let go.
    form->VScroll1->setSliderDown(true);
    // While the slider is down, positions move the thumb but Value stays put and no readout runs.
    form->VScroll1->setSliderPosition(120);
    form->VScroll1->setSliderPosition(140);
    EXPECT_EQ(form->VScroll1->Value(), 0);
    EXPECT_EQ(form->Text1->Text(), "");
    // This spy starts just before the release, so it counts only what the release does.
    QSignalSpy rowChanges(form->VScroll1, &rt::ScrollBar::Change);
    form->VScroll1->setSliderDown(false);
    // The release takes the last position, 140, which is row 139; its power reads 15.0, as in the
    // readout table.
    EXPECT_EQ(form->VScroll1->Value(), 140);
    EXPECT_EQ(rowChanges.count(), 1);
    EXPECT_EQ(form->Text1->Text(), "15.0");
    EXPECT_EQ(form->Line2->Y1(), 139);
}

// The middle button does nothing on a bar: no jump to the pointer, no drag,
// and its release lets go of no thumb that the left button drags.
TEST_F(Form5Test, MiddleButtonDoesNothingOnABar)
{
    form->show();
    // Mouse events need the bar mapped and laid out, so the window must be exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    rt::ScrollBar* bar = form->HScroll1;
    QSignalSpy changes(bar, &rt::ScrollBar::Change);
    // A point three quarters along the track, used for every press here.
    const QPoint track(bar->width() * 3 / 4, bar->height() / 2);
    QTest::mousePress(bar, Qt::MiddleButton, {}, track);
    QTest::mouseMove(bar, track + QPoint(40, 0));
    QTest::mouseRelease(bar, Qt::MiddleButton, {}, track + QPoint(40, 0));
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_EQ(changes.count(), 0);

    QTest::mouseClick(bar, Qt::LeftButton, {}, track); // a click in the track: one step
    EXPECT_EQ(bar->Value(), 1);
    EXPECT_EQ(changes.count(), 1);

    bar->setSliderDown(true); // the left button drags the thumb
    bar->setSliderPosition(300);
    // A middle-button release while the left button is still held: the button is Middle, the
    // buttons state is Left.
    QMouseEvent middleUp(QEvent::MouseButtonRelease, track, bar->mapToGlobal(track),
                         Qt::MiddleButton, Qt::LeftButton, {});
    QApplication::sendEvent(bar, &middleUp);
    // The drag survives the middle release. Value stays 1 until the left release below takes
    // position 300.
    EXPECT_TRUE(bar->isSliderDown());
    EXPECT_EQ(bar->Value(), 1);
    bar->setSliderDown(false);
    EXPECT_EQ(bar->Value(), 300);
}

} // namespace
