/*
 * These tests check the basic rules of clsDokument and of the parts it owns. They cover a new
 * document's defaults, how clsView stores zoom text, and how clsTexte names, finds, reorders and
 * removes texts. They also cover the one path through which edits mark the document changed and
 * reach its listeners, the limits of the scale and the territory tables, closing documents, and
 * the background picture. Most tests use the document of a Dokumentumgebung. Where an unfilled
 * document is needed, one is constructed from the application so no template runs. Modellzugang
 * gives direct write access where the document's own operations would report.
 */
#include "document/Dokumentumgebung.h"
#include "files/Dokumentdatei.h"
#include "data/clsDaten.h"
#include "document/clsKarte.h"
#include "map/clsLayern.h"
#include "territories/clsGebiete.h"
#include "document/Modellzugang.h"

#include <gtest/gtest.h>

// A document built directly has one map view, default colours and options, no texts, and tables
// sized for three countries.
TEST(Dokument, NeuesDokumentHatDieVorgaben)
{
    Dokumentumgebung u;
    // As created, before a template fills it.
    const clsDokument d(*u.App);
    ASSERT_EQ(d.Karten().Count(), 1);
    EXPECT_EQ(d.Karten().Item(1)->Name(), QStringLiteral("Karte1"));
    // The view points back to its owning document.
    EXPECT_EQ(d.Karten().Item(1)->Dokument(), &d);
    EXPECT_EQ(d.View().Typ(), 0);
    EXPECT_EQ(d.View().Zoom(), QStringLiteral("Seite"));
    EXPECT_EQ(d.Abstufungen(), 5);
    EXPECT_EQ(d.prFarbe1(), 0xFFFFFFu); // white
    EXPECT_EQ(d.prFarbe2(), 255u);      // red
    EXPECT_FALSE(d.Geaendert());
    EXPECT_EQ(d.Texte().Count(), 0);

    EXPECT_EQ(d.DatenAnzeigen(), 1);
    EXPECT_TRUE(d.Gebietsweise());
    EXPECT_FALSE(d.NullwerteAnzeigen());
    EXPECT_EQ(d.DatenPunktGroesse(), 1.0);
    EXPECT_EQ(d.DatenPunktGroesseBis(), 0.0);
    EXPECT_TRUE(d.Umkreise().FahnenEinfarbig);
    EXPECT_TRUE(d.Umkreise().FahnenZusammenfassen);
    EXPECT_EQ(d.Umkreise().EZone, 50);
    EXPECT_EQ(d.Umkreise().EZone1, 50);
    EXPECT_EQ(d.Umkreise().EZone2, 50);
    EXPECT_TRUE(d.Umkreise().EMitUeberschneidung);
    EXPECT_EQ(d.FahnenAkt().Intervall, 60);
    EXPECT_EQ(d.FahnenAkt().Trennzeichen, QStringLiteral(";"));
    EXPECT_TRUE(d.FahnenAkt().Korrektur);
    EXPECT_EQ(d.FahnenAkt().Farbe, 16711680u); // blue
    EXPECT_EQ(d.GebieteAkt().Intervall, 60);
    EXPECT_FALSE(d.GebieteAkt().Autostart);
    EXPECT_TRUE(d.Suche().Wort.isEmpty());
    EXPECT_TRUE(d.Version().isEmpty());
    EXPECT_TRUE(d.Hintergrundbild().isNull());
    EXPECT_EQ(d.x1(), 0);
    EXPECT_EQ(d.p2y(), 0);

    // Tables for the three countries of the map: rows 0..3.
    EXPECT_EQ(d.Laenderzahl(), 3);
    // Four country rows times 100000 codes, codes 0 to 99999, each holding an int16_t and a
    // Datenzelle.
    EXPECT_EQ(d.Tabellenspeicher(), 4u * 100000u * (sizeof(int16_t) + sizeof(Datenzelle)));
    EXPECT_EQ(d.Gebiete().LaenderZeilen(), 4);
    EXPECT_EQ(d.Daten().LaenderZeilen(), 4);
    EXPECT_EQ(d.Gebiete().Count(), 1); // only the no-territory entry
    EXPECT_EQ(d.Layern().Count(), 1);  // only the document's own territories
}

// The cases show the stored zoom. Any casing and surrounding spaces of "seite" give "Seite".
// Numbers are limited to 5..200, so "300" and "1e9" give 200% and "2", "0" and "-5" give 5%. Text
// that is not a number, and "1e999", give 5%. Halves go to the even neighbour: 12.5 gives 12% and
// 13.5% gives 14%.
TEST(Dokument, ZoomWirdAlsSeiteOderProzentGespeichert)
{
    const struct
    {
        const char* eingabe;
        const char* gespeichert;
    } faelle[] = {
        {"seite", "Seite"}, {"SEITE", "Seite"}, {" Seite ", "Seite"}, {"75", "75%"},   {"75%", "75%"}, {"300", "200%"},
        {"2", "5%"},        {"0", "5%"},        {"-5", "5%"},         {"abc", "5%"},   {"", "5%"},     {"1e9", "200%"},
        {"1e999", "5%"},    {"12.5", "12%"},    {"13.5%", "14%"},     {"200", "200%"}, {"5", "5%"},    {"50 %", "50%"},
    };
    for (const auto& f : faelle) {
        clsView v;
        v.SetZoom(QString::fromLatin1(f.eingabe));
        EXPECT_EQ(v.Zoom(), QLatin1String(f.gespeichert)) << '"' << f.eingabe << '"';
    }
    clsView v;
    // The default zoom "Seite" has factor 0. A stored 75% has factor 0.75.
    EXPECT_EQ(v.ZoomFaktor(), 0.0);
    v.SetZoom(QStringLiteral("75"));
    EXPECT_DOUBLE_EQ(v.ZoomFaktor(), 0.75);
}

TEST(Dokument, TexteWerdenBenanntGefundenUndUmgeordnet)
{
    clsTexte texte;
    // A new text is named by a running counter and starts with default content, the default font,
    // an opaque background and a 10 by 10 extent.
    clsText* t1 = texte.Add();
    EXPECT_EQ(t1->Name(), QStringLiteral("Text1"));
    EXPECT_EQ(t1->Text(), QStringLiteral("Neuer Text"));
    EXPECT_EQ(t1->Font(), clsFont());
    EXPECT_FALSE(t1->Transparent());
    EXPECT_EQ(t1->x2(), 10);
    EXPECT_EQ(t1->y2(), 10);

    // Replace of the only text: position 1 keeps it, others change nothing.
    texte.Replace(QStringLiteral("Text1"), 1);
    texte.Replace(QStringLiteral("Text1"), 2);
    EXPECT_EQ(texte.Item(1), t1);

    clsText* t2 = texte.Add();
    clsText* t3 = texte.Add();
    EXPECT_EQ(t3->Name(), QStringLiteral("Text3"));
    // Lookup by name ignores case. Positions outside 1..Count give nullptr.
    EXPECT_EQ(texte.Item(QStringLiteral("TEXT2")), t2);
    EXPECT_EQ(texte.Item(QStringLiteral("Text9")), nullptr);
    EXPECT_EQ(texte.Item(0), nullptr);
    EXPECT_EQ(texte.Item(4), nullptr);

    auto reihenfolge = [&texte] {
        QStringList namen;
        for (int i = 1; i <= texte.Count(); ++i)
            namen.append(texte.Item(i)->Name());
        return namen.join(QLatin1Char(','));
    };
    // Replace moves the named text to the position given. A position of 0 or beyond Count, or an
    // unknown name, leaves the order as it was.
    const struct
    {
        const char* name;
        int pos;
        const char* danach;
    } faelle[] = {
        {"Text1", 3, "Text2,Text3,Text1"},                                    // to the back (drawn on top)
        {"Text1", 1, "Text1,Text2,Text3"},                                    // to the front
        {"Text3", 2, "Text1,Text3,Text2"}, {"Text3", 4, "Text1,Text3,Text2"}, // beyond Count
        {"Text3", 0, "Text1,Text3,Text2"}, {"Text7", 1, "Text1,Text3,Text2"}, // missing
    };
    for (const auto& f : faelle) {
        texte.Replace(QString::fromLatin1(f.name), f.pos);
        EXPECT_EQ(reihenfolge(), QLatin1String(f.danach)) << f.name << " -> " << f.pos;
    }

    // An unknown name and position 7, beyond Count, change nothing. Removing by name ignores case,
    // as "text3" shows.
    texte.Remove(QStringLiteral("Text9")); // ignored
    texte.Remove(7);
    texte.Remove(QStringLiteral("text3"));
    EXPECT_EQ(reihenfolge(), QStringLiteral("Text1,Text2"));
    // The counter goes on; names are never reused.
    EXPECT_EQ(texte.Add()->Name(), QStringLiteral("Text4"));
}

// A name can be set only once. clsTexte::Add has already named a new text, so renaming it does
// nothing.
TEST(Dokument, TextnameWirdNurEinmalGesetzt)
{
    clsText t;
    t.SetName(QStringLiteral("Titel"));
    t.SetName(QStringLiteral("Anders"));
    EXPECT_EQ(t.Name(), QStringLiteral("Titel"));
    clsTexte texte;
    clsText* neu = texte.Add();
    neu->SetName(QStringLiteral("Umbenannt"));
    EXPECT_EQ(neu->Name(), QStringLiteral("Text1"));
}

// Document edits mark the document changed and call each registered listener. The six reports come
// from the calls from the first text insertion to the orientation change. Setting unchanged
// display settings adds none.
TEST(Dokument, BearbeitungenLaufenUeberEineStelle)
{
    Dokumentumgebung u;
    clsDokument& d = *u.Dok;
    QStringList gemeldet;
    const int nummer = d.BeiAenderung([&gemeldet](const Aenderung& was) { gemeldet.append(was.Name); });

    d.TextEinfuegen(0, 0);
    EXPECT_TRUE(d.Geaendert());
    d.SetGeaendert(false); // saved
    EXPECT_FALSE(d.Geaendert());

    clsKarte* k = Modellzugang(d).Karten().Item(1);
    // Passing the current settings back counts as no edit, so the document stays unchanged.
    d.AnzeigeeinstellungenSetzen(*k, k->Anzeigeeinstellungen()); // unchanged value: no edit
    EXPECT_FALSE(d.Geaendert());
    clsKarte::Anzeige a = k->Anzeigeeinstellungen();
    a.Rahmen = !a.Rahmen;
    d.AnzeigeeinstellungenSetzen(*k, a);
    EXPECT_TRUE(d.Geaendert());
    d.Skala(7, 0x00FF00, 0x0000FF);
    d.KarteEinfuegen(nullptr, false);
    d.SetGeaendert(true);
    Modellzugang(d).PageSetup().SetOrientation(d.PageSetup().Orientation() == 1 ? 2 : 1);
    EXPECT_EQ(gemeldet.size(), 6);

    // Building the document (reading a file) reports nothing.
    d.SetGeaendert(false);
    {
        // While the guard is held, as when reading a file, edits neither mark the document nor
        // report.
        clsDokument::AenderungenAussetzen lesen(d);
        d.TextEinfuegen(0, 0);
        d.Skala(3, 0, 0);
    }
    EXPECT_FALSE(d.Geaendert());
    EXPECT_EQ(gemeldet.size(), 6);

    // Unregisters with the number that BeiAenderung returned. Later edits still mark the document
    // changed but no longer reach this callback.
    d.AenderungAbmelden(nummer);
    d.Bearbeitet(QStringLiteral("Test"));
    EXPECT_TRUE(d.Geaendert());
    EXPECT_EQ(gemeldet.size(), 6);
}

TEST(Dokument, SkalaBegrenztKlassenUndFarben)
{
    Dokumentumgebung u;
    clsDokument& d = *u.Dok;
    // The number of classes is limited to 0..32767, and each colour keeps only its low 24 bits, so
    // 0xFF123456 is stored as 0x123456.
    d.Skala(-3, 0xFF123456, 0x00ABCDEF);
    EXPECT_EQ(d.Abstufungen(), 0);
    EXPECT_EQ(d.prFarbe1(), 0x123456u);
    EXPECT_EQ(d.prFarbe2(), 0xABCDEFu);
    d.Skala(100000, 0, 0);
    EXPECT_EQ(d.Abstufungen(), 32767);
}

TEST(Dokument, TabellenPruefenIhreGrenzen)
{
    Dokumentumgebung u;
    clsDokument d(*u.App); // not coloured yet: no template applied
    // Country rows run from 0 to 3 and codes from 0 to 99999. Writes outside these ranges are
    // ignored, and reads outside them give 0.
    Modellzugang(d).SetGebgruppe(3, 99999, 12);
    Modellzugang(d).SetGebgruppe(0, 0, 4);
    Modellzugang(d).SetGebgruppe(4, 1, 7);      // no such country row
    Modellzugang(d).SetGebgruppe(1, 100000, 7); // no such code
    Modellzugang(d).SetGebgruppe(-1, 5, 7);
    EXPECT_EQ(d.Gebgruppe(3, 99999), 12);
    EXPECT_EQ(d.Gebgruppe(0, 0), 4);
    EXPECT_EQ(d.Gebgruppe(4, 1), 0);
    EXPECT_EQ(d.Gebgruppe(1, 100000), 0);
    EXPECT_EQ(d.Gebgruppe(2, -1), 0);
    // Resets every entry to 0.
    Modellzugang(d).GebgruppeLeeren();
    EXPECT_EQ(d.Gebgruppe(3, 99999), 0);

    // Before the first colouring every area reads colour and class 0.
    EXPECT_EQ(d.ColorIndex(1, 1, 41516), 0);
    EXPECT_EQ(d.ColorIndex(2, 3, 99999), 0);
    EXPECT_EQ(d.ColorIndex(3, 1, 41516), 0);
}

TEST(Dokument, SchliessenEntferntDasDokument)
{
    Dokumentumgebung u;
    clsDokumente& dokumente = u.App->Dokumente();
    clsDokument* zweites = dokumente.Add(true, QString());
    ASSERT_EQ(u.App->ActiveDokument(), u.Dok);
    Modellzugang(*zweites).Texte().Add();
    // Closing a document that is not active keeps the active document and its first map view
    // active.
    zweites->CClose(); // not the active one
    EXPECT_EQ(dokumente.Count(), 1);
    EXPECT_EQ(u.App->ActiveDokument(), u.Dok);
    EXPECT_EQ(u.App->ActiveKarte(), u.Dok->Karten().Item(1));

    Modellzugang(*u.Dok).Texte().Add();
    u.App->SetActiveText(u.Dok->Texte().Item(1));
    ASSERT_NE(u.App->ActiveText(), nullptr);
    // Closing the active document clears the active document, map view and text.
    u.Dok->CClose();
    EXPECT_EQ(dokumente.Count(), 0);
    EXPECT_EQ(u.App->ActiveDokument(), nullptr);
    EXPECT_EQ(u.App->ActiveKarte(), nullptr);
    EXPECT_EQ(u.App->ActiveText(), nullptr);
}

TEST(Dokument, HintergrundbildGehoertNichtZumDokument)
{
    // The background picture is a tool of the map maintenance: setting it
    // neither marks the document changed nor goes into its file.
    Dokumentumgebung u;
    // The document's file text before the picture is set. It must come out the same afterwards.
    const QByteArray vorher = DokumentText(*u.Dok);
    QImage bild(4, 3, QImage::Format_RGB32);
    bild.fill(Qt::green);
    u.Dok->SetHintergrundbild(bild, 12.5, -3, 2, true);
    EXPECT_FALSE(u.Dok->Geaendert());
    EXPECT_EQ(DokumentText(*u.Dok), vorher);
    // The picture is kept: its corner pixel matches the image passed in.
    EXPECT_EQ(u.Dok->Hintergrundbild().pixel(3, 2), bild.pixel(3, 2));
}
