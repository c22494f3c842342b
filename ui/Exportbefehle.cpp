/*
 * Binds the main window's export commands to handlers. Each handler fetches the active document,
 * asks for a target file and passes both to an output routine. Every handler returns without
 * writing when no document is active or the file dialog gives an empty name. The three text
 * exports share TextExport and differ only in the writer function passed in. The PDF, GeoJSON,
 * HTML and postal-code list handlers each add their own question, dialog or view switch before
 * writing. The bound lambdas capture the window by reference, so they stay usable only as long as
 * that window exists.
 */
#include "ui/Exportbefehle.h"

#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "output/Bitmap.h"
#include "output/Druckausgabe.h"
#include "output/GeoJsonExport.h"
#include "output/HtmlExport.h"
#include "output/Textexport.h"
#include "ui/Ansichtsflaeche.h"
#include "ui/Statusfenster.h"
#include "ui/frmMain.h"
#include "ui/frmPLZExport.h"

#include <QFileInfo>
#include <QObject>
#include <QUrl>
#include <functional>

namespace {

// The filter uses the form "label|pattern|label|pattern". QT_TRANSLATE_NOOP only marks the text
// for translation; the tr call in TextdateiWaehlen translates it in the QObject context when it is
// used.
const char* const kTextFilter = QT_TRANSLATE_NOOP(
    "QObject", "Textdateien (*.txt)|*.txt|CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*");

// The chosen file, or the empty text when the user cancelled.
QString TextdateiWaehlen(frmMain& f, const QString& titel)
{
    return f.DatendateiWaehlen(titel, QObject::tr(kTextFilter), true);
}

// The writer's bool result is not checked here, so nothing happens after a failed write unless the
// writer reports the failure itself.
void TextExport(frmMain& f, const QString& titel, const std::function<bool(clsDokument&, const QString&)>& exportieren)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    if (!dok)
        return;
    const QString datei = TextdateiWaehlen(f, titel);
    if (datei.isEmpty())
        return;
    exportieren(*dok, datei);
}

// The selection dialog comes before the file dialog, so a cancelled selection never asks for a
// file. The offer to open the file appears only when PLZExport returns true, and the file is
// opened only if the window has an Oeffner callback set.
void PLZListe(frmMain& f)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    if (!dok)
        return;
    frmPLZExport dialog(*dok, &f);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString datei = TextdateiWaehlen(f, QObject::tr("PLZ-Liste exportieren..."));
    if (datei.isEmpty())
        return;
    if (!PLZExport(*dok, datei, dialog.Auswahl()))
        return;
    if (f.Anw.Meldung().Zeigen(QObject::tr("Möchten Sie die exportierte Datei jetzt ansehen?"), QString(),
                               MeldungKnoepfe::JaNein, MeldungSymbol::Frage)
            == MeldungAntwort::Ja
        && f.Oeffner)
        f.Oeffner(QUrl::fromLocalFile(datei));
}

void AlsPdf(frmMain& f)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    if (!dok)
        return;
    QString datei = f.Dialoge.Datei(QObject::tr("Als PDF exportieren..."), QString(),
                                    QObject::tr("PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*"), true);
    if (datei.isEmpty())
        return;
    // The PDF shows the page, as printing does; afterwards the window
    // returns to the view it had.
    const frmMain::AusgabeAnsicht seite(f);
    Druckauftrag auftrag;
    auftrag.PdfDatei = datei;
    // The PDF title is the document's file name without its directory: "/daten/nord.kar" gives
    // "nord.kar".
    auftrag.Titel = QFileInfo(dok->Filename()).fileName();
    PrintOut(*dok, auftrag);
    f.Neuzeichnen();
}

void AlsGeoJson(frmMain& f)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    if (!dok)
        return;
    // The answer decides both whether to go on and what is written. Ja also writes the single
    // postal-code areas, Nein writes only the territories, and Abbrechen stops before any file
    // dialog.
    const MeldungAntwort plz = f.Anw.Meldung().Zeigen(
        QObject::tr("Sollen außer den Gebieten auch die einzelnen Postleitzahlgebiete mit ihrem Gebiet und Wert "
                    "exportiert werden?"),
        QObject::tr("Als GeoJSON exportieren..."), MeldungKnoepfe::JaNeinAbbrechen, MeldungSymbol::Frage);
    if (plz == MeldungAntwort::Abbrechen)
        return;
    const QString datei = f.DatendateiWaehlen(
        QObject::tr("Als GeoJSON exportieren..."),
        QObject::tr("GeoJSON-Dateien (*.geojson)|*.geojson|Alle Dateien (*.*)|*.*"), true);
    if (datei.isEmpty())
        return;
    // Progress is reported through the status window's Lauf object.
    GeoJsonExport(*dok, datei, plz == MeldungAntwort::Ja, &f.Status->Lauf());
}

void AlsHtml(frmMain& f)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    if (!dok)
        return;
    // Tipp is optional; the hint is shown only when the dialogs object has one set.
    if (f.Dialoge.Tipp)
        f.Dialoge.Tipp(QStringLiteral("HTML-Dokument"));
    const QString datei = f.Dialoge.Datei(QObject::tr("Diagramm als HTML speichern..."), QString(),
                                          QObject::tr("HTML-Dateien (*.htm)|*.htm|Alle Dateien (*.*)|*.*"), true);
    if (datei.isEmpty())
        return;
    // The current view's image is saved first, under the name HtmlBilddatei derives from the HTML
    // file. If that save fails, the file error is shown and no HTML is written. Otherwise the
    // image's size and the display zoom go into the page.
    const QImage& bild = f.picAnsicht->Bild();
    QString fehler;
    if (!AlsBitmapSpeichern(bild, *dok, HtmlBilddatei(datei), &fehler))
        f.Anw.Meldung().Dateifehler(fehler);
    else
        SaveHTML(*dok, bild.size(), datei, f.Anzeigezoom());
    // The menus are refreshed on both paths, after a failed image save as well as after writing
    // the HTML.
    f.MenuesAktualisieren();
}

} // namespace

// Every command except AlsHTML is enabled by the MitDokument flag of the command state. AlsHTML
// depends only on DateiGesperrt being false.
void ExportbefehleAnbinden(frmMain& f)
{
    f.BefehlAnbinden(
        QStringLiteral("DatenExportieren"), [&f] { TextExport(f, QObject::tr("Daten exportieren..."), ExportDaten); },
        &frmMain::Befehlslage::MitDokument);
    f.BefehlAnbinden(
        QStringLiteral("FahnenExportieren"),
        [&f] { TextExport(f, QObject::tr("Fahnen exportieren..."), ExportFahnen); },
        &frmMain::Befehlslage::MitDokument);
    f.BefehlAnbinden(
        QStringLiteral("GebieteExportieren"),
        [&f] { TextExport(f, QObject::tr("PLZ-Bereiche exportieren..."), ExportGebiete); },
        &frmMain::Befehlslage::MitDokument);
    f.BefehlAnbinden(
        QStringLiteral("PLZListeExportieren"), [&f] { PLZListe(f); }, &frmMain::Befehlslage::MitDokument);
    f.BefehlAnbinden(
        QStringLiteral("AlsPDF"), [&f] { AlsPdf(f); }, &frmMain::Befehlslage::MitDokument);
    f.BefehlAnbinden(
        QStringLiteral("AlsHTML"), [&f] { AlsHtml(f); },
        [](const frmMain::Befehlslage& l) { return !l.DateiGesperrt; });
    f.BefehlAnbinden(
        QStringLiteral("AlsGeoJSON"), [&f] { AlsGeoJson(f); }, &frmMain::Befehlslage::MitDokument);
}
