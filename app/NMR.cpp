#include "NMR.h"

#include <QCoreApplication>
#include <QDir>

#include <optional>

namespace {

QImage& pic() {
    static QImage picture;
    return picture;
}

std::optional<QStringList>& folders() {
    static std::optional<QStringList> list;
    return list;
}

} // namespace

QStringList NMRFolders() {
    if (!folders()) {
        // The executable's folder is known only once the application object exists.
        const QString beside = QCoreApplication::applicationDirPath();
        folders() = QStringList{beside, QStringLiteral(CORVANE_DATADIR),
                                QDir(beside).filePath(QStringLiteral(CORVANE_DATADIR_FROM_BIN))};
    }
    return *folders();
}

void SetNMRFolders(const QStringList& list) {
    folders() = list;
    pic() = QImage();
}

QImage NMR() {
    if (!pic().isNull()) return pic();
    for (const QString& folder : NMRFolders()) {
        QImage picture(QDir(folder).filePath(QStringLiteral("NMR.png")));
        if (!picture.isNull()) {
            pic() = picture;
            break;
        }
    }
    return pic();
}
