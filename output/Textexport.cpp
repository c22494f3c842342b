#include "output/Textexport.h"

#include "core/Binaerdaten.h"
#include "core/Dateipruefung.h"
#include "core/Meldungen.h"
#include "core/Textcodec.h"
#include "document/Programmumgebung.h"
#include "core/clsOptions.h"
#include "data/Farben.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "map/PLZSchreibweise.h"
#include "map/clsKartenDef.h"
#include "territories/Ebenen.h"
#include "territories/Variantenvergleich.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <map>

namespace {

const QString kExportZeilenende = QStringLiteral("\r\n");

bool IstNumerisch(const QString& text)
{
    for (const QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

QString PlzFuenfstellig(int32_t plz)
{
    return QStringLiteral("%1").arg(plz, 5, 10, QLatin1Char('0'));
}

// Line breaks inside a field become "<br/>", so that a record stays one line.
QString OhneZeilenumbruch(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("<br/>"));
    text.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    text.replace(QLatin1Char('\r'), QStringLiteral("<br/>"));
    return text;
}

QString Land(const clsDokument& dok, int land)
{
    return dok.App().KartenDef().BezeichnungKurz(land);
}

// A field as the importers read it back: in double quotes (a quote inside
// doubled) when it holds the separator, a quote or a line break.
QString TextFeld(const QString& text, const QString& trenn)
{
    if (!text.contains(trenn) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\r'))
        && !text.contains(QLatin1Char('\n')))
        return text;
    QString aus = text;
    aus.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + aus + QLatin1Char('"');
}

// Collects the lines and writes them at the end, beside the target first,
// so that a failure leaves an existing file as it was; the user then hears
// fehlertext and the file name.
class Ausgabe
{
public:
    Ausgabe(clsDokument& dok, const QString& datei, const QString& status, const QString& fehlertext)
        : m_dok(dok)
        , m_datei(datei)
        , m_fehlertext(fehlertext)
        , m_trenn(dok.App().Options().Trennzeichen.isEmpty() ? QStringLiteral(";") : dok.App().Options().Trennzeichen)
    {
        m_dok.App().EventWait(status);
    }

    const QString& Trenn() const { return m_trenn; }

    void Zeile(const QStringList& felder)
    {
        for (qsizetype i = 0; i < felder.size(); ++i) {
            if (i)
                m_text += m_trenn;
            m_text += TextFeld(felder[i], m_trenn);
        }
        m_text += kExportZeilenende;
    }

    bool Ende()
    {
        const QString sonder = ZielErsetzbar(m_datei);
        int grund = 0;
        const bool ok = sonder.isEmpty() && DateiSicherErsetzen(m_datei, TextdateiKodieren(m_text), nullptr, &grund);
        m_dok.App().EventWait(QString());
        if (!ok)
            m_dok.App().Meldung().Zeigen(m_fehlertext + QStringLiteral("\r\n\r\n")
                                             + (sonder.isEmpty() ? MitSystemgrund(m_datei, grund) : sonder),
                                         QString(), MeldungKnoepfe::Ok, MeldungSymbol::Fehler);
        return ok;
    }

private:
    clsDokument& m_dok;
    QString m_datei;
    QString m_fehlertext;
    QString m_trenn;
    QString m_text;
};

// Whether the base map writes a hundred with letters ("W-415XX"): its codes
// are then written in the prefix notation. The padding of the map's fixed
// field ("1010 ") makes no code a lettered one.
bool Buchstabenhundert(const QString& hunderttext)
{
    const QString t = hunderttext.trimmed();
    return !t.isEmpty() && !IstNumerisch(t);
}

// A range bound: the plain number, unless the base map writes that hundred
// with letters.
QString Bereichsgrenze(const clsDokument& dok, int land, int32_t plz)
{
    if (!Buchstabenhundert(dok.App().Grundkarte().PLZText(land, plz - plz % 100)))
        return QString::number(plz);
    return PLZNotation(dok, land, plz);
}

} // namespace

QString PLZNotation(const clsDokument& dok, int land, int32_t plz)
{
    return PLZSichtbar(dok.App().Grundkarte(), land, plz);
}

QString ExportZahl(double wert, const QString& trennzeichen)
{
    QString text = QString::number(wert, 'g', QLocale::FloatingPointShortest);
    const qsizetype punkt = text.indexOf(QLatin1Char('.'));
    if (punkt < 0)
        return text;
    if (!trennzeichen.startsWith(QLatin1Char(','))) {
        text[punkt] = QLatin1Char(',');
        return text;
    }
    // "1.234" would be read as 1234: "1.2340" is the same number without doubt.
    qsizetype ende = punkt + 1;
    while (ende < text.size() && text[ende].isDigit())
        ++ende;
    if (ende - punkt - 1 == 3)
        text.insert(ende, QLatin1Char('0'));
    return text;
}

QString ExportFarbe(uint32_t farbe)
{
    return QLatin1Char('#') + FarbeZuText(farbe);
}

bool ExportDaten(clsDokument& dok, const QString& dateiname)
{
    Ausgabe aus(dok, dateiname, QCoreApplication::translate("Textexport", "Daten exportieren..."),
                QCoreApplication::translate("Textexport", "Fehler beim Exportieren der Daten."));
    aus.Zeile({QStringLiteral("PLZ"), QStringLiteral("Wert")});
    const clsDaten& daten = dok.Daten();
    for (int i = 1; i <= daten.Count(); ++i) {
        const DatenEintrag e = daten.Daten(i);
        aus.Zeile({Land(dok, e.karteidx) + QLatin1Char('-') + PLZNotation(dok, e.karteidx, e.PLZ),
                   ExportZahl(e.Wert, aus.Trenn())});
    }
    return aus.Ende();
}

bool ExportFahnen(clsDokument& dok, const QString& dateiname)
{
    Ausgabe aus(dok, dateiname, QCoreApplication::translate("Textexport", "Fahnen exportieren..."),
                QCoreApplication::translate("Textexport", "Fehler beim Exportieren der Fahnen."));
    aus.Zeile({QStringLiteral("PLZ"), QStringLiteral("Bezeichnung"), QStringLiteral("Farbe"),
               QStringLiteral("Ausrichtung"), QStringLiteral("Symbol")});
    const clsFahnen& fahnen = dok.Fahnen();
    for (int i = 1; i <= fahnen.Count(); ++i) {
        const Fahne& f = fahnen.Item(i);
        QString text = OhneZeilenumbruch(f.Bezeichnung);
        if (!f.MEMO.isEmpty())
            text += QStringLiteral("<Memo/>") + OhneZeilenumbruch(f.MEMO);
        const QString plz = PLZNotation(dok, f.karteidx, f.PLZ);
        const QString ausrichtung = f.Ausrichtung == 0   ? QStringLiteral("Links")
                                    : f.Ausrichtung == 2 ? QStringLiteral("Rechts")
                                                         : QStringLiteral("Zentriert");
        aus.Zeile({Land(dok, f.karteidx) + QLatin1Char('-') + plz, text, ExportFarbe(f.Farbe), ausrichtung, f.SYMBOL});
    }
    return aus.Ende();
}

namespace {

// The level columns of the territory exports: one per level above the
// territories, headed by the level's name; none without levels.
void EbenenKopf(const clsDokument& dok, QStringList& kopf)
{
    const clsEbenen& ebenen = dok.Ebenen();
    for (int k = 2; k <= ebenen.Anzahl() + 1; ++k)
        kopf << OhneZeilenumbruch(ebenen.EbeneVon(k)->Name);
}

// The names of the units a territory lies under, one per level (empty
// where it has none there).
void EbenenFelder(const clsDokument& dok, int gebietNr, QStringList& zeile)
{
    const clsEbenen& ebenen = dok.Ebenen();
    for (int k = 2; k <= ebenen.Anzahl() + 1; ++k) {
        const Ebeneneinheit* e = gebietNr > 0 ? ebenen.Einheit(k, ebenen.EinheitVonGebiet(gebietNr, k)) : nullptr;
        zeile << (e ? OhneZeilenumbruch(e->Name) : QString());
    }
}

} // namespace

bool ExportGebiete(clsDokument& dok, const QString& dateiname)
{
    Ausgabe aus(dok, dateiname, QCoreApplication::translate("Textexport", "PLZ-Bereiche exportieren..."),
                QCoreApplication::translate("Textexport", "Fehler beim Exportieren der PLZ-Bereiche."));
    QStringList kopf{QStringLiteral("Gebiet"), QStringLiteral("PLZ-von"), QStringLiteral("PLZ-bis"),
                     QStringLiteral("Land")};
    EbenenKopf(dok, kopf);
    aus.Zeile(kopf);
    const clsGebiete& gebiete = dok.Gebiete();
    for (int i = 1; i <= gebiete.GebGruppenCount(); ++i) {
        const clsGebGruppe* b = gebiete.Gebgruppen(i);
        // Ranges of no territory assign nothing.
        if (!b || b->Gruppe <= 0)
            continue;
        QStringList zeile{QString::number(b->Gruppe), Bereichsgrenze(dok, b->karteidx, b->Von),
                          Bereichsgrenze(dok, b->karteidx, b->Bis), Land(dok, b->karteidx)};
        EbenenFelder(dok, b->Gruppe, zeile);
        aus.Zeile(zeile);
    }
    // The territory list: text, number and colour. Its fourth field names no
    // country, which tells the territory import that the line defines the
    // text and colour of a territory number instead of giving a range.
    for (int p = 2; p <= gebiete.Count(); ++p) {
        const clsGebiet* g = gebiete.Item(p);
        QStringList zeile{OhneZeilenumbruch(g->Text()), QString::number(g->Nr()), ExportFarbe(g->Color()),
                          QStringLiteral("Gebiet")};
        // The level cells stay empty here: they say nothing of the territory.
        for (int k = 0; k < dok.Ebenen().Anzahl(); ++k)
            zeile << QString();
        aus.Zeile(zeile);
    }
    return aus.Ende();
}

bool PLZExport(clsDokument& dok, const QString& dateiname, const PLZExportAuswahl& auswahl)
{
    Ausgabe aus(dok, dateiname, QCoreApplication::translate("Textexport", "Postleitzahlenliste exportieren..."),
                QCoreApplication::translate("Textexport", "Fehler beim Exportieren der Postleitzahlenliste."));
    QStringList kopf{QStringLiteral("Land"), QStringLiteral("PLZ")};
    if (auswahl.Bezeichnung)
        kopf << QStringLiteral("Ort");
    if (auswahl.Gebiet) {
        kopf << QStringLiteral("PLZ-Bereich");
        EbenenKopf(dok, kopf);
    }
    if (auswahl.PLZDaten)
        kopf << QStringLiteral("PLZ-Daten");
    aus.Zeile(kopf);

    const clsGrundkarte& karte = dok.App().Grundkarte();
    const clsGebiete& gebiete = dok.Gebiete();
    // Sorted by country, then postal code; a code drawn as several areas is one line.
    std::map<QString, int> schluessel;
    for (int f = 1; f <= karte.AnzahlFlaechen(); ++f) {
        const Flaeche& fl = karte.Flaechen[static_cast<size_t>(f)];
        const int32_t plz = fl.PLZNummer();
        const int gebiet = gebiete.Gebgruppe(plz, fl.Landindex);
        if (auswahl.GebAuswahl == -1 ? gebiet <= 0 : gebiet != auswahl.GebAuswahl)
            continue;
        const QString key =
            QStringLiteral("%1-%2").arg(fl.Landindex, 2, 10, QLatin1Char('0')).arg(PlzFuenfstellig(plz));
        schluessel.emplace(key, f);
    }
    for (const auto& [key, f] : schluessel) {
        const Flaeche& fl = karte.Flaechen[static_cast<size_t>(f)];
        const int32_t plz = fl.PLZNummer();
        QStringList zeile{Land(dok, fl.Landindex), PLZNotation(dok, fl.Landindex, plz)};
        if (auswahl.Bezeichnung)
            zeile << fl.Name.trimmed();
        if (auswahl.Gebiet) {
            const clsGebiet* g = gebiete.ItemNr(gebiete.Gebgruppe(plz, fl.Landindex));
            zeile << (g ? OhneZeilenumbruch(g->Text()) : QString());
            EbenenFelder(dok, g ? g->Nr() : 0, zeile);
        }
        if (auswahl.PLZDaten)
            zeile << ExportZahl(dok.Daten().Zelle(fl.Landindex, plz).Wert, aus.Trenn());
        aus.Zeile(zeile);
    }
    return aus.Ende();
}

bool ExportVergleich(clsDokument& dok, const Variantenvergleich& vergleich, const QString& dateiname)
{
    Ausgabe aus(dok, dateiname, QCoreApplication::translate("Textexport", "Vergleich exportieren..."),
                QCoreApplication::translate("Textexport", "Fehler beim Exportieren des Vergleichs."));
    aus.Zeile({QStringLiteral("Ebene"), QStringLiteral("Nr"), QStringLiteral("Name"), QStringLiteral("Änderung"),
               QStringLiteral("PLZ"), QStringLiteral("von/an Nr"), QStringLiteral("von/an Name"),
               QStringLiteral("Wert"), QStringLiteral("Einwohner")});
    const QString gewonnen = QCoreApplication::translate("Textexport", "gewonnen");
    const QString verloren = QCoreApplication::translate("Textexport", "verloren");
    for (const Ebenenvergleich& ebene : vergleich.Ebenen) {
        auto name = [&ebene](int nr) {
            const Vergleichszeile* z = ebene.Zeile(nr);
            return z ? OhneZeilenumbruch(z->Name) : QString();
        };
        for (const Vergleichszeile& z : ebene.Zeilen) {
            auto zeile = [&](const PLZWechsel& w, const QString& art, int andere) {
                aus.Zeile({OhneZeilenumbruch(ebene.Name), QString::number(z.Nr), OhneZeilenumbruch(z.Name), art,
                           Land(dok, w.Land) + QLatin1Char('-') + PLZNotation(dok, w.Land, w.PLZ),
                           QString::number(andere), name(andere), ExportZahl(w.Wert, aus.Trenn()),
                           w.Einwohner >= 0 ? QString::number(w.Einwohner) : QString()});
            };
            for (const PLZWechsel& w : ebene.Gewonnen(z.Nr))
                zeile(w, gewonnen, w.Von);
            for (const PLZWechsel& w : ebene.Verloren(z.Nr))
                zeile(w, verloren, w.Nach);
        }
    }
    return aus.Ende();
}
