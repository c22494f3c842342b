#pragma once
// The file dialogs of the window. Filters come in the program's own form
// "Diagrammdateien (*.vkr)|*.vkr|Alle Dateien (*.*)|*.*". When saving, a
// name typed without extension gets the extension of the chosen filter, so
// the file does not hide behind that filter the next time; the question
// before overwriting sees the completed name.

#include <QSize>
#include <QString>

class QWidget;

// The chosen path, or the empty text when the user cancelled.
QString DateiAuswaehlen(QWidget* eltern, const QString& titel, const QString& ordner, const QString& filter,
                        bool speichern);

// The same with a filter as Qt writes it ("Bilder (*.png *.bmp);;Alle Dateien (*)").
QString DateiAuswaehlenQt(QWidget* eltern, const QString& titel, const QString& ordner, const QString& filter,
                          bool speichern);

// The size of a file dialog: large enough that the columns of the detail
// view (name, size, type, date) are not cut off, within the screen.
QSize DateidialogGroesse(const QWidget* eltern);

// "Name (*.x)|*.x|Other (*.y)|*.y" as the dialog lists it: "Name (*.x);;Other (*.y)".
QString Dateifilter(const QString& filter);

// A filter as Qt writes it ("Daten (*.txt *.csv);;Alle Dateien (*.*)") in
// the program's own form ("Daten (*.txt *.csv)|*.txt;*.csv|Alle Dateien (*.*)|*.*").
QString FilterAusQt(const QString& filter);

// A file size as the file dialogs show it: "1,5 kB".
QString DeutscheDateigroesse(qint64 bytes);

// The extension a listed filter gives a bare name: "Gebietsvorlagen (*.vkg)"
// gives "vkg"; a filter for all files ("*.*", "*") gives "".
QString FilterEndung(const QString& filter);
