// Opening and closing the drawing window again and again keeps no memory: on
// a real X display (the xcb platform renders window icons into cached
// pixmaps, which the headless platform does not), resident memory stays flat
// over hundreds of "Air End" presses, each followed by a close as the
// window's close box does it.
//
// Run through tests/run_under_xvfb.sh, which gives it a private Xvfb display.

#include "Form10.h"
#include "Form5.h"

#include "CommandButton.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#define AIREND_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define AIREND_ASAN 1
#endif
#endif

namespace {

constexpr int kWarmUpCycles = 200;   // caches and allocator pools settle
constexpr int kMeasuredCycles = 300;
constexpr long kAllowedGrowthKb = 400;

// Resident set size of this process in kB, from /proc/self/statm.
long ResidentKb()
{
    std::ifstream statm("/proc/self/statm");
    long sizePages = 0;
    long residentPages = 0;
    statm >> sizePages >> residentPages;
    return statm ? residentPages * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// One press of "Air End", the window shown and exposed on the display, then
// closed the way the window manager's delete request closes it, and deleted.
void OpenAndCloseTheDrawing(Form5& form)
{
    QTest::mouseClick(form.Command4, Qt::LeftButton);
    const QPointer<Form10> drawing = form.DrawingWindow();
    ASSERT_NE(drawing, nullptr) << "Air End opened no drawing window";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(drawing)) << "the drawing window was never exposed";
    ASSERT_NE(drawing->windowHandle(), nullptr);
    drawing->windowHandle()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ASSERT_TRUE(drawing.isNull()) << "the closed drawing window was not deleted";
    ASSERT_EQ(form.DrawingWindow(), nullptr);
}

TEST(DrawingWindowMemory, OpeningAndClosingKeepsNoMemory)
{
    ASSERT_EQ(QApplication::platformName(), "xcb")
        << "needs a real X display (run through tests/run_under_xvfb.sh)";

    Form5 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_FALSE(form.windowIcon().isNull()) << "no window icon: the cycles would not show its cost";

    const long atStart = ResidentKb();
    ASSERT_GT(atStart, 0) << "cannot read /proc/self/statm";
    for (int cycle = 0; cycle < kWarmUpCycles; ++cycle) {
        OpenAndCloseTheDrawing(form);
        if (HasFatalFailure())
            return;
    }
    const long afterWarmUp = ResidentKb();
    for (int cycle = 0; cycle < kMeasuredCycles; ++cycle) {
        OpenAndCloseTheDrawing(form);
        if (HasFatalFailure())
            return;
    }
    const long atEnd = ResidentKb();

    std::printf("resident memory: %ld kB at start, %ld kB after %d cycles, %ld kB after %d more "
                "(%+ld kB, %.2f kB a cycle)\n",
                atStart, afterWarmUp, kWarmUpCycles, atEnd, kMeasuredCycles, atEnd - afterWarmUp,
                double(atEnd - afterWarmUp) / kMeasuredCycles);
#ifdef AIREND_ASAN
    // The cycles above still ran, for the sanitizers to watch the windows'
    // lifetimes on a real display; only the judgement by memory is left out.
    GTEST_SKIP() << "resident memory is not a measure of leaks under AddressSanitizer: its "
                    "quarantine holds freed blocks and its allocator keeps its own pools; "
                    "the normal build judges the memory";
#endif
    EXPECT_LT(atEnd - afterWarmUp, kAllowedGrowthKb)
        << "resident memory grew by " << atEnd - afterWarmUp << " kB over " << kMeasuredCycles
        << " openings and closings of the drawing window";
}

} // namespace

// A run whose test skipped itself ends with status 77, for ctest to report it
// as skipped; a sanitizer's report at exit still ends it with its own status.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    int status = 0;
    {
        QApplication app(argc, argv);
        status = RUN_ALL_TESTS();
    }
    if (status == 0 && ::testing::UnitTest::GetInstance()->skipped_test_count() > 0)
        return 77;
    return status;
}
