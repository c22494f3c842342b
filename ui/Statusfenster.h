#pragma once
// The small status window of long operations (loading the map, building
// outlines, printing). It is repainted at once, because the operation that
// feeds it keeps the event loop busy.

#include "import/Importfortschritt.h"

#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

// While it lives, the user's input reaches nothing but the one button
// (when given): a long operation that lets the event loop run for a moment
// is not entered again, and no key pressed meanwhile reaches the window
// behind. Escape calls `abbrechen` (when given), which cancels the operation.
class Eingabesperre : public QObject
{
public:
    explicit Eingabesperre(std::function<void()> abbrechen = {}, QWidget* knopf = nullptr);
    ~Eingabesperre() override;
    Eingabesperre(const Eingabesperre&) = delete;
    Eingabesperre& operator=(const Eingabesperre&) = delete;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::function<void()> m_abbrechen;
    QWidget* m_knopf;
};

// Takes in what the user typed or clicked while the program worked in the
// main thread without looking (building a picture, a table): it goes to
// nothing instead of to the window it was aimed at once the work is done.
// True when Escape was among it: the user wanted the work stopped.
bool WartendeEingabeVerwerfen();

class Statusfenster : public QWidget
{
    Q_OBJECT
public:
    explicit Statusfenster(QWidget* eltern);

    // Shows the text (an empty text closes the window).
    void Zeigen(const QString& text);
    // Closes the window; what the user typed or clicked meanwhile is dropped.
    void Schliessen();
    QString Text() const;

    // Progress of a long import: a bar (n of gesamt; moving without a
    // total) and the button "Abbrechen". While it shows, the window takes
    // the user's clicks on that button and on nothing else; Escape presses it.
    void Fortschritt(qint64 n, qint64 gesamt);
    QProgressBar* Balken() const { return m_balken; }
    QPushButton* AbbrechenKnopf() const { return m_abbrechen; }
    // The progress and cancel of the import or export this window shows:
    // handed to the reader, it moves the bar, and "Abbrechen" sets its cancel.
    Importfortschritt& Lauf() { return m_lauf; }

signals:
    // The user cancelled the running operation.
    void Abbrechen();

private:
    QLabel* m_text;
    QProgressBar* m_balken;
    QPushButton* m_abbrechen;
    Importfortschritt m_lauf;
};
