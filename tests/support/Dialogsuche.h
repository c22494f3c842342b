#pragma once
// Finding the modeless dialogs a window has opened.

#include <QObject>

// The visible dialog of type T among the children of `fenster`, if any.
template <class T>
T* Offen(const QObject& fenster)
{
    for (T* d : fenster.findChildren<T*>()) {
        if (d->isVisible())
            return d;
    }
    return nullptr;
}
