/*
 * Tests place lists, area labels and layer files against a small loaded map. clsOrte reads a
 * semicolon file of places and puts each at its code's area. clsOrte2 replaces area names and puts
 * the old ones back on removal or destruction. LayerDateiSchreiben, clsLayer and clsLayern write,
 * read and list layer files, and damaged files are reported through the message sink.
 */
#include "core/Meldungen.h"
#include "map/KartenDateien.h"
#include "map/clsLayern.h"
#include "map/clsOrte.h"
#include "support/Testkarte.h"

#include <QFile>
#include <gtest/gtest.h>
#include <random>

namespace {
// Fixture: two 20-unit squares, 41516 in D at 0, 0 and 1010 in A at 40, 0, written and then loaded
// into Karte and Laender.
struct OrtsKarte
{
    Testkarte Datei;
    clsGrundkarte Karte;
    clsKartenDef Laender;
    GeskriptetMeldungen Meldung;

    OrtsKarte()
    {
        Datei.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
        Datei.QuadratHinzufuegen(QStringLiteral("41516"), 1, 0, 0, 20, QStringLiteral("Grevenbroich"));
        Datei.QuadratHinzufuegen(QStringLiteral("1010 "), 2, 40, 0, 20, QStringLiteral("Wien"));
        Datei.Schreiben();
        KarteLaden(Datei.Ordner(), Karte, Laender, Meldung);
    }
};
}

// Each line is name;inhabitants;code;country. Wien lands at 50, 10, the centre of its square, and
// AT is matched to A. Nirgendwo's unknown country falls back to the first one, its code has no
// area so X stays 0, and its 3 inhabitants read back as 10.
TEST(Orte, EinlesenSetztPositionUndLandUndFiltert)
{
    OrtsKarte k;
    k.Datei.Ueberschreiben(QStringLiteral("Orte.txt"),
                           "Grevenbroich;63000;41516;D\r\nWien;1900000;1010;AT\r\nNirgendwo;3;99999;XX\r\n"
                           "M\xFCnster;315000;48143;DE\r\n\r\n");
    clsOrte orte;
    orte.OrteEinlesen(k.Datei.Ordner(), QString(), k.Karte, k.Laender);
    ASSERT_EQ(orte.Count(), 4);
    const Ort* wien = orte.Item(orte.Index(QStringLiteral("Wien")));
    ASSERT_NE(wien, nullptr);
    EXPECT_EQ(wien->Land, QStringLiteral("A"));
    EXPECT_EQ(wien->X, 50);
    EXPECT_EQ(wien->Y, 10);
    const Ort* nirgendwo = orte.Item(3);
    EXPECT_EQ(nirgendwo->Land, QStringLiteral("D")); // unknown country: the first
    EXPECT_EQ(nirgendwo->Einwohner, 10);
    EXPECT_EQ(nirgendwo->X, 0);
    // The single byte \xFC is read as ü.
    EXPECT_EQ(orte.Item(4)->Name, QStringLiteral("Münster"));

    clsOrte nurA;
    // Filtering by A keeps only Wien.
    nurA.OrteEinlesen(k.Datei.Ordner(), QStringLiteral("A"), k.Karte, k.Laender);
    EXPECT_EQ(nurA.Count(), 1);

    clsOrte ohneDatei;
    ohneDatei.OrteEinlesen(QStringLiteral("/nicht/vorhanden"), QString(), k.Karte, k.Laender);
    EXPECT_EQ(ohneDatei.Count(), 0);

    // Adding an existing name replaces that place: the count stays 4, and the 3 inhabitants again
    // read back as 10.
    orte.Add(QStringLiteral("Wien"), 3, 1, 2, QStringLiteral("A"), QStringLiteral("1010"));
    EXPECT_EQ(orte.Count(), 4);
    EXPECT_EQ(orte.Item(2)->Einwohner, 10);
    orte.Remove(QStringLiteral("Wien"));
    // Removing an unknown name changes nothing; removing Wien moves Nirgendwo up to position 2.
    orte.Remove(QStringLiteral("Gibt es nicht"));
    EXPECT_EQ(orte.Count(), 3);
    EXPECT_EQ(orte.Item(2)->Name, QStringLiteral("Nirgendwo"));
}

// Names are cut to 20 characters. A second Add for the same code and country replaces the first,
// and BezeichnungAlt keeps the map's name rather than the earlier replacement, so Remove restores
// the map's name.
TEST(Orte, OrtsbezeichnungenErsetzenUndStellenNamenWiederHer)
{
    OrtsKarte k;
    const QString original = k.Karte.Flaechen[1].Name;
    {
        clsOrte2 labels(k.Karte);
        labels.Add(41516, 1, QStringLiteral("Gustorf"));
        labels.Add(41516, 1, QStringLiteral("Gindorf an der Erft und mehr"));
        EXPECT_EQ(labels.Count(), 1);
        EXPECT_EQ(k.Karte.Flaechen[1].Name, QStringLiteral("Gindorf an der Erft "));
        EXPECT_EQ(labels.Item(QStringLiteral("41516"), 1)->BezeichnungAlt, original);
        labels.Add(1010, 2, QStringLiteral("Innere Stadt"));
        labels.Remove(QStringLiteral("41516"), 1);
        EXPECT_EQ(k.Karte.Flaechen[1].Name, original);
        EXPECT_EQ(k.Karte.Flaechen[2].Name.trimmed(), QStringLiteral("Innere Stadt"));
    } // closing the document removes the rest
    EXPECT_EQ(k.Karte.Flaechen[2].Name.trimmed(), QStringLiteral("Wien"));
}

// Round trip of a layer file; a label's text is cut at #, so Nord#7 reads back as Nord.
TEST(Layer, SchreibenUndLesen)
{
    Testkarte ordner;
    const QString pfad = ordner.Pfad(QStringLiteral("nord.vkl"));
    clsFont schrift;
    schrift.Name = QStringLiteral("Arial");
    schrift.Size = 12.5;
    schrift.Color = 0x123456;
    schrift.Bold = true;
    schrift.StrikeThru = true;
    const std::vector<Grenzsegment> grenzen = {{-5, 10, 3, 2}, {1, 1, 2, 2}};
    const std::vector<LayerBezeichnung> bez = {{100, 200, QStringLiteral("Nord#7")}, {0, 5, QStringLiteral("Süd")}};
    ASSERT_TRUE(LayerDateiSchreiben(pfad, grenzen, bez, schrift));

    GeskriptetMeldungen m;
    clsLayer layer;
    ASSERT_TRUE(layer.Einlesen(pfad, m));
    EXPECT_EQ(layer.Grenzen, grenzen);
    ASSERT_EQ(layer.AnzBez(), 2);
    EXPECT_EQ(layer.Bezeichnungen[0].Text, QStringLiteral("Nord"));
    EXPECT_EQ(layer.Bezeichnungen[1].Text, QStringLiteral("Süd"));
    EXPECT_EQ(layer.Font, schrift);

    // Without territories: two zero counts, then the font record.
    const QString leer = ordner.Pfad(QStringLiteral("leer.vkl"));
    ASSERT_TRUE(LayerDateiSchreiben(leer, {}, {}, schrift));
    const QByteArray inhalt = ordner.Lesen(QStringLiteral("leer.vkl"));
    EXPECT_EQ(inhalt.left(8), QByteArray(8, '\0'));
    EXPECT_EQ(inhalt.size(), 8 + 2 + 5 + 8 + 4 + 4 * 2);
}

// The list starts with the current diagram at position 1. Adding a file already listed rereads it
// at its old position instead of adding a row, and Move only shifts within positions 1 to Count.
TEST(Layer, ListeErsetztGleicheDateiUndMeldetFehler)
{
    Testkarte ordner;
    const QString a = ordner.Pfad(QStringLiteral("a.vkl"));
    const QString b = ordner.Pfad(QStringLiteral("b.vkl"));
    ASSERT_TRUE(LayerDateiSchreiben(a, {{1, 2, 3, 4}}, {}, clsFont{}));
    ASSERT_TRUE(LayerDateiSchreiben(b, {}, {}, clsFont{}));
    GeskriptetMeldungen m;
    clsLayern liste;
    ASSERT_EQ(liste.Count(), 1);
    EXPECT_TRUE(liste.Item(1)->IstAktuellesDiagramm());
    ASSERT_TRUE(liste.Add(a, m, 255u));
    ASSERT_TRUE(liste.Add(b, m));
    ASSERT_TRUE(liste.Add(a, m));
    EXPECT_EQ(liste.Count(), 3);
    EXPECT_EQ(liste.Item(2)->FName, a);
    EXPECT_EQ(liste.Item(2)->Font.Color, 0u); // replaced by the second read
    liste.Move(3, -1);
    EXPECT_EQ(liste.Item(2)->FName, b);
    liste.Move(1, -1); // no position 0: unchanged
    EXPECT_TRUE(liste.Item(1)->IstAktuellesDiagramm());
    EXPECT_EQ(liste.Item(4), nullptr);
    EXPECT_TRUE(m.Texte.isEmpty());

    // A missing file returns false with one message and leaves the list as it was.
    EXPECT_FALSE(liste.Add(ordner.Pfad(QStringLiteral("fehlt.vkl")), m));
    ASSERT_EQ(m.Texte.size(), 1);
    EXPECT_TRUE(m.Texte[0].startsWith(QStringLiteral("Layerdatei \"")));
    EXPECT_EQ(liste.Count(), 3);
}

// With a fixed seed, 200 rounds either cut the file short or flip the top bit of one byte. Every
// read must either add the layer or fail with two messages, the first naming a read error, leaving
// only the diagram entry.
TEST(Layer, BeschaedigteDateienWerdenGemeldet)
{
    Testkarte ordner;
    const QString pfad = ordner.Pfad(QStringLiteral("x.vkl"));
    ASSERT_TRUE(LayerDateiSchreiben(pfad, {{1, 2, 3, 4}, {5, 6, 7, 8}}, {{1, 1, QStringLiteral("Nord")}}, clsFont{}));
    const QByteArray gut = ordner.Lesen(QStringLiteral("x.vkl"));
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 200; ++runde) {
        QByteArray kaputt = gut;
        if (runde % 2 == 0) {
            kaputt.truncate(static_cast<qsizetype>(zufall() % static_cast<unsigned>(gut.size())));
        } else {
            const auto pos = static_cast<qsizetype>(zufall() % static_cast<unsigned>(gut.size()));
            kaputt[pos] = static_cast<char>(kaputt[pos] ^ 0x80);
        }
        ordner.Ueberschreiben(QStringLiteral("x.vkl"), kaputt);
        GeskriptetMeldungen m;
        clsLayern liste;
        const bool ok = liste.Add(pfad, m);
        EXPECT_EQ(liste.Count(), ok ? 2 : 1);
        if (!ok) {
            ASSERT_EQ(m.Texte.size(), 2);
            EXPECT_TRUE(m.Texte[0].startsWith(QStringLiteral("Fehler beim Einlesen der Layerdatei")));
        }
    }
}
