#pragma once
// The history of a plan in the shared store as the planner reads it: every
// edit of every planner with its number, time, planner, kind, name and the
// territories it touched (Planablage::Abholen), a filter over that list,
// and any past state of the plan brought back into the document as a new
// variant, so that it can be compared with today's plan or taken over.

#include "store/Planablage.h"
#include "territories/Varianten.h"

#include <QDateTime>
#include <QString>
#include <optional>

class Meldungen;
class Plansitzung;
class clsDokument;

// The kind of a stored edit as a German word ("Zuordnung", "Fahnen", ...):
// the kinds of the document's edits and the store's own "angelegt" and
// "rueckgaengig". An unknown kind (a newer program's) stays as it is.
QString PlanaenderungsartText(const QString& art);

// Which edits of the history to show. Every part that is set must match.
struct Verlaufsfilter
{
    int Gebiet = 0; // a territory the edit touched; 0: any
    QString Wer;    // the planner; empty: anyone
    QDateTime Von;  // from this time on (inclusive); invalid: since the start
    QDateTime Bis;  // up to this time (inclusive); invalid: up to now

    bool Passt(const Gespeicherteaenderung& a) const;
};

// The name of a past state as a variant: "Stand 17 vom 14.12.2026 10:31"
// (local time); when the document has a variant of that name already, the
// first free one of "... (2)", "... (3)", ...
QString StandVariantenname(const clsVarianten& varianten, qint64 stand, const QDateTime& wann);

// The territory plan of the state after edit `stand` (the store's history
// replayed up to it), read on the document's base map. nullopt with a
// German message (no connection, damaged history, unreadable text).
std::optional<Gebietsplan> PlanNachStand(Plansitzung& sitzung, clsDokument& dok, qint64 stand, Meldungen& meldungen);

// Adds the state after edit `stand` (made at `wann`) to a document on a
// plan as a new variant, through the document's operation (one edit of
// kind Varianten, which goes to the store like any other). The new
// variant's number, 0 with a German message.
int StandAlsVarianteOeffnen(clsDokument& dok, qint64 stand, const QDateTime& wann, Meldungen& meldungen);
