// SPDX-License-Identifier: MIT
#include "fetch/AddressPolicy.h"
#include "fetch/ServiceAddress.h"
#include "settings/SettingsStore.h"

#include "QtPrinting.h"
#include "TemporaryConfigHome.h"

#include <QTimeZone>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace nimbrel::fetch;

TEST(FetchAddress, OnlyHttpsOrThisComputerIsFetched) {
    const struct {
        const char* address;
        bool fetchable;
    } cases[] = {
        {"https://aviationweather.gov/api/data", true},
        {"http://127.0.0.1:8080/api", true},
        {"http://127.8.9.10/api", true},
        {"http://localhost:99/x", true},
        {"http://[::1]:99/x", true},
        {"http://aviationweather.gov/api/data", false},
        {"http://128.0.0.1/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://localhost.example.com/", false},
        {"http://127.a.b.c/", false},
        {"http://127.0.0.example/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"https://user:secret@example.com/", false},
        {"https:///no-host", false},
        {"not an address", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isFetchableAddress(QUrl(QString::fromUtf8(c.address))), c.fetchable) << c.address;
}

TEST(FetchAddress, RedirectsStayOnTheHostAndOnHttps) {
    const struct {
        const char* from;
        const char* to;
        bool followed;
    } cases[] = {
        {"https://aviationweather.gov/api/data/metar", "https://aviationweather.gov/other", true},
        {"https://aviationweather.gov/a", "https://AviationWeather.gov/b", true},
        {"https://aviationweather.gov/a", "http://aviationweather.gov/b", false},
        {"https://aviationweather.gov/a", "https://elsewhere.example/b", false},
        {"https://aviationweather.gov/a", "https://sub.aviationweather.gov/b", false},
        {"https://aviationweather.gov/a", "http://127.0.0.1/b", false},
        {"http://127.0.0.1:1000/a", "http://127.0.0.1:2000/b", true},
        {"http://127.0.0.1:1000/a", "http://localhost:2000/b", true},
        {"http://127.0.0.1:1000/a", "http://example.invalid/b", false},
        {"http://127.0.0.1:1000/a", "https://example.invalid/b", false},
        {"http://example.invalid/a", "http://example.invalid/b", false},
        {"http://example.invalid/a", "https://example.invalid/b", false},
        {"http://127.0.0.1:1000/a", "ftp://127.0.0.1/b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            isFollowableRedirect(QUrl(QString::fromUtf8(c.from)), QUrl(QString::fromUtf8(c.to))),
            c.followed)
            << c.from << " -> " << c.to;
}

TEST(FetchAddress, RequestsAreTheServicesOwn) {
    const QUrl base(QStringLiteral("https://aviationweather.gov/api/data"));
    EXPECT_EQ(reportAddress(base, {Service::Metar, {"KOKC", "KTUL"}, 3}).toString(),
              "https://aviationweather.gov/api/data/metar?ids=KOKC,KTUL&format=raw&hours=3");
    EXPECT_EQ(reportAddress(base, {Service::Metar, {"KOKC"}, std::nullopt}).toString(),
              "https://aviationweather.gov/api/data/metar?ids=KOKC&format=raw");
    EXPECT_EQ(
        reportAddress(QUrl("http://127.0.0.1:99/mirror/"), {Service::Taf, {"EDDF"}, {}}).toString(),
        "http://127.0.0.1:99/mirror/taf?ids=EDDF&format=raw");

    const QUrl sounding =
        soundingAddress(QUrl("https://weather.arcc.uwyo.edu/wsgi"),
                        {"72357", QDateTime(QDate(2027, 1, 4), QTime(12, 0), Qt::UTC)});
    EXPECT_EQ(sounding.adjusted(QUrl::RemoveQuery).toString(),
              "https://weather.arcc.uwyo.edu/wsgi/sounding");
    const QUrlQuery query(sounding);
    EXPECT_EQ(query.queryItemValue("type"), "TEXT:CSV");
    EXPECT_EQ(query.queryItemValue("datetime"), "2027-01-04 12:00:00");
    EXPECT_EQ(query.queryItemValue("id"), "72357");
}

TEST(FetchAddress, SoundingTimes) {
    const auto utc = [](int day, int hour, int minute) {
        return QDateTime(QDate(2027, 1, day), QTime(hour, minute), Qt::UTC);
    };
    // The latest 00 or 12 UTC ascent begun at least an hour before.
    EXPECT_EQ(latestSoundingTime(utc(4, 13, 0)), utc(4, 12, 0));
    EXPECT_EQ(latestSoundingTime(utc(4, 12, 59)), utc(4, 0, 0));
    EXPECT_EQ(latestSoundingTime(utc(4, 0, 30)), utc(3, 12, 0));
    EXPECT_EQ(latestSoundingTime(utc(4, 23, 59)), utc(4, 12, 0));
    EXPECT_EQ(latestSoundingTime(QDateTime(QDate(2027, 1, 4), QTime(8, 0), QTimeZone(-6 * 3600))),
              utc(4, 12, 0));

    EXPECT_EQ(readSoundingTime("2027-01-04T12"), utc(4, 12, 0));
    EXPECT_EQ(readSoundingTime("1999-05-04T00"),
              QDateTime(QDate(1999, 5, 4), QTime(0, 0), Qt::UTC));
    for (const char* wrong : {"2027-01-04T24", "2027-02-30T00", "2027-01-04 12", "2027-01-04",
                              "2027-1-4T12", "2027-01-04T12:00", "", "12Z"})
        EXPECT_FALSE(readSoundingTime(QString::fromUtf8(wrong))) << wrong;
}

TEST(FetchAddress, BaseAddressesAreSettingsWithThePublicDefaults) {
    TemporaryConfigHome home;
    nimbrel::settings::SettingsStore settings;
    EXPECT_EQ(serviceAddress(settings, Service::Metar).toString(),
              "https://aviationweather.gov/api/data");
    EXPECT_EQ(serviceAddress(settings, Service::Sounding).toString(),
              "https://weather.arcc.uwyo.edu/wsgi");
    settings.write("Nimbrel", "Services", "metar", "https://mirror.example/awc");
    settings.write("Nimbrel", "Services", "Sounding", " http://127.0.0.1:9/uwyo ");
    EXPECT_EQ(serviceAddress(settings, Service::Metar).toString(), "https://mirror.example/awc");
    EXPECT_EQ(serviceAddress(settings, Service::Taf).toString(), "https://mirror.example/awc");
    EXPECT_EQ(serviceAddress(settings, Service::Sounding).toString(), "http://127.0.0.1:9/uwyo");
}
