/*
 * Turns stored edit records into readable text and filters them, and brings a past state of the
 * plan back into the document as a variant. PlanaenderungsartText maps a stored kind token to
 * translated text, and Verlaufsfilter::Passt checks one edit against the parts of the filter that
 * are set. StandAlsVarianteOeffnen runs in a fixed order: it gets the document's Plansitzung, then
 * reads the past plan through PlanNachStand (a store query, then parsing the text), then picks a
 * free name with StandVariantenname, and finally asks the document to add the variant. Each
 * failure goes to Meldungen and ends the chain with 0 or nullopt.
 */
#include "store/Planverlauf.h"

#include "core/Meldungen.h"
#include "document/Aenderung.h"
#include "document/clsDokument.h"
#include "files/Plantext.h"
#include "store/Plansitzung.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

} // namespace

QString PlanaenderungsartText(const QString& art)
{
    // QT_TRANSLATE_NOOP only marks each literal for extraction and leaves it as plain text. The
    // real translation happens in the loop below, under the same context "Planverlauf", so the two
    // contexts must stay equal.
    struct Wort
    {
        Aenderungsart Art;
        const char* Text;
    };
    static const Wort kWoerter[] = {
        {Aenderungsart::Alles, QT_TRANSLATE_NOOP("Planverlauf", "Allgemein")},
        {Aenderungsart::Gebietszuordnung, QT_TRANSLATE_NOOP("Planverlauf", "Zuordnung")},
        {Aenderungsart::Gebiet, QT_TRANSLATE_NOOP("Planverlauf", "Gebiet")},
        {Aenderungsart::Fahne, QT_TRANSLATE_NOOP("Planverlauf", "Fahnen")},
        {Aenderungsart::Kartenansicht, QT_TRANSLATE_NOOP("Planverlauf", "Kartenansicht")},
        {Aenderungsart::Text, QT_TRANSLATE_NOOP("Planverlauf", "Text")},
        {Aenderungsart::Seite, QT_TRANSLATE_NOOP("Planverlauf", "Seite")},
        {Aenderungsart::Daten, QT_TRANSLATE_NOOP("Planverlauf", "PLZ-Daten")},
        {Aenderungsart::Darstellung, QT_TRANSLATE_NOOP("Planverlauf", "Darstellung")},
        {Aenderungsart::Orte, QT_TRANSLATE_NOOP("Planverlauf", "Orte")},
        {Aenderungsart::Layer, QT_TRANSLATE_NOOP("Planverlauf", "Layer")},
        {Aenderungsart::Ebenen, QT_TRANSLATE_NOOP("Planverlauf", "Ebenen")},
        {Aenderungsart::Varianten, QT_TRANSLATE_NOOP("Planverlauf", "Varianten")},
    };
    // The stored string is compared with the token of each enum value in turn, and the first match
    // returns its translated word.
    for (const Wort& w : kWoerter) {
        if (art == AenderungsartToken(w.Art))
            return QCoreApplication::translate("Planverlauf", w.Text);
    }
    // These two kinds come from the store, not from Aenderungsart, so they are checked only after
    // the table finds no match.
    if (art == QLatin1String("angelegt"))
        return QCoreApplication::translate("Planverlauf", "Plan angelegt");
    if (art == QLatin1String("rueckgaengig"))
        return QCoreApplication::translate("Planverlauf", "Rückgängig");
    // An unknown token is returned untranslated, so the history still shows something for it.
    return art;
}

bool Verlaufsfilter::Passt(const Gespeicherteaenderung& a) const
{
    // When Gebiet is nonzero, the edit passes only if that number is in its list of touched
    // territories (a linear search).
    if (Gebiet != 0 && std::find(a.Gebiete.begin(), a.Gebiete.end(), Gebiet) == a.Gebiete.end())
        return false;
    if (!Wer.isEmpty() && a.Wer != Wer)
        return false;
    // Both bounds are inclusive: an edit made exactly at Von or Bis passes, because only a
    // strictly earlier or later time rejects it.
    if (Von.isValid() && a.Wann < Von)
        return false;
    if (Bis.isValid() && a.Wann > Bis)
        return false;
    return true;
}

QString StandVariantenname(const clsVarianten& varianten, qint64 stand, const QDateTime& wann)
{
    // The time is turned into local time before formatting, so the same state gets a different
    // name in another time zone.
    const QString name = QCoreApplication::translate("Planverlauf", "Stand %1 vom %2")
                             .arg(stand)
                             .arg(wann.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    if (varianten.NameFrei(name))
        return name;
    // Numbering starts at 2 because the name without a suffix counts as the first. The loop ends
    // only when NameFrei accepts a candidate.
    for (int n = 2;; ++n) {
        const QString weiterer = QStringLiteral("%1 (%2)").arg(name).arg(n);
        if (varianten.NameFrei(weiterer))
            return weiterer;
    }
}

std::optional<Gebietsplan> PlanNachStand(Plansitzung& sitzung, clsDokument& dok, qint64 stand, Meldungen& meldungen)
{
    Planabgleich& abgleich = sitzung.Abgleich();
    QString fehler;
    // The store is queried only while the session is connected. Otherwise frueher stays empty and
    // fehler stays empty too.
    const std::optional<Planstand> frueher = abgleich.Verbunden()
                                                 ? abgleich.Ablage().StandNach(abgleich.Plan(), stand, &fehler)
                                                 : std::nullopt;
    if (!frueher) {
        // A disconnected session, or a store failure that gave no text, is reported with the
        // connection message instead.
        if (fehler.isEmpty())
            fehler = QCoreApplication::translate("Planverlauf", "Die Verbindung zur Plan-Datenbank ist unterbrochen.");
        meldungen.Dateifehler(
            QCoreApplication::translate("Planverlauf", "Der Stand %1 des Plans konnte nicht gelesen werden:\n%2")
                .arg(stand)
                .arg(fehler));
        return std::nullopt;
    }
    Gebietsplan plan;
    // The past state's text is built for the session's countries and parsed with the document's
    // App. On failure, no message is added here; meldungen is handed to PlanAusText.
    if (!PlanAusText(dok.App(), frueher->Text(abgleich.Laender()).Ganz(), meldungen, plan))
        return std::nullopt;
    return plan;
}

int StandAlsVarianteOeffnen(clsDokument& dok, qint64 stand, const QDateTime& wann, Meldungen& meldungen)
{
    // A null session means the document has no store link. That is reported, and 0 is returned.
    Plansitzung* sitzung = Plansitzung::Von(dok);
    if (!sitzung) {
        meldungen.Dateifehler(QCoreApplication::translate(
            "Planverlauf", "Das Dokument ist mit keinem Plan einer Plan-Datenbank verbunden."));
        return 0;
    }
    std::optional<Gebietsplan> plan = PlanNachStand(*sitzung, dok, stand, meldungen);
    if (!plan)
        return 0;
    const QString name = StandVariantenname(dok.Varianten(), stand, wann);
    // The plan is moved into the document, so it must not be used after this call. A result of 0
    // counts as failure and gets the base-map message.
    const int nr = dok.VarianteAusPlanAnlegen(name, std::move(*plan));
    if (nr == 0)
        meldungen.Dateifehler(
            QCoreApplication::translate("Planverlauf",
                                        "Der Stand %1 passt nicht zur Grundkarte dieses Programms und kann nicht "
                                        "als Variante geöffnet werden.")
                .arg(stand));
    // On success this is the new variant's number, otherwise 0.
    return nr;
}
