#include "MessageBox.h"

#include "MessageDialog.h"

#include <QApplication>
#include <QMessageBox>

namespace framework {

void InstallMessageBox() {
    MessageDialog::SetHandler([](const std::string& text) {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
                        QString::fromStdString(text), QMessageBox::Ok);
        // The text as it stands, never read as markup.
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    });
}

} // namespace framework
