#pragma once
// The balancing commands of the "Vertrieb" menu: "Gebiete ausgleichen..."
// and "Gebiete neu aufteilen...", each opening its kind of the balancing
// dialog beside the map.

class Hauptfenster;

void AusgleichsbefehleAnbinden(Hauptfenster& fenster);
