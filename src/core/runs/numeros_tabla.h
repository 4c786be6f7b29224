#pragma once
// Numbers of the result tables the model programs write: a plain decimal read
// exactly without the general parser, and a field read by its leading number.

#include <string_view>
#include <vector>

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

// The numbers of a line: what stands between blanks and TABs, a run of them counting
// as one. A number never holds either, so a field of the TAB form with a blank inside
// (" 0     56.268") holds two numbers, and a TAB between two numbers of the blank form
// separates them too.
void pNumerosFila(std::string_view linea, std::vector<std::string_view>& r);

// A field that holds a number and, after a blank or a TAB, another: a number slipped
// in or one split by a blank ("20 0" for "200"). The readers of result tables and of
// the risk files refuse such a field with its file and line, since read by its
// leading number the rest would be lost in silence.
bool fMasDeUnNumero(std::string_view campo);

}  // namespace velk
