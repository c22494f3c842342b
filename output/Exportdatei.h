#pragma once
// Writing an export file (web page, GeoJSON, PDF) without ever destroying
// the file it replaces: the content goes into a new file beside the target,
// every write is checked, and only a file written completely takes the
// target's place. On failure the previous file stays as it was, nothing is
// left behind, and the user hears what went wrong and the file's name
// ("Achtung:" with an error icon):
//   - the target's folder does not exist: "Fehler beim Anlegen der Datei.
//     Der Ordner "..." existiert nicht. ...";
//   - the file cannot be created: "Fehler beim Anlegen der Datei. ...";
//   - a write fails part way (full disk, file-size limit): "Fehler beim
//     Schreiben der Datei. ...".

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;
class Programmumgebung;

// schreiben writes the content into the device and returns false when it
// could not finish.
bool ExportdateiSchreiben(Programmumgebung& app, const QString& datei,
                          const std::function<bool(QIODevice&)>& schreiben);
bool ExportdateiSchreiben(Programmumgebung& app, const QString& datei, const QByteArray& inhalt);
