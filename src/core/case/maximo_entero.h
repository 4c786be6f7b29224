#pragma once
// The rule of a row of maxima that its file keeps whole (a type-4 conduit's monthly
// maxima; types 1 to 3 in a simulation case with every maximum above 100), shared by
// the conduit dialog's cell and the conduit's change of type.

#include <algorithm>
#include <cmath>

namespace velk {

// What such a row holds in place of maximum `valor` in a month whose minimum is
// `minimo`: the least whole number not below either, so that the save neither rounds
// it nor writes it below its minimum.
inline double fMaximoEnteroNoMenor(double valor, double minimo) { return std::ceil(std::max(valor, minimo)); }

}  // namespace velk
