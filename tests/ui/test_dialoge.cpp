/*
 * Tests three dialogs against the test window. Text dialog: the text dialog writes text, colour
 * and transparency into a text object and can delete it. Cities dialog: the cities dialog checks
 * inhabitants and postcode before it stores a place. List dialog: the list dialog sorts its
 * entries and reports the selected one.
 */
#include "Fensterumgebung.h"

#include "document/clsText.h"
#include "map/clsOrte.h"
#include "ui/frmListe.h"
#include "ui/frmOrte.h"
#include "ui/frmText.h"
#include "document/Modellzugang.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

TEST(Textdialog, UebernimmtTextFarbeUndHintergrund)
{
    Fensterumgebung u;
    u.F->Befehl(QStringLiteral("SeitenLayout"))->trigger();
    clsText* t = Modellzugang(u.Dok()).Texte().Add();
    // The flag is cleared here so that the later checks see only what the dialog itself marks as
    // changed.
    u.Dok().SetGeaendert(false);
    frmText d(*u.F, *t);
    Regler<QPlainTextEdit>(d, "txtText")->setPlainText(QStringLiteral("Zeile 1\nZeile 2"));
    d.TextUebernehmen();
    // A line break typed as \n is stored as \r\n.
    EXPECT_EQ(t->Text(), QStringLiteral("Zeile 1\r\nZeile 2"));
    EXPECT_FALSE(u.Dok().Geaendert()) << "shown at once, reported on OK";

    Regler<QLineEdit>(d, "txtFarbe")->clear();
    // Keys are typed one by one so that the field's own input handling runs, which a plain setText
    // would skip.
    QTest::keyClicks(Regler<QLineEdit>(d, "txtFarbe"), QStringLiteral("00ff00"));
    EXPECT_EQ(Regler<QLineEdit>(d, "txtFarbe")->text(), QStringLiteral("00FF00")) << "typed letters become capitals";
    d.FarbeUebernehmen();
    // The six hex digits are read as one colour value, so "00FF00" gives 0x00FF00.
    EXPECT_EQ(t->Font().Color, 0x00FF00u);
    Regler<QCheckBox>(d, "chkTransparent")->setChecked(true);
    EXPECT_TRUE(t->Transparent());

    d.ZeichenAnhaengen(0xE4); // "ä" in Windows-1252
    EXPECT_TRUE(t->Text().endsWith(QStringLiteral("ä")));

    d.TextLoeschen();
    EXPECT_EQ(u.Dok().Texte().Count(), 0);
    EXPECT_EQ(u.App->ActiveText(), nullptr);
    EXPECT_TRUE(u.Dok().Geaendert());
}

TEST(Staedtedialog, PrueftDieEingaben)
{
    struct Fall
    {
        const char* Einwohner;
        const char* PLZ;
        const char* Meldung; // start of the message; "" = stored
    };
    // Every case but the last expects exactly one message that starts with the given text. In the
    // 99999 case the postcode is a valid number but matches no area on the map.
    const Fall faelle[] = {
        {"0", "10021", "Bitte geben Sie im Feld Einwohner"},
        {"viele", "10021", "Bitte geben Sie im Feld Einwohner"},
        {"5000", "0", "Bitte geben Sie im Feld PLZ"},
        {"5000", "99999", "Für das angegebene PLZ-Gebiet gibt es auf der Karte keine Entsprechung."},
        {"5000", "10021", ""},
    };
    for (const Fall& f : faelle) {
        // Each case gets a fresh window and document, so messages and places from earlier cases do
        // not count.
        Fensterumgebung u;
        frmOrte d(*u.F);
        // The name is padded with spaces, and the stored case finds it as plain "Neustadt".
        Regler<QLineEdit>(d, "txtName")->setText(QStringLiteral("  Neustadt "));
        Regler<QLineEdit>(d, "txtEinwohner")->setText(QString::fromUtf8(f.Einwohner));
        Regler<QLineEdit>(d, "txtPLZ")->setText(QString::fromUtf8(f.PLZ));
        Regler<QComboBox>(d, "cboLand")->setCurrentIndex(0);
        Regler<QListWidget>(d, "lstStaedte")->setCurrentItem(nullptr);
        const bool gespeichert = d.Uebernehmen();
        EXPECT_EQ(gespeichert, *f.Meldung == 0) << f.Einwohner << " " << f.PLZ;
        if (*f.Meldung) {
            ASSERT_EQ(u.Meldung.Texte.size(), 1);
            EXPECT_TRUE(u.Meldung.Texte[0].startsWith(QString::fromUtf8(f.Meldung)))
                << u.Meldung.Texte[0].toStdString();
        } else {
            const int i = u.Dok().Orte().Index(QStringLiteral("Neustadt"));
            ASSERT_GE(i, 1);
            const Ort* o = u.Dok().Orte().Item(i);
            // The place goes to the label point of the area for 10021, with Y reduced by 4.
            const Flaeche& fl = u.App->Grundkarte().Flaechen[u.App->Grundkarte().PLZIndex(1, 10021)];
            EXPECT_EQ(o->X, fl.BezX);
            EXPECT_EQ(o->Y, fl.BezY - 4);
            EXPECT_EQ(o->Einwohner, 5000);
            EXPECT_EQ(Regler<QListWidget>(d, "lstStaedte")->currentItem()->text(), QStringLiteral("Neustadt"));
        }
    }
}

TEST(Listendialog, OkNurMitAuswahl)
{
    frmListe d(nullptr, QStringLiteral("Weitere URL..."),
               {QStringLiteral("https://b.de"), QStringLiteral("https://a.de")});
    EXPECT_EQ(d.Liste()->item(0)->text(), QStringLiteral("https://a.de")) << "sorted";
    // With no current row the selection is an empty string.
    EXPECT_EQ(d.Auswahl(), QString());
    d.Liste()->setCurrentRow(1);
    EXPECT_EQ(d.Auswahl(), QStringLiteral("https://b.de"));
}
