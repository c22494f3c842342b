#pragma once
// The import commands of the main window: values, flags and territories
// from a file through the import wizard, and the PLZ data editor.

class frmMain;

void ImportbefehleAnbinden(frmMain& fenster);
