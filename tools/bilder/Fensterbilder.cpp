// Pictures of the windows and dialogs on the shipped base map and standard
// template.

#include "Bildauftrag.h"

#include "support/Dialogsuche.h"
#include "ui/Regler.h"

#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "core/clsOptions.h"
#include "data/clsDaten.h"
#include "document/Modellzugang.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "map/Grundkarte.h"
#include "map/clsLayern.h"
#include "render/Skalierung.h"
#include "territories/Ausgleich.h"
#include "territories/Ebenen.h"
#include "territories/Flaechengraph.h"
#include "territories/GebieteErstellen.h"
#include "territories/Gebietsbilanz.h"
#include "territories/clsGebiete.h"
#include "ui/Assistentenbefehle.h"
#include "ui/Ausgleichsbefehle.h"
#include "ui/Einstellungsbefehle.h"
#include "ui/Gebietsbefehle.h"
#include "ui/Tipps.h"
#include "ui/frmDetails.h"
#include "ui/frmEbenen.h"
#include "ui/frmGebieteAusgleichen.h"
#include "ui/frmGebieteBearbeiten.h"
#include "ui/frmGebieteBerechnen.h"
#include "ui/frmGebietsbilanz.h"
#include "ui/frmKarteBearbeiten.h"
#include "ui/frmMain.h"
#include "ui/frmOptionen.h"
#include "ui/frmVorwahlen.h"
#include "ui/frmZweistellig.h"
#include "ui/frmVariantenvergleich.h"
#include "ui/Variantenbefehle.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QTreeWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <random>
#include <set>

namespace {

// The main window on the shipped map; the commands a picture needs are
// bound before Oeffnen shows it with a document.
struct Fensteraufnahme
{
    GeskriptetMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    frmMain F{App};

    // The window at the given size with a document from the standard template
    // (or `vorlage`); `gezeigt` runs between showing and opening.
    bool Oeffnen(Bildauftrag& a, int breite, int hoehe, const QString& vorlage = QString(),
                 const std::function<void()>& gezeigt = {})
    {
        F.resize(breite, hoehe);
        F.show();
        if (gezeigt)
            gezeigt();
        return F.DokumentErsetzen(true, vorlage, false) || a.Fehler(QStringLiteral("kein Dokument aus der Vorlage"));
    }
};

// Every tab of the map settings and of the program settings, with a layer
// and some values in the document.
void Einstellungsdialoge(Bildauftrag& a)
{
    Fensteraufnahme h;
    clsApp& app = h.App;
    GeskriptetMeldungen& meldung = h.Meldung;
    frmMain& f = h.F;
    EinstellungsbefehleAnbinden(f);
    if (!h.Oeffnen(a, 1200, 800))
        return;
    clsDokument& dok = *app.ActiveDokument();
    // Folders of a user's own, not those of the build.
    QTemporaryDir tmp;
    const QDir benutzer(tmp.filePath(QStringLiteral("Mapora")));
    for (const char* o : {"Dokumente", "Layer", "Vorlagen", "Daten"})
        benutzer.mkpath(QLatin1String(o));
    app.Options().SetDokumentverzeichnis(benutzer.filePath(QStringLiteral("Dokumente")));
    app.Options().SetLayerverzeichnis(benutzer.filePath(QStringLiteral("Layer")));
    app.Options().SetVorlagenverzeichnis(benutzer.filePath(QStringLiteral("Vorlagen")));
    app.Options().SetDatenverzeichnis(benutzer.filePath(QStringLiteral("Daten")));
    const QString layer = benutzer.filePath(QStringLiteral("Layer/Bundeslaender.vkl"));
    if (!QFile::copy(QStringLiteral(MAPORA_SHARE_DIR "/Layer/Bundeslaender.vkl"), layer)) {
        a.Fehler(QStringLiteral("Layer Bundeslaender.vkl nicht kopiert"));
        return;
    }
    Modellzugang(dok).Layern().Add(layer, meldung);
    for (int plz = 10115; plz < 99999; plz += 997)
        Modellzugang(dok).Daten().SetzeZelle(1, plz, plz / 100, 1);
    Modellzugang(dok).DatenNeuBerechnen();
    dok.LegAutoBereiche();

    frmDetails d(f);
    d.show();
    for (const QString& r : frmDetails::Registernamen()) {
        d.RegisterWaehlen(r);
        QTest::qWait(50);
        a.Speichern(d, QStringLiteral("karteneinstellungen-%1.png").arg(r.toLower()));
    }
    d.reject();
    frmOptionen o(app, QStringLiteral("Allgemein"));
    o.show();
    for (const QString& r : frmOptionen::Registernamen()) {
        o.RegisterWaehlen(r);
        QTest::qWait(50);
        a.Speichern(o, QStringLiteral("einstellungen-%1.png").arg(r.toLower()));
    }
}

// The window as the program opens it on a desktop screen: the shipped map
// and standard template, the first tip.
void Startfenster(Bildauftrag& a)
{
    Fensteraufnahme h;
    Tippfenster* tipps = TippsAnbinden(h.F);
    if (!h.Oeffnen(a, 1600, 1000, QString(), [tipps] { tipps->StartTippsZeigen(); }))
        return;
    QTest::qWait(100);
    a.Speichern(h.F, QStringLiteral("fenster-start.png"));
}


// Values of 100..999 on 3000 areas of Germany drawn at random from the
// seed, so that a picture shows the same values each time it is made.
void ZufaelligeWerte(clsApp& app, clsDokument& dok, unsigned samen)
{
    std::mt19937 zufall(samen);
    const clsGrundkarte& k = app.Grundkarte();
    for (int i = 0; i < 3000; ++i) {
        const Flaeche& fl = k.Flaechen[1 + zufall() % static_cast<unsigned>(k.AnzahlFlaechen())];
        if (fl.Landindex == 1)
            Modellzugang(dok).Daten().SetzeZelle(1, fl.PLZNummer(), 100 + zufall() % 900, 1);
    }
    Modellzugang(dok).DatenNeuBerechnen();
    dok.Bearbeitet(QStringLiteral("Daten"));
}

// The window with two-digit territories of Germany, values and the balance
// beside it.
void Bilanzfenster(Bildauftrag& a)
{
    Fensteraufnahme h;
    clsApp& app = h.App;
    frmMain& fenster = h.F;
    GebietsbefehleAnbinden(fenster);
    frmGebietsbilanz* bilanz = GebietsbilanzAnbinden(fenster);
    if (!h.Oeffnen(a, 1600, 1000))
        return;
    clsDokument& dok = *app.ActiveDokument();
    if (!ZweistelligeGebiete(a, app, dok))
        return;
    ZufaelligeWerte(app, dok, 3);
    bilanz->toggleViewAction()->trigger();
    fenster.resizeDocks({bilanz}, {1010}, Qt::Horizontal);
    bilanz->Tabelle()->setColumnWidth(kSpalteGebiet, 80);
    bilanz->Tabelle()->sortByColumn(kSpalteAbweichung, Qt::DescendingOrder);
    QTest::qWait(300);
    fenster.Neuzeichnen();
    QTest::qWait(300);
    a.Speichern(fenster, QStringLiteral("gebietsbilanz.png"));
}

// Two-digit territories of Germany under Bezirke (by the first digit) and
// three regions, with values: the level panel beside the map, then the
// balance by Bezirk with one Bezirk opened.
void Ebenenbilder(Bildauftrag& a)
{
    Fensteraufnahme h;
    clsApp& app = h.App;
    frmMain& fenster = h.F;
    GebietsbefehleAnbinden(fenster);
    frmGebietsbilanz* bilanz = GebietsbilanzAnbinden(fenster);
    frmEbenen* ebenen = EbenenAnbinden(fenster);
    if (!h.Oeffnen(a, 1600, 1000))
        return;
    clsDokument& dok = *app.ActiveDokument();
    if (!ZweistelligeGebiete(a, app, dok))
        return;
    ZufaelligeWerte(app, dok, 5);

    dok.EbeneHinzufuegen(QStringLiteral("Bezirk"));
    dok.EbeneHinzufuegen(QStringLiteral("Region"));
    const int nord = dok.EinheitHinzufuegen(3, QStringLiteral("Nord"), 0xC08040, QStringLiteral("Anna Berg"));
    const int west = dok.EinheitHinzufuegen(3, QStringLiteral("West"), 0x40A040, QStringLiteral("Jan Kern"));
    const int sued = dok.EinheitHinzufuegen(3, QStringLiteral("Süd"), 0x4040C0, QStringLiteral("Eva Roth"));
    const char* const namen[] = {"Sachsen",   "Berlin",     "Hamburg",   "Hannover", "Ruhr",
                                 "Rheinland", "Rhein-Main", "Stuttgart", "München",  "Nürnberg"};
    const int region[] = {0, nord, nord, nord, west, west, west, sued, sued, sued};
    const char* const leiter[] = {"", "Tom Weiß", "Lea Vogt", "", "Max Lang", "", "Ida Sommer", "", "Ben Wolf", ""};
    int bezirk[10] = {};
    for (int z = 0; z < 10; ++z) {
        bezirk[z] = dok.EinheitHinzufuegen(2, QString::fromUtf8(namen[z]), app.Options().Farben(z),
                                           QString::fromUtf8(leiter[z]), region[z]);
    }
    // Every territory under the Bezirk of its first digit but 01 and 02,
    // which stay without one; "Sachsen" has no region (both show under
    // "ohne Zuordnung").
    std::vector<int> nrn[10];
    for (int p = 1; p <= dok.Gebiete().Count(); ++p) {
        const int nr = dok.Gebiete().Item(p)->Nr();
        if (nr >= 3 && nr <= 99)
            nrn[nr / 10].push_back(nr);
    }
    for (int z = 0; z < 10; ++z)
        dok.GebieteVerschieben(nrn[z], bezirk[z]);

    // The level panel, Region "Nord" open down to the territories of
    // "Hamburg", which is chosen and outlined on the map.
    ebenen->toggleViewAction()->trigger();
    fenster.resizeDocks({ebenen}, {420}, Qt::Horizontal);
    QTest::qWait(200);
    if (QTreeWidgetItem* r = ebenen->Eintrag({3, nord}))
        r->setExpanded(true);
    if (QTreeWidgetItem* b = ebenen->Eintrag({2, bezirk[2]})) {
        b->setExpanded(true);
        b->setSelected(true);
    }
    QTest::qWait(300);
    fenster.Neuzeichnen();
    QTest::qWait(300);
    a.Speichern(fenster, QStringLiteral("ebenen-baum.png"));

    // The balance by Bezirk, as a panel of its own size, "Rhein-Main" open.
    ebenen->hide();
    bilanz->setFloating(true);
    bilanz->resize(1150, 520);
    bilanz->show();
    QTest::qWait(200);
    bilanz->Ebenenwahl()->setCurrentIndex(1);
    QTest::qWait(200);
    if (QTreeWidget* t = bilanz->Ebenentabelle()) {
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            if (t->topLevelItem(i)->text(kSpalteGebiet) == QStringLiteral("Rhein-Main"))
                t->topLevelItem(i)->setExpanded(true);
        }
    }
    QTest::qWait(300);
    a.Speichern(*bilanz, QStringLiteral("gebietsbilanz-ebenen.png"));
}

// "Gebiete berechnen" for three countries and the territory editor.
void Gebietsdialoge(Bildauftrag& a)
{
    Fensteraufnahme h;
    frmMain& fenster = h.F;
    GebietsbefehleAnbinden(fenster);
    if (!h.Oeffnen(a, 1400, 900))
        return;

    fenster.Befehl(QStringLiteral("GebieteBerechnen"))->trigger();
    auto* berechnen = fenster.findChild<frmGebieteBerechnen*>();
    if (!berechnen) {
        a.Fehler(QStringLiteral("\"Gebiete berechnen\" nicht offen"));
        return;
    }
    auto* laender = Regler<QListWidget>(*berechnen, "lstLaender");
    for (int i = 0; i < laender->count(); ++i)
        laender->item(i)->setCheckState(i < 3 ? Qt::Checked : Qt::Unchecked);
    berechnen->optDetails[3]->click();
    berechnen->optFarbig[1]->click();
    Regler<QPushButton>(*berechnen, "cmdBerechnen")->click();
    QTest::qWait(200);
    a.Speichern(*berechnen, QStringLiteral("gebiete-berechnen.png"));
    a.Speichern(fenster, QStringLiteral("gebiete-dreistellig.png"));
    berechnen->close();
    QTest::qWait(100);

    fenster.Befehl(QStringLiteral("GebieteBearbeiten"))->trigger();
    auto* editor = fenster.findChild<frmGebieteBearbeiten*>();
    if (!editor) {
        a.Fehler(QStringLiteral("der Gebietseditor ist nicht offen"));
        return;
    }
    editor->NummerAuswaehlen(406);
    QTest::qWait(200);
    a.Speichern(*editor, QStringLiteral("gebiete-bearbeiten.png"));
    editor->close();
}

// Both assistants and the map after the prefix conversion.
void Assistenten(Bildauftrag& a)
{
    Fensteraufnahme h;
    clsApp& app = h.App;
    frmMain& f = h.F;
    AssistentenbefehleAnbinden(f);
    if (!h.Oeffnen(a, 1100, 900, QStringLiteral(MAPORA_SHARE_DIR "/Vorlagen/Vorwahlgebiete.vkg")))
        return;
    auto speichern = [&a](QWidget& w, const char* name) {
        QTest::qWait(300);
        a.Speichern(w, QLatin1String(name));
    };

    f.Befehl(QStringLiteral("Zweistellig"))->trigger();
    frmZweistellig* z = Offen<frmZweistellig>(f);
    if (!z) {
        a.Fehler(QStringLiteral("der zweistellige Assistent ist nicht offen"));
        return;
    }
    speichern(*z, "assistent-zweistellig.png");
    z->close();

    f.Befehl(QStringLiteral("Telefonnummern"))->trigger();
    frmVorwahlen* v = Offen<frmVorwahlen>(f);
    if (!v) {
        a.Fehler(QStringLiteral("der Vorwahl-Assistent ist nicht offen"));
        return;
    }
    speichern(*v, "assistent-vorwahlen.png");
    // Calls per prefix (0201, 0211, ... as read by the import), then converted.
    clsDaten& daten = Modellzugang(*app.ActiveDokument()).Daten();
    for (int32_t schluessel = 20; schluessel <= 99; ++schluessel)
        daten.SetzeZelle(1, schluessel * 10 + 1, 10 + (schluessel * 37) % 90, 1);
    QTest::mouseClick(Regler<QPushButton>(*v, "Command", 3), Qt::LeftButton);
    v->close();
    speichern(f, "assistent-vorwahlen-karte.png");
}

// The map tool beside the window zoomed into the area of 80331 (Munich).
void Kartenbearbeitung(Bildauftrag& a)
{
    Fensteraufnahme h;
    clsApp& app = h.App;
    frmMain& f = h.F;
    app.Einstellungsspeicher().SchreibenSchalter(QStringLiteral("Editieren"), QStringLiteral("Edit"), true);
    KartenbearbeitungAnbinden(f);
    if (!h.Oeffnen(a, 1100, 800))
        return;
    clsDokument& dok = *app.ActiveDokument();
    clsKarte& karte = Modellzugang(*app.ActiveDokument()).Karte(*app.ActiveKarte());
    karte.SetStrassenAnzeigen(true);
    const int16_t nr = app.Grundkarte().PLZIndex(1, 80331);
    if (nr <= 0) {
        a.Fehler(QStringLiteral("80331 fehlt in der Grundkarte"));
        return;
    }
    const Flaeche& fl = app.Grundkarte().Flaechen[static_cast<size_t>(nr)];
    for (int i = 0; i < 14; ++i) {
        const QPoint p = Skalieren(Zielgeraet{}, dok, karte, f.Anzeigezoom()).Punkt(fl.BezX, fl.BezY);
        QTest::mouseMove(f.picAnsicht, p);
        f.ZoomIN(&karte);
    }
    f.Befehl(QStringLiteral("KarteBearbeiten"))->trigger();
    auto* d = f.findChild<frmKarteBearbeiten*>();
    if (!d) {
        a.Fehler(QStringLiteral("\"Karte bearbeiten\" ist nicht offen"));
        return;
    }
    d->FlaecheWaehlen(nr);
    QTest::qWait(100);
    const QImage fenster = f.grab().toImage();
    const QImage dialog = d->grab().toImage();
    QImage bild(fenster.width() + dialog.width() + 10, std::max(fenster.height(), dialog.height()),
                QImage::Format_RGB32);
    bild.fill(QColor(90, 90, 90));
    QPainter maler(&bild);
    maler.drawImage(0, 0, fenster);
    maler.drawImage(fenster.width() + 10, 0, dialog);
    maler.end();
    a.Speichern(bild, QStringLiteral("karte-bearbeiten.png"));
    d->close();
}

// "Gebiete ausgleichen" on Germany's two-digit territories and inhabitants:
// the balance before, the dialog with its preview table, the map with the
// codes that would move, and the balance after "Übernehmen".
void Ausgleichsbilder(Bildauftrag& a)
{
    Fensteraufnahme h;
    clsApp& app = h.App;
    frmMain& fenster = h.F;
    GebietsbefehleAnbinden(fenster);
    frmGebietsbilanz* bilanz = GebietsbilanzAnbinden(fenster);
    AusgleichsbefehleAnbinden(fenster);
    if (!h.Oeffnen(a, 1600, 1000))
        return;
    clsDokument& dok = *app.ActiveDokument();
    if (!ZweistelligeGebiete(a, app, dok))
        return;
    dok.Bearbeitet(QStringLiteral("Gebiete"));
    fenster.Neuzeichnen();

    // The balance as a dock of its own size, worst territories first.
    bilanz->setFloating(true);
    bilanz->resize(1100, 560);
    bilanz->show();
    bilanz->Tabelle()->setColumnWidth(kSpalteGebiet, 80);
    bilanz->Tabelle()->sortByColumn(kSpalteAbweichung, Qt::DescendingOrder);
    QTest::qWait(300);
    a.Speichern(*bilanz, QStringLiteral("ausgleich-bilanz-vorher.png"));
    bilanz->hide();

    fenster.Befehl(QStringLiteral("GebieteAusgleichen"))->trigger();
    auto* d = fenster.findChild<frmGebieteAusgleichen*>();
    if (!d) {
        a.Fehler(QStringLiteral("\"Gebiete ausgleichen\" ist nicht offen"));
        return;
    }
    // Two codes of Berlin's centre stay where they are.
    d->FestHinzufuegen(QStringLiteral("D-10115"));
    d->FestHinzufuegen(QStringLiteral("D-10117"));
    if (!d->Berechnen()) {
        a.Fehler(QStringLiteral("keine Vorschau berechnet"));
        return;
    }
    QTest::qWait(200);
    a.Speichern(*d, QStringLiteral("gebiete-ausgleichen.png"));
    a.Speichern(fenster, QStringLiteral("gebiete-ausgleichen-vorschau.png"));
    // Closer, around Hanover: the outlines in the colours of the new territories.
    clsKarte& karte = Modellzugang(*app.ActiveDokument()).Karte(*app.ActiveKarte());
    const int16_t hannover = app.Grundkarte().PLZIndex(1, 30159);
    if (hannover <= 0) {
        a.Fehler(QStringLiteral("30159 fehlt in der Grundkarte"));
        return;
    }
    const Flaeche& mitte = app.Grundkarte().Flaechen[static_cast<size_t>(hannover)];
    for (int i = 0; i < 3; ++i) {
        QTest::mouseMove(fenster.picAnsicht,
                         Skalieren(Zielgeraet{}, dok, karte, fenster.Anzeigezoom()).Punkt(mitte.BezX, mitte.BezY));
        fenster.ZoomIN(&karte);
    }
    QTest::qWait(200);
    a.Speichern(fenster, QStringLiteral("gebiete-ausgleichen-ausschnitt.png"));
    d->Uebernehmen();
    d->close();
    bilanz->show();
    QTest::qWait(300);
    a.Speichern(*bilanz, QStringLiteral("ausgleich-bilanz-nachher.png"));
    bilanz->hide();

    // The new cut: 40 territories over Germany, computed, not applied.
    fenster.Befehl(QStringLiteral("GebieteAufteilen"))->trigger();
    auto* neu = fenster.findChild<frmGebieteAusgleichen*>();
    if (!neu || neu->Betrieb() != frmGebieteAusgleichen::Art::Aufteilen) {
        a.Fehler(QStringLiteral("\"Gebiete neu aufteilen\" ist nicht offen"));
        return;
    }
    neu->findChild<QSpinBox*>(QStringLiteral("spnAnzahl"))->setValue(40);
    // Austria ticked too: it has no inhabitants, which the dialog says
    // before computing, and it is left out.
    auto* laender = neu->findChild<QListWidget*>(QStringLiteral("lstLaender"));
    for (int i = 0; laender && i < laender->count(); ++i) {
        if (laender->item(i)->text().startsWith(QStringLiteral("A ")))
            laender->item(i)->setCheckState(Qt::Checked);
    }
    QTest::qWait(50);
    if (!neu->Berechnen()) {
        a.Fehler(QStringLiteral("keine neue Aufteilung berechnet"));
        return;
    }
    QTest::qWait(200);
    a.Speichern(*neu, QStringLiteral("gebiete-aufteilen.png"));
    neu->close();
}

} // namespace

// The two-digit territories of Germany under ten regions (the postal
// zones, by first digit) and one "Land", coloured by region, labelled and
// with the borders of all three levels: the window with "Färben nach:".
void Ebenenbild(Bildauftrag& a)
{
    Fensteraufnahme h;
    clsApp& app = h.App;
    frmMain& fenster = h.F;
    if (!h.Oeffnen(a, 1600, 1000))
        return;
    clsDokument& dok = *app.ActiveDokument();
    if (!ZweistelligeGebiete(a, app, dok))
        return;
    if (dok.EbeneHinzufuegen(QStringLiteral("Region")) != 2 || dok.EbeneHinzufuegen(QStringLiteral("Land")) != 3) {
        a.Fehler(QStringLiteral("Ebenen nicht angelegt"));
        return;
    }
    const int land = dok.EinheitHinzufuegen(3, QStringLiteral("Deutschland"), 0xF0F0F0);
    // The zone of every territory, from its areas.
    std::map<int, std::vector<int>> zonen;
    std::set<int> gesehen;
    const clsGrundkarte& k = app.Grundkarte();
    for (int i = 1; i <= k.AnzahlFlaechen(); ++i) {
        const Flaeche& fl = k.Flaechen[static_cast<size_t>(i)];
        const int g = dok.Gebiete().Gebgruppe(fl.PLZNummer(), fl.Landindex);
        if (g > 0 && fl.Landindex == 1 && gesehen.insert(g).second)
            zonen[fl.PLZNummer() / 10000].push_back(g);
    }
    for (const auto& [zone, gebiete] : zonen) {
        const int region = dok.EinheitHinzufuegen(2, QStringLiteral("Zone %1").arg(zone),
                                                  app.Options().Farben(zone % 10), QString(), land);
        if (region == 0 || !dok.GebieteVerschieben(gebiete, region)) {
            a.Fehler(QStringLiteral("Region %1 nicht angelegt").arg(zone));
            return;
        }
    }
    if (!dok.FaerbeebeneSetzen(2)) {
        a.Fehler(QStringLiteral("Färben nach Region nicht gesetzt"));
        return;
    }
    fenster.Neuzeichnen();
    QTest::qWait(300);
    fenster.Neuzeichnen();
    a.Speichern(fenster, QStringLiteral("ebenen-karte.png"));
}

bool ZweistelligeGebiete(Bildauftrag& a, clsApp& app, clsDokument& dok)
{
    GebieteErstellenWahl wahl;
    wahl.Stellen = 2;
    wahl.Farbig = true;
    for (int i = 0; i < 10; ++i)
        wahl.Palette[static_cast<size_t>(i)] = app.Options().Farben(i);
    wahl.Laender.assign(static_cast<size_t>(dok.Laenderzahl()) + 1, 0);
    wahl.Laender[1] = 1;
    return GebieteErstellen(dok, wahl) || a.Fehler(QStringLiteral("zweistellige Gebiete nicht erstellt"));
}


// Germany's two-digit territories as "Aktuell" and, as the proposal
// "Ausgeglichen", the same territories balanced by inhabitants: the main
// window with the current variant in title and toolbar, the comparison window on the national map (zoomed to the
// north), its table of changes with one territory opened, and the page of the first territory of the PDF report (after
// two pages of summary) (drawn from the PDF with pdftoppm).
void Variantenbilder(Bildauftrag& a)
{
    Fensteraufnahme h;
    clsApp& app = h.App;
    frmMain& fenster = h.F;
    if (!h.Oeffnen(a, 1600, 1000))
        return;
    VariantenbefehleAnbinden(fenster);
    clsDokument& dok = *app.ActiveDokument();
    if (!ZweistelligeGebiete(a, app, dok))
        return;
    if (dok.VarianteAnlegen(QStringLiteral("Ausgeglichen")) != 2 || !dok.VarianteWechseln(2)) {
        a.Fehler(QStringLiteral("Variante nicht angelegt"));
        return;
    }
    Ausgleichseinstellungen e;
    e.Toleranz = 5;
    clsFlaechengraph graph;
    graph.Aktualisieren(app.Grundkarte());
    const Ausgleichsergebnis r = GebieteAusgleichenBerechnen(dok, e, {}, {}, &graph);
    if (r.Wechsel.empty()) {
        a.Fehler(QStringLiteral("nichts ausgeglichen"));
        return;
    }
    AusgleichAnwenden(dok, r);
    if (!dok.VarianteWechseln(1)) {
        a.Fehler(QStringLiteral("Variante nicht gewechselt"));
        return;
    }
    fenster.Neuzeichnen();
    QTest::qWait(200);
    a.Speichern(fenster, QStringLiteral("varianten-hauptfenster.png"));
    frmVariantenvergleich* w = VariantenvergleichZeigen(fenster);
    if (!w) {
        a.Fehler(QStringLiteral("\"Varianten vergleichen\" ist nicht offen"));
        return;
    }
    w->resize(1500, 950);
    QTest::qWait(200);
    // Sorted by the change of inhabitants, the territory that gains most opened and chosen.
    w->Tabelle()->sortByColumn(2, Qt::DescendingOrder);
    if (QTreeWidgetItem* erste = w->Tabelle()->topLevelItem(0)) {
        erste->setExpanded(true);
        w->Tabelle()->setCurrentItem(erste);
    }
    QTest::qWait(200);
    a.Speichern(*w, QStringLiteral("varianten-vergleich.png"));
    a.Speichern(*w->Tabelle(), QStringLiteral("varianten-tabelle.png"));
    const QString pdf = a.Pfad(QStringLiteral("varianten-bericht.pdf"));
    if (!w->BerichtSchreiben(pdf)) {
        a.Fehler(QStringLiteral("Bericht nicht geschrieben"));
        return;
    }
    const QString stamm = a.Pfad(QStringLiteral("varianten-bericht"));
    if (QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("-l"), QStringLiteral("3"),
                           QStringLiteral("-r"), QStringLiteral("70"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), pdf, stamm})
        != 0) {
        a.Fehler(QStringLiteral("pdftoppm fehlt oder scheiterte"));
        return;
    }
    QFile::remove(pdf);
    a.Geschrieben(stamm + QStringLiteral(".png"));
    w->close();
}

std::vector<Bildgruppe> Fensterbilder()
{
    return {
        {"einstellungen", Einstellungsdialoge}, {"start", Startfenster},
        {"gebietsbilanz", Bilanzfenster},       {"gebiete", Gebietsdialoge},
        {"assistenten", Assistenten},           {"kartenbearbeitung", Kartenbearbeitung},
        {"ausgleich", Ausgleichsbilder},        {"ebenen", Ebenenbilder},
        {"ebenen-karte", Ebenenbild},           {"varianten", Variantenbilder},
    };
}
