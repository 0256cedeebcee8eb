// File > Save Plot of an 800 x 600 plot window: the 1600 x 1200 picture drawn, encoded as
// PNG and written to a file in a temporary folder, the save dialog answered at once.
#include "StartUpPlot.h"
#include "app/App.h"
#include "framework/Dialogs.h"
#include "framework/MessageDialog.h"
#include "plot/Module1.h"
#include "plot/Output.h"
#include "plot/Window1.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

enum class System { AB, AAXX };

// Argument: line width s.
template <System system> void savePlot(benchmark::State& state) {
    Window1& window = framework::accessor<Window1>();
    window.resize(800, 600 + window.height() - window.Height());
    if (window.Width() != 800 || window.Height() != 600) {
        state.SkipWithError("the plot window did not take the size 800 x 600");
        return;
    }
    SetStartUpPlot(window.Width(), window.Height());
    Module1::s = float(state.range(0));
    system == System::AB ? Module1::AB() : Module1::AAXX();
    const QTemporaryDir folder;
    const QString path = folder.filePath("NMR.png");
    const auto dialog =
        framework::ShowSaveFileDialog.Replace([&](const QString&, const QString&) { return path; });
    // One stamp for every run, so that every run writes the same picture.
    const auto clock =
        framework::Now.Replace([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7)); });
    for (auto _ : state) Module1::saveplot();
    state.counters["bytes"] = double(QFileInfo(path).size());
}

} // namespace

BENCHMARK(savePlot<System::AB>)->ArgName("s")->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(savePlot<System::AAXX>)->ArgName("s")->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    App app(argc, argv);
    // A failed save must show in the run, not wait for a box.
    const auto fatal = MessageDialog::Handler.Replace([](const std::string& text) {
        fprintf(stderr, "%s\n", text.c_str());
        std::abort();
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
