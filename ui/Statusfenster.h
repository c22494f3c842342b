#pragma once
// The small status window of long operations (loading the map, building
// outlines, printing). It is repainted at once, because the operation that
// feeds it keeps the event loop busy.

#include <QWidget>

class QLabel;

class Statusfenster : public QWidget
{
    Q_OBJECT
public:
    explicit Statusfenster(QWidget* eltern);

    // Shows the text (an empty text closes the window).
    void Zeigen(const QString& text);
    void Schliessen();
    QString Text() const;

private:
    QLabel* m_text;
};
