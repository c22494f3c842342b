// Main window: re-reading linked sources (values, flags, territories) on
// command and by the three refresh timers.

#include "ui/frmMain.h"

#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "import/Import.h"
#include "ui/Statusfenster.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {

constexpr int kTakt = 10000; // ms between ticks after the first

}

bool frmMain::VerknuepfungLesen(int art, Meldungen* meldungen)
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return false;
    Meldungen& m = meldungen ? *meldungen : Anw.Meldung();
    if (art == 0) {
        const QString quelle = dok->Daten().Dateiname();
        if (quelle.isEmpty())
            return false;
        const bool ok = IstDokumentquelle(quelle) ? DatenAusDokumentLesen(*dok, quelle, m)
                                                  : DatenQuelleLesen(*dok, m).Erfolg;
        if (ok)
            dok->DatenNeuBerechnen();
        return ok;
    }
    if (art == 1) {
        const QString quelle = dok->FahnenAktDateiname;
        if (quelle.isEmpty())
            return false;
        if (IstDokumentquelle(quelle)) {
            if (!FahnenAusDokumentLesen(*dok, quelle, m))
                return false;
            dok->ZuordnungNeuBerechnen();
            return true;
        }
        return FahnenQuelleLesen(*dok, m).Erfolg;
    }
    const QString quelle = dok->GebieteAktDateiname;
    if (quelle.isEmpty())
        return false;
    if (IstDokumentquelle(quelle)) {
        if (!GebieteAusDokumentLesen(*dok, quelle, m))
            return false;
        dok->ZuordnungNeuBerechnen();
        return true;
    }
    return GebieteQuelleLesen(*dok, m).Erfolg;
}

void frmMain::AktualisierungenSetzen()
{
    const clsDokument* dok = Anw.ActiveDokument();
    QTimer* timer[3] = {timDaten, timFahnen, timGebiete};
    for (int art = 0; art < 3; ++art) {
        QTimer* t = timer[art];
        t->stop();
        if (!dok)
            continue;
        const int minuten = art == 0 ? dok->Daten().AktIntervall
                            : art == 1 ? dok->FahnenAktIntervall
                                       : dok->GebieteAktIntervall;
        const bool an = art == 0 ? dok->Daten().AutoAktualisieren
                        : art == 1 ? dok->FahnenAktualisieren
                                   : dok->GebieteAktualisieren;
        // The first tick comes after "period" milliseconds and starts the countdown.
        t->setInterval(std::max(minuten, 1));
        if (an)
            t->start();
    }
}

void frmMain::AktualisierungsTick(int art)
{
    QTimer* timer[3] = {timDaten, timFahnen, timGebiete};
    QTimer* t = timer[art];
    const clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    if (t->interval() != kTakt) {
        const int minuten = art == 0 ? dok->Daten().AktIntervall
                            : art == 1 ? dok->FahnenAktIntervall
                                       : dok->GebieteAktIntervall;
        m_countdown[art] = std::max(minuten, 1) * 6;
        m_countdownStart[art] = m_countdown[art];
        t->setInterval(kTakt);
        return;
    }
    if (m_countdown[art] >= 2) {
        --m_countdown[art];
        return;
    }
    // Not in the middle of a dialog, a drag or a long operation: the reading
    // waits for the next tick.
    if (QApplication::activeModalWidget() || QApplication::mouseButtons() != Qt::NoButton || Status->isVisible())
        return;
    const QString quelle = art == 0 ? dok->Daten().Dateiname()
                           : art == 1 ? dok->FahnenAktDateiname
                                      : dok->GebieteAktDateiname;
    // A file still being written waits for the next tick.
    Aktualisierungswaechter& w = m_waechter[art];
    if (!w.Bereit(quelle))
        return;
    // A broken source is told once, not at every period, until it reads again.
    Aktualisierungswaechter::Filter meldungen(w, Anw.Meldung());
    w.Vorher(quelle);
    const bool gelesen = VerknuepfungLesen(art, &meldungen);
    const bool geaendert = w.Nachher(quelle, gelesen);
    if (gelesen) {
        Anw.ActiveDokument()->Bearbeitet(tr("Verknüpfung aktualisiert"));
        Neuzeichnen();
    }
    // Changed while it was read: read once more at the next tick.
    m_countdown[art] = geaendert ? 1 : m_countdownStart[art];
}
