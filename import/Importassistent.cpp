/*
 * Works out, without any window, what the import wizard shows and proposes: the source format from
 * the file suffix, a preview of the first rows of a text file or workbook, column names, and
 * column assignments made from heading names. Importvorschau holds either the rows read from a
 * text file or an open workbook, because each loader first calls Leeren. Spaltennamen and Text
 * then take one branch or the other depending on whether a workbook is open. The free functions
 * work only on the name lists and column numbers passed to them. DatenlegendeEinrichten adjusts
 * the first map view after values were imported.
 */
#include "import/Importassistent.h"

#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/Modellzugang.h"
#include "files/Dokumentdatei.h"
#include "flags/clsFahnen.h"
#include "import/Import.h"

#include "core/Zahlen.h"
#include "import/Importtexte.h"
#include "import/Tabellenmappe.h"
#include "import/Textquelle.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

// The suffix is compared in upper case, so "karte.vkr" and "KARTE.VKR" both give "Diagramm". The
// workbook test runs only after the three fixed suffixes, and anything not recognised falls back
// to "Text".
QString ImportDateiformat(const QString& datei)
{
    const QString endung = QFileInfo(datei).suffix().toUpper();
    if (endung == QLatin1String("VKR") || endung == QLatin1String("VKG"))
        return QStringLiteral("Diagramm");
    if (endung == QLatin1String("VKS"))
        return QStringLiteral("Steuerdatei");
    if (IstTabellendatei(datei))
        return QStringLiteral("Excel");
    return QStringLiteral("Text");
}

Importvorschau::Importvorschau() = default;
Importvorschau::~Importvorschau() = default;

void Importvorschau::Leeren()
{
    m_zeilen.clear();
    m_mappe.reset();
}

// A file that opens but yields no record still returns true, with an empty row list.
bool Importvorschau::TextLaden(const QString& datei, QChar trennzeichen, QString& fehler)
{
    Leeren();
    Textleser leser;
    if (!leser.Oeffnen(datei, fehler))
        return false;
    QStringList felder;
    // Stops at kZeilen (30) rows or when the reader reports no further record, whichever comes
    // first.
    while (m_zeilen.size() < kZeilen && leser.Datensatz(trennzeichen, felder))
        m_zeilen << felder;
    return true;
}

bool Importvorschau::MappeLaden(const QString& datei, QString& fehler)
{
    Leeren();
    TabellenAuswahl auswahl;
    // The selection asks for kZeilen + 20 = 50 rows. A null result from Oeffnen makes this return
    // false.
    auswahl.Zeilen = kZeilen + 20;
    m_mappe = Tabellenmappe::Oeffnen(datei, fehler, auswahl);
    return m_mappe != nullptr;
}

QStringList Importvorschau::Blattnamen() const
{
    // A text source counts as a single sheet named "(Standard)".
    return m_mappe ? m_mappe->Blattnamen() : QStringList{QStringLiteral("(Standard)")};
}

QStringList Importvorschau::Spaltennamen(int blatt, bool ueberschriften) const
{
    QStringList namen;
    const auto nummer = [](int n) { return QCoreApplication::translate("Import", "Spalte %1").arg(n); };
    // Text source: one name per field of the first row read. With ueberschriften, a non-blank
    // trimmed field is kept as written, not upper-cased as in the sheet branch. A blank field
    // becomes "Spalte n", and no rows at all still give "Spalte 1".
    if (!m_mappe) {
        const QStringList erste = m_zeilen.value(0);
        for (int n = 1; n <= erste.size(); ++n) {
            const QString name = erste[n - 1].trimmed();
            namen << (ueberschriften && !name.isEmpty() ? name : nummer(n));
        }
        if (namen.isEmpty())
            namen << nummer(1);
        return namen;
    }
    // The heading row: the first of rows 1..20 with one of the cells A..E filled.
    const auto gefuellt = [this, blatt](int zeile, int von) {
        // Tests the five consecutive cells starting at column von. A cell holding only whitespace
        // counts as empty.
        for (int s = von; s < von + 5; ++s) {
            if (!m_mappe->Zelle(blatt, zeile, s).trimmed().isEmpty())
                return true;
        }
        return false;
    };
    int kopf = 0;
    for (int z = 1; z <= 20 && kopf == 0; ++z) {
        if (gefuellt(z, 1))
            kopf = z;
    }
    // A sheet shows at least five columns. From the heading row, the width grows by one while the
    // next five-cell window still holds text, so short gaps are bridged. Example: headings in A..C
    // and H give windows starting at F, G and H that contain H, so breite ends at 8. Without a
    // heading row it stays 5.
    int breite = 5;
    if (kopf > 0) {
        while (breite < 16384 && gefuellt(kopf, breite + 1))
            ++breite;
    }
    for (int s = 1; s <= breite; ++s) {
        // Sheet headings are trimmed and upper-cased, the form SpaltenZuordnen compares. An empty
        // cell or a missing heading row gives "Spalte n".
        const QString name = kopf > 0 ? m_mappe->Zelle(blatt, kopf, s).trimmed().toUpper() : QString();
        namen << (ueberschriften && !name.isEmpty() ? name : nummer(s));
    }
    return namen;
}

QString VorschauZelle(const QString& text)
{
    // Line breaks become blanks so that a cell never splits a preview row: "Nord\r\nost" gives
    // "Nord ost  |".
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
    return t.left(10).leftJustified(10, u' ') + QLatin1Char('|');
}

QString Importvorschau::Text(int seite, int blatt, bool ueberschriften, const std::array<int, 5>& spalten,
                             const QStringList& namen, const QString& titel3) const
{
    const bool kopf = ueberschriften && seite >= 2;
    // One more row is fetched when the heading row will be dropped, so seven data rows remain
    // either way.
    const int r = kopf ? 8 : 7;
    // Before page 3 the first five columns are shown in order. From page 3 on, the chosen spalten
    // are shown, and 0 leaves that preview column blank.
    std::array<int, 5> s = {1, 2, 3, 4, 5};
    if (seite >= 3)
        s = spalten;

    QStringList zeilen;
    if (m_mappe) {
        // The workbook preview arrives preformatted as CRLF-separated rows. The sheet and the
        // first column are raised to at least 1 for this call.
        const QString excel = VorschauExcel(*m_mappe, r, std::max(blatt, 1), std::max(s[0], 1), s[1], s[2], s[3], s[4]);
        zeilen = excel.isEmpty() ? QStringList() : excel.split(QStringLiteral("\r\n"));
        // VorschauExcel was given column 1 in place of 0, so the first 11 characters of each row
        // (a 10-character cell plus "|") are replaced by a blank cell.
        if (s[0] <= 0) {
            // No first column chosen: its cells stay empty.
            for (QString& z : zeilen)
                z = VorschauZelle(QString()) + z.mid(11);
        }
    } else {
        // In text rows, a column of 0 or one past the end of a row gives a blank cell through
        // value().
        for (int i = 0; i < r && i < m_zeilen.size(); ++i) {
            QString z;
            for (const int k : s)
                z += VorschauZelle(k >= 1 ? m_zeilen[i].value(k - 1) : QString());
            zeilen << z;
        }
    }
    // The heading row is taken out of the data rows; the titles then come from namen on page 2 or
    // from titel3 from page 3 on.
    if (kopf && !zeilen.isEmpty())
        zeilen.removeFirst();

    QString titel;
    if (seite >= 3) {
        titel = titel3;
    } else if (kopf) {
        for (int k = 0; k < 5; ++k)
            titel += VorschauZelle(namen.value(k));
    } else {
        for (int k = 1; k <= 5; ++k)
            titel += VorschauZelle(QCoreApplication::translate("Importassistent", "SPALTE %1").arg(k));
    }
    // Rows are joined with CRLF, the same separator the workbook preview was split at.
    QString text = titel + QStringLiteral("\r\n")
                   + QStringLiteral("----------+----------+----------+----------+----------+");
    for (const QString& z : zeilen)
        text += QStringLiteral("\r\n") + z;
    return text;
}

std::array<int, 5> SpaltenZuordnen(const QString& was, const QStringList& namen)
{
    // Spalte1 starts at 1, so a source without a recognised heading still reads its first column.
    // Later matches overwrite earlier ones, so of two "PLZ" columns the last one wins.
    std::array<int, 5> s = {1, 0, 0, 0, 0};
    for (int i = 0; i < namen.size(); ++i) {
        const QString n = namen[i].trimmed().toUpper();
        const int k = i + 1;
        // For territories, "VON"/"BIS" or names containing "-VON"/"-BIS" set the range columns. A
        // plain "PLZ" takes the from column only if none was set yet, and a later "PLZ-VON" still
        // overwrites it. The continue keeps the checks below from running.
        if (was == QLatin1String("Gebiete")) {
            if (n == QLatin1String("GEBIET"))
                s[0] = k;
            else if (n == QLatin1String("VON") || n.contains(QLatin1String("-VON")))
                s[1] = k;
            else if (n == QLatin1String("BIS") || n.contains(QLatin1String("-BIS")))
                s[2] = k;
            else if (n == QLatin1String("LAND"))
                s[3] = k;
            else if (n == QLatin1String("PLZ") && s[1] == 0)
                s[1] = k; // "PLZ;Gebiet": the code alone
            continue;
        }
        // For any kind other than territories, "PLZ" or "POSTLEITZAHL" sets the code column.
        // Values then look only for "DATEN" or a name starting with "WERT". The remaining headings
        // apply to every other kind.
        if (n == QLatin1String("PLZ") || n == QLatin1String("POSTLEITZAHL")) {
            s[0] = k;
        } else if (was == QLatin1String("Daten")) {
            if (n == QLatin1String("DATEN") || n.startsWith(QLatin1String("WERT")))
                s[1] = k;
        } else if (n == QLatin1String("BEZEICHNUNG")) {
            s[1] = k;
        } else if (n == QLatin1String("FARBE")) {
            s[2] = k;
        } else if (n == QLatin1String("SYMBOL")) {
            s[3] = k;
        } else if (n == QLatin1String("AUSRICHTUNG")) {
            s[4] = k;
        }
    }
    return s;
}

std::vector<int> EbenenspaltenZuordnen(const QStringList& namen, const std::array<int, 5>& spalten)
{
    std::vector<int> ebenen;
    const int gebiet = spalten[0];
    // Without a territory column (0) no level columns are found.
    if (gebiet < 1)
        return ebenen;
    // Only columns to the right of the territory column are scanned. Example: "Gebiet;Bezirk;PLZ"
    // with spalten {1,3,0,0,0} takes column 2 and stops at 3, which is already assigned.
    for (int k = gebiet + 1; k <= namen.size(); ++k) {
        const QString n = namen[k - 1].trimmed().toUpper();
        if (n.isEmpty() || n == QLatin1String("LAND") || std::find(spalten.begin(), spalten.end(), k) != spalten.end())
            break;
        ebenen.push_back(k);
    }
    return ebenen;
}

int LandSpalteZuordnen(const QStringList& namen)
{
    // The first match wins; the result is the 1-based position.
    for (int i = 0; i < namen.size(); ++i) {
        if (namen[i].trimmed().toUpper() == QLatin1String("LAND"))
            return i + 1;
    }
    return 0;
}

QString VorschauTitel(const QString& was)
{
    if (was == QLatin1String("Fahnen"))
        return QCoreApplication::translate("Importassistent",
                                           "PLZ       |BEZEICHN. |FARBE     |SYMBOL    |AUSRICHT. |");
    if (was == QLatin1String("Gebiete"))
        return QCoreApplication::translate("Importassistent",
                                           "GEBIET    |PLZ-VON   |PLZ-BIS   |LAND      |          |");
    // Any kind other than "Fahnen" or "Gebiete" gets the values title. Each title keeps the
    // 10-character cell layout of VorschauZelle.
    return QCoreApplication::translate("Importassistent", "PLZ       |WERT      |          |          |          |");
}

int AutoMinutenAus(const QString& text)
{
    const double v = NumWert(text.trimmed());
    // A non-finite result gives 1.
    if (!std::isfinite(v))
        return 1;
    // The value is rounded before clamping: 90.4 gives 60 and 0.4 gives 1. With the default
    // rounding mode, 2.5 gives 2.
    return static_cast<int>(std::clamp(std::nearbyint(v), 1.0, 60.0));
}

void DatenlegendeEinrichten(clsDokument& dok, const QString& spaltenname)
{
    // Only the first map is changed; without one, nothing happens, not even the legend display.
    clsKarte* k = Modellzugang(dok).Karten().Item(1);
    if (!k)
        return;
    k->SetLegendeAnzeigen(true);
    // The value column's heading names the classes, unless the user typed a heading.
    const QString name = spaltenname.trimmed();
    if (!name.isEmpty())
        k->LegendeTextVorschlagen(name);
    // The individual legend is switched off only when the flags name no control file.
    if (dok.Fahnen().Steuerdatei().isEmpty())
        k->SetLegendeAnzeigenIndividuell(false);
}
