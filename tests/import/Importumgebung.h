#pragma once
// An application object on a small map of three countries with a document
// whose readers are registered, two territories on it, and a folder for the
// files the tests write.
//
// Areas (country: codes):
//   D  (1): 01067 41515 41516 41517 42000
//   A  (2): 01010 41516
//   CH (3): 08001
// Territories: 1 "Nord" (D 00000..41515), 2 "Süd" (D 41516..99999 and all of A).
// CH is not on the document's map.

#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "core/Textcodec.h"
#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "import/Import.h"
#include "support/Testkarte.h"
#include "territories/clsGebiete.h"

#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Reads a territory range file as the program's own export writes it
// (heading; territory, from, to, country).
inline ImportErgebnis GebietsbereicheEinlesen(clsDokument& dok, Meldungen& meldung, const QString& datei)
{
    clsGebiete& g = Modellzugang(dok).Gebiete();
    {
        clsDokument::Gebieteverknuepfung gebietelink = dok.GebieteAkt();
        gebietelink.Dateiname = datei;
        Modellzugang(dok).GebieteAktSetzen(gebietelink);
    }
    g.SetTrennzeichen(QStringLiteral(";"));
    g.SetSpaltenueberschriften(true);
    g.SetGebietFeld(1);
    g.SetPLZFeld(2);
    g.SetPLZFeld2(3);
    g.SetLandFeld(4);
    return GebieteEinlesenText(dok, meldung);
}

struct Importumgebung
{
    Testkarte Karte;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;
    QTemporaryDir Ordner;
    QStringList Status; // texts of the Wait event

    Importumgebung()
    {
        Karte.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
        Karte.Laender.push_back({QStringLiteral("CH"), QStringLiteral("Schweiz")});
        int16_t x = 0;
        for (const char* plz : {"01067", "41515", "41516", "41517", "42000"}) {
            Karte.QuadratHinzufuegen(QString::fromLatin1(plz), 1, x, 0, 10);
            x += 20;
        }
        Karte.QuadratHinzufuegen(QStringLiteral("01010"), 2, 0, 100, 10);
        Karte.QuadratHinzufuegen(QStringLiteral("41516"), 2, 20, 100, 10);
        Karte.QuadratHinzufuegen(QStringLiteral("08001"), 3, 0, 200, 10);
        Karte.Schreiben();
        App = std::make_unique<clsApp>(Karte.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
        ImportLeserRegistrieren(*Dok);
        GebieteAnlegen();
        Dok->SetGeaendert(false);
        Meldung.Texte.clear();
        QObject::connect(App.get(), &clsApp::Wait, [this](const QString& t) { Status << t; });
    }

    void GebieteAnlegen()
    {
        clsGebiete& g = Modellzugang(*Dok).Gebiete();
        g.AddGebietsGruppe(clsGebGruppe{});
        g.EchteEntfernen();
        g.Add(0, 0, 1, QStringLiteral("Nord"), 0x0000FF, QString());
        g.Add(0, 0, 2, QStringLiteral("Süd"), 0x00FF00, QString());
        Bereich(0, 41515, 1, 1);
        Bereich(41516, 99999, 1, 2);
        Bereich(0, 99999, 2, 2);
    }

    void Bereich(int32_t von, int32_t bis, int16_t land, int16_t gebiet)
    {
        clsGebGruppe b;
        b.Von = von;
        b.Bis = bis;
        b.karteidx = land;
        b.Gruppe = gebiet;
        Modellzugang(*Dok).Gebiete().AddGebietsGruppe(b);
    }

    QString Pfad(const QString& name) const { return Ordner.filePath(name); }

    // Writes bytes as they are.
    QString Datei(const QString& name, const QByteArray& inhalt) const
    {
        QFile f(Pfad(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return f.fileName();
    }

    // Writes text in Windows-1252 with CR LF line ends, as the program's own files are.
    QString Textdatei(const QString& name, const QStringList& zeilen) const
    {
        return Datei(name, NachWindows1252(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    double Wert(int land, int32_t plz) const { return Dok->Daten().Zelle(land, plz).Wert; }
    int32_t Anzahl(int land, int32_t plz) const { return Dok->Daten().Zelle(land, plz).Anzahl; }
};
