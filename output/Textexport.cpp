#include "output/Textexport.h"

#include "core/Meldungen.h"
#include "core/Textcodec.h"
#include "core/clsApp.h"
#include "core/clsOptions.h"
#include "data/Farben.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <map>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Textexport", text);
}

const QString kZeilenende = QStringLiteral("\r\n");

bool IstNumerisch(const QString& text)
{
    for (const QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

QString Fuenfstellig(int32_t plz)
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

// Writes the lines into a new file; on failure the user hears fehlertext and
// the file name.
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
        m_ok = m_datei.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }

    const QString& Trenn() const { return m_trenn; }

    void Zeile(const QStringList& felder)
    {
        if (!m_ok)
            return;
        const QByteArray bytes = NachWindows1252(felder.join(m_trenn) + kZeilenende);
        m_ok = m_datei.write(bytes) == bytes.size();
    }

    bool Ende()
    {
        if (m_ok)
            m_ok = m_datei.flush();
        m_datei.close();
        m_dok.App().EventWait(QString());
        if (!m_ok)
            m_dok.App().Meldung().Zeigen(m_fehlertext + QStringLiteral("\r\n\r\n") + m_datei.fileName(), QString(),
                                         MeldungKnoepfe::Ok, MeldungSymbol::Fehler);
        return m_ok;
    }

private:
    clsDokument& m_dok;
    QFile m_datei;
    QString m_fehlertext;
    QString m_trenn;
    bool m_ok = false;
};

// A range bound: the plain number, unless the base map writes that hundred
// with letters.
QString Bereichsgrenze(const clsDokument& dok, int land, int32_t plz)
{
    const QString text = dok.App().Grundkarte().PLZText(land, plz - plz % 100);
    if (text.isEmpty() || IstNumerisch(text))
        return QString::number(plz);
    return PLZNotation(dok, land, plz);
}

} // namespace

QString PLZNotation(const clsDokument& dok, int land, int32_t plz)
{
    if (plz < 0)
        plz = 0;
    const QString text = dok.App().Grundkarte().PLZText(land, plz - plz % 100);
    if (text.isEmpty() || IstNumerisch(text))
        return Fuenfstellig(plz);
    return text.left(text.size() - 2) + QStringLiteral("%1").arg(plz % 100, 2, 10, QLatin1Char('0'));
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

bool ExportDaten(clsDokument& dok, const QString& dateiname)
{
    Ausgabe aus(dok, dateiname, tr("Daten exportieren..."), tr("Fehler beim Exportieren der Daten."));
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
    Ausgabe aus(dok, dateiname, tr("Fahnen exportieren..."), tr("Fehler beim Exportieren der Fahnen."));
    aus.Zeile({QStringLiteral("PLZ"), QStringLiteral("Bezeichnung"), QStringLiteral("Farbe"),
               QStringLiteral("Ausrichtung"), QStringLiteral("Symbol")});
    const clsFahnen& fahnen = dok.Fahnen();
    const clsGrundkarte& karte = dok.App().Grundkarte();
    for (int i = 1; i <= fahnen.Count(); ++i) {
        const Fahne& f = fahnen.Item(i);
        QString text = OhneZeilenumbruch(f.Bezeichnung);
        if (!f.MEMO.isEmpty())
            text += QStringLiteral("<Memo/>") + OhneZeilenumbruch(f.MEMO);
        QString plz = karte.PLZText(f.karteidx, f.PLZ);
        if (plz.isEmpty())
            plz = Fuenfstellig(f.PLZ);
        const QString ausrichtung = f.Ausrichtung == 0   ? QStringLiteral("Links")
                                    : f.Ausrichtung == 2 ? QStringLiteral("Rechts")
                                                         : QStringLiteral("Zentriert");
        aus.Zeile({Land(dok, f.karteidx) + QLatin1Char('-') + plz, text, FarbeZuText(f.Farbe), ausrichtung, f.SYMBOL});
    }
    return aus.Ende();
}

bool ExportGebiete(clsDokument& dok, const QString& dateiname)
{
    Ausgabe aus(dok, dateiname, tr("PLZ-Bereiche exportieren..."), tr("Fehler beim Exportieren der PLZ-Bereiche."));
    aus.Zeile({QStringLiteral("Gebiet"), QStringLiteral("PLZ-von"), QStringLiteral("PLZ-bis"), QStringLiteral("Land")});
    const clsGebiete& gebiete = dok.Gebiete();
    for (int i = 1; i <= gebiete.GebGruppenCount(); ++i) {
        const clsGebGruppe* b = gebiete.Gebgruppen(i);
        // Ranges of no territory assign nothing.
        if (!b || b->Gruppe <= 0)
            continue;
        aus.Zeile({QString::number(b->Gruppe), Bereichsgrenze(dok, b->karteidx, b->Von),
                   Bereichsgrenze(dok, b->karteidx, b->Bis), Land(dok, b->karteidx)});
    }
    // The territory list: text, number and colour. Its fourth field names no
    // country, which tells the territory import that the line defines the
    // text and colour of a territory number instead of giving a range.
    for (int p = 2; p <= gebiete.Count(); ++p) {
        const clsGebiet* g = gebiete.Item(p);
        aus.Zeile({OhneZeilenumbruch(g->Text), QString::number(g->Nr), FarbeZuText(g->Color),
                   QStringLiteral("Gebiet")});
    }
    return aus.Ende();
}

bool PLZExport(clsDokument& dok, const QString& dateiname, const PLZExportAuswahl& auswahl)
{
    Ausgabe aus(dok, dateiname, tr("Postleitzahlenliste exportieren..."),
                tr("Fehler beim Exportieren der Postleitzahlenliste."));
    QStringList kopf{QStringLiteral("Land"), QStringLiteral("PLZ")};
    if (auswahl.Bezeichnung)
        kopf << QStringLiteral("Ort");
    if (auswahl.Gebiet)
        kopf << QStringLiteral("PLZ-Bereich");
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
        const QString key = QStringLiteral("%1-%2").arg(fl.Landindex, 2, 10, QLatin1Char('0')).arg(Fuenfstellig(plz));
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
            zeile << (g ? OhneZeilenumbruch(g->Text) : QString());
        }
        if (auswahl.PLZDaten)
            zeile << ExportZahl(dok.Daten().Zelle(fl.Landindex, plz).Wert, aus.Trenn());
        aus.Zeile(zeile);
    }
    return aus.Ende();
}
