#include "ui/Statusfenster.h"

#include "core/Einstellungen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

Statusfenster::Statusfenster(QWidget* eltern)
    : QWidget(eltern, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(Einstellungen::Anwendungstitel());
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    m_text = new QLabel(this);
    m_text->setMinimumWidth(280);
    m_text->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_text);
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
    hide();
}
