// SPDX-License-Identifier: MIT
// Saves keys as another running copy of the program would, for the tests that need a second
// process:
//     settings_writer [--as USER] PREFIX COUNT
// writes PREFIX0=0 to PREFIX<COUNT-1>=<COUNT-1>, each in a save of its own, into the settings
// under $XDG_CONFIG_HOME. Started by root with --as, it first becomes USER, so that a test run
// as root can see what the store does for a user without root's rights.
#include "settings/SettingsStore.h"

#include <QStringList>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

using namespace nimbrel::settings;

namespace {

bool becomeUser(const char* name) {
    if (::geteuid() != 0)
        return true;
    const passwd* user = ::getpwnam(name);
    return user && ::setgroups(0, nullptr) == 0 && ::setgid(user->pw_gid) == 0 &&
           ::setuid(user->pw_uid) == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    int first = 1;
    if (argc > 2 && QByteArrayView(argv[1]) == "--as") {
        if (!becomeUser(argv[2]))
            return 2;
        first = 3;
    }
    bool isNumber = false;
    const int count = argc == first + 2 ? QByteArrayView(argv[first + 1]).toInt(&isNumber) : 0;
    if (!isNumber)
        return 2;
    const QString prefix = QString::fromLocal8Bit(argv[first]);
    nimbrel::settings::SettingsStore settings;
    for (int i = 0; i < count; ++i)
        nimbrel::settings::writeOption(settings, prefix + QString::number(i), QString::number(i));
    return 0;
}
