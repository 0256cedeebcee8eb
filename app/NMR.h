#pragma once
// The intro picture, the file "NMR.png" shipped with the program.

#include "framework/Seam.h"

#include <QImage>
#include <QStringList>

// The picture, read on first use and kept for the rest of the run; a null image while no
// folder holds a readable one, in which case the next call looks again.
QImage NMR();

// The folders NMR() searches, in order: beside the executable, the installed data folder,
// and the data folder relative to the executable (an install moved with --prefix).
// A picture read from other folders than these is read again.
extern framework::Seam<QStringList()> NMRFolders;
