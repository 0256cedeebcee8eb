#pragma once
// Helpers for texts placed in fixed boxes: labels, button captions and fields.

#include <QLabel>
#include <initializer_list>

namespace framework {

// The desktop's font may be larger than a layout's boxes allow: shrinks the controls'
// common font, from the size the layout gave them, until each stands whole, but not below
// 7 points. A label's readable text stands in the part of its box that lies inside the
// window (wrapped where the label wraps, a centred text on both sides of its centre), a
// button's caption in the room its frame leaves, and a line of a field's text in the
// field's height (it scrolls sideways). Called again after a text has changed.
void FitText(std::initializer_list<QWidget*> controls);

// The text without a closing line of punctuation alone (a lone "."): it carries nothing to
// read, and the layout's boxes were not made to show it.
QString ReadableText(const QString& text);

// Shows the text in the label, fitted; where even the smallest size cannot hold it,
// shortened with an ellipsis at the window's right edge, so that a long number is never
// shown cut off as if it were a shorter one.
void ShowFitted(QLabel* label, const QString& text);

} // namespace framework
