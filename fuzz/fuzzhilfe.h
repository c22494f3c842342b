#pragma once
// Shared setup of the fuzz targets: one application over a small map (the
// tests' grid of German areas 40210..40239, one Austrian and one Swiss
// area, two places) with one document, made once per process, and the
// fuzzer's bytes as a file for readers that take a path. The small map keeps
// a run fast: the readers are the same on the national map.

#include "application/clsApp.h"
#include "application/clsDokumente.h"
#include "core/Meldungen.h"
#include "core/Textcodec.h"
#include "document/clsDokument.h"
#include "import/Tabellenmappe.h"
#include "support/Testkarte.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace fuzzhilfe {

struct Umgebung
{
    Testkarte Karte;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;
    QTemporaryDir Ordner;

    // The messages of one input are dropped before the next (they would
    // otherwise pile up over millions of runs).
    void Vergessen()
    {
        Meldung.Texte.clear();
        Meldung.Knoepfe.clear();
        Meldung.Vorgaben.clear();
        Meldung.Berichte.clear();
        Meldung.BerichtDetails.clear();
    }
};

inline Umgebung& Start()
{
    static Umgebung* u = [] {
        auto* neu = new Umgebung;
        // Settings and data go into the temporary folder, never the user's.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(neu->Ordner.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(neu->Ordner.path()));
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        static QGuiApplication qapp(argc, argv);
        Testkarte& k = neu->Karte;
        k.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
        k.Laender.push_back({QStringLiteral("CH"), QStringLiteral("Schweiz")});
        k.GitterHinzufuegen(6, 5, 40210);
        k.QuadratHinzufuegen(QStringLiteral("1010"), 2, 100, 0, 10, QStringLiteral("Wien"));
        k.QuadratHinzufuegen(QStringLiteral("8001"), 3, 200, 0, 10, QStringLiteral("Zürich"));
        k.Schreiben();
        k.Ueberschreiben(QStringLiteral("Orte.txt"),
                         NachWindows1252(QStringLiteral("Düsseldorf;600000;40213;D\r\nWien;1800000;1010;A\r\n")));
        neu->App = std::make_unique<clsApp>(k.Ordner(), neu->Meldung);
        neu->Dok = neu->App->Dokumente().Add(true, QString());
        neu->Vergessen();
        return neu;
    }();
    u->Vergessen();
    return *u;
}

// Writes the bytes to a file with the given ending in the temporary folder
// and returns its path (the same path for every input).
inline QString AlsDatei(const uint8_t* daten, size_t groesse, const QString& endung)
{
    const QString pfad = Start().Ordner.filePath(QStringLiteral("eingabe.") + endung);
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        datei.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse));
    return pfad;
}

// Takes option bytes from the front of the input: each call the next byte,
// 0 when none is left.
class Optionen
{
public:
    Optionen(const uint8_t*& daten, size_t& groesse, size_t anzahl)
        : m_daten(daten)
        , m_anzahl(anzahl < groesse ? anzahl : groesse)
    {
        daten += m_anzahl;
        groesse -= m_anzahl;
    }
    uint8_t Byte() { return m_pos < m_anzahl ? m_daten[m_pos++] : 0; }
    bool Bit() { return (Byte() & 1) != 0; }

private:
    const uint8_t* m_daten;
    size_t m_anzahl;
    size_t m_pos = 0;
};

// Reads the bytes as a workbook with the given ending: with bit 2 of wahl
// only one sheet (bits 3..4) and a few columns, with bit 5 also only the
// first rows; then every kept column is read back through the cell store.
inline void MappeLesen(const uint8_t* daten, size_t groesse, const QString& endung, uint8_t wahl)
{
    TabellenAuswahl auswahl;
    if (wahl & 4) {
        auswahl.Blatt = 1 + ((wahl >> 3) & 3);
        auswahl.Spalten = {1, 2, 5};
        auswahl.Zeilen = (wahl & 0x20) ? 50 : 0;
    }
    QString fehler;
    auto mappe = Tabellenmappe::Oeffnen(AlsDatei(daten, groesse, endung), fehler, auswahl);
    if (!mappe)
        return;
    for (int b = 1; b <= mappe->Blattanzahl(); ++b)
        for (int s = 1; s <= mappe->Spaltenanzahl(b) && s <= 20; ++s)
            mappe->Spalte(b, s);
}

} // namespace fuzzhilfe
