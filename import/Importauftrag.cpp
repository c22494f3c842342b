// Import tasks: the links of a document as tasks and back, the import of a
// task by kind, and re-reading a link.

#include "import/Importauftrag.h"
#include "document/Modellzugang.h"

#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "import/Import.h"
#include "import/Importassistent.h"
#include "import/Importtexte.h"
#include "import/Tabellenmappe.h"
#include "territories/clsGebiete.h"

#include <algorithm>
#include <type_traits>

namespace {

int16_t KurzBegrenzt(int v)
{
    // The link fields are 16-bit, so numbers are clamped, not wrapped: -3 gives 0 and 40000 gives
    // 32767.
    return static_cast<int16_t>(std::clamp(v, 0, 32767));
}

// The task's format, by the file name when it names none.
QString Format(const Importauftrag& a)
{
    return a.Format.isEmpty() ? ImportDateiformat(a.Dateiname) : a.Format;
}

// Runs an import as one edit: the readers report their own edit when they
// run alone, and between their report and the end of the import the report
// of the rows read lets the event loop run, which would close the step in
// the undo history. So the whole import is reported once, named `was`.
template <typename Lesen>
auto AlsEinEdit(clsDokument& dok, const QString& was, Lesen lesen)
{
    // The suspension object lives only inside this immediately invoked lambda, so it has ended
    // before Bearbeitet is called.
    auto ergebnis = [&] {
        clsDokument::AenderungenAussetzen einEdit(dok);
        return lesen();
    }();
    bool erfolg = false;
    // A bool result is the success itself; otherwise the result's Erfolg member decides. A failed
    // run reports no edit.
    if constexpr (std::is_same_v<decltype(ergebnis), bool>)
        erfolg = ergebnis;
    else
        erfolg = ergebnis.Erfolg;
    if (erfolg)
        dok.Bearbeitet(was);
    return ergebnis;
}

} // namespace

Importauftrag DatenauftragVon(const clsDokument& dok)
{
    const clsDaten::Datenverknuepfung& d = dok.Daten().Verknuepfung();
    Importauftrag a;
    a.Dateiname = d.Dateiname;
    a.Trennzeichen = d.Trennzeichen;
    a.Tabelle = d.Tabelle;
    // The value link stores only the code and value columns, so Spalten[2..4] stay 0. The class
    // division comes from the document, but DatenverknuepfungSetzen never writes it back.
    a.Spalten = {d.PLZSpalte, d.WertSpalte, 0, 0, 0};
    a.Ueberschriften = d.Spaltenueberschriften;
    a.Korrektur = d.Korrektur;
    a.PLZAusGebiet = d.PLZAusGebiet;
    a.Aktualisieren = d.AutoAktualisieren;
    a.Autostart = d.Autostart;
    a.Intervall = d.AktIntervall;
    a.Klassen = dok.Einteilung();
    return a;
}

std::vector<int> FahnenTextspalten(const Importauftrag& a)
{
    std::vector<int> spalten;
    // Columns below 1 are dropped from either list, so a link without any text column gives an
    // empty list.
    for (const int s : a.Textspalten.empty() ? std::vector<int>{a.Spalten[1]} : a.Textspalten) {
        if (s >= 1)
            spalten.push_back(s);
    }
    return spalten;
}

Importauftrag FahnenauftragVon(const clsDokument& dok)
{
    const clsDokument::Fahnenverknuepfung& f = dok.FahnenAkt();
    Importauftrag a;
    a.Dateiname = f.Dateiname;
    a.Trennzeichen = f.Trennzeichen;
    a.Tabelle = f.Tabelle;
    a.Ueberschriften = f.Ueberschriften;
    a.Spalten = {f.PLZFeld, f.BezeichnungFeld, f.FarbeFeld, f.SymbolFeld, f.AusrichtungFeld};
    a.LandSpalte = f.LandFeld;
    // After a single text column was stored, BezeichnungFelder is empty, so Textspalten stays
    // empty and FahnenTextspalten falls back to Spalten[1].
    for (const int16_t s : f.BezeichnungFelder)
        a.Textspalten.push_back(s);
    for (const int16_t s : f.InfoFelder)
        a.Infospalten.push_back(s);
    a.Korrektur = f.Korrektur;
    a.Farbe = f.Farbe;
    a.Symbol = f.Symbol;
    a.Ausrichtung = f.Ausrichtung;
    a.Aktualisieren = f.Aktualisieren;
    a.Autostart = f.Autostart;
    a.Intervall = f.Intervall;
    return a;
}

Importauftrag GebieteauftragVon(const clsDokument& dok)
{
    // The territory task is gathered from two places: the territories object supplies the
    // separator, sheet and columns, and the territory link supplies the file, levels and refresh.
    // Spalten[4] is always 0.
    const clsGebiete& g = dok.Gebiete();
    const clsDokument::Gebieteverknuepfung& v = dok.GebieteAkt();
    Importauftrag a;
    a.Dateiname = v.Dateiname;
    a.Trennzeichen = g.Trennzeichen();
    a.Tabelle = g.Tabelle();
    a.Ueberschriften = g.Spaltenueberschriften();
    a.Spalten = {g.GebietFeld(), g.PLZFeld(), g.PLZFeld2(), g.LandFeld(), 0};
    a.Ebenenspalten = v.Ebenenfelder;
    a.Aktualisieren = v.Aktualisieren;
    a.Autostart = v.Autostart;
    a.Intervall = v.Intervall;
    return a;
}

void DatenverknuepfungSetzen(clsDokument& dok, const Importauftrag& a)
{
    // Format, Ersetzen, Klassen and Fortschritt of the task are not part of the stored link.
    clsDaten::Datenverknuepfung d;
    d.Dateiname = a.Dateiname;
    d.Trennzeichen = a.Trennzeichen;
    d.Tabelle = KurzBegrenzt(a.Tabelle);
    d.PLZSpalte = KurzBegrenzt(a.Spalten[0]);
    d.WertSpalte = KurzBegrenzt(a.Spalten[1]);
    d.Spaltenueberschriften = a.Ueberschriften;
    d.Korrektur = a.Korrektur;
    d.PLZAusGebiet = a.PLZAusGebiet;
    d.AutoAktualisieren = a.Aktualisieren;
    d.Autostart = a.Autostart;
    d.AktIntervall = KurzBegrenzt(a.Intervall);
    Modellzugang(dok).Daten().VerknuepfungSetzen(d);
}

void FahnenverknuepfungSetzen(clsDokument& dok, const Importauftrag& a)
{
    clsDokument::Fahnenverknuepfung f;
    f.Dateiname = a.Dateiname;
    f.Trennzeichen = a.Trennzeichen;
    f.Tabelle = KurzBegrenzt(a.Tabelle);
    f.Ueberschriften = a.Ueberschriften;
    f.PLZFeld = KurzBegrenzt(a.Spalten[0]);
    // The first text column stands where links always kept it.
    const std::vector<int> text = FahnenTextspalten(a);
    f.BezeichnungFeld = KurzBegrenzt(text.empty() ? 0 : text.front());
    // The list is written only for two or more text columns. Textspalten {3, 5} give
    // BezeichnungFeld 3 and BezeichnungFelder {3, 5}, while {3} gives BezeichnungFeld 3 and an
    // empty list.
    if (text.size() > 1) {
        for (const int s : text)
            f.BezeichnungFelder << KurzBegrenzt(s);
    }
    for (const int s : a.Infospalten)
        f.InfoFelder << KurzBegrenzt(s);
    f.FarbeFeld = KurzBegrenzt(a.Spalten[2]);
    f.SymbolFeld = KurzBegrenzt(a.Spalten[3]);
    f.AusrichtungFeld = KurzBegrenzt(a.Spalten[4]);
    f.LandFeld = KurzBegrenzt(a.LandSpalte);
    f.Korrektur = a.Korrektur;
    f.Farbe = a.Farbe;
    f.Symbol = a.Symbol;
    f.Ausrichtung = static_cast<int16_t>(a.Ausrichtung);
    f.Aktualisieren = a.Aktualisieren;
    f.Autostart = a.Autostart;
    f.Intervall = a.Intervall;
    Modellzugang(dok).FahnenAktSetzen(f);
}

void GebieteverknuepfungSetzen(clsDokument& dok, const Importauftrag& a)
{
    // Unlike the other links, the territory settings go straight into the territories object. Only
    // the file, refresh settings and clamped level columns go into the link itself.
    clsGebiete& g = Modellzugang(dok).Gebiete();
    g.SetTrennzeichen(a.Trennzeichen);
    g.SetTabelle(KurzBegrenzt(a.Tabelle));
    g.SetSpaltenueberschriften(a.Ueberschriften);
    g.SetGebietFeld(KurzBegrenzt(a.Spalten[0]));
    g.SetPLZFeld(KurzBegrenzt(a.Spalten[1]));
    g.SetPLZFeld2(KurzBegrenzt(a.Spalten[2]));
    g.SetLandFeld(KurzBegrenzt(a.Spalten[3]));
    std::vector<int> ebenenfelder;
    for (const int s : a.Ebenenspalten)
        ebenenfelder.push_back(KurzBegrenzt(s));
    Modellzugang(dok).GebieteAktSetzen({a.Dateiname, a.Autostart, a.Aktualisieren, a.Intervall, ebenenfelder});
}

void FahnenquelleSetzen(clsDokument& dok, const QString& datei)
{
    // Every other field of the current flag link is kept; only the file changes and automatic
    // refresh is switched off. VerknuepfungLoeschen passes an empty name to drop the link.
    clsDokument::Fahnenverknuepfung f = dok.FahnenAkt();
    f.Dateiname = datei;
    f.Aktualisieren = false;
    f.Autostart = false;
    Modellzugang(dok).FahnenAktSetzen(f);
}

namespace {

ImportErgebnis DatenImportierenOhneMeldung(clsDokument& dok, const Importauftrag& a, Meldungen& meldungen,
                                           const QString& wertname)
{
    const QString format = Format(a);
    ImportErgebnis e;
    // Only the document branch sets the link here, and only after a successful read.
    if (format == QLatin1String("Diagramm")) {
        e.Erfolg = DatenAusDokumentLesen(dok, a.Dateiname, meldungen);
        if (e.Erfolg)
            DatenverknuepfungSetzen(dok, a);
    } else if (format == QLatin1String("Excel")) {
        e = DatenEinlesenExcel(dok, a, meldungen);
    } else {
        e = DatenEinlesenText(dok, a, meldungen);
    }
    if (!e.Erfolg)
        return e;
    // With codes naming territories and more than two territories present, the value display is
    // set to 1 and territory-wise display is switched on.
    if (a.PLZAusGebiet && dok.Gebiete().Count() > 2) {
        Modellzugang(dok).SetDatenAnzeigen(1);
        Modellzugang(dok).SetGebietsweise(true);
    }
    // Classes from the task are set before the recalculation, so the values just read are divided
    // by them. The legend is then set up under the value column's name.
    if (a.Klassen)
        Modellzugang(dok).Farben().SetzeEinteilung(*a.Klassen);
    Modellzugang(dok).DatenNeuBerechnen();
    DatenlegendeEinrichten(dok, wertname);
    return e;
}

ImportErgebnis FahnenImportierenOhneMeldung(clsDokument& dok, const Importauftrag& a, Meldungen& meldungen)
{
    const QString format = Format(a);
    ImportErgebnis e;
    if (format == QLatin1String("Diagramm")) {
        e.Erfolg = FahnenAusDokumentLesen(dok, a.Dateiname, meldungen);
        // For a document source, the link is set and the assignment recomputed only after the read
        // succeeded.
        if (e.Erfolg) {
            FahnenverknuepfungSetzen(dok, a);
            Modellzugang(dok).ZuordnungNeuBerechnen();
        }
    } else if (format == QLatin1String("Excel")) {
        e = FahnenEinlesenExcel(dok, a, meldungen);
    } else {
        e = FahnenEinlesenText(dok, a, meldungen);
    }
    return e;
}

ImportErgebnis GebieteImportierenOhneMeldung(clsDokument& dok, const Importauftrag& a, Meldungen& meldungen)
{
    const QString format = Format(a);
    ImportErgebnis e;
    if (format == QLatin1String("Diagramm")) {
        e.Erfolg = GebieteAusDokumentLesen(dok, a.Dateiname, meldungen);
        if (e.Erfolg) {
            GebieteverknuepfungSetzen(dok, a);
            Modellzugang(dok).ZuordnungNeuBerechnen();
        }
    } else if (IstTabellendatei(a.Dateiname)) {
        e = GebieteEinlesenExcel(dok, a, meldungen);
    } else {
        e = GebieteEinlesenText(dok, a, meldungen);
    }
    return e;
}

} // namespace

// Each public import runs under its own undo name, so a successful import is one undo step and a
// failed one leaves none.
ImportErgebnis DatenImportieren(clsDokument& dok, const Importauftrag& a, Meldungen& meldungen, const QString& wertname)
{
    return AlsEinEdit(dok, QCoreApplication::translate("Import", "PLZ-Daten einlesen"),
                      [&] { return DatenImportierenOhneMeldung(dok, a, meldungen, wertname); });
}

ImportErgebnis FahnenImportieren(clsDokument& dok, const Importauftrag& a, Meldungen& meldungen)
{
    return AlsEinEdit(dok, QCoreApplication::translate("Import", "Fahnen einlesen"),
                      [&] { return FahnenImportierenOhneMeldung(dok, a, meldungen); });
}

ImportErgebnis GebieteImportieren(clsDokument& dok, const Importauftrag& a, Meldungen& meldungen)
{
    return AlsEinEdit(dok, QCoreApplication::translate("Import", "PLZ-Bereiche einlesen"),
                      [&] { return GebieteImportierenOhneMeldung(dok, a, meldungen); });
}

Importauftrag AuftragVon(const clsDokument& dok, Importart art)
{
    switch (art) {
    case Importart::Daten:
        return DatenauftragVon(dok);
    case Importart::Fahnen:
        return FahnenauftragVon(dok);
    case Importart::Gebiete:
        // Territories leave the switch and reach the final return, which also covers any value
        // outside the three kinds.
        break;
    }
    return GebieteauftragVon(dok);
}

bool VerknuepfungLesen(clsDokument& dok, Importart art, Meldungen& m, Importfortschritt* fortschritt)
{
    // The file comes from the stored link, which stays unchanged. An empty name means there is no
    // link, so nothing is read and false is returned.
    const QString quelle = AuftragVon(dok, art).Dateiname;
    if (quelle.isEmpty())
        return false;
    const bool dokument = IstDokumentquelle(quelle);
    if (art == Importart::Daten) {
        // Values from any source are recalculated after a successful read.
        const bool ok = dokument ? DatenAusDokumentLesen(dok, quelle, m) : DatenQuelleLesen(dok, m, fortschritt).Erfolg;
        if (ok)
            Modellzugang(dok).DatenNeuBerechnen();
        return ok;
    }
    // Flags and territories from a non-document source go to the readers that get only the
    // document, and nothing is recomputed here.
    if (!dokument) {
        return art == Importart::Fahnen ? FahnenQuelleLesen(dok, m, fortschritt).Erfolg
                                        : GebieteQuelleLesen(dok, m, fortschritt).Erfolg;
    }
    const bool ok = art == Importart::Fahnen ? FahnenAusDokumentLesen(dok, quelle, m)
                                             : GebieteAusDokumentLesen(dok, quelle, m);
    // Flags and territories read from a document need their assignment recomputed.
    if (ok)
        Modellzugang(dok).ZuordnungNeuBerechnen();
    return ok;
}

bool VerknuepfungAktualisieren(clsDokument& dok, Importart art, Meldungen& meldungen, Importfortschritt* fortschritt)
{
    return AlsEinEdit(dok, QCoreApplication::translate("Import", "Verknüpfung aktualisiert"),
                      [&] { return VerknuepfungLesen(dok, art, meldungen, fortschritt); });
}

bool AlleVerknuepfungenAktualisieren(clsDokument& dok, Meldungen& meldungen, Importfortschritt* fortschritt)
{
    // Territories are read first, then values, then flags. Because |= does not short-circuit,
    // every kind is tried even after a failure. The result, and so the single reported edit,
    // depends on at least one link having been read.
    return AlsEinEdit(dok, QCoreApplication::translate("Import", "Alle Verknüpfungen aktualisieren"), [&] {
        bool gelesen = false;
        for (const Importart art : {Importart::Gebiete, Importart::Daten, Importart::Fahnen})
            gelesen |= VerknuepfungLesen(dok, art, meldungen, fortschritt);
        return gelesen;
    });
}

void VerknuepfungLoeschen(clsDokument& dok, Importart art)
{
    // Each kind is unlinked differently: values through the data object, flags by an empty file
    // name, territories by clearing the name and refresh flags in a copy of their link.
    switch (art) {
    case Importart::Daten:
        Modellzugang(dok).Daten().VerknuepfungAufheben();
        break;
    case Importart::Fahnen:
        FahnenquelleSetzen(dok, QString());
        break;
    case Importart::Gebiete: {
        clsDokument::Gebieteverknuepfung g = dok.GebieteAkt();
        g.Dateiname.clear();
        g.Aktualisieren = false;
        g.Autostart = false;
        Modellzugang(dok).GebieteAktSetzen(g);
        break;
    }
    }
    // The edit is reported in every case, even when there was no link.
    dok.Bearbeitet(QCoreApplication::translate("Import", "Verknüpfung löschen"));
}
