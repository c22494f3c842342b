#pragma once
// "Fahnen bearbeiten": text, colour, symbol, alignment, link, radius circle
// and memo of one flag, the flag display settings of the active map view,
// the fields of a loaded flag control file, and a territory around the flag
// by radius. Every change shows on the map at once; "Abbrechen" restores the
// flag (or removes a new one), "OK" keeps everything as one edit.

#include "flags/clsFahnen.h"

#include <QDialog>
#include <QString>
#include <memory>

class FahneInfos;
class Fahnensitzung;
class FahneSteuerdatei;
class FahneText;
class FahneUmkreis;
class QHBoxLayout;
class QPushButton;
class QTabWidget;
class Symbolspeicher;
class clsDokument;
class Hauptfenster;
struct Fahnendialog;

// The frame of the flag editor: its pages (ui/Fahne*.h), the buttons, and
// what one page's change means for another.
class frmFahne : public QDialog
{
    Q_OBJECT
public:
    frmFahne(Hauptfenster& fenster, int fahne, bool neueFahne, bool nurAnzeige = false);
    ~frmFahne() override;

    // Opens the editor modally for flag `fahne` of the active document.
    static void Bearbeiten(Hauptfenster& fenster, int fahne, bool neueFahne, bool nurAnzeige);

    // "Fahne löschen".
    void FahneLoeschen();
    // The radius territory as the options say, from the saved territories.
    void UmkreisGebietAnwenden();

    bool UmkreisAngewendet() const;

protected:
    void accept() override;
    void reject() override;

private:
    void Aufbauen();
    QHBoxLayout* KnoepfeAnlegen();
    void Fuellen();
    void SteuerdateiAnlegen();
    // The control file wrote the memo: text, colour and symbol follow it.
    void SteuerfelderUebernommen(const QString& text);

    // The controls; tests find them by their names (ui/Reglername.h).
    QTabWidget* Register = nullptr;
    FahneText* m_text = nullptr;
    FahneUmkreis* m_umkreis = nullptr;
    FahneInfos* m_infos = nullptr;
    FahneSteuerdatei* m_steuer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
    QPushButton* cmdLoeschen = nullptr;

    Hauptfenster& m_fenster;
    clsDokument& m_dok;
    int m_fahne;
    bool m_neu;
    bool m_nurAnzeige;
    std::unique_ptr<Symbolspeicher> m_symbole;
    // The edit of the flag: the main window's for the flag it has just
    // placed, else the dialog's own.
    std::unique_ptr<Fahnensitzung> m_eigeneSitzung;
    Fahnensitzung& m_sitzung;
    std::unique_ptr<Fahnendialog> m_d;
};
