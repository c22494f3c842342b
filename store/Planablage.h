#pragma once
// The shared plan store on a PostgreSQL server: plans with their keyed
// entries and postal-code assignment, every edit as a numbered record of
// who, when, what kind and what it changed (enough to apply it again or to
// take it back), notifications to the other programs on a plan, and holds
// on territories as session locks of the server (a program that dies frees
// its territories with its connection).
//
// Every statement takes its values as parameters. The schema ("mapora") is
// created and brought up to date by Einrichten, in numbered steps.

#include "store/Planstand.h"
#include "store/Pgverbindung.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// "postgresql://host/datenbank?plan=Name": the server, the database and the
// plan. Any other query items (sslmode, port, ...) stay libpq's.
struct Planadresse
{
    QString Verbindung; // for libpq, without the plan
    QString Plan;

    static bool Ist(const QString& text);
    // nullopt with a German message when the address has no plan or is not a
    // PostgreSQL address.
    static std::optional<Planadresse> Lesen(const QString& text, QString* fehler);
    // The address with the plan, as the title bar shows it (no password).
    QString Text() const;
};

struct Planinfo
{
    QString Name;
    qint64 Stand = 0;
    QDateTime Angelegt;
    QString AngelegtVon;
    QStringList Bearbeiter; // the planners who have it open now
};

struct Gespeicherteaenderung
{
    qint64 Stand = 0;
    QString Wer;
    QDateTime Wann;
    QString Art;  // the kind's token ("gebietszuordnung", ...)
    QString Name; // as the planner's undo history named it
    std::vector<int> Gebiete;
    Planaenderung Aenderung;
};

// Which part of a plan a hold covers: a territory (its number) or a unit of
// a level (level 2 and up, unit number).
int HalteSchluessel(int ebene, int nr);

class Planablage
{
public:
    // The schema version this program writes.
    static int SchemaVersion();
    // Creates or upgrades the schema and the roles "mapora_planer" (read and
    // write) and "mapora_leser" (read only). False with the message.
    static bool Einrichten(const QString& verbindung, QString* fehler, int* version = nullptr);

    // Connects as planner `wer`; nullptr with a German message when the
    // server cannot be reached or the database is not set up for Mapora.
    static std::unique_ptr<Planablage> Oeffnen(const QString& verbindung, const QString& wer, QString* fehler);

    Pgverbindung& Verbindung() { return *m_db; }
    const QString& Wer() const { return m_wer; }

    std::optional<std::vector<Planinfo>> Plaene(QString* fehler);
    // A new plan from a state; false when the name is taken (with a message).
    bool Anlegen(const QString& name, const Planstand& stand, const QStringList& laender, int* plan, qint64* planStand,
                 QString* fehler);
    // The plan's present state, its number and the number of its last edit.
    bool Laden(const QString& name, Planstand& stand, QStringList& laender, int* plan, qint64* planStand,
               QString* fehler);
    // Stores one edit in one transaction and tells the others; its number,
    // or nullopt with a message (the store is then unchanged). Every entry
    // of the edit must hold its "Alt" text in the store; otherwise nothing
    // is stored and Konflikt() names the first that does not.
    std::optional<qint64> Uebertragen(int plan, const Planaenderung& aenderung, const QString& art, const QString& name,
                                      QString* fehler);
    // The edits after `seit`, in order.
    std::optional<std::vector<Gespeicherteaenderung>> Abholen(int plan, qint64 seit, QString* fehler,
                                                              bool mitInhalt = true);
    // The state after edit `bis` (the history read backwards from the present).
    std::optional<Planstand> StandNach(int plan, qint64 bis, QString* fehler);

    // Notifications of the plan's edits from now on; marks this program as
    // one of the plan's planners.
    bool Teilnehmen(int plan, QString* fehler);
    static QString Kanal(int plan);

    // Holds: all of the keys or none. besetzt gets those held by others.
    bool Halten(int plan, const std::vector<int>& schluessel, std::vector<int>* besetzt);
    void Freigeben(int plan, const std::vector<int>& schluessel);
    // Every hold on the plan with its holder's name; own holds included.
    std::map<int, QString> Gehalten(int plan);
    std::vector<int> EigeneHalte(int plan) const;
    // The entry that stopped the last Uebertragen (empty: none did).
    const QByteArray& Konflikt() const { return m_konflikt; }

private:
    Planablage(std::unique_ptr<Pgverbindung> db, const QString& wer);
    std::unique_ptr<Pgverbindung> m_db;
    QString m_wer;
    std::map<int, std::vector<int>> m_halte; // plan -> own held keys
    QByteArray m_konflikt;
};
