#include "core/runs/numeros_tabla.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "core/base/formato.h"

namespace velk {

namespace {

// Powers of ten that a double holds exactly.
constexpr double kPotencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxDecimales = 22;

bool fBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view fSinBlancosAlrededor(std::string_view t) {
    while (!t.empty() && fBlanco(t.front())) t.remove_prefix(1);
    while (!t.empty() && fBlanco(t.back())) t.remove_suffix(1);
    return t;
}

bool fDigito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool fDecimalExacto(std::string_view t, double& valor) {
    std::size_t i = 0;
    const bool negativo = !t.empty() && t[0] == '-';
    if (negativo) i = 1;
    // Both the whole part and the fraction go into one integer of at most 15
    // significant digits (below 2^53, exact) and the fraction's power of ten (up to
    // 10^22) is exact too: one correctly rounded division gives the correctly
    // rounded value.
    unsigned long long m = 0;
    int digitos = 0, decimales = 0;
    bool punto = false, vistos = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (fDigito(c)) {
            // Leading zeros add nothing to the integer.
            if ((m != 0 || c != '0') && ++digitos > 15) return false;
            m = m * 10 + static_cast<unsigned>(c - '0');
            if (punto && ++decimales > kMaxDecimales) return false;
            vistos = true;
        } else if (c == '.' && !punto) {
            punto = true;
        } else {
            return false;
        }
    }
    if (!vistos) return false;
    double v = static_cast<double>(m);
    if (decimales > 0) v /= kPotencias[decimales];
    valor = negativo ? -v : v;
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
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    std::size_t a = (!s.empty() && s[0] == '-') ? 1 : 0;
    const bool empieza = a < s.size() && (fDigito(s[a]) || (s[a] == '.' && a + 1 < s.size() && fDigito(s[a + 1])));
    valor = 0;
    if (!empieza) return FormaCampo::Nada;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || !std::isfinite(v)) return FormaCampo::Nada;
    valor = v;
    return FormaCampo::Inicio;
}

bool fEnteroCampo(std::string_view campo, long tope, long& valor) {
    const std::string_view t = fSinBlancosAlrededor(campo);
    if (t.empty() || t.size() > 18) return false;
    long long n = 0;
    for (char c : t) {
        if (!fDigito(c)) return false;
        n = n * 10 + (c - '0');
    }
    if (n > tope) return false;
    valor = static_cast<long>(n);
    return true;
}

}  // namespace velk
