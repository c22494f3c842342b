#include "Fensterumgebung.h"

#include "map/clsLayern.h"
#include "territories/clsGebiete.h"
#include "ui/Dateiauswahl.h"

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
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// A user types a name into the file dialog, picks a file type and clicks "Save".
void NameEingeben(const QString& name, int dateityp, QString* titel = nullptr, QStringList* typen = nullptr,
                 QString* ordner = nullptr)
{
    Beantworten<QFileDialog>([=](QFileDialog* d) {
        if (titel)
            *titel = d->windowTitle();
        if (typen)
            *typen = d->nameFilters();
        if (ordner)
            *ordner = d->directory().absolutePath();
        // The dialog as the user sees it: its name field, file types and buttons.
        auto* typ = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* feld = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!typ || !feld) {
            ADD_FAILURE() << "the file dialog has no name field or type list";
            d->reject();
            return;
        }
        typ->setCurrentIndex(dateityp);
        emit typ->activated(dateityp);
        feld->clear();
        QTest::keyClicks(feld, name);
        // The list of matching names that opens while typing is closed first.
        if (QCompleter* vorschlaege = feld->completer(); vorschlaege && vorschlaege->popup()->isVisible())
            QTest::keyClick(vorschlaege->popup(), Qt::Key_Escape);
        auto* knoepfe = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QAbstractButton* speichern = knoepfe ? knoepfe->button(QDialogButtonBox::Save) : nullptr;
        if (!speichern) {
            ADD_FAILURE() << "the file dialog has no save button";
            d->reject();
            return;
        }
        QTest::mouseClick(speichern, Qt::LeftButton);
    });
}

// The window with its real file dialogs.
struct Dialogumgebung : Fensterumgebung
{
    QTemporaryDir Ordner;

    Dialogumgebung()
    {
        // The dialogs open in this folder; the user types bare names.
        EXPECT_TRUE(App->Options().SetDokumentverzeichnis(Ordner.path()));
        EXPECT_TRUE(App->Options().SetLayerverzeichnis(Ordner.path()));
        F->Dialoge.Datei = [this](const QString& titel, const QString& ordner, const QString& filter, bool speichern) {
            return DateiAuswaehlen(F.get(), titel, ordner, filter, speichern);
        };
    }
    QString Pfad(const QString& name) const { return QDir(Ordner.path()).filePath(name); }
};

} // namespace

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

TEST(Dateiauswahl, SpeichernUnterErgaenztDieEndungDesDateityps)
{
    const struct
    {
        const char* Eingabe;
        int Dateityp; // 0 documents, 1 templates, 2 all files
        const char* Datei;
    } faelle[] = {
        {"plan", 0, "plan.vkr"},
        {"plan", 1, "plan.vkg"},
        {"plan.vkg", 0, "plan.vkg"},
        {"Nord Ost", 0, "Nord Ost.vkr"},
        {"plan", 2, "plan"},
    };
    for (const auto& f : faelle) {
        Dialogumgebung u;
        QString titel;
        QStringList typen;
        NameEingeben(QString::fromUtf8(f.Eingabe), f.Dateityp, &titel, &typen);
        u.F->Befehl(QStringLiteral("SpeichernUnter"))->trigger();
        EXPECT_EQ(titel, QStringLiteral("Diagramm speichern...")) << f.Eingabe;
        EXPECT_EQ(typen, (QStringList{QStringLiteral("Diagrammdateien (*.vkr)"),
                                      QStringLiteral("Gebietsvorlagen (*.vkg)"), QStringLiteral("Alle Dateien (*.*)")}));
        EXPECT_EQ(u.Gespeichert, 1) << f.Eingabe;
        EXPECT_EQ(u.Dok().Filename, u.Pfad(QString::fromUtf8(f.Datei))) << f.Eingabe;
    }
}

TEST(Dateiauswahl, UeberschreibfrageNenntDieErgaenzteDatei)
{
    Dialogumgebung u;
    QFile vorhanden(u.Pfad(QStringLiteral("plan.vkr")));
    ASSERT_TRUE(vorhanden.open(QIODevice::WriteOnly));
    vorhanden.close();
    QString frage;
    NameEingeben(QStringLiteral("plan"), 0);
    // The question comes while the file dialog is open: No keeps the file,
    // then the user cancels the dialog.
    Beantworten<QMessageBox>([&frage](QMessageBox* m) {
        frage = m->text();
        auto* dialog = qobject_cast<QFileDialog*>(m->parentWidget() ? m->parentWidget()->window() : nullptr);
        m->button(QMessageBox::No) ? m->button(QMessageBox::No)->click() : m->reject();
        if (dialog)
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
    });
    EXPECT_FALSE(u.F->SpeichernUnter());
    EXPECT_TRUE(frage.contains(QStringLiteral("plan.vkr"))) << frage.toStdString();
    EXPECT_EQ(u.Gespeichert, 0);
}

TEST(Dateiauswahl, SpaltenDerDateilisteWerdenNichtAbgeschnitten)
{
    Dialogumgebung u;
    QFile beispiel(u.Pfad(QStringLiteral("Vertriebsgebiete Nord 2026.vkr")));
    ASSERT_TRUE(beispiel.open(QIODevice::WriteOnly));
    beispiel.close();
    QSize groesse;
    int rechterRand = -1;
    int sichtbar = 0;
    QStringList spalten;
    Beantworten<QFileDialog>([&](QFileDialog* d) {
        groesse = d->size();
        // The detail view with name, size, type and date.
        if (auto* liste = d->findChild<QTreeView*>(QStringLiteral("treeView"))) {
            QHeaderView* kopf = liste->header();
            for (int i = 0; i < kopf->count(); ++i) {
                if (kopf->isSectionHidden(i))
                    continue;
                spalten << liste->model()->headerData(i, Qt::Horizontal).toString();
                rechterRand = std::max(rechterRand, kopf->sectionViewportPosition(i) + kopf->sectionSize(i));
            }
            sichtbar = liste->viewport()->width();
        }
        d->reject();
    });
    EXPECT_TRUE(DateiAuswaehlen(u.F.get(), QStringLiteral("Öffnen"), u.Ordner.path(),
                                QStringLiteral("Diagrammdateien (*.vkr)|*.vkr"), false)
                    .isEmpty());
    EXPECT_GE(groesse.width(), DateidialogGroesse(u.F.get()).width());
    EXPECT_GE(groesse.height(), DateidialogGroesse(u.F.get()).height());
    EXPECT_EQ(spalten.size(), 4) << spalten.join(u',').toStdString();
    EXPECT_GT(rechterRand, 0);
    EXPECT_LE(rechterRand, sichtbar) << "the last column ends inside the list";
}

TEST(Layerdatei, AlsLayerSpeichernSchreibtEineLesbareDatei)
{
    Dialogumgebung u;
    clsGebiete& gebiete = u.Dok().Gebiete();
    ASSERT_EQ(gebiete.Count(), 2) << "the new document has the default territory";
    ASSERT_GT(gebiete.GebietsgrenzenCount(), 0);
    gebiete.Item(2)->Text = QStringLiteral("Nord#7");
    u.Karte().GebieteFont.Name = QStringLiteral("Liberation Serif");
    u.Karte().GebieteFont.Size = 11;
    u.Karte().GebieteFont.Color = 0x123456;
    u.Karte().GebieteFont.Italic = true;
    u.Dok().SetGeaendert(false);

    QAction* befehl = u.F->Befehl(QStringLiteral("AlsLayer"));
    ASSERT_NE(befehl, nullptr);
    EXPECT_EQ(befehl->text(), QStringLiteral("Als &Layer-Datei speichern..."));
    ASSERT_TRUE(befehl->isEnabled());
    QString titel;
    QStringList typen;
    QString ordner;
    NameEingeben(QStringLiteral("Gebiete"), 0, &titel, &typen, &ordner);
    befehl->trigger();
    EXPECT_EQ(ordner, QDir(u.Ordner.path()).absolutePath()) << "the dialog opens in the layer folder";
    EXPECT_EQ(titel, QStringLiteral("Diagramm als Layer speichern..."));
    EXPECT_EQ(typen, (QStringList{QStringLiteral("Layerdateien (*.vkl)"), QStringLiteral("Alle Dateien (*.*)")}));
    EXPECT_FALSE(u.Dok().Geaendert()) << "writing a layer does not change the document";

    clsLayer layer;
    ASSERT_TRUE(layer.Einlesen(u.Pfad(QStringLiteral("Gebiete.vkl")), u.Meldung));
    ASSERT_EQ(layer.AnzGrenzen(), gebiete.GebietsgrenzenCount());
    for (int i = 1; i <= gebiete.GebietsgrenzenCount(); ++i)
        EXPECT_EQ(layer.Grenzen[static_cast<size_t>(i - 1)], gebiete.Gebietsgrenzen[static_cast<size_t>(i)]) << i;
    ASSERT_EQ(layer.AnzBez(), 1) << "the no-territory entry has no label";
    EXPECT_EQ(layer.Bezeichnungen[0].Text, QStringLiteral("Nord"));
    EXPECT_EQ(layer.Bezeichnungen[0].x, gebiete.Item(2)->X);
    EXPECT_EQ(layer.Bezeichnungen[0].y, gebiete.Item(2)->Y);
    EXPECT_EQ(layer.Font.Name, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(layer.Font.Size, 11);
    EXPECT_EQ(layer.Font.Color, 0x123456u);
    EXPECT_TRUE(layer.Font.Italic);
    EXPECT_FALSE(layer.Font.Bold);

    // The layer laid over another document shows these borders.
    EXPECT_TRUE(u.Dok().Layern().Add(u.Pfad(QStringLiteral("Gebiete.vkl")), u.Meldung));
    EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();
}

TEST(Layerdatei, SchreibfehlerMeldetUndAbbrechenSchreibtNichts)
{
    Fensterumgebung u;
    // Cancelled: nothing written, no message.
    u.DateiAntwort.clear();
    EXPECT_FALSE(u.F->AlsLayerSpeichern());
    EXPECT_TRUE(u.Meldung.Texte.isEmpty());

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
    Fensterumgebung y(gesperrt);
    EXPECT_FALSE(y.F->Befehl(QStringLiteral("AlsLayer"))->isEnabled()) << "/Y locks the file commands";

    Fensterumgebung u;
    u.F->Befehl(QStringLiteral("SeitenLayout"))->trigger();
    u.App->SetActiveKarte(nullptr);
    u.F->MenuesAktualisieren();
    EXPECT_FALSE(u.F->Befehl(QStringLiteral("AlsLayer"))->isEnabled()) << "no current map view";
}
