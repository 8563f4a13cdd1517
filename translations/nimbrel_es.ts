<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>GroupMeanings</name>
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
        <translation>menos de %1</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>más de %1</translation>
    </message>
    <message>
        <source>1 statute mile</source>
        <translation>1 milla terrestre</translation>
    </message>
    <message>
        <source>%1 statute miles</source>
        <translation>%1 millas terrestres</translation>
    </message>
    <message>
        <source>%1 %2 statute miles</source>
        <translation>%1 %2 millas terrestres</translation>
    </message>
    <message>
        <source>%1 statute mile</source>
        <translation>%1 de milla terrestre</translation>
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
        <translation>(una hora imposible)</translation>
    </message>
    <message>
        <source>%1 UTC</source>
        <translation>las %1 UTC</translation>
    </message>
    <message>
        <source>day %1, %2 UTC</source>
        <translation>el día %1 a las %2 UTC</translation>
    </message>
    <message>
        <source>cloud amount not observed</source>
        <translation>cantidad de nubes no observada</translation>
    </message>
    <message>
        <source>few clouds (1 to 2 oktas)</source>
        <translation>nubes escasas (1 a 2 octas)</translation>
    </message>
    <message>
        <source>scattered clouds (3 to 4 oktas)</source>
        <translation>nubes dispersas (3 a 4 octas)</translation>
    </message>
    <message>
        <source>broken clouds (5 to 7 oktas)</source>
        <translation>nubes fragmentadas (5 a 7 octas)</translation>
    </message>
    <message>
        <source>overcast (8 oktas)</source>
        <translation>cielo cubierto (8 octas)</translation>
    </message>
    <message>
        <source>sky clear</source>
        <translation>cielo despejado</translation>
    </message>
    <message>
        <source>no clouds below 12000 ft (automatic station)</source>
        <translation>sin nubes por debajo de 12000 ft (estación automática)</translation>
    </message>
    <message>
        <source>no significant cloud</source>
        <translation>sin nubes significativas</translation>
    </message>
    <message>
        <source>no cloud detected (automatic station)</source>
        <translation>no se detectan nubes (estación automática)</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>routine weather report (METAR)</source>
        <translation>informe meteorológico ordinario (METAR)</translation>
    </message>
    <message>
        <source>special weather report (SPECI)</source>
        <translation>informe meteorológico especial (SPECI)</translation>
    </message>
    <message>
        <source>terminal aerodrome forecast (TAF)</source>
        <translation>pronóstico de aeródromo (TAF)</translation>
    </message>
    <message>
        <source>made by an automatic station</source>
        <translation>elaborado por una estación automática</translation>
    </message>
    <message>
        <source>corrected report</source>
        <translation>informe corregido</translation>
    </message>
    <message>
        <source>amended forecast</source>
        <translation>pronóstico enmendado</translation>
    </message>
    <message>
        <source>no report (missing)</source>
        <translation>sin informe (falta)</translation>
    </message>
    <message>
        <source>forecast cancelled</source>
        <translation>pronóstico cancelado</translation>
    </message>
    <message>
        <source>not in the routine schedule</source>
        <translation>fuera del horario ordinario</translation>
    </message>
    <message>
        <source>station %1</source>
        <translation>estación %1</translation>
    </message>
    <message>
        <source>issued %1</source>
        <translation>emitido %1</translation>
    </message>
    <message>
        <source>observed %1</source>
        <translation>observado %1</translation>
    </message>
    <message>
        <source>valid from %1 to %2</source>
        <translation>válido desde %1 hasta %2</translation>
    </message>
    <message>
        <source>no significant change expected in the next two hours</source>
        <translation>sin cambios significativos previstos en las próximas dos horas</translation>
    </message>
    <message>
        <source>from %1 on, conditions change to</source>
        <translation>desde %1, las condiciones cambian a</translation>
    </message>
    <message>
        <source>becoming</source>
        <translation>cambiando a</translation>
    </message>
    <message>
        <source>temporarily</source>
        <translation>temporalmente</translation>
    </message>
    <message>
        <source>intermittently, for less than 30 minutes each time</source>
        <translation>intermitentemente, cada vez durante menos de 30 minutos</translation>
    </message>
    <message>
        <source>possibly</source>
        <translation>posiblemente</translation>
    </message>
    <message>
        <source>%1 (probability %2 %)</source>
        <translation>%1 (probabilidad %2 %)</translation>
    </message>
    <message>
        <source>%1, from %2 to %3</source>
        <translation>%1, desde %2 hasta %3</translation>
    </message>
    <message>
        <source>%1, from %2</source>
        <translation>%1, desde %2</translation>
    </message>
    <message>
        <source>%1, until %2</source>
        <translation>%1, hasta %2</translation>
    </message>
    <message>
        <source>%1, at %2</source>
        <translation>%1, a %2</translation>
    </message>
    <message>
        <source>calm</source>
        <translation>calma</translation>
    </message>
    <message>
        <source>wind variable in direction</source>
        <translation>viento de dirección variable</translation>
    </message>
    <message>
        <source>wind from %1°</source>
        <translation>viento de %1°</translation>
    </message>
    <message>
        <source>wind from a direction not reported</source>
        <translation>viento de dirección no informada</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1, speed not reported</source>
        <translation>%1, velocidad no informada</translation>
    </message>
    <message>
        <source>%1, gusts %2</source>
        <translation>%1, ráfagas de %2</translation>
    </message>
    <message>
        <source>wind direction varying between %1° and %2°</source>
        <translation>dirección del viento variable entre %1° y %2°</translation>
    </message>
    <message>
        <source>ceiling and visibility OK: visibility 10 km or more, no cloud below 5000 ft, no cumulonimbus, no significant weather</source>
        <translation>techo y visibilidad correctos (CAVOK): visibilidad de 10 km o más, sin nubes por debajo de 5000 ft, sin cumulonimbos, sin fenómenos significativos</translation>
    </message>
    <message>
        <source>visibility not reported</source>
        <translation>visibilidad no informada</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>visibility %1</source>
        <translation>visibilidad %1</translation>
    </message>
    <message>
        <source>%1, no directional variation reported</source>
        <translation>%1, sin variación direccional informada</translation>
    </message>
    <message>
        <source>lowest visibility %1</source>
        <translation>visibilidad mínima %1</translation>
    </message>
    <message>
        <source>lowest visibility %1, toward %2</source>
        <translation>visibilidad mínima %1, hacia el %2</translation>
    </message>
    <message>
        <source>clear and dry</source>
        <translation>despejada y seca</translation>
    </message>
    <message>
        <source>damp</source>
        <translation>húmeda</translation>
    </message>
    <message>
        <source>wet or water patches</source>
        <translation>mojada o con charcos</translation>
    </message>
    <message>
        <source>rime or frost</source>
        <translation>escarcha o helada</translation>
    </message>
    <message>
        <source>dry snow</source>
        <translation>nieve seca</translation>
    </message>
    <message>
        <source>wet snow</source>
        <translation>nieve húmeda</translation>
    </message>
    <message>
        <source>slush</source>
        <translation>nieve fundente</translation>
    </message>
    <message>
        <source>ice</source>
        <translation>hielo</translation>
    </message>
    <message>
        <source>compacted or rolled snow</source>
        <translation>nieve compactada o apisonada</translation>
    </message>
    <message>
        <source>frozen ruts or ridges</source>
        <translation>surcos o crestas helados</translation>
    </message>
    <message>
        <source>braking action poor</source>
        <translation>eficacia de frenado deficiente</translation>
    </message>
    <message>
        <source>braking action medium to poor</source>
        <translation>eficacia de frenado mediana a deficiente</translation>
    </message>
    <message>
        <source>braking action medium</source>
        <translation>eficacia de frenado mediana</translation>
    </message>
    <message>
        <source>braking action medium to good</source>
        <translation>eficacia de frenado mediana a buena</translation>
    </message>
    <message>
        <source>braking action good</source>
        <translation>eficacia de frenado buena</translation>
    </message>
    <message>
        <source>contamination ceased</source>
        <translation>contaminación eliminada</translation>
    </message>
    <message>
        <source>up to %1 % of it covered</source>
        <translation>hasta el %1 % cubierto</translation>
    </message>
    <message>
        <source>less than 1 mm deep</source>
        <translation>espesor inferior a 1 mm</translation>
    </message>
    <message>
        <source>%1 mm deep</source>
        <translation>espesor %1 mm</translation>
    </message>
    <message>
        <source>runway not operational</source>
        <translation>pista no operativa</translation>
    </message>
    <message>
        <source>friction coefficient %1</source>
        <translation>coeficiente de rozamiento %1</translation>
    </message>
    <message>
        <source>friction unreliable</source>
        <translation>rozamiento no fiable</translation>
    </message>
    <message>
        <source>every runway</source>
        <translation>todas las pistas</translation>
    </message>
    <message>
        <source>runway state as last reported</source>
        <translation>estado de la pista según el último informe</translation>
    </message>
    <message>
        <source>runway %1</source>
        <translation>pista %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>state not reported</source>
        <translation>estado no informado</translation>
    </message>
    <message>
        <source>runway %1: visual range not reported</source>
        <translation>pista %1: alcance visual no informado</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <translation>%1 ft</translation>
    </message>
    <message>
        <source>runway %1: visual range %2</source>
        <translation>pista %1: alcance visual %2</translation>
    </message>
    <message>
        <source>runway %1: visual range varying from %2 to %3</source>
        <translation>pista %1: alcance visual variable entre %2 y %3</translation>
    </message>
    <message>
        <source>%1, rising</source>
        <translation>%1, en aumento</translation>
    </message>
    <message>
        <source>%1, falling</source>
        <translation>%1, en disminución</translation>
    </message>
    <message>
        <source>%1, no distinct change</source>
        <translation>%1, sin cambio apreciable</translation>
    </message>
    <message>
        <source>no significant weather</source>
        <translation>sin fenómenos significativos</translation>
    </message>
    <message>
        <source>present weather not observed</source>
        <translation>tiempo presente no observado</translation>
    </message>
    <message>
        <source>tornado or waterspout</source>
        <translation>tornado o tromba marina</translation>
    </message>
    <message>
        <source>thunderstorm</source>
        <translation>tormenta</translation>
    </message>
    <message>
        <source>showers</source>
        <translation>chubascos</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>light %1</source>
        <translation>%1 débil</translation>
    </message>
    <message>
        <source>heavy %1</source>
        <translation>%1 fuerte</translation>
    </message>
    <message>
        <source>%1 in the vicinity</source>
        <translation>%1 en las proximidades</translation>
    </message>
    <message>
        <source>recent %1</source>
        <translation>tiempo reciente: %1</translation>
    </message>
    <message>
        <source>%1 at %2 ft</source>
        <translation>%1 a %2 ft</translation>
    </message>
    <message>
        <source>%1, height not observed</source>
        <translation>%1, altura no observada</translation>
    </message>
    <message>
        <source>%1, cumulonimbus</source>
        <translation>%1, cumulonimbos</translation>
    </message>
    <message>
        <source>%1, towering cumulus</source>
        <translation>%1, cúmulos en torre</translation>
    </message>
    <message>
        <source>sky obscured, vertical visibility %1 ft</source>
        <translation>cielo oculto, visibilidad vertical %1 ft</translation>
    </message>
    <message>
        <source>sky obscured, vertical visibility not observed</source>
        <translation>cielo oculto, visibilidad vertical no observada</translation>
    </message>
    <message>
        <source>%1, cloud type not observed</source>
        <translation>%1, tipo de nube no observado</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>sin informar</translation>
    </message>
    <message>
        <source>temperature %1, dewpoint %2</source>
        <translation>temperatura %1, punto de rocío %2</translation>
    </message>
    <message>
        <source>altimeter setting not reported</source>
        <translation>reglaje altimétrico no informado</translation>
    </message>
    <message>
        <source>altimeter %1 inHg, written after a Q as if in hPa</source>
        <translation>altímetro %1 inHg, escrito tras una Q como si fuera en hPa</translation>
    </message>
    <message>
        <source>altimeter %1 inHg</source>
        <translation>altímetro %1 inHg</translation>
    </message>
    <message>
        <source>QNH %1 hPa, written after an A as if in inHg</source>
        <translation>QNH %1 hPa, escrito tras una A como si fuera en inHg</translation>
    </message>
    <message>
        <source>QNH %1 hPa</source>
        <translation>QNH %1 hPa</translation>
    </message>
    <message>
        <source>highest temperature %1 at %2</source>
        <translation>temperatura máxima %1 %2</translation>
    </message>
    <message>
        <source>lowest temperature %1 at %2</source>
        <translation>temperatura mínima %1 %2</translation>
    </message>
    <message>
        <source>wind shear at %1 ft: %2</source>
        <translation>cizalladura del viento a %1 ft: %2</translation>
    </message>
    <message>
        <source>remarks follow</source>
        <translation>siguen observaciones</translation>
    </message>
    <message>
        <source>automatic station without a precipitation discriminator</source>
        <translation>estación automática sin discriminador de precipitación</translation>
    </message>
    <message>
        <source>automatic station with a precipitation discriminator</source>
        <translation>estación automática con discriminador de precipitación</translation>
    </message>
    <message>
        <source>sea-level pressure not available</source>
        <translation>presión al nivel del mar no disponible</translation>
    </message>
    <message>
        <source>sea-level pressure %1 hPa</source>
        <translation>presión al nivel del mar %1 hPa</translation>
    </message>
    <message>
        <source>temperature %1, dewpoint %2, to the tenth</source>
        <translation>temperatura %1, punto de rocío %2, en décimas</translation>
    </message>
    <message>
        <source>highest temperature of the last %1 hours: %2</source>
        <translation>temperatura máxima de las últimas %1 horas: %2</translation>
    </message>
    <message>
        <source>lowest temperature of the last %1 hours: %2</source>
        <translation>temperatura mínima de las últimas %1 horas: %2</translation>
    </message>
    <message>
        <source>highest temperature of the last 24 hours: %1, lowest: %2</source>
        <translation>temperatura máxima de las últimas 24 horas: %1, mínima: %2</translation>
    </message>
    <message>
        <source>rising, then falling</source>
        <translation>en ascenso, luego en descenso</translation>
    </message>
    <message>
        <source>rising, then steady</source>
        <translation>en ascenso, luego estacionaria</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>en ascenso</translation>
    </message>
    <message>
        <source>falling or steady, then rising</source>
        <translation>en descenso o estacionaria, luego en ascenso</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>estacionaria</translation>
    </message>
    <message>
        <source>falling, then rising</source>
        <translation>en descenso, luego en ascenso</translation>
    </message>
    <message>
        <source>falling, then steady</source>
        <translation>en descenso, luego estacionaria</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>en descenso</translation>
    </message>
    <message>
        <source>steady or rising, then falling</source>
        <translation>estacionaria o en ascenso, luego en descenso</translation>
    </message>
    <message>
        <source>pressure over the last 3 hours: %1, change not reported</source>
        <translation>presión en las últimas 3 horas: %1, variación no informada</translation>
    </message>
    <message>
        <source>pressure over the last 3 hours: %1, change %2 hPa</source>
        <translation>presión en las últimas 3 horas: %1, variación de %2 hPa</translation>
    </message>
    <message>
        <source>precipitation of the last %1 hours: amount not determined</source>
        <translation>precipitación de las últimas %1 horas: cantidad no determinada</translation>
    </message>
    <message>
        <source>precipitation of the last %1 hours: a trace</source>
        <translation>precipitación de las últimas %1 horas: inapreciable</translation>
    </message>
    <message>
        <source>precipitation of the last %1 hours: %2 in</source>
        <translation>precipitación de las últimas %1 horas: %2 in</translation>
    </message>
    <message>
        <source>minute %1</source>
        <translation>minuto %1</translation>
    </message>
    <message>
        <source>peak wind from %1° at %2 kt, at %3</source>
        <translation>viento máximo de %1° a %2 kt (%3)</translation>
    </message>
    <message>
        <source>began at %1</source>
        <translation>comenzó a las %1</translation>
    </message>
    <message>
        <source>ended at %1</source>
        <translation>terminó a las %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>remark, as written</source>
        <translation>observación, tal como está escrita</translation>
    </message>
    <message>
        <source>a day, hour or minute that cannot be</source>
        <translation>un día, una hora o un minuto imposibles</translation>
    </message>
    <message>
        <source>implausible values, not used</source>
        <translation>valores inverosímiles, no utilizados</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>no entendido</translation>
    </message>
    <message>
        <source>relative humidity %1 % (Magnus–Tetens, the Humidity page&apos;s formula)</source>
        <translation>humedad relativa %1 % (Magnus–Tetens, la fórmula de la página Humedad)</translation>
    </message>
    <message>
        <source>dewpoint depression %1 (temperature minus dewpoint)</source>
        <translation>depresión del punto de rocío %1 (temperatura menos punto de rocío)</translation>
    </message>
    <message>
        <source>wind chill %1 °C, %2 °F (NWS 2001 formula)</source>
        <translation>sensación térmica %1 °C, %2 °F (fórmula del NWS de 2001)</translation>
    </message>
    <message>
        <source>heat index %1 °C, %2 °F (NWS algorithm: Rothfusz regression with its adjustments)</source>
        <translation>índice de calor %1 °C, %2 °F (algoritmo del NWS: regresión de Rothfusz con sus ajustes)</translation>
    </message>
    <message>
        <source>flight category %1 (FAA bounds of ceiling and visibility)</source>
        <translation>categoría de vuelo %1 (límites de techo y visibilidad de la FAA)</translation>
    </message>
    <message>
        <source>altimeter %1 hPa = %2 inHg</source>
        <translation>altímetro %1 hPa = %2 inHg</translation>
    </message>
    <message>
        <source>from the temperature and dewpoint to the tenth in the remarks</source>
        <translation>de la temperatura y el punto de rocío en décimas del RMK</translation>
    </message>
    <message>
        <source>from the temperature and dewpoint of the report</source>
        <translation>de la temperatura y el punto de rocío del informe</translation>
    </message>
    <message>
        <source>not understood: %1</source>
        <translation>no entendido: %1</translation>
    </message>
    <message>
        <source>  Not understood: %1</source>
        <translation>  No entendido: %1</translation>
    </message>
    <message>
        <source>shallow %1</source>
        <translation>%1 baja</translation>
    </message>
    <message>
        <source>partial %1</source>
        <translation>%1 parcial</translation>
    </message>
    <message>
        <source>patches of %1</source>
        <translation>bancos de %1</translation>
    </message>
    <message>
        <source>low drifting %1</source>
        <translation>ventisca baja de %1</translation>
    </message>
    <message>
        <source>blowing %1</source>
        <translation>ventisca alta de %1</translation>
    </message>
    <message>
        <source>showers of %1</source>
        <translation>chubascos de %1</translation>
    </message>
    <message>
        <source>thunderstorm with %1</source>
        <translation>tormenta con %1</translation>
    </message>
    <message>
        <source>freezing %1</source>
        <translation>%1 engelante</translation>
    </message>
    <message>
        <source>drizzle</source>
        <translation>llovizna</translation>
    </message>
    <message>
        <source>rain</source>
        <translation>lluvia</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>nieve</translation>
    </message>
    <message>
        <source>snow grains</source>
        <translation>cinarra</translation>
    </message>
    <message>
        <source>ice crystals</source>
        <translation>cristales de hielo</translation>
    </message>
    <message>
        <source>ice pellets</source>
        <translation>hielo granulado</translation>
    </message>
    <message>
        <source>hail</source>
        <translation>granizo</translation>
    </message>
    <message>
        <source>small hail or snow pellets</source>
        <translation>granizo pequeño o nieve granulada</translation>
    </message>
    <message>
        <source>unknown precipitation</source>
        <translation>precipitación desconocida</translation>
    </message>
    <message>
        <source>mist</source>
        <translation>neblina</translation>
    </message>
    <message>
        <source>fog</source>
        <translation>niebla</translation>
    </message>
    <message>
        <source>smoke</source>
        <translation>humo</translation>
    </message>
    <message>
        <source>volcanic ash</source>
        <translation>ceniza volcánica</translation>
    </message>
    <message>
        <source>widespread dust</source>
        <translation>polvo extendido en suspensión</translation>
    </message>
    <message>
        <source>sand</source>
        <translation>arena</translation>
    </message>
    <message>
        <source>haze</source>
        <translation>calima</translation>
    </message>
    <message>
        <source>spray</source>
        <translation>rociones</translation>
    </message>
    <message>
        <source>dust or sand whirls</source>
        <translation>remolinos de polvo o arena</translation>
    </message>
    <message>
        <source>squalls</source>
        <translation>turbonadas</translation>
    </message>
    <message>
        <source>funnel cloud</source>
        <translation>nube embudo</translation>
    </message>
    <message>
        <source>sandstorm</source>
        <translation>tempestad de arena</translation>
    </message>
    <message>
        <source>duststorm</source>
        <translation>tempestad de polvo</translation>
    </message>
    <message>
        <source>Forecast for %1</source>
        <translation>Pronóstico para %1</translation>
    </message>
    <message>
        <source>outside the validity</source>
        <translation>fuera del periodo de validez</translation>
    </message>
    <message>
        <source>the validity is not known</source>
        <translation>se desconoce el periodo de validez</translation>
    </message>
    <message>
        <source>in force: %1 from %2 to %3</source>
        <translation>en vigor: %1 desde %2 hasta %3</translation>
    </message>
    <message>
        <source>flight category not known (the worst of the conditions in force)</source>
        <translation>categoría de vuelo desconocida (la peor de las condiciones en vigor)</translation>
    </message>
    <message>
        <source>flight category %1 (the worst of the conditions in force)</source>
        <translation>categoría de vuelo %1 (la peor de las condiciones en vigor)</translation>
    </message>
    <message>
        <source>station %1, %2</source>
        <translation>estación %1, %2</translation>
    </message>
    <message>
        <source>recent weather not observed</source>
        <translation>tiempo reciente no observado</translation>
    </message>
    <message>
        <source>lowest altimeter setting %1 inHg</source>
        <translation>reglaje altimétrico mínimo %1 inHg</translation>
    </message>
    <message>
        <source>colour state blue plus (best)</source>
        <translation>estado de color BLU+ (azul plus, el mejor)</translation>
    </message>
    <message>
        <source>colour state blue</source>
        <translation>estado de color BLU (azul)</translation>
    </message>
    <message>
        <source>colour state white</source>
        <translation>estado de color WHT (blanco)</translation>
    </message>
    <message>
        <source>colour state green</source>
        <translation>estado de color GRN (verde)</translation>
    </message>
    <message>
        <source>colour state yellow</source>
        <translation>estado de color YLO (amarillo)</translation>
    </message>
    <message>
        <source>colour state yellow 1</source>
        <translation>estado de color YLO1 (amarillo 1)</translation>
    </message>
    <message>
        <source>colour state yellow 2</source>
        <translation>estado de color YLO2 (amarillo 2)</translation>
    </message>
    <message>
        <source>colour state amber</source>
        <translation>estado de color AMB (ámbar)</translation>
    </message>
    <message>
        <source>colour state red (worst)</source>
        <translation>estado de color RED (rojo, el peor)</translation>
    </message>
    <message>
        <source>%1; airfield closed for another reason (black)</source>
        <translation>%1; aeródromo cerrado por otro motivo (BLACK, negro)</translation>
    </message>
    <message>
        <source>%1 expected next</source>
        <translation>%1, previsto a continuación</translation>
    </message>
    <message>
        <source>sea surface temperature %1</source>
        <translation>temperatura de la superficie del mar %1</translation>
    </message>
    <message>
        <source>sea surface temperature not reported</source>
        <translation>temperatura de la superficie del mar no informada</translation>
    </message>
    <message>
        <source>%1, waves %2 m high</source>
        <translation>%1, olas de %2 m de altura</translation>
    </message>
    <message>
        <source>%1, state of the sea %2 of 9</source>
        <translation>%1, estado de la mar %2 de 9</translation>
    </message>
    <message>
        <source>%1, state of the sea not reported</source>
        <translation>%1, estado de la mar no informado</translation>
    </message>
    <message>
        <source>trace of icing</source>
        <translation>trazas de engelamiento</translation>
    </message>
    <message>
        <source>light mixed icing</source>
        <translation>engelamiento ligero mixto</translation>
    </message>
    <message>
        <source>light rime icing in cloud</source>
        <translation>engelamiento ligero de hielo opaco en nubes</translation>
    </message>
    <message>
        <source>light clear icing in precipitation</source>
        <translation>engelamiento ligero de hielo transparente en precipitación</translation>
    </message>
    <message>
        <source>moderate mixed icing</source>
        <translation>engelamiento moderado mixto</translation>
    </message>
    <message>
        <source>moderate rime icing in cloud</source>
        <translation>engelamiento moderado de hielo opaco en nubes</translation>
    </message>
    <message>
        <source>moderate clear icing in precipitation</source>
        <translation>engelamiento moderado de hielo transparente en precipitación</translation>
    </message>
    <message>
        <source>severe mixed icing</source>
        <translation>engelamiento fuerte mixto</translation>
    </message>
    <message>
        <source>severe rime icing in cloud</source>
        <translation>engelamiento fuerte de hielo opaco en nubes</translation>
    </message>
    <message>
        <source>severe clear icing in precipitation</source>
        <translation>engelamiento fuerte de hielo transparente en precipitación</translation>
    </message>
    <message>
        <source>no turbulence</source>
        <translation>sin turbulencia</translation>
    </message>
    <message>
        <source>light turbulence</source>
        <translation>turbulencia ligera</translation>
    </message>
    <message>
        <source>occasional moderate turbulence in clear air</source>
        <translation>turbulencia moderada ocasional en aire claro</translation>
    </message>
    <message>
        <source>frequent moderate turbulence in clear air</source>
        <translation>turbulencia moderada frecuente en aire claro</translation>
    </message>
    <message>
        <source>occasional moderate turbulence in cloud</source>
        <translation>turbulencia moderada ocasional en nubes</translation>
    </message>
    <message>
        <source>frequent moderate turbulence in cloud</source>
        <translation>turbulencia moderada frecuente en nubes</translation>
    </message>
    <message>
        <source>occasional severe turbulence in clear air</source>
        <translation>turbulencia fuerte ocasional en aire claro</translation>
    </message>
    <message>
        <source>frequent severe turbulence in clear air</source>
        <translation>turbulencia fuerte frecuente en aire claro</translation>
    </message>
    <message>
        <source>occasional severe turbulence in cloud</source>
        <translation>turbulencia fuerte ocasional en nubes</translation>
    </message>
    <message>
        <source>frequent severe turbulence in cloud</source>
        <translation>turbulencia fuerte frecuente en nubes</translation>
    </message>
    <message>
        <source>extreme turbulence</source>
        <translation>turbulencia extrema</translation>
    </message>
    <message>
        <source>%1 from %2 ft, %3 ft thick</source>
        <translation>%1 desde %2 ft, %3 ft de espesor</translation>
    </message>
    <message>
        <source>wind shear on every runway</source>
        <translation>cizalladura del viento en todas las pistas</translation>
    </message>
    <message>
        <source>wind shear on runway %1</source>
        <translation>cizalladura del viento en la pista %1</translation>
    </message>
    <message>
        <source>amendments not scheduled</source>
        <translation>enmiendas no programadas</translation>
    </message>
    <message>
        <source>amendments limited to the elements named</source>
        <translation>enmiendas limitadas a los elementos indicados</translation>
    </message>
    <message>
        <source>no amendments after the time named, until the next forecast</source>
        <translation>sin enmiendas después de la hora indicada, hasta el próximo pronóstico</translation>
    </message>
    <message>
        <source>next forecast by %1</source>
        <translation>próximo pronóstico para %1</translation>
    </message>
    <message>
        <source>next forecast by the time named</source>
        <translation>próximo pronóstico para la hora indicada</translation>
    </message>
    <message>
        <source>amended at %1</source>
        <translation>enmendado a %1</translation>
    </message>
    <message>
        <source>the station needs maintenance</source>
        <translation>la estación necesita mantenimiento</translation>
    </message>
    <message>
        <source>pressure rising rapidly</source>
        <translation>presión en rápido ascenso</translation>
    </message>
    <message>
        <source>pressure falling rapidly</source>
        <translation>presión en rápido descenso</translation>
    </message>
    <message>
        <source>runway visual range missing</source>
        <translation>falta el alcance visual en la pista</translation>
    </message>
    <message>
        <source>present weather sensor not operating</source>
        <translation>sensor de tiempo presente fuera de servicio</translation>
    </message>
    <message>
        <source>precipitation gauge not operating</source>
        <translation>pluviómetro fuera de servicio</translation>
    </message>
    <message>
        <source>freezing rain sensor not operating</source>
        <translation>sensor de lluvia engelante fuera de servicio</translation>
    </message>
    <message>
        <source>lightning detector not operating</source>
        <translation>detector de rayos fuera de servicio</translation>
    </message>
    <message>
        <source>visibility at the second location not available</source>
        <translation>visibilidad en el segundo emplazamiento no disponible</translation>
    </message>
    <message>
        <source>ceiling at the second location not available</source>
        <translation>techo de nubes en el segundo emplazamiento no disponible</translation>
    </message>
    <message>
        <source>occasional lightning</source>
        <translation>relámpagos ocasionales</translation>
    </message>
    <message>
        <source>frequent lightning</source>
        <translation>relámpagos frecuentes</translation>
    </message>
    <message>
        <source>continuous lightning</source>
        <translation>relámpagos continuos</translation>
    </message>
    <message>
        <source>in cloud</source>
        <translation>dentro de la nube</translation>
    </message>
    <message>
        <source>cloud to cloud</source>
        <translation>entre nubes</translation>
    </message>
    <message>
        <source>cloud to ground</source>
        <translation>nube-tierra</translation>
    </message>
    <message>
        <source>cloud to air</source>
        <translation>nube-aire</translation>
    </message>
    <message>
        <source>lightning</source>
        <translation>relámpagos</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>ceiling varying between %1 ft and %2 ft</source>
        <translation>techo de nubes variable entre %1 ft y %2 ft</translation>
    </message>
    <message>
        <source>visibility varying between %1 and %2</source>
        <translation>visibilidad variable entre %1 y %2</translation>
    </message>
    <message>
        <source>density altitude %1 ft</source>
        <translation>altitud de densidad %1 ft</translation>
    </message>
    <message>
        <source>cirrus</source>
        <translation>cirros</translation>
    </message>
    <message>
        <source>cirrostratus</source>
        <translation>cirrostratos</translation>
    </message>
    <message>
        <source>cirrocumulus</source>
        <translation>cirrocúmulos</translation>
    </message>
    <message>
        <source>altocumulus</source>
        <translation>altocúmulos</translation>
    </message>
    <message>
        <source>altocumulus castellanus</source>
        <translation>altocúmulos castellanus</translation>
    </message>
    <message>
        <source>altostratus</source>
        <translation>altoestratos</translation>
    </message>
    <message>
        <source>nimbostratus</source>
        <translation>nimboestratos</translation>
    </message>
    <message>
        <source>stratocumulus</source>
        <translation>estratocúmulos</translation>
    </message>
    <message>
        <source>stratus</source>
        <translation>estratos</translation>
    </message>
    <message>
        <source>stratus fractus</source>
        <translation>estratos fractus</translation>
    </message>
    <message>
        <source>cumulus</source>
        <translation>cúmulos</translation>
    </message>
    <message>
        <source>cumulus fractus</source>
        <translation>cúmulos fractus</translation>
    </message>
    <message>
        <source>towering cumulus</source>
        <translation>cúmulos en torre</translation>
    </message>
    <message>
        <source>cumulonimbus</source>
        <translation>cumulonimbos</translation>
    </message>
    <message>
        <source>hidden by %1</source>
        <translation>oculto por %1</translation>
    </message>
    <message>
        <source>%1 1 okta</source>
        <translation>%1 1 octa</translation>
    </message>
    <message>
        <source>%1 %2 oktas</source>
        <translation>%1 %2 octas</translation>
    </message>
    <message>
        <source>cloud layers, lowest first: %1</source>
        <translation>capas de nubes, la más baja primero: %1</translation>
    </message>
</context>
<context>
    <name>Sounding</name>
    <message>
        <source>Showalter index</source>
        <translation>Índice de Showalter</translation>
    </message>
    <message>
        <source>Lifted index</source>
        <translation>Índice de elevación (LI)</translation>
    </message>
    <message>
        <source>Lifted index, virtual temperature</source>
        <translation>Índice de elevación (LI), temperatura virtual</translation>
    </message>
    <message>
        <source>K index</source>
        <translation>Índice K</translation>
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
        <translation>Índice SWEAT</translation>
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
        <translation>CAPE, temperatura virtual</translation>
    </message>
    <message>
        <source>CIN, virtual temperature</source>
        <translation>CIN, temperatura virtual</translation>
    </message>
    <message>
        <source>Level of free convection</source>
        <translation>Nivel de convección libre</translation>
    </message>
    <message>
        <source>Equilibrium level</source>
        <translation>Nivel de equilibrio</translation>
    </message>
    <message>
        <source>Lifted condensation level</source>
        <translation>Nivel de condensación por elevación</translation>
    </message>
    <message>
        <source>LCL temperature</source>
        <translation>Temperatura en el LCL</translation>
    </message>
    <message>
        <source>Mixed-layer potential temperature</source>
        <translation>Temperatura potencial de la capa de mezcla</translation>
    </message>
    <message>
        <source>Mixed-layer mixing ratio</source>
        <translation>Razón de mezcla de la capa de mezcla</translation>
    </message>
    <message>
        <source>1000–500 hPa thickness</source>
        <translation>Espesor 1000–500 hPa</translation>
    </message>
    <message>
        <source>Precipitable water</source>
        <translation>Agua precipitable</translation>
    </message>
    <message numerus="yes">
        <source>%n level without a readable pressure was left out.</source>
        <translation>
            <numerusform>Se omitió %n nivel sin una presión legible.</numerusform>
            <numerusform>Se omitieron %n niveles sin una presión legible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels without a readable pressure were left out.</source>
        <translation>
            <numerusform>Se omitió %n nivel sin una presión legible.</numerusform>
            <numerusform>Se omitieron %n niveles sin una presión legible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n level whose pressure was not below the level before was left out: levels must run upward.</source>
        <translation>
            <numerusform>Se omitió %n nivel cuya presión no era inferior a la del nivel anterior: los niveles deben ir hacia arriba.</numerusform>
            <numerusform>Se omitieron %n niveles cuya presión no era inferior a la del nivel anterior: los niveles deben ir hacia arriba.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels whose pressure was not below the level before were left out: levels must run upward.</source>
        <translation>
            <numerusform>Se omitió %n nivel cuya presión no era inferior a la del nivel anterior: los niveles deben ir hacia arriba.</numerusform>
            <numerusform>Se omitieron %n niveles cuya presión no era inferior a la del nivel anterior: los niveles deben ir hacia arriba.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n level whose height was not above the level before was left out: levels must run upward.</source>
        <translation>
            <numerusform>Se omitió %n nivel cuya altura no era superior a la del nivel anterior: los niveles deben ir hacia arriba.</numerusform>
            <numerusform>Se omitieron %n niveles cuya altura no era superior a la del nivel anterior: los niveles deben ir hacia arriba.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels whose height was not above the level before were left out: levels must run upward.</source>
        <translation>
            <numerusform>Se omitió %n nivel cuya altura no era superior a la del nivel anterior: los niveles deben ir hacia arriba.</numerusform>
            <numerusform>Se omitieron %n niveles cuya altura no era superior a la del nivel anterior: los niveles deben ir hacia arriba.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value that is not a number was left out.</source>
        <translation>
            <numerusform>Se omitió %n valor que no es un número.</numerusform>
            <numerusform>Se omitieron %n valores que no son números.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values that are not numbers were left out.</source>
        <translation>
            <numerusform>Se omitió %n valor que no es un número.</numerusform>
            <numerusform>Se omitieron %n valores que no son números.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value outside any value the air can have was left out.</source>
        <translation>
            <numerusform>Se omitió %n valor imposible para el aire.</numerusform>
            <numerusform>Se omitieron %n valores imposibles para el aire.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values outside any value the air can have were left out.</source>
        <translation>
            <numerusform>Se omitió %n valor imposible para el aire.</numerusform>
            <numerusform>Se omitieron %n valores imposibles para el aire.</numerusform>
        </translation>
    </message>
    <message>
        <source>The table holds fewer than two levels with both a pressure and a temperature: there is no sounding to analyse.</source>
        <translation>La tabla tiene menos de dos niveles con presión y temperatura: no hay ningún sondeo que analizar.</translation>
    </message>
    <message>
        <source>Surface-based CAPE</source>
        <translation>CAPE de superficie</translation>
    </message>
    <message>
        <source>Surface-based CIN</source>
        <translation>CIN de superficie</translation>
    </message>
    <message>
        <source>Surface-based LCL</source>
        <translation>LCL de superficie</translation>
    </message>
    <message>
        <source>Surface-based LFC</source>
        <translation>LFC de superficie</translation>
    </message>
    <message>
        <source>Surface-based EL</source>
        <translation>EL de superficie</translation>
    </message>
    <message>
        <source>Mixed-layer CAPE</source>
        <translation>CAPE de capa de mezcla</translation>
    </message>
    <message>
        <source>Mixed-layer CIN</source>
        <translation>CIN de capa de mezcla</translation>
    </message>
    <message>
        <source>Mixed-layer LCL</source>
        <translation>LCL de capa de mezcla</translation>
    </message>
    <message>
        <source>Most-unstable CAPE</source>
        <translation>CAPE más inestable</translation>
    </message>
    <message>
        <source>Most-unstable CIN</source>
        <translation>CIN más inestable</translation>
    </message>
    <message>
        <source>Most-unstable parcel&apos;s level</source>
        <translation>Nivel de la parcela más inestable</translation>
    </message>
    <message>
        <source>0–1 km bulk shear</source>
        <translation>Cizalladura 0–1 km</translation>
    </message>
    <message>
        <source>0–3 km bulk shear</source>
        <translation>Cizalladura 0–3 km</translation>
    </message>
    <message>
        <source>0–6 km bulk shear</source>
        <translation>Cizalladura 0–6 km</translation>
    </message>
    <message>
        <source>0–6 km mean wind</source>
        <translation>Viento medio 0–6 km</translation>
    </message>
    <message>
        <source>Right-moving storm motion</source>
        <translation>Movimiento de la tormenta con desvío a la derecha</translation>
    </message>
    <message>
        <source>Left-moving storm motion</source>
        <translation>Movimiento de la tormenta con desvío a la izquierda</translation>
    </message>
    <message>
        <source>Storm-motion method</source>
        <translation>Método del movimiento de la tormenta</translation>
    </message>
    <message>
        <source>0–1 km storm-relative helicity</source>
        <translation>Helicidad relativa a la tormenta 0–1 km</translation>
    </message>
    <message>
        <source>0–3 km storm-relative helicity</source>
        <translation>Helicidad relativa a la tormenta 0–3 km</translation>
    </message>
    <message>
        <source>Effective inflow base</source>
        <translation>Base de la capa efectiva de alimentación</translation>
    </message>
    <message>
        <source>Effective inflow top</source>
        <translation>Tope de la capa efectiva de alimentación</translation>
    </message>
    <message>
        <source>Effective storm-relative helicity</source>
        <translation>Helicidad efectiva relativa a la tormenta</translation>
    </message>
    <message>
        <source>Effective bulk shear</source>
        <translation>Cizalladura efectiva</translation>
    </message>
    <message>
        <source>Significant tornado parameter, fixed layer</source>
        <translation>Parámetro de tornado significativo, capa fija</translation>
    </message>
    <message>
        <source>Significant tornado parameter, effective layer</source>
        <translation>Parámetro de tornado significativo, capa efectiva</translation>
    </message>
    <message>
        <source>Supercell composite parameter</source>
        <translation>Parámetro compuesto de supercélula</translation>
    </message>
    <message>
        <source>Significant hail parameter</source>
        <translation>Parámetro de granizo significativo</translation>
    </message>
    <message>
        <source>Downdraft CAPE</source>
        <translation>CAPE de la corriente descendente</translation>
    </message>
    <message>
        <source>0–3 km lapse rate</source>
        <translation>Gradiente térmico vertical 0–3 km</translation>
    </message>
    <message>
        <source>700–500 hPa lapse rate</source>
        <translation>Gradiente térmico vertical 700–500 hPa</translation>
    </message>
    <message>
        <source>Freezing level</source>
        <translation>Nivel de congelación</translation>
    </message>
    <message>
        <source>Wet-bulb zero height</source>
        <translation>Altura del cero del termómetro húmedo</translation>
    </message>
    <message>
        <source>Precipitable water, ground to 400 hPa</source>
        <translation>Agua precipitable, del suelo a 400 hPa</translation>
    </message>
    <message>
        <source>The ground has no dewpoint: there is no surface-based parcel.</source>
        <translation>El suelo no tiene punto de rocío: no hay parcela de superficie.</translation>
    </message>
    <message>
        <source>The lowest layer has no dewpoint, or the sounding ends inside it: there is no mixed-layer parcel.</source>
        <translation>La capa más baja no tiene punto de rocío, o el sondeo termina dentro de ella: no hay parcela de capa de mezcla.</translation>
    </message>
    <message>
        <source>No level has a parcel with CAPE of 100 J/kg and CIN of −250 J/kg or more: there is no effective inflow layer.</source>
        <translation>Ningún nivel tiene una parcela con una CAPE de 100 J/kg y una CIN de −250 J/kg o más: no hay capa efectiva de alimentación.</translation>
    </message>
    <message>
        <source>The most unstable parcel has no equilibrium level: there is no effective bulk shear.</source>
        <translation>La parcela más inestable no tiene nivel de equilibrio: no hay cizalladura efectiva.</translation>
    </message>
    <message>
        <source>The sounding has no wind at the ground: there is no shear, storm motion or helicity.</source>
        <translation>El sondeo no tiene viento en el suelo: no hay cizalladura, movimiento de la tormenta ni helicidad.</translation>
    </message>
    <message>
        <source>The winds do not reach 6 km: there is no 0–6 km shear, mean wind or storm motion.</source>
        <translation>Los vientos no llegan a 6 km: no hay cizalladura 0–6 km, viento medio ni movimiento de la tormenta.</translation>
    </message>
    <message>
        <source>The sounding has fewer than two levels with a temperature: there are no severe-weather parameters.</source>
        <translation>El sondeo tiene menos de dos niveles con temperatura: no hay parámetros de tiempo severo.</translation>
    </message>
    <message>
        <source>The text has no %END%: the levels were read to its end.</source>
        <translation>El texto no tiene %END%: los niveles se leyeron hasta su final.</translation>
    </message>
    <message>
        <source>The parcel is still warmer than the air at the top of the sounding: CAPE is counted up to there, and there is no equilibrium level.</source>
        <translation>La parcela sigue siendo más cálida que el aire en el tope del sondeo: la CAPE se cuenta hasta allí y no hay nivel de equilibrio.</translation>
    </message>
    <message>
        <source>The sounding ends below 500 hPa: there are no lifted and Showalter indices, totals or SWEAT.</source>
        <translation>El sondeo termina por debajo de 500 hPa: no hay índices de elevación ni de Showalter, totales ni SWEAT.</translation>
    </message>
    <message>
        <source>850 hPa lies below the ground: there is no Showalter index, K index, totals or SWEAT.</source>
        <translation>850 hPa queda por debajo del suelo: no hay índice de Showalter, índice K, totales ni SWEAT.</translation>
    </message>
    <message>
        <source>The sounding has no wind at 850 or 500 hPa: there is no SWEAT index.</source>
        <translation>El sondeo no tiene viento en 850 o 500 hPa: no hay índice SWEAT.</translation>
    </message>
    <message>
        <source>The sounding gives no height at 1000 hPa: there is no 1000-500 hPa thickness.</source>
        <translation>El sondeo no da altura en 1000 hPa: no hay espesor 1000-500 hPa.</translation>
    </message>
    <message>
        <source>The lowest 500 m have no dewpoint, or the sounding ends below them: there is no mean mixed layer and no lifted index.</source>
        <translation>Los 500 m más bajos no tienen punto de rocío, o el sondeo termina por debajo de ellos: no hay capa de mezcla media ni índice de elevación.</translation>
    </message>
    <message>
        <source>The chosen parcel has no dewpoint: there is no CAPE or CIN.</source>
        <translation>La parcela elegida no tiene punto de rocío: no hay CAPE ni CIN.</translation>
    </message>
    <message>
        <source>The text is longer than %1 MiB: no sounding is that long.</source>
        <translation>El texto ocupa más de %1 MiB: ningún sondeo es tan largo.</translation>
    </message>
    <message>
        <source>The source names no station.</source>
        <translation>La fuente no indica ninguna estación.</translation>
    </message>
    <message>
        <source>The source gives no observation time.</source>
        <translation>La fuente no indica la hora de observación.</translation>
    </message>
    <message>
        <source>This is not a sounding Nimbrel can read. It reads the University of Wyoming&apos;s upper-air text list (a table headed PRES HGHT TEMP DWPT ..., as the page or its text), that site&apos;s CSV (a header row naming pressure_hPa, temperature_C ...) and the text of SPC and SHARPpy (levels between %RAW% and %END%).</source>
        <translation>Este no es un sondeo que Nimbrel pueda leer. Nimbrel lee la lista de texto de altura de la Universidad de Wyoming (una tabla encabezada PRES HGHT TEMP DWPT ..., como página o como texto), el CSV de ese sitio (una fila de cabecera con pressure_hPa, temperature_C ...) y el texto de SPC y SHARPpy (niveles entre %RAW% y %END%).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a loop of symbolic links: following them never reaches a file.</source>
        <translation>«%1» es un bucle de enlaces simbólicos: seguirlos nunca lleva a un archivo.</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>No existe el archivo «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file with a sounding in it.</source>
        <translation>«%1» no es un archivo con un sondeo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>The CSV has no temperature column Nimbrel can read (such as &quot;temperature_C&quot;).</source>
        <translation>El CSV no tiene ninguna columna de temperatura que Nimbrel pueda leer (como «temperature_C»).</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; was left out: its unit is not one Nimbrel reads.</source>
        <translation>Se omitió la columna «%1»: Nimbrel no lee su unidad.</translation>
    </message>
    <message>
        <source>The CSV gives no dewpoints: they were worked out from the relative humidity.</source>
        <translation>El CSV no da puntos de rocío: se calcularon a partir de la humedad relativa.</translation>
    </message>
    <message>
        <source>The page holds more than one sounding; the first was read.</source>
        <translation>La página contiene más de un sondeo; se leyó el primero.</translation>
    </message>
</context>
<context>
    <name>TimelineTexts</name>
    <message>
        <source>Base forecast</source>
        <translation>Pronóstico base</translation>
    </message>
    <message>
        <source>%1/%2:%3Z</source>
        <translation>%1/%2:%3Z</translation>
    </message>
    <message>
        <source>category unknown</source>
        <translation>categoría desconocida</translation>
    </message>
    <message>
        <source>ceiling %1 ft</source>
        <translation>techo de nubes %1 ft</translation>
    </message>
    <message>
        <source>no ceiling</source>
        <translation>sin techo de nubes</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condiciones</translation>
    </message>
</context>
<context>
    <name>nimbrel::app::AboutBox</name>
    <message>
        <source>About Nimbrel</source>
        <translation>Acerca de Nimbrel</translation>
    </message>
    <message>
        <source>Nimbrel version %1</source>
        <translation>Nimbrel versión %1</translation>
    </message>
</context>
<context>
    <name>nimbrel::app::MainForm</name>
    <message>
        <source>Conversions</source>
        <translation>Conversiones</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Wind Chill</source>
        <translation>Sensación térmica</translation>
    </message>
    <message>
        <source>Heat Index</source>
        <translation>Índice de calor</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Time Conversions</source>
        <translation>Conversión de horas</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Humedad relativa</translation>
    </message>
    <message>
        <source>Moisture</source>
        <translation>Psicrómetro</translation>
    </message>
    <message>
        <source>Severe</source>
        <translation>Tiempo severo</translation>
    </message>
    <message>
        <source>Severe Tools</source>
        <translation>Herramientas de tiempo severo</translation>
    </message>
    <message>
        <source>&amp;Spotting</source>
        <translation>&amp;Observación de tormentas</translation>
    </message>
    <message>
        <source>&amp;Tropical</source>
        <translation>Ciclones &amp;tropicales</translation>
    </message>
    <message>
        <source>&amp;Forecast Models</source>
        <translation>&amp;Modelos de pronóstico</translation>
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
        <translation>Páginas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Floating UTC Clock</source>
        <translation>&amp;Reloj UTC flotante</translation>
    </message>
    <message>
        <source>W&amp;indows Calculator</source>
        <translation>&amp;Calculadora de Windows</translation>
    </message>
    <message>
        <source>&amp;Reference</source>
        <translation>&amp;Referencia</translation>
    </message>
    <message>
        <source>&amp;Decode Observation or Forecast...</source>
        <translation>&amp;Decodificar observación o pronóstico...</translation>
    </message>
    <message>
        <source>&amp;Analyse Sounding...</source>
        <translation>&amp;Analizar sondeo...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Nimbrel...</source>
        <translation>&amp;Acerca de Nimbrel...</translation>
    </message>
    <message>
        <source>PopUp</source>
        <translation>Menú emergente</translation>
    </message>
    <message>
        <source>&amp;Show UTC Clock</source>
        <translation>&amp;Mostrar reloj UTC</translation>
    </message>
    <message>
        <source>M&amp;aximize</source>
        <translation>Ma&amp;ximizar</translation>
    </message>
</context>
<context>
    <name>nimbrel::app::Options</name>
    <message>
        <source>Nimbrel Options</source>
        <translation>Opciones de Nimbrel</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Páginas de opciones</translation>
    </message>
    <message>
        <source>Window Settings</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>File Settings</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Floating Tools</source>
        <translation>Herramientas flotantes</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Not available on this desktop: Wayland lets no program keep its windows above the others. The stored choice is kept.</source>
        <translation>No disponible en este escritorio: Wayland no deja que ningún programa mantenga sus ventanas encima de las demás. Se conserva la opción guardada.</translation>
    </message>
    <message>
        <source>Startup Preferences</source>
        <translation>Al iniciar</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Adjusts whether or not Nimbrel is on &quot;top&quot; of all other running applications.</source>
        <translation>Indica si Nimbrel queda «encima» de todas las demás aplicaciones abiertas.</translation>
    </message>
    <message>
        <source>Startup Minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimizar en la bandeja</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Specify the Exact Location (Including Filename) of the Calculator you wish to use..</source>
        <translation>Indique la ubicación exacta (con el nombre del archivo) de la calculadora que desea usar.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Calculator location</source>
        <translation>Ubicación de la calculadora</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Browse for a Folder...</source>
        <translation>Buscar una carpeta...</translation>
    </message>
    <message>
        <source>UTC Clock</source>
        <translation>Reloj UTC</translation>
    </message>
    <message>
        <source>Load Clock at Startup</source>
        <translation>Abrir el reloj al iniciar</translation>
    </message>
    <message>
        <source>Make Clock Always on Top</source>
        <translation>Reloj siempre visible</translation>
    </message>
    <message>
        <source>Select the Location of CALC.EXE ...</source>
        <translation>Elija la ubicación de CALC.EXE ...</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::CalculatorControls</name>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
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
        <translation> °F en grados Celsius: </translation>
    </message>
    <message>
        <source>°C</source>
        <translation> °C</translation>
    </message>
    <message>
        <source>°F converted to Kelvin: </source>
        <translation> °F en kelvin: </translation>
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
        <translation> °C en grados Fahrenheit: </translation>
    </message>
    <message>
        <source>°F</source>
        <translation> °F</translation>
    </message>
    <message>
        <source>°C converted to Kelvin: </source>
        <translation> °C en kelvin: </translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>°K converted to Fahrenheit: </source>
        <translation> K en grados Fahrenheit: </translation>
    </message>
    <message>
        <source>°K converted to Celsius: </source>
        <translation> K en grados Celsius: </translation>
    </message>
    <message>
        <source>Millibars</source>
        <translation>Hectopascales (hPa)</translation>
    </message>
    <message>
        <source> millibars converts to </source>
        <translation> hPa equivalen a </translation>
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
        <translation>Pulgadas de mercurio</translation>
    </message>
    <message>
        <source> Inches of Hg converts to </source>
        <translation> inHg equivalen a </translation>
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
        <translation>Pascales</translation>
    </message>
    <message>
        <source> Pascals converts to </source>
        <translation> Pa equivalen a </translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source> Inches converts to </source>
        <translation> pulgadas equivalen a </translation>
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
        <translation>Centímetros</translation>
    </message>
    <message>
        <source> Centimeters converts to </source>
        <translation> cm equivalen a </translation>
    </message>
    <message>
        <source> inches.</source>
        <translation> pulgadas.</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source> Millimeters converts to </source>
        <translation> mm equivalen a </translation>
    </message>
    <message>
        <source>MPH</source>
        <translation>mph</translation>
    </message>
    <message>
        <source> MPH converts to </source>
        <translation> mph equivalen a </translation>
    </message>
    <message>
        <source> knots.</source>
        <translation> nudos.</translation>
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
        <translation>Nudos</translation>
    </message>
    <message>
        <source> Knots converts to </source>
        <translation> nudos equivalen a </translation>
    </message>
    <message>
        <source> mph.</source>
        <translation> mph.</translation>
    </message>
    <message>
        <source>Kilometers Per Hour</source>
        <translation>Kilómetros por hora</translation>
    </message>
    <message>
        <source> km/h converts to </source>
        <translation> km/h equivalen a </translation>
    </message>
    <message>
        <source>Meters Per Second</source>
        <translation>Metros por segundo</translation>
    </message>
    <message>
        <source> m/s converts to </source>
        <translation> m/s equivalen a </translation>
    </message>
    <message>
        <source>North</source>
        <translation>Norte</translation>
    </message>
    <message>
        <source>North Northeast</source>
        <translation>Nornordeste</translation>
    </message>
    <message>
        <source>Northeast</source>
        <translation>Nordeste</translation>
    </message>
    <message>
        <source>East Northeast</source>
        <translation>Estenordeste</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Este</translation>
    </message>
    <message>
        <source>East Southeast</source>
        <translation>Estesudeste</translation>
    </message>
    <message>
        <source>Southeast</source>
        <translation>Sudeste</translation>
    </message>
    <message>
        <source>South Southeast</source>
        <translation>Sudsudeste</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sur</translation>
    </message>
    <message>
        <source>South Southwest</source>
        <translation>Sudsudoeste</translation>
    </message>
    <message>
        <source>Southwest</source>
        <translation>Sudoeste</translation>
    </message>
    <message>
        <source>West Southwest</source>
        <translation>Oestesudoeste</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Oeste</translation>
    </message>
    <message>
        <source>West Northwest</source>
        <translation>Oestenoroeste</translation>
    </message>
    <message>
        <source>Northwest</source>
        <translation>Noroeste</translation>
    </message>
    <message>
        <source>North Northwest</source>
        <translation>Nornoroeste</translation>
    </message>
    <message>
        <source>%1 degrees points to %2</source>
        <translation>%1 grados: dirección %2</translation>
    </message>
    <message>
        <source>The value is too large to convert.</source>
        <translation>El valor es demasiado grande para convertirlo.</translation>
    </message>
    <message>
        <source>Degree -&gt; Direction</source>
        <translation>Grados -&gt; Dirección</translation>
    </message>
    <message>
        <source>Please enter a value before hitting the Convert Button!</source>
        <translation>¡Escriba un valor antes de pulsar el botón «Convertir»!</translation>
    </message>
    <message>
        <source>Please enter a valid number!</source>
        <translation>¡Escriba un número válido!</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::ConversionsPage</name>
    <message>
        <source>In:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Value to convert</source>
        <translation>Valor que convertir</translation>
    </message>
    <message>
        <source>Select an input Unit:</source>
        <translation>Elija la unidad de entrada:</translation>
    </message>
    <message>
        <source>Input unit</source>
        <translation>Unidad de entrada</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Conversion result %1</source>
        <translation>Resultado de la conversión %1</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::HeatIndex</name>
    <message>
        <source>Oops!  You must enter a Relative Humidity Value and Temperature to calculate Heat Index!</source>
        <translation>¡Vaya!  Para calcular el índice de calor escriba la humedad relativa y la temperatura.</translation>
    </message>
    <message>
        <source>Please enter a valid number!</source>
        <translation>¡Escriba un número válido!</translation>
    </message>
    <message>
        <source>Please enter a realistic humidity value!</source>
        <translation>¡Escriba un valor de humedad realista!</translation>
    </message>
    <message>
        <source>Please enter a realistic temperature value!</source>
        <translation>¡Escriba un valor de temperatura realista!</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::HeatIndexPage</name>
    <message>
        <source>Humidity:</source>
        <translation>Humedad:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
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
        <translation>Índice de calor:</translation>
    </message>
    <message>
        <source>Temperature entered in °F</source>
        <translation>Temperatura escrita en °F</translation>
    </message>
    <message>
        <source>Heat index in °F</source>
        <translation>Índice de calor en °F</translation>
    </message>
    <message>
        <source>Temperature entered in °C</source>
        <translation>Temperatura escrita en °C</translation>
    </message>
    <message>
        <source>Heat index in °C</source>
        <translation>Índice de calor en °C</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::Humidity</name>
    <message>
        <source>Please enter a number</source>
        <translation>Escriba un número</translation>
    </message>
    <message>
        <source>It is extremely rare to see the air temperature less than the dewpoint temperature. Please enter another value.</source>
        <translation>Es muy raro que la temperatura del aire sea inferior a la del punto de rocío. Escriba otro valor.</translation>
    </message>
    <message>
        <source>The temperature is out of range for this calculation. Please enter another value.</source>
        <translation>La temperatura está fuera del intervalo de este cálculo. Escriba otro valor.</translation>
    </message>
    <message>
        <source>The dewpoint is out of range for this calculation. Please enter another value.</source>
        <translation>El punto de rocío está fuera del intervalo de este cálculo. Escriba otro valor.</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::HumidityPage</name>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Dewpoint:</source>
        <translation>Punto de rocío:</translation>
    </message>
    <message>
        <source>Dewpoint unit</source>
        <translation>Unidad del punto de rocío</translation>
    </message>
    <message>
        <source>Relative Humidity:</source>
        <translation>Humedad relativa:</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Humedad relativa</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::Moisture</name>
    <message>
        <source>Sorry, these values are out of range for this calculation!</source>
        <translation>Lo sentimos, estos valores están fuera del intervalo de este cálculo.</translation>
    </message>
    <message>
        <source>Please enter a valid Dry Bulb Temperature!</source>
        <translation>¡Escriba una temperatura de termómetro seco válida!</translation>
    </message>
    <message>
        <source>Please enter a valid Wet Bulb Temperature!</source>
        <translation>¡Escriba una temperatura de termómetro húmedo válida!</translation>
    </message>
    <message>
        <source>Please enter a valid Station Pressure!</source>
        <translation>¡Escriba una presión en la estación válida!</translation>
    </message>
    <message>
        <source>Sorry, the Wet Bulb Temperature can not be greater then the Dry Bulb Temperature!</source>
        <translation>Lo sentimos, la temperatura del termómetro húmedo no puede ser mayor que la del termómetro seco.</translation>
    </message>
    <message>
        <source>Sorry, the Wet Bulb Temperature is too low for this calculation!</source>
        <translation>Lo sentimos, la temperatura del termómetro húmedo es demasiado baja para este cálculo.</translation>
    </message>
    <message>
        <source>Sorry, the Wet Bulb Temperature is too far below the Dry Bulb Temperature to calculate a dewpoint!</source>
        <translation>Lo sentimos, la temperatura del termómetro húmedo está demasiado por debajo de la del termómetro seco para calcular un punto de rocío.</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::MoisturePage</name>
    <message>
        <source>Dry Bulb Temp:</source>
        <translation>Temp. seca:</translation>
    </message>
    <message>
        <source>Dry bulb unit</source>
        <translation>Unidad del termómetro seco</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Wet Bulb Temp:</source>
        <translation>Temp. húmeda:</translation>
    </message>
    <message>
        <source>Wet bulb unit</source>
        <translation>Unidad del termómetro húmedo</translation>
    </message>
    <message>
        <source>Station Pressure:</source>
        <translation>Presión estación:</translation>
    </message>
    <message>
        <source>Station pressure unit</source>
        <translation>Unidad de la presión en la estación</translation>
    </message>
    <message>
        <source>In. Hg</source>
        <translation>inHg</translation>
    </message>
    <message>
        <source>millibars</source>
        <translation>hPa</translation>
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
        <translation>Humedad relativa:</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Humedad relativa</translation>
    </message>
    <message>
        <source>Dewpoint Temp:</source>
        <translation>Punto de rocío:</translation>
    </message>
    <message>
        <source>Dewpoint</source>
        <translation>Punto de rocío</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::Severe</name>
    <message>
        <source>Total Totals (TT)</source>
        <translation>Total Totals (TT)</translation>
    </message>
    <message>
        <source>Thunderstorms Possible</source>
        <translation>Posibles tormentas</translation>
    </message>
    <message>
        <source>Strong to Severe Thunderstorms more Likely</source>
        <translation>Tormentas fuertes a severas más probables</translation>
    </message>
    <message>
        <source>Severe Thunderstorms Likely</source>
        <translation>Tormentas severas probables</translation>
    </message>
    <message>
        <source>K Index (KI)</source>
        <translation>Índice K (KI)</translation>
    </message>
    <message>
        <source>Isolated to Scattered Thunderstorms Possible</source>
        <translation>Posibles tormentas aisladas a dispersas</translation>
    </message>
    <message>
        <source>Scattered to Numerous Thunderstorms with Heavy Rain Possible</source>
        <translation>Posibles tormentas dispersas a numerosas con lluvia fuerte</translation>
    </message>
    <message>
        <source>Potential for Strong Thunderstorms with Very Heavy Rain</source>
        <translation>Potencial de tormentas fuertes con lluvia muy fuerte</translation>
    </message>
    <message>
        <source>Lifted Index (LI)</source>
        <translation>Índice de elevación (LI)</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estable</translation>
    </message>
    <message>
        <source>Slightly Unstable</source>
        <translation>Ligeramente inestable</translation>
    </message>
    <message>
        <source>Moderately Unstable</source>
        <translation>Moderadamente inestable</translation>
    </message>
    <message>
        <source>Very Unstable</source>
        <translation>Muy inestable</translation>
    </message>
    <message>
        <source>Extremely Unstable</source>
        <translation>Extremadamente inestable</translation>
    </message>
    <message>
        <source>Sweat</source>
        <translation>SWEAT</translation>
    </message>
    <message>
        <source>Potential for Severe Thunderstorms</source>
        <translation>Potencial de tormentas severas</translation>
    </message>
    <message>
        <source>Potential for Tornadoes</source>
        <translation>Potencial de tornados</translation>
    </message>
    <message>
        <source>Cape</source>
        <translation>CAPE</translation>
    </message>
    <message>
        <source>Marginally Unstable</source>
        <translation>Marginalmente inestable</translation>
    </message>
    <message>
        <source>Please enter a valid number!</source>
        <translation>¡Escriba un número válido!</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::SeverePage</name>
    <message>
        <source>Total Totals (TT)</source>
        <translation>Total Totals (TT)</translation>
    </message>
    <message>
        <source>K Index (KI)</source>
        <translation>Índice K (KI)</translation>
    </message>
    <message>
        <source>Lifted Index (LI)</source>
        <translation>Índice de elevación (LI)</translation>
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
        <translation>Elija un índice abajo y escriba un valor para conocer el potencial de tiempo severo.</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::WindChill</name>
    <message>
        <source>Oops!  You must enter both a Wind Speed and Temperature value to calculate Wind Chill!</source>
        <translation>¡Vaya!  Para calcular la sensación térmica escriba la velocidad del viento y la temperatura.</translation>
    </message>
    <message>
        <source>Please enter a valid number!</source>
        <translation>¡Escriba un número válido!</translation>
    </message>
    <message>
        <source>Please enter a Wind Speed of zero or more!</source>
        <translation>¡Escriba una velocidad del viento de cero o más!</translation>
    </message>
    <message>
        <source>Please enter realistic Wind Speed and Temperature values!</source>
        <translation>¡Escriba valores realistas de velocidad del viento y temperatura!</translation>
    </message>
</context>
<context>
    <name>nimbrel::calculators::WindChillPage</name>
    <message>
        <source>Wind Speed:</source>
        <translation>Vel. viento:</translation>
    </message>
    <message>
        <source>Wind speed unit</source>
        <translation>Unidad de la velocidad del viento</translation>
    </message>
    <message>
        <source>MPH</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Wind Chill:</source>
        <translation>Sensación térmica:</translation>
    </message>
    <message>
        <source>Wind chill</source>
        <translation>Sensación térmica</translation>
    </message>
    <message>
        <source>°F - MPH</source>
        <translation>°F - mph</translation>
    </message>
    <message>
        <source>°C - km/h</source>
        <translation>°C - km/h</translation>
    </message>
</context>
<context>
    <name>nimbrel::fetch::FetchOutcome</name>
    <message>
        <source>no content type</source>
        <translation>sin tipo de contenido</translation>
    </message>
    <message>
        <source>bytes that are no text</source>
        <translation>bytes que no son texto</translation>
    </message>
    <message>
        <source>The service has no data for %1.</source>
        <translation>El servicio no tiene datos de %1.</translation>
    </message>
    <message>
        <source>The service could not be reached: %1.</source>
        <translation>No se pudo contactar con el servicio: %1.</translation>
    </message>
    <message>
        <source>The service did not answer within %1 s.</source>
        <translation>El servicio no respondió en %1 s.</translation>
    </message>
    <message>
        <source>The service answered with an error (HTTP status %1).</source>
        <translation>El servicio respondió con un error (estado HTTP %1).</translation>
    </message>
    <message>
        <source>The service&apos;s answer was larger than 8 MiB and was refused.</source>
        <translation>La respuesta del servicio ocupaba más de 8 MiB y se rechazó.</translation>
    </message>
    <message>
        <source>The service&apos;s answer was not what was asked for (%1) and was refused.</source>
        <translation>La respuesta del servicio no era lo que se pidió (%1) y se rechazó.</translation>
    </message>
    <message>
        <source>The service sent the request on to %1, which Nimbrel does not follow.</source>
        <translation>El servicio redirigió la petición a %1, y Nimbrel no sigue esa redirección.</translation>
    </message>
    <message>
        <source>The service&apos;s identity could not be verified: %1.</source>
        <translation>No se pudo verificar la identidad del servicio: %1.</translation>
    </message>
    <message>
        <source>Nothing can be fetched: Nimbrel&apos;s part for it (%1) is missing. Install Nimbrel again.</source>
        <translation>No se puede obtener nada: falta la parte de Nimbrel que lo hace (%1). Vuelva a instalar Nimbrel.</translation>
    </message>
    <message>
        <source>The fetch was cancelled.</source>
        <translation>Se canceló la descarga.</translation>
    </message>
    <message>
        <source>%1 is not a station in Nimbrel&apos;s list of METAR stations.</source>
        <translation>%1 no es una estación de la lista de estaciones METAR de Nimbrel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a station identifier.</source>
        <translation>«%1» no es un indicativo de estación.</translation>
    </message>
    <message>
        <source>Nimbrel does not fetch from &quot;%1&quot;: the address must begin with https://, or with http:// for this computer.</source>
        <translation>Nimbrel no descarga de «%1»: la dirección debe empezar por https://, o por http:// para este equipo.</translation>
    </message>
</context>
<context>
    <name>nimbrel::observationwindow::CategoryBadge</name>
    <message>
        <source>Flight category</source>
        <translation>Categoría de vuelo</translation>
    </message>
</context>
<context>
    <name>nimbrel::observationwindow::DecodeObservation</name>
    <message>
        <source>Decode Observation or Forecast</source>
        <translation>Decodificar observación o pronóstico</translation>
    </message>
    <message>
        <source>&amp;Reports (METAR, SPECI or TAF; one or many, bulletins too):</source>
        <translation>&amp;Informes (METAR, SPECI o TAF; uno o varios, también boletines):</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <translation>&amp;Decodificar</translation>
    </message>
    <message>
        <source>Decode the reports (Ctrl+Enter)</source>
        <translation>Decodificar los informes (Ctrl+Intro)</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <source>Stop decoding; the reports decoded so far stay listed</source>
        <translation>Detener la decodificación; los informes decodificados hasta ahora siguen en la lista</translation>
    </message>
    <message>
        <source>Decoding progress</source>
        <translation>Progreso de la decodificación</translation>
    </message>
    <message>
        <source>Send to &amp;Humidity Page</source>
        <translation>Enviar a la página &amp;Humedad</translation>
    </message>
    <message>
        <source>Computes the relative humidity of the chosen report on the Humidity page</source>
        <translation>Calcula la humedad relativa del informe elegido en la página Humedad</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>What was decoded</source>
        <translation>Lo que se decodificó</translation>
    </message>
    <message>
        <source>Decoded groups</source>
        <translation>Grupos decodificados</translation>
    </message>
    <message>
        <source>Decoding...</source>
        <translation>Decodificando...</translation>
    </message>
    <message numerus="yes">
        <source>%n report(s) decoded; </source>
        <translation>
            <numerusform>%n informe decodificado; </numerusform>
            <numerusform>%n informes decodificados; </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n group(s) not understood.</source>
        <translation>
            <numerusform>%n grupo no entendido.</numerusform>
            <numerusform>%n grupos no entendidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Decoding cancelled: %1</source>
        <translation>Decodificación cancelada: %1</translation>
    </message>
    <message>
        <source>No report to decode.</source>
        <translation>No hay ningún informe que decodificar.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Significado</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Derived</source>
        <translation>Derivado</translation>
    </message>
    <message>
        <source>What follows from the report</source>
        <translation>Lo que se deduce del informe</translation>
    </message>
    <message>
        <source>Not understood</source>
        <translation>No entendido</translation>
    </message>
    <message>
        <source>Not understood: %1</source>
        <translation>No entendido: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>basis</source>
        <translation>base</translation>
    </message>
    <message>
        <source>relative humidity</source>
        <translation>humedad relativa</translation>
    </message>
    <message>
        <source>dewpoint depression</source>
        <translation>depresión de rocío</translation>
    </message>
    <message>
        <source>wind chill</source>
        <translation>sensación térmica</translation>
    </message>
    <message>
        <source>heat index</source>
        <translation>índice de calor</translation>
    </message>
    <message>
        <source>flight category</source>
        <translation>categoría de vuelo</translation>
    </message>
    <message>
        <source>altimeter</source>
        <translation>altímetro</translation>
    </message>
</context>
<context>
    <name>nimbrel::observationwindow::StationFetch</name>
    <message>
        <source>S&amp;tations:</source>
        <translation>Es&amp;taciones:</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Estaciones</translation>
    </message>
    <message>
        <source>ICAO identifiers, such as KOKC EGLL</source>
        <translation>Indicativos OACI, como KOKC EGLL</translation>
    </message>
    <message>
        <source>Pa&amp;st hours:</source>
        <translation>Horas &amp;pasadas:</translation>
    </message>
    <message>
        <source>METARs of the past hours</source>
        <translation>METAR de las horas pasadas</translation>
    </message>
    <message>
        <source>latest only</source>
        <translation>solo el último</translation>
    </message>
    <message>
        <source>&amp;Fetch</source>
        <translation>&amp;Obtener</translation>
    </message>
    <message>
        <source>Fetch the stations&apos; METARs and TAFs and decode them</source>
        <translation>Obtener los METAR y TAF de las estaciones y decodificarlos</translation>
    </message>
    <message>
        <source>What the fetch brought</source>
        <translation>Lo que trajo la descarga</translation>
    </message>
    <message>
        <source>Type one or more stations&apos; ICAO identifiers first.</source>
        <translation>Escriba primero el indicativo OACI de una o varias estaciones.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Cance&amp;lar</translation>
    </message>
    <message>
        <source>Stop the fetch</source>
        <translation>Detener la descarga</translation>
    </message>
    <message>
        <source>Fetching the reports of %1...</source>
        <translation>Obteniendo los informes de %1...</translation>
    </message>
    <message>
        <source>METARs of %1</source>
        <translation>METAR de %1</translation>
    </message>
    <message>
        <source>TAFs of %1</source>
        <translation>TAF de %1</translation>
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
        <translation>Cronograma del TAF</translation>
    </message>
    <message>
        <source>The forecast&apos;s periods and their flight categories; the arrow keys, Home and End move the time cursor</source>
        <translation>Los periodos del pronóstico y sus categorías de vuelo; las flechas, Inicio y Fin mueven el cursor de tiempo</translation>
    </message>
    <message>
        <source>What is forecast at the cursor&apos;s time</source>
        <translation>Lo que se pronostica a la hora del cursor</translation>
    </message>
    <message>
        <source>Conditions at %1: none forecast</source>
        <translation>Condiciones en %1: ninguna pronosticada</translation>
    </message>
    <message>
        <source>Conditions at %1 (%2): %3.</source>
        <translation>Condiciones en %1 (%2): %3.</translation>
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
        <translation>Predominante</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>%1, %2 to %3: %4</source>
        <translation>%1, de %2 a %3: %4</translation>
    </message>
    <message>
        <source>%1 after BECMG</source>
        <translation>%1 tras BECMG</translation>
    </message>
    <message>
        <source>after BECMG</source>
        <translation>tras BECMG</translation>
    </message>
</context>
<context>
    <name>nimbrel::reference::ETANGMFOUS</name>
    <message>
        <source>ETA/NGM FOUS Decoding Reference</source>
        <translation>Referencia de decodificación ETA/NGM FOUS</translation>
    </message>
    <message>
        <source>Sample ETA FOUS Bulletin</source>
        <translation>Boletín ETA FOUS de ejemplo</translation>
    </message>
</context>
<context>
    <name>nimbrel::reference::NGMMOS</name>
    <message>
        <source>NGM MOS Decoding Reference</source>
        <translation>Referencia de decodificación NGM MOS</translation>
    </message>
    <message>
        <source>Sample NGM MOS Bulletin</source>
        <translation>Boletín NGM MOS de ejemplo</translation>
    </message>
    <message>
        <source>Forecast Reference:</source>
        <translation>Referencia:</translation>
    </message>
    <message>
        <source>Reference type</source>
        <translation>Tipo de referencia</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Tipo de referencia</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>nimbrel::reference::SampleBulletin</name>
    <message>
        <source>Hold your mouse over a portion of the sample bulletin to see decoding information...</source>
        <translation>Sitúe el ratón sobre una parte del boletín de ejemplo para ver su significado...</translation>
    </message>
</context>
<context>
    <name>nimbrel::reference::Spotting</name>
    <message>
        <source>Spotting Reference</source>
        <translation>Guía del observador de tormentas</translation>
    </message>
    <message>
        <source>Wind Measurement</source>
        <translation>Medida del viento</translation>
    </message>
    <message>
        <source>Hail Measurement</source>
        <translation>Medida del granizo</translation>
    </message>
</context>
<context>
    <name>nimbrel::reference::TabbedReferenceWindow</name>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
</context>
<context>
    <name>nimbrel::reference::TropRef</name>
    <message>
        <source>North Atlantic</source>
        <translation>Atlántico Norte</translation>
    </message>
    <message>
        <source>Eastern Pacific</source>
        <translation>Pacífico oriental</translation>
    </message>
    <message>
        <source>Central Pacific</source>
        <translation>Pacífico central</translation>
    </message>
    <message>
        <source>Western Pacific</source>
        <translation>Pacífico occidental</translation>
    </message>
    <message>
        <source>Northern Australian</source>
        <translation>Australia septentrional</translation>
    </message>
    <message>
        <source>Eastern Australian</source>
        <translation>Australia oriental</translation>
    </message>
    <message>
        <source>Western Australian</source>
        <translation>Australia occidental</translation>
    </message>
    <message>
        <source>Saffir-Simpson Tropical Scale</source>
        <translation>Escala de Saffir-Simpson</translation>
    </message>
    <message>
        <source>Tropical Reference</source>
        <translation>Ciclones tropicales</translation>
    </message>
    <message>
        <source>%1 names, column %2</source>
        <translation>Nombres de %1, columna %2</translation>
    </message>
    <message>
        <source>%1 names %2</source>
        <translation>Nombres de %1 %2</translation>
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
        <translation>Derecho</translation>
    </message>
    <message>
        <source>LM</source>
        <translation>LM</translation>
    </message>
    <message>
        <source>Left mover</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>MW</source>
        <translation>MW</translation>
    </message>
    <message>
        <source>0–6 km mean wind</source>
        <translation>Medio 0–6 km</translation>
    </message>
    <message>
        <source>%1 kt</source>
        <translation>%1 kt</translation>
    </message>
    <message>
        <source>Hodograph</source>
        <translation>Hodógrafa</translation>
    </message>
    <message>
        <source>%1 (%2) %3°/%4 kt</source>
        <translation>%1 (%2) %3°/%4 kt</translation>
    </message>
</context>
<context>
    <name>nimbrel::soundingwindow::SeverePanel</name>
    <message>
        <source>Parcels</source>
        <translation>Parcelas</translation>
    </message>
    <message>
        <source>Parcel</source>
        <translation>Parcela</translation>
    </message>
    <message>
        <source>Surface-based</source>
        <translation>De superficie</translation>
    </message>
    <message>
        <source>Mixed-layer (lowest 100 hPa)</source>
        <translation>Capa de mezcla (100 hPa más bajos)</translation>
    </message>
    <message>
        <source>Most-unstable (lowest 300 hPa)</source>
        <translation>Más inestable (300 hPa más bajos)</translation>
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
        <translation>Parámetros de tiempo severo</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Parcels lifted with the virtual-temperature correction; heights above ground</source>
        <translation>Parcelas elevadas con la corrección de temperatura virtual; alturas sobre el suelo</translation>
    </message>
    <message>
        <source>Wind, composite and column parameters</source>
        <translation>Parámetros de viento, compuestos y de columna</translation>
    </message>
</context>
<context>
    <name>nimbrel::soundingwindow::SkewT</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Dewpoint</source>
        <translation>Punto de rocío</translation>
    </message>
    <message>
        <source>Parcel</source>
        <translation>Parcela</translation>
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
        <translation>%1 m (%2 m sobre el suelo)</translation>
    </message>
    <message>
        <source>%1 m above ground</source>
        <translation>%1 m sobre el suelo</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>dewpoint %1 °C</source>
        <translation>punto de rocío %1 °C</translation>
    </message>
    <message>
        <source>wind %1° %2 kt</source>
        <translation>viento %1° %2 kt</translation>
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
        <translation>Obtener sondeo</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>WMO number or identifier, such as 72357 or OUN</source>
        <translation>Número OMM o indicativo, como 72357 u OUN</translation>
    </message>
    <message>
        <source>Time of the ascent, UTC</source>
        <translation>Hora del lanzamiento, UTC</translation>
    </message>
    <message>
        <source>&amp;Fetch</source>
        <translation>&amp;Obtener</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>What the fetch brought</source>
        <translation>Lo que trajo la descarga</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>E&amp;stación:</translation>
    </message>
    <message>
        <source>&amp;Time (UTC):</source>
        <translation>&amp;Hora (UTC):</translation>
    </message>
    <message>
        <source>Type a station&apos;s WMO number or identifier first.</source>
        <translation>Escriba primero el número OMM o el indicativo de una estación.</translation>
    </message>
    <message>
        <source>Fetching the sounding of %1...</source>
        <translation>Obteniendo el sondeo de %1...</translation>
    </message>
    <message>
        <source>%1 at %2 UTC</source>
        <translation>%1 a las %2 UTC</translation>
    </message>
    <message>
        <source>Cancel Fetch</source>
        <translation>Cancelar la descarga</translation>
    </message>
</context>
<context>
    <name>nimbrel::soundingwindow::SoundingWindow</name>
    <message>
        <source>Mixed layer (lowest 500 m)</source>
        <translation>Capa de mezcla (500 m más bajos)</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Most unstable (lowest 300 hPa)</source>
        <translation>Más inestable (300 hPa más bajos)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which already exists.
Do you want to replace %2?</source>
        <translation>%1 es un enlace a %2, que ya existe.
¿Desea reemplazar %2?</translation>
    </message>
    <message>
        <source>Analyse Sounding</source>
        <translation>Analizar sondeo</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Abrir archivo...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Fetch...</source>
        <translation>&amp;Obtener...</translation>
    </message>
    <message>
        <source>Pa&amp;rcel:</source>
        <translation>Pa&amp;rcela:</translation>
    </message>
    <message>
        <source>Parcel</source>
        <translation>Parcela</translation>
    </message>
    <message>
        <source>Open a sounding&apos;s file, or copy one and paste it.</source>
        <translation>Abra el archivo de un sondeo, o copie uno y péguelo.</translation>
    </message>
    <message>
        <source>The sounding shown</source>
        <translation>El sondeo mostrado</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Índices</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Severe page band</source>
        <translation>Banda de la página Tiempo severo</translation>
    </message>
    <message>
        <source>Skew-T log-p diagram</source>
        <translation>Diagrama Skew-T log-p</translation>
    </message>
    <message>
        <source>What could not be read or worked out</source>
        <translation>Lo que no se pudo leer ni calcular</translation>
    </message>
    <message>
        <source>Send to &amp;Severe Page</source>
        <translation>Enviar a la página Tiempo se&amp;vero</translation>
    </message>
    <message>
        <source>Save Pict&amp;ure...</source>
        <translation>&amp;Guardar imagen...</translation>
    </message>
    <message>
        <source>The clipboard holds no text. Copy a sounding&apos;s table first.</source>
        <translation>El portapapeles no contiene texto. Copie primero la tabla de un sondeo.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n levels</source>
        <translation>
            <numerusform>%1: %n nivel</numerusform>
            <numerusform>%1: %n niveles</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>No SVG drawing can be made: Nimbrel&apos;s part for it (%1) is missing. Save a PNG picture, or install Nimbrel again.</source>
        <translation>No se puede hacer un dibujo SVG: falta la parte de Nimbrel que lo hace (%1). Guarde una imagen PNG, o vuelva a instalar Nimbrel.</translation>
    </message>
    <message>
        <source>The picture could not be saved in &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar la imagen en «%1»: %2</translation>
    </message>
    <message>
        <source>Unknown station</source>
        <translation>Estación desconocida</translation>
    </message>
    <message>
        <source>%1, %2 UTC</source>
        <translation>%1, %2 UTC</translation>
    </message>
    <message>
        <source>Open Sounding</source>
        <translation>Abrir sondeo</translation>
    </message>
    <message>
        <source>Soundings (*.html *.htm *.txt *.csv *.BNA);;All files (*)</source>
        <translation>Sondeos (*.html *.htm *.txt *.csv *.BNA);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG drawing (*.svg)</source>
        <translation>Imagen PNG (*.png);;Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>Temperature and dewpoint from %1 to %2 hPa.</source>
        <translation>Temperatura y punto de rocío de %1 a %2 hPa.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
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
        <translation>sin nivel de convección libre</translation>
    </message>
    <message>
        <source>EL %1 hPa</source>
        <translation>EL %1 hPa</translation>
    </message>
    <message>
        <source>no equilibrium level</source>
        <translation>sin nivel de equilibrio</translation>
    </message>
    <message>
        <source>The path of the parcel lifted, %1: %2.</source>
        <translation>La trayectoria de la parcela elevada, %1: %2.</translation>
    </message>
    <message>
        <source>surface-based CAPE %1 J/kg</source>
        <translation>CAPE de superficie %1 J/kg</translation>
    </message>
    <message>
        <source>mixed-layer CAPE %1 J/kg</source>
        <translation>CAPE de capa de mezcla %1 J/kg</translation>
    </message>
    <message>
        <source>most-unstable CAPE %1 J/kg</source>
        <translation>CAPE más inestable %1 J/kg</translation>
    </message>
    <message>
        <source>With the virtual-temperature correction: %1.</source>
        <translation>Con la corrección de temperatura virtual: %1.</translation>
    </message>
    <message>
        <source>The sounding has too few winds for a hodograph.</source>
        <translation>El sondeo tiene muy pocos vientos para una hodógrafa.</translation>
    </message>
    <message>
        <source>%1 at the ground</source>
        <translation>%1 en el suelo</translation>
    </message>
    <message>
        <source>%1 at %2 km</source>
        <translation>%1 a %2 km</translation>
    </message>
    <message>
        <source>Winds from the ground to %1 km: %2.</source>
        <translation>Vientos desde el suelo hasta %1 km: %2.</translation>
    </message>
    <message>
        <source>0–6 km shear %1 kt.</source>
        <translation>Cizalladura 0–6 km %1 kt.</translation>
    </message>
    <message>
        <source>right mover %1</source>
        <translation>desvío a la derecha %1</translation>
    </message>
    <message>
        <source>left mover %1</source>
        <translation>desvío a la izquierda %1</translation>
    </message>
    <message>
        <source>0–6 km mean wind %1</source>
        <translation>viento medio 0–6 km %1</translation>
    </message>
    <message>
        <source>Marked: %1.</source>
        <translation>Marcado: %1.</translation>
    </message>
    <message>
        <source>Storm-relative helicity %1 m²/s² over 0–1 km, %2 m²/s² over 0–3 km.</source>
        <translation>Helicidad relativa a la tormenta %1 m²/s² en 0–1 km, %2 m²/s² en 0–3 km.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Height (m)</source>
        <translation>Altura (m)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Dewpoint (°C)</source>
        <translation>Punto de rocío (°C)</translation>
    </message>
    <message>
        <source>Wind from (°)</source>
        <translation>Viento de (°)</translation>
    </message>
    <message>
        <source>Wind speed (kt)</source>
        <translation>Velocidad del viento (kt)</translation>
    </message>
    <message>
        <source>The levels as the sounding reports them</source>
        <translation>Los niveles tal como los da el sondeo</translation>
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
        <translation>Bunkers et al. 2014</translation>
    </message>
    <message>
        <source>Bunkers et al. 2000</source>
        <translation>Bunkers et al. 2000</translation>
    </message>
    <message>
        <source>Hodograph</source>
        <translation>Hodógrafa</translation>
    </message>
    <message>
        <source>Tables and diagrams</source>
        <translation>Tablas y diagramas</translation>
    </message>
    <message>
        <source>Divider between the tables and the skew-T</source>
        <translation>Separador entre las tablas y el Skew-T</translation>
    </message>
    <message>
        <source>Divider between the skew-T and the hodograph</source>
        <translation>Separador entre el Skew-T y la hodógrafa</translation>
    </message>
    <message>
        <source>The level marked on the skew-T diagram</source>
        <translation>El nivel marcado en el diagrama Skew-T</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Stability indices of the chosen parcel</source>
        <translation>Índices de estabilidad de la parcela elegida</translation>
    </message>
    <message>
        <source>&amp;Indices</source>
        <translation>Í&amp;ndices</translation>
    </message>
    <message>
        <source>Severe weather</source>
        <translation>Tiempo severo</translation>
    </message>
    <message>
        <source>Se&amp;vere Weather</source>
        <translation>Tiempo s&amp;evero</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>N&amp;iveles</translation>
    </message>
    <message>
        <source>Table pages</source>
        <translation>Páginas de tablas</translation>
    </message>
    <message>
        <source>Point at the skew-T diagram, or press Up or Down in it, to read a level.</source>
        <translation>Señale el diagrama Skew-T, o pulse Arriba o Abajo en él, para leer un nivel.</translation>
    </message>
</context>
<context>
    <name>nimbrel::timetools::ClockText</name>
    <message>
        <source>%1 :  %2 hour(s)</source>
        <translation>%1 :  %2 hora(s)</translation>
    </message>
</context>
<context>
    <name>nimbrel::timetools::MapTime</name>
    <message>
        <source>Please enter a valid Greenwich Mean Time between 0000Z and 2359Z</source>
        <translation>Escriba una hora UTC válida entre 0000Z y 2359Z</translation>
    </message>
</context>
<context>
    <name>nimbrel::timetools::TimePage</name>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Current Local Time:</source>
        <translation>Hora local actual:</translation>
    </message>
    <message>
        <source>Current local time</source>
        <translation>Hora local actual</translation>
    </message>
    <message>
        <source>Current UTC Time:</source>
        <translation>Hora UTC actual:</translation>
    </message>
    <message>
        <source>Current UTC time</source>
        <translation>Hora UTC actual</translation>
    </message>
    <message>
        <source>Map/Image Time:</source>
        <translation>Hora mapa/imagen:</translation>
    </message>
    <message>
        <source>Map time, UTC (HHMM)</source>
        <translation>Hora del mapa, UTC (HHMM)</translation>
    </message>
    <message>
        <source>UTC/Z</source>
        <translation>UTC/Z</translation>
    </message>
    <message>
        <source>In Local Time:</source>
        <translation>En hora local:</translation>
    </message>
    <message>
        <source>Map time in local time</source>
        <translation>Hora del mapa en hora local</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
</context>
<context>
    <name>nimbrel::timetools::UTCClock</name>
    <message>
        <source>UTC Clock</source>
        <translation>Reloj UTC</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>Hora UTC</translation>
    </message>
</context>
<context>
    <name>nimbrel::widgets::Language</name>
    <message>
        <source>English</source>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>nimbrel::widgets::ReferenceWindowFrame</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
