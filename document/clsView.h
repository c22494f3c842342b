#pragma once
// The view state of a document: normal view or page layout, and the zoom
// of the page layout.

#include <QString>
#include <cstdint>

class clsView
{
public:
    static constexpr int32_t kNormal = 0;
    static constexpr int32_t kSeitenlayout = 1;
    static constexpr int kZoomMin = 5;
    static constexpr int kZoomMax = 200;

    int32_t Typ() const { return m_typ; }
    // 0 normal view, 1 page layout; other values are refused. The document
    // switches through clsDokument::AnsichtstypSetzen, which also sets up
    // the map views for the new view.
    void SetTyp(int32_t typ);

    // "Seite" (fit the page) or a percentage such as "75%".
    const QString& Zoom() const { return m_zoom; }
    // "Seite" in any case gives "Seite"; anything else counts by its numeric
    // value, limited to 5..200 and stored as "n%" ("abc" and "" give 5%).
    void SetZoom(const QString& zoom);
    // The zoom as a factor (0.75 for "75%"); 0 for "Seite".
    double ZoomFaktor() const;

private:
    int32_t m_typ = kNormal;
    QString m_zoom = QStringLiteral("Seite");
};
