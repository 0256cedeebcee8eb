#pragma once
// What the program asks of the desktop and the network around it.

#include "Seam.h"

#include <QString>

namespace framework {

// Whether some network interface other than loopback is up and running.
extern Seam<bool()> IsConnected;
// The user's desktop folder, created if missing; empty when there is none.
extern Seam<QString()> DesktopFolder;
// Hands the file to the desktop, which opens it with its default application; false when
// the desktop could not.
extern Seam<bool(const QString& path)> OpenWithDesktop;

} // namespace framework
