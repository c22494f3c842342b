#pragma once
// Progress and cancelling of one long import or export, for whoever shows
// it (the main window's status window). The caller hands it in with the
// task; two imports with their own objects share nothing. Everything runs
// on the one user-interface thread.

#include <QtGlobal>
#include <functional>

struct Importfortschritt
{
    // Called every few hundred rows with n of gesamt (rows, or bytes of a
    // text file; gesamt 0 when the total is not known).
    std::function<void(qint64 n, qint64 gesamt)> Melden;
    // Set when the user cancels; the running import stops and leaves the
    // document as it was. Every import clears it when it starts and ends.
    bool Abbruch = false;
};
