/*
 * Holds what the program shares across documents: the program folder, the message sink, the
 * settings, the options and map definitions built from them, and the active document, map view and
 * text. The base map is loaded on first demand, with its progress sent out as LoadKarte.
 * MeldungNachStatus wraps the message sink so that EventVorMeldung runs before each message.
 * Beenden stores the options and drops the active pointers and the map definitions.
 */
#include "document/Programmumgebung.h"

#include "core/Meldungen.h"
#include "document/clsPageSetup.h"
#include "map/KartenDateien.h"

namespace {

// Passes every message on once the window has closed the status window of
// a long operation.
class MeldungNachStatus : public Meldungen
{
public:
    MeldungNachStatus(Programmumgebung& umgebung, Meldungen& ziel)
        : m_umgebung(umgebung)
        , m_ziel(ziel)
    {
    }

protected:
    MeldungAntwort MeldungZeigen(const QString& text, const QString& titel, MeldungKnoepfe knoepfe,
                                 MeldungSymbol symbol) override
    {
        // Each of the three forwards calls this first, then passes its arguments on unchanged and
        // returns the target's answer.
        m_umgebung.EventVorMeldung();
        return m_ziel.Zeigen(text, titel, knoepfe, symbol);
    }
    QString TextErfragen(const QString& frage, const QString& titel, const QString& vorgabe) override
    {
        m_umgebung.EventVorMeldung();
        return m_ziel.Eingabe(frage, titel, vorgabe);
    }
    void BerichtZeigen(const QString& text, const QString& details, const QString& titel, MeldungSymbol symbol) override
    {
        m_umgebung.EventVorMeldung();
        m_ziel.Bericht(text, details, titel, symbol);
    }

private:
    Programmumgebung& m_umgebung;
    Meldungen& m_ziel;
};

} // namespace

Programmumgebung::Programmumgebung(const QString& programmordner, Meldungen& meldungen,
                                   std::unique_ptr<Einstellungen> einstellungen, QObject* parent)
    : QObject(parent)
    , m_programmordner(programmordner)
    , m_meldungen(meldungen)
    , m_meldungVorn(std::make_unique<MeldungNachStatus>(*this, meldungen))
    , m_einstellungen(einstellungen ? std::move(einstellungen) : Einstellungen::ImSpeicher())
    , m_options(std::make_unique<clsOptions>(programmordner, m_einstellungen.get()))
    , m_kartenDef(m_options.get())
{
}

Programmumgebung::~Programmumgebung() = default;

bool Programmumgebung::KarteLadenWennNoetig()
{
    // Loads only while no map definition is present; after that, the stored result of the load is
    // returned. A load that leaves the list empty is tried again on the next call, and so is one
    // after Beenden has cleared the list.
    if (m_kartenDef.Count() == 0) {
        m_karteGeladen = KarteLaden(
            m_programmordner, m_grundkarte, m_kartenDef, Meldung(), [this](double p) { emit LoadKarte(p); },
            &m_karteHeil);
    }
    return m_karteGeladen;
}

void Programmumgebung::AktiveSetzen(clsDokument* dok, const clsKarte* karte, const clsText* text)
{
    m_activeDokument = dok;
    m_activeKarte = karte;
    m_activeText = text;
}

void Programmumgebung::DokumentvorbereitungAnmelden(std::function<void(clsDokument&)> vorbereitung)
{
    // An empty function is not registered.
    if (vorbereitung)
        m_vorbereitungen.push_back(std::move(vorbereitung));
}

bool Programmumgebung::MitDrucker() const
{
    return clsPageSetup::DruckerInstalliert();
}

int Programmumgebung::LandDefault() const
{
    const int k = m_kartenDef.index(m_options->LandDefault);
    // An index of 0 is replaced by 1, so the result is never 0.
    return k == 0 ? 1 : k;
}

void Programmumgebung::Beenden()
{
    // The options object stays for late readers; its settings are stored now.
    m_options->Speichern();
    m_activeDokument = nullptr;
    m_activeKarte = nullptr;
    m_activeText = nullptr;
    m_kartenDef.Clear();
}
