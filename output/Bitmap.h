#pragma once
// The drawn map as a bitmap file or on the clipboard.

#include <QImage>
#include <QString>

class clsDokument;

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
