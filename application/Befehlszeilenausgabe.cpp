/*
 * Runs the window-less command-line modes /P, /B, /E, /A, /V and /W. Each mode first splits and
 * checks its arguments and refuses wrong counts, endings or targets that cannot be replaced before
 * any clsApp exists, so a wrong call costs no map loading. Only then does it build a clsApp, open
 * the document through BefehlszeilenDokumentOeffnen, write its output, clear the changed flag and
 * call Quit. The splitting helpers fill output references, pass an optional translated message
 * through a pointer, and return true exactly when that message is empty. Statuses are shared: 1
 * with a message, 2 for a base map that is not whole, plus 3 for /A and 4 for /V; the /V PDF
 * writer sits in a function-local static that VergleichsberichtPdfAnmelden fills.
 */
#include "application/Befehlszeilenausgabe.h"
#include "core/Sprache.h"

#include "core/Dateipruefung.h"
#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "application/Prozesse.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "import/Import.h"
#include "output/Bitmap.h"
#include "output/Druckausgabe.h"
#include "output/GeoJsonExport.h"
#include "output/HtmlExport.h"
#include "output/Textexport.h"
#include "output/Webkarte.h"
#include "store/Planablage.h"
#include "store/Planlesen.h"
#include "store/Plansitzung.h"
#include "territories/Ausgleich.h"
#include "territories/Variantenvergleich.h"
#include "territories/Varianten.h"
#include "territories/clsGebiete.h"
#include "document/clsPageSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cmath>

namespace {

// A suffix test that ignores case, so "Karte.PNG" counts as ".png"; because it compares plain
// text, "a.plz.geojson" also ends with ".geojson".
bool EndetMit(const QString& text, const char* endung)
{
    return text.endsWith(QLatin1String(endung), Qt::CaseInsensitive);
}

// "\"a\", \"b\", \"c\"": the arguments as the shell passed them, for a message.
QString ArgumenteGenannt(const QStringList& dateien)
{
    // Example: ("a b", "c") gives "a b", "c", each in quotes, which shows the user where the shell
    // split the names; an empty list gives just two quote marks.
    return QLatin1Char('"') + dateien.join(QLatin1String("\", \"")) + QLatin1Char('"');
}

} // namespace

// QStringList::value returns an empty string for a missing index, so one argument leaves `ziel`
// empty and none leaves both empty; an empty document is refused by the caller, not here.
bool BitmapAuftragTrennen(const QStringList& dateien, QString& dokument, QString& ziel, QString* fehler)
{
    dokument = dateien.value(0);
    ziel = dateien.value(1);
    QString meldung;
    // The count is checked first, so with three arguments the second one's ending is never
    // examined; an empty target skips the ending check and passes.
    if (dateien.size() > 2) {
        meldung = QCoreApplication::translate(
                      "Befehlszeile",
                      "Nach /B folgen die Diagrammdatei und höchstens eine Zieldatei, hier sind es %1 Angaben: %2. "
                      "Ein Name mit Leerzeichen gehört in Anführungszeichen.")
                      .arg(dateien.size())
                      .arg(ArgumenteGenannt(dateien));
    } else if (!ziel.isEmpty() && !EndetMit(ziel, ".bmp") && !EndetMit(ziel, ".png")) {
        meldung = QCoreApplication::translate(
                      "Befehlszeile",
                      "Die Zieldatei \"%1\" hat keine passende Endung. Als Bild werden nur .bmp- und .png-Dateien "
                      "geschrieben.")
                      .arg(ziel);
    }
    // The message is written even when it is empty, so a `fehler` reused from an earlier call is
    // cleared on success.
    if (fehler)
        *fehler = meldung;
    return meldung.isEmpty();
}

// Same pattern as BitmapAuftragTrennen: zero arguments pass with an empty document, and only more
// than one argument fails.
bool DruckauftragTrennen(const QStringList& dateien, QString& dokument, QString* fehler)
{
    dokument = dateien.value(0);
    QString meldung;
    if (dateien.size() > 1)
        meldung = QCoreApplication::translate("Befehlszeile",
                                              "Nach /P folgt nur die Diagrammdatei, hier sind es %1 Angaben: %2. "
                                              "Ein Name mit Leerzeichen gehört in Anführungszeichen.")
                      .arg(dateien.size())
                      .arg(ArgumenteGenannt(dateien));
    if (fehler)
        *fehler = meldung;
    return meldung.isEmpty();
}

// Only the count is checked here; a missing document or target is left to DokumentUndZiel, and the
// ending to the mode. `schalter` changes nothing but the message text.
bool ExportAuftragTrennen(const QStringList& dateien, QString& dokument, QString& ziel, QString* fehler,
                          const QString& schalter)
{
    dokument = dateien.value(0);
    ziel = dateien.value(1);
    QString meldung;
    if (dateien.size() > 2)
        meldung = QCoreApplication::translate("Befehlszeile",
                                              "Nach %1 folgen die Diagrammdatei und die Zieldatei, hier sind es %2 "
                                              "Angaben: %3. Ein Name mit Leerzeichen gehört in Anführungszeichen.")
                      .arg(schalter)
                      .arg(dateien.size())
                      .arg(ArgumenteGenannt(dateien));
    if (fehler)
        *fehler = meldung;
    return meldung.isEmpty();
}

namespace {

// Every mode opens its document through this one call; the status means what
// BefehlszeilenDokumentOeffnen returns.
int DokumentOhneFensterOeffnen(clsApp& app, const QString& pfad, Meldungen& meldungen, clsDokument*& dok)
{
    return BefehlszeilenDokumentOeffnen(app, pfad, meldungen, dok);
}

// A document argument as the modes take it: a plan address as given, a file
// with its absolute path.
QString Quelle(const QString& argument)
{
    // Example: "karte.vkr" given in the working folder /home/u becomes "/home/u/karte.vkr"; a plan
    // address is not a path and stays as given.
    return Planadresse::Ist(argument) ? argument : QFileInfo(argument).absoluteFilePath();
}

// A document or plan for messages: the file in the system's notation, the
// plan's address as given.
QString Anzeigename(const QString& quelle)
{
    // On Windows "C:/a/b.vkr" shows as "C:\a\b.vkr"; on other systems toNativeSeparators leaves
    // the path unchanged.
    return Planadresse::Ist(quelle) ? quelle : QDir::toNativeSeparators(quelle);
}

// The name of a document or plan for titles: the file's name or the plan's.
QString Titelname(const QString& quelle)
{
    // For the file "/x/Nord.vkr" this gives "Nord.vkr"; a plan address is named by
    // PlanOderDateiname.
    return Planadresse::Ist(quelle) ? PlanOderDateiname(quelle) : QFileInfo(quelle).fileName();
}

// The targets exist as plain files or not at all: a device or a pipe in
// their place is refused before the work starts (it would be replaced by
// the renamed file at the end).
bool ZieleErsetzbar(const QStringList& ziele, Meldungen& meldungen)
{
    // The first refused target stops the loop, so at most one message is shown.
    for (const QString& ziel : ziele) {
        // ZielErsetzbar is asked about every entry, but an empty entry is never reported; callers
        // rely on this to pass QString() for a second target that does not apply.
        if (const QString grund = ZielErsetzbar(ziel); !ziel.isEmpty() && !grund.isEmpty()) {
            meldungen.Dateifehler(grund);
            return false;
        }
    }
    return true;
}

} // namespace

// The password check on a plan address comes before the base map is read, so a refused address
// returns 1 without any loading.
int BefehlszeilenDokumentOeffnen(clsApp& app, const QString& quelle, Meldungen& meldungen, clsDokument*& dok)
{
    if (Planadresse::Ist(quelle)) {
        if (QString fehler; !AdresseOhneKennwort(quelle, &fehler)) {
            meldungen.Dateifehler(fehler);
            return 1;
        }
    }
    // The import readers are registered as the document preparation before Dokumente() reads the
    // base map, so the document opened below can read its linked sources.
    DokumentvorbereitungAnmelden(app, [](clsDokument& d) { ImportLeserRegistrieren(d); });
    app.Dokumente();
    // Status 2 keeps a base map that is not whole apart from document errors (1); `dok` is left
    // untouched on this path.
    if (!app.KarteHeil())
        return 2;
    // A part of the document would make output that looks whole.
    dok = Planadresse::Ist(quelle) ? PlanLesen(app, quelle, Benutzername(), meldungen)
                                   : DokumentOeffnen(app, quelle, meldungen, Teilweise::Ablehnen);
    // A null document gives status 1; this function adds no message of its own here.
    if (!dok)
        return 1;
    dok->Activate();
    return 0;
}

QSize BildgroesseOhneFenster(const clsDokument& dok, QSize normal)
{
    // Only view type 1 takes its size from the page setup; every other type keeps `normal`, by
    // default 1600×1200.
    if (dok.View().Typ() != 1)
        return normal;
    const clsPageSetup& seite = dok.PageSetup();
    // Example: a printable area of 1122.5 by 793.4 rounds to 1123×793; a side that rounds to 0 is
    // raised to 1, so the picture is never empty.
    return QSize(std::max(1, static_cast<int>(std::lround(seite.DruckbreiteBildschirm()))),
                 std::max(1, static_cast<int>(std::lround(seite.DruckhoeheBildschirm()))));
}

// Order: split the arguments, check the target, then build clsApp, so every argument error comes
// before the map is loaded.
int BefehlszeilenAusgabe(const QString& programmordner, bool drucken, const QStringList& dateien, Meldungen& meldungen,
                         std::unique_ptr<Einstellungen> einstellungen)
{
    QString dokumentDatei;
    QString ziel;
    QString auftragsfehler;
    // The mode picks the splitter; /P has no target, so `ziel` stays empty when printing.
    if (drucken ? !DruckauftragTrennen(dateien, dokumentDatei, &auftragsfehler)
                : !BitmapAuftragTrennen(dateien, dokumentDatei, ziel, &auftragsfehler)) {
        meldungen.Dateifehler(auftragsfehler);
        return 1;
    }
    // Catches both a missing argument and an explicit empty argument.
    if (dokumentDatei.isEmpty()) {
        meldungen.Dateifehler(QCoreApplication::translate("Befehlszeile", "Es wurde keine Diagrammdatei angegeben."));
        return 1;
    }
    const QString pfad = Quelle(dokumentDatei);
    if (!drucken && ziel.isEmpty() && Planadresse::Ist(pfad)) {
        // Beside a plan there is no folder to write the picture to.
        meldungen.Dateifehler(QCoreApplication::translate(
            "Befehlszeile", "Für einen Plan aus der Datenbank braucht /B eine Zieldatei (.bmp oder .png)."));
        return 1;
    }
    // The target is made absolute before the check, so a relative name is tested where it will
    // actually be written.
    if (!ziel.isEmpty() && !ZieleErsetzbar({QFileInfo(ziel).absoluteFilePath()}, meldungen))
        return 1;

    // The settings move into clsApp here; `einstellungen` is empty afterwards.
    clsApp app(programmordner, meldungen, std::move(einstellungen));
    clsDokument* dok = nullptr;
    // Any non-zero status, 1 or 2, is passed through unchanged.
    if (const int status = DokumentOhneFensterOeffnen(app, pfad, meldungen, dok))
        return status;
    int ergebnis = 0;
    if (drucken) {
        Druckauftrag auftrag;
        auftrag.Titel = Titelname(pfad);
        // When there is no printer the job never reaches PrintOut; a message is shown and the
        // status is 1.
        if (!dok->PageSetup().AufDrucker()) {
            meldungen.Zeigen(
                QCoreApplication::translate("Befehlszeile",
                                            "Es ist kein Drucker eingerichtet. Das Dokument wurde nicht gedruckt."),
                QCoreApplication::translate("Befehlszeile", "Druckerfehler:"), MeldungKnoepfe::Ok,
                MeldungSymbol::Fehler);
            ergebnis = 1;
        } else {
            ergebnis = PrintOut(*dok, auftrag) ? 0 : 1;
        }
    } else {
        const QImage bild = DokumentBild(*dok, BildgroesseOhneFenster(*dok));
        QString fehler;
        // Empty when no target was given, so AlsBitmapSpeichern chooses the file itself.
        const QString zielDatei = ziel.isEmpty() ? QString() : QFileInfo(ziel).absoluteFilePath();
        if (!AlsBitmapSpeichern(bild, *dok, zielDatei, &fehler)) {
            meldungen.Dateifehler(fehler);
            ergebnis = 1;
        }
    }
    // Every path after a successful open clears the changed flag before Quit; the same pattern
    // ends each mode below.
    dok->SetGeaendert(false);
    app.Quit();
    return ergebnis;
}

namespace {

// The document and the target of /E and /A; false (and said) when one is
// missing or more arguments follow.
bool DokumentUndZiel(const QStringList& dateien, const QString& schalter, Meldungen& meldungen, QString& dokumentDatei,
                     QString& ziel)
{
    // ExportAuftragTrennen fails only on the count; the two checks below catch a missing document
    // or target.
    if (QString fehler; !ExportAuftragTrennen(dateien, dokumentDatei, ziel, &fehler, schalter)) {
        meldungen.Dateifehler(fehler);
        return false;
    }
    if (dokumentDatei.isEmpty()) {
        meldungen.Dateifehler(QCoreApplication::translate("Befehlszeile", "Es wurde keine Diagrammdatei angegeben."));
        return false;
    }
    // /W names a folder, the other modes a file, so only the wording of the message differs.
    if (ziel.isEmpty()) {
        meldungen.Dateifehler(schalter == QLatin1String("/W")
                                  ? QCoreApplication::translate("Befehlszeile", "Es wurde kein Zielordner angegeben.")
                                  : QCoreApplication::translate("Befehlszeile", "Es wurde keine Zieldatei angegeben."));
        return false;
    }
    return true;
}

} // namespace

int BefehlszeilenExport(const QString& programmordner, const QStringList& dateien, Meldungen& meldungen,
                        std::unique_ptr<Einstellungen> einstellungen)
{
    QString dokumentDatei;
    QString ziel;
    if (!DokumentUndZiel(dateien, QStringLiteral("/E"), meldungen, dokumentDatei, ziel))
        return 1;
    // suffix() takes the text after the last dot, here in lower case: "Bericht.PDF" gives "pdf",
    // "a.plz.geojson" gives "geojson", and "daten" gives "", which the next test refuses.
    const QString endung = QFileInfo(ziel).suffix().toLower();
    const bool pdf = endung == QLatin1String("pdf");
    const bool text = endung == QLatin1String("csv") || endung == QLatin1String("txt");
    const bool html = endung == QLatin1String("html") || endung == QLatin1String("htm");
    const bool geojson = endung == QLatin1String("geojson");
    // "gebiete.plz.geojson": the postal-code areas as well.
    const bool mitPostleitzahlen = geojson && EndetMit(ziel, ".plz.geojson");
    if (!pdf && !text && !html && !geojson) {
        meldungen.Dateifehler(
            QCoreApplication::translate(
                "Befehlszeile",
                "Die Zieldatei \"%1\" hat keine bekannte Endung. Möglich sind .pdf, .html, .geojson, .csv und .txt.")
                .arg(ziel));
        return 1;
    }
    const QString pfad = Quelle(dokumentDatei);
    const QString zielDatei = QFileInfo(ziel).absoluteFilePath();
    // For HTML the picture beside the page is a second target and is checked too; the other
    // formats pass an empty second entry, which ZieleErsetzbar skips.
    if (!ZieleErsetzbar({zielDatei, html ? HtmlBilddatei(zielDatei) : QString()}, meldungen))
        return 1;

    clsApp app(programmordner, meldungen, std::move(einstellungen));
    clsDokument* dok = nullptr;
    if (const int status = DokumentOhneFensterOeffnen(app, pfad, meldungen, dok))
        return status;
    bool ok = false;
    // PDF uses the print path with PdfDatei set, so the file looks like the printed page.
    if (pdf) {
        Druckauftrag auftrag;
        auftrag.PdfDatei = zielDatei;
        auftrag.Titel = Titelname(pfad);
        ok = PrintOut(*dok, auftrag);
    } else if (html) {
        const QImage bild = DokumentBild(*dok, BildgroesseOhneFenster(*dok));
        QString fehler;
        // The picture is written first, and the HTML page only when that worked; the page gets the
        // picture's size for its image map. A failing SaveHTML gives status 1 with no message from
        // this function.
        ok = AlsBitmapSpeichern(bild, *dok, HtmlBilddatei(zielDatei), &fehler);
        if (!ok)
            meldungen.Dateifehler(fehler);
        else
            ok = SaveHTML(*dok, bild.size(), zielDatei, 1.0);
    } else if (geojson) {
        ok = GeoJsonExport(*dok, zielDatei, mitPostleitzahlen);
    } else {
        ok = ExportGebiete(*dok, zielDatei);
    }
    dok->SetGeaendert(false);
    app.Quit();
    return ok ? 0 : 1;
}

int BefehlszeilenAusgleich(const QString& programmordner, const QStringList& dateien, Meldungen& meldungen,
                           std::unique_ptr<Einstellungen> einstellungen,
                           const std::function<void(const QString& zeile)>& ausgabe)
{
    QString dokumentDatei;
    QString ziel;
    if (!DokumentUndZiel(dateien, QStringLiteral("/A"), meldungen, dokumentDatei, ziel))
        return 1;
    const QString pfad = Quelle(dokumentDatei);
    // A plan address as the target: the result becomes a new plan there.
    const bool zielPlan = Planadresse::Ist(ziel);
    // Quelle keeps a plan address as given, so `zielDatei` is used only on the file branch.
    const QString zielDatei = Quelle(ziel);
    if (zielPlan) {
        // Both plan-target checks run before loading; the first one that fails fills `fehler` and
        // the other is not asked.
        if (QString fehler; !AdresseOhneKennwort(ziel, &fehler) || !Planadresse::Lesen(ziel, &fehler)) {
            meldungen.Dateifehler(fehler);
            return 1;
        }
    } else if (!ZieleErsetzbar({zielDatei}, meldungen)) {
        return 1;
    }

    clsApp app(programmordner, meldungen, std::move(einstellungen));
    clsDokument* dok = nullptr;
    if (const int status = DokumentOhneFensterOeffnen(app, pfad, meldungen, dok))
        return status;
    // Territories and countries without data for the measure are left out;
    // the summary names them.
    const Ausgleichsergebnis ergebnis = GebieteAusgleichenBerechnen(*dok, dok->Gebiete().Ausgleich());
    // The status stays 1 unless the result is valid and saving succeeds; this function shows no
    // message of its own for a failed save.
    int status = 1;
    // The summary lines of an invalid result are joined with blanks into one message.
    if (!ergebnis.Gueltig()) {
        meldungen.Dateifehler(ergebnis.Zusammenfassung().join(QStringLiteral(" ")));
    } else {
        // Applied before saving, so the target receives the evened-out territories.
        AusgleichAnwenden(*dok, ergebnis);
        // An upload counts as saved when Plansitzung::Hochladen returns a non-null result.
        const bool gespeichert = zielPlan ? Plansitzung::Hochladen(*dok, ziel, Benutzername(), meldungen) != nullptr
                                          : DokumentSpeichern(*dok, zielDatei, meldungen);
        if (gespeichert) {
            QLocale de = Gebietsschema();
            // Without group separators a value such as 12345 prints as plain digits, so each
            // tab-separated column holds one unbroken number.
            de.setNumberOptions(QLocale::OmitGroupSeparator);
            for (const Ausgleichszeile& z : ergebnis.Zeilen) {
                // Example: number 3, "Nord", 12345.4 before, 12000 after, deviation 2.37 give 3,
                // Nord, 12345, 12000 and "+2.4 %" joined by tabs (the decimal sign follows the
                // locale); a "+" appears only above 0.05, and a negative deviation keeps its
                // minus.
                if (ausgabe)
                    ausgabe(QStringLiteral("%1\t%2\t%3\t%4\t%5 %")
                                .arg(z.Nr)
                                .arg(z.Name, de.toString(z.Vorher, 'f', 0), de.toString(z.Nachher, 'f', 0),
                                     (z.AbweichungNachher > 0.05 ? QStringLiteral("+") : QString())
                                         + de.toString(z.AbweichungNachher, 'f', 1)));
            }
            if (ausgabe)
                ausgabe(ergebnis.Zusammenfassung().join(QStringLiteral("; ")));
            // Tolerance is judged only after a successful save, so 3 still means the target was
            // written.
            status = ergebnis.AlleInToleranz() ? 0 : 3;
        }
    }
    dok->SetGeaendert(false);
    app.Quit();
    return status;
}

namespace {

VergleichsberichtPdf& PdfBericht()
{
    // A function-local static: it is created on first use and holds an empty std::function until a
    // writer is registered, which `!PdfBericht()` tests.
    static VergleichsberichtPdf bericht;
    return bericht;
}

// A document file or a plan of the store: the plan to compare with.
bool IstDiagrammdatei(const QString& datei)
{
    // The endings ignore case; a name that matches none of the three tests is treated as a variant
    // name.
    return EndetMit(datei, ".vkr") || EndetMit(datei, ".vkg") || Planadresse::Ist(datei);
}

// The current plan of a document file or of a plan in the store.
bool AnderenPlanLesen(clsApp& app, const QString& quelle, Meldungen& meldungen, Gebietsplan& plan)
{
    // A file is read through PlanAusDatei by its absolute path; a plan address is checked for a
    // password first.
    if (!Planadresse::Ist(quelle))
        return PlanAusDatei(app, QFileInfo(quelle).absoluteFilePath(), meldungen, plan);
    if (QString fehler; !AdresseOhneKennwort(quelle, &fehler)) {
        meldungen.Dateifehler(fehler);
        return false;
    }
    clsDokument* anderes = PlanLesen(app, quelle, Benutzername(), meldungen);
    if (!anderes)
        return false;
    const clsVarianten& varianten = anderes->Varianten();
    // The stored plan of the current variant is used when one exists, otherwise a plan built from
    // the document's territories and layers.
    if (const Gebietsplan* gespeichert = varianten.Plan(varianten.Aktuelle()))
        plan = *gespeichert;
    else
        plan = Gebietsplan::Aus(anderes->Gebiete(), anderes->Ebenen());
    // The plan is assigned into `plan` before the other document is cleared and removed from the
    // app, so only `plan` lives on.
    anderes->SetGeaendert(false);
    app.DokumentEntfernen(anderes->Name());
    return true;
}

} // namespace

// Replaces any earlier writer; registering an empty function makes PDF targets unavailable again.
void VergleichsberichtPdfAnmelden(VergleichsberichtPdf bericht)
{
    PdfBericht() = std::move(bericht);
}

bool VergleichAuftragTrennen(const QStringList& dateien, Vergleichsargumente& auftrag, QString* fehler)
{
    // Reset first, so a failed split leaves no values from an earlier call.
    auftrag = Vergleichsargumente{};
    QString meldung;
    // Valid counts are 2 to 4: the document and the target, plus 0 to 2 plans.
    if (dateien.size() < 2 || dateien.size() > 4) {
        meldung = QCoreApplication::translate(
                      "Befehlszeile",
                      "Nach /V folgen die Diagrammdatei, höchstens zwei Varianten (oder eine Variante und eine "
                      "zweite Diagrammdatei) und die Zieldatei, hier sind es %1 Angaben: %2. Ein Name mit "
                      "Leerzeichen gehört in Anführungszeichen.")
                      .arg(dateien.size())
                      .arg(ArgumenteGenannt(dateien));
    } else {
        auftrag.Dokument = dateien.front();
        auftrag.Ziel = dateien.back();
        // Example: ("d.vkr", "Alt", "Neu", "r.pdf") gives Plaene ("Alt", "Neu"); with two
        // arguments Plaene is empty.
        auftrag.Plaene = dateien.mid(1, dateien.size() - 2);
        if (!EndetMit(auftrag.Ziel, ".csv") && !EndetMit(auftrag.Ziel, ".pdf"))
            meldung = QCoreApplication::translate("Befehlszeile",
                                                  "Die Zieldatei \"%1\" hat keine passende Endung. Der Vergleich "
                                                  "wird als .csv- oder .pdf-Datei geschrieben.")
                          .arg(auftrag.Ziel);
    }
    if (fehler)
        *fehler = meldung;
    return meldung.isEmpty();
}

int BefehlszeilenVergleich(const QString& programmordner, const QStringList& dateien, Meldungen& meldungen,
                           std::unique_ptr<Einstellungen> einstellungen)
{
    Vergleichsargumente auftrag;
    if (QString fehler; !VergleichAuftragTrennen(dateien, auftrag, &fehler)) {
        meldungen.Dateifehler(fehler);
        return 1;
    }
    const QString pfad = Quelle(auftrag.Dokument);
    const QString zielDatei = QFileInfo(auftrag.Ziel).absoluteFilePath();
    if (!ZieleErsetzbar({zielDatei}, meldungen))
        return 1;
    const bool pdf = EndetMit(zielDatei, ".pdf");
    // Checked before loading, so a missing PDF writer costs no map loading, while a .csv target
    // still works.
    if (pdf && !PdfBericht()) {
        meldungen.Dateifehler(QCoreApplication::translate(
            "Befehlszeile", "Für den Vergleich als PDF-Datei ist keine Ausgabe eingerichtet. Als .csv-Datei "
                            "kann er geschrieben werden."));
        return 1;
    }

    clsApp app(programmordner, meldungen, std::move(einstellungen));
    clsDokument* dok = nullptr;
    if (const int status = DokumentOhneFensterOeffnen(app, pfad, meldungen, dok))
        return status;
    const clsVarianten& varianten = dok->Varianten();
    // Every exit after the document is open goes through `ende`, which clears the changed flag and
    // quits before returning the status.
    auto ende = [&](int status) {
        dok->SetGeaendert(false);
        app.Quit();
        return status;
    };
    // Names the unknown variant against the document's display name and ends with status 1.
    auto unbekannt = [&](const QString& name) {
        meldungen.Dateifehler(
            QCoreApplication::translate("Befehlszeile", "Das Dokument \"%1\" hat keine Variante \"%2\".")
                .arg(Anzeigename(pfad), name));
        return ende(1);
    };
    int nrA = 0;
    int nrB = 0;
    QString andereDatei;
    if (auftrag.Plaene.isEmpty()) {
        if (!varianten.Mehrere()) {
            meldungen.Dateifehler(
                QCoreApplication::translate("Befehlszeile",
                                            "Das Dokument \"%1\" hat nur eine Variante; es gibt nichts zu vergleichen.")
                    .arg(Anzeigename(pfad)));
            return ende(1);
        }
        // Finden returns 0 for "not found" and the last variant is number Anzahl(); with five
        // variants A is 4 and B is 5.
        nrA = varianten.Anzahl() - 1;
        nrB = varianten.Anzahl();
    } else if (auftrag.Plaene.size() == 1) {
        const QString& erster = auftrag.Plaene.front();
        // A name found as a variant takes precedence over a file of the same name; only an unknown
        // name is tried as a document file.
        if ((nrA = varianten.Finden(erster)) != 0) {
            nrB = varianten.Aktuelle();
        } else if (IstDiagrammdatei(erster)) {
            nrA = varianten.Aktuelle();
            andereDatei = erster;
        } else {
            return unbekannt(erster);
        }
    } else {
        // With two plans the first one must be a variant; only the second may be a file.
        nrA = varianten.Finden(auftrag.Plaene[0]);
        if (nrA == 0)
            return unbekannt(auftrag.Plaene[0]);
        nrB = varianten.Finden(auftrag.Plaene[1]);
        if (nrB == 0) {
            if (!IstDiagrammdatei(auftrag.Plaene[1]))
                return unbekannt(auftrag.Plaene[1]);
            andereDatei = auftrag.Plaene[1];
        }
    }
    Gebietsplan anderer;
    // The other file is read only once every name has been resolved, so an unknown name fails
    // before that file is loaded.
    if (!andereDatei.isEmpty() && !AnderenPlanLesen(app, andereDatei, meldungen, anderer))
        return ende(1);
    const Planbezug a = VariantenPlan(*dok, nrA);
    // B is the other file's plan when one was named, otherwise the document's variant nrB.
    const Planbezug b = andereDatei.isEmpty() ? VariantenPlan(*dok, nrB) : Planbezug::Von(anderer);
    clsVariantenvergleich rechner;
    const Variantenvergleich& vergleich = rechner.Berechnen(*dok, a, b);
    bool ok = false;
    if (pdf) {
        const Vergleichsauftrag bericht{*dok,
                                        a,
                                        b,
                                        varianten.Name(nrA),
                                        andereDatei.isEmpty() ? varianten.Name(nrB) : Titelname(andereDatei),
                                        vergleich,
                                        zielDatei};
        // When B comes from another file, the report names it by that file's title, not by a
        // variant name.
        ok = PdfBericht()(bericht, meldungen);
    } else {
        ok = ExportVergleich(*dok, vergleich, zielDatei);
    }
    if (!ok)
        return ende(1);
    // Both results mean the report was written: 4 when the plans are equal, 0 when they differ.
    return ende(vergleich.Gleich() ? 4 : 0);
}

int BefehlszeilenWebkarte(const QString& programmordner, const QStringList& dateien, Meldungen& meldungen,
                          std::unique_ptr<Einstellungen> einstellungen)
{
    QString dokumentDatei;
    QString ziel;
    if (!DokumentUndZiel(dateien, QStringLiteral("/W"), meldungen, dokumentDatei, ziel))
        return 1;
    const QString pfad = Quelle(dokumentDatei);
    // No target check runs before loading here; the folder goes straight to WebkarteSchreiben as
    // an absolute path, and its errors come back in `fehler`.
    clsApp app(programmordner, meldungen, std::move(einstellungen));
    clsDokument* dok = nullptr;
    if (const int status = DokumentOhneFensterOeffnen(app, pfad, meldungen, dok))
        return status;
    QString fehler;
    // The templates are looked up in the program folder, not beside the document.
    const bool ok = WebkarteSchreiben(*dok, QFileInfo(ziel).absoluteFilePath(), WebkartenVorlagen(programmordner),
                                      &fehler);
    if (!ok)
        meldungen.Dateifehler(fehler);
    dok->SetGeaendert(false);
    app.Quit();
    return ok ? 0 : 1;
}
