// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

// How the stand-in server answers a path.
struct HttpAnswer {
    int status = 200;
    QByteArray contentType = "text/plain";
    QByteArray body;
    QByteArray location;         // a redirect's target
    bool silent = false;         // never answers: a server too slow for any timeout
    qint64 announcedLength = -1; // a Content-Length other than the body's
    qint64 streamedBytes = 0;    // this many bytes of body, without a length, then closes

    static HttpAnswer of(int status, QByteArray type, QByteArray body) {
        HttpAnswer answer;
        answer.status = status;
        answer.contentType = std::move(type);
        answer.body = std::move(body);
        return answer;
    }
    static HttpAnswer redirect(int status, QByteArray location) {
        HttpAnswer answer = of(status, "text/html", {});
        answer.location = std::move(location);
        return answer;
    }
    static HttpAnswer silence() {
        HttpAnswer answer;
        answer.silent = true;
        return answer;
    }
    static HttpAnswer streamed(qint64 bytes) {
        HttpAnswer answer;
        answer.streamedBytes = bytes;
        return answer;
    }
    static HttpAnswer announcing(qint64 length, QByteArray body) {
        HttpAnswer answer = of(200, "text/plain", std::move(body));
        answer.announcedLength = length;
        return answer;
    }
};

// A small HTTP/1.1 server on 127.0.0.1, in the test's own event loop, standing in for the
// services: it answers each path it was given, and 404 to any other.
class LocalHttpServer : public QObject {
public:
    LocalHttpServer();

    void answer(const QString& path, const HttpAnswer& answer) { m_answers[path] = answer; }
    // The failures every service can have, each under a folder of its own: /error/ENDPOINT a
    // server error (503), /slow/ENDPOINT no answer at all, /large/ENDPOINT 9 MiB without a
    // length, /elsewhere/ENDPOINT a redirect to `elsewhere`.
    void answerFailures(const QString& endpoint, const QByteArray& elsewhere);
    // http://127.0.0.1:PORT, to which the services' paths are added.
    QUrl base() const;
    // Every request's target (path and query) and its User-Agent, in the order they came.
    const QList<QByteArray>& targets() const { return m_targets; }
    const QList<QByteArray>& userAgents() const { return m_userAgents; }

private:
    void serve(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const QByteArray& target);

    QTcpServer m_server;
    QHash<QString, HttpAnswer> m_answers;
    QList<QByteArray> m_targets;
    QList<QByteArray> m_userAgents;
};
