#include "Output.h"

#include "Module1.h"
#include "Window1.h"
#include "framework/Dialogs.h"
#include "framework/MessageDialog.h"
#include "framework/PageSetup.h"
#include "framework/Png.h"
#include "framework/QtGraphics.h"
#include "framework/Text.h"
#include "framework/WholeFile.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <exception>

namespace Module1 {

namespace {

// QPainter cannot draw on a picture beyond this many pixels a side.
constexpr int largestPictureSide = 32767;
// The plot's margins and gaps are whole multiples of pf while its font follows the page,
// so the texts stand clear of each other only on a page of about 2500 x 3300 pixels: a
// Letter or A4 page at this resolution. Finer pages would also thin the bars to hairlines.
constexpr int pageDotsPerInch = 300;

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

// After a page or a picture the plot window draws again with the screen's values, which a
// repaint during the command's dialogs may not have had.
void redrawPlot() {
    framework::accessor<Window1>().Refresh();
}

// Writes a page or a picture to the file the user chose, whole or not at all, and says why
// when it could not be written.
void writeReported(const std::string& done, const QString& path, const QByteArray& contents) {
    const QString reason = framework::WriteWholeFile(path, contents);
    if (!reason.isEmpty())
        MessageDialog::Show("The plot could not be " + done + " to " + path.toStdString() + ": " +
                            reason.toStdString() + ".");
}

// Draws the plot and the stamp on the page of a printer or a PDF writer, on which the
// painter is active, and ends the painter, which sends the page: false when that failed.
bool drawPage(QPainter& painter, const QDateTime& moment) {
    const QPaintDevice& device = *painter.device();
    // The printable part of the page, in the device's own pixels.
    QtGraphics g(painter, device.width(), device.height());
    // The stamp's top at the printable area's top: a baseline there would put the whole
    // stamp into the margin, which a printer may not print.
    const std::vector<std::string> reports =
        drawOutput(g, pageScale(device.width(), device.height()), stampText(moment),
                   [&g] { return g.Ascent(); });
    const bool sent = painter.end();
    MessageDialog::Show(reports);
    return sent;
}

// A PDF file is drawn in memory and then written whole: Qt's own PDF output neither
// reports a full disk nor spares the file it replaces.
void printToFile(const QPrinter& page, const QDateTime& moment) {
    QBuffer contents;
    contents.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&contents);
        pdf.setPageLayout(page.pageLayout());
        pdf.setResolution(page.resolution());
        pdf.setPdfVersion(page.pdfVersion());
        pdf.setTitle(page.docName());
        pdf.setCreator(page.creator());
        QPainter painter;
        if (!painter.begin(&pdf) || !drawPage(painter, moment)) {
            MessageDialog::Show("The plot could not be printed: the page could not be drawn.");
            return;
        }
    }
    writeReported("printed", page.outputFileName(), contents.data());
}

void printToPrinter(QPrinter& page, const QDateTime& moment) {
    QPainter painter;
    if (!painter.begin(&page)) {
        MessageDialog::Show("The plot could not be printed: the printer could not be opened.");
        return;
    }
    bool sent = false;
    try {
        sent = drawPage(painter, moment);
    } catch (...) {
        // Ending the painter would send the half-drawn page; one already ended was sent.
        if (painter.isActive()) page.abort();
        throw;
    }
    if (!sent || page.printerState() == QPrinter::Error)
        MessageDialog::Show("The plot could not be printed: the printer did not take the page.");
}

} // namespace

OutputScale pageScale(double width, double height) {
    return scaleFor(integer(width), integer(height), 3, 5);
}

OutputScale pictureScale(int windowWidth, int windowHeight) {
    return scaleFor(2 * std::int64_t(windowWidth), 2 * std::int64_t(windowHeight), 2, 4);
}

std::vector<std::string> drawOutput(Graphics& g, const OutputScale& scale, const std::string& stamp,
                                    const StampBaseline& baseline) {
    const MessageDialog::Hold held;
    const ScreenValues screen;
    canvaswidth = scale.canvaswidth;
    canvasheight = scale.canvasheight;
    pf = scale.pf;
    g.SetFontSize(single(Round(Min(double(canvaswidth), double(canvasheight)) / 40)));
    display(g);
    g.DrawText(stamp, 0, baseline());
    return held.Texts();
}

std::string stampText(const QDateTime& moment) {
    const QLocale locale;
    return (locale.toString(moment.date(), QLocale::ShortFormat) + ' ' +
            locale.toString(moment.time(), QLocale::ShortFormat) + ' ')
        .toStdString();
}

void printer() {
    QPrinter page(QPrinter::HighResolution);
    const QDateTime moment = framework::Now();
    if (!psettings.empty()) framework::ApplyPageSetupText(page, psettings);
    if (!framework::ShowPageSetupDialog(page)) return;
    psettings = framework::PageSetupText(page);
    if (!framework::ShowPrintDialog(page)) return;
    // The printer's highest resolution, but no finer than the plot is laid out for.
    page.setResolution(std::min(pageDotsPerInch, page.resolution()));

    reporting("The plot could not be printed: ", [&page, &moment] {
        if (page.outputFormat() == QPrinter::PdfFormat && !page.outputFileName().isEmpty())
            printToFile(page, moment);
        else
            printToPrinter(page, moment);
    });
    redrawPlot();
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
        std::vector<std::string> reports;
        {
            QPainter painter(&picture);
            QtGraphics g(painter, width, height);
            reports = drawOutput(g, pictureScale(window.Width(), window.Height()),
                                 stampText(moment), [&g] { return double(g.FontSize()); });
        }
        MessageDialog::Show(reports);
        const QString path = framework::SaveFileDialog("image/png", "NMR.png");
        if (path.isEmpty()) return;
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        if (!framework::WritePng(picture, png)) {
            MessageDialog::Show("The plot could not be saved: the picture could not be encoded.");
            return;
        }
        writeReported("saved", path, png.data());
    });
    redrawPlot();
}

} // namespace Module1
