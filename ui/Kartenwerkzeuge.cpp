/*
 * These are the main window's own map tools and the factory functions that create them. Toolbar
 * tools (magnifier, flags, text, measuring point, place names) stay on until they are ended. Drags
 * (page frame, hand, scale or legend box, flag, territory label) take the press, track the pointer
 * through the window's xc/yc against xd/yd, and act on release after ending themselves with
 * WerkzeugSetzen(nullptr) or WerkzeugBeenden. Each tool reaches the window through a frmMain
 * reference, and all document changes go through clsDokument calls such as LegendeVerschieben or
 * FahneVerschieben.
 */
#include "ui/Kartenwerkzeuge.h"

#include "core/Polygon.h"
#include "core/Zahlen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "territories/GebietsAnsichtKarte.h"
#include "territories/clsGebiete.h"
#include "ui/frmMain.h"

#include <QScrollBar>

namespace {

// The window's own tools reach its drawing and drag state, which dialogs do not see.
class Fensterwerkzeug : public Kartenwerkzeug
{
public:
    // This F hides Kartenwerkzeug::F so that derived tools see frmMain's members; both refer to
    // the same window.
    explicit Fensterwerkzeug(frmMain& f)
        : Kartenwerkzeug(f)
        , F(f)
    {
    }

protected:
    frmMain& F;
};

// ---------------------------------------------------------------- toolbar tools

// A tool that stays on until it is ended; the pointer shows the tooltips.
class Dauerwerkzeug : public Fensterwerkzeug
{
public:
    // name and tipp are kept as raw pointers, so they must outlive the tool; the subclasses pass
    // string literals.
    Dauerwerkzeug(frmMain& f, const char* name, const char* tipp)
        : Fensterwerkzeug(f)
        , m_name(name)
        , m_tipp(tipp)
    {
    }
    QString Name() const override { return QString::fromLatin1(m_name); }
    void Aktivieren() override
    {
        F.ZeigerSetzen(Zeiger::PfeilHoch);
        F.ToolTipp(QString::fromUtf8(m_tipp));
    }
    // Taking the press keeps it from reaching anything else; the subclasses do their work on
    // release.
    bool Gedrueckt(const Mausereignis&) override { return true; }
    bool Bewegt(const Mausereignis& m) override
    {
        F.Hover(m.x, m.y);
        return true;
    }
    bool Beenden() override
    {
        F.ZeigerSetzen(Zeiger::Pfeil);
        return true;
    }

private:
    const char* m_name;
    const char* m_tipp;
};

class Lupe : public Fensterwerkzeug
{
public:
    Lupe(frmMain& f, bool einmalig)
        : Fensterwerkzeug(f)
        , m_einmalig(einmalig)
    {
    }
    QString Name() const override
    {
        // For example, the one-off magnifier reports "LupeTmpAn" while a rectangle is being drawn
        // and "LupeTmp" otherwise.
        return (m_einmalig ? QStringLiteral("LupeTmp") : QStringLiteral("Lupe"))
               + (m_an ? QStringLiteral("An") : QString());
    }
    void Aktivieren() override
    {
        F.ZeigerSetzen(Zeiger::Lupe);
        if (!m_einmalig)
            F.ToolTipp(QStringLiteral("Lupe verwenden"));
    }
    bool Gedrueckt(const Mausereignis& m) override
    {
        // Outside the current map frame the magnifier stays armed.
        if (!m_an && F.ImAktivenRahmen(m.x, m.y, true)) {
            // m_an marks a rectangle in progress; from now on moves stretch it instead of
            // hovering.
            m_an = true;
            F.RechteckZeichnen();
        }
        return true;
    }
    bool Bewegt(const Mausereignis& m) override
    {
        if (m_an)
            F.RechteckZiehen(m.x, m.y);
        else if (!m_einmalig)
            F.Hover(m.x, m.y);
        return true;
    }
    bool Losgelassen(const Mausereignis& m) override
    {
        if (!m_an)
            return true;
        m_an = false;
        // The one-off magnifier hands the mouse back to no tool after one rectangle, while the
        // kept one stays active for the next.
        if (m_einmalig) {
            F.ZeigerSetzen(Zeiger::Pfeil);
            F.WerkzeugSetzen(nullptr);
        }
        F.LupeLoslassen(m.Knopf, m.x, m.y);
        return true;
    }
    bool Beenden() override
    {
        // A kept magnifier with an open rectangle only drops the rectangle and returns false, so
        // the window keeps it active. A second end, or ending the one-off magnifier, restores the
        // arrow.
        if (m_an && !m_einmalig) {
            m_an = false;
            return false;
        }
        F.ZeigerSetzen(Zeiger::Pfeil);
        return true;
    }

private:
    bool m_einmalig;
    bool m_an = false;
};

class Fahnenwerkzeug : public Dauerwerkzeug
{
public:
    explicit Fahnenwerkzeug(frmMain& f)
        : Dauerwerkzeug(f, "Fahne", "Fahnen stecken")
    {
    }
    bool MitKontextmenue() const override { return true; }
    void Aktivieren() override
    {
        // The tool shows the flags it sets.
        if (const clsKarte* k = F.Anw.ActiveKarte(); k && !k->FahnenAnzeigen() && F.Anw.ActiveDokument()) {
            F.Anw.ActiveDokument()->FahnenEinblenden(*k);
            F.Neuzeichnen();
        }
        Dauerwerkzeug::Aktivieren();
    }
    bool Losgelassen(const Mausereignis& m) override
    {
        // An existing flag is edited, otherwise a new one is set.
        if (F.Anw.ActiveKarte())
            F.FahnenBefehlBei(m.x, m.y, true);
        return true;
    }
};

class Textwerkzeug : public Dauerwerkzeug
{
public:
    explicit Textwerkzeug(frmMain& f)
        : Dauerwerkzeug(f, "Text", "Text einfügen")
    {
    }
    // Unlike the other toolbar tools, text placement swallows moves without hovering.
    bool Bewegt(const Mausereignis&) override { return true; }
    bool Losgelassen(const Mausereignis& m) override
    {
        F.TextPlatzieren(m.x, m.y);
        return true;
    }
};

class Messwerkzeug : public Dauerwerkzeug
{
public:
    explicit Messwerkzeug(frmMain& f)
        : Dauerwerkzeug(f, "Messpunkt", "Entfernungsmarker setzen")
    {
    }
    bool Losgelassen(const Mausereignis& m) override
    {
        F.MesspunktSetzen(m.x, m.y);
        return true;
    }
};

class Ortsbezeichnungswerkzeug : public Dauerwerkzeug
{
public:
    explicit Ortsbezeichnungswerkzeug(frmMain& f)
        : Dauerwerkzeug(f, "Ortsbezeichnungen", "Ortsbezeichnungen")
    {
    }
    bool Losgelassen(const Mausereignis& m) override
    {
        // In view-only mode, or without a map, the release is swallowed and nothing changes.
        if (F.NurAnzeige() || !F.Anw.ActiveKarte())
            return true;
        QString text;
        // FlaecheUnter also fills text, which is not used here; only an area number above zero
        // opens the editor.
        const int flaeche = F.FlaecheUnter(m.x, m.y, text);
        if (flaeche > 0)
            F.OrtsbezeichnungAendern(flaeche);
        return true;
    }
};

// ---------------------------------------------------------------- drags

// A drag started by a press; it ends with the release. Under "/Z" only
// the hand may move anything.
class Zug : public Fensterwerkzeug
{
public:
    using Fensterwerkzeug::Fensterwerkzeug;
    bool Gedrueckt(const Mausereignis&) override { return true; }
    bool Bewegt(const Mausereignis& m) override
    {
        if (!F.NurAnzeige())
            Ziehen(RundenInt(m.x), RundenInt(m.y));
        return true;
    }
    // Ending a drag clears its overlay and restores the arrow pointer.
    bool Beenden() override
    {
        F.ZeigerSetzen(Zeiger::Pfeil);
        F.picAnsicht->OverlayLoeschen();
        return true;
    }

protected:
    virtual void Ziehen(int x, int y) = 0;
    bool Verschoben() const { return F.xc() != F.xd() || F.yc() != F.yd(); }
};

class Seitenrahmen : public Zug
{
public:
    using Zug::Zug;
    QString Name() const override { return QStringLiteral("Verschieben"); }
    // This replaces Zug's ending, so the frame drag leaves the pointer and the overlay alone.
    bool Beenden() override { return true; }
    bool Losgelassen(const Mausereignis&) override
    {
        F.WerkzeugSetzen(nullptr);
        const double z = F.Anzeigezoom();
        if (!F.NurAnzeige() && Verschoben()) {
            // The pixel offset is divided by the zoom to get page units. At zoom 2, a drag of 50
            // by -20 pixels moves the frame by 25 and -10.
            F.RahmenVerschieben(RundenInt((F.xc() - F.xd()) / z), RundenInt((F.yc() - F.yd()) / z), F.Griff());
            F.Neuzeichnen();
            // Resetting xc/yc to xd/yd makes the next RahmenZeichnen draw with no offset.
            F.xc() = F.xd();
            F.yc() = F.yd();
            F.RahmenZeichnen(0, 0, 0);
        }
        if (F.Anw.ActiveKarte()) {
            // The scroll bars that Ziehen hid come back only when a map is active.
            F.scrH->show();
            F.scrV->show();
        }
        return true;
    }

protected:
    void Ziehen(int x, int y) override
    {
        F.scrH->hide();
        F.scrV->hide();
        F.KantenBegrenzen(x, y, F.xc(), F.yc());
        // The outline is drawn shifted by how far xc/yc stand from xd/yd.
        F.RahmenZeichnen(F.xc() - F.xd(), F.yc() - F.yd(), F.Griff());
    }
};

class Hand : public Zug
{
public:
    using Zug::Zug;
    QString Name() const override { return QStringLiteral("Verschieben2"); }
    bool Bewegt(const Mausereignis& m) override
    {
        // Panning changes no content: it works in the view-only mode too.
        Ziehen(RundenInt(m.x), RundenInt(m.y));
        return true;
    }
    bool Losgelassen(const Mausereignis& m) override
    {
        F.WerkzeugBeenden();
        F.HandLoslassen(RundenInt(m.x), RundenInt(m.y));
        return true;
    }

protected:
    void Ziehen(int x, int y) override
    {
        const clsKarte* karte = F.Anw.ActiveKarte();
        if (!karte)
            return;
        // The picture of the frame moves; it is drawn anew on release.
        const double z = F.Anzeigezoom();
        // The frame's pixel rectangle is clipped to the surface. With zoom 0.5, x1 -100, x2 900
        // and a 400-pixel-wide surface, it runs from 0 to 399; QRect takes the last pixel
        // inclusively, hence the -1.
        const int links = std::max(RundenInt(karte->x1() * z), 0);
        const int oben = std::max(RundenInt(karte->y1() * z), 0);
        const int rechts = std::min(RundenInt(karte->x2() * z), F.picAnsicht->width());
        const int unten = std::min(RundenInt(karte->y2() * z), F.picAnsicht->height());
        Overlay o;
        o.Verschoben = true;
        o.Ausschnitt = QRect(QPoint(links, oben), QPoint(rechts - 1, unten - 1));
        // The picture is shifted by the pointer's distance from xd/yd.
        o.Versatz = QPoint(x - F.xd(), y - F.yd());
        F.picAnsicht->SetzeOverlay(o);
    }
};

class Kasten : public Zug
{
public:
    Kasten(frmMain& f, bool massstab)
        : Zug(f)
        , m_massstab(massstab)
    {
    }
    QString Name() const override
    {
        return m_massstab ? QStringLiteral("VerschiebenMaßstab") : QStringLiteral("VerschiebenLegende");
    }
    bool Losgelassen(const Mausereignis&) override
    {
        frmMain& f = F;
        // Everything needed after WerkzeugBeenden is read into locals first, and afterwards only
        // those locals and f are used.
        const bool bewegt = Verschoben();
        const bool massstab = m_massstab;
        f.WerkzeugBeenden();
        const clsKarte* karte = f.Anw.ActiveKarte();
        if (f.NurAnzeige() || !karte)
            return true;
        // There are four outcomes. A moved scale box is moved in the document, and an unmoved one
        // does nothing. An unmoved legend box opens the "Legende" settings page, and a moved one
        // is moved.
        if (massstab) {
            if (bewegt) {
                f.Anw.ActiveDokument()->MassstabVerschieben(*karte, f.xc(), f.yc(), f.Anzeigezoom());
                f.Neuzeichnen();
            }
        } else if (!bewegt) {
            // A click on the legend opens its settings.
            if (f.Dialoge.Karteneinstellungen)
                f.Dialoge.Karteneinstellungen(QStringLiteral("Legende"));
        } else {
            f.Anw.ActiveDokument()->LegendeVerschieben(*karte, f.xc(), f.yc(), f.Anzeigezoom());
            f.Neuzeichnen();
        }
        return true;
    }

protected:
    void Ziehen(int x, int y) override
    {
        // The box follows the pointer without clipping; on release the document receives xc/yc
        // together with the zoom.
        F.xc() = x;
        F.yc() = y;
        if (const clsKarte* karte = F.Anw.ActiveKarte())
            F.KastenZeichnen(m_massstab ? karte->Massstabrechteck() : karte->Legendenrechteck(), x, y);
    }

private:
    bool m_massstab;
};

// Whether the pixel lies in the flag's own postal-code area. The area need
// not belong to a territory: flags stand in any area of the base map.
bool PunktInFahnenflaeche(const clsGrundkarte& grund, const GebietsAnsicht& ansicht, const Fahne& fa, double x,
                          double y)
{
    if (!ansicht.Gueltig() || !ansicht.ImRahmen(x, y))
        return false;
    const GebietsTransform t = ansicht.Transform();
    // Indices start at 1, so entry 0 of Flaechen is never tested.
    for (int i = 1; i <= grund.AnzahlFlaechen(); ++i) {
        const Flaeche& f = grund.Flaechen[static_cast<size_t>(i)];
        if (f.Landindex != fa.karteidx || f.PLZNummer() != fa.PLZ)
            continue;
        // A cheap bounding-box test in pixels comes first. Gy2 maps to the smaller pixel y, so y
        // must lie between Py(Gy2) and Py(Gy1).
        if (!(t.Px(f.Gx1) < x && x < t.Px(f.Gx2) && t.Py(f.Gy2) < y && y < t.Py(f.Gy1)))
            continue;
        // The point count is clamped to the range 0 to Punkte.size(). For example, AnzPunkte -3
        // gives 0, and 500 with 400 stored points gives 400.
        const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(f.AnzPunkte, 0)), f.Punkte.size());
        // The polygon test runs in map coordinates, converted from pixels by Mx and My.
        if (ImPolygon(f.Punkte.data(), n, t.Mx(x), t.My(y)))
            return true;
    }
    return false;
}

class Fahnenzieher : public Zug
{
public:
    Fahnenzieher(frmMain& f, int fahne, int fx, int fy)
        : Zug(f)
        , m_fahne(fahne)
        , m_fx(fx)
        , m_fy(fy)
    {
    }
    QString Name() const override { return QStringLiteral("FahneVerschieben"); }
    bool Losgelassen(const Mausereignis& m) override
    {
        frmMain& f = F;
        clsDokument* dok = f.Anw.ActiveDokument();
        // Whether the mouse moved is judged by the release point, not by the last accepted
        // position.
        const bool bewegt = RundenInt(m.x) != f.xd() || RundenInt(m.y) != f.yd();
        // The flag index is 1-based and must lie in 1 to Count. The flag is moved only if its
        // accepted position differs from where it started, at xd+fx and yd+fy.
        if (!f.NurAnzeige() && f.Anw.ActiveKarte() && m_fahne >= 1 && m_fahne <= dok->Fahnen().Count()
            && (f.xc() != f.xd() + m_fx || f.yc() != f.yd() + m_fy)) {
            // KartenPunkt turns the accepted surface position into the point that FahneVerschieben
            // receives.
            const QPoint p = f.KartenPunkt(f.xc(), f.yc());
            dok->FahneVerschieben(m_fahne, p.x(), p.y());
        }
        f.WerkzeugBeenden();
        // Released where it was pressed: the flag command opens instead.
        if (!bewegt && f.Edit().isEmpty())
            f.FahnenBefehlBei(m.x, m.y, false);
        else if (!f.NurAnzeige())
            f.Neuzeichnen();
        return true;
    }

protected:
    void Ziehen(int x, int y) override
    {
        clsDokument* dok = F.Anw.ActiveDokument();
        const clsKarte* karte = F.Anw.ActiveKarte();
        if (!karte || m_fahne < 1 || m_fahne > dok->Fahnen().Count())
            return;
        // fx and fy keep the flag at the same offset from the pointer as at the press.
        const int kx = x + m_fx;
        const int ky = y + m_fy;
        const Fahne& fahne = dok->Fahnen().Item(m_fahne);
        // A flag stays in its own postal-code area.
        if (PunktInFahnenflaeche(F.Anw.Grundkarte(), GebietsAnsichtAus(*karte, *dok, F.Anzeigezoom()), fahne, kx, ky)) {
            // Positions outside the area leave xc/yc at the last accepted point, so the flag stops
            // at the border of its area.
            F.FahneVorschau(kx, ky);
            F.xc() = kx;
            F.yc() = ky;
        }
    }

private:
    int m_fahne;
    int m_fx;
    int m_fy;
};

// Drags a territory label. `versatz` is how far the label stood from its
// point when it was picked up (one that gave way to another stands beside
// it): the point goes where the label is dropped.
class Beschriftung : public Zug
{
public:
    Beschriftung(frmMain& f, int label, QPointF versatz)
        : Zug(f)
        , m_label(label)
        , m_versatz(versatz)
    {
    }
    QString Name() const override { return QStringLiteral("Gebietsbezeichnungen"); }
    bool Losgelassen(const Mausereignis&) override
    {
        frmMain& f = F;
        const int label = m_label;
        const bool bewegt = Verschoben();
        f.WerkzeugBeenden();
        clsDokument* dok = f.Anw.ActiveDokument();
        const clsKarte* karte = f.Anw.ActiveKarte();
        if (f.NurAnzeige() || !karte)
            return true;
        if (bewegt) {
            // The drop offset is the drag distance plus versatz. With versatz (5, -3) and a drag
            // of 20 to the right, the label's point is shifted by (25, -3).
            dok->GebietsbezeichnungVerschieben(label, f.xc() - f.xd() + m_versatz.x(), f.yc() - f.yd() + m_versatz.y(),
                                               GebietsAnsichtAus(*karte, *dok, f.Anzeigezoom()));
            f.Neuzeichnen();
        } else if (Kartenwerkzeug* dialog = f.Dialogwerkzeug()) {
            dialog->GebietsbezeichnungGeklickt(label);
        } else if (f.Dialoge.Gebietseditor) {
            f.Dialoge.Gebietseditor(label);
        }
        return true;
    }

protected:
    void Ziehen(int x, int y) override
    {
        const clsKarte* karte = F.Anw.ActiveKarte();
        const clsDokument* dok = F.Anw.ActiveDokument();
        if (!karte || !dok)
            return;
        // The label stays over the map as drawn.
        const double z = F.Anzeigezoom();
        // The pointer is clamped to the drawn map. With zoom 1, Fit*F 0.5, x1 10, x0 20 and dX
        // 200, x stays between 20 and 120.
        const double s = karte->Fit() * karte->F();
        const double xmin = karte->x1() * z + karte->x0() * s * z;
        const double xmax = karte->x1() * z + (karte->x0() + dok->dX()) * s * z;
        const double ymin = karte->y1() * z + karte->y0() * s * z;
        const double ymax = karte->y1() * z + (karte->y0() + dok->dY()) * s * z;
        F.xc() = RundenInt(std::max(std::min<double>(x, xmax), xmin));
        F.yc() = RundenInt(std::max(std::min<double>(y, ymax), ymin));
        // The preview rounds versatz to whole pixels, while the release passes it on unrounded.
        F.BeschriftungVorschau(m_label, F.xc() - F.xd() + RundenInt(m_versatz.x()),
                               F.yc() - F.yd() + RundenInt(m_versatz.y()));
    }

private:
    int m_label;
    QPointF m_versatz;
};

} // namespace

std::unique_ptr<Kartenwerkzeug> Werkzeugleiste(frmMain& fenster, const QString& name)
{
    // Only these five names make a toolbar tool; any other name returns nullptr.
    if (name == QLatin1String("Lupe"))
        return std::make_unique<Lupe>(fenster, false);
    if (name == QLatin1String("Fahne"))
        return std::make_unique<Fahnenwerkzeug>(fenster);
    if (name == QLatin1String("Text"))
        return std::make_unique<Textwerkzeug>(fenster);
    if (name == QLatin1String("Messpunkt"))
        return std::make_unique<Messwerkzeug>(fenster);
    if (name == QLatin1String("Ortsbezeichnungen"))
        return std::make_unique<Ortsbezeichnungswerkzeug>(fenster);
    return nullptr;
}

std::unique_ptr<Kartenwerkzeug> TemporaereLupe(frmMain& fenster)
{
    // This is the one-off magnifier, which removes itself after a single rectangle.
    return std::make_unique<Lupe>(fenster, true);
}

std::unique_ptr<Kartenwerkzeug> Seitenrahmenzug(frmMain& fenster)
{
    return std::make_unique<Seitenrahmen>(fenster);
}

std::unique_ptr<Kartenwerkzeug> Handzug(frmMain& fenster)
{
    return std::make_unique<Hand>(fenster);
}

std::unique_ptr<Kartenwerkzeug> Kastenzug(frmMain& fenster, bool massstab)
{
    return std::make_unique<Kasten>(fenster, massstab);
}

std::unique_ptr<Kartenwerkzeug> Fahnenzug(frmMain& fenster, int fahne, int fx, int fy)
{
    return std::make_unique<Fahnenzieher>(fenster, fahne, fx, fy);
}

std::unique_ptr<Kartenwerkzeug> Beschriftungszug(frmMain& fenster, int label, QPointF versatz)
{
    return std::make_unique<Beschriftung>(fenster, label, versatz);
}
