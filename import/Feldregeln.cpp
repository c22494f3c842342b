#include "import/Feldregeln.h"

#include "data/Farben.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace {

// Empty gives false, so an empty exponent ("1e") or thousands group is rejected; only ASCII digits
// count.
bool NurZiffern(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Integer part with optional thousands separators: "1234" or "1.234.567".
bool GanzteilPruefen(QStringView teil, QChar tausender, QString& ziffern)
{
    // ziffern gets the digits without separators: "1.234.567" with "." gives "1234567".
    ziffern.clear();
    if (tausender.isNull() || !teil.contains(tausender)) {
        if (!NurZiffern(teil))
            return false;
        ziffern = teil.toString();
        return true;
    }
    const QList<QStringView> gruppen = teil.split(tausender);
    for (qsizetype i = 0; i < gruppen.size(); ++i) {
        const QStringView g = gruppen[i];
        // First group 1 to 3 digits, later ones exactly 3: "12.345" passes, "1234.567" and "1.23"
        // fail.
        const bool ok = i == 0 ? (NurZiffern(g) && g.size() <= 3) : (NurZiffern(g) && g.size() == 3);
        if (!ok)
            return false;
        ziffern += g;
    }
    return true;
}

} // namespace

bool ImportZahl(const QString& feld, double& wert)
{
    QStringView s = QStringView(feld).trimmed();
    if (s.isEmpty())
        return false;
    bool negativ = false;
    // A sign only at the front; blanks may follow it ("- 5").
    if (s.front() == u'+' || s.front() == u'-') {
        negativ = s.front() == u'-';
        s = s.mid(1).trimmed();
    }

    // Exponent: "1,5E3", "2e-4".
    QString exponent;
    // The first e or E ends the mantissa.
    const qsizetype e = s.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (e >= 0) {
        QStringView ex = s.mid(e + 1);
        if (!ex.isEmpty() && (ex.front() == u'+' || ex.front() == u'-')) {
            exponent = ex.front();
            ex = ex.mid(1);
        }
        if (!NurZiffern(ex))
            return false;
        exponent += ex;
        s = s.left(e);
    }
    if (s.isEmpty())
        return false;

    // Swiss thousands: an apostrophe, straight or typographic ("1'234.50").
    QString schweiz;
    // The typographic apostrophe is replaced so one thousands character remains.
    if (s.contains(u'\'') || s.contains(u'\u2019')) {
        schweiz = s.toString();
        schweiz.replace(u'\u2019', u'\'');
        s = schweiz;
    }
    const qsizetype punkt = s.lastIndexOf(u'.');
    const qsizetype komma = s.lastIndexOf(u',');
    const qsizetype punkte = s.count(u'.');
    const qsizetype kommas = s.count(u',');

    // Which separator is the decimal one: the later of both when both are
    // there; a single one alone; a repeated one is a thousands separator.
    QChar dezimal;
    QChar tausender;
    // Example "1'234.50": one ".", so "." is decimal and the apostrophe groups thousands.
    if (!schweiz.isEmpty()) {
        // With apostrophes grouping thousands, one "." or "," is the decimal mark.
        if (punkte + kommas > 1)
            return false;
        tausender = u'\'';
        if (punkte + kommas == 1)
            dezimal = punkte == 1 ? QChar(u'.') : QChar(u',');
    } else if (punkte > 0 && kommas > 0) {
        // Example "1.234,5": the comma comes later, so "," is decimal and "." groups; "1,234.5"
        // the other way round.
        dezimal = punkt > komma ? QChar(u'.') : QChar(u',');
        tausender = punkt > komma ? QChar(u',') : QChar(u'.');
        // A repeated decimal mark, as in "1.234,5,6", fails.
        if (s.count(dezimal) != 1)
            return false;
    } else if (punkte == 1) {
        // German thousands: "45.000" is forty-five thousand, as a German
        // spreadsheet's export writes it. Only a point followed by other
        // than three digits, after a leading zero or in a number with an
        // exponent is a decimal point ("12.5", "0.750", "1.234E5").
        const QStringView vorn = s.left(punkt);
        const QStringView hinten = s.mid(punkt + 1);
        // Example "45.000": three digits after, one to three before, no leading zero, so 45000;
        // "12.5" and "0.750" keep a decimal point.
        const bool tausender3 = exponent.isEmpty() && hinten.size() == 3 && NurZiffern(hinten) && NurZiffern(vorn)
                                && vorn.size() <= 3 && vorn.front() != u'0';
        if (tausender3)
            tausender = u'.';
        else
            dezimal = u'.';
    } else if (kommas == 1) {
        // A single comma is always decimal: "45,000" is 45.
        dezimal = u',';
    } else if (punkte > 1) {
        // Several points and no comma group thousands: "1.234.567".
        tausender = u'.';
    } else if (kommas > 1) {
        tausender = u',';
    }

    QStringView ganz = s;
    QStringView bruch;
    if (!dezimal.isNull()) {
        // Split at the last decimal mark; either side may be empty (".5", "5.") but not both.
        const qsizetype d = s.lastIndexOf(dezimal);
        ganz = s.left(d);
        bruch = s.mid(d + 1);
        if (!bruch.isEmpty() && !NurZiffern(bruch))
            return false;
        if (ganz.isEmpty() && bruch.isEmpty())
            return false;
    }
    QString ziffern;
    if (!ganz.isEmpty() && !GanzteilPruefen(ganz, tausender, ziffern))
        return false;

    // An empty integer part becomes "0", so ",5" reads as 0.5.
    QString text = (negativ ? QStringLiteral("-") : QString()) + (ziffern.isEmpty() ? QStringLiteral("0") : ziffern);
    if (!bruch.isEmpty()) {
        text += u'.';
        text += bruch;
    }
    if (!exponent.isEmpty())
        text += u'e' + exponent;
    bool ok = false;
    const double v = text.toDouble(&ok);
    // Unreadable or infinite results are refused, leaving wert unchanged.
    if (!ok || !std::isfinite(v))
        return false;
    wert = v;
    return true;
}

namespace {

// Currency signs and codes as price lists of Germany, Austria and
// Switzerland write them before or after an amount.
const QStringList& Waehrungen()
{
    // Checked in this order; "SFr." comes before "Fr." so it is stripped whole.
    static const QStringList w = {QStringLiteral("€"), QStringLiteral("EUR"), QStringLiteral("CHF"),
                                  QStringLiteral("SFr."), QStringLiteral("Fr.")};
    return w;
}

bool Vorzeichen(QChar c)
{
    // U+2212 is the typographic minus sign.
    return c == u'-' || c == u'+' || c == u'\u2212';
}

// An amount with a currency before or after it: "€ 12,50", "CHF 1'234.50",
// "12,50 EUR", "1'234.– Fr."; a sign may stand before the currency
// ("-€ 5") or before the number ("€ -5"), not both.
bool ImportBetrag(const QString& feld, double& wert)
{
    QStringView t = QStringView(feld).trimmed();
    bool negativ = false;
    bool mitVorzeichen = false;
    if (!t.isEmpty() && Vorzeichen(t.front())) {
        negativ = t.front() != u'+';
        mitVorzeichen = true;
        t = t.mid(1).trimmed();
    }
    QStringView zahl;
    for (const QString& w : Waehrungen()) {
        if (t.startsWith(w, Qt::CaseInsensitive)) {
            zahl = t.mid(w.size()).trimmed();
            break;
        }
        if (t.endsWith(w, Qt::CaseInsensitive)) {
            zahl = t.left(t.size() - w.size()).trimmed();
            break;
        }
    }
    // Swiss prices write whole amounts as "5.–" or "5.-".
    if (zahl.endsWith(QLatin1String(".-")) || zahl.endsWith(u".\u2013"))
        zahl.chop(2);
    // Without a currency zahl stays empty, so text with no currency fails here.
    if (zahl.isEmpty()
        || (!zahl.front().isDigit() && !Vorzeichen(zahl.front()) && zahl.front() != u'.' && zahl.front() != u','))
        return false;
    // Two signs ("-€ -5") are refused.
    if (mitVorzeichen && Vorzeichen(zahl.front()))
        return false;
    QString text = zahl.toString();
    // ImportZahl knows only "+" and "-", so the typographic minus is rewritten.
    if (text.front() == u'\u2212')
        text.front() = u'-';
    double v = 0;
    if (!ImportZahl(text, v))
        return false;
    // Applies the sign from before the currency; a sign after it was read by ImportZahl.
    wert = negativ ? -v : v;
    return true;
}

} // namespace

bool ImportWert(const QString& feld, double& wert)
{
    if (ImportZahl(feld, wert))
        return true;
    if (ImportBetrag(feld, wert))
        return true;
    const QString t = feld.trimmed();
    // Last resort: drop one trailing character, so "12,5%" gives 12.5; one-character fields are
    // not tried.
    return t.size() > 1 && ImportZahl(t.left(t.size() - 1), wert);
}

bool ImportFarbe(const QString& feld, uint32_t& farbe)
{
    const QString t = feld.trimmed();
    const bool raute = t.startsWith(u'#');
    const QString ziffern = raute ? t.mid(1) : t;
    if (ziffern.isEmpty() || ziffern.size() > 6)
        return false;
    for (const QChar c : ziffern) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    }
    // "#F80" doubles each digit to "FF8800".
    if (raute && ziffern.size() == 3) {
        // "#F80" is "#FF8800", as in web pages.
        QString lang;
        for (const QChar c : ziffern)
            lang += QString(2, c);
        farbe = TextZuFarbe(lang);
        return true;
    }
    // With "#" only the full form counts: "#12345" is a typo, not a colour.
    if (raute && ziffern.size() != 6)
        return false;
    // Bare digits of length 1 to 6 go to TextZuFarbe as they are.
    farbe = TextZuFarbe(ziffern);
    return true;
}

int16_t ImportAusrichtung(const QString& feld, int16_t vorgabe)
{
    // Compared uppercased, so "links" and "Links" match too.
    const QString t = feld.trimmed().toUpper();
    if (t == QLatin1String("LINKS"))
        return 0;
    if (t == QLatin1String("ZENTRIERT"))
        return 1;
    if (t == QLatin1String("RECHTS"))
        return 2;
    return vorgabe;
}

QString ImportZeilenumbrueche(const QString& text)
{
    static const QRegularExpression br(QStringLiteral("<BR/>"), QRegularExpression::CaseInsensitiveOption);
    QString t = text;
    // CR LF first becomes LF so the last step does not make it CR CR LF.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(br, QStringLiteral("\n"));
    t.replace(u'\n', QLatin1String("\r\n"));
    return t;
}

ImportFahnentext ImportMemoTrennen(const QString& text)
{
    ImportFahnentext e;
    // Only the first marker splits; later markers stay in the memo.
    const qsizetype pos = text.indexOf(QLatin1String("<MEMO/>"), 0, Qt::CaseInsensitive);
    if (pos < 0) {
        e.Text = text;
        return e;
    }
    e.HatMemo = true;
    e.Text = text.left(pos);
    if (e.Text.endsWith(QLatin1String("\r\n")))
        e.Text.chop(2);
    else if (e.Text.endsWith(u'\n'))
        e.Text.chop(1);
    // 7 is the length of "<MEMO/>".
    e.Memo = text.mid(pos + 7);
    if (e.Memo.startsWith(QLatin1String("\r\n")))
        e.Memo.remove(0, 2);
    else if (e.Memo.startsWith(u'\n'))
        e.Memo.remove(0, 1);
    return e;
}

QString ImportOhneAnfuehrungszeichen(const QString& feld)
{
    // At least two characters, so a lone quote stays as it is.
    if (feld.size() >= 2 && feld.startsWith(u'"') && feld.endsWith(u'"'))
        return feld.mid(1, feld.size() - 2);
    return feld;
}
