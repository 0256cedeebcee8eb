#pragma once
// The message box, behind a replaceable handler so that code without a GUI can report.

#include <functional>
#include <string>

namespace MessageDialog {

// Shows the text to the user through the installed handler; without one it does nothing.
void Show(const std::string& text);
// Installs the handler (an empty one removes it).
void SetHandler(std::function<void(const std::string&)> handler);

} // namespace MessageDialog
