#include "design/modified_slenderness.h"

#include "section/fp_number.h"

ModifiedSlenderness ModifiedSlendernessOf(
    double klrO, double aRi, TieConnection connection, double ki) {
    ModifiedSlenderness m;
    if (connection == TieConnection::SnugTight) {
        m.Equation = BattenEquation::E6_1;
        m.KLrM = Hypot(klrO, aRi);
    } else if (aRi <= 40) {
        m.Equation = BattenEquation::E6_2a;
        m.KLrM = klrO;
    } else {
        m.Equation = BattenEquation::E6_2b;
        m.Ki = ki;
        m.KLrM = Hypot(klrO, Real(ki) * aRi);
    }
    return m;
}
