#pragma once
// A site on 127.0.0.1 that answers every request, on a thread of its own, with status 200
// and a generated body of a given size, or without length and end, written as fast as the
// connection takes it: the client's thread cannot set the pace, as with a real fast site.

#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>

class StreamingSite : public QThread {
public:
    // `size` bytes of Generated; -1: without end, until the client hangs up.
    explicit StreamingSite(qint64 size) : size(size) {
        start();
        ready.acquire();
    }
    ~StreamingSite() override {
        requestInterruption();
        wait();
    }

    // The address of the folder the program's update files live in.
    QString Base() const { return QString("http://127.0.0.1:%1/classes/programs/").arg(port); }

    // Connections the client closed before it had the whole body.
    int HangUps() const { return hangUps; }

    // The bytes of a generated body from `offset` on: a pattern of 251 bytes, over again.
    static QByteArray Generated(qint64 offset, qsizetype count) {
        constexpr int period = 251;
        static const QByteArray cycle = [] {
            QByteArray bytes(period * 2, Qt::Uninitialized);
            for (int i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 7 % period);
            return bytes;
        }();
        QByteArray bytes;
        bytes.reserve(count);
        for (qint64 at = offset; at < offset + count;) {
            const qsizetype take = std::min<qint64>(period, offset + count - at);
            bytes.append(cycle.constData() + at % period, take);
            at += take;
        }
        return bytes;
    }

protected:
    void run() override {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        port = server.serverPort();
        ready.release();
        while (!isInterruptionRequested())
            if (server.waitForNewConnection(20))
                answer(std::unique_ptr<QTcpSocket>(server.nextPendingConnection()));
    }

private:
    bool connected(const QTcpSocket& socket) const {
        return socket.state() == QAbstractSocket::ConnectedState && !isInterruptionRequested();
    }

    void answer(std::unique_ptr<QTcpSocket> socket) {
        QByteArray request;
        while (!request.contains("\r\n\r\n") && connected(*socket))
            if (socket->waitForReadyRead(20)) request += socket->readAll();
        QByteArray header = "HTTP/1.1 200 OK\r\n";
        if (size >= 0) header += "Content-Length: " + QByteArray::number(size) + "\r\n";
        socket->write(header +
                      "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n");

        constexpr qsizetype chunk = 256 * 1024;
        // Where an endless body stops: far beyond anything a client should keep, yet short
        // of taking the machine's memory with a client that keeps it all.
        constexpr qint64 endless = qint64(256) << 20;
        qint64 sent = 0;
        const qint64 end = size >= 0 ? size : endless;
        while (sent < end && connected(*socket)) {
            // A little ahead of what the connection has taken, never the whole body.
            if (socket->bytesToWrite() >= chunk) {
                socket->waitForBytesWritten(20);
                continue;
            }
            const qsizetype count = qsizetype(std::min<qint64>(chunk, end - sent));
            socket->write(Generated(sent, count));
            sent += count;
        }
        while (socket->bytesToWrite() > 0 && connected(*socket)) socket->waitForBytesWritten(20);
        if (!connected(*socket)) {
            if (!isInterruptionRequested()) ++hangUps;
        } else if (size < 0) {
            socket->abort(); // an endless body has no proper end
        } else {
            socket->disconnectFromHost();
            if (socket->state() != QAbstractSocket::UnconnectedState)
                socket->waitForDisconnected(1000);
        }
    }

    const qint64 size;
    QSemaphore ready;
    std::atomic<quint16> port = 0;
    std::atomic<int> hangUps = 0;
};
