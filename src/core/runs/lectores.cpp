#include "core/runs/lectores.h"

#include "core/runs/numeros_tabla.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/campo_entero.h"
#include "core/base/codificacion.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/rutas_caso.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/scheme/nombres_arch.h"

namespace velk {

std::vector<std::string> fLineasResultado(std::string_view bytes) {
    std::vector<std::string> lineas = fPartirLineas(bytes);
    for (auto& l : lineas) l = fDe1252(l);
    return lineas;
}

bool fNumeroCampo(std::string_view campo, double& valor) {
    double v = 0;
    if (!fLeerDouble(fRecortar(campo, " \t"), v) || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

namespace {

// Fields of a line separated by `delim`; a run of delimiters counts as one and
// delimiters at the start are passed over.
std::vector<std::string> fCamposJuntos(const std::string& linea, char delim) {
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < linea.size()) {
        while (i < linea.size() && linea[i] == delim) ++i;
        if (i >= linea.size()) break;
        std::size_t f = linea.find(delim, i);
        if (f == std::string::npos) f = linea.size();
        r.push_back(linea.substr(i, f - i));
        i = f;
    }
    return r;
}

// The same fields as views into the line, into `r` (cleared first).
void pCamposJuntos(std::string_view linea, char delim, std::vector<std::string_view>& r) {
    r.clear();
    std::size_t i = 0;
    const std::size_t n = linea.size();
    while (i < n) {
        while (i < n && linea[i] == delim) ++i;
        if (i >= n) break;
        std::size_t f = linea.find(delim, i);
        if (f == std::string_view::npos) f = n;
        r.push_back(linea.substr(i, f - i));
        i = f;
    }
}

// The refusal of such a field of a table in the all-results layout.
constexpr int kCampoConDosNumeros = 2972;

// Every field between delimiters, empty ones included.
std::vector<std::string> fCamposExactos(const std::string& linea, char delim) {
    std::vector<std::string> r;
    std::size_t i = 0;
    for (;;) {
        std::size_t f = linea.find(delim, i);
        if (f == std::string::npos) {
            r.push_back(linea.substr(i));
            return r;
        }
        r.push_back(linea.substr(i, f - i));
        i = f + 1;
    }
}

struct Rechazo {
    long linea;
    std::string que;
};

// Walks the lines of a file's bytes in place (CR LF, CR or LF end a line; a
// byte-order mark at the start is passed over) and knows where it is. The lines
// stay undecoded: the caller decodes those whose text it keeps.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : b_(bytes) {
        if (b_.substr(0, 3) == "\xEF\xBB\xBF") b_.remove_prefix(3);
    }
    bool fHayMas() const { return i_ < b_.size(); }
    long fLinea() const { return n_; }  // the last line taken, from 1
    // At least the lines not taken yet (every line end counted, so a CR LF counts
    // twice): a bound for what the rest of the file can hold.
    long fRestantesComoMucho() const {
        const std::string_view r = b_.substr(std::min(i_, b_.size()));
        return static_cast<long>(std::count(r.begin(), r.end(), '\n') + std::count(r.begin(), r.end(), '\r')) + 1;
    }
    std::string_view fTomar(std::string_view falta) {
        if (!fHayMas()) throw Rechazo{n_ + 1, std::string(falta)};
        // The line ends at the first LF or CR; both are looked for with memchr.
        const char* base = b_.data();
        const std::size_t resto = b_.size() - i_;
        const void* lf = std::memchr(base + i_, '\n', resto);
        std::size_t f = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - base) : b_.size();
        if (const void* cr = std::memchr(base + i_, '\r', f - i_)) f = static_cast<std::size_t>(static_cast<const char*>(cr) - base);
        std::string_view l = b_.substr(i_, f - i_);
        if (f < b_.size() && b_[f] == '\r' && f + 1 < b_.size() && b_[f + 1] == '\n') ++f;
        i_ = f + 1;
        ++n_;
        return l;
    }

private:
    std::string_view b_;
    std::size_t i_ = 0;
    long n_ = 0;
};

// The most values a result table may hold (far above what the largest case writes).
constexpr long kMaxCeldasTabla = 50'000'000;

// The refusals of a file that ends before its names row and before its data rows.
constexpr int kFinAntesNombres = 2561;
constexpr int kFinAntesFilas = 2562;

// A line that holds nothing, or a single `delim`.
bool fLineaVacia(std::string_view l, char delim) { return l.empty() || (l.size() == 1 && l[0] == delim); }

// Notes the first line where a field was not wholly a number.
void pNotarNoNumero(FormaCampo forma, long linea, long& primera) {
    if (forma != FormaCampo::Numero && primera == 0) primera = linea;
}

}  // namespace

// ---------------------------------------------------------------- per-class tables

bool fLeerArchPRNBytes(std::string_view bytes, std::int32_t filas, std::int32_t& cuenta,
                       Arreglo<std::string>& nombres, Matriz<double>& valores, std::int16_t anios,
                       std::int16_t cabecera, RechazoLectura& rechazo, long* noNumero, std::int32_t nombresCaso) {
    try {
        if (cuenta < 1 || filas < 0) throw Rechazo{0, fTexto(2563)};
        Cursor c(bytes);
        c.fTomar(fTexto(kFinAntesNombres));
        for (int k = 0; k < cabecera; ++k) c.fTomar(fTexto(kFinAntesNombres));
        Arreglo<std::string> n(cuenta);
        Matriz<double> v(cuenta, filas);
        const std::string fila = fDe1252(c.fTomar(fTexto(kFinAntesNombres)));
        char delim = '\t';
        bool citados = false;
        if (!fila.empty() && (fila[0] == '"' || fila[0] == '\'')) {
            delim = fila[0];
            citados = true;
        } else if (fila.size() > 1 && (fila[1] == '"' || fila[1] == '\'')) {
            delim = fila[1];
            citados = true;
        }
        const long lineaNombres = c.fLinea();
        if (citados && std::count(fila.begin(), fila.end(), delim) % 2 != 0)
            throw Rechazo{lineaNombres, fTexto(2564)};
        long leidos = 0;  // the names the row holds (up to `cuenta`)
        long enFila = 0;  // and all of them
        if (!fLineaVacia(fila, delim)) {
            if (citados) {
                enFila = static_cast<long>(std::count(fila.begin(), fila.end(), delim) / 2);
                std::size_t i = 0;
                for (long k = 1; k <= cuenta; ++k) {
                    std::size_t a = fila.find(delim, i);
                    if (a == std::string::npos) break;
                    std::size_t b = fila.find(delim, a + 1);
                    leidos = k;
                    if (b == std::string::npos) {
                        n[k] = fila.substr(a + 1);
                        break;
                    }
                    n[k] = fila.substr(a + 1, b - a - 1);
                    i = b + 1;
                }
            } else {
                auto campos = fCamposExactos(fila, '\t');
                while (!campos.empty() && fRecortar(campos.back(), " ").empty()) campos.pop_back();
                enFila = static_cast<long>(campos.size());
                for (long k = 1; k <= cuenta && k <= static_cast<long>(campos.size()); ++k) {
                    n[k] = campos[static_cast<std::size_t>(k - 1)];
                    leidos = k;
                }
            }
        }
        // The case knows how many names the row holds: one lost, or a quote lost
        // (the names then read as one), would move or drop a column, and one more
        // would put every later name over the next column.
        if (nombresCaso >= 0 && enFila > nombresCaso)
            throw Rechazo{lineaNombres, fTextoCon(2565, {std::to_string(enFila), std::to_string(nombresCaso)})};
        if (nombresCaso >= 0 && leidos < nombresCaso)
            throw Rechazo{lineaNombres, fTextoCon(2565, {std::to_string(leidos), std::to_string(nombresCaso)}) +
                                            (!citados && fila.find_first_of("\"'") != std::string::npos
                                                 ? fTexto(2566)
                                                 : std::string())};
        // A plain name may end in a quote or an inch mark ("Tubería 12\"", "Nudo 3'").
        // A quoted row that lost its first quote reads as plain names too: its first
        // name then ends in a quote without its pair, and the row begins with the
        // blank the quoted form puts before its first quote, or goes on with names
        // in that quote.
        if (!citados && leidos >= 1) {
            const std::string t = fRecortar(n[1], " ");
            const char q = t.empty() ? '\0' : t.back();
            bool citadoDespues = false;
            for (long k = 2; k <= leidos && !citadoDespues; ++k) {
                const std::string r = fRecortar(n[k], " ");
                citadoDespues = !r.empty() && r[0] == q;
            }
            if ((q == '"' || q == '\'') && std::count(t.begin(), t.end(), q) % 2 != 0 &&
                (fila[0] == ' ' || citadoDespues))
                throw Rechazo{lineaNombres, fTextoCon(2567, {fCita(t)})};
        }
        for (int k = 0; k < -cabecera; ++k) c.fTomar(fTexto(kFinAntesFilas));
        // Every data row has its line, with exactly `cuenta` numbers: the rows passed
        // over first, then the stored ones. A line lost, doubled or cut short moves
        // every row after it, so the table is refused where it stops fitting; a row
        // with a number more (two rows run together, a column the case does not
        // know) would lose the numbers past the last column.
        const long pasar = static_cast<long>(anios) * gPeriodosAnio;
        const long total = pasar + filas;
        char sep = ' ';
        long primera = 0;
        std::vector<std::string_view> campos;
        for (long i = 1; i <= total; ++i) {
            if (!c.fHayMas())
                throw Rechazo{c.fLinea() + 1, fTextoCon(2568, {std::to_string(i), std::to_string(total)})};
            const std::string_view l = c.fTomar("");
            if (i == 1 && l.find(' ') == std::string_view::npos) sep = '\t';
            if (fLineaVacia(l, sep))
                throw Rechazo{c.fLinea(), fTextoCon(2569, {std::to_string(i), std::to_string(total)})};
            pNumerosFila(l, campos);
            if (static_cast<long>(campos.size()) != cuenta)
                throw Rechazo{c.fLinea(), fTextoCon(2570, {std::to_string(i), std::to_string(campos.size()),
                                                          std::to_string(cuenta)})};
            for (long k = 1; k <= cuenta; ++k) {
                double x = 0;
                pNotarNoNumero(fCampoNumerico(campos[static_cast<std::size_t>(k - 1)], x), c.fLinea(), primera);
                if (i > pasar) v(k, i - pasar) = x;
            }
        }
        // Under the last row it needs the models write at most an empty line and a
        // line of totals, which are not read. A row of numbers right under it is a
        // row too many (one doubled among the rows moves every later one down): the
        // table does not match the case.
        if (c.fHayMas()) {
            Cursor resto = c;
            const std::string_view l = resto.fTomar("");
            pNumerosFila(l, campos);
            double x = 0;
            if (!campos.empty() && !fRecortar(l, " \t").empty() && fCampoNumerico(campos[0], x) != FormaCampo::Nada)
                throw Rechazo{resto.fLinea(), fTextoCon(2571, {std::to_string(total)})};
        }
        // Trailing nameless columns with nothing but zeros.
        std::int32_t final = cuenta;
        for (long k = cuenta; k >= 1; --k) {
            if (!n[k].empty()) continue;
            bool cero = true;
            for (long f = 1; f <= filas && cero; ++f) cero = v(k, f) == 0;
            if (!cero) break;
            --final;
        }
        cuenta = final;
        nombres = std::move(n);
        valores = std::move(v);
        if (noNumero) *noNumero = primera;
        return true;
    } catch (const Rechazo& r) {
        rechazo = {r.linea, r.que};
        return false;
    }
}

void pAvisarNoNumero(const std::string& ruta, long linea) {
    if (linea <= 0) return;
    fMensaje(ruta + "\r" + fTexto(kTextoNoNumero) + std::to_string(linea) + ".", Botones::Aceptar, Icono::Exclamacion,
             fTexto(1351));
}

void pAvisarArchivoRechazado(const std::string& ruta, long linea, const std::string& que) {
    std::string texto = fTexto(1560) + fRutaPlegada(ruta);
    if (linea > 0) texto += "\r" + fTextoCon(2560, {std::to_string(linea), que});
    else if (!que.empty()) texto += "\r" + que + ".";
    fMensaje(texto, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
}

namespace {

bool fLeerArchivoResultado(const std::string& ruta, std::string& bytes) {
    if (ruta.empty() || !fExisteArchivo(ruta) || !fLeerBytes(ruta, bytes)) {
        fMensaje(fTexto(1557) + ruta, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    return true;
}

}  // namespace

bool pLeerArchPRN(const std::string& ruta, std::int32_t filas, std::int32_t& cuenta, Arreglo<std::string>& nombres,
                  Matriz<double>& valores, std::int16_t anios, std::int16_t cabecera, std::int32_t nombresCaso) {
    std::string bytes;
    if (!fLeerArchivoResultado(ruta, bytes)) return false;
    RechazoLectura r;
    long noNumero = 0;
    if (fLeerArchPRNBytes(bytes, filas, cuenta, nombres, valores, anios, cabecera, r, &noNumero, nombresCaso)) {
        pAvisarNoNumero(ruta, noNumero);
        return true;
    }
    pAvisarArchivoRechazado(ruta, r.linea, r.que);
    return false;
}

// ---------------------------------------------------------------- tables in the all-results layout

namespace {

// A count of line 5: the whole number after the colon at or after `desde`
// (blanks around it); `desde` comes back after it. What the line holds there is
// told in `que` when it is no count (`cual` names the count: its entry in the text
// table).
long fCuentaLinea5(std::string_view l, std::size_t& desde, int cual) {
    const std::size_t dos = l.find(':', desde);
    if (dos == std::string_view::npos) throw Rechazo{5, fTextoCon(2572, {TextoDeTabla{fTexto(cual)}})};
    std::size_t i = dos + 1;
    while (i < l.size() && l[i] == ' ') ++i;
    const std::size_t f = std::min(l.find_first_of(" \t", i), l.size());
    const std::string_view numero = l.substr(i, f - i);
    long n = 0;
    if (fLeerCampoEntero(numero, n) != CampoEntero::Entero)
        throw Rechazo{5, fTextoCon(2573, {TextoDeTabla{fTexto(cual)}})};
    if (n < 1) throw Rechazo{5, fTextoCon(2574, {TextoDeTabla{fTexto(cual)}})};
    if (n > 1'000'000) throw Rechazo{5, fTextoCon(2575, {TextoDeTabla{fTexto(cual)}})};
    desde = f;
    return static_cast<long>(n);
}

// The number of the next line after the cursor that holds more than blanks and
// TABs; 0 when only such lines follow.
long fSiguienteConTexto(Cursor c) {
    while (c.fHayMas()) {
        const std::string_view l = c.fTomar("");
        if (l.find_first_not_of(" \t") != std::string_view::npos) return c.fLinea();
    }
    return 0;
}

struct LectorIndicadores {
    Cursor& c;
    Indicadores& ind;
    bool opti;
    std::string ultimo;  // the element of the last line read
    long conTexto = 0;   // a line known to hold text after the empty ones

    // The fields of the next line of a part, the line of `cual`; none when the line
    // is empty or a single TAB (the element keeps empty values). The case's counts
    // tell how many lines the block holds, so a file that ends before them is cut.
    std::optional<std::vector<std::string>> fLinea(std::size_t campos, const std::string& cual) {
        const std::string l = fDe1252(c.fTomar(fTextoCon(2578, {cual})));
        ultimo = cual;
        if (fLineaVacia(l, '\t')) {
            // Empty lines at the end of the file end the block: they are no element's.
            if (conTexto <= c.fLinea()) conTexto = fSiguienteConTexto(c);
            if (conTexto == 0)
                throw Rechazo{c.fLinea(), fTextoCon(2579, {cual})};
            return std::nullopt;
        }
        if (fRecortar(l, " \t").empty())
            throw Rechazo{c.fLinea(), fTextoCon(2580, {cual})};
        auto r = fCamposExactos(l, '\t');
        if (r.size() < campos)
            throw Rechazo{c.fLinea(), fTextoCon(2581, {cual, std::to_string(campos)})};
        r.resize(campos);
        return r;
    }
    double fNum(const std::vector<std::string>& f, std::size_t k) {
        double v = 0;
        if (!fNumeroCampo(f[k - 1], v))
            throw Rechazo{c.fLinea(), fTextoCon(2582, {std::to_string(k), fCita(f[k - 1])})};
        return v;
    }
    // A count of failures: a whole number of 0 to 32767.
    std::int16_t fCuenta(const std::vector<std::string>& f, std::size_t k) {
        std::int16_t n = 0;
        if (fValorEntero(fNum(f, k), n) != CampoEntero::Entero || n < 0)
            throw Rechazo{c.fLinea(), fTextoCon(2583, {std::to_string(k), fCita(f[k - 1])})};
        return n;
    }
    // A guarantee in percent: 0 to 100.
    double fGarantia(const std::vector<std::string>& f, std::size_t k) {
        const double v = fNum(f, k);
        if (v < 0 || v > 100)
            throw Rechazo{c.fLinea(), fTextoCon(2584, {std::to_string(k), fCita(f[k - 1])})};
        return v;
    }
    // The heading lines of a part: none holds an element's indicators (a line
    // swapped with one of them would be passed over, and its element left empty);
    // `parte` names the part: its entry in the text table.
    void pPasar(int n, int parte) {
        for (int k = 0; k < n; ++k) {
            const std::string_view linea = c.fTomar(fTextoCon(2585, {fTexto(parte)}));
            pCabecera(linea, c.fLinea(), fTextoCon(2586, {fTexto(parte)}));
        }
    }
    static void pCabecera(std::string_view linea, long numero, const std::string& cual) {
        const auto f = fCamposExactos(fDe1252(linea), '\t');
        double v = 0;
        if (f.size() >= 4 && fNumeroCampo(f[2], v) && fNumeroCampo(f[3], v))
            throw Rechazo{numero, fTextoCon(2587, {cual})};
    }
    void pConduccion(tIndicadoresConduccion& d, int tipo, long k) {
        const std::string cual = fTextoCon(2588, {std::to_string(tipo), std::to_string(k)});
        if (opti && tipo == 1) {
            const auto f = fLinea(7, cual);
            if (!f) return;
            d.leido = true;
            d.fallos = fCuenta(*f, 3) + fCuenta(*f, 4) + fCuenta(*f, 5) + fCuenta(*f, 6);
            d.garantiaMens = fGarantia(*f, 7);
            d.detalleFallos =
                fRecortar((*f)[2]) + ";" + fRecortar((*f)[3]) + ";" + fRecortar((*f)[4]) + ";" + fRecortar((*f)[5]);
            return;
        }
        const auto f = fLinea(4, cual);
        if (!f) return;
        d.leido = true;
        d.fallos = fCuenta(*f, 3);
        d.garantiaMens = fGarantia(*f, 4);
    }
    void pLeer() {
        if (gNumEmbalses > 0) {
            pPasar(1, 2589);
            for (long e = 1; e <= gNumEmbalses; ++e) fLinea(5, fTextoCon(2590, {std::to_string(e)}));
        }
        if (gNumCondu1 > 0) {
            pPasar(2, 2591);
            for (long k = 1; k <= gNumCondu1 && k <= gCondu1.ultimo(); ++k)
                if (gCondu1[k].conVmin == 1) pConduccion(ind.conducciones[1][k], 1, k);
        }
        if (!opti) {
            for (long k = 1; k <= gNumCondu2 && k <= gCondu2.ultimo(); ++k)
                if (gCondu2[k].conVmin == 1) pConduccion(ind.conducciones[2][k], 2, k);
            for (long k = 1; k <= gNumCondu3 && k <= gCondu3.ultimo(); ++k)
                if (gCondu3[k].conVmin == 1) pConduccion(ind.conducciones[3][k], 3, k);
            for (long k = 1; k <= gNumCondu4 && k <= gCondu4.ultimo(); ++k)
                if (gCondu4[k].conVmin == 1) pConduccion(ind.conducciones[4][k], 4, k);
        }
        if (gNumUsos > 0) {
            pPasar(2, 2592);
            for (long j = 1; j <= gNumUsos; ++j) {
                const auto linea = fLinea(opti ? 16 : 12, fTextoCon(2593, {std::to_string(j)}));
                if (!linea) continue;
                const std::vector<std::string>& f = *linea;
                tIndicadoresUso& u = ind.usos[j];
                u.fallosMens = fCuenta(f, 2);
                u.garantiaMens = fGarantia(f, 3);
                u.garantiaVol = fGarantia(f, 4);
                u.defMax1Mes = fNum(f, 5);
                u.defMax2Meses = fNum(f, 6);
                u.fallosAnu = fCuenta(f, 7);
                u.garantiaAnu = fGarantia(f, 8);
                u.criterioUtah = f[8];
                u.defMax1Anio = fNum(f, 10);
                u.defMax2Anios = fNum(f, 11);
                u.defMax10Anios = fNum(f, 12);
                if (opti)
                    u.textoFallos = fRecortar(f[12]) + ";" + fRecortar(f[13]) + ";" + fRecortar(f[14]) + ";" +
                                    fRecortar(f[15]);
            }
        }
        // The block ends with its last line: a line more (one doubled, or a count of
        // the case that does not match the file) is refused.
        while (c.fHayMas()) {
            const std::string l = fDe1252(c.fTomar(""));
            if (!fRecortar(l, " \t").empty())
                throw Rechazo{c.fLinea(), ultimo.empty() ? fTexto(2594) : fTextoCon(2595, {ultimo})};
        }
    }
};

}  // namespace

bool fLeerTablaResultadosBytes(std::string_view bytes, bool todo, std::int16_t salto, LecturaTabla& lectura) {
    Cursor c(bytes);
    TablaLeida t;
    long primera = 0;
    long lineaNombres = 0;
    try {
        for (int k = 1; k <= 4; ++k) c.fTomar(fTexto(2596));
        const std::string_view l5 = c.fTomar(fTexto(2596));
        // The counts are read as the numbers they are, each after its label's colon.
        std::size_t desde = 0;
        const long P = fCuentaLinea5(l5, desde, 2576);
        const long C = fCuentaLinea5(l5, desde, 2577);
        const long X = gNumSeriesExtra;
        const long S = std::max<long>(0, salto);
        // Every row has its line: the rows the file cannot hold are refused where it
        // ends, before they are stored, so only those it can hold take room.
        const long filas = std::clamp<long>(c.fRestantesComoMucho(), 0, P);
        if ((C + X) * filas > kMaxCeldasTabla) throw Rechazo{5, fTexto(2597)};
        t.periodos = static_cast<std::int32_t>(P);
        t.columnas = static_cast<std::int32_t>(C + X);
        t.nombres.redim(C + X);
        t.valores.redim(C + X, filas);
        c.fTomar(fTexto(kFinAntesNombres));
        // Every row has as many fields as the names row: the passed-over fields and
        // one per column.
        const long K = S + C;
        std::vector<std::string_view> campos;
        {
            const std::string fila = fDe1252(c.fTomar(fTexto(kFinAntesNombres)));
            lineaNombres = c.fLinea();
            // Every writer of the layout names its columns: an empty row where the
            // names stand is a names row lost (the rows would read under empty names).
            if (fLineaVacia(fila, '\t') && C >= 1)
                throw Rechazo{c.fLinea(), fTextoCon(2821, {std::to_string(C)})};
            if (!fLineaVacia(fila, '\t')) {
                auto nombres = fCamposJuntos(fila, '\t');
                if (static_cast<long>(nombres.size()) != K)
                    throw Rechazo{c.fLinea(), fTextoCon(2598, {std::to_string(nombres.size()), std::to_string(K),
                                                              std::to_string(C)})};
                for (long k = 1; k <= C; ++k) t.nombres[k] = fRecortar(nombres[static_cast<std::size_t>(S + k - 1)], " ");
            }
        }
        std::string suma = fTexto(1035);
        if (!suma.empty() && suma[0] == ' ') suma.erase(0, 1);
        for (long v = 1; v <= 4; ++v) t.nombres[C + v] = suma + " " + std::to_string(v);
        t.nombres[C + 5] = fTexto(73);
        // The all-results table passes over the line after the names row, save the row
        // of period 1 (a rebuilt table may begin its rows there); another table
        // written in the same layout may hold an empty line there too.
        if (todo) {
            Cursor siguiente = c;
            const std::string_view l8 = siguiente.fTomar(fTexto(2599));
            pCamposJuntos(l8, '\t', campos);
            long numero = 0;
            const bool periodo1 = P >= 1 && S > 0 && static_cast<long>(campos.size()) == K &&
                                  fEnteroCampo(campos[0], 10'000'000, numero) && numero == 1;
            if (!periodo1) c = siguiente;
        } else if (c.fHayMas()) {
            Cursor siguiente = c;
            if (fLineaVacia(siguiente.fTomar(""), '\t')) c = siguiente;
        }
        for (long p = 1; p <= P; ++p) {
            if (!c.fHayMas()) throw Rechazo{c.fLinea() + 1, fTextoCon(2600, {std::to_string(p)})};
            const std::string_view l = c.fTomar("");
            pCamposJuntos(l, '\t', campos);
            if (campos.empty()) throw Rechazo{c.fLinea(), fTextoCon(2601, {std::to_string(p)})};
            // The first field is the period's number.
            long numero = 0;
            if (S > 0 && (!fEnteroCampo(campos[0], 10'000'000, numero) || numero != p))
                throw Rechazo{c.fLinea(), fTextoCon(2602, {std::to_string(p), fCita(fDe1252(campos[0]))})};
            if (static_cast<long>(campos.size()) != K)
                throw Rechazo{c.fLinea(), fTextoCon(2603, {std::to_string(campos.size()), std::to_string(K),
                                                          std::to_string(C)})};
            for (long k = 1; k <= C; ++k) {
                double x = 0;
                const std::string_view campo = campos[static_cast<std::size_t>(S + k - 1)];
                const FormaCampo forma = fCampoNumerico(campo, x);
                // A field with a second number after a blank: a number never holds a
                // blank, so the row holds more numbers than its columns, as a field
                // more would.
                if (forma == FormaCampo::Inicio && fMasDeUnNumero(campo))
                    throw Rechazo{c.fLinea(), fTextoCon(kCampoConDosNumeros, {std::to_string(S + k), fCita(fDe1252(campo))})};
                pNotarNoNumero(forma, c.fLinea(), primera);
                t.valores(k, p) = x;
            }
        }
        // A row after the last period: a duplicated row, or a count that is short.
        if (c.fHayMas()) {
            Cursor resto = c;
            const std::string_view l = resto.fTomar("");
            pCamposJuntos(l, '\t', campos);
            long numero = 0;
            if (S > 0 && static_cast<long>(campos.size()) == K && fEnteroCampo(campos[0], 10'000'000, numero))
                throw Rechazo{resto.fLinea(), fTextoCon(2604, {std::to_string(P)})};
        }
    } catch (const Rechazo& r) {
        lectura.rechazo = {r.linea, r.que};
        return false;
    }
    lectura.lineaNoNumero = primera;
    lectura.lineaNombres = lineaNombres;
    lectura.tabla = std::move(t);
    lectura.estado = EstadoIndicadores::NoAplica;
    if (!todo) return true;
    // The indicator block.
    lectura.estado = EstadoIndicadores::SinBloque;
    std::string_view encabezado[6];
    const long primeraEncabezado = c.fLinea() + 1;
    bool conTexto = false;  // a heading line taken holds text: the block has begun
    try {
        for (auto& l : encabezado) {
            l = c.fTomar("");
            conTexto = conTexto || l.find_first_not_of(" \t") != std::string_view::npos;
        }
    } catch (const Rechazo& r) {
        // Only empty lines after the rows: no block (a rebuilt table). A heading
        // begun and cut takes the block's indicators with it.
        if (conTexto) {
            lectura.estado = EstadoIndicadores::Ilegible;
            lectura.rechazo = {r.linea, fTexto(2820)};
        }
        return true;
    }
    lectura.indicadores = Indicadores::fVacios();
    LectorIndicadores lector{c, lectura.indicadores, gModo == "Opti", std::string(), 0};
    try {
        for (long k = 0; k < 6; ++k)
            LectorIndicadores::pCabecera(encabezado[k], primeraEncabezado + k, fTexto(2605));
        lector.pLeer();
        lectura.estado = EstadoIndicadores::Completo;
    } catch (const Rechazo& r) {
        lectura.estado = EstadoIndicadores::Ilegible;
        lectura.rechazo = {r.linea, r.que};
    }
    return true;
}

bool pLeerTablaResultados(const std::string& ruta, TablaLeida& tabla, std::int16_t salto, bool* indicadoresRechazados) {
    if (indicadoresRechazados) *indicadoresRechazados = false;
    std::string bytes;
    if (!fLeerArchivoResultado(ruta, bytes)) return false;
    const bool todo = !gArchivosPrn[30].empty() && ruta == gArchivosPrn[30];
    LecturaTabla l;
    if (!fLeerTablaResultadosBytes(bytes, todo, salto, l)) {
        pAvisarArchivoRechazado(ruta, l.rechazo.linea, l.rechazo.que);
        return false;
    }
    pAvisarNoNumero(ruta, l.lineaNoNumero);
    switch (l.estado) {
    case EstadoIndicadores::NoAplica: break;
    case EstadoIndicadores::Completo: pPonerIndicadores(std::move(l.indicadores)); break;
    case EstadoIndicadores::SinBloque: gIndicadoresDelResumen = -1; break;
    case EstadoIndicadores::Ilegible:
        // The indicators of an earlier run are not this run's: they are cleared.
        pPonerIndicadores(Indicadores::fVacios());
        fMensaje("No se pudo leer correctamente los indicadores de usos y conducciones.\r"
                 " Véalos directamente en el archivo de resultados resumidos.\r" +
                     ruta + "\r" + fTextoCon(2560, {std::to_string(l.rechazo.linea), l.rechazo.que}),
                 Botones::Aceptar, Icono::Ninguno, std::string());
        if (indicadoresRechazados) *indicadoresRechazados = true;
        tabla = std::move(l.tabla);
        return true;
    }
    // Column names that repeat: a column is marked when a later one has its name.
    const long C = l.tabla.columnas - gNumSeriesExtra;
    // For each column, the next one with its name (0 none).
    std::vector<long> repetido(static_cast<std::size_t>(std::max<long>(C, 0)) + 1, 0);
    {
        std::unordered_map<std::string_view, long> despues;
        despues.reserve(static_cast<std::size_t>(std::max<long>(C, 0)));
        for (long i = C; i >= 1; --i) {
            const auto [otra, nueva] = despues.try_emplace(l.tabla.nombres[i], i);
            if (!nueva) {
                repetido[static_cast<std::size_t>(i)] = otra->second;
                otra->second = i;
            }
        }
    }
    for (long i = 1; i <= C; ++i) {
        const long otra = repetido[static_cast<std::size_t>(i)];
        if (otra == 0) continue;
        // The file and the names row, with the two columns, follow the notice.
        Respuesta r = fMensaje("El encabezado  '" + l.tabla.nombres[i] +
                                   "' está repetido en el comienzo de más de un elemento\r"
                                   "  en el archivo para gráficos, y por ello alguno de ellos no se graficará "
                                   "correctamente.\r"
                                   "Cambie uno de los nombres y ejecute el programa nuevamente para evitar este "
                                   "problema.\r" +
                                   ruta + "\r" +
                                   fTextoCon(2560, {std::to_string(l.lineaNombres),
                                                    fTextoCon(2822,
                                                              {std::to_string(i), std::to_string(otra)})}),
                               Botones::AceptarCancelar, Icono::Exclamacion, fTexto(1351));
        if (r == Respuesta::Cancelar) break;
    }
    tabla = std::move(l.tabla);
    return true;
}

}  // namespace velk
