#include "WindowParameters.h"

#include "framework/Controls.h"
#include "framework/Labels.h"
#include "framework/QtText.h"
#include "framework/Text.h"
#include "plot/Module1.h"
#include "plot/Window1.h"

#include <QScreen>

#include <algorithm>
#include <string>

namespace {

enum class Style { Regular, Bold, Small };
enum class Wrap { Single, Multiline };
enum class Shown { No, Yes };

using framework::text;
std::string text(const QLineEdit* field) {
    return field->text().toStdString();
}

// A field's text becomes a number by the same rule wherever it is stored; a value past
// the target's range saturates (or becomes an infinity) instead of being undefined.
void store(const QLineEdit* field, float& global) {
    global = single(Val(text(field)));
}
void store(const QLineEdit* field, std::int64_t& global) {
    global = integer(Val(text(field)));
}

template <class Number> void fill(QLineEdit* field, Number value) {
    field->setText(text(Str(value)));
}

QLabel* makeLabel(QWidget* window, const char* name, QRect geometry, const char* caption,
                  Style style, Qt::Alignment align, Wrap wrap, Shown shown,
                  QRgb color = framework::black) {
    auto* label = framework::MakeLabel(window, name, geometry, color);
    label->setText(QString::fromUtf8(caption));
    if (style == Style::Bold) framework::SetBold(label);
    if (style == Style::Small) framework::SetPointSize(label, 10);
    // Wrapped text starts at the top of its box so that a long text is cut at the bottom.
    if (!(align & Qt::AlignVertical_Mask))
        align |= wrap == Wrap::Multiline ? Qt::AlignTop : Qt::AlignVCenter;
    label->setAlignment(align);
    label->setWordWrap(wrap == Wrap::Multiline);
    label->setVisible(shown == Shown::Yes);
    return label;
}

QLineEdit* makeField(QWidget* window, const char* name, QRect geometry, Shown shown) {
    auto* field = framework::MakeField(window, name, geometry);
    field->setVisible(shown == Shown::Yes);
    return field;
}

} // namespace

// What tells the three spin-system buttons apart.
struct WindowParameters::SpinSystem {
    const char* name;
    void (*calculate)();
    QPushButton* WindowParameters::*button;
    QLabel* WindowParameters::*hint;
    bool showsCouplings; // the AA'XX' controls
};

const WindowParameters::SpinSystem WindowParameters::spinSystems[3] = {
    {"AB", &Module1::AB, &WindowParameters::PushButton1, &WindowParameters::Label17, false},
    {"ABB", &Module1::ABB, &WindowParameters::PushButton2, &WindowParameters::Label18, false},
    {"AA'XX'", &Module1::AAXX, &WindowParameters::PushButton3, &WindowParameters::Label19, true},
};

WindowParameters::WindowParameters() {
    setWindowTitle("Parameters");
    setFixedSize(480, 380);
    KeepLightGround();
    // Event_Opening places it beside the plot window.

    constexpr auto left = Qt::AlignLeft;
    constexpr auto right = Qt::AlignRight;
    // The hints sit low in their boxes: the AB and ABB buttons above them grow to 30
    // pixels when the window opens and reach into the boxes.
    constexpr auto centre = Qt::AlignHCenter | Qt::AlignBottom;
    using enum Style;
    using enum Wrap;
    using enum Shown;

    Label1 = makeLabel(this, "Label1", {10, 5, 460, 20},
                       "Chemical shifts for proton magnetic resonance range over about 12 ppm.",
                       Regular, left, Multiline, Yes);
    PushButton1 = framework::MakeButton(this, "PushButton1", {253, 272, 60, 20}, "AB");
    PushButton1->setDefault(true);
    textfield1 = makeField(this, "textfield1", {252, 30, 80, 22}, Yes);
    Label2 = makeLabel(this, "Label2", {10, 30, 230, 20}, "Difference in chemical shift (ppm)?",
                       Bold, right, Single, Yes);
    PushButton2 = framework::MakeButton(this, "PushButton2", {328, 272, 60, 20}, "ABB");
    Label4 = makeLabel(this, "Label4", {10, 104, 230, 20}, "Coupling constant (Hz)?", Bold, right,
                       Single, Yes);
    textfield3 = makeField(this, "textfield3", {252, 178, 80, 22}, Yes);
    Label5 = makeLabel(this, "Label5", {10, 140, 457, 40},
                       "Depending on the magnetic field, NMR spectrometers \n"
                       "operate from 40 to 900 MHz to achieve resonance.\n.",
                       Regular, left, Multiline, Yes);
    Label3 = makeLabel(this, "Label3", {10, 65, 340, 40},
                       "Proton proton coupling constants rarely exceed 20 Hz. \n"
                       "Normal H-C-C-H coupling is 7 Hz.",
                       Regular, left, Multiline, Yes);
    textfield2 = makeField(this, "textfield2", {252, 104, 80, 22}, Yes);
    Label6 = makeLabel(this, "Label6", {10, 178, 230, 20}, "Instrument Frequency (MHz)?", Bold,
                       right, Single, Yes);
    textfield4 = makeField(this, "textfield4", {252, 234, 80, 22}, Yes);
    Label8 = makeLabel(this, "Label8", {10, 234, 230, 20}, "Spectral scan width (ppm)?", Bold,
                       right, Single, Yes);
    Label9 = makeLabel(this, "Label9", {10, 212, 460, 20},
                       "The width chosen should be larger than the chemical shift difference.",
                       Regular, left, Multiline, Yes);
    Label10 = makeLabel(this, "Label10", {10, 266, 240, 40},
                        "Press a button (or press return) \nto update the plot.", Regular, left,
                        Multiline, Yes);
    PushButton3 = framework::MakeButton(this, "PushButton3", {403, 272, 60, 20}, "AA'XX'");
    TextField5 = makeField(this, "TextField5", {389, 62, 80, 22}, No);
    TextField7 = makeField(this, "TextField7", {389, 108, 80, 22}, No);
    Label11 = makeLabel(this, "Label11", {340, 30, 123, 20}, "Assumed large", Bold, left, Single,
                        No, framework::red);
    Label12 = makeLabel(this, "Label12", {358, 64, 30, 20}, "AA'", Regular, right, Multiline, No);
    Label14 =
        makeLabel(this, "Label14", {333, 110, 55, 20}, "AX'=A'X", Regular, right, Multiline, No);
    Label13 = makeLabel(this, "Label13", {358, 87, 30, 20}, "XX'", Regular, right, Multiline, No);
    TextField6 = makeField(this, "TextField6", {389, 85, 80, 22}, No);
    Label15 =
        makeLabel(this, "Label15", {371, 177, 100, 20}, "\u2206v/J =", Regular, left, Single, Yes);

    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName("Slider1");
    Slider1->setGeometry(151, 357, 309, 23);
    Slider1->setRange(0, 100);
    Slider1->setValue(0);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(20);
    // The value is reported once the thumb is let go, not while it is dragged.
    Slider1->setTracking(false);

    Label16 =
        makeLabel(this, "Label16", {20, 352, 119, 20}, "Line width?", Bold, right, Single, Yes);
    Label18 = makeLabel(this, "Label18", {304, 294, 109, 15}, "(keyboard = enter)", Small, centre,
                        Single, No);
    Label19 = makeLabel(this, "Label19", {379, 294, 109, 15}, "(keyboard = enter)", Small, centre,
                        Single, No);
    Label17 = makeLabel(this, "Label17", {229, 294, 109, 15}, "(keyboard = enter)", Small, centre,
                        Single, No);
    Label20 = makeLabel(this, "Label20", {10, 312, 450, 40},
                        "Line widths in real spectra are inversely related to the lifetime of the "
                        "excited state due to the Heisenberg uncertainty principle.",
                        Regular, left, Multiline, Yes);

    framework::FitText({Label1, Label3, Label5, Label9, Label10, Label20});
    framework::FitText({Label2, Label4, Label6, Label8, Label16});
    framework::FitText({Label11});
    framework::FitText({Label12, Label13, Label14});
    framework::FitText({Label17, Label18, Label19});
    framework::FitText(
        {textfield1, textfield2, textfield3, textfield4, TextField5, TextField6, TextField7});

    // The buttons come first although they stand below the fields.
    QWidget* const order[] = {PushButton1, PushButton2, PushButton3, textfield1,
                              textfield2,  textfield3,  textfield4,  TextField5,
                              TextField6,  TextField7,  Slider1};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // Bound only now, so that the layout's empty field texts never reach the handlers.
    connect(PushButton1, &QPushButton::clicked, this, &WindowParameters::PushButton1_Pressed);
    connect(textfield1, &QLineEdit::textChanged, this, &WindowParameters::textfield1_TextChanged);
    connect(PushButton2, &QPushButton::clicked, this, &WindowParameters::PushButton2_Pressed);
    connect(textfield3, &QLineEdit::textChanged, this, &WindowParameters::textfield3_TextChanged);
    connect(textfield2, &QLineEdit::textChanged, this, &WindowParameters::textfield2_TextChanged);
    connect(PushButton3, &QPushButton::clicked, this, &WindowParameters::PushButton3_Pressed);
    connect(Slider1, &QSlider::valueChanged, this, &WindowParameters::Slider1_ValueChanged);
}

void WindowParameters::PushButton1_Pressed() {
    SpinSystem_Pressed(spinSystems[0]);
}
void WindowParameters::PushButton2_Pressed() {
    SpinSystem_Pressed(spinSystems[1]);
}
void WindowParameters::PushButton3_Pressed() {
    SpinSystem_Pressed(spinSystems[2]);
}

void WindowParameters::SpinSystem_Pressed(const SpinSystem& chosen) {
    framework::accessor<Window1>().setWindowTitle(text(std::string(chosen.name) + " NMR spectrum"));

    // All seven, the hidden AA'XX' couplings too.
    StoreFields();
    store(TextField5, Module1::JCOUPLEAAPRIME);
    store(TextField6, Module1::JCOUPLEXXPRIME);
    store(TextField7, Module1::JCOUPLEAXPRIME);
    chosen.calculate();

    for (const SpinSystem& system : spinSystems) {
        (this->*system.button)->setDefault(&system == &chosen);
        (this->*system.hint)->setVisible(&system == &chosen);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{Label11, Label12, Label13, Label14,
                                                            TextField5, TextField6, TextField7})
        control->setVisible(chosen.showsCouplings);

    ShowRatio();
    (this->*chosen.button)->setFocus();
    framework::accessor<Window1>().Refresh();
}

// Editing only stores and updates the ratio: the plot follows a button press.
void WindowParameters::textfield1_TextChanged() {
    store(textfield1, Module1::CSD);
    ShowRatio();
}

void WindowParameters::textfield2_TextChanged() {
    store(textfield2, Module1::JCOUPLE);
    ShowRatio();
}

void WindowParameters::textfield3_TextChanged() {
    store(textfield3, Module1::MHZ);
    ShowRatio();
}

void WindowParameters::Slider1_ValueChanged() {
    Module1::s = static_cast<float>(Slider1->value());
    framework::accessor<Window1>().Refresh();
}

void WindowParameters::Event_Opening() {
    using namespace Module1;
    PushButton1->resize(PushButton1->width(), 30);
    PushButton2->resize(PushButton2->width(), 30);
    framework::FitText({PushButton1, PushButton2, PushButton3});

    fill(textfield1, CSD);
    fill(textfield2, JCOUPLE);
    fill(textfield3, MHZ);
    fill(textfield4, SPECWIDTH);
    fill(TextField5, JCOUPLEAAPRIME);
    fill(TextField6, JCOUPLEXXPRIME);
    fill(TextField7, JCOUPLEAXPRIME);
    ShowRatio();

    // Level with the plot window and beside it, but never starting further right than one
    // window width (plus the gap) from the right edge of the plot's monitor; then onto that
    // monitor, which a window level with the plot misses where the user has moved the
    // plot low or across monitors. Edges are those of the frames, as the user sees them.
    const Window1& plot = framework::accessor<Window1>();
    const std::int64_t plotRight = std::int64_t{plot.Left()} + plot.OuterWidth();
    const QScreen* monitor = plot.Monitor();
    const QRect screen = monitor ? monitor->geometry() : QRect();
    const double limit = monitor ? double(std::int64_t{screen.x()} + screen.width() - OuterWidth())
                                 : double(plotRight);
    PlaceAt(monitor, {static_cast<int>(integer(Min(double(plotRight), limit) + 10)), plot.y()});
}

// The four main fields are kept; the AA'XX' couplings keep the values of the last press.
void WindowParameters::Event_Closing() {
    StoreFields();
}

// While the window is active the hint shows under the button that Return would press.
void WindowParameters::Event_Activated() {
    for (const SpinSystem& system : spinSystems)
        (this->*system.hint)->setVisible((this->*system.button)->isDefault());
}

void WindowParameters::Event_Deactivated() {
    for (const SpinSystem& system : spinSystems) (this->*system.hint)->hide();
}

void WindowParameters::StoreFields() {
    store(textfield1, Module1::CSD);
    store(textfield2, Module1::JCOUPLE);
    store(textfield3, Module1::MHZ);
    store(textfield4, Module1::SPECWIDTH);
}

void WindowParameters::ShowRatio() {
    using namespace Module1;
    const double ratio = double(CSD) * double(MHZ) / double(JCOUPLE);
    framework::ShowFitted(Label15, text("\u2206v/J = " + Format(ratio, "##")));
}
