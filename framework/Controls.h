#pragma once
// Controls named and placed as a window's layout gives them. Their colours are set, not
// taken from the desktop, so that a dark desktop theme leaves the program readable.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace framework {

// A label whose text is drawn in color (black unless told otherwise).
QLabel* MakeLabel(QWidget* window, const char* name, QRect geometry, QRgb color = 0x000000);
QPushButton* MakeButton(QWidget* window, const char* name, QRect geometry, const QString& caption);
// A white field with black text that takes text of any length.
QLineEdit* MakeField(QWidget* window, const char* name, QRect geometry);

void SetBold(QWidget* control);
void SetPointSize(QWidget* control, int points);

} // namespace framework
