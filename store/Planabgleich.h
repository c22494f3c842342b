#pragma once
// One program's side of a plan in the shared store, without any window or
// document: the plan as this program knows it, its own edits sent as they
// are made (with the holds they need), the others' edits received and
// applied, and its own undo history, whose steps go to the store as new
// edits.
//
// Edits meet in the store's order: each has a number, and an entry (or a
// postal code) keeps the value of the edit with the highest number that
// wrote it, whatever order a program learns of them in. So every program
// ends with the same plan as the store.

#include "store/Planablage.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class Planabgleich
{
public:
    // Connects as `wer`, loads the plan and listens to its edits; nullptr
    // with a German message.
    static std::unique_ptr<Planabgleich> Verbinden(const Planadresse& adresse, const QString& wer, QString* fehler);
    // Creates the plan from a state first; fails when the name is taken.
    static std::unique_ptr<Planabgleich> Anlegen(const Planadresse& adresse, const QString& wer, const Planstand& stand,
                                                 const QStringList& laender, QString* fehler);

    const Planstand& Stand() const { return m_stand; }
    const QStringList& Laender() const { return m_laender; }
    DokumentTextteile Text() const { return m_stand.Text(m_laender); }
    int Plan() const { return m_plan; }
    const Planadresse& Adresse() const { return m_adresse; }
    Planablage& Ablage() { return *m_ablage; }
    // Whether the connection is up.
    bool Verbunden() const;

    enum class Ergebnis {
        Gesendet,
        Besetzt,  // a territory it needs is held by another planner: nothing sent
        Veraltet, // another planner changed an entry it changes meanwhile: nothing sent
        Offline,  // the connection broke: kept for sending on reconnect
        Fehler,
    };
    // An own edit, already made in the program. Besetzt names the holders
    // in meldung, Veraltet what another planner changed first; nothing is
    // then changed here and the caller takes the edit back (and fetches the
    // news).
    Ergebnis Senden(const Planaenderung& aenderung, const QString& art, const QString& name, QString* meldung);

    struct Empfangen
    {
        qint64 Stand = 0;
        QString Wer;
        QString Name;
        Planaenderung Aenderung; // what changed here (filtered by the order of the store)
    };
    // Reads the server's notifications and fetches the others' edits made
    // since the last call; they are applied to Stand() and returned in
    // order. nullopt when the connection broke.
    std::optional<std::vector<Empfangen>> Abholen(QString* fehler);
    // The socket to watch (or -1), and whether holds changed since asked.
    int Socket() const;
    bool HalteGeaendert();

    // Own undo history: names of the steps (oldest first).
    QStringList RueckgaengigNamen() const;
    QStringList WiederholenNamen() const;
    // Takes back the last own edit (or does it again) as a new edit; what
    // it changed is returned for the program to apply, nullopt when there
    // is nothing or it could not be sent (meldung says why).
    std::optional<Planaenderung> Rueckgaengig(QString* meldung);
    std::optional<Planaenderung> Wiederholen(QString* meldung);

    // Holds: those of other planners (key, name); own holds; release.
    std::map<int, QString> FremdeHalte();
    std::vector<int> EigeneHalte() const;
    void AlleFreigeben();

    // ---- offline ----------------------------------------------------------
    // The own edits not yet in the store.
    size_t Ausstehend() const { return m_ausstehend.size(); }
    enum class Wiederverbindung {
        Fehlgeschlagen, // still no connection
        Gesendet,       // the own edits went to the store after the others'
        Konflikt,       // others changed the same territories: nothing sent
    };
    // Tries to connect again. On Konflikt the others' edits are applied and
    // returned in `empfangen` and `eigene` holds the own edits (as one edit
    // on the new state) for the caller to offer as a variant.
    Wiederverbindung Wiederverbinden(std::vector<Empfangen>* empfangen, Planaenderung* eigene, QString* fehler);

    ~Planabgleich();

private:
    Planabgleich() = default;
    bool Einrichten(QString* fehler);
    // Applies an edit of number nr as far as no later edit wrote the same
    // entries; returns what changed.
    Planaenderung Einspielen(const Planaenderung& a, qint64 nr);
    void StaendeSetzen(const Planaenderung& a, qint64 nr);
    // The others' edits of a fetched list applied (own ones skipped); what
    // each changed here.
    std::vector<Empfangen> AlleEinspielen(const std::vector<Gespeicherteaenderung>& neu);
    // The part of a taking-back that still finds the values the edit left.
    Planaenderung NochGueltig(const Planaenderung& a) const;
    std::optional<Planaenderung> Zuruecknehmen(std::deque<std::pair<Planaenderung, QString>>& von,
                                               std::deque<std::pair<Planaenderung, QString>>& nach,
                                               const QString& praefix, QString* meldung);
    Ergebnis Uebertragen(const Planaenderung& aenderung, const QString& art, const QString& name, QString* meldung);

    Planadresse m_adresse;
    QString m_wer;
    std::unique_ptr<Planablage> m_ablage;
    int m_plan = 0;
    Planstand m_stand;
    QStringList m_laender;
    qint64 m_abgeholt = 0;        // edits up to this number are known here
    std::set<qint64> m_eigeneNrn; // own edits after m_abgeholt
    std::map<QByteArray, qint64> m_eintragStand;
    std::map<QByteArray, std::vector<qint64>> m_plzStand;
    std::deque<std::pair<Planaenderung, QString>> m_rueckgaengig;
    std::deque<std::pair<Planaenderung, QString>> m_wiederholen;
    bool m_halteGeaendert = false;
    struct Offen
    {
        Planaenderung Aenderung;
        QString Art;
        QString Name;
    };
    std::vector<Offen> m_ausstehend;
};
