#pragma once
// Numbers of the result tables the model programs write: a plain decimal read
// exactly without the general parser, and a field read by its leading number.

#include <string_view>

namespace velk {

// A plain decimal ("-12.500", "7", ".5", "3.") of at most 15 significant digits
// and 22 decimals, read exactly
// (the same double as the general parser gives). Answers false, touching nothing,
// when the text is not of that form; the caller then reads it the general way.
bool fDecimalExacto(std::string_view texto, double& valor);

// How a field of a result table reads.
enum class FormaCampo {
    Numero,  // wholly a number (blanks around it allowed)
    Inicio,  // a number followed by something else: the number is taken
    Nada,    // no leading number: 0 is taken
};

// A field by its leading number: leading blanks are passed over and the reading
// stops at the first character that is not part of a number; no number (or one
// that is not finite) gives 0.
FormaCampo fCampoNumerico(std::string_view campo, double& valor);

// A whole number with blanks around it (any form of one, `fLeerCampoEntero`), from 0
// up to `tope`; false otherwise.
bool fEnteroCampo(std::string_view campo, long tope, long& valor);

}  // namespace velk
