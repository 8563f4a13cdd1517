// SPDX-License-Identifier: MIT
#include "ScopedVariable.h"
#include "desktop/BringForward.h"

#include <gtest/gtest.h>
#include <optional>

using namespace nimbrel::desktop;

using nimbrel::desktop::ActivationToken;

namespace {

std::optional<QByteArray> environmentToken() {
    if (!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"))
        return std::nullopt;
    return qgetenv("XDG_ACTIVATION_TOKEN");
}

} // namespace

// The token is in the environment only while the window comes forward, only on Wayland, and the
// program's own, if it had one, comes back after.
TEST(ActivationToken, LentOnWaylandWhileTheWindowComesForwardOnly) {
    const ScopedVariable variable("XDG_ACTIVATION_TOKEN");
    const struct {
        const char* platform;
        QByteArray token;
        std::optional<QByteArray> own;
        std::optional<QByteArray> during;
    } cases[] = {
        {"wayland", "from-the-desktop", std::nullopt, "from-the-desktop"},
        {"wayland-egl", "from-the-desktop", "own", "from-the-desktop"},
        {"wayland", "", std::nullopt, std::nullopt},
        {"wayland", "", "own", "own"},
        {"xcb", "from-the-desktop", std::nullopt, std::nullopt},
        {"offscreen", "from-the-desktop", "own", "own"},
    };
    for (const auto& c : cases) {
        if (c.own)
            qputenv("XDG_ACTIVATION_TOKEN", *c.own);
        else
            qunsetenv("XDG_ACTIVATION_TOKEN");
        {
            const ActivationToken token(c.token, QString::fromLatin1(c.platform));
            EXPECT_EQ(environmentToken(), c.during) << c.platform << " " << c.token.data();
        }
        EXPECT_EQ(environmentToken(), c.own) << c.platform << " " << c.token.data();
    }
}
