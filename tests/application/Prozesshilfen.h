#pragma once
// Small helpers for the tests of locks and recovery copies: the id of a
// process of this machine that has ended, and one that runs (files written
// and read whole come from support/Dateihilfen.h).

#include "support/Dateihilfen.h"

#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

inline qint64 BeendeterProzess()
{
    QProcess p;
    p.start(QStringLiteral("true"), {});
    p.waitForStarted();
    const qint64 id = p.processId();
    p.waitForFinished();
    return id;
}

// A running process of this machine (a "sleep") that is not this program.
struct Fremdprozess
{
    QProcess Prozess;
    Fremdprozess()
    {
        Prozess.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        Prozess.waitForStarted();
    }
    ~Fremdprozess()
    {
        Prozess.kill();
        Prozess.waitForFinished();
    }
    qint64 Id() const { return Prozess.processId(); }
};
