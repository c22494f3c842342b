// The operations the windows change the document with: each does a whole
// change and reports it (clsDokument::Bearbeitet), so that undo and the
// changed flag see every edit.

#include "core/clsOptions.h"
#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "document/Suche.h"
#include "document/clsKarte.h"
#include "document/Modellzugang.h"
#include "document/clsPageSetup.h"
#include "document/clsText.h"
#include "core/Zahlen.h"
#include "flags/clsFahnen.h"
#include "map/clsLayern.h"
#include "territories/Ebenen.h"
#include "territories/Varianten.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The printable area of the page in frame units (screen pixels at zoom 1).
QRect Seitenflaeche(const clsPageSetup& seite)
{
    // Floored to whole units and kept at least 1 wide and high, so a page with no printable size
    // still gives a 1x1 area.
    return QRect(0, 0, std::max(static_cast<int>(std::floor(seite.DruckbreiteBildschirm())), 1),
                 std::max(static_cast<int>(std::floor(seite.DruckhoeheBildschirm())), 1));
}

QRect Rahmenrechteck(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Orders the corners, so a frame whose stored corners are swapped gives the same rectangle;
    // both corners lie inside, so the width is the coordinate difference plus 1.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

// Where a new page map of the given size goes: the first spot of the page,
// row by row from the top left, that keeps a gap to every frame on it; where
// none is, smaller sizes are tried. Without any free spot: offset from the
// last page map, so that the new frame covers no other exactly, and on the page.
QRect NeuerRahmenPlatz(const QRect& seite, const std::vector<QRect>& belegt, const QRect* letzte, QSize groesse)
{
    constexpr int kRand = 20;
    constexpr int kLuecke = 20;
    constexpr int kSchritt = 10;
    // The size is first cut to the page less the margin on both sides, at least 1: a 400-wide
    // frame on a 300-wide page becomes 260 wide.
    groesse = groesse.boundedTo(QSize(std::max(seite.width() - 2 * kRand, 1), std::max(seite.height() - 2 * kRand, 1)));
    // Each size is tried over the whole page before the next smaller one: 400x300 goes to 300x225,
    // then 200x150, then 133x100 (truncated).
    for (const double anteil : {1.0, 0.75, 0.5, 1.0 / 3}) {
        const int b = std::max(static_cast<int>(groesse.width() * anteil), 1);
        const int h = std::max(static_cast<int>(groesse.height() * anteil), 1);
        // Rows are the outer loop, so the highest free spot wins and, within a row, the leftmost;
        // steps are 10 units from the 20-unit margin.
        for (int y = kRand; y + h <= seite.height() - kRand; y += kSchritt) {
            for (int x = kRand; x + b <= seite.width() - kRand; x += kSchritt) {
                // Built one larger than the size, so its right and bottom corners lie b and h
                // units from its left and top, like a frame made by Rahmenrechteck.
                const QRect r(x, y, b + 1, h + 1);
                // Grown by the gap on every side, so any frame or text closer than 20 units rules
                // the spot out; with nothing on the page the first spot, (20,20), is taken.
                const QRect mitLuecke = r.adjusted(-kLuecke, -kLuecke, kLuecke, kLuecke);
                if (std::none_of(belegt.begin(), belegt.end(), [&](const QRect& o) { return o.intersects(mitLuecke); }))
                    return r;
            }
        }
    }
    // The page is full: 20 pixels down and right of the last page map per
    // step, going round within the page.
    const QRect start = letzte ? *letzte : QRect(QPoint(40, 40), QSize(groesse.width() + 1, groesse.height() + 1));
    // Only the last page map's size is kept (cut to the page); its place serves only as the
    // starting point.
    const QSize s = start.size().boundedTo(seite.size());
    const int freiX = std::max(seite.width() - s.width(), 0);
    const int freiY = std::max(seite.height() - s.height(), 0);
    // Step k moves 20k right and down from the clamped start and wraps within the free range: free
    // width 400, start x 100 gives 120, 140, ..., and at k=16, 420 wraps to 19. Only a frame in
    // exactly that place rules a step out.
    for (int k = 1; k <= 1000; ++k) {
        const int x = std::clamp(start.x(), 0, freiX) + 20 * k;
        const int y = std::clamp(start.y(), 0, freiY) + 20 * k;
        const QRect r(QPoint(x % (freiX + 1), y % (freiY + 1)), s);
        if (std::none_of(belegt.begin(), belegt.end(), [&](const QRect& o) { return o == r; }))
            return r;
    }
    // After 1000 steps with no free spot the frame goes to the page's top left.
    return QRect(QPoint(0, 0), s);
}

} // namespace

void clsDokument::DatenanzeigeSetzen(const Datenanzeige& anzeige, const clsKarte* karte, bool legende)
{
    m_datenAnzeigen = anzeige.Modus;
    // Circles are drawn per area; the sums per territory only colour areas.
    // The switch is the user's: it keeps its value while it is not in force.
    if (m_datenAnzeigen == 1)
        m_gebietsweise = anzeige.Gebietsweise;
    // A size of 0 or less keeps the stored size, so a caller can leave either point size as it
    // was.
    if (anzeige.PunktGroesse > 0)
        m_datenPunktGroesse = anzeige.PunktGroesse;
    if (anzeige.PunktGroesseBis > 0)
        m_datenPunktGroesseBis = anzeige.PunktGroesseBis;
    // The legend switch is set only when a map is given.
    if (karte)
        Modellzugang(*this).Karte(*karte).SetLegendeAnzeigen(legende);
    // Recomputed before the report, so listeners see the new colours; the report is a bare name
    // and so of kind Alles.
    ColorIndexNeu();
    Bearbeitet(QCoreApplication::translate("clsDokument", "Anzeigeoptionen"));
}

Klasseneinteilung clsDokument::Einteilung() const
{
    return m_farben->Einteilung();
}

void clsDokument::KlasseneinteilungSetzen(Klasseneinteilung einteilung)
{
    // An unchanged scheme returns early: nothing is recomputed and no edit is reported.
    if (einteilung == m_farben->Einteilung())
        return;
    m_farben->SetzeEinteilung(einteilung);
    ColorIndexNeu();
    Bearbeitet(QCoreApplication::translate("clsDokument", "Klasseneinteilung"));
}

int clsDokument::Faerbeebene() const
{
    // A stored level counts only while it lies between 2 and the top level (Anzahl + 1); outside
    // that range, for instance after levels were removed, the territory level is used without
    // changing the stored value.
    return m_faerbeebene >= 2 && m_faerbeebene <= m_ebenen->Anzahl() + 1 ? m_faerbeebene : clsEbenen::kGebietsebene;
}

bool clsDokument::FaerbeebeneSetzen(int ebene)
{
    // Rejects a level below the territory level, one above the top, or the level already in force;
    // false means nothing was changed or reported.
    if (ebene < clsEbenen::kGebietsebene || ebene > m_ebenen->Anzahl() + 1 || ebene == Faerbeebene())
        return false;
    m_faerbeebene = ebene;
    Bearbeitet(Aenderung(QCoreApplication::translate("clsDokument", "Färben nach"), Aenderungsart::Darstellung));
    return true;
}

bool clsDokument::WebkarteEinrichten(const Webkarteneinstellungen& einstellungen)
{
    Webkarteneinstellungen neu = einstellungen;
    // Keeps only levels from 2 to the top, sorted and without duplicates: with 3 levels, {5,3,3,1}
    // becomes {3}. Equal settings given in another order therefore compare equal below and are not
    // reported.
    std::erase_if(neu.Ebenen, [this](int k) { return k < 2 || k > m_ebenen->Anzahl() + 1; });
    std::sort(neu.Ebenen.begin(), neu.Ebenen.end());
    neu.Ebenen.erase(std::unique(neu.Ebenen.begin(), neu.Ebenen.end()), neu.Ebenen.end());
    if (neu == m_webkarte)
        return false;
    m_webkarte = neu;
    Aenderung was(QCoreApplication::translate("clsDokument", "Webkarte einrichten"), Aenderungsart::Darstellung);
    // Only the web map settings changed, so the report does not claim that anything else may have.
    was.Alles = false;
    Bearbeitet(was);
    return true;
}

bool clsDokument::DatenlegendeVorschlagen(const clsKarte& karte)
{
    // Makes no change and returns false when the data has entries or the map already shows its
    // legend.
    if (Daten().Count() > 0 || karte.LegendeAnzeigen())
        return false;
    Modellzugang(*this).Karte(karte).SetLegendeAnzeigen(true);
    // Reported under the name of a data edit.
    DatenBearbeitet();
    return true;
}

void clsDokument::DatenBearbeitet()
{
    Bearbeitet(QCoreApplication::translate("clsDokument", "PLZ-Daten bearbeiten"));
}

bool clsDokument::SuchtrefferZeigen(const clsKarte& ansicht, double vergroesserung)
{
    clsKarte& karte = Modellzugang(*this).Karte(ansicht);
    // The zoom in force is kept so that a failed search can restore it; a positive magnification
    // is set before searching.
    const double vorher = karte.F();
    if (vergroesserung > 0)
        karte.SetF(vergroesserung);
    if (!GeheZu(karte, m_suche.Wort)) {
        karte.SetF(vorher);
        return false;
    }
    // A search by distance also turns on the distance display; a successful search makes no report
    // here.
    if (m_suche.Entfernung)
        m_entfAnzeigen = true;
    return true;
}

const clsKarte* clsDokument::KarteEinfuegen(const clsKarte* vorher, bool freierPlatz)
{
    // What lies on the page already: the page maps and the texts.
    std::vector<QRect> belegt;
    // Maps from number 2 on are the page frames; map 1 does not count as occupying the page.
    for (int i = 2; i <= m_karten.Count(); ++i) {
        const clsKarte* k = m_karten.Item(i);
        belegt.push_back(Rahmenrechteck(k->x1(), k->y1(), k->x2(), k->y2()));
    }
    // The number of map frames is taken before the texts are added, so belegt[karten - 1] is the
    // last page map.
    const std::vector<QRect>::size_type karten = belegt.size();
    for (int i = 1; i <= m_texte.Count(); ++i) {
        const clsText* t = m_texte.Item(i);
        belegt.push_back(Rahmenrechteck(t->x1(), t->y1(), t->x2(), t->y2()));
    }
    QRect rahmen;
    if (freierPlatz) {
        // A default map gives the size a new frame has.
        const clsKarte muster;
        const QRect letzteKarte = karten > 0 ? belegt[karten - 1] : QRect();
        rahmen = NeuerRahmenPlatz(Seitenflaeche(m_pageSetup), belegt, karten > 0 ? &letzteKarte : nullptr,
                                  QSize(muster.x2() - muster.x1(), muster.y2() - muster.y1()));
    }
    // Add appends, so the new map's number is the count afterwards, which the report below names.
    clsKarte* k = m_karten.Add();
    if (freierPlatz) {
        k->SetX1(rahmen.left());
        k->SetY1(rahmen.top());
        k->SetX2(rahmen.right());
        k->SetY2(rahmen.bottom());
    }
    // A new map shows flags as the map it was inserted from does.
    if (vorher)
        k->SetFahnenAnzeigen(vorher->FahnenAnzeigen());
    k->SetRahmen(true);
    k->SetAutoEinstellungen(true);
    AutoEinstellungenUebernehmen(*k);
    Aenderung was(QCoreApplication::translate("clsDokument", "Karte einfügen"), Aenderungsart::Kartenansicht);
    was.Karten = {m_karten.Count()};
    Bearbeitet(was);
    return k;
}

bool clsDokument::SeitenobjektVerschieben(const clsKarte* karte, const clsText* text, int dx, int dy)
{
    if (!karte && !text)
        return false;
    // When both are given, the map is moved and the text is ignored.
    const QRect r = karte ? Rahmenrechteck(karte->x1(), karte->y1(), karte->x2(), karte->y2())
                          : Rahmenrechteck(text->x1(), text->y1(), text->x2(), text->y2());
    const QRect seite = Seitenflaeche(m_pageSetup);
    // Towards an edge only as far as the edge.
    const auto begrenzen = [](int d, int anfang, int ende, int seitenende) {
        if (d > 0)
            return std::min(d, std::max(seitenende - ende, 0));
        if (d < 0)
            return std::max(d, std::min(-anfang, 0));
        return 0;
    };
    dx = begrenzen(dx, r.left(), r.right(), seite.width());
    dy = begrenzen(dy, r.top(), r.bottom(), seite.height());
    // A move cut to nothing returns false and reports no edit.
    if (dx == 0 && dy == 0)
        return false;
    // Each branch reports its own move through the called operation.
    if (karte)
        KartenrahmenVerschieben(*karte, dx, dy, 5);
    else
        TextVerschieben(*text, dx, dy);
    return true;
}

void clsDokument::ReihenfolgeAendern(const clsKarte* karte, const clsText* text, bool vordergrund)
{
    // Outside the page layout view the order stays unchanged and no edit is reported.
    if (m_view.Typ() != clsView::kSeitenlayout)
        return;
    if (karte)
        m_karten.Replace(karte->Name(), vordergrund ? m_karten.Count() : 2);
    else if (text)
        m_texte.Replace(text->Name(), vordergrund ? m_texte.Count() : 1);
    else
        return;
    Bearbeitet(QCoreApplication::translate("clsDokument", "Reihenfolge"));
}

void clsDokument::StrassenUmschalten(const clsKarte& ansicht)
{
    clsKarte& karte = Modellzugang(*this).Karte(ansicht);
    karte.SetStrassenAnzeigen(!karte.StrassenAnzeigen());
    Bearbeitet(QCoreApplication::translate("clsDokument", "Autobahnen"));
}

bool clsDokument::LayerHinzufuegen(const QString& datei, Meldungen& meldungen)
{
    // A file that cannot be added returns false without a report; what went wrong is left in
    // meldungen.
    if (!m_layern->Add(datei, meldungen))
        return false;
    Bearbeitet(QCoreApplication::translate("clsDokument", "Layer hinzufügen"));
    return true;
}

void clsDokument::AnsichtSetzen(int32_t typ)
{
    AnsichtstypSetzen(typ);
    Bearbeitet(QCoreApplication::translate("clsVerlauf", "Ansicht"));
}

void clsDokument::SeitenzoomSetzen(const QString& zoom)
{
    // Only the view's zoom; no edit is reported.
    m_view.SetZoom(zoom);
}

bool clsDokument::UeberlappungSetzen(double mm)
{
    bool geaendert = false;
    {
        // The page reports through this operation, once.
        AenderungenAussetzen einmal(*this);
        geaendert = m_pageSetup.SetUeberlappung(mm);
    }
    // Reported only when the overlap really changed, and then as a page edit.
    if (geaendert)
        Bearbeitet(Aenderung(QCoreApplication::translate("clsVerlauf", "Seite einrichten"), Aenderungsart::Seite));
    return geaendert;
}

void clsDokument::SkalaSetzen(int abstufung, uint32_t farbe1, uint32_t farbe2)
{
    {
        // Reports made inside this block are held back, so the scale change and the recompute
        // appear as the single "Farbskala" edit below; Skala itself does not recompute.
        AenderungenAussetzen einmal(*this);
        Skala(abstufung, farbe1, farbe2);
        ColorIndexNeu();
    }
    Bearbeitet(QCoreApplication::translate("clsVerlauf", "Farbskala"));
}

void clsDokument::GrundkarteBearbeitet()
{
    // Rebuilds the borders, then drops the variants' stored borders; no edit is reported.
    GrenzenBilden();
    m_varianten->GrenzenVerwerfen();
}

void clsDokument::NeuAusstatten()
{
    // Acts only on a document with at most one territory; the guard holds back every report until
    // the function returns.
    if (m_gebiete->Count() > 1)
        return;
    AenderungenAussetzen bauen(*this);
    if (StandardGebietAnlegen())
        ZuordnungNeuBerechnen();
    // With only map 1 present, a page map is added with the default frame rather than at a free
    // spot.
    if (m_karten.Count() == 1)
        KarteEinfuegen(nullptr, false);
    // The document is marked unchanged, so its setup counts as no user edit.
    SetGeaendert(false);
}

void clsDokument::AlleFahnenLoeschen()
{
    // The count is taken before clearing, so every former number 1..vorher is reported; with no
    // flags the list is empty.
    const int vorher = m_fahnen->Count();
    m_fahnen->Clear();
    Aenderung was(QCoreApplication::translate("clsDokument", "Alle Fahnen löschen"), Aenderungsart::Fahne);
    was.Fahnen = AenderungsNummern(1, vorher);
    Bearbeitet(was);
}

void clsDokument::FahneLoeschen(int fahne)
{
    const int vorher = Fahnen().Count();
    // A number outside 1..count is ignored without a report.
    if (fahne < 1 || fahne > vorher)
        return;
    m_fahnen->Remove(fahne);
    // The number the flag had and those after it: they moved up by one.
    Aenderung was(QCoreApplication::translate("clsDokument", "Fahne löschen"), Aenderungsart::Fahne);
    was.Fahnen = AenderungsNummern(fahne, vorher);
    Bearbeitet(was);
}

void clsDokument::SeiteEingerichtet()
{
    Bearbeitet(QCoreApplication::translate("clsDokument", "Seite einrichten"));
}

bool clsDokument::SeiteEinrichten(const clsPageSetup& neu, bool layoutAnpassen)
{
    const double altB = m_pageSetup.DruckbreiteBildschirm();
    const double altH = m_pageSetup.DruckhoeheBildschirm();
    if (!m_pageSetup.Uebernehmen(neu))
        return false;
    const double neuB = m_pageSetup.DruckbreiteBildschirm();
    const double neuH = m_pageSetup.DruckhoeheBildschirm();
    bool skaliert = false;
    // Scaled only when asked and when all four sizes are positive, so the ratios never divide by
    // zero.
    if (layoutAnpassen && altB > 0 && altH > 0 && neuB > 0 && neuH > 0) {
        // The smaller ratio keeps the proportions and the offsets centre the result: old 800x600,
        // new 400x600 gives factor 0.5, dx 0, dy (600 - 300)/2 = 150.
        const double faktor = std::min(neuB / altB, neuH / altH);
        LayoutSkalieren(faktor, (neuB - altB * faktor) / 2, (neuH - altH * faktor) / 2);
        skaliert = true;
    }
    Aenderung was(QCoreApplication::translate("clsDokument", "Seite einrichten"), Aenderungsart::Seite);
    // A scaled layout moved every page map and every text.
    if (skaliert) {
        for (int i = 2; i <= m_karten.Count(); ++i)
            was.Karten.push_back(i);
        for (int i = 1; i <= m_texte.Count(); ++i)
            was.Texte.push_back(i);
    }
    Bearbeitet(was);
    return true;
}

void clsDokument::LayoutSkalieren(double faktor, double dx, double dy)
{
    // A factor of 0 or less leaves the layout as it is.
    if (faktor <= 0)
        return;
    const auto x = [&](int32_t v) { return RundenInt(v * faktor + dx); };
    const auto y = [&](int32_t v) { return RundenInt(v * faktor + dy); };
    // Half points, so that scaling back gives the sizes the user chose.
    const auto schrift = [faktor](clsFont& f) { f.Size = std::max(1.0, std::round(f.Size * faktor * 2) / 2); };
    for (int k = 2; k <= Karten().Count(); ++k) {
        clsKarte& karte = *m_karten.Item(k);
        karte.RahmenSetzen(x(karte.x1()), y(karte.y1()), x(karte.x2()), y(karte.y2()));
        using Lesen = const clsFont& (clsKarte::*)() const;
        using Setzen = void (clsKarte::*)(const clsFont&);
        // Pairs of reader and setter, so that each of the six fonts of a map is scaled the same
        // way.
        const std::pair<Lesen, Setzen> schriften[] = {
            {&clsKarte::PLZFont, &clsKarte::SetPLZFont},         {&clsKarte::OrteFont, &clsKarte::SetOrteFont},
            {&clsKarte::GebieteFont, &clsKarte::SetGebieteFont}, {&clsKarte::FahnenFont, &clsKarte::SetFahnenFont},
            {&clsKarte::LegendeFont, &clsKarte::SetLegendeFont}, {&clsKarte::MassstabFont, &clsKarte::SetMassstabFont}};
        for (const auto& [lesen, setzen] : schriften) {
            clsFont f = (karte.*lesen)();
            schrift(f);
            (karte.*setzen)(f);
        }
    }
    for (int i = 1; i <= m_texte.Count(); ++i) {
        clsText& t = *m_texte.Item(i);
        t.SetRahmen(x(t.x1()), y(t.y1()), x(t.x2()), y(t.y2()));
        clsFont f = t.Font();
        schrift(f);
        t.SetFont(f);
    }
}

void clsDokument::DruckdialogBeendet()
{
    Bearbeitet(QCoreApplication::translate("clsDokument", "Drucken"));
}

void clsDokument::EntfernungsmarkerVerlegen(int x, int y)
{
    m_entfPx = static_cast<int16_t>(x);
    m_entfPy = static_cast<int16_t>(y);
}

void clsDokument::GebietEigenschaftenSetzen(int nr, const QString& text, uint32_t farbe, const QString& url)
{
    clsGebiete& g = *m_gebiete;
    // A number outside 1..INT16_MAX, or one that no territory has, is ignored without a report.
    if (nr < 1 || nr > INT16_MAX || g.Position(nr) == 0)
        return;
    // A copy is taken before Add, which writes the territory under the same number anew; the copy
    // supplies its old position.
    const clsGebiet alt = *g.ItemNr(nr);
    g.Add(alt.X(), alt.Y(), static_cast<int16_t>(nr), text, farbe, url);
    // A re-created territory has no sums yet; the colours follow the territory's.
    GebieteNeuBerechnen();
    ColorIndexNeu();
    Aenderung was(QCoreApplication::translate("clsDokument", "PLZ-Bereich ändern"), Aenderungsart::Gebiet);
    was.Gebiete = {nr};
    Bearbeitet(was);
}

int clsDokument::GebietHinzufuegen()
{
    clsGebiete& g = *m_gebiete;
    int nr = 1;
    // Looks for the lowest free number from 1; when every number up to INT16_MAX is taken, 0 is
    // returned and nothing is added.
    while (g.Position(nr) != 0 && nr < INT16_MAX)
        ++nr;
    if (g.Position(nr) != 0)
        return 0;
    // A new territory starts without a unit, whatever held its number before.
    m_ebenen->GebieteAbgleichen(g);
    // Stored in German; the windows show it in the program's language.
    g.Add(0, 0, static_cast<int16_t>(nr), clsGebiet::kNeuerPLZBereich, m_app.Options().Farben(nr % 10), QString());
    Aenderung was(QCoreApplication::translate("clsDokument", "PLZ-Bereich hinzufügen"), Aenderungsart::Gebiet);
    was.Gebiete = {nr};
    Bearbeitet(was);
    return nr;
}

void clsDokument::GebieteZuruecksetzen(QString bereiche, const QString& gebiete)
{
    bool keineMeldungen = false;
    m_gebiete->EintraegeUebernehmen(bereiche, gebiete, keineMeldungen);
    // The assignment is recomputed for the entries taken over, and the report is a bare name, so
    // of kind Alles.
    ZuordnungNeuBerechnen();
    Bearbeitet(QCoreApplication::translate("clsDokument", "Änderungen zurücknehmen"));
}

clsKarte* clsDokument::EigeneKarte(const clsKarte& karte)
{
    // Found by address, so an equal map that is not held by this document gives nullptr, and the
    // operations below then do nothing.
    for (int i = 1; i <= m_karten.Count(); ++i) {
        if (m_karten.Item(i) == &karte)
            return m_karten.Item(i);
    }
    return nullptr;
}

void clsDokument::KarteBerichten(const clsKarte& karte, const QString& was)
{
    Aenderung aenderung(was, Aenderungsart::Kartenansicht);
    for (int i = 1; i <= m_karten.Count(); ++i) {
        if (m_karten.Item(i) == &karte)
            aenderung.Karten = {i};
    }
    // A map that is not found leaves the list empty, and the report then says that anything may
    // have changed.
    aenderung.Alles = aenderung.Karten.empty();
    Bearbeitet(aenderung);
}

void clsDokument::AnsichtBerichten(const clsKarte& karte, const QString& was)
{
    Aenderung aenderung(was, Aenderungsart::Kartenansicht);
    for (int i = 1; i <= m_karten.Count(); ++i) {
        if (m_karten.Item(i) == &karte)
            aenderung.Karten = {i};
    }
    // Only the section shown changed, so the report claims nothing else and is marked as
    // view-only.
    aenderung.Alles = false;
    aenderung.NurAnsicht = true;
    Bearbeitet(aenderung);
}

bool clsDokument::KarteZoomen(const clsKarte& karte, double px, double py, double faktor)
{
    clsKarte* k = EigeneKarte(karte);
    // False, with no report, for a map that is not the document's or a zoom that changed nothing.
    if (!k || !k->Zoomen(px, py, faktor))
        return false;
    AnsichtBerichten(*k, QCoreApplication::translate("clsVerlauf", "Zoom"));
    return true;
}

bool clsDokument::KarteVerschieben(const clsKarte& karte, double dx, double dy, double zoom)
{
    clsKarte* k = EigeneKarte(karte);
    if (!k || !k->Verschieben(dx, dy, zoom))
        return false;
    AnsichtBerichten(*k, QCoreApplication::translate("clsVerlauf", "Verschieben"));
    return true;
}

void clsDokument::KartenrahmenVerschieben(const clsKarte& karte, int dx, int dy, int griff)
{
    if (clsKarte* k = EigeneKarte(karte)) {
        k->RahmenVerschieben(dx, dy, griff);
        KarteBerichten(*k, QCoreApplication::translate("clsVerlauf", "Verschieben"));
    }
}

void clsDokument::LegendeVerschieben(const clsKarte& karte, double x, double y, double zoom)
{
    if (clsKarte* k = EigeneKarte(karte)) {
        // Reported as a bare name, so of kind Alles.
        k->LegendeVerschieben(x, y, zoom);
        Bearbeitet(QCoreApplication::translate("clsVerlauf", "Legende verschieben"));
    }
}

void clsDokument::MassstabVerschieben(const clsKarte& karte, double x, double y, double zoom)
{
    if (clsKarte* k = EigeneKarte(karte)) {
        k->MassstabVerschieben(x, y, zoom);
        Bearbeitet(QCoreApplication::translate("clsVerlauf", "Maßstab verschieben"));
    }
}

void clsDokument::KarteZentrieren(const clsKarte& karte, double fx, double fy)
{
    // These setters change the map without reporting an edit.
    if (clsKarte* k = EigeneKarte(karte))
        k->Zentrieren(fx, fy);
}

void clsDokument::KartenrahmenSetzen(const clsKarte& karte, int32_t links, int32_t oben, int32_t rechts, int32_t unten)
{
    if (clsKarte* k = EigeneKarte(karte))
        k->RahmenSetzen(links, oben, rechts, unten);
}

void clsDokument::KartenausschnittSetzen(const clsKarte& karte, double x, double y)
{
    if (clsKarte* k = EigeneKarte(karte))
        k->AusschnittSetzen(x, y);
}

void clsDokument::KartenausschnittBegrenzen(const clsKarte& karte)
{
    if (clsKarte* k = EigeneKarte(karte))
        k->AusschnittBegrenzen();
}

bool clsDokument::KarteRollen(const clsKarte& karte, bool waagrecht, int wert)
{
    clsKarte* k = EigeneKarte(karte);
    // False for a map that is not the document's, otherwise whatever scrolling returns.
    return k && k->Rollen(waagrecht, wert);
}

void clsDokument::KarteUebersicht(const clsKarte& karte)
{
    if (clsKarte* k = EigeneKarte(karte))
        k->Uebersicht();
}

void clsDokument::KartenrahmenAnpassen(const clsKarte& karte, int32_t x2, int32_t y2, double breite, double hoehe)
{
    if (clsKarte* k = EigeneKarte(karte))
        k->RahmenAnpassen(x2, y2, breite, hoehe);
}

void clsDokument::PlatzierungUebernehmen(const clsKarte& karte, const clsKarte::Platzierung& platzierung)
{
    if (clsKarte* k = EigeneKarte(karte))
        k->PlatzierungUebernehmen(platzierung);
}

void clsDokument::FahnenEinblenden(const clsKarte& karte)
{
    // Reported only when showing the flags changed something.
    if (clsKarte* k = EigeneKarte(karte); k && k->FahnenEinblenden())
        Bearbeitet(QCoreApplication::translate("clsVerlauf", "Fahnen anzeigen"));
}

void clsDokument::StaedteEinstellen(const clsKarte& karte, bool anzeigen, int ab, bool punkte)
{
    if (clsKarte* k = EigeneKarte(karte); k && k->StaedteEinstellen(anzeigen, ab, punkte))
        Bearbeitet(QCoreApplication::translate("clsVerlauf", "Städtenamen"));
}

void clsDokument::AnzeigeeinstellungenSetzen(const clsKarte& karte, const clsKarte::Anzeige& anzeige,
                                             const QString& was)
{
    clsKarte* k = EigeneKarte(karte);
    if (!k)
        return;
    // The decimal places before the change decide whether the colour classes must be recomputed.
    const int16_t dezimalstellen = k->Dezimalstellen();
    if (!k->SetAnzeigeeinstellungen(anzeige))
        return;
    // Class widths are rounded to the decimal places.
    if (k->Dezimalstellen() != dezimalstellen)
        ColorIndexNeu();
    Bearbeitet(was.isEmpty() ? QCoreApplication::translate("clsVerlauf", "Karteneinstellungen") : was);
}

void clsDokument::KarteLoeschen(const clsKarte& karte)
{
    const clsKarte* k = EigeneKarte(karte);
    // Map 1 is never deleted, nor a map that is not the document's.
    if (!k || k == m_karten.Item(1))
        return;
    int nr = 0;
    // The map's number is found by address to remove it; the report is a bare name, so of kind
    // Alles.
    for (int i = 1; i <= m_karten.Count(); ++i) {
        if (m_karten.Item(i) == k)
            nr = i;
    }
    KarteEntfernen(nr);
    Bearbeitet(QCoreApplication::translate("clsVerlauf", "Kartenausschnitte"));
}
