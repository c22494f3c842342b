#pragma once
// First-use tips: a yellow panel in the main window that explains a
// function the first time it is used, until the user ticks it away. Ticked
// tips are kept in the settings section "Tipps" under their title.

#include <QFrame>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class Einstellungen;
class Hauptfenster;

// The text of a tip; keys without one get the text that says so.
QString Tipptext(const QString& titel);
// The titles of all tips.
QStringList Tipptitel();

class Tippfenster : public QFrame
{
    Q_OBJECT
public:
    Tippfenster(Einstellungen& einstellungen, QWidget* fenster);

    // Shows the tip unless it was ticked away; `erzwingen` shows it anyway
    // and offers to show every tip again.
    void TippZeigen(const QString& titel, bool erzwingen = false);
    // "OK": keeps the box's choice and shows the next tip.
    void TippBestaetigen();
    QString Titel() const;
    // Hides the panel when it shows this tip; it stays ticked as it was.
    void TippSchliessen(const QString& titel);
    // At the start: "Direkthilfe", or the sales assistant's tip when that one is ticked away.
    void StartTippsZeigen();

    // What the panel should not cover (window coordinates): it goes where it
    // covers none of it, else to its usual place.
    std::function<std::vector<QRect>()> Freihalten;
    // Places the shown panel again (the window's content changed).
    void NeuPlatzieren();


private:
    void Platzieren();
    // A tip asked for while a modal dialog is open shows in a window of its
    // own beside that dialog (above it, usable while it is open); back in
    // the main window once the dialog closes.
    void ImHauptfenster();
    void BeimDialog(QWidget* dialog);
    void NebenDemDialogPlatzieren();
    bool eventFilter(QObject* objekt, QEvent* e) override;

    Einstellungen& m_einstellungen;
    QWidget* m_hauptfenster;
    QPointer<QWidget> m_dialog;
    // The key of the tip shown (its German title).
    QString m_titel;

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QLabel* lblTippMessage = nullptr;
    QPlainTextEdit* txtTippMessage = nullptr;
    QCheckBox* chkTippNichtMehr = nullptr;
    QPushButton* cmdOK = nullptr;
};

// Puts the tip panel into the main window: every tip the window asks for,
// "Direkthilfe..." and the tips at the start.
Tippfenster* TippsAnbinden(Hauptfenster& fenster);
