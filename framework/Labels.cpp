/*
 * Shrinks the font of a group of controls in half-point steps until each one fits its text,
 * stopping at 7 points. All the controls then get that one font. Each fitting starts from the font
 * saved under layoutFont on the first call, so later fits after a text change can grow back as
 * well as shrink. Labels, buttons and line edits each have their own test, and any other widget
 * always fits.
 */
#include "Labels.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>

#include <algorithm>

namespace framework {

namespace {

// Where a control keeps the font its layout gave it, the size each fitting starts from.
constexpr char layoutFont[] = "layoutFont";

bool labelFits(const QLabel* label, const QFont& font) {
    const QRectF box = label->geometry();
    // Only the part of the label inside its parent counts, so a label running past the window's
    // edge has less room.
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

bool captionFits(const QPushButton* button, const QFont& font) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QRectF room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSizeF needed = QFontMetricsF(font).size(Qt::TextSingleLine, button->text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

bool lineFits(const QLineEdit* field, const QFont& font) {
    const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                      nullptr, field)
                                        : 0;
    // A field needs only its line height inside the frame, because a line edit scrolls text that
    // is too wide.
    return QFontMetricsF(font).height() <= field->height() - 2 * frame;
}

bool fits(const QWidget* control, const QFont& font) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return labelFits(label, font);
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return captionFits(button, font);
    if (const auto* field = qobject_cast<const QLineEdit*>(control)) return lineFits(field, font);
    return true;
}

} // namespace

void FitText(std::initializer_list<QWidget*> controls) {
    constexpr double smallest = 7;
    QWidget* first = *controls.begin();
    if (!first->property(layoutFont).isValid())
        for (QWidget* control : controls) control->setProperty(layoutFont, control->font());
    QFont font = first->property(layoutFont).value<QFont>();
    while (font.pointSizeF() > smallest &&
           !std::all_of(controls.begin(), controls.end(),
                        [&](const QWidget* control) { return fits(control, font); }))
        font.setPointSizeF(std::max(font.pointSizeF() - 0.5, smallest));
    for (QWidget* control : controls) control->setFont(font);
}

QString ReadableText(const QString& text) {
    QStringList lines = text.split('\n');
    const auto hasWords = [](const QString& line) {
        return std::any_of(line.begin(), line.end(), [](QChar c) { return c.isLetterOrNumber(); });
    };
    while (lines.size() > 1 && !hasWords(lines.last())) lines.removeLast();
    return lines.join('\n');
}

void ShowFitted(QLabel* label, const QString& text) {
    label->setText(text);
    FitText({label});
    const QRect shown = label->geometry() & label->parentWidget()->rect();
    // Whatever still overflows at the fitted size is cut with an ellipsis to the visible width.
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, shown.width()));
}

} // namespace framework
