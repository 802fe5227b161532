// The main window's design: every control's place, size, caption, font,
// alignment, tooltip and stacking; focus order; colours from the palette;
// captions that fit their controls; and Close, which ends the program.

#include "Form10.h"
#include "Form5.h"

#include "Colors.h"
#include "CommandButton.h"
#include "Label.h"
#include "Lightweight.h"
#include "PictureBox.h"
#include "Program.h"
#include "ScrollBar.h"
#include "TextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QEventLoop>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Each kind maps to one expected class name through ClassOf. VScroll and HScroll share
// rt::ScrollBar, so ExpectDesign tells them apart only by orientation.
enum class Kind { Label, TextBox, Button, Picture, VScroll, HScroll, Line, Shape };
// Default means the control has no font of its own: WA_SetFont is unset and its font equals the
// window's, which EveryControlAsDesigned checks as 11 pixels. Caption means a 13-pixel "MS Sans
// Serif" set on the control itself.
enum class Font { Default, Caption }; // the window's font; 9.75 pt "MS Sans Serif"

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight;
// HorizontalAlignment returns an empty value for anything that is not a QLabel or QLineEdit, so
// buttons, pictures, scroll bars, lines and shapes must be listed with kNone.
constexpr Qt::Alignment kNone = {};

// One row of the design table. Fields that ExpectDesign never reads for a kind (text, font,
// alignment for lines and shapes) are given neutral values.
struct Control {
    const char* name;
    // Fetches the control from whatever Form5 is passed, so one static table can check any
    // instance of the window.
    std::function<QObject*(const Form5&)> member;
    Kind kind;
    // Lines: from top-left to bottom-right of this rectangle.
    QRect place;
    // nullptr for controls without a caption; ExpectDesign compares it as an empty string, and
    // NoCaptionIsCutOff skips it.
    const char* text;
    // Compared exactly with toolTip(); the empty string means no tooltip.
    const char* toolTip;
    // Only Caption adds a font check of its own; Default demands inheritance from the window.
    Font font;
    Qt::Alignment alignment;
};

// Stringizes the member name for both the name and the accessor. CONTROL(Text1, ...) gives name
// "Text1" and a lambda returning f.Text1, so the two can never disagree.
#define CONTROL(member, ...) \
    Control { #member, [](const Form5& f) -> QObject* { return f.member; }, __VA_ARGS__ }

// Shared by Command1 and Command3, which carry the same tooltip.
const char* const kPowerPressureRpm = "Power, Pressure, RPM";

// The design, in the order the controls were laid down.
const std::vector<Control>& Design()
{
    // Built once, on the first call, and returned by reference to every caller. For a line,
    // QRect(QPoint, QPoint) makes a rectangle one pixel wide or high; ExpectDesign uses that to
    // tell the vertical Line1 from the horizontal Line2.
    static const std::vector<Control> design = {
        CONTROL(Picture1, Kind::Picture, {32, 32, 552, 442}, nullptr, "", Font::Default, kNone),
        CONTROL(Line1, Kind::Line, QRect(QPoint(224, 0), QPoint(224, 440)), nullptr, "", Font::Default, kNone),
        CONTROL(Line2, Kind::Line, QRect(QPoint(0, 168), QPoint(552, 168)), nullptr, "", Font::Default, kNone),
        CONTROL(Shape2, Kind::Shape, {232, 176, 8, 8}, nullptr, "", Font::Default, kNone),
        CONTROL(VScroll1, Kind::VScroll, {592, 16, 17, 472}, nullptr, "", Font::Default, kNone),
        CONTROL(HScroll1, Kind::HScroll, {16, 496, 581, 17}, nullptr, "", Font::Default, kNone),
        CONTROL(Label14, Kind::Label, {16, 480, 41, 15}, "2000", "", Font::Default, kCentre),
        CONTROL(Label15, Kind::Label, {112, 480, 41, 15}, "3000", "", Font::Default, kCentre),
        CONTROL(Label16, Kind::Label, {216, 480, 33, 15}, "4000", "", Font::Default, kCentre),
        CONTROL(Label17, Kind::Label, {312, 480, 41, 15}, "5000", "", Font::Default, kCentre),
        CONTROL(Label18, Kind::Label, {416, 480, 33, 15}, "6000", "", Font::Default, kCentre),
        CONTROL(Label23, Kind::Label, {512, 480, 41, 15}, "7000", "", Font::Default, kCentre),
        CONTROL(Label7, Kind::Label, {8, 25, 17, 17}, "22", "", Font::Default, kRight),
        CONTROL(Label8, Kind::Label, {0, 96, 25, 17}, "18.5", "", Font::Default, kRight),
        CONTROL(Label9, Kind::Label, {8, 165, 17, 17}, "15", "", Font::Default, kRight),
        CONTROL(Label10, Kind::Label, {8, 245, 17, 17}, "11", "", Font::Default, kRight),
        CONTROL(Label11, Kind::Label, {0, 316, 25, 17}, "7.5", "", Font::Default, kRight),
        CONTROL(Label12, Kind::Label, {8, 356, 17, 17}, "5.5", "", Font::Default, kRight),
        CONTROL(Label1, Kind::Label, {616, 32, 65, 17}, " PK (kW) :", "", Font::Caption, kLeft),
        CONTROL(Text1, Kind::TextBox, {704, 32, 49, 19}, "", "", Font::Default, kLeft),
        CONTROL(Label3, Kind::Label, {616, 56, 81, 17}, "nHR (1/min) :", "", Font::Caption, kLeft),
        CONTROL(Label4, Kind::Label, {704, 56, 49, 19}, "", "", Font::Default, kLeft),
        CONTROL(Label5, Kind::Label, {616, 80, 81, 17}, "dif. P (bar) :", "", Font::Caption, kLeft),
        CONTROL(Text2, Kind::TextBox, {704, 80, 49, 19}, "", "", Font::Default, kLeft),
        CONTROL(Label19, Kind::Label, {616, 120, 81, 17}, "Q1 (m3/min) :", "", Font::Caption, kLeft),
        CONTROL(Label20, Kind::Label, {704, 120, 49, 20}, "", "", Font::Caption, kLeft),
        CONTROL(Label21, Kind::Label, {758, 122, 49, 17}, "@ 7 bar", "", Font::Default, kLeft),
        CONTROL(Command1, Kind::Button, {616, 152, 89, 25}, "Calculate ", kPowerPressureRpm, Font::Caption, kNone),
        CONTROL(Command4, Kind::Button, {720, 152, 73, 25}, "Air End", "", Font::Caption, kNone),
        CONTROL(Label2, Kind::Label, {616, 200, 73, 17}, "Motor RPM :", "", Font::Caption, kLeft),
        CONTROL(Text3, Kind::TextBox, {704, 200, 49, 19}, "", "", Font::Default, kLeft),
        CONTROL(Label22, Kind::Label, {616, 224, 81, 17}, "Motor Pulley :", "", Font::Caption, kLeft),
        CONTROL(Text4, Kind::TextBox, {704, 224, 49, 19}, "", "", Font::Default, kLeft),
        CONTROL(Label24, Kind::Label, {616, 248, 89, 17}, "AirEnd Pulley :", "", Font::Caption, kLeft),
        CONTROL(Text5, Kind::TextBox, {704, 248, 49, 19}, "", "", Font::Default, kLeft),
        CONTROL(Command2, Kind::Button, {616, 280, 89, 25}, "Calculate",
                "Calculate AirEnd RPM for above pulleys", Font::Caption, kNone),
        CONTROL(Command3, Kind::Button, {720, 280, 73, 25}, "Close", kPowerPressureRpm, Font::Caption, kNone),
        CONTROL(Shape3, Kind::Shape, {672, 368, 97, 97}, nullptr, "", Font::Default, kNone),
        CONTROL(Shape1, Kind::Shape, {656, 352, 97, 97}, nullptr, "", Font::Default, kNone),
        CONTROL(Picture2, Kind::Picture, {664, 360, 76, 80}, nullptr, "Screw air end KTRb2516",
                Font::Default, kNone),
        CONTROL(Label6, Kind::Label, {32, 520, 177, 17}, "KTRb2516 performance chart", "",
                Font::Default, kLeft),
    };
    return design;
}

// Gives the name that metaObject()->className() must match exactly, so a subclass of the expected
// class fails. The final return is reached only for a value outside the enumeration.
const char* ClassOf(Kind kind)
{
    switch (kind) {
    case Kind::Label: return "rt::Label";
    case Kind::TextBox: return "rt::TextBox";
    case Kind::Button: return "rt::CommandButton";
    case Kind::Picture: return "rt::PictureBox";
    case Kind::VScroll:
    case Kind::HScroll: return "rt::ScrollBar";
    case Kind::Line: return "rt::Line";
    case Kind::Shape: return "rt::Shape";
    }
    return "";
}

// Labels and command buttons answer with Caption(), text boxes with Text(). Any other control
// gives an empty string, which matches the nullptr text in its row.
QString TextOf(const QObject* control)
{
    if (auto* label = qobject_cast<const rt::Label*>(control))
        return label->Caption();
    if (auto* box = qobject_cast<const rt::TextBox*>(control))
        return box->Text();
    if (auto* button = qobject_cast<const rt::CommandButton*>(control))
        return button->Caption();
    return {};
}

// Vertical bits are masked off so that only the horizontal part is compared with the design. Label
// verticals are checked on their own in ExpectDesign.
Qt::Alignment HorizontalAlignment(const QObject* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->alignment() & Qt::AlignHorizontal_Mask;
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        return box->alignment() & Qt::AlignHorizontal_Mask;
    return {};
}

// pixelSize() is -1 for a font sized in points, so this accepts only a font set in pixels. The
// first family must be exactly "MS Sans Serif", and no weight or style may differ.
bool IsDesignFont(const QFont& font, int pixelSize)
{
    return !font.families().isEmpty() && font.families().front() == "MS Sans Serif" &&
           font.pixelSize() == pixelSize && font.weight() == QFont::Normal && !font.italic() &&
           !font.underline() && !font.strikeOut();
}

// Checks every control against the design; `when` names the moment.
void ExpectDesign(const Form5& form, const char* when)
{
    for (const Control& c : Design()) {
        // Every failure below then names the control and the moment, e.g. "Text1, smaller".
        SCOPED_TRACE(std::string(c.name) + ", " + when);
        QObject* control = c.member(form);
        // ASSERT returns from this whole function, so a missing control stops the check of all
        // later rows too.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->objectName(), c.name);
        EXPECT_STREQ(control->metaObject()->className(), ClassOf(c.kind));

        // Lines are not widgets: their rectangle is read as end points inside Picture1, not as a
        // geometry on the form.
        if (auto* line = qobject_cast<rt::Line*>(control)) {
            // Load parks the crosshair off the chart; only its length stays.
            EXPECT_EQ(line->parent(), form.Picture1);
            // Width 1 marks the vertical Line1, whose Y1 and Y2 must be 0 and 440, the bottom of
            // QRect(QPoint(224, 0), QPoint(224, 440)). Line2 is horizontal, so its X1 and X2 must
            // be 0 and 552.
            if (c.place.width() == 1) {
                EXPECT_EQ(line->Y1(), c.place.top());
                EXPECT_EQ(line->Y2(), c.place.bottom());
            } else {
                EXPECT_EQ(line->X1(), c.place.left());
                EXPECT_EQ(line->X2(), c.place.right());
            }
            EXPECT_EQ(line->BorderColor(), rt::Bgr(255, 192, 192));
            EXPECT_TRUE(line->Visible());
            continue;
        }
        if (auto* shape = qobject_cast<rt::Shape*>(control)) {
            // Only Shape2 is 8 wide, so the width alone tells the marker from the logo shapes. Its
            // left and top are skipped, and its parent must be Picture1 instead of the form.
            const bool marker = c.place.width() == 8; // parked by Load like the lines
            EXPECT_EQ(shape->parent(), marker ? static_cast<QObject*>(form.Picture1)
                                              : static_cast<const QObject*>(&form));
            if (!marker) {
                EXPECT_EQ(shape->Left(), c.place.left());
                EXPECT_EQ(shape->Top(), c.place.top());
            }
            EXPECT_EQ(shape->Width(), c.place.width());
            EXPECT_EQ(shape->Height(), c.place.height());
            EXPECT_TRUE(shape->Visible());
            continue;
        }

        // Every control that is neither a line nor a shape must be a widget placed directly on the
        // form.
        auto* widget = qobject_cast<QWidget*>(control);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), &form);
        // An exact match of position and size, so even a one-pixel shift fails.
        EXPECT_EQ(widget->geometry(), c.place);
        EXPECT_EQ(TextOf(widget), c.text ? c.text : "");
        EXPECT_EQ(widget->toolTip(), c.toolTip);
        EXPECT_EQ(HorizontalAlignment(widget), c.alignment);
        // Caption fonts are set on the control at 13 pixels. Default controls must not set a font
        // and must equal the form's.
        if (c.font == Font::Caption) {
            EXPECT_TRUE(IsDesignFont(widget->font(), 13)) << widget->font().toString().toStdString();
        } else {
            EXPECT_FALSE(widget->testAttribute(Qt::WA_SetFont));
            EXPECT_EQ(widget->font(), form.font());
        }
        EXPECT_TRUE(widget->isEnabled());
        EXPECT_TRUE(widget->isVisibleTo(&form));
        // The one class serves both bars, so orientation is the only check that tells VScroll from
        // HScroll.
        if (c.kind == Kind::VScroll || c.kind == Kind::HScroll)
            EXPECT_EQ(static_cast<QScrollBar*>(widget)->orientation(),
                      c.kind == Kind::VScroll ? Qt::Vertical : Qt::Horizontal);
        // Every label is opaque, unwrapped, plain text, top-aligned and never takes focus. Only
        // the two readouts, Label4 and Label20, carry a 1-pixel frame.
        if (auto* label = qobject_cast<rt::Label*>(widget)) {
            EXPECT_TRUE(label->autoFillBackground()); // opaque
            EXPECT_FALSE(label->wordWrap());
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_EQ(label->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
            EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
            const bool readout = label == form.Label4 || label == form.Label20;
            EXPECT_EQ(label->frameWidth(), readout ? 1 : 0);
        }
        // With no default or auto-default button, Return in a text box presses nothing, as
        // EnterAndEscInATextBoxPressNoButton expects.
        if (auto* button = qobject_cast<rt::CommandButton*>(widget)) {
            EXPECT_FALSE(button->isDefault());
            EXPECT_FALSE(button->autoDefault());
        }
    }
}

class Form5LayoutTest : public ::testing::Test {
protected:
    // A fresh window for each test, destroyed with the fixture.
    std::unique_ptr<Form5> form = std::make_unique<Form5>();

    // Focus widgets are reported only for the active window. The ASSERT fails the test if
    // activation does not arrive within QTest's wait.
    void ShowActive()
    {
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};

TEST_F(Form5LayoutTest, EveryControlAsDesigned)
{
    ExpectDesign(*form, "at start");

    // The design holds every control the window has, and each once.
    QSet<QString> designed;
    // A duplicate name would shrink the set, so the size comparison catches a control listed
    // twice.
    for (const Control& c : Design())
        designed.insert(c.name);
    EXPECT_EQ(designed.size(), static_cast<qsizetype>(Design().size()));
    QSet<QString> present;
    // Only direct child widgets are collected, so parts inside a control are not counted. Lines
    // and shapes are not widgets and are searched at any depth, since some sit inside Picture1.
    for (QWidget* child : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        present.insert(child->objectName());
    for (QObject* lightweight : form->findChildren<rt::Line*>())
        present.insert(lightweight->objectName());
    for (QObject* lightweight : form->findChildren<rt::Shape*>())
        present.insert(lightweight->objectName());
    EXPECT_EQ(present, designed);

    // The chart fills Picture1's flat 1 px border; the logo sizes Picture2.
    EXPECT_EQ(form->Picture1->contentsRect(), QRect(1, 1, 550, 440));
    // A flat box frame takes 1 pixel on each side, so 552 by 442 leaves the 550 by 440 chart
    // checked just above.
    EXPECT_EQ(form->Picture1->frameShape(), QFrame::Box);
    EXPECT_EQ(form->Picture1->frameShadow(), QFrame::Plain);
    EXPECT_EQ(form->Picture2->frameWidth(), 0);
    EXPECT_EQ(form->Picture2->Picture().size(), QSize(76, 80));
    EXPECT_EQ(form->Shape2->BorderColor(), rt::Bgr(255, 192, 192));
    EXPECT_FALSE(form->Shape2->Filled());
    EXPECT_TRUE(form->Shape1->Filled());
    EXPECT_EQ(form->Shape1->FillColor(), rt::Bgr(255, 255, 255));
    EXPECT_TRUE(form->Shape3->Filled());
    EXPECT_EQ(form->Shape3->FillColor(), rt::kBlack);
    EXPECT_EQ(form->Shape3->BorderColor(), rt::kBlack);

    // Label21's right edge is the window's; Text5 lies over Label24's last column.
    EXPECT_EQ(form->Label21->geometry().right() + 1, form->width());
    // Label24 spans columns 616 to 704, and Text5 starts at 704. Text5 is on top in the shared
    // column, so 704 hits Text5 and 703 hits Label24.
    EXPECT_EQ(form->childAt(704, 250), form->Text5);
    EXPECT_EQ(form->childAt(703, 250), form->Label24);

    EXPECT_TRUE(IsDesignFont(form->font(), 11)) << form->font().toString().toStdString();
}

TEST_F(Form5LayoutTest, WindowCaptionIconFrameAndSize)
{
    EXPECT_EQ(form->windowTitle(), " Air End : KTRb2516");
    EXPECT_EQ(form->size(), QSize(807, 549));
    EXPECT_EQ(form->windowType(), Qt::Window);
    const Qt::WindowFlags flags = form->windowFlags();
    // Title and close button without minimize or maximize; the unlimited minimum and maximum sizes
    // still leave the window sizable.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_EQ(form->minimumSize(), QSize(0, 0)); // sizable
    EXPECT_EQ(form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    ASSERT_FALSE(form->windowIcon().isNull());
    // Both images are converted to RGB32, so the icon is compared pixel for pixel and not by
    // storage format.
    const QImage icon = QImage(QStringLiteral(":/icon.bmp")).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(form->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32),
              icon);

    // Nothing follows a change of size.
    form->show();
    // Both a smaller and a larger size must leave every control where the design puts it, so
    // nothing is laid out again on resize.
    for (const QSize size : {QSize(300, 200), QSize(1200, 900)}) {
        form->resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(form->size(), size);
        ExpectDesign(*form, size.width() < 807 ? "smaller" : "larger");
    }
}

TEST_F(Form5LayoutTest, TabRunsTheFocusOrderBothWays)
{
    ShowActive();
    EXPECT_EQ(QApplication::focusWidget(), form->Text1);

    const QWidget* const order[] = {form->Text1,    form->HScroll1, form->Text2,    form->Command1,
                                    form->Command4, form->Text3,    form->Text4,    form->Text5,
                                    form->Command2, form->Command3, form->Picture1, form->VScroll1,
                                    form->Picture2};
    const int stops = static_cast<int>(std::size(order));
    // With 13 stops, the 13th Tab wraps to order[0], Text1, where focus began.
    for (int i = 1; i <= stops; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i % stops]) << "Tab " << i;
    }
    for (int i = 1; i <= stops; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        // Shift+Tab walks back: i = 1 gives order[12], Picture2, and i = 13 gives order[0], Text1
        // again.
        EXPECT_EQ(QApplication::focusWidget(), order[(stops - i) % stops]) << "Shift+Tab " << i;
    }
}

TEST_F(Form5LayoutTest, EnterAndEscInATextBoxPressNoButton)
{
    ShowActive();
    // One spy per button catches any Click that Return, Enter or Escape might set off in a text
    // box.
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (rt::CommandButton* button : {form->Command1, form->Command2, form->Command3, form->Command4})
        clicks.push_back(std::make_unique<QSignalSpy>(button, &rt::CommandButton::Click));
    for (rt::TextBox* box : {form->Text1, form->Text2, form->Text3, form->Text4, form->Text5}) {
        box->setFocus();
        box->SetText(QStringLiteral("12"));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(box, key);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->Text(), "12");
    }
    for (const auto& spy : clicks)
        EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();
    // Escape left the window open, and no drawing window means Command4 was not pressed either.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->DrawingWindow(), nullptr);
}

// A focused push button is pressed by Space, Return and keypad Enter, once
// per key press however long the key is held; no button is the default.
TEST_F(Form5LayoutTest, ReturnOrEnterPressesTheFocusedButton)
{
    ShowActive();
    // Command3 is left out: its click ends the program, as the Form5Close tests show.
    for (rt::CommandButton* button : {form->Command1, form->Command2, form->Command4}) {
        QSignalSpy clicks(button, &rt::CommandButton::Click);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(button, Qt::Key_Space);
        // The last argument marks the event as a key repeat; it must add no click, so three keys
        // give exactly 3.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(button, &repeat);
        EXPECT_EQ(clicks.count(), 3) << button->objectName().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), button);
    }
    delete form->DrawingWindow(); // Command4 opened it
}

TEST_F(Form5LayoutTest, TextBoxHoldsTextBeyondTheToolkitLimit)
{
    // 40000 characters is more than QLineEdit's default maximum length of 32767, so Text4 must
    // keep all of them.
    const QString longText(40000, QLatin1Char('7'));
    form->Text4->SetText(longText);
    EXPECT_EQ(form->Text4->Text().size(), longText.size());
}

// The room a caption has: the inside of a label, less what a control stacked
// above it covers on its right; inside a button, its style's label area.
int CaptionRoom(const QWidget& widget)
{
    // A button's room is the width of its style's contents rectangle, not its full width.
    if (auto* button = qobject_cast<const QPushButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    // A label's room starts as its contents rectangle in the form's coordinates.
    QRect inside = widget.contentsRect().translated(widget.pos());
    const QObjectList& siblings = widget.parentWidget()->children();
    // Siblings after this one in children() are stacked above it. Each one that overlaps and
    // starts right of the left edge cuts the room at its own x. For Label24 (616, width 89), Text5
    // at 704 leaves 616 to 703, which is 88.
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(&widget)) + 1; i < siblings.size(); ++i) {
        auto* above = qobject_cast<QWidget*>(siblings[i]);
        if (above && above->geometry().intersects(inside) && above->x() > inside.left())
            inside.setRight(above->x() - 1);
    }
    return inside.width();
}

TEST_F(Form5LayoutTest, NoCaptionIsCutOff)
{
    // The fits checked below hold only for these pixel sizes, so the test stops at once if the
    // fonts differ.
    ASSERT_EQ(QFontInfo(form->font()).pixelSize(), 11);
    ASSERT_EQ(QFontInfo(form->Label1->font()).pixelSize(), 13);
    // Either family is accepted. The message points to a missing font package when the fallback is
    // not found.
    const QSet<QString> designFamilies = {"MS Sans Serif", "Liberation Sans"};
    EXPECT_TRUE(designFamilies.contains(QFontInfo(form->font()).family()))
        << "fonts-liberation missing? " << QFontInfo(form->font()).family().toStdString();

    struct Caption {
        QWidget* control;
        QString text;
    };
    std::vector<Caption> captions;
    // Only controls with a non-empty caption are measured.
    for (const Control& c : Design())
        if (c.text && *c.text)
            captions.push_back({qobject_cast<QWidget*>(c.member(*form)), QString::fromLatin1(c.text)});
    // Label21 shows the other pressure classes too.
    for (const char* other : {"@ 4 bar", "@ 10 bar", "@ 13 bar"})
        captions.push_back({form->Label21, QString::fromLatin1(other)});

    for (const Caption& caption : captions) {
        const QFontMetrics metrics(caption.control->font());
        const int room = CaptionRoom(*caption.control);
        // The caption's width must fit the room, and its line height must fit the control's inside
        // height.
        EXPECT_LE(metrics.horizontalAdvance(caption.text), room)
            << caption.control->objectName().toStdString() << " \"" << caption.text.toStdString()
            << '"';
        EXPECT_LE(metrics.height(), caption.control->contentsRect().height())
            << caption.control->objectName().toStdString();
    }
    EXPECT_EQ(CaptionRoom(*form->Label24), 88); // Text5 covers its last column
}

// Each palette role a control draws with gets a colour of its own, so that a
// pixel tells which role painted it.
class Form5ColourTest : public ::testing::Test {
protected:
    const QPalette saved = QApplication::palette();
    QPalette distinct;
    std::unique_ptr<Form5> form;

    void SetUp() override
    {
        const struct {
            QPalette::ColorRole role;
            QColor colour;
        } roles[] = {
            {QPalette::Window, QColor(200, 10, 10)},   {QPalette::WindowText, QColor(10, 200, 10)},
            {QPalette::Base, QColor(10, 10, 200)},     {QPalette::Text, QColor(200, 200, 10)},
            {QPalette::Button, QColor(10, 200, 200)},  {QPalette::ButtonText, QColor(200, 10, 200)},
            {QPalette::HighlightedText, QColor(120, 60, 30)},
            {QPalette::Highlight, QColor(30, 60, 120)},
        };
        distinct = saved;
        for (const auto& r : roles)
            distinct.setColor(r.role, r.colour);
        QApplication::setPalette(distinct);
        form = std::make_unique<Form5>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override
    {
        form.reset();
        QApplication::setPalette(saved);
    }
    // The hex name of a role's colour in the distinct palette, in the same form as the names of
    // grabbed pixels.
    std::string Role(QPalette::ColorRole role) const { return Name(distinct.color(role)); }
    static std::string Name(const QColor& colour) { return colour.name().toStdString(); }
};

TEST_F(Form5ColourTest, ControlsPaintWithTheirPaletteRoles)
{
    // One grab of the whole painted window; every check below reads pixels from it.
    const QImage seen = form->grab().toImage();
    const auto at = [&](int x, int y) { return Name(seen.pixelColor(x, y)); };

    // (800, 540) lies outside every control, so it shows the bare window.
    EXPECT_EQ(at(800, 540), Role(QPalette::Window)); // the window's 3-D face
    EXPECT_EQ(at(720, 62), Role(QPalette::HighlightedText)) << "Label4";
    EXPECT_EQ(at(720, 127), Role(QPalette::HighlightedText)) << "Label20";
    for (const rt::TextBox* box : {form->Text1, form->Text2, form->Text3, form->Text4, form->Text5}) {
        // (x + 24, y + 9) is near the middle of a 49 by 19 box. The boxes start empty, so this
        // pixel shows only the background.
        EXPECT_EQ(at(box->x() + 24, box->y() + 9), Role(QPalette::Base)) << box->objectName().toStdString();
        EXPECT_EQ(box->ForeColor(), rt::FromQColor(distinct.color(QPalette::Text)));
    }
    // x 32 is Picture1's left edge, its 1-pixel border.
    EXPECT_EQ(at(32, 200), Role(QPalette::Text)) << "Picture1's border";
    EXPECT_EQ(form->Label1->backgroundRole(), QPalette::Window);
    EXPECT_EQ(form->Label1->ForeColor(), rt::FromQColor(distinct.color(QPalette::ButtonText)));
    EXPECT_EQ(form->Command1->backgroundRole(), QPalette::Button);
    EXPECT_EQ(form->Command1->foregroundRole(), QPalette::ButtonText);
    EXPECT_EQ(form->Picture2->backgroundRole(), QPalette::Base);

    // The logo group: Shape3 under Shape1 under Picture2.
    EXPECT_EQ(at(656, 400), Role(QPalette::Text)) << "Shape1's outline";
    // Shape1 spans 656 to 752 across and 352 to 448 down. (745, 444) also lies inside Shape3 (672
    // to 768, 368 to 464), so white there means Shape1 is on top. (760, 400) and (700, 456) are
    // inside Shape3 only.
    EXPECT_EQ(at(660, 400), "#ffffff") << "Shape1's fill";
    EXPECT_EQ(at(745, 444), "#ffffff") << "Shape1 over Shape3";
    EXPECT_EQ(at(760, 400), "#000000") << "Shape3's band on the right";
    EXPECT_EQ(at(700, 456), "#000000") << "Shape3's band below";
    const QImage logo = form->Picture2->Picture();
    int shown = 0;
    // The logo is sampled every 4 pixels, and white pixels are skipped because they cannot be told
    // from Shape1's white fill. Every other sampled pixel must show at Picture2's offset of 664,
    // 360.
    for (int y = 0; y < logo.height(); y += 4)
        for (int x = 0; x < logo.width(); x += 4)
            if (logo.pixelColor(x, y) != QColor(Qt::white)) {
                EXPECT_EQ(at(664 + x, 360 + y), Name(logo.pixelColor(x, y))) << x << ',' << y;
                ++shown;
            }
    // At least one pixel must have been compared, or the loop above proved nothing.
    EXPECT_GT(shown, 0) << "the logo is all white";
}

TEST_F(Form5ColourTest, ReadoutColourReachesThePaint)
{
    form->Label4->SetCaption(QStringLiteral("8888"));
    form->Label4->SetForeColor(rt::kPureRed);
    const QImage seen = form->Label4->grab().toImage();
    // The scan stops at the first strongly red pixel. Anti-aliased edges are allowed, so only a
    // clear red is required, not an exact colour.
    bool red = false;
    for (int y = 0; y < seen.height() && !red; ++y)
        for (int x = 0; x < seen.width() && !red; ++x) {
            const QColor c = seen.pixelColor(x, y);
            red = c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_TRUE(red);
}

// Runs the event loop, with `step` run once it is going; a stuck loop ends
// with status 99.
int RunEventLoop(const std::function<void()>& step)
{
    // Both timers are children of scope and die when this function returns, so a leftover 5-second
    // timer can never end a later loop.
    QObject scope; // its timers die with it
    // A zero-delay timer fires only once exec() is running, so the step runs inside the loop.
    if (step)
        QTimer::singleShot(0, &scope, step);
    QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(99); });
    // Returns the code passed to exit(): 0 from a normal end, 99 from the timeout.
    return QApplication::exec();
}

class CountCloseEvents : public QObject {
public:
    int count = 0;
    // Counts Close events and returns false, so it never stops one from being delivered.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++count;
        return false;
    }
};

// Close ends the program at once: every window is hidden, none gets a closing
// event (so none is deleted on close), and the event loop returns 0.
TEST(Form5Close, CloseHidesEveryWindowWithoutClosingEvents)
{
    // Command4 opens a Form10. The QPointer goes null if that window is ever deleted, which lets
    // the test see whether closing deleted it.
    auto form = std::make_unique<Form5>();
    form->show();
    QTest::mouseClick(form->Command4, Qt::LeftButton);
    const QPointer<Form10> drawing = form->DrawingWindow();
    ASSERT_FALSE(drawing.isNull());
    CountCloseEvents closes;
    form->installEventFilter(&closes);
    drawing->installEventFilter(&closes);

    // The Close click runs inside the loop, so the loop's exit code is what the test sees.
    const int status = RunEventLoop([&] { QTest::mouseClick(form->Command3, Qt::LeftButton); });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(rt::ProgramEnded());
    EXPECT_FALSE(form->isVisible());
    // Pending deferred deletes are flushed first; the drawing window must still exist afterwards,
    // so nothing scheduled it for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(drawing.isNull());
    EXPECT_FALSE(drawing->isVisible());
    EXPECT_EQ(closes.count, 0);
    // Ending the program must not change the quit-on-last-window setting.
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    // The test deletes the drawing window itself.
    delete drawing.data();

    // A fresh window afterwards works as before.
    Form5 again;
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    // Moving the bar must update the readout in the new window, so the ended state does not block
    // a later window.
    again.HScroll1->SetValue(390);
    EXPECT_EQ(again.Label4->Caption(), "5900");
}

// Ended before the event loop runs, the program still ends when it starts,
// rather than running on with every window hidden; other event loops run
// normally afterwards.
TEST(Form5Close, EndedBeforeTheLoopEndsAsItStarts)
{
    Form5 form;
    form.show();
    // Ending before exec() hides the window at once.
    rt::EndProgram();
    EXPECT_FALSE(form.isVisible());
    // exec() must return 0 without the 5-second timer firing.
    EXPECT_EQ(RunEventLoop(nullptr), 0);

    // A nested loop must still return its own code, 7, so the ended state does not force every
    // later loop to return 0.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 7);
}

} // namespace
