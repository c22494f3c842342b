#pragma once
// Small base maps written into a temporary program folder by the program's
// own writers: a grid of square areas whose neighbours share vertices.

#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <utility>
#include <vector>

struct TestLand
{
    QString Kurz;
    QString Lang;
};

class Testkarte
{
public:
    Testkarte();

    QString Ordner() const { return m_dir.path(); }
    QString Pfad(const QString& datei) const { return m_dir.filePath(datei); }

    std::vector<TestLand> Laender{{QStringLiteral("D"), QStringLiteral("Deutschland")}};
    std::vector<Flaeche> Flaechen{1}; // 1-based
    std::vector<Strassenabschnitt> Abschnitte{1};
    std::vector<StrassenLabel> Labels{1};
    QByteArray Praefixe; // content of nplz.txt

    // Appends a square area of side `seite` with its lower left corner at (x, y).
    Flaeche& QuadratHinzufuegen(const QString& plz, int16_t land, int16_t x, int16_t y, int16_t seite = 10,
                                const QString& name = QStringLiteral("Ort"));
    // Appends cols x rows squares with codes start, start+1, ... (5 digits).
    void GitterHinzufuegen(int spalten, int zeilen, int startPlz, int16_t land = 1, int16_t seite = 10);

    // Writes nkarte.dat, nplz.txt and nStrassen.dat (roads only when there are any).
    void Schreiben();
    QByteArray Lesen(const QString& datei) const;
    void Ueberschreiben(const QString& datei, const QByteArray& inhalt) const;

private:
    QTemporaryDir m_dir;
};
