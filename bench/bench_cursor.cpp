// Timing of the chart reading: one row scan of the picture box's stored row
// (and, for comparison, through its pixel query), and one full cursor move (both bars changed, so two readouts with all
// their control writes; the window is not shown, so nothing is painted).

#include "Form5.h"

#include "PictureBox.h"
#include "ScanChartRow.h"
#include "ScrollBar.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The scan as the window runs it: the stored row of the picture box, read
// directly.
void BM_ScanChartRow(benchmark::State& state)
{
    Form5 form;
    std::int32_t pixelColor = 0;
    float c13 = 0, c10 = 0, c7 = 0, c4 = 0;
    const float row = 200;
    for (auto _ : state) {
        c13 = c10 = c7 = c4 = 0;
        chart::ScanChartRow(form.Picture1->PixelRow(row), form.Picture1->PictureWidth(),
                            rt::PictureBox::kNoPixel, pixelColor, {c13, c10, c7, c4});
        benchmark::DoNotOptimize(c4);
        benchmark::DoNotOptimize(pixelColor);
    }
}

// The same row through the pixel query, one column at a time: what the scan
// would cost without the direct read.
void BM_ScanChartRowByQuery(benchmark::State& state)
{
    Form5 form;
    std::int32_t pixelColor = 0;
    float c13 = 0, c10 = 0, c7 = 0, c4 = 0;
    const float row = 200;
    for (auto _ : state) {
        c13 = c10 = c7 = c4 = 0;
        chart::ScanChartRow([&](float x) { return form.Picture1->Point(x, row); }, pixelColor,
                            {c13, c10, c7, c4});
        benchmark::DoNotOptimize(c4);
    }
}
BENCHMARK(BM_ScanChartRowByQuery);
BENCHMARK(BM_ScanChartRow);

void BM_FullCursorMove(benchmark::State& state)
{
    Form5 form;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        form.HScroll1->SetValue(flip ? 358 : 101);
        form.VScroll1->SetValue(flip ? 201 : 140);
    }
}
BENCHMARK(BM_FullCursorMove);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
