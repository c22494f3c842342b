#include "ui/Titelbreite.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <QWidget>
#include <algorithm>

namespace {

// The room for the title inside a layout that fixes the dialog's size: an
// item as wide as the title needs and 0 high, which takes no spacing.
class Titelplatz : public QSpacerItem
{
public:
    explicit Titelplatz(int breite)
        : QSpacerItem(breite, 0, QSizePolicy::Fixed, QSizePolicy::Fixed)
    {
    }
};

Titelplatz* VorhandenerTitelplatz(QLayout& layout)
{
    for (int i = 0; i < layout.count(); ++i) {
        if (auto* platz = dynamic_cast<Titelplatz*>(layout.itemAt(i)))
            return platz;
    }
    return nullptr;
}

// Whether the layout sets the window's minimum size itself, so that a
// minimum width given to the window would not last.
bool LayoutBestimmtDieGroesse(const QLayout& layout)
{
    const QLayout::SizeConstraint art = layout.sizeConstraint();
    return art == QLayout::SetFixedSize || art == QLayout::SetMinAndMaxSize || art == QLayout::SetMinimumSize;
}

// Puts the room into the layout; false when the layout cannot take it
// without widening the dialog by more (side by side items add up).
bool PlatzImLayout(QWidget& fenster, QLayout& layout, int breite)
{
    const QMargins innen = layout.contentsMargins();
    const QMargins aussen = fenster.contentsMargins();
    const int platzbreite = std::max(breite - innen.left() - innen.right() - aussen.left() - aussen.right(), 0);
    if (Titelplatz* platz = VorhandenerTitelplatz(layout)) {
        if (platz->sizeHint().width() == platzbreite)
            return true;
        platz->changeSize(platzbreite, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    } else if (auto* gitter = qobject_cast<QGridLayout*>(&layout)) {
        gitter->addItem(new Titelplatz(platzbreite), gitter->rowCount(), 0, 1, std::max(gitter->columnCount(), 1));
    } else if (auto* box = qobject_cast<QBoxLayout*>(&layout);
               box && (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop)) {
        box->addItem(new Titelplatz(platzbreite));
    } else {
        return false;
    }
    layout.invalidate();
    return true;
}

} // namespace

int Titelbreite(const QString& titel)
{
    if (titel.isEmpty())
        return 0;
    // Window managers draw the title bold, mostly in the font Qt names for
    // title bars; icon and buttons are about a line high each, with room
    // around them.
    QFont schrift = QApplication::font("QMdiSubWindowTitleBar");
    schrift.setBold(true);
    const QFontMetrics m(schrift);
    const int zeile = m.height();
    const int symbol = zeile + 8;
    const int knoepfe = 3 * (zeile + 10);
    const int raender = 2 * 12;
    return m.horizontalAdvance(titel) + symbol + knoepfe + raender;
}

bool HatTitelleiste(const QWidget& fenster)
{
    if (!fenster.isWindow() || fenster.windowFlags().testFlag(Qt::FramelessWindowHint))
        return false;
    // The main window is wide anyway and sized by the user.
    if (fenster.inherits("QMainWindow"))
        return false;
    const Qt::WindowType art = fenster.windowType();
    return art == Qt::Dialog || art == Qt::Window || art == Qt::Sheet;
}

void TitelbreiteSichern(QWidget& fenster)
{
    int breite = Titelbreite(fenster.windowTitle());
    if (breite <= 0)
        return;
    // A title longer than the screen cannot be shown whole anyway.
    if (const QScreen* schirm = fenster.screen())
        breite = std::min(breite, schirm->availableGeometry().width());
    QLayout* layout = fenster.layout();
    const bool imLayout = layout && (qobject_cast<QMessageBox*>(&fenster) || LayoutBestimmtDieGroesse(*layout));
    if (imLayout && PlatzImLayout(fenster, *layout, breite)) {
        if (fenster.isVisible())
            layout->activate();
        return;
    }
    if (fenster.minimumWidth() < breite)
        fenster.setMinimumWidth(breite);
    if (fenster.maximumWidth() < breite)
        fenster.setMaximumWidth(breite);
    if (fenster.width() < breite)
        fenster.resize(breite, fenster.height());
}

bool Titelwaechter::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    // Asked for every event of the program: the cheap test first.
    if ((art == QEvent::Show || art == QEvent::WindowTitleChange) && objekt->isWidgetType()) {
        auto* fenster = static_cast<QWidget*>(objekt);
        if (HatTitelleiste(*fenster) && (art == QEvent::Show || fenster->isVisible()))
            TitelbreiteSichern(*fenster);
    }
    return QObject::eventFilter(objekt, ereignis);
}

void TitelwaechterEinsetzen()
{
    static QPointer<Titelwaechter> waechter;
    auto* app = QCoreApplication::instance();
    if (!app || (waechter && waechter->parent() == app))
        return;
    waechter = new Titelwaechter(app);
    app->installEventFilter(waechter);
}
