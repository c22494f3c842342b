/*
 * Implements the main window's output commands and registers each under a command name, together
 * with a condition on the window's command state. Most commands return early without an active
 * document. The page and print dialogs run modally, and the map is redrawn once they close.
 * Preview and printing hold a frmMain::AusgabeAnsicht while they run. Printing builds a
 * Druckauftrag from the print dialog's choices and hands it to PrintOut.
 */
#include "ui/Ausgabebefehle.h"

#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsView.h"
#include "output/Bitmap.h"
#include "output/Druckausgabe.h"
#include "ui/Ansichtsflaeche.h"
#include "ui/Dateiauswahl.h"
#include "ui/frmDrucken.h"
#include "ui/frmMain.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// With exactly one page map, a new page size fits that map again.
std::function<void()> NachSeitenwechsel(frmMain& f, clsDokument& dok)
{
    // A count of two is taken as the case of exactly one page map, which is Item(2). Its x2 and y2
    // are copied now, before the dialog can change the page, so the callback can realign the map
    // with those values.
    const clsKarte* einzige = dok.Karten().Count() == 2 ? dok.Karten().Item(2) : nullptr;
    const int x2 = einzige ? einzige->x2() : 0;
    const int y2 = einzige ? einzige->y2() : 0;
    return [&f, einzige, x2, y2] {
        f.Neuzeichnen();
        if (einzige)
            f.objAusrichten(einzige, x2, y2);
    };
}

void AlsBitmap(frmMain& f)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    if (!dok)
        return;
    if (f.Dialoge.Tipp)
        f.Dialoge.Tipp(QStringLiteral("Bitmap-Datei"));
    // A bare name gets the extension of the chosen picture type.
    QString datei = DateiAuswaehlenQt(&f, QObject::tr("Diagramm als Bitmap speichern..."), QString(),
                                      QObject::tr("Bitmapdateien (*.bmp);;PNG-Bilder (*.png);;Alle Dateien (*.*)"),
                                      true);
    if (datei.isEmpty())
        return;
    // This is a fallback for names that still have no suffix, for example after choosing "Alle
    // Dateien (*.*)", whose FilterEndung is empty. "plan" then becomes "plan.bmp", while
    // "plan.png" keeps its suffix.
    if (QFileInfo(datei).suffix().isEmpty())
        datei += QStringLiteral(".bmp");
    QString fehler;
    // The widget's persistent picture is saved as it stands, without a fresh drawing. The error
    // text filled in by AlsBitmapSpeichern is passed to the file-error message.
    if (!AlsBitmapSpeichern(f.picAnsicht->Bild(), *dok, datei, &fehler))
        f.Anw.Meldung().Dateifehler(fehler);
    f.MenuesAktualisieren();
}

void Kopieren(frmMain& f)
{
    // The tip appears only when copying succeeded; a failure shows KopierFehlerText instead.
    if (!BildKopieren(f.picAnsicht->Bild()))
        f.Anw.Meldung().Zeigen(KopierFehlerText());
    else if (f.Dialoge.Tipp)
        f.Dialoge.Tipp(QStringLiteral("Kopieren und Einfügen"));
}

void SeiteEinrichten(frmMain& f)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    if (!dok)
        return;
    // The window switches to the page layout before the dialog opens, so the dialog's redraw
    // callback shows the page being set up.
    f.AnsichtSeitenlayout();
    // "OK" hands the page to the document as one edit; "Abbrechen" leaves it.
    frmSeiteEinrichten dialog(
        *dok, f.Anw.Meldung(), [&f] { f.Neuzeichnen(); }, &f);
    dialog.exec();
    // Redrawn whichever button closed the dialog.
    f.Neuzeichnen();
}

// The sheets exactly as "Drucken" would print them, on the page setup's
// printer (or the default page), in Qt's preview window.
void Druckvorschau(frmMain& f)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    if (!dok)
        return;
    const frmMain::AusgabeAnsicht seite(f);
    Druckauftrag auftrag;
    auftrag.Titel = QFileInfo(dok->Filename()).fileName();
    QPrinter drucker(QPrinter::HighResolution);
    // The printer is prepared from the document and the job before the preview dialog is built on
    // it.
    DruckerEinrichten(*dok, drucker, auftrag);
    QPrintPreviewDialog vorschau(&drucker, &f);
    vorschau.setObjectName(QStringLiteral("dlgDruckvorschau"));
    vorschau.setWindowTitle(QObject::tr("Druckvorschau"));
    // The preview asks for its pages through this signal. The lambda keeps its own copy of auftrag
    // and the document pointer, so each repaint prints the same job.
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                     [dok, auftrag](QPrinter* p) { PrintOut(*dok, *p, auftrag); });
    vorschau.exec();
    f.Neuzeichnen();
}

void Drucken(frmMain& f)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    if (!dok)
        return;
    // The normal view's map is never printed: printing shows the page
    // layout, and afterwards the window returns to the view it had.
    const frmMain::AusgabeAnsicht seite(f);
    frmDrucken dialog(*dok, f.Anw.Meldung(), NachSeitenwechsel(f, *dok), &f);
    dialog.exec();
    // Called whether or not anything is printed afterwards.
    dok->DruckdialogBeendet();
    // With zero copies nothing reaches PrintOut.
    if (dialog.Kopien() > 0) {
        Druckauftrag auftrag;
        auftrag.PaperNum = dialog.PaperNum();
        auftrag.Copies = dialog.Kopien();
        auftrag.PdfDatei = dialog.PdfDatei();
        auftrag.Titel = QFileInfo(dok->Filename()).fileName();
        // This overload gets no printer object; the PDF target, if any, travels in auftrag.
        PrintOut(*dok, auftrag);
    }
    f.Neuzeichnen();
}

} // namespace

void AusgabebefehleAnbinden(frmMain& f)
{
    f.BefehlAnbinden(
        QStringLiteral("AlsBitmap"), [&f] { AlsBitmap(f); }, &frmMain::Befehlslage::MitDokument);
    f.BefehlAnbinden(
        QStringLiteral("Kopieren"), [&f] { Kopieren(f); }, &frmMain::Befehlslage::MitDokument);
    // Page setup asks for a printer and not display-only mode. It does not check for a document in
    // this condition, but the function itself returns without one.
    f.BefehlAnbinden(
        QStringLiteral("SeiteEinrichten"), [&f] { SeiteEinrichten(f); },
        [](const frmMain::Befehlslage& l) { return l.Drucker && !l.NurAnzeige; });
    f.BefehlAnbinden(
        QStringLiteral("Drucken"), [&f] { Drucken(f); }, &frmMain::Befehlslage::MitDokument);
    f.BefehlAnbinden(
        QStringLiteral("Druckvorschau"), [&f] { Druckvorschau(f); }, &frmMain::Befehlslage::MitDokument);
    // The toolbar button uses its own condition: a document and not locked, instead of
    // MitDokument.
    f.BefehlAnbinden(
        QStringLiteral("Knopf:Drucken"), [&f] { Drucken(f); },
        [](const frmMain::Befehlslage& l) { return l.Dok && !l.Gesperrt; });
}
