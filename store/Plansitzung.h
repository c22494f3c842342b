#pragma once
// A document on a plan of the shared plan store: every edit goes to the
// store when its step closes (no saving needed), the other planners'
// edits come in through the server's notifications and are read into the
// document (map, balance table and comparison follow its reports), undo
// takes back one's own edits as new edits, and a territory being edited
// is held for this planner.
//
// When the connection drops the document goes on locally; its edits are
// sent on reconnect unless others changed the same territories meanwhile,
// in which case they are kept as a variant of the plan ("Offline-Änderungen")
// and the document shows the store's plan.

#include "files/clsVerlauf.h"
#include "store/Planabgleich.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <map>
#include <memory>

class Meldungen;
class Programmumgebung;
class QSocketNotifier;
class clsDokument;

class Plansitzung : public QObject, public Verlaufsabgleich
{
    Q_OBJECT
public:
    // Opens a plan as a new document of the application; nullptr with a
    // message. The caller activates it.
    static clsDokument* Oeffnen(Programmumgebung& app, const QString& adresse, const QString& wer,
                                Meldungen& meldungen);
    // Uploads a document as a new plan and keeps it on the plan from now
    // on; nullptr with a message (the document stays as it was).
    static Plansitzung* Hochladen(clsDokument& dok, const QString& adresse, const QString& wer, Meldungen& meldungen);
    // The session of a document on a plan, or nullptr.
    static Plansitzung* Von(clsDokument& dok);

    ~Plansitzung() override;

    Planabgleich& Abgleich() { return *m_abgleich; }
    const Planadresse& Adresse() const { return m_abgleich->Adresse(); }
    bool Online() const { return m_online; }

    // Reads what the server sent and applies the others' edits now (the
    // program does this whenever the connection has news).
    void Empfangen();
    // Territories (hold keys) other planners hold, with their names.
    const std::map<int, QString>& FremdeHalte() const { return m_fremdeHalte; }
    // Releases this planner's holds.
    void Freigeben();
    // Holds unused for this long are released (milliseconds).
    void HaltedauerSetzen(int ms) { m_haltedauer = ms; }
    // Tries to connect again now (otherwise every few seconds while offline).
    void Wiederverbinden();

    // Verlaufsabgleich
    bool Schritt(const QString& name, const std::vector<Aenderungsart>& arten, const DokumentTextteile& alt,
                 const DokumentTextteile& neu) override;
    QStringList RueckgaengigNamen() const override;
    QStringList WiederholenNamen() const override;
    std::optional<std::pair<DokumentTextteile, QString>> Rueckgaengig(const DokumentTextteile& jetzt) override;
    std::optional<std::pair<DokumentTextteile, QString>> Wiederholen(const DokumentTextteile& jetzt) override;

signals:
    // Another planner's edit was read into the document.
    void FremdeAenderung(const QString& wer, const QString& was);
    void HalteGeaendert();
    // The connection dropped or came back; a note for the planner.
    void VerbindungGeaendert(bool online, const QString& hinweis);

private:
    Plansitzung(clsDokument& dok, std::unique_ptr<Planabgleich> abgleich);
    static Plansitzung* Anbinden(clsDokument& dok, std::unique_ptr<Planabgleich> abgleich);
    // The present text with edits applied (only the parts they touch).
    DokumentTextteile MitAenderungen(const DokumentTextteile& jetzt,
                                     const std::vector<const Planaenderung*>& aenderungen) const;
    void Anwenden(const std::vector<Planabgleich::Empfangen>& liste);
    void Offline();
    void HalteAbfragen();
    void GespeichertMelden();
    void NachrichtenPruefen();
    void HalteAufraeumen();
    std::optional<std::pair<DokumentTextteile, QString>> Zurueck(bool rueckgaengig, const DokumentTextteile& jetzt);

    clsDokument& m_dok;
    std::unique_ptr<Planabgleich> m_abgleich;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_takt;
    bool m_online = true;
    int m_haltedauer = 120000;
    std::map<int, QString> m_fremdeHalte;
    std::map<int, qint64> m_haltZuletzt; // own hold -> last use (ms since epoch)
    qint64 m_letzteWiederverbindung = 0;
};
