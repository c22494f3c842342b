#pragma once
// The recent-file list of the File menu: at most eight paths, most recent
// first, kept in section "Dateiliste" of the settings store (keys "1".."8").
// The menu binds to the captions and visibility this model exposes.

#include <QObject>
#include <QString>
#include <QStringList>

class Einstellungen;

class Dateiliste : public QObject
{
    Q_OBJECT
public:
    static constexpr int kEintraege = 8;
    static constexpr int kAnzeigeLaenge = 40;

    // The store must outlive the list.
    explicit Dateiliste(Einstellungen& speicher, QObject* parent = nullptr);

    // Replaces the list by the non-empty keys 1..8 of the store (a path
    // given twice is taken once).
    void DateilisteLesen();
    // Writes entry k under key k; keys above the list's length keep their values.
    void DateilisteSpeichern() const;
    // Drops dateiname and every path whose file no longer exists (addresses
    // of plans in the shared store stay), puts
    // dateiname (when not empty) in front and keeps at most eight entries.
    void DateilisteAktualisieren(const QString& dateiname);

    const QStringList& Dateien() const { return m_dateien; }
    int Count() const { return static_cast<int>(m_dateien.size()); }

    // Menu entry k (1..8): shown when the list has a k-th path; its caption
    // is "&k " and the shortened path (an "&" in the path is doubled so the
    // menu shows it).
    bool Sichtbar(int k) const { return k >= 1 && k <= Count(); }
    QString Pfad(int k) const;
    QString Beschriftung(int k) const;
    // The separator above the entries is shown when the list is not empty.
    bool TrennerSichtbar() const { return !m_dateien.isEmpty(); }

signals:
    // The list (and so the menu) changed.
    void Geaendert();

private:
    Einstellungen& m_speicher;
    QStringList m_dateien;
};

// Shortens a path for display to at most `laenge` characters: leading
// folders are replaced by "..." while the path is too long and has a
// separator ("/" or "\") at or after its fifth character; what is still too
// long is cut and ends in "...".
QString PfadKuerzen(const QString& pfad, int laenge);
