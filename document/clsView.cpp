/*
 * Holds the view type and the zoom text; SetZoom brings any input to "Seite" or "n%", and
 * ZoomFaktor reads that back.
 */
#include "document/clsView.h"

#include "core/Zahlen.h"

#include <algorithm>

void clsView::SetTyp(int32_t typ)
{
    if (typ == kNormal || typ == kSeitenlayout)
        m_typ = typ;
}

void clsView::SetZoom(const QString& zoom)
{
    QString neu;
    if (zoom.trimmed().compare(QLatin1String("Seite"), Qt::CaseInsensitive) == 0) {
        neu = QStringLiteral("Seite");
    } else {
        // "250" is limited to 200 and stored as "200%".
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
