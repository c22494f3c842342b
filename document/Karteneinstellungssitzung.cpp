#include "document/Karteneinstellungssitzung.h"
#include "document/Modellzugang.h"

#include "data/clsFarbtabelle.h"
#include <QCoreApplication>

Karteneinstellungssitzung::Karteneinstellungssitzung(clsDokument& dok, clsKarte& karte)
    : m_dok(dok)
    , m_karte(karte)
    , m_altKarte(karte)
    , m_altFarben(std::make_unique<clsFarbtabelle>(dok.Farben()))
    , m_altLayer(dok.Layern().Kopie())
    , m_altDaten(dok.Datendarstellung())
{
    m_aussetzen.emplace(dok);
}

Karteneinstellungssitzung::~Karteneinstellungssitzung() = default;

void Karteneinstellungssitzung::Uebernehmen(bool geaendert)
{
    if (!Offen())
        return;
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
    Modellzugang(m_dok).Farben() = *m_altFarben;
    m_dok.Layern().Wiederherstellen(m_altLayer);
    m_dok.SetDatendarstellung(m_altDaten);
    m_dok.ColorIndexNeu();
    m_aussetzen.reset();
}
