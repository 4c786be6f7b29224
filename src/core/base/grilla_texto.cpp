#include "core/base/grilla_texto.h"

#include <locale>
#include <stdexcept>

#include "core/base/cadenas.h"
#include "core/base/codificacion.h"
#include "core/base/formato.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"

namespace velk {

namespace {

void pAgregarFila(std::string& s, const std::vector<std::string>& fila) {
    for (std::size_t i = 0; i < fila.size(); ++i) {
        if (i > 0) s += '\t';
        s += fila[i];
    }
}

std::vector<std::string> fPartirEn(std::string_view s, char c) {
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    for (;;) {
        std::size_t p = s.find(c, inicio);
        if (p == std::string_view::npos) {
            partes.emplace_back(s.substr(inicio));
            return partes;
        }
        partes.emplace_back(s.substr(inicio, p - inicio));
        inicio = p + 1;
    }
}

bool fCaracterNumerico(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == ' ' || c == '\t' || c == '-' || c == '+' ||
           c == 'e' || c == 'E';
}

// A field of a pasted row: empty (no number) or one number, read by the typed-number
// rule; false when it is neither.
bool fLeerCampo(const std::string& campo, std::optional<double>& valor) {
    valor.reset();
    if (campo.empty()) return true;
    for (char c : campo)
        if (!fCaracterNumerico(c) || c == '\t') return false;
    const auto t = fTextoNumeroTecleado(campo);
    double v = 0;
    if (!t || !fLeerDouble(*t, v)) return false;
    valor = v;
    return true;
}

// Whether a character is a letter of some alphabet, in either case (accented ones
// included): the Unicode classes of the C.UTF-8 locale, ASCII letters where it is
// missing.
bool fEsLetra(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    static const std::locale unicode = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    return std::use_facet<std::ctype<wchar_t>>(unicode).is(std::ctype_base::alpha, static_cast<wchar_t>(c));
}

// A first line of a text not copied from a grid is a header when its first field,
// blanks aside, begins with a letter, whatever its other fields hold ("Mes\t1\t2" is
// a spreadsheet heading that labels its columns by numbers). Any other first line is
// a row like the others: a field of it that is no number ("#N/A", "(5)", "−5")
// refuses the paste by name, never skipped so that the next line takes its place.
bool fCabecera(const std::string& linea) {
    const std::string campo = fRecortarIzquierda(linea.substr(0, linea.find('\t')));
    std::size_t i = 0;
    return !campo.empty() && fEsLetra(fLeerUtf8(campo, i));
}

}  // namespace

std::string fTextoCopiaGrilla(const FilasTexto& cabeceras, const FilasTexto& bloque) {
    std::string s;
    for (const auto& fila : cabeceras) {
        pAgregarFila(s, fila);
        s += '\r';
    }
    for (std::size_t i = 0; i < bloque.size(); ++i) {
        if (i > 0) s += '\r';
        pAgregarFila(s, bloque[i]);
    }
    return s;
}

PegadoGrilla fLeerPegadoGrilla(std::string_view texto, int filas, int columnas, int cabeceras) {
    PegadoGrilla r;
    if (filas < 1 || columnas < 1) return r;
    // The lines, whatever their ends.
    std::vector<std::string> lineas;
    std::size_t i = 0;
    while (i < texto.size()) {
        std::size_t p = texto.find_first_of("\r\n", i);
        if (p == std::string_view::npos) {
            lineas.emplace_back(texto.substr(i));
            break;
        }
        lineas.emplace_back(texto.substr(i, p - i));
        i = p + 1;
        if (texto[p] == '\r' && i < texto.size() && texto[i] == '\n') ++i;
    }
    // A text of one line with no line end (a value copied from a box) is a row, read
    // as the box reads it ("12x" is refused with its message, not taken for a header).
    const bool sinFinDeLinea = texto.find_first_of("\r\n") == std::string_view::npos;
    std::size_t primera = cabeceras >= 0                                         ? static_cast<std::size_t>(cabeceras)
                          : (!lineas.empty() && !sinFinDeLinea && fCabecera(lineas[0])) ? 1
                                                                                      : 0;
    for (std::size_t k = primera; k < lineas.size() && static_cast<int>(r.filas.size()) < filas; ++k) {
        const std::string& linea = lineas[k];
        if (linea.empty()) break;
        int nroFila = static_cast<int>(r.filas.size()) + 1;
        std::vector<std::string> campos = fPartirEn(linea, '\t');
        for (auto& c : campos) c = fRecortar(c);
        std::vector<std::optional<double>> numeros(campos.size());
        for (std::size_t k = 0; k < campos.size(); ++k) {
            if (!fLeerCampo(campos[k], numeros[k])) {
                r.filas.clear();
                r.valores.clear();
                r.motivo = fTexto(1909) + "\"" + campos[k] + "\"" + fTexto(1910) + std::to_string(nroFila) +
                           fTexto(1911);
                return r;
            }
        }
        std::vector<std::string> fila;
        std::vector<std::optional<double>> valores;
        if (campos.size() == 1) {
            fila.assign(static_cast<std::size_t>(columnas), campos[0]);
            valores.assign(static_cast<std::size_t>(columnas), numeros[0]);
        } else if (columnas == 1 || static_cast<int>(campos.size()) < columnas) {
            r.filas.clear();
            r.valores.clear();
            r.motivo = fTexto(1576);
            return r;
        } else {
            fila.assign(campos.begin(), campos.begin() + columnas);
            valores.assign(numeros.begin(), numeros.begin() + columnas);
        }
        r.filas.push_back(std::move(fila));
        r.valores.push_back(std::move(valores));
    }
    r.aceptado = !r.filas.empty();
    return r;
}

bool fOrdenTablaCorrecto(const std::function<double(int, int)>& valor, std::int16_t modo, int filaIni,
                         int filaFin, int colIni, int colFin, bool optimizacion) {
    if (modo == 1) {
        for (int c = colIni; c <= colFin; ++c)
            for (int f = filaIni; f < filaFin; ++f) {
                if (optimizacion && f == 3) continue;
                if (valor(f + 1, c) > valor(f, c)) return false;
            }
        return true;
    }
    for (int f = filaIni; f <= filaFin; ++f)
        for (int c = colIni; c < colFin; ++c) {
            double derecha = valor(f, c + 1);
            if (derecha < valor(f, c) && derecha != 0) return false;
        }
    return true;
}

std::int16_t fDecimalesSegunAncho(double valor, std::int16_t& decimales, std::int16_t reduccion, std::int16_t ancho) {
    // The value's text without its leading blank: a value between -1 and 0 keeps no
    // zero before its point ("-.5"); only a text that begins with the point gets one.
    std::string s = fFormaConSigno(valor);
    if (!s.empty() && s[0] == ' ') s.erase(s.begin());
    if (!s.empty() && s[0] == '.') s.insert(s.begin(), '0');
    std::size_t pp = s.find('.');
    int P = pp == std::string::npos ? 0 : static_cast<int>(pp) + 1;
    int L = static_cast<int>(s.size());
    int d = 0;
    bool recortarCeros = true;
    if (ancho > 0) {
        if (P == 0) {
            d = L < ancho ? 1 : 0;
            recortarCeros = false;
        } else {
            d = L < ancho ? L - P : ancho - P;
        }
    } else {
        if (valor == 0)
            d = 1;
        else if (valor < 0.1)
            d = valor > 0 ? 4 : 3;
        else if (valor < 1)
            d = 3;
        else if (valor < 10)
            d = 2;
        else if (valor < 100)
            d = 1;
        else
            d = 0;
        if (d >= reduccion) d -= reduccion;
        if (L < d + P) d = L - P;
    }
    if (recortarCeros)
        while (d + P > 0 && d + P <= L && s[static_cast<std::size_t>(d + P - 1)] == '0' && d > 1) --d;
    if (d < 0) d = 0;
    decimales = static_cast<std::int16_t>(d);
    return decimales;
}

std::pair<int, int> fCeldaDestino(int fila, int col, int filas, int cols, int filasPagina, MovimientoCelda m,
                                  const std::function<bool(int, int)>& toma) {
    using M = MovimientoCelda;
    const std::pair<int, int> aqui{fila, col};
    // The first cell that takes keys from (f, c) on by steps of (df, dc), within the
    // grid; none past `limite` steps.
    const auto buscar = [&](int f, int c, int df, int dc, int limite) -> std::optional<std::pair<int, int>> {
        for (int n = 0; n < limite && f >= 0 && f < filas && c >= 0 && c < cols; ++n, f += df, c += dc)
            if (toma(f, c)) return std::pair{f, c};
        return std::nullopt;
    };
    // The cells in reading order, from the one at `orden` (row * cols + col) on.
    const auto enOrden = [&](int orden, int paso) -> std::optional<std::pair<int, int>> {
        for (; orden >= 0 && orden < filas * cols; orden += paso)
            if (toma(orden / cols, orden % cols)) return std::pair{orden / cols, orden % cols};
        return std::nullopt;
    };
    const int todas = filas > cols ? filas : cols;
    std::optional<std::pair<int, int>> d;
    switch (m) {
    case M::Arriba: d = buscar(fila - 1, col, -1, 0, todas); break;
    case M::Abajo: d = buscar(fila + 1, col, 1, 0, todas); break;
    case M::Izquierda: d = buscar(fila, col - 1, 0, -1, todas); break;
    case M::Derecha: d = buscar(fila, col + 1, 0, 1, todas); break;
    case M::Inicio: d = buscar(fila, 0, 0, 1, todas); break;
    case M::Fin: d = buscar(fila, cols - 1, 0, -1, todas); break;
    case M::PrimeraFila: d = buscar(0, col, 1, 0, todas); break;
    case M::UltimaFila: d = buscar(filas - 1, col, -1, 0, todas); break;
    case M::PrimeraCelda: d = enOrden(0, 1); break;
    case M::UltimaCelda: d = enOrden(filas * cols - 1, -1); break;
    case M::Siguiente: d = enOrden(fila * cols + col + 1, 1); break;
    case M::Anterior: d = enOrden(fila * cols + col - 1, -1); break;
    case M::PaginaAbajo:
    case M::PaginaArriba: {
        const int paso = m == M::PaginaAbajo ? 1 : -1;
        const int pagina = filasPagina > 1 ? filasPagina : 1;
        // The farthest cell of the column within the page, else the nearest beyond it.
        int borde = fila + paso * pagina;
        borde = borde < 0 ? 0 : borde >= filas ? filas - 1 : borde;
        d = buscar(borde, col, -paso, 0, paso * (borde - fila));
        if (!d) d = buscar(borde + paso, col, paso, 0, todas);
        break;
    }
    case M::Enter:
        d = buscar(fila + 1, col, 1, 0, todas);
        if (!d) d = buscar(fila - 1, col, -1, 0, todas);
        break;
    }
    return d.value_or(aqui);
}

}  // namespace velk
