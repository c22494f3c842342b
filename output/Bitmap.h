#pragma once
// The drawn map as a bitmap file or on the clipboard.

#include <QImage>
#include <QSize>
#include <QString>

class clsDokument;

// The document drawn into a picture of that size as the window draws it,
// with the drawing steps of the application (flags, distance marker, legend
// symbols; FahnenHaken): in the normal view map view 1 fills the picture, in
// the page layout it shows the printable area at the given display zoom.
QImage DokumentBild(clsDokument& dok, QSize groesse, double zoom = 1.0);

// The file a bitmap goes to when no name is given: the document's file name
// with ".bmp" instead of its extension, or "karte.bmp".
QString BitmapStandardname(const clsDokument& dok);

// Writes the picture as BMP, or as PNG when the name ends in ".png"; an
// empty name uses BitmapStandardname. The file is replaced only once the new
// one is complete. False and a German message text on failure.
bool AlsBitmapSpeichern(const QImage& bild, const clsDokument& dok, const QString& dateiname, QString* fehler,
                        QString* geschrieben = nullptr);

// Puts the picture on the clipboard; false on failure.
bool BildKopieren(const QImage& bild);
inline QString KopierFehlerText()
{
    return QStringLiteral("Fehler beim Kopieren. Diagramm wurde nicht in die Zwischenablage kopiert.");
}
