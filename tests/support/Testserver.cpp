/*
 * Starts and manages a disposable PostgreSQL cluster for the test program. Instanz builds the
 * single server on first use. Starten finds the server binaries, makes a temporary folder, runs
 * initdb, starts the server on a probed local port and creates the "mapora" database, storing the
 * reason for any failure in m_grund. Adresse and Planadresse build connection strings from m_port,
 * NeueDatenbank and Rolle work through a connection to the "postgres" database, and the destructor
 * stops the server and deletes its folder when the program ends.
 */
#include "support/Testserver.h"

#include "store/Planablage.h"
#include "store/Pgverbindung.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrl>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Superuser name given to initdb, and the role Adresse uses when none is asked for.
const QString kAdmin = QStringLiteral("mapora_admin");

bool AlsRoot()
{
    return geteuid() == 0;
}

// Runs a server program, as "postgres" under root.
bool Ausfuehren(const QString& programm, const QStringList& argumente, QString* ausgabe)
{
    QProcess p;
    // Under root the command is wrapped as "runuser -u postgres -- programm args", so the server
    // tools run as that user.
    if (AlsRoot())
        p.start(QStringLiteral("runuser"),
                QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), programm}
                    + argumente);
    else
        p.start(programm, argumente);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Allows up to 10 s to start and 120 s to finish. On either failure the output is the program
    // name with Qt's error text, and false is returned.
    if (!p.waitForStarted(10000) || !p.waitForFinished(120000)) {
        if (ausgabe)
            *ausgabe = programm + QStringLiteral(": ") + p.errorString();
        return false;
    }
    if (ausgabe)
        *ausgabe = QString::fromLocal8Bit(p.readAllStandardOutput());
    // Success needs a normal exit with code 0; a crash counts as failure.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

int FreierPort()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t laenge = sizeof a;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
        && getsockname(s, reinterpret_cast<sockaddr*>(&a), &laenge) == 0)
        port = ntohs(a.sin_port);
    close(s);
    return port;
}

QString Binaerordner()
{
    QProcess p;
    p.start(QStringLiteral("pg_config"), {QStringLiteral("--bindir")});
    // pg_config's folder counts only when it holds initdb. Otherwise the versioned folders under
    // /usr/lib/postgresql are tried in reverse name order.
    if (p.waitForFinished(10000) && p.exitCode() == 0) {
        const QString ordner = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
        if (QFile::exists(ordner + QStringLiteral("/initdb")))
            return ordner;
    }
    const QDir lib(QStringLiteral("/usr/lib/postgresql"));
    for (const QString& v : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed)) {
        if (QFile::exists(lib.filePath(v + QStringLiteral("/bin/initdb"))))
            return lib.filePath(v + QStringLiteral("/bin"));
    }
    return {};
}

} // namespace

Testserver& Testserver::Instanz()
{
    // A function-local static: built on the first call and destroyed when the test program ends,
    // which runs the destructor's shutdown.
    static Testserver server;
    return server;
}

Testserver::Testserver()
{
    // Starten can fail after a port was set, when the database could not be made. Zeroing m_port
    // makes Laeuft() false in every failure case.
    if (!Starten())
        m_port = 0;
}

bool Testserver::Starten()
{
    m_bin = Binaerordner();
    if (m_bin.isEmpty()) {
        m_grund = QStringLiteral("PostgreSQL ist nicht installiert (scripts/install-deps.sh).");
        return false;
    }
    // mkdtemp replaces the XXXXXX in this buffer in place, so vorlage then holds the real folder
    // name used below.
    char vorlage[] = "/tmp/mapora-pg-XXXXXX";
    if (!mkdtemp(vorlage)) {
        m_grund = QStringLiteral("Kein temporärer Ordner.");
        return false;
    }
    m_ordner = QString::fromLocal8Bit(vorlage);
    const QString daten = m_ordner + QStringLiteral("/daten");
    QDir().mkpath(daten);
    if (AlsRoot()) {
        const passwd* pw = getpwnam("postgres");
        if (!pw) {
            m_grund = QStringLiteral("Unter root braucht der Testserver den Benutzer \"postgres\".");
            return false;
        }
        // Both the folder and its data subfolder go to the postgres user, so initdb and the
        // server, run as that user, can write there.
        if (chown(vorlage, pw->pw_uid, pw->pw_gid) != 0
            || chown(QFile::encodeName(daten).constData(), pw->pw_uid, pw->pw_gid) != 0) {
            m_grund = QStringLiteral("Der Ordner des Testservers lässt sich nicht übergeben.");
            return false;
        }
    }
    QString ausgabe;
    // Trust authentication lets every local connection in without a password, which is why Adresse
    // holds none. The C locale keeps the cluster independent of the system locale.
    if (!Ausfuehren(m_bin + QStringLiteral("/initdb"),
                    {QStringLiteral("-D"), daten, QStringLiteral("-U"), kAdmin, QStringLiteral("-A"),
                     QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                     QStringLiteral("--locale=C"), QStringLiteral("--no-sync")},
                    &ausgabe)) {
        m_grund = QStringLiteral("initdb: ") + ausgabe;
        return false;
    }
    // Each try probes a fresh port, which is free only at the moment it is probed, so a failed
    // start is retried with another port, up to five times. m_grund keeps the last pg_ctl output.
    for (int versuch = 0; versuch < 5; ++versuch) {
        const int port = FreierPort();
        // -k puts the server's Unix socket into the temporary folder. fsync and the other
        // durability settings are off because the data is thrown away.
        const QString optionen = QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off "
                                                "-c synchronous_commit=off -c full_page_writes=off "
                                                "-c max_connections=200")
                                     .arg(port)
                                     .arg(m_ordner);
        if (Ausfuehren(m_bin + QStringLiteral("/pg_ctl"),
                       {QStringLiteral("-D"), daten, QStringLiteral("-o"), optionen, QStringLiteral("-l"),
                        m_ordner + QStringLiteral("/server.log"), QStringLiteral("-w"), QStringLiteral("-t"),
                        QStringLiteral("60"), QStringLiteral("start")},
                       &ausgabe)) {
            m_port = port;
            break;
        }
        m_grund = QStringLiteral("pg_ctl: ") + ausgabe;
    }
    if (m_port == 0)
        return false;
    // NeueDatenbank records its own reason in m_grund.
    if (NeueDatenbank(QStringLiteral("mapora")).isEmpty())
        return false;
    return true;
}

Testserver::~Testserver()
{
    if (m_port != 0) {
        // Immediate shutdown, waited for with -w, before the folder is removed.
        Ausfuehren(m_bin + QStringLiteral("/pg_ctl"),
                   {QStringLiteral("-D"), m_ordner + QStringLiteral("/daten"), QStringLiteral("-m"),
                    QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")},
                   nullptr);
    }
    if (!m_ordner.isEmpty())
        QDir(m_ordner).removeRecursively();
}

QString Testserver::Adresse(const QString& datenbank, const QString& rolle) const
{
    return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3")
        .arg(rolle.isEmpty() ? kAdmin : rolle)
        .arg(m_port)
        .arg(datenbank);
}

QString Testserver::Planadresse(const QString& plan) const
{
    // The plan name is percent-encoded, so "Plan A" becomes "Plan%20A".
    return Adresse() + QStringLiteral("?plan=") + QString::fromLatin1(QUrl::toPercentEncoding(plan));
}

QString Testserver::NeueDatenbank(const QString& name, bool einrichten)
{
    QString fehler;
    {
        // CREATE DATABASE is sent over a connection to the "postgres" database. The braces end
        // that connection before the new database is set up.
        std::unique_ptr<Pgverbindung> db = Pgverbindung::Verbinden(Adresse(QStringLiteral("postgres")),
                                                                   QStringLiteral("Test"), &fehler);
        if (!db || !db->Skript("CREATE DATABASE " + PgBezeichner(name.toUtf8()))) {
            m_grund = QStringLiteral("CREATE DATABASE: ") + (db ? db->Fehler() : fehler);
            return {};
        }
    }
    if (einrichten && !Planablage::Einrichten(Adresse(name), &fehler)) {
        m_grund = QStringLiteral("Einrichten: ") + fehler;
        return {};
    }
    return Adresse(name);
}

bool Testserver::Rolle(const QString& name, const QString& gruppe)
{
    QString fehler;
    std::unique_ptr<Pgverbindung> db = Pgverbindung::Verbinden(Adresse(QStringLiteral("postgres")),
                                                               QStringLiteral("Test"), &fehler);
    // Gives false when connecting or the script fails; unlike NeueDatenbank, it leaves m_grund
    // unchanged.
    return db
           && db->Skript("CREATE ROLE " + PgBezeichner(name.toUtf8()) + " LOGIN IN ROLE "
                         + PgBezeichner(gruppe.toUtf8()));
}
