<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GroupMeanings</name>
    <message>
        <source>drizzle</source>
        <translation>Sprühregen</translation>
    </message>
    <message>
        <source>rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>snow grains</source>
        <translation>Schneegriesel</translation>
    </message>
    <message>
        <source>ice crystals</source>
        <translation>Eisnadeln</translation>
    </message>
    <message>
        <source>ice pellets</source>
        <translation>Eiskörner</translation>
    </message>
    <message>
        <source>hail</source>
        <translation>Hagel</translation>
    </message>
    <message>
        <source>small hail or snow pellets</source>
        <translation>Graupel</translation>
    </message>
    <message>
        <source>unknown precipitation</source>
        <translation>Niederschlag unbekannter Art</translation>
    </message>
    <message>
        <source>mist</source>
        <translation>feuchter Dunst</translation>
    </message>
    <message>
        <source>fog</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>smoke</source>
        <translation>Rauch</translation>
    </message>
    <message>
        <source>volcanic ash</source>
        <translation>Vulkanasche</translation>
    </message>
    <message>
        <source>widespread dust</source>
        <translation>Staub</translation>
    </message>
    <message>
        <source>sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>haze</source>
        <translation>trockener Dunst</translation>
    </message>
    <message>
        <source>spray</source>
        <translation>Gischt</translation>
    </message>
    <message>
        <source>dust or sand whirls</source>
        <translation>Staub- oder Sandwirbel</translation>
    </message>
    <message>
        <source>squalls</source>
        <translation>Böen</translation>
    </message>
    <message>
        <source>funnel cloud</source>
        <translation>Trichterwolke</translation>
    </message>
    <message>
        <source>sandstorm</source>
        <translation>Sandsturm</translation>
    </message>
    <message>
        <source>duststorm</source>
        <translation>Staubsturm</translation>
    </message>
    <message>
        <source>%1 m/s</source>
        <translation>%1 m/s</translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>%1 kt</source>
        <translation>%1 kt</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>weniger als %1</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>1 statute mile</source>
        <translation>1 Landmeile</translation>
    </message>
    <message>
        <source>%1 statute miles</source>
        <translation>%1 Landmeilen</translation>
    </message>
    <message>
        <source>%1 %2 statute miles</source>
        <translation>%1 %2 Landmeilen</translation>
    </message>
    <message>
        <source>%1 statute mile</source>
        <translation>%1 Landmeile</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>(a time that cannot be)</source>
        <translation>(eine unmögliche Zeit)</translation>
    </message>
    <message>
        <source>%1 UTC</source>
        <translation>%1 UTC</translation>
    </message>
    <message>
        <source>day %1, %2 UTC</source>
        <translation>Tag %1, %2 UTC</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>routine weather report (METAR)</source>
        <translation>Routinewettermeldung (METAR)</translation>
    </message>
    <message>
        <source>special weather report (SPECI)</source>
        <translation>Sonderwettermeldung (SPECI)</translation>
    </message>
    <message>
        <source>terminal aerodrome forecast (TAF)</source>
        <translation>Flugplatzvorhersage (TAF)</translation>
    </message>
    <message>
        <source>made by an automatic station</source>
        <translation>von einer automatischen Station erstellt</translation>
    </message>
    <message>
        <source>corrected report</source>
        <translation>berichtigte Meldung</translation>
    </message>
    <message>
        <source>amended forecast</source>
        <translation>geänderte Vorhersage</translation>
    </message>
    <message>
        <source>no report (missing)</source>
        <translation>keine Meldung (fehlt)</translation>
    </message>
    <message>
        <source>forecast cancelled</source>
        <translation>Vorhersage annulliert</translation>
    </message>
    <message>
        <source>not in the routine schedule</source>
        <translation>außerhalb des regulären Termins</translation>
    </message>
    <message>
        <source>station %1</source>
        <translation>Station %1</translation>
    </message>
    <message>
        <source>issued %1</source>
        <translation>ausgegeben %1</translation>
    </message>
    <message>
        <source>observed %1</source>
        <translation>beobachtet %1</translation>
    </message>
    <message>
        <source>a day, hour or minute that cannot be</source>
        <translation>ein unmöglicher Tag, eine unmögliche Stunde oder Minute</translation>
    </message>
    <message>
        <source>valid from %1 to %2</source>
        <translation>gültig von %1 bis %2</translation>
    </message>
    <message>
        <source>no significant change expected in the next two hours</source>
        <translation>keine wesentliche Änderung in den nächsten zwei Stunden erwartet</translation>
    </message>
    <message>
        <source>from %1 on, conditions change to</source>
        <translation>ab %1 ändern sich die Bedingungen zu</translation>
    </message>
    <message>
        <source>becoming</source>
        <translation>Übergang</translation>
    </message>
    <message>
        <source>temporarily</source>
        <translation>vorübergehend</translation>
    </message>
    <message>
        <source>possibly</source>
        <translation>möglicherweise</translation>
    </message>
    <message>
        <source>%1 (probability %2 %)</source>
        <translation>%1 (Wahrscheinlichkeit %2 %)</translation>
    </message>
    <message>
        <source>%1, from %2 to %3</source>
        <translation>%1, von %2 bis %3</translation>
    </message>
    <message>
        <source>%1, from %2</source>
        <translation>%1, ab %2</translation>
    </message>
    <message>
        <source>%1, until %2</source>
        <translation>%1, bis %2</translation>
    </message>
    <message>
        <source>%1, at %2</source>
        <translation>%1, um %2</translation>
    </message>
    <message>
        <source>calm</source>
        <translation>Windstille</translation>
    </message>
    <message>
        <source>wind variable in direction</source>
        <translation>Wind aus wechselnden Richtungen</translation>
    </message>
    <message>
        <source>wind from %1°</source>
        <translation>Wind aus %1°</translation>
    </message>
    <message>
        <source>wind from a direction not reported</source>
        <translation>Wind aus nicht gemeldeter Richtung</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 mit %2</translation>
    </message>
    <message>
        <source>%1, speed not reported</source>
        <translation>%1, Geschwindigkeit nicht gemeldet</translation>
    </message>
    <message>
        <source>%1, gusts %2</source>
        <translation>%1, Böen %2</translation>
    </message>
    <message>
        <source>wind direction varying between %1° and %2°</source>
        <translation>Windrichtung wechselnd zwischen %1° und %2°</translation>
    </message>
    <message>
        <source>ceiling and visibility OK: visibility 10 km or more, no cloud below 5000 ft, no cumulonimbus, no significant weather</source>
        <translation>Wolken und Sicht OK (CAVOK): Sicht 10 km oder mehr, keine Wolken unter 5000 ft, kein Cumulonimbus, keine signifikanten Wettererscheinungen</translation>
    </message>
    <message>
        <source>visibility not reported</source>
        <translation>Sicht nicht gemeldet</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 oder mehr</translation>
    </message>
    <message>
        <source>visibility %1</source>
        <translation>Sicht %1</translation>
    </message>
    <message>
        <source>%1, no directional variation reported</source>
        <translation>%1, keine richtungsabhängigen Unterschiede gemeldet</translation>
    </message>
    <message>
        <source>lowest visibility %1, toward %2</source>
        <translation>geringste Sicht %1, Richtung %2</translation>
    </message>
    <message>
        <source>runway %1: visual range not reported</source>
        <translation>Piste %1: Pistensichtweite nicht gemeldet</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <translation>%1 ft</translation>
    </message>
    <message>
        <source>runway %1: visual range %2</source>
        <translation>Piste %1: Pistensichtweite %2</translation>
    </message>
    <message>
        <source>runway %1: visual range varying from %2 to %3</source>
        <translation>Piste %1: Pistensichtweite wechselnd zwischen %2 und %3</translation>
    </message>
    <message>
        <source>%1, rising</source>
        <translation>%1, zunehmend</translation>
    </message>
    <message>
        <source>%1, falling</source>
        <translation>%1, abnehmend</translation>
    </message>
    <message>
        <source>%1, no distinct change</source>
        <translation>%1, keine deutliche Änderung</translation>
    </message>
    <message>
        <source>no significant weather</source>
        <translation>keine signifikanten Wettererscheinungen</translation>
    </message>
    <message>
        <source>present weather not observed</source>
        <translation>gegenwärtiges Wetter nicht beobachtet</translation>
    </message>
    <message>
        <source>tornado or waterspout</source>
        <translation>Tornado oder Wasserhose</translation>
    </message>
    <message>
        <source>thunderstorm</source>
        <translation>Gewitter</translation>
    </message>
    <message>
        <source>showers</source>
        <translation>Schauer</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 in the vicinity</source>
        <translation>%1 in der Umgebung</translation>
    </message>
    <message>
        <source>recent %1</source>
        <translation>vorangegangenes Wetter: %1</translation>
    </message>
    <message>
        <source>sky clear</source>
        <translation>wolkenlos</translation>
    </message>
    <message>
        <source>no clouds below 12000 ft (automatic station)</source>
        <translation>keine Wolken unter 12000 ft (automatische Station)</translation>
    </message>
    <message>
        <source>no significant cloud</source>
        <translation>keine signifikanten Wolken</translation>
    </message>
    <message>
        <source>no cloud detected (automatic station)</source>
        <translation>keine Wolken erfasst (automatische Station)</translation>
    </message>
    <message>
        <source>few clouds (1 to 2 oktas)</source>
        <translation>wenige Wolken (1 bis 2 Achtel)</translation>
    </message>
    <message>
        <source>scattered clouds (3 to 4 oktas)</source>
        <translation>aufgelockerte Bewölkung (3 bis 4 Achtel)</translation>
    </message>
    <message>
        <source>broken clouds (5 to 7 oktas)</source>
        <translation>durchbrochene Bewölkung (5 bis 7 Achtel)</translation>
    </message>
    <message>
        <source>overcast (8 oktas)</source>
        <translation>geschlossene Bewölkung (8 Achtel)</translation>
    </message>
    <message>
        <source>cloud amount not observed</source>
        <translation>Bedeckungsgrad nicht beobachtet</translation>
    </message>
    <message>
        <source>%1 at %2 ft</source>
        <translation>%1, Wolkenuntergrenze %2 ft</translation>
    </message>
    <message>
        <source>%1, height not observed</source>
        <translation>%1, Höhe nicht beobachtet</translation>
    </message>
    <message>
        <source>%1, cumulonimbus</source>
        <translation>%1, Cumulonimbus</translation>
    </message>
    <message>
        <source>%1, towering cumulus</source>
        <translation>%1, Cumulus congestus</translation>
    </message>
    <message>
        <source>sky obscured, vertical visibility not observed</source>
        <translation>Himmel nicht erkennbar, Vertikalsicht nicht beobachtet</translation>
    </message>
    <message>
        <source>sky obscured, vertical visibility %1 ft</source>
        <translation>Himmel nicht erkennbar, Vertikalsicht %1 ft</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>nicht gemeldet</translation>
    </message>
    <message>
        <source>temperature %1, dewpoint %2</source>
        <translation>Temperatur %1, Taupunkt %2</translation>
    </message>
    <message>
        <source>altimeter setting not reported</source>
        <translation>Höhenmessereinstellung nicht gemeldet</translation>
    </message>
    <message>
        <source>altimeter %1 inHg</source>
        <translation>Höhenmessereinstellung %1 inHg</translation>
    </message>
    <message>
        <source>QNH %1 hPa</source>
        <translation>QNH %1 hPa</translation>
    </message>
    <message>
        <source>highest temperature %1 at %2</source>
        <translation>Höchsttemperatur %1 (%2)</translation>
    </message>
    <message>
        <source>lowest temperature %1 at %2</source>
        <translation>Tiefsttemperatur %1 (%2)</translation>
    </message>
    <message>
        <source>wind shear at %1 ft: %2</source>
        <translation>Windscherung in %1 ft: %2</translation>
    </message>
    <message>
        <source>remarks follow</source>
        <translation>Bemerkungen folgen</translation>
    </message>
    <message>
        <source>automatic station without a precipitation discriminator</source>
        <translation>automatische Station ohne Niederschlagsartenerkennung</translation>
    </message>
    <message>
        <source>automatic station with a precipitation discriminator</source>
        <translation>automatische Station mit Niederschlagsartenerkennung</translation>
    </message>
    <message>
        <source>sea-level pressure not available</source>
        <translation>Luftdruck auf Meereshöhe nicht verfügbar</translation>
    </message>
    <message>
        <source>sea-level pressure %1 hPa</source>
        <translation>Luftdruck auf Meereshöhe %1 hPa</translation>
    </message>
    <message>
        <source>temperature %1, dewpoint %2, to the tenth</source>
        <translation>Temperatur %1, Taupunkt %2, auf ein Zehntel genau</translation>
    </message>
    <message>
        <source>highest temperature of the last %1 hours: %2</source>
        <translation>Höchsttemperatur der letzten %1 Stunden: %2</translation>
    </message>
    <message>
        <source>lowest temperature of the last %1 hours: %2</source>
        <translation>Tiefsttemperatur der letzten %1 Stunden: %2</translation>
    </message>
    <message>
        <source>highest temperature of the last 24 hours: %1, lowest: %2</source>
        <translation>Höchsttemperatur der letzten 24 Stunden: %1, Tiefsttemperatur: %2</translation>
    </message>
    <message>
        <source>rising, then falling</source>
        <translation>steigend, dann fallend</translation>
    </message>
    <message>
        <source>rising, then steady</source>
        <translation>steigend, dann gleichbleibend</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>steigend</translation>
    </message>
    <message>
        <source>falling or steady, then rising</source>
        <translation>fallend oder gleichbleibend, dann steigend</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>gleichbleibend</translation>
    </message>
    <message>
        <source>falling, then rising</source>
        <translation>fallend, dann steigend</translation>
    </message>
    <message>
        <source>falling, then steady</source>
        <translation>fallend, dann gleichbleibend</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>fallend</translation>
    </message>
    <message>
        <source>steady or rising, then falling</source>
        <translation>gleichbleibend oder steigend, dann fallend</translation>
    </message>
    <message>
        <source>pressure over the last 3 hours: %1, change not reported</source>
        <translation>Luftdrucktendenz der letzten 3 Stunden: %1, Änderung nicht gemeldet</translation>
    </message>
    <message>
        <source>pressure over the last 3 hours: %1, change %2 hPa</source>
        <translation>Luftdrucktendenz der letzten 3 Stunden: %1, Änderung %2 hPa</translation>
    </message>
    <message>
        <source>precipitation of the last %1 hours: amount not determined</source>
        <translation>Niederschlag der letzten %1 Stunden: Menge nicht bestimmt</translation>
    </message>
    <message>
        <source>precipitation of the last %1 hours: a trace</source>
        <translation>Niederschlag der letzten %1 Stunden: Spuren</translation>
    </message>
    <message>
        <source>precipitation of the last %1 hours: %2 in</source>
        <translation>Niederschlag der letzten %1 Stunden: %2 in</translation>
    </message>
    <message>
        <source>minute %1</source>
        <translation>Minute %1</translation>
    </message>
    <message>
        <source>peak wind from %1° at %2 kt, at %3</source>
        <translation>Spitzenwind aus %1° mit %2 kt, um %3</translation>
    </message>
    <message>
        <source>remark, as written</source>
        <translation>Bemerkung im Wortlaut</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>nicht verstanden</translation>
    </message>
    <message>
        <source>relative humidity %1 % (Magnus–Tetens, the Humidity page&apos;s formula)</source>
        <translation>relative Feuchte %1 % (Magnus–Tetens, die Formel der Feuchte-Seite)</translation>
    </message>
    <message>
        <source>dewpoint depression %1 (temperature minus dewpoint)</source>
        <translation>Taupunktdifferenz %1 (Temperatur minus Taupunkt)</translation>
    </message>
    <message>
        <source>flight category %1 (FAA bounds of ceiling and visibility)</source>
        <translation>Flugwetterkategorie %1 (FAA-Grenzen für Hauptwolkenuntergrenze und Sicht)</translation>
    </message>
    <message>
        <source>altimeter %1 hPa = %2 inHg</source>
        <translation>Höhenmessereinstellung %1 hPa = %2 inHg</translation>
    </message>
    <message>
        <source>from the temperature and dewpoint to the tenth in the remarks</source>
        <translation>aus Temperatur und Taupunkt auf ein Zehntel genau in den Bemerkungen</translation>
    </message>
    <message>
        <source>from the temperature and dewpoint of the report</source>
        <translation>aus Temperatur und Taupunkt der Meldung</translation>
    </message>
    <message>
        <source>not understood: %1</source>
        <translation>nicht verstanden: %1</translation>
    </message>
    <message>
        <source>  Not understood: %1</source>
        <translation>  Nicht verstanden: %1</translation>
    </message>
    <message>
        <source>wind chill %1 °C, %2 °F (NWS 2001 formula)</source>
        <translation>Windchill %1 °C, %2 °F (NWS-Formel von 2001)</translation>
    </message>
    <message>
        <source>heat index %1 °C, %2 °F (NWS algorithm: Rothfusz regression with its adjustments)</source>
        <translation>Hitzeindex %1 °C, %2 °F (NWS-Verfahren: Rothfusz-Regression mit ihren Korrekturen)</translation>
    </message>
    <message>
        <source>intermittently, for less than 30 minutes each time</source>
        <translation>zeitweise, jeweils weniger als 30 Minuten</translation>
    </message>
    <message>
        <source>clear and dry</source>
        <translation>frei und trocken</translation>
    </message>
    <message>
        <source>damp</source>
        <translation>feucht</translation>
    </message>
    <message>
        <source>wet or water patches</source>
        <translation>nass oder Wasserlachen</translation>
    </message>
    <message>
        <source>rime or frost</source>
        <translation>Raureif oder Reif</translation>
    </message>
    <message>
        <source>dry snow</source>
        <translation>trockener Schnee</translation>
    </message>
    <message>
        <source>wet snow</source>
        <translation>nasser Schnee</translation>
    </message>
    <message>
        <source>slush</source>
        <translation>Schneematsch</translation>
    </message>
    <message>
        <source>ice</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>compacted or rolled snow</source>
        <translation>verdichteter oder gewalzter Schnee</translation>
    </message>
    <message>
        <source>frozen ruts or ridges</source>
        <translation>gefrorene Spurrillen oder Grate</translation>
    </message>
    <message>
        <source>braking action poor</source>
        <translation>Bremswirkung schlecht</translation>
    </message>
    <message>
        <source>braking action medium to poor</source>
        <translation>Bremswirkung mittel bis schlecht</translation>
    </message>
    <message>
        <source>braking action medium</source>
        <translation>Bremswirkung mittel</translation>
    </message>
    <message>
        <source>braking action medium to good</source>
        <translation>Bremswirkung mittel bis gut</translation>
    </message>
    <message>
        <source>braking action good</source>
        <translation>Bremswirkung gut</translation>
    </message>
    <message>
        <source>contamination ceased</source>
        <translation>Kontamination beendet</translation>
    </message>
    <message>
        <source>up to %1 % of it covered</source>
        <translation>bis zu %1 % davon bedeckt</translation>
    </message>
    <message>
        <source>less than 1 mm deep</source>
        <translation>weniger als 1 mm tief</translation>
    </message>
    <message>
        <source>%1 mm deep</source>
        <translation>%1 mm tief</translation>
    </message>
    <message>
        <source>runway not operational</source>
        <translation>Piste nicht in Betrieb</translation>
    </message>
    <message>
        <source>friction coefficient %1</source>
        <translation>Reibungskoeffizient %1</translation>
    </message>
    <message>
        <source>friction unreliable</source>
        <translation>Reibung unzuverlässig</translation>
    </message>
    <message>
        <source>every runway</source>
        <translation>alle Pisten</translation>
    </message>
    <message>
        <source>runway state as last reported</source>
        <translation>Pistenzustand wie zuletzt gemeldet</translation>
    </message>
    <message>
        <source>runway %1</source>
        <translation>Piste %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>state not reported</source>
        <translation>Zustand nicht gemeldet</translation>
    </message>
    <message>
        <source>%1, cloud type not observed</source>
        <translation>%1, Wolkenart nicht beobachtet</translation>
    </message>
    <message>
        <source>altimeter %1 inHg, written after a Q as if in hPa</source>
        <translation>Höhenmessereinstellung %1 inHg, nach einem Q geschrieben, als wäre es hPa</translation>
    </message>
    <message>
        <source>QNH %1 hPa, written after an A as if in inHg</source>
        <translation>QNH %1 hPa, nach einem A geschrieben, als wäre es inHg</translation>
    </message>
    <message>
        <source>implausible values, not used</source>
        <translation>unplausible Werte, nicht verwendet</translation>
    </message>
    <message>
        <source>lowest visibility %1</source>
        <translation>geringste Sicht %1</translation>
    </message>
    <message>
        <source>began at %1</source>
        <translation>begann um %1</translation>
    </message>
    <message>
        <source>ended at %1</source>
        <translation>endete um %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>light %1</source>
        <translation>%1, leicht</translation>
    </message>
    <message>
        <source>heavy %1</source>
        <translation>%1, stark</translation>
    </message>
    <message>
        <source>shallow %1</source>
        <translation>flacher %1</translation>
    </message>
    <message>
        <source>partial %1</source>
        <translation>%1, Teile des Flugplatzes bedeckend</translation>
    </message>
    <message>
        <source>patches of %1</source>
        <translation>%1 in Schwaden</translation>
    </message>
    <message>
        <source>low drifting %1</source>
        <translation>fegender %1</translation>
    </message>
    <message>
        <source>blowing %1</source>
        <translation>treibender %1</translation>
    </message>
    <message>
        <source>showers of %1</source>
        <translation>%1 in Schauern</translation>
    </message>
    <message>
        <source>thunderstorm with %1</source>
        <translation>%1 mit Gewitter</translation>
    </message>
    <message>
        <source>freezing %1</source>
        <translation>gefrierender %1</translation>
    </message>
    <message>
        <source>Forecast for %1</source>
        <translation>Vorhersage für %1</translation>
    </message>
    <message>
        <source>outside the validity</source>
        <translation>außerhalb der Gültigkeit</translation>
    </message>
    <message>
        <source>the validity is not known</source>
        <translation>die Gültigkeit ist unbekannt</translation>
    </message>
    <message>
        <source>in force: %1 from %2 to %3</source>
        <translation>in Kraft: %1 von %2 bis %3</translation>
    </message>
    <message>
        <source>flight category not known (the worst of the conditions in force)</source>
        <translation>Flugwetterkategorie unbekannt (die ungünstigste der geltenden Bedingungen)</translation>
    </message>
    <message>
        <source>flight category %1 (the worst of the conditions in force)</source>
        <translation>Flugwetterkategorie %1 (die ungünstigste der geltenden Bedingungen)</translation>
    </message>
    <message>
        <source>station %1, %2</source>
        <translation>Station %1, %2</translation>
    </message>
    <message>
        <source>recent weather not observed</source>
        <translation>vorangegangenes Wetter nicht beobachtet</translation>
    </message>
    <message>
        <source>lowest altimeter setting %1 inHg</source>
        <translation>niedrigste Höhenmessereinstellung %1 inHg</translation>
    </message>
    <message>
        <source>colour state blue plus (best)</source>
        <translation>Farbzustand BLU+ (blau plus, bester)</translation>
    </message>
    <message>
        <source>colour state blue</source>
        <translation>Farbzustand BLU (blau)</translation>
    </message>
    <message>
        <source>colour state white</source>
        <translation>Farbzustand WHT (weiß)</translation>
    </message>
    <message>
        <source>colour state green</source>
        <translation>Farbzustand GRN (grün)</translation>
    </message>
    <message>
        <source>colour state yellow</source>
        <translation>Farbzustand YLO (gelb)</translation>
    </message>
    <message>
        <source>colour state yellow 1</source>
        <translation>Farbzustand YLO1 (gelb 1)</translation>
    </message>
    <message>
        <source>colour state yellow 2</source>
        <translation>Farbzustand YLO2 (gelb 2)</translation>
    </message>
    <message>
        <source>colour state amber</source>
        <translation>Farbzustand AMB (amber)</translation>
    </message>
    <message>
        <source>colour state red (worst)</source>
        <translation>Farbzustand RED (rot, schlechtester)</translation>
    </message>
    <message>
        <source>%1; airfield closed for another reason (black)</source>
        <translation>%1; Flugplatz aus anderem Grund geschlossen (BLACK)</translation>
    </message>
    <message>
        <source>%1 expected next</source>
        <translation>%1, als Nächstes erwartet</translation>
    </message>
    <message>
        <source>sea surface temperature %1</source>
        <translation>Meeresoberflächentemperatur %1</translation>
    </message>
    <message>
        <source>sea surface temperature not reported</source>
        <translation>Meeresoberflächentemperatur nicht gemeldet</translation>
    </message>
    <message>
        <source>%1, waves %2 m high</source>
        <translation>%1, Wellenhöhe %2 m</translation>
    </message>
    <message>
        <source>%1, state of the sea %2 of 9</source>
        <translation>%1, Seegang %2 von 9</translation>
    </message>
    <message>
        <source>%1, state of the sea not reported</source>
        <translation>%1, Seegang nicht gemeldet</translation>
    </message>
    <message>
        <source>trace of icing</source>
        <translation>Spuren von Vereisung</translation>
    </message>
    <message>
        <source>light mixed icing</source>
        <translation>leichte Mischeisbildung</translation>
    </message>
    <message>
        <source>light rime icing in cloud</source>
        <translation>leichte Raueisbildung in Wolken</translation>
    </message>
    <message>
        <source>light clear icing in precipitation</source>
        <translation>leichte Klareisbildung im Niederschlag</translation>
    </message>
    <message>
        <source>moderate mixed icing</source>
        <translation>mäßige Mischeisbildung</translation>
    </message>
    <message>
        <source>moderate rime icing in cloud</source>
        <translation>mäßige Raueisbildung in Wolken</translation>
    </message>
    <message>
        <source>moderate clear icing in precipitation</source>
        <translation>mäßige Klareisbildung im Niederschlag</translation>
    </message>
    <message>
        <source>severe mixed icing</source>
        <translation>starke Mischeisbildung</translation>
    </message>
    <message>
        <source>severe rime icing in cloud</source>
        <translation>starke Raueisbildung in Wolken</translation>
    </message>
    <message>
        <source>severe clear icing in precipitation</source>
        <translation>starke Klareisbildung im Niederschlag</translation>
    </message>
    <message>
        <source>no turbulence</source>
        <translation>keine Turbulenz</translation>
    </message>
    <message>
        <source>light turbulence</source>
        <translation>leichte Turbulenz</translation>
    </message>
    <message>
        <source>occasional moderate turbulence in clear air</source>
        <translation>gelegentliche mäßige Turbulenz in wolkenfreier Luft</translation>
    </message>
    <message>
        <source>frequent moderate turbulence in clear air</source>
        <translation>häufige mäßige Turbulenz in wolkenfreier Luft</translation>
    </message>
    <message>
        <source>occasional moderate turbulence in cloud</source>
        <translation>gelegentliche mäßige Turbulenz in Wolken</translation>
    </message>
    <message>
        <source>frequent moderate turbulence in cloud</source>
        <translation>häufige mäßige Turbulenz in Wolken</translation>
    </message>
    <message>
        <source>occasional severe turbulence in clear air</source>
        <translation>gelegentliche starke Turbulenz in wolkenfreier Luft</translation>
    </message>
    <message>
        <source>frequent severe turbulence in clear air</source>
        <translation>häufige starke Turbulenz in wolkenfreier Luft</translation>
    </message>
    <message>
        <source>occasional severe turbulence in cloud</source>
        <translation>gelegentliche starke Turbulenz in Wolken</translation>
    </message>
    <message>
        <source>frequent severe turbulence in cloud</source>
        <translation>häufige starke Turbulenz in Wolken</translation>
    </message>
    <message>
        <source>extreme turbulence</source>
        <translation>extreme Turbulenz</translation>
    </message>
    <message>
        <source>%1 from %2 ft, %3 ft thick</source>
        <translation>%1 ab %2 ft, %3 ft mächtig</translation>
    </message>
    <message>
        <source>wind shear on every runway</source>
        <translation>Windscherung auf allen Pisten</translation>
    </message>
    <message>
        <source>wind shear on runway %1</source>
        <translation>Windscherung auf Piste %1</translation>
    </message>
    <message>
        <source>amendments not scheduled</source>
        <translation>Änderungen nicht vorgesehen</translation>
    </message>
    <message>
        <source>amendments limited to the elements named</source>
        <translation>Änderungen auf die genannten Elemente beschränkt</translation>
    </message>
    <message>
        <source>no amendments after the time named, until the next forecast</source>
        <translation>nach der genannten Zeit bis zur nächsten Vorhersage keine Änderungen</translation>
    </message>
    <message>
        <source>next forecast by %1</source>
        <translation>nächste Vorhersage bis %1</translation>
    </message>
    <message>
        <source>next forecast by the time named</source>
        <translation>nächste Vorhersage bis zur genannten Zeit</translation>
    </message>
    <message>
        <source>amended at %1</source>
        <translation>geändert %1</translation>
    </message>
    <message>
        <source>the station needs maintenance</source>
        <translation>die Station braucht Wartung</translation>
    </message>
    <message>
        <source>pressure rising rapidly</source>
        <translation>Luftdruck rasch steigend</translation>
    </message>
    <message>
        <source>pressure falling rapidly</source>
        <translation>Luftdruck rasch fallend</translation>
    </message>
    <message>
        <source>runway visual range missing</source>
        <translation>Pistensichtweite fehlt</translation>
    </message>
    <message>
        <source>present weather sensor not operating</source>
        <translation>Sensor für das gegenwärtige Wetter außer Betrieb</translation>
    </message>
    <message>
        <source>precipitation gauge not operating</source>
        <translation>Niederschlagsmesser außer Betrieb</translation>
    </message>
    <message>
        <source>freezing rain sensor not operating</source>
        <translation>Sensor für gefrierenden Regen außer Betrieb</translation>
    </message>
    <message>
        <source>lightning detector not operating</source>
        <translation>Blitzdetektor außer Betrieb</translation>
    </message>
    <message>
        <source>visibility at the second location not available</source>
        <translation>Sicht am zweiten Messort nicht verfügbar</translation>
    </message>
    <message>
        <source>ceiling at the second location not available</source>
        <translation>Hauptwolkenuntergrenze am zweiten Messort nicht verfügbar</translation>
    </message>
    <message>
        <source>occasional lightning</source>
        <translation>gelegentliche Blitze</translation>
    </message>
    <message>
        <source>frequent lightning</source>
        <translation>häufige Blitze</translation>
    </message>
    <message>
        <source>continuous lightning</source>
        <translation>ununterbrochene Blitze</translation>
    </message>
    <message>
        <source>in cloud</source>
        <translation>in der Wolke</translation>
    </message>
    <message>
        <source>cloud to cloud</source>
        <translation>Wolke–Wolke</translation>
    </message>
    <message>
        <source>cloud to ground</source>
        <translation>Wolke–Erde</translation>
    </message>
    <message>
        <source>cloud to air</source>
        <translation>Wolke–Luft</translation>
    </message>
    <message>
        <source>lightning</source>
        <translation>Blitze</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>ceiling varying between %1 ft and %2 ft</source>
        <translation>Hauptwolkenuntergrenze wechselnd zwischen %1 ft und %2 ft</translation>
    </message>
    <message>
        <source>visibility varying between %1 and %2</source>
        <translation>Sicht wechselnd zwischen %1 und %2</translation>
    </message>
    <message>
        <source>density altitude %1 ft</source>
        <translation>Dichtehöhe %1 ft</translation>
    </message>
    <message>
        <source>cirrus</source>
        <translation>Cirrus</translation>
    </message>
    <message>
        <source>cirrostratus</source>
        <translation>Cirrostratus</translation>
    </message>
    <message>
        <source>cirrocumulus</source>
        <translation>Cirrocumulus</translation>
    </message>
    <message>
        <source>altocumulus</source>
        <translation>Altocumulus</translation>
    </message>
    <message>
        <source>altocumulus castellanus</source>
        <translation>Altocumulus castellanus</translation>
    </message>
    <message>
        <source>altostratus</source>
        <translation>Altostratus</translation>
    </message>
    <message>
        <source>nimbostratus</source>
        <translation>Nimbostratus</translation>
    </message>
    <message>
        <source>stratocumulus</source>
        <translation>Stratocumulus</translation>
    </message>
    <message>
        <source>stratus</source>
        <translation>Stratus</translation>
    </message>
    <message>
        <source>stratus fractus</source>
        <translation>Stratus fractus</translation>
    </message>
    <message>
        <source>cumulus</source>
        <translation>Cumulus</translation>
    </message>
    <message>
        <source>cumulus fractus</source>
        <translation>Cumulus fractus</translation>
    </message>
    <message>
        <source>towering cumulus</source>
        <translation>Cumulus congestus</translation>
    </message>
    <message>
        <source>cumulonimbus</source>
        <translation>Cumulonimbus</translation>
    </message>
    <message>
        <source>hidden by %1</source>
        <translation>verdeckt durch %1</translation>
    </message>
    <message>
        <source>%1 1 okta</source>
        <translation>%1 1 Achtel</translation>
    </message>
    <message>
        <source>%1 %2 oktas</source>
        <translation>%1 %2 Achtel</translation>
    </message>
    <message>
        <source>cloud layers, lowest first: %1</source>
        <translation>Wolkenschichten, die unterste zuerst: %1</translation>
    </message>
</context>
<context>
    <name>Sounding</name>
    <message>
        <source>Showalter index</source>
        <translation>Showalter-Index</translation>
    </message>
    <message>
        <source>Lifted index</source>
        <translation>Lifted Index</translation>
    </message>
    <message>
        <source>Lifted index, virtual temperature</source>
        <translation>Lifted Index, virtuelle Temperatur</translation>
    </message>
    <message>
        <source>K index</source>
        <translation>K-Index</translation>
    </message>
    <message>
        <source>Cross totals</source>
        <translation>Cross Totals</translation>
    </message>
    <message>
        <source>Vertical totals</source>
        <translation>Vertical Totals</translation>
    </message>
    <message>
        <source>Total totals</source>
        <translation>Total Totals</translation>
    </message>
    <message>
        <source>SWEAT index</source>
        <translation>SWEAT-Index</translation>
    </message>
    <message>
        <source>CAPE</source>
        <translation>CAPE</translation>
    </message>
    <message>
        <source>CIN</source>
        <translation>CIN</translation>
    </message>
    <message>
        <source>CAPE, virtual temperature</source>
        <translation>CAPE, virtuelle Temperatur</translation>
    </message>
    <message>
        <source>CIN, virtual temperature</source>
        <translation>CIN, virtuelle Temperatur</translation>
    </message>
    <message>
        <source>Level of free convection</source>
        <translation>Niveau der freien Konvektion</translation>
    </message>
    <message>
        <source>Equilibrium level</source>
        <translation>Gleichgewichtsniveau</translation>
    </message>
    <message>
        <source>Lifted condensation level</source>
        <translation>Hebungskondensationsniveau</translation>
    </message>
    <message>
        <source>LCL temperature</source>
        <translation>Temperatur am HKN</translation>
    </message>
    <message>
        <source>Mixed-layer potential temperature</source>
        <translation>Potenzielle Temperatur der Mischungsschicht</translation>
    </message>
    <message>
        <source>Mixed-layer mixing ratio</source>
        <translation>Mischungsverhältnis der Mischungsschicht</translation>
    </message>
    <message>
        <source>1000–500 hPa thickness</source>
        <translation>Schichtdicke 1000–500 hPa</translation>
    </message>
    <message>
        <source>Precipitable water</source>
        <translation>Niederschlagbares Wasser</translation>
    </message>
    <message>
        <source>The table holds fewer than two levels with both a pressure and a temperature: there is no sounding to analyse.</source>
        <translation>Die Tabelle enthält weniger als zwei Niveaus mit Druck und Temperatur: Es gibt keinen Aufstieg auszuwerten.</translation>
    </message>
    <message>
        <source>The text has no %END%: the levels were read to its end.</source>
        <translation>Der Text hat kein %END%: Die Niveaus wurden bis zu seinem Ende gelesen.</translation>
    </message>
    <message>
        <source>The text is longer than %1 MiB: no sounding is that long.</source>
        <translation>Der Text ist länger als %1 MiB: So lang ist kein Aufstieg.</translation>
    </message>
    <message>
        <source>The source names no station.</source>
        <translation>Die Quelle nennt keine Station.</translation>
    </message>
    <message>
        <source>The source gives no observation time.</source>
        <translation>Die Quelle nennt keinen Beobachtungstermin.</translation>
    </message>
    <message>
        <source>This is not a sounding Nimbrel can read. It reads the University of Wyoming&apos;s upper-air text list (a table headed PRES HGHT TEMP DWPT ..., as the page or its text), that site&apos;s CSV (a header row naming pressure_hPa, temperature_C ...) and the text of SPC and SHARPpy (levels between %RAW% and %END%).</source>
        <translation>Diesen Aufstieg kann Nimbrel nicht lesen. Es liest die Textliste der University of Wyoming (eine Tabelle mit dem Kopf PRES HGHT TEMP DWPT ..., als Seite oder als Text), deren CSV (eine Kopfzeile mit pressure_hPa, temperature_C ...) und den Text von SPC und SHARPpy (Niveaus zwischen %RAW% und %END%).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file with a sounding in it.</source>
        <translation>„%1“ ist keine Datei mit einem Aufstieg.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The CSV has no temperature column Nimbrel can read (such as &quot;temperature_C&quot;).</source>
        <translation>Die CSV-Datei hat keine Temperaturspalte, die Nimbrel lesen kann (etwa „temperature_C“).</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; was left out: its unit is not one Nimbrel reads.</source>
        <translation>Die Spalte „%1“ wurde ausgelassen: Ihre Einheit kann Nimbrel nicht lesen.</translation>
    </message>
    <message>
        <source>The CSV gives no dewpoints: they were worked out from the relative humidity.</source>
        <translation>Die CSV-Datei enthält keine Taupunkte: Sie wurden aus der relativen Feuchte berechnet.</translation>
    </message>
    <message>
        <source>The page holds more than one sounding; the first was read.</source>
        <translation>Die Seite enthält mehr als einen Aufstieg; der erste wurde gelesen.</translation>
    </message>
    <message>
        <source>Surface-based CAPE</source>
        <translation>CAPE vom Boden</translation>
    </message>
    <message>
        <source>Surface-based CIN</source>
        <translation>CIN vom Boden</translation>
    </message>
    <message>
        <source>Surface-based LCL</source>
        <translation>LCL vom Boden</translation>
    </message>
    <message>
        <source>Surface-based LFC</source>
        <translation>LFC vom Boden</translation>
    </message>
    <message>
        <source>Surface-based EL</source>
        <translation>EL vom Boden</translation>
    </message>
    <message>
        <source>Mixed-layer CAPE</source>
        <translation>CAPE der Mischschicht</translation>
    </message>
    <message>
        <source>Mixed-layer CIN</source>
        <translation>CIN der Mischschicht</translation>
    </message>
    <message>
        <source>Mixed-layer LCL</source>
        <translation>LCL der Mischschicht</translation>
    </message>
    <message>
        <source>Most-unstable CAPE</source>
        <translation>CAPE des labilsten Teilchens</translation>
    </message>
    <message>
        <source>Most-unstable CIN</source>
        <translation>CIN des labilsten Teilchens</translation>
    </message>
    <message>
        <source>Most-unstable parcel&apos;s level</source>
        <translation>Niveau des labilsten Teilchens</translation>
    </message>
    <message>
        <source>0–1 km bulk shear</source>
        <translation>Scherung 0–1 km</translation>
    </message>
    <message>
        <source>0–3 km bulk shear</source>
        <translation>Scherung 0–3 km</translation>
    </message>
    <message>
        <source>0–6 km bulk shear</source>
        <translation>Scherung 0–6 km</translation>
    </message>
    <message>
        <source>0–6 km mean wind</source>
        <translation>Mittlerer Wind 0–6 km</translation>
    </message>
    <message>
        <source>Right-moving storm motion</source>
        <translation>Zugbahn rechtsziehender Gewitter</translation>
    </message>
    <message>
        <source>Left-moving storm motion</source>
        <translation>Zugbahn linksziehender Gewitter</translation>
    </message>
    <message>
        <source>Storm-motion method</source>
        <translation>Verfahren der Zugbahn</translation>
    </message>
    <message>
        <source>0–1 km storm-relative helicity</source>
        <translation>Sturmrelative Helizität 0–1 km</translation>
    </message>
    <message>
        <source>0–3 km storm-relative helicity</source>
        <translation>Sturmrelative Helizität 0–3 km</translation>
    </message>
    <message>
        <source>Effective inflow base</source>
        <translation>Untergrenze der effektiven Einströmschicht</translation>
    </message>
    <message>
        <source>Effective inflow top</source>
        <translation>Obergrenze der effektiven Einströmschicht</translation>
    </message>
    <message>
        <source>Effective storm-relative helicity</source>
        <translation>Effektive sturmrelative Helizität</translation>
    </message>
    <message>
        <source>Effective bulk shear</source>
        <translation>Effektive Scherung</translation>
    </message>
    <message>
        <source>Significant tornado parameter, fixed layer</source>
        <translation>Signifikanter Tornadoparameter, feste Schicht</translation>
    </message>
    <message>
        <source>Significant tornado parameter, effective layer</source>
        <translation>Signifikanter Tornadoparameter, effektive Schicht</translation>
    </message>
    <message>
        <source>Supercell composite parameter</source>
        <translation>Superzellen-Parameter</translation>
    </message>
    <message>
        <source>Significant hail parameter</source>
        <translation>Signifikanter Hagelparameter</translation>
    </message>
    <message>
        <source>Downdraft CAPE</source>
        <translation>CAPE des Abwinds</translation>
    </message>
    <message>
        <source>0–3 km lapse rate</source>
        <translation>Temperaturgradient 0–3 km</translation>
    </message>
    <message>
        <source>700–500 hPa lapse rate</source>
        <translation>Temperaturgradient 700–500 hPa</translation>
    </message>
    <message>
        <source>Freezing level</source>
        <translation>Nullgradgrenze</translation>
    </message>
    <message>
        <source>Wet-bulb zero height</source>
        <translation>Höhe der Feuchttemperatur-Nullgradgrenze</translation>
    </message>
    <message>
        <source>Precipitable water, ground to 400 hPa</source>
        <translation>Niederschlagbares Wasser, Boden bis 400 hPa</translation>
    </message>
    <message>
        <source>The ground has no dewpoint: there is no surface-based parcel.</source>
        <translation>Am Boden fehlt der Taupunkt: Es gibt kein Teilchen vom Boden.</translation>
    </message>
    <message>
        <source>The lowest layer has no dewpoint, or the sounding ends inside it: there is no mixed-layer parcel.</source>
        <translation>Der untersten Schicht fehlt der Taupunkt, oder die Sondierung endet in ihr: Es gibt kein Mischschicht-Teilchen.</translation>
    </message>
    <message>
        <source>No level has a parcel with CAPE of 100 J/kg and CIN of −250 J/kg or more: there is no effective inflow layer.</source>
        <translation>Kein Niveau hat ein Teilchen mit einer CAPE von 100 J/kg und einer CIN von −250 J/kg oder mehr: Es gibt keine effektive Einströmschicht.</translation>
    </message>
    <message>
        <source>The most unstable parcel has no equilibrium level: there is no effective bulk shear.</source>
        <translation>Das labilste Teilchen hat kein Gleichgewichtsniveau: Es gibt keine effektive Scherung.</translation>
    </message>
    <message>
        <source>The sounding has no wind at the ground: there is no shear, storm motion or helicity.</source>
        <translation>Die Sondierung hat keinen Wind am Boden: Es gibt keine Scherung, Zugbahn oder Helizität.</translation>
    </message>
    <message>
        <source>The winds do not reach 6 km: there is no 0–6 km shear, mean wind or storm motion.</source>
        <translation>Die Winde reichen nicht bis 6 km: Es gibt keine Scherung 0–6 km, keinen mittleren Wind und keine Zugbahn.</translation>
    </message>
    <message>
        <source>The sounding has fewer than two levels with a temperature: there are no severe-weather parameters.</source>
        <translation>Die Sondierung hat weniger als zwei Niveaus mit Temperatur: Es gibt keine Parameter für Unwetter.</translation>
    </message>
    <message>
        <source>The parcel is still warmer than the air at the top of the sounding: CAPE is counted up to there, and there is no equilibrium level.</source>
        <translation>Das Teilchen ist am Oberrand der Sondierung noch wärmer als die Luft: Die CAPE wird bis dorthin gezählt, und es gibt kein Gleichgewichtsniveau.</translation>
    </message>
    <message>
        <source>The sounding ends below 500 hPa: there are no lifted and Showalter indices, totals or SWEAT.</source>
        <translation>Die Sondierung endet unterhalb von 500 hPa: Es gibt keinen Lifted- und Showalter-Index, keine Totals und keinen SWEAT.</translation>
    </message>
    <message>
        <source>850 hPa lies below the ground: there is no Showalter index, K index, totals or SWEAT.</source>
        <translation>850 hPa liegt unter dem Boden: Es gibt keinen Showalter-Index, K-Index, keine Totals und keinen SWEAT.</translation>
    </message>
    <message>
        <source>The sounding has no wind at 850 or 500 hPa: there is no SWEAT index.</source>
        <translation>Die Sondierung hat keinen Wind in 850 oder 500 hPa: Es gibt keinen SWEAT-Index.</translation>
    </message>
    <message>
        <source>The sounding gives no height at 1000 hPa: there is no 1000-500 hPa thickness.</source>
        <translation>Die Sondierung nennt keine Höhe in 1000 hPa: Es gibt keine Schichtdicke 1000–500 hPa.</translation>
    </message>
    <message>
        <source>The lowest 500 m have no dewpoint, or the sounding ends below them: there is no mean mixed layer and no lifted index.</source>
        <translation>Den untersten 500 m fehlt der Taupunkt, oder die Sondierung endet unter ihnen: Es gibt keine mittlere Mischschicht und keinen Lifted Index.</translation>
    </message>
    <message>
        <source>The chosen parcel has no dewpoint: there is no CAPE or CIN.</source>
        <translation>Das gewählte Teilchen hat keinen Taupunkt: Es gibt keine CAPE und keine CIN.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a loop of symbolic links: following them never reaches a file.</source>
        <translation>&quot;%1&quot; ist eine Schleife symbolischer Verknüpfungen: Ihnen zu folgen führt nie zu einer Datei.</translation>
    </message>
    <message numerus="yes">
        <source>%n level without a readable pressure was left out.</source>
        <translation>
            <numerusform>%n Niveau ohne lesbaren Druck wurde weggelassen.</numerusform>
            <numerusform>%n Niveaus ohne lesbaren Druck wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels without a readable pressure were left out.</source>
        <translation>
            <numerusform>%n Niveau ohne lesbaren Druck wurde weggelassen.</numerusform>
            <numerusform>%n Niveaus ohne lesbaren Druck wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n level whose pressure was not below the level before was left out: levels must run upward.</source>
        <translation>
            <numerusform>%n Niveau, dessen Druck nicht unter dem des vorigen lag, wurde weggelassen: Die Niveaus müssen aufwärts laufen.</numerusform>
            <numerusform>%n Niveaus, deren Druck nicht unter dem des vorigen lag, wurden weggelassen: Die Niveaus müssen aufwärts laufen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels whose pressure was not below the level before were left out: levels must run upward.</source>
        <translation>
            <numerusform>%n Niveau, dessen Druck nicht unter dem des vorigen lag, wurde weggelassen: Die Niveaus müssen aufwärts laufen.</numerusform>
            <numerusform>%n Niveaus, deren Druck nicht unter dem des vorigen lag, wurden weggelassen: Die Niveaus müssen aufwärts laufen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n level whose height was not above the level before was left out: levels must run upward.</source>
        <translation>
            <numerusform>%n Niveau, dessen Höhe nicht über der des vorigen lag, wurde weggelassen: Die Niveaus müssen aufwärts laufen.</numerusform>
            <numerusform>%n Niveaus, deren Höhe nicht über der des vorigen lag, wurden weggelassen: Die Niveaus müssen aufwärts laufen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels whose height was not above the level before were left out: levels must run upward.</source>
        <translation>
            <numerusform>%n Niveau, dessen Höhe nicht über der des vorigen lag, wurde weggelassen: Die Niveaus müssen aufwärts laufen.</numerusform>
            <numerusform>%n Niveaus, deren Höhe nicht über der des vorigen lag, wurden weggelassen: Die Niveaus müssen aufwärts laufen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value that is not a number was left out.</source>
        <translation>
            <numerusform>%n Wert, der keine Zahl ist, wurde weggelassen.</numerusform>
            <numerusform>%n Werte, die keine Zahlen sind, wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values that are not numbers were left out.</source>
        <translation>
            <numerusform>%n Wert, der keine Zahl ist, wurde weggelassen.</numerusform>
            <numerusform>%n Werte, die keine Zahlen sind, wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value outside any value the air can have was left out.</source>
        <translation>
            <numerusform>%n Wert außerhalb allem, was die Luft haben kann, wurde weggelassen.</numerusform>
            <numerusform>%n Werte außerhalb allem, was die Luft haben kann, wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values outside any value the air can have were left out.</source>
        <translation>
            <numerusform>%n Wert außerhalb allem, was die Luft haben kann, wurde weggelassen.</numerusform>
            <numerusform>%n Werte außerhalb allem, was die Luft haben kann, wurden weggelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimelineTexts</name>
    <message>
        <source>Base forecast</source>
        <translation>Grundvorhersage</translation>
    </message>
    <message>
        <source>%1/%2:%3Z</source>
        <translation>%1/%2:%3Z</translation>
    </message>
    <message>
        <source>category unknown</source>
        <translation>Kategorie unbekannt</translation>
    </message>
    <message>
        <source>ceiling %1 ft</source>
        <translation>Hauptwolkenuntergrenze %1 ft</translation>
    </message>
    <message>
        <source>no ceiling</source>
        <translation>keine Hauptwolkenuntergrenze</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
</context>
<context>
    <name>nimbrel::app::AboutBox</name>
    <message>
        <source>About Nimbrel</source>
        <translation>Über Nimbrel</translation>
    </message>
    <message>
        <source>Nimbrel version %1</source>
        <translation>Nimbrel Version %1</translation>
    </message>
</context>
<context>
    <name>nimbrel::app::MainForm</name>
    <message>
        <source>Conversions</source>
        <translation>Umrechnung</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Wind Chill</source>
        <translation>Windchill</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <translation>Hitzeindex</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Time Conversions</source>
        <translation>Zeitumrechnung</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>Moisture</source>
        <translation>Psychrometer</translation>
    </message>
    <message>
        <source>Severe</source>
        <translation>Unwetter</translation>
    </message>
    <message>
        <source>Severe Tools</source>
        <translation>Unwetterindizes</translation>
    </message>
    <message>
        <source>&amp;Spotting</source>
        <translation>&amp;Beobachtung</translation>
    </message>
    <message>
        <source>&amp;Tropical</source>
        <translation>&amp;Tropen</translation>
    </message>
    <message>
        <source>&amp;Forecast Models</source>
        <translation>&amp;Vorhersagemodelle</translation>
    </message>
    <message>
        <source>NGM MOS</source>
        <translation>NGM MOS</translation>
    </message>
    <message>
        <source>ETA/NGM FOUS</source>
        <translation>ETA/NGM FOUS</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Floating UTC Clock</source>
        <translation>&amp;Schwebende UTC-Uhr</translation>
    </message>
    <message>
        <source>W&amp;indows Calculator</source>
        <translation>&amp;Taschenrechner</translation>
    </message>
    <message>
        <source>&amp;Reference</source>
        <translation>&amp;Nachschlagen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Nimbrel...</source>
        <translation>&amp;Über Nimbrel...</translation>
    </message>
    <message>
        <source>PopUp</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>&amp;Show UTC Clock</source>
        <translation>&amp;UTC-Uhr zeigen</translation>
    </message>
    <message>
        <source>M&amp;aximize</source>
        <translation>&amp;Maximieren</translation>
    </message>
    <message>
        <source>&amp;Decode Observation or Forecast...</source>
        <translation>Beobachtung oder Vorhersage &amp;entschlüsseln...</translation>
    </message>
    <message>
        <source>&amp;Analyse Sounding...</source>
        <translation>&amp;Radiosondenaufstieg auswerten...</translation>
    </message>
</context>
<context>
    <name>nimbrel::app::Options</name>
    <message>
        <source>Nimbrel Options</source>
        <translation>Nimbrel-Einstellungen</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Seiten der Einstellungen</translation>
    </message>
    <message>
        <source>Window Settings</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>File Settings</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Floating Tools</source>
        <translation>Schwebende Werkzeuge</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Startup Preferences</source>
        <translation>Beim Start</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Adjusts whether or not Nimbrel is on &quot;top&quot; of all other running applications.</source>
        <translation>Legt fest, ob Nimbrel immer über allen anderen laufenden Programmen liegt.</translation>
    </message>
    <message>
        <source>Startup Minimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>Specify the Exact Location (Including Filename) of the Calculator you wish to use..</source>
        <translation>Geben Sie den genauen Pfad (mit Dateinamen) des gewünschten Taschenrechners an.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Calculator location</source>
        <translation>Pfad des Taschenrechners</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Browse for a Folder...</source>
        <translation>Einen Ordner suchen...</translation>
    </message>
    <message>
        <source>UTC Clock</source>
        <translation>UTC-Uhr</translation>
    </message>
    <message>
        <source>Load Clock at Startup</source>
        <translation>Uhr beim Start öffnen</translation>
    </message>
    <message>
        <source>Make Clock Always on Top</source>
        <translation>Uhr immer im Vordergrund</translation>
    </message>
    <message>
        <source>Select the Location of CALC.EXE ...</source>
        <translation>Ordner von CALC.EXE wählen ...</translation>
    </message>
    <message>
        <source>Not available on this desktop: Wayland lets no program keep its windows above the others. The stored choice is kept.</source>
        <translation>Auf diesem Desktop nicht verfügbar: Unter Wayland darf kein Programm seine Fenster über den anderen halten. Die gespeicherte Einstellung bleibt erhalten.</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::CalculatorControls</name>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::Conversions</name>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>°F converted to Celsius: </source>
        <translation> °F in Celsius: </translation>
    </message>
    <message>
        <source>°C</source>
        <translation> °C</translation>
    </message>
    <message>
        <source>°F converted to Kelvin: </source>
        <translation> °F in Kelvin: </translation>
    </message>
    <message>
        <source>°K</source>
        <translation> K</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>°C converted to Fahrenheit: </source>
        <translation> °C in Fahrenheit: </translation>
    </message>
    <message>
        <source>°F</source>
        <translation> °F</translation>
    </message>
    <message>
        <source>°C converted to Kelvin: </source>
        <translation> °C in Kelvin: </translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>°K converted to Fahrenheit: </source>
        <translation> K in Fahrenheit: </translation>
    </message>
    <message>
        <source>°K converted to Celsius: </source>
        <translation> K in Celsius: </translation>
    </message>
    <message>
        <source>Millibars</source>
        <translation>Hektopascal (hPa)</translation>
    </message>
    <message>
        <source> millibars converts to </source>
        <translation> hPa entsprechen </translation>
    </message>
    <message>
        <source> Inches of Hg.</source>
        <translation> inHg.</translation>
    </message>
    <message>
        <source> Pascals.</source>
        <translation> Pa.</translation>
    </message>
    <message>
        <source>Inches of Hg</source>
        <translation>Zoll Quecksilbersäule</translation>
    </message>
    <message>
        <source> Inches of Hg converts to </source>
        <translation> inHg entsprechen </translation>
    </message>
    <message>
        <source> millibars.</source>
        <translation> hPa.</translation>
    </message>
    <message>
        <source> pascals.</source>
        <translation> Pa.</translation>
    </message>
    <message>
        <source>Pascals</source>
        <translation>Pascal</translation>
    </message>
    <message>
        <source> Pascals converts to </source>
        <translation> Pa entsprechen </translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source> Inches converts to </source>
        <translation> Zoll entsprechen </translation>
    </message>
    <message>
        <source> centimeters.</source>
        <translation> cm.</translation>
    </message>
    <message>
        <source> millimeters.</source>
        <translation> mm.</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source> Centimeters converts to </source>
        <translation> cm entsprechen </translation>
    </message>
    <message>
        <source> inches.</source>
        <translation> Zoll.</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source> Millimeters converts to </source>
        <translation> mm entsprechen </translation>
    </message>
    <message>
        <source>MPH</source>
        <translation>mph</translation>
    </message>
    <message>
        <source> MPH converts to </source>
        <translation> mph entsprechen </translation>
    </message>
    <message>
        <source> knots.</source>
        <translation> Knoten.</translation>
    </message>
    <message>
        <source> km/h.</source>
        <translation> km/h.</translation>
    </message>
    <message>
        <source> m/s.</source>
        <translation> m/s.</translation>
    </message>
    <message>
        <source>Knots</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source> Knots converts to </source>
        <translation> Knoten entsprechen </translation>
    </message>
    <message>
        <source> mph.</source>
        <translation> mph.</translation>
    </message>
    <message>
        <source>Kilometers Per Hour</source>
        <translation>Kilometer pro Stunde</translation>
    </message>
    <message>
        <source> km/h converts to </source>
        <translation> km/h entsprechen </translation>
    </message>
    <message>
        <source>Meters Per Second</source>
        <translation>Meter pro Sekunde</translation>
    </message>
    <message>
        <source> m/s converts to </source>
        <translation> m/s entsprechen </translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>North Northeast</source>
        <translation>Nordnordost</translation>
    </message>
    <message>
        <source>Northeast</source>
        <translation>Nordost</translation>
    </message>
    <message>
        <source>East Northeast</source>
        <translation>Ostnordost</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>East Southeast</source>
        <translation>Ostsüdost</translation>
    </message>
    <message>
        <source>Southeast</source>
        <translation>Südost</translation>
    </message>
    <message>
        <source>South Southeast</source>
        <translation>Südsüdost</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>South Southwest</source>
        <translation>Südsüdwest</translation>
    </message>
    <message>
        <source>Southwest</source>
        <translation>Südwest</translation>
    </message>
    <message>
        <source>West Southwest</source>
        <translation>Westsüdwest</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>West Northwest</source>
        <translation>Westnordwest</translation>
    </message>
    <message>
        <source>Northwest</source>
        <translation>Nordwest</translation>
    </message>
    <message>
        <source>North Northwest</source>
        <translation>Nordnordwest</translation>
    </message>
    <message>
        <source>%1 degrees points to %2</source>
        <translation>%1 Grad: Richtung %2</translation>
    </message>
    <message>
        <source>The value is too large to convert.</source>
        <translation>Der Wert ist zu groß für die Umrechnung.</translation>
    </message>
    <message>
        <source>Degree -&gt; Direction</source>
        <translation>Grad -&gt; Himmelsrichtung</translation>
    </message>
    <message>
        <source>Please enter a value before hitting the Convert Button!</source>
        <translation>Bitte geben Sie einen Wert ein, bevor Sie auf „Umrechnen“ klicken!</translation>
    </message>
    <message>
        <source>Please enter a valid number!</source>
        <translation>Bitte geben Sie eine gültige Zahl ein!</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::ConversionsPage</name>
    <message>
        <source>In:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Value to convert</source>
        <translation>Umzurechnender Wert</translation>
    </message>
    <message>
        <source>Select an input Unit:</source>
        <translation>Ausgangseinheit wählen:</translation>
    </message>
    <message>
        <source>Input unit</source>
        <translation>Ausgangseinheit</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage</translation>
    </message>
    <message>
        <source>Conversion result %1</source>
        <translation>Umrechnungsergebnis %1</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::HeatIndex</name>
    <message>
        <source>Oops!  You must enter a Relative Humidity Value and Temperature to calculate Heat Index!</source>
        <translation>Hoppla!  Für den Hitzeindex geben Sie bitte relative Feuchte und Temperatur ein!</translation>
    </message>
    <message>
        <source>Please enter a valid number!</source>
        <translation>Bitte geben Sie eine gültige Zahl ein!</translation>
    </message>
    <message>
        <source>Please enter a realistic humidity value!</source>
        <translation>Bitte geben Sie eine realistische Luftfeuchte ein!</translation>
    </message>
    <message>
        <source>Please enter a realistic temperature value!</source>
        <translation>Bitte geben Sie eine realistische Temperatur ein!</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::HeatIndexPage</name>
    <message>
        <source>Humidity:</source>
        <translation>Rel. Feuchte:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Heat Index:</source>
        <translation>Hitzeindex:</translation>
    </message>
    <message>
        <source>Temperature entered in °F</source>
        <translation>Temperatur in °F eingegeben</translation>
    </message>
    <message>
        <source>Heat index in °F</source>
        <translation>Hitzeindex in °F</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Temperature entered in °C</source>
        <translation>Temperatur in °C eingegeben</translation>
    </message>
    <message>
        <source>Heat index in °C</source>
        <translation>Hitzeindex in °C</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::Humidity</name>
    <message>
        <source>Please enter a number</source>
        <translation>Bitte geben Sie eine Zahl ein</translation>
    </message>
    <message>
        <source>It is extremely rare to see the air temperature less than the dewpoint temperature. Please enter another value.</source>
        <translation>Eine Lufttemperatur unter dem Taupunkt kommt so gut wie nie vor. Bitte geben Sie einen anderen Wert ein.</translation>
    </message>
    <message>
        <source>The temperature is out of range for this calculation. Please enter another value.</source>
        <translation>Die Temperatur liegt außerhalb des Bereichs dieser Berechnung. Bitte geben Sie einen anderen Wert ein.</translation>
    </message>
    <message>
        <source>The dewpoint is out of range for this calculation. Please enter another value.</source>
        <translation>Der Taupunkt liegt außerhalb des Bereichs dieser Berechnung. Bitte geben Sie einen anderen Wert ein.</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::HumidityPage</name>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Dewpoint:</source>
        <translation>Taupunkt:</translation>
    </message>
    <message>
        <source>Dewpoint unit</source>
        <translation>Taupunkteinheit</translation>
    </message>
    <message>
        <source>Relative Humidity:</source>
        <translation>Relative Feuchte:</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::Moisture</name>
    <message>
        <source>Sorry, these values are out of range for this calculation!</source>
        <translation>Diese Werte liegen leider außerhalb des Bereichs dieser Berechnung!</translation>
    </message>
    <message>
        <source>Please enter a valid Dry Bulb Temperature!</source>
        <translation>Bitte geben Sie eine gültige Trockentemperatur ein!</translation>
    </message>
    <message>
        <source>Please enter a valid Wet Bulb Temperature!</source>
        <translation>Bitte geben Sie eine gültige Feuchttemperatur ein!</translation>
    </message>
    <message>
        <source>Please enter a valid Station Pressure!</source>
        <translation>Bitte geben Sie einen gültigen Stationsluftdruck ein!</translation>
    </message>
    <message>
        <source>Sorry, the Wet Bulb Temperature can not be greater then the Dry Bulb Temperature!</source>
        <translation>Die Feuchttemperatur kann leider nicht höher als die Trockentemperatur sein!</translation>
    </message>
    <message>
        <source>Sorry, the Wet Bulb Temperature is too low for this calculation!</source>
        <translation>Die Feuchttemperatur ist leider zu niedrig für diese Berechnung!</translation>
    </message>
    <message>
        <source>Sorry, the Wet Bulb Temperature is too far below the Dry Bulb Temperature to calculate a dewpoint!</source>
        <translation>Die Feuchttemperatur liegt leider zu weit unter der Trockentemperatur, um einen Taupunkt zu berechnen!</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::MoisturePage</name>
    <message>
        <source>Dry Bulb Temp:</source>
        <translation>Trockentemp.:</translation>
    </message>
    <message>
        <source>Dry bulb unit</source>
        <translation>Einheit der Trockentemperatur</translation>
    </message>
    <message>
        <source>Wet Bulb Temp:</source>
        <translation>Feuchttemp.:</translation>
    </message>
    <message>
        <source>Wet bulb unit</source>
        <translation>Einheit der Feuchttemperatur</translation>
    </message>
    <message>
        <source>Station Pressure:</source>
        <translation>Stationsdruck:</translation>
    </message>
    <message>
        <source>Station pressure unit</source>
        <translation>Einheit des Stationsdrucks</translation>
    </message>
    <message>
        <source>°F/In. of Hg</source>
        <translation>°F/inHg</translation>
    </message>
    <message>
        <source>°C/Millibars</source>
        <translation>°C/hPa</translation>
    </message>
    <message>
        <source>Relative Humidity:</source>
        <translation>Relative Feuchte:</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>Dewpoint Temp:</source>
        <translation>Taupunkt:</translation>
    </message>
    <message>
        <source>Dewpoint</source>
        <translation>Taupunkt</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>In. Hg</source>
        <translation>inHg</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>millibars</source>
        <translation>hPa</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::Severe</name>
    <message>
        <source>Total Totals (TT)</source>
        <translation>Total-Totals-Index (TT)</translation>
    </message>
    <message>
        <source>Thunderstorms Possible</source>
        <translation>Gewitter möglich</translation>
    </message>
    <message>
        <source>Strong to Severe Thunderstorms more Likely</source>
        <translation>Starke bis schwere Gewitter eher wahrscheinlich</translation>
    </message>
    <message>
        <source>Severe Thunderstorms Likely</source>
        <translation>Schwere Gewitter wahrscheinlich</translation>
    </message>
    <message>
        <source>K Index (KI)</source>
        <translation>K-Index (KI)</translation>
    </message>
    <message>
        <source>Isolated to Scattered Thunderstorms Possible</source>
        <translation>Einzelne bis verbreitete Gewitter möglich</translation>
    </message>
    <message>
        <source>Scattered to Numerous Thunderstorms with Heavy Rain Possible</source>
        <translation>Verbreitete bis zahlreiche Gewitter mit Starkregen möglich</translation>
    </message>
    <message>
        <source>Potential for Strong Thunderstorms with Very Heavy Rain</source>
        <translation>Gefahr starker Gewitter mit heftigem Starkregen</translation>
    </message>
    <message>
        <source>Lifted Index (LI)</source>
        <translation>Lifted Index (LI)</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Slightly Unstable</source>
        <translation>Leicht labil</translation>
    </message>
    <message>
        <source>Moderately Unstable</source>
        <translation>Mäßig labil</translation>
    </message>
    <message>
        <source>Very Unstable</source>
        <translation>Sehr labil</translation>
    </message>
    <message>
        <source>Extremely Unstable</source>
        <translation>Extrem labil</translation>
    </message>
    <message>
        <source>Sweat</source>
        <translation>SWEAT</translation>
    </message>
    <message>
        <source>Potential for Severe Thunderstorms</source>
        <translation>Gefahr schwerer Gewitter</translation>
    </message>
    <message>
        <source>Potential for Tornadoes</source>
        <translation>Tornadogefahr</translation>
    </message>
    <message>
        <source>Cape</source>
        <translation>CAPE</translation>
    </message>
    <message>
        <source>Marginally Unstable</source>
        <translation>Schwach labil</translation>
    </message>
    <message>
        <source>Please enter a valid number!</source>
        <translation>Bitte geben Sie eine gültige Zahl ein!</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::SeverePage</name>
    <message>
        <source>Total Totals (TT)</source>
        <translation>Total-Totals-Index (TT)</translation>
    </message>
    <message>
        <source>K Index (KI)</source>
        <translation>K-Index (KI)</translation>
    </message>
    <message>
        <source>Lifted Index (LI)</source>
        <translation>Lifted Index (LI)</translation>
    </message>
    <message>
        <source>Sweat</source>
        <translation>SWEAT</translation>
    </message>
    <message>
        <source>Cape</source>
        <translation>CAPE</translation>
    </message>
    <message>
        <source>Determine Severe Weather Criteria by selecting a unit below and entering a value to decode.</source>
        <translation>Wählen Sie unten einen Index und geben Sie einen Wert ein, um das Unwetterpotenzial zu bestimmen.</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::WindChill</name>
    <message>
        <source>Oops!  You must enter both a Wind Speed and Temperature value to calculate Wind Chill!</source>
        <translation>Hoppla!  Für den Windchill geben Sie bitte Windgeschwindigkeit und Temperatur ein!</translation>
    </message>
    <message>
        <source>Please enter a valid number!</source>
        <translation>Bitte geben Sie eine gültige Zahl ein!</translation>
    </message>
    <message>
        <source>Please enter a Wind Speed of zero or more!</source>
        <translation>Bitte geben Sie eine Windgeschwindigkeit von null oder mehr ein!</translation>
    </message>
    <message>
        <source>Please enter realistic Wind Speed and Temperature values!</source>
        <translation>Bitte geben Sie realistische Werte für Windgeschwindigkeit und Temperatur ein!</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::WindChillPage</name>
    <message>
        <source>Wind Speed:</source>
        <translation>Windgeschw.:</translation>
    </message>
    <message>
        <source>Wind speed unit</source>
        <translation>Einheit der Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Wind Chill:</source>
        <translation>Windchill:</translation>
    </message>
    <message>
        <source>Wind chill</source>
        <translation>Windchill</translation>
    </message>
    <message>
        <source>°F - MPH</source>
        <translation>°F - mph</translation>
    </message>
    <message>
        <source>°C - km/h</source>
        <translation>°C - km/h</translation>
    </message>
    <message>
        <source>MPH</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
</context>
<context>
    <name>nimbrel::fetch::FetchOutcome</name>
    <message>
        <source>no content type</source>
        <translation>kein Inhaltstyp</translation>
    </message>
    <message>
        <source>bytes that are no text</source>
        <translation>Bytes, die kein Text sind</translation>
    </message>
    <message>
        <source>The service has no data for %1.</source>
        <translation>Der Dienst hat keine Daten für %1.</translation>
    </message>
    <message>
        <source>The service could not be reached: %1.</source>
        <translation>Der Dienst war nicht erreichbar: %1.</translation>
    </message>
    <message>
        <source>The service did not answer within %1 s.</source>
        <translation>Der Dienst hat nicht innerhalb von %1 s geantwortet.</translation>
    </message>
    <message>
        <source>The service answered with an error (HTTP status %1).</source>
        <translation>Der Dienst hat mit einem Fehler geantwortet (HTTP-Status %1).</translation>
    </message>
    <message>
        <source>The service&apos;s answer was larger than 8 MiB and was refused.</source>
        <translation>Die Antwort des Dienstes war größer als 8 MiB und wurde abgelehnt.</translation>
    </message>
    <message>
        <source>The service&apos;s answer was not what was asked for (%1) and was refused.</source>
        <translation>Die Antwort des Dienstes war nicht das Erbetene (%1) und wurde abgelehnt.</translation>
    </message>
    <message>
        <source>The service sent the request on to %1, which Nimbrel does not follow.</source>
        <translation>Der Dienst hat die Anfrage an %1 weitergeleitet; dorthin folgt Nimbrel nicht.</translation>
    </message>
    <message>
        <source>The service&apos;s identity could not be verified: %1.</source>
        <translation>Die Identität des Dienstes ließ sich nicht prüfen: %1.</translation>
    </message>
    <message>
        <source>Nothing can be fetched: Nimbrel&apos;s part for it (%1) is missing. Install Nimbrel again.</source>
        <translation>Es kann nichts abgerufen werden: Der Teil von Nimbrel dafür (%1) fehlt. Installieren Sie Nimbrel neu.</translation>
    </message>
    <message>
        <source>The fetch was cancelled.</source>
        <translation>Der Abruf wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 is not a station in Nimbrel&apos;s list of METAR stations.</source>
        <translation>%1 ist keine Station in Nimbrels Liste der METAR-Stationen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a station identifier.</source>
        <translation>„%1“ ist keine Stationskennung.</translation>
    </message>
    <message>
        <source>Nimbrel does not fetch from &quot;%1&quot;: the address must begin with https://, or with http:// for this computer.</source>
        <translation>Nimbrel ruft nicht von „%1“ ab: Die Adresse muss mit https:// beginnen, oder mit http:// für diesen Computer.</translation>
    </message>
</context>
<context>
    <name>nimbrel::observationwindow::CategoryBadge</name>
    <message>
        <source>Flight category</source>
        <translation>Flugwetterkategorie</translation>
    </message>
</context>
<context>
    <name>nimbrel::observationwindow::DecodeObservation</name>
    <message>
        <source>Decode Observation or Forecast</source>
        <translation>Beobachtung oder Vorhersage entschlüsseln</translation>
    </message>
    <message>
        <source>&amp;Reports (METAR, SPECI or TAF; one or many, bulletins too):</source>
        <translation>&amp;Meldungen (METAR, SPECI oder TAF; eine oder mehrere, auch Sammelmeldungen):</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <translation>&amp;Entschlüsseln</translation>
    </message>
    <message>
        <source>Decode the reports (Ctrl+Enter)</source>
        <translation>Die Meldungen entschlüsseln (Strg+Eingabe)</translation>
    </message>
    <message>
        <source>Send to &amp;Humidity Page</source>
        <translation>An die &amp;Feuchte-Seite</translation>
    </message>
    <message>
        <source>Computes the relative humidity of the chosen report on the Humidity page</source>
        <translation>Berechnet die relative Feuchte der gewählten Meldung auf der Feuchte-Seite</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>What was decoded</source>
        <translation>Was entschlüsselt wurde</translation>
    </message>
    <message>
        <source>Decoded groups</source>
        <translation>Entschlüsselte Gruppen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>No report to decode.</source>
        <translation>Keine Meldung zum Entschlüsseln.</translation>
    </message>
    <message numerus="yes">
        <source>%n report(s) decoded; </source>
        <translation>
            <numerusform>%n Meldung entschlüsselt; </numerusform>
            <numerusform>%n Meldungen entschlüsselt; </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n group(s) not understood.</source>
        <translation>
            <numerusform>%n Gruppe nicht verstanden.</numerusform>
            <numerusform>%n Gruppen nicht verstanden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Not understood</source>
        <translation>Nicht verstanden</translation>
    </message>
    <message>
        <source>Not understood: %1</source>
        <translation>Nicht verstanden: %1</translation>
    </message>
    <message>
        <source>Derived</source>
        <translation>Abgeleitet</translation>
    </message>
    <message>
        <source>What follows from the report</source>
        <translation>Was aus der Meldung folgt</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Stop decoding; the reports decoded so far stay listed</source>
        <translation>Das Entschlüsseln anhalten; die bisher entschlüsselten Meldungen bleiben aufgelistet</translation>
    </message>
    <message>
        <source>Decoding progress</source>
        <translation>Fortschritt des Entschlüsselns</translation>
    </message>
    <message>
        <source>Decoding...</source>
        <translation>Entschlüsseln...</translation>
    </message>
    <message>
        <source>Decoding cancelled: %1</source>
        <translation>Entschlüsseln abgebrochen: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>basis</source>
        <translation>Grundlage</translation>
    </message>
    <message>
        <source>relative humidity</source>
        <translation>relative Feuchte</translation>
    </message>
    <message>
        <source>dewpoint depression</source>
        <translation>Taupunktdifferenz</translation>
    </message>
    <message>
        <source>wind chill</source>
        <translation>Windchill</translation>
    </message>
    <message>
        <source>heat index</source>
        <translation>Hitzeindex</translation>
    </message>
    <message>
        <source>flight category</source>
        <translation>Flugwetterkategorie</translation>
    </message>
    <message>
        <source>altimeter</source>
        <translation>Höhenmessereinstellung</translation>
    </message>
</context>
<context>
    <name>nimbrel::observationwindow::StationFetch</name>
    <message>
        <source>S&amp;tations:</source>
        <translation>S&amp;tationen:</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stationen</translation>
    </message>
    <message>
        <source>ICAO identifiers, such as KOKC EGLL</source>
        <translation>ICAO, z. B. KOKC EGLL</translation>
    </message>
    <message>
        <source>Pa&amp;st hours:</source>
        <translation>&amp;Vergangene Stunden:</translation>
    </message>
    <message>
        <source>METARs of the past hours</source>
        <translation>METARs der vergangenen Stunden</translation>
    </message>
    <message>
        <source>latest only</source>
        <translation>nur die neueste</translation>
    </message>
    <message>
        <source>&amp;Fetch</source>
        <translation>&amp;Abrufen</translation>
    </message>
    <message>
        <source>Fetch the stations&apos; METARs and TAFs and decode them</source>
        <translation>METARs und TAFs der Stationen abrufen und entschlüsseln</translation>
    </message>
    <message>
        <source>What the fetch brought</source>
        <translation>Was der Abruf brachte</translation>
    </message>
    <message>
        <source>Type one or more stations&apos; ICAO identifiers first.</source>
        <translation>Geben Sie zuerst die ICAO-Kennung einer oder mehrerer Stationen ein.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>Stop the fetch</source>
        <translation>Den Abruf abbrechen</translation>
    </message>
    <message>
        <source>Fetching the reports of %1...</source>
        <translation>Die Meldungen von %1 werden abgerufen...</translation>
    </message>
    <message>
        <source>METARs of %1</source>
        <translation>METARs von %1</translation>
    </message>
    <message>
        <source>TAFs of %1</source>
        <translation>TAFs von %1</translation>
    </message>
    <message>
        <source>%1: %2 (%3°, %4°)</source>
        <translation>%1: %2 (%3°, %4°)</translation>
    </message>
</context>
<context>
    <name>nimbrel::observationwindow::TafTimelinePanel</name>
    <message>
        <source>TAF timeline</source>
        <translation>TAF-Zeitleiste</translation>
    </message>
    <message>
        <source>The forecast&apos;s periods and their flight categories; the arrow keys, Home and End move the time cursor</source>
        <translation>Die Zeiträume der Vorhersage und ihre Flugwetterkategorien; die Pfeiltasten, Pos1 und Ende bewegen den Zeitcursor</translation>
    </message>
    <message>
        <source>What is forecast at the cursor&apos;s time</source>
        <translation>Was zur Zeit des Cursors vorhergesagt ist</translation>
    </message>
    <message>
        <source>Conditions at %1: none forecast</source>
        <translation>Bedingungen um %1: keine vorhergesagt</translation>
    </message>
    <message>
        <source>Conditions at %1 (%2): %3.</source>
        <translation>Bedingungen um %1 (%2): %3.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>nimbrel::observationwindow::TafTimelineView</name>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Prevailing</source>
        <translation>Vorherrschend</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>%1, %2 to %3: %4</source>
        <translation>%1, %2 bis %3: %4</translation>
    </message>
    <message>
        <source>%1 after BECMG</source>
        <translation>%1 nach BECMG</translation>
    </message>
    <message>
        <source>after BECMG</source>
        <translation>nach BECMG</translation>
    </message>
</context>
<context>
    <name>nimbrel::reference::ETANGMFOUS</name>
    <message>
        <source>ETA/NGM FOUS Decoding Reference</source>
        <translation>ETA/NGM FOUS: Entschlüsselung</translation>
    </message>
    <message>
        <source>Sample ETA FOUS Bulletin</source>
        <translation>Beispiel einer ETA-FOUS-Meldung</translation>
    </message>
</context>
<context>
    <name>nimbrel::reference::NGMMOS</name>
    <message>
        <source>NGM MOS Decoding Reference</source>
        <translation>NGM MOS: Entschlüsselung</translation>
    </message>
    <message>
        <source>Sample NGM MOS Bulletin</source>
        <translation>Beispiel einer NGM-MOS-Meldung</translation>
    </message>
    <message>
        <source>Forecast Reference:</source>
        <translation>Nachschlagen:</translation>
    </message>
    <message>
        <source>Reference type</source>
        <translation>Art der Tabelle</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Tabelle wählen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>nimbrel::reference::SampleBulletin</name>
    <message>
        <source>Hold your mouse over a portion of the sample bulletin to see decoding information...</source>
        <translation>Zeigen Sie mit der Maus auf einen Teil der Beispielmeldung, um seine Bedeutung zu sehen...</translation>
    </message>
</context>
<context>
    <name>nimbrel::reference::Spotting</name>
    <message>
        <source>Spotting Reference</source>
        <translation>Beobachtungshilfe</translation>
    </message>
    <message>
        <source>Wind Measurement</source>
        <translation>Windmessung</translation>
    </message>
    <message>
        <source>Hail Measurement</source>
        <translation>Hagelmessung</translation>
    </message>
</context>
<context>
    <name>nimbrel::reference::TabbedReferenceWindow</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
</context>
<context>
    <name>nimbrel::reference::TropRef</name>
    <message>
        <source>North Atlantic</source>
        <translation>Nordatlantik</translation>
    </message>
    <message>
        <source>Eastern Pacific</source>
        <translation>Östlicher Pazifik</translation>
    </message>
    <message>
        <source>Central Pacific</source>
        <translation>Zentralpazifik</translation>
    </message>
    <message>
        <source>Western Pacific</source>
        <translation>Westlicher Pazifik</translation>
    </message>
    <message>
        <source>Northern Australian</source>
        <translation>Nordaustralien</translation>
    </message>
    <message>
        <source>Eastern Australian</source>
        <translation>Ostaustralien</translation>
    </message>
    <message>
        <source>Western Australian</source>
        <translation>Westaustralien</translation>
    </message>
    <message>
        <source>Saffir-Simpson Tropical Scale</source>
        <translation>Saffir-Simpson-Skala</translation>
    </message>
    <message>
        <source>Tropical Reference</source>
        <translation>Tropische Wirbelstürme</translation>
    </message>
    <message>
        <source>%1 names, column %2</source>
        <translation>Namen %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1 names %2</source>
        <translation>Namen %1 %2</translation>
    </message>
</context>
<context>
    <name>nimbrel::soundingwindow::Hodograph</name>
    <message>
        <source>0–3 km</source>
        <translation>0–3 km</translation>
    </message>
    <message>
        <source>3–6 km</source>
        <translation>3–6 km</translation>
    </message>
    <message>
        <source>6–9 km</source>
        <translation>6–9 km</translation>
    </message>
    <message>
        <source>9–12 km</source>
        <translation>9–12 km</translation>
    </message>
    <message>
        <source>RM</source>
        <translation>RM</translation>
    </message>
    <message>
        <source>Right mover</source>
        <translation>Rechtsziehende Zelle</translation>
    </message>
    <message>
        <source>LM</source>
        <translation>LM</translation>
    </message>
    <message>
        <source>Left mover</source>
        <translation>Linksziehende Zelle</translation>
    </message>
    <message>
        <source>MW</source>
        <translation>MW</translation>
    </message>
    <message>
        <source>0–6 km mean wind</source>
        <translation>Mittlerer Wind 0–6 km</translation>
    </message>
    <message>
        <source>%1 kt</source>
        <translation>%1 kt</translation>
    </message>
    <message>
        <source>%1 (%2) %3°/%4 kt</source>
        <translation>%1 (%2) %3°/%4 kt</translation>
    </message>
    <message>
        <source>Hodograph</source>
        <translation>Hodograph</translation>
    </message>
</context>
<context>
    <name>nimbrel::soundingwindow::SeverePanel</name>
    <message>
        <source>Parcels</source>
        <translation>Teilchen</translation>
    </message>
    <message>
        <source>Parcel</source>
        <translation>Teilchen</translation>
    </message>
    <message>
        <source>Surface-based</source>
        <translation>Vom Boden</translation>
    </message>
    <message>
        <source>Mixed-layer (lowest 100 hPa)</source>
        <translation>Mischungsschicht (unterste 100 hPa)</translation>
    </message>
    <message>
        <source>Most-unstable (lowest 300 hPa)</source>
        <translation>Labilstes Teilchen (unterste 300 hPa)</translation>
    </message>
    <message>
        <source>CAPE (J/kg)</source>
        <translation>CAPE (J/kg)</translation>
    </message>
    <message>
        <source>CIN (J/kg)</source>
        <translation>CIN (J/kg)</translation>
    </message>
    <message>
        <source>LCL (m)</source>
        <translation>LCL (m)</translation>
    </message>
    <message>
        <source>LFC (m)</source>
        <translation>LFC (m)</translation>
    </message>
    <message>
        <source>EL (m)</source>
        <translation>EL (m)</translation>
    </message>
    <message>
        <source>Severe-weather parameters</source>
        <translation>Unwetterparameter</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Parcels lifted with the virtual-temperature correction; heights above ground</source>
        <translation>Teilchen mit Korrektur der virtuellen Temperatur gehoben; Höhen über Grund</translation>
    </message>
    <message>
        <source>Wind, composite and column parameters</source>
        <translation>Wind-, Verbund- und Säulenparameter</translation>
    </message>
</context>
<context>
    <name>nimbrel::soundingwindow::SkewT</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Dewpoint</source>
        <translation>Taupunkt</translation>
    </message>
    <message>
        <source>Parcel</source>
        <translation>Teilchen</translation>
    </message>
    <message>
        <source>LCL</source>
        <translation>LCL</translation>
    </message>
    <message>
        <source>LFC</source>
        <translation>LFC</translation>
    </message>
    <message>
        <source>EL</source>
        <translation>EL</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>%1 hPa</source>
        <translation>%1 hPa</translation>
    </message>
    <message>
        <source>%1 m (%2 m above ground)</source>
        <translation>%1 m (%2 m über Grund)</translation>
    </message>
    <message>
        <source>%1 m above ground</source>
        <translation>%1 m über Grund</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>dewpoint %1 °C</source>
        <translation>Taupunkt %1 °C</translation>
    </message>
    <message>
        <source>wind %1° %2 kt</source>
        <translation>Wind %1° %2 kt</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>nimbrel::soundingwindow::SoundingFetch</name>
    <message>
        <source>Fetch Sounding</source>
        <translation>Aufstieg abrufen</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>WMO number or identifier, such as 72357 or OUN</source>
        <translation>WMO-Nummer oder Kennung, etwa 72357 oder OUN</translation>
    </message>
    <message>
        <source>Time of the ascent, UTC</source>
        <translation>Zeit des Aufstiegs, UTC</translation>
    </message>
    <message>
        <source>&amp;Fetch</source>
        <translation>&amp;Abrufen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>What the fetch brought</source>
        <translation>Was der Abruf brachte</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Station:</translation>
    </message>
    <message>
        <source>&amp;Time (UTC):</source>
        <translation>&amp;Zeit (UTC):</translation>
    </message>
    <message>
        <source>Type a station&apos;s WMO number or identifier first.</source>
        <translation>Geben Sie zuerst die WMO-Nummer oder Kennung einer Station ein.</translation>
    </message>
    <message>
        <source>Fetching the sounding of %1...</source>
        <translation>Der Aufstieg von %1 wird abgerufen...</translation>
    </message>
    <message>
        <source>%1 at %2 UTC</source>
        <translation>%1 um %2 UTC</translation>
    </message>
    <message>
        <source>Cancel Fetch</source>
        <translation>Abruf abbrechen</translation>
    </message>
</context>
<context>
    <name>nimbrel::soundingwindow::SoundingWindow</name>
    <message>
        <source>Mixed layer (lowest 500 m)</source>
        <translation>Mischungsschicht (unterste 500 m)</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Most unstable (lowest 300 hPa)</source>
        <translation>Labilstes Teilchen (unterste 300 hPa)</translation>
    </message>
    <message>
        <source>Analyse Sounding</source>
        <translation>Radiosondenaufstieg auswerten</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>Datei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Pa&amp;rcel:</source>
        <translation>&amp;Teilchen:</translation>
    </message>
    <message>
        <source>Parcel</source>
        <translation>Teilchen</translation>
    </message>
    <message>
        <source>Open a sounding&apos;s file, or copy one and paste it.</source>
        <translation>Öffnen Sie die Datei eines Aufstiegs, oder kopieren Sie einen und fügen Sie ihn ein.</translation>
    </message>
    <message>
        <source>The sounding shown</source>
        <translation>Der angezeigte Aufstieg</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indizes</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Severe page band</source>
        <translation>Bereich auf der Unwetter-Seite</translation>
    </message>
    <message>
        <source>Skew-T log-p diagram</source>
        <translation>Skew-T-log-p-Diagramm</translation>
    </message>
    <message>
        <source>What could not be read or worked out</source>
        <translation>Was nicht gelesen oder berechnet werden konnte</translation>
    </message>
    <message>
        <source>Send to &amp;Severe Page</source>
        <translation>An die &amp;Unwetter-Seite</translation>
    </message>
    <message>
        <source>Save Pict&amp;ure...</source>
        <translation>&amp;Bild speichern...</translation>
    </message>
    <message>
        <source>The clipboard holds no text. Copy a sounding&apos;s table first.</source>
        <translation>Die Zwischenablage enthält keinen Text. Kopieren Sie zuerst die Tabelle eines Aufstiegs.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n levels</source>
        <translation>
            <numerusform>%1: %n Niveau</numerusform>
            <numerusform>%1: %n Niveaus</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which already exists.
Do you want to replace %2?</source>
        <translation>%1 ist eine Verknüpfung zu %2, das bereits vorhanden ist.
Möchten Sie %2 ersetzen?</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>&amp;Fetch...</source>
        <translation>&amp;Abrufen...</translation>
    </message>
    <message>
        <source>No SVG drawing can be made: Nimbrel&apos;s part for it (%1) is missing. Save a PNG picture, or install Nimbrel again.</source>
        <translation>Es kann keine SVG-Zeichnung erstellt werden: Nimbrels Bestandteil dafür (%1) fehlt. Speichern Sie ein PNG-Bild, oder installieren Sie Nimbrel erneut.</translation>
    </message>
    <message>
        <source>The picture could not be saved in &quot;%1&quot;: %2</source>
        <translation>Das Bild konnte nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Unknown station</source>
        <translation>Unbekannte Station</translation>
    </message>
    <message>
        <source>%1, %2 UTC</source>
        <translation>%1, %2 UTC</translation>
    </message>
    <message>
        <source>Open Sounding</source>
        <translation>Aufstieg öffnen</translation>
    </message>
    <message>
        <source>Soundings (*.html *.htm *.txt *.csv *.BNA);;All files (*)</source>
        <translation>Aufstiege (*.html *.htm *.txt *.csv *.BNA);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG drawing (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Temperature and dewpoint from %1 to %2 hPa.</source>
        <translation>Temperatur und Taupunkt von %1 bis %2 hPa.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1° %2 kt</source>
        <translation>%1° %2 kt</translation>
    </message>
    <message>
        <source>CAPE %1 J/kg</source>
        <translation>CAPE %1 J/kg</translation>
    </message>
    <message>
        <source>CIN %1 J/kg</source>
        <translation>CIN %1 J/kg</translation>
    </message>
    <message>
        <source>LCL %1 hPa</source>
        <translation>LCL %1 hPa</translation>
    </message>
    <message>
        <source>LFC %1 hPa</source>
        <translation>LFC %1 hPa</translation>
    </message>
    <message>
        <source>no level of free convection</source>
        <translation>kein Niveau der freien Konvektion</translation>
    </message>
    <message>
        <source>EL %1 hPa</source>
        <translation>EL %1 hPa</translation>
    </message>
    <message>
        <source>no equilibrium level</source>
        <translation>kein Gleichgewichtsniveau</translation>
    </message>
    <message>
        <source>The path of the parcel lifted, %1: %2.</source>
        <translation>Der Weg des gehobenen Teilchens, %1: %2.</translation>
    </message>
    <message>
        <source>surface-based CAPE %1 J/kg</source>
        <translation>CAPE vom Boden %1 J/kg</translation>
    </message>
    <message>
        <source>mixed-layer CAPE %1 J/kg</source>
        <translation>CAPE der Mischungsschicht %1 J/kg</translation>
    </message>
    <message>
        <source>most-unstable CAPE %1 J/kg</source>
        <translation>CAPE des labilsten Teilchens %1 J/kg</translation>
    </message>
    <message>
        <source>With the virtual-temperature correction: %1.</source>
        <translation>Mit Korrektur der virtuellen Temperatur: %1.</translation>
    </message>
    <message>
        <source>The sounding has too few winds for a hodograph.</source>
        <translation>Der Aufstieg hat zu wenige Winde für einen Hodographen.</translation>
    </message>
    <message>
        <source>%1 at the ground</source>
        <translation>%1 am Boden</translation>
    </message>
    <message>
        <source>%1 at %2 km</source>
        <translation>%1 in %2 km</translation>
    </message>
    <message>
        <source>Winds from the ground to %1 km: %2.</source>
        <translation>Winde vom Boden bis %1 km: %2.</translation>
    </message>
    <message>
        <source>0–6 km shear %1 kt.</source>
        <translation>Scherung 0–6 km %1 kt.</translation>
    </message>
    <message>
        <source>right mover %1</source>
        <translation>rechtsziehende Zelle %1</translation>
    </message>
    <message>
        <source>left mover %1</source>
        <translation>linksziehende Zelle %1</translation>
    </message>
    <message>
        <source>0–6 km mean wind %1</source>
        <translation>mittlerer Wind 0–6 km %1</translation>
    </message>
    <message>
        <source>Marked: %1.</source>
        <translation>Markiert: %1.</translation>
    </message>
    <message>
        <source>Storm-relative helicity %1 m²/s² over 0–1 km, %2 m²/s² over 0–3 km.</source>
        <translation>Sturmrelative Helizität %1 m²/s² über 0–1 km, %2 m²/s² über 0–3 km.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaus</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Height (m)</source>
        <translation>Höhe (m)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Dewpoint (°C)</source>
        <translation>Taupunkt (°C)</translation>
    </message>
    <message>
        <source>Wind from (°)</source>
        <translation>Wind aus (°)</translation>
    </message>
    <message>
        <source>Wind speed (kt)</source>
        <translation>Windgeschwindigkeit (kt)</translation>
    </message>
    <message>
        <source>The levels as the sounding reports them</source>
        <translation>Die Niveaus, wie der Aufstieg sie meldet</translation>
    </message>
    <message>
        <source>%1 hPa</source>
        <translation>%1 hPa</translation>
    </message>
    <message>
        <source>%1° %2</source>
        <translation>%1° %2</translation>
    </message>
    <message>
        <source>Bunkers et al. 2014</source>
        <translation>Bunkers u. a. 2014</translation>
    </message>
    <message>
        <source>Bunkers et al. 2000</source>
        <translation>Bunkers u. a. 2000</translation>
    </message>
    <message>
        <source>Hodograph</source>
        <translation>Hodograph</translation>
    </message>
    <message>
        <source>Tables and diagrams</source>
        <translation>Tabellen und Diagramme</translation>
    </message>
    <message>
        <source>Divider between the tables and the skew-T</source>
        <translation>Trenner zwischen den Tabellen und dem Skew-T</translation>
    </message>
    <message>
        <source>Divider between the skew-T and the hodograph</source>
        <translation>Trenner zwischen Skew-T und Hodograph</translation>
    </message>
    <message>
        <source>The level marked on the skew-T diagram</source>
        <translation>Das im Skew-T-Diagramm markierte Niveau</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Stability indices of the chosen parcel</source>
        <translation>Stabilitätsindizes des gewählten Teilchens</translation>
    </message>
    <message>
        <source>&amp;Indices</source>
        <translation>&amp;Indizes</translation>
    </message>
    <message>
        <source>Severe weather</source>
        <translation>Unwetter</translation>
    </message>
    <message>
        <source>Se&amp;vere Weather</source>
        <translation>Un&amp;wetter</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Niveaus</translation>
    </message>
    <message>
        <source>Table pages</source>
        <translation>Tabellenseiten</translation>
    </message>
    <message>
        <source>Point at the skew-T diagram, or press Up or Down in it, to read a level.</source>
        <translation>Zeigen Sie auf das Skew-T-Diagramm, oder drücken Sie darin Auf oder Ab, um ein Niveau abzulesen.</translation>
    </message>
</context>
<context>
    <name>nimbrel::timetools::ClockText</name>
    <message>
        <source>%1 :  %2 hour(s)</source>
        <translation>%1 :  %2 Stunde(n)</translation>
    </message>
</context>
<context>
    <name>nimbrel::timetools::MapTime</name>
    <message>
        <source>Please enter a valid Greenwich Mean Time between 0000Z and 2359Z</source>
        <translation>Bitte geben Sie eine gültige UTC-Zeit zwischen 0000Z und 2359Z ein</translation>
    </message>
</context>
<context>
    <name>nimbrel::timetools::TimePage</name>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Current Local Time:</source>
        <translation>Aktuelle Ortszeit:</translation>
    </message>
    <message>
        <source>Current local time</source>
        <translation>Aktuelle Ortszeit</translation>
    </message>
    <message>
        <source>Current UTC Time:</source>
        <translation>Aktuelle UTC-Zeit:</translation>
    </message>
    <message>
        <source>Current UTC time</source>
        <translation>Aktuelle UTC-Zeit</translation>
    </message>
    <message>
        <source>Map/Image Time:</source>
        <translation>Karten-/Bildzeit:</translation>
    </message>
    <message>
        <source>Map time, UTC (HHMM)</source>
        <translation>Kartenzeit, UTC (HHMM)</translation>
    </message>
    <message>
        <source>UTC/Z</source>
        <translation>UTC/Z</translation>
    </message>
    <message>
        <source>In Local Time:</source>
        <translation>In Ortszeit:</translation>
    </message>
    <message>
        <source>Map time in local time</source>
        <translation>Kartenzeit in Ortszeit</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
</context>
<context>
    <name>nimbrel::timetools::UTCClock</name>
    <message>
        <source>UTC Clock</source>
        <translation>UTC-Uhr</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>UTC-Zeit</translation>
    </message>
</context>
<context>
    <name>nimbrel::widgets::Language</name>
    <message>
        <source>English</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>nimbrel::widgets::ReferenceWindowFrame</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
