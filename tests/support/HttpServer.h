#pragma once
// A small HTTP server on 127.0.0.1 that answers each path with a given status and body.
// It can hang up without answering, send a body in pieces, send part of it and hold the
// rest until released or dropped, or redirect.

#include <QHash>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

struct HttpResponse {
    int status = 200;
    QByteArray body = {};
    bool hangUp = false;      // closes the connection without a word
    qsizetype piece = 0;      // body bytes per write, 20 milliseconds apart; 0: all at once
    qsizetype holdAfter = -1; // body bytes sent before the rest waits; -1: none held
    QByteArray location = {}; // a Location header, as a redirect has
    QByteArray phrase = {};   // the status line's reason phrase; empty: the usual one
};

class HttpServer : public QObject {
public:
    HttpServer() {
        connect(&server, &QTcpServer::newConnection, this, &HttpServer::accept);
        server.listen(QHostAddress::LocalHost);
    }

    // The address of the folder the program's update files live in.
    QString Base() const {
        return QString("http://127.0.0.1:%1/classes/programs/").arg(server.serverPort());
    }
    void Serve(const QString& file, const HttpResponse& response) {
        responses["/classes/programs/" + file] = response;
    }

    // The paths asked for, in order.
    QStringList Requests;
    // Connections the client closed before it had the whole response.
    int HangUps = 0;

    // How many responses wait with part of their body sent.
    int Holding() const { return int(held().size()); }

    // Sends what was held back, or cuts those connections off.
    void Release() {
        for (QTcpSocket* socket : held()) {
            outgoing[socket].stop = outgoing[socket].bytes.size();
            send(socket);
        }
    }
    void Drop() {
        for (QTcpSocket* socket : held()) {
            answered.insert(socket);
            socket->abort();
        }
    }

private:
    struct Outgoing {
        QByteArray bytes;
        qsizetype headerSize = 0;
        qsizetype sent = 0;
        qsizetype stop = 0;
        qsizetype piece = 0;
    };

    void accept() {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                if (!answered.remove(socket)) ++HangUps;
                incoming.remove(socket);
                outgoing.remove(socket);
                socket->deleteLater();
            });
        }
    }

    void read(QTcpSocket* socket) {
        QByteArray& request = incoming[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n") || outgoing.contains(socket)) return;
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        Requests << path;
        const HttpResponse response =
            responses.value(path, HttpResponse{404, "<html>Not found</html>"});
        if (response.hangUp) {
            answered.insert(socket);
            socket->disconnectFromHost();
            return;
        }
        QByteArray header =
            "HTTP/1.1 " + QByteArray::number(response.status) + " " +
            (response.phrase.isEmpty() ? phrase(response.status) : response.phrase) + "\r\n" +
            "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        if (!response.location.isEmpty()) header += "Location: " + response.location + "\r\n";
        header += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
        Outgoing& out = outgoing[socket];
        out.bytes = header + response.body;
        out.headerSize = header.size();
        out.piece = response.piece;
        out.stop = response.holdAfter < 0 ? out.bytes.size() : header.size() + response.holdAfter;
        send(socket);
    }

    void send(QTcpSocket* socket) {
        if (!outgoing.contains(socket)) return;
        Outgoing& out = outgoing[socket];
        const qsizetype next =
            out.piece > 0 ? std::min(out.stop, std::max(out.sent, out.headerSize) + out.piece)
                          : out.stop;
        socket->write(out.bytes.mid(out.sent, next - out.sent));
        socket->flush();
        out.sent = next;
        if (out.sent < out.stop) {
            QTimer::singleShot(20, socket, [this, socket] { send(socket); });
        } else if (out.sent == out.bytes.size()) {
            answered.insert(socket);
            socket->disconnectFromHost();
        }
    }

    QList<QTcpSocket*> held() const {
        QList<QTcpSocket*> found;
        for (auto it = outgoing.cbegin(); it != outgoing.cend(); ++it)
            if (it->sent == it->stop && it->stop < it->bytes.size()) found << it.key();
        return found;
    }

    static QByteArray phrase(int status) {
        switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
        }
    }

    QTcpServer server;
    QHash<QString, HttpResponse> responses;
    QHash<QTcpSocket*, QByteArray> incoming;
    QHash<QTcpSocket*, Outgoing> outgoing;
    QSet<QTcpSocket*> answered;
};
