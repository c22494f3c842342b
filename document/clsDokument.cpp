#include "document/clsDokument.h"

#include "core/clsApp.h"

clsDokument::clsDokument(clsApp& app)
    : m_app(app)
{
}

clsDokument::~clsDokument() = default;

void clsDokument::Activate()
{
    m_app.SetActiveDokument(this);
}

void clsDokument::AddTemplate(const QString&)
{
    // Document files and templates are read by the file layer once it exists.
}

void clsDokument::CClose()
{
    if (m_app.ActiveDokument() == this)
        m_app.SetActiveDokument(nullptr);
    m_app.Dokumente().Remove(Name); // destroys this object; nothing may follow
}
