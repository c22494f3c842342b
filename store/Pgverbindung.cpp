/*
 * Wraps libpq. Pgergebnis owns one result and frees it when destroyed or overwritten, and a move
 * leaves the source empty. Pgverbindung owns the connection and passes every result through
 * Pruefen. On failure Pruefen stores the message and SQLSTATE. It then either hands the result to
 * the caller's Pgergebnis or frees it. Results are requested in text form, so numbers and bytea
 * values are parsed from text on reading.
 */
#include "store/Pgverbindung.h"

#include <QCoreApplication>
#include <libpq-fe.h>
#include <utility>

Pgergebnis::Pgergebnis(pg_result* r)
    : m_r(r)
{
}

// The source is left without a result, so only one of the two objects frees it.
Pgergebnis::Pgergebnis(Pgergebnis&& o) noexcept
    : m_r(std::exchange(o.m_r, nullptr))
{
}

Pgergebnis& Pgergebnis::operator=(Pgergebnis&& o) noexcept
{
    // The guard keeps self-assignment from freeing the result it is about to keep.
    if (this != &o) {
        if (m_r)
            PQclear(m_r);
        m_r = std::exchange(o.m_r, nullptr);
    }
    return *this;
}

Pgergebnis::~Pgergebnis()
{
    if (m_r)
        PQclear(m_r);
}

int Pgergebnis::Zeilen() const
{
    // An empty object counts as zero rows, so loops over Zeilen() need no separate check.
    return m_r ? PQntuples(m_r) : 0;
}

bool Pgergebnis::Null(int zeile, int spalte) const
{
    // A missing result or a row or column past the end reads as NULL, and so Roh, Text and Zahl
    // give empty or zero values.
    return !m_r || zeile >= PQntuples(m_r) || spalte >= PQnfields(m_r) || PQgetisnull(m_r, zeile, spalte);
}

QByteArray Pgergebnis::Roh(int zeile, int spalte) const
{
    if (Null(zeile, spalte))
        return {};
    // Copied with its length, so bytes after an embedded zero are kept.
    return QByteArray(PQgetvalue(m_r, zeile, spalte), PQgetlength(m_r, zeile, spalte));
}

QString Pgergebnis::Text(int zeile, int spalte) const
{
    return QString::fromUtf8(Roh(zeile, spalte));
}

qint64 Pgergebnis::Zahl(int zeile, int spalte) const
{
    // Parsed from text, so a NULL or non-numeric value gives 0: "42" gives 42.
    return Roh(zeile, spalte).toLongLong();
}

QByteArray Pgergebnis::Bytes(int zeile, int spalte) const
{
    const QByteArray roh = Roh(zeile, spalte);
    // A value without the hex prefix, NULL included, gives empty bytes. "\x0a1b" gives the two
    // bytes 0x0a and 0x1b.
    if (!roh.startsWith("\\x"))
        return {};
    return QByteArray::fromHex(roh.mid(2));
}

std::unique_ptr<Pgverbindung> Pgverbindung::Verbinden(const QString& verbindung, const QString& anwendung,
                                                      QString* fehler)
{
    const QByteArray dbname = verbindung.toUtf8();
    const QByteArray name = anwendung.toUtf8();
    // expand_dbname: the database name may be a whole URI or key=value list.
    const char* schluessel[] = {"dbname", "application_name", "client_encoding", "connect_timeout", nullptr};
    const char* werte[] = {dbname.constData(), name.constData(), "UTF8", "10", nullptr};
    // The last argument set to 1 lets the dbname value be a whole connection string. The other
    // keys add the session name, UTF-8 client encoding and a 10-second connection timeout.
    pg_conn* c = PQconnectdbParams(schluessel, werte, 1);
    // A failed attempt still returns a connection object that carries the message and must be
    // finished. Only a null return has no message of its own.
    if (!c || PQstatus(c) != CONNECTION_OK) {
        if (fehler) {
            *fehler = c ? QString::fromUtf8(PQerrorMessage(c)).trimmed()
                        : QCoreApplication::translate("Pgverbindung", "Kein Speicher für die Verbindung.");
        }
        if (c)
            PQfinish(c);
        return nullptr;
    }
    return std::unique_ptr<Pgverbindung>(new Pgverbindung(c));
}

Pgverbindung::Pgverbindung(pg_conn* c)
    : m_c(c)
{
    // Server notices (such as "relation exists, skipping") are no errors.
    PQsetNoticeProcessor(
        c, [](void*, const char*) {}, nullptr);
}

Pgverbindung::~Pgverbindung()
{
    if (m_c)
        PQfinish(m_c);
}

bool Pgverbindung::Pruefen(pg_result* r, Pgergebnis* ergebnis)
{
    // A missing result counts as a fatal error, and the text is then taken from the connection.
    // COPY_IN counts as success so that Kopieren's opening COPY passes.
    const ExecStatusType s = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    const bool ok = s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK || s == PGRES_COPY_IN;
    // Fehler() and SqlZustand() change only on failure, so they keep the last failure until the
    // next one.
    if (!ok) {
        m_fehler = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(m_c)).trimmed();
        if (m_fehler.isEmpty())
            m_fehler = QString::fromUtf8(PQerrorMessage(m_c)).trimmed();
        const char* z = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        m_zustand = z ? QByteArray(z) : QByteArray();
    }
    // The result is handed over only on success and only when the caller asked for it. In every
    // other case it is freed here.
    if (ergebnis && ok)
        *ergebnis = Pgergebnis(r);
    else if (r)
        PQclear(r);
    return ok;
}

bool Pgverbindung::Ausfuehren(const char* sql, const std::vector<Pgwert>& werte, Pgergebnis* ergebnis)
{
    std::vector<const char*> zeiger;
    std::vector<int> laengen;
    std::vector<int> formate;
    zeiger.reserve(werte.size());
    for (const Pgwert& w : werte) {
        // A null pointer sends SQL NULL. Format 1 marks a binary value such as bytea, and text
        // values are sent with format 0.
        zeiger.push_back(w.IstNull ? nullptr : w.Wert.constData());
        laengen.push_back(static_cast<int>(w.Wert.size()));
        formate.push_back(w.Binaer ? 1 : 0);
    }
    // With no type array the server infers each parameter's type. The final 0 asks for text
    // results, the form Pgergebnis parses.
    pg_result* r = PQexecParams(m_c, sql, static_cast<int>(werte.size()), nullptr, zeiger.data(), laengen.data(),
                                formate.data(), 0);
    return Pruefen(r, ergebnis);
}

bool Pgverbindung::Skript(const QByteArray& sql)
{
    pg_result* r = PQexec(m_c, sql.constData());
    // PQexec returns the last statement's result; an error stops the script.
    return Pruefen(r, nullptr);
}

bool Pgverbindung::Kopieren(const char* sql, const QByteArray& daten)
{
    // The statement must put the connection into COPY_IN, which Pruefen accepts. Only then may
    // data be sent.
    if (!Pruefen(PQexec(m_c, sql), nullptr))
        return false;
    // The whole buffer goes in one call and the copy is ended at once.
    if (PQputCopyData(m_c, daten.constData(), static_cast<int>(daten.size())) != 1 || PQputCopyEnd(m_c, nullptr) != 1) {
        m_fehler = QString::fromUtf8(PQerrorMessage(m_c)).trimmed();
        return false;
    }
    bool ok = true;
    // Every pending result is drained even after a failure, so the connection is free for the next
    // statement. ok stays false once any result failed.
    while (pg_result* r = PQgetResult(m_c))
        ok = Pruefen(r, nullptr) && ok;
    return ok;
}

bool Pgverbindung::Verbunden() const
{
    return m_c && PQstatus(m_c) == CONNECTION_OK;
}

int Pgverbindung::Socket() const
{
    return m_c ? PQsocket(m_c) : -1;
}

std::vector<Pgnachricht> Pgverbindung::Nachrichten()
{
    std::vector<Pgnachricht> liste;
    if (!m_c)
        return liste;
    // Pending input is read first, so that notifications already sent by the server are parsed.
    // Each one is freed after it is copied.
    PQconsumeInput(m_c);
    while (PGnotify* n = PQnotifies(m_c)) {
        liste.push_back({QString::fromUtf8(n->relname), QString::fromUtf8(n->extra), n->be_pid});
        PQfreemem(n);
    }
    return liste;
}

int Pgverbindung::ServerPid() const
{
    return m_c ? PQbackendPID(m_c) : 0;
}

bool Pgverbindung::Verschluesselt() const
{
    return m_c && PQsslInUse(m_c);
}

QByteArray PgBezeichner(const QByteArray& name)
{
    // Embedded quotes are doubled: a"b becomes "a""b".
    QByteArray q = name;
    q.replace('"', "\"\"");
    return '"' + q + '"';
}
