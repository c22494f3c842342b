#pragma once
// The root of the object model: the program environment the model sees
// (settings, country list, base map, active document, progress events) and
// the open documents. Progress from deep inside the model reaches the window
// through its signals.

#include "application/clsDokumente.h"
#include "document/Programmumgebung.h"

#include <QString>
#include <memory>

class clsApp : public Programmumgebung
{
    Q_OBJECT
public:
    // programmordner holds the base-map files; meldungen answers the
    // model's questions (it must outlive the application object). The
    // settings live in memory only: nothing is read or stored.
    clsApp(const QString& programmordner, Meldungen& meldungen, QObject* parent = nullptr);
    // The same with a settings store (Einstellungen::Benutzer() for the
    // user's settings, a file for tests): the settings are read now and
    // stored by Quit().
    clsApp(const QString& programmordner, Meldungen& meldungen, std::unique_ptr<Einstellungen> einstellungen,
           QObject* parent = nullptr);
    ~clsApp() override;

    // The open documents; the first request loads the base map.
    clsDokumente& Dokumente();

    clsDokument* DokumentAnlegen(bool neu, const QString& dateiname, bool* ganz = nullptr) override;
    void DokumentEntfernen(const QString& name) override;
    void SetActiveDokument(clsDokument* dok) override;
    void SetActiveKarte(const clsKarte* karte) override;
    void SetActiveText(const clsText* text) override;

    // Releases the documents, stores the settings and clears the country list.
    void Quit();

private:
    // The open document of that name; null when none.
    clsDokument* OffenesDokument(const QString& name) const;

    std::unique_ptr<clsDokumente> m_dokumente;
};
