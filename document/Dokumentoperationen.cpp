// The operations the windows change the document with: each does a whole
// change and reports it (clsDokument::Bearbeitet), so that undo and the
// changed flag see every edit.

#include "core/clsOptions.h"
#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "flags/clsFahnen.h"
#include "map/clsLayern.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>


void clsDokument::DatenanzeigeSetzen(const Datenanzeige& anzeige, clsKarte* karte, bool legende)
{
    m_datenAnzeigen = anzeige.Modus;
    // Circles are drawn per area; the sums per territory only colour areas.
    // The switch is the user's: it keeps its value while it is not in force.
    if (m_datenAnzeigen == 1)
        m_gebietsweise = anzeige.Gebietsweise;
    if (anzeige.PunktGroesse > 0)
        m_datenPunktGroesse = anzeige.PunktGroesse;
    if (anzeige.PunktGroesseBis > 0)
        m_datenPunktGroesseBis = anzeige.PunktGroesseBis;
    if (karte)
        karte->LegendeAnzeigen = legende;
    ColorIndexNeu();
    Bearbeitet(QCoreApplication::translate("clsDokument", "Anzeigeoptionen"));
}

Klasseneinteilung clsDokument::Einteilung() const
{
    return m_farben->Einteilung();
}

void clsDokument::KlasseneinteilungSetzen(Klasseneinteilung einteilung)
{
    if (einteilung == m_farben->Einteilung())
        return;
    m_farben->SetzeEinteilung(einteilung);
    ColorIndexNeu();
    Bearbeitet(QCoreApplication::translate("clsDokument", "Klasseneinteilung"));
}

bool clsDokument::DatenlegendeVorschlagen(clsKarte& karte)
{
    if (Daten().Count() > 0 || karte.LegendeAnzeigen)
        return false;
    karte.LegendeAnzeigen = true;
    DatenBearbeitet();
    return true;
}

void clsDokument::DatenBearbeitet()
{
    Bearbeitet(QCoreApplication::translate("clsDokument", "PLZ-Daten bearbeiten"));
}

bool clsDokument::SuchtrefferZeigen(clsKarte& karte, double vergroesserung)
{
    const double vorher = karte.F;
    if (vergroesserung > 0)
        karte.F = vergroesserung;
    if (!karte.GeheZu(m_suche.Wort)) {
        karte.F = vorher;
        return false;
    }
    if (m_suche.Entfernung)
        m_entfAnzeigen = true;
    return true;
}

clsKarte* clsDokument::KarteEinfuegen(const clsKarte* vorher, bool versetzt)
{
    clsKarte* k = m_karten.Add();
    if (versetzt) {
        const int versatz = 20 * k->Name.right(1).toInt();
        k->x1 += versatz;
        k->y1 += versatz;
        k->x2 += versatz;
        k->y2 += versatz;
    }
    if (vorher)
        k->FahnenAnzeigen = vorher->FahnenAnzeigen;
    k->Rahmen = true;
    k->AutoEinstellungen = true;
    AutoEinstellungenUebernehmen(*k);
    Bearbeitet(QCoreApplication::translate("clsDokument", "Karte einfügen"));
    return k;
}

void clsDokument::ReihenfolgeAendern(clsKarte* karte, clsText* text, bool vordergrund)
{
    if (m_view.Typ() != clsView::kSeitenlayout)
        return;
    if (karte)
        m_karten.Replace(karte->Name, vordergrund ? m_karten.Count() : 2);
    else if (text)
        m_texte.Replace(text->Name(), vordergrund ? m_texte.Count() : 1);
    else
        return;
    Bearbeitet(QCoreApplication::translate("clsDokument", "Reihenfolge"));
}

void clsDokument::StrassenUmschalten(clsKarte& karte)
{
    karte.StrassenAnzeigen = !karte.StrassenAnzeigen;
    Bearbeitet(QCoreApplication::translate("clsDokument", "Autobahnen"));
}

bool clsDokument::LayerHinzufuegen(const QString& datei, Meldungen& meldungen)
{
    if (!Layern().Add(datei, meldungen))
        return false;
    Bearbeitet(QCoreApplication::translate("clsDokument", "Layer hinzufügen"));
    return true;
}

void clsDokument::AnsichtSetzen(int32_t typ)
{
    m_view.SetTyp(typ);
    Bearbeitet(QCoreApplication::translate("clsVerlauf", "Ansicht"));
}

void clsDokument::AlleFahnenLoeschen()
{
    Fahnen().Clear();
    Bearbeitet(QCoreApplication::translate("clsDokument", "Alle Fahnen löschen"));
}

void clsDokument::FahneLoeschen(int fahne)
{
    if (fahne < 1 || fahne > Fahnen().Count())
        return;
    Fahnen().Remove(fahne);
    Bearbeitet(QCoreApplication::translate("clsDokument", "Fahne löschen"));
}

void clsDokument::SeiteEingerichtet()
{
    Bearbeitet(QCoreApplication::translate("clsDokument", "Seite einrichten"));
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
    clsGebiete& g = Gebiete();
    if (nr < 1 || nr > INT16_MAX || g.Position(nr) == 0)
        return;
    const clsGebiet alt = *g.ItemNr(nr);
    g.Add(alt.X, alt.Y, static_cast<int16_t>(nr), text, farbe, url);
    // A re-created territory has no sums yet; the colours follow the territory's.
    GebieteNeuBerechnen();
    ColorIndexNeu();
    Bearbeitet(QCoreApplication::translate("clsDokument", "PLZ-Bereich ändern"));
}

int clsDokument::GebietHinzufuegen()
{
    clsGebiete& g = Gebiete();
    int nr = 1;
    while (g.Position(nr) != 0 && nr < INT16_MAX)
        ++nr;
    if (g.Position(nr) != 0)
        return 0;
    g.Add(0, 0, static_cast<int16_t>(nr), QCoreApplication::translate("clsDokument", "Neuer PLZ-Bereich"),
          m_app.Options().Farben(nr % 10), QString());
    Bearbeitet(QCoreApplication::translate("clsDokument", "PLZ-Bereich hinzufügen"));
    return nr;
}

void clsDokument::GebieteZuruecksetzen(QString bereiche, const QString& gebiete)
{
    bool keineMeldungen = false;
    Gebiete().EintraegeUebernehmen(bereiche, gebiete, keineMeldungen);
    ZuordnungNeuBerechnen();
    Bearbeitet(QCoreApplication::translate("clsDokument", "Änderungen zurücknehmen"));
}
