/*
 * Puts a flag control file into force on a document in one of two ways. SteuerdateiUebernehmen
 * makes it the flags' link source and re-applies every flag's memo. SteuerdateiLaden sets it and
 * reads the existing flag link again. Both detect an unreadable file by Steuerdatei() coming back
 * empty after SetSteuerdatei. Both report the edit and then ask about a legend.
 */
#include "import/Steuerdateiimport.h"
#include "document/Modellzugang.h"

#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include "import/Import.h"
#include "import/Importtexte.h"

#include <QDir>

bool SteuerdateiUebernehmen(clsDokument& dok, const QString& datei, Meldungen& meldungen)
{
    clsFahnen& fahnen = Modellzugang(dok).Fahnen();
    // The previous setting is kept so that a failed file can be undone.
    const QString vorher = fahnen.Steuerdatei();
    fahnen.SetSteuerdatei(datei);
    // The flags refuse an unreadable file by leaving the setting empty.
    if (fahnen.Steuerdatei().isEmpty()) {
        // The previous control file stays in force.
        fahnen.SetSteuerdatei(vorher);
        meldungen.Dateifehler(
            QCoreApplication::translate("Import", "Die Steuerdatei \"%1\" konnte nicht gelesen werden.")
                .arg(ImportPfad(datei)));
        return false;
    }
    FahnenquelleSetzen(dok, datei);
    // Each flag stores its own memo again, so its texts, colours and symbols are derived anew
    // under the new control file.
    for (int i = 1; i <= fahnen.Count(); ++i)
        fahnen.LetMemo(i, QString(fahnen.Item(i).MEMO));
    // The edit is recorded before the legend question, so it stands whatever the user answers.
    dok.Bearbeitet(QCoreApplication::translate("Import", "Steuerdatei"));
    LegendeAusSteuerdateiAnbieten(dok, meldungen);
    return true;
}

bool SteuerdateiLaden(clsDokument& dok, const QString& datei, Meldungen& meldungen, Importfortschritt* fortschritt)
{
    Modellzugang(dok).Fahnen().SetSteuerdatei(datei);
    // Unlike SteuerdateiUebernehmen, this does not restore the previous setting on failure.
    if (dok.Fahnen().Steuerdatei().isEmpty()) {
        meldungen.Dateifehler(
            QCoreApplication::translate("Import", "Fehler: Die Steuerdatei \"%1\" konnte nicht gelesen werden.")
                .arg(QDir::toNativeSeparators(datei)));
        return false;
    }
    // The existing flag link is read again under the new settings, with progress and cancel
    // through fortschritt.
    VerknuepfungLesen(dok, Importart::Fahnen, meldungen, fortschritt);
    dok.Bearbeitet(QCoreApplication::translate("Import", "Steuerdatei laden"));
    LegendeAusSteuerdateiAnbieten(dok, meldungen);
    return true;
}

void LegendeAusSteuerdateiAnbieten(clsDokument& dok, Meldungen& meldungen)
{
    const QString frage =
        QCoreApplication::translate("Import", "Sie haben zur Bearbeitung und Aktualisierung von Fahnen ")
        + QCoreApplication::translate("Import", "eine Steuerdatei mit benutzerdefinierten Einstellungen ausgewählt.")
        + QStringLiteral("\r\n\r\n")
        + QCoreApplication::translate("Import",
                                      "Möchten Sie jetzt zu diesen Einstellungen eine passende Legende erstellen?");
    if (meldungen.Zeigen(frage, Einstellungen::Anwendungstitel(), MeldungKnoepfe::JaNein, MeldungSymbol::Frage)
        == MeldungAntwort::Ja)
        dok.LegAutoErstellen();
}
