#include "core/Kommandozeile.h"

#include "core/Meldungen.h"

#include <QCoreApplication>
#include <QRegularExpression>

QString KommandozeileLesen(const QString& befehlszeile, KommandozeilenTeil teil, Meldungen*)
{
    // The reader cannot fail on any text, so the error message of the
    // original reader is never needed here.
    QString rest = befehlszeile.trimmed();
    QString modus;
    QString anderer;
    QString y;
    QString z;
    while (rest.startsWith(u'/')) {
        const qsizetype naechster = rest.indexOf(u'/', 1);
        const qsizetype laenge = (naechster < 0 || naechster > 3) ? 3 : naechster;
        // Absolute paths start with "/" here: a switch is a slash with one or
        // two letters or digits, followed by a blank, another slash or the end.
        // Anything else ("/home/anna/Nord.vkr") is the file name.
        const QString roh = rest.left(laenge);
        const QString kern = roh.trimmed().mid(1);
        const QChar danach = laenge < rest.size() ? rest[laenge] : QChar(u' ');
        bool istSchalter = !kern.isEmpty() && (danach.isSpace() || danach == u'/' || roh.endsWith(u' '));
        for (QChar c : kern)
            istSchalter = istSchalter && c.isLetterOrNumber() && c.unicode() < 128;
        if (!istSchalter)
            break;
        const QString schalter = roh.trimmed().toUpper();
        rest = rest.mid(laenge).trimmed();
        if (schalter == QLatin1String("/D") || schalter == QLatin1String("/N") || schalter == QLatin1String("/P")
            || schalter == QLatin1String("/B") || schalter == QLatin1String("/E") || schalter == QLatin1String("/A"))
            modus = schalter;
        else if (schalter == QLatin1String("/Y"))
            y = schalter;
        else if (schalter == QLatin1String("/Z"))
            z = schalter;
        else
            anderer = schalter;
    }
    switch (teil) {
    case KommandozeilenTeil::Modus:
        if (modus.isEmpty() && !rest.isEmpty())
            return QStringLiteral("/D");
        return modus;
    case KommandozeilenTeil::Dateiname:
        return QString(rest).remove(u'"');
    case KommandozeilenTeil::AndererSchalter:
        return anderer;
    case KommandozeilenTeil::SchalterY:
        return y;
    case KommandozeilenTeil::SchalterZ:
        return z;
    }
    return {};
}

bool IstSchalterArgument(const QString& argument)
{
    static const QRegularExpression schalter(QStringLiteral("^(/[A-Za-z0-9]{1,2})+$"));
    return schalter.match(argument).hasMatch();
}

Befehlsargumente Befehlsargumente::Teilen(const QStringList& argumente)
{
    Befehlsargumente a;
    for (const QString& argument : argumente) {
        // Switches come first; whatever follows a file argument belongs to the file part.
        if (a.Dateien.isEmpty() && IstSchalterArgument(argument))
            a.Schalter << argument;
        else
            a.Dateien << argument;
    }
    return a;
}

QString Befehlsargumente::Befehlszeile() const
{
    QStringList teile = Schalter;
    for (const QString& datei : Dateien)
        teile << QLatin1Char('"') + QString(datei).remove(u'"') + QLatin1Char('"');
    return teile.join(u' ');
}
