// The operations on the variants of the territory plan: each checks its
// input, changes clsVarianten (and, when the current variant changes, the
// live plan with everything derived from it) and reports one edit.

#include "document/clsDokument.h"

#include "territories/Ebenen.h"
#include "territories/Varianten.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <utility>

void clsDokument::PlanEinsetzen(Gebietsplan plan, int bisher)
{
    const std::vector<int16_t> vorher = m_gebiete->Zuordnungsstand();
    const bool mitGrenzen = !plan.Grenzen.Leer();
    // The outlines of the plan that was live go with it: taken out when
    // the new plan brings its own, else copied before they are rebuilt.
    clsGebiete::Grenzstand alt = mitGrenzen ? m_gebiete->GrenzenAbgeben()
                                            : (bisher > 0 ? m_gebiete->GrenzenKopie() : clsGebiete::Grenzstand{});
    m_gebiete->PlanSetzen(std::move(plan.Gebiete), std::move(plan.Bereiche), std::move(plan.Tabelle));
    *m_ebenen = std::move(plan.Ebenen);
    // A plan with fewer levels cannot colour the map by a level it lacks.
    if (m_faerbeebene > m_ebenen->Anzahl() + 1)
        m_faerbeebene = clsEbenen::kGebietsebene;
    // Derived data in the fixed order. The outlines: those the plan kept,
    // or else those of the territories whose areas differ between the two
    // plans built again.
    const std::vector<int16_t> eingesetzt = mitGrenzen ? m_gebiete->Zuordnungsstand() : std::vector<int16_t>{};
    PLZFahnenErgaenzen();
    if (mitGrenzen) {
        m_gebiete->GrenzenUebernehmen(std::move(plan.Grenzen));
        m_gebiete->GrenzenBildenGebiete(m_gebiete->GeaenderteGebiete(eingesetzt));
    } else {
        m_gebiete->GrenzenBildenGebiete(m_gebiete->GeaenderteGebiete(vorher));
    }
    if (bisher > 0)
        m_varianten->GrenzenAblegen(bisher, std::move(alt));
    KartengroesseGebieteErmitteln();
    GebieteNeuBerechnen();
    ColorIndexNeu();
    GebietsbezeichnungenAusrichten();
}

int clsDokument::VarianteAnlegen(const QString& name, bool leer)
{
    if (!m_varianten->NameFrei(name))
        return 0;
    Gebietsplan plan = leer ? Gebietsplan::Leer(m_gebiete->LaenderZeilen()) : Gebietsplan::Aus(*m_gebiete, *m_ebenen);
    const int nr = m_varianten->Anhaengen(name, std::move(plan));
    if (nr == 0)
        return 0;
    Bearbeitet(Aenderung(QCoreApplication::translate("Varianten", "Variante anlegen"), Aenderungsart::Varianten));
    return nr;
}

int clsDokument::VarianteAusPlanAnlegen(const QString& name, Gebietsplan plan)
{
    const int zeilen = m_gebiete->LaenderZeilen();
    if (!m_varianten->NameFrei(name) || plan.Zeilen != zeilen
        || plan.Tabelle.size() != static_cast<size_t>(zeilen) * 100000)
        return 0;
    // Outlines belong to a plan that was live in this document; one from
    // elsewhere gets its own when it first becomes the current variant.
    plan.Grenzen = {};
    const int nr = m_varianten->Anhaengen(name, std::move(plan));
    if (nr == 0)
        return 0;
    Bearbeitet(Aenderung(QCoreApplication::translate("Varianten", "Variante anlegen"), Aenderungsart::Varianten));
    return nr;
}

bool clsDokument::VarianteWechseln(int nr)
{
    if (nr < 1 || nr > m_varianten->Anzahl() || nr == m_varianten->Aktuelle())
        return false;
    const int bisher = m_varianten->Aktuelle();
    PlanEinsetzen(m_varianten->Wechseln(nr, Gebietsplan::Aus(*m_gebiete, *m_ebenen)), bisher);
    Bearbeitet(Aenderung(QCoreApplication::translate("Varianten", "Variante wechseln")));
    return true;
}

bool clsDokument::VarianteUmbenennen(int nr, const QString& name)
{
    if (nr < 1 || nr > m_varianten->Anzahl() || m_varianten->Name(nr) == name.trimmed()
        || !m_varianten->Umbenennen(nr, name))
        return false;
    Bearbeitet(Aenderung(QCoreApplication::translate("Varianten", "Variante umbenennen"), Aenderungsart::Varianten));
    return true;
}

bool clsDokument::VarianteLoeschen(int nr)
{
    if (nr < 1 || nr > m_varianten->Anzahl() || m_varianten->Anzahl() < 2)
        return false;
    const QString name = QCoreApplication::translate("Varianten", "Variante löschen");
    if (nr != m_varianten->Aktuelle()) {
        m_varianten->Entfernen(nr);
        Bearbeitet(Aenderung(name, Aenderungsart::Varianten));
        return true;
    }
    const int ziel = nr > 1 ? nr - 1 : 2;
    PlanEinsetzen(m_varianten->Wechseln(ziel, Gebietsplan::Aus(*m_gebiete, *m_ebenen)), 0);
    m_varianten->Entfernen(nr);
    Bearbeitet(Aenderung(name));
    return true;
}

bool clsDokument::VarianteUebernehmen(int nr)
{
    const Gebietsplan* plan = m_varianten->Plan(nr);
    if (!plan || *plan == Gebietsplan::Aus(*m_gebiete, *m_ebenen))
        return false;
    // The copy comes with the outlines that variant kept, if any.
    PlanEinsetzen(*plan, 0);
    Bearbeitet(Aenderung(QCoreApplication::translate("Varianten", "Variante übernehmen")));
    return true;
}
