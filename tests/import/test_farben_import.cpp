// Colours in territory and flag files: "#RRGGBB" as web tools, spreadsheets
// and our own exports write them, the bare RRGGBB of older exports, and
// fields that name no colour, which the report lists with their line.

#include "Importumgebung.h"

#include "core/clsOptions.h"
#include "flags/clsFahnen.h"
#include "import/Feldregeln.h"
#include "document/Modellzugang.h"

namespace {

// The colour fields of the files below and what they give: a value, or
// none when the field names no colour.
struct Farbfall
{
    const char* feld;
    std::optional<uint32_t> farbe;
};
const Farbfall kFarben[] = {
    {"#0000FF", 0xFF0000u}, // blue: red + 256 * green + 65536 * blue
    {"#00ff00", 0x00FF00u},  {"#FF0000", 0x0000FFu},    {" #4040E0 ", 0xE04040u},
    {"#F80", 0x0088FFu},                            // the short form of web pages: #FF8800
    {"00FF00", 0x00FF00u},   {"4040E0", 0xE04040u}, // the bare form of older exports
    {"FF", 0x0000FFu},                              // padded on the right, as always
    {"4E+41", std::nullopt},                        // what a spreadsheet made of a bare colour
    {"blau", std::nullopt},  {"#12345", std::nullopt},  {"#GG0000", std::nullopt},
    {"#", std::nullopt},     {"1234567", std::nullopt},
};

} // namespace

TEST(Feldregeln, FarbenMitUndOhneRaute)
{
    for (const Farbfall& f : kFarben) {
        uint32_t farbe = 0xABCDEFu;
        EXPECT_EQ(ImportFarbe(QString::fromLatin1(f.feld), farbe), f.farbe.has_value()) << f.feld;
        EXPECT_EQ(farbe, f.farbe.value_or(0xABCDEFu)) << f.feld;
    }
}

TEST(FarbenImport, GebieteUndFahnenLesenRauteUndMeldenUnlesbareFarben)
{
    Importumgebung u;
    const clsOptions& o = u.App->Options();

    // Territories: one definition row per colour, each for a name of its own
    // ("G1", "G2", ...) that has a range.
    QStringList gebiete{"Gebiet;Von;Bis;Land"};
    QStringList fahnen{"PLZ;Name;Farbe"};
    for (size_t i = 0; i < std::size(kFarben); ++i) {
        const QString name = QStringLiteral("G%1").arg(i + 1);
        gebiete << name + QStringLiteral(";41516;41516;D")
                << QStringLiteral("Text %1;%2;%3;Farbe").arg(i + 1).arg(name, QString::fromLatin1(kFarben[i].feld));
        fahnen << QStringLiteral("41516;F%1;%2").arg(i + 1).arg(QString::fromLatin1(kFarben[i].feld));
    }
    const ImportErgebnis eg = GebietsbereicheEinlesen(*u.Dok, u.Meldung,
                                                      u.Textdatei(QStringLiteral("gebiete.csv"), gebiete));
    ASSERT_TRUE(eg.Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
    const clsGebiete& g = u.Dok->Gebiete();
    std::vector<int> zeilenUnlesbar;
    for (size_t i = 0; i < std::size(kFarben); ++i) {
        const int nr = static_cast<int>(i) + 2;
        const clsGebiet* gebiet = g.ItemNr(nr);
        ASSERT_TRUE(gebiet) << i;
        EXPECT_EQ(gebiet->Text(), QStringLiteral("Text %1").arg(i + 1));
        // A colour that cannot be read leaves the colour of the settings' list.
        EXPECT_EQ(gebiet->Color(), kFarben[i].farbe.value_or(o.Farben((nr) % 10))) << kFarben[i].feld;
        if (!kFarben[i].farbe)
            zeilenUnlesbar.push_back(static_cast<int>(2 * i) + 3); // heading, range row, then the definition
    }
    const ImportBericht::Art& gBericht = eg.Bericht[Importabweisung::FarbeUnlesbar];
    EXPECT_EQ(gBericht.Anzahl, static_cast<int>(zeilenUnlesbar.size()));
    ASSERT_EQ(gBericht.Beispiele.size(), zeilenUnlesbar.size());
    for (size_t k = 0; k < zeilenUnlesbar.size(); ++k)
        EXPECT_EQ(gBericht.Beispiele[k].Zeile, zeilenUnlesbar[k]);
    EXPECT_EQ(gBericht.Beispiele[0].Text, QStringLiteral("Text 9;G9;4E+41;Farbe (Farbe \"4E+41\")"));
    const ImportZusammenfassung z = ImportZusammenfassen(eg, QStringLiteral("Gebiete"), QStringLiteral("g.csv"));
    EXPECT_TRUE(
        z.Text.contains(QStringLiteral("Farben, die nicht gelesen werden konnten (Standardfarbe verwendet): 6")))
        << z.Text.toStdString();

    // Flags: the same fields in the colour column; the link's colour stays
    // where a field names no colour.
    {
        clsDokument::Fahnenverknuepfung link = u.Dok->FahnenAkt();
        link.Dateiname = u.Textdatei(QStringLiteral("fahnen.csv"), fahnen);
        link.Ueberschriften = true;
        link.PLZFeld = 1;
        link.BezeichnungFeld = 2;
        link.FarbeFeld = 3;
        link.Farbe = 0x123456u;
        Modellzugang(*u.Dok).FahnenAktSetzen(link);
    }
    const ImportErgebnis ef = FahnenEinlesenText(*u.Dok, u.Meldung, true);
    ASSERT_TRUE(ef.Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
    const clsFahnen& f = u.Dok->Fahnen();
    ASSERT_EQ(f.Count(), static_cast<int>(std::size(kFarben)));
    std::vector<int> fahnenUnlesbar;
    for (int i = 1; i <= f.Count(); ++i) {
        const int k = f.Item(i).Bezeichnung.mid(1).toInt() - 1;
        ASSERT_GE(k, 0);
        EXPECT_EQ(f.Item(i).Farbe, kFarben[k].farbe.value_or(0x123456u)) << kFarben[k].feld;
    }
    for (size_t i = 0; i < std::size(kFarben); ++i) {
        if (!kFarben[i].farbe)
            fahnenUnlesbar.push_back(static_cast<int>(i) + 2);
    }
    const ImportBericht::Art& fBericht = ef.Bericht[Importabweisung::FarbeUnlesbar];
    ASSERT_EQ(fBericht.Beispiele.size(), fahnenUnlesbar.size());
    for (size_t k = 0; k < fahnenUnlesbar.size(); ++k)
        EXPECT_EQ(fBericht.Beispiele[k].Zeile, fahnenUnlesbar[k]);
    EXPECT_EQ(fBericht.Beispiele[1].Text, QStringLiteral("41516;F10;blau (Farbe \"blau\")"));
}
