/*
 * Fills the intro window with the program's description and version, then brings it to the front.
 * App::Event_Opening calls it last during start-up, after the defaults are set and the canvas size
 * is read. It sets Module1's shared version and websource first, because the version label is
 * built from version.
 */
#include "About.h"

#include "App.h"
#include "WindowIntro.h"
#include "framework/Labels.h"
#include "plot/Module1.h"

namespace Module1 {

void about() {
    version = "1.61 December 31, 2021";
    websource = "https://corvane.example.org/classes/programs/";

    const std::string description =
        "This program plots NMR line spectra for type AB, ABB, and AA'XX' coupling. "
        "Vary the chemical shift difference, coupling constant, line widths and "
        "instrument frequency to find the conditions necessary for first-order spectra "
        "(1:1 doublets, 1:2:1 triplets). For example, what should the relative sizes "
        "of the coupling constant and the chemical shift difference be?  Does a "
        "higher frequency instrument give a more first-order spectrum? " +
        CR + CR +
        "An AB spectrum is that for two protons with different chemical shifts. "
        "An ABB spectrum is that for three protons where two have the same chemical shift. "
        "An AA'XX' spectrum lacks magnetic equivalence due to different spatial relations between "
        "set members so there can be additional coupling.";

    auto& intro = framework::accessor<WindowIntro>();
    intro.Label2->setText(QString::fromStdString(description));
    // Fitting comes after setText because FitText measures the text the label holds at that
    // moment.
    framework::FitText({intro.Label2});
    // The dark-mode line is never added: this platform reports no dark mode.
    const std::string label = std::string(App::Copyright) + CR + "Version " + version +
                              "  (64 bit) HiDPI." + CR + CR + ".";
    intro.Label3->setText(QString::fromStdString(label));
    framework::FitText({intro.Label3});
    intro.ShowInFront();
}

} // namespace Module1
