/*
 * Tests how a control file written into a test map folder drives the legend. LegAutoErstellen
 * builds legend entries from the file's colour and symbol sections. SteuerdateiUebernehmen makes
 * the file the flag source, recolours the existing flags and asks whether to build the legend. A
 * file that cannot be read leaves the document untouched. Legendenumgebung gives each test a fresh
 * app and document with the change mark cleared, so each test can check Geaendert to see what the
 * step under test changed.
 */
#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "support/Farben.h"
#include "application/clsApp.h"
#include "data/clsFarbtabelle.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "flags/FahnenZeichnen.h"
#include "flags/clsFahnen.h"
#include "import/Steuerdateiimport.h"
#include "render/Bildausgabe.h"
#include "render/QtZeichenflaeche.h"
#include "support/Testkarte.h"
#include "territories/clsGebiete.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Colour the symbol legend entry is expected to carry; it differs from the territory fill
// 0xEEEEEE, so pixels counted in this colour come from the legend.
constexpr uint32_t kHellgrau = 0xCCCCCC;

// Colour entries 01 and 03 (02 left out), one symbol entry.
const char* const kSteuerdatei = "\xDC"
                                 "berschrift=Kundenstatus\r\n"
                                 "Farben=Status\r\nFarbe01=aktiv;00FF00\r\nFarbe03=alt;FF0000\r\n"
                                 "Symbole=Typ\r\nSymbol01=Filiale;Haus\r\n";

// A 4 x 2 grid of 100-unit squares in one light territory, drawn 400 x 220
// pixels, with the program's symbol pictures.
struct Legendenumgebung
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;

    Legendenumgebung()
    {
        Datei.GitterHinzufuegen(4, 2, 10000, 1, 100);
        Datei.Schreiben();
        // The control file is written into the map folder, so the path Steuerdatei() returns names
        // a file that exists.
        Datei.Ueberschreiben(QStringLiteral("kunden.vks"), QByteArray(kSteuerdatei));
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        // The pixels below are those of the unsmoothed drawing.
        App->Options().Kantenglaettung = false;
        EXPECT_TRUE(App->Options().SetSymbolverzeichnis(QStringLiteral(MAPORA_SHARE_DIR "/Symbole")));
        Dok = App->Dokumente().Add(true, QString());
        Modellzugang(*Dok).Gebiete().Add(0, 0, 1, QStringLiteral("Alle"), 0xEEEEEE, {});
        Modellzugang(*Dok).Gebiete().AddGebietsGruppe({10000, 10007, 1, 1});
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
        clsKarte& k = Karte();
        k.SetPostleitzahlenAnzeigen(false);
        k.SetOrtsbezeichnungenAnzeigen(false);
        k.SetOrteAnzeigen(false);
        k.SetX1(0);
        k.SetY1(0);
        k.SetX2(400);
        k.SetY2(220);
        // Clearing the change mark after setup means any later Geaendert() == true comes from the
        // step under test.
        Dok->SetGeaendert(false);
    }

    clsKarte& Karte() { return *Modellzugang(*Dok).Karten().Item(1); }
    QString Steuerdatei() const { return Datei.Pfad(QStringLiteral("kunden.vks")); }
};

// Counts pixels of exactly this colour inside the rectangle, bounds included, clamped to the image
// so a legend rectangle reaching past the edge reads no pixel outside it.
int Zaehlen(const QImage& bild, const Pixelrechteck& r, uint32_t farbe)
{
    int n = 0;
    for (int y = std::max(r.y1, 0); y <= std::min(r.y2, bild.height() - 1); ++y) {
        for (int x = std::max(r.x1, 0); x <= std::min(r.x2, bild.width() - 1); ++x)
            n += FarbeAusQColor(bild.pixel(x, y)) == farbe ? 1 : 0;
    }
    return n;
}

} // namespace

TEST(LegendeAusSteuerdatei, EintraegeFuerFarbenUndSymbole)
{
    Legendenumgebung u;
    clsKarte& k = u.Karte();

    // Without a control file nothing changes.
    u.Dok->LegAutoErstellen();
    // Without a control file, the legend table stays empty, the individual legend stays off and
    // the document is not marked as changed.
    EXPECT_EQ(u.Dok->Farben().LegTableMax(), 0);
    EXPECT_FALSE(k.LegendeAnzeigenIndividuell());
    EXPECT_FALSE(u.Dok->Geaendert());

    // The control file is set through Modellzugang and read back through the document, so both
    // routes must agree before the legend is built.
    Modellzugang(*u.Dok).Fahnen().SetSteuerdatei(u.Steuerdatei());
    ASSERT_EQ(u.Dok->Fahnen().Steuerdatei(), u.Steuerdatei());
    u.Dok->LegAutoErstellen();
    EXPECT_EQ(k.LegendeTextIndividuell(), QStringLiteral("Kundenstatus"));
    EXPECT_TRUE(k.LegendeAnzeigenIndividuell());
    EXPECT_TRUE(u.Dok->Geaendert());

    // Colour entries 01 and 03 become legend entries 1 and 2, with no gap for the missing 02. The
    // symbol entry follows as entry 3. Each text is prefixed with its section name, as in "Status:
    // aktiv".
    const struct
    {
        uint32_t Farbe;
        const char* Text;
        const char* Symbol;
    } erwartet[] = {
        {kGruen, "Status: aktiv", ""},
        {kRot, "Status: alt", ""},
        {kHellgrau, "Typ: Filiale", "Haus"},
    };
    const clsFarbtabelle& f = u.Dok->Farben();
    ASSERT_EQ(f.LegTableMax(), 3);
    for (int i = 1; i <= 3; ++i) {
        const auto& e = erwartet[i - 1];
        EXPECT_EQ(f.LegEintrag(i).Farbe, e.Farbe) << i;
        EXPECT_EQ(f.LegEintrag(i).Text, QString::fromUtf8(e.Text)) << i;
        EXPECT_EQ(f.LegEintrag(i).Symbol, QString::fromUtf8(e.Symbol)) << i;
    }

    // The legend shows the colour swatches and the house in light grey.
    const QImage bild = DokumentAlsBild(*u.Dok, QSize(400, 220), 1.0, FahnenHaken(u.App->Options()));
    // The legend rectangle is read after drawing; the assert makes sure a legend of nonzero width
    // was drawn before pixels are counted inside it.
    const Pixelrechteck& r = k.Legendenrechteck();
    ASSERT_GT(r.x2, r.x1);
    EXPECT_GT(Zaehlen(bild, r, kGruen), 10);
    EXPECT_GT(Zaehlen(bild, r, kRot), 10);
    EXPECT_GT(Zaehlen(bild, r, kHellgrau), 10);
}

TEST(LegendeAusSteuerdatei, SteuerdateiAlsFahnenquelleFragtNachDerLegende)
{
    // The whole case runs once for each answer to the single legend question.
    for (const MeldungAntwort antwort : {MeldungAntwort::Ja, MeldungAntwort::Nein}) {
        Legendenumgebung u;
        {
            clsDokument::Fahnenverknuepfung fahnenlink = u.Dok->FahnenAkt();
            // Both switches are turned on so the test can check that taking over the control file
            // turns them off.
            fahnenlink.Aktualisieren = true;
            fahnenlink.Autostart = true;
            Modellzugang(*u.Dok).FahnenAktSetzen(fahnenlink);
        }
        clsFahnen& fahnen = Modellzugang(*u.Dok).Fahnen();
        // The memo lines "Status: aktiv" and "Typ: Filiale" match entries of the control file,
        // which is why the flag is expected to turn kGruen with the symbol Haus.
        const int nr = fahnen.Add(10001, 1, 0, 0, QStringLiteral("Kunde"), 0xFF0000, 0, false, {}, {},
                                  QStringLiteral("Status: aktiv\r\nTyp: Filiale\r\nUmsatz: 5"));
        // The one scripted answer is used up by the legend question; the test expects exactly one
        // message.
        u.Meldung.Antworten = {antwort};
        ASSERT_TRUE(SteuerdateiUebernehmen(*u.Dok, u.Steuerdatei(), u.Meldung));

        EXPECT_EQ(u.Dok->FahnenAkt().Dateiname, u.Steuerdatei());
        EXPECT_FALSE(u.Dok->FahnenAkt().Aktualisieren);
        EXPECT_FALSE(u.Dok->FahnenAkt().Autostart);
        EXPECT_TRUE(u.Dok->Geaendert());
        // The flag present follows the control file.
        EXPECT_EQ(fahnen.Item(nr).Farbe, kGruen);
        EXPECT_EQ(fahnen.Item(nr).SYMBOL, QStringLiteral("Haus"));
        ASSERT_EQ(u.Meldung.Texte.size(), 1);
        EXPECT_EQ(u.Meldung.Texte[0],
                  QStringLiteral("Sie haben zur Bearbeitung und Aktualisierung von Fahnen eine Steuerdatei mit "
                                 "benutzerdefinierten Einstellungen ausgewählt.\r\n\r\nMöchten Sie jetzt zu diesen "
                                 "Einstellungen eine passende Legende erstellen?"));
        // Only a yes builds the legend: 3 entries and the individual legend shown. A no leaves the
        // table at 0 entries.
        const bool ja = antwort == MeldungAntwort::Ja;
        EXPECT_EQ(u.Dok->Farben().LegTableMax(), ja ? 3 : 0);
        EXPECT_EQ(u.Karte().LegendeAnzeigenIndividuell(), ja);
    }
}

TEST(LegendeAusSteuerdatei, UnlesbareSteuerdateiLaesstDasDokumentWieEsWar)
{
    Legendenumgebung u;
    Modellzugang(*u.Dok).Fahnen().SetSteuerdatei(u.Steuerdatei());
    {
        clsDokument::Fahnenverknuepfung fahnenlink = u.Dok->FahnenAkt();
        fahnenlink.Dateiname = QStringLiteral("kunden.csv");
        Modellzugang(*u.Dok).FahnenAktSetzen(fahnenlink);
    }
    // fehlt.vks is never written, so reading it fails.
    const QString fehlt = u.Datei.Pfad(QStringLiteral("fehlt.vks"));
    EXPECT_FALSE(SteuerdateiUebernehmen(*u.Dok, fehlt, u.Meldung));
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_EQ(u.Meldung.Texte[0], QStringLiteral("Die Steuerdatei \"%1\" konnte nicht gelesen werden.").arg(fehlt));
    // On failure, the control file, the flag link, the change mark and the legend table all keep
    // their earlier state.
    EXPECT_EQ(u.Dok->Fahnen().Steuerdatei(), u.Steuerdatei()) << "the control file in force stays";
    EXPECT_EQ(u.Dok->FahnenAkt().Dateiname, QStringLiteral("kunden.csv"));
    EXPECT_FALSE(u.Dok->Geaendert());
    EXPECT_EQ(u.Dok->Farben().LegTableMax(), 0);
}
