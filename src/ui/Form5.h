#pragma once

// The main window of the air-end tool.
//
// Layers, calls going downwards only:
//   Form5, Form10 (src/ui)        handlers named by control and event
//   forms runtime (src/runtime)   controls with the runtime's semantics
//                                 (scroll bars, picture box, labels, ...),
//                                 number reading and formatting, 16-bit
//                                 arithmetic, run-time errors
//   chart logic (src/chart)       chart geometry, colours and image, the row
//                                 scan, pressure decision, delivery, belt drive
//
// The cursor's position is the pair of scroll values: column = HScroll1 - 1,
// row = VScroll1 - 1. Every move of the cursor, by the bars, the mouse, the
// inverse lookup or the belt drive, is a change of a scroll value, which runs
// that bar's Change handler at once; the two Change handlers move the
// crosshair and refresh the readouts through UpdatePressureReadout.

#include <QPointer>
#include <QWidget>

#include <cstdint>

namespace rt {
class CommandButton;
class Label;
class Line;
class PictureBox;
class ScrollBar;
class Shape;
class TextBox;
} // namespace rt

class Form10;

class Form5 : public QWidget {
    Q_OBJECT
public:
    explicit Form5(QWidget* parent = nullptr);
    ~Form5() override;

    // The window's working values, all 0 at start.
    struct WorkingValues {
        std::int32_t PixelColor = 0;
        float Curve13X = 0, Curve10X = 0, Curve7X = 0, Curve4X = 0; // chart columns
        float Pressure = 0;          // bar
        std::int16_t SpeedRpm = 0;   // 1/min
        float Delivery = 0;          // m3/min
        std::int16_t MotorRpm = 0;   // 1/min
        std::int16_t MotorPulley = 0;
        std::int16_t AirEndPulley = 0;
    };
    const WorkingValues& Values() const { return values_; }

    // Handlers, reached by the controls' events and callable directly.
    void Form5_Load();
    void HScroll1_Change();
    void VScroll1_Change();
    void Picture1_MouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    void Picture1_MouseMove(std::int16_t button, std::int16_t shift, float x, float y);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    // The drawing window while it is open, else null.
    Form10* DrawingWindow() const;

    // Controls, named as in the design; each Qt objectName is the same name.
    rt::PictureBox* Picture1 = nullptr;
    rt::Line* Line1 = nullptr;
    rt::Line* Line2 = nullptr;
    rt::Shape* Shape2 = nullptr;
    rt::ScrollBar* VScroll1 = nullptr;
    rt::ScrollBar* HScroll1 = nullptr;
    rt::Label* Label14 = nullptr; // speed axis: "2000" ... "7000"
    rt::Label* Label15 = nullptr;
    rt::Label* Label16 = nullptr;
    rt::Label* Label17 = nullptr;
    rt::Label* Label18 = nullptr;
    rt::Label* Label23 = nullptr;
    rt::Label* Label7 = nullptr; // power axis: "22" ... "5.5"
    rt::Label* Label8 = nullptr;
    rt::Label* Label9 = nullptr;
    rt::Label* Label10 = nullptr;
    rt::Label* Label11 = nullptr;
    rt::Label* Label12 = nullptr;
    rt::Label* Label1 = nullptr;
    rt::TextBox* Text1 = nullptr;  // power
    rt::Label* Label3 = nullptr;
    rt::Label* Label4 = nullptr;   // speed
    rt::Label* Label5 = nullptr;
    rt::TextBox* Text2 = nullptr;  // pressure
    rt::Label* Label19 = nullptr;
    rt::Label* Label20 = nullptr;  // delivery
    rt::Label* Label21 = nullptr;  // pressure class
    rt::CommandButton* Command1 = nullptr;
    rt::CommandButton* Command4 = nullptr;
    rt::Label* Label2 = nullptr;
    rt::TextBox* Text3 = nullptr;  // motor speed
    rt::Label* Label22 = nullptr;
    rt::TextBox* Text4 = nullptr;  // motor pulley
    rt::Label* Label24 = nullptr;
    rt::TextBox* Text5 = nullptr;  // air-end pulley
    rt::CommandButton* Command2 = nullptr;
    rt::CommandButton* Command3 = nullptr;
    rt::Shape* Shape3 = nullptr;   // logo group, lowest
    rt::Shape* Shape1 = nullptr;
    rt::PictureBox* Picture2 = nullptr;
    rt::Label* Label6 = nullptr;   // credit line

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateControls();     // the design: places, sizes, captions, fonts
    void ConnectHandlers();
    void UpdatePressureReadout();
    // Zeroes the four curve columns, then scans the chart row `row` into them
    // and PixelColor.
    void ScanCurves(float row);
    void PointAt(float x, float y);

    WorkingValues values_;
    QPointer<Form10> form10_;
};
