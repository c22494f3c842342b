// The text forms in which territories and ranges travel (Gebietsliste,
// Bereichsliste), the range list derived from the table, the lookup from a
// territory's text to one of its postal codes and the postal-code normaliser.

#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <tuple>

namespace {

// Every list these functions write ends its lines with CR LF.
const QString kZeilenende = QStringLiteral("\r\n");

// Lines of a text, whatever line ends it uses; empty lines are dropped.
QStringList TextZeilen(const QString& text)
{
    QString t = text;
    // CR LF is replaced first so it does not turn into two breaks; a lone CR then counts as a
    // break too.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    QStringList zeilen = t.split(u'\n');
    zeilen.removeIf([](const QString& z) { return z.trimmed().isEmpty(); });
    return zeilen;
}

QString Fuenfstellig(int32_t wert)
{
    if (wert < 0)
        return QLatin1Char('-') + QStringLiteral("%1").arg(-static_cast<int64_t>(wert), 4, 10, QLatin1Char('0'));
    return QStringLiteral("%1").arg(wert, 5, 10, QLatin1Char('0'));
}

int16_t AufInt16(double v)
{
    // Rounded, then clamped to the int16 range: 40000 gives 32767.
    return static_cast<int16_t>(std::clamp(RundenInt(v), int32_t{INT16_MIN}, int32_t{INT16_MAX}));
}

// A plain number as a postal code can be written: sign, digits, decimals.
bool IstPlzZahl(const QString& text)
{
    // Accepts forms such as "12", "+3", "1,5", ".5" and "12."; letters or inner spaces make it
    // alphanumeric.
    static const QRegularExpression zahl(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    return zahl.match(text).hasMatch();
}

double ZahlWert(const QString& text)
{
    return NumWert(QString(text).replace(u',', u'.'));
}

} // namespace

int clsGebiete::EintraegeUebernehmen(QString& bereichsliste, const QString& gebietsliste, bool& meldungen)
{
    AddGebietsGruppe(clsGebGruppe{});

    // Tab wins over semicolon, semicolon over space. With spaces, runs of separators give empty
    // fields, which are removed below.
    const QChar trenner = bereichsliste.contains(u'\t')  ? QChar(u'\t')
                          : bereichsliste.contains(u';') ? QChar(u';')
                                                         : QChar(u' ');

    // Ranges are applied in ascending territory number, so where ranges of
    // two territories overlap the higher number wins.
    struct Zeile
    {
        int32_t gebiet;
        QString rest;
        QStringList felder;
    };
    std::vector<Zeile> zeilen;
    for (const QString& text : TextZeilen(bereichsliste)) {
        QStringList felder = text.split(trenner);
        if (trenner == u' ')
            felder.removeAll(QString());
        for (QString& f : felder)
            f = f.trimmed();
        const qsizetype ende = text.indexOf(trenner);
        // The rest after the first separator breaks ties in the sort, so identical lines keep
        // their relative order.
        const QString rest = ende < 0 ? QString() : text.mid(ende + 1);
        const int32_t gebiet = RundenInt(std::min(NumWert(felder.value(0)), 99999.0));
        zeilen.push_back({gebiet, rest, felder});
    }
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) {
        return std::tie(a.gebiet, a.rest) < std::tie(b.gebiet, b.rest);
    });

    const clsKartenDef* laender = m_umgebung.Laender;
    int ueberschneidungen = 0;
    for (const Zeile& z : zeilen) {
        // Territory numbers are 16-bit; larger ones cannot be stored.
        if (z.gebiet <= 0 || z.gebiet > INT16_MAX)
            continue;
        const int land = std::max(laender ? laender->index(z.felder.value(3)) : 0, 1);
        const QString kurz = laender ? laender->Kurzname(land) : QString();
        QString plz;
        int unbenutzt = 0;
        // The country's short name is put in front so BildePLZ reads the code in that country's
        // notation; field 1 gives the start and field 2 the end.
        BildePLZ(kurz + QLatin1Char('-') + z.felder.value(1), plz, unbenutzt);
        const int32_t von = NumWertInt(plz);
        BildePLZ(kurz + QLatin1Char('-') + z.felder.value(2), plz, unbenutzt);
        const int32_t bis = NumWertInt(plz);

        clsGebGruppe bereich;
        bereich.Von = von;
        bereich.Bis = bis;
        bereich.Gruppe = static_cast<int16_t>(z.gebiet);
        bereich.karteidx = static_cast<int16_t>(std::min(land, int{INT16_MAX}));
        // A non-zero result is counted as an overlap and named as the territory overlapped in the
        // message.
        const int16_t alt = AddGebietsGruppe(bereich);
        if (alt == 0)
            continue;
        ++ueberschneidungen;
        if (meldungen && m_umgebung.Meldung) {
            // The territory is named as the user knows it; by its number
            // only when it has no name (or no longer exists).
            const int position = Position(alt);
            QString name = position > 0 ? Item(position)->Bezeichnung().trimmed() : QString();
            name.replace(QLatin1String("\r\n"), QLatin1String(" "));
            if (name.isEmpty())
                name = QString::number(alt);
            const QString text = QCoreApplication::translate(
                                     "clsGebiete", "Achtung, das Gebiet \"%1;%2;%3\" überschneidet sich mit dem Gebiet "
                                                   "\"%4\"\n\nWeitere Überschneidungen anzeigen?")
                                     .arg(z.gebiet)
                                     .arg(von)
                                     .arg(bis)
                                     .arg(name);
            // Answering No switches messages off for the remaining lines and, through the
            // reference, for the caller.
            if (m_umgebung.Meldung->Zeigen(text, QString(), MeldungKnoepfe::JaNein) == MeldungAntwort::Nein)
                meldungen = false;
        }
    }

    QString gebiete;
    // The range list is rewritten from the stored groups, so the caller's text becomes the
    // canonical form; the territory text produced here is discarded.
    GebietezuText(gebiete, bereichsliste);

    // Territories are replaced only when a non-empty list is given. The fields are X, Y, number,
    // text, colour and URL, in the order GebietezuText writes them.
    if (!gebietsliste.trimmed().isEmpty()) {
        EchteEntfernen();
        for (const QString& text : TextZeilen(gebietsliste)) {
            QStringList f = text.split(u';');
            for (QString& feld : f)
                feld = feld.trimmed();
            const double nr = NumWert(f.value(2));
            // Number 0 is the no-territory entry and must stay at position 1.
            if (Runden(nr) < 1 || Runden(nr) > INT16_MAX)
                continue;
            // The colour is rounded and clamped to the 24-bit range 0..16777215.
            const double farbe = std::clamp(Runden(NumWert(f.value(4))), 0.0, 16777215.0);
            Add(AufInt16(NumWert(f.value(0))), AufInt16(NumWert(f.value(1))), AufInt16(nr), f.value(3),
                static_cast<uint32_t>(farbe), f.value(5));
        }
    }
    return ueberschneidungen;
}

void clsGebiete::GebietezuText(QString& gebietsliste, QString& bereichsliste) const
{
    gebietsliste.clear();
    // Starts at position 2, leaving out the number-0 entry.
    for (int i = 2; i <= Count(); ++i) {
        const clsGebiet& g = *Item(i);
        QString text = g.Text();
        text.replace(QLatin1String("\r\n"), QLatin1String("<BR/>"));
        // A lone line break would split the line; it travels as a break too.
        text.replace(u'\r', QLatin1String("<BR/>"));
        text.replace(u'\n', QLatin1String("<BR/>"));
        gebietsliste +=
            QStringLiteral("%1;%2;%3;%4;%5;%6").arg(g.X()).arg(g.Y()).arg(g.Nr()).arg(text).arg(g.Color()).arg(g.URL())
            + kZeilenende;
    }
    bereichsliste.clear();
    for (const clsGebGruppe& b : m_gruppen) {
        const QString land = m_umgebung.Laender ? m_umgebung.Laender->BezeichnungKurz(b.karteidx) : QString();
        // Each range becomes "number;from;to;country", with all numbers padded to five digits.
        bereichsliste += Fuenfstellig(b.Gruppe) + QLatin1Char(';') + Fuenfstellig(b.Von) + QLatin1Char(';')
                         + Fuenfstellig(b.Bis) + QLatin1Char(';') + land + kZeilenende;
    }
}

QString clsGebiete::PLZGebieteNeuBerechnen() const
{
    // Reads the present table through Gebgruppe and writes territory numbers with five digits.
    return PLZGebieteNeuBerechnen([this](int land, int32_t plz) { return int{Gebgruppe(plz, land)}; }, 5);
}

QString clsGebiete::PLZGebieteNeuBerechnen(const std::function<int(int land, int32_t plz)>& gebietVon,
                                           int stellen) const
{
    const clsGrundkarte* karte = m_umgebung.Karte;
    if (!karte || karte->AnzahlFlaechen() == 0)
        return {};

    struct Schluessel
    {
        int land;
        int32_t plz;
        int gebiet;
        auto operator<=>(const Schluessel&) const = default;
    };
    std::vector<Schluessel> s;
    s.reserve(static_cast<size_t>(karte->AnzahlFlaechen()) + 1);
    for (int i = 1; i <= karte->AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte->Flaechen[static_cast<size_t>(i)];
        const int32_t plz = f.PLZNummer();
        // One key per map area; sorting groups each country's areas by code, so equal territory
        // numbers in a row form one run.
        s.push_back({f.Landindex, plz, gebietVon(f.Landindex, plz)});
    }
    std::sort(s.begin(), s.end());
    // The first run starts at 00000.
    s.insert(s.begin(), Schluessel{s.front().land, 0, s.front().gebiet});

    QString ergebnis;
    auto zeile = [&](int gebiet, int32_t von, int32_t bis, int land) {
        const QString kurz = m_umgebung.Laender ? m_umgebung.Laender->BezeichnungKurz(land) : QString();
        ergebnis += QStringLiteral("%1").arg(gebiet, stellen, 10, QLatin1Char('0')) + QLatin1Char(';')
                    + Fuenfstellig(von) + QLatin1Char(';') + Fuenfstellig(bis) + QLatin1Char(';') + kurz + kZeilenende;
    };

    size_t laufAnfang = 0;
    int32_t laufVon = 0;
    for (size_t i = 1; i <= s.size(); ++i) {
        const Schluessel& erster = s[laufAnfang];
        const Schluessel& e = s[i - 1];
        // Past the last key every run ends as at a change of country.
        const bool ende = i == s.size();
        // The run continues while the next key has the run's country and territory; it is compared
        // with the run's first key.
        if (!ende && s[i].land == erster.land && s[i].gebiet == erster.gebiet)
            continue;
        int32_t bis = 0;
        int32_t neuVon = 0;
        if (ende || s[i].land != e.land) {
            // At a change of country, or past the last key, the run closes at 9999 when its last
            // code has four digits and at 99999 otherwise.
            bis = e.plz < 10000 ? 9999 : 99999;
            neuVon = 1;
        } else {
            const QString a = Fuenfstellig(e.plz);
            const QString b = Fuenfstellig(s[i].plz);
            int k = 0;
            while (k < 5 && a[k] == b[k])
                ++k;
            // 40999 followed by 41234 first differ at index 1, so the divisor is 1000: the next
            // run starts at 41000 and this one ends at 40999. Codes that differ only in the last
            // digit split exactly at the next code.
            if (k < 4) {
                // Digits after the first difference become 0: 41234 after 40999 starts at 41000.
                int32_t teiler = 1;
                for (int j = k + 1; j < 5; ++j)
                    teiler *= 10;
                neuVon = s[i].plz / teiler * teiler;
            } else {
                neuVon = s[i].plz;
            }
            // The end never falls below the run's start.
            bis = std::max(neuVon - 1, laufVon);
        }
        zeile(erster.gebiet, laufVon, bis, erster.land);
        laufAnfang = i;
        laufVon = neuVon;
    }
    return ergebnis;
}

void clsGebiete::GebieteIndexErstellen()
{
    m_gebieteIndex.clear();
    QHash<int, QString> erste;
    if (const clsGrundkarte* karte = m_umgebung.Karte) {
        for (int i = 1; i <= karte->AnzahlFlaechen(); ++i) {
            const Flaeche& f = karte->Flaechen[static_cast<size_t>(i)];
            const int gebiet = Gebgruppe(f.PLZNummer(), f.Landindex);
            // For each number 0..9999, the first area in map order gives the stored value
            // "code;Landindex"; territories without areas get an empty value.
            if (gebiet >= 0 && gebiet <= 9999 && !erste.contains(gebiet))
                erste.insert(gebiet, f.PLZ + QLatin1Char(';') + QString::number(f.Landindex));
        }
    }
    auto eintragen = [this](const QString& name, const QString& wert) {
        // Keys are case-folded, so lookups ignore case. An empty key is skipped, and when two
        // territories share a name the earlier one keeps it.
        const QString schluessel = name.toCaseFolded();
        if (!schluessel.isEmpty() && !m_gebieteIndex.contains(schluessel))
            m_gebieteIndex.insert(schluessel, wert);
    };
    for (int i = 2; i <= Count(); ++i) {
        const clsGebiet& g = *Item(i);
        const QString wert = erste.value(g.Nr());
        const qsizetype raute = g.Text().indexOf(u'#');
        if (raute < 0) {
            eintragen(g.Text(), wert);
        } else {
            // A text with '#' is indexed under both the part before and the part after the first
            // '#'.
            eintragen(g.Text().left(raute), wert);
            eintragen(g.Text().mid(raute + 1), wert);
        }
    }
}

void clsGebiete::PLZAusGebiet(const QString& text, QString& plz, int& karteidx) const
{
    const auto it = m_gebieteIndex.constFind(text.toCaseFolded());
    if (it == m_gebieteIndex.constEnd()) {
        // Unknown text gives code "0" and country 0.
        plz = QStringLiteral("0");
        karteidx = 0;
        return;
    }
    const qsizetype trenner = it->indexOf(u';');
    plz = trenner < 0 ? *it : it->left(trenner);
    // A value without ';', from a territory without areas, gives its whole text as the code and
    // country 0.
    karteidx = trenner < 0 ? 0 : NumWertInt(it->mid(trenner + 1));
}

void clsGebiete::BildePLZ(const QString& eingabe, QString& plz, int& karteidx) const
{
    const clsKartenDef* laender = m_umgebung.Laender;
    QString text;
    const qsizetype strich = eingabe.indexOf(u'-');
    if (strich >= 0) {
        // The country is looked up from the whole input, prefix included; the code is the part
        // after the first dash.
        karteidx = laender ? laender->index(eingabe.trimmed()) : 0;
        text = eingabe.mid(strich + 1).trimmed();
    } else {
        karteidx = m_umgebung.LandDefault;
        text = eingabe.trimmed();
    }

    if (IstPlzZahl(text)) {
        // A numeric code is rounded and padded to five digits: "1010" gives "01010".
        plz = Fuenfstellig(RundenInt(ZahlWert(text)));
        return;
    }

    // Alphanumeric code: the prefix is everything before the first digit
    // after the first character; its number comes from the prefix table.
    qsizetype n = text.isEmpty() ? 0 : 1;
    while (n < text.size() && !text[n].isDigit())
        ++n;
    const QString praefix = text.left(n);
    QString nummer;
    const clsGrundkarte* karte = m_umgebung.Karte;
    if (karte && laender && !praefix.isEmpty()) {
        nummer = karte->PLZPraefix(laender->Kurzname(karteidx) + QLatin1Char('-') + praefix);
        // The prefix table is searched under the short name first, then under the ISO code when
        // that differs.
        if (nummer.isEmpty() && laender->ISO(karteidx) != laender->Kurzname(karteidx))
            nummer = karte->PLZPraefix(laender->ISO(karteidx) + QLatin1Char('-') + praefix);
    }
    if (nummer.isEmpty()) {
        // An unknown prefix, or one with no country list or map, gives "00000".
        plz = QStringLiteral("00000");
        return;
    }
    const int32_t rest = std::max(NumWertInt(text.mid(n)), 0);
    const QString restText = QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
    // The digits after the prefix are padded to two and followed by zeros, then cut to five: for
    // "AB12" with table number "3", "3" + "12" + "0000" gives "31200".
    plz = (nummer + restText + QStringLiteral("0000")).left(5);
}
