// Pictures of every tab of the settings dialogs for the documentation: runs
// only when MAPORA_BILDER names the folder to write them to.

#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "map/clsLayern.h"
#include "ui/Einstellungsbefehle.h"
#include "ui/Tipps.h"
#include "ui/frmDetails.h"
#include "ui/frmMain.h"
#include "ui/frmOptionen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

TEST(Dialogbilder, AlleRegister)
{
    const QString ordner = qEnvironmentVariable("MAPORA_BILDER");
    if (ordner.isEmpty())
        GTEST_SKIP() << "MAPORA_BILDER is not set";
    // The shipped base map and template, with a layer and some values.
    GeskriptetMeldungen meldung;
    clsApp app(QStringLiteral(MAPORA_SHARE_DIR), meldung);
    frmMain f(app);
    EinstellungsbefehleAnbinden(f);
    f.resize(1200, 800);
    f.show();
    ASSERT_TRUE(f.DokumentErsetzen(true, QString(), false));
    clsDokument& dok = *app.ActiveDokument();
    // Folders of a user's own, not those of the build.
    QTemporaryDir tmp;
    const QDir benutzer(tmp.filePath(QStringLiteral("Mapora")));
    for (const char* o : {"Dokumente", "Layer", "Vorlagen", "Daten"})
        ASSERT_TRUE(benutzer.mkpath(QLatin1String(o)));
    app.Options().SetDokumentverzeichnis(benutzer.filePath(QStringLiteral("Dokumente")));
    app.Options().SetLayerverzeichnis(benutzer.filePath(QStringLiteral("Layer")));
    app.Options().SetVorlagenverzeichnis(benutzer.filePath(QStringLiteral("Vorlagen")));
    app.Options().SetDatenverzeichnis(benutzer.filePath(QStringLiteral("Daten")));
    const QString layer = benutzer.filePath(QStringLiteral("Layer/Bundeslaender.vkl"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MAPORA_SHARE_DIR "/Layer/Bundeslaender.vkl"), layer));
    dok.Layern().Add(layer, meldung);
    for (int plz = 10115; plz < 99999; plz += 997)
        dok.Daten().SetzeZelle(1, plz, plz / 100, 1);
    dok.DatenNeuBerechnen();
    dok.LegAutoBereiche();

    frmDetails d(f);
    d.show();
    for (const QString& r : frmDetails::Registernamen()) {
        d.RegisterWaehlen(r);
        QTest::qWait(50);
        EXPECT_TRUE(d.grab().save(QDir(ordner).filePath(QStringLiteral("karteneinstellungen-%1.png").arg(r.toLower()))));
    }
    d.reject();
    frmOptionen o(app, QStringLiteral("Allgemein"));
    o.show();
    for (const QString& r : frmOptionen::Registernamen()) {
        o.RegisterWaehlen(r);
        QTest::qWait(50);
        EXPECT_TRUE(o.grab().save(QDir(ordner).filePath(QStringLiteral("einstellungen-%1.png").arg(r.toLower()))));
    }
}

TEST(Dialogbilder, Startfenster)
{
    const QString ordner = qEnvironmentVariable("MAPORA_BILDER");
    if (ordner.isEmpty())
        GTEST_SKIP() << "MAPORA_BILDER is not set";
    // The window as the program opens it on a desktop screen: the shipped
    // map and standard template, the first tip.
    GeskriptetMeldungen meldung;
    clsApp app(QStringLiteral(MAPORA_SHARE_DIR), meldung);
    frmMain f(app);
    Tippfenster* tipps = TippsAnbinden(f);
    f.resize(1600, 1000);
    f.show();
    tipps->StartTippsZeigen();
    ASSERT_TRUE(f.DokumentErsetzen(true, QString(), false));
    QTest::qWait(100);
    EXPECT_TRUE(f.grab().save(QDir(ordner).filePath(QStringLiteral("fenster-start.png"))));
}
