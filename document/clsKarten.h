#pragma once
// The map views of a document in drawing order. Position 1 is map view 1,
// which fills the window in the normal view; it always stays first.

#include <QString>
#include <memory>
#include <vector>

class clsDokument;
class clsKarte;
class Kartenumfeld;

class clsKarten
{
public:
    // The document owning the views and what they read of it, handed to
    // every new view; either may be null. Nothing here reports an edit: the
    // document's operations do.
    explicit clsKarten(clsDokument* dokument = nullptr, const Kartenumfeld* umfeld = nullptr);
    ~clsKarten();

    // Appends a new view named "Karte" and the counter (Karte1, Karte2, ...).
    clsKarte* Add();
    int Count() const { return static_cast<int>(m_karten.size()); }
    // By 1-based position or by name (without regard to case); null when none.
    const clsKarte* Item(int index) const;
    const clsKarte* Item(const QString& name) const;
    clsKarte* Item(int index);
    clsKarte* Item(const QString& name);
    // Removes the view (the document clears its active view first).
    void Remove(int index);
    void Remove(const QString& name);
    // Moves a page map view to position pos (2..Count); map view 1 and other
    // positions stay as they are.
    void Replace(const QString& name, int pos);

private:
    int Position(const QString& name) const;

    clsDokument* m_dokument;
    const Kartenumfeld* m_umfeld;
    std::vector<std::unique_ptr<clsKarte>> m_karten;
    int m_zaehler = 1;
};
