// SPDX-License-Identifier: MIT
// nimbrel-calc sounding, run in the test's own process over temporary files for its streams.
#include "QtPrinting.h"

#include "cli/SoundingCommand.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <cstdio>
#include <gtest/gtest.h>

using namespace nimbrel::cli;

namespace {

const QString oun = QStringLiteral(SOUNDING_DATA_DIR "/OUN_1999050400.html");

struct SoundingRun {
    int status;
    QString out;
    QString err;
};

QString contentsOf(std::FILE* stream) {
    std::rewind(stream);
    QByteArray bytes;
    char chunk[4096];
    for (size_t count; (count = std::fread(chunk, 1, sizeof chunk, stream)) > 0;)
        bytes.append(chunk, static_cast<qsizetype>(count));
    std::fclose(stream);
    return QString::fromUtf8(bytes);
}

SoundingRun sounding(QStringList arguments, const QByteArray& input = {},
                     const QLocale& locale = QLocale::c()) {
    arguments.prepend(QStringLiteral("sounding"));
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fwrite(input.constData(), 1, static_cast<size_t>(input.size()), in);
    std::rewind(in);
    const int status = runSounding(arguments, in, out, err, locale);
    std::fclose(in);
    return {status, contentsOf(out), contentsOf(err)};
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QString sorted(const QSet<QString>& words) {
    QStringList list(words.begin(), words.end());
    list.sort();
    return list.join(u' ');
}

// The keys the manual documents for the JSON object: the words set in bold in its section on it.
QString documentedKeys() {
    const QString manual = QString::fromUtf8(fileBytes(QStringLiteral(NIMBREL_MANUAL)));
    const qsizetype start = manual.indexOf(QStringLiteral(".SH SOUNDING JSON"));
    const qsizetype end = manual.indexOf(QStringLiteral(".SH "), start + 1);
    EXPECT_GE(start, 0);
    QSet<QString> keys;
    static const QRegularExpression key(QStringLiteral("^\\.B ([a-z0-9_]+)$"),
                                        QRegularExpression::MultilineOption);
    auto matches = key.globalMatch(manual.sliced(start, end - start));
    while (matches.hasNext())
        keys.insert(matches.next().captured(1));
    return sorted(keys);
}

QSet<QString> keysOf(const QJsonObject& object) {
    QSet<QString> keys;
    for (auto i = object.begin(); i != object.end(); ++i) {
        keys.insert(i.key());
        if (i.value().isObject())
            keys.unite(keysOf(i.value().toObject()));
    }
    return keys;
}

QString jsonKeys(const QJsonObject& object) {
    return sorted(keysOf(object));
}

TEST(SoundingCommand, JsonAgreesWithTheManual) {
    const SoundingRun run = sounding({QStringLiteral("--json"), oun});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(jsonKeys(object), documentedKeys());
    EXPECT_EQ(object[u"station"].toString(), QStringLiteral("OUN"));
    EXPECT_EQ(object[u"time"].toString(), QStringLiteral("1999-05-04T00:00:00Z"));
    EXPECT_EQ(object[u"levels"].toInt(), 32);
    EXPECT_EQ(object[u"parcel"].toString(), QStringLiteral("mixed"));
    const QJsonObject indices = object[u"indices"].toObject();
    EXPECT_EQ(indices[u"lifted_index"].toDouble(), -8.04);
    EXPECT_LT(indices[u"cin_jkg"].toDouble(), 0); // negative, as the pages print it
    EXPECT_TRUE(indices[u"el_hpa"].isNull());     // the parcel is buoyant at the top
    const QJsonObject severe = object[u"severe"].toObject();
    EXPECT_GT(severe[u"shear_0_6km_kt"].toDouble(), 40);
    EXPECT_EQ(severe[u"storm_motion_method"].toString(), QStringLiteral("bunkers2000"));
    EXPECT_GT(severe[u"storm_motion_right"].toObject()[u"speed_kt"].toDouble(), 15);
    // Buoyant at the top, the most unstable parcel has no equilibrium level to give the
    // effective shear, and both notes say so.
    EXPECT_TRUE(severe[u"effective_shear_kt"].isNull());
    EXPECT_EQ(object[u"notes"].toArray().size(), 2);
    EXPECT_TRUE(run.err.isEmpty());
}

// The text lists every index in the user's locale, "none" where there is none, and the notes on
// standard error.
TEST(SoundingCommand, PlainTextInTheLocale) {
    const SoundingRun run = sounding({oun}, {}, QLocale(QLocale::German, QLocale::Germany));
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.contains(QStringLiteral("\nLifted index: -8,04 °C\n")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("\nEquilibrium level: none\n")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("\nStorm-motion method: bunkers2000\n")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("\nRight-moving storm motion: 218° 21,93 kt\n")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("\nEffective bulk shear: none\n")));
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Station: OUN\nTime: 1999-05-04T00:00:00Z\n")));
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("nimbrel-calc: note: The parcel")));
}

// --parcel chooses the parcel of CAPE and CIN; the lifted index keeps its own.
TEST(SoundingCommand, ParcelOption) {
    const auto indicesOf = [](const QString& parcel) {
        const SoundingRun run =
            sounding({QStringLiteral("--parcel"), parcel, QStringLiteral("--json"), oun});
        return QJsonDocument::fromJson(run.out.toUtf8()).object();
    };
    const QJsonObject mixed = indicesOf(QStringLiteral("mixed"));
    const QJsonObject surface = indicesOf(QStringLiteral("surface"));
    const QJsonObject unstable = indicesOf(QStringLiteral("most-unstable"));
    EXPECT_EQ(surface[u"parcel"].toString(), QStringLiteral("surface"));
    EXPECT_EQ(unstable[u"parcel"].toString(), QStringLiteral("most-unstable"));
    const auto index = [](const QJsonObject& o, const char* key) {
        return o[u"indices"].toObject()[QLatin1String(key)].toDouble();
    };
    EXPECT_NE(index(mixed, "cape_jkg"), index(surface, "cape_jkg"));
    EXPECT_NE(index(mixed, "lcl_hpa"), index(surface, "lcl_hpa"));
    EXPECT_EQ(index(mixed, "lifted_index"), index(surface, "lifted_index"));
    EXPECT_GE(index(unstable, "cape_jkg"), index(surface, "cape_jkg"));
}

// --mixed-layer chooses the mixed parcel of the severe-weather parameters alone.
TEST(SoundingCommand, MixedLayerOption) {
    const auto objectOf = [](QStringList arguments) {
        arguments << QStringLiteral("--json") << oun;
        return QJsonDocument::fromJson(sounding(arguments).out.toUtf8()).object();
    };
    const QJsonObject byDefault = objectOf({});
    const QJsonObject spc = objectOf({QStringLiteral("--mixed-layer"), QStringLiteral("100hpa")});
    const QJsonObject pages = objectOf({QStringLiteral("--mixed-layer"), QStringLiteral("500m")});
    const auto severe = [](const QJsonObject& o, const char* key) {
        return o[u"severe"].toObject()[QLatin1String(key)].toDouble();
    };
    EXPECT_EQ(severe(byDefault, "ml_cape"), severe(spc, "ml_cape"));
    EXPECT_NE(severe(pages, "ml_cape"), severe(spc, "ml_cape"));
    EXPECT_NE(severe(pages, "ml_lcl_m_agl"), severe(spc, "ml_lcl_m_agl"));
    EXPECT_EQ(severe(pages, "sb_cape"), severe(spc, "sb_cape"));
    EXPECT_EQ(pages[u"indices"], spc[u"indices"]);
}

TEST(SoundingCommand, ReadsStandardInput) {
    EXPECT_EQ(sounding({QStringLiteral("--json")}, fileBytes(oun)).out,
              sounding({QStringLiteral("--json"), oun}).out);
    EXPECT_EQ(sounding({QStringLiteral("-")}, fileBytes(oun)).status, 0);
}

TEST(SoundingCommand, Failures) {
    const struct {
        QStringList arguments;
        QByteArray input;
        int status;
        const char* says;
    } cases[] = {
        {{QStringLiteral("--xml")}, {}, 2, "sounding has no option --xml"},
        {{QStringLiteral("--parcel")}, {}, 2, "--parcel takes mixed"},
        {{QStringLiteral("--parcel"), QStringLiteral("lifted")}, {}, 2, "--parcel takes mixed"},
        {{QStringLiteral("--mixed-layer")}, {}, 2, "--mixed-layer takes 100hpa or 500m"},
        {{QStringLiteral("--mixed-layer"), QStringLiteral("1km")}, {}, 2, "--mixed-layer takes"},
        {{oun, oun}, {}, 2, "usage:"},
        {{QStringLiteral("/no/such/sounding")}, {}, 4, "There is no file"},
        {{QDir::tempPath()}, {}, 4, "is no file"},
        {{}, "hello\n", 1, "not a sounding Nimbrel can read"},
        {{}, {}, 1, "not a sounding"},
    };
    for (const auto& c : cases) {
        const SoundingRun run = sounding(c.arguments, c.input);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.says))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

} // namespace
