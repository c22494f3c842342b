/*
 * Wraps a PROJ context and one projection object built from a fixed definition string, and
 * converts between base-map units and geographic degrees in both directions. The constructor
 * creates both objects; either may stay null, and then every conversion returns false. The
 * destructor frees them in reverse order.
 */
#include "map/Kartenprojektion.h"

#include <proj.h>

#include <cmath>

namespace {
constexpr const char* kDefinition = "+proj=laea +lat_0=50.5 +lon_0=11.5 +x_0=0 +y_0=0 +ellps=GRS80 +units=m";
}

Kartenprojektion::Kartenprojektion()
{
    m_ctx = proj_context_create();
    if (!m_ctx)
        return;
    // No network and no grid files: the definition needs neither.
    proj_context_set_enable_network(m_ctx, 0);
    m_pj = proj_create(m_ctx, kDefinition);
}

Kartenprojektion::~Kartenprojektion()
{
    if (m_pj)
        proj_destroy(m_pj);
    if (m_ctx)
        proj_context_destroy(m_ctx);
}

QString Kartenprojektion::Definition()
{
    return QString::fromLatin1(kDefinition);
}

bool Kartenprojektion::Geografisch(double x, double y, double& laenge, double& breite) const
{
    if (!m_pj)
        return false;
    // Map units become metres before the inverse step, so 17.8 units give 1000 m; longitude and
    // latitude come back in radians.
    PJ_COORD c = proj_coord(x * 1000.0 / kKartenEinheitenProKm, y * 1000.0 / kKartenEinheitenProKm, 0, 0);
    c = proj_trans(m_pj, PJ_INV, c);
    // PROJ marks a failed point with HUGE_VAL, so a non-finite value or that value means no
    // result, and the output arguments stay untouched.
    if (!std::isfinite(c.lp.lam) || !std::isfinite(c.lp.phi) || c.lp.lam == HUGE_VAL)
        return false;
    laenge = proj_todeg(c.lp.lam);
    breite = proj_todeg(c.lp.phi);
    return true;
}

bool Kartenprojektion::Karte(double laenge, double breite, double& x, double& y) const
{
    if (!m_pj)
        return false;
    PJ_COORD c = proj_coord(proj_torad(laenge), proj_torad(breite), 0, 0);
    c = proj_trans(m_pj, PJ_FWD, c);
    if (!std::isfinite(c.xy.x) || !std::isfinite(c.xy.y) || c.xy.x == HUGE_VAL)
        return false;
    x = c.xy.x * kKartenEinheitenProKm / 1000.0;
    y = c.xy.y * kKartenEinheitenProKm / 1000.0;
    return true;
}
