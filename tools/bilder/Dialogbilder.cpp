// Pictures of dialogs on the tests' small grid map (20 x 10 areas, codes
// 10000..10199), where the dialog and not the map is the subject.

#include "Bildauftrag.h"
#include "document/Modellzugang.h"

#include "ui/Fensterumgebung.h"

#include "core/Textcodec.h"
#include "core/clsOptions.h"
#include "data/clsDaten.h"
#include "document/clsText.h"
#include "files/clsVerlauf.h"
#include "flags/clsFahnen.h"
#include "ui/Importbefehle.h"
#include "ui/Farbfeld.h"
#include "ui/Planungsbefehle.h"
#include "ui/Verlaufsbefehle.h"
#include "ui/frmDaten.h"
#include "ui/frmDatenBearbeiten.h"
#include "ui/frmEinzugsbereich.h"
#include "ui/frmFahne.h"
#include "ui/frmVerlauf.h"
#include "ui/frmVertriebsgebiete.h"
#include "ui/frmWiederherstellung.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Writes a file into the grid map's folder.
QString DateiSchreiben(Fensterumgebung& u, const QString& name, const QByteArray& inhalt)
{
    // The path comes from the environment's own folder, so the files written here sit beside the
    // grid map and are found by the dialogs that read them.
    const QString pfad = u.Datei.Pfad(name);
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(inhalt);
    return pfad;
}

// The flag editor with its pages, the catchment dialog and the sales
// territory dialog, with two flags "West" (10021) and "Ost" (10028).
void Planung(Bildauftrag& a)
{
    Fensterumgebung u;
    // Points the flag editor at the shipped symbols, so the "Laden" symbol given to flag 1 below
    // can be found.
    u.App->Options().SetSymbolverzeichnis(QStringLiteral(MAPORA_SHARE_DIR "/Symbole"));
    PlanungsbefehleAnbinden(*u.F);
    u.Dok().SetGeaendert(false);
    // Both flags sit on the same row of the map (y 150), one near each side (x 150 and 850), in
    // blue and green.
    Modellzugang(u.Dok()).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("West"), 0x0000FF, 2, true, {}, {}, {});
    Modellzugang(u.Dok()).Fahnen().Add(10028, 1, 850, 150, QStringLiteral("Ost"), 0x00FF00, 2, true, {}, {}, {});
    // The memo and symbol go on flag 1, the flag the editor below opens, so its text page shows
    // them filled in.
    Modellzugang(u.Dok()).Fahnen().Item(1).MEMO = QStringLiteral("Ansprechpartner: Frau Berg\r\nTelefon: 02131 12345");
    Modellzugang(u.Dok()).Fahnen().Item(1).SYMBOL = QStringLiteral("Laden");
    // Each picture is taken after showing the widget and waiting 200 ms, so that its layout and
    // painting have settled.
    auto speichern = [&a](QWidget& w, const char* name) {
        w.show();
        QTest::qWait(200);
        a.Speichern(w, QLatin1String(name));
    };
    {
        frmFahne d(*u.F, 1, false);
        // Pages are switched by object name; the same dialog yields two pictures, first the text
        // page and then the radius page.
        Regler<QTabWidget>(d, "Register")->setCurrentWidget(Regler<QWidget>(d, "tabText"));
        speichern(d, "fahne-text.png");
        Regler<QTabWidget>(d, "Register")->setCurrentWidget(Regler<QWidget>(d, "tabUmkreis"));
        // The radius option is ticked before the second picture so that the page is shown in use.
        Regler<QCheckBox>(d, "chkUmkreis")->setChecked(true);
        speichern(d, "fahne-umkreis.png");
        // Cancel closes the editor without taking anything over into the document.
        QTest::mouseClick(Regler<QPushButton>(d, "cmdAbbrechen"), Qt::LeftButton);
    }
    {
        // The control file is encoded as Windows-1252 with CRLF line ends, and defines three kinds
        // of fields: four text fields, two colours and two symbols.
        const QString steuerdatei = DateiSchreiben(
            u, QStringLiteral("kunden.vks"),
            NachWindows1252(QStringLiteral("Überschrift=Kunden\r\n"
                                           "Textfelder=<Kunde><br/><PLZ> <Ort>\r\n"
                                           "Text1=Kunde\r\nText2=PLZ\r\nText3=Ort\r\nText4=Typ\r\n"
                                           "Auswahl401=A\r\nAuswahl402=B\r\n"
                                           "Farben=Status\r\nFarbe01=aktiv;00FF00\r\nFarbe02=inaktiv;FF0000\r\n"
                                           "Symbole=Art\r\nSymbol01=Laden;Laden\r\nSymbol02=Lager;Lager\r\n")));
        Modellzugang(u.Dok()).Fahnen().SetSteuerdatei(steuerdatei);
        // With the control file set, flag 2 opens in the form the control file lays out.
        frmFahne d(*u.F, 2, true);
        speichern(d, "fahne-steuerdatei.png");
        QTest::mouseClick(Regler<QPushButton>(d, "cmdAbbrechen"), Qt::LeftButton);
        // The control file is cleared again so that it does not carry over into later dialogs.
        Modellzugang(u.Dok()).Fahnen().SetSteuerdatei(QString());
    }
    {
        frmEinzugsbereich d(*u.F);
        speichern(d, "einzugsgebiete.png");
    }
    {
        frmVertriebsgebiete d(*u.F);
        // The calculation runs before the picture so that the dialog shows results and not an
        // empty list.
        QTest::mouseClick(Regler<QPushButton>(d, "cmdBerechnen"), Qt::LeftButton);
        speichern(d, "vertriebsgebiete.png");
    }
}

// The history list after seven edits, two of them undone.
void Verlauf(Bildauftrag& a)
{
    Fensterumgebung u;
    VerlaufsbefehleAnbinden(*u.F);
    for (const char* name : {"Gebiet ändern", "PLZ-Daten einlesen", "Fahne verschieben", "Vertriebsgebiete berechnen",
                             "Karteneinstellungen", "Gebietsbezeichnung verschieben", "Text einfügen"}) {
        Modellzugang(u.Dok()).Texte().Add()->SetText(QString::fromUtf8(name));
        // Each text added counts as one named edit; processing events in between lets each edit be
        // handled before the next one starts.
        u.Dok().Bearbeitet(QString::fromUtf8(name));
        QCoreApplication::processEvents();
    }
    clsVerlauf& v = clsVerlauf::Von(u.Dok());
    // Two undos out of seven leave five edits done and two undone.
    v.Rueckgaengig();
    v.Rueckgaengig();
    frmVerlauf d(v, {}, u.F.get());
    d.show();
    // If the list is never exposed, nothing is saved and the run is marked as failed.
    if (!QTest::qWaitForWindowExposed(&d)) {
        a.Fehler(QStringLiteral("die Liste \"Verlauf\" erscheint nicht"));
        return;
    }
    a.Speichern(d, QStringLiteral("verlauf.png"));
}

// A button pressed with the space bar, as a user tabbing through the dialog
// does (quick mouse clicks in a row would count as double clicks).
void Klick(QAbstractButton* b)
{
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
}

// Runs an import command; fuehren drives the wizard once it is open.
void Assistent(Bildauftrag& a, Fensterumgebung& u, const QString& befehl, const std::function<void(frmDaten&)>& fuehren)
{
    bool gesehen = false;
    // The command presumably opens the wizard modally, so this zero-delay timer fires inside the
    // wizard's own event loop. There it finds the wizard as the active modal widget, drives it,
    // and rejects it if it is still open so the command can return.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmDaten*>(QApplication::activeModalWidget());
        if (!w)
            return;
        gesehen = true;
        fuehren(*w);
        if (w->isVisible())
            w->reject();
    });
    u.F->Befehl(befehl)->trigger();
    // If no frmDaten was the active modal widget when the timer fired, gesehen stays false and the
    // command is reported as failed.
    if (!gesehen)
        a.Fehler(QStringLiteral("der Assistent von %1 öffnet sich nicht").arg(befehl));
}

// Every page of the import wizard and the data editor.
void Import(Bildauftrag& a)
{
    Fensterumgebung u;
    ImportbefehleAnbinden(*u.F);
    const auto sichern = [&a](QWidget& w, const char* name) {
        // Events are processed first so that the page the last click switched to has been painted.
        QApplication::processEvents();
        a.Speichern(w, QLatin1String(name));
    };
    // The CSV's path is set before each wizard so that its file step works on this data. It has
    // four rows with decimal commas and two empty colour cells.
    u.DateiAntwort = DateiSchreiben(u, QStringLiteral("kunden.csv"),
                                    NachWindows1252(QStringLiteral("PLZ;Bezeichnung;Farbe;Umsatz\r\n"
                                                                   "10001;Müller GmbH;00FF00;1.234,50\r\n"
                                                                   "10002;Schulz & Söhne;;980\r\n"
                                                                   "10005;Meier;FF0000;45.000\r\n"
                                                                   "10007;Weiß KG;;12,75\r\n")));
    Assistent(a, u, QStringLiteral("FahnenEinlesen"), [&](frmDaten& w) {
        w.resize(w.sizeHint());
        sichern(w, "import-0-datei.png");
        Klick(w.cmdDatei);
        sichern(w, "import-1-trennzeichen.png");
        Klick(w.cmdWeiter);
        sichern(w, "import-2-ueberschriften.png");
        Klick(w.cmdWeiter);
        sichern(w, "import-3-felder.png");
        Klick(w.cmdWeiter);
        // Row 1 is chosen only when it exists, so an empty or single-entry symbol list is left as
        // it is.
        if (w.lstSymbol->count() > 1)
            w.lstSymbol->setCurrentRow(1);
        w.txtFarbe->setText(QStringLiteral("0000FF"));
        sichern(w, "import-4-fahnen.png");
        Klick(w.cmdWeiter);
        sichern(w, "import-5-optionen.png");
        Klick(w.cmdAbbrechen);
    });
    // A plan kept in a spreadsheet with its levels: the field page of the
    // territory import with the level columns ticked.
    u.DateiAntwort = DateiSchreiben(u, QStringLiteral("gebietsplan.csv"),
                                    NachWindows1252(QStringLiteral("PLZ;Gebiet;Bezirk;Region\r\n"
                                                                   "10001;Berlin Mitte;Berlin;Nordost\r\n"
                                                                   "10002;Berlin Süd;Berlin;Nordost\r\n"
                                                                   "10005;Potsdam;Brandenburg;Nordost\r\n")));
    Assistent(a, u, QStringLiteral("GebieteEinlesen"), [&](frmDaten& w) {
        w.resize(w.sizeHint());
        Klick(w.cmdDatei);
        // Two steps forward lead from the separator page to the field page, where the level
        // columns show.
        Klick(w.cmdWeiter);
        Klick(w.cmdWeiter);
        sichern(w, "import-3-gebiete.png");
        Klick(w.cmdAbbrechen);
    });
    u.DateiAntwort = QStringLiteral(MAPORA_TEST_FIXTURES "/import_beispiel.xlsx");
    Assistent(a, u, QStringLiteral("DatenEinlesen"), [&](frmDaten& w) {
        w.resize(w.sizeHint());
        Klick(w.cmdDatei);
        sichern(w, "import-1-tabelle.png");
        Klick(w.cmdAbbrechen);
    });

    // Twelve cells are filled on every seventh code from 10000 to 10077, with values 100.5 up to
    // 1200.5.
    for (int i = 0; i < 12; ++i)
        Modellzugang(u.Dok()).Daten().SetzeZelle(1, 10000 + i * 7, 100.0 * (i + 1) + 0.5, 1);
    Modellzugang(u.Dok()).DatenNeuBerechnen();
    u.F->Befehl(QStringLiteral("DatenBearbeiten"))->trigger();
    // The editor is searched among the main window's children, since the command is not waited on
    // as a modal dialog.
    auto* e = u.F->findChild<frmDatenBearbeiten*>();
    if (!e) {
        a.Fehler(QStringLiteral("\"Daten bearbeiten\" ist nicht offen"));
        return;
    }
    // 10014 is one of the filled codes (i = 2, value 300.5).
    QTest::keyClicks(Regler<QLineEdit>(*e, "txtPLZ"), QStringLiteral("10014"));
    sichern(*e, "daten-bearbeiten.png");
    e->close();
}

// The recovery dialog after a crash: a saved plan and a document never saved.
void Wiederherstellungsdialog(Bildauftrag& a)
{
    Wiederherstellungskopie plan;
    plan.Datei = QStringLiteral("/home/anna/Vertrieb/Gebietsplanung Nord 2027.vkr");
    plan.Name = QStringLiteral("Gebietsplanung Nord 2027");
    plan.Zeit = QDateTime(QDate(2026, 12, 11), QTime(16, 40)).toUTC();
    // This copy has no Datei set; that is what marks it as a document that was never saved.
    Wiederherstellungskopie neu;
    neu.Name = QStringLiteral("Dokument2");
    // The two copies are five minutes apart, and both times are converted to UTC.
    neu.Zeit = QDateTime(QDate(2026, 12, 11), QTime(16, 45)).toUTC();
    frmWiederherstellung d({plan, neu});
    d.show();
    QTest::qWait(200);
    a.Speichern(d, QStringLiteral("wiederherstellung.png"));
}

} // namespace

std::vector<Bildgruppe> Dialogbilder()
{
    // None of these groups sets NurAufWunsch, so all four are drawn in a run of all groups.
    return {{"planung", Planung},
            {"verlauf", Verlauf},
            {"import", Import},
            {"wiederherstellung", Wiederherstellungsdialog}};
}
