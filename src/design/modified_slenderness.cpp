#include "design/modified_slenderness.h"

#include <cmath>

ModifiedSlenderness ModifiedSlendernessOf(
    double klrO, double aRi, TieConnection connection, double ki) {
    ModifiedSlenderness m;
    if (connection == TieConnection::SnugTight) {
        m.Equation = BattenEquation::E6_1;
        m.KLrM = std::hypot(klrO, aRi);
    } else if (aRi <= 40) {
        m.Equation = BattenEquation::E6_2a;
        m.KLrM = klrO;
    } else {
        m.Equation = BattenEquation::E6_2b;
        m.Ki = ki;
        m.KLrM = std::hypot(klrO, ki * aRi);
    }
    return m;
}
