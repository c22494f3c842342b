#pragma once
// Tests reach the controls of a dialog by their object names, as the dialog
// gives them (ui/Reglername.h), instead of through its members.

#include "ui/Reglername.h"

#include <QObject>
#include <gtest/gtest.h>

// A control of a dialog by its name (ui/Reglername.h); a row's members by their number.
template <class T>
T* Regler(QObject& dialog, const char* name, int zeile = -1)
{
    T* w = dialog.findChild<T*>(Reglername(name, zeile));
    EXPECT_NE(w, nullptr) << name << zeile;
    return w;
}
