#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "document/clsPageSetup.h"
#include "support/Testkarte.h"
#include "ui/Regler.h"
#include "ui/frmDrucken.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
struct Druckumgebung
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;
    int Neuzeichnungen = 0;

    Druckumgebung()
    {
        Datei.GitterHinzufuegen(2, 2, 10000);
        Datei.Schreiben();
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
    }
};

int Papiereintrag(const QComboBox* liste, int nummer)
{
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->itemData(i).toInt() == nummer)
            return i;
    }
    return -1;
}
}

TEST(Druckdialog, AbbrechenDrucktNichtsBehaeltAberDasPapier)
{
    Druckumgebung u;
    frmDrucken d(*u.Dok, u.Meldung, [&u] { ++u.Neuzeichnungen; });
    EXPECT_EQ(Regler<QPushButton>(d, "cmdAbbrechen")->text(), QStringLiteral("Abbrechen"));
    const int a3 = Papiereintrag(Regler<QComboBox>(d, "cboPapier"), clsPageSetup::kA3);
    ASSERT_GE(a3, 0);
    Regler<QComboBox>(d, "cboPapier")->setCurrentIndex(a3);
    EXPECT_EQ(u.Dok->PageSetup().PaperSize(), clsPageSetup::kA3);
    EXPECT_EQ(Regler<QPushButton>(d, "cmdAbbrechen")->text(), QStringLiteral("Schließen"));
    Regler<QRadioButton>(d, "optQuerformat")->setChecked(true);
    EXPECT_EQ(u.Dok->PageSetup().Orientation(), clsPageSetup::kQuerformat);
    EXPECT_EQ(u.Neuzeichnungen, 2);
    Regler<QPushButton>(d, "cmdAbbrechen")->click();
    EXPECT_EQ(d.Kopien(), 0);
    EXPECT_EQ(u.Dok->PageSetup().PaperSize(), clsPageSetup::kA3);
}

TEST(Druckdialog, DruckenNimmtBlaetterUndKopien)
{
    Druckumgebung u;
    frmDrucken d(*u.Dok, u.Meldung, {});
    EXPECT_EQ(d.PaperNum(), 1);
    Regler<QButtonGroup>(d, "grpPapierauswahl")->button(3)->setChecked(true);
    Regler<QLineEdit>(d, "txtKopien")->setText(QStringLiteral("2.6"));
    Regler<QCheckBox>(d, "chkPdf")->setChecked(false);
    if (!Regler<QCheckBox>(d, "chkPdf")->isEnabled())
        GTEST_SKIP() << "ohne Drucker fragt Drucken nach einer PDF-Datei";
    Regler<QPushButton>(d, "cmdDrucken")->click();
    EXPECT_EQ(d.PaperNum(), 3);
    EXPECT_EQ(d.Kopien(), 3); // the numeric value, rounded
    EXPECT_TRUE(d.PdfDatei().isEmpty());
}
