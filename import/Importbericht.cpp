// The summary an import gives the user: what it read and took, and every
// row it rejected or changed.

#include "core/Meldungen.h"
#include "import/Import.h"
#include "import/Importtexte.h"

#include <QLocale>
#include <algorithm>

namespace {

// Examples of each kind in the summary itself; the details list them all.
constexpr size_t kErsteBeispiele = 3;

QString Anzahl(int n)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(n);
}

// What a kind of rejection did to its rows, as the user reads it.
QString Artname(Importabweisung art, const QString& was)
{
    const bool daten = was == QLatin1String("Daten");
    switch (art) {
    case Importabweisung::KeinePLZ:
        return ImportTr("Zeilen ohne gültige Postleitzahl (übersprungen)");
    case Importabweisung::LandUnbekannt:
        return ImportTr("Zeilen mit unbekanntem Land (übersprungen)");
    case Importabweisung::OhneLandFremd:
        return ImportTr("Postleitzahlen ohne Land, die es nicht im Standardland, aber in einem anderen Land gibt "
                        "(übersprungen, nicht verschoben; bitte eine Spalte \"Land\" angeben)");
    case Importabweisung::NichtAufKarte:
        return daten ? ImportTr("Postleitzahlen ohne Gebiet auf der Karte (übernommen, aber nicht dargestellt)")
                     : ImportTr("Postleitzahlen ohne Gebiet auf der Karte (übersprungen)");
    case Importabweisung::Korrigiert:
        return ImportTr("Postleitzahlen, die die Autokorrektur auf ein Nachbargebiet verschoben hat");
    case Importabweisung::KeineZahl:
        return ImportTr("Werte, die keine Zahl sind (als 0 gezählt)");
    case Importabweisung::ZuVieleGebiete:
        return ImportTr("Zeilen mit Gebieten über der höchsten Gebietsnummer (übersprungen)");
    case Importabweisung::FarbeUnlesbar:
        return ImportTr("Farben, die nicht gelesen werden konnten (Standardfarbe verwendet)");
    case Importabweisung::ZelleUnlesbar:
        return ImportTr("Zellen, deren Inhalt nicht gelesen werden konnte (als leer gelesen)");
    }
    return {};
}

QString Beispielzeile(const ImportBericht::Beispiel& b)
{
    QString text = b.Text;
    text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
    if (text.size() > 200)
        text = text.left(200) + QStringLiteral("…");
    return QStringLiteral("    ") + ImportTr("Zeile %1: %2").arg(Anzahl(b.Zeile), text);
}

} // namespace

void ImportBericht::Melden(Importabweisung art, int zeile, const QString& text)
{
    Art& a = Arten[static_cast<size_t>(art)];
    ++a.Anzahl;
    if (a.Beispiele.size() < static_cast<size_t>(kBeispieleHoechstens))
        a.Beispiele.push_back({zeile, text});
}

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
    const QString uebernommen = was == QLatin1String("Fahnen")    ? ImportTr("Übernommene Fahnen: %1")
                                : was == QLatin1String("Gebiete") ? ImportTr("Übernommene Zeilen: %1")
                                                                  : ImportTr("Übernommene Werte: %1");
    const QString kopf = ImportTr("Datei \"%1\"").arg(ImportPfad(datei)) + QStringLiteral("\r\n")
                         + ImportTr("Gelesene Zeilen: %1").arg(Anzahl(ergebnis.Zeilen - b.Leerzeilen))
                         + QStringLiteral("\r\n") + uebernommen.arg(Anzahl(ergebnis.Uebernommen));

    ImportZusammenfassung z;
    z.MitAbweisungen = !b.Ohne();
    if (!z.MitAbweisungen) {
        z.Text = kopf + QStringLiteral("\r\n\r\n") + ImportTr("Alle Zeilen wurden so übernommen, wie sie stehen.");
        z.Details = z.Text;
        return z;
    }
    z.Text = kopf;
    z.Details = kopf;
    for (int i = 0; i < kImportabweisungen; ++i) {
        const auto art = static_cast<Importabweisung>(i);
        const ImportBericht::Art& a = b[art];
        if (a.Anzahl == 0)
            continue;
        const QString zeile = QStringLiteral("\r\n\r\n") + Artname(art, was) + QStringLiteral(": ") + Anzahl(a.Anzahl);
        z.Text += zeile;
        z.Details += zeile;
        for (size_t k = 0; k < a.Beispiele.size(); ++k) {
            const QString beispiel = QStringLiteral("\r\n") + Beispielzeile(a.Beispiele[k]);
            if (k < kErsteBeispiele)
                z.Text += beispiel;
            z.Details += beispiel;
        }
        if (static_cast<size_t>(a.Anzahl) > std::min(a.Beispiele.size(), kErsteBeispiele))
            z.Text += QStringLiteral("\r\n    …");
        if (static_cast<size_t>(a.Anzahl) > a.Beispiele.size())
            z.Details += QStringLiteral("\r\n    ")
                         + ImportTr("(%1 weitere nicht aufgeführt)")
                               .arg(Anzahl(a.Anzahl - static_cast<int>(a.Beispiele.size())));
    }
    return z;
}

void ImportBerichtMelden(Meldungen& meldungen, const ImportErgebnis& ergebnis, const QString& was, const QString& datei)
{
    const ImportZusammenfassung z = ImportZusammenfassen(ergebnis, was, datei);
    meldungen.Bericht(z.Text, z.Details, ImportTr("Ergebnis des Einlesens"),
                      z.MitAbweisungen ? MeldungSymbol::Warnung : MeldungSymbol::Information);
}
