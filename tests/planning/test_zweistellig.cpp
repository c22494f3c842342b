// Two-digit postal regions and telephone prefixes: reading the prefix
// file, moving the values onto five-digit codes, the territories per
// two-digit region, on small maps and on the shipped base map and template.

#include "Planungskarte.h"
#include "document/Modellzugang.h"
#include "support/MitgelieferteKarte.h"

#include "core/Textcodec.h"
#include "data/clsDaten.h"
#include "document/clsKarte.h"
#include "files/Dokumentdatei.h"
#include "files/clsVerlauf.h"
#include "planning/Zweistellig.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "territories/GebieteErstellen.h"
#include "territories/clsGebiete.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <set>

namespace {

// Each Schreiben truncates the same file in the temporary folder, so a test can rewrite the file
// several times and pass the returned path along.
struct Vorwahldatei
{
    QTemporaryDir Ordner;
    QString Schreiben(const QByteArray& inhalt)
    {
        const QString pfad = Ordner.filePath(QStringLiteral("Vorwahlen.txt"));
        QFile f(pfad);
        // An EXPECT is used because the function returns a path; if the file cannot be opened, the
        // test still goes on with that path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        return pfad;
    }
};

// Values as cells of country 1 (codes as the import reads them: 0211 as 211).
void Werte(clsDaten& d, std::initializer_list<std::pair<int32_t, double>> werte)
{
    // Every value goes to country 1 with a count of 1.
    for (const auto& [plz, wert] : werte)
        d.SetzeZelle(1, plz, wert, 1);
}

// Cells are read from index 1 to Count and sorted by code, so the comparisons do not depend on the
// order in which cells are stored.
std::vector<std::pair<int32_t, double>> Zellen(const clsDaten& d)
{
    std::vector<std::pair<int32_t, double>> z;
    for (int i = 1; i <= d.Count(); ++i)
        z.emplace_back(d.Daten(i).PLZ, d.Daten(i).Wert);
    std::sort(z.begin(), z.end());
    return z;
}

// A small map: areas in the regions 10, 40 and 41, territory 21 holding 40xxx.
struct Vorwahlkarte : Planungskarte
{
    Vorwahldatei Datei;
    // Areas lie 10 units apart along y = 10. 41000 and 41500 are on no territory, and 30 holds
    // 10xxx. The assignment is recomputed after adding the territories, and the changed flag is
    // cleared so tests can check it.
    Vorwahlkarte()
    {
        int x = 0;
        for (int plz : {10117, 40210, 40227, 41000, 41500})
            Flaeche(plz, x += 10, 10);
        Laden();
        Gebiet(21, QStringLiteral("021"), 40000, 40999);
        Gebiet(30, QStringLiteral("030"), 10000, 10999);
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
        Dok->SetGeaendert(false);
    }
};

} // namespace

// ---------------------------------------------------------------- the prefix file

TEST(Vorwahldatei, ZeilenNachIhrenRegeln)
{
    Vorwahldatei v;
    // Heading (with a code-page umlaut, looking like data), CR LF and bare
    // LF, a blank instead of a TAB, zero and negative fields, a repeated key,
    // a code that is no postal code, trailing text after the PLZ.
    const QString datei = v.Schreiben(NachWindows1252(QStringLiteral("22\t99999 Vorwahlbereich für\r\n"
                                                                     "21\t40210\r\n"
                                                                     "30\t10117\n"
                                                                     "33 14467\r\n"
                                                                     "0\t12345\r\n"
                                                                     "34\t0\r\n"
                                                                     "-5\t12345\r\n"
                                                                     "35\t01307\r\n"
                                                                     "35\t01309 neu\r\n"
                                                                     "36\t123456\r\n"
                                                                     "\r\n")));
    Vorwahltabelle t;
    // The table starts at −1, so the comparison with a zero-initialised table proves that reading
    // clears every entry, not only the keys it finds.
    t.fill(-1);
    ASSERT_EQ(VorwahlenLesen(datei, t), VorwahlLesen::Gelesen);
    Vorwahltabelle erwartet{};
    erwartet[21] = 40210;
    erwartet[30] = 10117;
    // Key 35 appears twice: the later line, 01309, wins; its leading zero is dropped and the text
    // after the code is ignored. Every other line is rejected, including the first one, even
    // though it looks like data.
    erwartet[35] = 1309;
    EXPECT_EQ(t, erwartet);
}

TEST(Vorwahldatei, FehlendeDateiUndZuGrosserSchluesselLassenDieTabelle)
{
    Vorwahldatei v;
    Vorwahltabelle t{};
    t[5] = 77;
    EXPECT_EQ(VorwahlenLesen(v.Ordner.filePath(QStringLiteral("fehlt.txt")), t), VorwahlLesen::DateiFehlt);
    EXPECT_EQ(VorwahlenLesen(v.Schreiben("Vorwahl\tPLZ\r\n21\t40210\r\n100\t12345\r\n"), t),
              VorwahlLesen::SchluesselZuGross);
    EXPECT_EQ(t[5], 77);
    EXPECT_EQ(t[21], 0);
    // Keys 1..99 are fine; a key above 99 with a PLZ of 0 is skipped before it is looked at.
    EXPECT_EQ(VorwahlenLesen(v.Schreiben("Vorwahl\tPLZ\r\n99\t94469\r\n1\t1067\r\n150\t0\r\n"), t),
              VorwahlLesen::Gelesen);
    EXPECT_EQ(t[99], 94469);
    EXPECT_EQ(t[1], 1067);
}

// The key is the code's first two digits. A one-digit code is its own key, 0 gives 0 and a
// negative code gives −1; for example, 2131 gives 21 and 35204 gives 35.
TEST(Vorwahldatei, SchluesselAusDenErstenZweiZiffern)
{
    const struct
    {
        int32_t code;
        int schluessel;
    } faelle[] = {
        {211, 21}, {212, 21}, {30, 30}, {89, 89}, {5, 5}, {0, 0}, {2131, 21}, {35204, 35}, {99999, 99}, {-7, -1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Vorwahlschluessel(f.code), f.schluessel) << f.code;
}

// ---------------------------------------------------------------- prefix conversion

TEST(Vorwahlen, SummenJeVorwahlbereichAufDiePLZDerDatei)
{
    Vorwahlkarte u;
    const QString datei = u.Datei.Schreiben("Vorwahlbereich\tPLZ\r\n21\t40210\r\n30\t10117\r\n33\t10117\r\n");
    clsDaten& d = Modellzugang(*u.Dok).Daten();
    // 0211 and 0212 as read by the import, 030, 033 (same PLZ as 030), a key
    // without a line (040), a sum that is not positive (089).
    Werte(d, {{211, 3}, {212, 4}, {30, 2}, {33, 0.5}, {40, 9}, {89, -1}, {8912, 0.5}});
    clsVerlauf& verlauf = clsVerlauf::Von(*u.Dok);
    // The whole document text is captured here, before the conversion, so undo can be compared
    // byte for byte.
    const QByteArray vorher = DokumentText(*u.Dok);

    ASSERT_TRUE(VorwahlenKonvertieren(*u.Dok, datei));
    // Key 40 has no line: its value has no place on the map and is not written.
    EXPECT_EQ(Zellen(d), (std::vector<std::pair<int32_t, double>>{{10117, 2.5}, {40210, 7}}));
    EXPECT_EQ(d.Zelle(1, 40210).Anzahl, 1);
    EXPECT_EQ(d.Zelle(1, 89).Anzahl, 0);
    // Territory sums are recomputed from the converted cells: 21 holds 40210 and 30 holds 10117.
    EXPECT_DOUBLE_EQ(u.Gebiete().ItemNr(21)->Wert(), 7);
    EXPECT_DOUBLE_EQ(u.Gebiete().ItemNr(30)->Wert(), 2.5);
    EXPECT_TRUE(u.Dok->Geaendert());
    EXPECT_TRUE(u.Meldung.Texte.isEmpty());

    // One step of the history, and undo brings the prefixes back.
    verlauf.Abschliessen();
    EXPECT_EQ(verlauf.RueckgaengigNamen(), QStringList{QStringLiteral("Daten konvertieren")});
    ASSERT_TRUE(verlauf.Rueckgaengig());
    EXPECT_EQ(DokumentText(*u.Dok), vorher);
    EXPECT_EQ(u.Dok->Daten().Zelle(1, 211).Wert, 3);
}

TEST(Vorwahlen, NurUeberschriftLeertDieDaten)
{
    Vorwahlkarte u;
    Werte(Modellzugang(*u.Dok).Daten(), {{211, 3}, {30, 2}});
    // A file with only the heading is a successful read with an empty table, so every cell is
    // dropped and the territory sums fall to 0.
    ASSERT_TRUE(VorwahlenKonvertieren(*u.Dok, u.Datei.Schreiben("Vorwahlbereich\tPLZ\r\n")));
    EXPECT_EQ(u.Dok->Daten().Count(), 0);
    EXPECT_DOUBLE_EQ(u.Gebiete().ItemNr(30)->Wert(), 0);
    EXPECT_TRUE(u.Meldung.Texte.isEmpty());
}

TEST(Vorwahlen, UebertragungsfehlerLaesstDieDatenStehen)
{
    Vorwahlkarte u;
    Werte(Modellzugang(*u.Dok).Daten(), {{211, 3}, {30, 2}});
    Modellzugang(*u.Dok).DatenNeuBerechnen();
    const QByteArray vorher = DokumentText(*u.Dok);
    const QString fehlt = u.Datei.Ordner.filePath(QStringLiteral("fehlt.txt"));
    const QString zuGross = u.Datei.Schreiben("Vorwahlbereich\tPLZ\r\n21\t40210\r\n123\t40227\r\n");
    // Both a missing file and a key above 99 must fail with the same single message and leave the
    // document exactly as captured, not even marked as edited.
    for (const QString& datei : {fehlt, zuGross}) {
        u.Meldung.Texte.clear();
        EXPECT_FALSE(VorwahlenKonvertieren(*u.Dok, datei));
        EXPECT_EQ(u.Meldung.Texte, QStringList{QStringLiteral("Übertragungsfehler!")});
        EXPECT_EQ(DokumentText(*u.Dok), vorher);
        EXPECT_FALSE(u.Dok->Geaendert());
    }
}

// Converted values are no longer the file's: both conversions end the data
// link, so that no refresh or autostart puts the raw codes back. Undo
// brings the link back with the values.
TEST(Vorwahlen, KonvertierenBeendetDieVerknuepfung)
{
    // With the prefix file only 211 has a key line, so one cell remains. The two-digit conversion
    // moves 41 and keeps 211, leaving two cells, and returns 1, which matches the count of
    // two-digit cells it moved.
    for (const bool vorwahlen : {true, false}) {
        SCOPED_TRACE(vorwahlen ? "Vorwahlen" : "zweistellig");
        Vorwahlkarte u;
        const QString prefixe = u.Datei.Schreiben("Vorwahlbereich\tPLZ\r\n21\t40210\r\n");
        const QString quelle = u.Datei.Ordner.filePath(QStringLiteral("werte.csv"));
        clsDaten& d = Modellzugang(*u.Dok).Daten();
        Werte(d, {{211, 3}, {41, 2}});
        // The data get a source file and a link with auto-refresh and autostart, so the checks
        // after the conversion can see that all three are cleared.
        d.SchreibQuelle(quelle, QStringLiteral(";"), 0, 1, 2);
        {
            clsDaten::Datenverknuepfung link = d.Verknuepfung();
            link.AutoAktualisieren = true;
            link.Autostart = true;
            d.VerknuepfungSetzen(link);
        }
        Modellzugang(*u.Dok).DatenNeuBerechnen();
        clsVerlauf& verlauf = clsVerlauf::Von(*u.Dok);
        const QByteArray vorher = DokumentText(*u.Dok);
        if (vorwahlen)
            ASSERT_TRUE(VorwahlenKonvertieren(*u.Dok, prefixe));
        else
            ASSERT_EQ(KonvertierenZweistellig(*u.Dok), 1);
        EXPECT_TRUE(d.Dateiname().isEmpty());
        EXPECT_FALSE(d.Verknuepfung().AutoAktualisieren);
        EXPECT_FALSE(d.Verknuepfung().Autostart);
        // With no source left, a refresh must not succeed.
        EXPECT_FALSE(d.Aktualisieren(&u.Gebiete()));
        EXPECT_EQ(d.Count(), vorwahlen ? 1 : 2);
        verlauf.Abschliessen();
        ASSERT_TRUE(verlauf.Rueckgaengig());
        EXPECT_EQ(DokumentText(*u.Dok), vorher);
        EXPECT_EQ(u.Dok->Daten().Dateiname(), quelle);
    }
}

// ---------------------------------------------------------------- two-digit regions

TEST(Zweistellig, FragtNurBeiMehrAlsEinemEchtenGebiet)
{
    // The two territories count as more than one real territory, so the assistant asks before
    // overwriting.
    Vorwahlkarte u; // territories 21 and 30
    clsKarte* ansicht = Modellzugang(*u.Dok).Karten().Item(1);
    ASSERT_NE(ansicht, nullptr);
    ansicht->SetPLZGebieteAnzeigen(true);
    Modellzugang(*u.Dok).SetGebietsweise(false);
    Modellzugang(*u.Dok).SetDatenAnzeigen(2);
    const QString frage = QStringLiteral("Bei dieser Aktion werden die bestehenden Zuordnungen von PLZ-Bereichen "
                                         "überschrieben.\r\n\r\nMöchten Sie fortfahren?");

    // "Nein" changes nothing.
    const QByteArray vorher = DokumentText(*u.Dok);
    u.Meldung.Antworten = {MeldungAntwort::Nein};
    EXPECT_FALSE(ZweistelligeGebieteBerechnen(*u.Dok, ansicht));
    EXPECT_EQ(u.Meldung.Texte, QStringList{frage});
    EXPECT_EQ(DokumentText(*u.Dok), vorher);
    EXPECT_FALSE(u.Dok->Geaendert());

    u.Meldung.Antworten = {MeldungAntwort::Ja};
    ASSERT_TRUE(ZweistelligeGebieteBerechnen(*u.Dok, ansicht));
    // After the question, one more message follows on success.
    EXPECT_EQ(u.Meldung.Texte.size(), 2);
    EXPECT_FALSE(ansicht->PLZGebieteAnzeigen());
    EXPECT_TRUE(u.Dok->Gebietsweise());
    EXPECT_EQ(u.Dok->DatenAnzeigen(), 1);
    EXPECT_TRUE(u.Dok->Geaendert());
    // Regions 10, 40 and 41 of the default country: named by their two digits.
    EXPECT_EQ(u.Gebiete().Count() - 1, 3);
    for (const int plz : {10117, 40210, 41500}) {
        const clsGebiet* g = u.Gebiete().ItemNr(u.Nr(plz));
        ASSERT_NE(g, nullptr) << plz;
        // The name is the code divided by 1000; for example, 40210 gives "40".
        EXPECT_EQ(g->Bezeichnung(), QString::number(plz / 1000)) << plz;
    }
    EXPECT_EQ(u.Nr(41000), u.Nr(41500));

    // Now three real territories: asked again.
    u.Meldung.Texte.clear();
    // Three real territories exist now, so the question comes again.
    ASSERT_TRUE(ZweistelligeGebieteBerechnen(*u.Dok, ansicht));
    EXPECT_EQ(u.Meldung.Texte, QStringList{frage});
}

// With no territory, or only the one made by StandardGebietAnlegen, the assistant runs without
// asking and shows no message at all.
TEST(Zweistellig, OhneOderMitEinemGebietKeineFrage)
{
    for (const bool einGebiet : {false, true}) {
        Planungskarte u;
        u.Flaeche(41000, 0, 0);
        u.Laden();
        if (einGebiet) {
            ASSERT_TRUE(Modellzugang(*u.Dok).StandardGebietAnlegen());
            Modellzugang(*u.Dok).ZuordnungNeuBerechnen();
        }
        EXPECT_TRUE(ZweistelligeGebieteBerechnen(*u.Dok, nullptr));
        EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();
        EXPECT_EQ(u.Gebiete().ItemNr(u.Nr(41000))->Bezeichnung(), QStringLiteral("41"));
    }
}

// The question is still asked, since the map has two real territories; after Ja, the second
// message reports that no country is selected, and the document stays unchanged.
TEST(Zweistellig, OhneGewaehltesLandEineMeldungUndKeineAenderung)
{
    Vorwahlkarte u;
    u.Gebiete().LaenderAuswahlLeeren();
    const QByteArray vorher = DokumentText(*u.Dok);
    u.Meldung.Antworten = {MeldungAntwort::Ja};
    EXPECT_FALSE(ZweistelligeGebieteBerechnen(*u.Dok, u.Dok->Karten().Item(1)));
    ASSERT_EQ(u.Meldung.Texte.size(), 2);
    EXPECT_TRUE(u.Meldung.Texte[1].startsWith(QStringLiteral("Es ist kein Land ausgewählt.")));
    EXPECT_EQ(DokumentText(*u.Dok), vorher);
}

TEST(Zweistellig, KonvertierenVerschiebtUndSummiertAlsEinSchritt)
{
    Vorwahlkarte u;
    u.Meldung.Antworten = {MeldungAntwort::Ja};
    // The regions are built first, so every two-digit value has a region territory to land in.
    ASSERT_TRUE(ZweistelligeGebieteBerechnen(*u.Dok, nullptr));
    clsVerlauf& verlauf = clsVerlauf::Von(*u.Dok);
    Werte(Modellzugang(*u.Dok).Daten(), {{41, 20}, {41000, 3}, {10, 5}, {40227, 1}});
    // Two-digit cells 41 and 10 move to 41000 and 10000. 41's value of 20 takes 41000's place
    // instead of its 3, and the five-digit 40227 stays as it is. The result, 2, is the number of
    // cells moved.
    EXPECT_EQ(KonvertierenZweistellig(*u.Dok), 2);
    EXPECT_EQ(Zellen(u.Dok->Daten()), (std::vector<std::pair<int32_t, double>>{{10000, 5}, {40227, 1}, {41000, 20}}));
    EXPECT_DOUBLE_EQ(u.Gebiete().ItemNr(u.Nr(41500))->Wert(), 20);
    EXPECT_DOUBLE_EQ(u.Gebiete().ItemNr(u.Nr(40210))->Wert(), 1);
    // 10000 has no area, but the territory of region 10 holds its range.
    EXPECT_DOUBLE_EQ(u.Gebiete().ItemNr(u.Nr(10117))->Wert(), 5);
    EXPECT_DOUBLE_EQ(u.Dok->Daten().DMax(), 20);
    verlauf.Abschliessen();
    ASSERT_FALSE(verlauf.RueckgaengigNamen().isEmpty());
    EXPECT_EQ(verlauf.RueckgaengigNamen().last(), QStringLiteral("Daten konvertieren"));
}

// ---------------------------------------------------------------- the shipped map, template and file

TEST(Zweistellig, EchteKarteEinGebietJePostleitregion)
{
    MitgelieferteKarte m;
    ASSERT_TRUE(m.App->KarteGeladen());
    clsDokument* dok = m.App->Dokumente().Add(true, QString());
    ASSERT_NE(dok, nullptr);
    // The checks below require D to be the default country, which makes region names plain digits.
    const int d = m.App->KartenDef().index(QStringLiteral("D"));
    ASSERT_EQ(m.App->LandDefault(), d);
    Modellzugang(*dok).Gebiete().LaenderAuswahlLeeren();
    Modellzugang(*dok).Gebiete().SetLandGewaehlt(d, true);

    // The regions of Germany on the map.
    std::set<int> regionen;
    const clsGrundkarte& karte = m.App->Grundkarte();
    // The set of regions holds the distinct first two digits of every German area code on the
    // shipped map.
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& a = karte.Flaechen[static_cast<size_t>(i)];
        if (a.Landindex == d)
            regionen.insert(a.PLZNummer() / 1000);
    }
    ASSERT_GT(regionen.size(), 90u);

    // Whether the question appears depends on how many real territories the template brings.
    const bool gefragt = dok->Gebiete().Count() - 1 > 1;
    m.Meldung.Antworten = {MeldungAntwort::Ja};
    ASSERT_TRUE(ZweistelligeGebieteBerechnen(*dok, dok->Karten().Item(1)));
    EXPECT_EQ(m.Meldung.Texte.size(), gefragt ? 1 : 0);
    EXPECT_EQ(static_cast<size_t>(dok->Gebiete().Count() - 1), regionen.size());
    for (const int r : regionen) {
        const int32_t plz = r * 1000 + 500;
        // The lookup uses the last code of each region's range, r·1000 + 999, so every range must
        // reach the end of its thousand. The name is zero-padded, for example "01".
        const clsGebiet* g = dok->Gebiete().ItemNr(dok->Gebgruppe(d, r * 1000 + 999));
        ASSERT_NE(g, nullptr) << plz;
        EXPECT_EQ(g->Bezeichnung(), QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'))) << plz;
    }
    EXPECT_GT(dok->Gebiete().GebietsgrenzenCount(), 0);

    // A value for region 41 and one for 01 end up in their territories.
    Werte(Modellzugang(*dok).Daten(), {{41, 12}, {1, 4}});
    EXPECT_EQ(KonvertierenZweistellig(*dok), 2);
    EXPECT_DOUBLE_EQ(dok->Gebiete().ItemNr(dok->Gebgruppe(d, 41000))->Wert(), 12);
    // Value 1 is region 01; 1067 is a code inside that region.
    EXPECT_DOUBLE_EQ(dok->Gebiete().ItemNr(dok->Gebgruppe(d, 1067))->Wert(), 4);
}

// Austria and Switzerland as equals on the shipped map: zones and regions
// from the leading digits of each country's own four-digit codes (A-1 ..
// .. A-99), and two-digit values on the first code of their
// region (A-10 on 1000).
TEST(Zweistellig, EchteKarteZonenUndRegionenJedesLandes)
{
    MitgelieferteKarte m;
    ASSERT_TRUE(m.App->KarteGeladen());
    clsDokument* dok = m.App->Dokumente().Add(true, QString());
    ASSERT_NE(dok, nullptr);
    const clsKartenDef& laender = m.App->KartenDef();
    const int d = laender.index(QStringLiteral("D"));
    const int a = laender.index(QStringLiteral("A"));
    const int ch = laender.index(QStringLiteral("CH"));
    ASSERT_TRUE(d > 0 && a > 0 && ch > 0);
    ASSERT_EQ(m.App->LandDefault(), d);
    Modellzugang(*dok).Gebiete().LaenderAuswahlLeeren();
    for (const int land : {d, a, ch})
        Modellzugang(*dok).Gebiete().SetLandGewaehlt(land, true);
    const clsGrundkarte& karte = m.App->Grundkarte();

    // The text of the territory an area lies in, per country, and what it
    // should be: the leading digits of the area's own code.
    auto pruefen = [&](int stellen) {
        int falsch = 0;
        QStringList beispiele;
        std::set<QString> namen;
        for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
            const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
            const clsGebiet* g = dok->Gebiete().ItemNr(dok->Gebgruppe(f.Landindex, f.PLZNummer()));
            const QString code = f.PLZ.trimmed();
            const QString soll = f.Landindex == d
                                     ? code.left(stellen)
                                     : laender.BezeichnungKurz(f.Landindex) + QLatin1Char('-') + code.left(stellen);
            const QString ist = g ? g->Bezeichnung() : QString();
            namen.insert(ist);
            // ++falsch is only evaluated on a mismatch, so the example list is limited to the
            // first five mismatches.
            if (ist != soll && ++falsch <= 5)
                beispiele << code + QStringLiteral(": ") + ist + QStringLiteral(" statt ") + soll;
        }
        EXPECT_EQ(falsch, 0) << stellen << " " << beispiele.join(QStringLiteral(", ")).toStdString();
        return namen;
    };

    GebieteErstellenWahl zonen;
    zonen.Stellen = 1;
    zonen.Laender = dok->Gebiete().LaenderAuswahl();
    zonen.LandDefault = d;
    // Stellen 1 first builds one-digit zones for all three selected countries.
    ASSERT_TRUE(GebieteErstellen(*dok, zonen));
    const std::set<QString> zonennamen = pruefen(1);
    for (const char* name : {"A-1", "A-9", "CH-1", "CH-9"})
        EXPECT_TRUE(zonennamen.count(QString::fromLatin1(name))) << name;
    // No zone 0 is expected for A or CH.
    EXPECT_FALSE(zonennamen.count(QStringLiteral("A-0")));
    EXPECT_FALSE(zonennamen.count(QStringLiteral("CH-0")));

    // The two-digit assistant: regions, and values of two-digit codes.
    m.Meldung.Antworten = {MeldungAntwort::Ja};
    // The assistant then replaces the zones with two-digit regions, asking first, since the zones
    // are several real territories.
    ASSERT_TRUE(ZweistelligeGebieteBerechnen(*dok, dok->Karten().Item(1)));
    const std::set<QString> regionen = pruefen(2);
    for (const char* name : {"41", "A-10", "A-80", "CH-80", "CH-94"})
        EXPECT_TRUE(regionen.count(QString::fromLatin1(name))) << name;
    Modellzugang(*dok).Daten().SetzeZelle(d, 41, 12, 1);
    Modellzugang(*dok).Daten().SetzeZelle(a, 10, 5, 1);
    Modellzugang(*dok).Daten().SetzeZelle(ch, 80, 7, 1);
    // Three two-digit cells move to the first code of their region: 41 to 41000, A 10 to 1000 and
    // CH 80 to 8000.
    EXPECT_EQ(KonvertierenZweistellig(*dok), 3);
    EXPECT_DOUBLE_EQ(dok->Daten().Zelle(d, 41000).Wert, 12);
    EXPECT_DOUBLE_EQ(dok->Daten().Zelle(a, 1000).Wert, 5);
    EXPECT_DOUBLE_EQ(dok->Daten().Zelle(ch, 8000).Wert, 7);
    auto summe = [&](int land, int32_t plz) {
        const clsGebiet* g = dok->Gebiete().ItemNr(dok->Gebgruppe(land, plz));
        return g ? g->Wert() : -1.0;
    };
    EXPECT_DOUBLE_EQ(summe(a, 1010), 5) << "Vienna's region holds the value of A-10";
    EXPECT_DOUBLE_EQ(summe(ch, 8001), 7) << "Zurich's region holds the value of CH-80";
    EXPECT_DOUBLE_EQ(summe(d, 41516), 12);
}

TEST(Vorwahlen, MitgelieferteDateiPasstZurVorlage)
{
    MitgelieferteKarte m;
    ASSERT_TRUE(m.App->KarteGeladen());
    clsDokument dok(*m.App);
    // The template is loaded into a document built directly on the app, not through the document
    // list.
    ASSERT_TRUE(DokumentLaden(dok, QStringLiteral(MAPORA_SHARE_DIR "/Vorlagen/Vorwahlgebiete.vkg"), m.Meldung));
    const QString datei = QDir(QStringLiteral(MAPORA_SHARE_DIR)).filePath(QLatin1String(kVorwahlDatei));
    Vorwahltabelle t{};
    ASSERT_EQ(VorwahlenLesen(datei, t), VorwahlLesen::Gelesen);
    const int d = m.App->KartenDef().index(QStringLiteral("D"));
    ASSERT_EQ(d, 1) << "the values go to country 1";
    int zeilen = 0;
    // Keys run from 1 to 99; an entry of 0 means the file has no line for that key.
    for (int k = 1; k < 100; ++k) {
        if (t[static_cast<size_t>(k)] == 0)
            continue;
        ++zeilen;
        // Every representative code lies on the map, in the territory of its prefix.
        EXPECT_GT(m.App->Grundkarte().PLZIndex(d, t[static_cast<size_t>(k)]), 0) << k;
        // The territory number of each key's representative code must equal the key itself.
        EXPECT_EQ(dok.Gebgruppe(d, t[static_cast<size_t>(k)]), k) << k;
    }
    EXPECT_GT(zeilen, 70);

    // 0211 and 0212 as the import reads them, 030 and 089.
    Werte(Modellzugang(dok).Daten(), {{211, 3}, {212, 4}, {30, 10}, {89, 2}});
    // 211 and 212 sum to 7 in territory 21, and 30 and 89 keep their values, leaving three cells.
    ASSERT_TRUE(VorwahlenKonvertieren(dok, datei));
    EXPECT_DOUBLE_EQ(dok.Gebiete().ItemNr(21)->Wert(), 7);
    EXPECT_DOUBLE_EQ(dok.Gebiete().ItemNr(30)->Wert(), 10);
    EXPECT_DOUBLE_EQ(dok.Gebiete().ItemNr(89)->Wert(), 2);
    EXPECT_EQ(dok.Daten().Count(), 3);
    EXPECT_TRUE(m.Meldung.Texte.isEmpty()) << m.Meldung.Texte.join(u'|').toStdString();
}
