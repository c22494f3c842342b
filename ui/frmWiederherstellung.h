#pragma once
// After a program that did not end normally: its recovery copies, one row
// per document (name, when the copy was written, the document's folder).
// "Wiederherstellen" shows the chosen copy in the window, "Verwerfen"
// deletes every listed copy, "Später" (and Escape, the close box) keeps
// them for the next start.

#include "application/Wiederherstellung.h"

#include <QDialog>
#include <vector>

class QTreeWidget;

class frmWiederherstellung : public QDialog
{
    Q_OBJECT
public:
    enum class Wahl { Spaeter, Wiederherstellen, Verwerfen };

    frmWiederherstellung(const std::vector<Wiederherstellungskopie>& kopien, QWidget* eltern = nullptr);

    Wahl Ergebnis() const { return m_wahl; }
    // The row of the copy to restore (the newest unless another was chosen).
    int Gewaehlt() const;

    void done(int ergebnis) override;

private:
    QTreeWidget* m_liste = nullptr;
    Wahl m_wahl = Wahl::Spaeter;
};
