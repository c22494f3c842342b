#pragma once
// A colour text field: six hexadecimal digits RRGGBB whose background shows
// the colour they name. Typed letters become capitals; entering the field
// selects its text; a text that is no colour leaves the background as it
// was. Fields that may also stand for "computed by the program" show a
// plain text such as "(Auto)" on a given colour (SetAnzeige).
//
// Use: read Farbe(), set SetFarbe(); Bearbeitet fires on every typed change
// of a valid colour (live preview), Uebernommen when the user leaves the
// field with a text other than the one it had on entering, or picks a
// colour from the palette. PaletteKnopf() gives the matching "Palette..."
// button.

#include <QLineEdit>
#include <cstdint>
#include <functional>
#include <optional>

class QIcon;
class QPushButton;

// A small square of the colour (0xBBGGRR) with a grey frame, for lists and
// tables of territories and units.
QIcon Farbsymbol(uint32_t farbe);

class Farbfeld : public QLineEdit
{
    Q_OBJECT
public:
    explicit Farbfeld(QWidget* eltern = nullptr);

    // The colour shown by the background.
    uint32_t Farbe() const { return m_farbe; }
    // Shows the colour as RRGGBB; no signal.
    void SetFarbe(uint32_t farbe);
    // Shows a text that is no colour (e.g. "(Auto)") on the given colour; no signal.
    void SetAnzeige(const QString& text, uint32_t hintergrund);
    // Only the background; the text stays.
    void SetHintergrund(uint32_t farbe) { HintergrundSetzen(farbe & 0xFFFFFFu); }
    // True when the text is a colour of one to six hexadecimal digits.
    bool IstFarbtext() const;

    // Opens the colour chooser preset with the field's colour; a chosen
    // colour is written into the field (Bearbeitet and Uebernommen follow).
    // False when the chooser was cancelled.
    bool PaletteOeffnen();
    // A button that opens the palette for this field.
    QPushButton* PaletteKnopf(const QString& text, QWidget* eltern);

    // The colour chooser; preset with the system's colour dialog. Tests
    // replace it. Returns nothing when cancelled.
    std::function<std::optional<uint32_t>(uint32_t vorher, QWidget* eltern)> Farbwahl;
    // Called on a key press in the field and when the palette opens (the
    // first-use tip about colours).
    std::function<void()> Tipp;

signals:
    // The text was changed by the user (the background already follows it).
    void Bearbeitet(const QString& text);
    // The user left the field with a changed text, or chose from the palette.
    void Uebernommen();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void HintergrundSetzen(uint32_t farbe);
    void TextBearbeitet(const QString& text);
    void Verlassen();

    uint32_t m_farbe = 0xFFFFFF;
    QString m_gemerkt; // the text on entering
    bool m_imFeld = false;
};

// Text colour that stays readable on the given background.
uint32_t LesbareSchrift(uint32_t hintergrund);
