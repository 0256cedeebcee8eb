#include "Controls.h"

#include <QFocusEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace framework {

namespace {

void setColor(QWidget* control, QPalette::ColorRole role, QRgb color) {
    QPalette palette = control->palette();
    palette.setColor(role, QColor(color));
    control->setPalette(palette);
}

template <class Control> Control* make(QWidget* window, const char* name, QRect geometry) {
    auto* control = new Control(window);
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

// The relative luminance of the web's accessibility guidelines.
double luminance(QColor colour) {
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// A field too narrow for its text shows the text's start whenever the keyboard is not in
// it: where the user left it, and where the program filled it in. Left for a menu or
// another window, it keeps its place for the user's return.
class Field : public QLineEdit {
public:
    explicit Field(QWidget* parent) : QLineEdit(parent) {
        connect(this, &QLineEdit::textChanged, this, [this] {
            if (!hasFocus()) home(false);
        });
    }

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        if (event->reason() != Qt::ActiveWindowFocusReason &&
            event->reason() != Qt::PopupFocusReason)
            home(false);
    }
};

} // namespace

QLabel* MakeLabel(QWidget* window, const char* name, QRect geometry, QRgb color) {
    auto* label = make<QLabel>(window, name, geometry);
    setColor(label, QPalette::WindowText, color);
    return label;
}

QPushButton* MakeButton(QWidget* window, const char* name, QRect geometry, const QString& caption) {
    auto* button = make<QPushButton>(window, name, geometry);
    button->setText(caption);
    return button;
}

QLineEdit* MakeField(QWidget* window, const char* name, QRect geometry) {
    QLineEdit* field = make<Field>(window, name, geometry);
    setColor(field, QPalette::Base, 0xFFFFFF);
    setColor(field, QPalette::Text, 0x000000);
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

double Contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool Reads(QColor text, QColor ground) {
    constexpr double forText = 4.5, forBold = 3;
    return Contrast(text, ground) >= (Contrast(text, Qt::white) >= forText ? forText : forBold);
}

bool LabelColoursRead(QColor ground) {
    return Reads(QColor(black), ground) && Reads(QColor(red), ground);
}

void SetBold(QWidget* control) {
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
}

void SetPointSize(QWidget* control, int points) {
    QFont font = control->font();
    font.setPointSize(points);
    control->setFont(font);
}

} // namespace framework
