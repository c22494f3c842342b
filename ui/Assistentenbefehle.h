#pragma once
// The assistants of the Extras menu: "Zweistellige PLZ-Daten auswerten..."
// and "Telefonnummern auswerten...". Both open modeless and lock the
// window's file and editing commands while they are open; a second call
// brings the open one forward.

class Hauptfenster;

void AssistentenbefehleAnbinden(Hauptfenster& fenster);
