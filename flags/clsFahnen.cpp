/*
 * Keeps a document's flags in a vector whose position 0 is a scratch record, so flags occupy
 * positions 1..Count. Add counts flags per country and postal code in a flat table, uses the count
 * for the identifier and to spread later flags around the area's label point, and can insert a
 * flag so that Y stays descending. With a control file loaded, LetMemo rebuilds the box text,
 * colour, symbol and memo from "name: value" memo lines, using the tables that SetSteuerdatei
 * fills; Add passes every new flag through LetMemo. Mail and web addresses are picked from the box
 * text and memo word by word.
 */
#include "flags/clsFahnen.h"

#include "core/Dateipruefung.h"
#include "core/Textcodec.h"
#include "core/Zahlen.h"
#include "data/Farben.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

// One row of 100000 counters per country index, for codes 00000..99999. A Count() of 3 gives four
// rows, 400000 counters.
clsFahnen::clsFahnen(const clsGrundkarte& karte, const clsKartenDef& laender)
    : m_karte(karte)
    , m_laender(laender)
    , m_proPLZ(static_cast<size_t>(laender.Count() + 1) * 100000, 0)
{
}

Fahne& clsFahnen::Item(int index)
{
    // Positions are clamped: a negative one gives the scratch record, and one past the end gives
    // the last flag.
    return m_fahnen[static_cast<size_t>(std::clamp(index, 0, Count()))];
}

const Fahne& clsFahnen::Item(int index) const
{
    return m_fahnen[static_cast<size_t>(std::clamp(index, 0, Count()))];
}

int clsFahnen::FahnenProPLZ(int karteidx, int32_t plz) const
{
    const size_t zeilen = m_proPLZ.size() / 100000;
    if (karteidx < 0 || static_cast<size_t>(karteidx) >= zeilen || plz < 0 || plz > 99999)
        return 0;
    return m_proPLZ[static_cast<size_t>(karteidx) * 100000 + static_cast<size_t>(plz)];
}

int clsFahnen::Add(int32_t plz, int16_t karteidx, int16_t x, int16_t y, const QString& text, uint32_t color,
                   int16_t ausrichtung, bool sortieren, const QString& url, const QString& symbol, const QString& memo)
{
    int n = 1;
    const size_t zeilen = m_proPLZ.size() / 100000;
    // n is this flag's number among flags with the same country and code; outside the table it
    // stays 1. The counter stops at INT16_MAX, so any further flags share that number.
    if (karteidx >= 0 && static_cast<size_t>(karteidx) < zeilen && plz >= 0 && plz <= 99999) {
        int16_t& zaehler = m_proPLZ[static_cast<size_t>(karteidx) * 100000 + static_cast<size_t>(plz)];
        if (zaehler < INT16_MAX)
            ++zaehler;
        n = zaehler;
    }
    // A 0 in either coordinate means automatic placement. Without an area for the code (index 0 or
    // below), the given coordinates are kept.
    if (x == 0 || y == 0) {
        const int16_t flaeche = m_karte.PLZIndex(karteidx, plz);
        if (flaeche > 0) {
            const Flaeche& f = m_karte.Flaechen[static_cast<size_t>(flaeche)];
            if (n == 1) {
                x = f.BezX;
                y = f.BezY;
            } else {
                // Later flags are offset from the label point by up to a quarter (odd n) or an
                // eighth (even n) of the area's bounding width and height, in a direction that
                // turns with n. For an 800-wide area and n = 2, the offset is at most 100.
                const double q = n % 2 == 0 ? 8.0 : 4.0;
                const double dx = (f.Gx2 - f.Gx1) / q;
                const double dy = (f.Gy2 - f.Gy1) / q;
                x = static_cast<int16_t>(std::clamp(RundenInt(f.BezX + dx * std::sin(2.2848 * n)), -32768, 32767));
                y = static_cast<int16_t>(std::clamp(RundenInt(f.BezY + dy * std::cos(2.2848 * n)), -32768, 32767));
            }
        }
    }
    Fahne neu;
    neu.X = x;
    neu.Y = y;
    neu.PLZ = plz;
    neu.karteidx = karteidx;
    neu.Ausrichtung = ausrichtung;
    static const QRegularExpression br(QStringLiteral("<BR/>"), QRegularExpression::CaseInsensitiveOption);
    neu.Bezeichnung = QString(text).replace(br, QStringLiteral("\r\n"));
    neu.URL = url;
    neu.SYMBOL = symbol;
    neu.Farbe = color;
    // For the third flag on code 12345, the identifier ends in "-12345-03"; the code itself is not
    // zero-padded.
    neu.Kennung = QStringLiteral("%1-%2-%3").arg(m_laender.Kurzname(karteidx)).arg(plz).arg(n, 2, 10, QLatin1Char('0'));
    m_fahnen.push_back(std::move(neu));
    const int letzte = Count();
    // With a control file loaded, LetMemo replaces the box text just set with one built from the
    // memo.
    LetMemo(letzte, memo);
    if (!sortieren)
        return letzte;
    // The new flag moves in front of the first flag with a smaller Y, and the position it lands on
    // is returned.
    const int16_t yNeu = m_fahnen.back().Y;
    for (int i = 1; i < letzte; ++i) {
        if (m_fahnen[static_cast<size_t>(i)].Y < yNeu) {
            std::rotate(m_fahnen.begin() + i, m_fahnen.end() - 1, m_fahnen.end());
            return i;
        }
    }
    return letzte;
}

void clsFahnen::Remove(int index)
{
    // The scratch record cannot be removed, and the per-code counters are not lowered.
    if (index >= 1 && index <= Count())
        m_fahnen.erase(m_fahnen.begin() + index);
}

void clsFahnen::Clear()
{
    // Zeroing the counters makes numbering start again at 01.
    m_fahnen.resize(1);
    std::fill(m_proPLZ.begin(), m_proPLZ.end(), 0);
}

void clsFahnen::Sortieren()
{
    // The sort skips the scratch record. std::sort is not stable, so flags with equal Y may change
    // order.
    std::sort(m_fahnen.begin() + 1, m_fahnen.end(), [](const Fahne& a, const Fahne& b) { return a.Y > b.Y; });
}

clsFahnen::Angaben clsFahnen::AngabenVon(int fahne) const
{
    const Fahne& f = Item(fahne);
    return {f.Bezeichnung, f.MEMO, f.URL, f.Farbe, f.Ausrichtung, f.SYMBOL, f.Umkreis};
}

void clsFahnen::SetAngaben(int fahne, const Angaben& a)
{
    if (fahne < 0 || fahne > Count())
        return;
    Fahne& f = m_fahnen[static_cast<size_t>(fahne)];
    f.Bezeichnung = a.Bezeichnung;
    f.MEMO = a.MEMO;
    f.URL = a.URL;
    f.Farbe = a.Farbe;
    f.Ausrichtung = a.Ausrichtung;
    f.SYMBOL = a.SYMBOL;
    f.Umkreis = a.Umkreis;
}

void clsFahnen::SetVorgaben(uint32_t farbe, const QString& symbol)
{
    m_farbeDefault = farbe;
    m_symbolDefault = symbol;
}

void clsFahnen::LetMemo(int fahne, const QString& memo)
{
    if (fahne < 0 || fahne > Count())
        return;
    Fahne& f = m_fahnen[static_cast<size_t>(fahne)];
    f.MEMO = memo;
    // Without a control file, the memo is stored exactly as given.
    if (m_steuerdatei.isEmpty())
        return;

    // Only lower-case <br/> in the template becomes CR LF here.
    QString box = QString(m_beTextfelder).replace(QLatin1String("<br/>"), QLatin1String("\r\n"));
    QString zeileFarbe;
    QString zeileSymbol;
    QStringList weitere;
    const QStringList zeilen = QString(memo).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
    for (const QString& zeile : zeilen) {
        const qsizetype doppelpunkt = zeile.indexOf(u':');
        // "Farbe : rot" gives name "Farbe" and value "rot"; a line without a colon is a name with
        // an empty value.
        const QString name = (doppelpunkt < 0 ? zeile : zeile.left(doppelpunkt)).trimmed();
        const QString wert = doppelpunkt < 0 ? QString() : zeile.mid(doppelpunkt + 1).trimmed();
        // A control file without a colour or symbol field leaves its name
        // empty; an empty name must not match the memo's empty lines.
        if (!m_beFarben.isEmpty() && name == m_beFarben) {
            zeileFarbe = name + QStringLiteral(": ") + wert;
            const Eintrag* e = NachWert(m_farben, wert);
            const QString farbtext = e ? e->Ziel : QString();
            // An unknown value sets colour 0 and fills the placeholder with nothing.
            f.Farbe = e ? TextZuFarbe(farbtext) : 0;
            box.replace(QLatin1Char('<') + m_beFarben + QLatin1Char('>'), e ? wert : QString());
        } else if (!m_beSymbole.isEmpty() && name == m_beSymbole) {
            zeileSymbol = name + QStringLiteral(": ") + wert;
            const Eintrag* e = NachWert(m_symbole, wert);
            f.SYMBOL = e ? e->Ziel : QString();
            box.replace(QLatin1Char('<') + m_beSymbole + QLatin1Char('>'), e ? wert : QString());
        } else {
            // A line that names no text field is dropped from the rebuilt memo.
            for (const Textfeld& feld : m_textfelder) {
                if (!feld.Name.isEmpty() && feld.Name == name) {
                    weitere << name + QStringLiteral(": ") + wert;
                    box.replace(QLatin1Char('<') + name + QLatin1Char('>'), wert);
                    break;
                }
            }
        }
    }
    for (const Textfeld& feld : m_textfelder) {
        if (!feld.Name.isEmpty())
            box.remove(QLatin1Char('<') + feld.Name + QLatin1Char('>'));
    }
    f.Bezeichnung = box;
    // The memo is rewritten in a fixed order: colour line, symbol line, then the other fields,
    // each ending in CR LF. An empty memo therefore becomes two empty lines.
    QString neu = zeileFarbe + QStringLiteral("\r\n") + zeileSymbol + QStringLiteral("\r\n");
    for (const QString& w : weitere)
        neu += w + QStringLiteral("\r\n");
    f.MEMO = neu;
}

void clsFahnen::FindePLZ(int karte, QString& plz) const
{
    const int32_t nummer = static_cast<int32_t>(std::clamp(NumWert(plz), 0.0, 99999.0));
    int32_t unten = 0;
    int32_t oben = 0;
    // Keys are country times 100000 plus code, as the division and remainder below read them.
    // Without neighbours, plz is left unchanged.
    if (!m_karte.Nachbarschluessel(clsGrundkarte::Schluessel(karte, nummer), unten, oben))
        return;
    const bool untenImLand = unten / 100000 == karte;
    const bool obenImLand = oben / 100000 == karte;
    const QString untenText = QStringLiteral("%1").arg(unten % 100000, 5, 10, QLatin1Char('0'));
    const QString obenText = QStringLiteral("%1").arg(oben % 100000, 5, 10, QLatin1Char('0'));
    // If only one neighbour is in this country, that one is taken; if neither is, plz is left
    // unchanged.
    if (!obenImLand && untenImLand) {
        plz = untenText;
    } else if (obenImLand && !untenImLand) {
        plz = obenText;
    } else if (obenImLand && untenImLand) {
        const QString eigen = QStringLiteral("%1").arg(nummer, 5, 10, QLatin1Char('0'));
        auto gemeinsam = [&eigen](const QString& t) {
            int n = 0;
            while (n < 5 && t[n] == eigen[n])
                ++n;
            return n;
        };
        // Leading digits are compared on the five-digit texts. With own code 12345, neighbours
        // 12300 and 12399 share three digits each, and on such a tie the lower neighbour is taken.
        plz = gemeinsam(obenText) > gemeinsam(untenText) ? obenText : untenText;
    }
}

namespace {
QStringList Woerter(const QString& text)
{
    QStringList woerter;
    const QStringList zeilen = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
    for (const QString& zeile : zeilen)
        woerter << zeile.split(u' ', Qt::SkipEmptyParts);
    return woerter;
}
}

QString clsFahnen::Mail(int fahne, int index) const
{
    return FahnenMail(Item(fahne), index);
}

QString clsFahnen::Web(int fahne, int index) const
{
    return FahnenWeb(Item(fahne), index);
}

QStringList FahnenAdressen(const Fahne& f, bool mail)
{
    QStringList adressen;
    // Indexes 1, 2 and so on are asked for until one comes back empty.
    for (int i = 1;; ++i) {
        const QString a = mail ? FahnenMail(f, i) : FahnenWeb(f, i);
        if (a.isEmpty())
            break;
        adressen << a;
    }
    return adressen;
}

QString FahnenMail(const Fahne& f, int index)
{
    QString text = f.Bezeichnung + QStringLiteral("\r\n") + f.MEMO;
    for (QChar c : {u'=', u':', u';', u','})
        text.replace(c, u' ');
    int gezaehlt = 0;
    for (const QString& wort : Woerter(text)) {
        if (wort.contains(u'@') && !wort.contains(u'/') && ++gezaehlt == index)
            return wort;
    }
    return {};
}

QString FahnenWeb(const Fahne& f, int index)
{
    QString text = f.Bezeichnung + QStringLiteral("\r\n") + f.MEMO;
    const QString schutz = QStringLiteral("\x01\x02\x03");
    text.replace(QLatin1String("://"), schutz);
    text.replace(u':', u' ');
    text.replace(schutz, QLatin1String("://"));
    text.replace(u';', u' ');
    text.replace(u',', u' ');
    int gezaehlt = 0;
    // The URL field, when set, is address 1.
    if (!f.URL.isEmpty() && ++gezaehlt == index)
        return f.URL;
    for (const QString& wort : Woerter(text)) {
        if ((wort.contains(QLatin1String("://")) || wort.toUpper().contains(QLatin1String("WWW.")))
            && ++gezaehlt == index)
            return wort;
    }
    return {};
}

void clsFahnen::SteuertabellenLeeren()
{
    m_textfelder = {};
    m_farben = {};
    m_symbole = {};
    m_beUeberschrift = QStringLiteral("Benutzerdefiniert");
    m_beTextfelder.clear();
    m_beFarben.clear();
    m_beSymbole.clear();
}

void clsFahnen::SetSteuerdatei(const QString& pfad)
{
    SteuertabellenLeeren();
    // The path is stored only at the end, so a failed open leaves no control file active.
    m_steuerdatei.clear();
    if (pfad.isEmpty())
        return;
    // A control file is a few lines of text: a pipe, a device or anything
    // larger than a control file can sensibly be is left alone.
    constexpr qint64 kMaxSteuerdatei = qint64(16) * 1024 * 1024;
    QFile datei(pfad);
    if (!DateiOhneWartenOeffnen(datei, kMaxSteuerdatei))
        return;
    // Written by hand or by other programs: UTF-8 (with or without mark) as
    // well as Windows-1252, like the import files.
    const QString inhalt = FremdtextDekodieren(datei.readAll());
    auto ziffer = [](const QString& s, int pos, int anzahl) {
        // pos is 1-based; -1 when the characters are not all digits
        const QString teil = s.mid(pos - 1, anzahl);
        if (teil.size() != anzahl)
            return -1;
        for (QChar c : teil) {
            if (!c.isDigit())
                return -1;
        }
        return teil.toInt();
    };
    const QStringList zeilen = QString(inhalt).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
    for (const QString& zeile : zeilen) {
        // Trailing digits are cut from the key and it is upper-cased, so "Farbe07" means FARBE.
        // For repeated heading keys, the last line wins.
        const qsizetype gleich = zeile.indexOf(u'=');
        if (gleich < 0)
            continue;
        const QString links = zeile.left(gleich).trimmed();
        const QString wert = zeile.mid(gleich + 1).trimmed();
        qsizetype ende = links.size();
        while (ende > 0 && links[ende - 1].isDigit())
            --ende;
        const QString schluessel = links.left(ende).toUpper();
        // The value "a;b" gives Wert "a" and Ziel "b"; without a ';', Ziel is empty.
        auto eintrag = [&wert](Eintrag& e) {
            const qsizetype semikolon = wert.indexOf(u';');
            e.Wert = (semikolon < 0 ? wert : wert.left(semikolon)).trimmed();
            e.Ziel = semikolon < 0 ? QString() : wert.mid(semikolon + 1).trimmed();
        };
        if (schluessel == QStringLiteral("ÜBERSCHRIFT")) {
            m_beUeberschrift = wert;
        } else if (schluessel == QLatin1String("TEXTFELDER")) {
            m_beTextfelder = wert;
        } else if (schluessel == QLatin1String("TEXT")) {
            // "TEXT3" is field 3; TEXT0 and non-digits are ignored.
            const int n = ziffer(links, 5, 1);
            if (n >= 1 && n <= 9)
                m_textfelder[static_cast<size_t>(n)].Name = wert;
        } else if (schluessel == QLatin1String("AUSWAHL")) {
            const int n = ziffer(links, 8, 1);
            if (n >= 1 && n <= 9 && m_textfelder[static_cast<size_t>(n)].Werte.size() < 99)
                m_textfelder[static_cast<size_t>(n)].Werte << wert;
        } else if (schluessel == QLatin1String("FARBEN")) {
            m_beFarben = wert;
        } else if (schluessel == QLatin1String("FARBE")) {
            // Entry numbers need two digits: "FARBE07" is entry 7, while "FARBE7" is ignored. The
            // same holds for SYMBOL.
            const int j = ziffer(links, 6, 2);
            if (j >= 1 && j <= 99)
                eintrag(m_farben[static_cast<size_t>(j)]);
        } else if (schluessel == QLatin1String("SYMBOLE")) {
            m_beSymbole = wert;
        } else if (schluessel == QLatin1String("SYMBOL")) {
            const int j = ziffer(links, 7, 2);
            if (j >= 1 && j <= 99)
                eintrag(m_symbole[static_cast<size_t>(j)]);
        }
    }
    m_steuerdatei = pfad;
}

int clsFahnen::BeTextCount() const
{
    // Returns the highest named field, not the number of named fields: with only TEXT5 named, the
    // result is 5.
    for (int n = 9; n >= 1; --n) {
        if (!m_textfelder[static_cast<size_t>(n)].Name.isEmpty())
            return n;
    }
    return 0;
}

namespace {
template <typename Tabelle>
int HoechsterEintrag(const Tabelle& t)
{
    for (int j = 99; j >= 1; --j) {
        if (!t[static_cast<size_t>(j)].Wert.isEmpty() || !t[static_cast<size_t>(j)].Ziel.isEmpty())
            return j;
    }
    return 0;
}
}

int clsFahnen::BEFarbeCount() const
{
    return HoechsterEintrag(m_farben);
}

int clsFahnen::BESymbolCount() const
{
    return HoechsterEintrag(m_symbole);
}

QString clsFahnen::BeText(int k, int n) const
{
    if (n < 1 || n > 9)
        return {};
    const Textfeld& feld = m_textfelder[static_cast<size_t>(n)];
    if (k == 0)
        return feld.Name;
    if (k == 100)
        return QString::number(feld.Werte.size());
    if (k >= 1 && k <= feld.Werte.size())
        return feld.Werte[k - 1];
    return {};
}

const clsFahnen::Eintrag* clsFahnen::NachWert(const std::array<Eintrag, 100>& tabelle, const QString& wert)
{
    const Eintrag* gefunden = nullptr;
    for (int k = 1; k <= 99; ++k) {
        const Eintrag& e = tabelle[static_cast<size_t>(k)];
        // Unused entries are skipped, and among duplicates the last one wins.
        if ((!e.Wert.isEmpty() || !e.Ziel.isEmpty()) && e.Wert == wert)
            gefunden = &e; // the last matching entry counts
    }
    return gefunden;
}

QString clsFahnen::Spalte(const std::array<Eintrag, 100>& tabelle, int i, const QString& index)
{
    bool zahl = false;
    // A number, even "07", addresses its slot directly, whether it is used or not; any other text
    // searches by value.
    const int j = index.trimmed().toInt(&zahl);
    const Eintrag* gefunden = nullptr;
    if (zahl) {
        if (j >= 1 && j <= 99)
            gefunden = &tabelle[static_cast<size_t>(j)];
    } else {
        gefunden = NachWert(tabelle, index);
    }
    if (!gefunden)
        return {};
    return i == 1 ? gefunden->Wert : (i == 2 ? gefunden->Ziel : QString());
}

QString clsFahnen::BEFarbe(int i, const QString& index) const
{
    return Spalte(m_farben, i, index);
}

QString clsFahnen::BESymbol(int i, const QString& index) const
{
    return Spalte(m_symbole, i, index);
}
