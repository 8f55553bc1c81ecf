// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the page's controls (link, class, here, film, tables), which
// page-controls.js asks for through libration_page_tr: here, where the
// catalogue's tools find them.
#include "platform/Translate.h"

namespace {

[[maybe_unused]] const char* const PageControlTexts[] = {
    LIBRATION_TR_NOOP("PageControls", "Link"),
    LIBRATION_TR_NOOP("PageControls",
                      "Link zu diesem Bild: in die Adresse und in die Zwischenablage"),
    LIBRATION_TR_NOOP("PageControls", "Klasse"),
    LIBRATION_TR_NOOP("PageControls",
                      "Der Link als QR-Code über den ganzen Schirm, für die Telefone der Klasse"),
    LIBRATION_TR_NOOP("PageControls", "Hier"),
    LIBRATION_TR_NOOP("PageControls",
                      "Der Ort dieses Geräts für den wirklichen Mond (bleibt gespeichert)"),
    LIBRATION_TR_NOOP("PageControls", "Film"),
    LIBRATION_TR_NOOP("PageControls",
                      "Film der Leinwand: einmal drücken beginnt ihn, noch einmal beendet ihn "
                      "und lädt libration.webm herunter"),
    LIBRATION_TR_NOOP("PageControls", "Tabellen"),
    LIBRATION_TR_NOOP("PageControls", "Tabellen der Werkzeuge des Programms als CSV"),
    LIBRATION_TR_NOOP("PageControls", "Der Link ist kopiert."),
    LIBRATION_TR_NOOP("PageControls",
                      "Der Link steht in der Adresse; die Zwischenablage ist hier nicht "
                      "erreichbar."),
    LIBRATION_TR_NOOP("PageControls",
                      "Diese Seite hat keine sichere Verbindung (https): der Browser gibt hier "
                      "keinen Ort heraus. Bitte den Ort eingeben."),
    LIBRATION_TR_NOOP("PageControls", "Der Browser gibt den Ort nicht heraus: %1"),
    LIBRATION_TR_NOOP("PageControls", "Der Ort %1 ist gespeichert."),
    LIBRATION_TR_NOOP("PageControls", "Klicken oder eine Taste: zurück"),
    LIBRATION_TR_NOOP("PageControls", "Tabelle der Simulation (--table)"),
    LIBRATION_TR_NOOP("PageControls", "Libration des wirklichen Mondes (--moon-table)"),
    LIBRATION_TR_NOOP("PageControls",
                      "Aufgang, Kulmination und Untergang des Mondes im Monat (--moon-events)"),
    LIBRATION_TR_NOOP("PageControls", "Von"),
    LIBRATION_TR_NOOP("PageControls", "Bis"),
    LIBRATION_TR_NOOP("PageControls", "Schritt"),
    LIBRATION_TR_NOOP("PageControls", "Ort"),
    LIBRATION_TR_NOOP("PageControls", "Herunterladen"),
    LIBRATION_TR_NOOP("PageControls", "Schließen"),
    LIBRATION_TR_NOOP("PageControls", "Wird gerechnet … %1 s"),
    LIBRATION_TR_NOOP("PageControls", "Heruntergeladen: %1"),
    LIBRATION_TR_NOOP("PageControls",
                      "Die Tabelle der Simulation braucht eine laufende Simulation."),
    LIBRATION_TR_NOOP("PageControls",
                      "Die Auf- und Untergänge brauchen einen Ort (Hier, place= oder die Taste o "
                      "im wirklichen Mond)."),
};

}  // namespace
