<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>Application</name>
    <message>
        <source>Fehler: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>libration: Keine grafische Anzeige erreichbar (kein X-Display oder kein Qt-Plattform-Plugin); nur die Werkzeuge wie --table laufen ohne sie.</source>
        <translation>libration : aucun affichage graphique accessible (pas d&apos;écran X ou pas de module de plateforme Qt) ; seuls les outils comme --table fonctionnent sans.</translation>
    </message>
    <message>
        <source>Warnung: </source>
        <translation>Avertissement : </translation>
    </message>
    <message>
        <source>libration: Keine grafische Anzeige erreichbar: Die Grenze der offenen Dateien ist erreicht, es ist kein Dateideskriptor mehr frei (ulimit -n).</source>
        <translation>libration : aucun affichage graphique accessible : la limite de fichiers ouverts est atteinte, il ne reste aucun descripteur de fichier (ulimit -n).</translation>
    </message>
    <message>
        <source>Fehler: Die Verbindung zur grafischen Anzeige ist abgebrochen (der X-Server wurde beendet oder hat das Programm getrennt).</source>
        <translation>Erreur : la connexion à l&apos;affichage graphique est rompue (le serveur X s&apos;est arrêté ou a déconnecté le programme).</translation>
    </message>
    <message>
        <source>Es wurde keine Schrift gefunden; alle Texte erscheinen als Kästchen. Bitte die Schriften und fontconfig prüfen (zum Beispiel das Paket fonts-dejavu-core).</source>
        <translation>Aucune police n&apos;a été trouvée ; chaque texte s&apos;affiche en carrés. Vérifiez les polices et fontconfig (par exemple le paquet fonts-dejavu-core).</translation>
    </message>
    <message>
        <source>Es ist nicht genug Speicher frei; das Programm endet.</source>
        <translation>La mémoire libre ne suffit pas ; le programme s&apos;arrête.</translation>
    </message>
    <message>
        <source>libration: Keine grafische Anzeige erreichbar: Es ist nicht genug Speicher frei, um sie zu öffnen (ulimit -v).</source>
        <translation>libration : aucun affichage graphique accessible : la mémoire libre ne suffit pas pour l&apos;ouvrir (ulimit -v).</translation>
    </message>
    <message>
        <source>libration: Die Grenze der offenen Dateien ist erreicht, es ist kein Dateideskriptor mehr frei (ulimit -n).</source>
        <translation>libration : la limite de fichiers ouverts est atteinte, il ne reste aucun descripteur de fichier (ulimit -n).</translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden: %2</source>
        <translation>Le fichier « %1 » ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Le fichier « %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine lesbare BMP-Datei</source>
        <translation>Le fichier « %1 » n&apos;est pas un fichier BMP lisible</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; gibt es schon.</source>
        <translation>Le fichier « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>Niemand liest aus dieser benannten Pipe</source>
        <translation>Aucun processus ne lit ce tube nommé</translation>
    </message>
    <message>
        <source>Ein Socket ist keine Datei</source>
        <translation>Un socket n&apos;est pas un fichier</translation>
    </message>
</context>
<context>
    <name>ChartOverlay</name>
    <message>
        <source>Libration des wirklichen Mondes um %1</source>
        <translation>Libration de la Lune réelle autour du %1</translation>
    </message>
</context>
<context>
    <name>ChartTool</name>
    <message>
        <source>Die Datei &quot;%1&quot; hat keine Endung .svg oder .png; andere Bildarten gibt es nicht.</source>
        <translation>Le fichier %1 ne se termine pas par .svg ou .png ; il n&apos;y a pas d&apos;autre type d&apos;image.</translation>
    </message>
    <message>
        <source>Libration des Modells: Mond</source>
        <translation>Libration du modèle : Lune</translation>
    </message>
    <message>
        <source>Libration des Modells: Erde</source>
        <translation>Libration du modèle : Terre</translation>
    </message>
    <message>
        <source>Das Ende %1 liegt nicht nach dem Anfang %2.</source>
        <translation>La fin %1 ne se situe pas après le début %2.</translation>
    </message>
    <message>
        <source>Von %1 bis %2 sind es mehr als 400 Tage; die Bilder zeigen höchstens 400 Tage.</source>
        <translation>De %1 à %2, il y a plus de 400 jours ; les graphiques montrent 400 jours au plus.</translation>
    </message>
    <message>
        <source>Tage ab %1</source>
        <translation>Jours depuis le %1</translation>
    </message>
    <message>
        <source>Libration des wirklichen Mondes: %1 bis %2</source>
        <translation>Libration de la Lune réelle : %1 à %2</translation>
    </message>
    <message>
        <source>Sekunden ab %1</source>
        <translation>Secondes depuis le %1</translation>
    </message>
    <message>
        <source>Libration des wirklichen Mondes vom Ort %3 aus: %1 bis %2</source>
        <translation>Libration de la Lune réelle vue de %3 : %1 à %2</translation>
    </message>
</context>
<context>
    <name>Disc</name>
    <message>
        <source>beliebige Taste drücken (&quot;s&quot;: Bild speichern) ! </source>
        <translation>appuyez sur une touche (« s » : enregistrer l&apos;image) ! </translation>
    </message>
</context>
<context>
    <name>InputForm</name>
    <message>
        <source>Abbruch</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Abbruch des Programmes</source>
        <translation>Termine le programme</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>jede andere Taste</source>
        <translation>toute autre touche</translation>
    </message>
    <message>
        <source>ein Bild weiter (zu Beginn ein Bild je Taste)</source>
        <translation>une image plus loin (au début une image par touche)</translation>
    </message>
    <message>
        <source>Wechsel zwischen Einzelschritten und Lauf</source>
        <translation>passer du pas à pas au défilement et inversement</translation>
    </message>
    <message>
        <source>Pause bis zur nächsten Taste</source>
        <translation>pause jusqu&apos;à la prochaine touche</translation>
    </message>
    <message>
        <source>Richtung umkehren / vorwärts</source>
        <translation>inverser le sens / en avant</translation>
    </message>
    <message>
        <source>Pfeil hoch / runter</source>
        <translation>flèche haut / bas</translation>
    </message>
    <message>
        <source>schneller / langsamer</source>
        <translation>plus vite / plus lentement</translation>
    </message>
    <message>
        <source>Bild auf / Bild ab</source>
        <translation>Page préc. / Page suiv.</translation>
    </message>
    <message>
        <source>größere / kleinere Schritte</source>
        <translation>pas plus grands / plus petits</translation>
    </message>
    <message>
        <source>die Scheibe des Körpers vom Zentralkörper aus, mit den Messwerten</source>
        <translation>le disque du corps vu depuis le corps central, avec les valeurs mesurées</translation>
    </message>
    <message>
        <source>diese Übersicht</source>
        <translation>cet aperçu</translation>
    </message>
    <message>
        <source>ein neuer Lauf vom Titelbild an</source>
        <translation>une nouvelle exécution depuis l&apos;écran titre</translation>
    </message>
    <message>
        <source>Strg+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>ein Schritt weiter (zu Beginn eine Stunde je Taste)</source>
        <translation>un pas plus loin (au début une heure par touche)</translation>
    </message>
    <message>
        <source>Esc / Strg+C</source>
        <translation>Échap / Ctrl+C</translation>
    </message>
    <message>
        <source>das Programm beenden</source>
        <translation>quitter le programme</translation>
    </message>
    <message>
        <source>das Bild speichern als </source>
        <translation>enregistrer l&apos;image sous </translation>
    </message>
    <message>
        <source>Die Tasten</source>
        <translation>Les touches</translation>
    </message>
    <message>
        <source>Die nächste Taste schließt diese Übersicht.</source>
        <translation>La prochaine touche ferme cet aperçu.</translation>
    </message>
    <message>
        <source>der wirkliche Mond jetzt (Esc dort: ein neuer Lauf)</source>
        <translation>la Lune réelle maintenant (Échap ensuite : une nouvelle exécution)</translation>
    </message>
    <message>
        <source>die Scheibe mit jedem Bild neben den Bahnen zeigen / nicht zeigen</source>
        <translation>afficher / masquer le disque à côté des orbites à chaque image</translation>
    </message>
    <message>
        <source>Schritt: 1 min, 10 min, 1 h, 3 h, 6 h, 12 h, 1 d, 7 d, 1 anom. Monat (ohne Schritt)</source>
        <translation>pas : 1 min, 10 min, 1 h, 3 h, 6 h, 12 h, 1 d, 7 d, 1 mois anom. (sans avancer)</translation>
    </message>
    <message>
        <source>fragt nach Datum und Zeit</source>
        <translation>demande la date et l&apos;heure</translation>
    </message>
    <message>
        <source>zurück: ein neuer Lauf vom Titelbild an</source>
        <translation>retour : une nouvelle exécution depuis l&apos;écran titre</translation>
    </message>
    <message>
        <source>vom Beobachtungsort: Norden oben / Zenit oben wie am Himmel, mit dem Horizont</source>
        <translation>depuis un lieu : nord en haut / zénith en haut comme dans le ciel, avec l&apos;horizon</translation>
    </message>
    <message>
        <source>nach dem Beobachtungsort fragen</source>
        <translation>demander le lieu d&apos;observation</translation>
    </message>
    <message>
        <source>Mondkarte: USGS Astrogeology Research Program und Clementine-Daten (gemeinfrei)</source>
        <translation>Carte de la Lune : USGS Astrogeology Research Program et données Clementine (domaine public)</translation>
    </message>
    <message>
        <source>Schriftgröße: --zoom 1, 1.5, 2 oder 3 (auf der Seite zoom=, A+, A-)</source>
        <translation>Taille du texte : --zoom 1, 1.5, 2 ou 3 (sur la page zoom=, A+, A-)</translation>
    </message>
    <message>
        <source>jede Taste</source>
        <translation>toute touche</translation>
    </message>
    <message>
        <source>nimmt das Bild weg</source>
        <translation>retire l&apos;image</translation>
    </message>
    <message>
        <source>L und B über einen Umlauf und ihre Schleife, mit dem Punkt von jetzt; s darüber speichert sie</source>
        <translation>L et B sur une révolution et leur boucle, avec le point actuel ; s les enregistre</translation>
    </message>
    <message>
        <source>L und B über den anomalistischen Monat um den Zeitpunkt, mit dem Modell daneben; s darüber speichert sie</source>
        <translation>L et B sur le mois anomalistique autour de l&apos;instant, avec le modèle à côté ; s les enregistre</translation>
    </message>
    <message>
        <source>die Kurven als Bilddatei speichern und wegnehmen</source>
        <translation>enregistrer les graphiques en fichier image et les retirer</translation>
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
        <translation>anomalie moyenne [°]</translation>
    </message>
    <message>
        <source>L [Zeitminuten]</source>
        <translation>L [minutes de temps]</translation>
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
        <translation>L et B du centre du disque sur une révolution</translation>
    </message>
    <message>
        <source>Schleife der Scheibenmitte: B über L</source>
        <translation>Boucle du centre du disque : B en fonction de L</translation>
    </message>
    <message>
        <source>Tage nach dem Perigäum</source>
        <translation>jours après le périgée</translation>
    </message>
    <message>
        <source>Tage nach dem Perihel</source>
        <translation>jours après le périhélie</translation>
    </message>
    <message>
        <source>L: Länge der Scheibenmitte</source>
        <translation>L : longitude du centre du disque</translation>
    </message>
    <message>
        <source>B: Breite der Scheibenmitte</source>
        <translation>B : latitude du centre du disque</translation>
    </message>
    <message>
        <source>L in Zeitminuten: die Zeitgleichung bis auf ihren Wert im Perihel</source>
        <translation>L en minutes de temps : l&apos;équation du temps, moins sa valeur au périhélie</translation>
    </message>
    <message>
        <source>Scheibenmitte (L, B) über einen Umlauf</source>
        <translation>centre du disque (L, B) sur une révolution</translation>
    </message>
    <message>
        <source>Perigäum</source>
        <translation>périgée</translation>
    </message>
    <message>
        <source>Perihel</source>
        <translation>périhélie</translation>
    </message>
    <message>
        <source>Apogäum</source>
        <translation>apogée</translation>
    </message>
    <message>
        <source>Aphel</source>
        <translation>aphélie</translation>
    </message>
    <message>
        <source>gleicher Maßstab auf beiden Achsen</source>
        <translation>la même échelle sur les deux axes</translation>
    </message>
    <message>
        <source>jetzt</source>
        <translation>maintenant</translation>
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
        <translation>HNEC</translation>
    </message>
    <message>
        <source>MESZ</source>
        <translation>HAEC</translation>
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
        <translation>o</translation>
    </message>
</context>
<context>
    <name>MoonCharts</name>
    <message>
        <source>L: wirklicher Mond</source>
        <translation>L : Lune réelle</translation>
    </message>
    <message>
        <source>B: wirklicher Mond</source>
        <translation>B : Lune réelle</translation>
    </message>
    <message>
        <source>L: Modell</source>
        <translation>L : modèle</translation>
    </message>
    <message>
        <source>B: Modell</source>
        <translation>B : modèle</translation>
    </message>
    <message>
        <source>wirklicher Mond (L, B)</source>
        <translation>Lune réelle (L, B)</translation>
    </message>
    <message>
        <source>Modell (L, B) über einen Umlauf</source>
        <translation>modèle (L, B) sur une révolution</translation>
    </message>
    <message>
        <source>L und B der Scheibenmitte: wirklicher Mond und Modell</source>
        <translation>L et B du centre du disque : la Lune réelle et le modèle</translation>
    </message>
    <message>
        <source>Schleife der Scheibenmitte: B über L</source>
        <translation>Boucle du centre du disque : B en fonction de L</translation>
    </message>
    <message>
        <source>Modell: Parameter des Mondes (parameter/mond.txt), je ein Umlauf von Perigäum zu Perigäum</source>
        <translation>Modèle : les paramètres de la Lune (parameter/lune.txt), une révolution de périgée à périgée</translation>
    </message>
    <message>
        <source>gleicher Maßstab auf beiden Achsen</source>
        <translation>mêmes échelles sur les deux axes</translation>
    </message>
    <message>
        <source>Perigäum</source>
        <translation>périgée</translation>
    </message>
    <message>
        <source>Apogäum</source>
        <translation>apogée</translation>
    </message>
    <message>
        <source>Tage vor und nach %1</source>
        <translation>Jours avant et après le %1</translation>
    </message>
</context>
<context>
    <name>MoonInstant</name>
    <message>
        <source>Der Zeitpunkt %1 nennt die Sekunde 60, doch in UTC endet diese Minute ohne Schaltsekunde.</source>
        <translation>L&apos;instant %1 nomme la seconde 60, mais en UTC cette minute se termine sans seconde intercalaire.</translation>
    </message>
    <message>
        <source>Den Zeitpunkt %1 gibt es in der Ortszeit nicht: die Uhr springt zu Beginn der Sommerzeit darüber hinweg.</source>
        <translation>L&apos;instant %1 n&apos;existe pas en heure locale : l&apos;horloge le saute au passage à l&apos;heure d&apos;été.</translation>
    </message>
    <message>
        <source>Der Zeitpunkt %1 ist kein Datum wie 2026-12-22, 2026-12-22T18:00 (UTC, auch mit Z oder +01:00), 2026-12-22 19:00 oder 22.12.2026 19:00 (Ortszeit).</source>
        <translation>L&apos;instant %1 n&apos;est pas une date comme 2026-12-22, 2026-12-22T18:00 (UTC, aussi avec Z ou +01:00), 2026-12-22 19:00 ou 22.12.2026 19:00 (heure locale).</translation>
    </message>
    <message>
        <source>Die Ortszeit %1 gibt es zweimal, da die Uhr zum Ende der Sommerzeit zurückgestellt wird; genommen ist die erste, %2.</source>
        <translation>L&apos;heure locale %1 existe deux fois, car l&apos;horloge recule à la fin de l&apos;heure d&apos;été ; la première est prise, %2.</translation>
    </message>
    <message>
        <source>Den Zeitpunkt %1 gibt es in der Ortszeit nicht: die Uhr springt darüber hinweg, als ihre Zeitzone den Abstand zu UTC ändert.</source>
        <translation>L&apos;instant %1 n&apos;existe pas en heure locale : l&apos;horloge le saute lorsque son fuseau horaire change son décalage par rapport à l&apos;UTC.</translation>
    </message>
</context>
<context>
    <name>MoonLoop</name>
    <message>
        <source> Soll die &quot;Zeitgleichungsschleife&quot; gezeichnet werden (j/n) ? </source>
        <translation> Dessiner la boucle de libration du centre du disque (o/n) ? </translation>
    </message>
</context>
<context>
    <name>MoonMap</name>
    <message>
        <source>Die Mondkarte %1 kann nicht gelesen werden: %2</source>
        <translation>La carte de la Lune %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>Die Mondkarte %1 ist kein lesbares Bild (PNG oder JPEG).</source>
        <translation>La carte de la Lune %1 n&apos;est pas une image lisible (PNG ou JPEG).</translation>
    </message>
    <message>
        <source>Die Mondkarte %1 ist zu groß: %2 x %3 Pixel (höchstens %4 Millionen Pixel, als JPEG mehr).</source>
        <translation>La carte de la Lune %1 est trop grande : %2 x %3 pixels (au plus %4 millions de pixels, davantage en JPEG).</translation>
    </message>
</context>
<context>
    <name>MoonSteps</name>
    <message>
        <source>1 anom. Monat</source>
        <translation>1 mois anom.</translation>
    </message>
</context>
<context>
    <name>MoonTable</name>
    <message>
        <source>Der Zeitpunkt %1 liegt außerhalb von 1900-01-01 bis 2100-12-31, der Spanne, für die die Mondbahn geprüft ist.</source>
        <translation>L&apos;instant %1 se situe hors de 1900-01-01 à 2100-12-31, l&apos;intervalle sur lequel les éphémérides de la Lune sont vérifiées.</translation>
    </message>
    <message>
        <source>Das Ende %1 liegt vor dem Anfang %2.</source>
        <translation>La fin %1 se situe avant le début %2.</translation>
    </message>
    <message>
        <source>Von %1 bis %2 in Schritten von %3 wären es mehr als 1000000 Zeilen.</source>
        <translation>De %1 à %2 par pas de %3, il y aurait plus de 1000000 lignes.</translation>
    </message>
    <message>
        <source>Die Schrittweite %1 ist keine positive Zahl mit der Einheit s, min, h oder d (etwa 30min, 1h oder 0.5d).</source>
        <translation>Le pas %1 n&apos;est pas un nombre positif avec l&apos;unité s, min, h ou d (comme 30min, 1h ou 0.5d).</translation>
    </message>
    <message>
        <source>Die Schrittweite %1 liegt nicht zwischen einer Mikrosekunde (1e-6s) und den 201 Jahren von 1900 bis 2100 (73415d).</source>
        <translation>Le pas %1 ne se situe pas entre une microseconde (1e-6s) et les 201 ans de 1900 à 2100 (73415d).</translation>
    </message>
</context>
<context>
    <name>MoonView</name>
    <message>
        <source>Taste drücken (&quot;-&quot;,&quot;+&quot;: rückwärts/vorwärts, &quot;^&quot;,&quot;v&quot;: schneller/langsamer, &quot;e&quot;: Lauf/Einzelschritte, &quot;p&quot;: Pause,</source>
        <translation>Appuyez sur une touche (&quot;-&quot;,&quot;+&quot;: arrière/avant, &quot;^&quot;,&quot;v&quot;: plus vite/plus lent, &quot;e&quot;: continu/pas à pas, &quot;p&quot;: pause,</translation>
    </message>
    <message>
        <source>               &quot;PgUp&quot;,&quot;PgDown&quot;: Vergrößerung/Verkleinerung der Schrittweite, &quot;s&quot;: Bild speichern, &quot;Esc&quot;: Ende, sonst: weiter)</source>
        <translation>               &quot;PgUp&quot;,&quot;PgDown&quot;: pas plus grand/plus petit, &quot;s&quot;: enregistrer l&apos;image, &quot;Échap&quot;: fin, sinon : continuer)</translation>
    </message>
    <message>
        <source>Der wirkliche Mond, von der Erdmitte aus gesehen</source>
        <translation>La Lune réelle, vue du centre de la Terre</translation>
    </message>
    <message>
        <source>Norden oben, Osten links</source>
        <translation>Nord en haut, est à gauche</translation>
    </message>
    <message>
        <source>Schleife der Scheibenmitte (L, B) über einen</source>
        <translation>Boucle du centre du disque (L, B) sur un</translation>
    </message>
    <message>
        <source>anomalistischen Monat (27,55 Tage) um den Zeitpunkt</source>
        <translation>mois anomalistique (27,55 jours) autour de l&apos;instant</translation>
    </message>
    <message>
        <source>Datum und Zeit (UTC) = </source>
        <translation>Date et heure (UTC)  = </translation>
    </message>
    <message>
        <source>Scheibenmitte:     L = </source>
        <translation>Centre du disque : L = </translation>
    </message>
    <message>
        <source>                   B = </source>
        <translation>                   B = </translation>
    </message>
    <message>
        <source>Positionswinkel    P = </source>
        <translation>Angle de position  P = </translation>
    </message>
    <message>
        <source>Gesamtlibration      = </source>
        <translation>Libration totale     = </translation>
    </message>
    <message>
        <source>Entfernung           = </source>
        <translation>Distance             = </translation>
    </message>
    <message>
        <source>beleuchteter Anteil  = </source>
        <translation>Fraction éclairée    = </translation>
    </message>
    <message>
        <source>Schrittweite         = </source>
        <translation>Pas                  = </translation>
    </message>
    <message>
        <source>vorwärts</source>
        <translation>en avant</translation>
    </message>
    <message>
        <source>rückwärts</source>
        <translation>en arrière</translation>
    </message>
    <message>
        <source>Lauf</source>
        <translation>continu</translation>
    </message>
    <message>
        <source>Einzelschritte</source>
        <translation>pas à pas</translation>
    </message>
    <message>
        <source>               &quot;PgUp&quot;,&quot;PgDown&quot;: Vergrößerung/Verkleinerung der Schrittweite, &quot;t&quot;: Zeitpunkt, &quot;s&quot;: Bild speichern, &quot;Esc&quot;: zurück)</source>
        <translation>               &quot;PgUp&quot;,&quot;PgDown&quot;: pas plus grand/plus petit, &quot;t&quot;: instant, &quot;s&quot;: enregistrer l&apos;image, &quot;Échap&quot;: retour)</translation>
    </message>
    <message>
        <source>Der wirkliche Mond, vom Beobachtungsort aus gesehen</source>
        <translation>La Lune réelle, vue du lieu d&apos;observation</translation>
    </message>
    <message>
        <source>Norden oben, Osten links (&quot;h&quot;: wie am Himmel)</source>
        <translation>Nord en haut, est à gauche (« h » : comme dans le ciel)</translation>
    </message>
    <message>
        <source>wie am Himmel: Zenit oben, um q gedreht (&quot;h&quot;: Norden oben)</source>
        <translation>Comme dans le ciel : zénith en haut, tourné de q (« h » : nord en haut)</translation>
    </message>
    <message>
        <source>Der Mond steht jetzt unter dem Horizont.</source>
        <translation>La Lune est maintenant sous l&apos;horizon.</translation>
    </message>
    <message>
        <source>Ortszeit             = </source>
        <translation>Heure locale         = </translation>
    </message>
    <message>
        <source>Beobachtungsort      = </source>
        <translation>Lieu                 = </translation>
    </message>
    <message>
        <source>Höhe über Horizont h = </source>
        <translation>Hauteur            h = </translation>
    </message>
    <message>
        <source>Azimut               = </source>
        <translation>Azimut               = </translation>
    </message>
    <message>
        <source>parallakt. Winkel  q = </source>
        <translation>Angle parallact.   q = </translation>
    </message>
    <message>
        <source>Aufgang              = </source>
        <translation>Lever                = </translation>
    </message>
    <message>
        <source>Kulmination          = </source>
        <translation>Culmination          = </translation>
    </message>
    <message>
        <source>Untergang            = </source>
        <translation>Coucher              = </translation>
    </message>
    <message>
        <source>heute keiner</source>
        <translation>aucun aujourd&apos;hui</translation>
    </message>
    <message>
        <source>keiner: bleibt über dem Horizont</source>
        <translation>aucun : reste au-dessus de l&apos;horizon</translation>
    </message>
    <message>
        <source>keiner: bleibt unter dem Horizont</source>
        <translation>aucun : reste sous l&apos;horizon</translation>
    </message>
    <message>
        <source>Beobachtungsort (Breite,Länge[,Höhe in m], Norden und Osten positiv):</source>
        <translation>Lieu d&apos;observation (latitude,longitude[,altitude en m], nord et est positifs) :</translation>
    </message>
    <message>
        <source>%1 ist kein Ort (Breite -90 bis 90, Länge -180 bis 180, Höhe -500 bis 9000 m). Beobachtungsort:</source>
        <translation>%1 n&apos;est pas un lieu (latitude -90 à 90, longitude -180 à 180, altitude -500 à 9000 m). Lieu :</translation>
    </message>
</context>
<context>
    <name>MoonVisit</name>
    <message>
        <source> Datum und Zeit (etwa 22.12.2026 20:00 als Ortszeit, 2026-12-22T19:00 in UTC) = </source>
        <translation> Date et heure (par ex. 22.12.2026 20:00 en heure locale, 2026-12-22T19:00 en UTC) = </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Die Fenstergröße %1 ist keine Angabe wie 1280x800 (Breite x Höhe in Pixeln, höchstens %2).</source>
        <translation>La taille de fenêtre %1 n&apos;est pas une taille comme 1280x800 (largeur x hauteur en pixels, au plus %2).</translation>
    </message>
    <message>
        <source>Die Option %1 lässt sich nicht mit einem anderen Werkzeug verbinden.</source>
        <translation>L&apos;option %1 ne peut pas être combinée avec un autre outil.</translation>
    </message>
    <message>
        <source>Der Wert %1 von %2 ist keine ganze Zahl von %3 bis %4.</source>
        <translation>La valeur %1 de %2 n&apos;est pas un nombre entier de %3 à %4.</translation>
    </message>
    <message>
        <source>Der Option %1 fehlt ihr Wert.</source>
        <translation>Il manque la valeur de l&apos;option %1.</translation>
    </message>
    <message>
        <source>--record braucht den Namen eines Ordners.</source>
        <translation>--record a besoin du nom d&apos;un dossier.</translation>
    </message>
    <message>
        <source>Unbekannte Option %1.</source>
        <translation>Option inconnue %1.</translation>
    </message>
    <message>
        <source>Die Option %1 nimmt keinen Wert.</source>
        <translation>L&apos;option %1 ne prend pas de valeur.</translation>
    </message>
    <message>
        <source>Überzähliges Argument %1.</source>
        <translation>Argument en trop %1.</translation>
    </message>
    <message>
        <source>--table braucht den Namen einer Parameterdatei.</source>
        <translation>--table a besoin du nom d&apos;un fichier de paramètres.</translation>
    </message>
    <message>
        <source>%1 braucht eine Parameterdatei.</source>
        <translation>%1 a besoin d&apos;un fichier de paramètres.</translation>
    </message>
    <message>
        <source>%1 gilt nicht mit %2.</source>
        <translation>%1 ne s&apos;applique pas avec %2.</translation>
    </message>
    <message>
        <source> oder </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>%1 gilt nur mit %2.</source>
        <translation>%1 ne s&apos;applique qu&apos;avec %2.</translation>
    </message>
    <message>
        <source>Der Option %1 fehlt ihr Wert: %2 ist eine Option.</source>
        <translation>Il manque la valeur de l&apos;option %1 : %2 est une option.</translation>
    </message>
    <message>
        <source>Die CSV-Schreibweise %1 gibt es nicht (de oder en).</source>
        <translation>Le style CSV %1 n&apos;existe pas (de ou en).</translation>
    </message>
    <message>
        <source>Der Ort %1 ist keine Angabe wie 52.52,13.40 oder 52.52,13.40,34: Breite (-90 bis 90) und Länge (-180 bis 180) in Grad, Norden und Osten positiv, wahlweise die Höhe (-500 bis 9000) in Metern.</source>
        <translation>Le lieu %1 n&apos;est pas donné comme 52.52,13.40 ou 52.52,13.40,34 : latitude (-90 à 90) et longitude (-180 à 180) en degrés, nord et est positifs, éventuellement l&apos;altitude (-500 à 9000) en mètres.</translation>
    </message>
    <message>
        <source>--moon-events braucht --place.</source>
        <translation>--moon-events a besoin de --place.</translation>
    </message>
    <message>
        <source>Die Sprache %1 gibt es nicht (de, en, fr oder es).</source>
        <translation>La langue %1 n&apos;existe pas (de, en, fr ou es).</translation>
    </message>
    <message>
        <source>Der Schritt %1 ist keine Angabe wie 30s, 10min, 3h oder 7d (eine positive Zahl mit der Einheit s, min, h oder d).</source>
        <translation>Le pas %1 n&apos;est pas une valeur comme 30s, 10min, 3h ou 7d (un nombre positif avec l&apos;unité s, min, h ou d).</translation>
    </message>
    <message>
        <source>--zenith-up braucht --place.</source>
        <translation>--zenith-up a besoin de --place.</translation>
    </message>
    <message>
        <source>Der Wert %1 von --zoom ist keiner von 1, 1.5, 2 und 3.</source>
        <translation>La valeur %1 de --zoom n&apos;est ni 1, ni 1.5, ni 2, ni 3.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>libration ist beendet.</source>
        <translation>libration est terminé.</translation>
    </message>
    <message>
        <source>libration ist beendet (Status %1).</source>
        <translation>libration est terminé (statut %1).</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Bedienleiste</source>
        <translation>Barre de commandes</translation>
    </message>
    <message>
        <source>Bedienleiste zeigen / verbergen</source>
        <translation>Afficher / masquer la barre de commandes</translation>
    </message>
    <message>
        <source>Schrift größer</source>
        <translation>Texte plus grand</translation>
    </message>
    <message>
        <source>Schrift kleiner</source>
        <translation>Texte plus petit</translation>
    </message>
    <message>
        <source>Projektor: große Schrift</source>
        <translation>Projecteur : grand texte</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Link zu diesem Bild: in die Adresse und in die Zwischenablage</source>
        <translation>Lien vers cette image : dans l&apos;adresse et dans le presse-papiers</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Der Link als QR-Code über den ganzen Schirm, für die Telefone der Klasse</source>
        <translation>Le lien en code QR sur tout l&apos;écran, pour les téléphones de la classe</translation>
    </message>
    <message>
        <source>Hier</source>
        <translation>Ici</translation>
    </message>
    <message>
        <source>Der Ort dieses Geräts für den wirklichen Mond (bleibt gespeichert)</source>
        <translation>Le lieu de cet appareil pour la Lune réelle (reste enregistré)</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Film der Leinwand: einmal drücken beginnt ihn, noch einmal beendet ihn und lädt libration.webm herunter</source>
        <translation>Vidéo du canevas : un appui la commence, le suivant la termine et télécharge libration.webm</translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation>Tableaux</translation>
    </message>
    <message>
        <source>Tabellen der Werkzeuge des Programms als CSV</source>
        <translation>Tableaux des outils du programme en CSV</translation>
    </message>
    <message>
        <source>Der Link ist kopiert.</source>
        <translation>Le lien est copié.</translation>
    </message>
    <message>
        <source>Der Link steht in der Adresse; die Zwischenablage ist hier nicht erreichbar.</source>
        <translation>Le lien est dans l&apos;adresse ; le presse-papiers n&apos;est pas accessible ici.</translation>
    </message>
    <message>
        <source>Diese Seite hat keine sichere Verbindung (https): der Browser gibt hier keinen Ort heraus. Bitte den Ort eingeben.</source>
        <translation>Cette page n&apos;a pas de connexion sécurisée (https) : le navigateur ne donne pas le lieu ici. Veuillez saisir le lieu.</translation>
    </message>
    <message>
        <source>Der Browser gibt den Ort nicht heraus: %1</source>
        <translation>Le navigateur ne donne pas le lieu : %1</translation>
    </message>
    <message>
        <source>Der Ort %1 ist gespeichert.</source>
        <translation>Le lieu %1 est enregistré.</translation>
    </message>
    <message>
        <source>Klicken oder eine Taste: zurück</source>
        <translation>Cliquer ou une touche : retour</translation>
    </message>
    <message>
        <source>Tabelle der Simulation (--table)</source>
        <translation>Tableau de la simulation (--table)</translation>
    </message>
    <message>
        <source>Libration des wirklichen Mondes (--moon-table)</source>
        <translation>Libration de la Lune réelle (--moon-table)</translation>
    </message>
    <message>
        <source>Aufgang, Kulmination und Untergang des Mondes im Monat (--moon-events)</source>
        <translation>Lever, culmination et coucher de la Lune dans le mois (--moon-events)</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Wird gerechnet … %1 s</source>
        <translation>Calcul en cours … %1 s</translation>
    </message>
    <message>
        <source>Heruntergeladen: %1</source>
        <translation>Téléchargé : %1</translation>
    </message>
    <message>
        <source>Die Tabelle der Simulation braucht eine laufende Simulation.</source>
        <translation>Le tableau de la simulation a besoin d&apos;une simulation en cours.</translation>
    </message>
    <message>
        <source>Die Auf- und Untergänge brauchen einen Ort (Hier, place= oder die Taste o im wirklichen Mond).</source>
        <translation>Les levers et couchers ont besoin d&apos;un lieu (Ici, place= ou la touche o dans la Lune réelle).</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Eingabe</source>
        <translation>Saisie</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source> Positionswinkel der Rotationsachse =</source>
        <translation>angle de position de l&apos;axe de rotation =</translation>
    </message>
    <message>
        <source>Scheibenmitte: L =</source>
        <translation>Centre du disque : L =</translation>
    </message>
    <message>
        <source>               B =</source>
        <translation>                   B =</translation>
    </message>
    <message>
        <source>Gesamtlibration  =</source>
        <translation>Libration totale     =</translation>
    </message>
    <message>
        <source>                  mittlere Anomalie =</source>
        <translation>                      anomalie moyenne =</translation>
    </message>
    <message>
        <source>                     wahre Anomalie =</source>
        <translation>                        anomalie vraie =</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Fehler: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; für die Bilder lässt sich nicht anlegen.</source>
        <translation>Le dossier « %1 » pour les images ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Im Ordner &quot;%1&quot; liegt schon eine Aufnahme (frame000001.png); sie wird nicht überschrieben.</source>
        <translation>Le dossier « %1 » contient déjà un enregistrement (frame000001.png) ; il n&apos;est pas écrasé.</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <source>Fehler beim Lesen einer Textdatei</source>
        <translation>Erreur de lecture d&apos;un fichier texte</translation>
    </message>
    <message>
        <source>Datei oder Verzeichnis nicht gefunden</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Keine Berechtigung</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Ist ein Verzeichnis</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Verzeichnis</source>
        <translation>Une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Kein Platz mehr auf dem Datenträger</source>
        <translation>Plus de place sur le périphérique</translation>
    </message>
    <message>
        <source>Schreibgeschütztes Dateisystem</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>Dateiname zu lang</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Der Speicherplatz des Benutzers ist erschöpft</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>Die Datei gibt es schon</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>Ungültiges Argument</source>
        <translation>Argument invalide</translation>
    </message>
    <message>
        <source>Ein- oder Ausgabefehler des Geräts</source>
        <translation>Erreur d&apos;entrée/sortie du périphérique</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Zu viele symbolische Verknüpfungen im Pfad</source>
        <translation>Trop de liens symboliques dans le chemin</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>Erreur système %1</translation>
    </message>
    <message>
        <source>Nicht genug Speicher</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Die Mittel des Systems sind vorübergehend erschöpft</source>
        <translation>Les ressources du système sont épuisées pour le moment</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>Kein freier Name mehr für ein Bild &quot;%1&quot;.</source>
        <translation>Il ne reste aucun nom libre pour une image « %1 ».</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source> Exzentrizität (0&lt;=ex&lt;1!) = </source>
        <translation> excentricité (0&lt;=ex&lt;1!) = </translation>
    </message>
    <message>
        <source> Neigung der Rotationsachse gegen die Bahnebene in Grad = </source>
        <translation> inclinaison de l&apos;axe de rotation sur le plan de l&apos;orbite, en degrés = </translation>
    </message>
    <message>
        <source> wahre Anomalie, bei der der Nordpol von der Erde fortzeigt, in Grad: </source>
        <translation> anomalie vraie à laquelle le pôle nord est opposé à la Terre, en degrés : </translation>
    </message>
    <message>
        <source> Soll die &quot;Zeitgleichungsschleife&quot; gezeichnet werden (j/n) ? </source>
        <translation> Dessiner la « boucle de l&apos;équation du temps » (o/n) ? </translation>
    </message>
    <message>
        <source> Soll die Bewegung des Mondes (m) oder der Erde (e) simuliert werden ? </source>
        <translation> Simuler le mouvement de la Lune ou de la Terre (m : Lune, autre chose : Terre) ? </translation>
    </message>
    <message>
        <source>17. Februar 2015</source>
        <translation>17 février 2015</translation>
    </message>
    <message>
        <source>Parameterdatei %1, Zeile %2: %3 ist keine gültige Zahl.</source>
        <translation>Fichier de paramètres %1, ligne %2 : %3 n&apos;est pas un nombre valide.</translation>
    </message>
    <message>
        <source>Die Parameterdatei %1 kann nicht geöffnet werden: %2</source>
        <translation>Le fichier de paramètres %1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>Die Parameterdatei %1 kann nicht gelesen werden: %2</source>
        <translation>Le fichier de paramètres %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Parameterdatei %1, Zeile 2: %2 liegt nicht im Bereich 0 &lt;= e &lt; 1 der Exzentrizität.</source>
        <translation>Fichier de paramètres %1, ligne 2 : %2 n&apos;est pas dans l&apos;intervalle 0 &lt;= e &lt; 1 de l&apos;excentricité.</translation>
    </message>
    <message>
        <source>Die Titeldatei %1 kann nicht gelesen werden: %2. Der Titel bleibt leer.</source>
        <translation>Le fichier titre %1 ne peut pas être lu : %2. Le titre reste vide.</translation>
    </message>
    <message>
        <source>keine Textdatei</source>
        <translation>pas un fichier texte</translation>
    </message>
    <message>
        <source> Zahlen schreiben sich mit Punkt: %1.</source>
        <translation> Les nombres s&apos;écrivent avec un point : %1.</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Hilfe: libration --help</source>
        <translation>Aide : libration --help</translation>
    </message>
    <message>
        <source>Die Ausgabe kann nicht geschrieben werden</source>
        <translation>La sortie ne peut pas être écrite</translation>
    </message>
    <message>
        <source>Die Ausgabe kann nicht geschrieben werden: die Standardausgabe ist geschlossen.</source>
        <translation>La sortie ne peut pas être écrite : la sortie standard est fermée.</translation>
    </message>
    <message>
        <source>Lizenz: GNU GPL Version 3 oder später (GPL-3.0-or-later)
&lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;. Freie Software: Sie dürfen sie ändern
und weitergeben. Es gibt keine Gewährleistung, soweit das Gesetz es zulässt.
</source>
        <translation>Licence : GNU GPL version 3 ou ultérieure (GPL-3.0-or-later)
&lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;. Ceci est un logiciel libre : vous
êtes libre de le modifier et de le redistribuer. Il n&apos;y a AUCUNE GARANTIE, dans
les limites permises par la loi.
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
        <translation>Utilisation :
  libration [OPTIONS] [FICHIER_PARAMÈTRES]
      lance la simulation en plein écran ; avec un fichier de paramètres, sans questions.
      --window[=LxH]   dans une fenêtre redimensionnable au lieu du plein écran ;
                       taille en pixels (par défaut 1280x800, au moins 640x480)
      --png            images de la touche s en PNG (libration1.png, ...) au lieu de BMP
      --record DOSSIER écrit chaque image affichée en DOSSIER/frame000001.png, ...
                       film : ffmpeg -framerate 30 -i DOSSIER/frame%06d.png
                              -pix_fmt yuv420p film.mp4
      --moon-map FICHIER  une carte de la Lune (PNG, JPEG) pour son disque ; par
                       défaut celle fournie, sinon la moon.png de stellarium-data
      --disc           le disque du corps à côté des vues de l&apos;orbite à chaque image
                       (aussi la touche F4) ; F3 montre la Lune réelle maintenant
      --zoom Z         le texte et sa grille de caractères Z fois plus grands (1, 1.5,
                       2 ou 3), pour les projecteurs et les grands écrans ; par défaut 1
    seulement avec un fichier de paramètres :
      --run            défile aussitôt au lieu d&apos;attendre une touche par image
      --pace MS        attente par image en ms (0 à 10000 ; les flèches la changent)
      --steps K        sous-pas par image (1 à 1000000)
      --frames N       s&apos;arrête avec le statut 0 après N images (0 à 10000000)
      --at N           commence N sous-pas (millièmes de révolution) après le
                       périastre (négatif : avant), dessiné comme une exécution
                       au pas de --steps ; ainsi un lien montre à nouveau l&apos;image
      --pause          montre la première image puis attend une touche
      --reverse        remonte le temps (comme la touche -)
                       (--pause, --reverse aussi avec --moon)
  libration --table FICHIER_PARAMÈTRES [--frames N] [--steps K] [--backwards]
                  [--csv-locale de]
      calcule la simulation sans fenêtre et écrit ses valeurs en tableau CSV
      sur la sortie standard : ligne 0 après le départ, puis une ligne par image.
      --steps K     sous-pas par image (1 à 1000000, par défaut 4)
      --frames N    nombre d&apos;images (0 à 10000000, par défaut : une révolution entière)
      --backwards   en remontant le temps
      --csv-locale de  points-virgules et virgules décimales, comme les tableurs
                    allemands les ouvrent (aussi avec --moon-table et --moon-events)
  libration --chart FICHIER FICHIER_PARAMÈTRES
      dessine L et B du centre du disque sur une révolution et leur boucle dans
      un fichier image : FICHIER.svg (graphique vectoriel) ou FICHIER.png.
  libration [OPTIONS] --moon [INSTANT]
      montre la Lune réelle à un instant en UTC (par défaut : maintenant), vue du
      centre de la Terre, nord en haut, est à gauche : libration, axe, phase, onze
      sites nommés, la boucle d&apos;un mois anomalistique. Les touches de la
      simulation, un pas vaut d&apos;abord une heure ; Page préc./suiv. le choisissent
      (1 min à un mois anomalistique), t demande l&apos;instant ; Échap termine le
      programme.
      INSTANT sous toute forme de --moon-table. Aussi avec --run, --pace et --frames.
      --moon-step PAS  le pas au départ, celui de la suite le plus proche de PAS
                       (10min, 3h, 7d)
      --zenith-up      avec --place : l&apos;image d&apos;emblée zénith en haut (comme h)
  libration --moon-table DÉBUT FIN PAS [--csv-locale de]
      écrit la libration de la Lune réelle de DÉBUT à FIN en tableau CSV sur la
      sortie standard. Instants en UTC au format ISO 8601 (2026-12-22,
      2026-12-22T18:00, 2026-12-22T18:00:30Z) de 1900 à 2100 ; PAS avec
      l&apos;unité s, min, h ou d (30s, 30min, 1h, 0.5d).
      Chaque instant aussi avec un décalage (2026-12-22T19:00+01:00) ou dans
      l&apos;heure locale de l&apos;ordinateur (2026-12-22 19:00, 22.12.2026 19:00) ; le
      tableau écrit l&apos;UTC.
  libration --moon-chart FICHIER DÉBUT FIN
      dessine L et B de la Lune réelle de DÉBUT à FIN (400 jours au plus) et leur
      boucle, les courbes du modèle à côté, dans un fichier image comme --chart.
  libration --moon-events DÉBUT FIN --place LIEU [--csv-locale de]
      écrit le lever, la culmination et le coucher de la Lune au LIEU de DÉBUT à
      FIN en tableau CSV : utc,event,altitude,azimuth, ligne après ligne.
  --place LAT,LON[,ALT]  avec --moon, --moon-table, --moon-chart, --moon-events :
      la Lune vue du lieu d&apos;observation ; latitude et longitude géodésiques en
      degrés (nord et est positifs, « . » comme séparateur décimal), altitude en
      mètres (par défaut 0), par exemple --place 48.86,2.35 pour Paris. --moon
      montre alors la hauteur, l&apos;azimut, l&apos;angle parallactique, le lever, la
      culmination et le coucher en UTC et en heure locale ; la touche h tourne
      l&apos;image comme la Lune se tient dans le ciel, o demande le lieu.
      --moon-table écrit huit colonnes de plus.
  libration --help      affiche ce texte
  libration --version   affiche la version
Chaque forme accepte --lang de|en|fr|es, la langue des textes ; sans l&apos;option, une
valeur de LANGUAGE, LC_ALL, LC_MESSAGES ou LANG qui commence par « en », « fr » ou
« es » choisit l&apos;anglais, le français ou l&apos;espagnol, sinon l&apos;allemand.
</translation>
    </message>
</context>
<context>
    <name>ViewControls</name>
    <message>
        <source>das Bild speichern</source>
        <translation>enregistrer l&apos;image</translation>
    </message>
</context>
<context>
    <name>Views</name>
    <message>
        <source>Taste drücken (&quot;-&quot;,&quot;+&quot;: rückwärts/vorwärts, &quot;^&quot;,&quot;v&quot;: schneller/langsamer, &quot;z&quot;: Mond zeichnen,</source>
        <translation>Appuyez sur une touche (&quot;-&quot;,&quot;+&quot;: arrière/avant, &quot;^&quot;,&quot;v&quot;: plus vite/plus lent, &quot;z&quot;: dessiner la Lune,</translation>
    </message>
    <message>
        <source>               &quot;PgUp&quot;,&quot;PgDown&quot;: Vergrößerung/Verkleinerung der Schrittweite, &quot;s&quot;:  Bild speichern, &quot;Esc&quot;: Abbruch, sonst: weiter)</source>
        <translation>               &quot;PgUp&quot;,&quot;PgDown&quot;: pas plus grand/plus petit, &quot;s&quot;: enregistrer l&apos;image, &quot;Échap&quot;: recommencer, sinon : continuer)</translation>
    </message>
    <message>
        <source> Blick von Norden</source>
        <translation> Vue du nord</translation>
    </message>
    <message>
        <source> Blick von der Kante</source>
        <translation> Vue depuis le bord</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Die Zeichenfläche von %1 × %2 Bildpunkten lässt sich nicht anlegen: nicht genug Speicher.</source>
        <translation>Le canevas de %1 × %2 pixels ne peut pas être créé : mémoire insuffisante.</translation>
    </message>
</context>
</TS>
