#pragma once
// The program's language: the catalogue its texts are taken from and the
// locale of every number and date it shows. The sources hold the German
// texts; a catalogue "mapora_<language>.qm" in the program folder's
// "Sprachen" folder translates them. The language follows the system unless
// the options choose one; a language without a catalogue falls back to
// German, whose numbers ("1.234,5") are also the default before any choice.

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The locale of every number and date the program shows: German (Germany)
// until ProgrammspracheSetzen chooses another.
const QLocale& Gebietsschema();

// A date and a point in time as the program shows them: German
// "14.12.2026" and "14.12.2026 15:30", another language its short form.
QString Datumstext(const QDate& datum);
QString Zeitpunkttext(const QDateTime& zeit);

// Makes sprache the locale of Gebietsschema() and the default locale of the
// process (lists, fields and Qt's own widgets). Called at start, before any
// window exists and before other threads run.
void ProgrammspracheSetzen(const QLocale& sprache);

// The folder of the program's catalogues below the program folder.
QString Katalogordner(const QString& programmordner);

// The languages with a catalogue of the program in the folder ("de", "en",
// ...), German always among them since the sources speak it; sorted.
QStringList VerfuegbareSprachen(const QString& katalogordner);

// The language for a choice of the options: empty follows the system, else
// a language name such as "de". A language without a catalogue falls back to
// German; German is always German (Germany), so numbers keep one form.
QLocale SpracheWaehlen(const QString& wahl, const QLocale& system, const QString& katalogordner);

// Installs the program's catalogue of the language and Qt's own ("qtbase":
// standard buttons, file dialogs) into app, which owns them. Returns how many
// catalogues were found; a missing one leaves its texts as they are.
int KatalogeLaden(QCoreApplication& app, const QLocale& sprache, const QString& katalogordner);
