/*
 * Map view widget that shows a picture drawn elsewhere and paints the interactive marks over it.
 * The caller sizes the picture with BildVorbereiten, draws into it, and requests a repaint with
 * BildAnzeigen. Hold marks, highlighted lines and the overlay are separate state; each setter
 * repaints only when something changes, and paintEvent stacks them in a fixed order. Mouse and
 * wheel input goes to m_empfaenger, with buttons and modifier keys packed into small bit numbers.
 */
#include "ui/Ansichtsflaeche.h"

#include "render/QtZeichenflaeche.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

// Bit per button: left 1, right 2, middle 4, so left and right held together give 3.
int KnopfNummer(Qt::MouseButtons knoepfe)
{
    int n = 0;
    if (knoepfe & Qt::LeftButton)
        n |= 1;
    if (knoepfe & Qt::RightButton)
        n |= 2;
    if (knoepfe & Qt::MiddleButton)
        n |= 4;
    return n;
}

// Bit per modifier key: Shift 1, Ctrl 2, Alt 4, so Ctrl+Shift gives 3.
int UmschaltNummer(Qt::KeyboardModifiers umschalt)
{
    int n = 0;
    if (umschalt & Qt::ShiftModifier)
        n |= 1;
    if (umschalt & Qt::ControlModifier)
        n |= 2;
    if (umschalt & Qt::AltModifier)
        n |= 4;
    return n;
}

Ansichtsflaeche::Ansichtsflaeche(QWidget* eltern)
    : QWidget(eltern)
{
    // Tracking delivers moves without a pressed button, so MausBewegt also sees plain hovering
    // with knoepfe 0.
    setMouseTracking(true);
    // Safe because paintEvent first fills its whole area with white and then draws on top.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

void Ansichtsflaeche::BildVorbereiten()
{
    // Sizes of at least 1 keep the picture valid while the widget is still zero-sized; the picture
    // is only replaced when the size differs, and a replacement starts empty, so the caller must
    // draw it again afterwards.
    const QSize groesse(std::max(width(), 1), std::max(height(), 1));
    if (m_bild.size() != groesse)
        m_bild = QtZeichenflaeche::NeuesBild(groesse.width(), groesse.height());
}

void Ansichtsflaeche::BildAnzeigen()
{
    update();
}

void Ansichtsflaeche::SetzeOverlay(const Overlay& overlay)
{
    m_overlay = overlay;
    update();
}

void Ansichtsflaeche::SetzeHervorhebung(std::vector<QLine> linien)
{
    // Clearing an already empty list causes no repaint.
    if (linien.empty() && m_hervorhebung.empty())
        return;
    m_hervorhebung = std::move(linien);
    update();
}

void Ansichtsflaeche::OverlayLoeschen()
{
    if (m_overlay.Leer())
        return;
    m_overlay = Overlay{};
    update();
}

// Layers from bottom to top: picture, hold marks, highlighted lines, shifted section, text, flag,
// frames and handles; whatever is drawn later covers what was drawn before.
void Ansichtsflaeche::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.fillRect(e->rect(), Qt::white);
    if (!m_bild.isNull())
        p.drawImage(QPoint(0, 0), m_bild);
    HaltemarkenZeichnen(p);
    if (!m_hervorhebung.empty()) {
        // A light band under a dark line stands out on every territory colour.
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(255, 255, 255), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLines(m_hervorhebung.data(), static_cast<int>(m_hervorhebung.size()));
        p.setPen(QPen(kHervorhebungsfarbe, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLines(m_hervorhebung.data(), static_cast<int>(m_hervorhebung.size()));
        p.restore();
    }
    const Overlay& o = m_overlay;
    if (o.Verschoben) {
        // The frame less one pixel on each side shows the picture shifted.
        const QRect innen = o.Ausschnitt.adjusted(1, 1, -1, -1);
        p.save();
        p.setClipRect(innen);
        p.fillRect(innen, Qt::white);
        // Copies the inner rectangle of the picture and draws it Versatz pixels away, clipped to
        // that rectangle, so only the framed section appears moved.
        p.drawImage(innen.topLeft() + o.Versatz, m_bild, innen);
        p.restore();
    }
    if (!o.Text.isEmpty()) {
        p.setFont(o.Schrift);
        // Zero-sized rectangle at TextMitte together with AlignCenter and TextDontClip gives the
        // text's bounds centred on that point.
        const QRect r = p.fontMetrics().boundingRect(QRect(o.TextMitte, QSize(0, 0)),
                                                     Qt::AlignCenter | Qt::TextDontClip, o.Text);
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, o.Text);
        p.setCompositionMode(QPainter::CompositionMode_Difference);
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(-2, -1, 1, 0));
        // Resets to normal blending so the flag drawn next is not inverted.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (o.Fahne) {
        const QPoint f = o.FahnePunkt;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        // Pole 18 pixels above the point, pennant reaching 11 pixels to the right, and a small
        // open circle at the foot.
        p.drawLine(f, f + QPoint(0, -18));
        p.setBrush(QColor(255, 0, 0, 160));
        p.drawPolygon(QPolygon({f + QPoint(0, -18), f + QPoint(11, -14), f + QPoint(0, -10)}));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(f), 2.5, 2.5);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    if (!o.Rahmen.empty() || !o.Griffe.empty()) {
        // Inverted like the rubber bands of old: visible on any colour.
        p.setCompositionMode(QPainter::CompositionMode_Difference);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        for (const QRect& r : o.Rahmen)
            p.drawRect(r.normalized().adjusted(0, 0, -1, -1));
        p.setPen(QPen(Qt::white, 1, Qt::SolidLine));
        for (const QRect& r : o.Griffe)
            p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void Ansichtsflaeche::mousePressEvent(QMouseEvent* e)
{
    // Press and release pass button(), the single button that changed; a move passes buttons(),
    // every button held.
    if (m_empfaenger)
        m_empfaenger->MausGedrueckt(KnopfNummer(e->button()), UmschaltNummer(e->modifiers()), e->position().x(),
                                    e->position().y());
}

void Ansichtsflaeche::mouseMoveEvent(QMouseEvent* e)
{
    if (m_empfaenger)
        m_empfaenger->MausBewegt(KnopfNummer(e->buttons()), UmschaltNummer(e->modifiers()), e->position().x(),
                                 e->position().y());
}

void Ansichtsflaeche::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_empfaenger)
        m_empfaenger->MausLosgelassen(KnopfNummer(e->button()), UmschaltNummer(e->modifiers()), e->position().x(),
                                      e->position().y());
}

void Ansichtsflaeche::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Only the left button's double click is forwarded, and without a position.
    if (m_empfaenger && e->button() == Qt::LeftButton)
        m_empfaenger->MausDoppelklick();
}

void Ansichtsflaeche::wheelEvent(QWheelEvent* e)
{
    // Horizontal-only wheel turns are ignored, but the event is accepted either way, so it never
    // reaches the parent widget.
    if (m_empfaenger && e->angleDelta().y() != 0)
        m_empfaenger->MausRad(e->angleDelta().y(), e->position().x(), e->position().y());
    e->accept();
}

void Ansichtsflaeche::SetzeHaltemarken(std::vector<Haltemarke> marken)
{
    // As with the highlights, replacing nothing with nothing skips the repaint.
    if (marken.empty() && m_haltemarken.empty())
        return;
    m_haltemarken = std::move(marken);
    update();
}

void Ansichtsflaeche::HaltemarkenZeichnen(QPainter& p) const
{
    if (m_haltemarken.empty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Hatching leaves the territory's own colour visible between its lines.
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(kHaltefarbe, Qt::BDiagPattern));
    // All hatched areas are drawn first, so no mark's hatching covers another mark's outline or
    // label.
    for (const Haltemarke& m : m_haltemarken) {
        for (const QPolygon& f : m.Flaechen)
            p.drawPolygon(f);
    }
    p.setBrush(Qt::NoBrush);
    for (const Haltemarke& m : m_haltemarken) {
        if (m.Umriss.empty())
            continue;
        // White band five pixels wide under the three-pixel line in the hold colour, so the
        // outline stays visible on any fill.
        p.setPen(QPen(QColor(255, 255, 255), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLines(m.Umriss.data(), static_cast<int>(m.Umriss.size()));
        p.setPen(QPen(kHaltefarbe, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLines(m.Umriss.data(), static_cast<int>(m.Umriss.size()));
    }
    // The holder's name in a small box below the territory's label.
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSizeF(8.25);
    schrift.setBold(true);
    p.setFont(schrift);
    for (const Haltemarke& m : m_haltemarken) {
        // Box is 4 pixels wider and 2 pixels taller than the text on each side, its top at the
        // anchor, centred horizontally on the anchor's x.
        QRect r = p.fontMetrics().boundingRect(m.Text).adjusted(-4, -2, 4, 2);
        r.moveTop(m.Anker.y());
        r.moveLeft(m.Anker.x() - r.width() / 2);
        p.setPen(QPen(kHaltefarbe, 1));
        p.setBrush(QColor(255, 248, 225));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, m.Text);
    }
    p.restore();
}
