#pragma once
// One run of the picture tool: where the pictures go and whether every one
// of them was written.

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class Bildauftrag
{
public:
    explicit Bildauftrag(const QString& ordner)
        : m_ordner(ordner)
    {
    }

    // Saves the picture as `name` in the folder; false (and said) when it fails.
    bool Speichern(const QImage& bild, const QString& name);
    bool Speichern(QWidget& fenster, const QString& name);
    // A file of the folder that someone else writes, and counting it as written.
    QString Pfad(const QString& name) const { return m_ordner.filePath(name); }
    bool Geschrieben(const QString& datei);
    // A step that did not come out as expected: said on standard error, the
    // tool ends with a non-zero status. Returns false for `return Fehler(...)`.
    bool Fehler(const QString& was);

    // Every picture from now on with a thin grey line around it, so that a
    // window stands out from the page it is shown on.
    void MitRahmen(bool an) { m_rahmen = an; }

    bool Gelungen() const { return m_fehler == 0; }
    int Geschrieben() const { return m_geschrieben; }

private:
    QDir m_ordner;
    int m_fehler = 0;
    int m_geschrieben = 0;
    bool m_rahmen = false;
};

// A group of pictures, chosen on the command line by its name.
struct Bildgruppe
{
    const char* Name;
    std::function<void(Bildauftrag&)> Zeichnen;
    // Drawn only when named on the command line, not in a run of all
    // groups (its pictures belong into another folder).
    bool NurAufWunsch = false;
};

class clsApp;
class clsDokument;

// Germany's two-digit territories, coloured from the palette; false (and
// said) when they could not be made.
bool ZweistelligeGebiete(Bildauftrag& a, clsApp& app, clsDokument& dok);

// The windows on the shipped base map.
std::vector<Bildgruppe> Fensterbilder();
// Dialogs on the tests' small grid map.
std::vector<Bildgruppe> Dialogbilder();
// The pictures of the help pages, drawn only on request.
std::vector<Bildgruppe> Hilfebilder();
// Printouts as PDF files, on the shipped base map.
std::vector<Bildgruppe> Druckbilder();
// Windows of a plan in the shared plan store (two planners side by side,
// the plan's history), drawn only on request: it starts a PostgreSQL server
// of its own.
std::vector<Bildgruppe> Datenbankbilder();
