/*
 * Turns a typed postal code into a country and code number, writes cells of the data set as
 * sortable list entries, and applies single-cell edits. Each edit reaches the data through
 * Modellzugang and ends in Fertig, which recomputes the data and then records the change under one
 * label. KorrekturSetzen records its change without recomputing.
 */
#include "import/Datenbearbeitung.h"
#include "document/Modellzugang.h"

#include "core/Zahlformat.h"
#include "document/Programmumgebung.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "map/Grundkarte.h"
#include "map/PLZSchreibweise.h"
#include "map/clsKartenDef.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Shared tail of WertSetzen, WertZaehlen, WertLoeschen and AlleWerteLoeschen: every cell edit is
// recomputed before it is recorded.
void Fertig(clsDokument& dok)
{
    Modellzugang(dok).DatenNeuBerechnen();
    dok.Bearbeitet(QCoreApplication::translate("Datenbearbeitung", "PLZ-Daten bearbeiten"));
}

} // namespace

TippPLZ PLZAusEingabe(const clsDokument& dok, const QString& landKurz, const QString& text, bool korrigieren)
{
    TippPLZ t;
    QString plz;
    int land = 0;
    // The short name and a hyphen go in front so BildePLZ reads the country from the text as in
    // "D-41516"; it fills plz and land.
    dok.Gebiete().BildePLZ(landKurz + QLatin1Char('-') + text.trimmed(), plz, land);
    const int32_t nr = PLZNummerAusText(plz);
    // Empty text, an unreadable code or a country outside 1..Laenderzahl leave t at its defaults,
    // Land 0 and Nr -1.
    if (text.trimmed().isEmpty() || nr < 0 || land < 1 || land > dok.Laenderzahl())
        return t;
    t.Land = land;
    t.Nr = nr;
    const clsGrundkarte& karte = dok.App().Grundkarte();
    // Only a code the map has no area for (PLZIndex 0) is looked up again, and only with
    // korrigieren; the number FindePLZNummer returns replaces Nr.
    if (korrigieren && karte.PLZIndex(land, nr) == 0)
        t.Nr = dok.Daten().FindePLZNummer(karte, land, nr);
    return t;
}

QString DatenListeneintrag(const clsDokument& dok, int land, int32_t plz, double wert)
{
    return dok.App().KartenDef().Kurzname(land) + QLatin1Char('-') + PLZSichtbar(dok.App().Grundkarte(), land, plz)
           + QLatin1Char(';') + ZahlAusgeschrieben(wert);
}

QStringList DatenListe(const clsDokument& dok)
{
    QStringList liste;
    const clsDaten& d = dok.Daten();
    // Data entries count from 1 to Count inclusive.
    for (int i = 1; i <= d.Count(); ++i) {
        const DatenEintrag e = d.Daten(i);
        liste << DatenListeneintrag(dok, e.karteidx, e.PLZ, e.Wert);
    }
    // Sorted as text, so all "A-" entries come before "D-" ones and codes compare character by
    // character.
    std::sort(liste.begin(), liste.end());
    return liste;
}

double WertSetzen(clsDokument& dok, int land, int32_t plz, double wert)
{
    clsDaten& d = Modellzugang(dok).Daten();
    const Datenzelle z = d.Zelle(land, plz);
    // An existing cell keeps its count; an empty one (Anzahl 0) gets count 1 so the cell counts as
    // filled.
    d.SetzeZelle(land, plz, wert, z.Anzahl > 0 ? z.Anzahl : 1);
    Fertig(dok);
    return wert;
}

double WertZaehlen(clsDokument& dok, int land, int32_t plz)
{
    clsDaten& d = Modellzugang(dok).Daten();
    const Datenzelle z = d.Zelle(land, plz);
    // A filled cell's value grows by one; an empty cell starts at 1 whatever value it stored.
    // Example: Wert 4, Anzahl 2 becomes Wert 5, Anzahl 3.
    const double wert = z.Anzahl > 0 ? z.Wert + 1 : 1;
    d.SetzeZelle(land, plz, wert, z.Anzahl + 1);
    Fertig(dok);
    return wert;
}

void WertLoeschen(clsDokument& dok, int land, int32_t plz)
{
    // Value 0 with count 0 empties the cell.
    Modellzugang(dok).Daten().SetzeZelle(land, plz, 0, 0);
    Fertig(dok);
}

void AlleWerteLoeschen(clsDokument& dok)
{
    Modellzugang(dok).Daten().Clear(&Modellzugang(dok).Gebiete());
    Fertig(dok);
}

void KorrekturSetzen(clsDokument& dok, bool an)
{
    clsDaten& d = Modellzugang(dok).Daten();
    // No change, no edit: the undo history gets no empty step.
    if (d.Korrektur() == an)
        return;
    d.KorrekturSetzen(an);
    // Saved with the link: an edit like any other, so that it is saved and can be undone.
    dok.Bearbeitet(QCoreApplication::translate("Datenbearbeitung", "Autokorrektur"));
}
