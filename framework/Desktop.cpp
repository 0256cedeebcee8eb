/*
 * Provides the desktop and network queries as replaceable seams. Their defaults ask Qt for the
 * network interfaces, the standard desktop location and the desktop's URL handler.
 */
#include "Desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QNetworkInterface>
#include <QStandardPaths>
#include <QUrl>

namespace framework {

namespace {

bool anyInterfaceBeyondLoopback() {
    const auto wanted = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        // An interface counts only if it is both up and running and is not loopback. A host with
        // only loopback reports false.
        if ((flags & wanted) == wanted && !(flags & QNetworkInterface::IsLoopBack)) return true;
    }
    return false;
}

QString desktopFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // An empty location and a folder that cannot be created both give an empty string.
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    return folder;
}

bool openWithDesktop(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

Seam<bool()> IsConnected(anyInterfaceBeyondLoopback);
Seam<QString()> DesktopFolder(desktopFolder);
Seam<bool(const QString& path)> OpenWithDesktop(openWithDesktop);

} // namespace framework
