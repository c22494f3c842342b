#pragma once
// The output commands of the main window: bitmap file, clipboard, page
// setup and printing (to a printer or a PDF file).

class frmMain;

void AusgabebefehleAnbinden(frmMain& fenster);
