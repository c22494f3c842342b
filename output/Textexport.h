#pragma once
// The document's delimited text files: its values, its flags, its territory
// ranges with the territory list, and a postal-code list of the base map.
// The first three are read back by the matching imports.
//
// Every file is Windows-1252 text with CR LF line ends (UTF-8 with a
// byte-order mark when a text holds a character the code page lacks, such
// as an emoji), fields separated by the separator of the settings, a heading
// line first. A field that holds the separator, a double quote or a line
// break is written in double quotes, a quote inside doubled, as the imports
// read it. The file is written beside the target and then replaces it: a
// failure while writing tells the user ("Fehler beim Exportieren der ...",
// then the file name), returns false and leaves an existing file as it was.
// Progress goes to the application object's Wait event and ends with an
// empty text.

#include <QString>
#include <cstdint>

class clsDokument;
struct Variantenvergleich;

// The postal code of (country, number) as the lists show it, the real code
// of the area: four digits in Austria and Switzerland, five in Germany
// (01067). Where the base map writes the number's hundred with letters, that
// text without its last two characters followed by the last two digits. A
// number without an area gets the digits of the country's codes.
QString PLZNotation(const clsDokument& dok, int land, int32_t plz);

// A number from the data set as German users write it: shortest form,
// decimal comma, no thousands separators. With "," as the field separator
// the decimal point is used instead and a fraction of exactly three digits
// gets a trailing zero, so that no reader takes it for a thousands group.
QString ExportZahl(double wert, const QString& trennzeichen);

// A colour as the flag and territory exports write it: "#RRGGBB". Bare
// digits would not survive a spreadsheet ("4040E0" becomes 4E+41, "008000"
// loses its zeros); with "#" the field stays text, and the imports read it.
QString ExportFarbe(uint32_t farbe);

bool ExportDaten(clsDokument& dok, const QString& dateiname);
bool ExportFahnen(clsDokument& dok, const QString& dateiname);
bool ExportGebiete(clsDokument& dok, const QString& dateiname);

// The extra columns and the territory of the postal-code list.
struct PLZExportAuswahl
{
    int GebAuswahl = -1;     // territory number, -1 for every territory
    bool Bezeichnung = true; // column "Ort"
    bool Gebiet = true;      // column "PLZ-Bereich"
    bool PLZDaten = true;    // column "PLZ-Daten"
};
bool PLZExport(clsDokument& dok, const QString& dateiname, const PLZExportAuswahl& auswahl);

// The realignment report of a comparison of two plans
// (territories/Variantenvergleich.h) as the other exports write: per level
// (the territories first), per territory or unit in ascending number, the
// postal codes it gains and then those it loses, ascending by code. The
// columns: "Ebene" (the level's name), "Nr", "Name", "Änderung"
// ("gewonnen" or "verloren"), "PLZ" (country and code, as the value export
// writes them), "von/an Nr" and "von/an Name" (where the code comes from or
// goes to; 0 "ohne Gebiet" or "ohne Zuordnung" for none), "Wert" and
// "Einwohner" of the code (empty when unknown). A code that moves appears
// once as gained and once as lost on each level where its unit changes.
// dok supplies the country names and the separator of the settings.
bool ExportVergleich(clsDokument& dok, const Variantenvergleich& vergleich, const QString& dateiname);
