#include "Fensterumgebung.h"
#include "document/Modellzugang.h"

#include "data/clsDaten.h"
#include "map/Grundkarte.h"
#include "render/Ausgleichsvorschau.h"
#include "territories/Gebietsbilanz.h"
#include "territories/clsGebiete.h"
#include "territories/Ebenen.h"
#include "render/KartenZeichnen.h"
#include "ui/Ansichtsflaeche.h"
#include "ui/Ausgleichsbefehle.h"
#include "ui/Hilfe.h"
#include "ui/Verlaufsbefehle.h"
#include "ui/frmGebieteAusgleichen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// The grid map with two territories: 1 (the document's default) holds
// columns 0..14 of the grid (150 codes), 2 "Ost" columns 15..19 (50 codes).
// Evened out on the number of postal codes, about 50 codes have to go from
// 1 to 2.
struct Ausgleichsfenster
{
    static constexpr uint32_t kOst = 0x0000FF; // red

    Fensterumgebung U;

    Ausgleichsfenster()
    {
        AusgleichsbefehleAnbinden(*U.F);
        VerlaufsbefehleAnbinden(*U.F);
        clsGebiete& g = Modellzugang(U.Dok()).Gebiete();
        g.Add(0, 0, 2, QStringLiteral("Ost"), kOst, {});
        for (int r = 0; r < 10; ++r)
            g.AddGebietsGruppe({10000 + 20 * r + 15, 10000 + 20 * r + 19, 2, 1});
        Modellzugang(U.Dok()).ZuordnungNeuBerechnen();
        U.Dok().Bearbeitet(QStringLiteral("Gebiete"));
        U.F->Neuzeichnen();
        QApplication::processEvents();
    }

    // Opens the dialog and chooses the number of postal codes, ±5 %.
    frmGebieteAusgleichen* Oeffnen(const char* befehl = "GebieteAusgleichen")
    {
        U.F->Befehl(QString::fromLatin1(befehl))->trigger();
        auto* d = U.F->findChild<frmGebieteAusgleichen*>();
        if (!d)
            return nullptr;
        auto* mass = Regler<QComboBox>(*d, "cboKriterium");
        mass->setCurrentIndex(mass->findData(static_cast<int>(kSpaltePLZ)));
        Regler<QDoubleSpinBox>(*d, "spnToleranz")->setValue(5);
        return d;
    }

    int Gebiet(int32_t plz) { return U.Dok().Gebiete().Gebgruppe(plz, 1); }
    int Anzahl(int nr)
    {
        int n = 0;
        for (int32_t plz = 10000; plz < 10200; ++plz)
            n += Gebiet(plz) == nr ? 1 : 0;
        return n;
    }
    // The territories as the document file keeps them, and the assignment.
    QString Stand()
    {
        QString gebiete, bereiche;
        U.Dok().Gebiete().GebietezuText(gebiete, bereiche);
        QString zuordnung;
        for (int32_t plz = 10000; plz < 10200; ++plz)
            zuordnung += QString::number(Gebiet(plz)) + u',';
        return gebiete + u'|' + bereiche + u'|' + zuordnung;
    }
    QImage Bild() { return U.F->picAnsicht->Bild().copy(); }
    // The surface pixel in the middle of a code's square, and its box.
    QPoint Mitte(int32_t plz)
    {
        const clsGrundkarte& k = U.App->Grundkarte();
        const Flaeche& fl = k.Flaechen[static_cast<size_t>(k.PLZIndex(1, plz))];
        return U.Pixel((fl.Gx1 + fl.Gx2) / 2, (fl.Gy1 + fl.Gy2) / 2);
    }
    QRect Kasten(int32_t plz)
    {
        const clsGrundkarte& k = U.App->Grundkarte();
        const Flaeche& fl = k.Flaechen[static_cast<size_t>(k.PLZIndex(1, plz))];
        return QRect(U.Pixel(fl.Gx1, fl.Gy2), U.Pixel(fl.Gx2, fl.Gy1)).normalized();
    }
    // Pixels of a colour (0xBBGGRR) in a part of the picture.
    static int Punkte(const QImage& bild, const QRect& teil, uint32_t farbe)
    {
        const QRgb gesucht = qRgb(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                                  static_cast<int>((farbe >> 16) & 0xFF));
        int n = 0;
        for (int y = teil.top(); y <= teil.bottom(); ++y)
            for (int x = teil.left(); x <= teil.right(); ++x)
                n += bild.valid(x, y) && (bild.pixel(x, y) & 0xFFFFFF) == (gesucht & 0xFFFFFF) ? 1 : 0;
        return n;
    }
    bool Gesperrt() { return U.F->Gesperrt(); }
};

// Visible controls of the dialog's group boxes that overlap or are given
// less height than they need (cut off), by name or text.
QStringList Abgeschnitten(QWidget& d)
{
    QStringList fehler;
    for (QGroupBox* box : d.findChildren<QGroupBox*>()) {
        QList<QWidget*> teile;
        for (QWidget* w : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isVisibleTo(&d) && !w->isWindow())
                teile << w;
        }
        const auto name = [](QWidget* w) {
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                return b->text();
            if (auto* l = qobject_cast<QLabel*>(w); l && w->objectName().isEmpty())
                return l->text();
            return w->objectName();
        };
        for (qsizetype i = 0; i < teile.size(); ++i) {
            QWidget* w = teile[i];
            const int noetig = w->hasHeightForWidth() ? w->heightForWidth(w->width()) : w->minimumSizeHint().height();
            if (w->height() < noetig)
                fehler << name(w) + QStringLiteral(" zu niedrig");
            if (!box->contentsRect().contains(w->geometry()))
                fehler << name(w) + QStringLiteral(" ragt heraus");
            for (qsizetype j = i + 1; j < teile.size(); ++j) {
                if (w->geometry().intersects(teile[j]->geometry()))
                    fehler << name(w) + QStringLiteral(" überdeckt ") + name(teile[j]);
            }
        }
    }
    return fehler;
}

} // namespace

TEST(Ausgleichsdialog, BerechnenZeigtDieVorschauUndUebernehmenIstEinSchrittZurueck)
{
    Ausgleichsfenster f;
    const QString vorher = f.Stand();
    const QImage bildVorher = f.Bild();
    frmGebieteAusgleichen* d = f.Oeffnen();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(f.Gesperrt());
    EXPECT_EQ(f.U.F->Edit(), QStringLiteral("Festsetzen")) << "the click tool is installed";

    QTest::mouseClick(Regler<QPushButton>(*d, "cmdBerechnen"), Qt::LeftButton);
    ASSERT_TRUE(d->VorschauAktiv()) << Regler<QLabel>(*d, "lblZusammenfassung")->text().toStdString();
    const Ausgleichsergebnis& e = d->Ergebnis();
    EXPECT_TRUE(e.AlleInToleranz());
    ASSERT_FALSE(e.Wechsel.empty());
    EXPECT_EQ(f.Stand(), vorher) << "a preview changes nothing";

    // The table: before -> after per territory, the summary under it.
    auto* tabelle = Regler<QTableWidget>(*d, "tblVorschau");
    int ost = -1;
    for (int r = 0; r < tabelle->rowCount(); ++r) {
        if (tabelle->item(r, 0)->text() == QStringLiteral("2"))
            ost = r;
    }
    ASSERT_GE(ost, 0);
    EXPECT_EQ(tabelle->item(ost, 1)->text(), QStringLiteral("Ost"));
    EXPECT_EQ(tabelle->item(ost, 2)->text(), QStringLiteral("50"));
    EXPECT_TRUE(tabelle->item(ost, 5)->text().startsWith(QStringLiteral("50 → ")))
        << tabelle->item(ost, 5)->text().toStdString();
    EXPECT_TRUE(Regler<QLabel>(*d, "lblZusammenfassung")->text().startsWith(e.Zusammenfassung().first()));

    // The map outlines every code that moves in the colour of its new
    // territory; there was none of that colour in its square before.
    EXPECT_EQ(d->Vorschau().Umrisse(), static_cast<int>(e.Wechsel.size()));
    // A copy: applying the result lets the dialog forget it.
    const Ausgleichswechsel w = e.Wechsel.front();
    ASSERT_EQ(w.Nach, 2);
    const QRect kasten = f.Kasten(w.PLZ);
    EXPECT_EQ(Ausgleichsfenster::Punkte(bildVorher, kasten, Ausgleichsfenster::kOst), 0);
    EXPECT_GT(Ausgleichsfenster::Punkte(f.Bild(), kasten, Ausgleichsfenster::kOst), 0);
    QApplication::processEvents(); // the stored settings are one step of their own

    // "Übernehmen": one edit; the preview goes.
    const QString nachEinstellungen = f.Stand();
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdUebernehmen"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(d->VorschauAktiv());
    EXPECT_EQ(d->Vorschau().Umrisse(), 0);
    EXPECT_EQ(f.Gebiet(w.PLZ), 2);
    EXPECT_GE(f.Anzahl(2), 95);
    EXPECT_LE(f.Anzahl(2), 105);
    EXPECT_FALSE(Regler<QPushButton>(*d, "cmdUebernehmen")->isEnabled()) << "nothing left to apply";

    // One undo restores the document.
    QAction* zurueck = f.U.F->Befehl(QStringLiteral("Knopf:Rückgängig"));
    ASSERT_TRUE(zurueck->isEnabled());
    zurueck->trigger();
    QApplication::processEvents();
    EXPECT_EQ(f.Stand(), nachEinstellungen);
    EXPECT_EQ(f.Anzahl(2), 50);
    d->close();
}

TEST(Ausgleichsdialog, VerwerfenUndJederWegDesSchliessensLassenDasDokumentUndNehmenDieVorschau)
{
    enum class Weg { Verwerfen, Escape, Schliessen, Schliessfeld, Hauptfenster };
    for (Weg weg : {Weg::Verwerfen, Weg::Escape, Weg::Schliessen, Weg::Schliessfeld, Weg::Hauptfenster}) {
        SCOPED_TRACE(static_cast<int>(weg));
        Ausgleichsfenster f;
        const QString vorher = f.Stand();
        const QImage bildVorher = f.Bild();
        frmGebieteAusgleichen* d = f.Oeffnen();
        ASSERT_NE(d, nullptr);
        QApplication::setActiveWindow(d);
        ASSERT_TRUE(d->Berechnen());
        ASSERT_NE(f.Bild(), bildVorher);

        switch (weg) {
        case Weg::Verwerfen:
            QTest::mouseClick(Regler<QPushButton>(*d, "cmdVerwerfen"), Qt::LeftButton);
            break;
        case Weg::Escape:
            QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape);
            break;
        case Weg::Schliessen:
            QTest::mouseClick(Regler<QPushButton>(*d, "cmdSchliessen"), Qt::LeftButton);
            break;
        case Weg::Schliessfeld:
            EXPECT_TRUE(d->close());
            break;
        case Weg::Hauptfenster:
            f.U.Meldung.Antworten = {MeldungAntwort::Nein}; // not saved
            EXPECT_TRUE(f.U.F->close());
            break;
        }
        QApplication::processEvents();
        if (weg == Weg::Hauptfenster) {
            // The window is gone with its document; no drawing step points at the dialog.
            EXPECT_EQ(f.U.F->findChild<frmGebieteAusgleichen*>(), nullptr);
            EXPECT_FALSE(f.U.F->Zeichenhaken().Vorschau);
            continue;
        }
        EXPECT_EQ(f.Stand(), vorher);
        EXPECT_EQ(f.Bild(), bildVorher) << "the outlines are gone";
        if (weg == Weg::Verwerfen) {
            EXPECT_TRUE(d->isVisible());
            EXPECT_FALSE(d->VorschauAktiv());
            EXPECT_FALSE(Regler<QPushButton>(*d, "cmdVerwerfen")->isEnabled());
            d->close();
            QApplication::processEvents();
        }
        EXPECT_EQ(f.U.F->findChild<frmGebieteAusgleichen*>(), nullptr) << "closed and gone";
        EXPECT_FALSE(f.Gesperrt());
        EXPECT_TRUE(f.U.F->Edit().isEmpty()) << "no map tool left behind";
        EXPECT_EQ(f.Bild(), bildVorher);
    }
}

TEST(Ausgleichsdialog, EineAufDerKarteFestgesetztePLZBleibtImGebiet)
{
    Ausgleichsfenster f;
    frmGebieteAusgleichen* d = f.Oeffnen();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->Berechnen());
    const int32_t plz = d->Ergebnis().Wechsel.front().PLZ;

    // A click on the code fixes it: the preview that moved it goes, a pin marks it.
    f.U.Klick(f.Mitte(plz));
    auto* liste = Regler<QListWidget>(*d, "lstFest");
    ASSERT_EQ(liste->count(), 1);
    EXPECT_TRUE(liste->item(0)->text().contains(QString::number(plz)));
    EXPECT_FALSE(d->VorschauAktiv());
    EXPECT_EQ(d->Vorschau().Markierungen(), 1);

    ASSERT_TRUE(d->Berechnen());
    for (const Ausgleichswechsel& w : d->Ergebnis().Wechsel)
        EXPECT_NE(w.PLZ, plz);
    EXPECT_TRUE(d->Uebernehmen());
    EXPECT_EQ(f.Gebiet(plz), 1);
    // The fixed code is kept with the document's settings.
    const std::vector<FestePLZ>& fest = f.U.Dok().Gebiete().Ausgleich().Fest;
    ASSERT_EQ(fest.size(), 1u);
    EXPECT_EQ(fest[0].PLZ, plz);

    // A second click frees it; typing adds it again, a code not on the map is refused.
    f.U.Klick(f.Mitte(plz));
    EXPECT_EQ(liste->count(), 0);
    EXPECT_EQ(d->Vorschau().Markierungen(), 0);
    EXPECT_TRUE(d->FestHinzufuegen(QStringLiteral("D-%1").arg(plz)));
    EXPECT_EQ(liste->count(), 1);
    const qsizetype meldungen = f.U.Meldung.Texte.size();
    EXPECT_FALSE(d->FestHinzufuegen(QStringLiteral("99999")));
    EXPECT_EQ(f.U.Meldung.Texte.size(), meldungen + 1);
    EXPECT_EQ(liste->count(), 1);
    d->close();
}

TEST(Ausgleichsdialog, AbbrechenWaehrendDerBerechnungLaesstDasDokumentGleich)
{
    Ausgleichsfenster f;
    frmGebieteAusgleichen* d = f.Oeffnen();
    ASSERT_NE(d, nullptr);
    QApplication::processEvents();
    const QString vorher = f.Stand();
    const QImage bildVorher = f.Bild();
    bool abgebrochen = false;
    QObject::connect(d, &frmGebieteAusgleichen::BerechnungBeginnt, d, [&] {
        auto* fortschritt = d->findChild<QProgressDialog*>();
        ASSERT_NE(fortschritt, nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), fortschritt) << "the rest of the program waits";
        fortschritt->cancel();
        abgebrochen = true;
    });
    EXPECT_FALSE(d->Berechnen());
    ASSERT_TRUE(abgebrochen);
    EXPECT_TRUE(d->Ergebnis().Abgebrochen);
    EXPECT_FALSE(d->VorschauAktiv());
    EXPECT_EQ(d->Vorschau().Umrisse(), 0);
    EXPECT_FALSE(Regler<QPushButton>(*d, "cmdUebernehmen")->isEnabled());
    EXPECT_TRUE(Regler<QPushButton>(*d, "cmdBerechnen")->isEnabled());
    EXPECT_EQ(f.Stand(), vorher);
    EXPECT_EQ(f.Bild(), bildVorher);
    d->close();
}

TEST(Ausgleichsdialog, BefehleImMenueVertriebUndEinDialogZurZeit)
{
    Ausgleichsfenster f;
    QAction* ausgleichen = f.U.F->Befehl(QStringLiteral("GebieteAusgleichen"));
    QAction* aufteilen = f.U.F->Befehl(QStringLiteral("GebieteAufteilen"));
    ASSERT_NE(ausgleichen, nullptr);
    ASSERT_NE(aufteilen, nullptr);
    EXPECT_TRUE(f.U.F->Menue(QStringLiteral("&Vertrieb"))->actions().contains(ausgleichen));
    EXPECT_EQ(ausgleichen->text().remove(u'&'), QStringLiteral("Gebiete ausgleichen..."));
    EXPECT_EQ(aufteilen->text().remove(u'&'), QStringLiteral("Gebiete neu aufteilen..."));
    EXPECT_TRUE(ausgleichen->isEnabled());
    EXPECT_TRUE(aufteilen->isEnabled());

    // Without territories there is nothing to even out; a new cut still works.
    Modellzugang(f.U.Dok()).Gebiete().EchteEntfernen();
    f.U.F->MenuesAktualisieren();
    EXPECT_FALSE(ausgleichen->isEnabled());
    EXPECT_TRUE(aufteilen->isEnabled());

    // The new cut opens its own kind; a second call brings the open one forward.
    aufteilen->trigger();
    auto* d = f.U.F->findChild<frmGebieteAusgleichen*>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Betrieb(), frmGebieteAusgleichen::Art::Aufteilen);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Gebiete neu aufteilen"));
    aufteilen->trigger();
    EXPECT_EQ(f.U.F->findChildren<frmGebieteAusgleichen*>().size(), 1);

    // "Hilfe" opens the page of both commands.
    EXPECT_EQ(Hilfethema(d), QStringLiteral("gebiete-ausgleichen"));
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdHilfe"), Qt::LeftButton);
    EXPECT_NE(f.U.F->findChild<frmHilfe*>(), nullptr);
    d->close();
}

TEST(Ausgleichsdialog, NeuAufteilenZeigtVorschauUndEinRueckgaengigStelltHer)
{
    Ausgleichsfenster f;
    frmGebieteAusgleichen* d = f.Oeffnen("GebieteAufteilen");
    ASSERT_NE(d, nullptr);
    Regler<QSpinBox>(*d, "spnAnzahl")->setValue(4);
    QApplication::processEvents();
    const QString vorher = f.Stand();
    ASSERT_TRUE(d->Berechnen()) << Regler<QLabel>(*d, "lblZusammenfassung")->text().toStdString();
    EXPECT_EQ(d->Ergebnis().NeueGebiete.size(), 4u);
    EXPECT_GT(d->Vorschau().Umrisse(), 0);
    EXPECT_EQ(f.Stand().section(u'|', 2), vorher.section(u'|', 2)) << "the assignment is untouched";
    QApplication::processEvents();
    const QString nachEinstellungen = f.Stand();
    ASSERT_TRUE(d->Uebernehmen());
    QApplication::processEvents();
    EXPECT_NE(f.Stand(), nachEinstellungen);
    EXPECT_EQ(Regler<QListWidget>(*d, "lstGesperrt")->count(), 4) << "the lists follow the new territories";
    f.U.F->Befehl(QStringLiteral("Knopf:Rückgängig"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(f.Stand(), nachEinstellungen);
    d->close();
}

TEST(Ausgleichsdialog, ZoomBehaeltDieVorschauEineAndereGebietsaenderungVerwirftSie)
{
    Ausgleichsfenster f;
    frmGebieteAusgleichen* d = f.Oeffnen();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->Berechnen());
    f.U.F->ZoomIN(&f.U.Karte());
    QApplication::processEvents();
    EXPECT_TRUE(d->VorschauAktiv()) << "a view change keeps the preview";

    // The territories change by other means: the preview no longer holds.
    Modellzugang(f.U.Dok()).Gebiete().AddGebietsGruppe({10000, 10000, 2, 1});
    Modellzugang(f.U.Dok()).ZuordnungNeuBerechnen();
    f.U.Dok().Bearbeitet(QStringLiteral("Gebiete"));
    QApplication::processEvents();
    EXPECT_FALSE(d->VorschauAktiv());
    EXPECT_EQ(d->Vorschau().Umrisse(), 0);
    EXPECT_FALSE(Regler<QPushButton>(*d, "cmdUebernehmen")->isEnabled());
    d->close();
}

// Escape while the computation runs, on the progress window or on the
// dialog (where the key lands when the progress window is not yet active),
// and the close box: the computation stops, the dialog stays with what was
// entered and keeps the window locked.
TEST(Ausgleichsdialog, EscapeWaehrendDerBerechnungBrichtNurSieAb)
{
    enum class Weg { Fortschritt, FortschrittUndDialog, Dialog, Schliessfeld };
    for (Weg weg : {Weg::Fortschritt, Weg::FortschrittUndDialog, Weg::Dialog, Weg::Schliessfeld}) {
        SCOPED_TRACE(static_cast<int>(weg));
        Ausgleichsfenster f;
        frmGebieteAusgleichen* d = f.Oeffnen("GebieteAufteilen");
        ASSERT_NE(d, nullptr);
        QApplication::setActiveWindow(d);
        // Entered just before: the number, a locked territory, the border choice.
        Regler<QSpinBox>(*d, "spnAnzahl")->setValue(7);
        auto* gesperrt = Regler<QListWidget>(*d, "lstGesperrt");
        ASSERT_EQ(gesperrt->count(), 2);
        gesperrt->item(1)->setCheckState(Qt::Checked);
        Regler<QCheckBox>(*d, "chkLaendergrenzen")->setChecked(true);
        QApplication::processEvents();
        const QString vorher = f.Stand();
        bool gedrueckt = false;
        QObject::connect(d, &frmGebieteAusgleichen::BerechnungBeginnt, d, [&] {
            auto* fortschritt = d->findChild<QProgressDialog*>();
            ASSERT_NE(fortschritt, nullptr);
            if (weg == Weg::Fortschritt || weg == Weg::FortschrittUndDialog)
                QTest::keyClick(fortschritt, Qt::Key_Escape);
            if (weg == Weg::FortschrittUndDialog || weg == Weg::Dialog)
                QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape);
            if (weg == Weg::Schliessfeld) {
                EXPECT_FALSE(d->close());
            }
            gedrueckt = true;
        });
        Druecken(Regler<QPushButton>(*d, "cmdBerechnen"));
        QApplication::processEvents();
        ASSERT_TRUE(gedrueckt);
        ASSERT_EQ(f.U.F->findChild<frmGebieteAusgleichen*>(), d) << "the dialog stays";
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->Ergebnis().Abgebrochen);
        EXPECT_FALSE(d->VorschauAktiv());
        EXPECT_EQ(Regler<QLabel>(*d, "lblZusammenfassung")->text(),
                  QStringLiteral("Die Berechnung wurde abgebrochen."));
        EXPECT_EQ(Regler<QSpinBox>(*d, "spnAnzahl")->value(), 7);
        EXPECT_EQ(gesperrt->item(1)->checkState(), Qt::Checked);
        EXPECT_TRUE(Regler<QCheckBox>(*d, "chkLaendergrenzen")->isChecked());
        EXPECT_TRUE(Regler<QPushButton>(*d, "cmdBerechnen")->isEnabled());
        EXPECT_TRUE(f.Gesperrt());
        EXPECT_EQ(f.Stand(), vorher);

        // Without a computation Escape closes it, and the window is free.
        QTest::keyClick(d, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(f.U.F->findChild<frmGebieteAusgleichen*>(), nullptr);
        EXPECT_FALSE(f.Gesperrt());
    }
}

// Escape pressed while the computation runs: the key waits in the queue
// until the program looks again. While the thread computes, the progress
// window's event loop takes it, on the progress window or on the dialog
// behind; while the preview is built afterwards (tables, outlines, the
// map), the dialog takes it once that is done. Each time the computation
// stops, the dialog stays and the document keeps its territories.
TEST(Ausgleichsdialog, EscapeWaehrendRechnungUndVorschaubauBrichtNurAb)
{
    enum class Wann { AufDemFortschritt, AufDemDialog, BeimVorschauBau };
    for (const Wann wann : {Wann::AufDemFortschritt, Wann::AufDemDialog, Wann::BeimVorschauBau}) {
        SCOPED_TRACE(static_cast<int>(wann));
        Ausgleichsfenster f;
        frmGebieteAusgleichen* d = f.Oeffnen("GebieteAufteilen");
        ASSERT_NE(d, nullptr);
        QApplication::setActiveWindow(d);
        Regler<QSpinBox>(*d, "spnAnzahl")->setValue(5);
        QApplication::processEvents();
        const QString vorher = f.Stand();
        const auto escape = [](QWidget* ziel) {
            QCoreApplication::postEvent(ziel, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        };
        int gedrueckt = 0;
        QObject::connect(d, &frmGebieteAusgleichen::BerechnungBeginnt, d, [&] {
            auto* fortschritt = d->findChild<QProgressDialog*>();
            ASSERT_NE(fortschritt, nullptr);
            if (wann == Wann::AufDemFortschritt)
                escape(fortschritt);
            else if (wann == Wann::AufDemDialog)
                escape(d->focusWidget() ? d->focusWidget() : d);
            else
                return;
            ++gedrueckt;
        });
        // The first row of the preview table: the thread is done, the preview is being built.
        QAbstractItemModel* tabelle = Regler<QTableWidget>(*d, "tblVorschau")->model();
        QObject::connect(tabelle, &QAbstractItemModel::rowsInserted, d, [&] {
            if (wann == Wann::BeimVorschauBau && gedrueckt == 0) {
                escape(d->focusWidget() ? d->focusWidget() : d);
                ++gedrueckt;
            }
        });
        Druecken(Regler<QPushButton>(*d, "cmdBerechnen"));
        QApplication::processEvents();
        ASSERT_EQ(gedrueckt, 1);
        ASSERT_EQ(f.U.F->findChild<frmGebieteAusgleichen*>(), d) << "the dialog stays";
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->Ergebnis().Abgebrochen);
        EXPECT_FALSE(d->VorschauAktiv());
        EXPECT_EQ(d->Vorschau().Umrisse(), 0);
        EXPECT_EQ(Regler<QLabel>(*d, "lblZusammenfassung")->text(),
                  QStringLiteral("Die Berechnung wurde abgebrochen."));
        EXPECT_TRUE(Regler<QPushButton>(*d, "cmdBerechnen")->isEnabled());
        EXPECT_FALSE(Regler<QPushButton>(*d, "cmdUebernehmen")->isEnabled());
        EXPECT_EQ(f.Stand(), vorher);
        EXPECT_TRUE(f.Gesperrt());
        d->close();
    }
}

// The window's Edit menu is locked while the dialog is open; the dialog's
// own "Rückgängig" (and Ctrl+Z in it) takes the applied step back, and a
// preview shown at that moment goes.
TEST(Ausgleichsdialog, RueckgaengigBeiOffenemDialog)
{
    Ausgleichsfenster f;
    frmGebieteAusgleichen* d = f.Oeffnen();
    ASSERT_NE(d, nullptr);
    QApplication::setActiveWindow(d);
    auto* zurueck = Regler<QPushButton>(*d, "cmdRueckgaengig");
    EXPECT_TRUE(zurueck->isVisibleTo(d));
    EXPECT_FALSE(f.U.F->Menue(QStringLiteral("&Bearbeiten"))->menuAction()->isEnabled());

    ASSERT_TRUE(d->Berechnen());
    QApplication::processEvents();
    Druecken(Regler<QPushButton>(*d, "cmdUebernehmen"));
    QApplication::processEvents();
    EXPECT_NE(f.Anzahl(2), 50);
    const QString hinweis = Regler<QLabel>(*d, "lblZusammenfassung")->text();
    EXPECT_TRUE(hinweis.contains(QStringLiteral("\"Rückgängig\""))) << hinweis.toStdString();
    EXPECT_FALSE(hinweis.contains(QStringLiteral("Bearbeiten"))) << "that menu is locked";
    ASSERT_TRUE(zurueck->isEnabled());
    EXPECT_EQ(zurueck->toolTip(), QStringLiteral("Rückgängig: Gebiete ausgleichen"));

    Druecken(zurueck);
    QApplication::processEvents();
    EXPECT_EQ(f.Anzahl(2), 50);
    EXPECT_TRUE(d->isVisible());

    // Computed again and shown: Ctrl+Z in the dialog drops the preview and
    // takes back the stored settings' step; the territories stay.
    Druecken(Regler<QPushButton>(*d, "cmdBerechnen"));
    QApplication::processEvents();
    ASSERT_TRUE(d->VorschauAktiv());
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    QTest::keyClick(Regler<QTableWidget>(*d, "tblVorschau"), Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(250); // a button's shortcut clicks it a moment later, as it shows the press
    EXPECT_FALSE(d->VorschauAktiv());
    EXPECT_EQ(d->Vorschau().Umrisse(), 0);
    EXPECT_EQ(f.Anzahl(2), 50);
    EXPECT_TRUE(d->isVisible());
    d->close();
}

// A new cut gives every chosen code a territory: no fixed codes, no pins,
// no map tool; evening out has all of them.
TEST(Ausgleichsdialog, NeuAufteilenOhneFestePLZ)
{
    for (const char* befehl : {"GebieteAusgleichen", "GebieteAufteilen"}) {
        SCOPED_TRACE(befehl);
        const bool aufteilen = QLatin1String(befehl) == QLatin1String("GebieteAufteilen");
        Ausgleichsfenster f;
        Ausgleichseinstellungen e;
        e.Fest = {{1, 10005}};
        AusgleichseinstellungenSetzen(f.U.Dok(), e);
        frmGebieteAusgleichen* d = f.Oeffnen(befehl);
        ASSERT_NE(d, nullptr);
        QApplication::processEvents();
        for (const char* name : {"lstFest", "txtFest", "cmdFestHinzu", "cmdFestEntfernen"})
            EXPECT_EQ(d->findChild<QWidget*>(Reglername(name))->isVisibleTo(d), !aufteilen) << name;
        EXPECT_EQ(d->Vorschau().Markierungen(), aufteilen ? 0 : 1);
        EXPECT_EQ(f.U.F->Edit(), aufteilen ? QString() : QStringLiteral("Festsetzen"));
        // A click on the map fixes a code only when evening out.
        f.U.Klick(f.Mitte(10010));
        EXPECT_EQ(d->Vorschau().Markierungen(), aufteilen ? 0 : 2);
        // The stored codes stay with the document either way.
        ASSERT_TRUE(d->Berechnen()) << Regler<QLabel>(*d, "lblZusammenfassung")->text().toStdString();
        EXPECT_EQ(f.U.Dok().Gebiete().Ausgleich().Fest.size(), aufteilen ? 1u : 2u);
        d->close();
    }
}

// The program may end with either dialog open: it goes while the main
// window is still whole (a new cut takes no map tool, and still signs off
// from the window's drawing).
TEST(Ausgleichsdialog, OffenerDialogGehtMitDemHauptfenster)
{
    for (const char* befehl : {"GebieteAusgleichen", "GebieteAufteilen"}) {
        SCOPED_TRACE(befehl);
        Ausgleichsfenster f;
        QPointer<frmGebieteAusgleichen> d = f.Oeffnen(befehl);
        ASSERT_NE(d, nullptr);
        f.U.F.reset();
        EXPECT_TRUE(d.isNull());
    }
}

// Before computing the dialog names what has no data for the measure; it
// is left out unless ticked. The border choice is stored with the settings.
TEST(Ausgleichsdialog, NenntGebieteOhneKennzahlenVorDemBerechnen)
{
    Ausgleichsfenster f;
    // Values for the western territory only.
    for (int32_t plz = 10000; plz < 10010; ++plz)
        Modellzugang(f.U.Dok()).Daten().SetzeZelle(1, plz, 10, 1);
    frmGebieteAusgleichen* d = f.Oeffnen();
    ASSERT_NE(d, nullptr);
    auto* hinweis = Regler<QLabel>(*d, "lblOhneKennzahlen");
    auto* einbeziehen = Regler<QCheckBox>(*d, "chkOhneKennzahlen");
    QApplication::processEvents();
    EXPECT_FALSE(hinweis->isVisibleTo(d)) << "on postal codes nothing lacks";
    EXPECT_FALSE(einbeziehen->isVisibleTo(d));

    auto* mass = Regler<QComboBox>(*d, "cboKriterium");
    mass->setCurrentIndex(mass->findData(static_cast<int>(kSpalteWert)));
    QApplication::processEvents();
    EXPECT_TRUE(hinweis->isVisibleTo(d));
    EXPECT_EQ(hinweis->text(), QStringLiteral("Für \"Wertsumme\" liegen keine Kennzahlen vor: Gebiet 2 \"Ost\"."));
    EXPECT_TRUE(einbeziehen->isVisibleTo(d));
    EXPECT_FALSE(einbeziehen->isChecked());
    // The dialog grows with the wrapped line: nothing overlaps or is cut off.
    QApplication::processEvents();
    EXPECT_EQ(Abgeschnitten(*d), QStringList{});

    // Left out, one territory remains: nothing to even out, and why.
    EXPECT_FALSE(d->Berechnen());
    const QString text = Regler<QLabel>(*d, "lblZusammenfassung")->text();
    EXPECT_TRUE(text.contains(QStringLiteral("mindestens zwei Gebiete"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"Ost\""))) << text.toStdString();

    // Included, it takes part.
    einbeziehen->setChecked(true);
    Regler<QCheckBox>(*d, "chkLaendergrenzen")->setChecked(true);
    d->Berechnen();
    ASSERT_TRUE(d->Ergebnis().Gueltig()) << Regler<QLabel>(*d, "lblZusammenfassung")->text().toStdString();
    EXPECT_EQ(d->Ergebnis().Beteiligte, 2);
    EXPECT_TRUE(Regler<QLabel>(*d, "lblZusammenfassung")->text().contains(QStringLiteral("trotzdem einbezogen")));
    EXPECT_TRUE(f.U.Dok().Gebiete().Ausgleich().UeberLaendergrenzen);

    mass->setCurrentIndex(mass->findData(static_cast<int>(kSpaltePLZ)));
    QApplication::processEvents();
    EXPECT_FALSE(hinweis->isVisibleTo(d));
    d->close();
}

// With levels above the territories the dialog offers to even out within
// every unit of a level: a unit with one territory stays, and a unit holding
// both evens them out with the note naming the level. Without levels the
// choice is not there.
TEST(Ausgleichsdialog, InnerhalbJederEinheitEinerEbene)
{
    Ausgleichsfenster f;
    {
        frmGebieteAusgleichen* d = f.Oeffnen();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("cboEbene")), nullptr);
        d->close();
        QApplication::processEvents();
    }
    clsDokument& dok = f.U.Dok();
    ASSERT_EQ(dok.EbeneHinzufuegen(QStringLiteral("Bezirk")), 2);
    ASSERT_EQ(dok.EinheitHinzufuegen(2, QStringLiteral("West"), 0xFF0000), 1);
    ASSERT_EQ(dok.EinheitHinzufuegen(2, QStringLiteral("Ost"), 0x00FF00), 2);
    ASSERT_TRUE(dok.GebietVerschieben(1, 1));
    ASSERT_TRUE(dok.GebietVerschieben(2, 2));
    const QString vorher = f.Stand();

    frmGebieteAusgleichen* d = f.Oeffnen();
    ASSERT_NE(d, nullptr);
    auto* ebene = Regler<QComboBox>(*d, "cboEbene");
    QApplication::processEvents();
    EXPECT_EQ(Abgeschnitten(*d), QStringList{});
    ebene->setCurrentIndex(ebene->findText(QStringLiteral("Bezirk")));
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdBerechnen"), Qt::LeftButton);
    EXPECT_FALSE(d->VorschauAktiv());
    EXPECT_TRUE(Regler<QLabel>(*d, "lblZusammenfassung")
                    ->text()
                    .contains(QStringLiteral("Keine Einheit von \"Bezirk\" hat zwei Gebiete zum Ausgleichen.")))
        << Regler<QLabel>(*d, "lblZusammenfassung")->text().toStdString();
    d->close();
    QApplication::processEvents();

    ASSERT_TRUE(dok.GebietVerschieben(2, 1));
    d = f.Oeffnen();
    ASSERT_NE(d, nullptr);
    ebene = Regler<QComboBox>(*d, "cboEbene");
    ebene->setCurrentIndex(ebene->findText(QStringLiteral("Bezirk")));
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdBerechnen"), Qt::LeftButton);
    ASSERT_TRUE(d->VorschauAktiv()) << Regler<QLabel>(*d, "lblZusammenfassung")->text().toStdString();
    EXPECT_TRUE(d->Ergebnis().AlleInToleranz());
    EXPECT_TRUE(Regler<QLabel>(*d, "lblZusammenfassung")
                    ->text()
                    .contains(QStringLiteral("Ausgeglichen innerhalb jeder Einheit von: Bezirk")));
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdUebernehmen"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_GE(f.Anzahl(2), 95);
    EXPECT_EQ(dok.Ebenen().ObereinheitVonGebiet(1), 1);
    EXPECT_EQ(dok.Ebenen().ObereinheitVonGebiet(2), 1);
    EXPECT_NE(f.Stand(), vorher);
    d->close();
}
