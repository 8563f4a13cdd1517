// SPDX-License-Identifier: MIT
#pragma once

#include <QUrl>

namespace nimbrel::fetch {

// Whether Nimbrel fetches from `address`: HTTPS to any host, plain HTTP only to this computer (a
// test's server or a local mirror).
bool isFetchableAddress(const QUrl& address);

// Whether a redirect from `from` to `to` is followed: to HTTPS on the same host, or from this
// computer to this computer. Anything else could lead a request somewhere the user never chose.
bool isFollowableRedirect(const QUrl& from, const QUrl& to);

} // namespace nimbrel::fetch
