#pragma once
// The open documents, keyed by name (compared without regard to case), with
// the counter that names new ones Dokument1, Dokument2, ...

#include <QString>
#include <memory>
#include <vector>

class clsApp;
class clsDokument;

class clsDokumente
{
public:
    explicit clsDokumente(clsApp& app);
    ~clsDokumente();

    // Creates a document with a unique name, activates it when none is
    // active and loads its content (the standard template when dateiname is
    // empty). With neu false the document's Filename is dateiname. ganz
    // (when given) tells whether the file was read whole.
    clsDokument* Add(bool neu, const QString& dateiname, bool* ganz = nullptr);

    int Count() const { return static_cast<int>(m_dokumente.size()); }
    // By 1-based position; null outside 1..Count.
    clsDokument* Item(int index) const;
    // By name, without regard to case; null when none.
    clsDokument* Item(const QString& name) const;
    void Remove(int index);
    void Remove(const QString& name);

private:
    int Position(const QString& name) const;

    clsApp& m_app;
    std::vector<std::unique_ptr<clsDokument>> m_dokumente;
    int m_zaehler = 1;
};
