#pragma once
// The program's help: German HTML pages in the "Hilfe" folder of the
// program folder, shown in a help window with contents and a full-text
// search. F1 opens the topic of the dialog in front (each dialog names its
// topic), "Inhalt" the start page.

#include <QString>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class Hauptfenster;

// Names the help topic of a window or dialog (the page "<thema>.html").
void HilfethemaSetzen(QWidget* fenster, const QString& thema);
// The help topic for a widget: its own or that of the window it lies in; a
// dialog without one is found by its class name; else the start page.
QString Hilfethema(const QWidget* widget);
// The topic of a dialog class ("frmFahne"); empty for a class without one.
QString HilfethemaDerKlasse(const QString& klasse);

class frmHilfe : public QWidget
{
    Q_OBJECT
public:
    // Pages from `ordner` (with "inhalt.txt": one "file|title" per line).
    explicit frmHilfe(const QString& ordner, QWidget* eltern = nullptr);

    // Shows the page of a topic; an unknown topic shows the start page.
    void ThemaZeigen(const QString& thema);
    // The topic shown now (the page name without ".html").
    QString Thema() const;


    // Lists the pages that contain every word of the search text (all
    // pages for an empty text).
    void Suchen(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct Seite
    {
        QString Datei;
        QString Titel;
        QString Text; // folded plain text for the search
    };
    void InhaltZeigen(const std::vector<Seite>& seiten);

    QString m_ordner;
    std::vector<Seite> m_seiten;

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QLineEdit* txtSuchen = nullptr;
    QListWidget* lstInhalt = nullptr;
    QTextBrowser* Browser = nullptr;
    QPushButton* cmdSchliessen = nullptr;
};

// Binds "Inhalt" (F1) and the F1 key in every dialog; the help window
// closes with the main window.
void HilfeAnbinden(Hauptfenster& fenster);
// The help window of the main window, opened on a topic (for tests and
// other commands); null before HilfeAnbinden.
frmHilfe* HilfeOeffnen(Hauptfenster& fenster, const QString& thema);
