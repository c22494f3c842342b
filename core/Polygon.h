#pragma once
// Whether a point lies in an outline: the even-odd rule over the first n
// points, the outline closed implicitly, so that bridged multi-part areas
// and holes answer as the filled polygon would.

#include <cstddef>

template <typename Punkt>
bool ImPolygon(const Punkt* p, size_t n, double mx, double my)
{
    if (n < 3)
        return false;
    bool innen = false;
    for (size_t k = 0, j = n - 1; k < n; j = k++) {
        const double xk = p[k].x;
        const double yk = p[k].y;
        const double xj = p[j].x;
        const double yj = p[j].y;
        if ((yk > my) != (yj > my)) {
            const double xs = xk + (my - yk) * (xj - xk) / (yj - yk);
            if (mx < xs)
                innen = !innen;
        }
    }
    return innen;
}
