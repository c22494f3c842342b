// Variants of the territory plan: the document's operations with their
// reports and undo, the file element, the comparison of two plans, the
// realignment report and "/V".

#include "application/Befehlszeilenausgabe.h"
#include "application/clsApp.h"
#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "data/clsDaten.h"
#include "document/Modellzugang.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "files/clsVerlauf.h"
#include "output/Textexport.h"
#include "support/Dateihilfen.h"
#include "support/Spaltenkarte.h"
#include "support/Testkarte.h"
#include "document/clsKarte.h"
#include "render/Bildausgabe.h"
#include "territories/Ebenen.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/Gebietsbilanz.h"
#include "territories/Varianten.h"
#include "territories/Variantenvergleich.h"
#include "territories/clsGebiete.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace {

// A grid of 4 x 3 codes 10000..10011 (code 10000 + 4 * row + column), each
// column a territory 1..4, and the island 20000 as territory 5. Values on
// the first row (10, 20, 30, 40) and the island (50).
struct Variantenkarte
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;

    Variantenkarte()
    {
        // Writes the column map described above into the test folder before the application reads
        // it.
        SpaltenkarteSchreiben(Datei);
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
        App->SetActiveDokument(Dok);
        // Creates the five territories and their code ranges in the new document.
        SpaltengebieteAnlegen(*Dok);
    }

    // Bezirk B1 over territories 1 and 2, B2 over 3 and 5; Region West over both.
    void EbenenAnlegen()
    {
        clsDokument& d = *Dok;
        // Level 1 is the territories themselves, so new levels come out as 2 and 3.
        ASSERT_EQ(d.EbeneHinzufuegen(QStringLiteral("Bezirk")), 2);
        ASSERT_EQ(d.EbeneHinzufuegen(QStringLiteral("Region")), 3);
        ASSERT_EQ(d.EinheitHinzufuegen(3, QStringLiteral("West"), 0xFF0000), 1);
        // B1 and B2 go under unit 1 of the level above, West.
        ASSERT_EQ(d.EinheitHinzufuegen(2, QStringLiteral("B1"), 0x111111, QString(), 1), 1);
        ASSERT_EQ(d.EinheitHinzufuegen(2, QStringLiteral("B2"), 0x222222, QString(), 1), 2);
        // Territories 1 and 2 go to B1, 3 and 5 to B2; territory 4 stays without a unit.
        ASSERT_TRUE(d.GebieteVerschieben({1, 2}, 1));
        ASSERT_TRUE(d.GebieteVerschieben({3, 5}, 2));
    }

    // Gives one code another territory, as the territory tools do: one edit.
    void Verschieben(int32_t plz, int16_t nr)
    {
        // The snapshot from before the change lets ZuordnungNachfuehren work out what moved and
        // report it as one named edit.
        const Zuordnungsstand vorher = ZuordnungsstandNehmen(*Dok);
        Modellzugang(*Dok).Gebiete().AddGebietsGruppe({plz, plz, nr, 1});
        ZuordnungNachfuehren(*Dok, vorher, QStringLiteral("PLZ verschieben"));
    }
};

// The reports of the document, as fixed lines.
struct Variantenprotokoll
{
    explicit Variantenprotokoll(clsDokument& d)
        : dok(d)
    {
        // Each report becomes one line "name|text"; the returned number is kept for the
        // destructor, since the lambda holds this.
        nummer = d.BeiAenderung([this](const Aenderung& a) { Zeilen << a.Name + u'|' + AenderungAlsText(a); });
    }
    // Unregistering stops the document from calling into a log that no longer exists.
    ~Variantenprotokoll() { dok.AenderungAbmelden(nummer); }
    clsDokument& dok;
    int nummer = 0;
    QStringList Zeilen;
};

} // namespace

TEST(Varianten, OperationenMeldenJeEineAenderungUndFalscheEingabeAendertNichts)
{
    Variantenkarte k;
    clsDokument& d = *k.Dok;
    // Kept to check at the end that deleting down to one variant writes the original text.
    const QByteArray ohneVarianten = DokumentText(d);
    // A fresh document already has one variant, the live plan.
    EXPECT_EQ(d.Varianten().Anzahl(), 1);

    Variantenprotokoll p(d);
    // The new number is returned: 2 for a copy of the live plan, 3 for an empty one (second
    // argument true).
    ASSERT_EQ(d.VarianteAnlegen(QStringLiteral("Vorschlag Nord")), 2);
    ASSERT_EQ(d.VarianteAnlegen(QStringLiteral("Leer"), true), 3);
    EXPECT_EQ(d.Varianten().Name(1), QStringLiteral("Aktuell"));
    EXPECT_EQ(d.Varianten().Aktuelle(), 1);
    ASSERT_TRUE(d.Varianten().Plan(2));
    EXPECT_EQ(*d.Varianten().Plan(2), Gebietsplan::Aus(d.Gebiete(), d.Ebenen())) << "a copy of the current plan";
    EXPECT_TRUE(d.Varianten().Plan(3)->Gebiete.empty());
    EXPECT_EQ(d.Varianten().Plan(3)->Gebiet(1, 10000), 0);
    // One report per variant created, each touching only the variant list (alles=0).
    ASSERT_EQ(p.Zeilen.size(), 2);
    EXPECT_EQ(p.Zeilen[0],
              QStringLiteral("Variante anlegen|art=varianten;alles=0;gebiete=;fahnen=;karten=;texte=;karte="));
    p.Zeilen.clear();

    // Invalid input: nothing changes, nothing is reported.
    const QByteArray vorher = DokumentText(d);
    const Gebietsplan planVorher = Gebietsplan::Aus(d.Gebiete(), d.Ebenen());
    // An empty name, a blank name and a name equal to an existing one up to case and outer blanks
    // all return 0.
    EXPECT_EQ(d.VarianteAnlegen(QString()), 0);
    EXPECT_EQ(d.VarianteAnlegen(QStringLiteral("  ")), 0);
    EXPECT_EQ(d.VarianteAnlegen(QStringLiteral(" vorschlag nord ")), 0) << "names are compared without case";
    // 0, -1 and 4 lie outside the three variants, so every operation refuses them.
    for (const int nr : {0, 4, -1}) {
        SCOPED_TRACE(nr);
        EXPECT_FALSE(d.VarianteWechseln(nr));
        EXPECT_FALSE(d.VarianteUebernehmen(nr));
        EXPECT_FALSE(d.VarianteUmbenennen(nr, QStringLiteral("Neu")));
        EXPECT_FALSE(d.VarianteLoeschen(nr));
    }
    EXPECT_FALSE(d.VarianteWechseln(1)) << "already the current one";
    EXPECT_FALSE(d.VarianteUebernehmen(1));
    // Renaming to another variant's name, to its own name or to nothing is refused.
    EXPECT_FALSE(d.VarianteUmbenennen(2, QStringLiteral("Leer")));
    EXPECT_FALSE(d.VarianteUmbenennen(2, QStringLiteral("Vorschlag Nord")));
    EXPECT_FALSE(d.VarianteUmbenennen(2, QString()));
    EXPECT_FALSE(d.VarianteLoeschen(4));
    // Taking over a plan equal to the current one would change nothing, so it is refused and
    // reports nothing.
    EXPECT_FALSE(d.VarianteUebernehmen(2)) << "the copy equals the current plan";
    EXPECT_TRUE(p.Zeilen.isEmpty()) << p.Zeilen.join(u'\n').toStdString();
    EXPECT_EQ(Gebietsplan::Aus(d.Gebiete(), d.Ebenen()), planVorher);

    // Switching replaces the live plan and says anything may have changed.
    ASSERT_TRUE(d.VarianteWechseln(3));
    EXPECT_EQ(d.Varianten().Aktuelle(), 3);
    EXPECT_EQ(d.Gebiete().Count(), 1) << "only the no-territory entry";
    EXPECT_EQ(d.Gebgruppe(1, 10005), 0);
    EXPECT_EQ(*d.Varianten().Plan(1), planVorher);
    // Variant 2, a copy of the original, is copied into the current variant 3.
    ASSERT_TRUE(d.VarianteUebernehmen(2));
    EXPECT_EQ(Gebietsplan::Aus(d.Gebiete(), d.Ebenen()), planVorher);
    // Column 3's value 30 sits on the first row, and territory 3's sum shows it once the plan is
    // back.
    EXPECT_EQ(d.Gebiete().ItemNr(3)->Wert(), 30) << "sums follow the plan";
    ASSERT_TRUE(d.VarianteUmbenennen(3, QStringLiteral("Übernommen")));
    // Deleting variant 2 renumbers the old variant 3 to 2, which stays current.
    ASSERT_TRUE(d.VarianteLoeschen(2));
    ASSERT_EQ(p.Zeilen.size(), 4);
    EXPECT_TRUE(p.Zeilen[0].startsWith(QStringLiteral("Variante wechseln|art=alles;alles=1")));
    EXPECT_TRUE(p.Zeilen[1].startsWith(QStringLiteral("Variante übernehmen|art=alles;alles=1")));
    EXPECT_TRUE(p.Zeilen[2].startsWith(QStringLiteral("Variante umbenennen|art=varianten;alles=0")));
    EXPECT_TRUE(p.Zeilen[3].startsWith(QStringLiteral("Variante löschen|art=varianten;alles=0")));
    EXPECT_EQ(d.Varianten().Name(2), QStringLiteral("Übernommen"));
    EXPECT_EQ(d.Varianten().Aktuelle(), 2);

    // Deleting the current variant makes the one before it current; the last one left is the plain document.
    ASSERT_TRUE(d.VarianteLoeschen(2));
    // Deleting the current variant replaces the live plan, so this report says alles=1.
    EXPECT_TRUE(p.Zeilen.last().startsWith(QStringLiteral("Variante löschen|art=alles;alles=1")));
    EXPECT_EQ(d.Varianten().Anzahl(), 1);
    EXPECT_FALSE(d.VarianteLoeschen(1)) << "the only variant stays";
    EXPECT_EQ(DokumentText(d), ohneVarianten) << "one variant is written as a document without variants";
}

TEST(Varianten, WechselnUndRueckgaengigGebenDenDokumenttextGenauZurueck)
{
    Variantenkarte k;
    k.EbenenAnlegen();
    clsDokument& d = *k.Dok;
    clsVerlauf& v = clsVerlauf::Von(d);
    std::vector<QByteArray> texte{DokumentText(d)};
    // Nine steps mix variant operations with an assignment move and a level rename; each must
    // change the document text.
    const std::vector<std::function<void()>> schritte = {
        [&] { ASSERT_EQ(d.VarianteAnlegen(QStringLiteral("Vorschlag")), 2); },
        [&] { ASSERT_TRUE(d.VarianteWechseln(2)); },
        [&] { k.Verschieben(10001, 3); },
        [&] { ASSERT_TRUE(d.EbeneUmbenennen(2, QStringLiteral("Gebietsgruppe"))); },
        [&] { ASSERT_TRUE(d.VarianteWechseln(1)); },
        [&] { ASSERT_EQ(d.VarianteAnlegen(QStringLiteral("Neu"), true), 3); },
        [&] { ASSERT_TRUE(d.VarianteWechseln(3)); },
        [&] { ASSERT_TRUE(d.VarianteUebernehmen(2)); },
        [&] { ASSERT_TRUE(d.VarianteLoeschen(1)); },
    };
    for (const auto& schritt : schritte) {
        schritt();
        // Abschliessen closes each step as its own undo entry, which the name count below checks.
        v.Abschliessen();
        texte.push_back(DokumentText(d));
        ASSERT_NE(texte.back(), texte[texte.size() - 2]);
    }
    ASSERT_EQ(v.RueckgaengigNamen().size(), static_cast<int>(schritte.size()));
    // Undo walks back from the last text to the first, checking each state on the way.
    for (size_t i = texte.size() - 1; i > 0; --i) {
        ASSERT_TRUE(v.Rueckgaengig());
        ASSERT_EQ(DokumentText(d), texte[i - 1]) << "back to step " << i - 1;
    }
    EXPECT_EQ(d.Varianten().Anzahl(), 1);
    // Code 10001 is row 0, column 1, so the original plan has it in territory 2.
    EXPECT_EQ(d.Gebgruppe(1, 10001), 2);
    // Redo walks forward again through the same texts.
    for (size_t i = 1; i < texte.size(); ++i) {
        ASSERT_TRUE(v.Wiederholen());
        ASSERT_EQ(DokumentText(d), texte[i]) << "forward to step " << i;
    }
    // The last state: variant "Vorschlag" (moved 10001, renamed level) current, taken over by "Neu".
    EXPECT_EQ(d.Gebgruppe(1, 10001), 3);
    EXPECT_EQ(d.Ebenen().EbeneVon(2)->Name, QStringLiteral("Gebietsgruppe"));
    EXPECT_TRUE(k.Meldung.Texte.isEmpty()) << k.Meldung.Texte.join(u'|').toStdString();
}

TEST(Varianten, DateielementHinRueckUndOhneElementDieAktuelleVariante)
{
    Variantenkarte k;
    k.EbenenAnlegen();
    clsDokument& d = *k.Dok;
    // The name holds a semicolon, quotes and angle brackets, so the round trip tests how the file
    // escapes them.
    ASSERT_EQ(d.VarianteAnlegen(QStringLiteral("Vorschlag; \"Süd\" <1>")), 2);
    ASSERT_EQ(d.VarianteAnlegen(QStringLiteral("Leer"), true), 3);
    ASSERT_TRUE(d.VarianteWechseln(2));
    k.Verschieben(10001, 3);
    k.Verschieben(10004, 3);
    const QByteArray text = DokumentText(d);
    EXPECT_EQ(text.count("<Varianten>"), 1);
    // The element gives the number of the current variant, then each variant in turn, starting
    // with the stored plan of "Aktuell".
    EXPECT_TRUE(text.contains("\r\n  <Varianten>\r\n    <Aktuell>2</Aktuell>\r\n    <Variante>\r\n      "
                              "<Name>Aktuell</Name>\r\n      <Gebiet>"));
    EXPECT_EQ(text.count("<Ebenen>"), 2) << "the live plan's and the first variant's";

    // Round trip: the same text, the same variants.
    clsDokument* zweites = k.App->Dokumente().Add(true, QString());
    ASSERT_TRUE(DokumentTextLesen(*zweites, text, k.Meldung));
    EXPECT_EQ(DokumentText(*zweites), text);
    EXPECT_TRUE(zweites->Varianten() == d.Varianten());
    // The no-territory entry plus the five territories.
    EXPECT_EQ(zweites->Gebiete().Count(), 1 + 5);

    // A reader that knows nothing of the element opens the current variant.
    QByteArray ohne = text;
    // The cut runs from the line break before the opening tag through the line break after the
    // closing tag, so the text around it stays intact.
    const qsizetype anfang = ohne.indexOf("\r\n  <Varianten>");
    const qsizetype ende = ohne.indexOf("</Varianten>\r\n") + qsizetype(strlen("</Varianten>\r\n"));
    ASSERT_GT(anfang, 0);
    ohne.remove(anfang, ende - anfang);
    clsDokument* drittes = k.App->Dokumente().Add(true, QString());
    ASSERT_TRUE(DokumentTextLesen(*drittes, ohne, k.Meldung));
    EXPECT_EQ(drittes->Varianten().Anzahl(), 1);
    EXPECT_EQ(Gebietsplan::Aus(drittes->Gebiete(), drittes->Ebenen()), Gebietsplan::Aus(d.Gebiete(), d.Ebenen()));
    // Written again, a one-variant document needs no element and gives back the cut text.
    EXPECT_EQ(DokumentText(*drittes), ohne);

    // An empty current plan stays empty among variants.
    ASSERT_TRUE(d.VarianteWechseln(3));
    clsDokument* viertes = k.App->Dokumente().Add(true, QString());
    ASSERT_TRUE(DokumentTextLesen(*viertes, DokumentText(d), k.Meldung));
    EXPECT_EQ(viertes->Gebiete().Count(), 1);
    EXPECT_EQ(DokumentText(*viertes), DokumentText(d));
    EXPECT_TRUE(k.Meldung.Texte.isEmpty()) << k.Meldung.Texte.join(u'|').toStdString();
}

TEST(Varianten, BeschaedigtesElementGibtEineMeldungUndDasDokumentOeffnet)
{
    Variantenkarte k;
    clsDokument& d = *k.Dok;
    ASSERT_EQ(d.VarianteAnlegen(QStringLiteral("Zwei")), 2);
    ASSERT_TRUE(d.VarianteWechseln(2));
    k.Verschieben(10001, 3);
    const QByteArray text = DokumentText(d);
    const Gebietsplan aktuell = Gebietsplan::Aus(d.Gebiete(), d.Ebenen());
    // Each row replaces text alt with neu inside the stored element; grund is the word the message
    // must contain, or null when the damage is to one entry of a stored plan.
    const struct
    {
        const char* alt;
        const char* neu;
        const char* grund;
    } faelle[] = {
        {"<Aktuell>2</Aktuell>", "<Aktuell>7</Aktuell>", "aktuelle Variante"},
        {"<Aktuell>2</Aktuell>", "<Aktuell>zwei</Aktuell>", "aktuelle Variante"},
        {"<Aktuell>2</Aktuell>", "", "aktuelle Variante"},
        {"<Name>Zwei</Name>", "<Name>aktuell</Name>", "mehrfach"},
        {"<Name>Zwei</Name>", "<Name> </Name>", "keinen Namen"},
        {"<Variante>\r\n      <Name>Zwei</Name>\r\n    </Variante>", "", "weniger als zwei"},
        {"<Eintrag>00000;99999;1;D</Eintrag>", "<Eintrag>99999999999;-5;77777;XX</Eintrag>", nullptr},
        {"<Gebiet><URL></URL>Spalte 1;1;", "<Gebiet><URL></URL>Spalte 1;999999999999;", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.neu);
        QByteArray kaputt = text;
        // Searching from <Varianten> onward leaves the live plan's identical text before it
        // untouched.
        const qsizetype stelle = kaputt.indexOf(f.alt, kaputt.indexOf("<Varianten>"));
        // Entry rows insert an extra line before the first stored entry instead of replacing one.
        if (QByteArray(f.alt).startsWith("<Eintrag>")) {
            // A range of the stored variant, whatever it holds.
            const qsizetype e = kaputt.indexOf("<Eintrag>", kaputt.indexOf("<Varianten>"));
            kaputt.insert(e, QByteArray(f.neu) + "\r\n      ");
        } else {
            ASSERT_GT(stelle, 0);
            kaputt.replace(stelle, qsizetype(strlen(f.alt)), f.neu);
        }
        k.Meldung.Texte.clear();
        clsDokument* neu = k.App->Dokumente().Add(true, QString());
        // Reading succeeds in every row; at most the variants are lost.
        ASSERT_TRUE(DokumentTextLesen(*neu, kaputt, k.Meldung));
        EXPECT_EQ(Gebietsplan::Aus(neu->Gebiete(), neu->Ebenen()), aktuell) << "the current plan opens";
        // A broken element as a whole gives one message and leaves only the live plan as the
        // single variant.
        if (f.grund) {
            ASSERT_EQ(k.Meldung.Texte.size(), 1);
            EXPECT_TRUE(
                k.Meldung.Texte[0].startsWith(QStringLiteral("Die Varianten des Dokuments sind nicht in Ordnung")));
            EXPECT_TRUE(k.Meldung.Texte[0].contains(QString::fromUtf8(f.grund))) << k.Meldung.Texte[0].toStdString();
            EXPECT_EQ(neu->Varianten().Anzahl(), 1);
        } else {
            // A damaged entry of a stored plan is passed over as in the live plan.
            EXPECT_TRUE(k.Meldung.Texte.isEmpty());
            ASSERT_EQ(neu->Varianten().Anzahl(), 2);
            // Variant 1's valid entries survive, so code 10001 is still in territory 2 there.
            EXPECT_EQ(neu->Varianten().Plan(1)->Gebiet(1, 10001), 2);
        }
        // Each document read is closed again before the next row.
        neu->CClose();
    }
}

TEST(Varianten, VergleichKenntVerschiebungenSummenUndEbenen)
{
    Variantenkarte k;
    k.EbenenAnlegen();
    clsDokument& d = *k.Dok;
    ASSERT_EQ(d.VarianteAnlegen(QStringLiteral("Vorschlag")), 2);
    ASSERT_TRUE(d.VarianteWechseln(2));
    k.Verschieben(10001, 3); // territory 2 -> 3, value 20, B1 -> B2
    k.Verschieben(10004, 3); // territory 1 -> 3, no value, B1 -> B2

    clsVariantenvergleich rechner;
    const Variantenvergleich& v = rechner.Berechnen(d, VariantenPlan(d, 1), VariantenPlan(d, 2));
    // One comparison per level: territories, Bezirk and Region.
    ASSERT_EQ(v.Ebenen.size(), 3u);
    const Ebenenvergleich& g = v.Gebiete();
    ASSERT_EQ(g.Wechsel.size(), 2u);
    EXPECT_EQ(g.Wechsel[0], (PLZWechsel{1, 10001, 2, 3, 20, 1, -1}));
    EXPECT_EQ(g.Wechsel[1], (PLZWechsel{1, 10004, 1, 3, 0, 0, -1}));
    // Two codes moved, worth 20 together: 10001 carries 20, while 10004 on row 1 carries nothing.
    EXPECT_EQ(v.Summe.VerschobenePLZ, 2);
    EXPECT_DOUBLE_EQ(v.Summe.VerschobenerWert, 20);
    EXPECT_FALSE(v.Gleich());

    // Before and after of every territory; after equals the balance table of the plan.
    const std::map<int, std::tuple<int, int, double, double>> erwartet = {
        // number: codes before, after, value before, after
        {1, {3, 2, 10, 10}},
        {2, {3, 2, 20, 0}},
        {3, {3, 5, 30, 50}},
        {4, {3, 3, 40, 40}},
        {5, {1, 1, 50, 50}}};
    ASSERT_EQ(g.Zeilen.size(), erwartet.size()) << "no row for codes without territory: none moved there";
    clsGebietsbilanz bilanz;
    const Gebietsbilanz nachher = bilanz.Berechnen(d);
    // Every code here counts 100 / 17.8² ≈ 0.316 km², so each row's area change is the change in
    // codes times that.
    const double km2 = 100 / (17.8 * 17.8);
    for (const Vergleichszeile& z : g.Zeilen) {
        SCOPED_TRACE(z.Nr);
        const auto& [plzVor, plzNach, wertVor, wertNach] = erwartet.at(z.Nr);
        EXPECT_EQ(z.Vorher.PLZ, plzVor);
        EXPECT_EQ(z.Nachher.PLZ, plzNach);
        EXPECT_DOUBLE_EQ(z.Vorher.Wert, wertVor);
        EXPECT_DOUBLE_EQ(z.Differenz(kSpalteWert), wertNach - wertVor);
        EXPECT_NEAR(z.Differenz(kSpalteFlaeche), (plzNach - plzVor) * km2, 1e-9);
        EXPECT_TRUE(z.InA && z.InB);
        // The after side of each row must match the balance table the document computes for its
        // live plan, which is variant 2.
        for (const Gebietszeile& b : nachher.Zeilen) {
            if (b.Nr != z.Nr)
                continue;
            EXPECT_EQ(z.Nachher.PLZ, b.PLZ);
            EXPECT_NEAR(z.Nachher.FlaecheKm2, b.FlaecheKm2, 1e-9);
            EXPECT_EQ(z.Nachher.Einwohner, b.Einwohner);
            EXPECT_DOUBLE_EQ(z.Nachher.Wert, b.Wert);
            EXPECT_EQ(z.Nachher.Anzahl, b.Anzahl);
            EXPECT_EQ(z.Nachher.Fahnen, b.Fahnen);
        }
    }
    EXPECT_EQ(g.Gewonnen(3).size(), 2u);
    // Territory 2 lost only 10001 and gained nothing.
    EXPECT_EQ(g.Verloren(2), (std::vector<PLZWechsel>{g.Wechsel[0]}));
    EXPECT_TRUE(g.Gewonnen(2).empty());

    // Level 2: both codes go from B1 to B2; level 3 (one region) has no move.
    const Ebenenvergleich& bezirk = v.Ebenen[1];
    EXPECT_EQ(bezirk.Name, QStringLiteral("Bezirk"));
    ASSERT_EQ(bezirk.Wechsel.size(), 2u);
    EXPECT_EQ(bezirk.Wechsel[0].Von, 1);
    EXPECT_EQ(bezirk.Wechsel[0].Nach, 2);
    // B1 held territories 1 and 2, 3 + 3 = 6 codes, and keeps 2 + 2 = 4; B2 held 3 and 5, 3 + 1 =
    // 4, and gets 5 + 1 = 6.
    EXPECT_EQ(bezirk.Zeile(1)->Vorher.PLZ, 6);
    EXPECT_EQ(bezirk.Zeile(1)->Nachher.PLZ, 4);
    EXPECT_EQ(bezirk.Zeile(2)->Nachher.PLZ, 6);
    // West holds all of B1 and B2, 10 codes before and after, so nothing moves at that level.
    EXPECT_TRUE(v.Ebenen[2].Wechsel.empty());
    EXPECT_EQ(v.Ebenen[2].Zeile(1)->Nachher.PLZ, 10) << "territory 4 has no unit";

    // Tolerance on the value sum, 5 %: before 10..50 around 30, only 3; after 0..50.
    Ausgleichseinstellungen e;
    e.Kriterium = kSpalteWert;
    // Worked: a 5 % band around 30 is 28.5..31.5; before, only 30 of the sums 10..50 falls in it;
    // after, none of 10, 0, 50, 40, 50 does.
    e.Toleranz = 5;
    clsVariantenvergleich mitWert;
    const Variantenvergleich& t = mitWert.Berechnen(k.App->Grundkarte(), d.Daten(), d.Fahnen(), VariantenPlan(d, 1),
                                                    VariantenPlan(d, 2), e);
    EXPECT_EQ(t.Summe.BeteiligtVorher, 5);
    EXPECT_EQ(t.Summe.InToleranzVorher, 1);
    EXPECT_EQ(t.Summe.BeteiligtNachher, 5);
    EXPECT_EQ(t.Summe.InToleranzNachher, 0);

    // A plan against itself: equal.
    clsVariantenvergleich selbst;
    // The same plan on both sides gives no move at any level.
    EXPECT_TRUE(selbst.Berechnen(d, AktuellerPlan(d), AktuellerPlan(d)).Gleich());
}

TEST(Varianten, NachfuehrenGibtDasErgebnisDerVollenRechnung)
{
    Variantenkarte k;
    k.EbenenAnlegen();
    clsDokument& d = *k.Dok;
    ASSERT_EQ(d.VarianteAnlegen(QStringLiteral("Vorschlag")), 2);
    clsVariantenvergleich fenster;
    // The first call is the full calculation; later calls go through Nachfuehren.
    fenster.Berechnen(d, VariantenPlan(d, 2), AktuellerPlan(d));
    EXPECT_TRUE(fenster.Ergebnis().Gleich());
    // Edits of the current variant, each followed by the comparison.
    const std::vector<std::pair<int32_t, int16_t>> zuege = {{10001, 3}, {10011, 1}, {20000, 2}, {10001, 2}};
    for (const auto& [plz, nr] : zuege) {
        SCOPED_TRACE(plz);
        k.Verschieben(plz, nr);
        const Variantenvergleich& nachgefuehrt = fenster.Nachfuehren(VariantenPlan(d, 2), AktuellerPlan(d));
        clsVariantenvergleich neu;
        // Each incremental result must equal a fresh full calculation on the same plans.
        EXPECT_TRUE(nachgefuehrt == neu.Berechnen(d, VariantenPlan(d, 2), AktuellerPlan(d)));
    }
    EXPECT_EQ(fenster.Ergebnis().Gebiete().Wechsel.size(), 2u);
    // One full run and four incremental ones, one per move.
    EXPECT_EQ(fenster.VollstaendigBerechnet(), 1);
    EXPECT_EQ(fenster.TeilweiseBerechnet(), 4);
}

TEST(Varianten, BerichtNenntJedeVerschobenePLZEinmalGewonnenUndEinmalVerloren)
{
    Variantenkarte k;
    k.EbenenAnlegen();
    clsDokument& d = *k.Dok;
    ASSERT_EQ(d.VarianteAnlegen(QStringLiteral("Vorschlag")), 2);
    ASSERT_TRUE(d.VarianteWechseln(2));
    k.Verschieben(10001, 3);
    k.Verschieben(10004, 3);
    // Territory 0 takes code 10011 out of every territory.
    k.Verschieben(10011, 0); // to no territory
    clsVariantenvergleich rechner;
    const Variantenvergleich& v = rechner.Berechnen(d, VariantenPlan(d, 1), VariantenPlan(d, 2));
    const QString datei = k.Datei.Pfad(QStringLiteral("bericht.csv"));
    ASSERT_TRUE(ExportVergleich(d, v, datei));
    // The report is read as Latin-1 and split on CRLF, dropping empty lines.
    const QStringList zeilen = QString::fromLatin1(DateiLesen(datei)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(zeilen.isEmpty());
    EXPECT_EQ(zeilen[0], QString::fromUtf8("Ebene;Nr;Name;Änderung;PLZ;von/an Nr;von/an Name;Wert;Einwohner"));
    // Gained rows name the other side first (from -> own) and lost rows their own side first (own
    // -> to), so both maps key each move the same way and must come out equal.
    std::map<std::tuple<QString, QString, QString>, int> gewonnen; // level, code, "from -> to": count
    std::map<std::tuple<QString, QString, QString>, int> verloren;
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const QStringList f = zeilen[i].split(u';');
        ASSERT_EQ(f.size(), 9) << zeilen[i].toStdString();
        if (f[3] == QStringLiteral("gewonnen"))
            ++gewonnen[{f[0], f[4], f[5] + QStringLiteral("->") + f[1]}];
        else if (f[3] == QStringLiteral("verloren"))
            ++verloren[{f[0], f[4], f[1] + QStringLiteral("->") + f[5]}];
        else
            ADD_FAILURE() << zeilen[i].toStdString();
    }
    // At Bezirk only 10001 and 10004 move, from B1 to B2; 10011 left territory 4, which has no
    // unit, and Region sees no move.
    const std::map<std::tuple<QString, QString, QString>, int> erwartet = {
        {{QStringLiteral("Gebiet"), QStringLiteral("D-10001"), QStringLiteral("2->3")}, 1},
        {{QStringLiteral("Gebiet"), QStringLiteral("D-10004"), QStringLiteral("1->3")}, 1},
        {{QStringLiteral("Gebiet"), QStringLiteral("D-10011"), QStringLiteral("4->0")}, 1},
        {{QStringLiteral("Bezirk"), QStringLiteral("D-10001"), QStringLiteral("1->2")}, 1},
        {{QStringLiteral("Bezirk"), QStringLiteral("D-10004"), QStringLiteral("1->2")}, 1},
    };
    EXPECT_EQ(gewonnen, erwartet);
    EXPECT_EQ(verloren, erwartet);
    // Each row carries the territory names and the value of the code moved.
    EXPECT_TRUE(zeilen.join(u'\n').contains(QStringLiteral("Gebiet;2;Spalte 2;verloren;D-10001;3;Spalte 3;20;")));
    EXPECT_TRUE(zeilen.join(u'\n').contains(QStringLiteral("Gebiet;0;ohne Gebiet;gewonnen;D-10011;4;Spalte 4;0;")));
}

TEST(Varianten, BefehlszeileVSchreibtDenBerichtUndSagtObSichEtwasAendert)
{
    Variantenkarte k;
    clsDokument& d = *k.Dok;
    const QString einfach = k.Datei.Pfad(QStringLiteral("einfach.vkr"));
    ASSERT_TRUE(DokumentSpeichern(d, einfach, k.Meldung));
    ASSERT_EQ(d.VarianteAnlegen(QStringLiteral("Vorschlag Süd")), 2);
    ASSERT_TRUE(d.VarianteWechseln(2));
    k.Verschieben(10001, 3);
    const QString plan = k.Datei.Pfad(QStringLiteral("plan.vkr"));
    ASSERT_TRUE(DokumentSpeichern(d, plan, k.Meldung));
    const QString ziel = k.Datei.Pfad(QStringLiteral("ziel.csv"));

    // plaene are the variant names or files given after the plan file, status is the return code
    // expected, and meldung is a text the single message must contain.
    const struct
    {
        QStringList plaene;
        QString ziel;
        int status;
        const char* meldung;
    } faelle[] = {
        {{}, ziel, 0, nullptr},
        {{QStringLiteral("aktuell")}, ziel, 0, nullptr},
        {{QStringLiteral("Aktuell"), QStringLiteral("Vorschlag Süd")}, ziel, 0, nullptr},
        {{QStringLiteral("Aktuell"), einfach}, ziel, 4, nullptr},
        {{plan}, ziel, 4, nullptr},
        {{QStringLiteral("Vorschlag Süd"), QStringLiteral("Vorschlag Süd")}, ziel, 4, nullptr},
        {{QStringLiteral("Nord")}, ziel, 1, "keine Variante \"Nord\""},
        {{QStringLiteral("Aktuell"), QStringLiteral("Nord")}, ziel, 1, "keine Variante \"Nord\""},
        {{QStringLiteral("Aktuell"), k.Datei.Pfad(QStringLiteral("fehlt.vkr"))}, ziel, 1, "nicht gefunden"},
        {{}, k.Datei.Pfad(QStringLiteral("ziel.txt")), 1, "keine passende Endung"},
        {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, ziel, 1, "höchstens zwei Varianten"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.plaene.join(u',').toStdString() + " " + QFileInfo(f.ziel).fileName().toStdString());
        // Removing the target first gives the existence check in failing rows its meaning.
        QFile::remove(ziel);
        GeskriptetMeldungen m;
        // The plan file comes first and the target file last.
        const QStringList dateien = QStringList{plan} + f.plaene + QStringList{f.ziel};
        EXPECT_EQ(BefehlszeilenVergleich(k.Datei.Ordner(), dateien, m, Einstellungen::ImSpeicher()), f.status);
        if (f.meldung) {
            ASSERT_EQ(m.Texte.size(), 1);
            EXPECT_TRUE(m.Texte[0].contains(QString::fromUtf8(f.meldung))) << m.Texte[0].toStdString();
            EXPECT_FALSE(QFileInfo::exists(f.ziel));
        } else {
            EXPECT_TRUE(m.Texte.isEmpty()) << m.Texte.join(u'|').toStdString();
            const QByteArray bericht = DateiLesen(ziel);
            EXPECT_TRUE(bericht.startsWith("Ebene;Nr;Name;"));
            // Status 4 comes with a report of the header line only, as for the same variant twice;
            // status 0 adds one gained and one lost line for 10001.
            EXPECT_EQ(bericht.count("\r\n"), f.status == 4 ? 1 : 3) << bericht.toStdString();
        }
    }

    // A plan of a file without opening it, by variant name.
    Gebietsplan gelesen;
    GeskriptetMeldungen lesen;
    // Variant names are matched without case, so "aktuell" finds the stored plan of variant 1.
    ASSERT_TRUE(PlanAusDatei(*k.App, plan, lesen, gelesen, QStringLiteral("aktuell")));
    EXPECT_EQ(gelesen, *d.Varianten().Plan(1));
    // Without a name, the live plan, here variant 2, is read.
    ASSERT_TRUE(PlanAusDatei(*k.App, plan, lesen, gelesen));
    EXPECT_EQ(gelesen, Gebietsplan::Aus(d.Gebiete(), d.Ebenen()));
    EXPECT_FALSE(PlanAusDatei(*k.App, plan, lesen, gelesen, QStringLiteral("Nord")));
    ASSERT_EQ(lesen.Texte.size(), 1);
    EXPECT_TRUE(lesen.Texte[0].contains(QStringLiteral("keine Variante \"Nord\""))) << lesen.Texte[0].toStdString();
    EXPECT_EQ(k.App->Dokumente().Count(), 1) << "nothing opened";

    // A document with one variant has nothing to compare.
    GeskriptetMeldungen m;
    // A file with a single variant has nothing to compare and returns 1.
    EXPECT_EQ(BefehlszeilenVergleich(k.Datei.Ordner(), {einfach, ziel}, m, Einstellungen::ImSpeicher()), 1);
    ASSERT_EQ(m.Texte.size(), 1);
    EXPECT_TRUE(m.Texte[0].contains(QStringLiteral("nichts zu vergleichen")));
}

namespace {

// The segments of the document's outlines, with their number each, order-free.
std::map<std::tuple<int, int, int, int>, int> VariantenSegmente(const clsGebiete& g)
{
    // A count per segment rather than a set, so duplicate segments must also match in number.
    std::map<std::tuple<int, int, int, int>, int> menge;
    for (int i = 1; i <= g.GebietsgrenzenCount(); ++i) {
        const Grenzsegment& s = g.Gebietsgrenzen()[static_cast<size_t>(i)];
        ++menge[{s.x1, s.y1, s.x2, s.y2}];
    }
    return menge;
}

} // namespace

TEST(Varianten, JedeVarianteKommtMitDenUmrissenIhrerZuordnungZurueck)
{
    Variantenkarte k;
    clsDokument& d = *k.Dok;
    ASSERT_EQ(d.VarianteAnlegen(QStringLiteral("Zwei")), 2);
    ASSERT_EQ(d.VarianteAnlegen(QStringLiteral("Leer"), true), 3);
    const std::vector<std::function<void()>> schritte = {
        [&] { ASSERT_TRUE(d.VarianteWechseln(2)); },    [&] { k.Verschieben(10005, 1); },
        [&] { ASSERT_TRUE(d.VarianteWechseln(1)); },    [&] { ASSERT_TRUE(d.VarianteWechseln(2)); },
        [&] { ASSERT_TRUE(d.VarianteWechseln(3)); },    [&] { ASSERT_TRUE(d.VarianteWechseln(2)); },
        [&] { ASSERT_TRUE(d.VarianteUebernehmen(1)); }, [&] { ASSERT_TRUE(d.VarianteWechseln(3)); },
        [&] { ASSERT_TRUE(d.VarianteLoeschen(3)); },
    };
    for (size_t i = 0; i < schritte.size(); ++i) {
        SCOPED_TRACE(i);
        // Each step changes the live plan or which plan is live; the outlines kept afterwards must
        // match those built when the document is read afresh.
        schritte[i]();
        // The same document read anew builds every outline from its assignment.
        clsDokument* frisch = k.App->Dokumente().Add(true, QString());
        ASSERT_TRUE(DokumentTextLesen(*frisch, DokumentText(d), k.Meldung));
        EXPECT_EQ(VariantenSegmente(d.Gebiete()), VariantenSegmente(frisch->Gebiete()));
        frisch->CClose();
    }
}

// The map shows the plan of the variant being edited: the picture after
// switching is the one a document holding only that plan draws, and
// switching back draws the very first picture again.
TEST(Varianten, KarteZeigtDieAktuelleVariante)
{
    Variantenkarte k;
    clsDokument& d = *k.Dok;
    ASSERT_EQ(d.VarianteAnlegen(QStringLiteral("Vorschlag")), 2);
    const QSize groesse(800, 400);
    // Texts are set by the painter the first time, later from kept glyphs:
    // every picture compared is a second one.
    auto bild = [&groesse](clsDokument& dok) {
        DokumentAlsBild(dok, groesse);
        return DokumentAlsBild(dok, groesse);
    };
    const QImage vorher = bild(d);

    ASSERT_TRUE(d.VarianteWechseln(2));
    k.Verschieben(10001, 3);
    // Code 10000 leaves every territory, so the proposal's picture differs from the first one.
    k.Verschieben(10000, 0);
    const QImage vorschlag = bild(d);
    EXPECT_FALSE(vorschlag == vorher);
    QByteArray allein = DokumentText(d);
    const qsizetype anfang = allein.indexOf("\r\n  <Varianten>");
    ASSERT_GT(anfang, 0);
    // Cutting the element leaves a document that holds only the proposal's plan.
    allein.remove(anfang, allein.indexOf("</Varianten>\r\n") + qsizetype(strlen("</Varianten>\r\n")) - anfang);
    clsDokument* nurVorschlag = k.App->Dokumente().Add(true, QString());
    ASSERT_TRUE(DokumentTextLesen(*nurVorschlag, allein, k.Meldung));
    EXPECT_TRUE(bild(*nurVorschlag) == vorschlag);

    ASSERT_TRUE(d.VarianteWechseln(1));
    // Switching back must reproduce the first picture pixel for pixel.
    EXPECT_TRUE(bild(d) == vorher);
    // With MAPORA_TESTBILDER set, both pictures are saved in that folder.
    if (!qEnvironmentVariableIsEmpty("MAPORA_TESTBILDER")) {
        vorher.save(qEnvironmentVariable("MAPORA_TESTBILDER") + QStringLiteral("/variante-aktuell.png"));
        vorschlag.save(qEnvironmentVariable("MAPORA_TESTBILDER") + QStringLiteral("/variante-vorschlag.png"));
    }
}
