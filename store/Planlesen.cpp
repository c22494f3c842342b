/*
 * Reads a plan once into a new document, turns a plan address into a short name, and checks a
 * database address for a password. PlanLesen reads the address, connects, loads the plan's state
 * and closes the connection. Only after that does it build the document from the state's text, so
 * the document is left with no session.
 */
#include "store/Planlesen.h"

#include "core/Meldungen.h"
#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "store/Planablage.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

clsDokument* PlanLesen(Programmumgebung& app, const QString& adresse, const QString& wer, Meldungen& meldungen)
{
    QString fehler;
    const std::optional<Planadresse> a = Planadresse::Lesen(adresse, &fehler);
    std::unique_ptr<Planablage> ablage = a ? Planablage::Oeffnen(a->Verbindung, wer, &fehler) : nullptr;
    Planstand stand;
    QStringList laender;
    // a is only dereferenced when ablage exists, and ablage only exists when a was read. Any
    // failure along the way leaves its message in fehler.
    if (!ablage || !ablage->Laden(a->Plan, stand, laender, nullptr, nullptr, &fehler)) {
        meldungen.Dateifehler(fehler);
        return nullptr;
    }
    // The connection is closed before the document is built, because nothing here keeps it.
    ablage.reset();
    clsDokument* dok = app.DokumentAnlegen(true, QString());
    if (!dok)
        return nullptr;
    if (!DokumentTextLesen(*dok, stand.Text(laender).Ganz(), meldungen)) {
        // A document whose text could not be read is removed again, so no half-built document
        // stays open.
        app.DokumentEntfernen(dok->Name());
        return nullptr;
    }
    dok->FilenameSetzen(a->Text());
    // The document's text matches the store, so it starts as unchanged.
    dok->SetGeaendert(false);
    return dok;
}

QString PlanOderDateiname(const QString& quelle)
{
    // No message is wanted here: any text that is not a plan address is returned as it stands.
    if (const std::optional<Planadresse> a = Planadresse::Lesen(quelle, nullptr))
        return a->Plan;
    return quelle;
}

bool AdresseOhneKennwort(const QString& adresse, QString* fehler)
{
    QUrl url(adresse);
    QUrlQuery abfrage(url);
    // A password can sit in the user part or in a "password" query item; only when both are absent
    // is the address accepted.
    if (url.password().isEmpty() && !abfrage.hasQueryItem(QStringLiteral("password")))
        return true;
    if (fehler) {
        url.setPassword(QString());
        abfrage.removeAllQueryItems(QStringLiteral("password"));
        // The message shows the address with both password forms removed, so it never repeats the
        // password.
        url.setQuery(abfrage);
        *fehler = QCoreApplication::translate("Planlesen",
                                              "Die Adresse \"%1\" enthält ein Kennwort. Kennwörter gehören in die "
                                              "Datei ~/.pgpass oder in eine Dienstdatei (pg_service.conf), nie in "
                                              "die Adresse.")
                      .arg(url.toString(QUrl::RemovePassword));
    }
    return false;
}
