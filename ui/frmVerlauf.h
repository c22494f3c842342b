#pragma once
// "Verlauf": the steps of the active document, oldest first, below the
// opened state. The present state is marked; steps that can be redone are
// shown in grey. Choosing a row and "Wiederherstellen" (or a double click)
// brings the document to the state after that step.

#include <QDialog>
#include <functional>

class QListWidget;
class QPushButton;
class clsVerlauf;

class frmVerlauf : public QDialog
{
    Q_OBJECT
public:
    // nachSprung runs after every jump (the window redraws).
    frmVerlauf(clsVerlauf& verlauf, std::function<void()> nachSprung, QWidget* eltern = nullptr);

    // Fills the list anew from the history.
    void Aktualisieren();


private:
    void Springen();

    clsVerlauf& m_verlauf;
    std::function<void()> m_nachSprung;

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QListWidget* lstSchritte = nullptr;
    QPushButton* cmdWiederherstellen = nullptr;
    QPushButton* cmdSchliessen = nullptr;
};
