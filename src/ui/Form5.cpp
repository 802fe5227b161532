#include "Form5.h"

#include "Form10.h"
#include "StartUp.h"

#include "BeltDrive.h"
#include "ChartGeometry.h"
#include "Colors.h"
#include "CommandButton.h"
#include "Handler.h"
#include "Int16.h"
#include "Label.h"
#include "Lightweight.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "PressureReadout.h"
#include "Program.h"
#include "ScanChartRow.h"
#include "ScrollBar.h"
#include "TextBox.h"

#include <QPainter>

using chart::ChartGeometry;

Form5::Form5(QWidget* parent) : QWidget(parent)
{
    InitResources();
    CreateControls();
    ConnectHandlers();
    // The runtime raises Load once the controls exist, before the window shows.
    Form5_Load();
}

Form5::~Form5() = default;

Form10* Form5::DrawingWindow() const { return form10_; }

void Form5::ConnectHandlers()
{
    connect(HScroll1, &rt::ScrollBar::Change, this, &Form5::HScroll1_Change);
    connect(VScroll1, &rt::ScrollBar::Change, this, &Form5::VScroll1_Change);
    connect(Picture1, &rt::PictureBox::MouseDown, this, &Form5::Picture1_MouseDown);
    connect(Picture1, &rt::PictureBox::MouseMove, this, &Form5::Picture1_MouseMove);
    connect(Command1, &rt::CommandButton::Click, this, &Form5::Command1_Click);
    connect(Command2, &rt::CommandButton::Click, this, &Form5::Command2_Click);
    connect(Command3, &rt::CommandButton::Click, this, &Form5::Command3_Click);
    connect(Command4, &rt::CommandButton::Click, this, &Form5::Command4_Click);
}

void Form5::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    rt::PaintLightweights(*this, painter);
}

// Parks the crosshair and the marker just off the chart's top-left corner;
// no cursor shows until the user acts.
void Form5::Form5_Load()
{
    rt::RunHandler([&] {
        HScroll1->SetMax(ChartGeometry::kColumns);
        VScroll1->SetMax(ChartGeometry::kRows);
        Line1->SetX1(-1);
        Line1->SetX2(-1);
        Line2->SetY1(-1);
        Line2->SetY2(-1);
        Shape2->SetLeft(rt::ToSingle(-1.0 - Shape2->Width()));
        Shape2->SetTop(rt::ToSingle(-1.0 - Shape2->Height()));
    });
}

// The marker is centred on the crossing of the lines where they now lie, by
// half its width both ways (it is square).
void Form5::HScroll1_Change()
{
    rt::RunHandler([&] {
        Line1->SetX1(rt::Sub16(HScroll1->Value(), 1));
        Line1->SetX2(rt::Sub16(HScroll1->Value(), 1));
        Shape2->SetLeft(rt::ToSingle(Line1->X1() - Shape2->Width() / 2.0));
        Shape2->SetTop(rt::ToSingle(Line2->Y1() - Shape2->Width() / 2.0));
        values_.SpeedRpm = rt::Add16(rt::Mul16(HScroll1->Value(), ChartGeometry::kSpeedPerColumn),
                                     ChartGeometry::kSpeedAtColumnMinus1);
        Label4->SetCaption(rt::IntToText(values_.SpeedRpm));
        UpdatePressureReadout();
    });
}

void Form5::VScroll1_Change()
{
    rt::RunHandler([&] {
        Line2->SetY1(rt::Sub16(VScroll1->Value(), 1));
        Line2->SetY2(rt::Sub16(VScroll1->Value(), 1));
        Shape2->SetLeft(rt::ToSingle(Line1->X1() - Shape2->Width() / 2.0));
        Shape2->SetTop(rt::ToSingle(Line2->Y1() - Shape2->Width() / 2.0));
        const double kwPerRow = ChartGeometry::kMaxPower / ChartGeometry::kRows;
        const double power = (ChartGeometry::kLastRow - static_cast<double>(Line2->Y1())) * kwPerRow;
        Text1->SetText(rt::FormatOneDecimal(power));
        UpdatePressureReadout();
    });
}

// The row is read straight from the stored picture: nothing changes it, or
// the row, while the scan runs.
void Form5::ScanCurves(float row)
{
    values_.Curve13X = 0;
    values_.Curve10X = 0;
    values_.Curve7X = 0;
    values_.Curve4X = 0;
    chart::ScanChartRow(Picture1->PixelRow(row), Picture1->PictureWidth(), rt::PictureBox::kNoPixel,
                        values_.PixelColor,
                        {values_.Curve13X, values_.Curve10X, values_.Curve7X, values_.Curve4X});
}

// Reads the chart at the cursor: where the curves cross the cursor's row, the
// pressure at its column, which readouts are off the curves (red), the
// pressure class and the delivery. Run by the two Change handlers only.
void Form5::UpdatePressureReadout()
{
    Line1->SetVisible(false);
    Line2->SetVisible(false);
    const float row = rt::Sub16(VScroll1->Value(), 1);
    ScanCurves(row);

    Text1->SetForeColor(rt::kBlack);
    Label4->SetForeColor(rt::kBlack);
    Text2->SetForeColor(rt::kBlack);
    const float column = rt::Sub16(HScroll1->Value(), 1);
    const chart::PressureDecision decision = chart::DecidePressure(
        column, values_.Curve13X, values_.Curve10X, values_.Curve7X, values_.Curve4X);
    values_.Pressure = decision.pressure;
    if (decision.red == chart::RedReadouts::RedPowerSpeedPressure) {
        Text1->SetForeColor(rt::kPureRed);
        Label4->SetForeColor(rt::kPureRed);
        Text2->SetForeColor(rt::kPureRed);
    } else if (decision.red == chart::RedReadouts::RedPressure) {
        Text2->SetForeColor(rt::kPureRed);
    }
    Text2->SetText(rt::FormatOneDecimal(values_.Pressure));
    Line1->SetVisible(true);
    Line2->SetVisible(true);

    const chart::DeliveryEstimate estimate = chart::EstimateDelivery(values_.SpeedRpm, values_.Pressure);
    values_.Delivery = estimate.base;
    values_.Delivery = estimate.delivery;
    Label21->SetCaption(QString::fromLatin1(chart::PressureClassCaption(estimate.pressureClass)));
    Label20->SetForeColor(Text2->ForeColor());
    Label20->SetCaption(rt::FormatOneDecimal(values_.Delivery));
}

// Puts the cursor on the chart pixel under (x, y): the column first, and its
// Change handler has run before the row is looked at. Each axis is taken only
// while its coordinate lies on the chart, tested before rounding.
void Form5::PointAt(float x, float y)
{
    if (x >= 0.0f && x <= ChartGeometry::kLastColumn)
        HScroll1->SetValue(rt::RoundToInt16(static_cast<double>(x) + 1.0));
    if (y >= 0.0f && y <= ChartGeometry::kLastRow)
        VScroll1->SetValue(rt::RoundToInt16(static_cast<double>(y) + 1.0));
}

void Form5::Picture1_MouseDown(std::int16_t, std::int16_t, float x, float y)
{
    rt::RunHandler([&] { PointAt(x, y); });
}

// A drag points while the right button alone is held, or the left button
// alone with Shift, Ctrl or Alt.
void Form5::Picture1_MouseMove(std::int16_t button, std::int16_t shift, float x, float y)
{
    rt::RunHandler([&] {
        if (button == 2 || (button == 1 && shift > 0))
            PointAt(x, y);
    });
}

// The inverse lookup: the typed power gives the row, the typed pressure the
// column between the two curves that bracket it in that row; the crosshair is
// placed there and then the bars are set from it, which snaps the cursor to
// whole pixels and refreshes every readout. A step that fails is skipped.
void Form5::Command1_Click()
{
    rt::RunHandler([&] {
        const rt::ResumeNext statement;
        float p = 0, w = 0, x = 0;
        statement([&] { p = rt::ToSingle(rt::ReadNumber(Text2->Text())); });
        statement([&] { w = rt::ToSingle(rt::ReadNumber(Text1->Text())); });
        if (w >= 0.0f && w <= ChartGeometry::kMaxPower) {
            statement([&] {
                Line2->SetY1(rt::ToSingle(ChartGeometry::kLastRow - w * ChartGeometry::kRowsPerKw));
            });
            statement([&] { Line2->SetY2(Line2->Y1()); });
        }
        statement([&] { Line1->SetVisible(false); });
        statement([&] { Line2->SetVisible(false); });
        statement([&] { ScanCurves(Line2->Y1()); });

        // Each band runs from its lower-pressure curve, at its lower bound, to
        // its higher-pressure curve; 7 and 10 belong to the band they start.
        const double bar = p;
        statement([&] {
            if (p >= 4.0f && p < 7.0f)
                x = rt::ToSingle(((bar - 4) * values_.Curve7X + (7 - bar) * values_.Curve4X) / 3);
            else if (p >= 7.0f && p < 10.0f)
                x = rt::ToSingle(((bar - 7) * values_.Curve10X + (10 - bar) * values_.Curve7X) / 3);
            else if (p >= 10.0f && p <= 13.0f)
                x = rt::ToSingle(((bar - 10) * values_.Curve13X + (13 - bar) * values_.Curve10X) / 3);
            else
                x = Line1->X1();
        });
        statement([&] { Line1->SetX1(x); });
        statement([&] { Line1->SetX2(x); });
        statement([&] { Line1->SetVisible(true); });
        statement([&] { Line2->SetVisible(true); });
        statement([&] { Shape2->SetLeft(rt::ToSingle(Line1->X1() - Shape2->Width() / 2.0)); });
        statement([&] { Shape2->SetTop(rt::ToSingle(Line2->Y1() - Shape2->Width() / 2.0)); });
        statement([&] {
            if (Line1->X1() >= 0.0f)
                HScroll1->SetValue(rt::RoundToInt16(static_cast<double>(Line1->X1()) + 1.0));
        });
        statement([&] {
            if (Line2->Y1() >= 0.0f)
                VScroll1->SetValue(rt::RoundToInt16(static_cast<double>(Line2->Y1()) + 1.0));
        });
    });
}

// The belt drive: the air-end speed from the motor speed and the pulley pair,
// put on the chart when it lies within it. Each field is accepted only within
// its bounds, tested on the number typed; a field that fails ends the handler
// quietly.
void Form5::Command2_Click()
{
    rt::RunHandler([&] {
        const auto accepted = [](const rt::TextBox* field, double lowest, double highest,
                                 std::int16_t& into) {
            const double typed = rt::ReadNumber(field->Text());
            if (typed < lowest || typed > highest)
                return false;
            into = rt::WholePartToInt16(typed);
            return true;
        };
        if (!accepted(Text3, 1, 32767, values_.MotorRpm) ||
            !accepted(Text4, 1, 500, values_.MotorPulley) ||
            !accepted(Text5, 1, 500, values_.AirEndPulley))
            return;

        // A speed of 32767.5 or more fits no 16-bit field: it is not applied
        // and SpeedRpm keeps what it held.
        const auto speed =
            chart::BeltDriveSpeed(values_.MotorRpm, values_.MotorPulley, values_.AirEndPulley);
        if (!speed)
            return;
        values_.SpeedRpm = *speed;
        if (values_.SpeedRpm > 7500)
            return;
        // Like a speed beyond 7500, one of 1994 1/min or less, left of the
        // bar's range, leaves the cursor where it is.
        const int value = chart::ScrollValueForSpeed(values_.SpeedRpm);
        if (value < HScroll1->Min())
            return;
        HScroll1->SetValue(value);
    });
}

void Form5::Command3_Click()
{
    rt::RunHandler([] { rt::EndProgram(); });
}

// Shows the drawing window, building it at the first press and again after
// the user has closed it; a press while it is open opens no second one.
void Form5::Command4_Click()
{
    rt::RunHandler([&] {
        if (!form10_)
            form10_ = new Form10();
        form10_->show();
    });
}
