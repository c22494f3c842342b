#pragma once
// "Legende" of "Karteneinstellungen": the legend headings, the colours,
// labels and bounds of the value classes, and the individual legend
// entries.

#include "ui/KarteneinstellungenSeite.h"

#include <array>
#include <cstdint>
#include <vector>

class Farbfeld;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

class KarteneinstellungenLegende : public KarteneinstellungenSeite
{
    Q_OBJECT
public:
    KarteneinstellungenLegende(Karteneinstellungen& e, QWidget* eltern);

    void Fuellen() override;
    void Sperren(bool seitenlayout, bool frei) override;

    // The classes of the values from the document.
    void KlassenLaden();
    // The entries the scroll bar stands at.
    void EintraegeZeigen();

private:
    void Verbinden();

    void KlassenZeigen();
    void KlasseUebernehmen();
    void KlasseLoeschen(int zeile);
    int KlasseDerZeile(int zeile) const;
    void EintraegeLaden();
    void EintraegeUebernehmen();
    void EintragPlusMinus(int zeile);
    void AutoLegende();

    QCheckBox* chkLegende2 = nullptr;
    QCheckBox* chkLegendeI2 = nullptr;
    QLineEdit* txtLegende = nullptr;
    QLineEdit* txtLegendeIndividuell = nullptr;
    QPushButton* cmdAutoLegende = nullptr;
    // Class editor: row 0 is class 0, rows 1..4 the classes s+1..s+4.
    std::array<QLabel*, 5> lblKlasse{};
    std::array<QPushButton*, 5> cmdLoeschenPLZ{};
    std::array<Farbfeld*, 5> txtFarbePLZ{};
    std::array<QPushButton*, 5> cmdFarbePLZ{};
    std::array<QLineEdit*, 5> txtLegendePLZ{};
    std::array<QLineEdit*, 5> txtWerte{};
    QScrollBar* vScrPLZ = nullptr;
    // Legend editor: rows 1..4 (index 0 unused) show the entries t+1..t+4.
    std::array<QLabel*, 5> lblEintrag{};
    std::array<QPushButton*, 5> cmdLoeschenI{};
    std::array<Farbfeld*, 5> txtFarbeI{};
    std::array<QPushButton*, 5> cmdFarbeI{};
    std::array<QLineEdit*, 5> txtLegendeIn{};
    std::array<QComboBox*, 5> cboFahne{};
    QScrollBar* vScrI = nullptr;

    std::vector<uint32_t> m_ctFarben;
    std::vector<QString> m_ctFarbe;
    std::vector<QString> m_ctLegende;
    std::vector<QString> m_ctWertBis;
    bool m_ctBearbeitet = false;
    std::vector<uint32_t> m_ltFarben;
    std::vector<QString> m_ltTexte;
    std::vector<QString> m_ltSymbole;
    bool m_ltBearbeitet = false;
};
