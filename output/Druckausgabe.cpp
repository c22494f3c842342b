#include "output/Druckausgabe.h"

#include "core/Meldungen.h"
#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsText.h"
#include "flags/FahnenZeichnen.h"
#include "output/Exportdatei.h"
#include "document/clsPageSetup.h"
#include "render/QtZeichenflaeche.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <algorithm>
#include <cmath>

Posteraufteilung PosterAufteilen(int n, double breite, double hoehe, double ueberlappung, const QMarginsF& raender,
                                 double mindestrand)
{
    Posteraufteilung a;
    a.N = std::clamp(n, 1, 4);
    a.Blatt = QRectF(0, 0, breite, hoehe);
    if (a.N == 1 || breite <= 0 || hoehe <= 0) {
        a.SchrittX = breite;
        a.SchrittY = hoehe;
        return a;
    }
    // Room for the marks where the printer's margins are narrower; at most
    // a quarter of the sheet on each side.
    auto einzug = [mindestrand](double rand, double seite) { return std::clamp(mindestrand - rand, 0.0, seite / 4); };
    a.Blatt.adjust(einzug(raender.left(), breite), einzug(raender.top(), hoehe), -einzug(raender.right(), breite),
                   -einzug(raender.bottom(), hoehe));
    const double b = a.Blatt.width();
    const double h = a.Blatt.height();
    // A strip of at most a quarter of the sheet.
    a.Ueberlappung = std::clamp(ueberlappung, 0.0, std::min(b, h) / 4);
    a.SchrittX = b - a.Ueberlappung;
    a.SchrittY = h - a.Ueberlappung;
    // The enlarged page fills the glued sheets on its tighter side.
    a.Faktor = std::min((a.N * b - (a.N - 1) * a.Ueberlappung) / breite,
                        (a.N * h - (a.N - 1) * a.Ueberlappung) / hoehe);
    return a;
}

QString Blattangabe(int n, int zeile, int spalte)
{
    return QCoreApplication::translate("Drucken", "Blatt %1 von %2, Zeile %3, Spalte %4")
        .arg((zeile - 1) * n + spalte)
        .arg(n * n)
        .arg(zeile)
        .arg(spalte);
}

void DruckerEinrichten(const clsDokument& dok, QPrinter& drucker, const Druckauftrag& auftrag)
{
    const clsPageSetup& seite = dok.PageSetup();
    if (!auftrag.PdfDatei.isEmpty()) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(auftrag.PdfDatei);
    } else if (!seite.PrinterDevice().isEmpty()) {
        drucker.setPrinterName(seite.PrinterDevice());
    }
    drucker.setDocName(auftrag.Titel.isEmpty() ? dok.Name() : auftrag.Titel);
    seite.AufDruckerAnwenden(drucker);
}

namespace {

// Crop marks in the margins at the edges of the printable area and where
// the neighbouring sheets' strips begin, and the sheet's position.
void BlattRandZeichnen(QPainter& p, const QPagedPaintDevice& geraet, const Posteraufteilung& a, int zeile, int spalte,
                       int aufloesung)
{
    const QPageLayout layout = geraet.pageLayout();
    const QRect voll = layout.fullRectPixels(aufloesung);
    const QRect innen = layout.paintRectPixels(aufloesung);
    // The paper in the painter's coordinates (it starts at the printable area).
    const QRectF papier(voll.left() - innen.left(), voll.top() - innen.top(), voll.width(), voll.height());
    const QRectF& s = a.Blatt;
    // The free bands between the sheet's part and the paper's edge.
    const double links = s.left() - papier.left();
    const double oben = s.top() - papier.top();
    const double rechts = papier.right() - s.right();
    const double unten = papier.bottom() - s.bottom();
    const double mm = aufloesung / 25.4;

    p.save();
    p.setClipping(false);
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen stift(Qt::black);
    stift.setWidthF(std::max(0.3 * mm, 1.0));
    p.setPen(stift);
    const double luecke = 1 * mm;
    auto senkrecht = [&](double x) {
        const double lo = std::min(oben - luecke, 5 * mm);
        const double lu = std::min(unten - luecke, 5 * mm);
        if (lo > 0)
            p.drawLine(QPointF(x, s.top() - luecke), QPointF(x, s.top() - luecke - lo));
        if (lu > 0)
            p.drawLine(QPointF(x, s.bottom() + luecke), QPointF(x, s.bottom() + luecke + lu));
    };
    auto waagrecht = [&](double y) {
        const double ll = std::min(links - luecke, 5 * mm);
        const double lr = std::min(rechts - luecke, 5 * mm);
        if (ll > 0)
            p.drawLine(QPointF(s.left() - luecke, y), QPointF(s.left() - luecke - ll, y));
        if (lr > 0)
            p.drawLine(QPointF(s.right() + luecke, y), QPointF(s.right() + luecke + lr, y));
    };
    // The edges of the sheet's part: cut here.
    senkrecht(s.left());
    senkrecht(s.right());
    waagrecht(s.top());
    waagrecht(s.bottom());
    // Where the neighbour's strip ends: glue the neighbour's edge up to here.
    stift.setStyle(Qt::DashLine);
    p.setPen(stift);
    if (spalte > 1)
        senkrecht(s.left() + a.Ueberlappung);
    if (spalte < a.N)
        senkrecht(s.right() - a.Ueberlappung);
    if (zeile > 1)
        waagrecht(s.top() + a.Ueberlappung);
    if (zeile < a.N)
        waagrecht(s.bottom() - a.Ueberlappung);

    // The position in the wider of the top and bottom bands, else just inside.
    const QString text = Blattangabe(a.N, zeile, spalte);
    const double band = std::max(oben, unten);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(std::max(1, static_cast<int>(std::min(3.0 * mm, std::max(band * 0.5, 2.0 * mm)))));
    p.setFont(schrift);
    p.setPen(Qt::black);
    const QFontMetricsF fm(schrift, &geraet);
    const double x = s.left() + a.Ueberlappung + 2 * mm;
    double y;
    if (band >= fm.height() + 0.5 * mm)
        y = oben >= unten ? papier.top() + (oben - fm.height()) / 2 + fm.ascent()
                          : s.bottom() + (unten - fm.height()) / 2 + fm.ascent();
    else
        y = s.top() + fm.ascent() + 0.5 * mm;
    p.drawText(QPointF(x, y), text);
    p.restore();
}

// All sheets of all copies on a printer or PDF writer, a page each: a poster
// then arrives as one PDF or one queue entry instead of one job per sheet.
// The sheets come in reading order, row by row; each draws the whole page
// enlarged alike (maps, legends, scale bars, texts) and cut to its part.
// False when the device refuses a page or the painting.
bool SeitenZeichnen(clsDokument& dok, QPagedPaintDevice& geraet, double aufloesung, const Druckauftrag& auftrag)
{
    Programmumgebung& app = dok.App();
    const ZeichenHaken& haken = FahnenHaken(app);
    const int n = std::clamp(auftrag.PaperNum, 1, 4);
    const int kopien = std::max(auftrag.Copies, 0);

    Zielgeraet ziel;
    ziel.Drucker = true;
    // Printer pixels per screen pixel, from the resolution the page was set up with.
    ziel.Druckerfaktor = aufloesung / clsPageSetup::kBildschirmDpi;
    ziel.Seitenbreite = geraet.width();
    ziel.Seitenhoehe = geraet.height();
    const double mm = aufloesung / 25.4;
    const QPageLayout layout = geraet.pageLayout();
    const int dpi = static_cast<int>(std::lround(aufloesung));
    const QRect voll = layout.fullRectPixels(dpi);
    const QRect innen = layout.paintRectPixels(dpi);
    const QMarginsF raender(innen.left() - voll.left(), innen.top() - voll.top(), voll.right() - innen.right(),
                            voll.bottom() - innen.bottom());
    const Posteraufteilung aufteilung = PosterAufteilen(
        n, ziel.Seitenbreite, ziel.Seitenhoehe, dok.PageSetup().Ueberlappung() * mm, raender, kPosterRandMm * mm);

    QtZeichenflaeche z(geraet, true, ziel.Druckerfaktor);
    if (!z.Painter().isActive())
        return false;
    bool ok = true;
    bool erste = true;
    for (int copie = 1; copie <= kopien && ok; ++copie) {
        for (int y = 1; y <= n && ok; ++y) {
            for (int x = 1; x <= n; ++x) {
                if (!erste && !geraet.newPage()) {
                    ok = false;
                    break;
                }
                erste = false;
                QPainter& p = z.Painter();
                p.resetTransform();
                if (n > 1) {
                    p.translate(aufteilung.Blatt.left() - (x - 1) * aufteilung.SchrittX,
                                aufteilung.Blatt.top() - (y - 1) * aufteilung.SchrittY);
                    p.scale(aufteilung.Faktor, aufteilung.Faktor);
                }
                // The sheet's part of the page, in page coordinates.
                const QRectF teil = p.transform().inverted().mapRect(aufteilung.Blatt);
                z.SetzeGrundclip(teil);
                // Only what reaches the sheet is drawn: a poster's file stays small.
                if (n > 1)
                    ziel.Teilbereich = teil.toAlignedRect();
                Zeichenergebnis blatt;
                for (int k = 2; k <= dok.Karten().Count(); ++k) {
                    app.EventPrintKarte(x + n * (y - 1), copie);
                    KarteZeichnen(z, ziel, dok, *dok.Karten().Item(k), auftrag.Zoom, blatt, 1, 1, 1, haken);
                }
                for (int t = 1; t <= dok.Texte().Count(); ++t)
                    blatt.Anfuegen(TextZeichnen(z, ziel, *dok.Texte().Item(t), auftrag.Zoom, 1, 1, 1));
                // What a sheet placed is there for the next, as after the window's drawing.
                ZeichnungUebernehmen(dok, blatt);
                z.SetzeGrundclip(QRectF());
                z.Painter().resetTransform();
                if (n > 1)
                    BlattRandZeichnen(z.Painter(), geraet, aufteilung, y, x, dpi);
            }
        }
    }
    return z.Painter().end() && ok;
}

// A PDF file is written like every export file: beside the target, every
// write checked, renamed at the end (see Exportdatei.h).
bool PdfAusgeben(clsDokument& dok, const Druckauftrag& auftrag)
{
    const bool ok = ExportdateiSchreiben(dok.App(), auftrag.PdfDatei, [&](QIODevice& datei) {
        QPdfWriter pdf(&datei);
        pdf.setTitle(auftrag.Titel.isEmpty() ? dok.Name() : auftrag.Titel);
        pdf.setCreator(QCoreApplication::applicationName());
        dok.PageSetup().AufPdfAnwenden(pdf);
        return SeitenZeichnen(dok, pdf, pdf.resolution(), auftrag);
    });
    dok.App().EventPrintKarte(0, 0);
    return ok;
}

} // namespace

bool PrintOut(clsDokument& dok, const Druckauftrag& auftrag)
{
    if (auftrag.Copies <= 0)
        return true;
    if (!auftrag.PdfDatei.isEmpty())
        return PdfAusgeben(dok, auftrag);
    QPrinter drucker(QPrinter::HighResolution);
    DruckerEinrichten(dok, drucker, auftrag);
    return PrintOut(dok, drucker, auftrag);
}

bool PrintOut(clsDokument& dok, QPrinter& drucker, const Druckauftrag& auftrag)
{
    Programmumgebung& app = dok.App();
    if (auftrag.Copies <= 0)
        return true;
    const bool ok = SeitenZeichnen(dok, drucker, drucker.resolution(), auftrag);
    if (!ok) {
        app.Meldung().Zeigen(QCoreApplication::translate("Drucken", "Das Dokument wurde nicht korrekt gedruckt."),
                             QCoreApplication::translate("Drucken", "Druckerfehler:"), MeldungKnoepfe::Ok,
                             MeldungSymbol::Fehler);
    }
    app.EventPrintKarte(0, 0);
    return ok;
}
