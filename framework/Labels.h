#pragma once
// Helpers for labels placed in fixed boxes.

#include <QLabel>
#include <initializer_list>

namespace framework {

// The platform's fonts may be wider than a layout's boxes allow: shrinks the labels'
// common font until each one-line text fits the part of its box that lies inside the
// window, a centred text on both sides of its centre.
void FitText(std::initializer_list<QLabel*> labels);

// The text, shortened with an ellipsis where it would run past the window's right edge,
// so that a long number is never shown cut off as if it were a shorter one.
QString Elided(const QLabel* label, const QString& text);

} // namespace framework
