/*
 * Carries out the flag editor's edits on the document. Changes go straight into the flag list
 * through Modellzugang. Only FahneUebernehmen, FahneEntfernen and the destructor of a still open
 * new session report an edit with Bearbeitet. A Fahnensitzung saves the flag's values when it
 * starts, so Verwerfen can restore them. Each ending clears m_offen first, so any later ending and
 * the destructor do nothing.
 */
#include "flags/Fahnenbearbeitung.h"
#include "document/Modellzugang.h"

#include "document/clsDokument.h"
#include "flags/clsFahnen.h"

#include <QCoreApplication>

void FahneUebernehmen(clsDokument& dok, int fahne, const QString& symbol, bool neu, bool gebieteGeaendert)
{
    clsFahnen& fahnen = Modellzugang(dok).Fahnen();
    fahnen.SetVorgaben(fahnen.Item(fahne).Farbe, symbol);
    Aenderung was(neu ? QCoreApplication::translate("clsVerlauf", "Neue Fahne")
                      : QCoreApplication::translate("clsVerlauf", "Fahne bearbeiten"),
                  gebieteGeaendert ? Aenderungsart::Alles : Aenderungsart::Fahne);
    was.Fahnen = {fahne};
    dok.Bearbeitet(was);
}

void FahneEntfernen(clsDokument& dok, int fahne)
{
    // The count is read before Remove because AenderungsNummern needs the old count to cover every
    // flag up to the old last one.
    const int vorher = dok.Fahnen().Count();
    Modellzugang(dok).Fahnen().Remove(fahne);
    // The number the flag had and those after it: they moved up by one.
    Aenderung was(QCoreApplication::translate("clsVerlauf", "Fahne löschen"), Aenderungsart::Fahne);
    was.Fahnen = AenderungsNummern(fahne, vorher);
    dok.Bearbeitet(was);
}

// ---------------------------------------------------------------- Fahnensitzung

Fahnensitzung::Fahnensitzung(clsDokument& dok, int fahne, bool neu)
    : m_dok(dok)
    , m_fahne(fahne)
    , m_neu(neu)
    , m_offen(fahne >= 1 && fahne <= dok.Fahnen().Count())
    , m_alt(dok.Fahnen().AngabenVon(fahne))
{
}

// m_offen keeps its default of true here. m_alt can read m_fahne because m_fahne is declared
// before m_alt, so it is initialised first.
Fahnensitzung::Fahnensitzung(clsDokument& dok, int32_t plz, int land, int x, int y, const QString& text)
    : m_dok(dok)
    , m_fahne(dok.FahneStecken(plz, land, x, y, text, false))
    , m_neu(true)
    , m_alt(dok.Fahnen().AngabenVon(m_fahne))
{
}

Fahnensitzung::~Fahnensitzung()
{
    // A kept, dropped or deleted session has already cleared m_offen. An existing flag's shown
    // changes stay without an edit.
    if (!m_offen || !m_neu)
        return;
    // The defaults stay: nobody chose anything.
    Aenderung was(QCoreApplication::translate("clsVerlauf", "Neue Fahne"), Aenderungsart::Fahne);
    was.Fahnen = {m_fahne};
    m_dok.Bearbeitet(was);
}

void Fahnensitzung::AngabenSetzen(const clsFahnen::Angaben& angaben)
{
    if (m_offen)
        Modellzugang(m_dok).Fahnen().SetAngaben(m_fahne, angaben);
}

void Fahnensitzung::MemoSetzen(const QString& memo)
{
    if (m_offen)
        Modellzugang(m_dok).Fahnen().LetMemo(m_fahne, memo);
}

void Fahnensitzung::Uebernehmen(const QString& symbol, bool gebieteGeaendert)
{
    if (!m_offen)
        return;
    // Cleared before reporting, so the destructor does not report "Neue Fahne" a second time.
    m_offen = false;
    FahneUebernehmen(m_dok, m_fahne, symbol, m_neu, gebieteGeaendert);
}

void Fahnensitzung::Verwerfen()
{
    if (!m_offen)
        return;
    m_offen = false;
    clsFahnen& fahnen = Modellzugang(m_dok).Fahnen();
    // A new flag had no earlier values to restore, so it is removed; an existing one gets back the
    // values it had when the session started.
    if (m_neu)
        fahnen.Remove(m_fahne);
    else
        fahnen.SetAngaben(m_fahne, m_alt);
}

void Fahnensitzung::Loeschen()
{
    if (!m_offen)
        return;
    m_offen = false;
    FahneEntfernen(m_dok, m_fahne);
}
