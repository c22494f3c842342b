#include "core/clsOptions.h"

clsOptions::clsOptions(const QString& programmordner)
    : Programmordner(programmordner)
    , Dokumentverzeichnis(programmordner)
    , Vorlagenverzeichnis(programmordner)
    , Datenverzeichnis(programmordner)
    , Layerverzeichnis(programmordner)
    , Symbolverzeichnis(programmordner)
{
    SetzeStandardfarben();
}

void clsOptions::SetzeStandardfarben()
{
    Farben = {13434828, 16764108, 13421823, 16777164, 13434879,
              10092441, 16751001, 10066431, 16777113, 10092543};
}
