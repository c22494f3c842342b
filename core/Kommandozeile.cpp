#include "core/Kommandozeile.h"

#include "core/Meldungen.h"

#include <QCoreApplication>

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
        const QString schalter = rest.left(laenge).trimmed().toUpper();
        rest = rest.mid(laenge).trimmed();
        if (schalter == QLatin1String("/D") || schalter == QLatin1String("/N") || schalter == QLatin1String("/P")
            || schalter == QLatin1String("/B"))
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
