#include "ui/Statusfenster.h"

#include "core/Einstellungen.h"

#include <QApplication>
#include <algorithm>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

Eingabesperre::Eingabesperre(std::function<void()> abbrechen, QWidget* knopf)
    : m_abbrechen(std::move(abbrechen))
    , m_knopf(knopf)
{
    qApp->installEventFilter(this);
}

Eingabesperre::~Eingabesperre()
{
    qApp->removeEventFilter(this);
}

bool Eingabesperre::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            if (m_abbrechen)
                m_abbrechen();
            return true;
        }
        return o != m_knopf;
    case QEvent::ShortcutOverride:
        // Escape may be a shortcut of a window: accepted here, it comes as
        // the key press above instead.
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            e->accept();
            return true;
        }
        return o != m_knopf;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
        return o != m_knopf;
    case QEvent::Close:
        // The user's close box; a window the program closes itself closes.
        return e->spontaneous() && o != m_knopf;
    default:
        return false;
    }
}

bool WartendeEingabeVerwerfen()
{
    bool escape = false;
    Eingabesperre sperre([&escape] { escape = true; });
    // Timers wait for the event loop, as during the work.
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    return escape;
}

Statusfenster::Statusfenster(QWidget* eltern)
    : QWidget(eltern, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    m_lauf.Melden = [this](qint64 n, qint64 gesamt) { Fortschritt(n, gesamt); };
    setWindowTitle(Einstellungen::Anwendungstitel());
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    m_text = new QLabel(this);
    // Status texts may carry names from the document ("Gebiet <b>..."): shown as they are.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setMinimumWidth(280);
    m_text->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_text);
    m_balken = new QProgressBar(this);
    m_balken->setTextVisible(true);
    m_balken->hide();
    layout->addWidget(m_balken);
    m_abbrechen = new QPushButton(tr("Abbrechen"), this);
    m_abbrechen->hide();
    layout->addWidget(m_abbrechen, 0, Qt::AlignCenter);
    connect(m_abbrechen, &QPushButton::clicked, this, [this] {
        m_abbrechen->setEnabled(false);
        m_lauf.Abbruch = true;
        emit Abbrechen();
    });
}

void Statusfenster::Fortschritt(qint64 n, qint64 gesamt)
{
    if (!isVisible())
        return;
    if (!m_balken->isVisible()) {
        m_balken->show();
        m_abbrechen->show();
        m_abbrechen->setEnabled(true);
        adjustSize();
    }
    if (gesamt > 0) {
        m_balken->setRange(0, 1000);
        m_balken->setValue(static_cast<int>(std::clamp<qint64>(n * 1000 / gesamt, 0, 1000)));
    } else {
        m_balken->setRange(0, 0);
    }
    m_balken->repaint();
    // A moment for the button: everything else stays locked.
    Eingabesperre sperre(
        [this] {
            if (m_abbrechen->isVisible() && m_abbrechen->isEnabled())
                m_abbrechen->click();
        },
        m_abbrechen);
    QCoreApplication::processEvents();
}

QString Statusfenster::Text() const
{
    return isVisible() ? m_text->text() : QString();
}

void Statusfenster::Zeigen(const QString& text)
{
    if (text.isEmpty()) {
        Schliessen();
        return;
    }
    m_text->setText(text);
    bool neu = false;
    if (!isVisible()) {
        neu = true;
        adjustSize();
        if (QWidget* w = parentWidget()) {
            const QPoint mitte = w->mapToGlobal(w->rect().center());
            move(mitte - rect().center());
        }
        show();
    }
    // Paint now: the caller does not return to the event loop until it is done.
    m_text->repaint();
    // A window just shown is painted once the system has exposed it.
    if (neu)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Statusfenster::Schliessen()
{
    // Keys and clicks of the user while the operation ran still wait in the
    // queue: they go now, to nothing, rather than to the dialog behind once
    // the operation is done (Escape would close it).
    if (isVisible())
        WartendeEingabeVerwerfen();
    m_balken->hide();
    m_abbrechen->hide();
    hide();
}
