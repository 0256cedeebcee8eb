/*
 * Turns a printer's page layout into a line of key=value entries and back. Reading checks each
 * entry's presence, number form and range before building a QPageSize and a QPageLayout. It
 * changes the printer only when both are valid, so a damaged text leaves the setup as it was.
 */
#include "PageSetup.h"

#include <QHash>
#include <QPageLayout>
#include <QPrinter>
#include <QStringList>

// The form: "page=<size id>;size=<width>,<height>,<unit>;orientation=<0|1>;
// margins=<left>,<top>,<right>,<bottom>,<unit>", numbers in the C locale. The size is kept
// beside the id so that a custom page survives too.

namespace framework {

namespace {

QString number(double value) {
    return QString::number(value, 'g', 17);
}

// The numbers of one entry, or an empty list when one of them is not a number.
QList<double> numbers(const QString& entry) {
    QList<double> values;
    for (const QString& field : entry.split(',')) {
        bool ok = false;
        values << field.toDouble(&ok);
        // One bad field voids the entry, so the count check below rejects the text; an absent
        // entry arrives as an empty string and fails the same way.
        if (!ok) return {};
    }
    return values;
}

} // namespace

std::string PageSetupText(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const QPageSize page = layout.pageSize();
    const QSizeF size = page.definitionSize();
    const QMarginsF margins = layout.margins();
    const QString text =
        QStringLiteral("page=%1;size=%2,%3,%4;orientation=%5;margins=%6,%7,%8,%9,%10")
            .arg(int(page.id()))
            .arg(number(size.width()), number(size.height()))
            .arg(int(page.definitionUnits()))
            .arg(int(layout.orientation()))
            .arg(number(margins.left()), number(margins.top()), number(margins.right()),
                 number(margins.bottom()))
            .arg(int(layout.units()));
    return text.toStdString();
}

void ApplyPageSetupText(QPrinter& printer, const std::string& text) {
    QHash<QString, QString> entries;
    for (const QString& entry : QString::fromStdString(text).split(';'))
        entries.insert(entry.section('=', 0, 0), entry.section('=', 1));

    bool idRead = false;
    bool orientationRead = false;
    const int id = entries.value("page").toInt(&idRead);
    const QList<double> size = numbers(entries.value("size"));
    const int orientation = entries.value("orientation").toInt(&orientationRead);
    const QList<double> margins = numbers(entries.value("margins"));
    // Unit codes are checked against the enums' first and last values, so that no cast below gets
    // a value outside its enum.
    const bool readable =
        idRead && orientationRead && id >= 0 && id <= QPageSize::LastPageSize && size.size() == 3 &&
        size[2] >= int(QPageSize::Millimeter) && size[2] <= int(QPageSize::Cicero) &&
        (orientation == QPageLayout::Portrait || orientation == QPageLayout::Landscape) &&
        margins.size() == 5 && margins[4] >= int(QPageLayout::Millimeter) &&
        margins[4] <= int(QPageLayout::Cicero);
    if (!readable) return;

    // Only a custom page is built from the stored numbers; a standard id brings its own size.
    const QPageSize page = id == QPageSize::Custom
                               ? QPageSize(QSizeF(size[0], size[1]), QPageSize::Unit(int(size[2])))
                               : QPageSize(QPageSize::PageSizeId(id));
    if (!page.isValid()) return;
    const QPageLayout layout(page, QPageLayout::Orientation(orientation),
                             QMarginsF(margins[0], margins[1], margins[2], margins[3]),
                             QPageLayout::Unit(int(margins[4])));
    if (layout.isValid()) printer.setPageLayout(layout);
}

} // namespace framework
