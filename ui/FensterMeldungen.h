#pragma once
// The window's answer to the model's questions: message boxes and input
// boxes over the main window.

#include "core/Meldungen.h"

#include <QPointer>
#include <QWidget>

class FensterMeldungen : public Meldungen
{
public:
    explicit FensterMeldungen(QWidget* eltern = nullptr)
        : m_eltern(eltern)
    {
    }
    // The window the boxes belong to (may change once the main window exists).
    void SetzeEltern(QWidget* eltern) { m_eltern = eltern; }

protected:
    MeldungAntwort MeldungZeigen(const QString& text, const QString& titel, MeldungKnoepfe knoepfe,
                                 MeldungSymbol symbol) override;
    QString TextErfragen(const QString& frage, const QString& titel, const QString& vorgabe) override;
    void BerichtZeigen(const QString& text, const QString& details, const QString& titel,
                       MeldungSymbol symbol) override;

private:
    QPointer<QWidget> m_eltern;
};
