// SPDX-License-Identifier: MIT
#include "LocalHttpServer.h"

#include <QTcpSocket>

// Answers HTTP requests on the loopback address from a table of prepared answers, one request to a
// connection. A new connection goes to serve, which collects the request head over as many reads
// as it takes and hands the target to respond, which notes it, looks up its path and writes the
// reply. An answer has to be registered before its request comes, or the client gets a 404.
LocalHttpServer::LocalHttpServer() {
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so all are taken.
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

QUrl LocalHttpServer::base() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void LocalHttpServer::answerFailures(const QString& endpoint, const QByteArray& elsewhere) {
    answer(QStringLiteral("/error/") + endpoint,
           HttpAnswer::of(503, "text/html", "<h1>Service Unavailable</h1>"));
    answer(QStringLiteral("/slow/") + endpoint, HttpAnswer::silence());
    answer(QStringLiteral("/large/") + endpoint, HttpAnswer::streamed(9 * 1024 * 1024));
    answer(QStringLiteral("/elsewhere/") + endpoint, HttpAnswer::redirect(302, elsewhere));
}

// Reads the request's head, then answers it.
void LocalHttpServer::serve(QTcpSocket* socket) {
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        // Bytes that come after the head must not bring a second reply.
        if (socket->property("answered").toBool())
            return;
        QByteArray head = socket->property("head").toByteArray() + socket->readAll();
        socket->setProperty("head", head);
        if (!head.contains("\r\n\r\n"))
            return;
        socket->setProperty("answered", true);
        const QList<QByteArray> lines = head.split('\n');
        // The 11 characters cut off are the field name with its colon; trimmed() also drops the
        // carriage return that splitting at newlines leaves.
        for (const QByteArray& line : lines)
            if (line.toLower().startsWith("user-agent:"))
                m_userAgents.append(line.mid(11).trimmed());
        const QList<QByteArray> request = lines.first().split(' ');
        respond(socket, request.value(1));
    });
}

void LocalHttpServer::respond(QTcpSocket* socket, const QByteArray& target) {
    m_targets.append(target);
    // The query plays no part in the lookup: /error/a?b=1 finds the answer for /error/a.
    const QString path = QUrl(QString::fromLatin1(target)).path();
    HttpAnswer answer;
    if (m_answers.contains(path))
        answer = m_answers.value(path);
    else
        answer = HttpAnswer::of(404, "text/plain", "not here");
    if (answer.silent)
        return;
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\n";
    if (!answer.contentType.isEmpty())
        reply += "Content-Type: " + answer.contentType + "\r\n";
    if (!answer.location.isEmpty())
        reply += "Location: " + answer.location + "\r\n";
    if (answer.streamedBytes == 0) {
        const qint64 length =
            answer.announcedLength >= 0 ? answer.announcedLength : answer.body.size();
        reply += "Content-Length: " + QByteArray::number(length) + "\r\n";
    }
    reply += "Connection: close\r\n\r\n";
    socket->write(reply);
    if (answer.streamedBytes == 0) {
        socket->write(answer.body);
        // Closes only after the bytes still waiting have been written.
        socket->disconnectFromHost();
        return;
    }
    // Written a piece at a time as the client reads, so that the client can stop it midway.
    const QByteArray piece(64 * 1024, 'A');
    // Shared, because connect keeps its own copy of the lambda and both copies must count
    // together.
    auto written = std::make_shared<qint64>(0);
    const qint64 total = answer.streamedBytes;
    auto more = [socket, piece, written, total] {
        if (socket->bytesToWrite() > piece.size() ||
            socket->state() != QAbstractSocket::ConnectedState)
            return;
        if (*written >= total) {
            socket->disconnectFromHost();
            return;
        }
        socket->write(piece);
        *written += piece.size();
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    // The first piece goes out here; each bytesWritten then asks for the next.
    more();
}
