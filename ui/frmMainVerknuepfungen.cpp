// Main window: re-reading linked sources (values, flags, territories) on
// command and by the three refresh timers.

#include "ui/frmMain.h"

#include "application/clsApp.h"
#include "document/clsDokument.h"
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
    return ::VerknuepfungLesen(*dok, static_cast<Importart>(art), meldungen ? *meldungen : Anw.Meldung(),
                               &Status->Lauf());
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
        const Importauftrag link = AuftragVon(*dok, static_cast<Importart>(art));
        const int minuten = link.Intervall;
        const bool an = link.Aktualisieren;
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
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    const auto kind = static_cast<Importart>(art);
    if (t->interval() != kTakt) {
        const int minuten = AuftragVon(*dok, kind).Intervall;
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
    const QString quelle = AuftragVon(*dok, kind).Dateiname;
    // A file still being written waits for the next tick.
    Aktualisierungswaechter& w = m_waechter[art];
    if (!w.Bereit(quelle))
        return;
    // A broken source is told once, not at every period, until it reads again.
    Aktualisierungswaechter::Filter meldungen(w, Anw.Meldung());
    w.Vorher(quelle);
    const bool gelesen = VerknuepfungAktualisieren(*dok, kind, meldungen, &Status->Lauf());
    const bool geaendert = w.Nachher(quelle, gelesen);
    if (gelesen)
        Neuzeichnen();
    // Changed while it was read: read once more at the next tick.
    m_countdown[art] = geaendert ? 1 : m_countdownStart[art];
}
