#pragma once
// The update window: on opening it asks the update site for the newest version and says
// how the running one compares; when a newer one is online, Download fetches its archive
// to the desktop and opens it.

#include "framework/Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <memory>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

class WindowDownload : public framework::Window {
    Q_OBJECT
public:
    static constexpr bool visibleByLayout = true;
    // Seconds the version request may take, and the longest silence during a download.
    static constexpr int checkTimeout = 30;
    static constexpr int downloadTimeout = 60;

    WindowDownload();
    ~WindowDownload() override;

    QProgressBar* ProgressBar1;
    QLabel* StaticText2;      // the downloading note
    QLabel* StaticText1;      // the outcome of the check
    QPushButton* PushButton1; // Close, or Later when a newer version is online
    QPushButton* PushButton2; // Download, the default button
    QLabel* StaticText3;      // the heading
    QLineEdit* EditField1;    // the update site's address, to copy
    QLabel* Label1;           // the credit
    QNetworkAccessManager* FileDownloader;
    QNetworkAccessManager* Checker;

protected:
    void Event_Opening() override;
    void Event_Closing() override;

private:
    void PushButton1_Pressed();
    void PushButton2_Pressed();
    void FileDownloader_FileReceived();
    void FileDownloader_ReceivingProgressed(qint64 received, qint64 total);

    void offerDownload();
    // Called again whenever a caption changes.
    void fitCaptions();
    bool keepArrived();
    void showMessage(const std::string& message);
    void downloadFailed(const QString& reason);
    void endTransfer();

    QPointer<QNetworkReply> transfer;
    std::unique_ptr<QSaveFile> archive;
};
