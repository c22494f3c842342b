#pragma once
// The page of a document: printer, paper and orientation, and from them the
// printable area in printer pixels and the factor between printer and screen
// pixels. The page-layout view shows exactly the printable area, printing
// draws onto it. Without an installed printer the page is a default page of
// the chosen paper (A4 unless told otherwise) at fixed margins and
// resolution, so page layout and PDF output work on any machine.

#include <QList>
#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>

class Meldungen;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

// One entry of a printer's paper list.
struct Papier
{
    QString Name;
    int16_t Nummer = 0;
    friend bool operator==(const Papier&, const Papier&) = default;
};

class clsPageSetup
{
public:
    static constexpr int16_t kHochformat = 1;
    static constexpr int16_t kQuerformat = 2;
    static constexpr int16_t kA3 = 8;
    static constexpr int16_t kA4 = 9;
    static constexpr int16_t kA5 = 11;
    static constexpr int16_t kLetter = 1;
    // Paper of the printer's own size that has no number of its own.
    static constexpr int16_t kBenutzerdefiniert = 256;

    // The default page used without a printer.
    static constexpr int kStandardAufloesung = 600; // printer pixels per inch
    static constexpr int kStandardRand = 100;       // printable margin, printer pixels (4.23 mm)
    // Page frames are kept in screen pixels of this resolution.
    static constexpr double kBildschirmDpi = 96.0;

    // Reads the first line of "Printer.txt" in the program folder and sets
    // the page up on that printer (or the default printer, or the default page).
    explicit clsPageSetup(const QString& programmordner = QString());

    const QString& PrinterDevice() const { return m_printerDevice; }
    int16_t Orientation() const { return m_orientation; }
    int16_t PaperSize() const { return m_paperSize; }
    int32_t LeftMargin() const { return m_leftMargin; }
    int32_t TopMargin() const { return m_topMargin; }
    int32_t RightMargin() const { return m_rightMargin; }
    int32_t BottomMargin() const { return m_bottomMargin; }
    double Bildschirmfaktor() const { return m_bildschirmfaktor; }

    // The setters re-apply the page when the value changes and return true
    // then. A printer name is compared without regard to case; an
    // orientation other than 1 or 2 and a paper number without a known size
    // are refused.
    bool SetPrinterDevice(const QString& name);
    bool SetOrientation(int orientation);
    bool SetPaperSize(int nummer);
    // "A3", "A4", "A5" (any case) or a paper number as text.
    bool SetPaperSize(const QString& text);

    // Margins of the printable area in millimetres. Without margins of its
    // own the page takes the printer's unprintable margins (on the default
    // page 4.23 mm); margins of its own are kept at least as wide as those
    // and leave at least kMindestDruckbereichMm printable.
    bool EigeneRaender() const { return m_eigeneRaender; }
    QMarginsF RaenderMm() const;
    // The margins the user set (as asked; RaenderMm tells what the paper allows).
    const QMarginsF& EigeneRaenderMm() const { return m_raenderMm; }
    bool SetRaender(const QMarginsF& mm);
    // Back to the printer's margins.
    bool StandardraenderSetzen();
    static constexpr double kMindestDruckbereichMm = 30.0;

    // Width of the strip by which the sheets of a poster overlap, in
    // millimetres (for gluing); 0 to 50, 10 unless set.
    static constexpr double kStandardUeberlappung = 10.0;
    double Ueberlappung() const { return m_ueberlappung; }
    bool SetUeberlappung(double mm);

    // Printer, paper, orientation, margins and overlap of another page
    // setup (a dialog's working copy). True when anything changed.
    bool Uebernehmen(const clsPageSetup& andere);

    void getPrinterSettings(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom,
                            double& bildschirmfaktor) const;

    // Whether the page runs on an installed printer (false: default page).
    bool AufDrucker() const { return m_aufDrucker; }
    // Printer resolution and paper size in printer pixels, as last applied.
    int Aufloesung() const { return m_aufloesung; }
    int32_t PapierBreite() const { return m_papierBreite; }
    int32_t PapierHoehe() const { return m_papierHoehe; }
    // Printable width and height in screen pixels (the page-layout frame at zoom 1).
    double DruckbreiteBildschirm() const { return (m_rightMargin - m_leftMargin) * m_bildschirmfaktor; }
    double DruckhoeheBildschirm() const { return (m_bottomMargin - m_topMargin) * m_bildschirmfaktor; }

    // The paper list of the current printer in the driver's order; on the
    // default page the standard papers. A printer that lists none gives the
    // message of the printer driver and an empty list.
    QList<Papier> Papierliste(Meldungen& meldungen) const;

    // Sets paper, orientation, resolution and margins of the page on a
    // printer or PDF writer, so that its printable area matches this page.
    void AufDruckerAnwenden(QPrinter& drucker) const;
    // The same on a PDF writer (PDF files are written through it).
    void AufPdfAnwenden(QPdfWriter& pdf) const;

    // Called after a setter changed the page (the document marks itself
    // changed); null for a working copy that reports nothing.
    void SetBearbeitet(std::function<void()> bearbeitet) { m_bearbeitet = std::move(bearbeitet); }

    // Installed printers by device name; the position in this list is the
    // printer's number.
    static QStringList Druckerliste();
    static bool DruckerInstalliert();
    // Position of the printer with that name (without regard to case), else
    // of the default printer; -1 without printers.
    static int getPrDevNum(const QString& name);

    // Paper number of a page size; kBenutzerdefiniert when it has none.
    static int16_t PapierNummer(QPageSize::PageSizeId id);
    // Page size of a paper number; false when the number is unknown.
    static bool PapierGroesse(int nummer, QPageSize::PageSizeId& id);

private:
    void PapierAnwenden(QPagedPaintDevice& geraet) const;
    void RaenderAnwenden(QPagedPaintDevice& geraet) const;
    static int Druckerposition(const QStringList& drucker, const QString& name);
    void Anwenden();
    void Anwenden(const QStringList& drucker);
    void StandardseiteAnwenden();
    // Paper size and the unprintable margins in printer pixels; the page's
    // own margins widen them.
    void DruckbereichSetzen(int32_t breite, int32_t hoehe, int32_t links, int32_t oben, int32_t rechts, int32_t unten);
    void Geaendert();

    QString m_printerDevice;
    int16_t m_orientation = kHochformat;
    int16_t m_paperSize = kA4;
    int32_t m_leftMargin = 0;
    int32_t m_topMargin = 0;
    int32_t m_rightMargin = 0;
    int32_t m_bottomMargin = 0;
    double m_bildschirmfaktor = 1.0;
    bool m_aufDrucker = false;
    int m_aufloesung = kStandardAufloesung;
    int32_t m_papierBreite = 0;
    int32_t m_papierHoehe = 0;
    bool m_eigeneRaender = false;
    QMarginsF m_raenderMm;
    double m_ueberlappung = kStandardUeberlappung;
    std::function<void()> m_bearbeitet;
};
