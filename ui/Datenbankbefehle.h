#pragma once
// The main window's side of the shared plan store: "Datei › Aus Datenbank
// öffnen..." and "Datei › In Datenbank speichern unter...", "Vertrieb ›
// Gebiete freigeben", and for a plan shown in the window its live life:
// the other planners' edits drawn as they come, with a short note of who
// changed what; the note when the connection drops or comes back (and a
// mark in the toolbar while it is down); the territories others are editing
// hatched on the map with the holder's name. "Speichern" of a plan stores
// nothing in a file (the store has every edit already); addresses of plans
// in the recent-file list open the plan again.

class frmMain;

void DatenbankbefehleAnbinden(frmMain& fenster);

// How long the note about another planner's edit stays (milliseconds).
inline constexpr int kPlannotizDauer = 6000;
