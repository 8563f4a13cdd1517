// SPDX-License-Identifier: MIT
// The network module (see fetch/Transfer.h): one GET through Qt Network.
#include "fetch/Transfer.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace nimbrel::network {
namespace {

using fetch::TransferAnswer;
using fetch::TransferFailure;

// One transfer: its own access manager, so that deleting it ends everything it started.
class NetworkTransfer : public QObject {
public:
    NetworkTransfer(const fetch::TransferRequest& request, fetch::TransferFinished finished)
        : m_request(request), m_finished(std::move(finished)), m_address(request.address) {
        QNetworkRequest get(request.address);
        get.setHeader(QNetworkRequest::UserAgentHeader, request.userAgent);
        get.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
        get.setMaximumRedirectsAllowed(5);
        // This computer is reached directly, never through a proxy.
        const QString host = request.address.host();
        if (host == QLatin1String("localhost") || QHostAddress(host).isLoopback())
            m_manager.setProxy(QNetworkProxy::NoProxy);
        m_reply = m_manager.get(get);
        // What the program has not read yet stays small: the limit is enforced as it reads.
        m_reply->setReadBufferSize(256 * 1024);
        connect(m_reply, &QNetworkReply::redirected, this, &NetworkTransfer::redirected);
        connect(m_reply, &QNetworkReply::metaDataChanged, this, &NetworkTransfer::checkLength);
        connect(m_reply, &QNetworkReply::readyRead, this, &NetworkTransfer::read);
        connect(m_reply, &QNetworkReply::finished, this, &NetworkTransfer::done);
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { end(TransferFailure::TimedOut, {}); });
        m_timer.start(request.timeout);
    }

    ~NetworkTransfer() override {
        if (m_reply) {
            m_reply->disconnect(this);
            m_reply->abort();
        }
    }

private:
    // The reply's own address is already the target when it asks: the address followed last is
    // kept here.
    void redirected(const QUrl& to) {
        if (m_request.mayRedirect && m_request.mayRedirect(m_address, to)) {
            m_address = to;
            Q_EMIT m_reply->redirectAllowed();
            return;
        }
        end(TransferFailure::RedirectRefused, to.toDisplayString());
    }

    // A length announced over the limit ends the transfer before any of it is read.
    void checkLength() {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_request.sizeLimit)
            end(TransferFailure::TooLarge, {});
    }

    void read() {
        const qint64 room = m_request.sizeLimit - m_answer.body.size();
        m_answer.body += m_reply->read(room + 1);
        if (m_answer.body.size() > m_request.sizeLimit)
            end(TransferFailure::TooLarge, {});
    }

    void done() {
        if (!m_reply)
            return;
        read();
        if (!m_reply)
            return;
        const QNetworkReply::NetworkError error = m_reply->error();
        m_answer.httpStatus = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        m_answer.contentType = m_reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        // A redirect Qt did not offer to follow (as to another scheme) is not followed either.
        const QUrl target = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (m_answer.httpStatus >= 300 && m_answer.httpStatus < 400 && target.isValid())
            end(TransferFailure::RedirectRefused,
                m_reply->url().resolved(target).toDisplayString());
        // An HTTP error status is an answer; only a transfer with none failed.
        else if (error != QNetworkReply::NoError && m_answer.httpStatus == 0)
            end(failureOf(error), m_reply->errorString());
        else
            end(TransferFailure::None, {});
    }

    static TransferFailure failureOf(QNetworkReply::NetworkError error) {
        switch (error) {
        case QNetworkReply::SslHandshakeFailedError:
            return TransferFailure::Untrusted;
        case QNetworkReply::TimeoutError:
            return TransferFailure::TimedOut;
        default:
            return TransferFailure::Unreachable;
        }
    }

    // Reports once, stopping the transfer; the call may delete this object.
    void end(TransferFailure failure, const QString& detail) {
        if (!m_reply)
            return;
        m_timer.stop();
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        m_answer.failure = failure;
        m_answer.detail = detail;
        if (failure != TransferFailure::None)
            m_answer.body.clear();
        const fetch::TransferFinished finished = m_finished;
        finished(m_answer);
    }

    fetch::TransferRequest m_request;
    fetch::TransferFinished m_finished;
    QUrl m_address;
    QNetworkAccessManager m_manager;
    QNetworkReply* m_reply = nullptr;
    QTimer m_timer;
    TransferAnswer m_answer;
};

} // namespace
} // namespace nimbrel::network

extern "C" Q_DECL_EXPORT QObject*
nimbrelStartTransfer(const nimbrel::fetch::TransferRequest& request,
                     const nimbrel::fetch::TransferFinished& finished) {
    // Once for the run: the system's proxy settings, as every other program on the desktop uses.
    static const bool systemProxies = [] {
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        return true;
    }();
    Q_UNUSED(systemProxies);
    return new nimbrel::network::NetworkTransfer(request, finished);
}

// The module's function has the type the program calls it by.
static_assert(
    std::is_same_v<decltype(&nimbrelStartTransfer), nimbrel::fetch::StartTransferFunction>);
