#pragma once
// A small modal list: the addresses behind "Weitere Mailadressen..." and
// "Weitere URL...". OK is enabled only while an entry is selected; a double
// click confirms.

#include <QDialog>

class QListWidget;
class QPushButton;

class frmListe : public QDialog
{
    Q_OBJECT
public:
    frmListe(QWidget* eltern, const QString& titel, const QStringList& eintraege);
    QString Auswahl() const;
    QListWidget* Liste() const { return m_liste; }

    // Shows the dialog; the chosen entry or "" when cancelled.
    static QString Auswaehlen(QWidget* eltern, const QString& titel, const QStringList& eintraege);

private:
    QListWidget* m_liste;
    QPushButton* m_ok;
};
