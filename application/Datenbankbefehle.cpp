/*
 * Runs the two windowless database modes. Setting up checks its one argument, turns it into a
 * connection string, creates or upgrades the schema, and then enters the base map's areas only
 * when nkarte.dat lies in the program folder. Uploading checks the plan address before starting
 * the application, so a bad address costs no map load. It then opens the document and hands it to
 * Plansitzung::Hochladen. Both modes call app.Quit before returning from a started application.
 */
#include "application/Datenbankbefehle.h"

#include "application/Befehlszeilenausgabe.h"
#include "application/Prozesse.h"
#include "application/clsApp.h"
#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "document/clsDokument.h"
#include "store/Grundkartenflaechen.h"
#include "store/Pgverbindung.h"
#include "store/Planablage.h"
#include "store/Planlesen.h"
#include "store/Plansitzung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The connection of an address for setting up: a plan part is dropped.
std::optional<QString> Verbindung(const QString& adresse, QString* fehler)
{
    // Only a database address gets past here; a plain file path is rejected with its own message.
    if (!Planadresse::Ist(adresse)) {
        *fehler = QCoreApplication::translate(
                      "Befehlszeile", "\"%1\" ist keine Adresse einer Datenbank (postgresql://server/datenbank).")
                      .arg(adresse);
        return std::nullopt;
    }
    if (!AdresseOhneKennwort(adresse, fehler))
        return std::nullopt;
    // Lesen gets no error pointer, so a failed parse is silent and the address is used unchanged.
    // When it succeeds, only its connection part is kept, which drops any plan part.
    if (const std::optional<Planadresse> a = Planadresse::Lesen(adresse, nullptr))
        return a->Verbindung;
    return adresse;
}

} // namespace

int BefehlszeilenDatenbankEinrichten(const QString& programmordner, const QStringList& argumente, Meldungen& meldungen,
                                     std::unique_ptr<Einstellungen> einstellungen, const Ausgabezeile& ausgabe)
{
    if (argumente.size() != 1) {
        meldungen.Dateifehler(
            QCoreApplication::translate(
                "Befehlszeile", "Nach --datenbank-einrichten folgt genau eine Adresse (postgresql://server/datenbank), "
                                "hier sind es %1 Angaben.")
                .arg(argumente.size()));
        return 1;
    }
    QString fehler;
    const std::optional<QString> verbindung = Verbindung(argumente.front(), &fehler);
    int version = 0;
    // The message in fehler comes from Verbindung or from Einrichten, whichever failed, and both
    // are reported under the same heading.
    if (!verbindung || !Planablage::Einrichten(*verbindung, &fehler, &version)) {
        meldungen.Dateifehler(
            QCoreApplication::translate("Befehlszeile", "Die Datenbank konnte nicht eingerichtet werden:\n%1")
                .arg(fehler));
        return 1;
    }
    if (ausgabe)
        ausgabe(QCoreApplication::translate("Befehlszeile",
                                            "Die Datenbank ist für Mapora eingerichtet (Schema-Version %1).")
                    .arg(version));

    // The base map's areas for the views, when this program has one.
    if (!QFile::exists(QDir(programmordner).filePath(QStringLiteral("nkarte.dat")))) {
        // The schema is already set up at this point, so a missing base map still counts as
        // success and returns 0.
        if (ausgabe)
            ausgabe(QCoreApplication::translate("Befehlszeile",
                                                "Ohne Grundkarte im Programmordner kommen ihre Flächen mit dem ersten "
                                                "hochgeladenen Plan in die Datenbank."));
        return 0;
    }
    clsApp app(programmordner, meldungen, std::move(einstellungen));
    // The map must both load and be whole before any areas are written.
    if (!app.KarteLadenWennNoetig() || !app.KarteHeil())
        return 1;
    std::unique_ptr<Pgverbindung> db = Pgverbindung::Verbinden(*verbindung, QStringLiteral("Mapora"), &fehler);
    // A failed connection and an empty result from GrundkarteEintragen both become -1. A count of
    // 0 means nothing new was entered, so it prints nothing but still succeeds.
    const int neu = db ? GrundkarteEintragen(*db, app, &fehler).value_or(-1) : -1;
    // The application is quit before the outcome is reported, whether the entry succeeded or
    // failed.
    app.Quit();
    if (neu < 0) {
        meldungen.Dateifehler(fehler);
        return 1;
    }
    if (ausgabe && neu > 0)
        ausgabe(
            QCoreApplication::translate("Befehlszeile", "%1 Postleitzahlgebiete der Grundkarte eingetragen.").arg(neu));
    return 0;
}

int BefehlszeilenInDatenbank(const QString& programmordner, const QStringList& argumente, Meldungen& meldungen,
                             std::unique_ptr<Einstellungen> einstellungen, const Ausgabezeile& ausgabe)
{
    if (argumente.size() != 2) {
        meldungen.Dateifehler(
            QCoreApplication::translate("Befehlszeile",
                                        "Nach --in-datenbank folgen die Diagrammdatei und die Adresse des neuen "
                                        "Plans (postgresql://server/datenbank?plan=Name), hier sind es %1 "
                                        "Angaben. Ein Name mit Leerzeichen gehört in Anführungszeichen.")
                .arg(argumente.size()));
        return 1;
    }
    const QString& adresse = argumente[1];
    QString fehler;
    if (!AdresseOhneKennwort(adresse, &fehler) || !Planadresse::Lesen(adresse, &fehler)) {
        meldungen.Dateifehler(fehler);
        return 1;
    }
    clsApp app(programmordner, meldungen, std::move(einstellungen));
    clsDokument* dok = nullptr;
    // A database address as the first argument is passed on as given, while a file path is made
    // absolute. Any nonzero status from opening is returned unchanged.
    if (const int status = BefehlszeilenDokumentOeffnen(
            app, Planadresse::Ist(argumente[0]) ? argumente[0] : QFileInfo(argumente[0]).absoluteFilePath(), meldungen,
            dok))
        return status;
    Plansitzung* sitzung = Plansitzung::Hochladen(*dok, adresse, Benutzername(), meldungen);
    if (sitzung && ausgabe)
        ausgabe(QCoreApplication::translate("Befehlszeile", "Der Plan ist in der Datenbank: %1")
                    .arg(sitzung->Adresse().Text()));
    // The document is marked unchanged whether or not the upload succeeded.
    dok->SetGeaendert(false);
    app.Quit();
    // A null session means the upload failed, so the mode returns 1.
    return sitzung ? 0 : 1;
}
