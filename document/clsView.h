#pragma once
// The view state of a document: normal view or page layout, and the zoom
// of the page layout.

#include <QString>
#include <cstdint>

class clsDokument;

class clsView
{
public:
    static constexpr int32_t kNormal = 0;
    static constexpr int32_t kSeitenlayout = 1;
    static constexpr int kZoomMin = 5;
    static constexpr int kZoomMax = 200;

    // The document may be null (a view on its own switches no map views).
    explicit clsView(clsDokument* dokument = nullptr)
        : m_dokument(dokument)
    {
    }

    int32_t Typ() const { return m_typ; }
    // 0 normal view, 1 page layout; other values are refused. Entering the
    // page layout takes over the settings of map view 1 into every page map
    // view with AutoEinstellungen and clears the active map view; the normal
    // view makes map view 1 active (both only while the document is active).
    void SetTyp(int32_t typ);

    // "Seite" (fit the page) or a percentage such as "75%".
    const QString& Zoom() const { return m_zoom; }
    // "Seite" in any case gives "Seite"; anything else counts by its numeric
    // value, limited to 5..200 and stored as "n%" ("abc" and "" give 5%).
    void SetZoom(const QString& zoom);
    // The zoom as a factor (0.75 for "75%"); 0 for "Seite".
    double ZoomFaktor() const;

private:
    clsDokument* m_dokument;
    int32_t m_typ = kNormal;
    QString m_zoom = QStringLiteral("Seite");
};
