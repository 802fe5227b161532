// The inverse lookup behind "Calculate ": typed power and pressure put the
// cursor where that pressure's line crosses the power's row.

#include "Form5.h"

#include "CommandButton.h"
#include "Label.h"
#include "Lightweight.h"
#include "RuntimeError.h"
#include "ScrollBar.h"
#include "TextBox.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// What the user sees in the readouts, with their text colours.
std::string Readouts(const Form5& form)
{
    return form.Text1->Text().toStdString() + " | " + form.Label4->Caption().toStdString() +
           " | " + form.Text2->Text().toStdString() + " | " +
           form.Label20->Caption().toStdString() + " | " + form.Label21->Caption().toStdString() +
           " | " + std::to_string(form.Text1->ForeColor()) + ' ' +
           std::to_string(form.Label4->ForeColor()) + ' ' + std::to_string(form.Text2->ForeColor()) +
           ' ' + std::to_string(form.Label20->ForeColor());
}

class Form5Lookup : public ::testing::Test {
protected:
    std::unique_ptr<Form5> form = std::make_unique<Form5>();

    void SetUp() override { form->show(); }

    void MoveCursor(int column, int row)
    {
        form->HScroll1->SetValue(column + 1);
        form->VScroll1->SetValue(row + 1);
    }

    void Type(rt::TextBox* box, const char* text)
    {
        box->clear();
        QTest::keyClicks(box, QString::fromUtf8(text));
    }

    void Calculate(const char* power, const char* pressure)
    {
        Type(form->Text1, power);
        Type(form->Text2, pressure);
        QTest::mouseClick(form->Command1, Qt::LeftButton);
    }
};

// Row 139 (15 kW) has its curves' right edges at 178, 239, 337 and 478; the
// 8-bar line lies a third of the way from the 7-bar to the 10-bar curve.
TEST_F(Form5Lookup, PlacesTheCursorBetweenTheBracketingCurves)
{
    MoveCursor(100, 100);
    const int trapped = rt::TrappedErrors().count;
    Calculate("15", "8");
    EXPECT_EQ(form->HScroll1->Value(), 305);
    EXPECT_EQ(form->VScroll1->Value(), 140);
    EXPECT_EQ(form->Label4->Caption(), "5050");
    EXPECT_EQ(form->Line1->X1(), 304);
    EXPECT_EQ(form->Line2->Y1(), 139);
    EXPECT_EQ(form->Shape2->Left(), 300);
    EXPECT_EQ(form->Shape2->Top(), 135);
    EXPECT_TRUE(form->Line1->Visible() && form->Line2->Visible());

    // The typed texts give way to the chart's reading at the new cursor.
    Form5 direct;
    direct.HScroll1->SetValue(305);
    direct.VScroll1->SetValue(140);
    EXPECT_EQ(Readouts(*form), Readouts(direct));
    EXPECT_EQ(form->Text1->Text(), "15.0");
    EXPECT_EQ(form->Text2->Text(), "8.0");
    EXPECT_EQ(rt::TrappedErrors().count, trapped);
}

// With the cursor already on the pixel the bars keep their values: no Change
// runs, and the crosshair stays where the lookup put it, off the whole pixel.
TEST_F(Form5Lookup, OnTheCursorPixelTheCrosshairKeepsTheExactPlace)
{
    MoveCursor(304, 139);
    QSignalSpy columns(form->HScroll1, &rt::ScrollBar::Change);
    QSignalSpy rows(form->VScroll1, &rt::ScrollBar::Change);
    Calculate("15", "8");
    EXPECT_EQ(columns.count() + rows.count(), 0);
    const float x = static_cast<float>(913.0 / 3);
    EXPECT_EQ(form->Line1->X1(), x);
    EXPECT_EQ(form->Line1->X2(), x);
    EXPECT_EQ(form->Shape2->Left(), static_cast<float>(913.0 / 3 - 4));
    EXPECT_EQ(form->Shape2->Top(), 135);
    EXPECT_EQ(form->Text1->Text(), "15");
    EXPECT_EQ(form->Text2->Text(), "8");
    EXPECT_TRUE(form->Line1->Visible() && form->Line2->Visible());
}

// Each case starts from the cursor at column 100, row 99, whose row has its
// curves at 226, 296, 404 and 549. Row 19 (21 kW) has 315, 407, 534 and no
// 4-bar curve; row 289 (7.5 kW) has no 13-bar curve, then 17, 81, 182; rows
// from 376 (below 3.2 kW) and row -1 (22 kW) have none.
TEST_F(Form5Lookup, CasesAcrossTheChart)
{
    const struct {
        const char* power;
        const char* pressure;
        int h, v;   // the bars after the lookup
        float y;    // where Line2 lies after it
    } cases[] = {
        // Each curve itself at its own pressure; 7 and 10 start their bands.
        {"15", "4", 479, 140, 139},
        {"15", "7", 338, 140, 139},
        {"15", "10", 240, 140, 139},
        {"15", "13", 179, 140, 139},
        {"15", "6.9999999", 338, 140, 139}, // the float 7
        // 407.5 + 1 lies halfway: to the even 408.
        {"15", "5.5", 408, 140, 139},
        // Pressure outside 4..13: the vertical line stays at column 100.
        {"15", "3.99", 101, 140, 139},
        {"15", "13.01", 101, 140, 139},
        {"15", "", 101, 140, 139},
        {"15", "bar", 101, 140, 139},
        // A missing curve counts as column 0.
        {"7.5", "13", 1, 290, 289},
        {"7.5", "12", 7, 290, 289}, // 17 / 3
        {"21", "4", 1, 20, 19},
        {"21", "5", 179, 20, 19},   // 534 / 3
        // Power 0 (also when empty) is row 439, which holds no curve.
        {"0", "4", 1, 440, 439},
        {"0", "13", 1, 440, 439},
        {"", "8", 1, 440, 439},
        // 22 kW is row -1, above the chart: the row bar keeps its value.
        {"22", "8", 1, 100, -1},
        {"21.949", "8", 145, 1, 0}, // 432 / 3 on row 0
        // Power outside 0..22: the horizontal line stays on row 99.
        {"-0.1", "8", 369, 100, 99}, // (296 + 2 x 404) / 3
        {"22.1", "8", 369, 100, 99},
        {"1e5", "8", 1, 420, 419}, // read as 1
        {" 1 5 ", " + 8 ", 305, 140, 139},
    };
    for (const auto& c : cases) {
        MoveCursor(100, 99);
        const int trapped = rt::TrappedErrors().count;
        Calculate(c.power, c.pressure);
        const std::string what = std::string("power \"") + c.power + "\", pressure \"" +
                                 c.pressure + '"';
        EXPECT_EQ(form->HScroll1->Value(), c.h) << what;
        EXPECT_EQ(form->VScroll1->Value(), c.v) << what;
        EXPECT_EQ(form->Line2->Y1(), c.y) << what;
        EXPECT_EQ(form->Line2->Y2(), c.y) << what;
        EXPECT_EQ(form->Line1->X1(), c.h - 1) << what;
        EXPECT_EQ(form->Shape2->Left(), c.h - 5) << what;
        EXPECT_EQ(form->Shape2->Top(), c.y - 4) << what;
        EXPECT_EQ(rt::TrappedErrors().count, trapped) << what;
    }
}

// 21.95 is stored as the float 21.9500008, 20 times which passes 439 by a
// hair: Line2 lies just above row 0, where no curve is and no bar can go.
TEST_F(Form5Lookup, PowerJustBelow22LiesAboveTheChart)
{
    MoveCursor(100, 99);
    Calculate("21.95", "8");
    const float y = static_cast<float>(439 - static_cast<double>(21.95f) * 20);
    EXPECT_LT(y, 0);
    EXPECT_GT(y, -0.0001);
    EXPECT_EQ(form->Line2->Y1(), y);
    EXPECT_EQ(form->Line2->Y2(), y);
    EXPECT_EQ(form->VScroll1->Value(), 100);
    EXPECT_EQ(form->HScroll1->Value(), 1);
    EXPECT_EQ(form->Shape2->Top(), static_cast<float>(y - 4.0));
}

TEST_F(Form5Lookup, NeitherInputUsableLeavesTheCursor)
{
    // Right after start-up the lines are parked at -1: nothing goes to a bar,
    // only the marker is centred on their crossing.
    QSignalSpy columns(form->HScroll1, &rt::ScrollBar::Change);
    QSignalSpy rows(form->VScroll1, &rt::ScrollBar::Change);
    Calculate("30", "3");
    EXPECT_EQ(form->HScroll1->Value(), 0);
    EXPECT_EQ(form->VScroll1->Value(), 0);
    EXPECT_EQ(form->Line1->X1(), -1);
    EXPECT_EQ(form->Line2->Y1(), -1);
    EXPECT_EQ(form->Shape2->Left(), -5);
    EXPECT_EQ(form->Shape2->Top(), -5);
    EXPECT_TRUE(form->Line1->Visible() && form->Line2->Visible());
    EXPECT_EQ(columns.count() + rows.count(), 0);
    EXPECT_EQ(form->Text1->Text(), "30");
    EXPECT_EQ(form->Text2->Text(), "3");
    EXPECT_EQ(form->Label4->Caption(), "");

    // On the chart: the marker is put back where it was, the typing stays.
    MoveCursor(200, 150);
    const QString delivery = form->Label20->Caption();
    columns.clear();
    rows.clear();
    Calculate("-1", "14");
    EXPECT_EQ(columns.count() + rows.count(), 0);
    EXPECT_EQ(form->Line1->X1(), 200);
    EXPECT_EQ(form->Line2->Y1(), 150);
    EXPECT_EQ(form->Shape2->Left(), 196);
    EXPECT_EQ(form->Shape2->Top(), 146);
    EXPECT_EQ(form->Text1->Text(), "-1");
    EXPECT_EQ(form->Text2->Text(), "14");
    EXPECT_EQ(form->Label4->Caption(), "4010");
    EXPECT_EQ(form->Label20->Caption(), delivery);
}

// A failing step is skipped and the lookup goes on: a pressure too large for a
// float leaves p at 0, a power too large for any number leaves w at 0 (row 439).
TEST_F(Form5Lookup, AnUnreadableInputIsSkippedAndTheRestRuns)
{
    MoveCursor(100, 99);
    const int trapped = rt::TrappedErrors().count;
    Calculate("15", ("1" + std::string(39, '0')).c_str());
    EXPECT_EQ(rt::TrappedErrors().count, trapped + 1);
    EXPECT_EQ(rt::TrappedErrors().last, rt::ErrorCode::Overflow);
    EXPECT_EQ(form->HScroll1->Value(), 101);
    EXPECT_EQ(form->VScroll1->Value(), 140);

    Calculate(std::string(400, '9').c_str(), "8");
    EXPECT_EQ(rt::TrappedErrors().count, trapped + 2);
    EXPECT_EQ(rt::TrappedErrors().last, rt::ErrorCode::Overflow);
    EXPECT_EQ(form->HScroll1->Value(), 1);
    EXPECT_EQ(form->VScroll1->Value(), 440);
}

} // namespace
