# SPDX-License-Identifier: MIT
# What the release files say about the release: from NEWS.md its date and summary, from LICENSE
# its copyright and licence text. Sets NIMBREL_RELEASE_DATE (YYYY-MM-DD), _DATE_RFC2822,
# _SUMMARY_TEXT and _SUMMARY (the latter escaped for XML), NIMBREL_COPYRIGHT and
# NIMBREL_LICENSE_TEXT (indented as a Debian copyright file wants it).

# The release's entry in NEWS.md is headed "## VERSION (DATE)"; its first line sums it up.
file(STRINGS ${PROJECT_SOURCE_DIR}/NEWS.md news)
string(REPLACE "." "\\." versionPattern "${PROJECT_VERSION}")
set(NIMBREL_RELEASE_DATE "")
foreach(line IN LISTS news)
    if(NIMBREL_RELEASE_DATE AND line MATCHES "^[^#-]")
        set(NIMBREL_RELEASE_SUMMARY "${line}")
        break()
    endif()
    if(line MATCHES "^## ${versionPattern} \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
        set(NIMBREL_RELEASE_DATE "${CMAKE_MATCH_1}")
    endif()
endforeach()
if(NOT NIMBREL_RELEASE_DATE OR NOT NIMBREL_RELEASE_SUMMARY)
    message(FATAL_ERROR "NEWS.md needs an entry \"## ${PROJECT_VERSION} (YYYY-MM-DD)\" with a "
                        "first line that sums up the release")
endif()
set(NIMBREL_RELEASE_SUMMARY_TEXT "${NIMBREL_RELEASE_SUMMARY}")
foreach(entity IN ITEMS "&;&amp;" "<;&lt;" ">;&gt;")
    list(GET entity 0 character)
    list(GET entity 1 replacement)
    string(REPLACE "${character}" "${replacement}" NIMBREL_RELEASE_SUMMARY
           "${NIMBREL_RELEASE_SUMMARY}")
endforeach()

# The date as a Debian changelog gives it.
string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" _ "${NIMBREL_RELEASE_DATE}")
set(year ${CMAKE_MATCH_1})
set(month ${CMAKE_MATCH_2})
set(day ${CMAKE_MATCH_3})
# Days from 1970-01-01, a Thursday, to the release, counted in years that begin in March.
math(EXPR marchYear "${year} - (14 - ${month}) / 12")
math(EXPR dayOfYear "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
math(EXPR days "${marchYear} * 365 + ${marchYear} / 4 - ${marchYear} / 100 + ${marchYear} / 400 + ${dayOfYear} - 719468")
math(EXPR weekday "(${days} + 4) % 7")
set(weekdayNames Sun Mon Tue Wed Thu Fri Sat)
list(GET weekdayNames ${weekday} weekdayName)
math(EXPR monthIndex "${month} - 1")
set(monthNames Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET monthNames ${monthIndex} monthName)
set(NIMBREL_RELEASE_DATE_RFC2822 "${weekdayName}, ${day} ${monthName} ${year} 00:00:00 +0000")

# The licence: its copyright line, and its text as the field of a Debian copyright file.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" _ "${license}")
set(NIMBREL_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]+\n\n" "" licenseText "${license}")
string(STRIP "${licenseText}" licenseText)
string(REPLACE "\n\n" "\n.\n" licenseText "${licenseText}")
string(REPLACE "\n" "\n " NIMBREL_LICENSE_TEXT " ${licenseText}")
