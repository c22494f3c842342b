/*
 * Turns an edit report into text: a fixed, untranslated token for each kind, the run of numbers
 * that a deleted object and those after it report, and one key=value line built from the report's
 * lists, its box and its flag. AenderungAlsText uses the token and list helpers, so its output
 * depends on no translation or display name.
 */
#include "document/Aenderung.h"

#include <QStringList>
#include <algorithm>

QString AenderungsartToken(Aenderungsart art)
{
    switch (art) {
    case Aenderungsart::Alles:
        return QStringLiteral("alles");
    case Aenderungsart::Gebietszuordnung:
        return QStringLiteral("gebietszuordnung");
    case Aenderungsart::Gebiet:
        return QStringLiteral("gebiet");
    case Aenderungsart::Fahne:
        return QStringLiteral("fahne");
    case Aenderungsart::Kartenansicht:
        return QStringLiteral("kartenansicht");
    case Aenderungsart::Text:
        return QStringLiteral("text");
    case Aenderungsart::Seite:
        return QStringLiteral("seite");
    case Aenderungsart::Daten:
        return QStringLiteral("daten");
    case Aenderungsart::Darstellung:
        return QStringLiteral("darstellung");
    case Aenderungsart::Orte:
        return QStringLiteral("orte");
    case Aenderungsart::Layer:
        return QStringLiteral("layer");
    case Aenderungsart::Ebenen:
        return QStringLiteral("ebenen");
    case Aenderungsart::Varianten:
        return QStringLiteral("varianten");
    }
    // Reached only for a value outside the listed enumerators; such a value is written as the
    // catch-all kind.
    return QStringLiteral("alles");
}

std::vector<int> AenderungsNummern(int von, int bis)
{
    std::vector<int> nummern;
    // Starts at 1 even when von is 0 or negative, and gives an empty list when bis is below that
    // start: (3,5) gives 3,4,5, (0,2) gives 1,2, (4,2) gives nothing.
    for (int i = std::max(von, 1); i <= bis; ++i)
        nummern.push_back(i);
    return nummern;
}

namespace {

QString AenderungslisteText(const std::vector<int>& liste)
{
    QStringList teile;
    teile.reserve(static_cast<qsizetype>(liste.size()));
    for (const int n : liste)
        teile << QString::number(n);
    // An empty list gives an empty string, so its key still appears with nothing after the equals
    // sign.
    return teile.join(QLatin1Char(','));
}

}

QString AenderungAlsText(const Aenderung& a)
{
    QString karte;
    // A default QRect is null, so an unknown box leaves karte empty; right() and bottom() are
    // QRect's inclusive corners.
    if (!a.Karte.isNull())
        karte = QStringLiteral("%1,%2,%3,%4")
                    .arg(a.Karte.left())
                    .arg(a.Karte.top())
                    .arg(a.Karte.right())
                    .arg(a.Karte.bottom());
    QString ebenen;
    // The level keys are written for the Ebenen kind even when both lists are empty, and for any
    // other kind only when one of them holds numbers.
    if (a.Art == Aenderungsart::Ebenen || !a.Ebenen.empty() || !a.Einheiten.empty())
        ebenen = QStringLiteral(";ebenen=") + AenderungslisteText(a.Ebenen) + QStringLiteral(";einheiten=")
                 + AenderungslisteText(a.Einheiten);
    // The keys always come in this fixed order, so two equal reports give equal lines.
    return QStringLiteral("art=") + AenderungsartToken(a.Art) + QStringLiteral(";alles=")
           + (a.Alles ? QLatin1Char('1') : QLatin1Char('0')) + QStringLiteral(";gebiete=")
           + AenderungslisteText(a.Gebiete) + QStringLiteral(";fahnen=") + AenderungslisteText(a.Fahnen)
           + QStringLiteral(";karten=") + AenderungslisteText(a.Karten) + QStringLiteral(";texte=")
           + AenderungslisteText(a.Texte) + QStringLiteral(";karte=") + karte + ebenen;
}
