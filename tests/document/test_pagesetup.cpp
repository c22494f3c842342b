/*
 * Tests clsPageSetup: how paper numbers map to Qt page size ids, the A4 default page on a machine
 * without printers, which paper and orientation changes count as edits, case-insensitive printer
 * names, printer index lookup, and applying the page to a PDF printer. Several cases depend on the
 * machine: they skip, or take a different branch, depending on whether printers are installed.
 * Edits are counted through the callback passed to SetBearbeitet.
 */
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/clsPageSetup.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The default page is what a machine without printers gets; on a machine
// with printers these cases do not apply.
bool OhneDrucker()
{
    // Both default-page tests skip when this is false, and the printer name test branches on it.
    return QPrinterInfo::availablePrinterNames().isEmpty();
}

}

TEST(PageSetup, PapiernummernEntsprechenDenSeitengroessen)
{
    const struct
    {
        int nummer;
        QPageSize::PageSizeId groesse;
    } faelle[] = {
        {1, QPageSize::Letter}, {5, QPageSize::Legal},       {8, QPageSize::A3},  {9, QPageSize::A4},
        {11, QPageSize::A5},    {70, QPageSize::A6},         {66, QPageSize::A2}, {12, QPageSize::JisB4},
        {42, QPageSize::B4},    {27, QPageSize::EnvelopeDL},
    };
    for (const auto& f : faelle) {
        QPageSize::PageSizeId id = QPageSize::Custom;
        // Each pair is checked in both directions: number to size, then size back to the same
        // number.
        ASSERT_TRUE(clsPageSetup::PapierGroesse(f.nummer, id)) << f.nummer;
        EXPECT_EQ(id, f.groesse) << f.nummer;
        EXPECT_EQ(clsPageSetup::PapierNummer(f.groesse), f.nummer);
    }
    // The start value is A4, so the check after the three rejected numbers shows that a failed
    // lookup leaves the output untouched.
    QPageSize::PageSizeId id = QPageSize::A4;
    EXPECT_FALSE(clsPageSetup::PapierGroesse(0, id));
    EXPECT_FALSE(clsPageSetup::PapierGroesse(-9, id));
    EXPECT_FALSE(clsPageSetup::PapierGroesse(256, id));
    EXPECT_EQ(id, QPageSize::A4);
    // A size missing from the number table, such as A0, gets kBenutzerdefiniert, just as Custom
    // does.
    EXPECT_EQ(clsPageSetup::PapierNummer(QPageSize::Custom), clsPageSetup::kBenutzerdefiniert);
    EXPECT_EQ(clsPageSetup::PapierNummer(QPageSize::A0), clsPageSetup::kBenutzerdefiniert);
}

TEST(PageSetup, OhneDruckerGiltDieA4Standardseite)
{
    if (!OhneDrucker())
        GTEST_SKIP() << "printers installed";
    clsPageSetup p;
    EXPECT_FALSE(p.AufDrucker());
    EXPECT_TRUE(p.PrinterDevice().isEmpty());
    EXPECT_EQ(p.PaperSize(), 9);
    EXPECT_EQ(p.Orientation(), 1);
    int32_t l = 0, t = 0, r = 0, b = 0;
    double f = 0;
    // The margins come back as the edges of the printable area in printer pixels, and f is the
    // ratio of 96 screen dpi to 600 printer dpi, 0.16.
    p.getPrinterSettings(l, t, r, b, f);
    // A4 (595 x 842 points) at 600 dpi is 4958 x 7017 pixels; 100 pixels
    // unprintable on each side.
    EXPECT_EQ(l, 100);
    EXPECT_EQ(t, 100);
    // 4958 - 100: the right edge lies 100 pixels inside the paper width.
    EXPECT_EQ(r, 4858);
    EXPECT_EQ(b, 6917);
    EXPECT_DOUBLE_EQ(f, 96.0 / 600.0);
    EXPECT_EQ(p.PapierBreite(), 4958);
    EXPECT_EQ(p.PapierHoehe(), 7017);
    // The printable width scaled to the screen: (4858 - 100) * 0.16 = 761.28; the height is (6917
    // - 100) * 0.16 = 1090.72.
    EXPECT_NEAR(p.DruckbreiteBildschirm(), 761.28, 1e-9);
    EXPECT_NEAR(p.DruckhoeheBildschirm(), 1090.72, 1e-9);

    GeskriptetMeldungen m;
    const QList<Papier> papiere = p.Papierliste(m);
    EXPECT_TRUE(m.Texte.isEmpty());
    ASSERT_FALSE(papiere.isEmpty());
    EXPECT_TRUE(papiere.contains(Papier{QStringLiteral("A4"), 9}));
    EXPECT_TRUE(papiere.contains(Papier{QStringLiteral("A3"), 8}));
    EXPECT_TRUE(papiere.contains(Papier{QStringLiteral("A5"), 11}));

    GeskriptetMeldungen mApp;
    clsApp app(QString(), mApp);
    // An application started on this machine likewise reports that no printer is available.
    EXPECT_FALSE(app.MitDrucker());
}

TEST(PageSetup, PapierUndAusrichtungWerdenNurBeiAenderungNeuAngewandt)
{
    if (!OhneDrucker())
        GTEST_SKIP() << "printers installed";
    clsPageSetup p;
    int meldungen = 0;
    // Each applied change calls the callback once, so the count must equal the number of cases
    // that report true.
    p.SetBearbeitet([&meldungen] { ++meldungen; });

    const struct
    {
        const char* papier;
        bool angewandt;
        int nummer;
        int breite; // paper width in printer pixels afterwards
    } faelle[] = {
        {"A4", false, 9, 4958},                              // same value: nothing happens
        {" a3 ", true, 8, 7017},                             // 842 points
        {"8", false, 8, 7017},    {"11", true, 11, 3500},    // A5: 420 points
        {"abc", false, 11, 3500},                            // no paper number
        {"0", false, 11, 3500},   {"9999", false, 11, 3500}, // a number without a known size
        {"1", true, 1, 5100},                                // Letter: 8.5 in
    };
    int erwartet = 0;
    for (const auto& f : faelle) {
        // " a3 " is accepted as A3 despite its spaces and case. "8" right after it is the same
        // paper, so it returns false; "abc", "0" and "9999" leave A5 in place.
        EXPECT_EQ(p.SetPaperSize(QString::fromLatin1(f.papier)), f.angewandt) << f.papier;
        erwartet += f.angewandt ? 1 : 0;
        EXPECT_EQ(p.PaperSize(), f.nummer) << f.papier;
        EXPECT_EQ(p.PapierBreite(), f.breite) << f.papier;
        // For every paper the right margin follows the new width and stays 100 pixels inside it.
        EXPECT_EQ(p.RightMargin(), f.breite - 100) << f.papier;
    }
    EXPECT_EQ(meldungen, erwartet);

    ASSERT_TRUE(p.SetPaperSize(9));
    // Portrait again is no change, and 3 is rejected. Then 2 turns A4 sideways, so width and
    // height swap and the bottom margin becomes 4958 - 100.
    EXPECT_FALSE(p.SetOrientation(1));
    EXPECT_FALSE(p.SetOrientation(3));
    EXPECT_TRUE(p.SetOrientation(2));
    EXPECT_EQ(p.PapierBreite(), 7017); // landscape A4
    EXPECT_EQ(p.PapierHoehe(), 4958);
    EXPECT_EQ(p.BottomMargin(), 4858);
    EXPECT_EQ(p.Orientation(), 2);
}

TEST(PageSetup, DruckernameOhneRuecksichtAufGrossschreibung)
{
    QTemporaryDir dir;
    {
        QFile f(dir.filePath(QStringLiteral("Printer.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Only the first line of Printer.txt becomes the printer name, as the expectation below
        // shows.
        f.write("B\xfcro Laser\r\nzweite Zeile\r\n");
    }
    clsPageSetup p(dir.path());
    if (OhneDrucker()) {
        // Without printers the name from Printer.txt stays for the document.
        EXPECT_EQ(p.PrinterDevice(), QStringLiteral("Büro Laser"));
        EXPECT_FALSE(p.AufDrucker());
    } else {
        EXPECT_TRUE(p.AufDrucker());
    }
    const QString name = p.PrinterDevice();
    int meldungen = 0;
    p.SetBearbeitet([&meldungen] { ++meldungen; });
    // Names that differ only in case count as the same printer, so neither call changes anything
    // or calls the callback.
    EXPECT_FALSE(p.SetPrinterDevice(name.toUpper()));
    EXPECT_FALSE(p.SetPrinterDevice(name.toLower()));
    EXPECT_EQ(meldungen, 0);
    EXPECT_EQ(p.PrinterDevice(), name);
}

TEST(PageSetup, DruckerpositionFaelltAufDenStandarddruckerZurueck)
{
    const QStringList drucker = clsPageSetup::Druckerliste();
    if (drucker.isEmpty()) {
        // With no printers at all, any name yields -1.
        EXPECT_EQ(clsPageSetup::getPrDevNum(QStringLiteral("irgendeiner")), -1);
        return;
    }
    // The lookup ignores case: the uppercased last name still finds the last index.
    EXPECT_EQ(clsPageSetup::getPrDevNum(drucker.last().toUpper()), drucker.size() - 1);
    const int standard = static_cast<int>(drucker.indexOf(QPrinterInfo::defaultPrinterName()));
    // An unknown name falls back to the default printer's index, or to 0 when the default printer
    // is not in the list.
    EXPECT_EQ(clsPageSetup::getPrDevNum(QStringLiteral("gibt es nicht \x01")), standard < 0 ? 0 : standard);
}

TEST(PageSetup, PdfSchreiberBekommtDenDruckbereichDerSeite)
{
    clsPageSetup p;
    p.SetPaperSize(8);
    p.SetOrientation(2);
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    // The page size, orientation and margins are copied onto the PDF printer. The printable area
    // is then compared at p's resolution, with one pixel of tolerance for rounding.
    p.AufDruckerAnwenden(pdf);
    const QPageLayout layout = pdf.pageLayout();
    QPageSize::PageSizeId id;
    ASSERT_TRUE(clsPageSetup::PapierGroesse(p.PaperSize(), id));
    EXPECT_EQ(layout.pageSize().id(), id);
    EXPECT_EQ(layout.orientation() == QPageLayout::Landscape ? 2 : 1, p.Orientation());
    const QRect bereich = layout.paintRectPixels(p.Aufloesung());
    EXPECT_NEAR(bereich.left(), p.LeftMargin(), 1);
    EXPECT_NEAR(bereich.top(), p.TopMargin(), 1);
    EXPECT_NEAR(bereich.width(), p.RightMargin() - p.LeftMargin(), 1);
    EXPECT_NEAR(bereich.height(), p.BottomMargin() - p.TopMargin(), 1);
}
