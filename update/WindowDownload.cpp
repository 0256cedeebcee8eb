#include "WindowDownload.h"

#include "framework/Controls.h"
#include "framework/Desktop.h"
#include "framework/QtText.h"
#include "spectrum/Module1.h"
#include "spectrum/Window1.h"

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

bool isSuccess(int status) {
    return status >= 200 && status < 300;
}

int progressUnits(qint64 bytes) {
    return int(std::clamp<qint64>(bytes, 0, INT_MAX));
}

struct VersionAnswer {
    enum { Body, HttpError, Failed } kind;
    std::string body;
};

// One GET, waited for here: the window stays painted, but no input reaches the program
// until the answer or the time-out.
VersionAnswer requestVersion(QNetworkAccessManager& network, const QUrl& address) {
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(address)));
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(WindowDownload::checkTimeout * 1000);
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!reply->isFinished()) {
        reply->abort();
        return {VersionAnswer::Failed, {}};
    }
    // An error page is no version text: "Not Found" would compare as newer than ours.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && !isSuccess(status.toInt())) return {VersionAnswer::HttpError, {}};
    if (reply->error() != QNetworkReply::NoError) return {VersionAnswer::Failed, {}};
    return {VersionAnswer::Body, reply->readAll().toStdString()};
}

// The online text exactly as it arrived, compared byte by byte with the running version.
std::string compareVersions(const std::string& online, WindowDownload& window) {
    const std::string& version = Module1::version;
    const std::string& CR = Module1::CR;
    if (online.compare(version) > 0) {
        window.PushButton1->setText("Later");
        window.PushButton2->setVisible(true);
        return "The newest version is " + online + "." + CR + "You are running version " + version +
               "." + CR + CR + "Download latest version to desktop?";
    }
    if (version.compare(online) > 0)
        return "You are running version " + version + CR + "which is newer than online " + online +
               ".";
    return "You are running version " + version + "." + CR + CR +
           "This 64 bit version of Corvane is up to date.";
}

} // namespace

WindowDownload::WindowDownload() {
    SetFixedCentred("Update", 370, 200);
    // Event_Opening then sets the left edge from the plot window.

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setGeometry(18, 155, 335, 20);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(false);

    StaticText2 = makeLabel(this, "StaticText2", {18, 124, 248, 35},
                            "Downloading to desktop...\nThis window will close when finished.");
    StaticText2->setVisible(false);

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

    EditField1 = framework::MakeField(this, "EditField1", {14, 173, 342, 22});
    EditField1->setFrame(false);

    Label1 = makeLabel(this, "Label1", {280, 4, 88, 38}, "Made by\nthe team");
    framework::SetPointSize(Label1, 12);
    Label1->setAttribute(Qt::WA_TranslucentBackground);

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
    EditField1->setText(text(Module1::websource));
    move(framework::accessor<Window1>().Left() + 10, y());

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
        showMessage(answer.body.find('<') != std::string::npos
                        ? faultyLink()
                        : compareVersions(answer.body, *this));
        break;
    }
}

void WindowDownload::Event_Closing() {
    endTransfer();
}

void WindowDownload::showMessage(const std::string& message) {
    StaticText1->setText(text(message));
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
    if (!archive->open(QIODevice::WriteOnly)) {
        downloadFailed(archive->errorString());
        return;
    }
    QNetworkRequest request(QUrl(text(Module1::websource + name)));
    request.setTransferTimeout(downloadTimeout * 1000);
    transfer = FileDownloader->get(request);
    connect(transfer, &QNetworkReply::readyRead, this, [this] {
        const QByteArray piece = transfer->readAll();
        if (archive->write(piece) != piece.size()) downloadFailed(archive->errorString());
    });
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

void WindowDownload::FileDownloader_FileReceived() {
    // An error page saved under the archive's name would be opened as if it were one.
    const QVariant status = transfer->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && !isSuccess(status.toInt())) {
        const QString phrase =
            transfer->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        downloadFailed(QString("The server answered %1 %2.").arg(status.toInt()).arg(phrase));
        return;
    }
    if (transfer->error() == QNetworkReply::OperationCanceledError) {
        downloadFailed(QString("Nothing arrived for %1 seconds.").arg(downloadTimeout));
        return;
    }
    if (transfer->error() != QNetworkReply::NoError) {
        downloadFailed(transfer->errorString());
        return;
    }
    const QByteArray rest = transfer->readAll();
    if (archive->write(rest) != rest.size() || !archive->commit()) {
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
