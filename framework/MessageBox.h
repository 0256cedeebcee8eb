#pragma once
// The program's message box: MessageDialog::Show then opens a modal box titled with the
// application's name and waits until the user closes it.

namespace framework {
void InstallMessageBox();
} // namespace framework
