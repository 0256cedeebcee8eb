#pragma once
// Writing a file in full or not at all.

#include <QByteArray>
#include <QString>

namespace framework {

// Writes contents to path through a temporary file beside it, which takes the file's place
// only once every byte is on disk: a failure (a full disk, a missing folder, a file-size
// limit) leaves an existing file as it was. Returns the system's reason for a failure, such
// as "No space left on device", and an empty text when the file was written.
QString WriteWholeFile(const QString& path, const QByteArray& contents);

} // namespace framework
