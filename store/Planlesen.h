#pragma once
// A plan of the shared store read once into a new document, for the modes
// that only read it (export, picture, comparison): no session, no holds,
// and a planner with the read-only role can do it too.

#include <QString>

class Meldungen;
class Programmumgebung;
class clsDokument;

// Opens the plan at `adresse` ("postgresql://host/db?plan=Name") as a new
// document of the application, titled with the address (without any
// password); nullptr with a German message. The caller activates it.
clsDokument* PlanLesen(Programmumgebung& app, const QString& adresse, const QString& wer, Meldungen& meldungen);

// An address for messages and titles: the plan's name when it is a plan
// address, otherwise the text as given.
QString PlanOderDateiname(const QString& quelle);

// False with a German message when a database address carries a password
// (in the user part or as "password="): passwords belong in ~/.pgpass or a
// service file, where no process list and no title bar shows them.
bool AdresseOhneKennwort(const QString& adresse, QString* fehler);
