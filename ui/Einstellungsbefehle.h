#pragma once
// The settings commands of the main window: "Karteneinstellungen..." (also
// opened by other dialogs on a given tab, and by /F4 after start) and
// "Einstellungen..." of the Extras menu.

class Hauptfenster;

void EinstellungsbefehleAnbinden(Hauptfenster& fenster);
