#pragma once
// Undo, redo and the history list of the main window: "Rückgängig" (Ctrl+Z),
// "Wiederholen" (Ctrl+Y, Ctrl+Shift+Z) with the name of the step in the menu
// text, their toolbar buttons, and "Verlauf...". Each document gets its
// history when it first becomes the active one.

class Hauptfenster;

void VerlaufsbefehleAnbinden(Hauptfenster& fenster);
