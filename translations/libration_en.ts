<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Application</name>
    <message>
        <source>Fehler: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>libration: Keine grafische Anzeige erreichbar (kein X-Display oder kein Qt-Plattform-Plugin); nur die Werkzeuge wie --table laufen ohne sie.</source>
        <translation>libration: no graphical display reachable (no X display or no Qt platform plugin); only the tools such as --table run without one.</translation>
    </message>
    <message>
        <source>Warnung: </source>
        <translation>Warning: </translation>
    </message>
    <message>
        <source>libration: Keine grafische Anzeige erreichbar: Die Grenze der offenen Dateien ist erreicht, es ist kein Dateideskriptor mehr frei (ulimit -n).</source>
        <translation>libration: No graphical display reachable: the limit of open files is reached, no file descriptor is left (ulimit -n).</translation>
    </message>
    <message>
        <source>Fehler: Die Verbindung zur grafischen Anzeige ist abgebrochen (der X-Server wurde beendet oder hat das Programm getrennt).</source>
        <translation>Error: The connection to the graphical display broke (the X server ended or disconnected the program).</translation>
    </message>
    <message>
        <source>Es wurde keine Schrift gefunden; alle Texte erscheinen als Kästchen. Bitte die Schriften und fontconfig prüfen (zum Beispiel das Paket fonts-dejavu-core).</source>
        <translation>No font was found; every text shows as boxes. Please check the fonts and fontconfig (for example the package fonts-dejavu-core).</translation>
    </message>
    <message>
        <source>Es ist nicht genug Speicher frei; das Programm endet.</source>
        <translation>There is not enough free memory; the program ends.</translation>
    </message>
    <message>
        <source>libration: Keine grafische Anzeige erreichbar: Es ist nicht genug Speicher frei, um sie zu öffnen (ulimit -v).</source>
        <translation>libration: No graphical display reachable: there is not enough memory free to open it (ulimit -v).</translation>
    </message>
    <message>
        <source>libration: Die Grenze der offenen Dateien ist erreicht, es ist kein Dateideskriptor mehr frei (ulimit -n).</source>
        <translation>libration: The limit of open files is reached, no file descriptor is left (ulimit -n).</translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden: %2</source>
        <translation>The file &quot;%1&quot; cannot be written: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>The file &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine lesbare BMP-Datei</source>
        <translation>The file &quot;%1&quot; is not a readable BMP file</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; gibt es schon.</source>
        <translation>The file &quot;%1&quot; exists already.</translation>
    </message>
    <message>
        <source>Niemand liest aus dieser benannten Pipe</source>
        <translation>No process reads from this named pipe</translation>
    </message>
    <message>
        <source>Ein Socket ist keine Datei</source>
        <translation>A socket is not a file</translation>
    </message>
</context>
<context>
    <name>ChartOverlay</name>
    <message>
        <source>Libration des wirklichen Mondes um %1</source>
        <translation>Libration of the real Moon around %1</translation>
    </message>
</context>
<context>
    <name>ChartTool</name>
    <message>
        <source>Die Datei &quot;%1&quot; hat keine Endung .svg oder .png; andere Bildarten gibt es nicht.</source>
        <translation>The file &quot;%1&quot; does not end in .svg or .png; there are no other kinds of picture.</translation>
    </message>
    <message>
        <source>Libration des Modells: Mond</source>
        <translation>Libration of the model: Moon</translation>
    </message>
    <message>
        <source>Libration des Modells: Erde</source>
        <translation>Libration of the model: Earth</translation>
    </message>
    <message>
        <source>Das Ende %1 liegt nicht nach dem Anfang %2.</source>
        <translation>The end %1 does not lie after the start %2.</translation>
    </message>
    <message>
        <source>Von %1 bis %2 sind es mehr als 400 Tage; die Bilder zeigen höchstens 400 Tage.</source>
        <translation>From %1 to %2 is more than 400 days; the charts show 400 days at most.</translation>
    </message>
    <message>
        <source>Tage ab %1</source>
        <translation>Days from %1</translation>
    </message>
    <message>
        <source>Libration des wirklichen Mondes: %1 bis %2</source>
        <translation>Libration of the real Moon: %1 to %2</translation>
    </message>
    <message>
        <source>Sekunden ab %1</source>
        <translation>Seconds from %1</translation>
    </message>
    <message>
        <source>Libration des wirklichen Mondes vom Ort %3 aus: %1 bis %2</source>
        <translation>Libration of the real Moon seen from %3: %1 to %2</translation>
    </message>
</context>
<context>
    <name>Disc</name>
    <message>
        <source>beliebige Taste drücken (&quot;s&quot;: Bild speichern) ! </source>
        <translation>press any key (&quot;s&quot;: save the picture) ! </translation>
    </message>
</context>
<context>
    <name>InputForm</name>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Abbruch des Programmes</source>
        <translation>Ends the program</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>jede andere Taste</source>
        <translation>any other key</translation>
    </message>
    <message>
        <source>ein Bild weiter (zu Beginn ein Bild je Taste)</source>
        <translation>one frame on (at first one frame per key)</translation>
    </message>
    <message>
        <source>Wechsel zwischen Einzelschritten und Lauf</source>
        <translation>switch between single steps and running</translation>
    </message>
    <message>
        <source>Pause bis zur nächsten Taste</source>
        <translation>pause until the next key</translation>
    </message>
    <message>
        <source>Richtung umkehren / vorwärts</source>
        <translation>reverse the direction / forwards</translation>
    </message>
    <message>
        <source>Pfeil hoch / runter</source>
        <translation>arrow up / down</translation>
    </message>
    <message>
        <source>schneller / langsamer</source>
        <translation>faster / slower</translation>
    </message>
    <message>
        <source>Bild auf / Bild ab</source>
        <translation>Page Up / Page Down</translation>
    </message>
    <message>
        <source>größere / kleinere Schritte</source>
        <translation>larger / smaller steps</translation>
    </message>
    <message>
        <source>die Scheibe des Körpers vom Zentralkörper aus, mit den Messwerten</source>
        <translation>the body&apos;s disc as seen from the central body, with the read-outs</translation>
    </message>
    <message>
        <source>diese Übersicht</source>
        <translation>this overview</translation>
    </message>
    <message>
        <source>ein neuer Lauf vom Titelbild an</source>
        <translation>a new run from the title screen</translation>
    </message>
    <message>
        <source>Strg+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>ein Schritt weiter (zu Beginn eine Stunde je Taste)</source>
        <translation>one step on (at first an hour per key)</translation>
    </message>
    <message>
        <source>Esc / Strg+C</source>
        <translation>Esc / Ctrl+C</translation>
    </message>
    <message>
        <source>das Programm beenden</source>
        <translation>end the program</translation>
    </message>
    <message>
        <source>das Bild speichern als </source>
        <translation>save the picture as </translation>
    </message>
    <message>
        <source>Die Tasten</source>
        <translation>The keys</translation>
    </message>
    <message>
        <source>Die nächste Taste schließt diese Übersicht.</source>
        <translation>The next key closes this overview.</translation>
    </message>
    <message>
        <source>der wirkliche Mond jetzt (Esc dort: ein neuer Lauf)</source>
        <translation>the real Moon now (Esc there: a new run)</translation>
    </message>
    <message>
        <source>die Scheibe mit jedem Bild neben den Bahnen zeigen / nicht zeigen</source>
        <translation>show / hide the disc beside the orbits with every frame</translation>
    </message>
    <message>
        <source>Schritt: 1 min, 10 min, 1 h, 3 h, 6 h, 12 h, 1 d, 7 d, 1 anom. Monat (ohne Schritt)</source>
        <translation>step: 1 min, 10 min, 1 h, 3 h, 6 h, 12 h, 1 d, 7 d, 1 anom. month (no step taken)</translation>
    </message>
    <message>
        <source>fragt nach Datum und Zeit</source>
        <translation>asks for the date and time</translation>
    </message>
    <message>
        <source>zurück: ein neuer Lauf vom Titelbild an</source>
        <translation>back: a new run from the title screen</translation>
    </message>
    <message>
        <source>vom Beobachtungsort: Norden oben / Zenit oben wie am Himmel, mit dem Horizont</source>
        <translation>from a place: north up / zenith up as in the sky, with the horizon</translation>
    </message>
    <message>
        <source>nach dem Beobachtungsort fragen</source>
        <translation>ask for the observer&apos;s place</translation>
    </message>
    <message>
        <source>Mondkarte: USGS Astrogeology Research Program und Clementine-Daten (gemeinfrei)</source>
        <translation>Moon map: USGS Astrogeology Research Program and Clementine data (public domain)</translation>
    </message>
    <message>
        <source>Schriftgröße: --zoom 1, 1.5, 2 oder 3 (auf der Seite zoom=, A+, A-)</source>
        <translation>Text size: --zoom 1, 1.5, 2 or 3 (on the page zoom=, A+, A-)</translation>
    </message>
    <message>
        <source>jede Taste</source>
        <translation>any key</translation>
    </message>
    <message>
        <source>nimmt das Bild weg</source>
        <translation>takes the picture away</translation>
    </message>
    <message>
        <source>L und B über einen Umlauf und ihre Schleife, mit dem Punkt von jetzt; s darüber speichert sie</source>
        <translation>L and B over one orbit and their loop, with the point of now; s over them saves them</translation>
    </message>
    <message>
        <source>L und B über den anomalistischen Monat um den Zeitpunkt, mit dem Modell daneben; s darüber speichert sie</source>
        <translation>L and B over the anomalistic month around the instant, with the model beside them; s over them saves them</translation>
    </message>
    <message>
        <source>die Kurven als Bilddatei speichern und wegnehmen</source>
        <translation>save the charts as a picture file and take them away</translation>
    </message>
</context>
<context>
    <name>LibrationCharts</name>
    <message>
        <source>L, B [°]</source>
        <translation>L, B [°]</translation>
    </message>
    <message>
        <source>mittlere Anomalie [°]</source>
        <translation>mean anomaly [°]</translation>
    </message>
    <message>
        <source>L [Zeitminuten]</source>
        <translation>L [minutes of time]</translation>
    </message>
    <message>
        <source>L [°]</source>
        <translation>L [°]</translation>
    </message>
    <message>
        <source>B [°]</source>
        <translation>B [°]</translation>
    </message>
    <message>
        <source>L und B der Scheibenmitte über einen Umlauf</source>
        <translation>L and B of the disc centre over one orbit</translation>
    </message>
    <message>
        <source>Schleife der Scheibenmitte: B über L</source>
        <translation>Loop of the disc centre: B against L</translation>
    </message>
    <message>
        <source>Tage nach dem Perigäum</source>
        <translation>days after perigee</translation>
    </message>
    <message>
        <source>Tage nach dem Perihel</source>
        <translation>days after perihelion</translation>
    </message>
    <message>
        <source>L: Länge der Scheibenmitte</source>
        <translation>L: longitude of the disc centre</translation>
    </message>
    <message>
        <source>B: Breite der Scheibenmitte</source>
        <translation>B: latitude of the disc centre</translation>
    </message>
    <message>
        <source>L in Zeitminuten: die Zeitgleichung bis auf ihren Wert im Perihel</source>
        <translation>L in minutes of time: the equation of time, less its value at perihelion</translation>
    </message>
    <message>
        <source>Scheibenmitte (L, B) über einen Umlauf</source>
        <translation>disc centre (L, B) over one orbit</translation>
    </message>
    <message>
        <source>Perigäum</source>
        <translation>perigee</translation>
    </message>
    <message>
        <source>Perihel</source>
        <translation>perihelion</translation>
    </message>
    <message>
        <source>Apogäum</source>
        <translation>apogee</translation>
    </message>
    <message>
        <source>Aphel</source>
        <translation>aphelion</translation>
    </message>
    <message>
        <source>gleicher Maßstab auf beiden Achsen</source>
        <translation>the same scale on both axes</translation>
    </message>
    <message>
        <source>jetzt</source>
        <translation>now</translation>
    </message>
</context>
<context>
    <name>LocalTexts</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>O</source>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>MEZ</source>
        <translation>CET</translation>
    </message>
    <message>
        <source>MESZ</source>
        <translation>CEST</translation>
    </message>
    <message>
        <source>N NNO NO ONO O OSO SO SSO S SSW SW WSW W WNW NW NNW</source>
        <translation>N NNE NE ENE E ESE SE SSE S SSW SW WSW W WNW NW NNW</translation>
    </message>
</context>
<context>
    <name>LoopAnswer</name>
    <message>
        <source>j</source>
        <translation>y</translation>
    </message>
</context>
<context>
    <name>MoonCharts</name>
    <message>
        <source>L: wirklicher Mond</source>
        <translation>L: real Moon</translation>
    </message>
    <message>
        <source>B: wirklicher Mond</source>
        <translation>B: real Moon</translation>
    </message>
    <message>
        <source>L: Modell</source>
        <translation>L: model</translation>
    </message>
    <message>
        <source>B: Modell</source>
        <translation>B: model</translation>
    </message>
    <message>
        <source>wirklicher Mond (L, B)</source>
        <translation>real Moon (L, B)</translation>
    </message>
    <message>
        <source>Modell (L, B) über einen Umlauf</source>
        <translation>model (L, B) over one orbit</translation>
    </message>
    <message>
        <source>L und B der Scheibenmitte: wirklicher Mond und Modell</source>
        <translation>L and B of the disc centre: the real Moon and the model</translation>
    </message>
    <message>
        <source>Schleife der Scheibenmitte: B über L</source>
        <translation>Loop of the disc centre: B against L</translation>
    </message>
    <message>
        <source>Modell: Parameter des Mondes (parameter/mond.txt), je ein Umlauf von Perigäum zu Perigäum</source>
        <translation>Model: the Moon&apos;s parameters (parameter/moon.txt), one orbit from perigee to perigee</translation>
    </message>
    <message>
        <source>gleicher Maßstab auf beiden Achsen</source>
        <translation>equal scales on both axes</translation>
    </message>
    <message>
        <source>Perigäum</source>
        <translation>perigee</translation>
    </message>
    <message>
        <source>Apogäum</source>
        <translation>apogee</translation>
    </message>
    <message>
        <source>Tage vor und nach %1</source>
        <translation>Days before and after %1</translation>
    </message>
</context>
<context>
    <name>MoonInstant</name>
    <message>
        <source>Der Zeitpunkt %1 nennt die Sekunde 60, doch in UTC endet diese Minute ohne Schaltsekunde.</source>
        <translation>The instant %1 names second 60, but in UTC this minute ends without a leap second.</translation>
    </message>
    <message>
        <source>Den Zeitpunkt %1 gibt es in der Ortszeit nicht: die Uhr springt zu Beginn der Sommerzeit darüber hinweg.</source>
        <translation>The instant %1 does not exist in local time: the clock skips over it when summer time begins.</translation>
    </message>
    <message>
        <source>Der Zeitpunkt %1 ist kein Datum wie 2026-12-22, 2026-12-22T18:00 (UTC, auch mit Z oder +01:00), 2026-12-22 19:00 oder 22.12.2026 19:00 (Ortszeit).</source>
        <translation>The instant %1 is not a date such as 2026-12-22, 2026-12-22T18:00 (UTC, also with Z or +01:00), 2026-12-22 19:00 or 22.12.2026 19:00 (local time).</translation>
    </message>
    <message>
        <source>Die Ortszeit %1 gibt es zweimal, da die Uhr zum Ende der Sommerzeit zurückgestellt wird; genommen ist die erste, %2.</source>
        <translation>The local time %1 occurs twice, as the clock is put back when summer time ends; the first is taken, %2.</translation>
    </message>
    <message>
        <source>Den Zeitpunkt %1 gibt es in der Ortszeit nicht: die Uhr springt darüber hinweg, als ihre Zeitzone den Abstand zu UTC ändert.</source>
        <translation>The instant %1 does not exist in local time: the clock jumps over it as its zone changes its offset from UTC.</translation>
    </message>
</context>
<context>
    <name>MoonLoop</name>
    <message>
        <source> Soll die &quot;Zeitgleichungsschleife&quot; gezeichnet werden (j/n) ? </source>
        <translation> Draw the libration loop of the disc centre (y/n) ? </translation>
    </message>
</context>
<context>
    <name>MoonMap</name>
    <message>
        <source>Die Mondkarte %1 kann nicht gelesen werden: %2</source>
        <translation>The Moon map %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Mondkarte %1 ist kein lesbares Bild (PNG oder JPEG).</source>
        <translation>The Moon map %1 is not a readable picture (PNG or JPEG).</translation>
    </message>
    <message>
        <source>Die Mondkarte %1 ist zu groß: %2 x %3 Pixel (höchstens %4 Millionen Pixel, als JPEG mehr).</source>
        <translation>The Moon map %1 is too large: %2 x %3 pixels (at most %4 million pixels, more as JPEG).</translation>
    </message>
</context>
<context>
    <name>MoonSteps</name>
    <message>
        <source>1 anom. Monat</source>
        <translation>1 anom. month</translation>
    </message>
</context>
<context>
    <name>MoonTable</name>
    <message>
        <source>Der Zeitpunkt %1 liegt außerhalb von 1900-01-01 bis 2100-12-31, der Spanne, für die die Mondbahn geprüft ist.</source>
        <translation>The instant %1 lies outside 1900-01-01 to 2100-12-31, the span over which the Moon&apos;s ephemeris is checked.</translation>
    </message>
    <message>
        <source>Die Schrittweite %1 ist keine positive Zahl mit der Einheit s, min, h oder d (etwa 30min, 1h oder 0.5d).</source>
        <translation>The step %1 is not a positive number with the unit s, min, h or d (such as 30min, 1h or 0.5d).</translation>
    </message>
    <message>
        <source>Das Ende %1 liegt vor dem Anfang %2.</source>
        <translation>The end %1 lies before the start %2.</translation>
    </message>
    <message>
        <source>Von %1 bis %2 in Schritten von %3 wären es mehr als 1000000 Zeilen.</source>
        <translation>From %1 to %2 in steps of %3 there would be more than 1000000 rows.</translation>
    </message>
    <message>
        <source>Die Schrittweite %1 liegt nicht zwischen einer Mikrosekunde (1e-6s) und den 201 Jahren von 1900 bis 2100 (73415d).</source>
        <translation>The step %1 does not lie between a microsecond (1e-6s) and the 201 years from 1900 to 2100 (73415d).</translation>
    </message>
</context>
<context>
    <name>MoonView</name>
    <message>
        <source>Taste drücken (&quot;-&quot;,&quot;+&quot;: rückwärts/vorwärts, &quot;^&quot;,&quot;v&quot;: schneller/langsamer, &quot;e&quot;: Lauf/Einzelschritte, &quot;p&quot;: Pause,</source>
        <translation>Press a key (&quot;-&quot;,&quot;+&quot;: backwards/forwards, &quot;^&quot;,&quot;v&quot;: faster/slower, &quot;e&quot;: running/step by step, &quot;p&quot;: pause,</translation>
    </message>
    <message>
        <source>               &quot;PgUp&quot;,&quot;PgDown&quot;: Vergrößerung/Verkleinerung der Schrittweite, &quot;s&quot;: Bild speichern, &quot;Esc&quot;: Ende, sonst: weiter)</source>
        <translation>               &quot;PgUp&quot;,&quot;PgDown&quot;: larger/smaller steps, &quot;s&quot;: save the picture, &quot;Esc&quot;: end, otherwise: go on)</translation>
    </message>
    <message>
        <source>Der wirkliche Mond, von der Erdmitte aus gesehen</source>
        <translation>The real Moon, seen from the Earth&apos;s centre</translation>
    </message>
    <message>
        <source>Norden oben, Osten links</source>
        <translation>North up, east left</translation>
    </message>
    <message>
        <source>Schleife der Scheibenmitte (L, B) über einen</source>
        <translation>Loop of the disc centre (L, B) over an</translation>
    </message>
    <message>
        <source>anomalistischen Monat (27,55 Tage) um den Zeitpunkt</source>
        <translation>anomalistic month (27.55 days) around the instant</translation>
    </message>
    <message>
        <source>Datum und Zeit (UTC) = </source>
        <translation>Date and time (UTC) = </translation>
    </message>
    <message>
        <source>Scheibenmitte:     L = </source>
        <translation>Disc centre:       L = </translation>
    </message>
    <message>
        <source>                   B = </source>
        <translation>                   B = </translation>
    </message>
    <message>
        <source>Positionswinkel    P = </source>
        <translation>Position angle     P = </translation>
    </message>
    <message>
        <source>Gesamtlibration      = </source>
        <translation>Total libration      = </translation>
    </message>
    <message>
        <source>Entfernung           = </source>
        <translation>Distance             = </translation>
    </message>
    <message>
        <source>beleuchteter Anteil  = </source>
        <translation>Illuminated fraction = </translation>
    </message>
    <message>
        <source>Schrittweite         = </source>
        <translation>Step                 = </translation>
    </message>
    <message>
        <source>vorwärts</source>
        <translation>forwards</translation>
    </message>
    <message>
        <source>rückwärts</source>
        <translation>backwards</translation>
    </message>
    <message>
        <source>Lauf</source>
        <translation>running</translation>
    </message>
    <message>
        <source>Einzelschritte</source>
        <translation>step by step</translation>
    </message>
    <message>
        <source>               &quot;PgUp&quot;,&quot;PgDown&quot;: Vergrößerung/Verkleinerung der Schrittweite, &quot;t&quot;: Zeitpunkt, &quot;s&quot;: Bild speichern, &quot;Esc&quot;: zurück)</source>
        <translation>               &quot;PgUp&quot;,&quot;PgDown&quot;: larger/smaller steps, &quot;t&quot;: instant, &quot;s&quot;: save the picture, &quot;Esc&quot;: back)</translation>
    </message>
    <message>
        <source>Der wirkliche Mond, vom Beobachtungsort aus gesehen</source>
        <translation>The real Moon, seen from the observer&apos;s place</translation>
    </message>
    <message>
        <source>Norden oben, Osten links (&quot;h&quot;: wie am Himmel)</source>
        <translation>North up, east left (&quot;h&quot;: as in the sky)</translation>
    </message>
    <message>
        <source>wie am Himmel: Zenit oben, um q gedreht (&quot;h&quot;: Norden oben)</source>
        <translation>As in the sky: zenith up, turned by q (&quot;h&quot;: north up)</translation>
    </message>
    <message>
        <source>Der Mond steht jetzt unter dem Horizont.</source>
        <translation>The Moon is below the horizon now.</translation>
    </message>
    <message>
        <source>Ortszeit             = </source>
        <translation>Local time           = </translation>
    </message>
    <message>
        <source>Beobachtungsort      = </source>
        <translation>Place                = </translation>
    </message>
    <message>
        <source>Höhe über Horizont h = </source>
        <translation>Altitude           h = </translation>
    </message>
    <message>
        <source>Azimut               = </source>
        <translation>Azimuth              = </translation>
    </message>
    <message>
        <source>parallakt. Winkel  q = </source>
        <translation>Parallactic angle  q = </translation>
    </message>
    <message>
        <source>Aufgang              = </source>
        <translation>Rise                 = </translation>
    </message>
    <message>
        <source>Kulmination          = </source>
        <translation>Transit              = </translation>
    </message>
    <message>
        <source>Untergang            = </source>
        <translation>Set                  = </translation>
    </message>
    <message>
        <source>heute keiner</source>
        <translation>none today</translation>
    </message>
    <message>
        <source>keiner: bleibt über dem Horizont</source>
        <translation>none: stays above the horizon</translation>
    </message>
    <message>
        <source>keiner: bleibt unter dem Horizont</source>
        <translation>none: stays below the horizon</translation>
    </message>
    <message>
        <source>Beobachtungsort (Breite,Länge[,Höhe in m], Norden und Osten positiv):</source>
        <translation>Observer&apos;s place (latitude,longitude[,height in m], north and east positive):</translation>
    </message>
    <message>
        <source>%1 ist kein Ort (Breite -90 bis 90, Länge -180 bis 180, Höhe -500 bis 9000 m). Beobachtungsort:</source>
        <translation>%1 is no place (latitude -90 to 90, longitude -180 to 180, height -500 to 9000 m). Place:</translation>
    </message>
</context>
<context>
    <name>MoonVisit</name>
    <message>
        <source> Datum und Zeit (etwa 22.12.2026 20:00 als Ortszeit, 2026-12-22T19:00 in UTC) = </source>
        <translation> Date and time (say 22.12.2026 20:00 as local time, 2026-12-22T19:00 in UTC) = </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Die Fenstergröße %1 ist keine Angabe wie 1280x800 (Breite x Höhe in Pixeln, höchstens %2).</source>
        <translation>The window size %1 is not a size like 1280x800 (width x height in pixels, at most %2).</translation>
    </message>
    <message>
        <source>Die Option %1 lässt sich nicht mit einem anderen Werkzeug verbinden.</source>
        <translation>The option %1 cannot be combined with another tool.</translation>
    </message>
    <message>
        <source>Der Wert %1 von %2 ist keine ganze Zahl von %3 bis %4.</source>
        <translation>The value %1 of %2 is not a whole number from %3 to %4.</translation>
    </message>
    <message>
        <source>Der Option %1 fehlt ihr Wert.</source>
        <translation>The option %1 lacks its value.</translation>
    </message>
    <message>
        <source>--record braucht den Namen eines Ordners.</source>
        <translation>--record needs the name of a folder.</translation>
    </message>
    <message>
        <source>Unbekannte Option %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Die Option %1 nimmt keinen Wert.</source>
        <translation>The option %1 takes no value.</translation>
    </message>
    <message>
        <source>Überzähliges Argument %1.</source>
        <translation>Surplus argument %1.</translation>
    </message>
    <message>
        <source>--table braucht den Namen einer Parameterdatei.</source>
        <translation>--table needs the name of a parameter file.</translation>
    </message>
    <message>
        <source>%1 braucht eine Parameterdatei.</source>
        <translation>%1 needs a parameter file.</translation>
    </message>
    <message>
        <source>%1 gilt nicht mit %2.</source>
        <translation>%1 does not apply with %2.</translation>
    </message>
    <message>
        <source> oder </source>
        <translation> or </translation>
    </message>
    <message>
        <source>%1 gilt nur mit %2.</source>
        <translation>%1 only applies with %2.</translation>
    </message>
    <message>
        <source>Der Option %1 fehlt ihr Wert: %2 ist eine Option.</source>
        <translation>The option %1 lacks its value: %2 is an option.</translation>
    </message>
    <message>
        <source>Die CSV-Schreibweise %1 gibt es nicht (de oder en).</source>
        <translation>There is no CSV style %1 (de or en).</translation>
    </message>
    <message>
        <source>Der Ort %1 ist keine Angabe wie 52.52,13.40 oder 52.52,13.40,34: Breite (-90 bis 90) und Länge (-180 bis 180) in Grad, Norden und Osten positiv, wahlweise die Höhe (-500 bis 9000) in Metern.</source>
        <translation>The place %1 is not given like 52.52,13.40 or 52.52,13.40,34: latitude (-90 to 90) and longitude (-180 to 180) in degrees, north and east positive, optionally the height (-500 to 9000) in metres.</translation>
    </message>
    <message>
        <source>--moon-events braucht --place.</source>
        <translation>--moon-events needs --place.</translation>
    </message>
    <message>
        <source>Die Sprache %1 gibt es nicht (de, en, fr oder es).</source>
        <translation>There is no language %1 (de, en, fr or es).</translation>
    </message>
    <message>
        <source>Der Wert %1 von --zoom ist keiner von 1, 1.5, 2 und 3.</source>
        <translation>The value %1 of --zoom is none of 1, 1.5, 2 and 3.</translation>
    </message>
    <message>
        <source>Der Schritt %1 ist keine Angabe wie 30s, 10min, 3h oder 7d (eine positive Zahl mit der Einheit s, min, h oder d).</source>
        <translation>The step %1 is not a value like 30s, 10min, 3h or 7d (a positive number with the unit s, min, h or d).</translation>
    </message>
    <message>
        <source>--zenith-up braucht --place.</source>
        <translation>--zenith-up needs --place.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>libration ist beendet.</source>
        <translation>libration has ended.</translation>
    </message>
    <message>
        <source>libration ist beendet (Status %1).</source>
        <translation>libration has ended (status %1).</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Bedienleiste</source>
        <translation>Control bar</translation>
    </message>
    <message>
        <source>Bedienleiste zeigen / verbergen</source>
        <translation>Show / hide the control bar</translation>
    </message>
    <message>
        <source>Schrift größer</source>
        <translation>Larger text</translation>
    </message>
    <message>
        <source>Schrift kleiner</source>
        <translation>Smaller text</translation>
    </message>
    <message>
        <source>Projektor: große Schrift</source>
        <translation>Projector: large text</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Link zu diesem Bild: in die Adresse und in die Zwischenablage</source>
        <translation>Link to this picture: into the address and the clipboard</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Der Link als QR-Code über den ganzen Schirm, für die Telefone der Klasse</source>
        <translation>The link as a QR code over the whole screen, for the class&apos;s phones</translation>
    </message>
    <message>
        <source>Hier</source>
        <translation>Here</translation>
    </message>
    <message>
        <source>Der Ort dieses Geräts für den wirklichen Mond (bleibt gespeichert)</source>
        <translation>This device&apos;s place for the real Moon (kept)</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Film der Leinwand: einmal drücken beginnt ihn, noch einmal beendet ihn und lädt libration.webm herunter</source>
        <translation>Film of the canvas: one press starts it, the next ends it and downloads libration.webm</translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Tabellen der Werkzeuge des Programms als CSV</source>
        <translation>Tables of the program&apos;s tools as CSV</translation>
    </message>
    <message>
        <source>Der Link ist kopiert.</source>
        <translation>The link is copied.</translation>
    </message>
    <message>
        <source>Der Link steht in der Adresse; die Zwischenablage ist hier nicht erreichbar.</source>
        <translation>The link is in the address; the clipboard cannot be reached here.</translation>
    </message>
    <message>
        <source>Diese Seite hat keine sichere Verbindung (https): der Browser gibt hier keinen Ort heraus. Bitte den Ort eingeben.</source>
        <translation>This page has no secure connection (https): the browser gives no place here. Please enter the place.</translation>
    </message>
    <message>
        <source>Der Browser gibt den Ort nicht heraus: %1</source>
        <translation>The browser does not give the place: %1</translation>
    </message>
    <message>
        <source>Der Ort %1 ist gespeichert.</source>
        <translation>The place %1 is kept.</translation>
    </message>
    <message>
        <source>Klicken oder eine Taste: zurück</source>
        <translation>Click or a key: back</translation>
    </message>
    <message>
        <source>Tabelle der Simulation (--table)</source>
        <translation>Table of the simulation (--table)</translation>
    </message>
    <message>
        <source>Libration des wirklichen Mondes (--moon-table)</source>
        <translation>Libration of the real Moon (--moon-table)</translation>
    </message>
    <message>
        <source>Aufgang, Kulmination und Untergang des Mondes im Monat (--moon-events)</source>
        <translation>The Moon&apos;s rise, transit and set in the month (--moon-events)</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Wird gerechnet … %1 s</source>
        <translation>Computing … %1 s</translation>
    </message>
    <message>
        <source>Heruntergeladen: %1</source>
        <translation>Downloaded: %1</translation>
    </message>
    <message>
        <source>Die Tabelle der Simulation braucht eine laufende Simulation.</source>
        <translation>The table of the simulation needs a running simulation.</translation>
    </message>
    <message>
        <source>Die Auf- und Untergänge brauchen einen Ort (Hier, place= oder die Taste o im wirklichen Mond).</source>
        <translation>The rises and sets need a place (Here, place= or the key o in the real Moon).</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Eingabe</source>
        <translation>Input</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source> Positionswinkel der Rotationsachse =</source>
        <translation>    position angle of rotation axis =</translation>
    </message>
    <message>
        <source>Scheibenmitte: L =</source>
        <translation>Disc centre:   L =</translation>
    </message>
    <message>
        <source>               B =</source>
        <translation>               B =</translation>
    </message>
    <message>
        <source>Gesamtlibration  =</source>
        <translation>Total libration  =</translation>
    </message>
    <message>
        <source>                  mittlere Anomalie =</source>
        <translation>                       mean anomaly =</translation>
    </message>
    <message>
        <source>                     wahre Anomalie =</source>
        <translation>                       true anomaly =</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Fehler: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; für die Bilder lässt sich nicht anlegen.</source>
        <translation>The folder &quot;%1&quot; for the pictures cannot be created.</translation>
    </message>
    <message>
        <source>Im Ordner &quot;%1&quot; liegt schon eine Aufnahme (frame000001.png); sie wird nicht überschrieben.</source>
        <translation>The folder &quot;%1&quot; already holds a recording (frame000001.png); it is not overwritten.</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <source>Fehler beim Lesen einer Textdatei</source>
        <translation>Error reading a text file</translation>
    </message>
    <message>
        <source>Datei oder Verzeichnis nicht gefunden</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>Keine Berechtigung</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Ist ein Verzeichnis</source>
        <translation>Is a folder</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Verzeichnis</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>Kein Platz mehr auf dem Datenträger</source>
        <translation>No space left on the device</translation>
    </message>
    <message>
        <source>Schreibgeschütztes Dateisystem</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Dateiname zu lang</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Der Speicherplatz des Benutzers ist erschöpft</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Die Datei gibt es schon</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Ungültiges Argument</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>Ein- oder Ausgabefehler des Geräts</source>
        <translation>Input/output error of the device</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Zu viele symbolische Verknüpfungen im Pfad</source>
        <translation>Too many symbolic links in the path</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>System error %1</translation>
    </message>
    <message>
        <source>Nicht genug Speicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Die Mittel des Systems sind vorübergehend erschöpft</source>
        <translation>The system&apos;s resources are exhausted for the moment</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>Kein freier Name mehr für ein Bild &quot;%1&quot;.</source>
        <translation>No free name left for a picture &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source> Exzentrizität (0&lt;=ex&lt;1!) = </source>
        <translation> eccentricity (0&lt;=ex&lt;1!) = </translation>
    </message>
    <message>
        <source> Neigung der Rotationsachse gegen die Bahnebene in Grad = </source>
        <translation> tilt of the rotation axis against the orbital plane in degrees = </translation>
    </message>
    <message>
        <source> wahre Anomalie, bei der der Nordpol von der Erde fortzeigt, in Grad: </source>
        <translation> true anomaly at which the north pole points away from the Earth, in degrees: </translation>
    </message>
    <message>
        <source> Soll die &quot;Zeitgleichungsschleife&quot; gezeichnet werden (j/n) ? </source>
        <translation> Draw the &quot;equation of time loop&quot; (y/n) ? </translation>
    </message>
    <message>
        <source> Soll die Bewegung des Mondes (m) oder der Erde (e) simuliert werden ? </source>
        <translation> Simulate the motion of the Moon or of the Earth (m: Moon, anything else: Earth) ? </translation>
    </message>
    <message>
        <source>17. Februar 2015</source>
        <translation>17 February 2015</translation>
    </message>
    <message>
        <source>Parameterdatei %1, Zeile %2: %3 ist keine gültige Zahl.</source>
        <translation>Parameter file %1, line %2: %3 is not a valid number.</translation>
    </message>
    <message>
        <source>Die Parameterdatei %1 kann nicht geöffnet werden: %2</source>
        <translation>The parameter file %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Die Parameterdatei %1 kann nicht gelesen werden: %2</source>
        <translation>The parameter file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Parameterdatei %1, Zeile 2: %2 liegt nicht im Bereich 0 &lt;= e &lt; 1 der Exzentrizität.</source>
        <translation>Parameter file %1, line 2: %2 is not in the range 0 &lt;= e &lt; 1 of the eccentricity.</translation>
    </message>
    <message>
        <source>Die Titeldatei %1 kann nicht gelesen werden: %2. Der Titel bleibt leer.</source>
        <translation>The title file %1 cannot be read: %2. The title stays empty.</translation>
    </message>
    <message>
        <source>keine Textdatei</source>
        <translation>not a text file</translation>
    </message>
    <message>
        <source> Zahlen schreiben sich mit Punkt: %1.</source>
        <translation> Numbers are written with a point: %1.</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Hilfe: libration --help</source>
        <translation>Help: libration --help</translation>
    </message>
    <message>
        <source>Die Ausgabe kann nicht geschrieben werden</source>
        <translation>The output cannot be written</translation>
    </message>
    <message>
        <source>Die Ausgabe kann nicht geschrieben werden: die Standardausgabe ist geschlossen.</source>
        <translation>The output cannot be written: standard output is closed.</translation>
    </message>
    <message>
        <source>Lizenz: GNU GPL Version 3 oder später (GPL-3.0-or-later)
&lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;. Freie Software: Sie dürfen sie ändern
und weitergeben. Es gibt keine Gewährleistung, soweit das Gesetz es zulässt.
</source>
        <translation>Licence: GNU GPL version 3 or later (GPL-3.0-or-later)
&lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;. This is free software: you are free
to change and redistribute it. There is NO WARRANTY, to the extent permitted
by law.
</translation>
    </message>
    <message>
        <source>Aufruf:
  libration [OPTIONEN] [PARAMETERDATEI]
      startet die Simulation im Vollbild; mit einer Parameterdatei ohne Fragen.
      --window[=BxH]   in einem Fenster, das sich ziehen lässt, statt im Vollbild;
                       Größe in Pixeln (Vorgabe 1280x800, mindestens 640x480)
      --png            Bilder der Taste s als PNG (libration1.png, ...) statt BMP
      --record ORDNER  schreibt jedes gezeigte Bild als ORDNER/frame000001.png, ...
                       Film: ffmpeg -framerate 30 -i ORDNER/frame%06d.png
                             -pix_fmt yuv420p film.mp4
      --moon-map DATEI Karte des Mondes (PNG, JPEG) für seine Scheibe; Vorgabe:
                       die mitgelieferte, sonst die moon.png aus stellarium-data
      --disc           die Scheibe des Körpers mit jedem Bild neben den Bahnen
                       (auch Taste F4); F3 zeigt den wirklichen Mond jetzt
      --zoom Z         Schrift und Zeichenraster Z-mal so groß (1, 1.5, 2 oder 3),
                       für Projektoren und große Bildschirme; Vorgabe 1
    nur mit einer Parameterdatei:
      --run            läuft gleich, statt auf eine Taste je Bild zu warten
      --pace MS        Wartezeit je Bild in ms (0 bis 10000; die Pfeiltasten ändern sie)
      --steps K        Teilschritte je Bild (1 bis 1000000)
      --frames N       endet nach N Bildern mit Status 0 (0 bis 10000000)
      --at N           beginnt N Teilschritte (Tausendstel Umlauf) nach dem
                       Periapsis (negativ: davor), gezeichnet wie ein Lauf mit
                       der Schrittweite von --steps; so zeigt ein Link das Bild wieder
      --pause          zeigt das erste Bild und wartet dann auf eine Taste
      --reverse        läuft rückwärts in der Zeit (wie die Taste -)
                       (--pause, --reverse auch mit --moon)
  libration --table PARAMETERDATEI [--frames N] [--steps K] [--backwards]
                  [--csv-locale de]
      rechnet die Simulation ohne Fenster und schreibt ihre Werte als CSV-Tabelle
      auf die Standardausgabe: Zeile 0 nach dem Start, dann eine Zeile je Bild.
      --steps K     Teilschritte je Bild (1 bis 1000000, Vorgabe 4)
      --frames N    Anzahl der Bilder (0 bis 10000000, Vorgabe: ein ganzer Umlauf)
      --backwards   rückwärts in der Zeit
      --csv-locale de  Semikolons und Dezimalkommas, wie deutsche
                    Tabellenkalkulationen sie öffnen (auch mit --moon-table
                    und --moon-events)
  libration --chart DATEI PARAMETERDATEI
      zeichnet L und B der Scheibenmitte über einen Umlauf und ihre Schleife
      in eine Bilddatei: DATEI.svg (Vektorgrafik) oder DATEI.png.
  libration [OPTIONEN] --moon [ZEITPUNKT]
      zeigt den wirklichen Mond zu einem Zeitpunkt in UTC (Vorgabe: jetzt), von der
      Erdmitte aus gesehen, Norden oben, Osten links: Libration, Achse, Phase, elf
      benannte Orte, die Schleife eines anomalistischen Monats. Die Tasten der
      Simulation, ein Schritt ist zuerst eine Stunde; Bild auf/ab wählen ihn
      (1 min bis ein anomalistischer Monat), t fragt nach dem Zeitpunkt; Esc
      beendet das Programm.
      ZEITPUNKT in jeder Form von --moon-table. Auch mit --run, --pace und --frames.
      --moon-step SCHRITT  der Schritt zu Beginn, der nächste der Folge zu
                       SCHRITT (10min, 3h, 7d)
      --zenith-up      mit --place: das Bild gleich mit dem Zenit oben (wie h)
  libration --moon-table VON BIS SCHRITT [--csv-locale de]
      schreibt die Libration des wirklichen Mondes von VON bis BIS als CSV-Tabelle
      auf die Standardausgabe. Zeitpunkte in UTC nach ISO 8601 (2026-12-22,
      2026-12-22T18:00, 2026-12-22T18:00:30Z) von 1900 bis 2100; SCHRITT mit
      Einheit s, min, h oder d (30s, 30min, 1h, 0.5d).
      Jeder Zeitpunkt auch mit Versatz (2026-12-22T19:00+01:00) oder in der
      Ortszeit des Rechners (2026-12-22 19:00, 22.12.2026 19:00); die Tabelle
      schreibt UTC.
  libration --moon-chart DATEI VON BIS
      zeichnet L und B des wirklichen Mondes von VON bis BIS (höchstens 400 Tage)
      und ihre Schleife, die Kurven des Modells daneben, in eine Bilddatei wie
      --chart.
  libration --moon-events VON BIS --place ORT [--csv-locale de]
      schreibt Aufgang, Kulmination und Untergang des Mondes am ORT von VON bis BIS
      als CSV-Tabelle: utc,event,altitude,azimuth, Zeile für Zeile.
  --place BREITE,LÄNGE[,HÖHE]  mit --moon, --moon-table, --moon-chart, --moon-events:
      der Mond vom Beobachtungsort aus; geodätische Breite und Länge in Grad (Norden
      und Osten positiv, Punkt als Dezimalzeichen), Höhe in Metern (Vorgabe 0),
      etwa --place 52.52,13.40 für Berlin. --moon zeigt dazu Höhe, Azimut,
      parallaktischen Winkel, Aufgang, Kulmination und Untergang in UTC und Ortszeit;
      die Taste h dreht das Bild, wie der Mond am Himmel steht, o fragt nach dem Ort.
      --moon-table schreibt acht Spalten mehr.
  libration --help      zeigt diesen Text
  libration --version   zeigt die Version
Jeder Aufruf nimmt --lang de|en|fr|es, die Sprache der Texte; ohne die Option
wählt ein Wert von LANGUAGE, LC_ALL, LC_MESSAGES oder LANG, der mit &quot;en&quot;,
&quot;fr&quot; oder &quot;es&quot; beginnt, Englisch, Französisch oder Spanisch, sonst gilt Deutsch.
</source>
        <translation>Usage:
  libration [OPTIONS] [PARAMETERFILE]
      starts the simulation full screen; with a parameter file without questions.
      --window[=WxH]   in a window that can be resized, instead of full screen;
                       size in pixels (default 1280x800, at least 640x480)
      --png            pictures of the s key as PNG (libration1.png, ...) instead of BMP
      --record FOLDER  writes every frame shown as FOLDER/frame000001.png, ...
                       film: ffmpeg -framerate 30 -i FOLDER/frame%06d.png
                             -pix_fmt yuv420p film.mp4
      --moon-map FILE  a map of the Moon (PNG, JPEG) for its disc; by default
                       the one installed with it, else the moon.png of stellarium-data
      --disc           the body&apos;s disc beside the orbit views with every frame
                       (also the key F4); F3 shows the real Moon now
      --zoom Z         text and its character grid Z times as large (1, 1.5, 2 or 3),
                       for projectors and large screens; default 1
    only with a parameter file:
      --run            runs at once instead of waiting for a key per frame
      --pace MS        wait per frame in ms (0 to 10000; the arrow keys change it)
      --steps K        sub-steps per frame (1 to 1000000)
      --frames N       ends with status 0 after N frames (0 to 10000000)
      --at N           starts N sub-steps (thousandths of an orbit) after periapsis
                       (negative: before it), drawn as a run with the step of
                       --steps; a link shows the same picture with it
      --pause          shows the first frame, then waits for a key
      --reverse        runs backwards in time (as the key -)
                       (--pause, --reverse also with --moon)
  libration --table PARAMETERFILE [--frames N] [--steps K] [--backwards]
                  [--csv-locale de]
      runs the simulation without a window and writes its values as a CSV table
      to standard output: row 0 after the start, then one row per frame.
      --steps K     sub-steps per frame (1 to 1000000, default 4)
      --frames N    number of frames (0 to 10000000, default: one whole orbit)
      --backwards   backwards in time
      --csv-locale de  semicolons and decimal commas, as German spreadsheets
                    open them (also with --moon-table and --moon-events)
  libration --chart FILE PARAMETERFILE
      draws L and B of the disc centre over one orbit and their loop into a
      picture file: FILE.svg (vector graphics) or FILE.png.
  libration [OPTIONS] --moon [INSTANT]
      shows the real Moon at an instant in UTC (default: now), seen from the
      Earth&apos;s centre, north up, east left: libration, axis, phase, eleven
      named features, the loop of one anomalistic month. The simulation&apos;s
      keys, a step is an hour at first; Page Up/Down choose it (1 min to an
      anomalistic month), t asks for the instant; Esc ends the program.
      INSTANT in any form of --moon-table. Also with --run, --pace and --frames.
      --moon-step STEP the step at the start, the one of the sequence nearest to
                       STEP (10min, 3h, 7d)
      --zenith-up      with --place: the picture zenith up from the start (as h)
  libration --moon-table FROM TO STEP [--csv-locale de]
      writes the real Moon&apos;s libration from FROM to TO as a CSV table to
      standard output. Instants in UTC in ISO 8601 form (2026-12-22,
      2026-12-22T18:00, 2026-12-22T18:00:30Z) from 1900 to 2100; STEP with
      the unit s, min, h or d (30s, 30min, 1h, 0.5d).
      Every instant also with an offset (2026-12-22T19:00+01:00) or in the
      computer&apos;s local time (2026-12-22 19:00, 22.12.2026 19:00); the table
      writes UTC.
  libration --moon-chart FILE FROM TO
      draws L and B of the real Moon from FROM to TO (at most 400 days) and
      their loop, the model&apos;s curves beside them, into a picture file as
      --chart does.
  libration --moon-events FROM TO --place PLACE [--csv-locale de]
      writes the Moon&apos;s rise, transit and set at PLACE from FROM to TO as a
      CSV table: utc,event,altitude,azimuth, row by row.
  --place LAT,LON[,HEIGHT]  with --moon, --moon-table, --moon-chart, --moon-events:
      the Moon seen from the observer&apos;s place; geodetic latitude and longitude in
      degrees (north and east positive, &quot;.&quot; as the decimal point), height in
      metres (default 0), such as --place 52.52,13.40 for Berlin. --moon then shows
      altitude, azimuth, parallactic angle, rise, transit and set in UTC and local
      time; the key h turns the picture as the Moon stands in the sky, o asks for
      the place. --moon-table writes eight more columns.
  libration --help      shows this text
  libration --version   shows the version
Every form takes --lang de|en|fr|es, the language of the texts; without the
option a value of LANGUAGE, LC_ALL, LC_MESSAGES or LANG that begins with &quot;en&quot;,
&quot;fr&quot; or &quot;es&quot; chooses English, French or Spanish, otherwise German.
</translation>
    </message>
</context>
<context>
    <name>ViewControls</name>
    <message>
        <source>das Bild speichern</source>
        <translation>save the picture</translation>
    </message>
</context>
<context>
    <name>Views</name>
    <message>
        <source>Taste drücken (&quot;-&quot;,&quot;+&quot;: rückwärts/vorwärts, &quot;^&quot;,&quot;v&quot;: schneller/langsamer, &quot;z&quot;: Mond zeichnen,</source>
        <translation>Press a key (&quot;-&quot;,&quot;+&quot;: backwards/forwards, &quot;^&quot;,&quot;v&quot;: faster/slower, &quot;z&quot;: draw the Moon,</translation>
    </message>
    <message>
        <source>               &quot;PgUp&quot;,&quot;PgDown&quot;: Vergrößerung/Verkleinerung der Schrittweite, &quot;s&quot;:  Bild speichern, &quot;Esc&quot;: Abbruch, sonst: weiter)</source>
        <translation>             &quot;PgUp&quot;,&quot;PgDown&quot;: larger/smaller steps, &quot;s&quot;:  save the picture, &quot;Esc&quot;: new start, otherwise: go on)</translation>
    </message>
    <message>
        <source> Blick von Norden</source>
        <translation> View from the north</translation>
    </message>
    <message>
        <source> Blick von der Kante</source>
        <translation> View from the edge</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Die Zeichenfläche von %1 × %2 Bildpunkten lässt sich nicht anlegen: nicht genug Speicher.</source>
        <translation>The canvas of %1 × %2 pixels cannot be made: not enough memory.</translation>
    </message>
</context>
</TS>
