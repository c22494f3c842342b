#pragma once
// "Varianten vergleichen": two territory plans side by side. "Vorher" is a
// variant of the document, "Nachher" another variant, the plan of a
// document file or the plan as last saved. Two map views show the same
// section (panning or zooming one moves the other), each coloured by its
// own plan; every area whose postal code changes its territory is outlined
// in the colour of its new territory on both. Below them the table of
// changes per territory (or unit of a level) with the postal codes gained
// and lost, and a summary line. The comparison follows every edit of the
// current variant while the window is open.
//
// How the plans are drawn: the current variant is the live document. Any
// other plan is drawn from a copy of the document made once per choice
// (its file text read into a document of its own) whose current plan is
// that plan: switching the copy's variant, or reading the file into it. The
// program's map drawing then draws it unchanged, and the live document is
// never touched. Both views share one section of their own (a map view
// value the window keeps), so they cannot drift apart.

#include "document/clsKarte.h"
#include "render/Ausgleichsvorschau.h"
#include "territories/Variantenvergleich.h"

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <memory>

class Hauptfenster;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class clsDokument;
class frmVariantenvergleich;

// One of the two map views of the window. It keeps the map as drawn (the
// plan's picture) apart from the marks over it, so that choosing a
// territory or an edit of the other plan only puts the marks on again, and
// an edit of its own plan draws only the part of the map it changed.
class Vergleichsbild : public QWidget
{
    Q_OBJECT
public:
    Vergleichsbild(frmVariantenvergleich& fenster, int seite, QWidget* eltern);
    // The picture as last drawn (drawn now when it is out of date).
    const QImage& Bild();
    // The whole map again (section or plan changed).
    void Veraltet();
    // Only this part of the map (surface pixels) again.
    void TeilVeraltet(const QRect& teil);
    // Only the marks again.
    void MarkenVeraltet();
    int Seite() const { return m_seite; }
    // How often the whole map and how often a part of it was drawn.
    int GanzGezeichnet() const { return m_ganz; }
    int TeilGezeichnet() const { return m_teilweise; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    frmVariantenvergleich& m_fenster;
    int m_seite;
    QImage m_grund; // the map without the marks
    QImage m_bild;  // with them
    bool m_veraltet = true;
    QRect m_teil;
    bool m_markenVeraltet = true;
    int m_ganz = 0;
    int m_teilweise = 0;
    bool m_ziehen = false;
    QPoint m_letzter;
};

class frmVariantenvergleich : public QDialog
{
    Q_OBJECT
public:
    // The plan sources besides the variants (numbers 1..n).
    static constexpr int kGespeichert = -1; // the document's file as last saved
    static constexpr int kDatei = -2;       // a document file chosen by the user
    static constexpr int kAndereDatei = -3; // another file than the one shown: asks again

    explicit frmVariantenvergleich(Hauptfenster& fenster);
    ~frmVariantenvergleich() override;

    // ---- what the user chooses (tests drive these)
    // Variant numbers; for "Nachher" also kGespeichert or kDatei (which asks for the file).
    bool PlaeneWaehlen(int vorher, int nachher);
    int Vorher() const { return m_quelle[0]; }
    int Nachher() const { return m_quelle[1]; }
    void EbeneWaehlen(int index);
    // The territory (unit) of this number selected in the table and outlined on both maps.
    void GebietWaehlen(int nr);
    int GewaehltesGebiet() const { return m_gewaehlt; }

    // ---- what the window shows
    const Variantenvergleich& Ergebnis() const { return m_rechner.Ergebnis(); }
    const clsVariantenvergleich& Rechner() const { return m_rechner; }
    int Ebenenindex() const { return m_ebene; }
    QTreeWidget* Tabelle() const { return m_tabelle; }
    QLabel* Zusammenfassung() const { return m_summe; }
    QComboBox* VorherAuswahl() const { return m_cboVorher; }
    QComboBox* NachherAuswahl() const { return m_cboNachher; }
    QComboBox* EbenenAuswahl() const { return m_cboEbene; }
    QLineEdit* Filter() const { return m_filter; }
    QPushButton* UebernehmenKnopf() const { return m_uebernehmen; }
    QPushButton* BerichtKnopf() const { return m_bericht; }
    QPushButton* SchliessenKnopf() const { return m_schliessen; }
    Vergleichsbild* Bild(int seite) const { return m_bilder[seite]; }
    // The shared section of both views.
    const clsKarte& Ansicht() const { return m_ansicht; }
    // The document a side is drawn from (the live one or its copy).
    const clsDokument* Planquelle(int seite) const;
    // How many times the table was filled (the live update refills it once per edit).
    int Tabellenaufbauten() const { return m_aufbauten; }

    // "Variante übernehmen": the "Nachher" variant becomes the current one's plan.
    void Uebernehmen();
    // "Bericht speichern...": asks for the file (".pdf" or ".csv") and writes the report.
    void BerichtSpeichern();
    // Writes the report to this file; false with a message.
    bool BerichtSchreiben(const QString& datei);

    // ---- for the views
    // The map of a side into bild (its size), only the part teil when it is not empty.
    void SeiteZeichnen(int seite, QImage& bild, const QRect& teil = QRect());
    void MarkenZeichnen(int seite, QImage& bild);
    void Verschieben(double dx, double dy);
    void Zoomen(double px, double py, double faktor);
    void AlleNeuzeichnen();

private:
    struct Seite
    {
        std::unique_ptr<clsDokument> Kopie;
        const clsDokument* Dok = nullptr;
        QString Name;
    };
    bool SeiteAufbauen(int seite, int quelle);
    void QuellenFuellen();
    void Berechnen(bool vollstaendig);
    // nachgefuehrt: after an edit, only the rows that changed are written.
    void TabelleFuellen(bool nachgefuehrt = false);
    void ZeileSchreiben(QTreeWidgetItem* item, const Ebenenvergleich& e, const Vergleichszeile& z);
    void MarkenSetzen();
    void Filtern();
    void SpaltenAnpassen();
    void Geaendert(const struct Aenderung& was);
    void KnoepfeAktualisieren();
    Planbezug Plan(int seite) const;

    Hauptfenster& m_f;
    clsDokument* m_dok;
    int m_hoerer = 0;
    bool m_dokWeg = false; // the active document was replaced
    Seite m_seiten[2];
    int m_quelle[2] = {0, 0};
    QString m_datei; // the file of kDatei
    clsKarte m_ansicht;
    clsVariantenvergleich m_rechner;
    Ausgleichsvorschau m_marken;
    Ausgleichsvorschau m_auswahl;
    int m_ebene = 0;
    Ebenenvergleich m_gezeigt; // what the table shows
    int m_gewaehlt = 0;
    int m_aufbauten = 0;
    bool m_fuellen = false;

    QComboBox* m_cboVorher = nullptr;
    QComboBox* m_cboNachher = nullptr;
    QComboBox* m_cboEbene = nullptr;
    QLabel* m_lblEbene = nullptr;
    QLineEdit* m_filter = nullptr;
    Vergleichsbild* m_bilder[2] = {nullptr, nullptr};
    QTreeWidget* m_tabelle = nullptr;
    QLabel* m_summe = nullptr;
    QPushButton* m_bericht = nullptr;
    QPushButton* m_uebernehmen = nullptr;
    QPushButton* m_schliessen = nullptr;
};

// Opens the window (or brings the open one forward); null without a document.
frmVariantenvergleich* VariantenvergleichZeigen(Hauptfenster& fenster);
