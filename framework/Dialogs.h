#pragma once
// The dialogs and the clock of the print and save commands.

#include "Seam.h"

#include <QDateTime>
#include <QString>

#include <string>

class QPrinter;

namespace framework {

// The page-setup dialog for printer; true when the user confirmed it.
extern Seam<bool(QPrinter& printer)> ShowPageSetupDialog;
// The print dialog for printer; true when the user chose to print.
extern Seam<bool(QPrinter& printer)> ShowPrintDialog;
// The save-file dialog with a filter such as "PNG image (*.png)" and the proposed file;
// the chosen path, or empty when cancelled.
extern Seam<QString(const QString& filter, const QString& proposedPath)> ShowSaveFileDialog;
// The current local date and time.
extern Seam<QDateTime()> Now;

// The save-file dialog for the registered file type of that name ("image/png"), proposing
// defaultName in the user's pictures folder (the home folder where there is none).
QString SaveFileDialog(const std::string& fileType, const QString& defaultName);

} // namespace framework
