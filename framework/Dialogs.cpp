/*
 * Wraps Qt's page-setup, print and save dialogs, and the clock, in seams so each can be replaced;
 * the save benchmark, for instance, answers the save dialog at once. Every modal dialog is
 * parented to the active window. SaveFileDialog builds its filter from the registered file type
 * and proposes a path in the pictures folder.
 */
#include "Dialogs.h"

#include "FileTypes.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace framework {

Seam<bool(QPrinter&)> ShowPageSetupDialog([](QPrinter& printer) {
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
});

Seam<bool(QPrinter&)> ShowPrintDialog([](QPrinter& printer) {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
});

Seam<QString(const QString&, const QString&)> ShowSaveFileDialog([](const QString& filter,
                                                                    const QString& proposedPath) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), proposedPath,
                                        filter);
});

Seam<QDateTime()> Now([] { return QDateTime::currentDateTime(); });

namespace {

// "image/png" with the extension "png" reads "PNG image (*.png)".
QString filterFor(const FileTypes::FileType& type) {
    const QString name = QString::fromStdString(type.Name);
    QStringList patterns;
    for (const std::string& extension : type.Extensions)
        patterns << "*." + QString::fromStdString(extension);
    // The kind is the part before the slash, so "image/png" gives "image". Joined with the
    // upper-cased first extension, this makes "PNG image". A type with no extensions shows its
    // full name and an empty pattern list: "image/png ()".
    const QString kind = name.section('/', 0, 0);
    const QString description =
        type.Extensions.empty()
            ? name
            : QString::fromStdString(type.Extensions.front()).toUpper() + ' ' + kind;
    return description + " (" + patterns.join(' ') + ')';
}

QString proposedFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

QString SaveFileDialog(const std::string& fileType, const QString& defaultName) {
    const FileTypes::FileType* type = FileTypes::Find(fileType);
    // A type that was never registered gives an empty filter, and the dialog then offers no file
    // type choice.
    return ShowSaveFileDialog(type ? filterFor(*type) : QString(),
                              QDir(proposedFolder()).filePath(defaultName));
}

} // namespace framework
