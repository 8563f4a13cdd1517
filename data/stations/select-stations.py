#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Makes stations.csv from NOAA's station history of the Integrated Surface Database
# (isd-history.csv): the stations with an ICAO identifier that reported in the 15 months before
# the list's last date, one a line, sorted by identifier. Run by hand after fetching a new list:
#   python3 select-stations.py isd-history.csv > stations.csv
import csv
import re
import sys
from datetime import datetime, timedelta

ICAO = re.compile(r"[A-Z][A-Z0-9]{3}")
# USAF, WBAN, STATION NAME, CTRY, STATE, ICAO, LAT, LON, ELEV(M), BEGIN, END
rows = [row for row in csv.reader(open(sys.argv[1], encoding="latin-1")) if len(row) == 11]
rows = [row for row in rows if row[0] != "USAF"]
last = max(row[10] for row in rows)
since = (datetime.strptime(last, "%Y%m%d") - timedelta(days=456)).strftime("%Y%m%d")

latest = {}
for usaf, wban, name, country, state, icao, lat, lon, elev, begin, end in rows:
    if not ICAO.fullmatch(icao) or end < since or not lat or not lon:
        continue
    if float(lat) == 0 and float(lon) == 0:
        continue
    if icao not in latest or (end, begin) > latest[icao][0]:
        height = "" if not elev or float(elev) <= -999 else "%g" % float(elev)
        latest[icao] = ((end, begin), [icao, " ".join(name.replace(",", " ").split()), "%g" % float(lat),
                                       "%g" % float(lon), height])

out = csv.writer(sys.stdout, lineterminator="\n")
out.writerow(["icao", "name", "latitude", "longitude", "elevation_m"])
for icao in sorted(latest):
    out.writerow(latest[icao][1])
