#pragma once
// Editing single values of the data set by hand, as the data editor does:
// postal codes typed with their country, the list entries that show the
// cells, and the edits, each through the document's one place for edits
// with sums and colour classes recomputed.

#include <QString>
#include <QStringList>
#include <cstdint>

class clsDokument;

// A typed postal code turned into country and PLZ number: the country's
// short name, "-" and the text through BildePLZ; with korrigieren a code
// without an area moves to a neighbour (when the data set's correction is
// on). nr is -1 when the text gives no code of a known country.
struct TippPLZ
{
    int Land = 0;
    int32_t Nr = -1;
};
TippPLZ PLZAusEingabe(const clsDokument& dok, const QString& landKurz, const QString& text, bool korrigieren);

// The list entry of a cell: "D-41516;12,5", "A-1010;3" (the code as the
// exports write it, the value written out in full, as ZahlAusgeschrieben
// writes it).
QString DatenListeneintrag(const clsDokument& dok, int land, int32_t plz, double wert);
// Every cell of the data set as list entries, sorted alphabetically.
QStringList DatenListe(const clsDokument& dok);

// The edits. Each changes the cell, recomputes sums and colours and marks
// the document changed; the value written is returned.
double WertSetzen(clsDokument& dok, int land, int32_t plz, double wert);
double WertZaehlen(clsDokument& dok, int land, int32_t plz);
void WertLoeschen(clsDokument& dok, int land, int32_t plz);
void AlleWerteLoeschen(clsDokument& dok);

// "Autokorrektur für PLZ ohne Gebietsabbildung": the data set's correction,
// saved with the document; an edit when it changes (no recomputation: it
// only decides how codes are read from now on).
void KorrekturSetzen(clsDokument& dok, bool an);
