#pragma once
// Progress and cancelling of long imports, for whoever shows them (the main
// window's status window). Everything runs on the one user-interface thread.

#include <QtGlobal>
#include <functional>

struct Importfortschritt
{
    // Called every few hundred rows with n of gesamt (rows, or bytes of a
    // text file; gesamt 0 when the total is not known).
    static std::function<void(qint64 n, qint64 gesamt)>& Melden();
    // Set when the user cancels; the running import stops and leaves the
    // document as it was. Every import clears it when it starts and ends.
    static bool& Abbruch();
};
