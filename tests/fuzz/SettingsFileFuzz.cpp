// SPDX-License-Identifier: MIT
// Feeds any bytes to the settings file as a hand-edited one: the first line is taken as a value
// to save under a key the file may hold and under one of a new section. Each value saved reads
// back as the text it was, and a key beside them keeps its value.
#include "settings/IniDocument.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

using namespace nimbrel::settings;

namespace {

void check(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes.left(bytes.indexOf('\n')));
    IniDocument document(bytes);
    const std::optional<QString> left =
        document.value(QStringLiteral("Options"), QStringLiteral("nimbrelleft"));
    document.setValue(QStringLiteral("options"), QStringLiteral("NimbrelTop"), text);
    document.setValue(QStringLiteral("Fuzz"), QStringLiteral("value"), text);

    const IniDocument written(document.bytes());
    check(written.value(QStringLiteral("Options"), QStringLiteral("nimbreltop")) == text);
    check(written.value(QStringLiteral("FUZZ"), QStringLiteral("Value")) == text);
    check(written.value(QStringLiteral("Options"), QStringLiteral("nimbrelleft")) == left);
    return 0;
}
