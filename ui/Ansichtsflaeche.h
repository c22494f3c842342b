#pragma once
// The drawing surface of the main window: a persistent picture of the
// drawn document and a transient overlay on top of it (rubber bands, drag
// frames, previews, the shifted picture while the map is dragged by hand).
// Clearing the overlay shows the persistent picture again; nothing is
// redrawn for it.

#include "render/Haltemarken.h"

#include <QColor>
#include <QFont>
#include <QLine>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <vector>

class QPainter;
class QWheelEvent;

// The colour of a highlighted outline.
inline const QColor kHervorhebungsfarbe(200, 0, 160);
// The colour of the hatching and outline of a territory another planner edits.
inline const QColor kHaltefarbe(215, 60, 0);

// What the surface reports to the window.
class Mausempfaenger
{
public:
    virtual ~Mausempfaenger() = default;
    virtual void MausGedrueckt(int knopf, int umschalt, double x, double y) = 0;
    virtual void MausBewegt(int knopf, int umschalt, double x, double y) = 0;
    virtual void MausLosgelassen(int knopf, int umschalt, double x, double y) = 0;
    virtual void MausDoppelklick() = 0;
    virtual void MausRad(int delta, double x, double y) = 0;
};

struct Overlay
{
    std::vector<QRect> Rahmen; // dotted frames, corners included
    std::vector<QRect> Griffe; // solid grip boxes
    // The map dragged by hand: the picture inside `Ausschnitt` shifted by `Versatz`.
    bool Verschoben = false;
    QRect Ausschnitt;
    QPoint Versatz;
    // Preview of a dragged territory label, centred at `TextMitte`.
    QString Text;
    QFont Schrift;
    QPoint TextMitte;
    // Preview of a dragged flag standing at `FahnePunkt`.
    bool Fahne = false;
    QPoint FahnePunkt;

    bool Leer() const { return Rahmen.empty() && Griffe.empty() && !Verschoben && Text.isEmpty() && !Fahne; }
};

class Ansichtsflaeche : public QWidget
{
    Q_OBJECT
public:
    explicit Ansichtsflaeche(QWidget* eltern = nullptr);

    void SetzeEmpfaenger(Mausempfaenger* empfaenger) { m_empfaenger = empfaenger; }

    // The persistent picture; BildVorbereiten gives it the widget's size.
    QImage& Bild() { return m_bild; }
    const QImage& Bild() const { return m_bild; }
    void BildVorbereiten();
    // Shows what was drawn into the picture.
    void BildAnzeigen();

    const Overlay& AktuellesOverlay() const { return m_overlay; }
    // An outline drawn over the picture until it is replaced (a territory
    // chosen in a list); not part of the picture, so copies leave it out.
    void SetzeHervorhebung(std::vector<QLine> linien);
    const std::vector<QLine>& Hervorhebung() const { return m_hervorhebung; }
    // Territories other planners of a shared plan are editing: hatched, traced
    // and labelled with the holder's name over the picture (not part of it).
    void SetzeHaltemarken(std::vector<Haltemarke> marken);
    const std::vector<Haltemarke>& GezeigteHaltemarken() const { return m_haltemarken; }
    void SetzeOverlay(const Overlay& overlay);
    void OverlayLoeschen();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    Mausempfaenger* m_empfaenger = nullptr;
    QImage m_bild;
    Overlay m_overlay;
    std::vector<QLine> m_hervorhebung;
    std::vector<Haltemarke> m_haltemarken;
    void HaltemarkenZeichnen(QPainter& p) const;
};

// Mouse buttons and modifiers as the window's mouse handling counts them:
// left 1, right 2, middle 4; Shift 1, Ctrl 2, Alt 4.
int KnopfNummer(Qt::MouseButtons knoepfe);
int UmschaltNummer(Qt::KeyboardModifiers umschalt);
