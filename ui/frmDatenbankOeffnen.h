#pragma once
// "Aus Datenbank öffnen": the connection to a plan store (server and
// database), "Verbinden" lists its plans with who created them, how many
// edits they have and who is working on them now; "Öffnen" or a double
// click opens the chosen plan. What goes wrong (no server, a database not
// set up for Mapora, a role without rights) stands in the dialog, which
// stays open; "Abbrechen" and Escape change nothing.

#include <QDialog>
#include <QString>
#include <functional>

class Einstellungen;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmDatenbankOeffnen : public QDialog
{
    Q_OBJECT
public:
    // Opens the plan at the address as the window's document; false with the
    // reason in fehler.
    using Oeffner = std::function<bool(const QString& adresse, QString* fehler)>;

    frmDatenbankOeffnen(Einstellungen& einstellungen, const QString& wer, Oeffner oeffnen, QWidget* eltern = nullptr);

    // Lists the plans of the connection; false with the reason shown.
    bool Verbinden();
    // The address of the chosen plan (empty: none chosen).
    QString Adresse() const;

    QLineEdit* Verbindungsfeld() const { return m_verbindung; }
    QPushButton* VerbindenKnopf() const { return m_verbinden; }
    QTreeWidget* Planliste() const { return m_plaene; }
    QLabel* Fehler() const { return m_fehler; }
    QPushButton* OeffnenKnopf() const { return m_oeffnen; }

public slots:
    void accept() override;

private:
    void Auswahlgeaendert();

    Einstellungen& m_einstellungen;
    QString m_wer;
    Oeffner m_oeffner;
    QString m_gelistet;   // the connection whose plans the list shows
    QString m_vorgemerkt; // a plan named in the typed connection, chosen when listed
    QLineEdit* m_verbindung = nullptr;
    QPushButton* m_verbinden = nullptr;
    QTreeWidget* m_plaene = nullptr;
    QLabel* m_fehler = nullptr;
    QPushButton* m_oeffnen = nullptr;
};
