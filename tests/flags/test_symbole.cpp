/*
 * Checks the symbol store against SVG pictures written to a temporary folder and against the
 * shipped symbol folder. SymbolfarbenErsetzen swaps the two key colours in SVG text for a flag
 * colour and its shade. A Symbolspeicher looks a name up in its folder with SymbolIndex, hands
 * back a slot, and renders that slot with Bild at a given height. The store holds kPlaetze slots
 * keyed by the lower-cased name plus the colour, drops the oldest first and counts every load in
 * Ladevorgaenge. SymbolDatei, SymbolNamen and SymbolnameGleich resolve, list and compare names,
 * including the old spelling of Büro.
 */
#include "flags/Symbole.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Shipped symbols, under the share directory the build passes in as a macro; the last two tests
// read the real files here.
const QString kSymbolordner = QStringLiteral(MAPORA_SHARE_DIR "/Symbole");

// Left half in the main key colour, right half in the shade, written in
// lower case; a green picture without key colours beside it.
struct Testsymbole
{
    // Removed with all its files when the Testsymbole object is destroyed, so each test gets its
    // own folder.
    QTemporaryDir Ordner;

    Testsymbole()
    {
        // The main key colour is written in lower case and the shade in upper case, so the
        // replacement must ignore case in the file too; the 40 by 20 view box gives an aspect
        // ratio of 2.
        Schreiben(QStringLiteral("Haelften.svg"),
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 20\" width=\"40\" height=\"20\">"
                  "<rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#ed2589\"/>"
                  "<rect x=\"20\" y=\"0\" width=\"20\" height=\"20\" fill=\"#C4106A\"/></svg>");
        Schreiben(QStringLiteral("Gruen.svg"),
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 20 20\" width=\"20\" height=\"20\">"
                  "<rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#00FF00\"/></svg>");
        // Not an SVG: SymbolNamen lists it, but SymbolIndex refuses it.
        Schreiben(QStringLiteral("Kaputt.svg"), "kein Bild");
    }

    void Schreiben(const QString& name, const QByteArray& inhalt) const
    {
        QFile f(QDir(Ordner.path()).filePath(name));
        // ASSERT_TRUE in a void helper returns from Schreiben only, not from the calling test; the
        // QFile closes and flushes when it leaves scope.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
};

QRgb Mitte(const QImage& bild, double xAnteil)
{
    // Samples the middle row at a fraction of the width, e.g. width 40 and 0.25 give x = 10, in
    // the left half. Forcing the alpha byte to 0xFF makes the result comparable with qRgb, which
    // is always opaque, so only the colour channels count.
    return bild.pixel(static_cast<int>(bild.width() * xAnteil), bild.height() / 2) | 0xFF000000u;
}

} // namespace

TEST(Symbole, SchluesselfarbenWerdenZurFahnenfarbeUndIhremSchatten)
{
    // Text level: both key colours in any case; shade 64 darker, not below 0.
    const QByteArray svg("fill=\"#ED2589\" stroke=\"#c4106a\" other=\"#ED2588\"");
    // Main colour ED2589 becomes 50,100,200 = 3264C8; the shade C4106A becomes each channel minus
    // 64, clamped at 0: 50−64 → 0, 100−64 = 36, 200−64 = 136, i.e. 002488. ED2588 differs by one
    // and stays.
    EXPECT_EQ(SymbolfarbenErsetzen(svg, 50, 100, 200),
              QByteArray("fill=\"#3264C8\" stroke=\"#002488\" other=\"#ED2588\""));
    EXPECT_EQ(SymbolfarbenErsetzen("#00FF00", 1, 2, 3), QByteArray("#00FF00"));

    Testsymbole t;
    Symbolspeicher speicher(t.Ordner.path());
    // The colour is six hex digits without '#'; 3264C8 is the 50,100,200 checked below.
    const int slot = speicher.SymbolIndex(QStringLiteral("Haelften"), QStringLiteral("3264C8"));
    ASSERT_GE(slot, 0);
    // Width over height of the view box: 40 / 20.
    EXPECT_DOUBLE_EQ(speicher.Seitenverhaeltnis(slot), 2.0);
    // Asked for height 20, the width follows from the ratio: 40.
    const QImage bild = speicher.Bild(slot, 20);
    ASSERT_EQ(bild.size(), QSize(40, 20));
    EXPECT_EQ(Mitte(bild, 0.25), qRgb(50, 100, 200));
    EXPECT_EQ(Mitte(bild, 0.75), qRgb(0, 36, 136));
    // Mirrored: the shade is on the left.
    const QImage gespiegelt = speicher.Bild(slot, 20, true);
    // The third argument mirrors the picture, so the left-quarter sample now hits the shaded half.
    EXPECT_EQ(Mitte(gespiegelt, 0.25), qRgb(0, 36, 136));

    // A picture without key colours keeps its own.
    const int gruen = speicher.SymbolIndex(QStringLiteral("Gruen"), QStringLiteral("3264C8"));
    ASSERT_GE(gruen, 0);
    // Height 16 on a square picture; the middle column is sampled.
    EXPECT_EQ(Mitte(speicher.Bild(gruen, 16), 0.5), qRgb(0, 255, 0));
}

TEST(Symbole, NamenWerdenOhneGrossKleinschreibungGefundenAberNieAusserhalbDesOrdners)
{
    Testsymbole t;
    Symbolspeicher speicher(t.Ordner.path());
    // A lower-case request still finds Haelften.svg.
    EXPECT_GE(speicher.SymbolIndex(QStringLiteral("haelften"), QStringLiteral("FF0000")), 0);
    EXPECT_EQ(speicher.SymbolIndex(QStringLiteral("Fehlt"), QStringLiteral("FF0000")), -1);
    // The file exists but does not parse, so no slot is handed out.
    EXPECT_EQ(speicher.SymbolIndex(QStringLiteral("Kaputt"), QStringLiteral("FF0000")), -1);
    EXPECT_EQ(speicher.SymbolIndex(QString(), QStringLiteral("FF0000")), -1);
    // A name that climbs out of the folder is refused even when the file exists.
    QDir(t.Ordner.path()).mkdir(QStringLiteral("unten"));
    Symbolspeicher tiefer(QDir(t.Ordner.path()).filePath(QStringLiteral("unten")));
    // This store's folder is the subfolder unten; ../Haelften would reach the existing file one
    // level up and must still be refused.
    EXPECT_EQ(tiefer.SymbolIndex(QStringLiteral("../Haelften"), QStringLiteral("FF0000")), -1);
    // Backslash form of the same climb, checked through the name-to-path lookup, which returns an
    // empty string when it refuses.
    EXPECT_EQ(SymbolDatei(t.Ordner.path(), QStringLiteral("..\\Haelften")), QString());
    // Names without extension and in this order; the broken file is listed because listing does
    // not render.
    EXPECT_EQ(SymbolNamen(t.Ordner.path()),
              (QStringList{QStringLiteral("Gruen"), QStringLiteral("Haelften"), QStringLiteral("Kaputt")}));
}

TEST(Symbole, SpeicherHaeltHoechstens32BilderUndVerdraengtDasAelteste)
{
    Testsymbole t;
    Symbolspeicher speicher(t.Ordner.path());
    // Slot a is rendered once at height 24, so its picture is cached.
    const int a = speicher.SymbolIndex(QStringLiteral("Haelften"), QStringLiteral("102030"));
    const QImage bild = speicher.Bild(a, 24);
    // The same symbol and colour: same slot, same picture, nothing loaded again.
    EXPECT_EQ(speicher.SymbolIndex(QStringLiteral("HAELFTEN"), QStringLiteral("102030")), a);
    // An equal cacheKey means the same QImage data came back, not a new rendering.
    EXPECT_EQ(speicher.Bild(a, 24).cacheKey(), bild.cacheKey());
    // One load so far, though the symbol was asked for twice and rendered twice.
    EXPECT_EQ(speicher.Ladevorgaenge(), 1);
    // Another colour is another entry.
    const int b = speicher.SymbolIndex(QStringLiteral("Haelften"), QStringLiteral("102031"));
    EXPECT_NE(b, a);

    // Forty more colours, 000000 to 000039 (the argument pads i to four digits after the fixed
    // 00); with a and b that makes 42 different keys, more than there are slots.
    for (int i = 0; i < 40; ++i)
        ASSERT_GE(
            speicher.SymbolIndex(QStringLiteral("Haelften"), QStringLiteral("00%1").arg(i, 4, 10, QLatin1Char('0'))),
            0);
    // After 42 keys the store is full.
    EXPECT_EQ(speicher.Anzahl(), Symbolspeicher::kPlaetze);
    // Each distinct key was loaded once: 1 + 1 + 40.
    EXPECT_EQ(speicher.Ladevorgaenge(), 42);
    QSet<QString> schluessel;
    for (int i = 0; i < Symbolspeicher::kPlaetze; ++i)
        schluessel.insert(speicher.Schluessel(i));
    // No two slots hold the same key.
    EXPECT_EQ(schluessel.size(), Symbolspeicher::kPlaetze);
    // The latest entries stay, the oldest went first.
    EXPECT_TRUE(schluessel.contains(QStringLiteral("haelften000039")));
    // The first key, from slot a, was the oldest and is gone.
    EXPECT_FALSE(schluessel.contains(QStringLiteral("haelften102030")));
    speicher.SymbolIndex(QStringLiteral("Haelften"), QStringLiteral("000039"));
    // Key 000039 is still held, so no load.
    EXPECT_EQ(speicher.Ladevorgaenge(), 42);
    speicher.SymbolIndex(QStringLiteral("Haelften"), QStringLiteral("102030"));
    // The evicted key has to be loaded again.
    EXPECT_EQ(speicher.Ladevorgaenge(), 43);

    // Another folder starts afresh.
    speicher.SetOrdner(kSymbolordner);
    // Changing the folder empties the store.
    EXPECT_EQ(speicher.Anzahl(), 0);
}

TEST(Symbole, DieMitgeliefertenSymboleSindVollstaendigUndEinfaerbbar)
{
    // Files actually present in the shipped folder.
    const QStringList vorhanden = SymbolNamen(kSymbolordner);
    QSet<QString> namen;
    Symbolspeicher speicher(kSymbolordner);
    for (const QString& name : StandardSymbole()) {
        SCOPED_TRACE(name.toStdString());
        namen.insert(name);
        EXPECT_TRUE(vorhanden.contains(name));
        // Pure green is chosen so the pixel search below can compare with an exact value.
        const int slot = speicher.SymbolIndex(name, QStringLiteral("00FF00"));
        ASSERT_GE(slot, 0);
        const QImage bild = speicher.Bild(slot, 64);
        ASSERT_FALSE(bild.isNull());
        // Some part takes the flag colour.
        bool gruen = false;
        // Stops at the first pixel that is exactly opaque green; the compare is exact, so
        // anti-aliased edges do not count.
        for (int y = 0; y < bild.height() && !gruen; ++y) {
            for (int x = 0; x < bild.width() && !gruen; ++x)
                gruen = bild.pixel(x, y) == qRgb(0, 255, 0);
        }
        EXPECT_TRUE(gruen);
    }
    // The set only grows for new names, so 32 means the standard list has 32 different entries.
    EXPECT_EQ(namen.size(), 32);
    EXPECT_EQ(StandardSymbole()[31], QStringLiteral("Messpunkt"));
}

TEST(Symbole, BueroHeisstMitUmlautUndAlteNamenFindenEs)
{
    // The list of symbols shows the German word.
    const QStringList vorhanden = SymbolNamen(kSymbolordner);
    EXPECT_TRUE(vorhanden.contains(QStringLiteral("Büro"))) << vorhanden.join(u' ').toStdString();
    EXPECT_FALSE(vorhanden.contains(QStringLiteral("Buero")));

    // Documents and control files written with the old name draw the same picture.
    Symbolspeicher speicher(kSymbolordner);
    // Both spellings must resolve to a slot in the shipped folder.
    const int alt = speicher.SymbolIndex(QStringLiteral("Buero"), QStringLiteral("00FF00"));
    const int neu = speicher.SymbolIndex(QStringLiteral("Büro"), QStringLiteral("00FF00"));
    ASSERT_GE(alt, 0);
    ASSERT_GE(neu, 0);
    // Both names give the same rendered pixels.
    EXPECT_EQ(speicher.Bild(alt, 48), speicher.Bild(neu, 48));
    // Surrounding blanks, upper case and ue for ü still lead to the same file.
    EXPECT_EQ(SymbolDatei(kSymbolordner, QStringLiteral(" BUERO ")),
              SymbolDatei(kSymbolordner, QStringLiteral("Büro")));

    // A symbol folder of the user's that still holds the old file serves the new name.
    QTemporaryDir eigener;
    // A folder that holds only Buero.svg.
    ASSERT_TRUE(QFile::copy(SymbolDatei(kSymbolordner, QStringLiteral("Büro")),
                            QDir(eigener.path()).filePath(QStringLiteral("Buero.svg"))));
    // The new name falls back to the file with the old spelling.
    EXPECT_EQ(SymbolDatei(eigener.path(), QStringLiteral("Büro")),
              QDir(eigener.path()).filePath(QStringLiteral("Buero.svg")));

    // ue and ü compare equal, regardless of case.
    EXPECT_TRUE(SymbolnameGleich(QStringLiteral("buero"), QStringLiteral("Büro")));
    EXPECT_TRUE(SymbolnameGleich(QStringLiteral("Haus"), QStringLiteral("HAUS")));
    // The same letters in another order make a different name.
    EXPECT_FALSE(SymbolnameGleich(QStringLiteral("Buero"), QStringLiteral("Bauer")));
}
