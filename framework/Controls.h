#pragma once
// Controls named and placed as a window's layout gives them, in the colours it gives them.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace framework {

// A label whose text is drawn in color (black unless told otherwise).
QLabel* MakeLabel(QWidget* window, const char* name, QRect geometry, QRgb color = 0x000000);
QPushButton* MakeButton(QWidget* window, const char* name, QRect geometry, const QString& caption);
// A white field with black text that takes text of any length, and shows its start while
// the keyboard is elsewhere.
QLineEdit* MakeField(QWidget* window, const char* name, QRect geometry);

// Whether the desktop's colour scheme is too dark for black text: black on its window
// colour has a contrast below 4.5:1.
bool DarkScheme();

void SetBold(QWidget* control);
void SetPointSize(QWidget* control, int points);

} // namespace framework
