#include "document/clsView.h"

#include "core/Zahlen.h"
#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"

#include <algorithm>

void clsView::SetTyp(int32_t typ)
{
    if ((typ != kNormal && typ != kSeitenlayout) || typ == m_typ)
        return;
    m_typ = typ;
    if (!m_dokument)
        return;
    Programmumgebung& app = m_dokument->App();
    // Only the active document decides the active map view; switching the
    // view of another document (e.g. while reading it) must not touch it.
    const bool aktiv = app.ActiveDokument() == m_dokument;
    const clsKarten& karten = m_dokument->Karten();
    if (typ == kSeitenlayout) {
        if (aktiv)
            app.SetActiveKarte(nullptr);
        for (int i = 2; i <= karten.Count(); ++i) {
            const clsKarte* k = karten.Item(i);
            if (k->AutoEinstellungen())
                m_dokument->AutoEinstellungenUebernehmen(*k);
        }
    } else if (aktiv) {
        app.SetActiveKarte(karten.Item(1));
    }
}

void clsView::SetZoom(const QString& zoom)
{
    QString neu;
    if (zoom.trimmed().compare(QLatin1String("Seite"), Qt::CaseInsensitive) == 0) {
        neu = QStringLiteral("Seite");
    } else {
        const double prozent = std::clamp(NumWert(zoom), double(kZoomMin), double(kZoomMax));
        neu = QStringLiteral("%1%").arg(RundenInt(prozent));
    }
    if (neu != m_zoom)
        m_zoom = neu;
}

double clsView::ZoomFaktor() const
{
    if (m_zoom == QLatin1String("Seite"))
        return 0.0;
    return NumWert(m_zoom) / 100.0;
}
