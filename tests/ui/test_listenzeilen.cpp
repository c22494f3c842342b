// Rows of lists and tables show Ä, Ö and Ü whole: each window is opened as
// the user opens it, and a row whose text has an umlaut is drawn once as it
// is and once with plain vowels. The pixels in which the two differ inside
// the row are the dots; they must be as many as when the same text is drawn
// with room to spare.

#include "ui/Fensterumgebung.h"
#include "document/Modellzugang.h"
#include "ui/Gebietsbefehle.h"
#include "ui/Ausgleichsbefehle.h"
#include "ui/frmGebieteAusgleichen.h"
#include "ui/frmGebieteBearbeiten.h"
#include "ui/frmGebieteBerechnen.h"
#include "ui/frmGebietsbilanz.h"
#include "ui/frmOrte.h"
#include "ui/frmSuchen.h"
#include "map/clsOrte.h"
#include "territories/Gebietsbilanz.h"
#include "territories/clsGebiete.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <memory>

namespace {

QString OhneUmlaute(QString text)
{
    const std::pair<QChar, QChar> ersatz[] = {{u'Ä', u'A'}, {u'Ö', u'O'}, {u'Ü', u'U'},
                                              {u'ä', u'a'}, {u'ö', u'o'}, {u'ü', u'u'}};
    for (const auto& [mit, ohne] : ersatz)
        text.replace(mit, ohne);
    return text;
}

// Paints rows as the views of the program do (their delegate is the
// standard one); on request with the umlauts' dots taken off.
class Zeilenmaler : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    bool Ohne = false;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (Ohne)
            option->text = OhneUmlaute(option->text);
    }
};

int Unterschiede(const QImage& a, const QImage& b, const QRect& bereich)
{
    int n = 0;
    const QRect r = bereich.intersected(a.rect()).intersected(b.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))})
                > 64)
                ++n;
        }
    }
    return n;
}

// The pixels of the dots when the text stands free, black on white.
int Punktpixel(const QString& text, const QFont& schrift)
{
    const QFontMetrics m(schrift);
    auto zeichnen = [&](const QString& t) {
        QImage bild(m.horizontalAdvance(text) + 20, 4 * m.height(), QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setFont(schrift);
        p.setPen(Qt::black);
        p.drawText(QPointF(10, 2 * m.height()), t);
        return bild;
    };
    const QImage mit = zeichnen(text);
    return Unterschiede(mit, zeichnen(OhneUmlaute(text)), mit.rect());
}

// Whether the row of `index` shows the dots of its umlauts whole.
testing::AssertionResult UmlauteGanz(QAbstractItemView& ansicht, const QModelIndex& index)
{
    const QString text = index.data().toString();
    if (OhneUmlaute(text) == text)
        return testing::AssertionFailure() << "no umlaut in \"" << text.toStdString() << "\"";
    const QVariant font = index.data(Qt::FontRole);
    const QFont schrift = font.isValid() ? qvariant_cast<QFont>(font) : ansicht.font();

    // Drawn unselected, black on white like the free text (the window does
    // not hear of it: its own state stays).
    QItemSelectionModel* auswahl = ansicht.selectionModel();
    const QSignalBlocker still(auswahl);
    const QItemSelection gewaehlt = auswahl->selection();
    auswahl->clearSelection();
    QAbstractItemDelegate* vorher = ansicht.itemDelegate();
    auto* maler = new Zeilenmaler(&ansicht);
    ansicht.setItemDelegate(maler);
    ansicht.scrollTo(index);
    QApplication::processEvents();
    const QRect zeile = ansicht.visualRect(index);
    const QImage mit = ansicht.viewport()->grab().toImage();
    maler->Ohne = true;
    const QImage ohne = ansicht.viewport()->grab().toImage();
    ansicht.setItemDelegate(vorher);
    delete maler;
    auswahl->select(gewaehlt, QItemSelectionModel::ClearAndSelect);

    const int soll = Punktpixel(text, schrift);
    const int ist = Unterschiede(mit, ohne, zeile);
    if (soll > 0 && ist * 10 >= soll * 8)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\"" << text.toStdString() << "\" in a row " << zeile.height()
                                       << " px high: " << ist << " of " << soll << " pixels of the dots drawn";
}

// The first index of the column whose text holds an umlaut.
QModelIndex MitUmlaut(const QAbstractItemModel& modell, int spalte = 0)
{
    for (int r = 0; r < modell.rowCount(); ++r) {
        const QModelIndex i = modell.index(r, spalte);
        if (OhneUmlaute(i.data().toString()) != i.data().toString())
            return i;
    }
    return {};
}

// The grid of the window tests with Austria beside it: three areas, one
// territory "Österreich" over them, a place "Überlingen" in Germany.
struct Umgebung
{
    Fensterumgebung U{{}, [](Testkarte& k) {
                          k.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
                          k.QuadratHinzufuegen(QStringLiteral("1010 "), 2, 2100, 0, 100, QStringLiteral("Wien"));
                          k.QuadratHinzufuegen(QStringLiteral("6430 "), 2, 2100, 100, 100,
                                               QStringLiteral("Ötztal-Bahnhof"));
                          k.QuadratHinzufuegen(QStringLiteral("8010 "), 2, 2100, 200, 100, QStringLiteral("Graz"));
                      }};

    Umgebung()
    {
        GebietsbefehleAnbinden(*U.F);
        AusgleichsbefehleAnbinden(*U.F);
        clsGebiete& g = Modellzugang(U.Dok()).Gebiete();
        g.Add(0, 0, 2, QStringLiteral("Österreich"), 0x00FF00, {});
        g.AddGebietsGruppe({0, 99999, 2, 2});
        Modellzugang(U.Dok()).ZuordnungNeuBerechnen();
        Modellzugang(U.Dok()).Orte().Add(QStringLiteral("Überlingen"), 22000, 150, 150, QStringLiteral("D"),
                                         QStringLiteral("10021"));
        U.Dok().Bearbeitet(QStringLiteral("Gebiete"));
    }

    template <typename T>
    T* Oeffnen(const char* befehl)
    {
        QAction* a = U.F->Befehl(QString::fromUtf8(befehl));
        EXPECT_TRUE(a && a->isEnabled()) << befehl;
        if (a)
            a->trigger();
        QApplication::processEvents();
        return U.F->findChild<T*>();
    }
};

struct Fall
{
    const char* Fenster;
    // Opens the window and runs the check on its list or table.
    std::function<void(Umgebung&, const std::function<void(QAbstractItemView*, int spalte)>&)> Pruefen;
};

} // namespace

TEST(Listenzeilen, UmlauteBleibenInJederListeUndTabelleGanz)
{
    const Fall faelle[] = {
        {"Länder und PLZ-Bereiche berechnen",
         [](Umgebung& u, const auto& pruefen) {
             auto* d = u.Oeffnen<frmGebieteBerechnen>("GebieteBerechnen");
             ASSERT_NE(d, nullptr);
             pruefen(Regler<QListWidget>(*d, "lstLaender"), 0);
         }},
        {"Gebiete neu aufteilen",
         [](Umgebung& u, const auto& pruefen) {
             auto* d = u.Oeffnen<frmGebieteAusgleichen>("GebieteAufteilen");
             ASSERT_NE(d, nullptr);
             pruefen(Regler<QListWidget>(*d, "lstLaender"), 0);
         }},
        {"Gebiete bearbeiten",
         [](Umgebung& u, const auto& pruefen) {
             auto* d = u.Oeffnen<frmGebieteBearbeiten>("GebieteBearbeiten");
             ASSERT_NE(d, nullptr);
             pruefen(Regler<QListWidget>(*d, "lstGebiete"), 0);
         }},
        {"Gebietsbilanz",
         [](Umgebung& u, const auto& pruefen) {
             frmGebietsbilanz* b = GebietsbilanzAnbinden(*u.U.F);
             b->show();
             QApplication::processEvents();
             pruefen(b->Tabelle(), kSpalteGebiet);
         }},
        {"Städtenamen bearbeiten",
         [](Umgebung& u, const auto& pruefen) {
             frmOrte d(*u.U.F);
             d.show();
             pruefen(Regler<QListWidget>(d, "lstStaedte"), 0);
         }},
        {"Suchen",
         [](Umgebung& u, const auto& pruefen) {
             frmSuchen d(u.U.Dok(), u.U.App->Einstellungsspeicher(), {});
             d.show();
             Regler<QLineEdit>(d, "txtSuchen")->setText(QStringLiteral("Ötztal"));
             d.TrefferZeigen();
             pruefen(Regler<QListWidget>(d, "lstTreffer"), 0);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Fenster);
        Umgebung u;
        f.Pruefen(u, [](QAbstractItemView* ansicht, int spalte) {
            ASSERT_NE(ansicht, nullptr);
            const QModelIndex i = MitUmlaut(*ansicht->model(), spalte);
            ASSERT_TRUE(i.isValid()) << "no row with an umlaut";
            EXPECT_TRUE(UmlauteGanz(*ansicht, i));
        });
    }
}
