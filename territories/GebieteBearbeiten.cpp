/*
 * Carries out edits of territories and their postal ranges on a document and records each as one
 * edit. The assignment edits follow one pattern: take a snapshot with ZuordnungsstandNehmen,
 * change the model, then call ZuordnungNachfuehren. That call recomputes outlines, colours and
 * labels, finds the changed territories and map rectangle with ZuordnungsaenderungErmitteln, lets
 * a callback widen them and calls dok.Bearbeitet. The snapshot must precede the change, since the
 * change is found by comparing against it. Range lists are lines separated by CR LF, each starting
 * with the territory number.
 */
#include "territories/GebieteBearbeiten.h"
#include "document/Modellzugang.h"

#include "core/Zahlen.h"
#include "document/Programmumgebung.h"
#include "data/clsFarbtabelle.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsView.h"
#include "map/Grundkarte.h"
#include "territories/Bereichseingabe.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>


// Snapshots what decides the drawn map: the assignment table, the colour index of every area
// (1-based, as the map's areas) and each legend class as its "from;to" texts.
Zuordnungsstand ZuordnungsstandNehmen(const clsDokument& dok)
{
    Zuordnungsstand s;
    s.Tabelle = dok.Gebiete().Zuordnungsstand();
    const clsGrundkarte& karte = dok.App().Grundkarte();
    s.Farben.resize(static_cast<size_t>(karte.AnzahlFlaechen()) + 1);
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        s.Farben[static_cast<size_t>(i)] = dok.ColorIndex(1, f.Landindex, f.PLZNummer());
    }
    const clsFarbtabelle& farben = dok.Farben();
    for (int i = 0; i <= farben.ColortableMax(); ++i)
        s.Stufen << farben.StufeText(i) + QLatin1Char(';') + farben.StufeBisText(i);
    return s;
}

Aenderung ZuordnungAlsAenderung(const Zuordnungsaenderung& a, const QString& name)
{
    Aenderung e(name, Aenderungsart::Gebietszuordnung);
    e.Gebiete = a.Gebiete;
    e.Karte = a.Karte;
    e.Alles = a.Alles;
    return e;
}

// Order matters here. Outlines, territory sums, colour indices and labels are brought up to date
// before the change is measured, because ZuordnungsaenderungErmitteln compares the current colours
// against the snapshot.
Zuordnungsaenderung ZuordnungNachfuehren(clsDokument& dok, const Zuordnungsstand& vorher, const QString& was,
                                         const std::function<void(Zuordnungsaenderung&)>& ergaenzen)
{
    clsGebiete& g = Modellzugang(dok).Gebiete();
    Modellzugang(dok).PLZFahnenErgaenzen();
    // Territories whose assignment differs from the snapshot table; their outlines are rebuilt
    // from this list.
    std::vector<int> gebiete = g.GeaenderteGebiete(vorher.Tabelle);
    // The extent stays until the editor closes, so the picture keeps its scale.
    g.GrenzenBildenGebiete(gebiete);
    Modellzugang(dok).GebieteNeuBerechnen();
    Modellzugang(dok).ColorIndexNeu();
    Modellzugang(dok).GebietsbezeichnungenAusrichten();
    Zuordnungsaenderung a = ZuordnungsaenderungErmitteln(dok, vorher, std::move(gebiete));
    // The callback may widen the change before it is recorded, for example forcing a full redraw.
    if (ergaenzen)
        ergaenzen(a);
    dok.Bearbeitet(ZuordnungAlsAenderung(a, was));
    return a;
}

Zuordnungsaenderung ZuordnungsaenderungErmitteln(const clsDokument& dok, const Zuordnungsstand& vorher,
                                                 std::vector<int> gebiete)
{
    const clsGebiete& g = dok.Gebiete();
    Zuordnungsaenderung a;
    a.Gebiete = std::move(gebiete);
    const Zuordnungsstand nachher = ZuordnungsstandNehmen(dok);
    // A new legend means new colours anywhere.
    a.Alles = nachher.Stufen != vorher.Stufen || nachher.Farben.size() != vorher.Farben.size();
    // What changed is where an area changed its territory (its outline moved
    // with it) or its colour (a territory's sum moved to another class).
    const clsGrundkarte& karte = dok.App().Grundkarte();
    // The box starts inverted, so x1 <= x2 below holds only when at least one area changed.
    // Otherwise Karte stays at its default.
    int x1 = 32767, y1 = 32767, x2 = -32768, y2 = -32768;
    // The loop stops once Alles is set: a full redraw needs no rectangle.
    for (int i = 1; i <= karte.AnzahlFlaechen() && !a.Alles; ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        const int32_t plz = f.PLZNummer();
        // The snapshot table has 100000 slots per country row. An area outside it counts as old
        // territory 0.
        const bool inTabelle = f.Landindex >= 0 && f.Landindex < g.LaenderZeilen() && plz >= 0 && plz <= 99999;
        const int16_t alt = inTabelle
                                ? vorher.Tabelle[static_cast<size_t>(f.Landindex) * 100000 + static_cast<size_t>(plz)]
                                : 0;
        // An area counts as unchanged only when both its territory and its colour index match the
        // snapshot.
        if (alt == g.Gebgruppe(plz, f.Landindex)
            && nachher.Farben[static_cast<size_t>(i)] == vorher.Farben[static_cast<size_t>(i)])
            continue;
        x1 = std::min<int>(x1, f.Gx1);
        y1 = std::min<int>(y1, f.Gy1);
        x2 = std::max<int>(x2, f.Gx2);
        y2 = std::max<int>(y2, f.Gy2);
    }
    if (x1 <= x2)
        a.Karte = QRect(QPoint(x1, y1), QPoint(x2, y2));
    return a;
}

Zuordnungsaenderung BereicheAnwenden(clsDokument& dok, QString& bereichsliste, int neuPlatzieren)
{
    const Zuordnungsstand vorher = ZuordnungsstandNehmen(dok);
    bool beschriftungVerschoben = false;
    // Resetting the label offset of territory neuPlatzieren to 0, 0 puts its label back at the
    // centre. Whether it had an offset decides the wider redraw below.
    if (neuPlatzieren >= 1 && dok.Gebiete().Position(neuPlatzieren) != 0) {
        clsGebiet* g = Modellzugang(dok).Gebiete().ItemNr(neuPlatzieren);
        beschriftungVerschoben = g->X() != 0 || g->Y() != 0;
        g->SetX(0);
        g->SetY(0);
    }
    bool keineMeldungen = false;
    Modellzugang(dok).Gebiete().EintraegeUebernehmen(bereichsliste, QString(), keineMeldungen);
    return ZuordnungNachfuehren(dok, vorher, QCoreApplication::translate("GebieteBearbeiten", "PLZ-Bereiche zuordnen"),
                                [&](Zuordnungsaenderung& a) {
                                    // The label left its old place, which may lie
                                    // outside the changed areas.
                                    if (beschriftungVerschoben) {
                                        a.Alles = true;
                                        if (a.Gebiete.empty())
                                            a.Gebiete.push_back(neuPlatzieren);
                                    }
                                });
}

void BezeichnungenZentrieren(clsDokument& dok)
{
    clsGebiete& g = Modellzugang(dok).Gebiete();
    // Only label offsets change, not any assignment, so no snapshot is taken and the edit is
    // recorded directly.
    for (int i = 1; i <= g.Count(); ++i) {
        g.Item(i)->SetX(0);
        g.Item(i)->SetY(0);
    }
    Modellzugang(dok).GebietsbezeichnungenAusrichten();
    dok.Bearbeitet(QCoreApplication::translate("GebieteBearbeiten", "Bezeichnungen zentrieren"));
}

void BereicheAbschliessen(clsDokument& dok)
{
    Modellzugang(dok).KartengroesseGebieteErmitteln();
    dok.Bearbeitet(QCoreApplication::translate("GebieteBearbeiten", "PLZ-Bereiche bearbeiten"));
}

bool GebieteSchriftSetzen(clsDokument& dok, const clsKarte& karte, const clsFont& schrift)
{
    // The same font is no edit: nothing is recorded and false is returned.
    if (schrift == karte.GebieteFont())
        return false;
    Modellzugang(dok).Karte(karte).SetGebieteFont(schrift);
    dok.Bearbeitet(QCoreApplication::translate("GebieteBearbeiten", "Schrift der PLZ-Bereiche"));
    return true;
}

// Suggests a territory to take over nr's areas: the neighbour with the longest common border if
// there is one, else the next number above nr, else the lowest number other than nr. With numbers
// 3, 5 and 9 and no neighbour, nr 5 gives 9 and nr 9 gives 3; it gives 0 when there is no other
// number.
int UebernahmeVorschlag(const clsGebiete& g, int nr)
{
    if (const int nachbar = g.LaengsterNachbar(nr); nachbar > 0)
        return nachbar;
    int naechste = 0;
    int erste = 0;
    // Item 1 is left out here, as in GebieteBehalten.
    for (int i = 2; i <= g.Count(); ++i) {
        const int n = g.Item(i)->Nr();
        if (n == nr || n < 1)
            continue;
        if (n > nr && (naechste == 0 || n < naechste))
            naechste = n;
        if (erste == 0 || n < erste)
            erste = n;
    }
    return naechste != 0 ? naechste : erste;
}

Zuordnungsaenderung GebietLoeschen(clsDokument& dok, int nr, int ziel, QString& bereichsliste)
{
    clsGebiete& g = Modellzugang(dok).Gebiete();
    const int position = g.Position(nr);
    // An invalid or unknown nr, ziel equal to nr, or a ziel that does not exist returns an empty
    // change with nothing touched.
    if (nr < 1 || position == 0 || ziel == nr || (ziel != 0 && g.Position(ziel) == 0))
        return {};
    const Zuordnungsstand vorher = ZuordnungsstandNehmen(dok);
    // Lines are matched by their zero-padded five-digit header. With nr 12 and ziel 7, "00012;..."
    // becomes "00007;..."; with ziel 0, those lines are dropped.
    const QString kopf = QStringLiteral("%1;").arg(nr, 5, 10, QLatin1Char('0'));
    const QString zielkopf = QStringLiteral("%1;").arg(ziel, 5, 10, QLatin1Char('0'));
    QString liste;
    for (const QString& zeile : bereichsliste.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (!zeile.startsWith(kopf))
            liste += zeile + QStringLiteral("\r\n");
        else if (ziel != 0)
            liste += zielkopf + zeile.mid(kopf.size()) + QStringLiteral("\r\n");
    }
    // The territory is removed before the list is applied.
    g.Remove(position);
    bool keineMeldungen = false;
    g.EintraegeUebernehmen(liste, QString(), keineMeldungen);
    if (ziel != 0) {
        // The target's ranges are merged where they meet.
        liste = g.PLZGebieteNeuBerechnen();
        g.EintraegeUebernehmen(liste, QString(), keineMeldungen);
    }
    // The caller's list gets the text that was applied last.
    bereichsliste = liste;
    // The deleted territory's label goes even where no area changed.
    return ZuordnungNachfuehren(dok, vorher, QCoreApplication::translate("GebieteBearbeiten", "PLZ-Bereich löschen"),
                                [](Zuordnungsaenderung& a) { a.Alles = true; });
}

Zuordnungsaenderung UeberschneidungenBereinigen(clsDokument& dok, QString& bereichsliste)
{
    const Zuordnungsstand vorher = ZuordnungsstandNehmen(dok);
    UeberschneidungenPruefen(Modellzugang(dok).Gebiete(), bereichsliste);
    return ZuordnungNachfuehren(dok, vorher,
                                QCoreApplication::translate("frmGebieteBearbeiten", "Zuordnungen überprüfen"));
}

Zuordnungsaenderung GebieteBehalten(clsDokument& dok, const std::vector<int>& bleiben, QString& bereichsliste)
{
    clsGebiete& g = Modellzugang(dok).Gebiete();
    const auto behalten = [&bleiben](int nr) { return std::find(bleiben.begin(), bleiben.end(), nr) != bleiben.end(); };
    std::vector<int> weg;
    for (int i = 2; i <= g.Count(); ++i) {
        if (!behalten(g.Item(i)->Nr()))
            weg.push_back(g.Item(i)->Nr());
    }
    // Nothing to delete: empty change, no snapshot and no edit.
    if (weg.empty())
        return {};
    const Zuordnungsstand vorher = ZuordnungsstandNehmen(dok);
    for (const int nr : weg)
        g.Remove(g.Position(nr));
    QString liste;
    for (const QString& zeile : bereichsliste.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        // A line is kept when the number in its first ';' field is in bleiben.
        if (behalten(NumWertInt(zeile.section(u';', 0, 0))))
            liste += zeile + QStringLiteral("\r\n");
    }
    bool keineMeldungen = false;
    g.EintraegeUebernehmen(liste, QString(), keineMeldungen);
    bereichsliste = liste;
    // The labels of the deleted territories go even where no area changed.
    return ZuordnungNachfuehren(dok, vorher, QCoreApplication::translate("GebieteBearbeiten", "PLZ-Bereiche zuordnen"),
                                [&weg](Zuordnungsaenderung& a) {
                                    a.Alles = true;
                                    // Each removed number is added to Gebiete once, skipping those
                                    // already listed.
                                    for (const int nr : weg) {
                                        if (std::find(a.Gebiete.begin(), a.Gebiete.end(), nr) == a.Gebiete.end())
                                            a.Gebiete.push_back(nr);
                                    }
                                });
}

Zuordnungsaenderung FlaechenZuweisen(clsDokument& dok, const GebietsAnsicht& ansicht, double x, double y, double xx,
                                     double yy, int nr, QString& bereichsliste)
{
    clsGebiete& g = Modellzugang(dok).Gebiete();
    // The number must fit the int16_t that Gebietfinden2 takes.
    if (nr < 1 || nr > INT16_MAX)
        return {};
    const Zuordnungsstand vorher = ZuordnungsstandNehmen(dok);
    // If nothing is found, or no territory differs from the snapshot, it returns here without
    // rewriting the list or recording an edit.
    if (g.Gebietfinden2(ansicht, x, y, xx, yy, static_cast<int16_t>(nr)) == 0
        || g.GeaenderteGebiete(vorher.Tabelle).empty())
        return {};
    // The range list follows the map; applied, it leaves the table as it is
    // for every area and keeps list and table together.
    bereichsliste = g.PLZGebieteNeuBerechnen();
    bool keineMeldungen = false;
    // keineMeldungen is passed in but not read afterwards; the change is then recorded through
    // ZuordnungNachfuehren.
    g.EintraegeUebernehmen(bereichsliste, QString(), keineMeldungen);
    return ZuordnungNachfuehren(dok, vorher, QCoreApplication::translate("GebieteBearbeiten", "PLZ-Gebiete zuordnen"));
}
