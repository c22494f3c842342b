// An edit as a value: what the document's operations report to their
// listeners (kind, territories, flags, map views, texts, map box) and the
// line it is written out as.

#include "document/Aenderung.h"
#include "document/Modellzugang.h"
#include "document/Dokumentumgebung.h"
#include "document/clsKarte.h"
#include "document/clsText.h"
#include "flags/Fahnenbearbeitung.h"
#include "flags/clsFahnen.h"

#include <gtest/gtest.h>

namespace {

// The document of Dokumentumgebung with every report recorded.
struct Aenderungsprotokoll : Dokumentumgebung
{
    std::vector<Aenderung> Gemeldet;
    Aenderungsprotokoll()
    {
        Dok->BeiAenderung([this](const Aenderung& a) { Gemeldet.push_back(a); });
    }
    // The one report since the last call, as a line.
    std::string Letzte()
    {
        EXPECT_EQ(Gemeldet.size(), 1u);
        const std::string zeile = Gemeldet.empty() ? std::string() : AenderungAlsText(Gemeldet.back()).toStdString();
        Gemeldet.clear();
        return zeile;
    }
};

} // namespace

TEST(Aenderung, AlsTextHatEineFesteForm)
{
    // A bare name (every report that says no more): anything may have changed.
    const Aenderung nurName(QStringLiteral("Legende"));
    EXPECT_EQ(nurName.Name, QStringLiteral("Legende"));
    EXPECT_EQ(nurName.Art, Aenderungsart::Alles);
    EXPECT_TRUE(nurName.Alles);
    EXPECT_EQ(AenderungAlsText(nurName), QStringLiteral("art=alles;alles=1;gebiete=;fahnen=;karten=;texte=;karte="));

    Aenderung a(QStringLiteral("PLZ-Gebiete zuordnen"), Aenderungsart::Gebietszuordnung);
    EXPECT_FALSE(a.Alles);
    a.Gebiete = {3, 12};
    a.Fahnen = {7};
    a.Karten = {2};
    a.Texte = {1, 4};
    a.Karte = QRect(QPoint(-20, 100), QPoint(350, 480));
    EXPECT_EQ(
        AenderungAlsText(a),
        QStringLiteral("art=gebietszuordnung;alles=0;gebiete=3,12;fahnen=7;karten=2;texte=1,4;karte=-20,100,350,480"))
        << "the display name is not part of it";

    const std::pair<Aenderungsart, const char*> tokens[] = {
        {Aenderungsart::Alles, "alles"},
        {Aenderungsart::Gebietszuordnung, "gebietszuordnung"},
        {Aenderungsart::Gebiet, "gebiet"},
        {Aenderungsart::Fahne, "fahne"},
        {Aenderungsart::Kartenansicht, "kartenansicht"},
        {Aenderungsart::Text, "text"},
        {Aenderungsart::Seite, "seite"},
        {Aenderungsart::Daten, "daten"},
        {Aenderungsart::Darstellung, "darstellung"},
        {Aenderungsart::Orte, "orte"},
        {Aenderungsart::Layer, "layer"},
        {Aenderungsart::Ebenen, "ebenen"},
    };
    for (const auto& [art, token] : tokens)
        EXPECT_EQ(AenderungsartToken(art), QString::fromLatin1(token));
}

TEST(Aenderung, FahnenoperationenMeldenGenauIhreFahnen)
{
    Aenderungsprotokoll p;
    clsFahnen& fahnen = Modellzugang(*p.Dok).Fahnen();
    // Sorted from the top down: Nord (y 400) is 1, Mitte (y 250) 2, Sued (y 100) 3.
    for (const auto& [text, y] : {std::pair{"Nord", 400}, std::pair{"Mitte", 250}, std::pair{"Sued", 100}})
        fahnen.Add(41515, 1, 50, static_cast<int16_t>(y), QString::fromLatin1(text), 255, 0, false, QString(),
                   QString(), QString());
    fahnen.Sortieren();
    ASSERT_EQ(fahnen.Item(2).Bezeichnung, QStringLiteral("Mitte"));
    p.Gemeldet.clear();

    // Moved without passing another: that flag alone.
    p.Dok->FahneVerschieben(2, 80, 260);
    EXPECT_EQ(p.Letzte(), "art=fahne;alles=0;gebiete=;fahnen=2;karten=;texte=;karte=");
    // Moved above Nord: Mitte is 1 now, Nord 2; Sued keeps its number.
    p.Dok->FahneVerschieben(2, 80, 500);
    ASSERT_EQ(fahnen.Item(1).Bezeichnung, QStringLiteral("Mitte"));
    EXPECT_EQ(p.Letzte(), "art=fahne;alles=0;gebiete=;fahnen=1,2;karten=;texte=;karte=");
    // The flag editor's "OK" and "Fahne löschen".
    FahneUebernehmen(*p.Dok, 3, QString(), false);
    EXPECT_EQ(p.Gemeldet.back().Name, QStringLiteral("Fahne bearbeiten"));
    EXPECT_EQ(p.Letzte(), "art=fahne;alles=0;gebiete=;fahnen=3;karten=;texte=;karte=");
    // A deleted flag: its number and those after it, which moved up by one.
    p.Dok->FahneLoeschen(2);
    EXPECT_EQ(p.Letzte(), "art=fahne;alles=0;gebiete=;fahnen=2,3;karten=;texte=;karte=");
    FahneEntfernen(*p.Dok, 1);
    EXPECT_EQ(p.Letzte(), "art=fahne;alles=0;gebiete=;fahnen=1,2;karten=;texte=;karte=");
    // A new flag counts once confirmed.
    const int neu = p.Dok->FahneStecken(41516, 1, 15, 5, QStringLiteral("Neu"), false);
    EXPECT_TRUE(p.Gemeldet.empty());
    p.Dok->FahneLoeschen(neu);
    p.Gemeldet.clear();
    const int bestaetigt = p.Dok->FahneStecken(41516, 1, 15, 5, QStringLiteral("Neu"), true);
    EXPECT_EQ(p.Letzte(), "art=fahne;alles=0;gebiete=;fahnen=" + std::to_string(bestaetigt) + ";karten=;texte=;karte=");
    // The last flag deleted: its number alone. All deleted: every number.
    ASSERT_EQ(fahnen.Count(), 2);
    p.Dok->FahneLoeschen(2);
    EXPECT_EQ(p.Letzte(), "art=fahne;alles=0;gebiete=;fahnen=2;karten=;texte=;karte=");
    fahnen.Add(41517, 1, 20, 20, QStringLiteral("Noch eine"), 255, 0, false, QString(), QString(), QString());
    p.Dok->AlleFahnenLoeschen();
    EXPECT_EQ(p.Letzte(), "art=fahne;alles=0;gebiete=;fahnen=1,2;karten=;texte=;karte=");
    EXPECT_EQ(fahnen.Count(), 0);
}

TEST(Aenderung, EinGeloeschterTextMeldetSeineNummerUndDieNachgerueckten)
{
    Aenderungsprotokoll p;
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(p.Dok->TextEinfuegen(10 + 50 * i, 10), nullptr);
    p.Gemeldet.clear();
    const QString dritter = p.Dok->Texte().Item(3)->Name();
    const QString vierter = p.Dok->Texte().Item(4)->Name();
    // Text 2 goes: 3 and 4 move up to 2 and 3, number 4 is empty.
    p.Dok->TextLoeschen(*p.Dok->Texte().Item(2));
    EXPECT_EQ(p.Letzte(), "art=text;alles=0;gebiete=;fahnen=;karten=;texte=2,3,4;karte=");
    EXPECT_EQ(p.Dok->Texte().Item(2)->Name(), dritter);
    EXPECT_EQ(p.Dok->Texte().Item(3)->Name(), vierter);
    // The last one: its number alone.
    p.Dok->TextLoeschen(*p.Dok->Texte().Item(3));
    EXPECT_EQ(p.Letzte(), "art=text;alles=0;gebiete=;fahnen=;karten=;texte=3;karte=");
}

TEST(Aenderung, TextUndSeitenoperationenMeldenGenauIhreObjekte)
{
    Aenderungsprotokoll p;
    const clsText* eins = p.Dok->TextEinfuegen(10, 10);
    ASSERT_NE(eins, nullptr);
    EXPECT_EQ(p.Gemeldet.back().Name, QStringLiteral("Text einfügen"));
    EXPECT_EQ(p.Gemeldet.back().Texte, std::vector<int>{1});
    p.Gemeldet.clear();
    const clsText* zwei = p.Dok->TextEinfuegen(200, 10);
    p.Gemeldet.clear();

    p.Dok->TextVerschieben(*zwei, 5, 7);
    EXPECT_EQ(p.Letzte(), "art=text;alles=0;gebiete=;fahnen=;karten=;texte=2;karte=");
    p.Dok->TextSetzen(*eins, QStringLiteral("Titel"));
    EXPECT_EQ(p.Letzte(), "art=text;alles=0;gebiete=;fahnen=;karten=;texte=1;karte=");
    p.Dok->TextFarbeSetzen(*zwei, 255);
    EXPECT_EQ(p.Letzte(), "art=text;alles=0;gebiete=;fahnen=;karten=;texte=2;karte=");

    // A page map: inserted as the last map view, its frame and a text moved on the page.
    const int kartenVorher = p.Dok->Karten().Count();
    const clsKarte* karte = p.Dok->KarteEinfuegen(nullptr, false);
    ASSERT_NE(karte, nullptr);
    ASSERT_EQ(p.Dok->Karten().Count(), kartenVorher + 1);
    ASSERT_EQ(p.Dok->Karten().Item(kartenVorher + 1), karte);
    const std::string karten = "karten=" + std::to_string(kartenVorher + 1) + ";";
    ASSERT_FALSE(p.Gemeldet.empty());
    EXPECT_EQ(p.Gemeldet.back().Name, QStringLiteral("Karte einfügen"));
    EXPECT_EQ(AenderungAlsText(p.Gemeldet.back()).toStdString(),
              "art=kartenansicht;alles=0;gebiete=;fahnen=;" + karten + "texte=;karte=");
    p.Gemeldet.clear();
    ASSERT_TRUE(p.Dok->SeitenobjektVerschieben(karte, nullptr, 10, 10));
    EXPECT_EQ(p.Letzte(), "art=kartenansicht;alles=0;gebiete=;fahnen=;" + karten + "texte=;karte=");
    ASSERT_TRUE(p.Dok->SeitenobjektVerschieben(nullptr, eins, 3, 3));
    EXPECT_EQ(p.Letzte(), "art=text;alles=0;gebiete=;fahnen=;karten=;texte=1;karte=");
}
