/*
 * Holds the program-wide state: the options, the map definitions, the document collection and the
 * active document, map and text. The map is loaded on first demand, the collection is created only
 * after that, and Quit tears both down, also from the destructor.
 */
#include "core/clsApp.h"

#include "core/Meldungen.h"
#include "document/clsDokument.h"
#include "map/KartenDateien.h"

clsApp::clsApp(const QString& programmordner, Meldungen& meldungen, QObject* parent)
    : QObject(parent)
    , m_programmordner(programmordner)
    , m_meldungen(meldungen)
    , m_options(std::make_unique<clsOptions>(programmordner))
    , m_kartenDef(m_options.get())
{
}

clsApp::~clsApp()
{
    Quit();
}

bool clsApp::KarteLadenWennNoetig()
{
    if (m_kartenDef.Count() == 0) {
        // Runs only while no map definition exists; later calls return the outcome of the last
        // attempt. Progress is sent through LoadKarte.
        m_karteGeladen = KarteLaden(m_programmordner, m_grundkarte, m_kartenDef, m_meldungen,
                                    [this](double p) { emit LoadKarte(p); });
    }
    return m_karteGeladen;
}

clsDokumente& clsApp::Dokumente()
{
    KarteLadenWennNoetig();
    if (!m_dokumente)
        m_dokumente = std::make_unique<clsDokumente>(*this);
    return *m_dokumente;
}

void clsApp::SetActiveDokument(clsDokument* dok)
{
    m_activeText = nullptr;
    if (!dok || !m_dokumente) {
        m_activeDokument = nullptr;
        m_activeKarte = nullptr;
        return;
    }
    // The active document becomes the collection's entry of that name, not the pointer passed in;
    // when there is no such entry, the active map is cleared as well.
    m_activeDokument = m_dokumente->Item(dok->Name);
    if (!m_activeDokument)
        m_activeKarte = nullptr;
}

void clsApp::SetActiveKarte(clsKarte* karte)
{
    m_activeKarte = karte;
}

void clsApp::SetActiveText(clsText* text)
{
    m_activeText = text;
}

int clsApp::LandDefault() const
{
    const int k = m_kartenDef.index(m_options->LandDefault);
    return k == 0 ? 1 : k;
}

void clsApp::Quit()
{
    if (m_dokumente) {
        while (m_dokumente->Count() > 0)
            m_dokumente->Remove(1);
        m_dokumente.reset();
    }
    m_activeDokument = nullptr;
    m_activeKarte = nullptr;
    m_activeText = nullptr;
    m_kartenDef.Clear();
}
