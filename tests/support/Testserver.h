#pragma once
// A throwaway PostgreSQL server for the tests: a new cluster in a temporary
// folder, on a free local port, started on first use and stopped when the
// test program ends. Under root it runs as the system user "postgres" (the
// server refuses to run as root). The database "mapora" is set up with the
// program's own schema steps.

#include <QString>

class Testserver
{
public:
    // The one server of this test program; Laeuft() false when it could not
    // start (Grund() tells why).
    static Testserver& Instanz();

    bool Laeuft() const { return m_port != 0; }
    QString Grund() const { return m_grund; }
    int Port() const { return m_port; }
    // A connection string for the database as the administrator, or as the
    // given role (created with LOGIN on demand by Rolle()).
    QString Adresse(const QString& datenbank = QStringLiteral("mapora"), const QString& rolle = QString()) const;
    // A plan address "postgresql://...?plan=name".
    QString Planadresse(const QString& plan) const;
    // Creates a login role that belongs to the given group role.
    bool Rolle(const QString& name, const QString& gruppe);
    // A new, empty database (already set up with the schema when einrichten).
    QString NeueDatenbank(const QString& name, bool einrichten = true);
    // The folder of the server's data and socket.
    QString Ordner() const { return m_ordner; }

    ~Testserver();

private:
    Testserver();
    bool Starten();
    QString m_ordner;
    QString m_bin;
    QString m_grund;
    int m_port = 0;
};

// Skips the test when no server could be started (the reason is printed).
#define MAPORA_TESTSERVER_ODER_UEBERSPRINGEN()                                                                         \
    do {                                                                                                               \
        if (!Testserver::Instanz().Laeuft())                                                                           \
            GTEST_FAIL() << "Kein Testserver: " << Testserver::Instanz().Grund().toStdString();                        \
    } while (false)
