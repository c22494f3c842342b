// The export commands of the main window, driven as a user would.

#include "Fensterumgebung.h"
#include "document/Modellzugang.h"

#include "core/Textcodec.h"
#include "data/clsDaten.h"
#include "territories/clsGebiete.h"
#include "document/clsView.h"
#include "ui/Ansichtsflaeche.h"
#include "ui/Ausgabebefehle.h"
#include "ui/Exportbefehle.h"
#include "ui/frmDrucken.h"
#include "ui/frmPLZExport.h"
#include "ui/Statusfenster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Reads an exported text file as Windows-1252 and splits it at CRLF; dropping the last piece
// removes the empty rest after the closing CRLF. For example, "a\r\nb\r\n" splits into "a", "b",
// "" and yields two lines. A file that cannot be opened gives an empty list, which the callers'
// isEmpty checks treat as nothing written.
QStringList DateiZeilen(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList z = AusWindows1252(f.readAll()).split(QStringLiteral("\r\n"));
    z.removeLast();
    return z;
}

// One request to the file dialog as the window made it: title, start folder, filter string, and
// whether it was a save dialog.
struct Dateiwahl
{
    QString Titel, Ordner, Filter;
    bool Speichern = false;
};

// Test fixture: a window environment with the export commands bound, a temporary folder that
// receives the exports, and a log of every file-dialog request in the order made.
struct Exportumgebung
{
    Fensterumgebung U;
    QTemporaryDir Ordner;
    QList<Dateiwahl> Gefragt;

    Exportumgebung()
    {
        ExportbefehleAnbinden(*U.F);
        // Replaces the file dialog. Each call is logged and answered with U.DateiAntwort, so a
        // test picks the file, or cancels with an empty answer, by setting that field before
        // triggering a command.
        U.F->Dialoge.Datei = [this](const QString& t, const QString& o, const QString& f, bool s) {
            Gefragt << Dateiwahl{t, o, f, s};
            return U.DateiAntwort;
        };
        // Called after the commands are bound and the dialog is replaced, so the menus are updated
        // with both in place before any test checks isEnabled.
        U.F->MenuesAktualisieren();
    }
    QAction* Befehl(const char* k) { return U.F->Befehl(QString::fromLatin1(k)); }
};

} // namespace

TEST(Exportdialoge, TextexporteFragenNachDerDateiUndSchreibenSie)
{
    Exportumgebung e;
    // One data value, 2.5 at postal code 10005 in column 1, gives the data export a line to check;
    // it is written with a decimal comma as "D-10005;2,5".
    Modellzugang(e.U.Dok()).Daten().SetzeZelle(1, 10005, 2.5, 1);
    const struct
    {
        const char* befehl;
        const char* titel;
        const char* kopf;
    } faelle[] = {
        {"DatenExportieren", "Daten exportieren...", "PLZ;Wert"},
        {"FahnenExportieren", "Fahnen exportieren...", "PLZ;Bezeichnung;Farbe;Ausrichtung;Symbol"},
        {"GebieteExportieren", "PLZ-Bereiche exportieren...", "Gebiet;PLZ-von;PLZ-bis;Land"},
    };
    // The first starts in the data folder of the options.
    QString letzterOrdner = e.U.App->Options().Datenverzeichnis();
    // Counter for a fresh subfolder per export (u1, u2, u3). Each next dialog's expected start
    // folder then differs from the one before.
    int n = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.befehl);
        QAction* a = e.Befehl(f.befehl);
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->isEnabled());
        // Cancelled: nothing written.
        e.U.DateiAntwort.clear();
        e.Gefragt.clear();
        a->trigger();
        ASSERT_EQ(e.Gefragt.size(), 1);
        EXPECT_EQ(e.Gefragt[0].Titel, QString::fromUtf8(f.titel));
        EXPECT_TRUE(e.Gefragt[0].Speichern);
        EXPECT_EQ(e.Gefragt[0].Filter,
                  QStringLiteral("Textdateien (*.txt)|*.txt|CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*"));
        // The dialog starts where the last export went.
        EXPECT_EQ(e.Gefragt[0].Ordner, letzterOrdner);

        // ++n runs before arg, so the first case writes to u1, which the check after the loop
        // relies on.
        const QString unter = e.Ordner.filePath(QStringLiteral("u%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(unter));
        e.U.DateiAntwort = QDir(unter).filePath(QStringLiteral("export.txt"));
        a->trigger();
        const QStringList zeilen = DateiZeilen(e.U.DateiAntwort);
        ASSERT_FALSE(zeilen.isEmpty());
        EXPECT_EQ(zeilen[0], QString::fromUtf8(f.kopf));
        // The next command's dialog is expected to open in this folder.
        letzterOrdner = unter;
    }
    // Only the first case, the data export, went to u1; its lines carry the value set above.
    EXPECT_TRUE(
        DateiZeilen(e.Ordner.filePath(QStringLiteral("u1/export.txt"))).contains(QStringLiteral("D-10005;2,5")));
    EXPECT_TRUE(e.U.Meldung.Texte.isEmpty()) << e.U.Meldung.Texte.join(u'\n').toStdString();
}

TEST(Exportdialoge, PostleitzahlenlisteMitAuswahlUndAnsehen)
{
    Exportumgebung e;
    clsGebiete& g = Modellzugang(e.U.Dok()).Gebiete();
    // Territory number 7, "Nord". The group below gives it postal codes 10001 to 10002 on map 1,
    // and 10002 gets the value 4, so the expected list has one line with data and one with 0.
    g.Add(0, 0, 7, QStringLiteral("Nord"), 0x0000FF, QString());
    clsGebGruppe b;
    b.Von = 10001;
    b.Bis = 10002;
    b.Gruppe = 7;
    b.karteidx = 1;
    g.AddGebietsGruppe(b);
    Modellzugang(e.U.Dok()).Daten().SetzeZelle(1, 10002, 4, 1);
    e.U.DateiAntwort = e.Ordner.filePath(QStringLiteral("liste.csv"));
    QAction* a = e.Befehl("PLZListeExportieren");
    ASSERT_TRUE(a && a->isEnabled());

    // The user looks at the list, unticks the place names, picks "Nord" and clicks OK.
    QStringList eintraege;
    bool alleAngehakt = false;
    // Runs when the export dialog opens. It records whether all three boxes start ticked and which
    // list entries exist, then unticks the place names, selects "Nord" and confirms with OK.
    Beantworten<frmPLZExport>([&](frmPLZExport* d) {
        alleAngehakt = Regler<QCheckBox>(*d, "chkOrt")->isChecked() && Regler<QCheckBox>(*d, "chkGebiet")->isChecked()
                       && Regler<QCheckBox>(*d, "chkDaten")->isChecked();
        for (int i = 0; i < Regler<QListWidget>(*d, "lstGebiete")->count(); ++i)
            eintraege << Regler<QListWidget>(*d, "lstGebiete")->item(i)->text();
        EXPECT_EQ(Regler<QListWidget>(*d, "lstGebiete")->currentRow(), 0);
        // The click lands 5 pixels in from the left at half height, so it hits the check box's
        // indicator.
        QTest::mouseClick(Regler<QCheckBox>(*d, "chkOrt"), Qt::LeftButton, {},
                          QPoint(5, Regler<QCheckBox>(*d, "chkOrt")->height() / 2));
        // Entries show the territory number in five digits and the name in quotes. If the entry is
        // missing, the test fails and the dialog is rejected rather than left open.
        QListWidgetItem* nord = Regler<QListWidget>(*d, "lstGebiete")
                                    ->findItems(QStringLiteral("00007 \"Nord\""), Qt::MatchExactly)
                                    .value(0);
        if (!nord) {
            ADD_FAILURE() << "no entry for Nord";
            d->reject();
            return;
        }
        QTest::mouseClick(Regler<QListWidget>(*d, "lstGebiete")->viewport(), Qt::LeftButton, {},
                          Regler<QListWidget>(*d, "lstGebiete")->visualItemRect(nord).center());
        auto* knoepfe = d->findChild<QDialogButtonBox*>();
        QTest::mouseClick(knoepfe->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    // Answers "Ja" to the question whether to view the file, so the file is opened and its URL
    // logged in Geoeffnet.
    e.U.Meldung.Antworten = {MeldungAntwort::Ja};
    a->trigger();
    EXPECT_TRUE(alleAngehakt);
    EXPECT_EQ(eintraege.value(0), QStringLiteral("(alle PLZ-Bereiche)"));
    EXPECT_TRUE(eintraege.contains(QStringLiteral("00007 \"Nord\"")));
    ASSERT_EQ(e.Gefragt.size(), 1);
    EXPECT_EQ(e.Gefragt[0].Titel, QStringLiteral("PLZ-Liste exportieren..."));
    // With place names unticked, the list has no place column; 10001 has no data and is written
    // with 0.
    EXPECT_EQ(DateiZeilen(e.U.DateiAntwort),
              (QStringList{"Land;PLZ;PLZ-Bereich;PLZ-Daten", "D;10001;Nord;0", "D;10002;Nord;4"}));
    EXPECT_EQ(e.U.Meldung.Texte, QStringList{QStringLiteral("Möchten Sie die exportierte Datei jetzt ansehen?")});
    EXPECT_EQ(e.U.Geoeffnet, QList<QUrl>{QUrl::fromLocalFile(e.U.DateiAntwort)});

    // "Abbrechen" exports nothing and asks for no file.
    QFile::remove(e.U.DateiAntwort);
    // Clearing the log and removing the file above let the checks below prove that the cancelled
    // run asked for nothing and wrote nothing.
    e.Gefragt.clear();
    Beantworten<frmPLZExport>([](frmPLZExport* d) {
        QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    a->trigger();
    EXPECT_TRUE(e.Gefragt.isEmpty());
    EXPECT_FALSE(QFile::exists(e.U.DateiAntwort));
}

TEST(Exportdialoge, AlsPdfUnterDateiExportieren)
{
    Exportumgebung e;
    QMenu* exportieren = nullptr;
    // Walks the menu bar to "&Datei" and its "&Exportieren" submenu by their visible texts,
    // ampersands included.
    for (QAction* m : e.U.F->menuBar()->actions()) {
        if (m->text() == QStringLiteral("&Datei")) {
            for (QAction* u : m->menu()->actions()) {
                if (u->menu() && u->text() == QStringLiteral("&Exportieren"))
                    exportieren = u->menu();
            }
        }
    }
    ASSERT_TRUE(exportieren);
    QAction* pdf = e.Befehl("AlsPDF");
    ASSERT_TRUE(exportieren->actions().contains(pdf));
    EXPECT_EQ(pdf->text(), QStringLiteral("Als &PDF exportieren..."));
    EXPECT_TRUE(pdf->isEnabled());

    e.U.DateiAntwort = e.Ordner.filePath(QStringLiteral("seite.pdf"));
    pdf->trigger();
    ASSERT_EQ(e.Gefragt.size(), 1);
    EXPECT_EQ(e.Gefragt[0].Filter, QStringLiteral("PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*"));
    QFile f(e.U.DateiAntwort);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A written PDF begins with the five bytes "%PDF-".
    EXPECT_TRUE(f.read(5) == "%PDF-");
    EXPECT_TRUE(e.U.Meldung.Texte.isEmpty()) << e.U.Meldung.Texte.join(u'\n').toStdString();
}

// PDF and printing show the page; afterwards the window is back in the view
// it had, with the map view it had selected.
TEST(Exportdialoge, PdfUndDruckenKehrenZurAnsichtZurueck)
{
    const struct
    {
        const char* Befehl;
        int32_t Ansicht;
    } faelle[] = {
        {"AlsPDF", clsView::kNormal},
        {"AlsPDF", clsView::kSeitenlayout},
        {"Drucken", clsView::kNormal},
        {"Drucken", clsView::kSeitenlayout},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Befehl << " from view " << f.Ansicht);
        // A fresh environment for each case, so a view switched in one case cannot carry over to
        // the next.
        Exportumgebung e;
        AusgabebefehleAnbinden(*e.U.F);
        if (f.Ansicht == clsView::kSeitenlayout)
            e.U.F->AnsichtSeitenlayout();
        const clsKarte* karte = e.U.App->ActiveKarte();
        ASSERT_EQ(e.U.Dok().View().Typ(), f.Ansicht);
        e.U.DateiAntwort = e.Ordner.filePath(QStringLiteral("seite.pdf"));
        int32_t waehrend = -1;
        // For printing, the dialog handler notes the view type while the dialog is open and then
        // cancels. So only the switch to page layout and back is tested, and nothing is printed.
        if (QLatin1String(f.Befehl) == QLatin1String("Drucken")) {
            Beantworten<frmDrucken>([&e, &waehrend](frmDrucken* d) {
                waehrend = e.U.Dok().View().Typ();
                Regler<QPushButton>(*d, "cmdAbbrechen")->click();
            });
        }
        QAction* a = e.Befehl(f.Befehl);
        ASSERT_TRUE(a && a->isEnabled());
        a->trigger();
        if (QLatin1String(f.Befehl) == QLatin1String("AlsPDF")) {
            QFile pdf(e.U.DateiAntwort);
            ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
            EXPECT_TRUE(pdf.read(5) == "%PDF-");
        } else {
            EXPECT_EQ(waehrend, clsView::kSeitenlayout) << "the print dialog shows the page";
        }
        EXPECT_EQ(e.U.Dok().View().Typ(), f.Ansicht);
        // The same map object must be active afterwards, compared by pointer.
        EXPECT_EQ(e.U.App->ActiveKarte(), karte);
        EXPECT_TRUE(e.U.Meldung.Texte.isEmpty()) << e.U.Meldung.Texte.join(u'\n').toStdString();
    }
}

TEST(Exportdialoge, AlsHtmlSchreibtBildUndSeite)
{
    Exportumgebung e;
    QStringList tipps;
    // Tips are logged instead of shown; the HTML export shows "HTML-Dokument" even when the save
    // is then cancelled.
    e.U.F->Dialoge.Tipp = [&tipps](const QString& t) { tipps << t; };
    QAction* html = e.Befehl("AlsHTML");
    ASSERT_TRUE(html && html->isEnabled());

    // Cancelled: nothing written.
    html->trigger();
    ASSERT_EQ(e.Gefragt.size(), 1);
    EXPECT_EQ(e.Gefragt[0].Titel, QStringLiteral("Diagramm als HTML speichern..."));
    EXPECT_EQ(e.Gefragt[0].Filter, QStringLiteral("HTML-Dateien (*.htm)|*.htm|Alle Dateien (*.*)|*.*"));
    EXPECT_EQ(tipps, QStringList{QStringLiteral("HTML-Dokument")});
    // An empty temporary folder proves the cancelled run wrote neither picture nor page.
    EXPECT_TRUE(QDir(e.Ordner.path()).isEmpty());

    // A territory name containing markup, checked both in the status window and in the written
    // page.
    Modellzugang(e.U.Dok()).Gebiete().ItemNr(1)->SetText(QStringLiteral("<script>alert(1)</script>"));
    e.U.DateiAntwort = e.Ordner.filePath(QStringLiteral("karte.htm"));
    // The status window names each territory; a name is shown as plain text, never as markup.
    QStringList status;
    // Wait texts containing the name are collected. Whenever a non-empty text arrives, the status
    // label must already use plain text, so the name is shown as typed.
    QObject::connect(e.U.App.get(), &clsApp::Wait, [&](const QString& t) {
        if (t.contains(QStringLiteral("<script>")))
            status << t;
        if (auto* text = e.U.F->Status->findChild<QLabel*>(); text && !t.isEmpty()) {
            EXPECT_EQ(text->textFormat(), Qt::PlainText);
        }
    });
    html->trigger();
    // The status names the territory once, in the form "Gebiet <name>...".
    EXPECT_EQ(status, QStringList{QStringLiteral("Gebiet <script>alert(1)</script>...")});
    // The picture is written next to the page as karte.bmp, with the size of the current view
    // image.
    const QImage bild(e.Ordner.filePath(QStringLiteral("karte.bmp")));
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), e.U.F->picAnsicht->Bild().size());
    QFile f(e.U.DateiAntwort);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray seite = f.readAll();
    // The page embeds the picture by relative name and states its width and height in pixels.
    EXPECT_TRUE(seite.contains(QStringLiteral("<img src=\"karte.bmp\" width=\"%1\" height=\"%2\"")
                                   .arg(bild.width())
                                   .arg(bild.height())
                                   .toLatin1()));
    // The name appears only escaped, in a title attribute, and no raw "<script" remains anywhere
    // in the page.
    EXPECT_TRUE(seite.contains("title=\"&lt;script&gt;alert(1)&lt;/script&gt;\"")) << seite.left(2000).toStdString();
    EXPECT_FALSE(seite.contains("<script"));
    EXPECT_TRUE(e.U.Meldung.Texte.isEmpty()) << e.U.Meldung.Texte.join(u'\n').toStdString();
}

TEST(Exportdialoge, AlsGeoJsonFragtNachDenPostleitzahlenUndDerDatei)
{
    Exportumgebung e;
    QAction* geo = e.Befehl("AlsGeoJSON");
    ASSERT_TRUE(geo);
    EXPECT_EQ(geo->text(), QStringLiteral("Als &GeoJSON exportieren..."));
    EXPECT_TRUE(geo->isEnabled());
    // In "Datei > Exportieren", next to the PDF export.
    bool nebenPdf = false;
    // The GeoJSON action must sit in a menu that also holds the PDF action; associatedObjects
    // lists the menus an action was added to.
    for (QObject* o : e.Befehl("AlsPDF")->associatedObjects()) {
        if (auto* menue = qobject_cast<QMenu*>(o))
            nebenPdf |= menue->actions().contains(geo);
    }
    EXPECT_TRUE(nebenPdf);
    QStringList status;
    QObject::connect(e.U.App.get(), &clsApp::Wait, [&status](const QString& t) { status << t; });

    // "Abbrechen" at the question: no file is asked for.
    e.U.Meldung.Antworten = {MeldungAntwort::Abbrechen};
    // Cancelling the question about the single postal code areas stops before the file dialog and
    // before any status text.
    geo->trigger();
    EXPECT_TRUE(e.Gefragt.isEmpty());
    EXPECT_TRUE(status.isEmpty());

    const struct
    {
        MeldungAntwort antwort;
        int plzFeatures;
    } faelle[] = {{MeldungAntwort::Nein, 0}, {MeldungAntwort::Ja, 200}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.plzFeatures);
        e.Gefragt.clear();
        e.U.Meldung.Texte.clear();
        status.clear();
        // A separate file per case, named by the expected count, e.g. gebiete200.geojson.
        e.U.DateiAntwort = e.Ordner.filePath(QStringLiteral("gebiete%1.geojson").arg(fall.plzFeatures));
        e.U.Meldung.Antworten = {fall.antwort};
        geo->trigger();
        EXPECT_EQ(e.U.Meldung.Texte,
                  QStringList{QStringLiteral("Sollen außer den Gebieten auch die einzelnen Postleitzahlgebiete mit "
                                             "ihrem Gebiet und Wert exportiert werden?")});
        ASSERT_EQ(e.Gefragt.size(), 1);
        EXPECT_EQ(e.Gefragt[0].Titel, QStringLiteral("Als GeoJSON exportieren..."));
        EXPECT_EQ(e.Gefragt[0].Filter, QStringLiteral("GeoJSON-Dateien (*.geojson)|*.geojson|Alle Dateien (*.*)|*.*"));
        EXPECT_TRUE(e.Gefragt[0].Speichern);
        QFile f(e.U.DateiAntwort);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QJsonArray features = QJsonDocument::fromJson(f.readAll()).object().value("features").toArray();
        // Counts features by their properties.Art, "Gebiet" or "PLZ"; features of any other kind
        // are not counted.
        int gebiete = 0, plz = 0;
        for (const QJsonValue& v : features) {
            const QString art = v.toObject().value("properties").toObject().value("Art").toString();
            gebiete += art == QLatin1String("Gebiet");
            plz += art == QLatin1String("PLZ");
        }
        // The expected number of territory features is one fewer than Gebiete().Count().
        EXPECT_EQ(gebiete, e.U.Dok().Gebiete().Count() - 1);
        EXPECT_EQ(plz, fall.plzFeatures);
        // The status window showed the export and was closed again.
        EXPECT_EQ(status.value(0), QStringLiteral("Als GeoJSON exportieren..."));
        EXPECT_EQ(status.last(), QString());
        EXPECT_FALSE(e.U.F->Status->isVisible());
    }
}
