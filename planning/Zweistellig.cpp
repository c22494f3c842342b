#include "planning/Zweistellig.h"
#include "document/Modellzugang.h"

#include "core/Dateipruefung.h"
#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "core/Textcodec.h"
#include "core/Zahlen.h"
#include "document/Programmumgebung.h"
#include "core/clsOptions.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "territories/GebieteErstellen.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

// ---------------------------------------------------------------- prefix file

VorwahlLesen VorwahlenLesen(const QString& datei, Vorwahltabelle& tabelle)
{
    // A prefix table is a few hundred kilobytes of text.
    constexpr qint64 kMaxVorwahldatei = qint64(16) * 1024 * 1024;
    QFile f(datei);
    if (!DateiOhneWartenOeffnen(f, kMaxVorwahldatei))
        return VorwahlLesen::DateiFehlt;
    const QString inhalt = AusWindows1252(f.readAll());
    if (f.error() != QFileDevice::NoError)
        return VorwahlLesen::DateiFehlt;

    Vorwahltabelle neu{};
    const QStringList zeilen = inhalt.split(QLatin1Char('\n'));
    // The first line is the heading.
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        QString zeile = zeilen[i];
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        const qsizetype tab = zeile.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            continue;
        const double schluessel = Runden(NumWert(zeile.left(tab)));
        const double plz = Runden(NumWert(zeile.mid(tab + 1)));
        if (!(schluessel > 0) || !(plz > 0))
            continue;
        if (schluessel >= static_cast<double>(neu.size()))
            return VorwahlLesen::SchluesselZuGross;
        // A number that is no postal code cannot name a cell: like no line at all.
        if (plz >= clsDaten::kPLZSpalten)
            continue;
        neu[static_cast<size_t>(schluessel)] = static_cast<int32_t>(plz);
    }
    tabelle = neu;
    return VorwahlLesen::Gelesen;
}

int Vorwahlschluessel(int32_t code)
{
    if (code < 0)
        return -1;
    return code < 100 ? code : QString::number(code).left(2).toInt();
}

// ---------------------------------------------------------------- two-digit regions

bool ZweistelligeGebieteBerechnen(clsDokument& dok, const clsKarte* ansicht)
{
    clsGebiete& gebiete = Modellzugang(dok).Gebiete();
    Meldungen& meldung = dok.App().Meldung();
    if (gebiete.Count() - 1 > 1) {
        const QString frage = QCoreApplication::translate(
                                  "Zweistellig",
                                  "Bei dieser Aktion werden die bestehenden Zuordnungen von PLZ-Bereichen "
                                  "überschrieben.")
                              + QStringLiteral("\r\n\r\n")
                              + QCoreApplication::translate("Zweistellig", "Möchten Sie fortfahren?");
        if (meldung.Zeigen(frage, Einstellungen::Anwendungstitel(), MeldungKnoepfe::JaNein, MeldungSymbol::Frage)
            != MeldungAntwort::Ja)
            return false;
    }

    // The settings of the automatic territories as the document keeps them.
    const clsOptions& optionen = dok.App().Options();
    GebieteErstellenWahl wahl;
    wahl.Stellen = 2;
    wahl.Farbig = gebiete.Farbig();
    wahl.Einzelfarbe = optionen.Farben(0);
    for (int k = 0; k < 10; ++k)
        wahl.Palette[static_cast<size_t>(k)] = optionen.Farben(k);
    wahl.Untergliedern = false;
    wahl.Laender = gebiete.LaenderAuswahl();
    wahl.LandDefault = dok.App().LandDefault();
    bool einLand = false;
    for (size_t land = 1; land < wahl.Laender.size() && static_cast<int>(land) < gebiete.LaenderZeilen(); ++land)
        einLand = einLand || wahl.Laender[land] != 0;
    if (!einLand) {
        // Nothing would happen: say why instead of leaving the button dead.
        meldung.Zeigen(
            QCoreApplication::translate("Zweistellig",
                                        "Es ist kein Land ausgewählt. Bitte wählen Sie unter \"Länder und PLZ-Bereiche "
                                        "berechnen...\" mindestens ein Land aus."),
            Einstellungen::Anwendungstitel(), MeldungKnoepfe::Ok, MeldungSymbol::Information);
        return false;
    }

    if (ansicht)
        Modellzugang(dok).Karte(*ansicht).SetPLZGebieteAnzeigen(false);
    Modellzugang(dok).SetGebietsweise(true);
    Modellzugang(dok).SetDatenAnzeigen(1);
    ::GebieteErstellen(dok, wahl);
    dok.Bearbeitet(QCoreApplication::translate("Zweistellig", "PLZ-Bereiche berechnen"));
    return true;
}

int KonvertierenZweistellig(clsDokument& dok)
{
    const int verschoben = Modellzugang(dok).Daten().ZweistelligeVerschieben(&dok.App().Grundkarte());
    // A refresh would put the two-digit codes back.
    Modellzugang(dok).Daten().VerknuepfungAufheben();
    Modellzugang(dok).DatenNeuBerechnen();
    dok.Bearbeitet(QCoreApplication::translate("Zweistellig", "Daten konvertieren"));
    return verschoben;
}

// ---------------------------------------------------------------- telephone prefixes

bool VorwahlenKonvertieren(clsDokument& dok, const QString& datei)
{
    // Read first: a missing or broken file leaves the values as they are.
    Vorwahltabelle plz{};
    if (VorwahlenLesen(datei, plz) != VorwahlLesen::Gelesen) {
        dok.App().Meldung().Zeigen(QCoreApplication::translate("Zweistellig", "Übertragungsfehler!"),
                                   Einstellungen::Anwendungstitel(), MeldungKnoepfe::Ok, MeldungSymbol::Fehler);
        return false;
    }

    clsDaten& daten = Modellzugang(dok).Daten();
    std::array<double, 100> summe{};
    for (int i = 1; i <= daten.Count(); ++i) {
        const DatenEintrag e = daten.Daten(i);
        const int schluessel = Vorwahlschluessel(e.PLZ);
        if (schluessel >= 0 && schluessel < static_cast<int>(summe.size()))
            summe[static_cast<size_t>(schluessel)] += e.Wert;
    }

    daten.Clear(&Modellzugang(dok).Gebiete());
    for (size_t schluessel = 1; schluessel < summe.size(); ++schluessel) {
        // A key without a line in the file has no postal code, and no area
        // could show its sum.
        const int32_t ziel = plz[schluessel];
        if (!(summe[schluessel] > 0) || ziel <= 0)
            continue;
        // Two keys of one code add up rather than the later one wiping the earlier.
        const Datenzelle z = daten.Zelle(1, ziel);
        daten.SetzeZelle(1, ziel, z.Wert + summe[schluessel], z.Anzahl + 1);
    }
    // The values are no longer those of the prefix file: a refresh would
    // replace them with the raw prefixes again.
    daten.VerknuepfungAufheben();
    Modellzugang(dok).DatenNeuBerechnen();
    dok.Bearbeitet(QCoreApplication::translate("Zweistellig", "Daten konvertieren"));
    return true;
}
