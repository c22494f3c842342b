#pragma once
// One postal-code map as the user edits, saves and prints it.

#include <QString>

class clsApp;

class clsDokument
{
public:
    explicit clsDokument(clsApp& app);
    ~clsDokument();

    clsApp& App() const { return m_app; }

    QString Name;
    QString Filename;
    QString Version;

    bool Geaendert() const { return m_geaendert; }
    void SetGeaendert(bool geaendert) { m_geaendert = geaendert; }

    // Makes this document the active one.
    void Activate();
    // Loads the content of a document or template file; the standard
    // template when dateiname is empty.
    void AddTemplate(const QString& dateiname);
    // Closes the document and removes it from the collection.
    void CClose();

private:
    clsApp& m_app;
    bool m_geaendert = false;
};
