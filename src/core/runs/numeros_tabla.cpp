/*
 * Turns the text of result table fields into numbers, working on views and not on copies.
 * fCampoNumerico trims the field and tries three readings from the strictest to the loosest: the
 * short exact decimal, the general parser, then the leading number alone. pNumerosFila cuts a line
 * at blanks and TABs, and fMasDeUnNumero puts the second piece through fCampoNumerico to spot a
 * field that holds two numbers.
 */
#include "core/runs/numeros_tabla.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "core/base/campo_entero.h"
#include "core/base/formato.h"

namespace velk {

namespace {

bool fBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view fSinBlancosAlrededor(std::string_view t) {
    while (!t.empty() && fBlanco(t.front())) t.remove_prefix(1);
    while (!t.empty() && fBlanco(t.back())) t.remove_suffix(1);
    return t;
}

bool fDigito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool fDecimalExacto(std::string_view t, double& valor) {
    // The whole field, without a plus sign: the short reading of the number forms.
    double v = 0;
    std::size_t fin = 0;
    if (t.empty() || t[0] == '+' || !fDecimalSimple(t, v, fin) || fin != t.size()) return false;
    valor = v;
    return true;
}

FormaCampo fCampoNumerico(std::string_view campo, double& valor) {
    const std::string_view t = fSinBlancosAlrededor(campo);
    if (fDecimalExacto(t, valor)) return FormaCampo::Numero;
    double v = 0;
    if (fLeerDouble(t, v)) {
        valor = v;
        return FormaCampo::Numero;
    }
    // The leading number: a sign, digits with one point, an exponent.
    std::string_view s = t;
    if (!fQuitarSignoMas(s)) return FormaCampo::Nada;
    std::size_t a = (!s.empty() && s[0] == '-') ? 1 : 0;
    // std::from_chars also accepts words such as "inf" and "nan", so a digit, or a point with a
    // digit after it, must come first: "-.5x" goes on and gives -0.5 with Inicio, while "-x" stops
    // here.
    const bool empieza = a < s.size() && (fDigito(s[a]) || (s[a] == '.' && a + 1 < s.size() && fDigito(s[a + 1])));
    valor = 0;
    if (!empieza) return FormaCampo::Nada;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || !std::isfinite(v)) return FormaCampo::Nada;
    valor = v;
    return FormaCampo::Inicio;
}

bool fEnteroCampo(std::string_view campo, long tope, long& valor) {
    long n = 0;
    if (fLeerCampoEntero(fSinBlancosAlrededor(campo), n) != CampoEntero::Entero || n < 0 || n > tope) return false;
    valor = n;
    return true;
}

void pNumerosFila(std::string_view linea, std::vector<std::string_view>& r) {
    r.clear();
    std::size_t i = 0;
    const std::size_t n = linea.size();
    while (i < n) {
        while (i < n && (linea[i] == ' ' || linea[i] == '\t')) ++i;
        if (i >= n) break;
        std::size_t f = linea.find_first_of(" \t", i);
        if (f == std::string_view::npos) f = n;
        // The pieces are views into `linea`, so its text must outlive `r`.
        r.push_back(linea.substr(i, f - i));
        i = f;
    }
}

bool fMasDeUnNumero(std::string_view campo) {
    std::vector<std::string_view> partes;
    pNumerosFila(campo, partes);
    double x = 0;
    // A second piece that merely begins with a number is enough: "12 3x" answers true.
    return partes.size() > 1 && fCampoNumerico(partes[1], x) != FormaCampo::Nada;
}

}  // namespace velk
