#pragma once
// Runs the built program or an outside tool (a browser, a GIS reader) from a
// test, without a display and with an empty configuration folder, so that
// the user's own settings never take part.

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct Prozesslauf
{
    int Status = -1; // -1: did not start, crashed or timed out
    QString Ausgabe;
    QString Fehlerausgabe;
};

inline Prozesslauf ProzessStarten(const QString& programm, const QStringList& argumente, int sekunden = 120,
                                  const QString& arbeitsordner = QString())
{
    QTemporaryDir leer;
    QProcess p;
    if (!arbeitsordner.isEmpty())
        p.setWorkingDirectory(arbeitsordner);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), leer.path());
    p.setProcessEnvironment(umgebung);
    p.start(programm, argumente);
    if (!p.waitForFinished(sekunden * 1000)) {
        p.kill();
        p.waitForFinished();
        return {-1, QString::fromLocal8Bit(p.readAllStandardOutput()), QStringLiteral("Zeitüberschreitung")};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardOutput()), QString::fromLocal8Bit(p.readAllStandardError())};
}

#ifdef MAPORA_PROGRAMM
// The program in its program folder, which holds the shipped base map and templates.
inline QString Programmordner()
{
    return QFileInfo(QStringLiteral(MAPORA_PROGRAMM)).absolutePath();
}

inline Prozesslauf ProgrammStarten(const QStringList& argumente)
{
    return ProzessStarten(QStringLiteral(MAPORA_PROGRAMM), argumente);
}
#endif

// The Python of the system packages with shapely, or empty.
inline QString PythonMitShapely()
{
    for (const QString& kandidat :
         {QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable(QStringLiteral("python3"))}) {
        if (kandidat.isEmpty() || !QFileInfo(kandidat).isExecutable())
            continue;
        if (ProzessStarten(kandidat, {QStringLiteral("-c"), QStringLiteral("import shapely")}, 60).Status == 0)
            return kandidat;
    }
    return {};
}

// The browser of the system packages, or empty.
inline QString Chromium()
{
    for (const char* name : {"chromium", "chromium-browser"}) {
        const QString pfad = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!pfad.isEmpty())
            return pfad;
    }
    return {};
}
