#include "plot/Output.h"

#include "FileSizeLimit.h"
#include "Pixels.h"
#include "PlotWindow.h"
#include "RecordingGraphics.h"
#include "Replacing.h"
#include "StartUp.h"
#include "StrokingGraphics.h"
#include "app/Menu.h"
#include "framework/Dialogs.h"
#include "framework/MessageDialog.h"
#include "framework/QtGraphics.h"
#include "plot/Module1.h"
#include "plot/Window1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

#include <sys/mount.h>
#include <unistd.h>

namespace {

const QDateTime started(QDate(2024, 3, 5), QTime(14, 7));
const QDateTime later(QDate(2025, 11, 28), QTime(9, 52));
const std::string warning = "Not all peaks fit on the screen. INCREASE WIDTH!";

using Values = std::array<std::int64_t, 3>;
// canvaswidth, canvasheight and pf as they stand.
Values drawingValues() {
    return {Module1::canvaswidth, Module1::canvasheight, Module1::pf};
}

void choose(const char* command) {
    Menu::instance().Item(command)->trigger();
}

bool white(QRgb pixel) {
    return (pixel & 0xFFFFFFu) == 0xFFFFFFu;
}

// The dark run of the row that holds column x: its first and last column.
std::pair<int, int> darkRun(const QImage& image, int x, int y) {
    int first = x;
    int last = x;
    while (first > 0 && dark(image, first - 1, y)) --first;
    while (last + 1 < image.width() && dark(image, last + 1, y)) ++last;
    return {first, last};
}

// The stamp alone on a white picture, as the save command should draw it.
QImage stampOnly(int width, int height, float fontSize, const std::string& stamp) {
    QImage picture(width, height, QImage::Format_RGB16);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QtGraphics g(painter, width, height);
    g.SetFontSize(fontSize);
    g.DrawText(stamp, 0, fontSize);
    painter.end();
    return picture.convertToFormat(QImage::Format_RGB32);
}

// The page-setup and print dialogs answered as by a user who prints on a page of that size
// without margins, to a PDF file.
class PrintingToPdf {
public:
    PrintingToPdf(const QString& path, QPageSize::PageSizeId size,
                  QPageLayout::Orientation orientation, QStringList& events)
        : setup(framework::ShowPageSetupDialog,
                [=, &events](QPrinter& printer) {
                    events << "page setup";
                    printer.setPageSize(QPageSize(size));
                    printer.setPageOrientation(orientation);
                    printer.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
                    return true;
                }),
          print(framework::ShowPrintDialog, [=, &events](QPrinter& printer) {
              events << "print";
              printer.setOutputFormat(QPrinter::PdfFormat);
              printer.setOutputFileName(path);
              return true;
          }) {}

private:
    Replacing<bool(QPrinter&)> setup;
    Replacing<bool(QPrinter&)> print;
};

// Every file of a folder with its bytes.
QMap<QString, QByteArray> contents(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(entry.filePath());
        files.insert(entry.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return files;
}

// A file system of 16 KiB on an empty folder for as long as it lives. Mounting it needs
// root; without, Mounted() is false.
class SmallFileSystem {
public:
    SmallFileSystem() {
        mounted =
            geteuid() == 0 && folder.isValid() &&
            mount("tmpfs", folder.path().toLocal8Bit().constData(), "tmpfs", 0, "size=16k") == 0;
    }
    ~SmallFileSystem() {
        if (mounted) umount(folder.path().toLocal8Bit().constData());
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted; }
    QString Path() const { return folder.path(); }

private:
    QTemporaryDir folder;
    bool mounted = false;
};

// The first page of a PDF file as pdftoppm renders it in grey at 100 dots per inch, into
// the file's folder; a null image when it could not be rendered.
QImage renderedPage(const QString& pdf) {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    const QString stem = QFileInfo(pdf).dir().filePath(QFileInfo(pdf).completeBaseName());
    QProcess renderer;
    renderer.start(pdftoppm, {"-r", "100", "-gray", "-singlefile", pdf, stem});
    if (!renderer.waitForFinished() || renderer.exitCode() != 0) return {};
    return QImage(stem + ".pgm");
}

// The page File > Print should make without margins at 300 dots per inch: the plot drawn
// with scale's values and the stamp of the moment, written to a PDF file.
bool writeExpectedPage(const QString& path, QPageSize::PageSizeId size,
                       QPageLayout::Orientation orientation, const Module1::OutputScale& scale,
                       const QDateTime& moment) {
    QPdfWriter pdf(path);
    pdf.setPageLayout(QPageLayout(QPageSize(size), orientation, QMarginsF()));
    pdf.setResolution(300);
    QPainter painter(&pdf);
    QtGraphics g(painter, pdf.width(), pdf.height());
    static_cast<void>(
        Module1::drawOutput(g, scale, Module1::stampText(moment), [&g] { return g.Ascent(); }));
    return painter.end();
}

enum class WriteFailure { missingFolder, fullDisk, sizeLimit };

// The picture the save command draws, with every bar stroked by the pen.
QImage strokedPicture(QSize window, const QDateTime& moment) {
    QImage picture(window * 2, QImage::Format_RGB16);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    StrokingGraphics g(painter, picture.width(), picture.height());
    static_cast<void>(Module1::drawOutput(g, Module1::pictureScale(window.width(), window.height()),
                                          Module1::stampText(moment),
                                          [&g] { return double(g.FontSize()); }));
    painter.end();
    return picture;
}

} // namespace

namespace QTest {
template <> char* toString(const Values& values) {
    return qstrdup(QString("%1 x %2, pf %3")
                       .arg(values[0])
                       .arg(values[1])
                       .arg(values[2])
                       .toUtf8()
                       .constData());
}
} // namespace QTest

Q_DECLARE_METATYPE(WriteFailure)

class TestOutput : public QObject {
    Q_OBJECT

    QStringList shown;
    Replacing<void(const std::string&)> messages{
        MessageDialog::Handler,
        [this](const std::string& text) { shown << QString::fromStdString(text); }};
    int paints = 0;
    std::optional<QTemporaryDir> folder;
    QStringList clockReads; // what had happened whenever the clock was read
    QStringList events;
    QObject watch;

    // The paints of the plot window from now on.
    void countPaints() {
        QTest::qWait(20);
        paints = 0;
    }

    static void addOrientations() {
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::newRow("portrait") << QPageLayout::Portrait;
        QTest::newRow("landscape") << QPageLayout::Landscape;
    }

    // File > Print of an 800 x 600 plot on an A4 page to a PDF file; its path.
    QString printedA4(QPageLayout::Orientation orientation) {
        plotWindow(800, 600);
        const QString pdf = folder->filePath("page.pdf");
        const PrintingToPdf dialogs(pdf, QPageSize::A4, orientation, events);
        choose("FilePrint");
        return pdf;
    }

private slots:
    void initTestCase() {
        connect(framework::accessor<Window1>().Canvas1(), &framework::Canvas::Paint, &watch,
                [this](Graphics&) { ++paints; });
    }

    void init() {
        shown.clear();
        events.clear();
        clockReads.clear();
        folder.emplace();
        QVERIFY(folder->isValid());
    }

    // Runs first: nothing has been printed yet.
    void noPageSetupAtStart() { QCOMPARE(Module1::psettings, std::string()); }

    void pageScale_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<qint64>("canvaswidth");
        QTest::addColumn<qint64>("canvasheight");
        QTest::addColumn<qint64>("pf");
        QTest::newRow("portrait: upper half") << 2550.0 << 3300.0 << 2550LL << 1650LL << 3LL;
        QTest::newRow("landscape: whole page") << 3300.0 << 2550.0 << 3300LL << 2550LL << 5LL;
        QTest::newRow("square counts as landscape") << 3000.0 << 3000.0 << 3000LL << 3000LL << 5LL;
        QTest::newRow("fractions are cut off") << 2550.9 << 3301.7 << 2550LL << 1650LL << 3LL;
    }
    void pageScale() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(qint64, canvaswidth);
        QFETCH(qint64, canvasheight);
        QFETCH(qint64, pf);
        const Module1::OutputScale scale = Module1::pageScale(width, height);
        QCOMPARE(scale.canvaswidth, canvaswidth);
        QCOMPARE(scale.canvasheight, canvasheight);
        QCOMPARE(scale.pf, pf);
    }

    // The drawing of a page or picture: its values in force while the plot is drawn, the
    // font, the stamp after the plot, and the screen's values back afterwards.
    void drawOutput_data() {
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<qint64>("pf");
        QTest::addColumn<float>("fontSize");
        QTest::addColumn<double>("baseline");
        QTest::addColumn<bool>("lineBeyondEdge");
        QTest::newRow("portrait page") << 2550LL << 1650LL << 3LL << 41.0f << 1526.25 << false;
        QTest::newRow("landscape page") << 3300LL << 2550LL << 5LL << 64.0f << 2358.75 << false;
        QTest::newRow("picture") << 1600LL << 1200LL << 4LL << 30.0f << 1110.0 << false;
        QTest::newRow("picture, a line beyond its edge")
            << 1600LL << 1200LL << 4LL << 30.0f << 1110.0 << true;
    }
    void drawOutput() {
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(qint64, pf);
        QFETCH(float, fontSize);
        QFETCH(double, baseline);
        QFETCH(bool, lineBeyondEdge);
        plotWindow(800, 600);
        if (lineBeyondEdge) {
            Module1::N = 5;
            Module1::x[5] = 1e6f;
            Module1::y[5] = 1.0f;
        }
        RecordingGraphics g{double(width), double(height)};
        float fontWhenAsked = 0;
        std::size_t linesWhenAsked = 0;
        const auto reports = Module1::drawOutput(g, {width, height, pf}, "stamp ", [&] {
            fontWhenAsked = g.fontSize;
            linesWhenAsked = g.lines.size();
            return 12.5;
        });
        QCOMPARE(fontWhenAsked, fontSize);
        QCOMPARE(linesWhenAsked, std::size_t(width));
        QCOMPARE(g.penSize, double(pf));
        QCOMPARE(g.fontSize, fontSize);
        QCOMPARE(g.lines.front().y1, baseline);
        // Texts stand at 98 % of the drawing height, the stamp last at the left edge.
        QCOMPARE(g.texts.front().text, std::string("ppm"));
        QCOMPARE(g.texts.front().y, 0.98 * double(height));
        QCOMPARE(g.texts.back().text, std::string("stamp "));
        QCOMPARE(g.texts.back().x, 0.0);
        QCOMPARE(g.texts.back().y, 12.5);
        QVERIFY(g.rectangles.empty());

        QCOMPARE(drawingValues(), (Values{800, 600, 1}));
        // The warning is the caller's to show, once the screen's values are back.
        QCOMPARE(shown, QStringList());
        QVERIFY(reports == (lineBeyondEdge ? std::vector{warning} : std::vector<std::string>{}));
    }

    void savePlot_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("pf");
        QTest::addColumn<float>("fontSize");
        QTest::addColumn<int>("baseline");
        QTest::addColumn<QList<int>>("columns"); // the four lines, left to right
        QTest::newRow("800 x 600")
            << QSize(800, 600) << 4 << 30.0f << 1110 << QList<int>{507, 531, 1108, 1131};
        QTest::newRow("600 x 800, taller than wide")
            << QSize(600, 800) << 2 << 20.0f << 740 << QList<int>{500, 518, 951, 968};
        QTest::newRow("700 x 700, square")
            << QSize(700, 700) << 4 << 35.0f << 1295 << QList<int>{384, 404, 909, 930};
    }
    void savePlot() {
        QFETCH(QSize, window);
        QFETCH(int, pf);
        QFETCH(float, fontSize);
        QFETCH(int, baseline);
        QFETCH(QList<int>, columns);
        plotWindow(window.width(), window.height());
        const QString path = folder->filePath("plot.png");
        QString filter;
        QString proposed;
        const auto clock = framework::Now.Replace([&] {
            clockReads << events.join(',');
            return clockReads.size() == 1 ? started : later;
        });
        const auto dialog =
            framework::ShowSaveFileDialog.Replace([&](const QString& f, const QString& p) {
                events << "dialog";
                filter = f;
                proposed = p;
                return path;
            });
        countPaints();

        choose("FileSavePlot");

        QCOMPARE(clockReads, QStringList{""});
        QCOMPARE(events, QStringList{"dialog"});
        QCOMPARE(filter, QString("PNG image (*.png)"));
        QCOMPARE(QFileInfo(proposed).fileName(), QString("NMR.png"));
        QVERIFY(QFileInfo(proposed).dir().exists());
        QCOMPARE(shown, QStringList());
        QCOMPARE(drawingValues(), (Values{window.width(), window.height(), 1}));
        QTRY_VERIFY(paints > 0);

        const QImage saved = QImage(path, "PNG").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved.size(), window * 2);
        // A palette PNG, small and quick to write, of exactly the pixels of the drawing.
        QCOMPARE(QImageReader(path).imageFormat(), QImage::Format_Indexed8);
        const QString difference = firstDifference(saved, strokedPicture(window, started));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // Each line a bar pf pixels wide, standing on the baseline.
        for (int column : columns) {
            const auto [first, last] = darkRun(saved, column, baseline - 20);
            QVERIFY2(first <= column && column <= last, qPrintable(QString::number(column)));
            QCOMPARE(last - first + 1, pf);
            QVERIFY(dark(saved, column, baseline));
            QVERIFY(!dark(saved, column, baseline + pf));
        }
        // Nothing between the bars.
        QVERIFY(white(saved.pixel((columns[1] + columns[2]) / 2, baseline - 20)));
        // Above the plot the stamp alone, in the font of one fortieth of the smaller side,
        // showing the moment the command started.
        const int stampRows = int(fontSize) * 2;
        const QImage stamp =
            stampOnly(saved.width(), saved.height(), fontSize, Module1::stampText(started));
        QCOMPARE(saved.copy(0, 0, saved.width(), stampRows),
                 stamp.copy(0, 0, saved.width(), stampRows));
        QVERIFY(stamp.copy(0, 0, saved.width(), stampRows) !=
                stampOnly(saved.width(), saved.height(), fontSize, Module1::stampText(later))
                    .copy(0, 0, saved.width(), stampRows));
        // A picture from a window taller than wide has the plot in its upper half; the
        // rest is white, as is everything around the plot.
        const int plotRows = window.width() < window.height() ? window.height() : saved.height();
        for (int row = plotRows; row < saved.height(); ++row)
            for (int x = 0; x < saved.width(); ++x) QVERIFY(white(saved.pixel(x, row)));
        QVERIFY(white(saved.pixel(saved.width() - 1, 0)));
        QVERIFY(white(saved.pixel(0, baseline + pf)));
    }

    void cancellingTheSaveDialogWritesNothing() {
        plotWindow(800, 600);
        int asked = 0;
        const auto dialog =
            framework::ShowSaveFileDialog.Replace([&](const QString&, const QString&) {
                ++asked;
                return QString();
            });
        countPaints();
        QCOMPARE(framework::accessor<Window1>()._FileSavePlot_Action(), false);
        QCOMPARE(asked, 1);
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());
        QCOMPARE(shown, QStringList());
        QCOMPARE(drawingValues(), (Values{800, 600, 1}));
        QTRY_VERIFY(paints > 0);
    }

    // A file that cannot be written whole leaves the folder as it was, an old file of the
    // same name included, and the message names the file and the system's reason.
    void aFileThatCannotBeWrittenIsReported_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("done");
        QTest::addColumn<WriteFailure>("failure");
        QTest::addColumn<QString>("reason");
        for (const auto& [command, done] :
             {std::pair{"FileSavePlot", "saved"}, std::pair{"FilePrint", "printed"}}) {
            QTest::addRow("%s, folder missing", command)
                << command << done << WriteFailure::missingFolder << "No such file or directory";
            QTest::addRow("%s, disk full", command)
                << command << done << WriteFailure::fullDisk << "No space left on device";
            QTest::addRow("%s, file size limit", command)
                << command << done << WriteFailure::sizeLimit << "File too large";
        }
    }
    void aFileThatCannotBeWrittenIsReported() {
        QFETCH(QString, command);
        QFETCH(QString, done);
        QFETCH(WriteFailure, failure);
        QFETCH(QString, reason);
        plotWindow(800, 600);
        const SmallFileSystem disk;
        if (failure == WriteFailure::fullDisk && !disk.Mounted())
            QSKIP("a full disk needs a small tmpfs, which only root can mount");
        const QString place = failure == WriteFailure::fullDisk ? disk.Path() : folder->path();
        const QString name = command == "FilePrint" ? "page.pdf" : "plot.png";
        const QString path = failure == WriteFailure::missingFolder ? place + "/removed/" + name
                                                                    : place + '/' + name;
        if (failure != WriteFailure::missingFolder) {
            QImage old(40, 30, QImage::Format_RGB32);
            old.fill(Qt::blue);
            QVERIFY(old.save(path, "PNG"));
        }
        if (failure == WriteFailure::fullDisk) {
            // Room for 4 KiB more, fewer than the new file needs.
            QFile filler(place + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly));
            QCOMPARE(filler.write(QByteArray(8192, 'x')), qint64(8192));
        }
        const QMap<QString, QByteArray> before = contents(place);
        const auto saveDialog = framework::ShowSaveFileDialog.Replace(
            [&](const QString&, const QString&) { return path; });
        const PrintingToPdf printDialogs(path, QPageSize::A4, QPageLayout::Portrait, events);
        countPaints();
        {
            std::optional<FileSizeLimit> limit;
            if (failure == WriteFailure::sizeLimit) limit.emplace(4096);
            choose(qPrintable(command));
        }
        QCOMPARE(shown, QStringList{"The plot could not be " + done + " to " + path + ": " +
                                    reason + "."});
        QCOMPARE(contents(place), before);
        QCOMPARE(drawingValues(), (Values{800, 600, 1}));
        QTRY_VERIFY(paints > 0);
    }

    // Twice the window would pass the largest picture: a message, no dialog, and the
    // screen's values stay.
    void aWindowTooLargeForAPictureIsReported() {
        plotWindow(16384, 100);
        int asked = 0;
        const auto dialog =
            framework::ShowSaveFileDialog.Replace([&](const QString&, const QString&) {
                ++asked;
                return folder->filePath("NMR.png");
            });
        choose("FileSavePlot");
        QCOMPARE(asked, 0);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.front().contains("too large"), qPrintable(shown.front()));
        QCOMPARE(drawingValues(), (Values{16384, 100, 1}));
        plotWindow(800, 600);
    }

    // A real page, printed to a PDF file, at 300 dots per inch, drawn with the page's values.
    // A line far off the page makes the drawing warn: once, after the page, with the
    // screen's values back.
    void print_data() {
        QTest::addColumn<QPageSize::PageSizeId>("size");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<qint64>("pf");
        QTest::newRow("Letter portrait: upper half")
            << QPageSize::Letter << QPageLayout::Portrait << 2550LL << 1650LL << 3LL;
        QTest::newRow("Letter landscape")
            << QPageSize::Letter << QPageLayout::Landscape << 3300LL << 2550LL << 5LL;
        QTest::newRow("A4 portrait: upper half")
            << QPageSize::A4 << QPageLayout::Portrait << 2479LL << 1754LL << 3LL;
        QTest::newRow("A4 landscape")
            << QPageSize::A4 << QPageLayout::Landscape << 3508LL << 2479LL << 5LL;
    }
    void print() {
        QFETCH(QPageSize::PageSizeId, size);
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(qint64, pf);
        plotWindow(800, 600);
        Module1::N = 5;
        Module1::x[5] = 1e6f;
        Module1::y[5] = 1.0f;
        const QString pdf = folder->filePath("page.pdf");
        const auto clock = framework::Now.Replace([&] {
            clockReads << events.join(',');
            return started;
        });
        const PrintingToPdf dialogs(pdf, size, orientation, events);
        QList<Values> inForce;
        const auto note = MessageDialog::Handler.Replace([&](const std::string& text) {
            events << QString::fromStdString(text);
            inForce << drawingValues();
        });
        countPaints();

        choose("FilePrint");

        QCOMPARE(clockReads, QStringList{""});
        QCOMPARE(events, (QStringList{"page setup", "print", QString::fromStdString(warning)}));
        QCOMPARE(inForce, (QList<Values>{{800, 600, 1}}));
        QCOMPARE(drawingValues(), (Values{800, 600, 1}));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        QVERIFY(file.size() > 1000);
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("pdftoppm (poppler-utils) is missing: the printed page cannot be rendered");
        const QString expected = folder->filePath("expected.pdf");
        QVERIFY(writeExpectedPage(expected, size, orientation, {width, height, pf}, started));
        const QImage page = renderedPage(pdf);
        QVERIFY(!page.isNull());
        const QString difference = firstDifference(page, renderedPage(expected));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // The redraw asked for afterwards warns too, with the screen's values.
        QTRY_COMPARE(inForce.size(), 2);
        QCOMPARE(inForce.back(), (Values{800, 600, 1}));
    }

    // On the printed page the caption "ppm" and the numbers stand apart, as the text boxes
    // read back from the PDF show.
    void printedCaptionStandsClearOfTheNumbers_data() { addOrientations(); }
    void printedCaptionStandsClearOfTheNumbers() {
        QFETCH(QPageLayout::Orientation, orientation);
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is missing: the PDF's text boxes cannot be read");
        const QString pdf = printedA4(orientation);
        QCOMPARE(shown, QStringList());
        QProcess reader;
        reader.start(pdftotext, {"-bbox", pdf, "-"});
        QVERIFY(reader.waitForFinished());
        QCOMPARE(reader.exitCode(), 0);

        const QRegularExpression word(R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" )re"
                                      R"re(xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
        QList<QRectF> captions;
        QList<QRectF> numbers;
        for (const QRegularExpressionMatch& match :
             word.globalMatch(QString::fromUtf8(reader.readAllStandardOutput()))) {
            const QRectF box(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                             QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
            const QString text = match.captured(5);
            if (text == "ppm") captions << box;
            bool number = false;
            text.toInt(&number);
            if (number) numbers << box;
        }
        QCOMPARE(captions.size(), 1);
        QVERIFY(numbers.size() >= 7);
        for (const QRectF& number : numbers) QVERIFY(!number.intersects(captions.front()));
    }

    // The printed page reads like the screen: its baseline, which the empty columns draw
    // as dots of the pen's size, runs across the whole page, as a rendering of the PDF shows.
    void printedBaselineRunsAcross_data() { addOrientations(); }
    void printedBaselineRunsAcross() {
        QFETCH(QPageLayout::Orientation, orientation);
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("pdftoppm (poppler-utils) is missing: the printed page cannot be rendered");
        const QString pdf = printedA4(orientation);
        QCOMPARE(shown, QStringList());
        const QImage page = renderedPage(pdf);
        QVERIFY(!page.isNull());

        int longestDarkRow = 0;
        for (int y = 0; y < page.height(); ++y) {
            int dark = 0;
            for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
            longestDarkRow = std::max(longestDarkRow, dark);
        }
        QVERIFY2(longestDarkRow > page.width() * 9 / 10,
                 qPrintable(QString("the darkest row has %1 of %2 pixels dark")
                                .arg(longestDarkRow)
                                .arg(page.width())));
    }

    // A window manager lets the user resize the plot window while the warning of a page or
    // picture is up. That changes nothing on the page or picture, and the plot window then
    // draws for its new size.
    void resizeDuringTheWarning_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QSize>("resized");
        for (const char* command : {"FileSavePlot", "FilePrint"}) {
            // Wider than the picture at twice the old size and than the page's 2479 pixels.
            QTest::addRow("%s, widened", command) << command << QSize(3000, 700);
            QTest::addRow("%s, narrowed", command) << command << QSize(500, 400);
        }
    }
    void resizeDuringTheWarning() {
        QFETCH(QString, command);
        QFETCH(QSize, resized);
        const bool printing = command == "FilePrint";
        if (printing && QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("pdftoppm (poppler-utils) is missing: the printed page cannot be rendered");
        Window1& window = plotWindow(800, 600);
        // Whatever the outcome, the next test finds the plot window as it was, and the
        // warnings of its redraws have come.
        const auto restore = qScopeGuard([] {
            plotWindow(800, 600);
            QTest::qWait(50);
        });
        // The lines then lie beyond the left edge of the screen, page and picture.
        Module1::SPECWIDTH = 1;
        const auto clock = framework::Now.Replace([] { return started; });
        // The picture or the page rendered, as written to a file of that name.
        const auto output = [&](const QString& name) {
            const QString path = folder->filePath(name + (printing ? ".pdf" : ".png"));
            const auto saveDialog = framework::ShowSaveFileDialog.Replace(
                [&](const QString&, const QString&) { return path; });
            const PrintingToPdf printDialogs(path, QPageSize::A4, QPageLayout::Portrait, events);
            choose(qPrintable(command));
            return printing ? renderedPage(path) : QImage(path, "PNG");
        };
        const QImage unresized = output("unresized");
        QVERIFY(!unresized.isNull());
        QCOMPARE(shown, QStringList{QString::fromStdString(warning)});
        QTest::qWait(50);

        QStringList warned;
        QList<Values> inForce;
        QImage drawn;
        {
            int depth = 0;
            const auto resizing = MessageDialog::Handler.Replace([&](const std::string& text) {
                // The plot window, drawn for its new size while the box is up, warns too.
                if (depth > 0) return;
                ++depth;
                warned << QString::fromStdString(text);
                inForce << drawingValues();
                window.resize(resized.width(), resized.height() + menuBarHeight(window));
                if (!QTest::qWaitFor([&] { return window.Width() == resized.width(); }))
                    warned << "the window kept its size";
                QTest::qWait(20);
                --depth;
            });
            drawn = output("resized");
        }

        const QString difference = firstDifference(drawn, unresized);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(window.Width(), resized.width());
        QCOMPARE(drawingValues(), (Values{window.Width(), window.Height(), 1}));
        QCOMPARE(warned, QStringList{QString::fromStdString(warning)});
        // The box opened only once the screen's values were back.
        QCOMPARE(inForce, (QList<Values>{{800, 600, 1}}));
    }

    // The page setup outlives a cancelled print dialog and opens the next print; a
    // cancelled page setup changes nothing. Neither cancel redraws.
    void pageSetupIsKeptForTheNextPrint() {
        plotWindow(800, 600);
        const auto cancelPrint = framework::ShowPrintDialog.Replace([&](QPrinter&) {
            events << "print";
            return false;
        });
        {
            const auto setup = framework::ShowPageSetupDialog.Replace([&](QPrinter& printer) {
                printer.setPageSize(QPageSize(QPageSize::A5));
                printer.setPageOrientation(QPageLayout::Landscape);
                printer.setPageMargins(QMarginsF(7, 11, 13, 17), QPageLayout::Millimeter);
                return true;
            });
            countPaints();
            choose("FilePrint");
        }
        QCOMPARE(events, QStringList{"print"});
        const std::string kept = Module1::psettings;
        QVERIFY(!kept.empty());

        std::optional<QPageLayout> opened;
        const auto cancelSetup = framework::ShowPageSetupDialog.Replace([&](QPrinter& printer) {
            opened = printer.pageLayout();
            printer.setPageSize(QPageSize(QPageSize::Letter));
            return false;
        });
        QCOMPARE(framework::accessor<Window1>()._FilePrint_Action(), false);
        QVERIFY(opened);
        QCOMPARE(opened->pageSize().id(), QPageSize::A5);
        QCOMPARE(opened->orientation(), QPageLayout::Landscape);
        QCOMPARE(opened->margins(QPageLayout::Millimeter), QMarginsF(7, 11, 13, 17));
        QCOMPARE(events, QStringList{"print"});
        QCOMPARE(Module1::psettings, kept);
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(";")));
        QCOMPARE(Module1::canvaswidth, std::int64_t(800));
        QTest::qWait(50);
        QCOMPARE(paints, 0);
    }
};

int main(int argc, char** argv) {
    return runAfterStartUp<TestOutput>(argc, argv);
}
#include "tst_output.moc"
