#include "core/base/numero_tecleado.h"

#include "core/base/campo_entero.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace velk {

bool fComaDecimal(int idioma) { return idioma == 1 || idioma == 3; }

bool fComaDecimal() { return fComaDecimal(gIdioma); }

std::int16_t fTeclaNumero(std::int16_t tecla, int idioma) {
    return tecla == ',' && fComaDecimal(idioma) ? std::int16_t{'.'} : tecla;
}

std::int16_t fTeclaNumero(std::int16_t tecla) { return fTeclaNumero(tecla, gIdioma); }

namespace {

bool fCifra(char c) { return c >= '0' && c <= '9'; }

// English: whether the comma at `i` stands where a thousands group does: digits
// before it (one to three, or a group with its comma), exactly three digits after it
// and no digit after those.
bool fComaDeGrupo(std::string_view t, std::size_t i) {
    if (i + 3 >= t.size()) return false;
    for (std::size_t k = i + 1; k <= i + 3; ++k)
        if (!fCifra(t[k])) return false;
    if (i + 4 < t.size() && fCifra(t[i + 4])) return false;
    std::size_t cifras = 0;
    std::size_t k = i;
    while (k > 0 && fCifra(t[k - 1])) {
        --k;
        ++cifras;
    }
    if (cifras == 0 || cifras > 3) return false;
    // Three digits after an earlier comma are that comma's group.
    if (k > 0 && t[k - 1] == ',') return cifras == 3;
    // A first group is no thousands grouping when it starts with a zero ("0,045",
    // "01,500").
    return t[k] != '0';
}

// Whether the number starts with two signs ("+-5", "--5").
bool fDobleSigno(std::string_view t) {
    const std::size_t i = t.find_first_not_of(' ');
    const auto signo = [&](std::size_t k) { return k < t.size() && (t[k] == '+' || t[k] == '-'); };
    return i != std::string_view::npos && signo(i) && signo(i + 1);
}

}  // namespace

std::optional<std::string> fTextoNumeroTecleado(std::string_view texto, int idioma) {
    if (fDobleSigno(texto)) return std::nullopt;
    const bool coma = fComaDecimal(idioma);
    std::string t;
    t.reserve(texto.size());
    int separadores = 0, puntos = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == ',') {
            if (coma) {
                ++separadores;
                t += '.';
            } else if (puntos > 0 || !fComaDeGrupo(texto, i)) {
                return std::nullopt;
            }
            continue;
        }
        if (c == '.') {
            ++puntos;
            ++separadores;
        }
        t += c;
    }
    if (puntos > 1 || (coma && separadores > 1)) return std::nullopt;
    // The whole text is one number, or blank: a letter or a sign that ends the
    // number refuses it ("1e" is no 1, "12.5abc" no 12.5).
    if (t.find_first_not_of(' ') == std::string::npos) return t;
    double v = 0;
    if (!fLeerDouble(t, v)) return std::nullopt;
    // A number with an exponent ("1e3") in the plain form the program reads.
    if (t.find_first_of("EeDd") != std::string::npos) return fTextoNumeroExacto(v, 2);
    return t;
}

std::optional<std::string> fTextoNumeroTecleado(std::string_view texto) {
    return fTextoNumeroTecleado(texto, gIdioma);
}

std::optional<double> fNumeroTecleado(std::string_view texto, int idioma) {
    const auto t = fTextoNumeroTecleado(texto, idioma);
    if (!t) return std::nullopt;
    if (t->find_first_not_of(' ') == std::string::npos) return 0.0;
    // Read by the same strict reading that accepted the text.
    double v = 0;
    if (!fLeerDouble(*t, v)) return std::nullopt;
    return v;
}

std::optional<double> fNumeroTecleado(std::string_view texto) { return fNumeroTecleado(texto, gIdioma); }

double fNumeroEnCurso(std::string_view texto) {
    std::string t;
    for (char c : texto)
        if (c != ',') t += c;
    // Without its commas a text of digits and one point is always read.
    return fNumeroTecleado(t, 2).value_or(0.0);
}

std::string fTextoNumeroExacto(double valor, int idioma) {
    // The shortest fixed text that reads back as the value (no exponent: the rule
    // reads none).
    char b[400];
    const auto r = std::to_chars(b, b + sizeof b, valor, std::chars_format::fixed);
    std::string t(b, r.ec == std::errc() ? r.ptr : b);
    if (fComaDecimal(idioma))
        for (char& c : t)
            if (c == '.') c = ',';
    return t;
}

std::string fTextoNumeroExacto(double valor) { return fTextoNumeroExacto(valor, gIdioma); }

bool fNumeroEntero(double valor) { return std::isfinite(valor) && valor == std::trunc(valor); }

std::optional<std::int16_t> fEnteroDeCampo(double valor) {
    std::int16_t n = 0;
    if (fValorEntero(valor, n) != CampoEntero::Entero) return std::nullopt;
    return n;
}

std::optional<std::int16_t> fEnteroDeCampo(std::string_view texto) {
    const auto leido = fNumeroTecleado(texto);
    if (!leido) return std::nullopt;
    return fEnteroDeCampo(*leido);
}

bool fTextoNumeroLlano(std::string_view texto) {
    bool punto = false;
    for (const char c : texto) {
        if (c == '.' && !punto) punto = true;
        else if (c < '0' || c > '9') return false;
    }
    return true;
}

bool fTeclaDeNumero(std::int16_t tecla) {
    return (tecla >= '0' && tecla <= '9') || tecla == '.' || tecla == ',' || tecla == '-' || tecla == '+' ||
           tecla == 'e' || tecla == 'E' || tecla == 'd' || tecla == 'D';
}

std::optional<CampoNumero::Lectura> CampoNumero::fLeer(std::string_view texto) const {
    const auto t = fTextoNumeroTecleado(texto);
    if (!t) return std::nullopt;
    double v = 0;
    if (t->find_first_not_of(' ') != std::string::npos && !fLeerDouble(*t, v)) return std::nullopt;
    // A minus before a zero is still a sign the field does not take.
    if (!fToma(v) || (!conSigno && t->find('-') != std::string::npos)) return std::nullopt;
    return Lectura{v, *t};
}

bool CampoNumero::fToma(double v) const {
    if (!std::isfinite(v) || v < minimo || v > maximo) return false;
    if (v < 0 && !conSigno) return false;
    if (entero) return fNumeroEntero(v);
    return decimales < 0 || fVal(fFormaFija(v, decimales)) == v;
}

std::optional<CampoNumero::Lectura> CampoNumero::fRevisar(std::string_view texto, std::string_view anterior) const {
    if (texto == anterior) {
        // What the field showed before: only a text the rule cannot read is refused.
        const auto v = fNumeroTecleado(texto);
        if (!v) return std::nullopt;
        return Lectura{*v, *fTextoNumeroTecleado(texto)};
    }
    return fLeer(texto);
}

bool CampoNumero::fSoloPorDecimales(double valor) const {
    if (entero || decimales < 0 || fToma(valor)) return false;
    CampoNumero libre = *this;
    libre.decimales = -1;
    return libre.fToma(valor);
}

bool CampoNumero::fSoloPorFraccion(double valor) const {
    if ((!entero && decimales != 0) || fToma(valor)) return false;
    CampoNumero libre = *this;
    libre.entero = false;
    libre.decimales = -1;
    return libre.fToma(valor);
}

MensajeCampo fMensajeRechazo(const CampoNumero& campo, double valor) {
    if (campo.fSoloPorFraccion(valor)) return MensajeCampo{kMensajeEntero};
    if (!campo.fSoloPorDecimales(valor)) return MensajeCampo{kMensajeNumero};
    MensajeCampo m{kMensajeDecimales};
    m.numero = campo.decimales;
    return m;
}

MensajeCampo fMensajeRechazo(const CampoNumero& campo, std::string_view texto) {
    // Read as any number the field's sign and bounds take: its message then says why
    // the field refuses it.
    CampoNumero libre = campo;
    libre.entero = false;
    libre.decimales = -1;
    const auto leido = libre.fLeer(texto);
    return leido ? fMensajeRechazo(campo, leido->valor) : MensajeCampo{kMensajeNumero};
}

std::string fTextoMensajeCampo(const MensajeCampo& m) {
    if (m.numero >= 0) return fTextoCon(m.texto, {std::to_string(m.numero)});
    return m.marca.empty() ? fTexto(m.texto) : fTextoCon(m.texto, {m.marca, m.marca2});
}

double CampoNumero::fValor(std::string_view texto, double otro) const {
    const auto l = fLeer(texto);
    return l ? l->valor : otro;
}

CampoNumero fCampoEntero16(double minimo) {
    CampoNumero c;
    c.entero = true;
    c.decimales = 0;
    c.conSigno = minimo < 0;
    c.minimo = minimo;
    c.maximo = 32767;
    return c;
}

CampoNumero fCampoDecimal(int decimales, bool conSigno) {
    CampoNumero c;
    c.decimales = decimales;
    c.conSigno = conSigno;
    return c;
}

std::int16_t fFiltrarTeclaNumero(std::int16_t tecla, bool retroceso) {
    if (tecla == kTeclaRetroceso) return retroceso ? tecla : std::int16_t{0};
    tecla = fTeclaNumero(tecla);
    return fTeclaDeNumero(tecla) ? tecla : std::int16_t{0};
}

ControlCampo fControlarCampo(const CampoNumero& campo, const std::string& texto, const std::string& anterior) {
    const auto leido = campo.fRevisar(texto, anterior);
    if (!leido) return {fMensajeRechazo(campo, texto), anterior};
    ControlCampo c;
    if (leido->texto != texto) c.texto = leido->texto;
    return c;
}

void pMostrarMensajeCampo(const MensajeCampo& m) {
    fMensaje(fTextoMensajeCampo(m), Botones::Aceptar, m.icono, fTexto(m.titulo));
}

}  // namespace velk
