/*
 * Two Meldungen implementations that run without a window. KonsolenMeldungen prints each message
 * as one line on standard error and answers with the default button. GeskriptetMeldungen records
 * every text and button, then answers from its queues. Both fall back to Vorgabeknopf, so an
 * unscripted test question gets the same answer as on the console.
 */
#include "core/Meldungen.h"

#include <cstdio>

namespace {
// The button Enter would choose: Ja for JaNein and JaNeinAbbrechen, Nein only for
// JaNeinVorgabeNein, and Ok for Ok and OkAbbrechen.
MeldungAntwort Vorgabeknopf(MeldungKnoepfe knoepfe)
{
    switch (knoepfe) {
    case MeldungKnoepfe::JaNein:
    case MeldungKnoepfe::JaNeinAbbrechen:
        return MeldungAntwort::Ja;
    case MeldungKnoepfe::JaNeinVorgabeNein:
        return MeldungAntwort::Nein;
    case MeldungKnoepfe::Ok:
    case MeldungKnoepfe::OkAbbrechen:
        break;
    }
    return MeldungAntwort::Ok;
}
}

MeldungAntwort KonsolenMeldungen::MeldungZeigen(const QString& text, const QString& titel, MeldungKnoepfe knoepfe,
                                                MeldungSymbol)
{
    const QString zeile = titel.isEmpty() ? text : titel + QLatin1Char(' ') + text;
    std::fprintf(stderr, "%s\n", zeile.toLocal8Bit().constData());
    return Vorgabeknopf(knoepfe);
}

QString KonsolenMeldungen::TextErfragen(const QString&, const QString&, const QString& vorgabe)
{
    return vorgabe;
}

MeldungAntwort GeskriptetMeldungen::MeldungZeigen(const QString& text, const QString&, MeldungKnoepfe knoepfe,
                                                  MeldungSymbol)
{
    Texte << text;
    Knoepfe.push_back(knoepfe);
    // The hook runs after the message is recorded but before an answer is taken from the queue.
    if (WaehrendDerMeldung)
        WaehrendDerMeldung();
    if (Antworten.empty())
        return Vorgabeknopf(knoepfe);
    const MeldungAntwort a = Antworten.front();
    Antworten.pop_front();
    return a;
}

QString GeskriptetMeldungen::TextErfragen(const QString& frage, const QString&, const QString& vorgabe)
{
    Texte << frage;
    Vorgaben << vorgabe;
    if (Eingaben.empty())
        return vorgabe;
    QString e = Eingaben.front();
    Eingaben.pop_front();
    return e;
}
