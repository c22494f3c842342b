#pragma once
// "PLZ-Bereiche auswählen": the territories as check items; the ticked ones
// stay, all others are deleted by the territory editor.

#include <QDialog>

class QListWidget;
class QPushButton;

class frmAuswahl : public QDialog
{
    Q_OBJECT
public:
    // zeilen: the lines of the editor's list; the line `gewaehlt` starts ticked.
    frmAuswahl(const QStringList& zeilen, int gewaehlt, QWidget* eltern = nullptr);

    // The ticked lines, in list order.
    QStringList Gewaehlt() const;


private:
    void KnoepfeAktualisieren();

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QListWidget* lstGebiete = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
};
