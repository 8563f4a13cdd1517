// SPDX-License-Identifier: MIT
#include "app/AppIcon.h"

namespace nimbrel {

QIcon applicationIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/nimbrel-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/nimbrel-32.png"), QSize(32, 32));
    return icon;
}

} // namespace nimbrel
