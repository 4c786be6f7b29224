#pragma once
// The number forms written the long way: every value through its shortest decimal
// text and string arithmetic on its digits. The program's forms take short cuts for
// the common values; the tests hold them to these, value by value.

#include <string>
#include <string_view>

namespace velk::referencia {

std::string fFormaGeneral(double valor);
std::string fFormaFija(double valor, int decimales);
std::string fFormato(double valor, std::string_view mascara);
std::string fFormaConSigno(double valor);
std::string fFormaImpresion(double valor);
double fVal(std::string_view texto);
bool fLeerDouble(std::string_view texto, double& valor);

}  // namespace velk::referencia
