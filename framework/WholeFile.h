#pragma once
// Writing a file in full or not at all.

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

namespace framework {

// Writes contents to path through a temporary file beside it, which takes the file's place
// only once every byte is on disk: a failure (a full disk, a missing folder, a file-size
// limit) leaves an existing file as it was. Returns the system's reason for a failure, such
// as "No space left on device", and an empty text when the file was written.
QString WriteWholeFile(const QString& path, const QByteArray& contents);

// Writes all of bytes to an unbuffered file. A write the system takes only in part (the disk
// filling up on the way) reports no error; writing the rest again makes the system name the
// reason, which the file's errorString() then holds. Returns whether every byte was written.
bool WriteAll(QIODevice& file, QByteArrayView bytes);

} // namespace framework
