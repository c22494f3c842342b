#pragma once
// "Info über ...": title, version, legal and company lines, and the links
// to the web site and the support address. At the start it serves as the
// start screen and closes itself after two seconds.

#include <QDialog>

class QLabel;
class Hauptfenster;

// The program's web site and support address.
QString Homepage();
QString Supportadresse();

class frmInfo : public QDialog
{
    Q_OBJECT
public:
    explicit frmInfo(QWidget* eltern = nullptr);

    // Closes the window after ms milliseconds (the start screen).
    void SchliessenNach(int ms);

signals:
    // The user followed the mail or web link.
    void VerweisGewaehlt(const QString& ziel);

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QLabel* lblVersion = nullptr;
    QLabel* lblMail = nullptr;
    QLabel* lblWeb = nullptr;
};

// Binds "In&fo", "&Homepage anwählen..." and "&Mail schreiben..."; the
// addresses open through the main window's safe opener.
void InfoAnbinden(Hauptfenster& fenster);
// The start screen over the main window; it does not hold up the start.
void StartbildZeigen(Hauptfenster& fenster);
