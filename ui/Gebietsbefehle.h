#pragma once
// The territory commands of the main window: "Länder und PLZ-Bereiche
// berechnen..." and "PLZ-Bereiche bearbeiten..." (F6), and the territory
// editor opened from a territory label.

class Hauptfenster;

void GebietsbefehleAnbinden(Hauptfenster& fenster);
