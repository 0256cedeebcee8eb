#include "WholeFile.h"

#include <QSaveFile>

namespace framework {

QString WriteWholeFile(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    // Unbuffered, so that every write reaches the system here and its failure shows below,
    // not in a flush whose short write Qt reports without the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    if (!WriteAll(file, contents) || !file.commit()) return file.errorString();
    return {};
}

bool WriteAll(QIODevice& file, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

} // namespace framework
