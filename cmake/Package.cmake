# SPDX-License-Identifier: MIT
# The Debian package: `cpack -G DEB` in the build folder. It holds what `cmake --install` puts
# under /usr; tests and benchmarks have no install rules, so they never reach it.
set(CPACK_PACKAGE_NAME nimbrel)
set(CPACK_PACKAGE_VENDOR "The Nimbrel authors")
set(CPACK_PACKAGE_CONTACT "${NIMBREL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link are found by dpkg-shlibdeps. The window's layout is measured for
# the metrics of Liberation Sans, which stands in for Arial; without DejaVu, a system that has
# only the Liberation fonts shows its menus and dialogs in Liberation Mono. The icon is drawn by
# Qt's SVG icon engine, a plug-in that no library scan finds.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, libqt6svg6")
# The summary comes first; CPack indents the rest and marks its empty line as Debian wants.
set(CPACK_PACKAGE_DESCRIPTION [=[
Nimbrel is a small, fast desktop utility for weather observers. One window
holds seven pages: unit conversions (temperature, pressure, length, speed and
compass bearings), wind chill, heat index, relative humidity from dewpoint,
dewpoint and humidity from wet-bulb readings, the bands of severe-weather
stability indices, and local time, UTC and weather-map times. A floating UTC
clock and reference windows for forecast-model bulletins, spotters and
tropical storms come with it.

The command nimbrel-calc gives the same answers on the command line, for
scripts and whole logs of observations.]=])

include(CPack)
