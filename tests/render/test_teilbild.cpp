// After an edit of the territories the window draws only the part of its
// picture the edit changed. That part, put into the picture drawn before,
// has to give the very picture a whole drawing of the new state gives:
// also where labels cross the edge of the part.

#include "document/Modellzugang.h"

#include "application/clsApp.h"
#include "core/Meldungen.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "map/clsOrte.h"
#include "render/Bildausgabe.h"
#include "render/QtZeichenflaeche.h"
#include "render/Textsatz.h"
#include "render/Zeichenbereich.h"
#include "support/Testkarte.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/clsGebiete.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

const QSize kBild(800, 400);

// A grid of 20 x 10 areas of 100 units (codes 10000 + 20 * row + column,
// row 0 at the bottom), all in territory 1 "Eins" but the bottom row in
// territory 2 "Zwei"; road signs and places with long names all over it,
// so that some of them cross the edge of any part.
struct Teilbildkarte
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;

    Teilbildkarte()
    {
        Datei.GitterHinzufuegen(20, 10, 10000, 1, 100);
        for (int i = 0; i < 12; ++i) {
            const auto x = static_cast<int16_t>(80 + 160 * i);
            Datei.Abschnitte.push_back({x, 20, x, 980, QStringLiteral("10000"), 1, 1});
            for (int16_t y : {130, 470, 810})
                Datei.Labels.push_back({x, static_cast<int16_t>(y + 30 * (i % 3)), QStringLiteral("10000"), 1, 1,
                                        QStringLiteral("A%1").arg(i + 1)});
        }
        Datei.Schreiben();
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
        App->SetActiveDokument(Dok);
        Modellzugang m(*Dok);
        m.Gebiete().Add(1000, 500, 1, QStringLiteral("Eins"), 0xCCFFCC, {});
        m.Gebiete().AddGebietsGruppe({0, 99999, 1, 1});
        m.Gebiete().Add(500, 50, 2, QStringLiteral("Zwei"), 0x3333CC, {});
        m.Gebiete().AddGebietsGruppe({10000, 10019, 2, 1});
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 7; ++x) {
                const int32_t plz = 10000 + 20 * (2 * y) + 3 * x;
                m.Orte().Add(QStringLiteral("Neustadt an der Weinstraße %1").arg(7 * y + x), 50000 + 1000 * (7 * y + x),
                             static_cast<int16_t>(130 + 290 * x), static_cast<int16_t>(110 + 200 * y),
                             QStringLiteral("D"), QString::number(plz));
            }
        }
        clsKarte& k = *m.Karten().Item(1);
        k.SetStaedteAb(0);
        k.SetOrteAnzeigen(true);
        k.SetStrassenAnzeigen(true);
        m.ZuordnungNeuBerechnen();
    }

    clsKarte& Karte() { return *Modellzugang(*Dok).Karten().Item(1); }
};

struct Bearbeitung
{
    const char* Name;
    std::vector<int32_t> Codes; // these areas go to territory `Nach`
    int16_t Nach;
};

} // namespace

// Every edit, with labels placed without overlaps or as they always stood,
// with smooth edges or without, on the overview and zoomed in: the whole
// picture drawn once (its texts drawn for the first time), the edit, the
// part drawn again, and a whole drawing of the new state.
TEST(Teilbild, GleichDemGanzenBildNachDerBearbeitung)
{
    const Bearbeitung bearbeitungen[] = {
        {"eine Fläche rechts zu Zwei", {10055}, 2},
        {"die Fläche unter der Bezeichnung Eins zu Zwei", {10110}, 2},
        {"Flächen unter der Bezeichnung Zwei zu Eins", {10004, 10005, 10006}, 1},
        {"eine Fläche am linken Rand zu Zwei", {10160}, 2},
    };
    for (const Bearbeitung& b : bearbeitungen) {
        for (const bool ohneUeberschneidung : {true, false}) {
            for (const double zoom : {1.0, 3.0}) {
                SCOPED_TRACE(::testing::Message()
                             << b.Name << (ohneUeberschneidung ? ", ohne Überschneidung" : ", alle Bezeichnungen")
                             << ", Zoom " << zoom);
                Textsatz::Hier().Leeren();
                Teilbildkarte k;
                clsDokument& dok = *k.Dok;
                k.Karte().SetBeschriftungenOhneUeberschneidung(ohneUeberschneidung);
                k.App->Options().Kantenglaettung = zoom > 1;
                DokumentAlsBild(dok, kBild); // the frame of the view takes the picture's size
                if (zoom > 1)
                    k.Karte().Zoomen(kBild.width() / 2.0, kBild.height() / 2.0, zoom);
                Textsatz::Hier().Leeren();
                QImage bild = DokumentAlsBild(dok, kBild);

                const Zuordnungsstand vorher = ZuordnungsstandNehmen(dok);
                for (int32_t plz : b.Codes)
                    Modellzugang(dok).Gebiete().AddGebietsGruppe({plz, plz, b.Nach, 1});
                const Zuordnungsaenderung a = ZuordnungNachfuehren(dok, vorher, QStringLiteral("PLZ verschieben"));
                ASSERT_FALSE(a.Alles);
                const std::optional<QRect> teil = Zeichenbereich(dok, k.Karte(), 1.0, a);
                ASSERT_TRUE(teil.has_value());
                ASSERT_FALSE(teil->isEmpty());
                Zielgeraet geraet = Bildziel(dok);
                geraet.Teilbereich = *teil;
                QtZeichenflaeche z(bild, false);
                ZeichnungUebernehmen(dok, KartenZeichnen(z, geraet, dok, 1.0, false, {}, &k.Karte()));

                const QImage ganz = DokumentAlsBild(dok, kBild);
                QRect anders;
                for (int y = 0; y < kBild.height(); ++y) {
                    for (int x = 0; x < kBild.width(); ++x) {
                        if (bild.pixel(x, y) != ganz.pixel(x, y))
                            anders |= QRect(x, y, 1, 1);
                    }
                }
                EXPECT_TRUE(anders.isEmpty()) << "differs in " << anders.x() << "," << anders.y() << " "
                                              << anders.width() << "x" << anders.height() << "; part " << teil->x()
                                              << "," << teil->y() << " " << teil->width() << "x" << teil->height();
                if (!anders.isEmpty() && !qEnvironmentVariableIsEmpty("MAPORA_TESTBILDER")) {
                    const QString ordner = qEnvironmentVariable("MAPORA_TESTBILDER");
                    bild.save(ordner + QStringLiteral("/teil.png"));
                    ganz.save(ordner + QStringLiteral("/ganz.png"));
                }
            }
        }
    }
}
