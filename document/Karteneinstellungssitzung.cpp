/*
 * Runs a settings session on one map view. The constructor copies the view, colour table, layers
 * and data display, then suspends the document's reports. While the session is open, the layer
 * methods change the document directly through Modellzugang. Uebernehmen ends the suspension and
 * reports at most one edit; Verwerfen first writes the copies back. Each method does nothing or
 * returns false once the session is closed, and both closing methods close it.
 */
#include "document/Karteneinstellungssitzung.h"

#include "data/clsFarbtabelle.h"
#include "document/Modellzugang.h"
#include <QCoreApplication>

Karteneinstellungssitzung::Karteneinstellungssitzung(clsDokument& dok, const clsKarte& karte)
    : m_dok(dok)
    , m_karte(Modellzugang(dok).Karte(karte))
    , m_altKarte(karte)
    , m_altFarben(std::make_unique<clsFarbtabelle>(dok.Farben()))
    , m_altLayer(dok.Layern().Kopie())
    , m_altDaten(dok.Datendarstellung())
{
    // The suspension starts only after every copy is taken; from here Offen() is true.
    m_aussetzen.emplace(dok);
}

Karteneinstellungssitzung::~Karteneinstellungssitzung() = default;

void Karteneinstellungssitzung::Uebernehmen(bool geaendert)
{
    if (!Offen())
        return;
    // Ended before reporting, so the single edit is made outside the suspension.
    m_aussetzen.reset();
    if (geaendert)
        m_dok.Bearbeitet(QCoreApplication::translate("clsVerlauf", "Karteneinstellungen"));
}

void Karteneinstellungssitzung::Verwerfen()
{
    if (!Offen())
        return;
    // Nothing was reported while the session was open: with the old state
    // back, the document is exactly as it was, its changed flag included.
    m_karte = m_altKarte;
    const Modellzugang zugang(m_dok);
    zugang.Farben() = *m_altFarben;
    zugang.Layern().Wiederherstellen(m_altLayer);
    m_dok.SetDatendarstellung(m_altDaten);
    // Recoloured only after the colours and data display are back, since the colour index is
    // derived from them.
    Modellzugang(m_dok).ColorIndexNeu();
    // Released last, so the restoring writes above are not reported either.
    m_aussetzen.reset();
}

bool Karteneinstellungssitzung::LayerHinzufuegen(const QString& datei, Meldungen& meldungen)
{
    return Offen() && Modellzugang(m_dok).Layern().Add(datei, meldungen);
}

bool Karteneinstellungssitzung::LayerEntfernen(int index)
{
    const clsLayer* l = m_dok.Layern().Item(index);
    if (!Offen() || !l || l->IstAktuellesDiagramm())
        return false;
    Modellzugang(m_dok).Layern().Remove(index);
    return true;
}

bool Karteneinstellungssitzung::LayerVerschieben(int index, int richtung)
{
    const int anzahl = m_dok.Layern().Count();
    // Both index and its target must lie in 1..Count(): with 3 layers, moving layer 3 by +1 is
    // refused.
    if (!Offen() || index < 1 || index > anzahl || index + richtung < 1 || index + richtung > anzahl)
        return false;
    Modellzugang(m_dok).Layern().Move(index, richtung);
    return true;
}

void Karteneinstellungssitzung::LayerSchriftSetzen(int index, const clsFont& schrift)
{
    if (Offen() && m_dok.Layern().Item(index))
        Modellzugang(m_dok).Layern().SetSchrift(index, schrift);
}
