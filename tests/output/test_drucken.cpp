#include "core/Meldungen.h"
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

    Seitenumgebung()
    {
        Datei.GitterHinzufuegen(4, 4, 10000, 1, 100);
        Datei.Schreiben();
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
        clsGebiete& g = Dok->Gebiete();
        g.Add(0, 0, 1, QStringLiteral("Nord"), 0x00C000, {});
        g.Add(0, 0, 2, QStringLiteral("Süd"), 0xC00000, {});
        g.AddGebietsGruppe({10000, 10007, 2, 1});
        g.AddGebietsGruppe({10008, 10015, 1, 1});
        Dok->ZuordnungNeuBerechnen();
        const clsPageSetup& s = Dok->PageSetup();
        const int breite = static_cast<int>(s.DruckbreiteBildschirm());
        const int hoehe = static_cast<int>(s.DruckhoeheBildschirm());
        // Exactly the two page maps of this test, whatever the template brought.
        while (Dok->Karten().Count() > 1)
            Dok->Karten().Remove(2);
        while (Dok->Texte().Count() > 0)
            Dok->Texte().Remove(1);
        for (int i = 0; i < 2; ++i) {
            clsKarte* k = Dok->Karten().Add();
            k->x1 = 20 + i * breite / 2;
            k->y1 = 120;
            k->x2 = (i + 1) * breite / 2 - 20;
            k->y2 = hoehe - 40;
            k->Rahmen = true;
        }
        clsText* t = Dok->Texte().Add();
        t->SetText(QStringLiteral("Vertriebsgebiete"));
        clsFont schrift = t->Font();
        schrift.Size = 24;
        t->SetFont(schrift);
        t->SetRahmen(40, 30, t->x2(), t->y2());
        Dok->View().SetTyp(1);
    }
};

QString Werkzeug(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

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

bool FarbeAehnlich(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40
           && std::abs(qBlue(a) - qBlue(b)) < 40;
}

// Share of sample points of the single page whose colour is found at the
// corresponding place of the n x n poster sheets.
double PosterDecktSeite(const QImage& seite, const std::vector<QImage>& blaetter, int n, const QPrinter& drucker,
                        int dpi, int& bunt)
{
    const double skala = dpi / static_cast<double>(drucker.resolution());
    const QRect rand = drucker.pageLayout().paintRectPixels(drucker.resolution());
    const double links = rand.left() * skala;
    const double oben = rand.top() * skala;
    const double w = drucker.width() * skala;
    const double h = drucker.height() * skala;
    int gleich = 0;
    int gesamt = 0;
    bunt = 0;
    for (double py = 2; py < h - 2; py += 5) {
        for (double px = 2; px < w - 2; px += 5) {
            const QRgb soll = seite.pixel(static_cast<int>(links + px), static_cast<int>(oben + py));
            const double gx = px * n;
            const double gy = py * n;
            const int spalte = static_cast<int>(gx / w);
            const int zeile = static_cast<int>(gy / h);
            const int blatt = spalte * n + zeile; // column by column, as printed
            const QImage& b = blaetter[static_cast<size_t>(blatt)];
            const QRgb ist = b.pixel(static_cast<int>(links + gx - spalte * w),
                                     static_cast<int>(oben + gy - zeile * h));
            ++gesamt;
            if (FarbeAehnlich(soll, ist))
                ++gleich;
            if (qRed(soll) != qGreen(soll) || qGreen(soll) != qBlue(soll))
                ++bunt;
        }
    }
    return gesamt == 0 ? 0 : static_cast<double>(gleich) / gesamt;
}

} // namespace

TEST(Drucken, PdfEinzelblattUndPosterEnthaltenDieGanzeSeite)
{
    if (Werkzeug("pdftoppm").isEmpty() || Werkzeug("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdftoppm/pdfinfo (poppler-utils) fehlen";
    Seitenumgebung u;
    QTemporaryDir dir;
    QSignalSpy seiten(u.App.get(), &clsApp::PrintKarte);

    Druckauftrag einzel;
    einzel.PdfDatei = dir.filePath(QStringLiteral("einzel.pdf"));
    ASSERT_TRUE(PrintOut(*u.Dok, einzel));
    EXPECT_EQ(Seitenzahl(einzel.PdfDatei), 1);
    ASSERT_EQ(seiten.count(), 3); // two page maps, then the end
    EXPECT_EQ(seiten.last().at(0).toInt(), 0);
    seiten.clear();

    Druckauftrag poster = einzel;
    poster.PdfDatei = dir.filePath(QStringLiteral("poster.pdf"));
    poster.PaperNum = 2;
    ASSERT_TRUE(PrintOut(*u.Dok, poster));
    EXPECT_EQ(Seitenzahl(poster.PdfDatei), 4);
    // Sheets in the order column 1 row 1, column 1 row 2, column 2 row 1, ...
    QList<int> gemeldet;
    for (const QList<QVariant>& s : seiten)
        gemeldet << s.at(0).toInt();
    EXPECT_EQ(gemeldet, (QList<int>{1, 1, 2, 2, 3, 3, 4, 4, 0}));

    QPrinter drucker(QPrinter::HighResolution);
    DruckerEinrichten(*u.Dok, drucker, einzel);
    const int dpi = 40;
    const std::vector<QImage> seite = Seitenbilder(einzel.PdfDatei, dpi);
    const std::vector<QImage> blaetter = Seitenbilder(poster.PdfDatei, dpi);
    ASSERT_EQ(seite.size(), 1u);
    ASSERT_EQ(blaetter.size(), 4u);
    int bunt = 0;
    const double anteil = PosterDecktSeite(seite[0], blaetter, 2, drucker, dpi, bunt);
    EXPECT_GT(bunt, 500); // the territories are really on the page
    // Areas, frames and texts scale with the poster; label sizes keep their
    // upper limit and hairlines stay hairlines, so a few samples differ.
    EXPECT_GT(anteil, 0.9);
    EXPECT_TRUE(u.Meldung.Texte.isEmpty());
}

TEST(Drucken, PdfZeigtDieFahnenWieDasFenster)
{
    if (Werkzeug("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) fehlt";
    Seitenumgebung u;
    ASSERT_TRUE(u.App->Options().SetSymbolverzeichnis(QStringLiteral(MAPORA_SHARE_DIR "/Symbole")));
    // Orange: far from both territory colours, the white page and the frames.
    constexpr QRgb kFahne = qRgb(0xF0, 0x90, 0x10);
    const uint32_t wert = qRed(kFahne) + 256u * qGreen(kFahne) + 65536u * qBlue(kFahne);
    u.Dok->Fahnen().Add(10005, 1, 150, 150, QString(), wert, 0, false, QString(), QStringLiteral("Quadrat"), QString());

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
    if (Werkzeug("lpstat").isEmpty()
        || QProcess::execute(Werkzeug("lpstat"), {QStringLiteral("-p"), QStringLiteral("MaporaPDF")}) != 0)
        GTEST_SKIP() << "Kein Drucker \"MaporaPDF\" (scripts/cups-pdf-drucker.sh richtet ihn ein)";
    if (Werkzeug("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdfinfo fehlt";
    Seitenumgebung u;
    ASSERT_TRUE(u.Dok->PageSetup().SetPrinterDevice(QStringLiteral("MaporaPDF"))
                || u.Dok->PageSetup().PrinterDevice().compare(QStringLiteral("MaporaPDF"), Qt::CaseInsensitive) == 0);
    const QDir ausgabe(QDir::homePath() + QStringLiteral("/PDF"));

    for (const int n : {1, 2}) {
        const QString titel = QStringLiteral("MaporaTest%1x%2").arg(QDateTime::currentMSecsSinceEpoch()).arg(n);
        Druckauftrag auftrag;
        auftrag.PaperNum = n;
        auftrag.Titel = titel;
        ASSERT_TRUE(PrintOut(*u.Dok, auftrag));
        QString pdf;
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
        EXPECT_EQ(Seitenzahl(pdf), n * n);
        QFile::remove(pdf);
    }
}

TEST(Bitmap, DokumentBildZeigtFahnenUndLegendensymbole)
{
    // The picture the command-line bitmap is made of.
    Seitenumgebung u;
    ASSERT_TRUE(u.App->Options().SetSymbolverzeichnis(QStringLiteral(MAPORA_SHARE_DIR "/Symbole")));
    auto wert = [](QRgb c) { return qRed(c) + 256u * qGreen(c) + 65536u * qBlue(c); };
    constexpr QRgb kFahne = qRgb(0xF0, 0x90, 0x10);
    constexpr QRgb kLegende = qRgb(0xA0, 0x50, 0xE0);
    // The shaded half of the symbol, 64 darker per channel: only the picture has it.
    constexpr QRgb kLegendeSchatten = qRgb(0x60, 0x10, 0xA0);
    u.Dok->Fahnen().Add(10005, 1, 150, 150, QString(), wert(kFahne), 0, false, QString(), QStringLiteral("Quadrat"),
                        QString());
    u.Dok->Farben().LegTableSet({0, wert(kLegende)}, {QString(), QStringLiteral("Filiale")},
                                {QString(), QStringLiteral("Quadrat")});
    for (int k = 2; k <= u.Dok->Karten().Count(); ++k)
        u.Dok->Karten().Item(k)->LegendeAnzeigenIndividuell = true;

    const clsPageSetup& s = u.Dok->PageSetup();
    const QImage bild = DokumentBild(
        *u.Dok, QSize(static_cast<int>(s.DruckbreiteBildschirm()), static_cast<int>(s.DruckhoeheBildschirm())));
    int fahne = 0;
    int schatten = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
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
    ASSERT_TRUE(AlsBitmapSpeichern(bild, *u.Dok, dir.filePath(QStringLiteral("a.png")), &fehler, &geschrieben));
    ASSERT_TRUE(AlsBitmapSpeichern(bild, *u.Dok, dir.filePath(QStringLiteral("b.bmp")), &fehler));
    QFile png(geschrieben);
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_EQ(png.read(4), QByteArray("\x89PNG"));
    QFile bmp(dir.filePath(QStringLiteral("b.bmp")));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    EXPECT_EQ(bmp.read(2), QByteArray("BM"));
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("b.bmp"))).pixel(5, 5), qRgb(255, 0, 0));

    EXPECT_FALSE(AlsBitmapSpeichern(bild, *u.Dok, QStringLiteral("/nicht/vorhanden/x.bmp"), &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("konnte nicht geschrieben werden")));
}
