/*
 * Finds the intro picture by trying each folder in NMRFolders' order. It caches the first image
 * that loads, together with the folder list it was read from.
 */
#include "NMR.h"

#include <QCoreApplication>
#include <QDir>

framework::Seam<QStringList()> NMRFolders([] {
    // The executable's folder is known only once the application object exists.
    static const QStringList folders = [] {
        const QString beside = QCoreApplication::applicationDirPath();
        return QStringList{beside, QStringLiteral(CORVANE_DATADIR),
                           QDir(beside).filePath(QStringLiteral(CORVANE_DATADIR_FROM_BIN))};
    }();
    return folders;
});

QImage NMR() {
    static QImage picture;
    static QStringList readFrom;
    const QStringList folders = NMRFolders();
    // A cached picture is reused only while the folder list is unchanged; replacing NMRFolders
    // makes the search run again.
    if (!picture.isNull() && folders == readFrom) return picture;
    // Clearing first means a failed search returns a null image rather than the previous one.
    picture = QImage();
    for (const QString& folder : folders) {
        QImage found(QDir(folder).filePath(QStringLiteral("NMR.png")));
        if (!found.isNull()) {
            picture = found;
            readFrom = folders;
            break;
        }
    }
    return picture;
}
