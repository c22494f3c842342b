#pragma once
// One connection to a PostgreSQL server through libpq. Statements are sent
// with their values as parameters, never pasted into the SQL text. The
// connection string is libpq's (a URI or key=value pairs); passwords come
// from libpq's password and service files, never from the program.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

struct pg_conn;
struct pg_result;

// A parameter value: text (the server reads it as the parameter's type),
// binary (for bytea), or NULL.
struct Pgwert
{
    Pgwert() = default;
    Pgwert(const QByteArray& text)
        : Wert(text)
    {
    }
    Pgwert(const QString& text)
        : Wert(text.toUtf8())
    {
    }
    Pgwert(const char* text)
        : Wert(text)
    {
    }
    static Pgwert Zahl(qint64 n) { return Pgwert(QByteArray::number(n)); }
    static Pgwert Bytes(const QByteArray& daten)
    {
        Pgwert w(daten);
        w.Binaer = true;
        return w;
    }
    static Pgwert Null()
    {
        Pgwert w;
        w.IstNull = true;
        return w;
    }
    QByteArray Wert;
    bool Binaer = false;
    bool IstNull = false;
};

class Pgergebnis
{
public:
    Pgergebnis() = default;
    explicit Pgergebnis(pg_result* r);
    Pgergebnis(Pgergebnis&& o) noexcept;
    Pgergebnis& operator=(Pgergebnis&& o) noexcept;
    Pgergebnis(const Pgergebnis&) = delete;
    Pgergebnis& operator=(const Pgergebnis&) = delete;
    ~Pgergebnis();

    int Zeilen() const;
    bool Null(int zeile, int spalte) const;
    QByteArray Roh(int zeile, int spalte) const;
    QString Text(int zeile, int spalte) const;
    qint64 Zahl(int zeile, int spalte) const;
    // A bytea column in the text form ("\x" and hex digits).
    QByteArray Bytes(int zeile, int spalte) const;

private:
    pg_result* m_r = nullptr;
};

struct Pgnachricht
{
    QString Kanal;
    QString Inhalt;
    int Pid = 0;
};

class Pgverbindung
{
public:
    // Connects; nullptr with the server's message in fehler. anwendung names
    // the program's session on the server (others see it as the holder of a
    // territory).
    static std::unique_ptr<Pgverbindung> Verbinden(const QString& verbindung, const QString& anwendung,
                                                   QString* fehler);
    ~Pgverbindung();
    Pgverbindung(const Pgverbindung&) = delete;
    Pgverbindung& operator=(const Pgverbindung&) = delete;

    // Runs one statement; false when it failed (Fehler(), SqlZustand()).
    bool Ausfuehren(const char* sql, const std::vector<Pgwert>& werte = {}, Pgergebnis* ergebnis = nullptr);
    // Runs several statements without parameters (schema scripts).
    bool Skript(const QByteArray& sql);
    // COPY ... FROM STDIN with the data in COPY's text form.
    bool Kopieren(const char* sql, const QByteArray& daten);

    QString Fehler() const { return m_fehler; }
    QByteArray SqlZustand() const { return m_zustand; }
    bool Verbunden() const;
    // The socket to watch for notifications; -1 without a connection.
    int Socket() const;
    // Reads what the server sent and returns the notifications received.
    std::vector<Pgnachricht> Nachrichten();
    // The server process of this connection.
    int ServerPid() const;
    // Whether the server asked for TLS and got it.
    bool Verschluesselt() const;

private:
    explicit Pgverbindung(pg_conn* c);
    bool Pruefen(pg_result* r, Pgergebnis* ergebnis);
    pg_conn* m_c = nullptr;
    QString m_fehler;
    QByteArray m_zustand;
};

// Quotes an identifier for the rare statement that cannot take it as a
// parameter (LISTEN, CREATE ROLE): "a""b".
QByteArray PgBezeichner(const QByteArray& name);
