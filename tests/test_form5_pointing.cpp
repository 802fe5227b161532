// Pointing at the chart with the mouse: presses and drags on Picture1, sent as
// real Qt mouse events, put the cursor on the pixel under the pointer.

#include "Form5.h"

#include "Label.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "TextBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cursor = std::pair<int, int>; // HScroll1, VScroll1

class Form5Pointing : public ::testing::Test {
protected:
    std::unique_ptr<Form5> form = std::make_unique<Form5>();

    void TearDown() override
    {
        // QTest remembers held buttons across calls: let go of everything.
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (QTestPrivate::qtestMouseButtons & b)
                QTest::mouseRelease(form->Picture1, b, {}, Widget({0, 0}).toPoint());
    }

    Cursor Bars() const { return {form->HScroll1->Value(), form->VScroll1->Value()}; }

    void MoveCursor(int column, int row)
    {
        form->HScroll1->SetValue(column + 1);
        form->VScroll1->SetValue(row + 1);
    }

    // A chart position in Picture1's own coordinates, inside its border.
    QPointF Widget(QPointF chart) const
    {
        return chart + QPointF(form->Picture1->contentsRect().topLeft());
    }

    void Press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF chart)
    {
        QMouseEvent event(QEvent::MouseButtonPress, Widget(chart),
                          form->Picture1->mapToGlobal(Widget(chart)), button, button, modifiers);
        QApplication::sendEvent(form->Picture1, &event);
    }

    // A real pointer event through the window, at `local` in the window's
    // inside, with the buttons held as the earlier calls left them.
    void SendToWindow(QEvent::Type type, Qt::MouseButton button, QPointF local)
    {
        QWindow* window = form->windowHandle();
        ASSERT_NE(window, nullptr);
        if (type == QEvent::MouseButtonPress)
            windowButtons |= button;
        if (type == QEvent::MouseButtonRelease)
            windowButtons &= ~button;
        QTest::lastMouseTimestamp += 1000; // no double clicks
        qt_handleMouseEvent(window, local, window->mapToGlobal(local), windowButtons, button, type,
                            Qt::NoModifier, QTest::lastMouseTimestamp);
    }
    void SendAtChart(QEvent::Type type, Qt::MouseButton button, QPointF chart)
    {
        SendToWindow(type, button, form->Picture1->mapTo(form.get(), Widget(chart)));
    }
    Qt::MouseButtons windowButtons;

    // A move with `held` down; QTest's own moves carry no modifiers.
    void Move(Qt::MouseButtons held, Qt::KeyboardModifiers modifiers, QPointF chart)
    {
        QMouseEvent event(QEvent::MouseMove, Widget(chart),
                          form->Picture1->mapToGlobal(Widget(chart)), Qt::NoButton, held,
                          modifiers);
        QApplication::sendEvent(form->Picture1, &event);
    }
};

TEST_F(Form5Pointing, PressTakesEachAxisOnlyWhileOnTheChart)
{
    const struct {
        double x, y;
        Cursor expected; // from the cursor at column 100, row 100
    } cases[] = {
        {0, 0, {1, 1}},
        {549, 439, {550, 440}},
        {304, 139, {305, 140}},
        // Tested before rounding: just past the last pixel, or left of the first.
        {549.4, 439.4, {101, 101}},
        {-0.4, -0.4, {101, 101}},
        {549.4, 20, {101, 21}},
        {549.6, 20, {101, 21}},
        // Rounded to the nearest bar value, halves to even.
        {0.5, 0.5, {2, 2}},
        {1.5, 1.5, {2, 2}},
        {2.5, 2.5, {4, 4}},
        {548.5, 438.5, {550, 440}},
        {10.25, 20.75, {11, 22}},
        // On the border, which is no part of the chart: nothing moves, not
        // even the axis that lies on the chart.
        {-1, -1, {101, 101}},
        {550, 440, {101, 101}},
        {-1, 200, {101, 101}},
        {300, 440, {101, 101}},
        {20, -0.4, {101, 101}},
        {550.9, 20, {101, 101}},
        // Off the widget altogether.
        {-1e30, 1e30, {101, 101}},
    };
    for (const auto& c : cases) {
        MoveCursor(100, 100);
        Press(Qt::LeftButton, {}, {c.x, c.y});
        EXPECT_EQ(Bars(), c.expected) << "press at " << c.x << ", " << c.y;
    }
}

// The press arrives at the handler in the picture's pixels, as a float, with
// the runtime's button and shift codes.
TEST_F(Form5Pointing, PressReachesTheHandlerInChartPixels)
{
    form->show();
    QSignalSpy downs(form->Picture1, &rt::PictureBox::MouseDown);

    QTest::mousePress(form->Picture1, Qt::LeftButton, {}, Widget({304, 139}).toPoint());
    QTest::mouseRelease(form->Picture1, Qt::LeftButton, {}, Widget({304, 139}).toPoint());
    EXPECT_EQ(Bars(), Cursor(305, 140));
    EXPECT_EQ(form->Label4->Caption(), "5050");
    EXPECT_EQ(form->Text1->Text(), "15.0");
    EXPECT_EQ(form->Text2->Text(), "8.0");

    Press(Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
          {10.5, 20.25});
    Press(Qt::MiddleButton, Qt::ControlModifier, {0, 439});
    ASSERT_EQ(downs.count(), 3);
    const struct {
        int button, shift;
        float x, y;
    } seen[] = {{1, 0, 304, 139}, {2, 7, 10.5f, 20.25f}, {4, 2, 0, 439}};
    for (int i = 0; i < 3; ++i) {
        const QList<QVariant>& args = downs.at(i);
        EXPECT_EQ(args.at(0).value<std::int16_t>(), seen[i].button) << "press " << i;
        EXPECT_EQ(args.at(1).value<std::int16_t>(), seen[i].shift) << "press " << i;
        EXPECT_EQ(args.at(2).toFloat(), seen[i].x) << "press " << i;
        EXPECT_EQ(args.at(3).toFloat(), seen[i].y) << "press " << i;
    }
    EXPECT_EQ(Bars(), Cursor(1, 440)); // 10.5 went to 12 on the way
}

TEST_F(Form5Pointing, EveryButtonAndModifierPoints)
{
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::KeyboardModifiers modifiers[] = {
        Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier};
    int step = 0;
    for (Qt::MouseButton button : buttons)
        for (Qt::KeyboardModifiers mods : modifiers) {
            ++step;
            QTest::mousePress(form->Picture1, button, mods, Widget({step * 7.0, step * 5.0}).toPoint());
            EXPECT_EQ(Bars(), Cursor(step * 7 + 1, step * 5 + 1))
                << "button " << button << ", modifiers " << mods;
            QTest::mouseRelease(form->Picture1, button, mods, Widget({step * 7.0, step * 5.0}).toPoint());
        }
}

TEST_F(Form5Pointing, PressOnTheCursorRunsOnlyTheChangesItMakes)
{
    MoveCursor(200, 150);
    QSignalSpy columns(form->HScroll1, &rt::ScrollBar::Change);
    QSignalSpy rows(form->VScroll1, &rt::ScrollBar::Change);
    form->Text1->SetText(QStringLiteral("typed"));
    form->Text2->SetText(QStringLiteral("typed too"));

    QTest::mousePress(form->Picture1, Qt::LeftButton, {}, Widget({200, 150}).toPoint());
    QTest::mouseRelease(form->Picture1, Qt::LeftButton, {}, Widget({200, 150}).toPoint());
    Press(Qt::RightButton, {}, {200.4, 149.6}); // the same pixel
    EXPECT_EQ(columns.count() + rows.count(), 0);
    EXPECT_EQ(form->Text1->Text(), "typed");
    EXPECT_EQ(form->Text2->Text(), "typed too");

    Press(Qt::LeftButton, {}, {200, 300});
    EXPECT_EQ(columns.count(), 0);
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(form->Text1->Text(), "7.0");
    EXPECT_EQ(form->Text2->Text(), "4.0");
}

// From start-up the row bar still holds 0: a press that moves the column
// reads the chart on row -1 first, then the row's own readout follows.
TEST_F(Form5Pointing, FirstPressReadsTheParkedRowBeforeItsOwn)
{
    std::vector<std::string> log;
    QObject::connect(form->HScroll1, &rt::ScrollBar::Change, form.get(), [&] {
        log.push_back("column, row bar " + std::to_string(form->VScroll1->Value()) + ": " +
                      form->Text2->Text().toStdString());
    });
    QObject::connect(form->VScroll1, &rt::ScrollBar::Change, form.get(), [&] {
        log.push_back("row: " + form->Text2->Text().toStdString());
    });
    Press(Qt::LeftButton, {}, {304, 139});
    EXPECT_EQ(log, (std::vector<std::string>{"column, row bar 0: 7.0", "row: 8.0"}));
    EXPECT_EQ(form->Label4->Caption(), "5050");
    EXPECT_EQ(form->Text1->Text(), "15.0");
}

TEST_F(Form5Pointing, DragFollowsRightOrModifiedLeftAlone)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const struct {
        Qt::MouseButtons held;
        Qt::KeyboardModifiers modifiers;
        bool follows;
    } cases[] = {
        {Qt::RightButton, none, true},
        {Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier, true},
        {Qt::LeftButton, Qt::ShiftModifier, true},
        {Qt::LeftButton, Qt::ControlModifier, true},
        {Qt::LeftButton, Qt::AltModifier, true},
        {Qt::LeftButton, none, false},
        {Qt::MiddleButton, none, false},
        {Qt::MiddleButton, Qt::ShiftModifier, false},
        {Qt::LeftButton | Qt::RightButton, none, false},
        {Qt::LeftButton | Qt::RightButton, Qt::ShiftModifier, false},
        {Qt::RightButton | Qt::MiddleButton, none, false},
        {Qt::NoButton, Qt::ShiftModifier, false},
    };
    for (const auto& c : cases) {
        MoveCursor(10, 10);
        Move(c.held, c.modifiers, {300, 200});
        EXPECT_EQ(Bars(), c.follows ? Cursor(301, 201) : Cursor(11, 11))
            << "buttons " << c.held << ", modifiers " << c.modifiers;
    }
}

TEST_F(Form5Pointing, LeftDragFollowsOnlyWhileAModifierIsHeld)
{
    QTest::mousePress(form->Picture1, Qt::LeftButton, {}, Widget({10, 10}).toPoint());
    EXPECT_EQ(Bars(), Cursor(11, 11));
    QTest::mouseMove(form->Picture1, Widget({50, 60}).toPoint()); // carries the held left button
    EXPECT_EQ(Bars(), Cursor(11, 11));
    Move(Qt::LeftButton, Qt::ShiftModifier, {70, 80});
    EXPECT_EQ(Bars(), Cursor(71, 81));
    Move(Qt::LeftButton, Qt::ShiftModifier, {90.5, 100.5});
    EXPECT_EQ(Bars(), Cursor(92, 102));
    Move(Qt::LeftButton, {}, {120, 130}); // Shift let go
    EXPECT_EQ(Bars(), Cursor(92, 102));
    QTest::mouseRelease(form->Picture1, Qt::LeftButton, {}, Widget({120, 130}).toPoint());
    QTest::mouseMove(form->Picture1, Widget({140, 150}).toPoint()); // hovering
    EXPECT_EQ(Bars(), Cursor(92, 102));
}

// Through the window, as a real pointer: once the right button went down on
// the chart, Qt's implicit grab keeps the moves coming to Picture1 beyond its
// edges, where only the axis still on the chart follows. (The window hands
// widgets whole-pixel positions, so only whole pixels are sent this way.)
TEST_F(Form5Pointing, RightDragBeyondTheChartKeepsTheAxisThatLeft)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QSignalSpy moves(form->Picture1, &rt::PictureBox::MouseMove);
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, QPointF chart) {
        SendAtChart(type, button, chart);
    };

    send(QEvent::MouseButtonPress, Qt::RightButton, {540, 100});
    EXPECT_EQ(Bars(), Cursor(541, 101));
    const struct {
        QPointF at;
        Cursor expected;
    } path[] = {
        {{549, 110}, {550, 111}},
        {{560, 120}, {550, 121}},   // over the row bar, right of the chart
        {{550, 130}, {550, 131}},
        {{700, -50}, {550, 131}},   // beyond the top-right corner
        {{300, 470}, {301, 131}},   // below the chart, over the speed axis
        {{-20, -20}, {301, 131}},   // beyond the top-left corner
        {{-32, 439}, {301, 440}},   // left of the chart, at the window's edge
        {{20, 30}, {21, 31}},       // back on the chart
    };
    for (const auto& step : path) {
        send(QEvent::MouseMove, Qt::NoButton, step.at);
        EXPECT_EQ(Bars(), step.expected) << "at " << step.at.x() << ", " << step.at.y();
    }
    const auto dragMoves = [&] {
        int count = 0;
        for (const QList<QVariant>& args : moves)
            count += args.at(0).value<std::int16_t>() == 2;
        return count;
    };
    EXPECT_EQ(dragMoves(), static_cast<int>(std::size(path)));
    send(QEvent::MouseButtonRelease, Qt::RightButton, {20, 30});

    // With no button held the grab is gone and the pointer is followed by
    // whatever lies under it.
    moves.clear();
    send(QEvent::MouseMove, Qt::NoButton, {560, 120});
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(Bars(), Cursor(21, 31));
}

// The chart's one-pixel border is no part of it: a press there is no press on
// the chart, and a drag begun there is followed only over the chart itself.
TEST_F(Form5Pointing, PressOnTheBorderIsNoPressOnTheChart)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QSignalSpy downs(form->Picture1, &rt::PictureBox::MouseDown);
    QSignalSpy moves(form->Picture1, &rt::PictureBox::MouseMove);

    // Picture1 stands at (32, 32), 552 x 442: its border runs along x = 32
    // and 583 and y = 32 and 473 of the window.
    for (const QPointF at : {QPointF(32, 200), QPointF(300, 473), QPointF(583, 32)}) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            SendToWindow(QEvent::MouseButtonPress, button, at);
            SendToWindow(QEvent::MouseButtonRelease, button, at);
        }
    }
    EXPECT_EQ(downs.count(), 0);
    EXPECT_EQ(Bars(), Cursor(0, 0));
    EXPECT_EQ(form->Label4->Caption(), "");

    // A right drag begun on the border: off the chart nothing is reported,
    // over it the moves point as usual.
    moves.clear();
    SendToWindow(QEvent::MouseButtonPress, Qt::RightButton, {32, 200});
    SendToWindow(QEvent::MouseMove, Qt::NoButton, {32, 210});
    SendToWindow(QEvent::MouseMove, Qt::NoButton, {10, 220});
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(Bars(), Cursor(0, 0));
    SendAtChart(QEvent::MouseMove, Qt::NoButton, {100, 150});
    EXPECT_EQ(Bars(), Cursor(101, 151));
    SendToWindow(QEvent::MouseMove, Qt::NoButton, {10, 220}); // left of the chart again
    EXPECT_EQ(Bars(), Cursor(101, 151));
    SendToWindow(QEvent::MouseButtonRelease, Qt::RightButton, {10, 220});
    EXPECT_EQ(downs.count(), 0);

    // A drag begun on the chart is followed over the border and beyond.
    SendAtChart(QEvent::MouseButtonPress, Qt::RightButton, {200, 100});
    SendToWindow(QEvent::MouseMove, Qt::NoButton, {32, 300});
    EXPECT_EQ(Bars(), Cursor(201, 268));
    SendToWindow(QEvent::MouseMove, Qt::NoButton, {10, 400});
    EXPECT_EQ(Bars(), Cursor(201, 368));
    SendToWindow(QEvent::MouseButtonRelease, Qt::RightButton, {10, 400});
}

} // namespace
