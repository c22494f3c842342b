#pragma once
// What the model sees of the application: program folder, settings, country
// list, base map, the message interface, the active document, map view and
// text, and the progress events. The application object (application/clsApp)
// is one; it owns the open documents and answers the two requests on them,
// so that the model never includes the layer above it.

#include "core/Einstellungen.h"
#include "core/clsOptions.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class Meldungen;
class clsDokument;
class clsKarte;
class clsText;
struct Flaechenindex;
struct ZeichenHaken;

class Programmumgebung : public QObject
{
    Q_OBJECT
public:
    // programmordner holds the base-map files; meldungen answers the
    // model's questions (it must outlive this object). The settings are
    // read now (a null store keeps them in memory only).
    Programmumgebung(const QString& programmordner, Meldungen& meldungen, std::unique_ptr<Einstellungen> einstellungen,
                     QObject* parent = nullptr);
    ~Programmumgebung() override;

    clsOptions& Options() { return *m_options; }
    const clsOptions& Options() const { return *m_options; }
    // The settings store behind the options, also for the recent-file list,
    // tips and search settings.
    Einstellungen& Einstellungsspeicher() { return *m_einstellungen; }
    clsKartenDef& KartenDef() { return m_kartenDef; }
    const clsKartenDef& KartenDef() const { return m_kartenDef; }
    clsGrundkarte& Grundkarte() { return m_grundkarte; }
    const clsGrundkarte& Grundkarte() const { return m_grundkarte; }
    // The message interface given to the constructor: a status or progress
    // window still open is closed before each message, so that no message
    // appears behind it.
    Meldungen& Meldung() { return *m_meldungVorn; }
    const QString& Programmordner() const { return m_programmordner; }

    // False when the last load of the base map failed (nplz.txt missing).
    bool KarteGeladen() const { return m_karteGeladen; }
    // The map file was read whole (a damaged one is read up to the damage).
    bool KarteHeil() const { return m_karteGeladen && m_karteHeil; }
    // Loads the base map when the country list is empty; returns KarteGeladen().
    bool KarteLadenWennNoetig();

    // A new document in the collection of open documents (see
    // clsDokumente::Add), and the removal of one by name.
    virtual clsDokument* DokumentAnlegen(bool neu, const QString& dateiname, bool* ganz = nullptr) = 0;
    virtual void DokumentEntfernen(const QString& name) = 0;

    clsDokument* ActiveDokument() const { return m_activeDokument; }
    // Makes the document of that name active (null clears document, map view
    // and text) and chooses its active map view: map view 1 in the normal
    // view; in the page layout the current one when it belongs to the
    // document, else map view 2 when there is one. The application object
    // answers these three, as it owns the open documents.
    virtual void SetActiveDokument(clsDokument* dok) = 0;
    // Read-only: the document's operations change it.
    const clsKarte* ActiveKarte() const { return m_activeKarte; }
    // The map view (text) of the active document with the same name becomes
    // active; null, or a name the active document does not have, clears it.
    virtual void SetActiveKarte(const clsKarte* karte) = 0;
    // Read-only: the document's operations change it.
    const clsText* ActiveText() const { return m_activeText; }
    virtual void SetActiveText(const clsText* text) = 0;

    // True when a printer is installed.
    bool MitDrucker() const;

    // Landindex of the default-country setting; 1 when it names no country.
    int LandDefault() const;

    // What the layers above keep once per application, held here so that
    // it goes with this object and every part reaches the same one:
    // functions that prepare every new document before a template or file
    // is read into it (files/Dokumentdatei.h), the drawing steps of all
    // pictures (flags/FahnenZeichnen.h: FahnenHaken) and the folded names
    // of the base map for the search (document/Suche.h).
    void DokumentvorbereitungAnmelden(std::function<void(clsDokument&)> vorbereitung);
    const std::vector<std::function<void(clsDokument&)>>& Dokumentvorbereitungen() const { return m_vorbereitungen; }
    std::shared_ptr<ZeichenHaken>& Zeichenhaken() { return m_zeichenhaken; }
    std::shared_ptr<Flaechenindex>& Suchindex() { return m_suchindex; }

    void EventWait(const QString& message) { emit Wait(message); }
    void EventVorMeldung() { emit VorMeldung(); }
    void EventPrintKarte(int seite, int copie) { emit PrintKarte(seite, copie); }
    void EventGrenzenbilden(const QString& message, double progress) { emit GrenzenBilden(message, progress); }

signals:
    void LoadKarte(double progress);
    void Wait(const QString& message);
    void PrintKarte(int seite, int copie);
    void GrenzenBilden(const QString& message, double progress);
    // A message or question is about to be shown: a status or progress
    // window still open closes first.
    void VorMeldung();

protected:
    // What SetActiveDokument, SetActiveKarte and SetActiveText chose.
    void AktiveSetzen(clsDokument* dok, const clsKarte* karte, const clsText* text);
    // Stores the settings, clears the active objects and the country list.
    void Beenden();

private:
    QString m_programmordner;
    Meldungen& m_meldungen;
    std::unique_ptr<Meldungen> m_meldungVorn;
    std::unique_ptr<Einstellungen> m_einstellungen;
    std::unique_ptr<clsOptions> m_options;
    clsKartenDef m_kartenDef;
    clsGrundkarte m_grundkarte;
    bool m_karteGeladen = false;
    bool m_karteHeil = false;
    clsDokument* m_activeDokument = nullptr;
    const clsKarte* m_activeKarte = nullptr;
    const clsText* m_activeText = nullptr;
    std::vector<std::function<void(clsDokument&)>> m_vorbereitungen;
    std::shared_ptr<ZeichenHaken> m_zeichenhaken;
    std::shared_ptr<Flaechenindex> m_suchindex;
};
