<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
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
        <translation>libration: no se alcanza ninguna pantalla gráfica (no hay pantalla X o falta el módulo de plataforma de Qt); solo las herramientas como --table funcionan sin ella.</translation>
    </message>
    <message>
        <source>Warnung: </source>
        <translation>Aviso: </translation>
    </message>
    <message>
        <source>libration: Keine grafische Anzeige erreichbar: Die Grenze der offenen Dateien ist erreicht, es ist kein Dateideskriptor mehr frei (ulimit -n).</source>
        <translation>libration: no se alcanza ninguna pantalla gráfica: se ha llegado al límite de archivos abiertos, no queda ningún descriptor de archivo (ulimit -n).</translation>
    </message>
    <message>
        <source>Fehler: Die Verbindung zur grafischen Anzeige ist abgebrochen (der X-Server wurde beendet oder hat das Programm getrennt).</source>
        <translation>Error: se ha roto la conexión con la pantalla gráfica (el servidor X terminó o desconectó el programa).</translation>
    </message>
    <message>
        <source>Es wurde keine Schrift gefunden; alle Texte erscheinen als Kästchen. Bitte die Schriften und fontconfig prüfen (zum Beispiel das Paket fonts-dejavu-core).</source>
        <translation>No se ha encontrado ninguna fuente; cada texto se muestra como cuadros. Compruebe las fuentes y fontconfig (por ejemplo el paquete fonts-dejavu-core).</translation>
    </message>
    <message>
        <source>Es ist nicht genug Speicher frei; das Programm endet.</source>
        <translation>No hay suficiente memoria libre; el programa termina.</translation>
    </message>
    <message>
        <source>libration: Keine grafische Anzeige erreichbar: Es ist nicht genug Speicher frei, um sie zu öffnen (ulimit -v).</source>
        <translation>libration: no se alcanza ninguna pantalla gráfica: no hay memoria libre suficiente para abrirla (ulimit -v).</translation>
    </message>
    <message>
        <source>libration: Die Grenze der offenen Dateien ist erreicht, es ist kein Dateideskriptor mehr frei (ulimit -n).</source>
        <translation>libration: se ha llegado al límite de archivos abiertos, no queda ningún descriptor de archivo (ulimit -n).</translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden: %2</source>
        <translation>No se puede escribir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>No se puede leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine lesbare BMP-Datei</source>
        <translation>El archivo «%1» no es un archivo BMP legible</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; gibt es schon.</source>
        <translation>El archivo «%1» ya existe.</translation>
    </message>
    <message>
        <source>Niemand liest aus dieser benannten Pipe</source>
        <translation>Ningún proceso lee de esta tubería con nombre</translation>
    </message>
    <message>
        <source>Ein Socket ist keine Datei</source>
        <translation>Un socket no es un archivo</translation>
    </message>
</context>
<context>
    <name>ChartOverlay</name>
    <message>
        <source>Libration des wirklichen Mondes um %1</source>
        <translation>Libración de la Luna real alrededor de %1</translation>
    </message>
</context>
<context>
    <name>ChartTool</name>
    <message>
        <source>Die Datei &quot;%1&quot; hat keine Endung .svg oder .png; andere Bildarten gibt es nicht.</source>
        <translation>El archivo %1 no termina en .svg ni en .png; no hay otros tipos de imagen.</translation>
    </message>
    <message>
        <source>Libration des Modells: Mond</source>
        <translation>Libración del modelo: Luna</translation>
    </message>
    <message>
        <source>Libration des Modells: Erde</source>
        <translation>Libración del modelo: Tierra</translation>
    </message>
    <message>
        <source>Das Ende %1 liegt nicht nach dem Anfang %2.</source>
        <translation>El final %1 no está después del comienzo %2.</translation>
    </message>
    <message>
        <source>Von %1 bis %2 sind es mehr als 400 Tage; die Bilder zeigen höchstens 400 Tage.</source>
        <translation>De %1 a %2 hay más de 400 días; los gráficos muestran 400 días como máximo.</translation>
    </message>
    <message>
        <source>Tage ab %1</source>
        <translation>Días desde %1</translation>
    </message>
    <message>
        <source>Libration des wirklichen Mondes: %1 bis %2</source>
        <translation>Libración de la Luna real: %1 a %2</translation>
    </message>
    <message>
        <source>Sekunden ab %1</source>
        <translation>Segundos desde %1</translation>
    </message>
    <message>
        <source>Libration des wirklichen Mondes vom Ort %3 aus: %1 bis %2</source>
        <translation>Libración de la Luna real vista desde %3: %1 a %2</translation>
    </message>
</context>
<context>
    <name>Disc</name>
    <message>
        <source>beliebige Taste drücken (&quot;s&quot;: Bild speichern) ! </source>
        <translation>pulse una tecla («s»: guardar la imagen) ! </translation>
    </message>
</context>
<context>
    <name>InputForm</name>
    <message>
        <source>Abbruch</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Abbruch des Programmes</source>
        <translation>Termina el programa</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>jede andere Taste</source>
        <translation>cualquier otra tecla</translation>
    </message>
    <message>
        <source>ein Bild weiter (zu Beginn ein Bild je Taste)</source>
        <translation>una imagen más (al principio una imagen por tecla)</translation>
    </message>
    <message>
        <source>Wechsel zwischen Einzelschritten und Lauf</source>
        <translation>cambiar entre paso a paso y marcha continua</translation>
    </message>
    <message>
        <source>Pause bis zur nächsten Taste</source>
        <translation>pausa hasta la siguiente tecla</translation>
    </message>
    <message>
        <source>Richtung umkehren / vorwärts</source>
        <translation>invertir el sentido / hacia delante</translation>
    </message>
    <message>
        <source>Pfeil hoch / runter</source>
        <translation>flecha arriba / abajo</translation>
    </message>
    <message>
        <source>schneller / langsamer</source>
        <translation>más rápido / más despacio</translation>
    </message>
    <message>
        <source>Bild auf / Bild ab</source>
        <translation>Re Pág / Av Pág</translation>
    </message>
    <message>
        <source>größere / kleinere Schritte</source>
        <translation>pasos mayores / menores</translation>
    </message>
    <message>
        <source>die Scheibe des Körpers vom Zentralkörper aus, mit den Messwerten</source>
        <translation>el disco del cuerpo visto desde el cuerpo central, con los valores medidos</translation>
    </message>
    <message>
        <source>diese Übersicht</source>
        <translation>este resumen</translation>
    </message>
    <message>
        <source>ein neuer Lauf vom Titelbild an</source>
        <translation>una nueva ejecución desde la pantalla de título</translation>
    </message>
    <message>
        <source>Strg+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>ein Schritt weiter (zu Beginn eine Stunde je Taste)</source>
        <translation>un paso más (al principio una hora por tecla)</translation>
    </message>
    <message>
        <source>Esc / Strg+C</source>
        <translation>Esc / Ctrl+C</translation>
    </message>
    <message>
        <source>das Programm beenden</source>
        <translation>terminar el programa</translation>
    </message>
    <message>
        <source>das Bild speichern als </source>
        <translation>guardar la imagen como </translation>
    </message>
    <message>
        <source>Die Tasten</source>
        <translation>Las teclas</translation>
    </message>
    <message>
        <source>Die nächste Taste schließt diese Übersicht.</source>
        <translation>La siguiente tecla cierra este resumen.</translation>
    </message>
    <message>
        <source>der wirkliche Mond jetzt (Esc dort: ein neuer Lauf)</source>
        <translation>la Luna real ahora (Esc allí: una nueva ejecución)</translation>
    </message>
    <message>
        <source>die Scheibe mit jedem Bild neben den Bahnen zeigen / nicht zeigen</source>
        <translation>mostrar / ocultar el disco junto a las órbitas en cada imagen</translation>
    </message>
    <message>
        <source>Schritt: 1 min, 10 min, 1 h, 3 h, 6 h, 12 h, 1 d, 7 d, 1 anom. Monat (ohne Schritt)</source>
        <translation>paso: 1 min, 10 min, 1 h, 3 h, 6 h, 12 h, 1 d, 7 d, 1 mes anom. (sin avanzar)</translation>
    </message>
    <message>
        <source>fragt nach Datum und Zeit</source>
        <translation>pregunta la fecha y la hora</translation>
    </message>
    <message>
        <source>zurück: ein neuer Lauf vom Titelbild an</source>
        <translation>atrás: una nueva ejecución desde la pantalla de título</translation>
    </message>
    <message>
        <source>vom Beobachtungsort: Norden oben / Zenit oben wie am Himmel, mit dem Horizont</source>
        <translation>desde un lugar: norte arriba / cenit arriba como en el cielo, con el horizonte</translation>
    </message>
    <message>
        <source>nach dem Beobachtungsort fragen</source>
        <translation>preguntar el lugar de observación</translation>
    </message>
    <message>
        <source>Mondkarte: USGS Astrogeology Research Program und Clementine-Daten (gemeinfrei)</source>
        <translation>Mapa de la Luna: USGS Astrogeology Research Program y datos de Clementine (dominio público)</translation>
    </message>
    <message>
        <source>Schriftgröße: --zoom 1, 1.5, 2 oder 3 (auf der Seite zoom=, A+, A-)</source>
        <translation>Tamaño del texto: --zoom 1, 1.5, 2 o 3 (en la página zoom=, A+, A-)</translation>
    </message>
    <message>
        <source>jede Taste</source>
        <translation>cualquier tecla</translation>
    </message>
    <message>
        <source>nimmt das Bild weg</source>
        <translation>quita la imagen</translation>
    </message>
    <message>
        <source>L und B über einen Umlauf und ihre Schleife, mit dem Punkt von jetzt; s darüber speichert sie</source>
        <translation>L y B durante una órbita y su bucle, con el punto actual; s encima los guarda</translation>
    </message>
    <message>
        <source>L und B über den anomalistischen Monat um den Zeitpunkt, mit dem Modell daneben; s darüber speichert sie</source>
        <translation>L y B durante el mes anomalístico alrededor del instante, con el modelo al lado; s encima los guarda</translation>
    </message>
    <message>
        <source>die Kurven als Bilddatei speichern und wegnehmen</source>
        <translation>guardar los gráficos como archivo de imagen y quitarlos</translation>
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
        <translation>anomalía media [°]</translation>
    </message>
    <message>
        <source>L [Zeitminuten]</source>
        <translation>L [minutos de tiempo]</translation>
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
        <translation>L y B del centro del disco durante una órbita</translation>
    </message>
    <message>
        <source>Schleife der Scheibenmitte: B über L</source>
        <translation>Bucle del centro del disco: B frente a L</translation>
    </message>
    <message>
        <source>Tage nach dem Perigäum</source>
        <translation>días tras el perigeo</translation>
    </message>
    <message>
        <source>Tage nach dem Perihel</source>
        <translation>días tras el perihelio</translation>
    </message>
    <message>
        <source>L: Länge der Scheibenmitte</source>
        <translation>L: longitud del centro del disco</translation>
    </message>
    <message>
        <source>B: Breite der Scheibenmitte</source>
        <translation>B: latitud del centro del disco</translation>
    </message>
    <message>
        <source>L in Zeitminuten: die Zeitgleichung bis auf ihren Wert im Perihel</source>
        <translation>L en minutos de tiempo: la ecuación del tiempo, menos su valor en el perihelio</translation>
    </message>
    <message>
        <source>Scheibenmitte (L, B) über einen Umlauf</source>
        <translation>centro del disco (L, B) durante una órbita</translation>
    </message>
    <message>
        <source>Perigäum</source>
        <translation>perigeo</translation>
    </message>
    <message>
        <source>Perihel</source>
        <translation>perihelio</translation>
    </message>
    <message>
        <source>Apogäum</source>
        <translation>apogeo</translation>
    </message>
    <message>
        <source>Aphel</source>
        <translation>afelio</translation>
    </message>
    <message>
        <source>gleicher Maßstab auf beiden Achsen</source>
        <translation>la misma escala en ambos ejes</translation>
    </message>
    <message>
        <source>jetzt</source>
        <translation>ahora</translation>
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
        <translation>O</translation>
    </message>
    <message>
        <source>MEZ</source>
        <translation>HEC</translation>
    </message>
    <message>
        <source>MESZ</source>
        <translation>HVEC</translation>
    </message>
    <message>
        <source>N NNO NO ONO O OSO SO SSO S SSW SW WSW W WNW NW NNW</source>
        <translation>N NNE NE ENE E ESE SE SSE S SSO SO OSO O ONO NO NNO</translation>
    </message>
</context>
<context>
    <name>LoopAnswer</name>
    <message>
        <source>j</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>MoonCharts</name>
    <message>
        <source>L: wirklicher Mond</source>
        <translation>L: Luna real</translation>
    </message>
    <message>
        <source>B: wirklicher Mond</source>
        <translation>B: Luna real</translation>
    </message>
    <message>
        <source>L: Modell</source>
        <translation>L: modelo</translation>
    </message>
    <message>
        <source>B: Modell</source>
        <translation>B: modelo</translation>
    </message>
    <message>
        <source>wirklicher Mond (L, B)</source>
        <translation>Luna real (L, B)</translation>
    </message>
    <message>
        <source>Modell (L, B) über einen Umlauf</source>
        <translation>modelo (L, B) durante una órbita</translation>
    </message>
    <message>
        <source>L und B der Scheibenmitte: wirklicher Mond und Modell</source>
        <translation>L y B del centro del disco: la Luna real y el modelo</translation>
    </message>
    <message>
        <source>Schleife der Scheibenmitte: B über L</source>
        <translation>Bucle del centro del disco: B frente a L</translation>
    </message>
    <message>
        <source>Modell: Parameter des Mondes (parameter/mond.txt), je ein Umlauf von Perigäum zu Perigäum</source>
        <translation>Modelo: los parámetros de la Luna (parameter/luna.txt), una órbita de perigeo a perigeo</translation>
    </message>
    <message>
        <source>gleicher Maßstab auf beiden Achsen</source>
        <translation>escalas iguales en ambos ejes</translation>
    </message>
    <message>
        <source>Perigäum</source>
        <translation>perigeo</translation>
    </message>
    <message>
        <source>Apogäum</source>
        <translation>apogeo</translation>
    </message>
    <message>
        <source>Tage vor und nach %1</source>
        <translation>Días antes y después de %1</translation>
    </message>
</context>
<context>
    <name>MoonInstant</name>
    <message>
        <source>Der Zeitpunkt %1 nennt die Sekunde 60, doch in UTC endet diese Minute ohne Schaltsekunde.</source>
        <translation>El instante %1 nombra el segundo 60, pero en UTC este minuto termina sin segundo intercalar.</translation>
    </message>
    <message>
        <source>Den Zeitpunkt %1 gibt es in der Ortszeit nicht: die Uhr springt zu Beginn der Sommerzeit darüber hinweg.</source>
        <translation>El instante %1 no existe en la hora local: el reloj lo salta al empezar el horario de verano.</translation>
    </message>
    <message>
        <source>Der Zeitpunkt %1 ist kein Datum wie 2026-12-22, 2026-12-22T18:00 (UTC, auch mit Z oder +01:00), 2026-12-22 19:00 oder 22.12.2026 19:00 (Ortszeit).</source>
        <translation>El instante %1 no es una fecha como 2026-12-22, 2026-12-22T18:00 (UTC, también con Z o +01:00), 2026-12-22 19:00 o 22.12.2026 19:00 (hora local).</translation>
    </message>
    <message>
        <source>Die Ortszeit %1 gibt es zweimal, da die Uhr zum Ende der Sommerzeit zurückgestellt wird; genommen ist die erste, %2.</source>
        <translation>La hora local %1 se da dos veces, porque el reloj se atrasa al acabar el horario de verano; se toma la primera, %2.</translation>
    </message>
    <message>
        <source>Den Zeitpunkt %1 gibt es in der Ortszeit nicht: die Uhr springt darüber hinweg, als ihre Zeitzone den Abstand zu UTC ändert.</source>
        <translation>El instante %1 no existe en la hora local: el reloj lo salta cuando su zona horaria cambia su desfase respecto a UTC.</translation>
    </message>
</context>
<context>
    <name>MoonLoop</name>
    <message>
        <source> Soll die &quot;Zeitgleichungsschleife&quot; gezeichnet werden (j/n) ? </source>
        <translation> ¿Dibujar el bucle de libración del centro del disco (s/n) ? </translation>
    </message>
</context>
<context>
    <name>MoonMap</name>
    <message>
        <source>Die Mondkarte %1 kann nicht gelesen werden: %2</source>
        <translation>No se puede leer el mapa de la Luna %1: %2</translation>
    </message>
    <message>
        <source>Die Mondkarte %1 ist kein lesbares Bild (PNG oder JPEG).</source>
        <translation>El mapa de la Luna %1 no es una imagen legible (PNG o JPEG).</translation>
    </message>
    <message>
        <source>Die Mondkarte %1 ist zu groß: %2 x %3 Pixel (höchstens %4 Millionen Pixel, als JPEG mehr).</source>
        <translation>El mapa de la Luna %1 es demasiado grande: %2 x %3 píxeles (como máximo %4 millones de píxeles, más en JPEG).</translation>
    </message>
</context>
<context>
    <name>MoonSteps</name>
    <message>
        <source>1 anom. Monat</source>
        <translation>1 mes anom.</translation>
    </message>
</context>
<context>
    <name>MoonTable</name>
    <message>
        <source>Der Zeitpunkt %1 liegt außerhalb von 1900-01-01 bis 2100-12-31, der Spanne, für die die Mondbahn geprüft ist.</source>
        <translation>El instante %1 está fuera de 1900-01-01 a 2100-12-31, el intervalo en el que se comprueban las efemérides de la Luna.</translation>
    </message>
    <message>
        <source>Das Ende %1 liegt vor dem Anfang %2.</source>
        <translation>El final %1 está antes del comienzo %2.</translation>
    </message>
    <message>
        <source>Von %1 bis %2 in Schritten von %3 wären es mehr als 1000000 Zeilen.</source>
        <translation>De %1 a %2 en pasos de %3 habría más de 1000000 filas.</translation>
    </message>
    <message>
        <source>Die Schrittweite %1 ist keine positive Zahl mit der Einheit s, min, h oder d (etwa 30min, 1h oder 0.5d).</source>
        <translation>El paso %1 no es un número positivo con la unidad s, min, h o d (como 30min, 1h o 0.5d).</translation>
    </message>
    <message>
        <source>Die Schrittweite %1 liegt nicht zwischen einer Mikrosekunde (1e-6s) und den 201 Jahren von 1900 bis 2100 (73415d).</source>
        <translation>El paso %1 no está entre un microsegundo (1e-6s) y los 201 años de 1900 a 2100 (73415d).</translation>
    </message>
</context>
<context>
    <name>MoonView</name>
    <message>
        <source>Taste drücken (&quot;-&quot;,&quot;+&quot;: rückwärts/vorwärts, &quot;^&quot;,&quot;v&quot;: schneller/langsamer, &quot;e&quot;: Lauf/Einzelschritte, &quot;p&quot;: Pause,</source>
        <translation>Pulse una tecla («-»,«+»: atrás/adelante, «^»,«v»: más rápido/más lento, «e»: continuo/paso a paso, «p»: pausa,</translation>
    </message>
    <message>
        <source>               &quot;PgUp&quot;,&quot;PgDown&quot;: Vergrößerung/Verkleinerung der Schrittweite, &quot;s&quot;: Bild speichern, &quot;Esc&quot;: Ende, sonst: weiter)</source>
        <translation>               «PgUp»,«PgDown»: paso mayor/menor, «s»: guardar la imagen, «Esc»: fin, si no: seguir)</translation>
    </message>
    <message>
        <source>Der wirkliche Mond, von der Erdmitte aus gesehen</source>
        <translation>La Luna real, vista desde el centro de la Tierra</translation>
    </message>
    <message>
        <source>Norden oben, Osten links</source>
        <translation>Norte arriba, este a la izquierda</translation>
    </message>
    <message>
        <source>Schleife der Scheibenmitte (L, B) über einen</source>
        <translation>Bucle del centro del disco (L, B) durante un</translation>
    </message>
    <message>
        <source>anomalistischen Monat (27,55 Tage) um den Zeitpunkt</source>
        <translation>mes anomalístico (27,55 días) alrededor del instante</translation>
    </message>
    <message>
        <source>Datum und Zeit (UTC) = </source>
        <translation>Fecha y hora (UTC)   = </translation>
    </message>
    <message>
        <source>Scheibenmitte:     L = </source>
        <translation>Centro del disco:  L = </translation>
    </message>
    <message>
        <source>                   B = </source>
        <translation>                   B = </translation>
    </message>
    <message>
        <source>Positionswinkel    P = </source>
        <translation>Ángulo de posición P = </translation>
    </message>
    <message>
        <source>Gesamtlibration      = </source>
        <translation>Libración total      = </translation>
    </message>
    <message>
        <source>Entfernung           = </source>
        <translation>Distancia            = </translation>
    </message>
    <message>
        <source>beleuchteter Anteil  = </source>
        <translation>Fracción iluminada   = </translation>
    </message>
    <message>
        <source>Schrittweite         = </source>
        <translation>Paso                 = </translation>
    </message>
    <message>
        <source>vorwärts</source>
        <translation>hacia delante</translation>
    </message>
    <message>
        <source>rückwärts</source>
        <translation>hacia atrás</translation>
    </message>
    <message>
        <source>Lauf</source>
        <translation>continuo</translation>
    </message>
    <message>
        <source>Einzelschritte</source>
        <translation>paso a paso</translation>
    </message>
    <message>
        <source>               &quot;PgUp&quot;,&quot;PgDown&quot;: Vergrößerung/Verkleinerung der Schrittweite, &quot;t&quot;: Zeitpunkt, &quot;s&quot;: Bild speichern, &quot;Esc&quot;: zurück)</source>
        <translation>               «PgUp»,«PgDown»: paso mayor/menor, «t»: instante, «s»: guardar la imagen, «Esc»: volver)</translation>
    </message>
    <message>
        <source>Der wirkliche Mond, vom Beobachtungsort aus gesehen</source>
        <translation>La Luna real, vista desde el lugar de observación</translation>
    </message>
    <message>
        <source>Norden oben, Osten links (&quot;h&quot;: wie am Himmel)</source>
        <translation>Norte arriba, este a la izquierda («h»: como en el cielo)</translation>
    </message>
    <message>
        <source>wie am Himmel: Zenit oben, um q gedreht (&quot;h&quot;: Norden oben)</source>
        <translation>Como en el cielo: cenit arriba, girado q («h»: norte arriba)</translation>
    </message>
    <message>
        <source>Der Mond steht jetzt unter dem Horizont.</source>
        <translation>La Luna está ahora bajo el horizonte.</translation>
    </message>
    <message>
        <source>Ortszeit             = </source>
        <translation>Hora local           = </translation>
    </message>
    <message>
        <source>Beobachtungsort      = </source>
        <translation>Lugar                = </translation>
    </message>
    <message>
        <source>Höhe über Horizont h = </source>
        <translation>Altura             h = </translation>
    </message>
    <message>
        <source>Azimut               = </source>
        <translation>Acimut               = </translation>
    </message>
    <message>
        <source>parallakt. Winkel  q = </source>
        <translation>Ángulo paraláct.   q = </translation>
    </message>
    <message>
        <source>Aufgang              = </source>
        <translation>Salida               = </translation>
    </message>
    <message>
        <source>Kulmination          = </source>
        <translation>Culminación          = </translation>
    </message>
    <message>
        <source>Untergang            = </source>
        <translation>Puesta               = </translation>
    </message>
    <message>
        <source>heute keiner</source>
        <translation>ninguna hoy</translation>
    </message>
    <message>
        <source>keiner: bleibt über dem Horizont</source>
        <translation>ninguna: queda sobre el horizonte</translation>
    </message>
    <message>
        <source>keiner: bleibt unter dem Horizont</source>
        <translation>ninguna: queda bajo el horizonte</translation>
    </message>
    <message>
        <source>Beobachtungsort (Breite,Länge[,Höhe in m], Norden und Osten positiv):</source>
        <translation>Lugar de observación (latitud,longitud[,altura en m], norte y este positivos):</translation>
    </message>
    <message>
        <source>%1 ist kein Ort (Breite -90 bis 90, Länge -180 bis 180, Höhe -500 bis 9000 m). Beobachtungsort:</source>
        <translation>%1 no es un lugar (latitud -90 a 90, longitud -180 a 180, altura -500 a 9000 m). Lugar:</translation>
    </message>
</context>
<context>
    <name>MoonVisit</name>
    <message>
        <source> Datum und Zeit (etwa 22.12.2026 20:00 als Ortszeit, 2026-12-22T19:00 in UTC) = </source>
        <translation> Fecha y hora (p. ej. 22.12.2026 20:00 en hora local, 2026-12-22T19:00 en UTC) = </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Die Fenstergröße %1 ist keine Angabe wie 1280x800 (Breite x Höhe in Pixeln, höchstens %2).</source>
        <translation>El tamaño de ventana %1 no es un tamaño como 1280x800 (ancho x alto en píxeles, como máximo %2).</translation>
    </message>
    <message>
        <source>Die Option %1 lässt sich nicht mit einem anderen Werkzeug verbinden.</source>
        <translation>La opción %1 no se puede combinar con otra herramienta.</translation>
    </message>
    <message>
        <source>Der Wert %1 von %2 ist keine ganze Zahl von %3 bis %4.</source>
        <translation>El valor %1 de %2 no es un número entero de %3 a %4.</translation>
    </message>
    <message>
        <source>Der Option %1 fehlt ihr Wert.</source>
        <translation>Falta el valor de la opción %1.</translation>
    </message>
    <message>
        <source>--record braucht den Namen eines Ordners.</source>
        <translation>--record necesita el nombre de una carpeta.</translation>
    </message>
    <message>
        <source>Unbekannte Option %1.</source>
        <translation>Opción desconocida %1.</translation>
    </message>
    <message>
        <source>Die Option %1 nimmt keinen Wert.</source>
        <translation>La opción %1 no lleva valor.</translation>
    </message>
    <message>
        <source>Überzähliges Argument %1.</source>
        <translation>Argumento de más %1.</translation>
    </message>
    <message>
        <source>--table braucht den Namen einer Parameterdatei.</source>
        <translation>--table necesita el nombre de un archivo de parámetros.</translation>
    </message>
    <message>
        <source>%1 braucht eine Parameterdatei.</source>
        <translation>%1 necesita un archivo de parámetros.</translation>
    </message>
    <message>
        <source>%1 gilt nicht mit %2.</source>
        <translation>%1 no se aplica con %2.</translation>
    </message>
    <message>
        <source> oder </source>
        <translation> o </translation>
    </message>
    <message>
        <source>%1 gilt nur mit %2.</source>
        <translation>%1 solo se aplica con %2.</translation>
    </message>
    <message>
        <source>Der Option %1 fehlt ihr Wert: %2 ist eine Option.</source>
        <translation>Falta el valor de la opción %1: %2 es una opción.</translation>
    </message>
    <message>
        <source>Die CSV-Schreibweise %1 gibt es nicht (de oder en).</source>
        <translation>El estilo CSV %1 no existe (de o en).</translation>
    </message>
    <message>
        <source>Der Ort %1 ist keine Angabe wie 52.52,13.40 oder 52.52,13.40,34: Breite (-90 bis 90) und Länge (-180 bis 180) in Grad, Norden und Osten positiv, wahlweise die Höhe (-500 bis 9000) in Metern.</source>
        <translation>El lugar %1 no se da como 52.52,13.40 o 52.52,13.40,34: latitud (-90 a 90) y longitud (-180 a 180) en grados, norte y este positivos, opcionalmente la altura (-500 a 9000) en metros.</translation>
    </message>
    <message>
        <source>--moon-events braucht --place.</source>
        <translation>--moon-events necesita --place.</translation>
    </message>
    <message>
        <source>Die Sprache %1 gibt es nicht (de, en, fr oder es).</source>
        <translation>El idioma %1 no existe (de, en, fr o es).</translation>
    </message>
    <message>
        <source>Der Schritt %1 ist keine Angabe wie 30s, 10min, 3h oder 7d (eine positive Zahl mit der Einheit s, min, h oder d).</source>
        <translation>El paso %1 no es un valor como 30s, 10min, 3h o 7d (un número positivo con la unidad s, min, h o d).</translation>
    </message>
    <message>
        <source>--zenith-up braucht --place.</source>
        <translation>--zenith-up necesita --place.</translation>
    </message>
    <message>
        <source>Der Wert %1 von --zoom ist keiner von 1, 1.5, 2 und 3.</source>
        <translation>El valor %1 de --zoom no es ninguno de 1, 1.5, 2 y 3.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>libration ist beendet.</source>
        <translation>libration ha terminado.</translation>
    </message>
    <message>
        <source>libration ist beendet (Status %1).</source>
        <translation>libration ha terminado (estado %1).</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Bedienleiste</source>
        <translation>Barra de controles</translation>
    </message>
    <message>
        <source>Bedienleiste zeigen / verbergen</source>
        <translation>Mostrar / ocultar la barra de controles</translation>
    </message>
    <message>
        <source>Schrift größer</source>
        <translation>Letra más grande</translation>
    </message>
    <message>
        <source>Schrift kleiner</source>
        <translation>Letra más pequeña</translation>
    </message>
    <message>
        <source>Projektor: große Schrift</source>
        <translation>Proyector: letra grande</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Link zu diesem Bild: in die Adresse und in die Zwischenablage</source>
        <translation>Enlace a esta imagen: en la dirección y en el portapapeles</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Der Link als QR-Code über den ganzen Schirm, für die Telefone der Klasse</source>
        <translation>El enlace como código QR en toda la pantalla, para los teléfonos de la clase</translation>
    </message>
    <message>
        <source>Hier</source>
        <translation>Aquí</translation>
    </message>
    <message>
        <source>Der Ort dieses Geräts für den wirklichen Mond (bleibt gespeichert)</source>
        <translation>El lugar de este dispositivo para la Luna real (queda guardado)</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Film der Leinwand: einmal drücken beginnt ihn, noch einmal beendet ihn und lädt libration.webm herunter</source>
        <translation>Vídeo del lienzo: una pulsación lo empieza, la siguiente lo termina y descarga libration.webm</translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Tabellen der Werkzeuge des Programms als CSV</source>
        <translation>Tablas de las herramientas del programa en CSV</translation>
    </message>
    <message>
        <source>Der Link ist kopiert.</source>
        <translation>El enlace está copiado.</translation>
    </message>
    <message>
        <source>Der Link steht in der Adresse; die Zwischenablage ist hier nicht erreichbar.</source>
        <translation>El enlace está en la dirección; el portapapeles no es accesible aquí.</translation>
    </message>
    <message>
        <source>Diese Seite hat keine sichere Verbindung (https): der Browser gibt hier keinen Ort heraus. Bitte den Ort eingeben.</source>
        <translation>Esta página no tiene conexión segura (https): el navegador no da aquí el lugar. Introduzca el lugar.</translation>
    </message>
    <message>
        <source>Der Browser gibt den Ort nicht heraus: %1</source>
        <translation>El navegador no da el lugar: %1</translation>
    </message>
    <message>
        <source>Der Ort %1 ist gespeichert.</source>
        <translation>El lugar %1 está guardado.</translation>
    </message>
    <message>
        <source>Klicken oder eine Taste: zurück</source>
        <translation>Clic o una tecla: volver</translation>
    </message>
    <message>
        <source>Tabelle der Simulation (--table)</source>
        <translation>Tabla de la simulación (--table)</translation>
    </message>
    <message>
        <source>Libration des wirklichen Mondes (--moon-table)</source>
        <translation>Libración de la Luna real (--moon-table)</translation>
    </message>
    <message>
        <source>Aufgang, Kulmination und Untergang des Mondes im Monat (--moon-events)</source>
        <translation>Salida, culminación y puesta de la Luna en el mes (--moon-events)</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Wird gerechnet … %1 s</source>
        <translation>Calculando … %1 s</translation>
    </message>
    <message>
        <source>Heruntergeladen: %1</source>
        <translation>Descargado: %1</translation>
    </message>
    <message>
        <source>Die Tabelle der Simulation braucht eine laufende Simulation.</source>
        <translation>La tabla de la simulación necesita una simulación en marcha.</translation>
    </message>
    <message>
        <source>Die Auf- und Untergänge brauchen einen Ort (Hier, place= oder die Taste o im wirklichen Mond).</source>
        <translation>Las salidas y puestas necesitan un lugar (Aquí, place= o la tecla o en la Luna real).</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Eingabe</source>
        <translation>Entrada</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source> Positionswinkel der Rotationsachse =</source>
        <translation>    ángulo de posición del eje de giro =</translation>
    </message>
    <message>
        <source>Scheibenmitte: L =</source>
        <translation>Centro del disco: L =</translation>
    </message>
    <message>
        <source>               B =</source>
        <translation>                  B =</translation>
    </message>
    <message>
        <source>Gesamtlibration  =</source>
        <translation>Libración total     =</translation>
    </message>
    <message>
        <source>                  mittlere Anomalie =</source>
        <translation>                        anomalía media =</translation>
    </message>
    <message>
        <source>                     wahre Anomalie =</source>
        <translation>                    anomalía verdadera =</translation>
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
        <translation>No se puede crear la carpeta «%1» para las imágenes.</translation>
    </message>
    <message>
        <source>Im Ordner &quot;%1&quot; liegt schon eine Aufnahme (frame000001.png); sie wird nicht überschrieben.</source>
        <translation>La carpeta «%1» ya contiene una grabación (frame000001.png); no se sobrescribe.</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <source>Fehler beim Lesen einer Textdatei</source>
        <translation>Error al leer un archivo de texto</translation>
    </message>
    <message>
        <source>Datei oder Verzeichnis nicht gefunden</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Keine Berechtigung</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Ist ein Verzeichnis</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Verzeichnis</source>
        <translation>Una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>Kein Platz mehr auf dem Datenträger</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Schreibgeschütztes Dateisystem</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>Dateiname zu lang</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>Der Speicherplatz des Benutzers ist erschöpft</source>
        <translation>Cuota de disco superada</translation>
    </message>
    <message>
        <source>Die Datei gibt es schon</source>
        <translation>El archivo existe</translation>
    </message>
    <message>
        <source>Ungültiges Argument</source>
        <translation>Argumento no válido</translation>
    </message>
    <message>
        <source>Ein- oder Ausgabefehler des Geräts</source>
        <translation>Error de entrada/salida del dispositivo</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Zu viele symbolische Verknüpfungen im Pfad</source>
        <translation>Demasiados enlaces simbólicos en la ruta</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>Error del sistema %1</translation>
    </message>
    <message>
        <source>Nicht genug Speicher</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Die Mittel des Systems sind vorübergehend erschöpft</source>
        <translation>Los recursos del sistema están agotados por el momento</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>Kein freier Name mehr für ein Bild &quot;%1&quot;.</source>
        <translation>No queda ningún nombre libre para una imagen «%1».</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source> Exzentrizität (0&lt;=ex&lt;1!) = </source>
        <translation> excentricidad (0&lt;=ex&lt;1!) = </translation>
    </message>
    <message>
        <source> Neigung der Rotationsachse gegen die Bahnebene in Grad = </source>
        <translation> inclinación del eje de rotación respecto al plano orbital, en grados = </translation>
    </message>
    <message>
        <source> wahre Anomalie, bei der der Nordpol von der Erde fortzeigt, in Grad: </source>
        <translation> anomalía verdadera en la que el polo norte apunta lejos de la Tierra, en grados: </translation>
    </message>
    <message>
        <source> Soll die &quot;Zeitgleichungsschleife&quot; gezeichnet werden (j/n) ? </source>
        <translation> ¿Dibujar el «bucle de la ecuación del tiempo» (s/n) ? </translation>
    </message>
    <message>
        <source> Soll die Bewegung des Mondes (m) oder der Erde (e) simuliert werden ? </source>
        <translation> ¿Simular el movimiento de la Luna o de la Tierra (m: Luna, otra cosa: Tierra) ? </translation>
    </message>
    <message>
        <source>17. Februar 2015</source>
        <translation>17 de febrero de 2015</translation>
    </message>
    <message>
        <source>Parameterdatei %1, Zeile %2: %3 ist keine gültige Zahl.</source>
        <translation>Archivo de parámetros %1, línea %2: %3 no es un número válido.</translation>
    </message>
    <message>
        <source>Die Parameterdatei %1 kann nicht geöffnet werden: %2</source>
        <translation>No se puede abrir el archivo de parámetros %1: %2</translation>
    </message>
    <message>
        <source>Die Parameterdatei %1 kann nicht gelesen werden: %2</source>
        <translation>No se puede leer el archivo de parámetros %1: %2</translation>
    </message>
    <message>
        <source>Parameterdatei %1, Zeile 2: %2 liegt nicht im Bereich 0 &lt;= e &lt; 1 der Exzentrizität.</source>
        <translation>Archivo de parámetros %1, línea 2: %2 no está en el intervalo 0 &lt;= e &lt; 1 de la excentricidad.</translation>
    </message>
    <message>
        <source>Die Titeldatei %1 kann nicht gelesen werden: %2. Der Titel bleibt leer.</source>
        <translation>No se puede leer el archivo de título %1: %2. El título queda vacío.</translation>
    </message>
    <message>
        <source>keine Textdatei</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source> Zahlen schreiben sich mit Punkt: %1.</source>
        <translation> Los números se escriben con punto: %1.</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Hilfe: libration --help</source>
        <translation>Ayuda: libration --help</translation>
    </message>
    <message>
        <source>Die Ausgabe kann nicht geschrieben werden</source>
        <translation>No se puede escribir la salida</translation>
    </message>
    <message>
        <source>Die Ausgabe kann nicht geschrieben werden: die Standardausgabe ist geschlossen.</source>
        <translation>No se puede escribir la salida: la salida estándar está cerrada.</translation>
    </message>
    <message>
        <source>Lizenz: GNU GPL Version 3 oder später (GPL-3.0-or-later)
&lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;. Freie Software: Sie dürfen sie ändern
und weitergeben. Es gibt keine Gewährleistung, soweit das Gesetz es zulässt.
</source>
        <translation>Licencia: GNU GPL versión 3 o posterior (GPL-3.0-or-later)
&lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;. Esto es software libre: puede
modificarlo y redistribuirlo libremente. NO hay NINGUNA GARANTÍA, en la medida
en que lo permita la ley.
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
        <translation>Uso:
  libration [OPCIONES] [ARCHIVO_PARÁMETROS]
      inicia la simulación a pantalla completa; con un archivo de parámetros, sin preguntas.
      --window[=AxA]   en una ventana que se puede redimensionar, en vez de pantalla
                       completa; tamaño en píxeles (por defecto 1280x800, mínimo 640x480)
      --png            imágenes de la tecla s como PNG (libration1.png, ...) en vez de BMP
      --record CARPETA escribe cada imagen mostrada como CARPETA/frame000001.png, ...
                       película: ffmpeg -framerate 30 -i CARPETA/frame%06d.png
                                 -pix_fmt yuv420p film.mp4
      --moon-map ARCHIVO  un mapa de la Luna (PNG, JPEG) para su disco; por
                       defecto el incluido, si no el moon.png de stellarium-data
      --disc           el disco del cuerpo junto a las vistas de la órbita en cada
                       imagen (también la tecla F4); F3 muestra la Luna real ahora
      --zoom Z         el texto y su retícula de caracteres Z veces mayores (1, 1.5, 2
                       o 3), para proyectores y pantallas grandes; por defecto 1
    solo con un archivo de parámetros:
      --run            avanza enseguida en vez de esperar una tecla por imagen
      --pace MS        espera por imagen en ms (0 a 10000; las flechas la cambian)
      --steps K        subpasos por imagen (1 a 1000000)
      --frames N       termina con estado 0 tras N imágenes (0 a 10000000)
      --at N           empieza N subpasos (milésimas de órbita) después del
                       periastro (negativo: antes), dibujado como una ejecución
                       con el paso de --steps; así un enlace vuelve a mostrar la imagen
      --pause          muestra la primera imagen y luego espera una tecla
      --reverse        va hacia atrás en el tiempo (como la tecla -)
                       (--pause, --reverse también con --moon)
  libration --table ARCHIVO_PARÁMETROS [--frames N] [--steps K] [--backwards]
                  [--csv-locale de]
      calcula la simulación sin ventana y escribe sus valores como tabla CSV en
      la salida estándar: la fila 0 tras el inicio, luego una fila por imagen.
      --steps K     subpasos por imagen (1 a 1000000, por defecto 4)
      --frames N    número de imágenes (0 a 10000000, por defecto: una órbita entera)
      --backwards   hacia atrás en el tiempo
      --csv-locale de  punto y coma y coma decimal, como las hojas de cálculo
                    alemanas los abren (también con --moon-table y --moon-events)
  libration --chart ARCHIVO ARCHIVO_PARÁMETROS
      dibuja L y B del centro del disco durante una órbita y su bucle en un
      archivo de imagen: ARCHIVO.svg (gráfico vectorial) o ARCHIVO.png.
  libration [OPCIONES] --moon [INSTANTE]
      muestra la Luna real en un instante en UTC (por defecto: ahora), vista desde
      el centro de la Tierra, norte arriba, este a la izquierda: libración, eje,
      fase, once lugares con nombre, el bucle de un mes anomalístico. Las teclas
      de la simulación, un paso es al principio una hora; Re Pág/Av Pág lo eligen
      (1 min a un mes anomalístico), t pregunta el instante; Esc termina el
      programa.
      INSTANTE en cualquier forma de --moon-table. También con --run, --pace y --frames.
      --moon-step PASO el paso al principio, el de la serie más cercano a PASO
                       (10min, 3h, 7d)
      --zenith-up      con --place: la imagen desde el principio con el cenit arriba (como h)
  libration --moon-table DESDE HASTA PASO [--csv-locale de]
      escribe la libración de la Luna real de DESDE a HASTA como tabla CSV en la
      salida estándar. Instantes en UTC en forma ISO 8601 (2026-12-22,
      2026-12-22T18:00, 2026-12-22T18:00:30Z) de 1900 a 2100; PASO con la
      unidad s, min, h o d (30s, 30min, 1h, 0.5d).
      Cada instante también con desfase (2026-12-22T19:00+01:00) o en la hora
      local del ordenador (2026-12-22 19:00, 22.12.2026 19:00); la tabla
      escribe UTC.
  libration --moon-chart ARCHIVO DESDE HASTA
      dibuja L y B de la Luna real de DESDE a HASTA (400 días como máximo) y su
      bucle, las curvas del modelo al lado, en un archivo de imagen como --chart.
  libration --moon-events DESDE HASTA --place LUGAR [--csv-locale de]
      escribe la salida, la culminación y la puesta de la Luna en LUGAR de DESDE a
      HASTA como tabla CSV: utc,event,altitude,azimuth, fila a fila.
  --place LAT,LON[,ALT]  con --moon, --moon-table, --moon-chart, --moon-events:
      la Luna vista desde el lugar de observación; latitud y longitud geodésicas
      en grados (norte y este positivos, «.» como separador decimal), altura en
      metros (por defecto 0), por ejemplo --place 40.42,-3.70 para Madrid. --moon
      muestra entonces altura, acimut, ángulo paraláctico, salida, culminación y
      puesta en UTC y en hora local; la tecla h gira la imagen como la Luna está
      en el cielo, o pregunta el lugar. --moon-table escribe ocho columnas más.
  libration --help      muestra este texto
  libration --version   muestra la versión
Cada forma admite --lang de|en|fr|es, el idioma de los textos; sin la opción, un
valor de LANGUAGE, LC_ALL, LC_MESSAGES o LANG que empiece por «en», «fr» o «es»
elige inglés, francés o español; si no, alemán.
</translation>
    </message>
</context>
<context>
    <name>ViewControls</name>
    <message>
        <source>das Bild speichern</source>
        <translation>guardar la imagen</translation>
    </message>
</context>
<context>
    <name>Views</name>
    <message>
        <source>Taste drücken (&quot;-&quot;,&quot;+&quot;: rückwärts/vorwärts, &quot;^&quot;,&quot;v&quot;: schneller/langsamer, &quot;z&quot;: Mond zeichnen,</source>
        <translation>Pulse una tecla («-»,«+»: atrás/adelante, «^»,«v»: más rápido/más lento, «z»: dibujar la Luna,</translation>
    </message>
    <message>
        <source>               &quot;PgUp&quot;,&quot;PgDown&quot;: Vergrößerung/Verkleinerung der Schrittweite, &quot;s&quot;:  Bild speichern, &quot;Esc&quot;: Abbruch, sonst: weiter)</source>
        <translation>               «PgUp»,«PgDown»: paso mayor/menor, «s»: guardar la imagen, «Esc»: empezar de nuevo, si no: seguir)</translation>
    </message>
    <message>
        <source> Blick von Norden</source>
        <translation> Vista desde el norte</translation>
    </message>
    <message>
        <source> Blick von der Kante</source>
        <translation> Vista desde el borde</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Die Zeichenfläche von %1 × %2 Bildpunkten lässt sich nicht anlegen: nicht genug Speicher.</source>
        <translation>No se puede crear el lienzo de %1 × %2 píxeles: memoria insuficiente.</translation>
    </message>
</context>
</TS>
