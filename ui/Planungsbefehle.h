#pragma once
// The planning commands of the main window: the flag editor behind the flag
// tool and "Fahne bearbeiten...", "Einzugsgebiete einzeichnen..." and
// "Vertriebsgebiete berechnen...".

class Hauptfenster;

void PlanungsbefehleAnbinden(Hauptfenster& fenster);
