#pragma once
// The message box, behind a replaceable handler so that code without a GUI can report.

#include "Seam.h"

#include <functional>
#include <string>
#include <vector>

namespace MessageDialog {

// Shows the text to the user through Handler. While a Hold is alive, the text is only
// noted there.
void Show(const std::string& text);
// Shows each text in turn, as held by a Hold.
void Show(const std::vector<std::string>& texts);

// Where Show sends a text. Its real path is the handler the program installs at start-up
// (its message box); without one, nothing. A test replaces it while a Replacement lives.
extern framework::Seam<void(const std::string&)> Handler;
// Installs the program's handler (an empty one removes it).
void SetHandler(std::function<void(const std::string&)> handler);

// Collects what Show is given while it lives, each text once and in order, instead of
// passing it to the handler: for code running where no box may open, such as a paint.
// Whoever holds the texts shows them later. Holds nest; the innermost one collects.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    const std::vector<std::string>& Texts() const { return texts; }

private:
    friend void Show(const std::string& text);
    Hold* outer;
    std::vector<std::string> texts;
};

} // namespace MessageDialog
