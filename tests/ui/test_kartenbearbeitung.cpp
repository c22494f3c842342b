#include "map/KartenDateien.h"
#include "map/Kartenbearbeitung.h"
#include "ui/frmKarteBearbeiten.h"
#include "ui/Fensterumgebung.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The grid square with its lower left corner at (x, y) (side 100).
int Quadrat(int x, int y)
{
    return y / 100 * 20 + x / 100 + 1;
}

frmKarteBearbeiten* BearbeitungOeffnen(Fensterumgebung& u)
{
    // The hidden command shows with the settings switch.
    u.App->Einstellungsspeicher().SchreibenSchalter(QStringLiteral("Editieren"), QStringLiteral("Edit"), true);
    KartenbearbeitungAnbinden(*u.F);
    EXPECT_TRUE(u.F->Befehl(QStringLiteral("KarteBearbeiten"))->isVisible());
    QAction* befehl = u.F->Befehl(QStringLiteral("KarteBearbeiten"));
    EXPECT_TRUE(befehl->isEnabled());
    befehl->trigger();
    auto* d = u.F->findChild<frmKarteBearbeiten*>();
    EXPECT_NE(d, nullptr);
    return d;
}

const Flaeche& Gebiet(Fensterumgebung& u, int nummer)
{
    return u.App->Grundkarte().Flaechen[static_cast<size_t>(nummer)];
}

} // namespace

TEST(Kartenbearbeitungsdialog, MausUndKnoepfeBearbeitenDieKarte)
{
    Fensterumgebung u;
    frmKarteBearbeiten* d = BearbeitungOeffnen(u);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(u.Dok().EditModus());
    EXPECT_EQ(u.F->Edit(), QStringLiteral("Karte"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Karte bearbeiten"));

    // A click selects the square 10025 (500,200)-(600,300).
    const int nr = Quadrat(500, 200);
    u.Klick(u.Pixel(550, 240));
    EXPECT_EQ(d->Bearbeitung().AuswahlFlaeche, nr);
    EXPECT_EQ(Regler<QLineEdit>(*d, "txtPLZ")->text(), QStringLiteral("10045"));
    EXPECT_EQ(Regler<QLineEdit>(*d, "txtPunkt")->text(), QStringLiteral("0"));
    EXPECT_EQ(Regler<QLineEdit>(*d, "txtX")->text(), QStringLiteral("500"));
    EXPECT_EQ(Regler<QLineEdit>(*d, "txtY")->text(), QStringLiteral("200"));

    // A click on a point selects it without moving it.
    const std::vector<KartenPunkt> unberuehrt = Gebiet(u, nr).Punkte;
    u.Klick(u.Pixel(600, 300));
    EXPECT_EQ(Regler<QLineEdit>(*d, "txtPunkt")->text(), QStringLiteral("2"));
    EXPECT_EQ(Regler<QLineEdit>(*d, "txtX")->text(), QStringLiteral("600"));
    EXPECT_EQ(Gebiet(u, nr).Punkte, unberuehrt);

    // Dragging point 0 close to the corner (400, 100) of the diagonal
    // neighbour makes it take that corner exactly.
    u.Drag(u.Pixel(500, 200), u.Pixel(402, 102));
    EXPECT_EQ(Gebiet(u, nr).Punkte[0], (KartenPunkt{400, 100}));
    EXPECT_EQ(Gebiet(u, nr).Gx1, 400);
    EXPECT_EQ(Regler<QLineEdit>(*d, "txtX")->text(), QStringLiteral("400"));
    EXPECT_EQ(u.F->Werkzeug(), QStringLiteral("BearbeitenAuswählen"));

    // Shift on release inserts a new point after point 1 (600, 200).
    u.Drag(u.Pixel(600, 200), u.Pixel(650, 150), Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(Gebiet(u, nr).AnzPunkte, 5);
    EXPECT_EQ(Gebiet(u, nr).Punkte[1], (KartenPunkt{600, 200}));
    EXPECT_EQ(d->Punkt(), 2);
    const KartenPunkt neu = Gebiet(u, nr).Punkte[2];
    EXPECT_NEAR(neu.x, 650, 3);
    EXPECT_NEAR(neu.y, 150, 3);

    // Fields and buttons: X, Y of the current point, then insert and delete.
    Regler<QLineEdit>(*d, "txtX")->setText(QStringLiteral("640"));
    Regler<QLineEdit>(*d, "txtY")->setText(QStringLiteral("160"));
    Regler<QLineEdit>(*d, "txtBezeichnung")->setText(QStringLiteral("Neudorf"));
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdUebernehmen"), Qt::LeftButton);
    EXPECT_EQ(Gebiet(u, nr).Punkte[2], (KartenPunkt{640, 160}));
    EXPECT_EQ(u.App->Grundkarte().Grundname(static_cast<int16_t>(nr)).trimmed(), QStringLiteral("Neudorf"));
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdPunktEinfuegen"), Qt::LeftButton);
    ASSERT_EQ(Gebiet(u, nr).AnzPunkte, 6);
    EXPECT_EQ(Gebiet(u, nr).Punkte[3], (KartenPunkt{620, 230})); // midway to (600, 300)
    EXPECT_EQ(Regler<QLineEdit>(*d, "txtPunkt")->text(), QStringLiteral("3"));
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(Regler<QPushButton>(*d, "cmdPunktLoeschen"), Qt::LeftButton);
    EXPECT_EQ(Gebiet(u, nr).AnzPunkte, 3); // a triangle keeps its points
    // The remaining points were not moved onto deleted ones.
    for (int k = 0; k < 3; ++k)
        for (int j = k + 1; j < 3; ++j)
            EXPECT_NE(Gebiet(u, nr).Punkte[static_cast<size_t>(k)], Gebiet(u, nr).Punkte[static_cast<size_t>(j)]);

    // Bad input in X: a German message, nothing changes.
    const std::vector<KartenPunkt> vorher = Gebiet(u, nr).Punkte;
    Regler<QLineEdit>(*d, "txtX")->setText(QStringLiteral("x1"));
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdUebernehmen"), Qt::LeftButton);
    ASSERT_FALSE(u.Meldung.Texte.isEmpty());
    EXPECT_TRUE(u.Meldung.Texte.back().startsWith(QStringLiteral("Bitte geben Sie eine ganze Zahl")));
    EXPECT_EQ(Gebiet(u, nr).Punkte, vorher);

    // Ctrl-click: a new area "Neues Gebiet" with code 0 at the pointer.
    const int anzahl = u.App->Grundkarte().AnzahlFlaechen();
    u.Klick(u.Pixel(1550, 550), Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(u.App->Grundkarte().AnzahlFlaechen(), anzahl + 1);
    EXPECT_EQ(Gebiet(u, anzahl + 1).Name.trimmed(), QStringLiteral("Neues Gebiet"));
    EXPECT_EQ(d->Bearbeitung().AuswahlFlaeche, anzahl + 1);
    EXPECT_EQ(Regler<QLineEdit>(*d, "txtBezeichnung")->text(), QStringLiteral("Neues Gebiet"));

    // "Gebiet löschen" asks first; "Nein" keeps the area, "Ja" removes it.
    u.Meldung.Antworten = {MeldungAntwort::Nein};
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdGebietLoeschen"), Qt::LeftButton);
    EXPECT_EQ(u.Meldung.Texte.back(), QStringLiteral("Wirklich das Gebiet (die Straße) löschen?"));
    EXPECT_EQ(u.App->Grundkarte().AnzahlFlaechen(), anzahl + 1);
    u.Meldung.Antworten = {MeldungAntwort::Ja};
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdGebietLoeschen"), Qt::LeftButton);
    EXPECT_EQ(u.App->Grundkarte().AnzahlFlaechen(), anzahl);
    EXPECT_EQ(d->Bearbeitung().AuswahlFlaeche, 0);

    // "Karte schreiben": the file on disk changes, the old one stays as okarte.dat.
    const QByteArray alt = u.Datei.Lesen(QLatin1String(kKartenDatei));
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdKarteSchreiben"), Qt::LeftButton);
    EXPECT_TRUE(u.Meldung.Texte.back().startsWith(QStringLiteral("Die Karte wurde in")));
    EXPECT_EQ(u.Datei.Lesen(QLatin1String(kAlteKartenDatei)), alt);
    std::vector<Flaeche> gelesen;
    ASSERT_TRUE(KartendateiLesen(u.Datei.Pfad(QLatin1String(kKartenDatei)), gelesen));
    EXPECT_EQ(gelesen[static_cast<size_t>(nr)].AnzPunkte, 3);
    EXPECT_EQ(gelesen[static_cast<size_t>(nr)].Name.trimmed(), QStringLiteral("Neudorf"));

    // "Transform" without control points brings back the map of okarte.dat.
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdTransform"), Qt::LeftButton);
    EXPECT_EQ(Gebiet(u, nr).AnzPunkte, 4);
    EXPECT_EQ(Gebiet(u, nr).Punkte[0], (KartenPunkt{500, 200}));

    // Closing ends the edit mode.
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdSchliessen"), Qt::LeftButton);
    EXPECT_FALSE(u.Dok().EditModus());
    EXPECT_TRUE(u.F->Edit().isEmpty());
    EXPECT_FALSE(static_cast<bool>(u.F->Haken.Bearbeitung));
}

TEST(Kartenbearbeitungsdialog, StrassenUndSchilder)
{
    Fensterumgebung u;
    frmKarteBearbeiten* d = BearbeitungOeffnen(u);
    ASSERT_NE(d, nullptr);
    u.Karte().SetStrassenAnzeigen(true);
    QTest::mouseClick(Regler<QCheckBox>(*d, "chkStrassen"), Qt::LeftButton);
    ASSERT_TRUE(d->Bearbeitung().StrassenBearbeiten);
    Regler<QLineEdit>(*d, "txtKategorie")->setText(QStringLiteral("2"));

    // Ctrl-drag: a road piece of category 2 belonging to the area under the press.
    u.Drag(u.Pixel(150, 150), u.Pixel(450, 150), Qt::LeftButton, Qt::ControlModifier);
    clsGrundkarte& karte = u.App->Grundkarte();
    ASSERT_EQ(karte.AnzahlStrassenabschnitte(), 1);
    const Strassenabschnitt& a = karte.Strassenabschnitte[1];
    EXPECT_EQ(a.Klasse, 2);
    EXPECT_EQ(a.PLZ, QStringLiteral("10021"));
    EXPECT_NEAR(a.x2, 450, 3);
    EXPECT_EQ(d->Bearbeitung().AuswahlAbschnitt, 1);

    // Dragging its end "e" moves it.
    u.Drag(u.Pixel(a.x2, a.y2), u.Pixel(450, 350));
    EXPECT_NEAR(karte.Strassenabschnitte[1].y2, 350, 3);

    // With "Label bearbeiten", Ctrl-click asks for the sign's number.
    QTest::mouseClick(Regler<QCheckBox>(*d, "chkLabel"), Qt::LeftButton);
    u.Meldung.Eingaben = {QStringLiteral("61")};
    u.Klick(u.Pixel(750, 750), Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(karte.AnzahlStrassenLabels(), 1);
    EXPECT_EQ(karte.StrassenLabels[1].Text, QStringLiteral("61"));
    EXPECT_EQ(karte.StrassenLabels[1].PLZ, QStringLiteral("10147"));

    // "Straßen schreiben" and the road file read back.
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdStrassenSchreiben"), Qt::LeftButton);
    clsGrundkarte neu;
    clsKartenDef laender;
    GeskriptetMeldungen m;
    ASSERT_TRUE(KarteLaden(u.Datei.Ordner(), neu, laender, m));
    EXPECT_EQ(neu.AnzahlStrassenabschnitte(), 1);
    EXPECT_EQ(neu.AnzahlStrassenLabels(), 1);

    // "Gebiet löschen" with both switches removes the sign only.
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdGebietLoeschen"), Qt::LeftButton);
    EXPECT_EQ(karte.AnzahlStrassenLabels(), 0);
    EXPECT_EQ(karte.AnzahlStrassenabschnitte(), 1);

    // Esc ends the tool as closing does.
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(u.Dok().EditModus());
    EXPECT_TRUE(u.F->Edit().isEmpty());
}

TEST(Kartenbearbeitungsdialog, PasspunkteExportUndHintergrundbild)
{
    Fensterumgebung u;
    frmKarteBearbeiten* d = BearbeitungOeffnen(u);
    ASSERT_NE(d, nullptr);
    const QDir ordner(u.Datei.Ordner());

    // "XY schreiben" / "XY lesen" keep the control points in Koord.txt.
    Regler<QPlainTextEdit>(*d, "txtPasspunkte")->setPlainText(QStringLiteral("5000;0;5100;40\n0;0;10;10"));
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdXYSchreiben"), Qt::LeftButton);
    EXPECT_EQ(u.Datei.Lesen(QStringLiteral("Koord.txt")), QByteArray("5000;0;5100;40\r\n0;0;10;10"));
    Regler<QPlainTextEdit>(*d, "txtPasspunkte")->clear();
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdXYLesen"), Qt::LeftButton);
    EXPECT_EQ(Regler<QPlainTextEdit>(*d, "txtPasspunkte")->toPlainText(), QStringLiteral("5000;0;5100;40\n0;0;10;10"));

    // "Transform" without okarte.dat: a message, the map stays.
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdTransform"), Qt::LeftButton);
    EXPECT_TRUE(u.Meldung.Texte.back().contains(QStringLiteral("okarte.dat")));

    QTest::mouseClick(Regler<QPushButton>(*d, "cmdExportieren"), Qt::LeftButton);
    const QByteArray export_ = u.Datei.Lesen(QLatin1String(kExportDatei));
    EXPECT_TRUE(export_.startsWith("10000;Ort;50;50;D\r\n10001;Ort;150;50;D\r\n"));

    // A background picture from the program folder's "karten" folder, placed from the settings.
    ASSERT_TRUE(ordner.mkdir(QStringLiteral("karten")));
    QImage bild(40, 20, QImage::Format_RGB32);
    bild.fill(Qt::green);
    ASSERT_TRUE(bild.save(ordner.filePath(QStringLiteral("karten/nord.bmp"))));
    u.App->Einstellungsspeicher().Schreiben(QStringLiteral("Editieren"), QStringLiteral("BildXnord.bmp"),
                                            QStringLiteral("100"));
    d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    d = BearbeitungOeffnen(u);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(Regler<QComboBox>(*d, "cboBild")->count(), 1);
    Regler<QComboBox>(*d, "cboBild")->setCurrentIndex(0);
    emit Regler<QComboBox>(*d, "cboBild")->activated(0);
    EXPECT_EQ(Regler<QLineEdit>(*d, "txtBildX")->text(), QStringLiteral("100"));
    EXPECT_EQ(Regler<QLineEdit>(*d, "txtBildF")->text(), QStringLiteral("1"));
    EXPECT_FALSE(u.Dok().Hintergrundbild().isNull());
    Regler<QLineEdit>(*d, "txtBildY")->setText(QStringLiteral("12,5"));
    // On the box: the check box is wider than its text.
    QTest::mouseClick(Regler<QCheckBox>(*d, "chkTransparent"), Qt::LeftButton, {},
                      QPoint(6, Regler<QCheckBox>(*d, "chkTransparent")->height() / 2));
    QTest::mouseClick(Regler<QPushButton>(*d, "cmdKarteAnzeigen"), Qt::LeftButton);
    EXPECT_TRUE(u.Dok().HintergrundTransparent());
    EXPECT_DOUBLE_EQ(u.Dok().HintergrundY(), 12.5);
    EXPECT_EQ(u.App->Einstellungsspeicher().Lesen(QStringLiteral("Editieren"), QStringLiteral("BildYnord.bmp")),
              QStringLiteral("12.5"));
    d->close();
    EXPECT_TRUE(u.Dok().Hintergrundbild().isNull());
}
