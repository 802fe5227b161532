// The drawing window: opened by "Air End", one at a time, rebuilt after a
// close, and the program's lifetime across both windows.

#include "Form10.h"
#include "Form5.h"

#include "CommandButton.h"
#include "Label.h"
#include "PictureBox.h"
#include "ScrollBar.h"

#include <QApplication>
#include <QFont>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

int OpenDrawingWindows()
{
    int open = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<Form10*>(window) && window->isVisible())
            ++open;
    return open;
}

void DeleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class DrawingWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<Form5> form = std::make_unique<Form5>();

    void SetUp() override { form->show(); }
    void TearDown() override
    {
        if (Form10* drawing = form->DrawingWindow())
            drawing->close();
        DeleteClosedWindows();
    }
    void PressAirEnd() { QTest::mouseClick(form->Command4, Qt::LeftButton); }
};

TEST_F(DrawingWindowTest, AirEndOpensTheDrawing)
{
    EXPECT_EQ(OpenDrawingWindows(), 0);
    PressAirEnd();
    Form10* drawing = form->DrawingWindow();
    ASSERT_NE(drawing, nullptr);
    EXPECT_TRUE(drawing->isVisible());
    EXPECT_EQ(drawing->windowTitle(), " KTRb2516");
    EXPECT_FALSE(drawing->windowIcon().isNull());
    EXPECT_EQ(drawing->parentWidget(), nullptr); // no owner: either may lie on top
    EXPECT_EQ(drawing->size(), QSize(579, 573));
    const Qt::WindowFlags flags = drawing->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    // A sunken picture box at 8, 8 whose inside is exactly the drawing.
    EXPECT_EQ(drawing->Picture1->objectName(), "Picture1");
    EXPECT_EQ(drawing->Picture1->geometry(), QRect(8, 8, 564, 534));
    EXPECT_EQ(drawing->Picture1->contentsRect(), QRect(2, 2, 560, 530));
    EXPECT_EQ(drawing->Picture1->Picture().size(), QSize(560, 530));
    EXPECT_EQ(drawing->Picture1->frameShadow(), QFrame::Sunken);

    // The drawing is black and grey lines on white.
    QSet<std::int32_t> colours;
    for (int row = 0; row < 530; ++row)
        for (int column = 0; column < 560; ++column)
            colours.insert(drawing->Picture1->Point(column, row));
    EXPECT_EQ(colours, (QSet<std::int32_t>{0xFFFFFF, 0x000000, 0x7C7C7C, 0x808080, 0x999999,
                                           0x9D9D9D, 0xE2E2E2, 0xE6E6E6}));
}

// Nothing writes on the drawing, yet its box carries the main window's
// 9.75-point caption font (13 px at 96 dpi), Liberation Sans standing in.
TEST_F(DrawingWindowTest, PictureBoxCarriesTheCaptionFont)
{
    PressAirEnd();
    const QFont font = form->DrawingWindow()->Picture1->font();
    EXPECT_EQ(font.families().join(", ").toStdString(), "MS Sans Serif, Liberation Sans");
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
    EXPECT_FALSE(font.underline());
    EXPECT_FALSE(font.strikeOut());
    // The very font of the main window's buttons.
    EXPECT_EQ(font.toString().toStdString(), form->Command4->font().toString().toStdString());
}

TEST_F(DrawingWindowTest, SecondPressOpensNoSecondWindow)
{
    PressAirEnd();
    const QPointer<Form10> first = form->DrawingWindow();
    PressAirEnd();
    EXPECT_EQ(form->DrawingWindow(), first.data());
    EXPECT_EQ(OpenDrawingWindows(), 1);

    // Both windows stay usable together.
    form->HScroll1->SetValue(390);
    EXPECT_EQ(form->Label4->Caption(), "5900");
    EXPECT_TRUE(first->isVisible());
}

TEST_F(DrawingWindowTest, ClosedWindowIsRebuiltAtTheNextPress)
{
    PressAirEnd();
    QPointer<Form10> first = form->DrawingWindow();
    const qint64 firstIcon = first->windowIcon().cacheKey();
    first->resize(300, 200);
    first->close();
    DeleteClosedWindows();
    EXPECT_TRUE(first.isNull()); // destroyed with its picture box
    EXPECT_EQ(form->DrawingWindow(), nullptr);

    PressAirEnd();
    Form10* again = form->DrawingWindow();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->size(), QSize(579, 573)); // as at the first press
    // The one icon of the program, not a new one for each window: on X each
    // new icon is rendered and cached anew, and the cache keeps growing.
    EXPECT_EQ(again->windowIcon().cacheKey(), firstIcon);
    EXPECT_EQ(again->windowIcon().cacheKey(), form->windowIcon().cacheKey());
    EXPECT_EQ(OpenDrawingWindows(), 1);
}

// Runs the event loop while `steps` close windows one after the other, a
// short while apart; returns the loop's exit status and how many steps ran
// before it returned. A loop still running 5 s on, long after the last step,
// is ended with status 99.
struct LoopResult {
    int status;
    int stepsRun;
};
LoopResult RunEventLoop(const std::vector<std::function<void()>>& steps)
{
    int stepsRun = 0;
    QObject scope; // its timers die with it, so none outlives this loop
    for (std::size_t i = 0; i < steps.size(); ++i)
        QTimer::singleShot(50 * static_cast<int>(i + 1), &scope, [&, i] {
            ++stepsRun;
            steps[i]();
        });
    QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(99); });
    const int status = QApplication::exec();
    return {status, stepsRun};
}

TEST_F(DrawingWindowTest, MainWindowClosedFirstLeavesTheDrawingRunning)
{
    PressAirEnd();
    bool drawingOpenAfterMainClosed = false;
    const LoopResult result = RunEventLoop({
        [&] { form->close(); },
        [&] {
            drawingOpenAfterMainClosed = form->DrawingWindow() && form->DrawingWindow()->isVisible();
            form->DrawingWindow()->close();
        },
    });
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stepsRun, 2);
    EXPECT_TRUE(drawingOpenAfterMainClosed);
}

TEST_F(DrawingWindowTest, DrawingClosedFirstLeavesTheMainWindowRunning)
{
    PressAirEnd();
    const LoopResult result = RunEventLoop({
        [&] { form->DrawingWindow()->close(); },
        [&] { form->close(); },
    });
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stepsRun, 2);
}

TEST_F(DrawingWindowTest, CloseEndsTheProgramWithBothWindowsOpen)
{
    PressAirEnd();
    const QPointer<Form10> drawing = form->DrawingWindow();
    const LoopResult result = RunEventLoop({
        [&] { form->Command3->click(); },
    });
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stepsRun, 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(drawing.isNull() || !drawing->isVisible());
}

} // namespace
