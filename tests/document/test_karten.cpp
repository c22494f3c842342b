#include "document/Dokumentumgebung.h"
#include "document/Modellzugang.h"
#include "document/clsKarte.h"
#include "flags/clsFahnen.h"
#include "document/Suche.h"

#include <gtest/gtest.h>

namespace {

QString Reihenfolge(const clsKarten& karten)
{
    QStringList namen;
    for (int i = 1; i <= karten.Count(); ++i)
        namen.append(karten.Item(i)->Name());
    return namen.join(QLatin1Char(','));
}

}

TEST(Karten, NeueKarteHatDieVorgaben)
{
    clsKarte k;
    EXPECT_EQ(k.x1(), 40);
    EXPECT_EQ(k.y1(), 40);
    EXPECT_EQ(k.x2(), 400);
    EXPECT_EQ(k.y2(), 600);
    EXPECT_EQ(k.F(), 1.0);
    EXPECT_TRUE(k.FahnenAnzeigen());
    EXPECT_FALSE(k.StrassenAnzeigen());
    EXPECT_TRUE(k.Datenbeschriftung());
    EXPECT_FALSE(k.Rahmen());
    EXPECT_EQ(k.StaedteAb(), 1);
    EXPECT_EQ(k.LegendeText(), QStringLiteral("Legende"));
    EXPECT_EQ(k.LegendeTextIndividuell(), QStringLiteral("Weitere Einträge"));
    EXPECT_EQ(k.LegendeX(), 100);
    EXPECT_EQ(k.LegendeY(), 100);
    EXPECT_EQ(k.MassstabX(), 0);
    EXPECT_EQ(k.MassstabY(), 100);
    EXPECT_EQ(k.FahneZeilen(), 9);
    EXPECT_EQ(k.PLZFontMin(), 4);
    EXPECT_FALSE(k.AutoEinstellungen());

    const struct
    {
        const clsFont& font;
        const char* name;
        bool fett;
        uint32_t farbe;
    } fonts[] = {
        {k.PLZFont(), "Arial", false, 0},
        {k.OrteFont(), "Arial", true, 0},
        {k.GebieteFont(), "Arial Black", false, 8421504},
        {k.FahnenFont(), "Arial", false, 128},
        {k.LegendeFont(), "Arial", false, 0},
        {k.MassstabFont(), "Arial", false, 0},
    };
    for (const auto& f : fonts) {
        EXPECT_EQ(f.font.Name, QLatin1String(f.name));
        EXPECT_EQ(f.font.Size, 8.0);
        EXPECT_EQ(f.font.Bold, f.fett) << f.name;
        EXPECT_EQ(f.font.Color, f.farbe) << f.name;
        EXPECT_FALSE(f.font.Italic);
    }
}

TEST(Karten, SetzerBegrenzenIhreWerte)
{
    const struct
    {
        int wert;
        int prozent; // LegendeX, LegendeY, MassstabX, MassstabY
        int fontMin;
    } faelle[] = {
        {150, 100, 8}, {-5, 0, 0}, {12, 12, 8}, {0, 0, 0}, {100, 100, 8}, {7, 7, 7}, {70000, 100, 8}, {-70000, 0, 0},
    };
    for (const auto& f : faelle) {
        clsKarte k;
        k.SetLegendeX(f.wert);
        k.SetLegendeY(f.wert);
        k.SetMassstabX(f.wert);
        k.SetMassstabY(f.wert);
        k.SetPLZFontMin(f.wert);
        EXPECT_EQ(k.LegendeX(), f.prozent) << f.wert;
        EXPECT_EQ(k.LegendeY(), f.prozent) << f.wert;
        EXPECT_EQ(k.MassstabX(), f.prozent) << f.wert;
        EXPECT_EQ(k.MassstabY(), f.prozent) << f.wert;
        EXPECT_EQ(k.PLZFontMin(), f.fontMin) << f.wert;
    }
}

TEST(Karten, LegendeUndMassstabWerdenGetroffen)
{
    clsKarte k;
    k.PlatzierungUebernehmen({Pixelrechteck{100, 200, 161, 251}, Pixelrechteck{10, 10, 20, 20}, {}});
    const struct
    {
        int32_t x, y;
        bool legende;
    } faelle[] = {
        {161, 220, true}, // right edge
        {100, 200, true}, // corner
        {130, 251, true}, // bottom edge
        {162, 220, false}, {99, 220, false}, {130, 252, false},
    };
    for (const auto& f : faelle) {
        int32_t x = f.x, y = f.y;
        EXPECT_EQ(k.LegendeFinden(x, y), f.legende) << f.x << "," << f.y;
        if (f.legende) {
            EXPECT_EQ(x, 130); // 130.5 rounds to even
            EXPECT_EQ(y, 226); // 225.5 rounds to even
        } else {
            EXPECT_EQ(x, f.x);
            EXPECT_EQ(y, f.y);
        }
    }
    int32_t x = 20, y = 10;
    EXPECT_TRUE(k.MassstabFinden(x, y));
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 15);
    x = 130;
    y = 220;
    EXPECT_FALSE(k.MassstabFinden(x, y));
    int32_t a, b, c, d;
    k.GetLegendenKoord(a, b, c, d);
    EXPECT_EQ(Pixelrechteck({a, b, c, d}), Pixelrechteck({100, 200, 161, 251}));
}

TEST(Karten, LegendeWirdAmMittelpunktAusgerichtet)
{
    // Frame 40..400 x 40..600; legend 100 x 50: free space 260 x 510 at zoom 1.
    const struct
    {
        double x, y, zoom;
        int legendeX, legendeY;
    } faelle[] = {
        {220, 320, 1, 50, 50},
        {90, 65, 1, 0, 0},       // top left corner
        {350, 575, 1, 100, 100}, // bottom right corner
        {0, 0, 1, 0, 0},         // beyond: limited
        {2000, 2000, 1, 100, 100},
        {90 + 26, 65 + 51, 1, 10, 10},
        {130, 105, 2, 0, 0}, // zoom 2: frame starts at 80, free space 620 x 1070
        {130 + 62, 105 + 107, 2, 10, 10},
    };
    for (const auto& f : faelle) {
        clsKarte k;
        k.PlatzierungUebernehmen({Pixelrechteck{0, 0, 100, 50}, {}, {}});
        k.LegendeAusrichten(f.x, f.y, f.zoom);
        EXPECT_EQ(k.LegendeX(), f.legendeX) << f.x << "," << f.y << " zoom " << f.zoom;
        EXPECT_EQ(k.LegendeY(), f.legendeY) << f.x << "," << f.y << " zoom " << f.zoom;
    }

    clsKarte k;
    k.PlatzierungUebernehmen({{}, Pixelrechteck{500, 500, 600, 550}, {}});
    k.MassstabAusrichten(220, 320, 1);
    EXPECT_EQ(k.MassstabX(), 50);
    EXPECT_EQ(k.MassstabY(), 50);
    EXPECT_EQ(k.LegendeX(), 100); // the legend stays

    // A legend as wide as the frame has no horizontal position to take.
    clsKarte voll;
    voll.PlatzierungUebernehmen({Pixelrechteck{0, 0, 360, 50}, {}, {}});
    voll.SetLegendeX(30);
    voll.LegendeAusrichten(220, 320, 1);
    EXPECT_EQ(voll.LegendeX(), 30);
    EXPECT_EQ(voll.LegendeY(), 50);
}

TEST(Karten, KartenWerdenBenanntUndUmgeordnet)
{
    Dokumentumgebung u;
    clsDokument d(*u.App); // only map view 1, as created
    clsKarten& karten = Modellzugang(d).Karten();
    karten.Add();
    karten.Add();
    clsKarte* k4 = karten.Add();
    EXPECT_EQ(k4->Name(), QStringLiteral("Karte4"));
    EXPECT_EQ(karten.Item(QStringLiteral("karte4")), k4);
    EXPECT_EQ(karten.Item(5), nullptr);
    EXPECT_EQ(karten.Item(QStringLiteral("Karte9")), nullptr);

    const struct
    {
        const char* name;
        int pos;
        const char* danach;
    } faelle[] = {
        {"Karte4", 1, "Karte1,Karte2,Karte3,Karte4"}, // map view 1 stays first
        {"Karte4", 2, "Karte1,Karte4,Karte2,Karte3"},
        {"Karte4", 4, "Karte1,Karte2,Karte3,Karte4"},
        {"Karte2", 3, "Karte1,Karte3,Karte2,Karte4"},
        {"Karte1", 3, "Karte1,Karte3,Karte2,Karte4"}, // map view 1 never moves
        {"Karte2", 5, "Karte1,Karte3,Karte2,Karte4"},
        {"Karte9", 2, "Karte1,Karte3,Karte2,Karte4"},
    };
    for (const auto& f : faelle) {
        karten.Replace(QString::fromLatin1(f.name), f.pos);
        EXPECT_EQ(Reihenfolge(karten), QLatin1String(f.danach)) << f.name << " -> " << f.pos;
    }

    karten.Remove(QStringLiteral("KARTE3"));
    karten.Remove(9);
    EXPECT_EQ(Reihenfolge(karten), QStringLiteral("Karte1,Karte2,Karte4"));
    EXPECT_EQ(karten.Add()->Name(), QStringLiteral("Karte5"));
}

TEST(Karten, EntfernenBeendetDieAktiveKarte)
{
    Dokumentumgebung u;
    clsKarten& karten = Modellzugang(*u.Dok).Karten();
    karten.Add();
    Modellzugang(*u.Dok).AnsichtstypSetzen(1);
    u.App->SetActiveKarte(karten.Item(2));
    ASSERT_EQ(u.App->ActiveKarte(), karten.Item(2));
    Modellzugang(*u.Dok).KarteEntfernen(2);
    EXPECT_EQ(u.App->ActiveKarte(), nullptr);
}

TEST(Karten, EinstellungenDerErstenKarteWerdenUebernommen)
{
    Dokumentumgebung u;
    clsDokument& d = *u.Dok;
    clsKarte* erste = Modellzugang(d).Karten().Item(1);
    clsKarte* seite = Modellzugang(d).Karten().Add();
    erste->SetStrassenAnzeigen(true);
    erste->SetFahnenAnzeigen(false);
    erste->SetDezimalstellen(2);
    erste->SetLegendeText(QStringLiteral("Umsatz"));
    erste->SetStaedteAb(50000);
    {
        clsFont schrift = erste->PLZFont();
        schrift.Name = QStringLiteral("Liberation Sans");
        schrift.Size = 11;
        schrift.Italic = true;
        erste->SetPLZFont(schrift);
    }
    {
        clsFont schrift = erste->GebieteFont();
        schrift.Color = 0x00FF00;
        erste->SetGebieteFont(schrift);
    }
    erste->SetPLZFontMin(6);
    erste->SetRahmen(true);
    erste->SetLegendeX(10);
    erste->SetX2(999);
    erste->SetF(4);
    d.SetGeaendert(false);

    d.AutoEinstellungenUebernehmen(*seite);
    EXPECT_TRUE(seite->StrassenAnzeigen());
    EXPECT_FALSE(seite->FahnenAnzeigen());
    EXPECT_EQ(seite->Dezimalstellen(), 2);
    EXPECT_EQ(seite->LegendeText(), QStringLiteral("Umsatz"));
    EXPECT_EQ(seite->StaedteAb(), 50000);
    EXPECT_EQ(seite->PLZFont(), erste->PLZFont());
    EXPECT_EQ(seite->GebieteFont().Color, 0x00FF00u);
    EXPECT_EQ(seite->PLZFontMin(), 6);
    // Frame, section, frame line and positions are the view's own.
    EXPECT_FALSE(seite->Rahmen());
    EXPECT_EQ(seite->LegendeX(), 100);
    EXPECT_EQ(seite->x2(), 400);
    EXPECT_EQ(seite->F(), 1.0);
    EXPECT_FALSE(d.Geaendert());

    // The fonts are copies: changing the page view's leaves map view 1 alone.
    {
        clsFont schrift = seite->PLZFont();
        schrift.Size = 20;
        seite->SetPLZFont(schrift);
    }
    EXPECT_EQ(erste->PLZFont().Size, 11.0);
}

TEST(Karten, SeitenlayoutUebernimmtAutoEinstellungen)
{
    Dokumentumgebung u;
    clsDokument& d = *u.Dok;
    clsKarte* auto2 = Modellzugang(d).Karten().Add();
    clsKarte* eigen3 = Modellzugang(d).Karten().Add();
    auto2->SetAutoEinstellungen(true);
    Modellzugang(d).Karten().Item(1)->SetOrteAnzeigen(false);

    Modellzugang(d).AnsichtstypSetzen(5); // refused
    EXPECT_EQ(d.View().Typ(), 0);
    Modellzugang(d).AnsichtstypSetzen(1);
    EXPECT_EQ(d.View().Typ(), 1);
    EXPECT_FALSE(auto2->OrteAnzeigen());
    EXPECT_TRUE(eigen3->OrteAnzeigen());
    EXPECT_EQ(u.App->ActiveKarte(), nullptr);
    Modellzugang(d).AnsichtstypSetzen(0);
    EXPECT_EQ(u.App->ActiveKarte(), d.Karten().Item(1));
}

TEST(Karten, AktiveKarteFolgtDerAnsicht)
{
    Dokumentumgebung u;
    clsApp& app = *u.App;
    clsDokument* d1 = u.Dok;
    clsDokument* d2 = app.Dokumente().Add(true, QString());
    Modellzugang(*d1).KarteEntfernen(2); // without the page view of the template
    Modellzugang(*d2).KarteEntfernen(2);
    app.SetActiveDokument(d1);
    EXPECT_EQ(app.ActiveDokument(), d1);
    EXPECT_EQ(app.ActiveKarte(), d1->Karten().Item(1)); // normal view: map view 1

    // Page layout without a map view 2: the active view stays as it is.
    Modellzugang(*d1).AnsichtstypSetzen(1);
    EXPECT_EQ(app.ActiveKarte(), nullptr);
    app.SetActiveDokument(d1);
    EXPECT_EQ(app.ActiveKarte(), nullptr);

    // With map view 2 it becomes active; a chosen page view is kept.
    clsKarte* k2 = Modellzugang(*d1).Karten().Add();
    clsKarte* k3 = Modellzugang(*d1).Karten().Add();
    app.SetActiveDokument(d1);
    EXPECT_EQ(app.ActiveKarte(), k2);
    app.SetActiveKarte(k3);
    app.SetActiveDokument(d1);
    EXPECT_EQ(app.ActiveKarte(), k3);

    // Another document in the page layout never keeps d1's view.
    clsKarte* d2k2 = Modellzugang(*d2).Karten().Add();
    {
        clsDokument::AenderungenAussetzen still(*d2);
        Modellzugang(*d2).AnsichtstypSetzen(1);
    }
    app.SetActiveDokument(d2);
    EXPECT_EQ(app.ActiveDokument(), d2);
    EXPECT_EQ(app.ActiveKarte(), d2k2);
    Modellzugang(*d2).KarteEntfernen(2);
    Modellzugang(*d1).AnsichtstypSetzen(0); // d1 is not active: d2's view choice stays
    EXPECT_EQ(app.ActiveKarte(), nullptr);
    app.SetActiveDokument(d1);
    EXPECT_EQ(app.ActiveKarte(), d1->Karten().Item(1));

    app.SetActiveDokument(nullptr);
    EXPECT_EQ(app.ActiveDokument(), nullptr);
    EXPECT_EQ(app.ActiveKarte(), nullptr);
}

TEST(Karten, AktiveKarteUndTextWerdenNachNamenGesucht)
{
    Dokumentumgebung u;
    clsApp& app = *u.App;
    clsDokument* d1 = u.Dok;
    clsDokument* d2 = app.Dokumente().Add(true, QString());
    Modellzugang(*d1).KarteEntfernen(2); // without the page view of the template
    Modellzugang(*d2).KarteEntfernen(2);
    clsKarte* d1k2 = Modellzugang(*d1).Karten().Add();
    clsKarte* d2k2 = Modellzugang(*d2).Karten().Add();
    Modellzugang(*d2).Karten().Add();
    clsText* t = Modellzugang(*d1).Texte().Add();
    Modellzugang(*d2).Texte().Add();
    Modellzugang(*d2).Texte().Add();

    // A view of the same name in another document stands for the active document's one.
    app.SetActiveKarte(d2k2);
    EXPECT_EQ(app.ActiveKarte(), d1k2);
    app.SetActiveKarte(d2->Karten().Item(3)); // Karte3 does not exist in d1
    EXPECT_EQ(app.ActiveKarte(), nullptr);
    app.SetActiveKarte(nullptr);
    EXPECT_EQ(app.ActiveKarte(), nullptr);

    app.SetActiveText(d2->Texte().Item(1));
    EXPECT_EQ(app.ActiveText(), t);
    app.SetActiveText(d2->Texte().Item(2));
    EXPECT_EQ(app.ActiveText(), nullptr);
    app.SetActiveText(t);
    Modellzugang(*d1).TextEntfernen(1);
    EXPECT_EQ(app.ActiveText(), nullptr);

    app.SetActiveText(Modellzugang(*d1).Texte().Add());
    ASSERT_NE(app.ActiveText(), nullptr);
    app.SetActiveDokument(d2);
    EXPECT_EQ(app.ActiveText(), nullptr); // activating a document clears the text
}

TEST(Karten, GeheZuZentriertAufDenErstenTreffer)
{
    Dokumentumgebung u;
    clsDokument d(*u.App); // no template: nothing on the map yet
    // On this document's map: D 41515, D 41516, A 41516; not D 41517, not CH.
    Modellzugang(d).SetGebgruppe(1, 41515, 1);
    Modellzugang(d).SetGebgruppe(1, 41516, 1);
    Modellzugang(d).SetGebgruppe(2, 41516, 2);
    Modellzugang(d).KartengroesseSetzen(1000, 1000);
    Modellzugang(d).AusdehnungSetzen(d.x1(), d.y1(), d.x2(), 300);
    clsKarte& k = *Modellzugang(d).Karten().Item(1);
    k.SetF(10); // 3.6 pixels per map unit

    const struct
    {
        const char* text;
        bool ganzesWort;
        bool gefunden;
        int16_t fx, fy; // label anchor of the hit
    } faelle[] = {
        {"D-41516", false, true, 15, 5},      {"A-41516", false, true, 105, 105},
        {"41516", false, true, 15, 5},    // default country D
        {"XY-41516", false, true, 15, 5}, // unknown country: default
        {"D-41517", false, false, 0, 0},  // not on this map
        {"Linz", false, true, 105, 105},  // a place of any country
        {"grevenbroich", false, true, 15, 5}, {"Grevenbroich-Süd", false, false, 0, 0},
        {"4151", false, true, 5, 5},                                          // postal codes starting with it
        {"4151", true, false, 0, 0},                                          // whole word: no code equals it
        {"41516", true, true, 15, 5},         {"Zürich", false, false, 0, 0}, // CH is not on this map
        {"D-", false, false, 0, 0},           {"", false, false, 0, 0},
        {"Gladbach", true, false, 0, 0},      {"Gladbach", false, true, 5, 5},
    };
    for (const auto& f : faelle) {
        {
            clsDokument::Suchoptionen s = d.Suche();
            s.GanzesWort = f.ganzesWort;
            d.SucheSetzen(s);
        }
        k.SetX0(-1);
        k.SetY0(-1);
        EXPECT_EQ(GeheZu(k, QString::fromUtf8(f.text)), f.gefunden) << f.text;
        if (!f.gefunden) {
            EXPECT_EQ(k.x0(), -1) << f.text;
            continue;
        }
        // Half the frame in map units: 360 / 3.6 / 2 = 50 and 560 / 3.6 / 2.
        EXPECT_NEAR(k.x0(), std::min(50.0 - f.fx, 0.0), 1e-9) << f.text;
        EXPECT_NEAR(k.y0(), std::min(f.fy - 300 + 560 / 3.6 / 2, 0.0), 1e-9) << f.text;
    }
    EXPECT_FALSE(d.Geaendert());
}

TEST(Karten, GeheZuSetztDenEntfernungspunkt)
{
    Dokumentumgebung u;
    clsDokument& d = *u.Dok;
    Modellzugang(d).SetGebgruppe(2, 41516, 1);
    Modellzugang(d).KartengroesseSetzen(1000, 1000);
    clsKarte& k = *Modellzugang(d).Karten().Item(1);
    ASSERT_TRUE(GeheZu(k, QStringLiteral("Linz")));
    EXPECT_EQ(d.EntfPx(), 0);
    {
        clsDokument::Suchoptionen s = d.Suche();
        s.Entfernung = true;
        d.SucheSetzen(s);
    }
    ASSERT_TRUE(GeheZu(k, QStringLiteral("A-41516")));
    EXPECT_EQ(d.EntfPx(), 105);
    EXPECT_EQ(d.EntfPy(), 105);

    // A flag search looks at flag texts only: the place name is no hit.
    {
        clsDokument::Suchoptionen s = d.Suche();
        s.FaehnchenText = true;
        d.SucheSetzen(s);
    }
    EXPECT_FALSE(GeheZu(k, QStringLiteral("Linz")));

    // Without a map extent the view cannot be centred but the hit counts.
    {
        clsDokument::Suchoptionen s = d.Suche();
        s.FaehnchenText = false;
        d.SucheSetzen(s);
    }
    Modellzugang(d).KartengroesseSetzen(0, d.dY());
    k.SetX0(-7);
    EXPECT_TRUE(GeheZu(k, QStringLiteral("Linz")));
    EXPECT_EQ(k.x0(), -7);
}

TEST(Karten, GeheZuAufFahnentexteZentriertAufDieErsteFahne)
{
    Dokumentumgebung u;
    clsDokument& d = *u.Dok;
    Modellzugang(d).KartengroesseSetzen(1000, 1000);
    Modellzugang(d).AusdehnungSetzen(d.x1(), d.y1(), d.x2(), 300);
    clsFahnen& fahnen = Modellzugang(d).Fahnen();
    // In list order; the postal codes do not matter for the search.
    fahnen.Add(41515, 1, 40, 250, QStringLiteral("Filiale Nord<BR/>Lager"), 255, 0, false, {}, {}, {});
    fahnen.Add(41516, 1, 70, 120, QStringLiteral("  Filiale  "), 255, 0, false, {}, {}, {});
    fahnen.Add(41517, 1, 90, 20, QStringLiteral("Zentrale"), 255, 0, false, {}, {}, {});
    clsKarte& k = *Modellzugang(d).Karten().Item(1);
    k.SetF(10); // 3.6 pixels per map unit
    {
        clsDokument::Suchoptionen s = d.Suche();
        s.FaehnchenText = true;
        s.Entfernung = true;
        d.SucheSetzen(s);
    }

    const struct
    {
        const char* text;
        bool ganzesWort;
        int16_t fx, fy; // position of the hit; 0, 0 for none
    } faelle[] = {
        {"filiale", false, 40, 250}, // the first flag containing it, any case
        {"filiale", true, 70, 120},  // whole word: the trimmed text equals it
        {"LAGER", false, 40, 250},   // also in a later line of the text
        {"Lager", true, 40, 250},    // whole word: a whole line of the text
        {"Nord", true, 0, 0},
        {"zentrale", true, 90, 20},
        {"Mönchengladbach", false, 0, 0}, // area names are not searched
        {"41515", false, 0, 0},
    };
    for (const auto& f : faelle) {
        {
            clsDokument::Suchoptionen s = d.Suche();
            s.GanzesWort = f.ganzesWort;
            d.SucheSetzen(s);
        }
        k.SetX0(-1);
        k.SetY0(-1);
        d.EntfernungsmarkerVerlegen(-5, -5);
        const bool gefunden = f.fx != 0;
        EXPECT_EQ(GeheZu(k, QString::fromUtf8(f.text)), gefunden) << f.text;
        if (!gefunden) {
            EXPECT_EQ(k.x0(), -1) << f.text;
            EXPECT_EQ(d.EntfPx(), -5) << f.text;
            continue;
        }
        EXPECT_NEAR(k.x0(), std::min(50.0 - f.fx + d.x1(), 0.0), 1e-9) << f.text;
        EXPECT_NEAR(k.y0(), std::min(f.fy - 300 + 560 / 3.6 / 2, 0.0), 1e-9) << f.text;
        EXPECT_EQ(d.EntfPx(), f.fx) << f.text;
        EXPECT_EQ(d.EntfPy(), f.fy) << f.text;
    }
}

// Each document scales its map views by its own extent: working out the
// extent of a second, smaller document leaves the first one's views, their
// scroll range and the drawing's scale as they were.
TEST(Karten, MassstabNachDerAusdehnungDesEigenenDokuments)
{
    Dokumentumgebung u;
    clsDokument& gross = *u.Dok;
    Modellzugang(gross).SetGebgruppe(1, 41515, 1);
    Modellzugang(gross).SetGebgruppe(3, 8001, 1); // Zürich, far to the north-east
    Modellzugang(gross).KartengroesseGebieteErmitteln();
    clsKarte& k = *Modellzugang(gross).Karten().Item(1);
    k.SetF(4);
    const double massstab = k.Massstab();
    const int rollbereich = k.Rollbereich(true);
    ASSERT_GT(massstab, 0);
    ASSERT_GT(rollbereich, 0);

    clsDokument klein(*u.App);
    Modellzugang(klein).SetGebgruppe(1, 41516, 1);
    Modellzugang(klein).KartengroesseGebieteErmitteln();
    ASSERT_GT(klein.Karten().Item(1)->Fit(), k.Fit()) << "the smaller map fits larger into the same frame";

    EXPECT_EQ(k.Massstab(), massstab);
    EXPECT_EQ(k.Rollbereich(true), rollbereich);
}
