#include "Labels.h"

#include <QFontMetricsF>

#include <algorithm>

namespace framework {

namespace {

// Where a label keeps the font its layout gave it, the size each fitting starts from.
constexpr char layoutFont[] = "layoutFont";

bool fits(const QLabel* label, const QFont& font) {
    const QRectF box = label->geometry();
    const QRectF shown = box & QRectF(label->parentWidget()->rect());
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRectF needed = QFontMetricsF(font).boundingRect(QRectF(QPointF(0, 0), box.size()), flags,
                                                           ReadableText(label->text()));
    // A centred text has to fit on both sides of its centre.
    double room = shown.width();
    if (label->alignment() & Qt::AlignHCenter)
        room = 2 * std::min(box.center().x() - shown.left(), shown.right() - box.center().x());
    return needed.width() <= room && needed.height() <= shown.height();
}

} // namespace

void FitText(std::initializer_list<QLabel*> labels) {
    constexpr double smallest = 7;
    QLabel* first = *labels.begin();
    if (!first->property(layoutFont).isValid())
        for (QLabel* label : labels) label->setProperty(layoutFont, label->font());
    QFont font = first->property(layoutFont).value<QFont>();
    while (font.pointSizeF() > smallest &&
           !std::all_of(labels.begin(), labels.end(),
                        [&](const QLabel* label) { return fits(label, font); }))
        font.setPointSizeF(std::max(font.pointSizeF() - 0.5, smallest));
    for (QLabel* label : labels) label->setFont(font);
}

QString ReadableText(const QString& text) {
    QStringList lines = text.split('\n');
    const auto hasWords = [](const QString& line) {
        return std::any_of(line.begin(), line.end(), [](QChar c) { return c.isLetterOrNumber(); });
    };
    while (lines.size() > 1 && !hasWords(lines.last())) lines.removeLast();
    return lines.join('\n');
}

QString Elided(const QLabel* label, const QString& text) {
    const QRect shown = label->geometry() & label->parentWidget()->rect();
    return label->fontMetrics().elidedText(text, Qt::ElideRight, shown.width());
}

} // namespace framework
