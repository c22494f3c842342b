// Test runner: one Qt application object for all tests, on the offscreen
// platform unless the caller chose another.

#include "core/Dateipruefung.h"
#include "core/Zahlformat.h"
#include "ui/Programmstil.h"

#include <QApplication>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// Leaks inside libraries, not in this program: the reader of old .xls
// workbooks keeps buffers of a workbook it failed to open, although the
// handle is closed.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfreexl.so\n";
}
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program does at its start.
    SchreibgrenzeAlsFehlerMelden();
    DeutschesZahlformatSetzen();
    ProgrammstilSetzen();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
