// A full repaint of the plot as the canvas does it (clearwin, then display) through the Qt
// drawing surface into a picture of the screen's size.
#include "StartUpPlot.h"
#include "framework/MessageDialog.h"
#include "framework/QtGraphics.h"
#include "plot/Module1.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

enum class System { AB, AAXX };

// Arguments: width, height, line width s, pen factor pf.
template <System system> void repaint(benchmark::State& state) {
    SetStartUpPlot(state.range(0), state.range(1));
    Module1::s = float(state.range(2));
    Module1::pf = state.range(3);
    system == System::AB ? Module1::AB() : Module1::AAXX();
    QImage image(int(Module1::canvaswidth), int(Module1::canvasheight), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        QtGraphics g(painter, double(Module1::canvaswidth), double(Module1::canvasheight));
        Module1::clearwin(g);
        Module1::display(g);
    }
    benchmark::DoNotOptimize(image.constBits());
    Module1::pf = 1;
}

void sizes(benchmark::internal::Benchmark* b, long s, long pf) {
    for (const auto& [width, height] : {std::pair{800L, 600L}, {1920L, 1080L}, {3840L, 2160L}})
        b->Args({width, height, s, pf});
}

} // namespace

BENCHMARK(repaint<System::AB>)
    ->ArgNames({"width", "height", "s", "pf"})
    ->Unit(benchmark::kMicrosecond)
    ->Apply([](auto* b) { sizes(b, 0, 1); });
BENCHMARK(repaint<System::AAXX>)
    ->ArgNames({"width", "height", "s", "pf"})
    ->Unit(benchmark::kMicrosecond)
    ->Apply([](auto* b) {
        sizes(b, 100, 1);
        sizes(b, 100, 5);
    });

int main(int argc, char** argv) {
    // Fonts need a GUI application; no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    // Lines that do not fit must not stop the run with a box.
    const auto quiet = MessageDialog::Handler.Replace([](const std::string&) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
