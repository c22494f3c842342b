#include "application/clsApp.h"

#include "document/clsDokument.h"

clsApp::clsApp(const QString& programmordner, Meldungen& meldungen, QObject* parent)
    : clsApp(programmordner, meldungen, Einstellungen::ImSpeicher(), parent)
{
}

clsApp::clsApp(const QString& programmordner, Meldungen& meldungen, std::unique_ptr<Einstellungen> einstellungen,
               QObject* parent)
    : Programmumgebung(programmordner, meldungen, std::move(einstellungen), parent)
{
}

clsApp::~clsApp()
{
    Quit();
}

clsDokumente& clsApp::Dokumente()
{
    KarteLadenWennNoetig();
    if (!m_dokumente)
        m_dokumente = std::make_unique<clsDokumente>(*this);
    return *m_dokumente;
}

clsDokument* clsApp::DokumentAnlegen(bool neu, const QString& dateiname, bool* ganz)
{
    return Dokumente().Add(neu, dateiname, ganz);
}

void clsApp::DokumentEntfernen(const QString& name)
{
    if (m_dokumente)
        m_dokumente->Remove(name);
}

clsDokument* clsApp::OffenesDokument(const QString& name) const
{
    return m_dokumente ? m_dokumente->Item(name) : nullptr;
}

void clsApp::Quit()
{
    if (m_dokumente) {
        while (m_dokumente->Count() > 0)
            m_dokumente->Remove(1);
        m_dokumente.reset();
    }
    Beenden();
}
