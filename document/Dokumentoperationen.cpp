// The operations the windows change the document with: each does a whole
// change and reports it (clsDokument::Bearbeitet), so that undo and the
// changed flag see every edit.

#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "flags/clsFahnen.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("clsDokument", text);
}

} // namespace

void clsDokument::DatenanzeigeSetzen(const Datenanzeige& anzeige, clsKarte* karte, bool legende)
{
    DatenAnzeigen = anzeige.Modus;
    // Circles are drawn per area; the sums per territory only colour areas.
    if (DatenAnzeigen == 2)
        Gebietsweise = false;
    else if (DatenAnzeigen == 1)
        Gebietsweise = anzeige.Gebietsweise;
    if (anzeige.PunktGroesse > 0)
        DatenPunktGroesse = anzeige.PunktGroesse;
    if (anzeige.PunktGroesseBis > 0)
        DatenPunktGroesseBis = anzeige.PunktGroesseBis;
    if (karte)
        karte->LegendeAnzeigen = legende;
    ColorIndexNeu();
    Bearbeitet(Tr("Anzeigeoptionen"));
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
    Bearbeitet(Tr("PLZ-Daten bearbeiten"));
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
        EntfAnzeigen = true;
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
    Bearbeitet(Tr("Karte einfügen"));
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
    Bearbeitet(Tr("Reihenfolge"));
}

void clsDokument::StrassenUmschalten(clsKarte& karte)
{
    karte.StrassenAnzeigen = !karte.StrassenAnzeigen;
    Bearbeitet(Tr("Autobahnen"));
}

void clsDokument::AnsichtSetzen(int32_t typ)
{
    m_view.SetTyp(typ);
    Bearbeitet(QStringLiteral("Ansicht"));
}

void clsDokument::AlleFahnenLoeschen()
{
    Fahnen().Clear();
    Bearbeitet(Tr("Alle Fahnen löschen"));
}

void clsDokument::FahneLoeschen(int fahne)
{
    if (fahne < 1 || fahne > Fahnen().Count())
        return;
    Fahnen().Remove(fahne);
    Bearbeitet(Tr("Fahne löschen"));
}

void clsDokument::SeiteEingerichtet()
{
    Bearbeitet(Tr("Seite einrichten"));
}

void clsDokument::DruckdialogBeendet()
{
    Bearbeitet(Tr("Drucken"));
}
