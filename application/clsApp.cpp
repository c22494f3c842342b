/*
 * Implements the application root on top of Programmumgebung. It owns the document collection,
 * which Dokumente creates on first use after the base map is loaded. Requests to activate a
 * document, map or text each end in one AktiveSetzen call, with the objects looked up in the
 * active document. Quit closes the documents one by one, so each removal can clear the active
 * document, and then calls Beenden.
 */
#include "application/clsApp.h"

#include "document/clsDokument.h"
#include "document/clsKarte.h"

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
    // After an earlier Quit, m_dokumente is null, so only Beenden runs again.
    Quit();
}

clsDokumente& clsApp::Dokumente()
{
    // The base map is loaded before the collection exists.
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

void clsApp::SetActiveDokument(clsDokument* dok)
{
    // Looking the document up by name means a pointer that is not in the collection activates
    // nothing.
    clsDokument* aktiv = dok ? OffenesDokument(dok->Name()) : nullptr;
    if (!aktiv) {
        AktiveSetzen(nullptr, nullptr, nullptr);
        return;
    }
    const clsKarten& karten = aktiv->Karten();
    const clsKarte* karte = ActiveKarte();
    // A normal view takes the first map. Otherwise the active map is kept if it belongs to this
    // document, else the second map, or none when there are fewer than two.
    if (aktiv->View().Typ() == clsView::kNormal) {
        karte = karten.Item(1);
    } else if (!(karte && karte->Dokument() == aktiv)) {
        // Page layout: a map view of another document must not stay active.
        karte = karten.Count() >= 2 ? karten.Item(2) : nullptr;
    }
    AktiveSetzen(aktiv, karte, nullptr);
}

void clsApp::SetActiveKarte(const clsKarte* karte)
{
    clsDokument* aktiv = ActiveDokument();
    // The map is taken by name from the active document; the active text is kept.
    AktiveSetzen(aktiv, (karte && aktiv) ? aktiv->Karten().Item(karte->Name()) : nullptr, ActiveText());
}

void clsApp::SetActiveText(const clsText* text)
{
    clsDokument* aktiv = ActiveDokument();
    AktiveSetzen(aktiv, ActiveKarte(), (text && aktiv) ? aktiv->Texte().Item(text->Name()) : nullptr);
}

void clsApp::Quit()
{
    if (m_dokumente) {
        // Always removing position 1 empties the collection, whatever its size.
        while (m_dokumente->Count() > 0)
            m_dokumente->Remove(1);
        m_dokumente.reset();
    }
    Beenden();
}
