// The belt drive behind "Calculate": motor speed and pulleys give the air-end
// speed, which moves the cursor's column when the chart covers it.

#include "Form5.h"

#include "BeltDrive.h"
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

class Form5Belt : public ::testing::Test {
protected:
    std::unique_ptr<Form5> form = std::make_unique<Form5>();

    void SetUp() override { form->show(); }

    // Always through a Change, so that SpeedRpm is the column's again.
    void MoveCursor(int column, int row)
    {
        form->HScroll1->SetValue(column == 0 ? 2 : 1);
        form->HScroll1->SetValue(column + 1);
        form->VScroll1->SetValue(row + 1);
    }

    void Type(rt::TextBox* box, const char* text)
    {
        box->clear();
        QTest::keyClicks(box, QString::fromUtf8(text));
    }

    void Calculate(const char* motorRpm, const char* motorPulley, const char* airEndPulley)
    {
        Type(form->Text3, motorRpm);
        Type(form->Text4, motorPulley);
        Type(form->Text5, airEndPulley);
        QTest::mouseClick(form->Command2, Qt::LeftButton);
    }
};

TEST_F(Form5Belt, SpeedsOnTheChartMoveTheColumn)
{
    const struct {
        const char *rpm, *motor, *airEnd;
        int h;
        const char* speed;
    } cases[] = {
        {"2950", "200", "100", 390, "5900"},
        {"2951", "300", "200", 243, "4430"},  // 4426.5 to the even 4426
        {"2950", "150", "100", 242, "4420"},  // 4425: 242.5 to the even 242
        {"3000", "250", "100", 550, "7500"},  // the chart's last column
        {"2950.9", "100.7", "100", 95, "2950"}, // whole parts 2950, 100, 100
        {"2006", "1", "1", 1, "2010"},
        {"2005", "1", "1", 0, "2000"},        // 0.5 to the even 0
        {"1995", "1", "1", 0, "2000"},        // -0.5 to the even 0
        {" 2 950", "+200", "100 mm", 390, "5900"},
    };
    for (const auto& c : cases) {
        MoveCursor(100, 200);
        const int trapped = rt::TrappedErrors().count;
        Calculate(c.rpm, c.motor, c.airEnd);
        const std::string what = std::string(c.rpm) + ", " + c.motor + ", " + c.airEnd;
        EXPECT_EQ(form->HScroll1->Value(), c.h) << what;
        EXPECT_EQ(form->Label4->Caption().toStdString(), c.speed) << what;
        EXPECT_EQ(form->Values().SpeedRpm, 2000 + 10 * c.h) << what;
        EXPECT_EQ(form->Line1->X1(), c.h - 1) << what;
        EXPECT_EQ(form->VScroll1->Value(), 201) << what;
        EXPECT_EQ(rt::TrappedErrors().count, trapped) << what;
    }
    EXPECT_EQ(form->Values().MotorRpm, 2950);
    EXPECT_EQ(form->Values().MotorPulley, 200);
    EXPECT_EQ(form->Values().AirEndPulley, 100);
}

// Speeds the chart does not cover are kept in SpeedRpm, the cursor stays;
// one too large for a 16-bit field is not kept at all.
TEST_F(Form5Belt, SpeedsOffTheChartLeaveTheCursor)
{
    const struct {
        const char *rpm, *motor, *airEnd;
        int speedRpm; // 3010: the speed at the cursor, kept
    } cases[] = {
        {"7501", "100", "100", 7501},
        {"2950", "300", "100", 8850},
        {"1994", "1", "1", 1994},
        {"1", "1", "1", 1},
        {"32767", "500", "500", 32767},
        {"13106", "5", "2", 32765},
        {"13107", "5", "2", 3010},   // 32767.5 goes to 32768
        {"32767", "500", "1", 3010},
    };
    for (const auto& c : cases) {
        MoveCursor(100, 200);
        QSignalSpy columns(form->HScroll1, &rt::ScrollBar::Change);
        const int trapped = rt::TrappedErrors().count;
        Calculate(c.rpm, c.motor, c.airEnd);
        const std::string what = std::string(c.rpm) + ", " + c.motor + ", " + c.airEnd;
        EXPECT_EQ(form->Values().SpeedRpm, c.speedRpm) << what;
        EXPECT_EQ(columns.count(), 0) << what;
        EXPECT_EQ(form->HScroll1->Value(), 101) << what;
        EXPECT_EQ(form->Label4->Caption(), "3010") << what;
        EXPECT_EQ(rt::TrappedErrors().count, trapped) << what;
    }
    EXPECT_EQ(form->Values().MotorRpm, 32767);
    EXPECT_EQ(form->Values().MotorPulley, 500);
    EXPECT_EQ(form->Values().AirEndPulley, 1);
}

// Each field is tested on the number typed; the first one out of bounds ends
// the handler quietly, and the fields before it keep their new values.
TEST_F(Form5Belt, AFieldOutOfBoundsEndsTheHandlerThere)
{
    Calculate("2950", "200", "100");
    ASSERT_EQ(form->HScroll1->Value(), 390);
    const struct {
        const char *rpm, *motor, *airEnd;
        int motorRpm, motorPulley, airEndPulley; // after the press
    } cases[] = {
        {"", "", "", 2950, 200, 100},
        {"0.5", "300", "300", 2950, 200, 100},
        {"32767.5", "300", "300", 2950, 200, 100},
        {"-2950", "300", "300", 2950, 200, 100},
        {"rpm", "300", "300", 2950, 200, 100},
        {"3000", "600", "300", 3000, 200, 100},
        {"3100", "0", "300", 3100, 200, 100},
        {"3200", "250", "500.4", 3200, 250, 100},
        {"3300", "260", "", 3300, 260, 100},
    };
    for (const auto& c : cases) {
        QSignalSpy columns(form->HScroll1, &rt::ScrollBar::Change);
        Calculate(c.rpm, c.motor, c.airEnd);
        const std::string what = std::string(c.rpm) + ", " + c.motor + ", " + c.airEnd;
        EXPECT_EQ(form->Values().MotorRpm, c.motorRpm) << what;
        EXPECT_EQ(form->Values().MotorPulley, c.motorPulley) << what;
        EXPECT_EQ(form->Values().AirEndPulley, c.airEndPulley) << what;
        EXPECT_EQ(form->Values().SpeedRpm, 5900) << what;
        EXPECT_EQ(columns.count(), 0) << what;
        EXPECT_EQ(form->Label4->Caption(), "5900") << what;
    }

    // A number too long for a double is a trapped overflow, with the same end.
    const int trapped = rt::TrappedErrors().count;
    Calculate(std::string(400, '9').c_str(), "100", "100");
    EXPECT_EQ(rt::TrappedErrors().count, trapped + 1);
    EXPECT_EQ(rt::TrappedErrors().last, rt::ErrorCode::Overflow);
    EXPECT_EQ(form->Values().MotorRpm, 3300);
    EXPECT_EQ(form->HScroll1->Value(), 390);
}

// A column the bar already holds runs no Change: SpeedRpm keeps the exact
// computed speed while Label4 still shows the column's.
TEST_F(Form5Belt, SameColumnKeepsTheComputedSpeed)
{
    MoveCursor(389, 200);
    QSignalSpy columns(form->HScroll1, &rt::ScrollBar::Change);
    Calculate("5903", "1", "1");
    EXPECT_EQ(columns.count(), 0);
    EXPECT_EQ(form->Values().SpeedRpm, 5903);
    EXPECT_EQ(form->Label4->Caption(), "5900");

    // 4426.5 goes to the even 4426; the bar already holds its column 243.
    MoveCursor(242, 200);
    Calculate("2951", "300", "200");
    EXPECT_EQ(form->Values().SpeedRpm, 4426);
    EXPECT_EQ(form->Label4->Caption(), "4430");

    // 81 / 60 x 2950 is 3982.5000000000005 in double precision, so 3983.
    EXPECT_EQ(chart::BeltDriveSpeed(2950, 81, 60), 3983);
    MoveCursor(197, 200);
    Calculate("2950", "81", "60");
    EXPECT_EQ(form->HScroll1->Value(), 198);
    EXPECT_EQ(form->Values().SpeedRpm, 3983);
    EXPECT_EQ(form->Label4->Caption(), "3980");

    // From start-up the bar holds 0 already: the cursor stays parked.
    Form5 fresh;
    fresh.Text3->SetText(QStringLiteral("1995"));
    fresh.Text4->SetText(QStringLiteral("1"));
    fresh.Text5->SetText(QStringLiteral("1"));
    fresh.Command2->click();
    EXPECT_EQ(fresh.Values().SpeedRpm, 1995);
    EXPECT_EQ(fresh.HScroll1->Value(), 0);
    EXPECT_EQ(fresh.Label4->Caption(), "");
    EXPECT_EQ(fresh.Line1->X1(), -1);
}

// A speed kept beyond the chart is what the next readout's delivery is
// worked from: 8000 1/min is a base of 3.8 m3/min.
TEST_F(Form5Belt, KeptSpeedFeedsTheNextDelivery)
{
    MoveCursor(549, 300);
    Calculate("8000", "1", "1");
    EXPECT_EQ(form->Values().SpeedRpm, 8000);
    EXPECT_EQ(form->Label4->Caption(), "7500");

    const struct {
        int row;
        const char *delivery, *pressureClass;
    } rows[] = {
        {200, "3.9", "@ 4 bar"}, // 4 bar, off the curves: 3.86
        {0, "3.8", "@ 7 bar"},   // 7 bar: 3.84
        {99, "3.9", "@ 4 bar"},  // on the 4-bar curve
    };
    for (const auto& r : rows) {
        form->VScroll1->SetValue(r.row + 1);
        EXPECT_EQ(form->Label20->Caption().toStdString(), r.delivery) << "row " << r.row;
        EXPECT_EQ(form->Label21->Caption().toStdString(), r.pressureClass) << "row " << r.row;
        EXPECT_EQ(form->Values().SpeedRpm, 8000);
    }
    EXPECT_FLOAT_EQ(form->Values().Delivery, 3.86f);

    // Moving the column puts the chart's own speed back.
    form->HScroll1->SetValue(549);
    EXPECT_EQ(form->Values().SpeedRpm, 7490);
    EXPECT_EQ(form->Label20->Caption(), "3.6");
}

} // namespace
