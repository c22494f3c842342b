// The colour classes of a document do not depend on how it was opened: the
// window's open, the document collection (command line and templates) and
// the headless bitmap mode give the classes and legend texts the document
// had before it was saved, in the normal view and in the page layout.

#include "files/Dateiumgebung.h"
#include "document/Modellzugang.h"

#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "document/clsKarte.h"
#include "document/clsView.h"
#include "files/Dokumentdatei.h"
#include "render/Bildausgabe.h"

#include <gtest/gtest.h>

namespace {

struct Klassen
{
    std::vector<double> Grenzen;
    std::vector<uint32_t> Farben;
    QStringList Normal; // legend texts as the normal view draws them
    QStringList Seite;  // and as the page layout draws them
    int32_t FarbeDerFlaeche = 0;

    friend bool operator==(const Klassen&, const Klassen&) = default;
};

std::ostream& operator<<(std::ostream& o, const Klassen& k)
{
    for (double g : k.Grenzen)
        o << g << " ";
    return o << "| " << k.Normal.join(QStringLiteral(" / ")).toStdString() << " | "
             << k.Seite.join(QStringLiteral(" / ")).toStdString() << " | " << k.FarbeDerFlaeche;
}

constexpr int32_t kPLZ = 40215;

// Draws the document in both views (which fills in the legend texts) and
// collects its classes; the document's view is left as it was.
Klassen KlassenVon(clsDokument& dok)
{
    for (int i = 1; i <= dok.Karten().Count(); ++i)
        Modellzugang(dok).Karten().Item(i)->SetLegendeAnzeigen(true);
    const clsFarbtabelle& farben = dok.Farben();
    Klassen k;
    for (int i = 0; i <= farben.Abstufungen(); ++i) {
        k.Grenzen.push_back(farben.Stufe(i).Untergrenze);
        k.Grenzen.push_back(farben.Stufe(i).Obergrenze);
        k.Farben.push_back(farben.StufeFarbe(i));
    }
    k.FarbeDerFlaeche = dok.ColorIndex(1, 1, kPLZ);
    const int32_t ansicht = dok.View().Typ();
    for (int32_t typ : {clsView::kNormal, clsView::kSeitenlayout}) {
        Modellzugang(dok).AnsichtstypSetzen(typ);
        DokumentAlsBild(dok, QSize(600, 500));
        QStringList& texte = typ == clsView::kNormal ? k.Normal : k.Seite;
        for (int i = 1; i <= farben.Abstufungen(); ++i)
            texte << farben.StufeText(i);
    }
    Modellzugang(dok).AnsichtstypSetzen(ansicht);
    return k;
}

} // namespace

TEST(KlassenNachDemOeffnen, GleichOhneRuecksichtAufDenWegInsProgramm)
{
    for (int32_t ansicht : {clsView::kNormal, clsView::kSeitenlayout}) {
        SCOPED_TRACE(ansicht == clsView::kNormal ? "saved in the normal view" : "saved in the page layout");
        Dateiumgebung u;
        clsDokument& dok = *u.Dok;
        dok.Activate();
        // Three Ctrl-clicks on one area, as the window runs them.
        for (int i = 0; i < 3; ++i) {
            Modellzugang(dok).Daten().PLZWertAendern(1, kPLZ, 1);
            Modellzugang(dok).DatenNeuBerechnen();
        }
        Modellzugang(dok).AnsichtstypSetzen(ansicht);
        if (ansicht == clsView::kSeitenlayout)
            u.App->SetActiveKarte(nullptr); // a click beside the frames
        Modellzugang(dok).DatenNeuBerechnen();
        const Klassen vorher = KlassenVon(dok);
        EXPECT_EQ(vorher.Normal, QStringList({"1", "2", "3", "4", "5"})) << vorher;
        EXPECT_EQ(vorher.Seite, vorher.Normal);

        const QString datei = u.Pfad(QStringLiteral("klicks.vkr"));
        ASSERT_TRUE(DokumentSpeichern(dok, datei, u.Meldung));

        {
            // "Öffnen..." in the window: the file is read while the old
            // document is still the active one, then the old one is closed.
            clsDokument* neu = DokumentOeffnen(*u.App, datei, u.Meldung);
            ASSERT_NE(neu, nullptr);
            dok.CClose();
            neu->Activate();
            EXPECT_EQ(neu->View().Typ(), ansicht);
            EXPECT_EQ(KlassenVon(*neu), vorher) << "window";
        }
        {
            // The command line: the first document of a fresh program.
            Dateiumgebung start;
            start.Dok->CClose();
            clsDokument* neu = start.App->Dokumente().Add(false, datei);
            ASSERT_NE(neu, nullptr);
            EXPECT_EQ(KlassenVon(*neu), vorher) << "command line";
        }
        {
            // The headless bitmap mode: opened in a program without any
            // document, then activated and drawn.
            Dateiumgebung ohneFenster;
            ohneFenster.Dok->CClose();
            clsDokument* neu = DokumentOeffnen(*ohneFenster.App, datei, ohneFenster.Meldung);
            ASSERT_NE(neu, nullptr);
            neu->Activate();
            EXPECT_EQ(KlassenVon(*neu), vorher) << "bitmap mode";
        }
    }
}
