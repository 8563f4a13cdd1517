// SPDX-License-Identifier: MIT
#include "app/AppIcon.h"

namespace nimbrel::app {

QIcon applicationIcon() {
    const QIcon scalable(QStringLiteral(":/icons/nimbrel.svg"));
    if (!scalable.isNull())
        return scalable;
    QIcon drawn;
    drawn.addFile(QStringLiteral(":/icons/nimbrel-16.png"), QSize(16, 16));
    drawn.addFile(QStringLiteral(":/icons/nimbrel-32.png"), QSize(32, 32));
    return drawn;
}

} // namespace nimbrel::app
