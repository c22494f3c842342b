#pragma once
// The document's delimited text files: its values, its flags, its territory
// ranges with the territory list, and a postal-code list of the base map.
// The first three are read back by the matching imports.
//
// Every file is Windows-1252 text with CR LF line ends, fields separated by
// the separator of the settings, a heading line first; an existing file is
// replaced. A failure while writing tells the user ("Fehler beim Exportieren
// der ...", then the file name) and returns false; what was written stays.
// Progress goes to the application object's Wait event and ends with an
// empty text.

#include <QString>
#include <cstdint>

class clsDokument;

// The postal code of (country, number) as the lists show it: the visible
// code of the base map for the number's hundred without its last two
// characters, followed by the last two digits; five digits with leading
// zeros where the base map has no such code or a purely numeric one.
QString PLZNotation(const clsDokument& dok, int land, int32_t plz);

// A number from the data set as German users write it: shortest form,
// decimal comma, no thousands separators. With "," as the field separator
// the decimal point is used instead and a fraction of exactly three digits
// gets a trailing zero, so that no reader takes it for a thousands group.
QString ExportZahl(double wert, const QString& trennzeichen);

bool ExportDaten(clsDokument& dok, const QString& dateiname);
bool ExportFahnen(clsDokument& dok, const QString& dateiname);
bool ExportGebiete(clsDokument& dok, const QString& dateiname);

// The extra columns and the territory of the postal-code list.
struct PLZExportAuswahl
{
    int GebAuswahl = -1;      // territory number, -1 for every territory
    bool Bezeichnung = true;  // column "Ort"
    bool Gebiet = true;       // column "PLZ-Bereich"
    bool PLZDaten = true;     // column "PLZ-Daten"
};
bool PLZExport(clsDokument& dok, const QString& dateiname, const PLZExportAuswahl& auswahl);
