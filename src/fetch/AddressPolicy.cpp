// SPDX-License-Identifier: MIT
#include "fetch/AddressPolicy.h"

namespace nimbrel::fetch {
namespace {

// By its address only: a name other than "localhost" could resolve anywhere.
bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
        host == QLatin1String("::1"))
        return true;
    const QStringList parts = host.split(u'.');
    if (parts.size() != 4 || parts.first() != QLatin1String("127"))
        return false;
    for (const QString& part : parts) {
        bool number = false;
        const int value = part.toInt(&number);
        // toInt() fails on an empty part too, so 127..0.1, which also splits into four, is turned
        // away here.
        if (!number || value < 0 || value > 255)
            return false;
    }
    return true;
}

bool isLoopback(const QUrl& address) {
    return isLoopbackHost(address.host());
}

bool hasSecureScheme(const QUrl& address) {
    return address.scheme() == QLatin1String("https");
}

} // namespace

bool isFetchableAddress(const QUrl& address) {
    // An address that carries a user name or password is refused even over HTTPS.
    if (!address.isValid() || address.host().isEmpty() || !address.userInfo().isEmpty())
        return false;
    return hasSecureScheme(address) ||
           (address.scheme() == QLatin1String("http") && isLoopback(address));
}

bool isFollowableRedirect(const QUrl& from, const QUrl& to) {
    if (!isFetchableAddress(from) || !isFetchableAddress(to))
        return false;
    // A request that began on this computer stays on it, so a local server cannot send it out.
    if (isLoopback(from))
        return isLoopback(to);
    return hasSecureScheme(to) && from.host().compare(to.host(), Qt::CaseInsensitive) == 0;
}

} // namespace nimbrel::fetch
