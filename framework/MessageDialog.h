#pragma once
// The message box, behind a replaceable handler so that code without a GUI can report.

#include <functional>
#include <string>
#include <vector>

namespace MessageDialog {

// Shows the text to the user through the installed handler; without one it does nothing.
// While a Hold is alive, the text is only noted there.
void Show(const std::string& text);
// Installs the handler (an empty one removes it).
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
