/*
 * Prints a page layout with two maps to PDF, both as a single sheet and as a 2 x 2 poster, and
 * also through a printer queue. The results are checked by rendering the PDFs with poppler's
 * command-line tools and comparing pixels. Seitenumgebung builds the document. Messen and
 * Aufteilung turn the printer's page layout into pixel sizes at a chosen resolution, and
 * PosterDecktSeite uses them to find, for each sample of the single page, the poster sheet and the
 * place that should show it. Further tests cover margins, flags, legend enlargement, the document
 * picture and bitmap file names and formats.
 */
#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsText.h"
#include "output/Bitmap.h"
#include "output/Druckausgabe.h"
#include "document/clsPageSetup.h"
#include "render/QtZeichenflaeche.h"
#include "support/Testkarte.h"
#include "flags/clsFahnen.h"
#include "data/clsFarbtabelle.h"
#include "territories/clsGebiete.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A page layout with two page maps side by side and a text above them.
struct Seitenumgebung
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;

    // Builds a 4 x 4 grid with codes from 10000, gives 10000..10007 to Süd and 10008..10015 to
    // Nord, and then replaces the template's extra page maps and texts with two framed maps and a
    // title.
    Seitenumgebung()
    {
        Datei.GitterHinzufuegen(4, 4, 10000, 1, 100);
        Datei.Schreiben();
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
        clsGebiete& g = Modellzugang(*Dok).Gebiete();
        g.Add(0, 0, 1, QStringLiteral("Nord"), 0x00C000, {});
        g.Add(0, 0, 2, QStringLiteral("Süd"), 0xC00000, {});
        g.AddGebietsGruppe({10000, 10007, 2, 1});
        g.AddGebietsGruppe({10008, 10015, 1, 1});
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
        const clsPageSetup& s = Dok->PageSetup();
        // The printable size in screen units. Each map takes half the width with 20 units inset on
        // each side, from y 120 down to 40 above the bottom; for a width of 800 the maps span
        // 20..380 and 420..780.
        const int breite = static_cast<int>(s.DruckbreiteBildschirm());
        const int hoehe = static_cast<int>(s.DruckhoeheBildschirm());
        // Exactly the two page maps of this test, whatever the template brought.
        while (Dok->Karten().Count() > 1)
            Modellzugang(*Dok).KarteEntfernen(2);
        while (Dok->Texte().Count() > 0)
            Modellzugang(*Dok).TextEntfernen(1);
        for (int i = 0; i < 2; ++i) {
            clsKarte* k = Modellzugang(*Dok).Karten().Add();
            k->SetX1(20 + i * breite / 2);
            k->SetY1(120);
            k->SetX2((i + 1) * breite / 2 - 20);
            k->SetY2(hoehe - 40);
            k->SetRahmen(true);
        }
        clsText* t = Modellzugang(*Dok).Texte().Add();
        t->SetText(QStringLiteral("Vertriebsgebiete"));
        clsFont schrift = t->Font();
        schrift.Size = 24;
        t->SetFont(schrift);
        // Only the top-left corner moves, to (40,30); x2 and y2 keep the values the text already
        // had.
        t->SetRahmen(40, 30, t->x2(), t->y2());
        Modellzugang(*Dok).AnsichtstypSetzen(1);
    }
};

// Full path of a tool found on PATH, or empty when it is not installed; the tests skip on empty.
QString Werkzeug(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// Reads the page count from pdfinfo's "Pages:" line and returns -1 when there is none, for example
// when the tool fails.
int Seitenzahl(const QString& pdf)
{
    QProcess p;
    p.start(Werkzeug("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    for (const QString& zeile : QString::fromLocal8Bit(p.readAllStandardOutput()).split(u'\n')) {
        if (zeile.startsWith(QLatin1String("Pages:")))
            return zeile.mid(6).trimmed().toInt();
    }
    return -1;
}

// Renders every page of a PDF at the given resolution.
std::vector<QImage> Seitenbilder(const QString& pdf, int dpi)
{
    // pdftoppm writes the pages as s-*.png, which are read back in name order, page order for the
    // four pages used here. The images are loaded into memory before the temporary folder is
    // removed on return.
    QTemporaryDir ziel;
    QProcess p;
    p.start(Werkzeug("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf,
                                   ziel.filePath(QStringLiteral("s"))});
    p.waitForFinished(60000);
    std::vector<QImage> bilder;
    QStringList dateien = QDir(ziel.path()).entryList({QStringLiteral("s-*.png")}, QDir::Files, QDir::Name);
    for (const QString& d : dateien)
        bilder.push_back(QImage(ziel.filePath(d)).convertToFormat(QImage::Format_RGB32));
    return bilder;
}

// True when each channel differs by less than 40; the same test serves for pages, sheets and pixel
// counts.
bool FarbeAehnlich(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40
           && std::abs(qBlue(a) - qBlue(b)) < 40;
}

// The printable area of the page as rendered at dpi, and the margins before it.
struct Seitenmass
{
    double Links = 0;
    double Oben = 0;
    double Breite = 0;
    double Hoehe = 0;
};

// Scales from the printer's resolution to dpi. For a printer resolution of 1200 rendered at 40,
// skala is 1/30, so a margin of 300 printer pixels becomes 10. Links and Oben place the printable
// area on the rendered paper.
Seitenmass Messen(const QPrinter& drucker, int dpi)
{
    const double skala = dpi / static_cast<double>(drucker.resolution());
    const QRect rand = drucker.pageLayout().paintRectPixels(drucker.resolution());
    return {rand.left() * skala, rand.top() * skala, drucker.width() * skala, drucker.height() * skala};
}

// The poster's sheets as rendered at dpi.
Posteraufteilung Aufteilung(const QPrinter& drucker, int dpi, int n, double ueberlappungMm)
{
    // Passes the page size, the margins between the full paper and the printable area, the overlap
    // and the poster margin, all converted to pixels at dpi. Millimetres become mm*dpi/25.4
    // pixels, so 20 mm at 100 dpi is about 78.7.
    const double skala = dpi / static_cast<double>(drucker.resolution());
    const QPageLayout l = drucker.pageLayout();
    const QRect voll = l.fullRectPixels(drucker.resolution());
    const QRect innen = l.paintRectPixels(drucker.resolution());
    const QMarginsF raender((innen.left() - voll.left()) * skala, (innen.top() - voll.top()) * skala,
                            (voll.right() - innen.right()) * skala, (voll.bottom() - innen.bottom()) * skala);
    return PosterAufteilen(n, drucker.width() * skala, drucker.height() * skala, ueberlappungMm * dpi / 25.4, raender,
                           kPosterRandMm * dpi / 25.4);
}

// Share of sample points of the single page whose colour is found at the
// corresponding place of the n x n poster sheets (in reading order, the
// sheets overlapping by `ueberlappungMm`).
double PosterDecktSeite(const QImage& seite, const std::vector<QImage>& blaetter, int n, const QPrinter& drucker,
                        int dpi, double ueberlappungMm, int& bunt)
{
    // Walks the page's printable area on a 5-pixel grid, 2 pixels in from its edges. Each sample
    // is scaled by Faktor into poster coordinates, and its sheet and its place on that sheet are
    // looked up there.
    const Seitenmass m = Messen(drucker, dpi);
    const Posteraufteilung a = Aufteilung(drucker, dpi, n, ueberlappungMm);
    int gleich = 0;
    int gesamt = 0;
    // bunt counts samples whose page colour is not grey, so the caller can check that the compared
    // area really shows territories.
    bunt = 0;
    for (double py = 2; py < m.Hoehe - 2; py += 5) {
        for (double px = 2; px < m.Breite - 2; px += 5) {
            const QRgb soll = seite.pixel(static_cast<int>(m.Links + px), static_cast<int>(m.Oben + py));
            const double gx = px * a.Faktor;
            const double gy = py * a.Faktor;
            // Dividing by the step picks the sheet, clamped to n-1 so that the far edge stays on
            // the last sheet. With n 2, SchrittX 300 and gx 650, spalte is min(2,1) = 1, and the
            // sample sits 650-300 = 350 right of that sheet's start.
            const int spalte = std::min(static_cast<int>(gx / a.SchrittX), n - 1);
            const int zeile = std::min(static_cast<int>(gy / a.SchrittY), n - 1);
            const int blatt = zeile * n + spalte; // row by row, as read
            const QImage& b = blaetter[static_cast<size_t>(blatt)];
            const QRgb ist = b.pixel(static_cast<int>(m.Links + a.Blatt.left() + gx - spalte * a.SchrittX),
                                     static_cast<int>(m.Oben + a.Blatt.top() + gy - zeile * a.SchrittY));
            ++gesamt;
            if (FarbeAehnlich(soll, ist))
                ++gleich;
            if (qRed(soll) != qGreen(soll) || qGreen(soll) != qBlue(soll))
                ++bunt;
        }
    }
    // Returns 0 when the page leaves room for no sample.
    return gesamt == 0 ? 0 : static_cast<double>(gleich) / gesamt;
}

// Counts every pixel within the FarbeAehnlich tolerance of farbe, so antialiased edges count as
// long as they stay close.
int Farbpixel(const QImage& bild, QRgb farbe)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x)
            n += FarbeAehnlich(bild.pixel(x, y), farbe);
    }
    return n;
}

// Extracts the text of one page only; "-" sends it to standard output.
QString Seitentext(const QString& pdf, int seite)
{
    QProcess p;
    p.start(Werkzeug("pdftotext"), {QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"),
                                    QString::number(seite), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(Drucken, PdfEinzelblattUndPosterEnthaltenDieGanzeSeite)
{
    if (Werkzeug("pdftoppm").isEmpty() || Werkzeug("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdftoppm/pdfinfo (poppler-utils) fehlen";
    Seitenumgebung u;
    QTemporaryDir dir;
    // Records every PrintKarte signal. Its first argument is the sheet number, given once per page
    // map, and 0 once at the end.
    QSignalSpy seiten(u.App.get(), &clsApp::PrintKarte);

    Druckauftrag einzel;
    einzel.PdfDatei = dir.filePath(QStringLiteral("einzel.pdf"));
    ASSERT_TRUE(PrintOut(*u.Dok, einzel));
    EXPECT_EQ(Seitenzahl(einzel.PdfDatei), 1);
    ASSERT_EQ(seiten.count(), 3); // two page maps, then the end
    EXPECT_EQ(seiten.last().at(0).toInt(), 0);
    seiten.clear();

    // The poster reuses the single-page job and changes only the file and PaperNum; 2 gives 2 x 2
    // = 4 sheets.
    Druckauftrag poster = einzel;
    poster.PdfDatei = dir.filePath(QStringLiteral("poster.pdf"));
    poster.PaperNum = 2;
    ASSERT_TRUE(PrintOut(*u.Dok, poster));
    EXPECT_EQ(Seitenzahl(poster.PdfDatei), 4);
    // Sheets in reading order, row by row.
    QList<int> gemeldet;
    for (const QList<QVariant>& s : seiten)
        gemeldet << s.at(0).toInt();
    // Each sheet reports once for each of the two maps, in sheet order, and the final 0 follows.
    EXPECT_EQ(gemeldet, (QList<int>{1, 1, 2, 2, 3, 3, 4, 4, 0}));

    QPrinter drucker(QPrinter::HighResolution);
    // The printer is set up as for the job so that Messen and Aufteilung see the same page layout
    // the PDF was printed with.
    DruckerEinrichten(*u.Dok, drucker, einzel);
    const int dpi = 40;
    const std::vector<QImage> seite = Seitenbilder(einzel.PdfDatei, dpi);
    const std::vector<QImage> blaetter = Seitenbilder(poster.PdfDatei, dpi);
    ASSERT_EQ(seite.size(), 1u);
    ASSERT_EQ(blaetter.size(), 4u);
    int bunt = 0;
    const double anteil = PosterDecktSeite(seite[0], blaetter, 2, drucker, dpi, u.Dok->PageSetup().Ueberlappung(),
                                           bunt);
    EXPECT_GT(bunt, 500); // the territories are really on the page
    // Everything on the page scales alike; hairlines stay hairlines, so a
    // few samples differ.
    EXPECT_GT(anteil, 0.95);
    EXPECT_TRUE(u.Meldung.Texte.isEmpty());
}

TEST(Drucken, PosterVergroessertDieLegendeWieDieKarte)
{
    if (Werkzeug("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) fehlt";
    Seitenumgebung u;
    // One box of the individual legend in a colour found nowhere else, in
    // the top left corner of the left map, well inside the first sheet.
    constexpr QRgb kLegende = qRgb(0xA0, 0x50, 0xE0);
    // The colour value is built as red + 256·green + 65536·blue, the encoding the document uses
    // for colours.
    Modellzugang(*u.Dok).Farben().LegTableSet({0, qRed(kLegende) + 256u * qGreen(kLegende) + 65536u * qBlue(kLegende)},
                                              {QString(), QStringLiteral("Filiale")}, {QString(), QString()});
    // Item 2 is the left of the two maps that Seitenumgebung adds.
    clsKarte& links = *Modellzugang(*u.Dok).Karten().Item(2);
    links.SetLegendeAnzeigenIndividuell(true);
    links.SetLegendeX(0);
    links.SetLegendeY(0);
    QTemporaryDir dir;
    Druckauftrag einzel;
    einzel.PdfDatei = dir.filePath(QStringLiteral("einzel.pdf"));
    ASSERT_TRUE(PrintOut(*u.Dok, einzel));
    Druckauftrag poster = einzel;
    poster.PdfDatei = dir.filePath(QStringLiteral("poster.pdf"));
    poster.PaperNum = 2;
    ASSERT_TRUE(PrintOut(*u.Dok, poster));

    const int dpi = 60;
    const std::vector<QImage> seite = Seitenbilder(einzel.PdfDatei, dpi);
    const std::vector<QImage> blaetter = Seitenbilder(poster.PdfDatei, dpi);
    ASSERT_EQ(seite.size(), 1u);
    ASSERT_EQ(blaetter.size(), 4u);
    const int klein = Farbpixel(seite[0], kLegende);
    ASSERT_GT(klein, 20);
    int gross = 0;
    for (const QImage& b : blaetter)
        gross += Farbpixel(b, kLegende);
    QPrinter drucker(QPrinter::HighResolution);
    DruckerEinrichten(*u.Dok, drucker, einzel);
    const Posteraufteilung a = Aufteilung(drucker, dpi, 2, u.Dok->PageSetup().Ueberlappung());
    // The box grows in both directions like the map: its area by the square.
    const double soll = klein * a.Faktor * a.Faktor;
    EXPECT_GT(gross, 0.8 * soll) << "klein " << klein << " gross " << gross;
    EXPECT_LT(gross, 1.25 * soll) << "klein " << klein << " gross " << gross;
}

TEST(Drucken, PosterblaetterUeberlappenUndNennenIhreLage)
{
    if (Werkzeug("pdftoppm").isEmpty() || Werkzeug("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftoppm/pdftotext (poppler-utils) fehlen";
    Seitenumgebung u;
    // One page map over the whole page, so that both seams cross the territories.
    Modellzugang(*u.Dok).KarteEntfernen(3);
    Modellzugang(*u.Dok).Karten().Item(2)->RahmenSetzen(0, 0,
                                                        static_cast<int>(u.Dok->PageSetup().DruckbreiteBildschirm()),
                                                        static_cast<int>(u.Dok->PageSetup().DruckhoeheBildschirm()));
    // An overlap of 20, which Aufteilung below treats as millimetres: at 100 dpi that is a strip
    // of about 78.7 pixels.
    ASSERT_TRUE(Modellzugang(*u.Dok).PageSetup().SetUeberlappung(20));
    QTemporaryDir dir;
    Druckauftrag poster;
    poster.PdfDatei = dir.filePath(QStringLiteral("poster.pdf"));
    poster.PaperNum = 2;
    ASSERT_TRUE(PrintOut(*u.Dok, poster));
    ASSERT_EQ(Seitenzahl(poster.PdfDatei), 4);
    // Each sheet must print its position in reading order as text that pdftotext can extract.
    const char* lagen[] = {"Blatt 1 von 4, Zeile 1, Spalte 1", "Blatt 2 von 4, Zeile 1, Spalte 2",
                           "Blatt 3 von 4, Zeile 2, Spalte 1", "Blatt 4 von 4, Zeile 2, Spalte 2"};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Seitentext(poster.PdfDatei, i + 1).contains(QString::fromUtf8(lagen[i])))
            << lagen[i] << ": " << Seitentext(poster.PdfDatei, i + 1).toStdString();

    const int dpi = 100;
    const std::vector<QImage> b = Seitenbilder(poster.PdfDatei, dpi);
    ASSERT_EQ(b.size(), 4u);
    QPrinter drucker(QPrinter::HighResolution);
    DruckerEinrichten(*u.Dok, drucker, poster);
    const Seitenmass m = Messen(drucker, dpi);
    const Posteraufteilung a = Aufteilung(drucker, dpi, 2, 20);
    const double streifen = a.Ueberlappung;
    EXPECT_NEAR(streifen, 20.0 * dpi / 25.4, 0.01);
    // x0 and y0 are the top left of a sheet's content on the rendered paper: the printable-area
    // offset plus the sheet rectangle's offset.
    const double x0 = m.Links + a.Blatt.left();
    const double y0 = m.Oben + a.Blatt.top();
    const double bb = a.Blatt.width();
    const double bh = a.Blatt.height();
    // The right strip of sheet 1 shows what the left strip of sheet 2 shows
    // (and the bottom strip of sheet 1 the top strip of sheet 3): glued one
    // over the other they match.
    int gleich = 0;
    int gesamt = 0;
    int bunt = 0;
    // Samples inside the strip, 2 pixels in from its edges, so that a pixel off by one at the
    // strip border does not count against the match.
    for (double y = 3; y < bh - 3; y += 6) {
        for (double x = 2; x < streifen - 2; x += 3) {
            const QRgb p = b[0].pixel(static_cast<int>(x0 + bb - streifen + x), static_cast<int>(y0 + y));
            const QRgb q = b[1].pixel(static_cast<int>(x0 + x), static_cast<int>(y0 + y));
            ++gesamt;
            gleich += FarbeAehnlich(p, q);
            bunt += qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
        }
    }
    for (double x = 3; x < bb - 3; x += 6) {
        for (double y = 2; y < streifen - 2; y += 3) {
            const QRgb p = b[0].pixel(static_cast<int>(x0 + x), static_cast<int>(y0 + bh - streifen + y));
            const QRgb q = b[2].pixel(static_cast<int>(x0 + x), static_cast<int>(y0 + y));
            ++gesamt;
            gleich += FarbeAehnlich(p, q);
            bunt += qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
        }
    }
    EXPECT_GT(bunt, 200); // the strips cross the territories
    EXPECT_GT(static_cast<double>(gleich) / gesamt, 0.95);
    // Crop marks at the paper's top edge of sheet 1 where its part and the strip end.
    auto dunkel = [&](const QImage& bild, double x) {
        int n = 0;
        for (int y = 0; y < static_cast<int>(y0 - dpi / 25.4); ++y) {
            for (int dx = -1; dx <= 1; ++dx)
                n += qGray(bild.pixel(static_cast<int>(x0 + x) + dx, y)) < 160;
        }
        return n;
    };
    // Marks must stand at the content's left edge and where the overlap strip starts, and none at
    // 60 percent of the width between them.
    EXPECT_GT(dunkel(b[0], 0), 0);
    EXPECT_GT(dunkel(b[0], bb - streifen), 0);
    EXPECT_EQ(dunkel(b[0], bb * 0.6), 0);
}

TEST(Drucken, RaenderBleibenFrei)
{
    if (Werkzeug("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) fehlt";
    Seitenumgebung u;
    // Frames reaching the edge of the page: after the margins are set and
    // the layout is fitted, nothing prints within 20 mm of the paper's edge.
    for (int k = 2; k <= u.Dok->Karten().Count(); ++k) {
        clsKarte& karte = *Modellzugang(*u.Dok).Karten().Item(k);
        karte.RahmenSetzen(k == 2 ? 0 : karte.x1(), karte.y1(), karte.x2(),
                           static_cast<int>(u.Dok->PageSetup().DruckhoeheBildschirm()));
    }
    // The 20 mm margins are set on a copy of the page setup and applied through SeiteEinrichten,
    // whose result must be true.
    clsPageSetup neu = u.Dok->PageSetup();
    neu.SetBearbeitet(nullptr);
    ASSERT_TRUE(neu.SetRaender(QMarginsF(20, 20, 20, 20)));
    ASSERT_TRUE(u.Dok->SeiteEinrichten(neu, true));
    QTemporaryDir dir;
    Druckauftrag auftrag;
    auftrag.PdfDatei = dir.filePath(QStringLiteral("raender.pdf"));
    ASSERT_TRUE(PrintOut(*u.Dok, auftrag));
    const int dpi = 72;
    const std::vector<QImage> seiten = Seitenbilder(auftrag.PdfDatei, dpi);
    ASSERT_EQ(seiten.size(), 1u);
    const QImage& bild = seiten[0];
    QRect gedruckt;
    // The union of all pixels darker than grey 250 is the box that was actually printed.
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (qGray(bild.pixel(x, y)) < 250)
                gedruckt |= QRect(x, y, 1, 1);
        }
    }
    // 20 mm at 72 dpi is 56.69 pixels, truncated to 56, and one less for rounding gives 55.
    const int rand = static_cast<int>(20.0 * dpi / 25.4) - 1;
    ASSERT_FALSE(gedruckt.isEmpty());
    EXPECT_GE(gedruckt.left(), rand);
    EXPECT_GE(gedruckt.top(), rand);
    EXPECT_LE(gedruckt.right(), bild.width() - rand);
    EXPECT_LE(gedruckt.bottom(), bild.height() - rand);
    // And the layout fills the area inside them.
    EXPECT_LE(gedruckt.left(), rand + 5);
}

TEST(Drucken, PdfZeigtDieFahnenWieDasFenster)
{
    if (Werkzeug("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) fehlt";
    Seitenumgebung u;
    // The flag's symbol, Quadrat, is looked up in this shared symbol folder.
    ASSERT_TRUE(u.App->Options().SetSymbolverzeichnis(QStringLiteral(MAPORA_SHARE_DIR "/Symbole")));
    // Orange: far from both territory colours, the white page and the frames.
    constexpr QRgb kFahne = qRgb(0xF0, 0x90, 0x10);
    const uint32_t wert = qRed(kFahne) + 256u * qGreen(kFahne) + 65536u * qBlue(kFahne);
    // An orange flag on grid square 10005, which both page maps must show.
    Modellzugang(*u.Dok).Fahnen().Add(10005, 1, 150, 150, QString(), wert, 0, false, QString(),
                                      QStringLiteral("Quadrat"), QString());

    QTemporaryDir dir;
    Druckauftrag auftrag;
    auftrag.PdfDatei = dir.filePath(QStringLiteral("fahne.pdf"));
    ASSERT_TRUE(PrintOut(*u.Dok, auftrag));
    const std::vector<QImage> seiten = Seitenbilder(auftrag.PdfDatei, 100);
    ASSERT_EQ(seiten.size(), 1u);
    // The flag's symbol on each of the two page maps.
    int links = 0;
    int rechts = 0;
    const QImage& seite = seiten[0];
    for (int y = 0; y < seite.height(); ++y) {
        for (int x = 0; x < seite.width(); ++x) {
            if (FarbeAehnlich(seite.pixel(x, y), kFahne))
                ++(x < seite.width() / 2 ? links : rechts);
        }
    }
    EXPECT_GT(links, 10);
    EXPECT_GT(rechts, 10);
    EXPECT_TRUE(u.Meldung.Texte.isEmpty());
}

TEST(Drucken, UeberDieDruckerwarteschlange)
{
    // Needs a CUPS queue named MaporaPDF; the PDFs it produces are looked for in the PDF folder of
    // the home directory.
    if (Werkzeug("lpstat").isEmpty()
        || QProcess::execute(Werkzeug("lpstat"), {QStringLiteral("-p"), QStringLiteral("MaporaPDF")}) != 0)
        GTEST_SKIP() << "Kein Drucker \"MaporaPDF\" (scripts/cups-pdf-drucker.sh richtet ihn ein)";
    if (Werkzeug("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdfinfo fehlt";
    Seitenumgebung u;
    // Either the device can be set, or it already is that printer, compared without regard to
    // case.
    ASSERT_TRUE(Modellzugang(*u.Dok).PageSetup().SetPrinterDevice(QStringLiteral("MaporaPDF"))
                || u.Dok->PageSetup().PrinterDevice().compare(QStringLiteral("MaporaPDF"), Qt::CaseInsensitive) == 0);
    const QDir ausgabe(QDir::homePath() + QStringLiteral("/PDF"));

    for (const int n : {1, 2}) {
        // The title is unique per run and per n, so the file that is found belongs to this job.
        const QString titel = QStringLiteral("MaporaTest%1x%2").arg(QDateTime::currentMSecsSinceEpoch()).arg(n);
        Druckauftrag auftrag;
        auftrag.PaperNum = n;
        auftrag.Titel = titel;
        ASSERT_TRUE(PrintOut(*u.Dok, auftrag));
        QString pdf;
        // Polls up to 300 times at 100 ms, about 30 seconds, for a non-empty file whose name
        // starts with the title.
        for (int versuch = 0; versuch < 300 && pdf.isEmpty(); ++versuch) {
            const QStringList treffer = ausgabe.entryList({titel + QStringLiteral("*.pdf")}, QDir::Files);
            if (!treffer.isEmpty() && QFileInfo(ausgabe.filePath(treffer.first())).size() > 0) {
                QThread::msleep(300); // let the backend finish writing
                pdf = ausgabe.filePath(treffer.first());
            } else {
                QThread::msleep(100);
            }
        }
        ASSERT_FALSE(pdf.isEmpty()) << "kein PDF von der Warteschlange erhalten: " << titel.toStdString();
        // n x n sheets, so 1 page for n = 1 and 4 pages for n = 2.
        EXPECT_EQ(Seitenzahl(pdf), n * n);
        QFile::remove(pdf);
    }
}

TEST(Bitmap, DokumentBildZeigtFahnenUndLegendensymbole)
{
    // The picture the command-line bitmap is made of.
    Seitenumgebung u;
    ASSERT_TRUE(u.App->Options().SetSymbolverzeichnis(QStringLiteral(MAPORA_SHARE_DIR "/Symbole")));
    // Converts a QRgb into the document's colour encoding, red + 256·green + 65536·blue.
    auto wert = [](QRgb c) { return qRed(c) + 256u * qGreen(c) + 65536u * qBlue(c); };
    constexpr QRgb kFahne = qRgb(0xF0, 0x90, 0x10);
    constexpr QRgb kLegende = qRgb(0xA0, 0x50, 0xE0);
    // The shaded half of the symbol, 64 darker per channel: only the picture has it.
    constexpr QRgb kLegendeSchatten = qRgb(0x60, 0x10, 0xA0);
    Modellzugang(*u.Dok).Fahnen().Add(10005, 1, 150, 150, QString(), wert(kFahne), 0, false, QString(),
                                      QStringLiteral("Quadrat"), QString());
    Modellzugang(*u.Dok).Farben().LegTableSet({0, wert(kLegende)}, {QString(), QStringLiteral("Filiale")},
                                              {QString(), QStringLiteral("Quadrat")});
    for (int k = 2; k <= u.Dok->Karten().Count(); ++k)
        Modellzugang(*u.Dok).Karten().Item(k)->SetLegendeAnzeigenIndividuell(true);

    const clsPageSetup& s = u.Dok->PageSetup();
    // Renders the whole document at its printable size in screen units.
    const QImage bild = DokumentBild(
        *u.Dok, QSize(static_cast<int>(s.DruckbreiteBildschirm()), static_cast<int>(s.DruckhoeheBildschirm())));
    int fahne = 0;
    int schatten = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            // Alpha is forced to opaque so that the pixel compares equal to qRgb constants, which
            // carry alpha 255.
            const QRgb p = bild.pixel(x, y) | 0xFF000000u;
            fahne += p == kFahne;
            schatten += p == kLegendeSchatten;
        }
    }
    EXPECT_GT(fahne, 20);    // the flag on both page maps
    EXPECT_GT(schatten, 10); // the legend entry as its symbol picture
}

TEST(Bitmap, DateinameUndFormat)
{
    Seitenumgebung u;
    // Each case gives a document name and its expected bitmap name. A .vkr ending is replaced by
    // .bmp, also in a backslash path. Other names, with or without dots, get .bmp appended, and an
    // empty name gives karte.bmp.
    const struct
    {
        const char* dateiname;
        const char* bitmap;
    } faelle[] = {
        {"/home/anna/Karten/Nord.vkr", "/home/anna/Karten/Nord.bmp"},
        {"C:\\Karten\\Nord.vkr", "C:\\Karten\\Nord.bmp"},
        {"Dokument1", "Dokument1.bmp"},
        {"Karte.v1.entwurf", "Karte.v1.entwurf.bmp"},
        {"", "karte.bmp"},
    };
    for (const auto& f : faelle) {
        u.Dok->FilenameSetzen(QString::fromLatin1(f.dateiname));
        EXPECT_EQ(BitmapStandardname(*u.Dok), QString::fromLatin1(f.bitmap)) << f.dateiname;
    }

    QTemporaryDir dir;
    QImage bild = QtZeichenflaeche::NeuesBild(40, 30);
    bild.setPixel(5, 5, qRgb(255, 0, 0));
    QString fehler;
    QString geschrieben;
    // The suffix picks the format: .png gives the PNG signature at the path reported in
    // geschrieben, and .bmp gives a BM header. The red pixel at (5,5) must survive the BMP round
    // trip.
    ASSERT_TRUE(AlsBitmapSpeichern(bild, *u.Dok, dir.filePath(QStringLiteral("a.png")), &fehler, &geschrieben));
    ASSERT_TRUE(AlsBitmapSpeichern(bild, *u.Dok, dir.filePath(QStringLiteral("b.bmp")), &fehler));
    QFile png(geschrieben);
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_EQ(png.read(4), QByteArray("\x89PNG"));
    QFile bmp(dir.filePath(QStringLiteral("b.bmp")));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    EXPECT_EQ(bmp.read(2), QByteArray("BM"));
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("b.bmp"))).pixel(5, 5), qRgb(255, 0, 0));

    // A folder that does not exist makes the save fail and leaves a message in fehler.
    EXPECT_FALSE(AlsBitmapSpeichern(bild, *u.Dok, QStringLiteral("/nicht/vorhanden/x.bmp"), &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("konnte nicht geschrieben werden")));
}
