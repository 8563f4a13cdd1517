#include "app/SplashPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace nimbrel {

QString splashPicturePath() {
    const QString name = QStringLiteral("nimbrelsplash.jpg");
    const QStringList candidates{
        QDir::current().filePath(name),
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral("../share/nimbrel/") + name),
    };
    for (const QString& path : candidates)
        if (QFileInfo(path).isFile())
            return path;
    return {};
}

} // namespace nimbrel
