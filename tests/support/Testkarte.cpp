/*
 * Builds small base maps in a temporary folder and writes them with the program's own writers.
 * QuadratHinzufuegen and GitterHinzufuegen fill the public vectors, and Schreiben turns them into
 * the map, prefix and road files. Lesen and Ueberschreiben then reach single files by name in the
 * same folder, so a test may patch a file after Schreiben.
 */
#include "support/Testkarte.h"

#include "map/KartenDateien.h"

#include <QFile>
#include <gtest/gtest.h>

Testkarte::Testkarte()
{
    // gtest's ASSERT macros cannot be used in a constructor, so an invalid folder is only recorded
    // and construction goes on.
    EXPECT_TRUE(m_dir.isValid());
}

Flaeche& Testkarte::QuadratHinzufuegen(const QString& plz, int16_t land, int16_t x, int16_t y, int16_t seite,
                                       const QString& name)
{
    Flaeche f;
    f.Punkte = {{x, y},
                {static_cast<int16_t>(x + seite), y},
                {static_cast<int16_t>(x + seite), static_cast<int16_t>(y + seite)},
                {x, static_cast<int16_t>(y + seite)}};
    f.AnzPunkte = 4;
    // The label point is the centre, with integer halving: side 10 at x = 20 gives BezX 25.
    f.BezX = static_cast<int16_t>(x + seite / 2);
    f.BezY = static_cast<int16_t>(y + seite / 2);
    f.Name = name;
    f.PLZ = plz;
    f.Landindex = land;
    Flaechen.push_back(std::move(f));
    return Flaechen.back();
}

void Testkarte::GitterHinzufuegen(int spalten, int zeilen, int startPlz, int16_t land, int16_t seite)
{
    int plz = startPlz;
    for (int r = 0; r < zeilen; ++r) {
        for (int c = 0; c < spalten; ++c) {
            // Codes are zero-padded to five digits and counted row by row. Square (c, r) sits at
            // (c*seite, r*seite), so neighbours share corners. With startPlz 10000 and four
            // columns, row 1 column 2 gets "10006".
            QuadratHinzufuegen(QStringLiteral("%1").arg(plz++, 5, 10, QLatin1Char('0')), land,
                               static_cast<int16_t>(c * seite), static_cast<int16_t>(r * seite), seite);
        }
    }
}

void Testkarte::Schreiben()
{
    clsKartenDef def;
    for (const TestLand& l : Laender)
        def.Add(l.Kurz, l.Lang);
    QString fehler;
    ASSERT_TRUE(KarteSchreiben(Pfad(QLatin1String(kKartenDatei)), Flaechen, def, &fehler)) << fehler.toStdString();
    Ueberschreiben(QLatin1String(kPraefixDatei), Praefixe);
    // Slot 0 of both road vectors is the placeholder of the 1-based lists, so a size above 1 means
    // a test added roads.
    if (Abschnitte.size() > 1 || Labels.size() > 1) {
        ASSERT_TRUE(StrassenSchreiben(Pfad(QLatin1String(kStrassenDatei)), Abschnitte, Labels, &fehler))
            << fehler.toStdString();
    }
}

QByteArray Testkarte::Lesen(const QString& datei) const
{
    QFile f(Pfad(datei));
    // EXPECT rather than ASSERT, since gtest's ASSERT only works in functions returning void. An
    // unreadable file gives an empty array.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void Testkarte::Ueberschreiben(const QString& datei, const QByteArray& inhalt) const
{
    QFile f(Pfad(datei));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}
