#include "import/Feldregeln.h"

#include <QRegularExpression>
#include <cmath>

namespace {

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
    if (s.front() == u'+' || s.front() == u'-') {
        negativ = s.front() == u'-';
        s = s.mid(1).trimmed();
    }

    // Exponent: "1,5E3", "2e-4".
    QString exponent;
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

    const qsizetype punkt = s.lastIndexOf(u'.');
    const qsizetype komma = s.lastIndexOf(u',');
    const qsizetype punkte = s.count(u'.');
    const qsizetype kommas = s.count(u',');

    // Which separator is the decimal one: the later of both when both are
    // there; a single one alone; a repeated one is a thousands separator.
    QChar dezimal;
    QChar tausender;
    if (punkte > 0 && kommas > 0) {
        dezimal = punkt > komma ? QChar(u'.') : QChar(u',');
        tausender = punkt > komma ? QChar(u',') : QChar(u'.');
        if (s.count(dezimal) != 1)
            return false;
    } else if (punkte == 1) {
        // "45.000" is forty-five thousand: a "." between one to three digits
        // and exactly three is a thousands separator; any other a decimal point.
        const bool gruppe = s.size() - punkt - 1 == 3 && punkt >= 1 && punkt <= 3;
        if (gruppe)
            tausender = u'.';
        else
            dezimal = u'.';
    } else if (kommas == 1) {
        dezimal = u',';
    } else if (punkte > 1) {
        tausender = u'.';
    } else if (kommas > 1) {
        tausender = u',';
    }

    QStringView ganz = s;
    QStringView bruch;
    if (!dezimal.isNull()) {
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

    QString text = (negativ ? QStringLiteral("-") : QString()) + (ziffern.isEmpty() ? QStringLiteral("0") : ziffern);
    if (!bruch.isEmpty()) {
        text += u'.';
        text += bruch;
    }
    if (!exponent.isEmpty())
        text += u'e' + exponent;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    wert = v;
    return true;
}

bool ImportWert(const QString& feld, double& wert)
{
    if (ImportZahl(feld, wert))
        return true;
    const QString t = feld.trimmed();
    return t.size() > 1 && ImportZahl(t.left(t.size() - 1), wert);
}

int16_t ImportAusrichtung(const QString& feld, int16_t vorgabe)
{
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
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(br, QStringLiteral("\n"));
    t.replace(u'\n', QLatin1String("\r\n"));
    return t;
}

ImportFahnentext ImportMemoTrennen(const QString& text)
{
    ImportFahnentext e;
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
    e.Memo = text.mid(pos + 7);
    if (e.Memo.startsWith(QLatin1String("\r\n")))
        e.Memo.remove(0, 2);
    else if (e.Memo.startsWith(u'\n'))
        e.Memo.remove(0, 1);
    return e;
}

QString ImportOhneAnfuehrungszeichen(const QString& feld)
{
    if (feld.size() >= 2 && feld.startsWith(u'"') && feld.endsWith(u'"'))
        return feld.mid(1, feld.size() - 2);
    return feld;
}
