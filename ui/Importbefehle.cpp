#include "ui/Importbefehle.h"
#include "import/Steuerdateiimport.h"
#include "ui/Dateiauswahl.h"

#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "core/clsApp.h"
#include "core/clsOptions.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "flags/clsFahnen.h"
#include "import/Import.h"
#include "import/Importassistent.h"
#include "territories/clsGebiete.h"
#include "ui/frmDaten.h"
#include "ui/frmDatenBearbeiten.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace {

// The wizard's file dialog starts in the window's data-file folder.
void DateiDialogSetzen(frmMain& f, frmDaten& w)
{
    w.DateiWaehlen = [&f, &w](const QString& titel, const QString& filter) {
        if (f.Dialoge.Datei)
            return f.Dialoge.Datei(titel, f.InitDirDaten, FilterAusQt(filter), false);
        return DateiAuswaehlenQt(&w, titel, f.InitDirDaten, filter, false);
    };
}

// The folder of the imported file: where the next data-file dialog starts.
void Abschliessen(frmMain& f, const frmDaten& w)
{
    f.InitDirDaten = QFileInfo(w.Dateiname).absolutePath();
}

bool Frage(frmMain& f, const QString& text)
{
    return f.Anw.Meldung().Zeigen(text, Einstellungen::Anwendungstitel(), MeldungKnoepfe::JaNein, MeldungSymbol::Frage)
           == MeldungAntwort::Ja;
}

void DatenEinlesen(frmMain& f)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    if (!dok)
        return;
    clsDaten& d = dok->Daten();
    frmDaten w(QStringLiteral("Daten"), f.Anw.Meldung(), f.Anw.Options().Symbolverzeichnis(), &f);
    DateiDialogSetzen(f, w);
    w.Dateiname = d.Dateiname();
    w.Ueberschriften = d.Spaltenueberschriften;
    w.Trennzeichen = d.Trennzeichen();
    w.Tabelle = std::max<int>(d.IdxTabelle(), 1);
    w.Spalte = {std::max<int>(d.IdxPLZ(), 1), d.idxWert(), 0, 0, 0};
    w.Korrektur = d.Korrektur;
    w.PLZAusGebiet = d.PLZAusGebiet;
    w.AutoAktualisieren = d.AutoAktualisieren;
    w.AutoMinuten = std::clamp<int>(d.AktIntervall, 1, 60);
    w.Autostart = d.Autostart;
    w.Vorbelegen();
    w.exec();
    if (w.OK) {
        Abschliessen(f, w);
        // The link as it was, for a source that cannot be read.
        QString altTrenn;
        int16_t altTab = 0;
        int16_t altPLZ = 0;
        int16_t altWert = 0;
        const QString altDatei = d.Quelle(altTrenn, altTab, altPLZ, altWert);
        const bool altUeber = d.Spaltenueberschriften;
        const bool altKorr = d.Korrektur;
        const bool altGebiet = d.PLZAusGebiet;

        const auto kurz = [](int v) { return static_cast<int16_t>(std::clamp(v, 0, 32767)); };
        d.SchreibQuelle(w.Dateiname, w.Trennzeichen, kurz(w.Tabelle), kurz(w.Spalte[0]), kurz(w.Spalte[1]));
        d.Spaltenueberschriften = w.Ueberschriften;
        d.Korrektur = w.Korrektur;
        d.PLZAusGebiet = w.PLZAusGebiet;
        Meldungen& m = f.Anw.Meldung();
        bool ok = false;
        if (w.DateiFormat == QLatin1String("Diagramm")) {
            ok = DatenAusDokumentLesen(*dok, w.Dateiname, m);
            if (ok)
                d.SchreibQuelle(w.Dateiname, w.Trennzeichen, kurz(w.Tabelle), kurz(w.Spalte[0]), kurz(w.Spalte[1]));
        } else if (w.DateiFormat == QLatin1String("Excel")) {
            ok = DatenEinlesenExcel(*dok, w.Dateiname, w.Tabelle, w.Spalte[0], w.Spalte[1], m, !w.Hinzufuegen).Erfolg;
        } else {
            ok = DatenEinlesenText(*dok, w.Dateiname, w.Trennzeichen, w.Spalte[0], w.Spalte[1], m, !w.Hinzufuegen)
                     .Erfolg;
        }
        if (!ok) {
            d.SchreibQuelle(altDatei, altTrenn, altTab, altPLZ, altWert);
            d.Spaltenueberschriften = altUeber;
            d.Korrektur = altKorr;
            d.PLZAusGebiet = altGebiet;
        } else {
            if (w.PLZAusGebiet && dok->Gebiete().Count() > 2) {
                dok->DatenAnzeigen = 1;
                dok->Gebietsweise = true;
            }
            d.AutoAktualisieren = w.AutoAktualisieren;
            d.AktIntervall = static_cast<int16_t>(w.AutoMinuten);
            d.Autostart = w.Autostart;
            dok->DatenNeuBerechnen();
            DatenlegendeEinrichten(*dok, w.Spaltenname(1));
            dok->Bearbeitet(QObject::tr("PLZ-Daten einlesen"));
            f.Neuzeichnen();
            f.MenuesAktualisieren();
            QAction* bearbeiten = f.Befehl(QStringLiteral("DatenBearbeiten"));
            if (bearbeiten && bearbeiten->isEnabled()
                && Frage(f, QObject::tr("Möchten Sie die PLZ-Daten jetzt im Dialogmodus weiterbearbeiten?")))
                bearbeiten->trigger();
        }
    }
    f.AktualisierungenSetzen();
}

void FahnenEinlesen(frmMain& f)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    if (!dok)
        return;
    frmDaten w(QStringLiteral("Fahnen"), f.Anw.Meldung(), f.Anw.Options().Symbolverzeichnis(), &f);
    DateiDialogSetzen(f, w);
    w.Dateiname = dok->FahnenAktDateiname;
    w.Ueberschriften = dok->FahnenAktUeberschriften;
    w.Trennzeichen = dok->FahnenAktTrennzeichen;
    w.Tabelle = std::max<int>(dok->FahnenAktTabelle, 1);
    w.Spalte = {dok->FahnenAktPLZFeld, dok->FahnenAktBezeichnungFeld, dok->FahnenAktFarbeFeld,
                dok->FahnenAktSymbolFeld, dok->FahnenAktAusrichtungFeld};
    w.LandSpalte = dok->FahnenAktLandFeld;
    w.Korrektur = dok->FahnenAktKorrektur;
    w.FahneFarbe = dok->FahnenAktFarbe;
    w.Symbol = dok->FahnenAktSymbol;
    w.FahneAusrichtung = dok->FahnenAktAusrichtung;
    w.AutoAktualisieren = dok->FahnenAktualisieren;
    w.AutoMinuten = std::clamp<int>(dok->FahnenAktIntervall, 1, 60);
    w.Autostart = dok->FahnenAutostart;
    w.Vorbelegen();
    w.exec();
    if (w.OK) {
        Abschliessen(f, w);
        f.timFahnen->stop();
        Meldungen& m = f.Anw.Meldung();
        if (w.DateiFormat == QLatin1String("Steuerdatei")) {
            // A control file sets how flags are shown and edited; the flags
            // keep their source, which is read again with it, and so its
            // refresh and autostart.
            dok->Fahnen().SetSteuerdatei(w.Dateiname);
            if (dok->Fahnen().Steuerdatei().isEmpty()) {
                m.Dateifehler(QObject::tr("Fehler: Die Steuerdatei \"%1\" konnte nicht gelesen werden.")
                                  .arg(QDir::toNativeSeparators(w.Dateiname)));
            } else {
                if (!dok->FahnenAktDateiname.isEmpty())
                    f.VerknuepfungLesen(1);
                dok->Bearbeitet(QObject::tr("Steuerdatei laden"));
                LegendeAusSteuerdateiAnbieten(*dok, m);
                f.Neuzeichnen();
            }
        } else {
            Fahnenquelle q;
            q.Dateiname = w.Dateiname;
            q.Trennzeichen = w.Trennzeichen;
            q.Symbol = w.Symbol;
            q.Ueberschriften = w.Ueberschriften;
            q.Korrektur = w.Korrektur;
            q.Aktualisieren = w.AutoAktualisieren;
            q.Autostart = w.Autostart;
            q.Farbe = w.FahneFarbe;
            q.Ausrichtung = static_cast<int16_t>(w.FahneAusrichtung);
            q.Tabelle = static_cast<int16_t>(w.Tabelle);
            for (size_t k = 0; k < q.Felder.size(); ++k)
                q.Felder[k] = static_cast<int16_t>(w.Spalte[k]);
            q.LandFeld = static_cast<int16_t>(w.LandSpalte);
            q.Intervall = std::min(w.AutoMinuten, 60);
            if (FahnenquelleEinlesen(*dok, q, w.DateiFormat, m, !w.Hinzufuegen))
                f.Neuzeichnen();
        }
        f.MenuesAktualisieren();
    }
    f.AktualisierungenSetzen();
}

void GebieteEinlesen(frmMain& f)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    if (!dok)
        return;
    clsGebiete& g = dok->Gebiete();
    frmDaten w(QStringLiteral("Gebiete"), f.Anw.Meldung(), f.Anw.Options().Symbolverzeichnis(), &f);
    DateiDialogSetzen(f, w);
    w.Dateiname = dok->GebieteAktDateiname;
    w.Ueberschriften = g.Spaltenueberschriften;
    w.Trennzeichen = g.Trennzeichen;
    w.Tabelle = std::max<int>(g.Tabelle, 1);
    w.Spalte = {g.GebietFeld, g.PLZFeld, g.PLZFeld2, g.LandFeld, 0};
    w.AutoAktualisieren = dok->GebieteAktualisieren;
    w.AutoMinuten = std::clamp<int>(dok->GebieteAktIntervall, 1, 60);
    w.Autostart = dok->GebieteAutostart;
    w.Vorbelegen();
    w.exec();
    if (w.OK) {
        Abschliessen(f, w);
        f.timGebiete->stop();
        const QString altDatei = dok->GebieteAktDateiname;
        const bool altAuto = dok->GebieteAktualisieren;
        const bool altStart = dok->GebieteAutostart;
        const int32_t altIntervall = dok->GebieteAktIntervall;
        const QString altTrenn = g.Trennzeichen;
        const int16_t alt[5] = {g.Tabelle, g.PLZFeld, g.PLZFeld2, g.GebietFeld, g.LandFeld};
        const bool altUeber = g.Spaltenueberschriften;

        dok->GebieteAktualisieren = w.AutoAktualisieren;
        dok->GebieteAutostart = w.Autostart;
        dok->GebieteAktIntervall = std::min(w.AutoMinuten, 60);
        dok->GebieteAktDateiname = w.Dateiname;
        g.Spaltenueberschriften = w.Ueberschriften;
        g.Tabelle = static_cast<int16_t>(w.Tabelle);
        g.PLZFeld = static_cast<int16_t>(w.Spalte[1]);
        g.PLZFeld2 = static_cast<int16_t>(w.Spalte[2]);
        g.GebietFeld = static_cast<int16_t>(w.Spalte[0]);
        g.LandFeld = static_cast<int16_t>(w.Spalte[3]);
        g.Trennzeichen = w.Trennzeichen;
        Meldungen& m = f.Anw.Meldung();
        bool ok = false;
        if (w.DateiFormat == QLatin1String("Diagramm")) {
            ok = GebieteAusDokumentLesen(*dok, w.Dateiname, m);
            if (ok)
                dok->ZuordnungNeuBerechnen();
        } else {
            ok = GebieteQuelleLesen(*dok, m).Erfolg;
        }
        if (!ok) {
            dok->GebieteAktDateiname = altDatei;
            dok->GebieteAktualisieren = altAuto;
            dok->GebieteAutostart = altStart;
            dok->GebieteAktIntervall = altIntervall;
            g.Trennzeichen = altTrenn;
            g.Tabelle = alt[0];
            g.PLZFeld = alt[1];
            g.PLZFeld2 = alt[2];
            g.GebietFeld = alt[3];
            g.LandFeld = alt[4];
            g.Spaltenueberschriften = altUeber;
        } else {
            dok->Bearbeitet(QObject::tr("PLZ-Bereiche einlesen"));
            f.Neuzeichnen();
            f.MenuesAktualisieren();
            if (f.Dialoge.Gebietseditor
                && Frage(f, QObject::tr("Möchten Sie die PLZ-Bereiche jetzt im Dialogmodus weiterbearbeiten?")))
                f.Dialoge.Gebietseditor(0);
        }
    }
    f.AktualisierungenSetzen();
}

void DatenBearbeiten(frmMain& f)
{
    if (!f.Anw.ActiveDokument())
        return;
    static QPointer<frmDatenBearbeiten> offen;
    if (offen) {
        offen->raise();
        offen->activateWindow();
        return;
    }
    f.WerkzeugBeenden();
    offen = new frmDatenBearbeiten(f);
    offen->setAttribute(Qt::WA_DeleteOnClose);
    f.SperrenWaehrend(offen);
    f.WerkzeugdialogAnmelden(QStringLiteral("Daten"), offen);
    offen->show();
    if (f.Dialoge.Tipp)
        f.Dialoge.Tipp(QStringLiteral("Daten eingeben"));
}

} // namespace

void ImportbefehleAnbinden(frmMain& f)
{
    f.BefehlAnbinden(QStringLiteral("DatenEinlesen"), [&f] { DatenEinlesen(f); }, &frmMain::Befehlslage::MitDokument);
    f.BefehlAnbinden(QStringLiteral("FahnenEinlesen"), [&f] { FahnenEinlesen(f); }, &frmMain::Befehlslage::MitDokument);
    f.BefehlAnbinden(QStringLiteral("GebieteEinlesen"), [&f] { GebieteEinlesen(f); },
                     &frmMain::Befehlslage::MitDokument);
    f.BefehlAnbinden(QStringLiteral("DatenBearbeiten"), [&f] { DatenBearbeiten(f); },
                     &frmMain::Befehlslage::MitDokument);
}
