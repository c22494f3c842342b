#pragma once
// "PLZ-Bereiche bearbeiten...": the territories of the document by hand,
// modeless. Names, colours, links and ranges are edited here; while the
// dialog is open, clicks and dragged rectangles on the map give areas to
// the territory selected in the list. Every completed edit is applied to
// the document at once, so the map always shows the current state.

#include "ui/Dialogwerkzeuge.h"

#include "map/clsFont.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class clsDokument;
class clsKarte;
class Hauptfenster;
struct Zuordnungsaenderung;

class frmGebieteBearbeiten : public QDialog
{
    Q_OBJECT
public:
    explicit frmGebieteBearbeiten(Hauptfenster& fenster);
    ~frmGebieteBearbeiten() override;

    // A rectangle (or a click, press equal to release) on the map view, in
    // surface pixels at the display zoom, gives its areas to the selected
    // territory. True when the dialog has brought the picture up to date itself.
    bool GebieteAusKarte(const clsKarte& karte, double zoom, double x, double y, double xd, double yd);
    // A click on a territory label selects its territory.
    void GebietAuswaehlen(int position);
    // The map tool "Gebiete" that hands rectangles and label clicks to these two.
    Kartenwerkzeug& Werkzeug() { return m_werkzeug; }

    // Takes a new snapshot and fills the dialog as when it opens.
    void Fuellen();
    // Selects the list line of territory nr; false when there is none.
    bool NummerAuswaehlen(int nr);
    int AktuelleNummer() const { return m_nr; }
    // The working range list (all territories).
    const QString& Bereiche() const { return m_bereiche; }

    // The buttons' actions.
    void Hinzufuegen();
    void Loeschen();
    void Auswahl();
    void Ueberschneidungen();
    void Zentrieren();
    void Rueckgaengig();
    // Commits the typed ranges and applies the list; false when the user
    // did not confirm faulty input (nothing changed then).
    // With beschriftungNeu (Enter) the territory's label is placed anew
    // once the ranges are taken.
    bool Anwenden(bool beschriftungNeu = false);

    // Colour choice; replaced in tests. False when cancelled.
    std::function<bool(uint32_t& farbe)> Farbdialog;
    // Font choice for "Schrift..."; nothing when cancelled.
    std::function<std::optional<clsFont>(const clsFont& vorher, QWidget* eltern)> Schriftwahl;


    // Closing, by every way (Escape, the close box, "Schließen", the main
    // window closing): the last typed ranges are applied, borders rebuilt
    // when ranges changed, the edit reported and the window unlocked. Faulty
    // ranges the user does not confirm keep the dialog open.
    void done(int ergebnis) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    clsDokument* Dok() const;
    void ListeFuellen(int nr);
    void FelderZeigen(int nr);
    // Takes the typed ranges into the working list; false when the user
    // declined faulty input.
    bool BoxUebernehmen();
    void EigenschaftenUebernehmen();
    void Neuzeichnen();
    // Draws the part of the map an edit of the assignment changed.
    void Zeichnen(const Zuordnungsaenderung& aenderung);
    void SchalterLaden();
    // The document changed by other means than this dialog (undo, redo):
    // list and working copy follow it.
    void DokumentGeaendert();
    // Widgets whose action takes (or discards) the typed ranges itself: a
    // click on them must not have them taken once more on leaving the box.
    bool UebernimmtSelbst(const QWidget* w) const;
    static int NummerDerZeile(const QString& zeile);
    QString Zeile(int nr) const;

    Hauptfenster& m_fenster;
    Gebietswahl m_werkzeug;
    QString m_bereiche;
    QString m_alteGebiete;
    QString m_alteBereiche;
    int m_nr = -99;
    bool m_bereicheGeaendert = false;
    bool m_boxGeaendert = false;
    bool m_farbeGeaendert = false;
    bool m_eigenschaftGeaendert = false;
    bool m_laden = false;
    bool m_geschlossen = false;
    // The question about faulty ranges is open: its own event loop must not
    // take the box again (leaving the box for the question would ask twice).
    bool m_fragt = false;
    // While above 0 the dialog itself edits the document; its own reports
    // need no reload.
    int m_eigen = 0;
    int m_hoerer = -1;
    clsDokument* m_dok = nullptr;

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QListWidget* lstGebiete = nullptr;
    QLineEdit* txtFarbe = nullptr;
    QPushButton* cmdFarbe = nullptr;
    QPlainTextEdit* txtText = nullptr;
    QLineEdit* txtURL = nullptr;
    QLineEdit* txtNr = nullptr;
    QPlainTextEdit* txtGebiete = nullptr;
    QPushButton* cmdHinzufuegen = nullptr;
    QPushButton* cmdLoeschen = nullptr;
    QPushButton* cmdAuswahl = nullptr;
    QPushButton* cmdUeberschneidungen = nullptr;
    QPushButton* cmdZentrieren = nullptr;
    QCheckBox* chkPLZGebiete = nullptr;
    QCheckBox* chkGebieteAnzeigen = nullptr;
    QPushButton* cmdGebieteschrift = nullptr;
    QPushButton* cmdKarte = nullptr;
    QPushButton* cmdEbenen = nullptr;
    QPushButton* cmdRueckgaengig = nullptr;
    QPushButton* cmdOK = nullptr;
};
