#pragma once
// A printer's page setup (page size, orientation, margins) as one line of text, kept
// between print commands and handed back to the next page-setup dialog.

#include <string>

class QPrinter;

namespace framework {

std::string PageSetupText(const QPrinter& printer);
// Applies a text made by PageSetupText; a text it cannot read changes nothing.
void ApplyPageSetupText(QPrinter& printer, const std::string& text);

} // namespace framework
