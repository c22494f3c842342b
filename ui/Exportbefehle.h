#pragma once
// The export commands of the main window: values, flags, territory ranges
// and the postal-code list as text files, the page as a PDF file, the
// picture with its image map as a web page and the territories as GeoJSON.

class frmMain;

void ExportbefehleAnbinden(frmMain& fenster);
