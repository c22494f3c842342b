// Plan variants as the user meets them: the commands of the Vertrieb menu
// with the title bar, the comparison window with its two maps, its table of
// changes and its live update, and the realignment report as PDF, from the
// window and from the command line.
#include "Fensterumgebung.h"
#include "document/Modellzugang.h"

#include "application/Befehlszeilenausgabe.h"
#include "core/Einstellungen.h"
#include "files/Dokumentdatei.h"
#include "render/Skalierung.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/Varianten.h"
#include "territories/Variantenvergleich.h"
#include "territories/clsGebiete.h"
#include "ui/Variantenbefehle.h"
#include "ui/Verlaufsbefehle.h"
#include "ui/frmVariantenvergleich.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The window with the variant commands bound as the program binds them.
// Territories: 2 "Süd" (column 0 of the grid, codes 10000, 10020, ...,
// 10180; green), 3 "Mitte" (codes 10005..10007; red).
struct Variantenfenster
{
    Fensterumgebung U;

    Variantenfenster()
    {
        VerlaufsbefehleAnbinden(*U.F);
        VariantenbefehleAnbinden(*U.F);
        clsGebiete& g = Modellzugang(U.Dok()).Gebiete();
        g.Add(0, 0, 2, QStringLiteral("Süd"), 0x00FF00, {});
        for (int r = 0; r < 10; ++r)
            g.AddGebietsGruppe({10000 + 20 * r, 10000 + 20 * r, 2, 1});
        g.Add(0, 0, 3, QStringLiteral("Mitte"), 0x0000FF, {});
        g.AddGebietsGruppe({10005, 10007, 3, 1});
        Modellzugang(U.Dok()).ZuordnungNeuBerechnen();
        U.Dok().Bearbeitet(QStringLiteral("Gebiete"));
        U.F->MenuesAktualisieren();
        QApplication::processEvents();
    }

    clsDokument& D() { return U.Dok(); }
    QMenu* Vertrieb() { return U.F->Menue(QStringLiteral("&Vertrieb")); }
    // A command as the user gives it; the event loop runs after it, which
    // closes the step of the undo history as between two clicks.
    QAction* Befehl(const char* k) { return U.F->Befehl(QString::fromUtf8(k)); }
    void Ausfuehren(const char* k)
    {
        Befehl(k)->trigger();
        QApplication::processEvents();
    }
    // Gives one code another territory, as the territory tools do: one edit.
    void Verschieben(int32_t plz, int16_t nr)
    {
        const Zuordnungsstand vorher = ZuordnungsstandNehmen(D());
        Modellzugang(D()).Gebiete().AddGebietsGruppe({plz, plz, nr, 1});
        ZuordnungNachfuehren(D(), vorher, QStringLiteral("PLZ verschieben"));
    }
    // Variant "Vorschlag" in which 10005 and 10006 belong to Süd; "Aktuell" stays current.
    void VorschlagAnlegen()
    {
        ASSERT_EQ(D().VarianteAnlegen(QStringLiteral("Vorschlag")), 2);
        ASSERT_TRUE(D().VarianteWechseln(2));
        Verschieben(10005, 2);
        Verschieben(10006, 2);
        ASSERT_TRUE(D().VarianteWechseln(1));
        QApplication::processEvents();
    }
    frmVariantenvergleich* Vergleichen()
    {
        Befehl("VariantenVergleichen")->trigger();
        QApplication::processEvents();
        return U.F->findChild<frmVariantenvergleich*>();
    }
    // The entries of the submenu "Variante wechseln" as it opens.
    QList<QAction*> Wechselmenue()
    {
        QMenu* m = Befehl("VarianteWechseln")->menu();
        emit m->aboutToShow();
        return m->actions();
    }
};

// The top row of the table for a territory name.
QTreeWidgetItem* Zeile(QTreeWidget* t, const QString& name)
{
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        if (t->topLevelItem(i)->text(0).startsWith(name))
            return t->topLevelItem(i);
    }
    return nullptr;
}

// A pixel of a code's area in a view of the window: a quarter in from its
// lower left corner, clear of the labels in its middle and of its outline.
QPoint VergleichsPixel(frmVariantenvergleich& w, int seite, Fensterumgebung& u, int32_t plz)
{
    const clsGrundkarte& karte = u.App->Grundkarte();
    const Flaeche& f = karte.Flaechen[static_cast<size_t>(karte.PLZIndex(1, plz))];
    const Skalierung s = Skalieren(Zielgeraet{}, *w.Planquelle(seite), w.Ansicht(), 1.0);
    return s.Punkt(f.Gx1 + (f.Gx2 - f.Gx1) / 4, f.Gy1 + (f.Gy2 - f.Gy1) / 4);
}

// Zooms both views in on code 10006, so that the areas are far larger than
// the territory label "Mitte" over 10006 and the middle of 10005 and 10007
// shows the area's own colour.
void Heranzoomen(frmVariantenvergleich& w, Fensterumgebung& u)
{
    w.resize(1000, 800);
    QApplication::processEvents();
    const QPoint mitte = VergleichsPixel(w, 0, u, 10006);
    w.Zoomen(mitte.x(), mitte.y(), 4);
}

QString Programmausgabe(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(programm, argumente);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfSeiten(const QString& datei)
{
    const QString info = Programmausgabe(QStringLiteral("pdfinfo"), {datei});
    for (const QString& z : info.split(u'\n')) {
        if (z.startsWith(QLatin1String("Pages:")))
            return z.mid(6).trimmed().toInt();
    }
    return -1;
}

} // namespace

TEST(Variantenfenster, AnlegenWechselnUmbenennenLoeschenUeberDasMenueMitTitelUndRueckgaengig)
{
    Variantenfenster v;
    clsDokument& d = v.D();
    EXPECT_TRUE(v.Befehl("VarianteAnlegen")->isEnabled());
    EXPECT_FALSE(v.Befehl("VarianteUmbenennen")->isEnabled()) << "one variant: nothing to rename";
    EXPECT_FALSE(v.Befehl("VarianteLoeschen")->isEnabled());
    EXPECT_FALSE(v.Befehl("VarianteWechseln")->isEnabled());
    EXPECT_FALSE(v.U.F->windowTitle().contains(QStringLiteral("Variante")));
    EXPECT_FALSE(v.U.F->lblVariante->isVisible());

    // "Variante anlegen...": a taken name keeps OK disabled and says why.
    ASSERT_EQ(d.VarianteAnlegen(QStringLiteral("Nord")), 2);
    QApplication::processEvents();
    bool gesehen = false;
    Beantworten<frmVarianteAnlegen>([&](frmVarianteAnlegen* dlg) {
        gesehen = true;
        dlg->Namensfeld()->setText(QStringLiteral(" nord "));
        EXPECT_FALSE(dlg->OkKnopf()->isEnabled());
        EXPECT_TRUE(dlg->Hinweis()->text().contains(QStringLiteral("gibt es schon")));
        dlg->Namensfeld()->setText(QStringLiteral("Vorschlag"));
        EXPECT_TRUE(dlg->OkKnopf()->isEnabled());
        dlg->LeerKnopf()->setChecked(true);
        Druecken(dlg->OkKnopf());
    });
    v.Ausfuehren("VarianteAnlegen");
    ASSERT_TRUE(gesehen);
    ASSERT_EQ(d.Varianten().Anzahl(), 3);
    EXPECT_EQ(d.Varianten().Name(3), QStringLiteral("Vorschlag"));
    EXPECT_EQ(d.Varianten().Plan(3)->Gebiete.size(), 0u) << "created empty";
    EXPECT_TRUE(v.U.F->windowTitle().contains(QString::fromUtf8("Variante „Aktuell“")))
        << v.U.F->windowTitle().toStdString();
    EXPECT_EQ(v.U.F->lblVariante->text(), QStringLiteral("Variante: Aktuell")) << "and in the toolbar";
    EXPECT_TRUE(v.U.F->lblVariante->isVisible());
    EXPECT_TRUE(v.Befehl("VarianteLoeschen")->isEnabled());

    // "Variante wechseln": the current one ticked; choosing another switches.
    QList<QAction*> eintraege = v.Wechselmenue();
    ASSERT_EQ(eintraege.size(), 3);
    EXPECT_TRUE(eintraege[0]->isChecked());
    EXPECT_FALSE(eintraege[2]->isChecked());
    eintraege[1]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(d.Varianten().Aktuelle(), 2);
    EXPECT_TRUE(v.U.F->windowTitle().contains(QString::fromUtf8("Variante „Nord“")));
    EXPECT_EQ(v.U.F->lblVariante->text(), QStringLiteral("Variante: Nord"));
    EXPECT_TRUE(v.Wechselmenue()[1]->isChecked());

    // "Variante umbenennen...": a taken name is refused with a message.
    v.U.Meldung.Eingaben.push_back(QStringLiteral("vorschlag"));
    v.Ausfuehren("VarianteUmbenennen");
    EXPECT_EQ(d.Varianten().Name(2), QStringLiteral("Nord"));
    ASSERT_FALSE(v.U.Meldung.Texte.isEmpty());
    EXPECT_TRUE(v.U.Meldung.Texte.last().contains(QStringLiteral("gibt es schon")));
    v.U.Meldung.Eingaben.push_back(QStringLiteral("Nord neu"));
    v.Ausfuehren("VarianteUmbenennen");
    EXPECT_EQ(d.Varianten().Name(2), QStringLiteral("Nord neu"));
    EXPECT_TRUE(v.U.F->windowTitle().contains(QString::fromUtf8("„Nord neu“")));

    // "Variante löschen" asks first; "Nein" keeps it.
    v.U.Meldung.Antworten.push_back(MeldungAntwort::Nein);
    v.Ausfuehren("VarianteLoeschen");
    EXPECT_EQ(d.Varianten().Anzahl(), 3);
    v.U.Meldung.Antworten.push_back(MeldungAntwort::Ja);
    v.Ausfuehren("VarianteLoeschen");
    EXPECT_EQ(d.Varianten().Anzahl(), 2);
    EXPECT_EQ(d.Varianten().Finden(QStringLiteral("Nord neu")), 0);

    // Undo brings each step back, one at a time.
    v.Ausfuehren("Rückgängig");
    EXPECT_EQ(d.Varianten().Anzahl(), 3);
    EXPECT_EQ(d.Varianten().Name(d.Varianten().Aktuelle()), QStringLiteral("Nord neu"));
    v.Ausfuehren("Rückgängig");
    EXPECT_EQ(d.Varianten().Name(2), QStringLiteral("Nord"));
    v.Ausfuehren("Rückgängig");
    EXPECT_EQ(d.Varianten().Aktuelle(), 1);
    EXPECT_TRUE(v.U.F->windowTitle().contains(QString::fromUtf8("„Aktuell“")));
    v.Ausfuehren("Rückgängig");
    EXPECT_EQ(d.Varianten().Anzahl(), 2);
}

TEST(Variantenfenster, VergleichZeigtTabelleZusammenfassungUndMarkiertDieWechselAufBeidenKarten)
{
    Variantenfenster v;
    v.VorschlagAnlegen();
    frmVariantenvergleich* w = v.Vergleichen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Vorher(), 1);
    EXPECT_EQ(w->Nachher(), 2);
    EXPECT_EQ(w->Planquelle(0), &v.D()) << "the current variant is drawn from the live document";
    EXPECT_NE(w->Planquelle(1), &v.D());

    // The table: Süd 10 -> 12 codes, Mitte 3 -> 1, with the codes gained and lost.
    QTreeWidget* t = w->Tabelle();
    QTreeWidgetItem* sued = Zeile(t, QStringLiteral("Süd"));
    QTreeWidgetItem* mitte = Zeile(t, QStringLiteral("Mitte"));
    ASSERT_TRUE(sued && mitte);
    EXPECT_EQ(sued->text(1), QString::fromUtf8("10 → 12 (+2)"));
    EXPECT_EQ(mitte->text(1), QString::fromUtf8("3 → 1 (−2)"));
    ASSERT_EQ(sued->childCount(), 2);
    EXPECT_EQ(sued->child(0)->text(0), QStringLiteral("+ 10005 von Mitte"));
    EXPECT_EQ(sued->child(1)->text(0), QStringLiteral("+ 10006 von Mitte"));
    ASSERT_EQ(mitte->childCount(), 2);
    EXPECT_EQ(mitte->child(0)->text(0), QString::fromUtf8("− 10005 an Süd"));
    EXPECT_TRUE(w->Zusammenfassung()->text().startsWith(QStringLiteral("2 PLZ wechseln das Gebiet")))
        << w->Zusammenfassung()->text().toStdString();

    // Filter by territory.
    w->Filter()->setText(QStringLiteral("mit"));
    EXPECT_TRUE(sued->isHidden());
    EXPECT_FALSE(mitte->isHidden());
    w->Filter()->clear();
    EXPECT_FALSE(sued->isHidden());

    // Each map in its own plan's colour; the moved area outlined in its new
    // territory's colour (green, Süd) on both.
    Heranzoomen(*w, v.U);
    const QImage vorher = w->Bild(0)->Bild();
    const QImage nachher = w->Bild(1)->Bild();
    if (!qEnvironmentVariableIsEmpty("VF_BILDER")) {
        vorher.save(QStringLiteral("/tmp/vf/vorher.png"));
        nachher.save(QStringLiteral("/tmp/vf/nachher.png"));
    }
    const QPoint p0 = VergleichsPixel(*w, 0, v.U, 10005);
    const QPoint p1 = VergleichsPixel(*w, 1, v.U, 10005);
    EXPECT_EQ(p0, p1) << "both maps show the same section";
    EXPECT_EQ(vorher.pixel(p0), qRgb(255, 0, 0)) << "Mitte before";
    EXPECT_EQ(nachher.pixel(p1), qRgb(0, 255, 0)) << "Süd after";
    const clsGrundkarte& karte = v.U.App->Grundkarte();
    const Flaeche& f = karte.Flaechen[static_cast<size_t>(karte.PLZIndex(1, 10005))];
    const Skalierung s = Skalieren(Zielgeraet{}, *w->Planquelle(0), w->Ansicht(), 1.0);
    const int rand = s.Punkt(f.Gx1, f.Gy1).x(); // the left edge of the area
    const auto gruenAmRand = [&](const QImage& bild) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (bild.pixel(rand + dx, p0.y()) == qRgb(0, 255, 0))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(gruenAmRand(vorher)) << "before: outlined in the colour it goes to";
    EXPECT_TRUE(gruenAmRand(nachher));
    // Area 10007 stays with Mitte: no outline, red on both.
    const QPoint q = VergleichsPixel(*w, 0, v.U, 10007);
    EXPECT_EQ(vorher.pixel(q), qRgb(255, 0, 0));
    EXPECT_EQ(nachher.pixel(q), qRgb(255, 0, 0));
    w->close();
}

TEST(Variantenfenster, BeideKartenFolgenEinanderBeimZiehenUndZoomen)
{
    Variantenfenster v;
    v.VorschlagAnlegen();
    frmVariantenvergleich* w = v.Vergleichen();
    ASSERT_NE(w, nullptr);
    w->resize(1000, 800);
    QApplication::processEvents();
    const QPoint vorher = VergleichsPixel(*w, 0, v.U, 10005);
    // Zoom with the wheel over the left map, drag the right one.
    Rad(w->Bild(0), w->Bild(0)->rect().center(), 120);
    const QPoint gezoomt = VergleichsPixel(*w, 1, v.U, 10005);
    EXPECT_NE(gezoomt, vorher) << "the right map zoomed with the left";
    QTest::mousePress(w->Bild(1), Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseMove(w->Bild(1), QPoint(230, 210));
    QTest::mouseRelease(w->Bild(1), Qt::LeftButton, {}, QPoint(230, 210));
    const QPoint links = VergleichsPixel(*w, 0, v.U, 10005);
    const QPoint rechts = VergleichsPixel(*w, 1, v.U, 10005);
    EXPECT_EQ(links, rechts);
    EXPECT_NE(links, gezoomt) << "the left map moved with the right";
    // Both pictures follow: the area stays in its colour under the new pixel.
    EXPECT_EQ(w->Bild(0)->Bild().pixel(links), qRgb(255, 0, 0));
    EXPECT_EQ(w->Bild(1)->Bild().pixel(rechts), qRgb(0, 255, 0));
    w->close();
}

TEST(Variantenfenster, VergleichFolgtDerBearbeitungUndAuswahlMarkiertDasGebiet)
{
    Variantenfenster v;
    v.VorschlagAnlegen();
    frmVariantenvergleich* w = v.Vergleichen();
    ASSERT_NE(w, nullptr);
    Heranzoomen(*w, v.U);
    w->Bild(0)->Bild();
    w->Bild(1)->Bild();
    const int ganzLinks = w->Bild(0)->GanzGezeichnet();
    const int ganzRechts = w->Bild(1)->GanzGezeichnet();
    const int aufbauten = w->Tabellenaufbauten();
    const int voll = w->Rechner().VollstaendigBerechnet();
    // One area moved in the current variant: 10005 to Süd there too.
    v.Verschieben(10005, 2);
    EXPECT_EQ(w->Tabellenaufbauten(), aufbauten + 1) << "the table follows at once";
    EXPECT_EQ(w->Rechner().VollstaendigBerechnet(), voll) << "only the plans were read again";
    EXPECT_EQ(w->Ergebnis().Summe.VerschobenePLZ, 1);
    EXPECT_EQ(Zeile(w->Tabelle(), QStringLiteral("Süd"))->text(1), QString::fromUtf8("11 → 12 (+1)"));
    const QPoint p = VergleichsPixel(*w, 0, v.U, 10005);
    const QImage teil = w->Bild(0)->Bild();
    EXPECT_EQ(teil.pixel(p), qRgb(0, 255, 0)) << "the left map shows the edit";
    // Only the changed part of the left map, drawn from the live plan, was
    // drawn again, the right one only got its marks again; the picture is
    // what a whole drawing gives.
    w->Bild(1)->Bild();
    EXPECT_EQ(w->Bild(0)->GanzGezeichnet(), ganzLinks);
    EXPECT_EQ(w->Bild(0)->TeilGezeichnet(), 1);
    EXPECT_EQ(w->Bild(1)->GanzGezeichnet(), ganzRechts);
    EXPECT_EQ(w->Bild(1)->TeilGezeichnet(), 0);
    w->Bild(0)->Veraltet();
    EXPECT_TRUE(teil == w->Bild(0)->Bild());

    // A click on a row selects the territory on both maps (outlined in black).
    QTreeWidgetItem* mitte = Zeile(w->Tabelle(), QStringLiteral("Mitte"));
    ASSERT_NE(mitte, nullptr);
    w->Tabelle()->setCurrentItem(mitte);
    EXPECT_EQ(w->GewaehltesGebiet(), 3);
    const clsGrundkarte& karte = v.U.App->Grundkarte();
    const Flaeche& f = karte.Flaechen[static_cast<size_t>(karte.PLZIndex(1, 10007))];
    const Skalierung s = Skalieren(Zielgeraet{}, *w->Planquelle(0), w->Ansicht(), 1.0);
    const QPoint oben = s.Punkt((f.Gx1 + f.Gx2) / 2, f.Gy2);
    for (int seite = 0; seite < 2; ++seite) {
        const QImage bild = w->Bild(seite)->Bild();
        bool schwarz = false;
        for (int dy = -2; dy <= 2; ++dy)
            schwarz = schwarz || bild.pixel(oben.x(), oben.y() + dy) == qRgb(0, 0, 0);
        EXPECT_TRUE(schwarz) << "side " << seite;
    }
    w->close();
}

TEST(Variantenfenster, UebernehmenMachtDenVergleichsplanAktuellInEinemSchritt)
{
    Variantenfenster v;
    v.VorschlagAnlegen();
    frmVariantenvergleich* w = v.Vergleichen();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->UebernehmenKnopf()->isEnabled());
    Druecken(w->UebernehmenKnopf());
    QApplication::processEvents();
    EXPECT_EQ(v.D().Varianten().Aktuelle(), 1);
    EXPECT_EQ(v.D().Gebgruppe(1, 10005), 2) << "the current variant has the proposal's plan";
    EXPECT_TRUE(w->Ergebnis().Gleich());
    EXPECT_FALSE(w->UebernehmenKnopf()->isEnabled()) << "nothing left to take over";
    v.Ausfuehren("Rückgängig");
    QApplication::processEvents();
    EXPECT_EQ(v.D().Gebgruppe(1, 10005), 3);
    EXPECT_EQ(w->Ergebnis().Summe.VerschobenePLZ, 2) << "the window follows the undo";
    w->close();
}

TEST(Variantenfenster, FensterSchliesstSichAufJedemWeg)
{
    const struct
    {
        const char* weg;
        std::function<void(frmVariantenvergleich*)> schliessen;
    } wege[] = {
        {"Schließen", [](frmVariantenvergleich* w) { Druecken(w->SchliessenKnopf()); }},
        {"Escape", [](frmVariantenvergleich* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"Schließfeld", [](frmVariantenvergleich* w) { w->close(); }},
    };
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.weg);
        Variantenfenster v;
        v.VorschlagAnlegen();
        QPointer<frmVariantenvergleich> w = v.Vergleichen();
        ASSERT_TRUE(w);
        w->activateWindow();
        weg.schliessen(w);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(w) << "closed and gone";
        // The main window stays usable: its editing commands work.
        EXPECT_TRUE(v.Befehl("VarianteAnlegen")->isEnabled());
        EXPECT_TRUE(v.Befehl("VariantenVergleichen")->isEnabled());
        // A move after closing reaches no window any more.
        v.Verschieben(10007, 2);
    }
}

TEST(Variantenfenster, EinNeuesDokumentSchliesstDenVergleich)
{
    Variantenfenster v;
    v.VorschlagAnlegen();
    QPointer<frmVariantenvergleich> w = v.Vergleichen();
    ASSERT_TRUE(w);
    v.D().SetGeaendert(false);
    v.U.F->DokumentErsetzen(true, QString(), false);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w) << "the compared document is gone, and so is the window";
    v.Verschieben(10007, 2); // reaches no window
}

TEST(Variantenfenster, BerichtAlsPdfMitEinerSeiteJeGeaendertemGebietAusFensterUndBefehlszeile)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    Variantenfenster v;
    v.VorschlagAnlegen();
    frmVariantenvergleich* w = v.Vergleichen();
    ASSERT_NE(w, nullptr);
    const QString pdf = v.U.Datei.Pfad(QStringLiteral("bericht.pdf"));
    v.U.DateiAntwort = pdf;
    Druecken(w->BerichtKnopf());
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(PdfSeiten(pdf), 3) << "the summary, Süd and Mitte";
    const QString text = Programmausgabe(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("10005"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("10006")));
    EXPECT_TRUE(text.contains(QStringLiteral("von Mitte")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("an Süd")));
    EXPECT_FALSE(text.contains(QStringLiteral("10007"))) << "a code that stays is not listed";
    // The CSV through the same button.
    const QString csv = v.U.Datei.Pfad(QStringLiteral("bericht.csv"));
    v.U.DateiAntwort = csv;
    Druecken(w->BerichtKnopf());
    EXPECT_TRUE(QFile::exists(csv));
    w->close();

    // "/V plan.vkr Aktuell Vorschlag ziel.pdf" with the writer registered as at start.
    const QString plan = v.U.Datei.Pfad(QStringLiteral("plan.vkr"));
    ASSERT_TRUE(DokumentSpeichern(v.D(), plan, v.U.Meldung));
    VergleichsberichtAnmelden();
    const QString ziel = v.U.Datei.Pfad(QStringLiteral("ziel.pdf"));
    GeskriptetMeldungen m;
    EXPECT_EQ(BefehlszeilenVergleich(v.U.Datei.Ordner(),
                                     {plan, QStringLiteral("Aktuell"), QStringLiteral("Vorschlag"), ziel}, m,
                                     Einstellungen::ImSpeicher()),
              0)
        << m.Texte.join(u'\n').toStdString();
    EXPECT_EQ(PdfSeiten(ziel), 3);
    EXPECT_TRUE(
        Programmausgabe(QStringLiteral("pdftotext"), {ziel, QStringLiteral("-")}).contains(QStringLiteral("10006")));
}

TEST(Variantenfenster, VergleichMitDemGespeichertenStandUndDemPlanEinerDatei)
{
    Variantenfenster v;
    const QString datei = v.U.Datei.Pfad(QStringLiteral("plan.vkr"));
    ASSERT_TRUE(DokumentSpeichern(v.D(), datei, v.U.Meldung));
    // Another file whose plan has 10007 in Süd.
    v.Verschieben(10007, 2);
    const QString andere = v.U.Datei.Pfad(QStringLiteral("andere.vkr"));
    ASSERT_TRUE(DokumentSpeichern(v.D(), andere, v.U.Meldung));
    ASSERT_TRUE(DokumentSpeichern(v.D(), datei, v.U.Meldung));
    // After saving: 10005 moves to Süd in the document only.
    v.Verschieben(10005, 2);
    v.Verschieben(10007, 3);
    frmVariantenvergleich* w = v.Vergleichen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Nachher(), frmVariantenvergleich::kGespeichert) << "one variant: the saved plan to compare with";
    EXPECT_GE(w->NachherAuswahl()->findData(frmVariantenvergleich::kGespeichert), 0);
    const Ebenenvergleich& gespeichert = w->Ergebnis().Gebiete();
    ASSERT_EQ(gespeichert.Wechsel.size(), 2u);
    EXPECT_EQ(gespeichert.Wechsel[0].PLZ, 10005);
    EXPECT_EQ(gespeichert.Wechsel[0].Von, 2) << "now Süd, as saved Mitte";
    EXPECT_EQ(gespeichert.Wechsel[1].PLZ, 10007);

    // "Plan aus Datei...": cancelled keeps what is shown; a file is read.
    v.U.DateiAntwort.clear();
    EXPECT_FALSE(w->PlaeneWaehlen(1, frmVariantenvergleich::kDatei));
    EXPECT_EQ(w->Nachher(), frmVariantenvergleich::kGespeichert);
    v.U.DateiAntwort = andere;
    ASSERT_TRUE(w->PlaeneWaehlen(1, frmVariantenvergleich::kDatei));
    EXPECT_EQ(w->Nachher(), frmVariantenvergleich::kDatei);
    EXPECT_TRUE(w->NachherAuswahl()->currentText().contains(QStringLiteral("andere.vkr")));
    const Ebenenvergleich& datei2 = w->Ergebnis().Gebiete();
    ASSERT_EQ(datei2.Wechsel.size(), 2u);
    EXPECT_EQ(datei2.Wechsel[0].PLZ, 10005);
    EXPECT_EQ(datei2.Wechsel[1].PLZ, 10007);
    EXPECT_EQ(datei2.Wechsel[1].Nach, 2);
    EXPECT_FALSE(w->UebernehmenKnopf()->isEnabled()) << "a file's plan is no variant to take over";

    // With a file shown, the list offers another one, which asks again.
    QComboBox* nachher = w->NachherAuswahl();
    const int zeile = nachher->findText(QStringLiteral("Anderer Plan aus Datei..."));
    ASSERT_GE(zeile, 0);
    v.U.DateiAntwort = datei;
    nachher->setCurrentIndex(zeile);
    emit nachher->activated(zeile);
    EXPECT_EQ(w->Nachher(), frmVariantenvergleich::kDatei);
    EXPECT_TRUE(nachher->currentText().contains(QStringLiteral("plan.vkr"))) << nachher->currentText().toStdString();
    EXPECT_EQ(w->Ergebnis().Gebiete().Wechsel.size(), 2u) << "the saved file's plan";
    w->close();
}

TEST(Variantenfenster, EbenenwahlZeigtDieEinheitenMitIhrenWechseln)
{
    Variantenfenster v;
    clsDokument& d = v.D();
    ASSERT_EQ(d.EbeneHinzufuegen(QStringLiteral("Bezirk")), 2);
    ASSERT_EQ(d.EinheitHinzufuegen(2, QStringLiteral("Nord"), 0xFF0000), 1);
    ASSERT_EQ(d.EinheitHinzufuegen(2, QStringLiteral("Ost"), 0x00FFFF), 2);
    ASSERT_TRUE(d.GebietVerschieben(2, 1));
    ASSERT_TRUE(d.GebietVerschieben(3, 2));
    v.VorschlagAnlegen();
    frmVariantenvergleich* w = v.Vergleichen();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->EbenenAuswahl()->isHidden()) << "the plans have levels";
    ASSERT_EQ(w->EbenenAuswahl()->count(), 2);
    EXPECT_EQ(w->EbenenAuswahl()->itemText(1), QStringLiteral("Bezirk"));
    w->EbeneWaehlen(1);
    EXPECT_EQ(w->Tabelle()->headerItem()->text(0), QStringLiteral("Bezirk"));
    QTreeWidgetItem* nord = Zeile(w->Tabelle(), QStringLiteral("Nord"));
    QTreeWidgetItem* ost = Zeile(w->Tabelle(), QStringLiteral("Ost"));
    ASSERT_TRUE(nord && ost);
    EXPECT_EQ(nord->text(1), QString::fromUtf8("10 → 12 (+2)"));
    EXPECT_EQ(ost->text(1), QString::fromUtf8("3 → 1 (−2)"));
    ASSERT_EQ(ost->childCount(), 2);
    EXPECT_EQ(ost->child(0)->text(0), QStringLiteral("− 10005 an Nord"));
    EXPECT_TRUE(Zeile(w->Tabelle(), QString::fromUtf8("Süd")) == nullptr) << "units, not territories";
    // Back to the territories.
    w->EbeneWaehlen(0);
    EXPECT_NE(Zeile(w->Tabelle(), QString::fromUtf8("Süd")), nullptr);
    w->close();
}
