#pragma once
// Controls named and placed as a window's layout gives them, in the colours it gives them.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace framework {

// The colours the layouts give their labels, chosen for a light ground: black, and red for
// a hint.
inline constexpr QRgb black = 0x000000, red = 0xFF0000;

// A label whose text is drawn in color.
QLabel* MakeLabel(QWidget* window, const char* name, QRect geometry, QRgb color = black);
QPushButton* MakeButton(QWidget* window, const char* name, QRect geometry, const QString& caption);
// A white field with black text that takes text of any length, and shows its start while
// the keyboard is elsewhere.
QLineEdit* MakeField(QWidget* window, const char* name, QRect geometry);

// The contrast ratio of the web's accessibility guidelines between two colours, 1 to 21.
double Contrast(QColor a, QColor b);
// Whether text of this colour reads on the ground: at the 4.5:1 contrast the web's
// accessibility guidelines ask of text, or, for a colour that even white cannot hold to that
// (a pure red stands at 4.0:1), at the 3:1 they ask of bold text and controls. Held to 4.5:1,
// such a colour would read on no ground: the layout's red hint is bold, and stands at 3.5:1
// on the light grounds of Qt's, KDE's and GNOME's schemes.
bool Reads(QColor text, QColor ground);
// Whether each colour the layouts give their labels reads on the ground.
bool LabelColoursRead(QColor ground);

void SetBold(QWidget* control);
void SetPointSize(QWidget* control, int points);

} // namespace framework
