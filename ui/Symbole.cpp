/*
 * Draws the program's toolbar icons and map cursors with QPainter instead of loading them as
 * images. Knopfbild paints one 24-pixel icon, chosen by key, on a transparent square, sharing
 * helpers for the sheet, flag and magnifier shapes. Mauszeiger prefers a cursor image from the
 * program folder and otherwise draws or picks a built-in one.
 */
#include "ui/Symbole.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A new QPixmap holds undefined pixels, so without the fill the unpainted parts of an icon would
// show noise.
QPixmap Leer(int groesse)
{
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    return bild;
}

// Laid out on a 24-unit grid scaled by s: every coordinate and pen width is multiplied by s/24. So
// s = 24 gives the toolbar size, and s = 32 starts the lens at 4 with a width of 16.
void LupeMalen(QPainter& p, double s)
{
    p.setPen(QPen(QColor(40, 40, 40), 2.2 * s / 24, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QRectF(3 * s / 24, 3 * s / 24, 12 * s / 24, 12 * s / 24));
    p.setPen(QPen(QColor(40, 40, 40), 3.5 * s / 24, Qt::SolidLine, Qt::RoundCap));
    // The handle starts on the lens rim, which spans 3 to 15 on each axis, and runs diagonally
    // down to the right.
    p.drawLine(QPointF(13.5 * s / 24, 13.5 * s / 24), QPointF(20.5 * s / 24, 20.5 * s / 24));
}

// Fixed 24-pixel layout: a pole from its foot at y 21 up to y 3, a triangular pennant in the given
// colour, and a flat ellipse as the base.
void FahneMalen(QPainter& p, QColor farbe)
{
    p.setPen(QPen(QColor(60, 60, 60), 1.6));
    p.drawLine(QPointF(7, 21), QPointF(7, 3));
    p.setBrush(farbe);
    p.setPen(QPen(Qt::black, 1));
    p.drawPolygon(QPolygonF({QPointF(7, 3), QPointF(20, 7), QPointF(7, 11)}));
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QPointF(7, 21), 2, 1);
}

// Sheet with its top right corner folded: the outline cuts the corner from (14, 2.5) to (19, 7.5),
// and the two extra lines draw the fold.
void Blatt(QPainter& p)
{
    p.setPen(QPen(QColor(70, 70, 70), 1.2));
    p.setBrush(Qt::white);
    QPainterPath pfad;
    pfad.moveTo(5, 2.5);
    pfad.lineTo(14, 2.5);
    pfad.lineTo(19, 7.5);
    pfad.lineTo(19, 21.5);
    pfad.lineTo(5, 21.5);
    pfad.closeSubpath();
    p.drawPath(pfad);
    p.drawLine(QPointF(14, 2.5), QPointF(14, 7.5));
    p.drawLine(QPointF(14, 7.5), QPointF(19, 7.5));
}

}

// A key that matches no branch returns a fully transparent icon.
QIcon Knopfbild(const QString& k)
{
    QPixmap bild = Leer(24);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blau(40, 90, 170);
    if (k == QStringLiteral("Neu")) {
        Blatt(p);
        p.setPen(QPen(QColor(230, 160, 0), 2));
        p.drawLine(QPointF(15, 13), QPointF(15, 19));
        p.drawLine(QPointF(12, 16), QPointF(18, 16));
    } else if (k == QStringLiteral("Öffnen")) {
        p.setPen(QPen(QColor(120, 90, 20), 1.2));
        p.setBrush(QColor(240, 200, 90));
        p.drawPolygon(
            QPolygonF({QPointF(2, 6), QPointF(9, 6), QPointF(11, 8), QPointF(20, 8), QPointF(20, 19), QPointF(2, 19)}));
        p.setBrush(QColor(250, 220, 130));
        // The lighter front flap is drawn second so that it covers the folder's back and tab.
        p.drawPolygon(QPolygonF({QPointF(2, 19), QPointF(6, 11), QPointF(23, 11), QPointF(20, 19)}));
    } else if (k == QStringLiteral("Speichern")) {
        p.setPen(QPen(QColor(30, 50, 100), 1.2));
        p.setBrush(blau);
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 10, 7));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(6, 14, 12, 7));
    } else if (k == QStringLiteral("Rückgängig") || k == QStringLiteral("Wiederholen")) {
        // A curved arrow, to the left for undo, mirrored for redo.
        const bool links = k == QStringLiteral("Rückgängig");
        // Translating by 24 and then scaling x by -1 maps x to 24 - x: the arrow head at x 2 lands
        // at 22 and the curve keeps its shape.
        p.translate(links ? 0 : 24, 0);
        p.scale(links ? 1 : -1, 1);
        p.setPen(QPen(blau, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath bogen;
        bogen.moveTo(6, 10);
        bogen.cubicTo(QPointF(12, 4), QPointF(22, 8), QPointF(19, 17));
        p.drawPath(bogen);
        p.setPen(Qt::NoPen);
        p.setBrush(blau);
        p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(10, 5), QPointF(7, 13)}));
    } else if (k == QStringLiteral("Drucken")) {
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 2.5, 10, 7));
        p.setBrush(QColor(170, 170, 170));
        p.drawRoundedRect(QRectF(2.5, 9, 19, 9), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 14, 10, 7.5));
    } else if (k == QStringLiteral("Mauszeiger")) {
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(6, 2), QPointF(6, 19), QPointF(10, 15), QPointF(13, 22), QPointF(16, 21),
                                 QPointF(13, 14), QPointF(18, 14)}));
    } else if (k == QStringLiteral("Autobahnen")) {
        p.setPen(QPen(QColor(50, 80, 200), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 20), QPointF(12, 12));
        p.drawLine(QPointF(12, 12), QPointF(21, 4));
        p.setPen(QPen(QColor(255, 190, 60), 1.5));
        p.drawLine(QPointF(3, 20), QPointF(21, 4));
    } else if (k == QStringLiteral("Städtenamen")) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(200, 0, 0));
        p.drawEllipse(QPointF(6, 17), 3, 3);
        // The family is only a request; where it is not installed Qt substitutes another, so the
        // letters can differ between systems.
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(8, 1, 16, 14), Qt::AlignCenter, QStringLiteral("St"));
    } else if (k == QStringLiteral("Ortsbezeichnung")) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 2, 24, 20), Qt::AlignCenter, QStringLiteral("Ab"));
        p.setPen(QPen(blau, 1.5));
        p.drawLine(QPointF(3, 20), QPointF(21, 20));
    } else if (k == QStringLiteral("Fahne")) {
        FahneMalen(p, QColor(220, 30, 30));
    } else if (k == QStringLiteral("Text")) {
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(20);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("T"));
    } else if (k == QStringLiteral("Übersichtskarte")) {
        p.setPen(QPen(QColor(40, 100, 40), 1.2));
        p.setBrush(QColor(150, 210, 150));
        p.drawPolygon(QPolygonF({QPointF(8, 2), QPointF(15, 3), QPointF(18, 8), QPointF(17, 15), QPointF(20, 21),
                                 QPointF(11, 22), QPointF(5, 18), QPointF(6, 11), QPointF(4, 6)}));
    } else if (k == QStringLiteral("Lupe")) {
        // s = 24 draws the magnifier at its natural size.
        LupeMalen(p, 24);
    } else if (k == QStringLiteral("Fernglass")) {
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(70, 70, 70));
        p.drawRoundedRect(QRectF(3, 9, 8, 12), 3, 3);
        p.drawRoundedRect(QRectF(13, 9, 8, 12), 3, 3);
        p.drawRect(QRectF(10, 11, 4, 5));
        p.setBrush(QColor(170, 210, 255));
        p.drawEllipse(QPointF(7, 17), 2.5, 2.5);
        p.drawEllipse(QPointF(17, 17), 2.5, 2.5);
        p.setBrush(QColor(70, 70, 70));
        p.drawRect(QRectF(5, 4, 4, 6));
        p.drawRect(QRectF(15, 4, 4, 6));
    } else if (k == QStringLiteral("Messpunkt")) {
        p.setPen(QPen(QColor(208, 0, 0), 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 12), 8, 8);
        p.drawLine(QPointF(12, 1), QPointF(12, 23));
        p.drawLine(QPointF(1, 12), QPointF(23, 12));
    } else if (k == QStringLiteral("Vertrieb")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 140, 60));
        p.drawRect(QRectF(3, 14, 4, 7));
        p.setBrush(QColor(230, 160, 0));
        p.drawRect(QRectF(10, 9, 4, 12));
        p.setBrush(blau);
        p.drawRect(QRectF(17, 4, 4, 17));
    }
    // The painter must be ended before the pixmap is turned into an icon.
    p.end();
    return QIcon(bild);
}

QCursor Mauszeiger(Zeiger zeiger, const QString& programmordner)
{
    // Loads a cursor from an image in the program folder with the given hot spot. It returns false
    // when no folder is given, the file is absent or the image cannot be read, so the caller falls
    // back to a built-in cursor.
    auto ausDatei = [&programmordner](const QString& name, QPoint punkt, QCursor& ergebnis) {
        const QString pfad = programmordner + QLatin1Char('/') + name;
        // The empty folder is refused first; otherwise "/lupe.ico" would be looked up at the
        // filesystem root.
        if (programmordner.isEmpty() || !QFile::exists(pfad))
            return false;
        const QPixmap bild(pfad);
        if (bild.isNull())
            return false;
        ergebnis = QCursor(bild, punkt.x(), punkt.y());
        return true;
    };
    QCursor c;
    switch (zeiger) {
    case Zeiger::Pfeil:
        return QCursor(Qt::ArrowCursor);
    case Zeiger::PfeilHoch:
        return QCursor(Qt::UpArrowCursor);
    case Zeiger::Lupe: {
        if (ausDatei(QStringLiteral("lupe.ico"), QPoint(6, 6), c))
            return c;
        QPixmap bild = Leer(32);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        LupeMalen(p, 32);
        p.end();
        // The hot spot sits at the lens centre of the 32-pixel drawing: the lens spans 4 to 20, so
        // its centre is at 12.
        return QCursor(bild, 12, 12);
    }
    case Zeiger::Hand:
        if (ausDatei(QStringLiteral("hand.ico"), QPoint(8, 8), c))
            return c;
        // Without hand.ico, Qt's closed-hand cursor is used.
        return QCursor(Qt::ClosedHandCursor);
    }
    // Reached only for a Zeiger value outside the four cases, such as one cast from an integer.
    return QCursor(Qt::ArrowCursor);
}
