#pragma once
// One import as the user chose it (in the import wizard) or as a document
// stores it (its link to a source, read again by the refresh commands and
// timers). The readers take everything from the task; the document's link
// changes only when the import succeeded, and then equals the task.

#include "data/Klassengrenzen.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct Importfortschritt;

struct Importauftrag
{
    QString Dateiname;
    // "Text", "Excel" (workbook) or "Diagramm" (document or template file);
    // empty: by the end of the file name.
    QString Format;
    QString Trennzeichen = QStringLiteral(";");
    int Tabelle = 1; // sheet of a workbook, 1-based
    bool Ueberschriften = false;
    // Columns, 1-based, 0 = none. Values: postal code, value. Flags: postal
    // code, text, colour, symbol, alignment. Territories: territory, from
    // code, to code, country.
    std::array<int, 5> Spalten{};
    int LandSpalte = 0; // flags: country of the postal code
    // Flags: the columns that make up the flag text, one line each in this
    // order (empty: the text column Spalten[1] alone), and the columns that
    // go into the flag's memo ("Weitere Infos"), one line "name: value" each.
    std::vector<int> Textspalten;
    std::vector<int> Infospalten;
    // Territories: the level columns, one per level above the territories in
    // order (the first holds the name of the territory's unit on level 2,
    // the next the name of that unit's parent on level 3, ...); empty: the
    // import leaves the levels alone.
    std::vector<int> Ebenenspalten;
    bool Korrektur = true;     // autocorrection of codes without area
    bool PLZAusGebiet = false; // values: the code column names territories
    // Drop what there was (values, flags) once the source could be read;
    // territories are always replaced.
    bool Ersetzen = false;
    // Flags: the defaults of an empty colour, symbol or alignment field.
    uint32_t Farbe = 16711680;
    QString Symbol;
    int Ausrichtung = 0;
    // Values: how the classes are bounded once the values are read (not
    // part of the link); none leaves the document's choice.
    std::optional<Klasseneinteilung> Klassen;
    // Refreshing the link.
    bool Aktualisieren = false;
    bool Autostart = false;
    int Intervall = 60; // minutes
    // Where the readers report their progress and learn of a cancel; none:
    // only the status texts.
    Importfortschritt* Fortschritt = nullptr;
};

// Flags: the columns of the flag text in their order: Textspalten, or the
// text column alone when no list was chosen (links written before there
// were several).
std::vector<int> FahnenTextspalten(const Importauftrag& a);
