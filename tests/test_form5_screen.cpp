// What a cursor move changes on screen: only what changed is repainted, a
// readout's palette changes only when its colour does, and the screen always
// ends up showing exactly what the controls hold.

#include "Form5.h"

#include "Colors.h"
#include "Handler.h"
#include "CommandButton.h"
#include "Label.h"
#include "Lightweight.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "TextBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

namespace {

// Counts what the window and its children paint, and the palette changes of
// each of its widgets.
class ScreenCounter : public QObject {
public:
    explicit ScreenCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~ScreenCounter() override { qApp->removeEventFilter(this); }

    long long paintedPixels = 0;
    std::map<QObject*, int> paletteChanges;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != window_)
            return false;
        if (event->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                paintedPixels += static_cast<long long>(r.width()) * r.height();
        if (event->type() == QEvent::PaletteChange)
            ++paletteChanges[watched];
        return false;
    }

private:
    QWidget* window_;
};

class Form5Screen : public ::testing::Test {
protected:
    std::unique_ptr<Form5> form = std::make_unique<Form5>();

    void SetUp() override
    {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        Settle();
    }

    // Lets every pending repaint happen.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    void PressOnChart(int column, int row)
    {
        const QPointF at = QPointF(column, row) + QPointF(form->Picture1->contentsRect().topLeft());
        QMouseEvent press(QEvent::MouseButtonPress, at, form->Picture1->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(form->Picture1, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, form->Picture1->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(form->Picture1, &release);
    }
};

// A move of both bars repaints the crosshair's old and new lines, the marker,
// the readouts and the two thumbs: a few thousand pixels, not the window.
TEST_F(Form5Screen, CursorMoveRepaintsOnlyWhatChanged)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> column(0, 549), row(0, 439);
    PressOnChart(10, 10);
    Settle();
    const ScreenCounter counter(form.get());
    const int moves = 200;
    for (int i = 0; i < moves; ++i) {
        PressOnChart(column(rng), row(rng));
        Settle();
    }
    EXPECT_LE(counter.paintedPixels / moves, 30000);

}

// A readout turns black and then, off the curves, red within one refresh; its
// palette changes only when the colour that shows changes, and the palette
// always holds the colour that the control reads back.
TEST_F(Form5Screen, PaletteChangesOnlyWhenTheShownColourChanges)
{
    // Row 200: 13 bar at 100 and 4 bar at 360; left of 100 and right of 360
    // the pressure shows red, between them black.
    PressOnChart(50, 200);
    ASSERT_EQ(form->Text2->ForeColor(), rt::kPureRed);
    ScreenCounter counter(form.get());
    PressOnChart(60, 200); // red again
    PressOnChart(99, 200);
    EXPECT_EQ(counter.paletteChanges.count(form->Text2), 0u);
    EXPECT_EQ(counter.paletteChanges.count(form->Label20), 0u);
    PressOnChart(200, 200); // black
    PressOnChart(300, 200);
    EXPECT_EQ(counter.paletteChanges[form->Text2], 1);
    EXPECT_GE(counter.paletteChanges[form->Label20], 1);
    EXPECT_EQ(counter.paletteChanges.count(form->Text1), 0u);
    EXPECT_EQ(counter.paletteChanges.count(form->Label4), 0u);
    // Back and forth between the two colours: the text box puts back a
    // ready palette at each change; the label's palette holds both colours
    // by now and stays as it is, the label only switching its role.
    const qint64 labelPalette = form->Label20->palette().cacheKey();
    for (int i = 0; i < 3; ++i) {
        PressOnChart(50, 200);
        EXPECT_EQ(form->Label20->palette().color(form->Label20->foregroundRole()), QColor(Qt::red));
        PressOnChart(300, 200);
        EXPECT_EQ(form->Label20->palette().color(form->Label20->foregroundRole()), QColor(Qt::black));
    }
    EXPECT_EQ(counter.paletteChanges[form->Text2], 7);
    EXPECT_EQ(form->Label20->palette().cacheKey(), labelPalette);

    const auto shows = [](QWidget* w, QPalette::ColorRole role) {
        return rt::FromQColor(w->palette().color(role));
    };
    for (const auto& [c, r] : {std::pair{361, 200}, {485, 50}, {200, 400}, {0, 400}, {300, 200}}) {
        PressOnChart(c, r);
        EXPECT_EQ(shows(form->Text1, QPalette::Text), form->Text1->ForeColor());
        EXPECT_EQ(shows(form->Text2, QPalette::Text), form->Text2->ForeColor());
        EXPECT_EQ(shows(form->Label4, form->Label4->foregroundRole()), form->Label4->ForeColor());
        EXPECT_EQ(shows(form->Label20, form->Label20->foregroundRole()), form->Label20->ForeColor());
    }
}

// However the cursor moved, the window shows what a full repaint of the
// present state shows: no crosshair line or marker is left behind.
TEST_F(Form5Screen, PartialRepaintsLeaveNothingBehind)
{
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->VScroll1->setFocus(); // its thumb carries the focus mark
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> column(0, 549), row(0, 439);
    for (int i = 0; i < 30; ++i) {
        PressOnChart(column(rng), row(rng));
        if (i % 3 == 1)
            QTest::keyClick(form->VScroll1, i % 2 ? Qt::Key_Down : Qt::Key_Up);
        if (i % 5 == 4) { // the lookup puts the lines on fractional places
            form->Text1->SetText(QString::number(row(rng) / 20.0));
            form->Text2->SetText(QStringLiteral("8.3"));
            form->Command1->click();
        }
        Settle();
    }
    form->HScroll1->SetValue(0); // the whole bar repaints at its ends
    Settle();
    ASSERT_TRUE(form->VScroll1->hasFocus());
    // The screen holds what was painted piece by piece; grab() paints the
    // whole window afresh from the present state.
    const QImage inPieces =
        form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage afresh = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(inPieces.size(), afresh.size());
    EXPECT_TRUE(inPieces == afresh);

}

// Tab to a bar marks its thumb, and the mark goes with the focus.
TEST_F(Form5Screen, FocusedBarMarksItsThumb)
{
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->HScroll1->SetValue(200);
    form->VScroll1->SetValue(200);
    for (rt::ScrollBar* bar : {form->HScroll1, form->VScroll1}) {
        form->Text1->setFocus();
        const QImage plain = bar->grab().toImage();
        bar->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(bar->hasFocus());
        const QImage marked = bar->grab().toImage();
        QRect changed;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (plain.pixel(x, y) != marked.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        EXPECT_FALSE(changed.isEmpty()) << bar->objectName().toStdString();
        // The mark lies on the thumb, which stands mid-bar here.
        const QRect middle = bar->orientation() == Qt::Horizontal
                                 ? QRect(bar->width() / 4, 0, bar->width() / 2, bar->height())
                                 : QRect(0, bar->height() / 4, bar->width(), bar->height() / 2);
        EXPECT_TRUE(middle.contains(changed)) << bar->objectName().toStdString();
        form->Text1->setFocus();
        EXPECT_TRUE(bar->grab().toImage() == plain) << bar->objectName().toStdString();
    }
}

// What a handler sets reads back at once, but reaches the widgets only when
// the outermost handler returns, and then as it finally stands; outside a
// handler it reaches them at once. A control that goes while it waits is
// simply left out.
TEST_F(Form5Screen, HandlerWritesReachTheWidgetsWhenItReturns)
{
    rt::RunHandler([&] {
        form->Text2->SetText(QStringLiteral("1.0"));
        form->Text2->SetForeColor(rt::kPureRed);
        rt::RunHandler([&] { form->Text2->SetText(QStringLiteral("2.0")); });
        form->Label20->SetCaption(QStringLiteral("3.0"));
        EXPECT_EQ(form->Text2->Text(), "2.0");
        EXPECT_EQ(form->Text2->ForeColor(), rt::kPureRed);
        EXPECT_EQ(form->Label20->Caption(), "3.0");
        EXPECT_EQ(form->Text2->text(), ""); // not yet in the widget
        EXPECT_EQ(form->Label20->text(), "");

        auto* passing = new rt::Label(form.get(), "Passing");
        passing->SetCaption(QStringLiteral("gone"));
        passing->SetForeColor(rt::kPureRed);
        delete passing;
    });
    EXPECT_EQ(form->Text2->text(), "2.0");
    EXPECT_EQ(form->Label20->text(), "3.0");
    EXPECT_EQ(form->Text2->palette().color(QPalette::Text), QColor(Qt::red));

    form->Text1->SetText(QStringLiteral("4.0"));
    EXPECT_EQ(form->Text1->text(), "4.0");
}

} // namespace
