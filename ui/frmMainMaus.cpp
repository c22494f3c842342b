// Main window: the mouse. Tools, drags and rubber bands, hover
// information, the hand-off of map clicks to tool dialogs, and the
// selection frames of the page layout.

#include "ui/frmMain.h"

#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "core/Zahlformat.h"
#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "map/clsOrte.h"
#include "render/QtZeichenflaeche.h"
#include "render/Skalierung.h"
#include "territories/GebietsAnsichtKarte.h"
#include "territories/clsGebiete.h"
#include "ui/Symbole.h"
#include "ui/Werkzeugdialog.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QScrollBar>
#include <QToolTip>
#include <cmath>

namespace {

const QString kLupe = QStringLiteral("Lupe");
const QString kLupeAn = QStringLiteral("LupeAn");
const QString kLupeTmp = QStringLiteral("LupeTmp");
const QString kLupeTmpAn = QStringLiteral("LupeTmpAn");
const QString kFahne = QStringLiteral("Fahne");
const QString kText = QStringLiteral("Text");
const QString kMesspunkt = QStringLiteral("Messpunkt");
const QString kOrtsbezeichnungen = QStringLiteral("Ortsbezeichnungen");
const QString kVerschieben = QStringLiteral("Verschieben");
const QString kVerschieben2 = QStringLiteral("Verschieben2");
const QString kVerschiebenLegende = QStringLiteral("VerschiebenLegende");
const QString kVerschiebenMassstab = QStringLiteral("VerschiebenMaßstab");
const QString kFahneVerschieben = QStringLiteral("FahneVerschieben");
const QString kGebietsbezeichnungen = QStringLiteral("Gebietsbezeichnungen");
const QString kBearbeitenAuswaehlen = QStringLiteral("BearbeitenAuswählen");
const QString kBearbeitenZiehen = QStringLiteral("BearbeitenZiehen");
const QString kKarteBearbeiten = QStringLiteral("Karte"); // Edit of the map maintenance tool

enum ZeigerArt { kPfeil = 0, kPfeilHoch = 1, kZeigerLupe = 2, kZeigerHand = 3 };

}

// ---------------------------------------------------------------- helpers

void frmMain::ZeigerSetzen(int zeiger)
{
    const QString ordner = Anw.Programmordner();
    switch (zeiger) {
    case kPfeilHoch:
        picAnsicht->setCursor(Mauszeiger(Zeiger::PfeilHoch, ordner));
        break;
    case kZeigerLupe:
        picAnsicht->setCursor(Mauszeiger(Zeiger::Lupe, ordner));
        break;
    case kZeigerHand:
        picAnsicht->setCursor(Mauszeiger(Zeiger::Hand, ordner));
        break;
    default:
        picAnsicht->unsetCursor();
        break;
    }
}

bool frmMain::ImAktivenRahmen(double x, double y, bool streng) const
{
    const clsKarte* k = Anw.ActiveKarte();
    if (!k)
        return false;
    const double z = m_anzeigezoom;
    if (streng)
        return k->x1 * z < x && x < k->x2 * z && k->y1 * z < y && y < k->y2 * z;
    return k->x1 * z <= x && x <= k->x2 * z && k->y1 * z <= y && y <= k->y2 * z;
}

int frmMain::FlaecheUnter(double x, double y, QString& text) const
{
    const clsDokument* dok = Anw.ActiveDokument();
    const clsKarte* k = Anw.ActiveKarte();
    text.clear();
    if (!dok || !k)
        return 0;
    return dok->Gebiete().GebietFinden(GebietsAnsichtAus(*k, *dok, m_anzeigezoom), x, y, text, false);
}

int frmMain::FahneUnter(double x, double y, QString& text) const
{
    clsDokument* dok = Anw.ActiveDokument();
    clsKarte* k = Anw.ActiveKarte();
    text.clear();
    if (!dok || !k || !Fahnen.Finden)
        return 0;
    return Fahnen.Finden(*dok, *k, m_anzeigezoom, x, y, text);
}

QPoint frmMain::KartenPunkt(double x, double y) const
{
    return ScaleXY(*Anw.ActiveDokument(), *Anw.ActiveKarte(), x, y, m_anzeigezoom);
}

// ---------------------------------------------------------------- tools

void frmMain::WerkzeugStarten(const QString& werkzeug)
{
    if (m_werkzeug == werkzeug) {
        WerkzeugBeenden();
        return;
    }
    WerkzeugBeenden();
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    m_werkzeug = werkzeug;
    ZeigerSetzen(werkzeug == kLupe ? kZeigerLupe : kPfeilHoch);
    KnoepfeAktualisieren();
    if (werkzeug == kLupe) {
        Tipp(QStringLiteral("Lupe verwenden"));
    } else if (werkzeug == kFahne) {
        if (clsKarte* k = Anw.ActiveKarte(); k && !k->FahnenAnzeigen) {
            k->FahnenAnzeigen = true;
            dok->Bearbeitet(tr("Fahnen anzeigen"));
            Neuzeichnen();
        }
        Tipp(QStringLiteral("Fahnen stecken"));
    } else if (werkzeug == kText) {
        Tipp(QStringLiteral("Text einfügen"));
    } else if (werkzeug == kMesspunkt) {
        Tipp(QStringLiteral("Entfernungsmarker setzen"));
    } else if (werkzeug == kOrtsbezeichnungen) {
        Tipp(QStringLiteral("Ortsbezeichnungen"));
    }
}

void frmMain::WerkzeugBeenden()
{
    const QString w = m_werkzeug;
    if (w == kLupeAn) {
        m_werkzeug = kLupe;
    } else if (w == kLupe || w == kFahne || w == kOrtsbezeichnungen || w == kText || w == kMesspunkt) {
        m_werkzeug.clear();
        ZeigerSetzen(kPfeil);
    } else if (w == kLupeTmpAn || w == kLupeTmp) {
        m_werkzeug.clear();
        ZeigerSetzen(kPfeil);
    } else if (w == kVerschieben || w == kBearbeitenAuswaehlen || w == kBearbeitenZiehen) {
        m_werkzeug.clear();
    } else if (w == kVerschieben2 || w == kVerschiebenLegende || w == kVerschiebenMassstab
               || w == kGebietsbezeichnungen || w == kFahneVerschieben) {
        m_werkzeug.clear();
        ZeigerSetzen(kPfeil);
        picAnsicht->OverlayLoeschen();
    }
    if (Edit == QLatin1String("GebieteAn"))
        Edit = QStringLiteral("Gebiete");
    const clsDokument* dok = Anw.ActiveDokument();
    const bool auswahl = Anw.ActiveKarte() || Anw.ActiveText();
    if (!dok || dok->View().Typ() == clsView::kNormal || !auswahl)
        picAnsicht->OverlayLoeschen();
    else
        RahmenZeichnen(0, 0, 0);
    if (m_befehle.contains(QStringLiteral("Knopf:Lupe")))
        KnoepfeAktualisieren();
}

// ---------------------------------------------------------------- page layout

int frmMain::RahmenFinden(int x, int y)
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok || dok->View().Typ() == clsView::kNormal || (x == -1 && y == -1)) {
        Anw.SetActiveKarte(nullptr);
        Anw.SetActiveText(nullptr);
        scrH->hide();
        scrV->hide();
        return 0;
    }
    Anw.SetActiveKarte(nullptr);
    Anw.SetActiveText(nullptr);
    const double z = m_anzeigezoom;
    int griff = 0;
    for (int i = dok->Texte().Count(); i >= 1 && griff == 0; --i) {
        clsText* t = dok->Texte().Item(i);
        const QRectF r(QPointF(t->x1 * z, t->y1 * z), QPointF(t->x2 * z, t->y2 * z));
        if (r.normalized().contains(QPointF(x, y))) {
            Anw.SetActiveText(t);
            griff = 6;
        }
    }
    for (int i = dok->Karten().Count(); i >= 2 && griff == 0; --i) {
        clsKarte* k = dok->Karten().Item(i);
        const double x1 = k->x1 * z, y1 = k->y1 * z, x2 = k->x2 * z, y2 = k->y2 * z;
        auto nah = [x, y](double ex, double ey) { return std::abs(ex - x) < 5 && std::abs(ey - y) < 5; };
        if (nah(x1, y1))
            griff = 1;
        else if (nah(x2, y1))
            griff = 2;
        else if (nah(x2, y2))
            griff = 3;
        else if (nah(x1, y2))
            griff = 4;
        else if (QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().contains(QPointF(x, y)))
            griff = 5;
        if (griff) {
            Anw.SetActiveKarte(k);
            Scroll();
        }
    }
    if (griff)
        RahmenZeichnen(0, 0, griff);
    else
        picAnsicht->OverlayLoeschen();
    MenuesAktualisieren();
    return griff;
}

void frmMain::RahmenZeichnen(int dx, int dy, int griff)
{
    Overlay o;
    const double z = m_anzeigezoom;
    if (clsText* t = Anw.ActiveText()) {
        const QRect r(QPoint(RundenInt(t->x1 * z) + dx, RundenInt(t->y1 * z) + dy),
                      QPoint(RundenInt(t->x2 * z) + dx - 1, RundenInt(t->y2 * z) + dy - 1));
        o.Rahmen.push_back(r);
        picAnsicht->SetzeOverlay(o);
        return;
    }
    clsKarte* k = Anw.ActiveKarte();
    if (!k) {
        picAnsicht->OverlayLoeschen();
        return;
    }
    if (m_werkzeug == kVerschiebenLegende || m_werkzeug == kVerschiebenMassstab) {
        const Pixelrechteck& r = m_werkzeug == kVerschiebenLegende ? k->Legendenrechteck() : k->Massstabrechteck();
        const int b = r.x2 - r.x1;
        const int h = r.y2 - r.y1;
        o.Rahmen.push_back(QRect(dx - b / 2, dy - h / 2, b + 1, h + 1));
        picAnsicht->SetzeOverlay(o);
        return;
    }
    int links = RundenInt(k->x1 * z), oben = RundenInt(k->y1 * z);
    int rechts = RundenInt(k->x2 * z), unten = RundenInt(k->y2 * z);
    if (griff == 1 || griff == 4 || griff == 5)
        links += dx;
    if (griff == 2 || griff == 3 || griff == 5)
        rechts += dx;
    if (griff == 1 || griff == 2 || griff == 5)
        oben += dy;
    if (griff == 3 || griff == 4 || griff == 5)
        unten += dy;
    if (rechts < links)
        std::swap(links, rechts);
    if (unten < oben)
        std::swap(oben, unten);
    o.Rahmen.push_back(QRect(QPoint(links, oben), QPoint(rechts, unten)));
    for (const QPoint& e : {QPoint(links, oben), QPoint(rechts, oben), QPoint(rechts, unten), QPoint(links, unten)})
        o.Griffe.push_back(QRect(e.x() - 3, e.y() - 3, 7, 7));
    picAnsicht->SetzeOverlay(o);
}

void frmMain::KantenBegrenzen(int x, int y, int& xc, int& yc) const
{
    const double z = m_anzeigezoom;
    const int breite = picAnsicht->width();
    const int hoehe = picAnsicht->height();
    double links = 0, rechts = 0, oben = 0, unten = 0;
    if (const clsText* t = Anw.ActiveText()) {
        links = t->x1 * z;
        rechts = t->x2 * z;
        oben = t->y1 * z;
        unten = t->y2 * z;
    } else if (const clsKarte* k = Anw.ActiveKarte()) {
        const bool linkeKante = m_griff == 1 || m_griff == 4;
        const bool obereKante = m_griff == 1 || m_griff == 2;
        links = (m_griff == 5 || linkeKante) ? k->x1 * z : k->x2 * z;
        rechts = (m_griff == 5 || !linkeKante) ? k->x2 * z : k->x1 * z;
        oben = (m_griff == 5 || obereKante) ? k->y1 * z : k->y2 * z;
        unten = (m_griff == 5 || !obereKante) ? k->y2 * z : k->y1 * z;
    } else {
        xc = x;
        yc = y;
        return;
    }
    // The moving edges stay on the surface.
    const double xMin = m_xd - links;
    const double xMax = breite - (rechts - m_xd);
    const double yMin = m_yd - oben;
    const double yMax = hoehe - (unten - m_yd);
    xc = RundenInt(std::max(std::min<double>(x, xMax), xMin));
    yc = RundenInt(std::max(std::min<double>(y, yMax), yMin));
}

void frmMain::RahmenVerschieben(int dx, int dy, int griff)
{
    if (griff == 6) {
        if (clsText* t = Anw.ActiveText()) {
            t->x1 += dx;
            t->x2 += dx;
            t->y1 += dy;
            t->y2 += dy;
        }
        return;
    }
    clsKarte* k = Anw.ActiveKarte();
    if (!k)
        return;
    if (griff == 1 || griff == 4 || griff == 5)
        k->x1 += dx;
    if (griff == 2 || griff == 3 || griff == 5)
        k->x2 += dx;
    if (griff == 1 || griff == 2 || griff == 5)
        k->y1 += dy;
    if (griff == 3 || griff == 4 || griff == 5)
        k->y2 += dy;
    if (k->x2 < k->x1)
        std::swap(k->x1, k->x2);
    if (k->x2 == k->x1)
        k->x2 += 1;
    if (k->y2 < k->y1)
        std::swap(k->y1, k->y2);
    if (k->y2 == k->y1)
        k->y2 += 1;
}

// ---------------------------------------------------------------- previews

void frmMain::RechteckZeichnen()
{
    Overlay o;
    o.Rahmen.push_back(QRect(QPoint(m_xd, m_yd), QPoint(m_xc, m_yc)).normalized());
    picAnsicht->SetzeOverlay(o);
}

void frmMain::FahneVorschau(int x, int y)
{
    Overlay o;
    o.Fahne = true;
    o.FahnePunkt = QPoint(x, y);
    picAnsicht->SetzeOverlay(o);
}

void frmMain::BeschriftungVorschau(int dx, int dy)
{
    clsDokument* dok = Anw.ActiveDokument();
    clsKarte* k = Anw.ActiveKarte();
    if (!dok || !k || m_gebietsLabel < 1 || m_gebietsLabel > dok->Gebiete().Count())
        return;
    const clsGebiet* g = dok->Gebiete().Item(m_gebietsLabel);
    const Skalierung s = Skalieren(Zielgeraet{}, *dok, *k, m_anzeigezoom);
    Overlay o;
    o.Text = GebietsbezeichnungText(*dok, *k, m_gebietsLabel);
    Schriftangabe schrift;
    schrift.Name = k->GebieteFont.Name;
    schrift.Groesse = std::max(k->GebieteFont.Size * m_anzeigezoom, 1.0);
    schrift.Fett = k->GebieteFont.Bold;
    schrift.Kursiv = k->GebieteFont.Italic;
    o.Schrift = SchriftAusAngabe(schrift);
    o.TextMitte = s.Punkt(g->X, g->Y) + QPoint(dx, dy);
    picAnsicht->SetzeOverlay(o);
}

// ---------------------------------------------------------------- press

void frmMain::MausGedrueckt(int knopf, int umschalt, double x, double y)
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    m_xd = m_xc = RundenInt(x);
    m_yd = m_yc = RundenInt(y);
    clsKarte* vorher = Anw.ActiveKarte();
    const bool layout = dok->View().Typ() == clsView::kSeitenlayout;
    m_griff = 0;
    if (layout)
        m_griff = RahmenFinden(m_xd, m_yd);
    clsKarte* karte = Anw.ActiveKarte();
    // The content of a page map answers only once the map is selected.
    const bool warAktiv = vorher && vorher == karte;

    if (Edit == QLatin1String("Gebiete") && m_werkzeug.isEmpty() && karte && ImAktivenRahmen(x, y, true)) {
        double lx = x, ly = y;
        if (dok->Gebiete().GebietsbezeichnungFinden(GebietsAnsichtAus(*karte, *dok, m_anzeigezoom), lx, ly) == 0) {
            Edit = QStringLiteral("GebieteAn");
            RechteckZeichnen();
            return;
        }
    }
    if (m_werkzeug.isEmpty() && Edit.isEmpty() && umschalt == 1 && karte) {
        m_werkzeug = kLupeTmp;
        ZeigerSetzen(kZeigerLupe);
    }
    if (m_werkzeug == kLupe || m_werkzeug == kLupeTmp) {
        if (ImAktivenRahmen(x, y, true)) {
            m_werkzeug += QStringLiteral("An");
            RechteckZeichnen();
        }
        return;
    }
    if (dok->EditModus && Edit == kKarteBearbeiten) {
        // Map maintenance: a press on a point of the edited object picks it up.
        if (m_werkzeug.isEmpty())
            m_werkzeug = kBearbeitenAuswaehlen;
        if (m_werkzeug == kBearbeitenAuswaehlen && knopf == 1 && m_werkzeugdialog
            && m_werkzeugdialog->KartenpunktFinden(x, y) >= 0) {
            m_werkzeug = kBearbeitenZiehen;
            QApplication::beep();
        }
        return;
    }
    if (!m_werkzeug.isEmpty() || dok->EditModus)
        return;

    if (layout && knopf == 1 && Edit.isEmpty() && !(warAktiv && m_griff == 5)) {
        if (m_griff == 0) {
            WerkzeugBeenden();
        } else {
            RahmenZeichnen(0, 0, m_griff);
            m_werkzeug = kVerschieben;
        }
        return;
    }
    if (knopf != 1 || umschalt != 0 || !karte)
        return;
    // A press on the legend or the scale bar picks it up at its handle.
    const auto aufnehmen = [&](bool gezeigt, bool (clsKarte::*finden)(int32_t&, int32_t&) const, auto werkzeug) {
        int32_t lx = m_xd;
        int32_t ly = m_yd;
        if (!gezeigt || !(karte->*finden)(lx, ly))
            return false;
        m_xd = m_xc = lx;
        m_yd = m_yc = ly;
        QCursor::setPos(picAnsicht->mapToGlobal(QPoint(lx, ly)));
        m_werkzeug = werkzeug;
        RahmenZeichnen(m_xd, m_yd, 0);
        return true;
    };
    if (aufnehmen(karte->LegendeAnzeigen || karte->LegendeAnzeigenIndividuell, &clsKarte::LegendeFinden,
                  kVerschiebenLegende)
        || aufnehmen(karte->MassstabAnzeigen, &clsKarte::MassstabFinden, kVerschiebenMassstab))
        return;
    if (Edit.isEmpty()) {
        QString text;
        const int fahne = FahneUnter(x, y, text);
        if (fahne > 0 && Fahnen.XY) {
            m_fahne = fahne;
            const QPoint anker = Fahnen.XY(*dok, *karte, fahne, m_anzeigezoom);
            m_fx = anker.x() - m_xd;
            m_fy = anker.y() - m_yd;
            lblFaehnchen->hide();
            m_xc = anker.x();
            m_yc = anker.y();
            FahneVorschau(m_xc, m_yc);
            m_werkzeug = kFahneVerschieben;
            return;
        }
    }
    double bx = x, by = y;
    const int label = dok->Gebiete().GebietsbezeichnungFinden(GebietsAnsichtAus(*karte, *dok, m_anzeigezoom), bx, by);
    if (label > 0) {
        m_gebietsLabel = label;
        m_xd = m_xc = RundenInt(bx);
        m_yd = m_yc = RundenInt(by);
        QCursor::setPos(picAnsicht->mapToGlobal(QPoint(m_xd, m_yd)));
        BeschriftungVorschau(0, 0);
        m_werkzeug = kGebietsbezeichnungen;
        return;
    }
    if (karte->F > 1 && Edit.isEmpty()) {
        ZeigerSetzen(kZeigerHand);
        m_werkzeug = kVerschieben2;
    }
}

// ---------------------------------------------------------------- move

void frmMain::Hover(double x, double y)
{
    clsDokument* dok = Anw.ActiveDokument();
    QString fahnenText;
    const int fahne = FahneUnter(x, y, fahnenText);
    if (fahne > 0 && fahne <= dok->Fahnen().Count() && !dok->Fahnen().Item(fahne).MEMO.isEmpty())
        fahnenText += QStringLiteral("\r\n") + tr("(Mausklick für weitere Infos)");
    if (fahne > 0 && !fahnenText.isEmpty()) {
        lblFaehnchen->setText(QString(fahnenText).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        lblFaehnchen->adjustSize();
        const QPoint p = picAnsicht->mapTo(picRahmen, QPoint(RundenInt(x), RundenInt(y)));
        lblFaehnchen->move(p.x() + 10, p.y() - 5 - lblFaehnchen->height());
        lblFaehnchen->show();
        lblFaehnchen->raise();
    } else {
        lblFaehnchen->hide();
    }
    // The legend lies over the map: its areas have no tooltip there.
    clsKarte* karte = Anw.ActiveKarte();
    int32_t lx = RundenInt(x);
    int32_t ly = RundenInt(y);
    if (karte && (karte->LegendeAnzeigen || karte->LegendeAnzeigenIndividuell) && karte->LegendeFinden(lx, ly)) {
        if (QToolTip::isVisible())
            QToolTip::hideText();
        return;
    }
    QString text;
    const int flaeche = FlaecheUnter(x, y, text);
    if (flaeche > 0 && !text.isEmpty()) {
        if (dok->EntfAnzeigen) {
            const QPoint p = KartenPunkt(x, y);
            const double km = std::hypot(p.x() - dok->EntfPx, p.y() - dok->EntfPy) / 17.8;
            text += QStringLiteral(" (") + WertFormat(km, 0) + QStringLiteral(" km)");
        }
        const Flaeche& fl = Anw.Grundkarte().Flaechen[static_cast<size_t>(flaeche)];
        const int32_t einwohner = Anw.Grundkarte().Einwohner(fl.Landindex, fl.PLZNummer());
        if (einwohner >= 0)
            text += QLatin1Char('\n') + tr("%1 Einwohner").arg(WertFormat(einwohner, 0));
        picAnsicht->setToolTip(text);
        if (QToolTip::isVisible())
            QToolTip::showText(picAnsicht->mapToGlobal(QPoint(RundenInt(x), RundenInt(y))), text, picAnsicht);
    }
}

void frmMain::MausBewegt(int, int, double x, double y)
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    const int ix = RundenInt(x);
    const int iy = RundenInt(y);
    if (ix == m_mx && iy == m_my)
        return;
    m_mx = ix;
    m_my = iy;
    picAnsicht->setToolTip(QString());
    clsKarte* karte = Anw.ActiveKarte();
    const double z = m_anzeigezoom;

    if (Edit == QLatin1String("GebieteAn") || m_werkzeug == kLupeAn || m_werkzeug == kLupeTmpAn) {
        if (karte) {
            m_xc = RundenInt(std::max(std::min<double>(x, karte->x2 * z - 2), karte->x1 * z + 1));
            m_yc = RundenInt(std::max(std::min<double>(y, karte->y2 * z - 2), karte->y1 * z + 1));
            RechteckZeichnen();
        }
        return;
    }
    const QString& w = m_werkzeug;
    if (w == kBearbeitenZiehen) {
        Overlay o;
        o.Rahmen.push_back(QRect(ix - 3, iy - 3, 7, 7));
        picAnsicht->SetzeOverlay(o);
        return;
    }
    if ((w.isEmpty() || w == kFahne || w == kOrtsbezeichnungen || w == kMesspunkt || w == kLupe
         || w == kBearbeitenAuswaehlen)
        && karte) {
        Hover(x, y);
        return;
    }
    if (m_optionen.NurAnzeige && w != kVerschieben2)
        return;
    if (w == kVerschieben) {
        scrH->hide();
        scrV->hide();
        KantenBegrenzen(ix, iy, m_xc, m_yc);
        RahmenZeichnen(m_xc - m_xd, m_yc - m_yd, m_griff);
    } else if (w == kGebietsbezeichnungen && karte) {
        const double s = Fit(*karte) * karte->F;
        const double xmin = karte->x1 * z + karte->x0 * s * z;
        const double xmax = karte->x1 * z + (karte->x0 + Anw.dX) * s * z;
        const double ymin = karte->y1 * z + karte->y0 * s * z;
        const double ymax = karte->y1 * z + (karte->y0 + Anw.dY) * s * z;
        m_xc = RundenInt(std::max(std::min<double>(x, xmax), xmin));
        m_yc = RundenInt(std::max(std::min<double>(y, ymax), ymin));
        BeschriftungVorschau(m_xc - m_xd, m_yc - m_yd);
    } else if (w == kFahneVerschieben && karte) {
        const int kx = ix + m_fx;
        const int ky = iy + m_fy;
        QString text;
        const int flaeche = FlaecheUnter(kx, ky, text);
        if (flaeche > 0 && m_fahne >= 1 && m_fahne <= dok->Fahnen().Count()) {
            const Flaeche& fl = Anw.Grundkarte().Flaechen[static_cast<size_t>(flaeche)];
            const Fahne& f = dok->Fahnen().Item(m_fahne);
            // A flag stays in its own postal-code area.
            if (fl.Landindex == f.karteidx && fl.PLZNummer() == f.PLZ) {
                FahneVorschau(kx, ky);
                m_xc = kx;
                m_yc = ky;
            }
        }
    } else if (w == kVerschieben2 && karte) {
        const int links = std::max(RundenInt(karte->x1 * z), 0);
        const int oben = std::max(RundenInt(karte->y1 * z), 0);
        const int rechts = std::min(RundenInt(karte->x2 * z), picAnsicht->width());
        const int unten = std::min(RundenInt(karte->y2 * z), picAnsicht->height());
        Overlay o;
        o.Verschoben = true;
        o.Ausschnitt = QRect(QPoint(links, oben), QPoint(rechts - 1, unten - 1));
        o.Versatz = QPoint(ix - m_xd, iy - m_yd);
        picAnsicht->SetzeOverlay(o);
    } else if (w == kVerschiebenLegende || w == kVerschiebenMassstab) {
        m_xc = ix;
        m_yc = iy;
        RahmenZeichnen(m_xc, m_yc, 0);
    }
}

// ---------------------------------------------------------------- release

void frmMain::LupeLoslassen(int knopf, double x, double y)
{
    clsDokument* dok = Anw.ActiveDokument();
    clsKarte* k = Anw.ActiveKarte();
    picAnsicht->OverlayLoeschen();
    const bool temporaer = m_werkzeug == kLupeTmpAn;
    m_werkzeug = temporaer ? QString() : kLupe;
    if (temporaer)
        ZeigerSetzen(kPfeil);
    if (!dok || !k)
        return;
    const double z = m_anzeigezoom;
    x = std::max(std::min(x, k->x2 * z - 2), k->x1 * z + 1);
    y = std::max(std::min(y, k->y2 * z - 2), k->y1 * z + 1);
    if (std::abs(x - m_xd) < 2 || std::abs(y - m_yd) < 2) {
        if (knopf == 1)
            ZoomUm(k, x, y, true);
        else
            ZoomUm(k, x, y, false);
        return;
    }
    if (knopf != 1)
        return;
    const double fit = Fit(*k);
    if (fit <= 0)
        return;
    const double W = k->x2 - k->x1;
    const double H = k->y2 - k->y1;
    const double r = std::min(W / std::abs(x - m_xd), H / std::abs(y - m_yd)) * z;
    if (r * Anw.dX * k->F * fit < 320000 && r * Anw.dY * k->F * fit < 320000) {
        auto kappen = [](double v) { return std::max(std::min(v, 0.0), -64000.0); };
        const double cx = (x + m_xd) / 2;
        const double cy = (y + m_yd) / 2;
        k->x0 = kappen(k->x0 - (cx / z - k->x1) / (k->F * fit) + (W / 2) / r / k->F / fit);
        k->y0 = kappen(k->y0 - (cy / z - k->y1) / (k->F * fit) + (H / 2) / r / k->F / fit);
        k->F *= r;
        Scroll();
        Zeichnen(false);
        dok->Bearbeitet(tr("Zoom"));
    }
    if (dok->View().Typ() == clsView::kSeitenlayout)
        RahmenZeichnen(0, 0, 0);
}

void frmMain::MausLosgelassen(int knopf, int umschalt, double x, double y)
{
    lblFaehnchen->hide();
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    clsKarte* karte = Anw.ActiveKarte();
    const double z = m_anzeigezoom;
    const int ix = RundenInt(x);
    const int iy = RundenInt(y);
    const bool nurAnzeige = m_optionen.NurAnzeige;

    if (Edit == QLatin1String("GebieteAn")) {
        Edit = QStringLiteral("Gebiete");
        picAnsicht->OverlayLoeschen();
        if (!m_werkzeugdialog || !karte || !m_werkzeugdialog->GebieteAusKarte(*karte, z, m_xc, m_yc, m_xd, m_yd))
            Neuzeichnen();
        return;
    }
    if (Edit == QLatin1String("Orte") || Edit == QLatin1String("Daten")) {
        QString text;
        const int flaeche = karte ? FlaecheUnter(m_xd, m_yd, text) : 0;
        if (flaeche > 0 && m_werkzeugdialog) {
            const Flaeche& fl = Anw.Grundkarte().Flaechen[static_cast<size_t>(flaeche)];
            const QString plz = Anw.Grundkarte().PLZText(fl.Landindex, fl.PLZNummer());
            const QString land = Anw.KartenDef().BezeichnungKurz(fl.Landindex);
            if (Edit == QLatin1String("Orte")) {
                const qsizetype blank = text.indexOf(u' ');
                m_werkzeugdialog->OrtAusKarte(fl.BezX, fl.BezY - 4, plz, land,
                                              blank < 0 ? QString() : text.mid(blank + 1));
            } else {
                m_werkzeugdialog->PLZAusKarte(land, plz);
            }
        }
        return;
    }

    if (dok->EditModus && (m_werkzeug == kBearbeitenZiehen || m_werkzeug == kBearbeitenAuswaehlen)) {
        Werkzeugdialog* karteDialog = Edit == kKarteBearbeiten ? m_werkzeugdialog : nullptr;
        if (m_werkzeug == kBearbeitenZiehen) {
            picAnsicht->OverlayLoeschen();
            m_werkzeug = kBearbeitenAuswaehlen;
            // A click on a point only selects it: it is not moved onto its pixel.
            const bool einfuegen = (umschalt & 1) != 0;
            if (karteDialog && (einfuegen || ix != m_xd || iy != m_yd))
                karteDialog->KartenpunktZiehen(x, y, einfuegen);
        } else if ((umschalt & 2) != 0) {
            if (karteDialog)
                karteDialog->KarteNeu(m_xd, m_yd, x, y);
        } else if (!karteDialog || !karteDialog->KarteAuswaehlen(m_xd, m_yd)) {
            m_werkzeug.clear();
        }
        return;
    }

    const QString w = m_werkzeug;
    if (knopf == 2 && umschalt == 0 && karte && (w.isEmpty() || w == kFahne) && Edit.isEmpty() && !nurAnzeige) {
        QString text;
        m_flaeche = FlaecheUnter(x, y, text);
        m_fahne = FahneUnter(x, y, text);
        if (m_flaeche > 0 || m_fahne > 0) {
            m_xc = ix;
            m_yc = iy;
            KontextmenueOeffnen(m_flaeche, m_fahne, x, y);
            return;
        }
    } else if (umschalt == 2 && w.isEmpty() && karte && !nurAnzeige && (knopf == 1 || knopf == 2)) {
        QString text;
        m_flaeche = FlaecheUnter(x, y, text);
        if (m_flaeche > 0)
            PLZWertAendern(knopf == 1 ? 1 : -1);
        return;
    }

    if (w == kLupeAn || w == kLupeTmpAn) {
        LupeLoslassen(knopf, x, y);
    } else if (w == kFahne) {
        if (karte) {
            m_xc = ix;
            m_yc = iy;
            QString text;
            m_fahne = FahneUnter(x, y, text);
            m_flaeche = FlaecheUnter(x, y, text);
            FahnenBefehl();
        }
    } else if (w == kText) {
        TextPlatzieren(x, y);
    } else if (w == kMesspunkt) {
        MesspunktSetzen(x, y);
    } else if (w == kOrtsbezeichnungen) {
        if (!nurAnzeige && karte) {
            QString text;
            const int flaeche = FlaecheUnter(x, y, text);
            if (flaeche > 0)
                OrtsbezeichnungAendern(flaeche);
        }
    } else if (w == kVerschieben) {
        m_werkzeug.clear();
        if (!nurAnzeige && (m_xc != m_xd || m_yc != m_yd)) {
            RahmenVerschieben(RundenInt((m_xc - m_xd) / z), RundenInt((m_yc - m_yd) / z), m_griff);
            dok->Bearbeitet(tr("Verschieben"));
            Neuzeichnen();
            m_xc = m_xd;
            m_yc = m_yd;
            RahmenZeichnen(0, 0, 0);
        }
        if (Anw.ActiveKarte()) {
            scrH->show();
            scrV->show();
        }
    } else if (w == kVerschieben2) {
        WerkzeugBeenden();
        if (karte && (ix != m_xd || iy != m_yd)) {
            const double fit = Fit(*karte);
            const double altX = karte->x0;
            const double altY = karte->y0;
            if (fit > 0) {
                karte->x0 = std::min(karte->x0 + (ix - m_xd) / (karte->F * fit * z), 0.0);
                karte->y0 = std::min(karte->y0 + (iy - m_yd) / (karte->F * fit * z), 0.0);
            }
            Scroll();
            if (karte->x0 != altX || karte->y0 != altY) {
                Zeichnen(true);
                dok->Bearbeitet(tr("Verschieben"));
                if (dok->View().Typ() == clsView::kSeitenlayout)
                    RahmenZeichnen(0, 0, 0);
            }
        }
    } else if (w == kFahneVerschieben) {
        const int fahne = m_fahne;
        const bool bewegt = ix != m_xd || iy != m_yd;
        if (!nurAnzeige && karte && fahne >= 1 && fahne <= dok->Fahnen().Count() && Fahnen.Ausrichten
            && (m_xc != m_xd + m_fx || m_yc != m_yd + m_fy)) {
            Fahne& f = dok->Fahnen().Item(fahne);
            const bool marker = dok->EntfPx == f.X && dok->EntfPy == f.Y;
            Fahnen.Ausrichten(*dok, *karte, fahne, m_xc, m_yc, z);
            if (marker) {
                dok->EntfPx = dok->Fahnen().Item(fahne).X;
                dok->EntfPy = dok->Fahnen().Item(fahne).Y;
            }
            dok->Fahnen().Sortieren();
            dok->Bearbeitet(tr("Fahne verschieben"));
        }
        WerkzeugBeenden();
        if (!bewegt && Edit.isEmpty()) {
            m_flaeche = 0;
            QString text;
            m_fahne = FahneUnter(x, y, text);
            m_xc = ix;
            m_yc = iy;
            FahnenBefehl();
        } else if (!nurAnzeige) {
            Neuzeichnen();
        }
    } else if (w == kGebietsbezeichnungen) {
        const int label = m_gebietsLabel;
        const bool bewegt = m_xc != m_xd || m_yc != m_yd;
        WerkzeugBeenden();
        if (!nurAnzeige && karte) {
            if (bewegt) {
                if (dok->Gebiete().GebietAusrichten(label, m_xc - m_xd, m_yc - m_yd,
                                                    GebietsAnsichtAus(*karte, *dok, z)))
                    dok->Bearbeitet(tr("Gebietsbezeichnung verschieben"));
                Neuzeichnen();
            } else if (Edit.isEmpty()) {
                if (Dialoge.Gebietseditor)
                    Dialoge.Gebietseditor(label);
            } else if (Edit == QLatin1String("Gebiete") && m_werkzeugdialog) {
                m_werkzeugdialog->GebietAuswaehlen(label);
            }
        }
    } else if (w == kVerschiebenLegende) {
        const bool bewegt = m_xc != m_xd || m_yc != m_yd;
        WerkzeugBeenden();
        if (!nurAnzeige && karte) {
            if (!bewegt) {
                if (Dialoge.Karteneinstellungen)
                    Dialoge.Karteneinstellungen(QStringLiteral("Legende"));
            } else {
                karte->LegendeAusrichten(m_xc, m_yc, z);
                dok->Bearbeitet(tr("Legende verschieben"));
                Neuzeichnen();
            }
        }
    } else if (w == kVerschiebenMassstab) {
        const bool bewegt = m_xc != m_xd || m_yc != m_yd;
        WerkzeugBeenden();
        if (!nurAnzeige && karte && bewegt) {
            karte->MassstabAusrichten(m_xc, m_yc, z);
            dok->Bearbeitet(tr("Maßstab verschieben"));
            Neuzeichnen();
        }
    }
}

void frmMain::MausDoppelklick()
{
    if (clsText* t = Anw.ActiveText(); t && !m_optionen.NurAnzeige && Dialoge.Text)
        Dialoge.Text(*t);
}

void frmMain::MausRad(int delta, double x, double y)
{
    if (!Anw.ActiveKarte())
        return;
    m_mx = RundenInt(x);
    m_my = RundenInt(y);
    // Forward zooms out unless the user chose it the other way round.
    const bool vorwaerts = delta / 120 > 0;
    if (vorwaerts != Anw.Options().RadVorwaertsVergroessert)
        ZoomOut(Anw.ActiveKarte());
    else
        ZoomIN(Anw.ActiveKarte());
}

// ---------------------------------------------------------------- actions of the tools

void frmMain::PLZWertAendern(double delta)
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok || m_flaeche <= 0)
        return;
    const Flaeche& fl = Anw.Grundkarte().Flaechen[static_cast<size_t>(m_flaeche)];
    if (dok->Daten().PLZWertAendern(fl.Landindex, fl.PLZNummer(), delta)) {
        if (clsKarte* k = Anw.ActiveKarte())
            k->LegendeAnzeigen = true;
    }
    dok->DatenNeuBerechnen();
    dok->Bearbeitet(delta > 0 ? tr("PLZ-Wert +1") : tr("PLZ-Wert -1"));
    Neuzeichnen();
}

void frmMain::FahnenBefehl()
{
    clsDokument* dok = Anw.ActiveDokument();
    clsKarte* karte = Anw.ActiveKarte();
    if (m_fahnenBefehlLaeuft || !dok || !karte || (m_fahne <= 0 && m_flaeche <= 0))
        return;
    m_fahnenBefehlLaeuft = true;
    if (m_fahne <= 0) {
        const Flaeche& fl = Anw.Grundkarte().Flaechen[static_cast<size_t>(m_flaeche)];
        const QPoint p = KartenPunkt(m_xc, m_yc);
        clsFahnen& fahnen = dok->Fahnen();
        const QString symbol =
            fahnen.SymbolDefault == QLatin1String(clsFahnen::kKeinSymbol) ? QString() : fahnen.SymbolDefault;
        const QString text =
            fl.Name.trimmed() + QLatin1Char(' ') + Anw.Grundkarte().PLZText(fl.Landindex, fl.PLZNummer());
        m_fahne = fahnen.Add(fl.PLZNummer(), fl.Landindex, static_cast<int16_t>(p.x()), static_cast<int16_t>(p.y()),
                             text, fahnen.FarbeDefault, 2, true, QString(), symbol, QString());
        m_neueFahne = m_fahne;
        // With an editor the flag counts only once the user confirms it there.
        if (!Dialoge.Fahne)
            dok->Bearbeitet(tr("Neue Fahne"));
        Neuzeichnen();
    }
    lblFaehnchen->hide();
    // The editor reports its own edit on "OK"; cancelling leaves the document as it was.
    if (Dialoge.Fahne)
        Dialoge.Fahne(m_fahne);
    m_neueFahne = 0;
    m_fahnenBefehlLaeuft = false;
}

void frmMain::TextPlatzieren(double x, double y)
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    clsTexte& texte = dok->Texte();
    const clsText* vorher = texte.Count() > 0 ? texte.Item(texte.Count()) : nullptr;
    clsText* t = texte.Add();
    if (!t)
        return;
    if (!vorher) {
        t->Font.Size = 28;
    } else {
        t->Font = vorher->Font;
        t->Transparent = vorher->Transparent;
        t->Text = vorher->Text;
    }
    const double z = m_anzeigezoom;
    t->x1 = RundenInt(x / z);
    t->y1 = RundenInt(y / z);
    t->x2 = t->x1 + 10;
    t->y2 = t->y1 + 10;
    WerkzeugBeenden();
    dok->Bearbeitet(tr("Text einfügen"));
    Anw.SetActiveKarte(nullptr);
    Anw.SetActiveText(t);
    Neuzeichnen();
    if (Dialoge.Text && Anw.ActiveText())
        Dialoge.Text(*Anw.ActiveText());
}

void frmMain::MesspunktSetzen(double x, double y)
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok || !Anw.ActiveKarte())
        return;
    QString text;
    if (FlaecheUnter(x, y, text) <= 0)
        return;
    const QPoint p = KartenPunkt(x, y);
    dok->EntfPx = static_cast<int16_t>(p.x());
    dok->EntfPy = static_cast<int16_t>(p.y());
    dok->EntfAnzeigen = true;
    WerkzeugBeenden();
    dok->Bearbeitet(tr("Entfernungsmarker"));
    Neuzeichnen();
}

void frmMain::OrtsbezeichnungAendern(int flaeche)
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    const Flaeche& fl = Anw.Grundkarte().Flaechen[static_cast<size_t>(flaeche)];
    const int32_t plz = fl.PLZNummer();
    QString vorgabe;
    if (const clsOrt2* ort = dok->Orte2().Item(QString::number(plz), fl.Landindex))
        vorgabe = ort->Bezeichnung.trimmed();
    else
        vorgabe = fl.Name.trimmed();
    const QString land = Anw.KartenDef().BezeichnungKurz(fl.Landindex);
    const QString gebiet = land + QLatin1Char('-') + Anw.Grundkarte().PLZText(fl.Landindex, plz) + QLatin1Char(' ')
                           + fl.Name.trimmed();
    const QString antwort =
        Anw.Meldung().Eingabe(tr("Neue Bezeichnung für ") + gebiet + QLatin1Char(':'), Einstellungen::Anwendungstitel(),
                              vorgabe);
    if (!antwort.trimmed().isEmpty() && antwort != vorgabe) {
        dok->Orte2().Add(plz, fl.Landindex, antwort);
        dok->Bearbeitet(tr("Ortsbezeichnung"));
    }
    Neuzeichnen();
}
