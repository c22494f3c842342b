// The summary an import gives the user: what it read and took, and every
// row it rejected or changed.

#include "core/Meldungen.h"
#include "core/Sprache.h"
#include "import/Import.h"
#include "import/Importtexte.h"

#include <QLocale>
#include <algorithm>
#include <charconv>

namespace {

// Examples of each kind in the summary itself; the details list them all.
constexpr size_t kErsteBeispiele = 3;

// A count or line number as the program's locale writes it ("12.345"). The
// details of a large import list thousands of line numbers: the locale
// gives its separator once, the digits are grouped here.
QString Anzahl(int n)
{
    const QLocale& deutsch = Gebietsschema();
    // The separator is taken from the locale once, at the first call, and kept for the whole run.
    static const QString trenner = deutsch.groupSeparator();
    // Negative numbers, or a separator that is not exactly one character, go through QLocale.
    // Example: for 1234567, laenge is 7, and a separator goes before i=1 and i=4, where 7-i is a
    // multiple of 3, giving "1.234.567".
    if (n < 0 || trenner.size() != 1)
        return deutsch.toString(n);
    // A 32-bit int has at most 10 digits, so with three separators at most 13 characters are
    // written.
    char ziffern[16];
    const auto laenge = static_cast<int>(std::to_chars(ziffern, ziffern + sizeof ziffern, n).ptr - ziffern);
    char16_t text[24];
    int k = 0;
    for (int i = 0; i < laenge; ++i) {
        if (i > 0 && (laenge - i) % 3 == 0)
            text[k++] = trenner.front().unicode();
        text[k++] = static_cast<char16_t>(ziffern[i]);
    }
    return QString(reinterpret_cast<const QChar*>(text), k);
}

// What a kind of rejection did to its rows, as the user reads it.
QString Artname(Importabweisung art, const QString& was)
{
    // was changes only the NichtAufKarte text, because values keep such codes while the other
    // kinds skip them. An enum value not listed gives an empty string.
    const bool daten = was == QLatin1String("Daten");
    switch (art) {
    case Importabweisung::KeinePLZ:
        return QCoreApplication::translate("Import", "Zeilen ohne gültige Postleitzahl (übersprungen)");
    case Importabweisung::LandUnbekannt:
        return QCoreApplication::translate("Import", "Zeilen mit unbekanntem Land (übersprungen)");
    case Importabweisung::OhneLandFremd:
        return QCoreApplication::translate(
            "Import", "Postleitzahlen ohne Land, die es nicht im Standardland, aber in einem anderen Land gibt "
                      "(übersprungen, nicht verschoben; bitte eine Spalte \"Land\" angeben)");
    case Importabweisung::NichtAufKarte:
        return daten ? QCoreApplication::translate(
                   "Import", "Postleitzahlen ohne Gebiet auf der Karte (übernommen, aber nicht dargestellt)")
                     : QCoreApplication::translate("Import", "Postleitzahlen ohne Gebiet auf der Karte (übersprungen)");
    case Importabweisung::Korrigiert:
        return QCoreApplication::translate(
            "Import", "Postleitzahlen, die die Autokorrektur auf ein Nachbargebiet verschoben hat");
    case Importabweisung::KeineZahl:
        return QCoreApplication::translate("Import", "Werte, die keine Zahl sind (als 0 gezählt)");
    case Importabweisung::ZuVieleGebiete:
        return QCoreApplication::translate("Import",
                                           "Zeilen mit Gebieten über der höchsten Gebietsnummer (übersprungen)");
    case Importabweisung::FarbeUnlesbar:
        return QCoreApplication::translate("Import",
                                           "Farben, die nicht gelesen werden konnten (Standardfarbe verwendet)");
    case Importabweisung::ZelleUnlesbar:
        return QCoreApplication::translate("Import",
                                           "Zellen, deren Inhalt nicht gelesen werden konnte (als leer gelesen)");
    case Importabweisung::FeldOffen:
        return QCoreApplication::translate(
            "Import", "Felder mit Anführungszeichen, die bis zum Ende der Datei nicht geschlossen werden (die Zeile "
                      "wurde ohne Anführungszeichen gelesen)");
    case Importabweisung::EbeneWiderspruch:
        return QCoreApplication::translate("Import", "Zeilen, die einem Gebiet oder einer Einheit eine andere "
                                                     "übergeordnete Einheit geben als eine frühere Zeile "
                                                     "(die erste Zuordnung gilt)");
    }
    return {};
}

// The translated "Zeile %1: %2" taken apart once: the details may list
// thousands of rows, each put together from the parts.
struct Beispielmuster
{
    explicit Beispielmuster(const QString& muster)
        : Muster(muster)
    {
        // The pattern is split only when "%1" and "%2" each occur once, with "%1" first. "Zeile
        // %1: %2" gives Vor "Zeile ", Zwischen ": " and an empty Nach. A translation such as "%2
        // (Zeile %1)" is not split and is formatted with arg() instead.
        const qsizetype eins = muster.indexOf(QLatin1String("%1"));
        const qsizetype zwei = muster.indexOf(QLatin1String("%2"));
        Geteilt = eins >= 0 && zwei > eins + 1 && muster.indexOf(QLatin1String("%1"), eins + 2) < 0
                  && muster.indexOf(QLatin1String("%2"), zwei + 2) < 0;
        if (Geteilt) {
            Vor = muster.left(eins);
            Zwischen = muster.mid(eins + 2, zwei - eins - 2);
            Nach = muster.mid(zwei + 2);
        }
    }
    QString Muster;
    bool Geteilt = false;
    QString Vor, Zwischen, Nach;
};

// One example on a line of its own, appended to ziel.
void BeispielAnhaengen(QString& ziel, const ImportBericht::Beispiel& b, const Beispielmuster& muster)
{
    QString text = b.Text;
    // Line breaks become blanks and texts over 200 characters are cut with an ellipsis, so each
    // example stays on one indented line.
    if (text.contains(u'\r') || text.contains(u'\n'))
        text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
    if (text.size() > 200)
        text = text.left(200) + QStringLiteral("…");
    ziel += QLatin1String("\r\n    ");
    if (!muster.Geteilt) {
        ziel += muster.Muster.arg(Anzahl(b.Zeile), text);
        return;
    }
    ziel += muster.Vor;
    ziel += Anzahl(b.Zeile);
    ziel += muster.Zwischen;
    ziel += text;
    ziel += muster.Nach;
}

} // namespace

void ImportBericht::Melden(Importabweisung art, int zeile, const QString& text)
{
    // art must be a valid index into Arten. Every report is counted, but at most
    // kBeispieleHoechstens examples are kept per kind.
    Art& a = Arten[static_cast<size_t>(art)];
    ++a.Anzahl;
    if (a.Beispiele.size() < static_cast<size_t>(kBeispieleHoechstens))
        a.Beispiele.push_back({zeile, text});
}

// True only when every kind has a count of 0.
bool ImportBericht::Ohne() const
{
    for (const Art& a : Arten) {
        if (a.Anzahl > 0)
            return false;
    }
    return true;
}

ImportZusammenfassung ImportZusammenfassen(const ImportErgebnis& ergebnis, const QString& was, const QString& datei)
{
    const ImportBericht& b = ergebnis.Bericht;
    const QString uebernommen = was == QLatin1String("Fahnen")
                                    ? QCoreApplication::translate("Import", "Übernommene Fahnen: %1")
                                : was == QLatin1String("Gebiete")
                                    ? QCoreApplication::translate("Import", "Übernommene Zeilen: %1")
                                    : QCoreApplication::translate("Import", "Übernommene Werte: %1");
    // The lines read exclude the blank rows the report counted.
    const QString kopf =
        QCoreApplication::translate("Import", "Datei \"%1\"").arg(ImportPfad(datei)) + QStringLiteral("\r\n")
        + QCoreApplication::translate("Import", "Gelesene Zeilen: %1").arg(Anzahl(ergebnis.Zeilen - b.Leerzeilen))
        + QStringLiteral("\r\n") + uebernommen.arg(Anzahl(ergebnis.Uebernommen));

    ImportZusammenfassung z;
    z.MitAbweisungen = !b.Ohne();
    // Without rejections, the short text and the details are the same.
    if (!z.MitAbweisungen) {
        z.Text = kopf + QStringLiteral("\r\n\r\n")
                 + QCoreApplication::translate("Import", "Alle Zeilen wurden so übernommen, wie sie stehen.");
        z.Details = z.Text;
        return z;
    }
    const Beispielmuster muster(QCoreApplication::translate("Import", "Zeile %1: %2"));
    z.Text = kopf;
    z.Details = kopf;
    // Kinds appear in enum order, and empty ones are skipped. The short text shows the first three
    // examples and "…" if there are more. The details show every kept example and then a count of
    // the rest. Example: 10 reports with 5 kept give 3 and "…" in the text, and 5 plus "(5 weitere
    // nicht aufgeführt)" in the details.
    for (int i = 0; i < kImportabweisungen; ++i) {
        const auto art = static_cast<Importabweisung>(i);
        const ImportBericht::Art& a = b[art];
        if (a.Anzahl == 0)
            continue;
        const QString zeile = QStringLiteral("\r\n\r\n") + Artname(art, was) + QStringLiteral(": ") + Anzahl(a.Anzahl);
        z.Text += zeile;
        z.Details += zeile;
        for (size_t k = 0; k < a.Beispiele.size(); ++k) {
            if (k < kErsteBeispiele)
                BeispielAnhaengen(z.Text, a.Beispiele[k], muster);
            BeispielAnhaengen(z.Details, a.Beispiele[k], muster);
        }
        if (static_cast<size_t>(a.Anzahl) > std::min(a.Beispiele.size(), kErsteBeispiele))
            z.Text += QStringLiteral("\r\n    …");
        if (static_cast<size_t>(a.Anzahl) > a.Beispiele.size())
            z.Details += QStringLiteral("\r\n    ")
                         + QCoreApplication::translate("Import", "(%1 weitere nicht aufgeführt)")
                               .arg(Anzahl(a.Anzahl - static_cast<int>(a.Beispiele.size())));
    }
    return z;
}

void ImportBerichtMelden(Meldungen& meldungen, const ImportErgebnis& ergebnis, const QString& was, const QString& datei)
{
    const ImportZusammenfassung z = ImportZusammenfassen(ergebnis, was, datei);
    // A warning symbol appears when any row was rejected or changed, and an information symbol
    // otherwise.
    meldungen.Bericht(z.Text, z.Details, QCoreApplication::translate("Import", "Ergebnis des Einlesens"),
                      z.MitAbweisungen ? MeldungSymbol::Warnung : MeldungSymbol::Information);
}
