#pragma once
// User settings of the program.

#include <QString>
#include <array>
#include <cstdint>

class clsOptions
{
public:
    explicit clsOptions(const QString& programmordner = QString());

    QString Programmordner;
    QString Dokumentverzeichnis;
    QString Vorlagenverzeichnis;
    QString Datenverzeichnis;
    QString Layerverzeichnis;
    QString Symbolverzeichnis;
    QString LandDefault = QStringLiteral("D");
    bool LandISO = false;
    QString Trennzeichen = QStringLiteral(";");
    bool TempFileSpeichern = false;
    std::array<uint32_t, 10> Farben{};

    void SetzeStandardfarben();
};
