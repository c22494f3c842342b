/*
 * Tests drive the program's real file dialogs the way a user would. A handler handed to
 * Beantworten before a command is triggered receives the open dialog and works its name field,
 * type list and buttons. Dialogumgebung points the document and layer folders at a temporary
 * folder and routes the window's file-name requests through DateiAuswaehlen, so each case sees
 * only the files it creates. The tests cover filter conversion, the extension added on saving,
 * bitmap formats, the overwrite question, which files each command's dialog lists, the German size
 * and date columns, column widths, and writing, reading and locking layer files.
 */
#include "Fensterumgebung.h"
#include "document/Modellzugang.h"

#include "map/clsLayern.h"
#include "territories/clsGebiete.h"
#include "ui/Ausgabebefehle.h"
#include "ui/Dateiauswahl.h"
#include "ui/Exportbefehle.h"
#include "ui/Importbefehle.h"
#include "ui/Start.h"
#include "ui/frmDaten.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// A user types a name into the file dialog, picks a file type and clicks "Save".
void NameEingeben(const QString& name, int dateityp, QString* titel = nullptr, QStringList* typen = nullptr,
                  QString* ordner = nullptr, const QString& wechseln = QString())
{
    // Captures by value because the handler runs later, when a triggered command opens the dialog
    // after NameEingeben has returned. The output pointers must still point to live variables of
    // the caller at that time.
    Beantworten<QFileDialog>([=](QFileDialog* d) {
        // The folder is changed before it is read into `ordner`, so with both given `ordner`
        // reports the new folder.
        if (!wechseln.isEmpty())
            d->setDirectory(wechseln);
        if (titel)
            *titel = d->windowTitle();
        if (typen)
            *typen = d->nameFilters();
        if (ordner)
            *ordner = d->directory().absolutePath();
        // The dialog as the user sees it: its name field, file types and buttons.
        auto* typ = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* feld = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Rejecting the dialog on a failure lets the triggered command return instead of waiting
        // on a dialog that nobody answers.
        if (!typ || !feld) {
            ADD_FAILURE() << "the file dialog has no name field or type list";
            d->reject();
            return;
        }
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices.
        // Emitting it makes the dialog react as if the user had picked the type.
        typ->setCurrentIndex(dateityp);
        emit typ->activated(dateityp);
        // Cleared first so that a name the dialog prefilled is not joined to the typed one.
        feld->clear();
        QTest::keyClicks(feld, name);
        // The list of matching names that opens while typing is closed first.
        if (QCompleter* vorschlaege = feld->completer(); vorschlaege && vorschlaege->popup()->isVisible())
            QTest::keyClick(vorschlaege->popup(), Qt::Key_Escape);
        // Only a save dialog has a Save button, so this helper serves only save commands; with an
        // open dialog it fails and rejects.
        auto* knoepfe = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QAbstractButton* speichern = knoepfe ? knoepfe->button(QDialogButtonBox::Save) : nullptr;
        if (!speichern) {
            ADD_FAILURE() << "the file dialog has no save button";
            d->reject();
            return;
        }
        // The click goes through the dialog's own accept path, including an overwrite question
        // when the completed name already exists.
        QTest::mouseClick(speichern, Qt::LeftButton);
    });
}

// The window with its real file dialogs.
struct Dialogumgebung : Fensterumgebung
{
    // Removed together with the environment, so every case starts in an empty folder of its own.
    QTemporaryDir Ordner;

    Dialogumgebung()
    {
        // The dialogs open in this folder; the user types bare names.
        EXPECT_TRUE(App->Options().SetDokumentverzeichnis(Ordner.path()));
        EXPECT_TRUE(App->Options().SetLayerverzeichnis(Ordner.path()));
        // Commands ask for file names through this hook. Routing it to DateiAuswaehlen with F as
        // parent opens the real dialog in the given folder.
        F->Dialoge.Datei = [this](const QString& titel, const QString& ordner, const QString& filter, bool speichern) {
            return DateiAuswaehlen(F.get(), titel, ordner, filter, speichern);
        };
    }
    QString Pfad(const QString& name) const { return QDir(Ordner.path()).filePath(name); }
    // Writes five bytes so the file is not empty; a failure to open is reported with the file
    // name.
    void Anlegen(const QString& name) const
    {
        QFile datei(Pfad(name));
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly)) << name.toStdString();
        datei.write("12345");
    }
};

// The detail view of an open file dialog.
QTreeView* DetailListe(QFileDialog* d)
{
    // Looked up by the object name of the dialog's detail list; the result is null if the dialog
    // has no such list.
    return d->findChild<QTreeView*>(QStringLiteral("treeView"));
}

// The names the dialog lists in the folder, as the user sees them, once the
// folder has been read (the dialog reads it in the background).
QStringList Gelistet(QFileDialog* d, const QString& ordner)
{
    // Setting the folder starts the background read that fills the list.
    d->setDirectory(ordner);
    QTreeView* liste = DetailListe(d);
    QStringList namen;
    for (int versuch = 0; liste && versuch < 300 && namen.isEmpty(); ++versuch) {
        QTest::qWait(10);
        // The root index is read again on every try, because it can change once the folder has
        // been read.
        const QModelIndex wurzel = liste->rootIndex();
        for (int r = 0; r < liste->model()->rowCount(wurzel); ++r)
            namen << liste->model()->index(r, 0, wurzel).data().toString();
    }
    return namen;
}

} // namespace

// FilterEndung takes the extension of the first pattern in a type, so three patterns give "txt".
// Both "*.*" and "*" give none. Dateifilter turns pairs of description|pattern into ";;"-joined
// types and puts a space before the parenthesis, as the second check shows.
TEST(Dateiauswahl, EndungDesGewaehltenDateityps)
{
    const struct
    {
        const char* Filter;
        const char* Endung;
    } faelle[] = {
        {"Diagrammdateien (*.vkr)", "vkr"},
        {"Layerdateien (*.vkl)", "vkl"},
        {"Datendateien (*.txt *.xls *.csv)", "txt"},
        {"Alle Dateien (*.*)", ""},
        {"Alle Dateien (*)", ""},
        {"*.vkg", "vkg"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FilterEndung(QString::fromUtf8(f.Filter)), QString::fromUtf8(f.Endung)) << f.Filter;
    EXPECT_EQ(Dateifilter(QStringLiteral("Layerdateien(*.vkl)|*.vkl|Alle Dateien (*.*)|*.*")),
              QStringLiteral("Layerdateien (*.vkl);;Alle Dateien (*.*)"));
}

// Each case uses a fresh environment, so Gespeichert counts exactly the one save of that case.
TEST(Dateiauswahl, SpeichernUnterErgaenztDieEndungDesDateityps)
{
    const struct
    {
        const char* Eingabe;
        int Dateityp; // 0 documents, 1 templates, 2 all files
        const char* Datei;
    } faelle[] = {
        {"plan", 0, "plan.vkr"},         {"plan", 1, "plan.vkg"}, {"plan.vkg", 0, "plan.vkg"},
        {"Nord Ost", 0, "Nord Ost.vkr"}, {"plan", 2, "plan"},
    };
    for (const auto& f : faelle) {
        Dialogumgebung u;
        QString titel;
        QStringList typen;
        // Registered before the trigger, because the dialog opens and blocks inside trigger().
        NameEingeben(QString::fromUtf8(f.Eingabe), f.Dateityp, &titel, &typen);
        u.F->Befehl(QStringLiteral("SpeichernUnter"))->trigger();
        EXPECT_EQ(titel, QStringLiteral("Diagramm speichern...")) << f.Eingabe;
        EXPECT_EQ(typen,
                  (QStringList{QStringLiteral("Diagrammdateien (*.vkr)"), QStringLiteral("Gebietsvorlagen (*.vkg)"),
                               QStringLiteral("Alle Dateien (*.*)")}));
        EXPECT_EQ(u.Gespeichert, 1) << f.Eingabe;
        // The document keeps the full path in the temporary folder, with the completed name.
        EXPECT_EQ(u.Dok().Filename(), u.Pfad(QString::fromUtf8(f.Datei))) << f.Eingabe;
    }
}

TEST(Dateiauswahl, AlsBitmapSchreibtBmpOderPng)
{
    const struct
    {
        const char* Eingabe;
        int Dateityp; // 0 BMP, 1 PNG
        const char* Datei;
        const char* Anfang;
    } faelle[] = {
        {"karte", 0, "karte.bmp", "BM"},
        {"karte", 1, "karte.png", "\x89PNG"},
        {"bild.png", 0, "bild.png", "\x89PNG"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Datei);
        Dialogumgebung u;
        AusgabebefehleAnbinden(*u.F);
        QStringList typen;
        // The dialog is switched to the temporary folder, so the image is written where Pfad looks
        // for it.
        NameEingeben(QString::fromUtf8(f.Eingabe), f.Dateityp, nullptr, &typen, nullptr, u.Ordner.path());
        u.F->Befehl(QStringLiteral("AlsBitmap"))->trigger();
        EXPECT_EQ(typen.value(1), QStringLiteral("PNG-Bilder (*.png)"));
        QFile datei(u.Pfad(QString::fromUtf8(f.Datei)));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        // Reads up to four bytes and compares only as many as the expected start has: two for
        // "BM". The third case shows that a typed ".png" decides the format even while the BMP
        // type is selected.
        EXPECT_EQ(datei.read(4).left(static_cast<qsizetype>(strlen(f.Anfang))), QByteArray(f.Anfang));
    }
}

TEST(Dateiauswahl, UeberschreibfrageNenntDieErgaenzteDatei)
{
    Dialogumgebung u;
    // An existing, empty plan.vkr makes the typed "plan", once completed, name an existing file,
    // so Save asks before overwriting.
    QFile vorhanden(u.Pfad(QStringLiteral("plan.vkr")));
    ASSERT_TRUE(vorhanden.open(QIODevice::WriteOnly));
    vorhanden.close();
    QString frage;
    NameEingeben(QStringLiteral("plan"), 0);
    // The question comes while the file dialog is open: No keeps the file,
    // then the user cancels the dialog.
    Beantworten<QMessageBox>([&frage](QMessageBox* m) {
        frage = m->text();
        // The box's parent window is the file dialog; the cast gives null if it is not one.
        auto* dialog = qobject_cast<QFileDialog*>(m->parentWidget() ? m->parentWidget()->window() : nullptr);
        m->button(QMessageBox::No) ? m->button(QMessageBox::No)->click() : m->reject();
        if (dialog)
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
    });
    // Cancelling makes SpeichernUnter return false, and nothing is saved.
    EXPECT_FALSE(u.F->SpeichernUnter());
    // The question names the completed name plan.vkr, not the typed "plan".
    EXPECT_TRUE(frage.contains(QStringLiteral("plan.vkr"))) << frage.toStdString();
    EXPECT_EQ(u.Gespeichert, 0);
}

TEST(Dateiauswahl, JederDateidialogZeigtSeineDateien)
{
    // Each command's file dialog, opened in a folder that holds a file of its
    // type: the type the dialog starts with lists that file.
    const struct
    {
        const char* Befehl;
        const char* Datei;
        bool Assistent; // the dialog opens from the import wizard's "Datei..." button
    } faelle[] = {
        {"Oeffnen", "Nord.vkr", false},
        {"Neu", "Vertrieb.vkg", false},
        {"SpeichernUnter", "Nord.vkr", false},
        {"AlsLayer", "Grenzen.vkl", false},
        {"AlsBitmap", "Karte.bmp", false},
        {"AlsPDF", "Karte.pdf", false},
        {"AlsHTML", "Karte.htm", false},
        {"AlsGeoJSON", "Gebiete.geojson", false},
        {"GebieteExportieren", "Liste.txt", false},
        {"DatenEinlesen", "Umsatz.xlsx", true},
        {"DatenEinlesen", "Umsatz.csv", true},
        {"FahnenEinlesen", "Filialen.vks", true},
        {"GebieteEinlesen", "Gebiete.txt", true},
    };
    // Each listed type must be a description, a space, then parentheses holding one or more
    // space-separated patterns "*" or "*.ext". "Alle Dateien (*.*)" matches, while the raw
    // "Layerdateien(*.vkl)" without a space would not.
    static const QRegularExpression typ(
        QStringLiteral("^[^()]+ \\((\\*(\\.[A-Za-z0-9*]+)?)( \\*(\\.[A-Za-z0-9*]+)?)*\\)$"));
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Befehl) + " " + f.Datei);
        Dialogumgebung u;
        AusgabebefehleAnbinden(*u.F);
        ExportbefehleAnbinden(*u.F);
        ImportbefehleAnbinden(*u.F);
        u.Anlegen(QString::fromUtf8(f.Datei));
        // A file of no offered type. Its absence shows that the type the dialog starts with
        // filters the list.
        u.Anlegen(QStringLiteral("Notiz.odt"));
        QStringList gelistet;
        QStringList typen;
        bool gesehen = false;
        // Records what the dialog offers and lists, then rejects, so the command ends without a
        // file.
        auto dateidialog = [&](QFileDialog* d) {
            gesehen = true;
            typen = d->nameFilters();
            gelistet = Gelistet(d, u.Ordner.path());
            d->reject();
        };
        // The file dialog opens inside the click on the wizard's button, so its handler is
        // registered inside the wizard handler before that click. Afterwards the wizard is closed.
        if (f.Assistent) {
            Beantworten<frmDaten>([&](frmDaten* w) {
                Beantworten<QFileDialog>(dateidialog);
                QTest::mouseClick(w->cmdDatei, Qt::LeftButton);
                w->reject();
            });
        } else {
            Beantworten<QFileDialog>(dateidialog);
        }
        QAction* befehl = u.F->Befehl(QString::fromUtf8(f.Befehl));
        ASSERT_NE(befehl, nullptr);
        // A disabled action ignores trigger(), which would show up only as "no file dialog
        // opened"; checking it here names the real cause.
        ASSERT_TRUE(befehl->isEnabled());
        befehl->trigger();
        ASSERT_TRUE(gesehen) << "no file dialog opened";
        EXPECT_TRUE(gelistet.contains(QString::fromUtf8(f.Datei))) << gelistet.join(u',').toStdString();
        EXPECT_FALSE(gelistet.contains(QStringLiteral("Notiz.odt"))) << "the type filters the list";
        for (const QString& t : typen)
            EXPECT_TRUE(typ.match(t).hasMatch()) << "file type as listed: " << t.toStdString();
    }
}

TEST(Dateiauswahl, DateilisteZeigtGroesseUndDatumAufDeutsch)
{
    Dialogumgebung u;
    u.Anlegen(QStringLiteral("Nord.vkr"));
    QFile gross(u.Pfad(QStringLiteral("Gross.vkr")));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    // 1536 bytes are 1.5 × 1024, which the list must show with a German decimal comma as "1,5 kB".
    gross.write(QByteArray(1536, 'x'));
    gross.close();
    QStringList groessen;
    QStringList daten;
    Beantworten<QFileDialog>([&](QFileDialog* d) {
        // Called only to wait until the folder is read; its result is not needed here.
        Gelistet(d, u.Ordner.path());
        QTreeView* liste = DetailListe(d);
        const QModelIndex wurzel = liste->rootIndex();
        for (int r = 0; r < liste->model()->rowCount(wurzel); ++r) {
            // Column 1 holds the size and column 3 the date, read for every listed file.
            groessen << liste->model()->index(r, 1, wurzel).data().toString();
            daten << liste->model()->index(r, 3, wurzel).data().toString();
        }
        d->reject();
    });
    DateiAuswaehlen(u.F.get(), QStringLiteral("Öffnen"), u.Ordner.path(),
                    QStringLiteral("Diagrammdateien (*.vkr)|*.vkr"), false);
    EXPECT_TRUE(groessen.contains(QStringLiteral("1,5 kB"))) << groessen.join(u'|').toStdString();
    // German date and time: day.month.year followed by hours:minutes.
    static const QRegularExpression datum(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"));
    // The two .vkr files give exactly two rows.
    ASSERT_EQ(daten.size(), 2);
    for (const QString& d : daten)
        EXPECT_TRUE(datum.match(d).hasMatch()) << d.toStdString();
}

TEST(Dateiauswahl, SpaltenDerDateilisteWerdenNichtAbgeschnitten)
{
    Dialogumgebung u;
    // A long name tests whether the name column is wide enough.
    QFile beispiel(u.Pfad(QStringLiteral("Vertriebsgebiete Nord 2026.vkr")));
    ASSERT_TRUE(beispiel.open(QIODevice::WriteOnly));
    beispiel.close();
    QSize groesse;
    int rechterRand = -1;
    int sichtbar = 0;
    QStringList spalten;
    QStringList abgeschnitten;
    Beantworten<QFileDialog>([&](QFileDialog* d) {
        groesse = d->size();
        // Every text of every column fits its column (name with its icon).
        if (QTreeView* liste = DetailListe(d); liste && !Gelistet(d, u.Ordner.path()).isEmpty()) {
            QTest::qWait(50);
            const QFontMetrics schrift(liste->font());
            const QModelIndex wurzel = liste->rootIndex();
            for (int r = 0; r < liste->model()->rowCount(wurzel); ++r) {
                for (int s = 0; s < liste->header()->count(); ++s) {
                    const QModelIndex i = liste->model()->index(r, s, wurzel);
                    const QString text = i.data().toString();
                    // Width a text needs: its advance, plus the icon width and 8 in the name
                    // column, plus 6. For example, a 200 px name with a 16 px icon needs 200 + 16
                    // + 8 + 6 = 230 px.
                    const int noetig = schrift.horizontalAdvance(text) + (s == 0 ? liste->iconSize().width() + 8 : 0)
                                       + 6;
                    // A hidden column counts as cut off as well, because its text cannot be seen.
                    if (liste->header()->isSectionHidden(s) || noetig > liste->header()->sectionSize(s))
                        abgeschnitten << QStringLiteral("%1: %2 (%3 > %4)")
                                             .arg(s)
                                             .arg(text)
                                             .arg(noetig)
                                             .arg(liste->header()->sectionSize(s));
                }
            }
            for (int s = 0; s < liste->header()->count(); ++s) {
                const QString kopf = liste->model()->headerData(s, Qt::Horizontal).toString();
                // A header text needs its advance plus 8 to fit its column.
                if (schrift.horizontalAdvance(kopf) + 8 > liste->header()->sectionSize(s))
                    abgeschnitten << QStringLiteral("Kopf ") + kopf;
            }
        }
        // The detail view with name, size, type and date.
        if (auto* liste = d->findChild<QTreeView*>(QStringLiteral("treeView"))) {
            QHeaderView* kopf = liste->header();
            for (int i = 0; i < kopf->count(); ++i) {
                if (kopf->isSectionHidden(i))
                    continue;
                spalten << liste->model()->headerData(i, Qt::Horizontal).toString();
                // Tracks the right edge of the visible columns, so the last column can be compared
                // with the width of the list.
                rechterRand = std::max(rechterRand, kopf->sectionViewportPosition(i) + kopf->sectionSize(i));
            }
            sichtbar = liste->viewport()->width();
        }
        d->reject();
    });
    // The handler rejects the dialog, so DateiAuswaehlen returns an empty name.
    EXPECT_TRUE(DateiAuswaehlen(u.F.get(), QStringLiteral("Öffnen"), u.Ordner.path(),
                                QStringLiteral("Diagrammdateien (*.vkr)|*.vkr"), false)
                    .isEmpty());
    // The dialog opens at least at the size DateidialogGroesse gives for this window.
    EXPECT_GE(groesse.width(), DateidialogGroesse(u.F.get()).width());
    EXPECT_GE(groesse.height(), DateidialogGroesse(u.F.get()).height());
    // Four visible columns: name, size, type and date.
    EXPECT_EQ(spalten.size(), 4) << spalten.join(u',').toStdString();
    EXPECT_GT(rechterRand, 0);
    EXPECT_LE(rechterRand, sichtbar) << "the last column ends inside the list";
    EXPECT_TRUE(abgeschnitten.isEmpty()) << abgeschnitten.join(u'|').toStdString();
}

TEST(Layerdatei, AlsLayerSpeichernSchreibtEineLesbareDatei)
{
    Dialogumgebung u;
    clsGebiete& gebiete = Modellzugang(u.Dok()).Gebiete();
    // Two entries: the no-territory entry and the default territory at index 2.
    ASSERT_EQ(gebiete.Count(), 2) << "the new document has the default territory";
    ASSERT_GT(gebiete.GebietsgrenzenCount(), 0);
    // The text after "#" is expected not to appear in the written label, which reads back as
    // "Nord".
    gebiete.Item(2)->SetText(QStringLiteral("Nord#7"));
    {
        clsFont schrift = u.Karte().GebieteFont();
        schrift.Name = QStringLiteral("Liberation Serif");
        schrift.Size = 11;
        schrift.Color = 0x123456;
        schrift.Italic = true;
        u.Karte().SetGebieteFont(schrift);
    }
    // Reset so that the check after writing shows that writing the layer itself leaves the
    // document unchanged.
    u.Dok().SetGeaendert(false);

    QAction* befehl = u.F->Befehl(QStringLiteral("AlsLayer"));
    ASSERT_NE(befehl, nullptr);
    EXPECT_EQ(befehl->text(), QStringLiteral("Als &Layer-Datei speichern..."));
    ASSERT_TRUE(befehl->isEnabled());
    QString titel;
    QStringList typen;
    QString ordner;
    // Type 0 is the layer type, so the typed "Gebiete" is written as Gebiete.vkl.
    NameEingeben(QStringLiteral("Gebiete"), 0, &titel, &typen, &ordner);
    befehl->trigger();
    EXPECT_EQ(ordner, QDir(u.Ordner.path()).absolutePath()) << "the dialog opens in the layer folder";
    EXPECT_EQ(titel, QStringLiteral("Diagramm als Layer speichern..."));
    EXPECT_EQ(typen, (QStringList{QStringLiteral("Layerdateien (*.vkl)"), QStringLiteral("Alle Dateien (*.*)")}));
    EXPECT_FALSE(u.Dok().Geaendert()) << "writing a layer does not change the document";

    clsLayer layer;
    ASSERT_TRUE(layer.Einlesen(u.Pfad(QStringLiteral("Gebiete.vkl")), u.Meldung));
    ASSERT_EQ(layer.AnzGrenzen(), gebiete.GebietsgrenzenCount());
    // The territory borders are indexed from 1 here and the layer's borders from 0, so border i
    // matches layer entry i - 1.
    for (int i = 1; i <= gebiete.GebietsgrenzenCount(); ++i)
        EXPECT_EQ(layer.Grenzen[static_cast<size_t>(i - 1)], gebiete.Gebietsgrenzen()[static_cast<size_t>(i)]) << i;
    // Only the default territory gives a label, so the layer holds exactly one.
    ASSERT_EQ(layer.AnzBez(), 1) << "the no-territory entry has no label";
    EXPECT_EQ(layer.Bezeichnungen[0].Text, QStringLiteral("Nord"));
    EXPECT_EQ(layer.Bezeichnungen[0].x, gebiete.Item(2)->X());
    EXPECT_EQ(layer.Bezeichnungen[0].y, gebiete.Item(2)->Y());
    EXPECT_EQ(layer.Font.Name, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(layer.Font.Size, 11);
    EXPECT_EQ(layer.Font.Color, 0x123456u);
    EXPECT_TRUE(layer.Font.Italic);
    EXPECT_FALSE(layer.Font.Bold);

    // The layer laid over another document shows these borders.
    EXPECT_TRUE(Modellzugang(u.Dok()).Layern().Add(u.Pfad(QStringLiteral("Gebiete.vkl")), u.Meldung));
    EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();

    // A new document with the layer from the command line ("/N Gebiete.vkl"):
    // adding it is an edit, so closing asks and a crash keeps it.
    Startauftrag auftrag;
    // The "/N" mode starts a new document and adds the given file as a layer.
    auftrag.Modus = QStringLiteral("/N");
    auftrag.Datei = u.Pfad(QStringLiteral("Gebiete.vkl"));
    DokumentStarten(*u.F, auftrag);
    ASSERT_GE(u.Dok().Layern().Count(), 1);
    // The layer added last is the file from the command line.
    EXPECT_EQ(u.Dok().Layern().Item(u.Dok().Layern().Count())->FName, auftrag.Datei);
    EXPECT_TRUE(u.Dok().Geaendert());
}

TEST(Layerdatei, SchreibfehlerMeldetUndAbbrechenSchreibtNichts)
{
    Fensterumgebung u;
    // Cancelled: nothing written, no message.
    u.DateiAntwort.clear();
    EXPECT_FALSE(u.F->AlsLayerSpeichern());
    EXPECT_TRUE(u.Meldung.Texte.isEmpty());

    // A path in a folder that does not exist makes creating the file fail. This gives exactly one
    // message and leaves no file behind.
    u.DateiAntwort = u.Datei.Pfad(QStringLiteral("fehlt/Gebiete.vkl"));
    EXPECT_FALSE(u.F->AlsLayerSpeichern());
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_EQ(u.Meldung.Texte[0], QStringLiteral("Layer-Datei konnte nicht erstellt werden."));
    EXPECT_FALSE(QFile::exists(u.DateiAntwort));
}

TEST(Layerdatei, BefehlNurMitKarteUndOhneDateisperre)
{
    Fensteroptionen gesperrt;
    gesperrt.DateiGesperrt = true;
    // With the file lock, the layer command is off from the start.
    Fensterumgebung y(gesperrt);
    EXPECT_FALSE(y.F->Befehl(QStringLiteral("AlsLayer"))->isEnabled()) << "/Y locks the file commands";

    Fensterumgebung u;
    u.F->Befehl(QStringLiteral("SeitenLayout"))->trigger();
    // Without a current map view after switching to the page layout, the refresh must switch the
    // layer command off.
    u.App->SetActiveKarte(nullptr);
    u.F->MenuesAktualisieren();
    EXPECT_FALSE(u.F->Befehl(QStringLiteral("AlsLayer"))->isEnabled()) << "no current map view";
}
