#include "Labels.h"

#include <QFontMetricsF>

#include <algorithm>

namespace framework {

void FitText(std::initializer_list<QLabel*> labels) {
    constexpr double smallest = 6;
    const auto fits = [](const QLabel* label, const QFont& font) {
        const QFontMetricsF metrics(font);
        const QRectF box = label->geometry();
        const QRectF shown = box & QRectF(label->parentWidget()->rect());
        double room = shown.width();
        if (label->alignment() & Qt::AlignHCenter)
            room = 2 * std::min(box.center().x() - shown.left(), shown.right() - box.center().x());
        return metrics.horizontalAdvance(label->text()) <= room && metrics.height() <= box.height();
    };
    QFont font = (*labels.begin())->font();
    while (font.pointSizeF() > smallest &&
           !std::all_of(labels.begin(), labels.end(),
                        [&](const QLabel* label) { return fits(label, font); }))
        font.setPointSizeF(font.pointSizeF() - 0.5);
    for (QLabel* label : labels) label->setFont(font);
}

QString Elided(const QLabel* label, const QString& text) {
    const QRect shown = label->geometry() & label->parentWidget()->rect();
    return label->fontMetrics().elidedText(text, Qt::ElideRight, shown.width());
}

} // namespace framework
