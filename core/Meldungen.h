#pragma once
// Questions and messages to the user. Model code asks through this
// interface; the window answers with message boxes, tests with scripted
// answers, the headless modes with fixed ones.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

// JaNeinVorgabeNein: Yes and No with No as the default button (Enter), for
// questions whose Yes rewrites the user's data.
enum class MeldungKnoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen, JaNeinVorgabeNein };
enum class MeldungSymbol { Keins, Information, Frage, Warnung, Fehler };
enum class MeldungAntwort { Ok, Abbrechen, Ja, Nein };

class Meldungen
{
public:
    virtual ~Meldungen() = default;

    // Shows a message and returns the button the user chose.
    MeldungAntwort Zeigen(const QString& text, const QString& titel = QString(),
                          MeldungKnoepfe knoepfe = MeldungKnoepfe::Ok, MeldungSymbol symbol = MeldungSymbol::Keins)
    {
        return MeldungZeigen(text, titel, knoepfe, symbol);
    }

    // Asks for a text; returns the default when the user cancels or nobody can answer.
    QString Eingabe(const QString& frage, const QString& titel = QString(), const QString& vorgabe = QString())
    {
        return TextErfragen(frage, titel, vorgabe);
    }

    // Convenience for error messages about files ("Achtung:" with an error icon).
    void Dateifehler(const QString& text)
    {
        Zeigen(text, QStringLiteral("Achtung:"), MeldungKnoepfe::Ok, MeldungSymbol::Fehler);
    }

    // A report of work done: a summary, and the full list behind it, which
    // the window shows on "Details..." (elsewhere only the summary is told).
    void Bericht(const QString& text, const QString& details, const QString& titel = QString(),
                 MeldungSymbol symbol = MeldungSymbol::Information)
    {
        BerichtZeigen(text, details, titel, symbol);
    }

protected:
    virtual MeldungAntwort MeldungZeigen(const QString& text, const QString& titel, MeldungKnoepfe knoepfe,
                                         MeldungSymbol symbol) = 0;
    virtual QString TextErfragen(const QString& frage, const QString& titel, const QString& vorgabe) = 0;
    virtual void BerichtZeigen(const QString& text, const QString& /*details*/, const QString& titel,
                               MeldungSymbol symbol)
    {
        MeldungZeigen(text, titel, MeldungKnoepfe::Ok, symbol);
    }
};

// For runs without a user (command-line print and bitmap modes, the start
// report): messages go to standard error, questions take their default
// button (Ok or Ja, Nein where No is the default), inputs take their default.
class KonsolenMeldungen : public Meldungen
{
public:
protected:
    MeldungAntwort MeldungZeigen(const QString& text, const QString& titel, MeldungKnoepfe knoepfe,
                                 MeldungSymbol symbol) override;
    QString TextErfragen(const QString& frage, const QString& titel, const QString& vorgabe) override;
};

// Scripted answers for tests: records every message and answers from a queue
// (the default button when the queue is empty).
class GeskriptetMeldungen : public Meldungen
{
public:
    QStringList Texte;
    std::deque<MeldungKnoepfe> Knoepfe; // the buttons of every message
    QStringList Vorgaben;               // the default text of every input
    std::deque<MeldungAntwort> Antworten;
    std::deque<QString> Eingaben;
    // Reports (Bericht) apart from the messages, summary and details.
    QStringList Berichte;
    QStringList BerichtDetails;
    // Runs while a message is shown, before it is answered: what happens on
    // the screen while a real box is open (it takes the focus, its event
    // loop runs) for tests that depend on it.
    std::function<void()> WaehrendDerMeldung;

protected:
    void BerichtZeigen(const QString& text, const QString& details, const QString&, MeldungSymbol) override
    {
        Berichte << text;
        BerichtDetails << details;
        if (WaehrendDerMeldung)
            WaehrendDerMeldung();
    }
    MeldungAntwort MeldungZeigen(const QString& text, const QString& titel, MeldungKnoepfe knoepfe,
                                 MeldungSymbol symbol) override;
    QString TextErfragen(const QString& frage, const QString& titel, const QString& vorgabe) override;
};
