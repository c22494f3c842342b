// How the classes are bounded is saved with the document; files without
// it (older files, templates) read as equal widths.

#include "files/Dateiumgebung.h"
#include "document/Modellzugang.h"

#include "data/Klassengrenzen.h"
#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "files/Dokumentdatei.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Turnover-like values on the grid's areas, one per postal code.
void KlassenUmsatzSetzen(clsDokument& dok)
{
    const double werte[] = {1, 2, 3, 5, 8, 13, 21, 400, 450, 9000};
    int32_t plz = 40210;
    for (double w : werte)
        Modellzugang(dok).Daten().SetzeZelle(1, plz++, w, 1);
    Modellzugang(dok).SetGebietsweise(false);
    Modellzugang(dok).DatenNeuBerechnen();
}

// Reads steps 0 through Abstufungen() inclusive, so the vector holds Abstufungen()+1 upper bounds.
std::vector<double> KlassenObergrenzenVon(const clsDokument& dok)
{
    std::vector<double> g;
    for (int i = 0; i <= dok.Farben().Abstufungen(); ++i)
        g.push_back(dok.Farben().Stufe(i).Obergrenze);
    return g;
}

void KlassendateiSchreiben(const QString& datei, const QByteArray& inhalt)
{
    QFile f(datei);
    // An ASSERT in a void helper returns only from the helper, so the caller then fails to open or
    // read the file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

} // namespace

TEST(KlasseneinteilungDatei, JedeEinteilungUebstehtSpeichernUndOeffnen)
{
    for (const Klasseneinteilung e :
         {Klasseneinteilung::GleicheBreite, Klasseneinteilung::Quantile, Klasseneinteilung::NatuerlicheUnterbrechungen,
          Klasseneinteilung::GerundeteGrenzen}) {
        const QString kennung = KlasseneinteilungKennung(e);
        SCOPED_TRACE(kennung.toStdString());
        Dateiumgebung u;
        clsDokument& dok = *u.Dok;
        dok.Activate();
        KlassenUmsatzSetzen(dok);
        dok.KlasseneinteilungSetzen(e);
        // Taken before saving, so the reopened document must give exactly these bounds.
        const std::vector<double> grenzen = KlassenObergrenzenVon(dok);

        // Inside DatenAnzeigen, and only when it is not the default, so
        // that documents that never chose keep their text.
        const QString text = Dateitext(dok);
        const QString element = QStringLiteral("<Klasseneinteilung>%1</Klasseneinteilung>").arg(kennung);
        // Equal widths is the default, so it alone writes no element.
        EXPECT_EQ(text.contains(element), e != Klasseneinteilung::GleicheBreite);
        if (e != Klasseneinteilung::GleicheBreite) {
            EXPECT_LT(text.indexOf(QStringLiteral("<DatenAnzeigen>")), text.indexOf(element));
            EXPECT_GT(text.indexOf(QStringLiteral("</DatenAnzeigen>")), text.indexOf(element));
        }

        const QString datei = u.Pfad(QStringLiteral("klassen.vkr"));
        ASSERT_TRUE(DokumentSpeichern(dok, datei, u.Meldung));
        clsDokument* neu = DokumentOeffnen(*u.App, datei, u.Meldung);
        ASSERT_NE(neu, nullptr);
        // Opening must give the saved method, its bounds, and a document not marked as changed.
        EXPECT_EQ(neu->Einteilung(), e);
        EXPECT_EQ(KlassenObergrenzenVon(*neu), grenzen);
        EXPECT_FALSE(neu->Geaendert());
    }
}

TEST(KlasseneinteilungDatei, OhneDasElementGleicheBreite)
{
    Dateiumgebung u;
    clsDokument& dok = *u.Dok;
    dok.Activate();
    KlassenUmsatzSetzen(dok);
    const std::vector<double> gleich = KlassenObergrenzenVon(dok);
    dok.KlasseneinteilungSetzen(Klasseneinteilung::NatuerlicheUnterbrechungen);
    ASSERT_NE(KlassenObergrenzenVon(dok), gleich) << "the test needs values where the methods differ";

    // The file as an older program wrote it: the line taken out.
    const QByteArray text = DokumentText(dok);
    const qsizetype anfang = text.indexOf("<Klasseneinteilung>");
    ASSERT_GT(anfang, 0);
    // Start of the line that holds the tag: the position after the preceding CRLF. For example, a
    // CRLF at 100 gives 102.
    const qsizetype zeile = text.lastIndexOf("\r\n", anfang) + 2;
    QByteArray alt = text;
    // Removes from the line start through the CRLF that ends the line. With the line at 102 and
    // its CRLF at 160, 162 - 102 = 60 bytes go.
    alt.remove(zeile, text.indexOf("\r\n", anfang) + 2 - zeile);
    ASSERT_FALSE(alt.contains("Klasseneinteilung"));
    QByteArray fremd = text;
    // A method name the reader does not know must fall back to equal widths, as a missing element
    // does.
    fremd.replace("NatuerlicheUnterbrechungen", "Logarithmisch");

    for (const auto& [name, inhalt] : {std::pair{"ohne", alt}, std::pair{"unbekannt", fremd}}) {
        SCOPED_TRACE(name);
        const QString datei = u.Pfad(QStringLiteral("%1.vkr").arg(QLatin1String(name)));
        KlassendateiSchreiben(datei, inhalt);
        clsDokument* neu = DokumentOeffnen(*u.App, datei, u.Meldung);
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(neu->Einteilung(), Klasseneinteilung::GleicheBreite);
        EXPECT_EQ(KlassenObergrenzenVon(*neu), gleich);

        // Read into a document that had chosen natural breaks (as undo
        // reads an earlier state), the file's equal widths win.
        ASSERT_EQ(dok.Einteilung(), Klasseneinteilung::NatuerlicheUnterbrechungen);
        clsDokument& zweites = u.NeuesDokument();
        // Sets the method on the colour table directly, so DokumentLaden must overwrite it rather
        // than keep it.
        Modellzugang(zweites).Farben().SetzeEinteilung(Klasseneinteilung::NatuerlicheUnterbrechungen);
        ASSERT_TRUE(DokumentLaden(zweites, datei, u.Meldung));
        EXPECT_EQ(zweites.Einteilung(), Klasseneinteilung::GleicheBreite);
    }
}
