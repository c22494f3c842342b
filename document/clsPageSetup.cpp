/*
 * Keeps a document's page in step with the printing system. The constructor, the setters for
 * printer, orientation, paper and margins, and Uebernehmen end in Anwenden (the latter ones
 * through Geaendert). Anwenden asks the printing system for the named printer, else the default
 * one, and reads back what the driver accepted; when no printer is listed it uses a fixed default
 * page instead. Both paths end in DruckbereichSetzen, which stores the paper and printable-area
 * edges in printer pixels. AufDruckerAnwenden and AufPdfAnwenden later push these values onto a
 * printer or PDF writer as millimetre margins.
 */
#include "document/clsPageSetup.h"

#include "core/Meldungen.h"
#include "core/Textcodec.h"
#include "core/Zahlen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// Paper numbers of the printing system and the page sizes they stand for.
constexpr std::array<std::pair<int16_t, QPageSize::PageSizeId>, 60> kPapiere = {{
    {1, QPageSize::Letter},
    {2, QPageSize::LetterSmall},
    {3, QPageSize::Tabloid},
    {4, QPageSize::Ledger},
    {5, QPageSize::Legal},
    {6, QPageSize::Statement},
    {7, QPageSize::Executive},
    {8, QPageSize::A3},
    {9, QPageSize::A4},
    {10, QPageSize::A4Small},
    {11, QPageSize::A5},
    {12, QPageSize::JisB4},
    {13, QPageSize::JisB5},
    {15, QPageSize::Quarto},
    {16, QPageSize::Imperial10x14},
    {18, QPageSize::Note},
    {19, QPageSize::Envelope9},
    {20, QPageSize::Envelope10},
    {21, QPageSize::Envelope11},
    {22, QPageSize::Envelope12},
    {23, QPageSize::Envelope14},
    {24, QPageSize::AnsiC},
    {25, QPageSize::AnsiD},
    {26, QPageSize::AnsiE},
    {27, QPageSize::EnvelopeDL},
    {28, QPageSize::EnvelopeC5},
    {29, QPageSize::EnvelopeC3},
    {30, QPageSize::EnvelopeC4},
    {31, QPageSize::EnvelopeC6},
    {32, QPageSize::EnvelopeC65},
    {33, QPageSize::EnvelopeB4},
    {34, QPageSize::EnvelopeB5},
    {35, QPageSize::EnvelopeB6},
    {36, QPageSize::EnvelopeItalian},
    {37, QPageSize::EnvelopeMonarch},
    {38, QPageSize::EnvelopePersonal},
    {39, QPageSize::FanFoldUS},
    {40, QPageSize::FanFoldGerman},
    {41, QPageSize::FanFoldGermanLegal},
    {42, QPageSize::B4},
    {43, QPageSize::Postcard},
    {44, QPageSize::Imperial9x11},
    {45, QPageSize::Imperial10x11},
    {46, QPageSize::Imperial15x11},
    {47, QPageSize::EnvelopeInvite},
    {50, QPageSize::LetterExtra},
    {51, QPageSize::LegalExtra},
    {52, QPageSize::TabloidExtra},
    {53, QPageSize::A4Extra},
    {57, QPageSize::SuperA},
    {58, QPageSize::SuperB},
    {59, QPageSize::LetterPlus},
    {60, QPageSize::A4Plus},
    {63, QPageSize::A3Extra},
    {64, QPageSize::A5Extra},
    {65, QPageSize::B5Extra},
    {66, QPageSize::A2},
    {69, QPageSize::DoublePostcard},
    {70, QPageSize::A6},
    {88, QPageSize::JisB6},
}};

// The papers offered on the default page (no printer installed).
constexpr std::array<int16_t, 8> kStandardpapiere = {8, 9, 11, 70, 1, 5, 3, 7};

// QPrinter and the printer plugins need the application object.
bool DrucksystemBereit()
{
    return QCoreApplication::instance() != nullptr;
}

QString ErsteDateizeile(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // An unreadable file gives an empty name. Otherwise only a bounded first line is read, its
    // bytes go through AusWindows1252, and trimming drops the line break.
    return AusWindows1252(f.readLine(1024)).trimmed();
}

}

clsPageSetup::clsPageSetup(const QString& programmordner)
{
    QString name;
    if (!programmordner.isEmpty())
        name = ErsteDateizeile(QDir(programmordner).filePath(QStringLiteral("Printer.txt")));
    // The name is kept before any lookup, so it stays on a default page when no printer matches.
    m_printerDevice = name;
    // The printing system is asked once: each question costs a round trip.
    const QStringList drucker = Druckerliste();
    // An empty name matches no listed printer, so the page lands on the default printer, or on
    // position 0 when that is not listed.
    const int nr = Druckerposition(drucker, name);
    if (nr >= 0 && nr < drucker.size()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(drucker[nr]);
        if (!info.isNull()) {
            m_printerDevice = info.printerName();
            QPrinter p(info, QPrinter::HighResolution);
            m_orientation = p.pageLayout().orientation() == QPageLayout::Landscape ? kQuerformat : kHochformat;
            // A driver size without a number of its own leaves the initial A4.
            const int16_t papier = PapierNummer(info.defaultPageSize().id());
            if (papier != kBenutzerdefiniert)
                m_paperSize = papier;
        }
    }
    // Passing the list fetched above spares Anwenden a second query.
    Anwenden(drucker);
}

QStringList clsPageSetup::Druckerliste()
{
    // Without an application object the list is empty, so each lookup gives -1 and Anwenden falls
    // back to the default page.
    if (!DrucksystemBereit())
        return {};
    return QPrinterInfo::availablePrinterNames();
}

bool clsPageSetup::DruckerInstalliert()
{
    return !Druckerliste().isEmpty();
}

int clsPageSetup::getPrDevNum(const QString& name)
{
    return Druckerposition(Druckerliste(), name);
}

// With the list {"PDF", "Laser"}, "laser" gives 1. "Other" gives the default printer's position,
// or 0 when the default printer is not listed.
int clsPageSetup::Druckerposition(const QStringList& drucker, const QString& name)
{
    if (drucker.isEmpty())
        return -1;
    for (int i = 0; i < drucker.size(); ++i) {
        if (drucker[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    // indexOf gives -1 for an empty or unlisted default name.
    const int standard = static_cast<int>(drucker.indexOf(QPrinterInfo::defaultPrinterName()));
    return standard < 0 ? 0 : standard;
}

int16_t clsPageSetup::PapierNummer(QPageSize::PageSizeId id)
{
    // Linear search; the first table entry with that size wins.
    for (const auto& [nummer, groesse] : kPapiere) {
        if (groesse == id)
            return nummer;
    }
    return kBenutzerdefiniert;
}

// On false, id is left untouched.
bool clsPageSetup::PapierGroesse(int nummer, QPageSize::PageSizeId& id)
{
    for (const auto& [n, groesse] : kPapiere) {
        if (n == nummer) {
            id = groesse;
            return true;
        }
    }
    return false;
}

void clsPageSetup::Geaendert()
{
    // The page is re-applied before the callback, so the callback already sees the new margins.
    Anwenden();
    if (m_bearbeitet)
        m_bearbeitet();
}

bool clsPageSetup::SetPrinterDevice(const QString& name)
{
    // A name differing only in case counts as no change, so its spelling is not stored.
    if (name.compare(m_printerDevice, Qt::CaseInsensitive) == 0)
        return false;
    // Anwenden may overwrite this with the driver's own name, or with the default printer's name
    // when nothing matches.
    m_printerDevice = name;
    Geaendert();
    return true;
}

bool clsPageSetup::SetOrientation(int orientation)
{
    if ((orientation != kHochformat && orientation != kQuerformat) || orientation == m_orientation)
        return false;
    m_orientation = static_cast<int16_t>(orientation);
    Geaendert();
    return true;
}

bool clsPageSetup::SetPaperSize(int nummer)
{
    QPageSize::PageSizeId id;
    // Numbers without a size in kPapiere, such as kBenutzerdefiniert (256), are refused. Anwenden
    // may still replace a stored number with what the driver reads back.
    if (nummer == m_paperSize || !PapierGroesse(nummer, id))
        return false;
    m_paperSize = static_cast<int16_t>(nummer);
    Geaendert();
    return true;
}

bool clsPageSetup::SetPaperSize(const QString& text)
{
    // " a4" becomes "A4" and gives kA4 (9). Any other text goes through NumWertInt, and a result
    // that is no known number is refused by the numeric overload.
    const QString t = text.trimmed().toUpper();
    if (t == QLatin1String("A3"))
        return SetPaperSize(kA3);
    if (t == QLatin1String("A4"))
        return SetPaperSize(kA4);
    if (t == QLatin1String("A5"))
        return SetPaperSize(kA5);
    return SetPaperSize(NumWertInt(t));
}

void clsPageSetup::getPrinterSettings(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom,
                                      double& bildschirmfaktor) const
{
    left = m_leftMargin;
    top = m_topMargin;
    right = m_rightMargin;
    bottom = m_bottomMargin;
    bildschirmfaktor = m_bildschirmfaktor;
}

void clsPageSetup::Anwenden()
{
    Anwenden(Druckerliste());
}

void clsPageSetup::Anwenden(const QStringList& drucker)
{
    m_bildschirmfaktor = 1.0;
    const int nr = Druckerposition(drucker, m_printerDevice);
    if (nr < 0 || nr >= drucker.size()) {
        StandardseiteAnwenden();
        return;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(drucker[nr]);
    if (info.isNull()) {
        StandardseiteAnwenden();
        return;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return;
    // The asked orientation and paper go to the printer first and are read back from its layout
    // below. An unknown paper number leaves the printer's own size.
    printer.setPageOrientation(m_orientation == kQuerformat ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPageSize::PageSizeId id;
    if (PapierGroesse(m_paperSize, id))
        printer.setPageSize(QPageSize(id)); // a driver may refuse it; read back below
    const int dpi = printer.resolution();
    if (dpi <= 0)
        return;
    // At 600 dpi the factor is 96/600 = 0.16, so a printable width of 4800 printer pixels shows as
    // 768 screen pixels.
    m_bildschirmfaktor = kBildschirmDpi / dpi;

    // The driver's spelling replaces a case-insensitive match or a fallback name.
    m_printerDevice = printer.printerName();
    QPageLayout layout = printer.pageLayout();
    m_orientation = layout.orientation() == QPageLayout::Landscape ? kQuerformat : kHochformat;
    const int16_t papier = PapierNummer(layout.pageSize().id());
    if (papier != kBenutzerdefiniert)
        m_paperSize = papier;
    // The printable area is the paper less the printer's unprintable margins.
    layout.setMargins(layout.minimumMargins());
    // Both rectangles are in printer pixels at the printer's resolution.
    const QRect papierRechteck = layout.fullRectPixels(dpi);
    const QRect druckbereich = layout.paintRectPixels(dpi);
    m_aufloesung = dpi;
    m_aufDrucker = true;
    // The right and bottom arguments are widths of unprintable strips. QRect::right() is left +
    // width - 1, hence the -1: on paper 4960 wide with a paint rectangle at 100 and 4760 wide,
    // right() is 4859 and the strip is 100.
    DruckbereichSetzen(papierRechteck.width(), papierRechteck.height(), druckbereich.left(), druckbereich.top(),
                       papierRechteck.width() - druckbereich.right() - 1,
                       papierRechteck.height() - druckbereich.bottom() - 1);
}

// The arguments are the paper size and the widths of the four unprintable strips. The stored left
// and top margins are distances from the paper edge; the stored right and bottom ones are the
// coordinates of the printable area's far edges.
void clsPageSetup::DruckbereichSetzen(int32_t breite, int32_t hoehe, int32_t links, int32_t oben, int32_t rechts,
                                      int32_t unten)
{
    m_papierBreite = breite;
    m_papierHoehe = hoehe;
    if (m_eigeneRaender) {
        const double pxProMm = m_aufloesung / 25.4;
        // Margins of the page's own are never narrower than the printer's strips; at 600 dpi one
        // millimetre is about 23.6 pixels.
        links = std::max(links, RundenInt(m_raenderMm.left() * pxProMm));
        oben = std::max(oben, RundenInt(m_raenderMm.top() * pxProMm));
        rechts = std::max(rechts, RundenInt(m_raenderMm.right() * pxProMm));
        unten = std::max(unten, RundenInt(m_raenderMm.bottom() * pxProMm));
        // Margins that leave too little of this paper are cut down alike.
        const int32_t mindest = RundenInt(kMindestDruckbereichMm * pxProMm);
        // Both margins of one axis shrink by the same factor, until together they leave at least
        // the minimum. Example: width 4960, both margins 2400, minimum 709 (30 mm at 600 dpi).
        // Then zuviel = 549 and anteil = 1 - 549/4800 = 0.885625, so both become 2125 and 710
        // pixels stay printable.
        auto kuerzen = [mindest](int32_t ganz, int32_t& a, int32_t& b) {
            const int32_t zuviel = a + b + mindest - ganz;
            // Nothing is cut when everything fits or when both margins are zero; the latter also
            // keeps the division below from dividing by zero.
            if (zuviel <= 0 || a + b <= 0)
                return;
            // When the excess is larger than both margins together, the factor stops at 0 and both
            // margins become 0.
            const double anteil = std::max(0.0, 1.0 - static_cast<double>(zuviel) / (a + b));
            a = static_cast<int32_t>(a * anteil);
            b = static_cast<int32_t>(b * anteil);
        };
        kuerzen(breite, links, rechts);
        kuerzen(hoehe, oben, unten);
    }
    m_leftMargin = links;
    m_topMargin = oben;
    // These are stored as edge coordinates: paper 4960 wide with a 100-pixel right strip gives
    // 4860.
    m_rightMargin = breite - rechts;
    m_bottomMargin = hoehe - unten;
}

QMarginsF clsPageSetup::RaenderMm() const
{
    // Guarding against a resolution of 0 keeps the division finite. At 600 dpi a margin of 100
    // pixels is 4.23 mm.
    const double mmProPx = 25.4 / std::max(m_aufloesung, 1);
    return {m_leftMargin * mmProPx, m_topMargin * mmProPx, (m_papierBreite - m_rightMargin) * mmProPx,
            (m_papierHoehe - m_bottomMargin) * mmProPx};
}

bool clsPageSetup::SetRaender(const QMarginsF& mm)
{
    // Each side is limited to 0..200 mm, so -5 gives 0 and 250 gives 200.
    const QMarginsF neu(std::clamp(mm.left(), 0.0, 200.0), std::clamp(mm.top(), 0.0, 200.0),
                        std::clamp(mm.right(), 0.0, 200.0), std::clamp(mm.bottom(), 0.0, 200.0));
    // Moving from printer margins to margins of its own counts as a change even when the values
    // are equal.
    if (m_eigeneRaender && neu == m_raenderMm)
        return false;
    m_eigeneRaender = true;
    m_raenderMm = neu;
    Geaendert();
    return true;
}

bool clsPageSetup::StandardraenderSetzen()
{
    if (!m_eigeneRaender)
        return false;
    m_eigeneRaender = false;
    // EigeneRaenderMm then reads zero margins.
    m_raenderMm = QMarginsF();
    Geaendert();
    return true;
}

bool clsPageSetup::SetUeberlappung(double mm)
{
    // The overlap does not enter DruckbereichSetzen, so only the callback is called and the page
    // is not re-applied.
    const double neu = std::clamp(mm, 0.0, 50.0);
    if (neu == m_ueberlappung)
        return false;
    m_ueberlappung = neu;
    if (m_bearbeitet)
        m_bearbeitet();
    return true;
}

// Fields are copied without the setters' checks, and the page is re-applied once at the end. A
// printer name differing only in case is not copied, and the margin flag and values are copied
// together.
bool clsPageSetup::Uebernehmen(const clsPageSetup& andere)
{
    bool geaendert = false;
    if (andere.m_printerDevice.compare(m_printerDevice, Qt::CaseInsensitive) != 0) {
        m_printerDevice = andere.m_printerDevice;
        geaendert = true;
    }
    if (andere.m_orientation != m_orientation) {
        m_orientation = andere.m_orientation;
        geaendert = true;
    }
    if (andere.m_paperSize != m_paperSize) {
        m_paperSize = andere.m_paperSize;
        geaendert = true;
    }
    if (andere.m_eigeneRaender != m_eigeneRaender || andere.m_raenderMm != m_raenderMm) {
        m_eigeneRaender = andere.m_eigeneRaender;
        m_raenderMm = andere.m_raenderMm;
        geaendert = true;
    }
    if (andere.m_ueberlappung != m_ueberlappung) {
        m_ueberlappung = andere.m_ueberlappung;
        geaendert = true;
    }
    if (geaendert)
        Geaendert();
    return geaendert;
}

void clsPageSetup::StandardseiteAnwenden()
{
    // The printer name stays: a document from a machine with that printer
    // keeps it when saved here.
    QPageSize::PageSizeId id;
    // A paper number without a known size falls back to A4.
    if (!PapierGroesse(m_paperSize, id)) {
        m_paperSize = kA4;
        id = QPageSize::A4;
    }
    // The size in whole points, as the PDF writer makes the page.
    const QSize pixel = QPageSize(id).sizePixels(kStandardAufloesung);
    int32_t breite = pixel.width();
    int32_t hoehe = pixel.height();
    // Landscape swaps width and height.
    if (m_orientation == kQuerformat)
        std::swap(breite, hoehe);
    m_aufDrucker = false;
    m_aufloesung = kStandardAufloesung;
    DruckbereichSetzen(breite, hoehe, kStandardRand, kStandardRand, kStandardRand, kStandardRand);
    // At 600 dpi the factor is 96/600 = 0.16.
    m_bildschirmfaktor = kBildschirmDpi / kStandardAufloesung;
}

QList<Papier> clsPageSetup::Papierliste(Meldungen& meldungen) const
{
    QList<Papier> liste;
    if (!m_aufDrucker) {
        for (const int16_t nummer : kStandardpapiere) {
            QPageSize::PageSizeId id;
            // Each number in kStandardpapiere is in kPapiere, so the ignored result is always true
            // here.
            PapierGroesse(nummer, id);
            liste.append({QPageSize::name(id), nummer});
        }
        return liste;
    }
    // The lookup uses the stored name, which Anwenden set to the driver's own spelling.
    const QPrinterInfo info = QPrinterInfo::printerInfo(m_printerDevice);
    const QList<QPageSize> groessen = info.isNull() ? QList<QPageSize>() : info.supportedPageSizes();
    if (groessen.isEmpty()) {
        meldungen.Zeigen(
            QCoreApplication::translate("clsPageSetup", "Fehler! Vermutlich unterstüzt der Druckertreiber ")
                + QCoreApplication::translate("clsPageSetup", "diese Funktion nicht!"),
            QString(), MeldungKnoepfe::Ok, MeldungSymbol::Fehler);
        return liste;
    }
    for (const QPageSize& g : groessen)
        liste.append({g.name(), PapierNummer(g.id())});
    return liste;
}

void clsPageSetup::PapierAnwenden(QPagedPaintDevice& geraet) const
{
    QPageSize::PageSizeId id;
    // An unknown paper number leaves the device's size as it was.
    if (PapierGroesse(m_paperSize, id))
        geraet.setPageSize(QPageSize(id));
    geraet.setPageOrientation(m_orientation == kQuerformat ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void clsPageSetup::RaenderAnwenden(QPagedPaintDevice& geraet) const
{
    const double mmProPixel = 25.4 / m_aufloesung;
    // The far margins are paper size minus edge coordinate: 4960 - 4860 = 100 pixels, which is
    // 4.23 mm at 600 dpi.
    geraet.setPageMargins(QMarginsF(m_leftMargin * mmProPixel, m_topMargin * mmProPixel,
                                    (m_papierBreite - m_rightMargin) * mmProPixel,
                                    (m_papierHoehe - m_bottomMargin) * mmProPixel),
                          QPageLayout::Millimeter);
}

void clsPageSetup::AufDruckerAnwenden(QPrinter& drucker) const
{
    PapierAnwenden(drucker);
    // Only PDF output is given the page's resolution; a physical printer keeps its own.
    if (drucker.outputFormat() == QPrinter::PdfFormat)
        drucker.setResolution(m_aufloesung);
    // With full-page mode off, the margins set next bound the area the painter draws into.
    drucker.setFullPage(false);
    RaenderAnwenden(drucker);
}

void clsPageSetup::AufPdfAnwenden(QPdfWriter& pdf) const
{
    PapierAnwenden(pdf);
    pdf.setResolution(m_aufloesung);
    RaenderAnwenden(pdf);
}
