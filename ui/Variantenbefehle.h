#pragma once
// The commands of the plan variants in the Vertrieb menu: "Variante
// anlegen...", "Variante wechseln" (a submenu of the variants, the current
// one ticked), "Variante umbenennen...", "Variante löschen" and "Varianten
// vergleichen...". Each change is one operation of the document and so one
// step of the undo history.

#include <QDialog>
#include <QString>

class Hauptfenster;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class clsVarianten;

// "Variante anlegen": the name of the new variant and whether it starts as
// a copy of the current one or empty. "OK" stays disabled while the name
// is empty or another variant has it; the reason stands below the name.
class frmVarianteAnlegen : public QDialog
{
    Q_OBJECT
public:
    frmVarianteAnlegen(const clsVarianten& varianten, QWidget* eltern = nullptr);

    QString Name() const;
    bool Leer() const;
    QLineEdit* Namensfeld() const { return m_name; }
    QRadioButton* KopieKnopf() const { return m_kopie; }
    QRadioButton* LeerKnopf() const { return m_leer; }
    QPushButton* OkKnopf() const { return m_ok; }
    QLabel* Hinweis() const { return m_hinweis; }

private:
    void Pruefen();

    const clsVarianten& m_varianten;
    QLineEdit* m_name = nullptr;
    QRadioButton* m_kopie = nullptr;
    QRadioButton* m_leer = nullptr;
    QLabel* m_hinweis = nullptr;
    QPushButton* m_ok = nullptr;
};

void VariantenbefehleAnbinden(Hauptfenster& fenster);

// Registers the PDF writer of the realignment report for the command line's
// "/V" (application/Befehlszeilenausgabe.h); the program calls it at start.
void VergleichsberichtAnmelden();
