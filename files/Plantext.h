#pragma once
// The territory plan of a document text (DokumentText, or a plan of the
// shared store put back together by Planstand::Text), as PlanAusDatei
// gives the plan of a file: read headless into a throwaway document on the
// application's base map; nothing of the application changes.

#include <QByteArray>

class Meldungen;
class Programmumgebung;
struct Gebietsplan;

// The plan being edited in the text (its current variant). False with a
// German message when the text is no readable document text; plan is then
// unchanged.
bool PlanAusText(Programmumgebung& app, const QByteArray& text, Meldungen& meldungen, Gebietsplan& plan);
