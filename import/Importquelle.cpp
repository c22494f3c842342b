/*
 * Implements the row sources and helpers shared by the imports. TabellenImportquelle hands out the
 * rows of a loaded worksheet as field lists of one fixed width, and TextImportquelle adds a quoted
 * field left open to the report. Importstatus shows status texts through the application's wait
 * event while a source is read or loaded, and notices a cancel through the caller's
 * Importfortschritt. TabellenquelleOeffnen routes the workbook reader's row count into
 * Importstatus::Zeile, so loading a workbook is counted and can be cancelled like reading rows.
 */
#include "import/Importquelle.h"

#include "core/Meldungen.h"
#include "document/Programmumgebung.h"
#include "import/Import.h"
#include "import/Importfortschritt.h"
#include "import/Importtexte.h"
#include "map/clsKartenDef.h"

#include <algorithm>

TabellenImportquelle::TabellenImportquelle(const Tabellenmappe& mappe, int blatt, std::vector<int> spalten)
    : m_mappe(mappe)
    , m_blatt(blatt)
    , m_spalten(std::move(spalten))
{
    // m_breite is the highest column asked for, and every row gets that many fields. For example,
    // spalten {3, 1} gives width 3, and numbers below 1 never raise it above its start of 0.
    for (const int s : m_spalten)
        m_breite = std::max(m_breite, s);
}

void TextImportquelle::BerichtErgaenzen(ImportBericht& bericht) const
{
    if (m_leser.OffenesFeldZeile() > 0)
        bericht.Melden(Importabweisung::FeldOffen, m_leser.OffenesFeldZeile(), m_leser.OffenesFeldText());
}

bool TabellenImportquelle::Zeile(QStringList& felder)
{
    // m_zeile counts the rows already handed out, so the check comes before the increment and
    // stops after row Zeilenanzahl.
    if (m_zeile >= m_mappe.Zeilenanzahl(m_blatt))
        return false;
    ++m_zeile;
    felder.clear();
    felder.reserve(m_breite);
    // Every field is filled with an empty string first, so columns not asked for stay empty and
    // felder[s - 1] is always in range. With spalten {1, 3}, field 2 stays empty.
    for (int s = 1; s <= m_breite; ++s)
        felder << QString();
    for (const int s : m_spalten) {
        // Column numbers below 1 are skipped and never index the list.
        if (s >= 1)
            felder[s - 1] = m_mappe.Zelle(m_blatt, m_zeile, s);
    }
    return true;
}

namespace {

// A column as spreadsheets name it: A..Z, AA..
QString Spaltenname(int spalte)
{
    QString name;
    // This is bijective base 26, because there is no zero digit. For 28: (27 % 26) gives 'B' and n
    // becomes 1, then (0 % 26) gives 'A' and n becomes 0, so the result is "AB". A column of 0 or
    // less gives an empty name.
    for (int n = spalte; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

} // namespace

void UnlesbareZellenMelden(const Tabellenmappe& mappe, int blatt, ImportBericht& bericht)
{
    for (const Tabellenmappe::UnlesbareZelle& z : mappe.UnlesbareZellen()) {
        // The workbook lists unreadable cells of all sheets, and only those of the imported sheet
        // are reported.
        if (z.Blatt != blatt)
            continue;
        bericht.Melden(Importabweisung::ZelleUnlesbar, z.Zeile,
                       QCoreApplication::translate("Import", "Tabelle \"%1\", Spalte %2: %3")
                           .arg(mappe.Blattname(z.Blatt), Spaltenname(z.Spalte), z.Grund));
    }
}

// intervall is clamped to at least 1 so the modulo in Zeile cannot divide by zero. Abbruch is
// cleared so that a cancel left over from an earlier task does not stop this one.
Importstatus::Importstatus(Programmumgebung& app, Importfortschritt* fortschritt, const QString& text, int intervall,
                           bool zahlVorn)
    : m_app(app)
    , m_fortschritt(fortschritt)
    , m_text(text)
    , m_intervall(std::max(intervall, 1))
    , m_zahlVorn(zahlVorn)
{
    if (m_fortschritt)
        m_fortschritt->Abbruch = false;
    m_app.EventWait(m_text);
}

// Because the destructor clears the wait text and the cancel flag, an import that returns early
// still ends its status display.
Importstatus::~Importstatus()
{
    m_app.EventWait(QString());
    if (m_fortschritt)
        m_fortschritt->Abbruch = false;
}

void Importstatus::Zeile(int n, qint64 position)
{
    // Only positive multiples of the interval go on. With intervall 500, rows 500, 1000 and so on
    // update the display, and all other rows return at once.
    if (n <= 0 || n % m_intervall != 0)
        return;
    m_app.EventWait(m_zahlVorn ? QString::number(n) + QLatin1Char(' ') + m_text
                               : m_text + QLatin1Char(' ') + QString::number(n));
    if (!m_fortschritt)
        return;
    if (m_fortschritt->Melden)
        m_fortschritt->Melden(position >= 0 ? position : n, m_gesamt);
    // A cancel is seen only at these interval points. It is latched in m_abgebrochen, so
    // Abgebrochen stays true for the rest of the read.
    if (m_fortschritt->Abbruch)
        m_abgebrochen = true;
}

void Importstatus::Text(const QString& text)
{
    m_app.EventWait(text);
}

bool TextquelleOeffnen(Textleser& leser, const QString& datei, QString& fehler)
{
    if (!leser.Oeffnen(datei, fehler))
        return false;
    // A file that opens but holds nothing is refused with its own message, so callers never get a
    // source without data.
    if (leser.Leer()) {
        fehler = QCoreApplication::translate("Import", "Die Datei \"%1\" enthält keine Daten.").arg(ImportPfad(datei));
        return false;
    }
    return true;
}

std::unique_ptr<Tabellenmappe> TabellenquelleOeffnen(const QString& datei, int& blatt, const std::vector<int>& spalten,
                                                     Importstatus& status, QString& fehler)
{
    // blatt is taken by reference, so the caller sees the corrected 1-based number, with 0 or a
    // negative number becoming 1.
    blatt = std::max(blatt, 1);
    TabellenAuswahl auswahl;
    auswahl.Blatt = blatt;
    // Only column numbers of 1 or more go into the selection handed to the workbook reader.
    for (const int s : spalten) {
        if (s >= 1)
            auswahl.Spalten.push_back(s);
    }
    std::unique_ptr<Tabellenmappe> mappe = Tabellenmappe::Oeffnen(datei, fehler, auswahl,
                                                                  [&status](int zeilen) { status.Zeile(zeilen); });
    if (!mappe)
        return nullptr;
    // The message names both the sheet asked for and how many sheets exist.
    if (blatt > mappe->Blattanzahl()) {
        fehler = QCoreApplication::translate("Import", "Die Arbeitsmappe \"%1\" hat keine Tabelle Nr. %2 (nur %3).")
                     .arg(ImportPfad(datei))
                     .arg(blatt)
                     .arg(mappe->Blattanzahl());
        return nullptr;
    }
    // The row count reflects the selected columns only, so a sheet whose data lies entirely in
    // other columns is refused here.
    if (mappe->Zeilenanzahl(blatt) == 0) {
        fehler = QCoreApplication::translate(
                     "Import",
                     "Die Tabelle \"%1\" der Arbeitsmappe \"%2\" enthält in den gewählten Spalten keine Daten.")
                     .arg(mappe->Blattname(blatt), ImportPfad(datei));
        return nullptr;
    }
    return mappe;
}

void ImportFehlerMelden(Meldungen& meldungen, const QString& fehler, const QString& folge)
{
    meldungen.Dateifehler(QCoreApplication::translate("Import", "Fehler: ") + fehler + QStringLiteral("\r\n\r\n")
                          + folge);
}

QString ImportZeilentext(const QStringList& felder, QChar trenn, std::initializer_list<int> spalten)
{
    // With a separator, the row came from a text line, and rejoining its fields gives the line
    // back. Without one, only the given columns are quoted: columns {1, 3} of A, B, C give "A; C".
    if (!trenn.isNull())
        return felder.join(trenn);
    QStringList zellen;
    for (const int s : spalten) {
        if (s >= 1)
            zellen << ImportFeld(felder, s);
    }
    return zellen.join(QStringLiteral("; "));
}

QString FarbeImBericht(const QString& farbe)
{
    return QStringLiteral(" (") + QCoreApplication::translate("Import", "Farbe \"%1\"").arg(farbe) + QLatin1Char(')');
}

bool ImportOhneInhalt(const QString& text, QChar trenn)
{
    // Worksheet rows are quoted joined by "; ", so ';' is the separator ignored there, and a row
    // of "; ; " counts as empty.
    const QChar t = trenn.isNull() ? QChar(u';') : trenn;
    for (const QChar c : text) {
        if (!c.isSpace() && c != t)
            return false;
    }
    return true;
}

int ImportLand(const clsKartenDef& laender, const QString& text)
{
    const QString t = text.trimmed();
    // Countries are numbered from 1 to Count. The trimmed text is compared case-insensitively with
    // three names each, and the first country that matches wins.
    for (int i = 1; i <= laender.Count(); ++i) {
        if (t.compare(laender.Kurzname(i), Qt::CaseInsensitive) == 0
            || t.compare(laender.ISO(i), Qt::CaseInsensitive) == 0
            || t.compare(laender.BezeichnungLang(i), Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}
