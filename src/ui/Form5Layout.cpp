// The design of the main window: every control with its place, size, caption,
// font, colours and tooltip, in pixels at 96 dpi, counted from the top-left of
// the window's inside (lines and shapes of the chart from the chart's
// top-left pixel). Nothing here reacts to events; Form5.cpp holds the handlers.

#include "Form5.h"

#include "AppIcon.h"
#include "ChartImage.h"
#include "Colors.h"
#include "CommandButton.h"
#include "Fonts.h"
#include "Label.h"
#include "Lightweight.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "TextBox.h"

#include <QImage>

namespace {

constexpr int kInsideWidth = 807;
constexpr int kInsideHeight = 549;
constexpr std::int32_t kCrosshair = rt::Bgr(255, 192, 192);

QImage ChartPicture()
{
    const chart::ChartImage chart = chart::DrawChartImage();
    QImage image(chart.width, chart.height, QImage::Format_RGB32);
    for (int row = 0; row < chart.height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < chart.width; ++column) {
            const std::int32_t bgr = chart.At(column, row);
            line[column] = qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
        }
    }
    return image;
}

rt::Label* MakeLabel(QWidget* parent, const char* name, QRect place, const char* caption,
                     Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* label = new rt::Label(parent, name);
    label->setGeometry(place);
    label->SetCaption(QString::fromLatin1(caption));
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

rt::Label* MakeCaption(QWidget* parent, const char* name, QRect place, const char* caption)
{
    rt::Label* label = MakeLabel(parent, name, place, caption);
    label->setFont(CaptionFont());
    return label;
}

// A readout label: a single-line (1 px, sunken) border on the caption-bar text
// colour. The palette has no role for the caption bar; HighlightedText, the
// text on a selection, stands in: light on a dark bar, as the caption text is.
void MakeReadout(rt::Label* label)
{
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setBackgroundRole(QPalette::HighlightedText);
}

rt::TextBox* MakeTextBox(QWidget* parent, const char* name, QRect place)
{
    auto* box = new rt::TextBox(parent, name);
    box->setGeometry(place);
    return box;
}

rt::CommandButton* MakeButton(QWidget* parent, const char* name, QRect place, const char* caption,
                              const char* toolTip)
{
    auto* button = new rt::CommandButton(parent, name, QString::fromLatin1(caption));
    button->setGeometry(place);
    button->setFont(CaptionFont());
    if (toolTip)
        button->setToolTip(QString::fromLatin1(toolTip));
    return button;
}

} // namespace

void Form5::CreateControls()
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral(" Air End : KTRb2516"));
    setWindowIcon(AppIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // A sizable frame, but nothing follows a change of size: the controls keep
    // their places, cut off by a smaller window, empty space in a larger one.
    resize(kInsideWidth, kInsideHeight);
    setFont(WindowFont());
    // System colours come from the platform's palette: the 3-D face (15) is
    // the Window role, button text (18) ButtonText, window background (5)
    // Base and window text (8) Text.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::ButtonText);

    // The logo group's shapes belong to the window and are drawn under its
    // controls: Shape3 first, so Shape1 lies over it.
    Shape3 = new rt::Shape(this, "Shape3");
    Shape3->SetLeft(672); Shape3->SetTop(368); Shape3->SetWidth(97); Shape3->SetHeight(97);
    Shape3->SetBorderColor(rt::kBlack);
    Shape3->SetSolidFill(rt::kBlack);
    Shape1 = new rt::Shape(this, "Shape1");
    Shape1->SetLeft(656); Shape1->SetTop(352); Shape1->SetWidth(97); Shape1->SetHeight(97);
    Shape1->SetBorderColor(rt::FromQColor(palette().color(QPalette::Text)));
    Shape1->SetSolidFill(rt::Bgr(255, 255, 255));

    Picture1 = new rt::PictureBox(this, "Picture1", rt::PictureBox::Border::FixedSingle);
    Picture1->move(32, 32);
    Picture1->setBackgroundRole(QPalette::Base);
    Picture1->setForegroundRole(QPalette::Text); // its flat border too
    Picture1->SetPicture(ChartPicture());
    Line1 = new rt::Line(Picture1, "Line1");
    Line1->SetX1(224); Line1->SetY1(0); Line1->SetX2(224); Line1->SetY2(440);
    Line1->SetBorderColor(kCrosshair);
    Line2 = new rt::Line(Picture1, "Line2");
    Line2->SetX1(0); Line2->SetY1(168); Line2->SetX2(552); Line2->SetY2(168);
    Line2->SetBorderColor(kCrosshair);
    Shape2 = new rt::Shape(Picture1, "Shape2");
    Shape2->SetLeft(232); Shape2->SetTop(176); Shape2->SetWidth(8); Shape2->SetHeight(8);
    Shape2->SetBorderColor(kCrosshair);

    VScroll1 = new rt::ScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(592, 16, 17, 472);
    VScroll1->setFocusPolicy(Qt::StrongFocus);
    HScroll1 = new rt::ScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(16, 496, 581, 17);
    HScroll1->setFocusPolicy(Qt::StrongFocus);

    Label14 = MakeLabel(this, "Label14", {16, 480, 41, 15}, "2000", Qt::AlignHCenter);
    Label15 = MakeLabel(this, "Label15", {112, 480, 41, 15}, "3000", Qt::AlignHCenter);
    Label16 = MakeLabel(this, "Label16", {216, 480, 33, 15}, "4000", Qt::AlignHCenter);
    Label17 = MakeLabel(this, "Label17", {312, 480, 41, 15}, "5000", Qt::AlignHCenter);
    Label18 = MakeLabel(this, "Label18", {416, 480, 33, 15}, "6000", Qt::AlignHCenter);
    Label23 = MakeLabel(this, "Label23", {512, 480, 41, 15}, "7000", Qt::AlignHCenter);
    Label7 = MakeLabel(this, "Label7", {8, 25, 17, 17}, "22", Qt::AlignRight);
    Label8 = MakeLabel(this, "Label8", {0, 96, 25, 17}, "18.5", Qt::AlignRight);
    Label9 = MakeLabel(this, "Label9", {8, 165, 17, 17}, "15", Qt::AlignRight);
    Label10 = MakeLabel(this, "Label10", {8, 245, 17, 17}, "11", Qt::AlignRight);
    Label11 = MakeLabel(this, "Label11", {0, 316, 25, 17}, "7.5", Qt::AlignRight);
    Label12 = MakeLabel(this, "Label12", {8, 356, 17, 17}, "5.5", Qt::AlignRight);

    Label1 = MakeCaption(this, "Label1", {616, 32, 65, 17}, " PK (kW) :");
    Text1 = MakeTextBox(this, "Text1", {704, 32, 49, 19});
    Label3 = MakeCaption(this, "Label3", {616, 56, 81, 17}, "nHR (1/min) :");
    Label4 = MakeLabel(this, "Label4", {704, 56, 49, 19}, "");
    MakeReadout(Label4);
    Label5 = MakeCaption(this, "Label5", {616, 80, 81, 17}, "dif. P (bar) :");
    Text2 = MakeTextBox(this, "Text2", {704, 80, 49, 19});
    Label19 = MakeCaption(this, "Label19", {616, 120, 81, 17}, "Q1 (m3/min) :");
    Label20 = MakeCaption(this, "Label20", {704, 120, 49, 20}, "");
    MakeReadout(Label20);
    Label21 = MakeLabel(this, "Label21", {758, 122, 49, 17}, "@ 7 bar");
    Command1 = MakeButton(this, "Command1", {616, 152, 89, 25}, "Calculate ", "Power, Pressure, RPM");
    Command4 = MakeButton(this, "Command4", {720, 152, 73, 25}, "Air End", nullptr);
    Label2 = MakeCaption(this, "Label2", {616, 200, 73, 17}, "Motor RPM :");
    Text3 = MakeTextBox(this, "Text3", {704, 200, 49, 19});
    Label22 = MakeCaption(this, "Label22", {616, 224, 81, 17}, "Motor Pulley :");
    Text4 = MakeTextBox(this, "Text4", {704, 224, 49, 19});
    Label24 = MakeCaption(this, "Label24", {616, 248, 89, 17}, "AirEnd Pulley :");
    Text5 = MakeTextBox(this, "Text5", {704, 248, 49, 19});
    Text5->raise(); // it covers the last pixel column of Label24
    Command2 = MakeButton(this, "Command2", {616, 280, 89, 25}, "Calculate",
                          "Calculate AirEnd RPM for above pulleys");
    Command3 = MakeButton(this, "Command3", {720, 280, 73, 25}, "Close", "Power, Pressure, RPM");

    Picture2 = new rt::PictureBox(this, "Picture2", rt::PictureBox::Border::None);
    Picture2->move(664, 360);
    Picture2->setBackgroundRole(QPalette::Base);
    Picture2->SetPicture(QImage(QStringLiteral(":/logo.gif")));
    Picture2->setToolTip(QStringLiteral("Screw air end KTRb2516"));
    Label6 = MakeLabel(this, "Label6", {32, 520, 177, 17}, "KTRb2516 performance chart");

    // Focus order: Tab runs through these and back to the first.
    const QWidget* order[] = {Text1, HScroll1, Text2, Command1, Command4, Text3, Text4,
                              Text5, Command2, Command3, Picture1, VScroll1, Picture2};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
    Text1->setFocus();
}
