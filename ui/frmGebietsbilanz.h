#pragma once
// The dockable territory balance beside the map: one row per territory with
// its figures and a total row, sorted by any column, following every change
// of the active document. A click selects the territory in an open
// territory editor, a double click opens the editor on it; the table goes to
// the clipboard as tab-separated text or into a CSV file. With levels above
// the territories a switch ("Ebene:") shows one row per unit of a level
// with the rolled-up figures instead; a unit opens to its parts.

#include "territories/Gebietsbilanz.h"

#include <QAbstractTableModel>
#include <QDockWidget>
#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QSortFilterProxyModel;
class QTableView;
class clsDokument;
class Hauptfenster;

// The figures as a table: the rows of the balance, then the total row.
class GebietsbilanzModell : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kSortRolle = Qt::UserRole + 1;       // number to sort by
    static constexpr int kSummeRolle = Qt::UserRole + 2;      // true in the total row
    static constexpr int kPositionRolle = Qt::UserRole + 3;   // territory position, 0 in the total row
    static constexpr int kAbweichungRolle = Qt::UserRole + 4; // deviation in percent (deviation column)

    using QAbstractTableModel::QAbstractTableModel;
    void Setzen(Gebietsbilanz bilanz);
    const Gebietsbilanz& Bilanz() const { return m_bilanz; }

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    Gebietsbilanz m_bilanz;
};

class frmGebietsbilanz : public QDockWidget
{
    Q_OBJECT
public:
    explicit frmGebietsbilanz(Hauptfenster& fenster);

    // Recomputes everything now. The listeners only note each change and,
    // once the events of the edit are done and only while the table is
    // shown, redo what the noted changes can have moved
    // (clsGebietsbilanz::Vormerken): a text or a map view moved leaves the
    // table as it is, an assignment redoes the rows of its territories.
    void Aktualisieren();
    // Rows in the order shown (indices into the balance), the total row left out.
    std::vector<int> Reihenfolge() const;
    // The table as shown as text (on a higher level its units' rows).
    QString Text(QChar trenner) const;
    // Puts the table as shown on the clipboard as tab-separated text.
    void Kopieren();
    // Asks for a file (through the window's file dialog) and writes the
    // table as shown as CSV (";", UTF-8). False when cancelled or not written.
    bool CsvSpeichern();

    QTableView* Tabelle() const { return m_tabelle; }
    // The level switch (hidden without levels) and the table of a higher level.
    QComboBox* Ebenenwahl() const { return cboEbene; }
    QTreeWidget* Ebenentabelle() const { return m_ebenenbaum; }
    // The level shown: 1 the territories, 2 the first level above them, ...
    int Ebene() const { return m_ebene; }
    GebietsbilanzModell& Modell() { return m_modell; }
    // How often the figures were computed (whole and row by row).
    const clsGebietsbilanz& Rechner() const { return m_rechner; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void DokumentAnmelden();
    void Vormerken();
    void Nachfuehren();
    void Geklickt(const QModelIndex& index);
    void Doppelklick(const QModelIndex& index);
    void BreiteAnpassen();
    // Fills the level switch and, on a higher level, the unit table from
    // the balance shown and the document's levels.
    void EbenenAufbauen();
    void EbenenVormerken();
    static constexpr int kNamensbreite = 100;

    Hauptfenster& m_fenster;
    GebietsbilanzModell m_modell;
    QSortFilterProxyModel* m_sortiert = nullptr;
    QTableView* m_tabelle = nullptr;
    QComboBox* cboEbene = nullptr;
    QLabel* lblEbene = nullptr;
    QTreeWidget* m_ebenenbaum = nullptr;
    int m_ebene = 1;
    bool m_ebenenVorgemerkt = false;
    QLabel* lblBezug = nullptr;
    QPushButton* cmdKopieren = nullptr;
    QPushButton* cmdCsv = nullptr;
    clsGebietsbilanz m_rechner;
    bool m_vorgemerkt = false;
};

// Creates the dock on the right of the window (hidden) and its entry
// "Gebietsbilanz" in the View menu.
frmGebietsbilanz* GebietsbilanzAnbinden(Hauptfenster& fenster);
