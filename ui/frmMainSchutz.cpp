// Main window: the user's work kept safe. A lock file beside each document
// opened for editing, the question before saving over a file another program
// has written, and the recovery copies of a changed document, offered again
// after a program that did not end normally.

#include "ui/frmMain.h"

#include "application/Prozesse.h"
#include "application/Wiederherstellung.h"
#include "application/clsApp.h"
#include "core/Dateipruefung.h"
#include "core/Einstellungen.h"
#include "core/clsOptions.h"
#include "document/clsDokument.h"
#include "ui/frmWiederherstellung.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

// Two names of the same file (the file may not exist yet).
bool SelbeDatei(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo ia(a);
    const QFileInfo ib(b);
    const QString ka = ia.canonicalFilePath();
    const QString kb = ib.canonicalFilePath();
    if (!ka.isEmpty() && !kb.isEmpty())
        return ka == kb;
    return ia.absoluteFilePath() == ib.absoluteFilePath();
}

} // namespace

void frmMain::SchutzEinschalten(const QString& wiederherstellungsordner)
{
    m_schutz = true;
    if (!wiederherstellungsordner.isEmpty() && !m_wiederherstellung) {
        m_wiederherstellung = std::make_unique<Wiederherstellung>(wiederherstellungsordner);
        if (!m_wiederherstellung->SitzungBeginnen())
            Anw.Meldung().Dateifehler(
                tr("Der Ordner für Wiederherstellungsdaten (%1) kann nicht angelegt werden. Bei einem Absturz "
                   "können ungespeicherte Änderungen nicht wiederhergestellt werden.")
                    .arg(QDir::toNativeSeparators(wiederherstellungsordner)));
    }
    OptionenUebernommen();
}

void frmMain::OptionenUebernommen()
{
    const int minuten = Anw.Options().WiederherstellungMinuten;
    if (!m_wiederherstellung || minuten <= 0) {
        timWiederherstellung->stop();
        return;
    }
    const int takt = minuten * 60 * 1000;
    // A changed interval counts from now; an unchanged one keeps its rhythm.
    if (!timWiederherstellung->isActive() || timWiederherstellung->interval() != takt)
        timWiederherstellung->start(takt);
}

void frmMain::WiederherstellungsTick()
{
    const clsDokument* dok = Anw.ActiveDokument();
    if (!m_wiederherstellung || !dok || !dok->Geaendert())
        return;
    // A write that failed last time is told once, not at every interval, until one succeeds again.
    const QString fehler = m_wiederherstellung->Fehler();
    if (!fehler.isEmpty() && fehler != m_gemeldeterFehler)
        Anw.Meldung().Dateifehler(tr("Die Wiederherstellungsdaten konnten nicht geschrieben werden:")
                                  + QLatin1Char('\n') + fehler);
    m_gemeldeterFehler = fehler;
    m_wiederherstellung->KopieSchreiben(*dok);
}

void frmMain::WiederherstellungAnbieten()
{
    if (!m_wiederherstellung)
        return;
    std::vector<Wiederherstellungskopie> kopien = m_wiederherstellung->Verwaiste(Anw.Meldung());
    if (kopien.empty())
        return;
    frmWiederherstellung dialog(kopien, this);
    dialog.exec();
    switch (dialog.Ergebnis()) {
    case frmWiederherstellung::Wahl::Wiederherstellen:
        KopieWiederherstellen(kopien[static_cast<size_t>(dialog.Gewaehlt())]);
        break;
    case frmWiederherstellung::Wahl::Verwerfen:
        for (const Wiederherstellungskopie& k : kopien)
            Wiederherstellung::Verwerfen(k);
        break;
    case frmWiederherstellung::Wahl::Spaeter:
        break;
    }
}

bool frmMain::KopieWiederherstellen(const Wiederherstellungskopie& kopie)
{
    if (!AenderungenSichern())
        return false;
    WerkzeugBeenden();
    Dokumentzugang zugang;
    if (!kopie.Datei.isEmpty() && !ZugangHolen(kopie.Datei, zugang, kopie.Prozess))
        return false;
    clsDokument* dok = Wiederherstellung::Wiederherstellen(Anw, kopie, Anw.Meldung());
    if (!dok)
        return false;
    DokumentAbgeben(Anw.ActiveDokument());
    ZugangUebernehmen(std::move(zugang), kopie.Datei);
    dok->Activate();
    AktualisierungenSetzen();
    m_hervorgehoben = 0;
    m_weitereHervorgehoben.clear();
    m_umriss.clear();
    emit DokumentGewechselt();
    Neuzeichnen();
    // The restored work is in a copy of this program before the old copy goes.
    if (m_wiederherstellung) {
        m_wiederherstellung->KopieSchreiben(*dok);
        m_wiederherstellung->Warten();
        if (m_wiederherstellung->Fehler().isEmpty())
            Wiederherstellung::Verwerfen(kopie);
    } else {
        Wiederherstellung::Verwerfen(kopie);
    }
    return true;
}

bool frmMain::ZugangHolen(const QString& datei, Dokumentzugang& zugang, qint64 eigeneKopie)
{
    // Started without file commands (/Y, /Z), the window never saves: it
    // holds no lock. A plan of the shared store is no file to lock.
    if (!m_schutz || m_optionen.DateiGesperrt || IstAdresse(datei))
        return true;
    if (SelbeDatei(datei, m_dokumentdatei)) {
        zugang.Behalten = true;
        return true;
    }
    zugang.Sperre = std::make_unique<Dokumentsperre>();
    const Sperrergebnis ergebnis = zugang.Sperre->Sperren(datei);
    switch (ergebnis) {
    case Sperrergebnis::Gesperrt:
    case Sperrergebnis::OhneSperre:
        return true;
    case Sperrergebnis::Uebernommen: {
        // Taken over from this program, or from the one whose copy is being
        // restored, there is nobody to tell about.
        const Sperrinhaber& alt = zugang.Sperre->Inhaber();
        const bool selbst = alt.Rechner == Rechnername()
                            && (alt.Prozess == EigenerProzess() || (eigeneKopie != 0 && alt.Prozess == eigeneKopie));
        if (!selbst)
            Anw.Meldung().Zeigen(zugang.Sperre->Hinweis(ergebnis), Einstellungen::Anwendungstitel(), MeldungKnoepfe::Ok,
                                 MeldungSymbol::Information);
        return true;
    }
    case Sperrergebnis::FremdGesperrt:
        break;
    }
    const Sperrantwort antwort = Dialoge.Sperrfrage ? Dialoge.Sperrfrage(zugang.Sperre->Hinweis(ergebnis))
                                                    : Sperrantwort::Abbrechen;
    if (antwort == Sperrantwort::Abbrechen)
        return false;
    zugang.Schreibgeschuetzt = antwort == Sperrantwort::Schreibgeschuetzt;
    return true;
}

void frmMain::ZugangUebernehmen(Dokumentzugang zugang, const QString& datei)
{
    if (!zugang.Behalten) {
        // The lock of the document shown so far goes now that the next one is open.
        m_sperre = std::move(zugang.Sperre);
        m_schreibgeschuetzt = zugang.Schreibgeschuetzt;
    }
    m_dokumentdatei = IstAdresse(datei) ? QString() : datei;
    m_dateistand = m_schutz && !m_dokumentdatei.isEmpty() ? Dateistand::Von(datei) : Dateistand();
}

void frmMain::DokumentAbgeben(clsDokument* dok)
{
    if (!dok)
        return;
    if (dok == m_beobachtet)
        DokumentBeobachten(nullptr);
    if (m_wiederherstellung)
        m_wiederherstellung->KopieEntfernen(*dok);
    dok->CClose();
}

bool frmMain::DokumentSchreiben(clsDokument& dok, const QString& datei)
{
    const bool selbe = SelbeDatei(datei, m_dokumentdatei);
    if (m_schutz) {
        const QString name = QLatin1Char('"') + QDir::toNativeSeparators(datei) + QLatin1Char('"');
        Sperrinhaber inhaber;
        if (selbe && m_dateistand.Abweichend(datei)) {
            const QString text =
                tr("%1 wurde seit dem Öffnen von einem anderen Programm geändert. Wenn Sie speichern, gehen diese "
                   "Änderungen verloren.\n\nMöchten Sie die Datei trotzdem überschreiben?")
                    .arg(name);
            if (Anw.Meldung().Zeigen(text, Einstellungen::Anwendungstitel(), MeldungKnoepfe::JaNeinVorgabeNein,
                                     MeldungSymbol::Warnung)
                != MeldungAntwort::Ja)
                return false;
        } else if (!selbe && SperreLesen(Sperrdatei(datei), inhaber) && SperreGilt(inhaber)) {
            const QString text =
                tr("%1 wird von %2 auf %3 bearbeitet.\n\nMöchten Sie die Datei trotzdem überschreiben?")
                    .arg(name, inhaber.Benutzer, inhaber.Rechner);
            if (Anw.Meldung().Zeigen(text, Einstellungen::Anwendungstitel(), MeldungKnoepfe::JaNeinVorgabeNein,
                                     MeldungSymbol::Warnung)
                != MeldungAntwort::Ja)
                return false;
        }
    }
    // A plan of the shared store stays on its plan: the file is a copy of
    // it, and the document keeps its address and its changed mark.
    const QString adresse = IstAdresse(dok.Filename()) ? dok.Filename() : QString();
    const bool warGeaendert = dok.Geaendert();
    if (!Dateidienste.Speichern(dok, datei))
        return false;
    if (!adresse.isEmpty()) {
        dok.FilenameSetzen(adresse);
        if (warGeaendert && !dok.Geaendert())
            dok.SetGeaendert(true);
        return true;
    }
    if (m_schutz) {
        if (!selbe) {
            // Saved under another name: the lock moves to the new file.
            auto sperre = std::make_unique<Dokumentsperre>();
            sperre->Sperren(datei);
            m_sperre = std::move(sperre);
        }
        m_dokumentdatei = datei;
        m_dateistand = Dateistand::Von(datei);
    }
    if (m_wiederherstellung)
        m_wiederherstellung->KopieEntfernen(dok);
    return true;
}
