#pragma once
// The file dialogs of the window. Filters come in the program's own form
// "Diagrammdateien (*.vkr)|*.vkr|Alle Dateien (*.*)|*.*". When saving, a
// name typed without extension gets the extension of the chosen filter, so
// the file does not hide behind that filter the next time; the question
// before overwriting sees the completed name.

#include <QString>

class QWidget;

// The chosen path, or the empty text when the user cancelled.
QString DateiAuswaehlen(QWidget* eltern, const QString& titel, const QString& ordner, const QString& filter,
                        bool speichern);

// "Name (*.x)|*.x|Other (*.y)|*.y" as the dialog lists it: "Name (*.x);;Other (*.y)".
QString Dateifilter(const QString& filter);

// The extension a listed filter gives a bare name: "Gebietsvorlagen (*.vkg)"
// gives "vkg"; a filter for all files ("*.*", "*") gives "".
QString FilterEndung(const QString& filter);
