#pragma once
// "Verlauf des Plans": every edit of every planner on the plan of the active
// document, newest first (number, local time, planner, kind, name, the
// territories it touched), filtered by territory, planner and time. The
// list follows the plan while the window is open: the others' edits as
// they come in and the planner's own as they go to the store.
// "Als Variante öffnen" adds the state of the plan after the chosen edit to
// the document as a new variant, which "Varianten vergleichen" then
// compares with today's plan.
//
// The window is modeless and does not lock the main window; it closes when
// the active document is replaced (it shows the history of that one).

#include "store/Planablage.h"

#include <QDialog>
#include <QPointer>
#include <vector>

class Hauptfenster;
class Plansitzung;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QPushButton;
class QTreeWidget;
class clsDokument;

class frmPlanverlauf : public QDialog
{
    Q_OBJECT
public:
    frmPlanverlauf(Hauptfenster& fenster, clsDokument& dok, Plansitzung& sitzung);

    // Reads the edits the window does not know yet from the store and shows
    // the list again (the window does this itself whenever the plan changed).
    void Nachladen();
    // The number of the edit in the chosen row; 0 for none.
    qint64 GewaehlterStand() const;

private:
    void NachladenSpaeter();
    void FilterFuellen();
    void Anzeigen();
    void AlsVarianteOeffnen();
    void KnoepfePruefen();
    QString Gebietsname(int nr) const;

    Hauptfenster& m_f;
    clsDokument* m_dok;
    QPointer<Plansitzung> m_sitzung;
    std::vector<Gespeicherteaenderung> m_aenderungen; // oldest first
    qint64 m_bis = 0;                                 // the last number read
    bool m_nachladenGeplant = false;
    bool m_dokWeg = false;
    QString m_fehler; // why the last reading failed; empty when it worked

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QComboBox* cboGebiet = nullptr;
    QComboBox* cboPlaner = nullptr;
    QCheckBox* chkVon = nullptr;
    QDateTimeEdit* dtpVon = nullptr;
    QCheckBox* chkBis = nullptr;
    QDateTimeEdit* dtpBis = nullptr;
    QTreeWidget* lstAenderungen = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdAlsVariante = nullptr;
    QPushButton* cmdSchliessen = nullptr;
};

// Shows the window for the active document (the one already open is
// brought to the front); null when the active document is not on a plan.
frmPlanverlauf* PlanverlaufZeigen(Hauptfenster& fenster);
