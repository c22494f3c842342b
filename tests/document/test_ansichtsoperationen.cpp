// The document's operations on texts, page and view settings that the
// windows call instead of writing the parts: each changes what it names,
// reports one edit of the right kind and is one undo step.

#include "document/Dokumentumgebung.h"

#include "data/clsFarbtabelle.h"
#include "document/Karteneinstellungssitzung.h"
#include "document/Modellzugang.h"
#include "document/clsKarte.h"
#include "document/clsText.h"
#include "files/clsVerlauf.h"
#include "map/clsLayern.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The test document with two texts and every report recorded.
struct Ansichtsprotokoll : Dokumentumgebung
{
    // Every Aenderung the document passes to the callback, in order. The callback is registered
    // only after the two texts are built, so a test starts with this empty.
    std::vector<Aenderung> Gemeldet;
    // Position 1 in the document's texts; placed at (10,10) and given the text "Umsatz".
    const clsText* Eins = nullptr;
    // Position 2 in the document's texts, which is why the text reports expect "texte=2". Placed
    // at (200,10) and given the text "Stand Mai".
    const clsText* Zwei = nullptr;

    // The texts are built while reports are held back. The listener is registered only after that,
    // and the history is reached only after that. So the tests' empty step lists show that the
    // building is not an undo step.
    Ansichtsprotokoll()
    {
        {
            // Holds back the document's reports until the end of this block. The block closes
            // before the listener is registered.
            clsDokument::AenderungenAussetzen bauen(*Dok);
            Eins = Dok->TextEinfuegen(10, 10);
            Zwei = Dok->TextEinfuegen(200, 10);
            Dok->TextSetzen(*Eins, QStringLiteral("Umsatz"));
            Dok->TextSetzen(*Zwei, QStringLiteral("Stand Mai"));
        }
        // Captures this, so Gemeldet belongs to the same fixture whose document calls it.
        Dok->BeiAenderung([this](const Aenderung& a) { Gemeldet.push_back(a); });
        clsVerlauf::Von(*Dok);
    }
    // Looks the history up through clsVerlauf::Von on each call, as the constructor does, instead
    // of keeping a reference.
    clsVerlauf& Verlauf() { return clsVerlauf::Von(*Dok); }
    // The steps of the undo history once the event loop ran.
    QStringList Schritte()
    {
        // Without running the event loop, a step from the last edit could still be missing from
        // the list.
        QCoreApplication::processEvents();
        return Verlauf().RueckgaengigNamen();
    }
};

// One edit of a single text, run on Zwei.
struct Textfall
{
    // Label shown by SCOPED_TRACE, so a failure names its case.
    const char* Was;
    // Performs the edit through the document's own operation, never by writing the text directly.
    std::function<void(clsDokument&, const clsText&)> Tun;
    // Expected both as the report's Name and as the only undo step.
    const char* Name;
    // What the second text shows afterwards.
    std::function<bool(const clsText&)> Geaendert;
};

} // namespace

// Each case gets a fresh fixture, so reports and undo steps never carry over. The check must be
// false before the call and true after it. The call must give exactly one report, of kind text,
// naming only text 2 and not the whole document, and one undo step with the case's name. Undo must
// make the check false again. The "Verschieben" case moves Zwei from (200,10) by (5,7), so it
// expects x1 205 and y1 17.
TEST(Ansichtsoperationen, TextbearbeitungenSindJeEinSchrittDerDiesenTextNennt)
{
    const Textfall faelle[] = {
        {"Text", [](clsDokument& d, const clsText& t) { d.TextSetzen(t, QStringLiteral("Stand Juni")); }, "Text",
         [](const clsText& t) { return t.Text() == QStringLiteral("Stand Juni"); }},
        {"Schrift",
         [](clsDokument& d, const clsText& t) {
             // Starts from a copy of the text's current font, so only the changed fields differ.
             clsFont f = t.Font();
             f.Name = QStringLiteral("Arial");
             f.Size = 40;
             f.Bold = true;
             f.Color = 255; // the colour stays
             // Only name, size and bold are expected to take effect. The check requires Color !=
             // 255, so the colour passed in f is dropped. Colour has its own operation,
             // TextFarbeSetzen.
             d.TextSchriftSetzen(t, f);
         },
         "Schrift", [](const clsText& t) { return t.Font().Size == 40 && t.Font().Bold && t.Font().Color != 255; }},
        {"Farbe", [](clsDokument& d, const clsText& t) { d.TextFarbeSetzen(t, 0x00FF00); }, "Textfarbe",
         [](const clsText& t) { return t.Font().Color == 0x00FF00; }},
        {"Transparent", [](clsDokument& d, const clsText& t) { d.TextTransparentSetzen(t, !t.Transparent()); },
         "Hintergrund transparent", [](const clsText& t) { return t.Transparent(); }},
        {"Verschieben", [](clsDokument& d, const clsText& t) { d.TextVerschieben(t, 5, 7); }, "Verschieben",
         [](const clsText& t) { return t.x1() == 205 && t.y1() == 17; }},
    };
    for (const Textfall& f : faelle) {
        SCOPED_TRACE(f.Was);
        // Each case uses its own document and history, so a case never sees the report or step of
        // another.
        Ansichtsprotokoll p;
        // Read before the edit so that every case, not only the "Text" case, checks that undo
        // gives back the text's content.
        const QString vorher = p.Dok->Texte().Item(2)->Text();
        // Makes sure the check can tell the before and after states apart; otherwise the later
        // EXPECT_TRUE would prove nothing.
        ASSERT_FALSE(f.Geaendert(*p.Zwei));
        f.Tun(*p.Dok, *p.Zwei);
        EXPECT_TRUE(f.Geaendert(*p.Zwei));
        ASSERT_EQ(p.Gemeldet.size(), 1u);
        EXPECT_EQ(p.Gemeldet[0].Name, QString::fromUtf8(f.Name));
        // AenderungAlsText turns the report into one string. Here it must be of kind text, not
        // whole, touch no territories, flags or maps, and name text number 2 only.
        EXPECT_EQ(AenderungAlsText(p.Gemeldet[0]),
                  QStringLiteral("art=text;alles=0;gebiete=;fahnen=;karten=;texte=2;karte="));
        EXPECT_EQ(p.Schritte(), QStringList{QString::fromUtf8(f.Name)});
        // Rueckgaengig returns true only when a step was undone.
        ASSERT_TRUE(p.Verlauf().Rueckgaengig());
        // Fetched again by position, so the check after undo does not depend on Zwei still
        // pointing to the live text.
        const clsText* zurueck = p.Dok->Texte().Item(2);
        ASSERT_NE(zurueck, nullptr);
        EXPECT_FALSE(f.Geaendert(*zurueck));
        EXPECT_EQ(zurueck->Text(), vorher);
    }
}

// Covers the dialog path: edits held back while the dialog is open, then confirmed as one step.
// Also covers inserting a text while held back, and deleting the active text.
TEST(Ansichtsoperationen, TextDesDialogsEinfuegenUndLoeschen)
{
    Ansichtsprotokoll p;
    // The dialog's edits, held back while it is open, count as one step.
    {
        // Both edits happen while held back, so neither reports anything nor becomes a step by
        // itself.
        clsDokument::AenderungenAussetzen dialog(*p.Dok);
        p.Dok->TextSetzen(*p.Eins, QStringLiteral("Umsatz 2026"));
        p.Dok->TextFarbeSetzen(*p.Eins, 255);
    }
    EXPECT_TRUE(p.Gemeldet.empty());
    // Called after the guard has ended. It reports the held-back edits of text 1 as one "Text
    // bearbeiten" report and one undo step.
    p.Dok->TextBearbeitet(*p.Eins);
    ASSERT_EQ(p.Gemeldet.size(), 1u);
    EXPECT_EQ(p.Gemeldet[0].Name, QStringLiteral("Text bearbeiten"));
    EXPECT_EQ(AenderungAlsText(p.Gemeldet[0]),
              QStringLiteral("art=text;alles=0;gebiete=;fahnen=;karten=;texte=1;karte="));
    EXPECT_EQ(p.Schritte(), QStringList{QStringLiteral("Text bearbeiten")});
    p.Gemeldet.clear();

    // A text placed while held back counts when confirmed.
    const clsText* neu = nullptr;
    {
        clsDokument::AenderungenAussetzen platzieren(*p.Dok);
        // Becomes the third text, so the report below names "texte=3".
        neu = p.Dok->TextEinfuegen(300, 300);
    }
    ASSERT_NE(neu, nullptr);
    // Confirms the placement. Only this call produces the single "Text einfügen" report and the
    // second step.
    p.Dok->TextEingefuegt(*neu);
    ASSERT_EQ(p.Gemeldet.size(), 1u);
    EXPECT_EQ(p.Gemeldet[0].Name, QStringLiteral("Text einfügen"));
    EXPECT_EQ(AenderungAlsText(p.Gemeldet[0]),
              QStringLiteral("art=text;alles=0;gebiete=;fahnen=;karten=;texte=3;karte="));
    EXPECT_EQ(p.Schritte().size(), 2);
    p.Gemeldet.clear();

    // Deleting the active text: it stops being active; the number it had
    // and those of the texts that moved up are reported.
    p.App->SetActiveText(p.Eins);
    ASSERT_EQ(p.App->ActiveText(), p.Eins);
    // Eins is at position 1. The report names 1, the number it had, and 2 and 3, the old numbers
    // of the two texts that moved up. Only two texts remain afterwards.
    p.Dok->TextLoeschen(*p.Eins);
    EXPECT_EQ(p.App->ActiveText(), nullptr);
    ASSERT_EQ(p.Dok->Texte().Count(), 2);
    EXPECT_EQ(p.Dok->Texte().Item(1)->Text(), QStringLiteral("Stand Mai"));
    ASSERT_EQ(p.Gemeldet.size(), 1u);
    EXPECT_EQ(p.Gemeldet[0].Name, QStringLiteral("Texte"));
    EXPECT_EQ(AenderungAlsText(p.Gemeldet[0]),
              QStringLiteral("art=text;alles=0;gebiete=;fahnen=;karten=;texte=1,2,3;karte="));
    // Edit, insertion and deletion: three steps.
    EXPECT_EQ(p.Schritte().size(), 3);
    // Undoing the deletion puts Eins back at position 1 with its edited content "Umsatz 2026"
    // rather than "Umsatz". The count returns to 3.
    ASSERT_TRUE(p.Verlauf().Rueckgaengig());
    ASSERT_EQ(p.Dok->Texte().Count(), 3);
    EXPECT_EQ(p.Dok->Texte().Item(1)->Text(), QStringLiteral("Umsatz 2026"));
}

// Passes a text owned by a second document to p.Dok's operations. Neither the text nor either
// document changes, and p.Dok reports nothing.
TEST(Ansichtsoperationen, EinTextEinesAnderenDokumentsBleibtUnberuehrt)
{
    Ansichtsprotokoll p;
    clsDokument* anderes = p.App->Dokumente().Add(true, QString());
    ASSERT_NE(anderes, nullptr);
    const clsText* fremd = nullptr;
    {
        // The foreign text is built under the other document's own guard, so nothing is reported
        // there either.
        clsDokument::AenderungenAussetzen bauen(*anderes);
        fremd = anderes->TextEinfuegen(10, 10);
    }
    ASSERT_NE(fremd, nullptr);
    // The foreign text is unchanged afterwards, as the check of its content below shows.
    p.Dok->TextSetzen(*fremd, QStringLiteral("Fremd"));
    // The other document still has its one text after this call, and p.Dok still has its two.
    p.Dok->TextLoeschen(*fremd);
    EXPECT_TRUE(p.Gemeldet.empty());
    EXPECT_EQ(anderes->Texte().Count(), 1);
    EXPECT_EQ(fremd->Text(), QString());
    EXPECT_EQ(p.Dok->Texte().Count(), 2);
}

// Setting the overlap to its current value is no edit. A different value is one page report and
// one undoable step.
TEST(Ansichtsoperationen, UeberlappungIstEinSchrittDerSeite)
{
    Ansichtsprotokoll p;
    const double vorher = p.Dok->PageSetup().Ueberlappung();
    // Returns false and reports nothing when the value does not change.
    EXPECT_FALSE(p.Dok->UeberlappungSetzen(vorher));
    EXPECT_TRUE(p.Gemeldet.empty());
    // Raises the overlap by 7 from whatever the document started with, so the test does not depend
    // on the default.
    ASSERT_TRUE(p.Dok->UeberlappungSetzen(vorher + 7));
    EXPECT_EQ(p.Dok->PageSetup().Ueberlappung(), vorher + 7);
    ASSERT_EQ(p.Gemeldet.size(), 1u);
    EXPECT_EQ(p.Gemeldet[0].Name, QStringLiteral("Seite einrichten"));
    // A page report names no territories, flags, maps or texts.
    EXPECT_EQ(AenderungAlsText(p.Gemeldet[0]),
              QStringLiteral("art=seite;alles=0;gebiete=;fahnen=;karten=;texte=;karte="));
    EXPECT_EQ(p.Schritte(), QStringList{QStringLiteral("Seite einrichten")});
    ASSERT_TRUE(p.Verlauf().Rueckgaengig());
    EXPECT_EQ(p.Dok->PageSetup().Ueberlappung(), vorher);
}

TEST(Ansichtsoperationen, SeitenzoomIstKeinSchritt)
{
    Ansichtsprotokoll p;
    // A bare number is stored with a percent sign, and "seite" in any case is stored as "Seite".
    // Neither call reports anything or becomes an undo step.
    p.Dok->SeitenzoomSetzen(QStringLiteral("75"));
    EXPECT_EQ(p.Dok->View().Zoom(), QStringLiteral("75%"));
    p.Dok->SeitenzoomSetzen(QStringLiteral("seite"));
    EXPECT_EQ(p.Dok->View().Zoom(), QStringLiteral("Seite"));
    EXPECT_TRUE(p.Gemeldet.empty());
    EXPECT_TRUE(p.Schritte().isEmpty());
}

// A new colour scale recolours the areas at once and is a single "Farbskala" report.
TEST(Ansichtsoperationen, FarbskalaFaerbtDieFlaechenNeuInEinemSchritt)
{
    Ansichtsprotokoll p;
    {
        clsDokument::AenderungenAussetzen bauen(*p.Dok);
        // Modellzugang gives write access that the document's operations don't, for building the
        // test state.
        Modellzugang zugang(*p.Dok);
        zugang.StandardGebietAnlegen();
        zugang.ZuordnungNeuBerechnen();
        // The display settings are copied, changed and written back as a whole under the guard.
        clsDokument::Datenanzeige d = p.Dok->Datendarstellung();
        d.Modus = 1;
        d.Gebietsweise = false;
        p.Dok->SetDatendarstellung(d);
        // Two areas get different values, 1 and 9, so the scale has a range to spread over.
        p.Dok->PLZWertAendern(1, 41515, 1, nullptr);
        p.Dok->PLZWertAendern(1, 41516, 9, nullptr);
    }
    // A first scale set after the guard gives a known starting colour. Its report is cleared on
    // the next line, so only the second call is counted.
    p.Dok->SkalaSetzen(4, 0xFFFFFF, 0x0000FF);
    p.Gemeldet.clear();
    // The colour index of the area with value 9 under the first scale.
    const int32_t vorher = p.Dok->ColorIndex(1, 1, 41516);
    p.Dok->SkalaSetzen(4, 0x00FF00, 0xFF0000);
    // The areas show the new scale without any further call.
    EXPECT_NE(p.Dok->ColorIndex(1, 1, 41516), vorher);
    ASSERT_EQ(p.Gemeldet.size(), 1u);
    EXPECT_EQ(p.Gemeldet[0].Name, QStringLiteral("Farbskala"));
    // prFarbe1 gives back the first colour passed to SkalaSetzen.
    EXPECT_EQ(p.Dok->prFarbe1(), 0x00FF00u);
}

TEST(Ansichtsoperationen, NeuesDokumentWirdOhneAenderungAusgestattet)
{
    Ansichtsprotokoll p;
    // A document as made without a template: only the no-territory entry and map view 1.
    clsDokument neu(*p.App);
    std::vector<Aenderung> gemeldet;
    neu.BeiAenderung([&gemeldet](const Aenderung& a) { gemeldet.push_back(a); });
    ASSERT_EQ(neu.Gebiete().Count(), 1);
    ASSERT_EQ(neu.Karten().Count(), 1);
    // Adds a territory, a page map and an extent. It reports nothing and leaves the document
    // marked unchanged.
    neu.NeuAusstatten();
    EXPECT_TRUE(gemeldet.empty());
    EXPECT_FALSE(neu.Geaendert());
    EXPECT_EQ(neu.Gebiete().Count(), 2) << "the default country's territory";
    // The area is assigned to the territory that was just added.
    EXPECT_EQ(neu.Gebgruppe(1, 41516), 1);
    EXPECT_EQ(neu.Karten().Count(), 2) << "a page map";
    EXPECT_GT(neu.x2(), neu.x1()) << "the extent of the assigned areas";
    // Once equipped, nothing is added again.
    neu.NeuAusstatten();
    EXPECT_EQ(neu.Karten().Count(), 2);
    EXPECT_TRUE(gemeldet.empty());
}

// Layer changes in the map settings session act on the document at once but are reported only when
// the session is applied. Discarding the session restores them without a report. Applying makes
// them one undo step.
TEST(Ansichtsoperationen, LayerDerKarteneinstellungenZaehlenMitDerSitzung)
{
    Ansichtsprotokoll p;
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("Nord.vkl"));
    // Writes two layer files that differ only in position and label, so the two added layers can
    // be told apart.
    ASSERT_TRUE(LayerDateiSchreiben(datei, {}, {{100, 100, QStringLiteral("Nord")}}, clsFont()));
    const QString zweite = ordner.filePath(QStringLiteral("Sued.vkl"));
    ASSERT_TRUE(LayerDateiSchreiben(zweite, {}, {{100, 200, QStringLiteral("Süd")}}, clsFont()));
    const int vorher = p.Dok->Layern().Count();
    // Modellzugang gives the non-const map view that the session needs.
    clsKarte& karte = *Modellzugang(*p.Dok).Karten().Item(1);

    {
        // Dropped: the layers are back as they were, nothing is reported.
        Karteneinstellungssitzung s(*p.Dok, karte);
        ASSERT_TRUE(s.LayerHinzufuegen(datei, p.Meldung));
        EXPECT_EQ(p.Dok->Layern().Count(), vorher + 1);
        // Undoes the session's layer changes and closes the session. From then on,
        // LayerHinzufuegen returns false.
        s.Verwerfen();
        EXPECT_EQ(p.Dok->Layern().Count(), vorher);
        EXPECT_TRUE(p.Gemeldet.empty());
        EXPECT_FALSE(s.LayerHinzufuegen(datei, p.Meldung)) << "closed";
    }
    Karteneinstellungssitzung s(*p.Dok, karte);
    ASSERT_TRUE(s.LayerHinzufuegen(datei, p.Meldung));
    ASSERT_TRUE(s.LayerHinzufuegen(zweite, p.Meldung));
    // The number of the last layer, which is the one from the second file.
    const int neu = p.Dok->Layern().Count();
    ASSERT_EQ(neu, vorher + 2);
    clsFont rot;
    rot.Color = 255;
    s.LayerSchriftSetzen(neu, rot);
    EXPECT_EQ(p.Dok->Layern().Item(neu)->Font.Color, 255u);
    // Moving the last layer down returns false and leaves the order as it was.
    EXPECT_FALSE(s.LayerVerschieben(neu, +1)) << "the last layer goes no further";
    ASSERT_TRUE(s.LayerVerschieben(neu, -1));
    // The red font moved up one place together with its layer.
    EXPECT_EQ(p.Dok->Layern().Item(neu - 1)->Font.Color, 255u);
    // Removes the layer now last, which is the first file's layer after the swap. One added layer
    // remains.
    ASSERT_TRUE(s.LayerEntfernen(neu));
    EXPECT_EQ(p.Dok->Layern().Count(), vorher + 1);
    // Looks through every layer for the document's own borders. Removing them must be refused.
    for (int i = 1; i <= p.Dok->Layern().Count(); ++i) {
        if (p.Dok->Layern().Item(i)->IstAktuellesDiagramm()) {
            EXPECT_FALSE(s.LayerEntfernen(i)) << "the document's own borders stay";
        }
    }
    EXPECT_TRUE(p.Gemeldet.empty()) << "held back while the dialog is open";
    // Applying turns all held-back layer changes into one "Karteneinstellungen" report and one
    // step. A single undo then removes both added layers.
    s.Uebernehmen(true);
    ASSERT_EQ(p.Gemeldet.size(), 1u);
    EXPECT_EQ(p.Gemeldet[0].Name, QStringLiteral("Karteneinstellungen"));
    EXPECT_EQ(p.Schritte(), QStringList{QStringLiteral("Karteneinstellungen")});
    ASSERT_TRUE(p.Verlauf().Rueckgaengig());
    EXPECT_EQ(p.Dok->Layern().Count(), vorher);
}

namespace {

// One edit of a map view, run on the page map k.
struct Kartenfall
{
    // Both the expected report name and the expected undo step name.
    const char* Name;
    std::function<void(clsDokument&, const clsKarte&)> Tun;
    // What the page map shows afterwards (view 2; gone when removed).
    std::function<bool(const clsDokument&)> Getan;
};

} // namespace

// Each case starts from three map views, with k at position 2 in a known state, and an empty
// history. Each document operation must report once under the case's name and make one step, and
// undo must restore the view. The "Verschieben" case moves the frame, which starts at (40,40), by
// 10 and 5, so it expects x1 50 and y1 45. Deleting k leaves two views.
TEST(Ansichtsoperationen, KartenansichtenAendertNurDasDokumentUndMeldetEinmal)
{
    // View at position 2. After the setup below, that is always k.
    const auto zwei = [](const clsDokument& d) { return d.Karten().Item(2); };
    const Kartenfall faelle[] = {
        {"Zoom", [](clsDokument& d, const clsKarte& k) { EXPECT_TRUE(d.KarteZoomen(k, 200, 150, 1.5)); },
         [zwei](const clsDokument& d) { return zwei(d)->F() == 1.5; }},
        {"Verschieben", [](clsDokument& d, const clsKarte& k) { d.KartenrahmenVerschieben(k, 10, 5, 5); },
         [zwei](const clsDokument& d) { return zwei(d)->x1() == 50 && zwei(d)->y1() == 45; }},
        {"Fahnen anzeigen", [](clsDokument& d, const clsKarte& k) { d.FahnenEinblenden(k); },
         [zwei](const clsDokument& d) { return zwei(d)->FahnenAnzeigen(); }},
        {"Städtenamen", [](clsDokument& d, const clsKarte& k) { d.StaedteEinstellen(k, true, 50000, true); },
         [zwei](const clsDokument& d) { return zwei(d)->StaedteAb() == 50000 && zwei(d)->StaedtePunkte(); }},
        {"Karteneinstellungen",
         [](clsDokument& d, const clsKarte& k) {
             clsKarte::Anzeige a = k.Anzeigeeinstellungen();
             a.Rahmen = !a.Rahmen;
             // The check expects the minimum font size to be stored as 8.
             a.PLZFontMin = 20; // limited to 8
             d.AnzeigeeinstellungenSetzen(k, a);
         },
         [zwei](const clsDokument& d) { return !zwei(d)->Rahmen() && zwei(d)->PLZFontMin() == 8; }},
        {"Legende verschieben", [](clsDokument& d, const clsKarte& k) { d.LegendeVerschieben(k, 40, 40, 1); },
         [zwei](const clsDokument& d) { return zwei(d)->LegendeX() == 0 && zwei(d)->LegendeY() == 0; }},
        {"Kartenausschnitte", [](clsDokument& d, const clsKarte& k) { d.KarteLoeschen(k); },
         [](const clsDokument& d) { return d.Karten().Count() == 2; }},
    };
    for (const Kartenfall& f : faelle) {
        SCOPED_TRACE(f.Name);
        Ansichtsprotokoll p;
        // Sets the map size first, so that views inserted later are laid out in a known area.
        Modellzugang(*p.Dok).KartengroesseSetzen(1000, 750);
        const clsKarte* k = nullptr;
        {
            clsDokument::AenderungenAussetzen bauen(*p.Dok);
            // Deletes every view but the first. The two insertions then give exactly views 2 and
            // 3.
            while (p.Dok->Karten().Count() > 1)
                p.Dok->KarteLoeschen(*p.Dok->Karten().Item(2));
            k = p.Dok->KarteEinfuegen(nullptr, false);
            // A third view lets the delete case check a count of 2, and undo a count of 3.
            p.Dok->KarteEinfuegen(nullptr, false);
            clsKarte& seite = Modellzugang(*p.Dok).Karte(*k);
            // Frame, flags, legend offset and placement are set to values that make every case's
            // check false at the start.
            seite.RahmenSetzen(40, 40, 440, 340);
            seite.SetFahnenAnzeigen(false);
            seite.SetRahmen(true);
            seite.SetLegendeX(100);
            seite.SetLegendeY(100);
            seite.PlatzierungUebernehmen({Pixelrechteck{340, 290, 440, 340}, {}, {}});
        }
        // Clears the history so that the step list holds only the case's own step.
        clsVerlauf::Von(*p.Dok).Leeren();
        ASSERT_EQ(p.Dok->Karten().Count(), 3);
        ASSERT_FALSE(f.Getan(*p.Dok));
        f.Tun(*p.Dok, *k);
        EXPECT_TRUE(f.Getan(*p.Dok));
        ASSERT_EQ(p.Gemeldet.size(), 1u);
        EXPECT_EQ(p.Gemeldet[0].Name, QString::fromUtf8(f.Name));
        EXPECT_EQ(p.Schritte(), QStringList{QString::fromUtf8(f.Name)});
        ASSERT_TRUE(p.Verlauf().Rueckgaengig());
        ASSERT_EQ(p.Dok->Karten().Count(), 3);
        EXPECT_FALSE(f.Getan(*p.Dok));
    }
}

// A map view of a second document is ignored by p.Dok: zoom returns false, and city settings and
// deletion change nothing. Deleting p.Dok's own view 1 reports nothing either.
TEST(Ansichtsoperationen, KartenansichtEinesAnderenDokumentsBleibtUnberuehrt)
{
    Ansichtsprotokoll p;
    Modellzugang(*p.Dok).KartengroesseSetzen(1000, 750);
    clsDokument* anderes = p.App->Dokumente().Add(true, QString());
    ASSERT_NE(anderes, nullptr);
    const clsKarte& fremd = *anderes->Karten().Item(1);
    // Zoom factor kept for comparison after the calls.
    const double f = fremd.F();
    EXPECT_FALSE(p.Dok->KarteZoomen(fremd, 200, 150, 1.5));
    // 7 is a threshold the check expects the foreign view not to have afterwards.
    p.Dok->StaedteEinstellen(fremd, !fremd.OrteAnzeigen(), 7, true);
    p.Dok->KarteLoeschen(fremd);
    EXPECT_EQ(fremd.F(), f);
    EXPECT_NE(fremd.StaedteAb(), 7);
    EXPECT_TRUE(p.Gemeldet.empty());
    // Map view 1 always stays.
    p.Dok->KarteLoeschen(*p.Dok->Karten().Item(1));
    EXPECT_GE(p.Dok->Karten().Count(), 1);
    EXPECT_TRUE(p.Gemeldet.empty());
}

namespace {

// A change of a map view's section or frame that follows the window, done
// once by the document and once by the view's own function on a copy.
struct Ansichtszustandsfall
{
    // Label for SCOPED_TRACE.
    const char* Was;
    // Changes the view through the document's operation.
    std::function<void(clsDokument&, const clsKarte&)> Dokument;
    // Applies the view's own method of the same name to a copy, to get the expected state.
    std::function<void(clsKarte&)> Karte;
};

// Zoom factor, origin, frame and legend rectangle in one string. A whole view state compares in
// one EXPECT_EQ, and a mismatch shows every value.
QString AnsichtszustandAlsText(const clsKarte& k)
{
    return QStringLiteral("F=%1;x0=%2;y0=%3;rahmen=%4,%5,%6,%7;legende=%8,%9,%10,%11")
        .arg(k.F())
        .arg(k.x0())
        .arg(k.y0())
        .arg(k.x1())
        .arg(k.y1())
        .arg(k.x2())
        .arg(k.y2())
        .arg(k.Legendenrechteck().x1)
        .arg(k.Legendenrechteck().y1)
        .arg(k.Legendenrechteck().x2)
        .arg(k.Legendenrechteck().y2);
}

} // namespace

// Section and frame changes that follow the window only must leave the view exactly as the view's
// own method leaves a copy. They must not report anything, make a step or mark the document
// changed, and they must leave views of other documents as they are.
TEST(Ansichtsoperationen, AnsichtszustandFolgtDemFensterOhneMeldungUndSchritt)
{
    const clsKarte::Platzierung legende{Pixelrechteck{100, 120, 180, 200}, {}, {}};
    const Ansichtszustandsfall faelle[] = {
        {"Zentrieren", [](clsDokument& d, const clsKarte& k) { d.KarteZentrieren(k, 300, 200); },
         [](clsKarte& k) { k.Zentrieren(300, 200); }},
        {"RahmenSetzen", [](clsDokument& d, const clsKarte& k) { d.KartenrahmenSetzen(k, 10, 20, 510, 420); },
         [](clsKarte& k) { k.RahmenSetzen(10, 20, 510, 420); }},
        {"AusschnittSetzen", [](clsDokument& d, const clsKarte& k) { d.KartenausschnittSetzen(k, -100, -50); },
         [](clsKarte& k) { k.AusschnittSetzen(-100, -50); }},
        {"AusschnittBegrenzen", [](clsDokument& d, const clsKarte& k) { d.KartenausschnittBegrenzen(k); },
         [](clsKarte& k) { k.AusschnittBegrenzen(); }},
        {"Rollen",
         [](clsDokument& d, const clsKarte& k) {
             d.KarteRollen(k, true, 30);
             d.KarteRollen(k, false, 12);
         },
         [](clsKarte& k) {
             k.Rollen(true, 30);
             k.Rollen(false, 12);
         }},
        {"Uebersicht", [](clsDokument& d, const clsKarte& k) { d.KarteUebersicht(k); },
         [](clsKarte& k) { k.Uebersicht(); }},
        {"RahmenAnpassen", [](clsDokument& d, const clsKarte& k) { d.KartenrahmenAnpassen(k, 600, 500, 700, 450); },
         [](clsKarte& k) { k.RahmenAnpassen(600, 500, 700, 450); }},
        {"Platzierung", [legende](clsDokument& d, const clsKarte& k) { d.PlatzierungUebernehmen(k, legende); },
         [legende](clsKarte& k) { k.PlatzierungUebernehmen(legende); }},
    };
    for (const Ansichtszustandsfall& f : faelle) {
        SCOPED_TRACE(f.Was);
        Ansichtsprotokoll p;
        Modellzugang(*p.Dok).KartengroesseSetzen(1000, 750);
        const clsKarte* k = nullptr;
        {
            clsDokument::AenderungenAussetzen bauen(*p.Dok);
            // The new view gets frame 40..440 by 40..340, zoom factor 3 and origin (-64000,-5).
            // This start lets every case move something.
            k = p.Dok->KarteEinfuegen(nullptr, false);
            clsKarte& seite = Modellzugang(*p.Dok).Karte(*k);
            seite.RahmenSetzen(40, 40, 440, 340);
            seite.SetF(3);
            seite.SetX0(-64000); // beyond the scroll range
            seite.SetY0(-5);
        }
        // Clears the history and the changed mark, so the three checks after the call measure only
        // that call.
        clsVerlauf::Von(*p.Dok).Leeren();
        p.Dok->SetGeaendert(false);
        const QString vorher = AnsichtszustandAlsText(*k);
        // A copy of the view. The view's own method applied to it gives the state the document's
        // call must reach.
        clsKarte erwartet(*k);
        f.Karte(erwartet);
        // A case that changes nothing would pass the comparison without testing anything.
        ASSERT_NE(AnsichtszustandAlsText(erwartet), vorher) << "the case must move something";

        f.Dokument(*p.Dok, *k);
        EXPECT_EQ(AnsichtszustandAlsText(*k), AnsichtszustandAlsText(erwartet));
        EXPECT_TRUE(p.Gemeldet.empty());
        EXPECT_TRUE(p.Schritte().isEmpty());
        EXPECT_FALSE(p.Dok->Geaendert());

        // A view of another document is left alone.
        clsDokument* anderes = p.App->Dokumente().Add(true, QString());
        ASSERT_NE(anderes, nullptr);
        const clsKarte& fremd = *anderes->Karten().Item(1);
        const QString fremdVorher = AnsichtszustandAlsText(fremd);
        f.Dokument(*p.Dok, fremd);
        EXPECT_EQ(AnsichtszustandAlsText(fremd), fremdVorher);
        // Scrolling a foreign view returns false.
        EXPECT_FALSE(p.Dok->KarteRollen(fremd, true, 30));
        EXPECT_TRUE(p.Gemeldet.empty());
    }
}
