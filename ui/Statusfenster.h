#pragma once
// The small status window of long operations (loading the map, building
// outlines, printing). It is repainted at once, because the operation that
// feeds it keeps the event loop busy.

#include "import/Importfortschritt.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

class Statusfenster : public QWidget
{
    Q_OBJECT
public:
    explicit Statusfenster(QWidget* eltern);

    // Shows the text (an empty text closes the window).
    void Zeigen(const QString& text);
    void Schliessen();
    QString Text() const;

    // Progress of a long import: a bar (n of gesamt; moving without a
    // total) and the button "Abbrechen". While it shows, the window takes
    // the user's clicks on that button and on nothing else.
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
