/*
 * Draws a document into a picture with the application's drawing steps, works out the default name
 * of a bitmap file, writes a picture to a file, or puts it on the clipboard. AlsBitmapSpeichern
 * first checks that the target can be replaced (ZielErsetzbar) and then writes through
 * DateiSicherSchreiben with a QImageWriter. It never shows a message itself: failures come back as
 * text in fehler for the caller to show.
 */
#include "output/Bitmap.h"

#include "core/Binaerdaten.h"
#include "core/Dateipruefung.h"
#include "document/clsDokument.h"
#include "flags/FahnenZeichnen.h"
#include "render/Bildausgabe.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>

QImage DokumentBild(clsDokument& dok, QSize groesse, double zoom)
{
    return DokumentAlsBild(dok, groesse, zoom, FahnenHaken(dok.App()));
}

QString BitmapStandardname(const clsDokument& dok)
{
    QString name = dok.Filename();
    // Only an extension of at most three characters after the last dot is cut: "Nord.vkr" (8
    // characters, dot at 4, 4 >= 4) gives "Nord.bmp", while "Karte.daten" (dot at 5, 5 < 7) gives
    // "Karte.daten.bmp".
    const qsizetype punkt = name.lastIndexOf(u'.');
    if (punkt >= 0 && punkt >= name.size() - 4)
        name.truncate(punkt);
    name += QStringLiteral(".bmp");
    // A document without a file name yields just ".bmp", which is replaced by "karte.bmp".
    return name == QLatin1String(".bmp") ? QStringLiteral("karte.bmp") : name;
}

bool AlsBitmapSpeichern(const QImage& bild, const clsDokument& dok, const QString& dateiname, QString* fehler,
                        QString* geschrieben)
{
    const QString ziel = dateiname.isEmpty() ? BitmapStandardname(dok) : dateiname;
    // Any ending other than ".png" is written in BMP format under the name as given.
    const QByteArray format = ziel.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? "PNG" : "BMP";
    // A non-empty text from ZielErsetzbar is the reason the target cannot be replaced; it becomes
    // the message unchanged and nothing is written.
    const QString sonder = ZielErsetzbar(ziel);
    if (!sonder.isEmpty()) {
        if (fehler)
            *fehler = sonder;
        return false;
    }
    int fehlernummer = 0;
    const bool ok = DateiSicherSchreiben(
        ziel,
        [&](QIODevice& d) {
            QImageWriter writer(&d, format);
            return writer.write(bild);
        },
        nullptr, &fehlernummer);
    if (!ok) {
        if (fehler) {
            // A zero error number is taken to mean that no system call failed, so the picture
            // itself could not be encoded.
            const QString grund = fehlernummer != 0
                                      ? Systemgrund(fehlernummer)
                                      : QCoreApplication::translate("Bitmap", "das Bild konnte nicht kodiert werden");
            *fehler = QCoreApplication::translate("Bitmap",
                                                  "Die Bitmap-Datei \"%1\" konnte nicht geschrieben werden: %2")
                          .arg(QDir::toNativeSeparators(ziel), grund);
        }
        return false;
    }
    if (geschrieben)
        *geschrieben = ziel;
    return true;
}

bool BildKopieren(const QImage& bild)
{
    QClipboard* ablage = QGuiApplication::clipboard();
    // Without a clipboard or with a null picture the clipboard is left untouched.
    if (!ablage || bild.isNull())
        return false;
    ablage->clear();
    ablage->setImage(bild);
    return true;
}
