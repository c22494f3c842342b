#include "files/Dateiumgebung.h"
#include "document/Modellzugang.h"

#include "core/clsOptions.h"
#include "data/clsDaten.h"
#include "document/clsKarte.h"
#include "files/Dokumentdatei.h"
#include "files/clsVerlauf.h"
#include "flags/clsFahnen.h"
#include "render/Bildausgabe.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <tuple>
#include <gtest/gtest.h>
#include <random>

namespace {

// The full document saved and opened again: the state a user starts from.
clsDokument& GeoeffnetesDokument(Dateiumgebung& u)
{
    VollesDokumentAnlegen(*u.Dok, QString());
    const QString pfad = u.Pfad(QStringLiteral("verlauf.vkr"));
    EXPECT_TRUE(DokumentSpeichern(*u.Dok, pfad, u.Meldung));
    clsDokument* neu = DokumentOeffnen(*u.App, pfad, u.Meldung);
    EXPECT_NE(neu, nullptr);
    return *neu;
}

struct Bearbeitung
{
    const char* Name;
    std::function<void(clsDokument&, int)> Tun;
};

// Edits as the commands make them: through the document's operations, then reported.
const std::vector<Bearbeitung>& Bearbeitungen()
{
    static const std::vector<Bearbeitung> liste = {
        {"Gebiet ändern",
         [](clsDokument& d, int i) {
             Modellzugang(d).Gebiete().AddGebietsGruppe(
                 clsGebGruppe{40210 + i % 30, 40210 + i % 30, static_cast<int16_t>(1 + i % 2), 1});
             Modellzugang(d).ZuordnungNeuBerechnen();
             d.Bearbeitet(QStringLiteral("Gebiet ändern"));
         }},
        {"Wert ändern",
         [](clsDokument& d, int i) {
             Modellzugang(d).Daten().SetzeZelle(1, 40210 + i % 30, 17 * i + 3, 1);
             Modellzugang(d).DatenNeuBerechnen();
             d.Bearbeitet(QStringLiteral("Wert ändern"));
         }},
        {"Neue Fahne",
         [](clsDokument& d, int i) {
             Modellzugang(d).Fahnen().Add(40210 + i % 30, 1, 0, 0, QStringLiteral("Kunde %1").arg(i), 255, 0, true,
                                          QString(), QString(), QString());
             d.Bearbeitet(QStringLiteral("Neue Fahne"));
         }},
        {"Text einfügen",
         [](clsDokument& d, int i) {
             Modellzugang(d).Texte().Add()->SetText(QStringLiteral("Notiz Nr. %1 <Ä>").arg(i));
             d.Bearbeitet(QStringLiteral("Text einfügen"));
         }},
        {"Verschieben",
         [](clsDokument& d, int i) {
             Modellzugang(d).Karten().Item(1)->SetX0(Modellzugang(d).Karten().Item(1)->x0() - 3.5 + i);
             d.Bearbeitet(QStringLiteral("Verschieben"));
         }},
        {"Seite einrichten",
         [](clsDokument& d, int) {
             Modellzugang(d).PageSetup().SetOrientation(d.PageSetup().Orientation() == clsPageSetup::kQuerformat
                                                            ? clsPageSetup::kHochformat
                                                            : clsPageSetup::kQuerformat);
         }},
        {"Verknüpfung löschen",
         [](clsDokument& d, int i) {
             {
                 clsDokument::Gebieteverknuepfung gebietelink = d.GebieteAkt();
                 gebietelink.Dateiname = i % 2 ? QString() : QStringLiteral("gebiete%1.txt").arg(i);
                 Modellzugang(d).GebieteAktSetzen(gebietelink);
             }
             Modellzugang(d).Daten().SchreibQuelle(QString(), QStringLiteral(";"), 0, 1, 2);
             d.Bearbeitet(QStringLiteral("Verknüpfung löschen"));
         }},
        {"Farbskala", [](clsDokument& d, int i) { d.Skala(3 + i % 5, 0x0000FF + static_cast<uint32_t>(i), 0x00FF00); }},
    };
    return liste;
}

}

TEST(Verlauf, JedeArtVonSchrittKommtByteGleichZurueckUndWieder)
{
    Dateiumgebung u;
    clsDokument& d = GeoeffnetesDokument(u);
    clsVerlauf& v = clsVerlauf::Von(d);
    for (const Bearbeitung& b : Bearbeitungen()) {
        SCOPED_TRACE(b.Name);
        const QByteArray vorher = DokumentText(d);
        b.Tun(d, 5);
        const QByteArray nachher = DokumentText(d);
        ASSERT_NE(vorher, nachher);
        ASSERT_TRUE(v.KannRueckgaengig());
        EXPECT_EQ(v.RueckgaengigNamen().last(), QString::fromUtf8(b.Name));
        ASSERT_TRUE(v.Rueckgaengig());
        EXPECT_EQ(DokumentText(d), vorher);
        EXPECT_TRUE(d.Geaendert());
        EXPECT_EQ(v.WiederholenNamen().first(), QString::fromUtf8(b.Name));
        ASSERT_TRUE(v.Wiederholen());
        EXPECT_EQ(DokumentText(d), nachher);
        EXPECT_FALSE(v.KannWiederholen());
    }
    EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();
}

TEST(Verlauf, FuenfzigZufaelligeSchritteZurueckErgebenDieGeoeffneteDatei)
{
    Dateiumgebung u;
    clsDokument& d = GeoeffnetesDokument(u);
    const QByteArray geoeffnet = DokumentText(d);
    clsVerlauf& v = clsVerlauf::Von(d);
    std::mt19937 zufall(24);
    std::vector<QByteArray> zustaende{geoeffnet};
    for (int i = 0; i < 50; ++i) {
        const auto& liste = Bearbeitungen();
        liste[zufall() % liste.size()].Tun(d, i);
        v.Abschliessen();
        // An edit that changed nothing (the same link cleared twice) is no step.
        if (DokumentText(d) != zustaende.back())
            zustaende.push_back(DokumentText(d));
    }
    const int schritte = static_cast<int>(zustaende.size()) - 1;
    ASSERT_EQ(v.RueckgaengigNamen().size(), schritte);
    // Undone half way, every state on the way is the recorded one.
    for (int i = schritte; i > schritte / 2; --i) {
        ASSERT_TRUE(v.Rueckgaengig());
        ASSERT_EQ(DokumentText(d), zustaende[static_cast<size_t>(i - 1)]) << i;
    }
    // Jumping from the list: to the start, to the end, and back to the start.
    ASSERT_TRUE(v.GeheZu(0));
    EXPECT_EQ(DokumentText(d), geoeffnet);
    EXPECT_FALSE(v.KannRueckgaengig());
    ASSERT_TRUE(v.GeheZu(schritte));
    EXPECT_EQ(DokumentText(d), zustaende.back());
    ASSERT_TRUE(v.GeheZu(0));
    EXPECT_EQ(DokumentText(d), geoeffnet);
}

TEST(Verlauf, MeldungenEinesBefehlsSindEinSchrittOeffnenUndSpeichernKeiner)
{
    Dateiumgebung u;
    clsDokument& d = GeoeffnetesDokument(u);
    clsVerlauf& v = clsVerlauf::Von(d);
    EXPECT_FALSE(v.KannRueckgaengig()); // opening is no step

    // A drag reports on release, a dialog several times: one step until the event loop runs.
    Modellzugang(d).Karten().Item(1)->SetX0(Modellzugang(d).Karten().Item(1)->x0() - 10);
    d.Bearbeitet(QStringLiteral("Verschieben"));
    Modellzugang(d).Karten().Item(1)->SetY0(Modellzugang(d).Karten().Item(1)->y0() - 10);
    d.Bearbeitet(QStringLiteral("Zoom"));
    QCoreApplication::processEvents();
    EXPECT_EQ(v.RueckgaengigNamen(), QStringList{QStringLiteral("Zoom")}); // the last name given

    // A report that changed nothing is no step.
    d.Bearbeitet(QStringLiteral("Nichts"));
    EXPECT_EQ(v.RueckgaengigNamen().size(), 1);

    // Saving is no step; undo afterwards marks the document changed again.
    ASSERT_TRUE(DokumentSpeichern(d, u.Pfad(QStringLiteral("gespeichert.vkr")), u.Meldung));
    EXPECT_FALSE(d.Geaendert());
    EXPECT_EQ(v.RueckgaengigNamen().size(), 1);
    ASSERT_TRUE(v.Rueckgaengig());
    EXPECT_TRUE(d.Geaendert());
    EXPECT_EQ(d.Filename(), u.Pfad(QStringLiteral("gespeichert.vkr")));

    // A new edit drops what could be redone.
    ASSERT_TRUE(v.KannWiederholen());
    Bearbeitungen()[3].Tun(d, 1);
    EXPECT_FALSE(v.KannWiederholen());
}

TEST(Verlauf, AeltesteSchritteFallenBeiDenGrenzenWeg)
{
    struct Fall
    {
        int Schritte;
        int MB;
        int Erwartet;
    };
    for (const Fall f : {Fall{3, 64, 3}, Fall{200, 64, 8}, Fall{200, 1, -1}}) {
        Dateiumgebung u;
        clsDokument& d = GeoeffnetesDokument(u);
        u.App->Options().VerlaufSchritte = f.Schritte;
        u.App->Options().VerlaufMB = f.MB;
        clsText* text = Modellzugang(d).Texte().Add();
        clsVerlauf& v = clsVerlauf::Von(d);
        std::vector<QByteArray> zustaende{DokumentText(d)};
        std::mt19937 zufall(7);
        for (int i = 0; i < 8; ++i) {
            // Large texts that do not pack well, so that one megabyte holds only a few steps.
            // Each step replaces it: the step keeps the text it replaced.
            QString neu(300000, QChar(u'a'));
            for (QChar& c : neu)
                c = QChar(u'a' + static_cast<char16_t>(zufall() % 26));
            text->SetText(neu);
            d.Bearbeitet(QStringLiteral("Text %1").arg(i));
            v.Abschliessen();
            zustaende.push_back(DokumentText(d));
        }
        const int anzahl = static_cast<int>(v.RueckgaengigNamen().size());
        if (f.Erwartet >= 0)
            EXPECT_EQ(anzahl, f.Erwartet);
        else {
            EXPECT_GE(anzahl, 1);
            EXPECT_LT(anzahl, 8);
        }
        EXPECT_LE(v.Speicher(), static_cast<size_t>(f.MB) * 1024 * 1024 + static_cast<size_t>(zustaende.back().size()));
        // The newest remain, and the oldest kept leads to the right state.
        EXPECT_EQ(v.RueckgaengigNamen().last(), QStringLiteral("Text 7"));
        ASSERT_TRUE(v.GeheZu(0));
        EXPECT_EQ(DokumentText(d), zustaende[static_cast<size_t>(8 - anzahl)]);
    }
}

namespace {

// The outline segments in an order that does not depend on how they were built.
std::vector<std::tuple<int, int, int, int>> Segmente(const clsDokument& d)
{
    std::vector<std::tuple<int, int, int, int>> liste;
    for (size_t i = 1; i < d.Gebiete().Gebietsgrenzen().size(); ++i) {
        const Grenzsegment& g = d.Gebiete().Gebietsgrenzen()[i];
        liste.emplace_back(g.x1, g.y1, g.x2, g.y2);
    }
    std::sort(liste.begin(), liste.end());
    return liste;
}

}

// Undo reads only the parts that changed and builds only the outlines of the
// territories whose areas changed: outlines, sums, colours and the drawn map
// must be what reading the whole text gives.
TEST(Verlauf, TeilweisesLesenGibtDasselbeWieDasGanzeDokument)
{
    Dateiumgebung u;
    clsDokument& d = GeoeffnetesDokument(u);
    clsVerlauf& v = clsVerlauf::Von(d);
    const QSize groesse(480, 360);
    for (const Bearbeitung& b : Bearbeitungen()) {
        SCOPED_TRACE(b.Name);
        for (int i : {3, 4}) {
            b.Tun(d, i);
            v.Abschliessen();
        }
        for (int schritt = 0; schritt < 2; ++schritt) {
            ASSERT_TRUE(schritt == 0 ? v.Rueckgaengig() : v.Wiederholen());
            // The second picture: the first drawing of a text in a process
            // smooths its glyphs slightly differently (the font engine's cache).
            DokumentAlsBild(d, groesse);
            const QImage teilweise = DokumentAlsBild(d, groesse);
            const auto segmente = Segmente(d);
            const double summe = d.Gebiete().Item(2)->Wert();
            ASSERT_TRUE(DokumentTextLesen(d, DokumentText(d), u.Meldung));
            EXPECT_EQ(Segmente(d), segmente);
            EXPECT_EQ(d.Gebiete().Item(2)->Wert(), summe);
            DokumentAlsBild(d, groesse);
            EXPECT_TRUE(DokumentAlsBild(d, groesse) == teilweise);
        }
    }
    EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();
}
