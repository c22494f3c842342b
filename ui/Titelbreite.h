#pragma once
// Every dialog is at least as wide as its title needs: a small dialog with a
// long title ("Gelöschte PLZ-Bereiche hinzufügen...") would otherwise get a
// title bar that cuts the title in the middle. One watcher on the
// application widens each dialog when it is shown and when its title
// changes; the program and the tests install it with ProgrammstilSetzen.

#include <QObject>
#include <QString>

class QWidget;

// Width in pixels the title bar needs for the whole title: the title in the
// bold title-bar font plus room for the window's icon and its three buttons.
// 0 for an empty title.
int Titelbreite(const QString& titel);

// Whether the window has a title bar the rule applies to: a dialog or an
// ordinary top-level window, not a frameless one, a popup or a tool tip.
bool HatTitelleiste(const QWidget& fenster);

// Makes the window at least as wide as its title needs (never wider than its
// screen). A dialog whose layout fixes its size (message boxes, input
// boxes, fixed dialogs) gets the room inside its layout, any other a
// minimum width.
void TitelbreiteSichern(QWidget& fenster);

// Watches every window of the application (shown, title changed) and calls
// TitelbreiteSichern on those with a title bar.
class Titelwaechter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

// Installs one watcher on the application (a second call does nothing).
void TitelwaechterEinsetzen();
