#pragma once
// The per-user settings store: sections ("Benutzer", "Dateiliste",
// "Editieren", "Tipps", "Suchen") of text values in an INI file. Missing keys
// read as the empty text. The store sits either at the user's default place
// (under the application's title), at a given file (tests use a temporary
// one), or only in memory (nothing is read or written).

#include <QMap>
#include <QString>
#include <memory>

class QSettings;

class Einstellungen
{
public:
    enum class Zustand {
        InOrdnung,      // read (or nothing there yet) and writable
        NichtLesbar,    // the file exists but cannot be read; defaults apply
        Formatfehler,   // the file is no INI file; it was kept as "<file>.defekt"
        NichtSchreibbar // the last Sichern() failed
    };

    // The user's store under the application's title.
    static std::unique_ptr<Einstellungen> Benutzer();
    // A store kept only in memory: starts empty, never touches a file.
    static std::unique_ptr<Einstellungen> ImSpeicher();

    // A store on the given INI file (created on the first Sichern()).
    explicit Einstellungen(const QString& datei);
    ~Einstellungen();

    Einstellungen(const Einstellungen&) = delete;
    Einstellungen& operator=(const Einstellungen&) = delete;

    // The title the user's store is kept under: product name and version.
    static QString Anwendungstitel();

    // The file behind the store; empty for an in-memory store.
    QString Datei() const;
    Zustand Status() const { return m_zustand; }

    QString Lesen(const QString& abschnitt, const QString& schluessel) const;
    void Schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert);
    // Booleans are kept as "1" and "0".
    void SchreibenSchalter(const QString& abschnitt, const QString& schluessel, bool an);

    // Removes every key of a section.
    void AbschnittLoeschen(const QString& abschnitt);

    // Writes pending changes to the file; false when that failed.
    bool Sichern();

private:
    Einstellungen() = default;
    void Oeffnen(std::unique_ptr<QSettings> settings);

    std::unique_ptr<QSettings> m_settings; // null for the in-memory store
    QMap<QString, QString> m_speicher;
    Zustand m_zustand = Zustand::InOrdnung;
};
