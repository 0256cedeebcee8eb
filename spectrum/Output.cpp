#include "Output.h"

#include "Module1.h"
#include "Window1.h"
#include "framework/Dialogs.h"
#include "framework/MessageDialog.h"
#include "framework/PageSetup.h"
#include "framework/Png.h"
#include "framework/QtGraphics.h"
#include "framework/Text.h"

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <exception>

namespace Module1 {

namespace {

// QPainter cannot draw on a picture beyond this many pixels a side.
constexpr int largestPictureSide = 32767;

OutputScale scaleFor(std::int64_t width, std::int64_t height, std::int64_t portraitPf,
                     std::int64_t landscapePf) {
    if (width < height) return {width, height / 2, portraitPf};
    return {width, height, landscapePf};
}

// Holds the screen's drawing values while another surface is drawn on, and puts them
// back however the drawing ends, so that the plot window never keeps a page's scale.
class ScreenValues {
public:
    ScreenValues() : width(canvaswidth), height(canvasheight) {}
    ~ScreenValues() {
        canvaswidth = width;
        canvasheight = height;
        pf = 1;
        framework::accessor<Window1>().Refresh();
    }
    ScreenValues(const ScreenValues&) = delete;
    ScreenValues& operator=(const ScreenValues&) = delete;

private:
    std::int64_t width;
    std::int64_t height;
};

// The commands run straight from a menu: what fails becomes a message, not an exception
// through Qt's event loop.
template <class Command> void reporting(const char* failure, Command command) {
    try {
        command();
    } catch (const std::exception& error) {
        MessageDialog::Show(std::string(failure) + error.what());
    }
}

} // namespace

OutputScale pageScale(double width, double height) {
    return scaleFor(integer(width), integer(height), 3, 5);
}

OutputScale pictureScale(int windowWidth, int windowHeight) {
    return scaleFor(2 * std::int64_t(windowWidth), 2 * std::int64_t(windowHeight), 2, 4);
}

void drawOutput(Graphics& g, const OutputScale& scale, const std::string& stamp,
                const StampBaseline& baseline) {
    const ScreenValues screen;
    canvaswidth = scale.canvaswidth;
    canvasheight = scale.canvasheight;
    pf = scale.pf;
    g.SetFontSize(single(Round(Min(double(canvaswidth), double(canvasheight)) / 40)));
    display(g);
    g.DrawText(stamp, 0, baseline());
}

std::string stampText(const QDateTime& moment) {
    const QLocale locale;
    return (locale.toString(moment.date(), QLocale::ShortFormat) + ' ' +
            locale.toString(moment.time(), QLocale::ShortFormat) + ' ')
        .toStdString();
}

void printer() {
    reporting("The plot could not be printed: ", [] {
        QPrinter page(QPrinter::HighResolution);
        const QDateTime moment = framework::Now();
        if (!psettings.empty()) framework::ApplyPageSetupText(page, psettings);
        if (!framework::ShowPageSetupDialog(page)) return;
        psettings = framework::PageSetupText(page);
        if (!framework::ShowPrintDialog(page)) return;

        QPainter painter;
        if (!painter.begin(&page)) {
            MessageDialog::Show("The plot could not be printed: the printer could not be opened.");
            return;
        }
        // The printable part of the page, in the printer's own pixels.
        QtGraphics g(painter, page.width(), page.height());
        // The stamp's top at the printable area's top: a baseline there would put the whole
        // stamp into the margin, which a printer may not print.
        drawOutput(g, pageScale(page.width(), page.height()), stampText(moment),
                   [&g] { return g.Ascent(); });
        // Ending the painter sends the page.
        painter.end();
    });
}

void saveplot() {
    reporting("The plot could not be saved: ", [] {
        const QDateTime moment = framework::Now();
        const Window1& window = framework::accessor<Window1>();
        const int width = 2 * window.Width();
        const int height = 2 * window.Height();
        if (width > largestPictureSide || height > largestPictureSide) {
            MessageDialog::Show(
                "The plot window is too large to be saved as a picture: it may be at most " +
                std::to_string(largestPictureSide / 2) + " pixels wide and high.");
            return;
        }
        QImage picture(width, height, QImage::Format_RGB16);
        if (picture.isNull()) {
            MessageDialog::Show("There is not enough memory for a picture of " +
                                std::to_string(width) + " x " + std::to_string(height) +
                                " pixels.");
            return;
        }
        // A new picture's memory holds whatever was there before.
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            QtGraphics g(painter, width, height);
            drawOutput(g, pictureScale(window.Width(), window.Height()), stampText(moment),
                       [&g] { return double(g.FontSize()); });
        }
        const QString path = framework::SaveFileDialog("image/png", "NMR.png");
        if (path.isEmpty()) return;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !framework::WritePng(picture, file))
            MessageDialog::Show("The plot could not be saved to " + path.toStdString() + ".");
    });
}

} // namespace Module1
