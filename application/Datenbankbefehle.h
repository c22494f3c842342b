#pragma once
// The command-line modes for the shared plan store, without any window:
// "--datenbank-einrichten ADRESSE" sets up or upgrades a database (an
// administrator runs it), "--in-datenbank DATEI ADRESSE" uploads a document
// as a new plan.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Einstellungen;
class Meldungen;

using Ausgabezeile = std::function<void(const QString& zeile)>;

// "--datenbank-einrichten ADRESSE": the schema ("mapora") created or brought
// up to date with the roles "mapora_planer" and "mapora_leser"; when the
// program folder has a base map, its postal-code areas go in as well. The
// address is "postgresql://host/db" (a "?plan=" part is ignored). Prints
// the schema version to `ausgabe` and returns 0; 1 with a German message to
// meldungen otherwise.
int BefehlszeilenDatenbankEinrichten(const QString& programmordner, const QStringList& argumente, Meldungen& meldungen,
                                     std::unique_ptr<Einstellungen> einstellungen, const Ausgabezeile& ausgabe);

// "--in-datenbank DATEI ADRESSE": loads the base map and the document and
// uploads it as the plan the address names (which must not exist yet).
// Prints the address to open to `ausgabe` and returns 0; 2 without a whole
// base map; 1 with a German message to meldungen otherwise.
int BefehlszeilenInDatenbank(const QString& programmordner, const QStringList& argumente, Meldungen& meldungen,
                             std::unique_ptr<Einstellungen> einstellungen, const Ausgabezeile& ausgabe);
