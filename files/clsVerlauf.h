#pragma once
// The undo history of one document. Every edit the document reports
// (clsDokument::Bearbeitet) opens a step; all reports until control returns
// to the event loop (or until the history is next asked) belong to that one
// step, named by its last report that gives a name (the command's own,
// after those of the setters it used). A step keeps the document's file text
// from before it, part by part as the difference to the text after it, so
// that undo and redo put back exactly the earlier state through the document
// reader; only the parts that differ are read again.
//
// Opening and saving report no edit and so are no steps. At most
// Options().VerlaufSchritte steps and VerlaufMB megabytes are kept; the
// oldest go first.

#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "territories/GebieteBearbeiten.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A history that another party keeps: a document on a shared plan sends
// every step to the plan store, which may refuse it (a territory held by
// another planner), and its undo takes back its own edits as new edits.
class Verlaufsabgleich
{
public:
    virtual ~Verlaufsabgleich() = default;
    // A closed step from alt to neu with the kinds its reports gave. False
    // refuses it: the document goes back to alt.
    virtual bool Schritt(const QString& name, const std::vector<Aenderungsart>& arten, const DokumentTextteile& alt,
                         const DokumentTextteile& neu) = 0;
    virtual QStringList RueckgaengigNamen() const = 0;
    virtual QStringList WiederholenNamen() const = 0;
    // One step back or forward from the present text: the text to go to
    // and the step's name, or nullopt.
    virtual std::optional<std::pair<DokumentTextteile, QString>> Rueckgaengig(const DokumentTextteile& jetzt) = 0;
    virtual std::optional<std::pair<DokumentTextteile, QString>> Wiederholen(const DokumentTextteile& jetzt) = 0;
};

class clsVerlauf : public QObject, public Dokumentbeigabe
{
    Q_OBJECT
public:
    // Takes the document's present state as the start; the document must outlive it.
    explicit clsVerlauf(clsDokument& dokument);
    ~clsVerlauf() override;

    // The history of the document, made and attached on first use.
    static clsVerlauf& Von(clsDokument& dokument);

    // Closes an open step (the reports since the last call): the document
    // text is taken; a step that changed nothing is dropped.
    void Abschliessen();

    bool KannRueckgaengig();
    bool KannWiederholen();
    // Names of the steps, oldest first: Rueckgaengig names the steps that
    // can be undone (the last is undone next), Wiederholen those that can be
    // redone (the first is redone next).
    QStringList RueckgaengigNamen();
    QStringList WiederholenNamen();

    // One step back or forward; false when there is none or the text could
    // not be read (the history is then as before). The document is marked
    // changed afterwards.
    bool Rueckgaengig();
    bool Wiederholen();
    // Goes to the state after `schritte` steps of the undo list (0: the start).
    bool GeheZu(int schritte);
    // What the last step back or forward changed on the map: the territories
    // and the box to draw again (none when only the range list changed), or
    // Alles for the whole picture.
    const Zuordnungsaenderung& LetzteAenderung() const { return m_aenderung; }

    // Forgets every step; the present state becomes the start.
    void Leeren();

    // Hands the steps to another party (nullptr: back to this history);
    // the steps kept so far are forgotten.
    void AbgleichSetzen(std::unique_ptr<Verlaufsabgleich> abgleich);
    Verlaufsabgleich* Abgleich() const { return m_abgleich.get(); }
    // Puts the document into the state of `neu` (only the parts that differ
    // are read) without a step of its own, reported under `name`; false
    // with a message when it cannot be read (the document then stays).
    bool Uebernehmen(const DokumentTextteile& neu, const QString& name);

    // Bytes held by the steps and the present text.
    size_t Speicher() const;
    // The document text of the present state (after Abschliessen).
    QByteArray AktuellerText() const { return m_aktuell.Ganz(); }
    const DokumentTextteile& AktuelleTeile()
    {
        Abschliessen();
        return m_aktuell;
    }

signals:
    // The lists of steps changed.
    void Geaendert();

private:
    // The difference of one part: the other state's part =
    // present[0, Anfang) + Mitte + present[size - Ende, size).
    struct Teilunterschied
    {
        int Teil = 0;
        qsizetype Anfang = 0;
        qsizetype Ende = 0;
        QByteArray Mitte; // compressed when Gepackt
        bool Gepackt = false;
    };
    struct Schritt
    {
        QString Name;
        std::vector<Teilunterschied> Teile;
        size_t Bytes() const;
    };
    // The step that turns `neu` back into `alt`; no parts when they are equal.
    static Schritt Unterschied(const QString& name, const DokumentTextteile& neu, const DokumentTextteile& alt);
    static DokumentTextteile Anwenden(const Schritt& s, const DokumentTextteile& text);
    bool Gehen(std::deque<Schritt>& von, std::deque<Schritt>& nach);
    void Begrenzen();
    void Gemeldet(const Aenderung& was);
    bool Lesen(const DokumentTextteile& ziel, const DokumentTextteile& von);

    clsDokument& m_dok;
    int m_meldung = 0;
    Textteilspeicher m_speicher;
    DokumentTextteile m_aktuell;
    bool m_offen = false;
    bool m_wiederherstellen = false;
    QString m_offenerName;
    Zuordnungsaenderung m_aenderung{{}, {}, true};
    std::deque<Schritt> m_rueckgaengig;
    std::deque<Schritt> m_wiederholen;
    std::vector<Aenderungsart> m_offeneArten;
    std::unique_ptr<Verlaufsabgleich> m_abgleich;
};
