/*
 * Tests that framework::PageSetupText captures a printer's page layout in a text that
 * ApplyPageSetupText restores, and that text it cannot read leaves the printer unchanged.
 * layoutAfter applies a text to a fresh printer that starts at Letter portrait with 5 mm margins
 * and returns the resulting layout, so both tests compare against that baseline.
 */
#include "framework/PageSetup.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QtTest>

namespace {

QPageLayout layoutAfter(const std::string& text) {
    QPrinter printer;
    // PDF output needs no print device, so any page size and margins can be set.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
    framework::ApplyPageSetupText(printer, text);
    return printer.pageLayout();
}

} // namespace

class TestPageSetup : public QObject {
    Q_OBJECT
private slots:
    void textBringsTheSetupBack_data() {
        QTest::addColumn<QPageLayout>("layout");
        QTest::newRow("A5 landscape")
            << QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                           QMarginsF(7, 11, 13, 17), QPageLayout::Millimeter);
        // A custom size and point units check that the exact dimensions and unit survive, not just
        // a standard size.
        QTest::newRow("custom size, margins in points")
            << QPageLayout(QPageSize(QSizeF(123.5, 201.25), QPageSize::Millimeter),
                           QPageLayout::Portrait, QMarginsF(10.5, 20, 30, 40), QPageLayout::Point);
    }
    void textBringsTheSetupBack() {
        QFETCH(QPageLayout, layout);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        QVERIFY(printer.setPageLayout(layout));
        const QPageLayout restored = layoutAfter(framework::PageSetupText(printer));
        // The id alone would match for any two custom sizes, so the millimetre size is compared as
        // well.
        QCOMPARE(restored.pageSize().id(), layout.pageSize().id());
        QCOMPARE(restored.pageSize().size(QPageSize::Millimeter),
                 layout.pageSize().size(QPageSize::Millimeter));
        QCOMPARE(restored.orientation(), layout.orientation());
        QCOMPARE(restored.units(), layout.units());
        QCOMPARE(restored.margins(), layout.margins());
    }

    // A text that is not a page setup leaves the printer as it was.
    void unreadableTextChangesNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "landscape please";
        // These rows each break a single field of an otherwise complete text, so one bad field
        // must reject the whole text.
        QTest::newRow("unknown page size")
            << "page=9999;size=1,1,0;orientation=1;margins=1,1,1,1,0";
        QTest::newRow("margin not a number")
            << "page=5;size=148,210,0;orientation=1;margins=1,x,1,1,0";
        QTest::newRow("orientation missing") << "page=5;size=148,210,0;margins=1,1,1,1,0";
        QTest::newRow("unknown unit") << "page=5;size=148,210,0;orientation=1;margins=1,1,1,1,42";
    }
    void unreadableTextChangesNothing() {
        QFETCH(QString, text);
        const QPageLayout layout = layoutAfter(text.toStdString());
        QCOMPARE(layout.pageSize().id(), QPageSize::Letter);
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        // Margins are read in millimetres to match the 5 mm baseline whatever units the layout
        // holds.
        QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(5, 5, 5, 5));
    }
};

QTEST_MAIN(TestPageSetup)
#include "tst_pagesetup.moc"
