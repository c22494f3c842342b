#pragma once
// "Postleitzahlenliste exportieren": the extra columns and the territory of
// the postal-code list.

#include "output/Textexport.h"

#include <QDialog>

class QCheckBox;
class QListWidget;
class clsDokument;

class frmPLZExport : public QDialog
{
    Q_OBJECT
public:
    explicit frmPLZExport(const clsDokument& dok, QWidget* eltern = nullptr);

    // The choices as they stood when "OK" was clicked.
    PLZExportAuswahl Auswahl() const { return m_auswahl; }


private:
    void Uebernehmen();

    PLZExportAuswahl m_auswahl;

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QCheckBox* chkOrt = nullptr;
    QCheckBox* chkGebiet = nullptr;
    QCheckBox* chkDaten = nullptr;
    QListWidget* lstGebiete = nullptr;
};
