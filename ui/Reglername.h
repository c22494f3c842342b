#pragma once
// Controls of a dialog carry names, so that tests (and the dialog itself)
// find them with findChild instead of through public members. The members
// of a row of controls carry their number after the name.

#include <QObject>
#include <QString>

inline QString Reglername(const char* name, int zeile = -1)
{
    const QString n = QString::fromLatin1(name);
    return zeile < 0 ? n : n + QString::number(zeile);
}

template <class T>
T* Benannt(T* regler, const char* name, int zeile = -1)
{
    regler->setObjectName(Reglername(name, zeile));
    return regler;
}
