#pragma once
// Helpers for labels placed in fixed boxes.

#include <QLabel>
#include <initializer_list>

namespace framework {

// The desktop's font may be larger than a layout's boxes allow: shrinks the labels' common
// font, from the size the layout gave them, until each readable text stands whole in the
// part of its box that lies inside the window (wrapped where the label wraps, a centred
// text on both sides of its centre), but not below 7 points. Called again after a label's
// text has changed.
void FitText(std::initializer_list<QLabel*> labels);

// The text without a closing line of punctuation alone (a lone "."): it carries nothing to
// read, and the layout's boxes were not made to show it.
QString ReadableText(const QString& text);

// The text, shortened with an ellipsis where it would run past the window's right edge,
// so that a long number is never shown cut off as if it were a shorter one.
QString Elided(const QLabel* label, const QString& text);

} // namespace framework
