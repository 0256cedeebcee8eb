#include "WholeFile.h"

#include <QSaveFile>

namespace framework {

QString WriteWholeFile(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    // Unbuffered, so that every write reaches the system here and its failure shows below,
    // not in a flush whose short write Qt reports without the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    // A write the system takes only in part (the disk filling up on the way) reports no
    // error; writing the rest again makes the system name the reason.
    for (qint64 written = 0; written < contents.size();) {
        const qint64 taken = file.write(contents.constData() + written, contents.size() - written);
        if (taken <= 0) return file.errorString();
        written += taken;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

} // namespace framework
