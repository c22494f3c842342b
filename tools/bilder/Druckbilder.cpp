// The printouts docs/ shows, written through the program's own printing
// path (PrintOut into a PDF file, as "Drucken" with "In eine PDF-Datei
// drucken" does): a two-map layout on A3 landscape, and the same page as a
// poster over 2 x 2 A4 sheets with overlap strips and crop marks.

#include "Bildauftrag.h"

#include "application/clsApp.h"
#include "core/Meldungen.h"
#include "core/clsOptions.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsPageSetup.h"
#include "document/clsText.h"
#include "output/Druckausgabe.h"
#include "ui/frmDrucken.h"
#include "document/Modellzugang.h"

#include <QFileInfo>

namespace {

bool Pdf(Bildauftrag& a, clsDokument& dok, int blaetter, const QString& datei)
{
    Druckauftrag auftrag;
    auftrag.PaperNum = blaetter;
    auftrag.PdfDatei = a.Pfad(datei);
    auftrag.Titel = datei;
    if (!PrintOut(dok, auftrag))
        return a.Fehler(QStringLiteral("%1 nicht gedruckt").arg(datei));
    return a.Geschrieben(auftrag.PdfDatei);
}

void Ausdrucke(Bildauftrag& a)
{
    GeskriptetMeldungen meldung;
    clsApp app(QStringLiteral(MAPORA_SHARE_DIR), meldung);
    clsDokument* dok = app.Dokumente().Add(true, QString());
    if (!dok) {
        a.Fehler(QStringLiteral("kein Dokument aus der Vorlage"));
        return;
    }
    dok->Activate();
    if (!ZweistelligeGebiete(a, app, *dok))
        return;
    dok->AnsichtSetzen(1);

    // A3 landscape first, then the layout for it.
    clsPageSetup seite = dok->PageSetup();
    seite.SetBearbeitet(nullptr);
    seite.SetPrinterDevice(QString());
    seite.SetPaperSize(clsPageSetup::kA3);
    seite.SetOrientation(clsPageSetup::kQuerformat);
    dok->SeiteEinrichten(seite, false);
    const int breite = static_cast<int>(dok->PageSetup().DruckbreiteBildschirm());
    const int hoehe = static_cast<int>(dok->PageSetup().DruckhoeheBildschirm());

    while (dok->Karten().Count() > 2)
        Modellzugang(*dok).KarteEntfernen(3);
    while (dok->Texte().Count() > 0)
        Modellzugang(*dok).TextEntfernen(1);
    if (dok->Karten().Count() < 2)
        dok->KarteEinfuegen(dok->Karten().Item(1), false);
    clsKarte& gesamt = *Modellzugang(*dok).Karten().Item(2);
    gesamt.RahmenSetzen(20, 90, breite * 55 / 100 - 10, hoehe - 20);
    gesamt.SetRahmen(true);
    gesamt.Uebersicht();
    // The west of Germany (the whole country would make the file large).
    gesamt.Zoomen((gesamt.x2() - gesamt.x1()) * 0.3, (gesamt.y2() - gesamt.y1()) * 0.42, 2.6);
    gesamt.SetLegendeAnzeigen(false);
    gesamt.SetMassstabAnzeigen(true);
    // Thousands of postal code labels would make the file large.
    gesamt.SetPostleitzahlenAnzeigen(false);
    clsKarte& ausschnitt = Modellzugang(*dok).Karte(*dok->KarteEinfuegen(&gesamt, false));
    ausschnitt.RahmenSetzen(breite * 55 / 100 + 10, 90, breite - 20, hoehe - 20);
    ausschnitt.SetRahmen(true);
    ausschnitt.Uebersicht();
    // The Rhine and Ruhr area, larger still.
    ausschnitt.Zoomen((ausschnitt.x2() - ausschnitt.x1()) * 0.23, (ausschnitt.y2() - ausschnitt.y1()) * 0.47, 4);
    ausschnitt.SetMassstabAnzeigen(true);
    ausschnitt.SetLegendeAnzeigen(true);
    ausschnitt.SetPostleitzahlenAnzeigen(false);

    clsText* titel = Modellzugang(*dok).Texte().Add();
    titel->SetText(QStringLiteral("Vertriebsgebiete nach Postleitregionen"));
    clsFont schrift = titel->Font();
    schrift.Size = 28;
    schrift.Bold = true;
    titel->SetFont(schrift);
    titel->SetRahmen(20, 20, breite - 20, 80);
    titel->SetTransparent(true);
    if (!Pdf(a, *dok, 1, QStringLiteral("druck-a3-quer.pdf")))
        return;

    // The same page on A4 (the layout fitted to it) as a 2 x 2 poster.
    seite = dok->PageSetup();
    seite.SetBearbeitet(nullptr);
    seite.SetPaperSize(clsPageSetup::kA4);
    dok->SeiteEinrichten(seite, true);
    if (!Pdf(a, *dok, 2, QStringLiteral("druck-poster-2x2.pdf")))
        return;

    // The two dialogs.
    frmSeiteEinrichten einrichten(*dok, meldung, {});
    einrichten.show();
    einrichten.adjustSize();
    a.Speichern(einrichten, QStringLiteral("dialog-seite-einrichten.png"));
    frmDrucken drucken(*dok, meldung, {});
    drucken.show();
    drucken.adjustSize();
    a.Speichern(drucken, QStringLiteral("dialog-drucken.png"));
}

} // namespace

std::vector<Bildgruppe> Druckbilder()
{
    return {{"druck", Ausdrucke}};
}
