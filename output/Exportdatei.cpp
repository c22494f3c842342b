/*
 * Writes an export file through DateiSicherSchreiben and reports every failure to the user with
 * the file's name through app.Meldung().Dateifehler. Before anything is written it checks that the
 * target's folder exists and that ZielErsetzbar has no objection; either failure stops with its
 * own message. The byte-array overload only wraps the content in a callback for the general form.
 */
#include "output/Exportdatei.h"

#include "core/Binaerdaten.h"
#include "core/Dateipruefung.h"
#include "core/Meldungen.h"
#include "document/Programmumgebung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>

bool ExportdateiSchreiben(Programmumgebung& app, const QString& datei, const std::function<bool(QIODevice&)>& schreiben)
{
    // Every message ends with a blank line and the file's name in native separators.
    const QString name = QStringLiteral("\r\n\r\n") + QDir::toNativeSeparators(datei);
    const QString ordner = QFileInfo(datei).absolutePath();
    if (!QFileInfo(ordner).isDir()) {
        app.Meldung().Dateifehler(
            QCoreApplication::translate("Exportdatei",
                                        "Fehler beim Anlegen der Datei. Der Ordner \"%1\" existiert nicht. "
                                        "Die Datei wurde nicht gespeichert.")
                .arg(QDir::toNativeSeparators(ordner))
            + name);
        return false;
    }
    const QString sonder = ZielErsetzbar(datei);
    if (!sonder.isEmpty()) {
        app.Meldung().Dateifehler(
            QCoreApplication::translate("Exportdatei",
                                        "Fehler beim Anlegen der Datei. Die Datei wurde nicht gespeichert.")
            + QStringLiteral("\r\n\r\n") + sonder);
        return false;
    }
    int grund = 0;
    // Stays false when the new file could not even be opened, because the callback is only called
    // once a device exists; this picks the "Anlegen" message instead of the "Schreiben" one.
    bool angelegt = false;
    const bool ok = DateiSicherSchreiben(
        datei,
        [&](QIODevice& d) {
            angelegt = true;
            return schreiben(d);
        },
        nullptr, &grund);
    if (!ok)
        app.Meldung().Dateifehler(
            (angelegt ? QCoreApplication::translate(
                 "Exportdatei", "Fehler beim Schreiben der Datei. Die Datei wurde nicht gespeichert.")
                      : QCoreApplication::translate(
                          "Exportdatei", "Fehler beim Anlegen der Datei. Die Datei wurde nicht gespeichert."))
            + MitSystemgrund(name, grund));
    return ok;
}

bool ExportdateiSchreiben(Programmumgebung& app, const QString& datei, const QByteArray& inhalt)
{
    // A short write, fewer bytes than the content, counts as a failure.
    return ExportdateiSchreiben(app, datei, [&inhalt](QIODevice& d) { return d.write(inhalt) == inhalt.size(); });
}
