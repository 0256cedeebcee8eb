#include "WindowDownload.h"

#include "framework/Controls.h"
#include "framework/Desktop.h"
#include "framework/Labels.h"
#include "framework/QtText.h"
#include "framework/WholeFile.h"
#include "plot/Module1.h"
#include "plot/Window1.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

using framework::text;

QLabel* makeLabel(QWidget* window, const char* name, QRect geometry, const QString& caption) {
    auto* label = framework::MakeLabel(window, name, geometry);
    label->setText(caption);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

std::string noConnection() {
    return "Web connection was unsuccessful." + Module1::CR +
           "Please check network or use a browser to access link.";
}

std::string faultyLink() {
    return "There is a problem with the update link." + Module1::CR +
           "Please use a browser to access link.";
}

int progressUnits(qint64 bytes) {
    return int(std::clamp<qint64>(bytes, 0, INT_MAX));
}

// A version text is a few dozen bytes. A longer answer is none, and is not read beyond this.
constexpr qint64 versionCap = 64 * 1024;
// What a download keeps in memory before it goes to the file.
constexpr qint64 downloadBuffer = 256 * 1024;

// Our own names of the statuses a web server is likely to answer with.
QString statusName(int status) {
    switch (status) {
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 410:
        return "Gone";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    default:
        return {};
    }
}

// How a finished request went. Qt turns an error status into a network error of its own,
// so for those the status is the cause; any other network error comes first, even with a
// redirect's status still attached: a refused certificate, a protocol Qt does not speak,
// a loop of redirects.
struct Outcome {
    enum Kind { Answered, NetworkFailed, StatusFailed } kind;
    QString reason; // for a failure, in a few words
};

Outcome outcomeOf(const QNetworkReply& reply) {
    const QVariant attribute = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = attribute.isValid() ? attribute.toInt() : 200;
    if (reply.error() != QNetworkReply::NoError && status < 400)
        return {Outcome::NetworkFailed, reply.errorString()};
    if (status < 200 || status >= 300) {
        // The server's own reason phrase is not repeated: it could say anything.
        const QString name = statusName(status);
        return {Outcome::StatusFailed,
                name.isEmpty() ? QString("The server answered %1.").arg(status)
                               : QString("The server answered %1 %2.").arg(status).arg(name)};
    }
    return {Outcome::Answered, {}};
}

// Bounds what the reply keeps unread: Qt stops reading from the site once this much waits.
// Qt forgets the bound when it follows a redirect, so it is set again once the next
// request is under way (Qt posts that request before it announces the redirect).
void boundReadBuffer(QNetworkReply& reply, qint64 size) {
    reply.setReadBufferSize(size);
    QObject::connect(&reply, &QNetworkReply::redirected, &reply, [&reply, size] {
        QMetaObject::invokeMethod(
            &reply, [&reply, size] { reply.setReadBufferSize(size); }, Qt::QueuedConnection);
    });
}

struct VersionAnswer {
    enum { Body, HttpError, Failed } kind;
    std::string body;
};

// One GET, waited for here: the window stays painted, but no input reaches the program
// until the answer or the time-out.
VersionAnswer requestVersion(QNetworkAccessManager& network, const QUrl& address) {
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(address)));
    boundReadBuffer(*reply, versionCap + 1);
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        if (reply->bytesAvailable() > versionCap) loop.quit();
    });
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(WindowDownload::checkTimeout * 1000);
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!reply->isFinished() || reply->bytesAvailable() > versionCap) {
        reply->abort();
        return {VersionAnswer::Failed, {}};
    }
    switch (outcomeOf(*reply).kind) {
    case Outcome::NetworkFailed:
        return {VersionAnswer::Failed, {}};
    case Outcome::StatusFailed:
        // An error page is no version text: "Not Found" would compare as newer than ours.
        return {VersionAnswer::HttpError, {}};
    case Outcome::Answered:
        break;
    }
    return {VersionAnswer::Body, reply->readAll().toStdString()};
}

// How the online text, exactly as it arrived, compares byte by byte with the running version.
enum class Versions { NewerOnline, RunningNewer, Same };

Versions compareVersions(const std::string& online) {
    if (online.compare(Module1::version) > 0) return Versions::NewerOnline;
    if (Module1::version.compare(online) > 0) return Versions::RunningNewer;
    return Versions::Same;
}

std::string versionMessage(Versions versions, const std::string& online) {
    const std::string& version = Module1::version;
    const std::string& CR = Module1::CR;
    switch (versions) {
    case Versions::NewerOnline:
        return "The newest version is " + online + "." + CR + "You are running version " + version +
               "." + CR + CR + "Download latest version to desktop?";
    case Versions::RunningNewer:
        return "You are running version " + version + CR + "which is newer than online " + online +
               ".";
    case Versions::Same:
        break;
    }
    return "You are running version " + version + "." + CR + CR +
           "This 64 bit version of Corvane is up to date.";
}

} // namespace

WindowDownload::WindowDownload() {
    SetFixed("Update", 370, 200);
    KeepLightGround();
    // Event_Opening then places it by the plot window.

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setGeometry(18, 155, 335, 20);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(false);

    StaticText2 = makeLabel(this, "StaticText2", {18, 124, 248, 35},
                            "Downloading to desktop...\nThis window will close when finished.");
    StaticText2->setVisible(false);
    framework::FitText({StaticText2});

    StaticText1 = makeLabel(this, "StaticText1", {17, 43, 341, 75}, "You are running version");
    StaticText1->setWordWrap(true);

    PushButton1 = framework::MakeButton(this, "PushButton1", {192, 119, 80, 20}, "Close");
    connect(PushButton1, &QPushButton::clicked, this, &WindowDownload::PushButton1_Pressed);

    PushButton2 = framework::MakeButton(this, "PushButton2", {278, 119, 85, 20}, "Download");
    PushButton2->setVisible(false);
    PushButton2->setDefault(true);
    // Return presses it; Tab passes it by.
    PushButton2->setFocusPolicy(Qt::ClickFocus);
    connect(PushButton2, &QPushButton::clicked, this, &WindowDownload::PushButton2_Pressed);

    StaticText3 = makeLabel(this, "StaticText3", {17, 13, 100, 20}, "Corvane");
    framework::SetBold(StaticText3);
    framework::FitText({StaticText3});

    EditField1 = framework::MakeField(this, "EditField1", {14, 173, 342, 22});
    EditField1->setFrame(false);
    framework::FitText({EditField1});

    Label1 = makeLabel(this, "Label1", {280, 4, 88, 38}, "Made by\nthe team");
    framework::SetPointSize(Label1, 12);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    framework::FitText({Label1});

    // Both keep Qt's certificate checks: a program fetched from the network must come
    // from the site it names.
    FileDownloader = new QNetworkAccessManager(this);
    FileDownloader->setObjectName("FileDownloader");
    Checker = new QNetworkAccessManager(this);
    Checker->setObjectName("Checker");

    setTabOrder(PushButton1, EditField1);
}

// A transfer still running ends with the window and reports to nobody.
WindowDownload::~WindowDownload() {
    endTransfer();
}

void WindowDownload::Event_Opening() {
    PushButton1->resize(PushButton1->width(), 30);
    PushButton2->resize(PushButton2->width(), 30);
    fitCaptions();
    EditField1->setText(text(Module1::websource));
    // Beside the plot's left edge, whole on the plot's monitor.
    const Window1& plot = framework::accessor<Window1>();
    PlaceOn(plot.Monitor(), plot.Left() + 10);

    if (!framework::IsConnected()) {
        showMessage(noConnection());
        return;
    }
    const VersionAnswer answer =
        requestVersion(*Checker, QUrl(text(Module1::websource + "Corvane_version.txt")));
    switch (answer.kind) {
    case VersionAnswer::Failed:
        showMessage(noConnection());
        break;
    case VersionAnswer::HttpError:
        showMessage(faultyLink());
        break;
    case VersionAnswer::Body:
        if (answer.body.find('<') != std::string::npos) {
            showMessage(faultyLink());
            break;
        }
        const Versions versions = compareVersions(answer.body);
        if (versions == Versions::NewerOnline) offerDownload();
        showMessage(versionMessage(versions, answer.body));
        break;
    }
}

void WindowDownload::offerDownload() {
    PushButton1->setText("Later");
    fitCaptions();
    PushButton2->setVisible(true);
}

void WindowDownload::fitCaptions() {
    framework::FitText({PushButton1, PushButton2});
}

void WindowDownload::Event_Closing() {
    endTransfer();
}

void WindowDownload::showMessage(const std::string& message) {
    StaticText1->setText(text(message));
    framework::FitText({StaticText1});
}

void WindowDownload::PushButton1_Pressed() {
    close();
}

void WindowDownload::PushButton2_Pressed() {
    // One transfer at a time into the one file.
    if (transfer) return;
    ProgressBar1->setVisible(true);
    StaticText2->setVisible(true);

    const QString folder = framework::DesktopFolder();
    if (folder.isEmpty()) {
        downloadFailed("There is no desktop folder to save it in.");
        return;
    }
    const std::string name = Module1::appname + ".zip";
    // The archive is written beside its place and takes it only once complete, so that a
    // failed transfer never replaces a file of that name.
    archive = std::make_unique<QSaveFile>(folder + "/" + text(name));
    // Unbuffered: each piece goes to the file as it arrives, and a failed write says why.
    if (!archive->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        downloadFailed(archive->errorString());
        return;
    }
    QNetworkRequest request(QUrl(text(Module1::websource + name)));
    request.setTransferTimeout(downloadTimeout * 1000);
    transfer = FileDownloader->get(request);
    // Read from the site only as fast as the pieces reach the file.
    boundReadBuffer(*transfer, downloadBuffer);
    connect(transfer, &QNetworkReply::readyRead, this, &WindowDownload::keepArrived);
    connect(transfer, &QNetworkReply::downloadProgress, this,
            &WindowDownload::FileDownloader_ReceivingProgressed);
    connect(transfer, &QNetworkReply::finished, this, &WindowDownload::FileDownloader_FileReceived);
}

void WindowDownload::FileDownloader_ReceivingProgressed(qint64 received, qint64 total) {
    // The value first: a count above the maximum still in place shows as a full bar.
    const int maximum = ProgressBar1->maximum();
    const int value = progressUnits(received);
    ProgressBar1->setValue(maximum > 0 ? std::min(value, maximum) : value);
    // Without an announced length the bar shows only that something is arriving.
    ProgressBar1->setMaximum(total > 0 ? progressUnits(total) : 0);
}

bool WindowDownload::keepArrived() {
    if (framework::WriteAll(*archive, transfer->readAll())) return true;
    downloadFailed(archive->errorString());
    return false;
}

void WindowDownload::FileDownloader_FileReceived() {
    const Outcome outcome = outcomeOf(*transfer);
    if (outcome.kind != Outcome::Answered) {
        // An error page saved under the archive's name would be opened as if it were one.
        downloadFailed(transfer->error() == QNetworkReply::OperationCanceledError
                           ? QString("Nothing arrived for %1 seconds.").arg(downloadTimeout)
                           : outcome.reason);
        return;
    }
    if (!keepArrived()) return;
    // Nothing is no archive, and must not take the place of one.
    if (archive->size() == 0) {
        downloadFailed("The server sent an empty file.");
        return;
    }
    if (!archive->commit()) {
        downloadFailed(archive->errorString());
        return;
    }
    const QString path = archive->fileName();
    endTransfer();
    if (!framework::OpenWithDesktop(path)) {
        ProgressBar1->setVisible(false);
        StaticText2->setVisible(false);
        showMessage("The archive is on the desktop but could not be opened:" + Module1::CR +
                    path.toStdString());
        return;
    }
    close();
}

void WindowDownload::downloadFailed(const QString& reason) {
    endTransfer();
    ProgressBar1->setVisible(false);
    StaticText2->setVisible(false);
    showMessage("The download failed." + Module1::CR + reason.toStdString());
}

void WindowDownload::endTransfer() {
    if (transfer) {
        transfer->disconnect(this);
        transfer->abort();
        transfer->deleteLater();
        transfer = nullptr;
    }
    // Unless committed, the partial file goes with it.
    archive.reset();
}
