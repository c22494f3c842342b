#pragma once
// "In Datenbank speichern unter": the connection to a plan store and the
// name of the new plan (the document's name to begin with). "Speichern"
// uploads the document as that plan; from then on every edit goes to the
// store and the title shows the plan's address. A name that is taken, or a
// store that cannot be reached, is told in the dialog, which stays open;
// "Abbrechen" and Escape change nothing.

#include <QDialog>
#include <QString>
#include <functional>

class Einstellungen;
class QLabel;
class QLineEdit;
class QPushButton;

class frmDatenbankSpeichern : public QDialog
{
    Q_OBJECT
public:
    // Uploads the document as the plan at the address; false with the reason in fehler.
    using Hochlader = std::function<bool(const QString& adresse, QString* fehler)>;

    frmDatenbankSpeichern(Einstellungen& einstellungen, const QString& name, Hochlader hochladen,
                          QWidget* eltern = nullptr);

    // The plan's address as typed (empty while the fields are not complete).
    QString Adresse() const;

    QLineEdit* Verbindungsfeld() const { return m_verbindung; }
    QLineEdit* Namensfeld() const { return m_name; }
    QLabel* Fehler() const { return m_fehler; }
    QPushButton* SpeichernKnopf() const { return m_speichern; }

public slots:
    void accept() override;

private:
    void Pruefen();

    Einstellungen& m_einstellungen;
    Hochlader m_hochlader;
    QLineEdit* m_verbindung = nullptr;
    QLineEdit* m_name = nullptr;
    QLabel* m_fehler = nullptr;
    QPushButton* m_speichern = nullptr;
};
