// The map view's switch for labels without overlaps in the document file.

#include "document/Modellzugang.h"
#include "files/Dateiumgebung.h"

#include "core/Textcodec.h"
#include "document/clsKarte.h"
#include "files/Dokumentdatei.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(Dokumentdatei, BeschriftungOhneUeberschneidungKommtZurueck)
{
    Dateiumgebung u;
    clsDokument& d = *u.Dok;
    // A new view has it on.
    EXPECT_TRUE(d.Karten().Item(1)->BeschriftungenOhneUeberschneidung());
    clsKarte* seite = Modellzugang(d).Karten().Add();
    const int n = d.Karten().Count();
    Modellzugang(d).Karten().Item(1)->SetBeschriftungenOhneUeberschneidung(true);
    seite->SetBeschriftungenOhneUeberschneidung(false);
    const QString text = Dateitext(d);
    EXPECT_TRUE(
        text.contains(QStringLiteral("<BeschriftungenOhneÜberschneidung>1</BeschriftungenOhneÜberschneidung>")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("<BeschriftungenOhneÜberschneidung>0</BeschriftungenOhneÜberschneidung>")));

    const QString pfad = u.Pfad(QStringLiteral("beschriftung.vkr"));
    ASSERT_TRUE(DokumentSpeichern(d, pfad, u.Meldung));
    clsDokument* neu = DokumentOeffnen(*u.App, pfad, u.Meldung);
    ASSERT_NE(neu, nullptr);
    ASSERT_EQ(neu->Karten().Count(), n);
    EXPECT_TRUE(neu->Karten().Item(1)->BeschriftungenOhneUeberschneidung());
    EXPECT_FALSE(neu->Karten().Item(n)->BeschriftungenOhneUeberschneidung());
}

// Files written before the switch existed keep their labels as they were:
// without the element the view has it off.
TEST(Dokumentdatei, OhneElementKeineBeschriftungOhneUeberschneidung)
{
    Dateiumgebung u;
    clsDokument& d = *u.Dok;
    Modellzugang(d).Karten().Add();
    const int n = d.Karten().Count();
    QString text = Dateitext(d);
    text.remove(QRegularExpression(
        QStringLiteral("\\s*<BeschriftungenOhneÜberschneidung>.</BeschriftungenOhneÜberschneidung>")));
    ASSERT_FALSE(text.contains(QStringLiteral("Überschneidung")));
    const QString pfad = u.Pfad(QStringLiteral("alt.vkr"));
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(NachWindows1252(text));
    }
    clsDokument* alt = DokumentOeffnen(*u.App, pfad, u.Meldung);
    ASSERT_NE(alt, nullptr);
    ASSERT_EQ(alt->Karten().Count(), n);
    for (int i = 1; i <= n; ++i)
        EXPECT_FALSE(alt->Karten().Item(i)->BeschriftungenOhneUeberschneidung()) << i;
    // Page views that take their layout from the normal view take this too.
    Modellzugang(*alt).Karten().Item(1)->SetBeschriftungenOhneUeberschneidung(true);
    alt->AutoEinstellungenUebernehmen(*alt->Karten().Item(n));
    EXPECT_TRUE(alt->Karten().Item(n)->BeschriftungenOhneUeberschneidung());
}
