#pragma once
// What the two dialogs of the shared plan store have in common: the
// connection field (server and database, never a password), remembered in
// the settings, and messages of the store caught for the dialog to show.

#include "core/Meldungen.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class Einstellungen;
class QLabel;
class QLineEdit;

// The connection as typed, checked: "postgresql://server/datenbank" with
// libpq's own options after "?"; a plan named in it (plan=...) is left out
// and given in `plan`. nullopt with the German reason when it is empty, no
// PostgreSQL address or holds a password.
std::optional<QString> VerbindungPruefen(const QString& eingabe, QString* fehler, QString* plan = nullptr);
// The address of a plan on a checked connection ("...?plan=Name").
QString PlanadresseVon(const QString& verbindung, const QString& plan);

// The connection last used (section "Datenbank", key "Verbindung").
QString GemerkteVerbindung(const Einstellungen& einstellungen);
// Keeps a checked connection for the next time (it holds no password).
void VerbindungMerken(Einstellungen& einstellungen, const QString& verbindung);

// The connection field with its label and the hint where passwords come
// from, as both dialogs show it.
struct Verbindungsfeld
{
    QLabel* Beschriftung = nullptr;
    QLineEdit* Feld = nullptr;
    QLabel* Hinweis = nullptr;
    Verbindungsfeld(QWidget* eltern, const Einstellungen& einstellungen);
};

// A red line under the fields for what went wrong; hidden while empty.
QLabel* Fehlerzeile(QWidget* eltern);
void FehlerZeigen(QLabel* zeile, const QString& text);

// Catches the store's messages for a dialog to show them in its own window
// instead of in message boxes; questions get their careful answer.
class Sammelmeldungen : public Meldungen
{
public:
    QStringList Texte;

protected:
    MeldungAntwort MeldungZeigen(const QString& text, const QString& titel, MeldungKnoepfe knoepfe,
                                 MeldungSymbol symbol) override;
    QString TextErfragen(const QString& frage, const QString& titel, const QString& vorgabe) override;
};
