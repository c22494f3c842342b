#pragma once
// The level panel ("Ebenen") beside the map: the levels above the sales
// territories as a tree (top level › ... › units of level 2 › territories),
// with one "ohne Zuordnung" node per level for what has no parent there.
// Buttons and the context menu add, rename and delete levels, add, edit and
// delete units and move territories or units under another parent; a drag
// in the tree moves them too, only onto a unit of the next level up (or its
// "ohne Zuordnung" node). Every change goes through the document's level
// operations (one undo step each); the tree follows every change report.
// Selecting an entry outlines its territories on the map. The map tool
// "Ebene zuordnen" puts a clicked territory under the chosen unit of the
// first level.

#include <QDialog>
#include <QDockWidget>
#include <QTreeWidget>
#include <utility>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Farbfeld;
class Hauptfenster;
class clsDokument;
class frmEbenen;

// An entry of the tree: a level (1 = a territory, 2.. = a unit) and its
// number; number 0 is the "ohne Zuordnung" node of that level.
struct Ebeneneintrag
{
    int Ebene = 0;
    int Nr = 0;
    friend bool operator==(const Ebeneneintrag&, const Ebeneneintrag&) = default;
    friend auto operator<=>(const Ebeneneintrag&, const Ebeneneintrag&) = default;
};

// The tree itself: refuses drops that are not onto a unit of the next
// level up and hands a valid drop to the panel instead of moving items.
class Ebenenbaum : public QTreeWidget
{
    Q_OBJECT
public:
    Ebenenbaum(frmEbenen& panel, QWidget* eltern);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool EigenerZug(const QDropEvent* e) const;
    frmEbenen& m_panel;
};

// "Einheit hinzufügen" / "Einheit bearbeiten": level (new units only),
// name, colour, leader and, for a new unit, the unit of the level above.
class frmEinheit : public QDialog
{
    Q_OBJECT
public:
    // A new unit (nr 0) of ebene under obereinheit, or unit nr of ebene.
    frmEinheit(const clsDokument& dok, int ebene, int nr, int obereinheit, QWidget* eltern);

    int Ebene() const;
    int Obereinheit() const;
    QString Name() const;
    uint32_t Farbe() const;
    QString Leiter() const;

    QComboBox* cboEbene = nullptr;
    QLineEdit* txtName = nullptr;
    Farbfeld* txtFarbe = nullptr;
    QLineEdit* txtLeiter = nullptr;
    QComboBox* cboObereinheit = nullptr;
    QDialogButtonBox* Knoepfe = nullptr;
    QLabel* lblFehler = nullptr;

    void accept() override;

private:
    void ObereinheitenFuellen(int obereinheit);
    const clsDokument& m_dok;
};

class frmEbenen : public QDockWidget
{
    Q_OBJECT
public:
    static constexpr int kEbeneRolle = Qt::UserRole + 1;
    static constexpr int kNrRolle = Qt::UserRole + 2;

    explicit frmEbenen(Hauptfenster& fenster);
    ~frmEbenen() override;

protected:
    // Closed or hidden by the user: the level tool, whose hint the panel
    // shows, ends with it.
    void hideEvent(QHideEvent* e) override;

public:
    // Builds the tree again from the active document (keeps what was
    // expanded and selected).
    void Aktualisieren();
    QTreeWidget* Baum() const { return m_baum; }
    // The item of an entry; null when the tree has none.
    QTreeWidgetItem* Eintrag(const Ebeneneintrag& e) const;
    static Ebeneneintrag EintragVon(const QTreeWidgetItem* item);
    std::vector<Ebeneneintrag> Auswahl() const;

    // ---- commands (buttons and context menu)
    void EbeneHinzufuegen();
    // "Ebene aus PLZ-Bereichen...": the postal zones or two-digit regions as a new top level.
    void EbeneAusPLZBereichen();
    // "Einheiten ausgleichen...": whole territories (or units) move between
    // the units of a level, on the measure and tolerance of "Gebiete
    // ausgleichen"; the user sees the moves and decides.
    void EinheitenAusgleichen();
    void EbeneUmbenennen();
    void EbeneLoeschen();
    void EinheitHinzufuegen();
    void EinheitBearbeiten();
    void EinheitLoeschen();
    void VerschiebenNach();
    // "Ebene zuordnen": arms the map tool for the chosen unit of level 2
    // (or its "ohne Zuordnung" node), or ends it.
    void WerkzeugUmschalten(bool an);
    // The tool's click on an area of the base map: its territory goes
    // under the tool's unit. False when nothing changed.
    bool FlaecheZuordnen(int flaeche);
    // The window ended the tool (Esc, another tool).
    void WerkzeugBeendet();
    // The unit the tool puts territories under ({2, nr}, nr 0 = "ohne
    // Zuordnung"); {0, 0} when the tool is not armed.
    Ebeneneintrag Werkzeugziel() const { return m_werkzeugziel; }
    // What a click of the tool will do (shown under the tree while it is armed).
    QString Werkzeughinweis() const;

    // Moves entries of one level under a unit (ziel.Nr, 0 = "ohne
    // Zuordnung") of the next level up; false when refused.
    bool Verschieben(const std::vector<Ebeneneintrag>& was, const Ebeneneintrag& ziel);
    // Whether the selection may be dropped onto ziel.
    bool Ablegbar(const std::vector<Ebeneneintrag>& was, const Ebeneneintrag& ziel) const;

    QPushButton* cmdEbeneHinzufuegen = nullptr;
    QPushButton* cmdEbeneUmbenennen = nullptr;
    QPushButton* cmdEbeneLoeschen = nullptr;
    QPushButton* cmdEinheitHinzufuegen = nullptr;
    QPushButton* cmdEinheitBearbeiten = nullptr;
    QPushButton* cmdEinheitLoeschen = nullptr;
    QPushButton* cmdVerschieben = nullptr;
    QPushButton* cmdPLZBereiche = nullptr;
    QPushButton* cmdEinheitenAusgleichen = nullptr;
    QPushButton* cmdWerkzeug = nullptr;
    QLabel* lblHinweis = nullptr;

    // Builds the context menu for the current selection (tests look at it).
    void KontextmenueFuellen(QMenu& menue);

private:
    void DokumentAnmelden();
    void Vormerken();
    void KnoepfeAktualisieren();
    void AuswahlGeaendert();
    clsDokument* Dok() const;
    // The level the level commands act on: the level of the current unit,
    // else asks (several levels) or the only one; 0 when none / cancelled.
    int EbeneWaehlen(const QString& titel);

    Hauptfenster& m_fenster;
    Ebenenbaum* m_baum = nullptr;
    bool m_vorgemerkt = false;
    bool m_baut = false;
    Ebeneneintrag m_werkzeugziel;
    // The unit of level 2 the selection names, or {0, 0}.
    Ebeneneintrag Bezirkswahl() const;
    void HinweisZeigen();
};

// Creates the panel on the right of the window (hidden) with its entry
// "Ebenen" in the Vertrieb menu.
frmEbenen* EbenenAnbinden(Hauptfenster& fenster);
