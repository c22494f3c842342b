// A planner's program for the tests of a program that dies: it connects
// to a plan, gives one postal code to another territory (holding both
// territories), says "gesendet <number>" and waits until it is killed.
//
//   mapora_planhalter ADRESSE LAND PLZ GEBIET

#include "store/Planabgleich.h"

#include <QCoreApplication>
#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "Aufruf: mapora_planhalter ADRESSE LAND PLZ GEBIET\n");
        return 2;
    }
    QString fehler;
    const std::optional<Planadresse> adresse = Planadresse::Lesen(args[1], &fehler);
    std::unique_ptr<Planabgleich> p = adresse ? Planabgleich::Verbinden(*adresse, QStringLiteral("Halter"), &fehler)
                                              : nullptr;
    if (!p) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return 1;
    }
    const QByteArray land = args[2].toLatin1();
    const int32_t plz = args[3].toInt();
    const int32_t nach = args[4].toInt();
    Planaenderung a;
    a.Laeufe.push_back({land, plz, plz, p->Stand().Gebiet(land, plz), nach});
    if (p->Senden(a, QStringLiteral("gebietszuordnung"), QStringLiteral("Fläche verschieben"), &fehler)
        != Planabgleich::Ergebnis::Gesendet) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return 1;
    }
    std::printf("gesendet\n");
    std::fflush(stdout);
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}
