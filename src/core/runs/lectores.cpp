#include "core/runs/lectores.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/codificacion.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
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

// Reads the lines one by one and knows where it is.
class Cursor {
public:
    explicit Cursor(std::vector<std::string> lineas) : lineas_(std::move(lineas)) {}
    bool fHayMas() const { return i_ < lineas_.size(); }
    long fRestantes() const { return static_cast<long>(lineas_.size() - i_); }
    long fLinea() const { return static_cast<long>(i_); }  // the last line taken, from 1
    const std::string& fTomar(const char* falta) {
        if (!fHayMas()) throw Rechazo{static_cast<long>(i_) + 1, falta};
        return lineas_[i_++];
    }

private:
    std::vector<std::string> lineas_;
    std::size_t i_ = 0;
};

// The most values a result table may hold (far above what the largest case writes).
constexpr long kMaxCeldasTabla = 50'000'000;

constexpr const char* kFinAntesNombres = "el archivo termina antes de la fila de nombres";

}  // namespace

// ---------------------------------------------------------------- per-class tables

bool fLeerArchPRNBytes(std::string_view bytes, std::int32_t filas, std::int32_t& cuenta,
                       Arreglo<std::string>& nombres, Matriz<double>& valores, std::int16_t anios,
                       std::int16_t cabecera, RechazoLectura& rechazo) {
    try {
        if (cuenta < 1 || filas < 0) throw Rechazo{0, "no hay columnas que leer"};
        Cursor c(fLineasResultado(bytes));
        c.fTomar(kFinAntesNombres);
        for (int k = 0; k < cabecera; ++k) c.fTomar(kFinAntesNombres);
        Arreglo<std::string> n(cuenta);
        Matriz<double> v(cuenta, filas);
        const std::string& fila = c.fTomar(kFinAntesNombres);
        char delim = '\t';
        bool citados = false;
        if (!fila.empty() && (fila[0] == '"' || fila[0] == '\'')) {
            delim = fila[0];
            citados = true;
        } else if (fila.size() > 1 && (fila[1] == '"' || fila[1] == '\'')) {
            delim = fila[1];
            citados = true;
        }
        if (!fila.empty() && !(fila.size() == 1 && fila[0] == delim)) {
            if (citados) {
                std::size_t i = 0;
                for (long k = 1; k <= cuenta; ++k) {
                    std::size_t a = fila.find(delim, i);
                    if (a == std::string::npos) break;
                    std::size_t b = fila.find(delim, a + 1);
                    if (b == std::string::npos) {
                        n[k] = fila.substr(a + 1);
                        break;
                    }
                    n[k] = fila.substr(a + 1, b - a - 1);
                    i = b + 1;
                }
            } else {
                auto campos = fCamposExactos(fila, '\t');
                for (long k = 1; k <= cuenta && k <= static_cast<long>(campos.size()); ++k)
                    n[k] = campos[static_cast<std::size_t>(k - 1)];
            }
        }
        for (int k = 0; k < -cabecera && c.fHayMas(); ++k) c.fTomar("");
        const long pasar = static_cast<long>(anios) * gPeriodosAnio;
        char sep = ' ';
        long i = 0, pasadas = 0;
        while (c.fHayMas()) {
            ++i;
            if (i - pasadas > filas) break;
            const std::string& l = c.fTomar("");
            if (l.empty() || (l.size() == 1 && l[0] == sep)) continue;
            if (i == 1 && l.find(' ') == std::string::npos) sep = '\t';
            auto campos = fCamposJuntos(l, sep);
            if (i <= pasar) ++pasadas;
            for (long k = 1; k <= cuenta && k <= static_cast<long>(campos.size()); ++k) {
                double x = 0;
                if (!fNumeroCampo(campos[static_cast<std::size_t>(k - 1)], x))
                    throw Rechazo{c.fLinea(), fmt::format("el valor {} no es un número", k)};
                if (i > pasar) v(k, i - pasadas) = x;
            }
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
        return true;
    } catch (const Rechazo& r) {
        rechazo = {r.linea, r.que};
        return false;
    }
}

void pAvisarArchivoRechazado(const std::string& ruta, long linea, const std::string& que) {
    std::string texto = fTexto(1560) + ruta;
    if (linea > 0) texto += fmt::format("\rLínea {}: {}.", linea, que);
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
                  Matriz<double>& valores, std::int16_t anios, std::int16_t cabecera) {
    std::string bytes;
    if (!fLeerArchivoResultado(ruta, bytes)) return false;
    RechazoLectura r;
    if (fLeerArchPRNBytes(bytes, filas, cuenta, nombres, valores, anios, cabecera, r)) return true;
    pAvisarArchivoRechazado(ruta, r.linea, r.que);
    return false;
}

// ---------------------------------------------------------------- tables in the all-results layout

namespace {

// A count of line 5: the characters from `desde` (from 1), read as a number.
long fCuentaLinea5(const std::string& l, std::size_t desde, std::size_t largo) {
    if (l.size() < desde) return -1;
    std::string campo = fRecortar(l.substr(desde - 1, largo), " ");
    long long n = 0;
    if (!fLeerEntero(campo, n)) return -1;
    return n > 1000000 ? -1 : static_cast<long>(n);
}

struct LectorIndicadores {
    Cursor& c;
    Indicadores& ind;
    bool opti;

    // The fields of the next line of a part; empty: the line gives no values.
    std::vector<std::string> fLinea(std::size_t campos) {
        const std::string& l = c.fTomar("");
        if (l.empty() || l == "\t") return {};
        auto r = fCamposExactos(l, '\t');
        if (r.size() < campos) throw Rechazo{c.fLinea(), fmt::format("faltan campos (se esperan {})", campos)};
        r.resize(campos);
        return r;
    }
    double fNum(const std::vector<std::string>& f, std::size_t k) {
        double v = 0;
        if (!fNumeroCampo(f[k - 1], v)) throw Rechazo{c.fLinea(), fmt::format("el campo {} no es un número", k)};
        return v;
    }
    std::int16_t fEntero(const std::vector<std::string>& f, std::size_t k) {
        double v = std::round(fNum(f, k));
        if (v < -32768 || v > 32767) throw Rechazo{c.fLinea(), fmt::format("el campo {} no cabe", k)};
        return static_cast<std::int16_t>(v);
    }
    void pPasar(int n) {
        for (int k = 0; k < n; ++k) c.fTomar("");
    }
    void pConduccion(tIndicadoresConduccion& d, bool tipo1) {
        if (opti && tipo1) {
            auto f = fLinea(7);
            if (f.empty()) return;
            d.fallos = fNum(f, 3) + fNum(f, 4) + fNum(f, 5) + fNum(f, 6);
            d.garantiaMens = fNum(f, 7);
            d.detalleFallos = fRecortar(f[2]) + ";" + fRecortar(f[3]) + ";" + fRecortar(f[4]) + ";" + fRecortar(f[5]);
            return;
        }
        auto f = fLinea(4);
        if (f.empty()) return;
        d.fallos = fNum(f, 3);
        d.garantiaMens = fNum(f, 4);
    }
    void pLeer() {
        if (gNumEmbalses > 0) {
            pPasar(1);
            for (long e = 1; e <= gNumEmbalses; ++e) fLinea(5);
        }
        if (gNumCondu1 > 0) {
            pPasar(2);
            for (long k = 1; k <= gNumCondu1 && k <= gCondu1.ultimo(); ++k)
                if (gCondu1[k].conVmin == 1) pConduccion(ind.conducciones[1][k], true);
        }
        if (!opti) {
            for (long k = 1; k <= gNumCondu2 && k <= gCondu2.ultimo(); ++k)
                if (gCondu2[k].conVmin == 1) pConduccion(ind.conducciones[2][k], false);
            for (long k = 1; k <= gNumCondu3 && k <= gCondu3.ultimo(); ++k)
                if (gCondu3[k].conVmin == 1) pConduccion(ind.conducciones[3][k], false);
            for (long k = 1; k <= gNumCondu4 && k <= gCondu4.ultimo(); ++k)
                if (gCondu4[k].conVmin == 1) pConduccion(ind.conducciones[4][k], false);
        }
        if (gNumUsos > 0) {
            pPasar(2);
            for (long j = 1; j <= gNumUsos; ++j) {
                auto f = fLinea(opti ? 16 : 12);
                if (f.empty()) continue;
                tIndicadoresUso& u = ind.usos[j];
                u.fallosMens = fEntero(f, 2);
                u.garantiaMens = fNum(f, 3);
                u.garantiaVol = fNum(f, 4);
                u.defMax1Mes = fNum(f, 5);
                u.defMax2Meses = fNum(f, 6);
                u.fallosAnu = fEntero(f, 7);
                u.garantiaAnu = fNum(f, 8);
                u.criterioUtah = f[8];
                u.defMax1Anio = fNum(f, 10);
                u.defMax2Anios = fNum(f, 11);
                u.defMax10Anios = fNum(f, 12);
                if (opti)
                    u.textoFallos = fRecortar(f[12]) + ";" + fRecortar(f[13]) + ";" + fRecortar(f[14]) + ";" +
                                    fRecortar(f[15]);
            }
        }
    }
};

}  // namespace

bool fLeerTablaResultadosBytes(std::string_view bytes, bool todo, std::int16_t salto, LecturaTabla& lectura) {
    Cursor c(fLineasResultado(bytes));
    TablaLeida t;
    try {
        for (int k = 1; k <= 4; ++k) c.fTomar("el archivo termina antes de la línea de las cantidades");
        const std::string& l5 = c.fTomar("el archivo termina antes de la línea de las cantidades");
        long P = fCuentaLinea5(l5, 18, 5), C = fCuentaLinea5(l5, 46, 5);
        if (P < 0) throw Rechazo{5, "la cantidad de periodos no es un número"};
        if (C < 0) throw Rechazo{5, "la cantidad de columnas no es un número"};
        if (P < 1) throw Rechazo{5, "la cantidad de periodos es menor que 1"};
        if (C < 1) throw Rechazo{5, "la cantidad de columnas es menor que 1"};
        const long X = gNumSeriesExtra;
        // Every row has its line: the rows the file cannot hold are refused where it
        // ends, before they are stored, so only those it holds take room.
        const long filas = std::clamp<long>(c.fRestantes() - 2 - (todo ? 1 : 0), 0, P);
        if ((C + X) * filas > kMaxCeldasTabla) throw Rechazo{5, "la tabla es demasiado grande"};
        t.periodos = static_cast<std::int32_t>(P);
        t.columnas = static_cast<std::int32_t>(C + X);
        t.nombres.redim(C + X);
        t.valores.redim(C + X, filas);
        c.fTomar(kFinAntesNombres);
        const std::string& fila = c.fTomar(kFinAntesNombres);
        if (!fila.empty() && fila != "\t") {
            auto campos = fCamposJuntos(fila, '\t');
            for (long k = 1; k <= C; ++k) {
                std::size_t i = static_cast<std::size_t>(salto + k - 1);
                if (i < campos.size()) t.nombres[k] = fRecortar(campos[i], " ");
            }
        }
        std::string suma = fTexto(1035);
        if (!suma.empty() && suma[0] == ' ') suma.erase(0, 1);
        for (long v = 1; v <= 4; ++v) t.nombres[C + v] = suma + " " + std::to_string(v);
        t.nombres[C + 5] = fTexto(73);
        if (todo) c.fTomar("el archivo termina antes de sus filas");
        for (long p = 1; p <= P; ++p) {
            const std::string& l = c.fTomar(fmt::format("el archivo termina antes de la fila del periodo {}", p).c_str());
            if (l.empty() || l == "\t") continue;
            auto campos = fCamposJuntos(l, '\t');
            if (static_cast<long>(campos.size()) < salto + C)
                throw Rechazo{c.fLinea(), fmt::format("la fila tiene {} valores y se esperan {}",
                                                      static_cast<long>(campos.size()) - salto, C)};
            for (long k = 1; k <= C; ++k) {
                double x = 0;
                if (!fNumeroCampo(campos[static_cast<std::size_t>(salto + k - 1)], x))
                    throw Rechazo{c.fLinea(), fmt::format("el valor {} no es un número", k)};
                t.valores(k, p) = x;
            }
        }
    } catch (const Rechazo& r) {
        lectura.rechazo = {r.linea, r.que};
        return false;
    }
    lectura.tabla = std::move(t);
    lectura.estado = EstadoIndicadores::NoAplica;
    if (!todo) return true;
    // The indicator block.
    lectura.estado = EstadoIndicadores::SinBloque;
    try {
        for (int k = 0; k < 6; ++k) c.fTomar("");
    } catch (const Rechazo&) {
        return true;
    }
    lectura.indicadores = Indicadores::fVacios();
    LectorIndicadores lector{c, lectura.indicadores, gModo == "Opti"};
    try {
        lector.pLeer();
        lectura.estado = EstadoIndicadores::Completo;
    } catch (const Rechazo& r) {
        if (r.que.empty()) {
            lectura.estado = EstadoIndicadores::Cortado;
        } else {
            lectura.estado = EstadoIndicadores::Ilegible;
            lectura.rechazo = {r.linea, r.que};
        }
    }
    return true;
}

bool pLeerTablaResultados(const std::string& ruta, TablaLeida& tabla, std::int16_t salto) {
    std::string bytes;
    if (!fLeerArchivoResultado(ruta, bytes)) return false;
    const bool todo = !gArchivosPrn[30].empty() && ruta == gArchivosPrn[30];
    LecturaTabla l;
    if (!fLeerTablaResultadosBytes(bytes, todo, salto, l)) {
        pAvisarArchivoRechazado(ruta, l.rechazo.linea, l.rechazo.que);
        return false;
    }
    switch (l.estado) {
    case EstadoIndicadores::NoAplica: break;
    case EstadoIndicadores::Completo: pPonerIndicadores(std::move(l.indicadores)); break;
    case EstadoIndicadores::Cortado:
        pPonerIndicadores(std::move(l.indicadores));
        gIndicadoresDelResumen = -1;
        break;
    case EstadoIndicadores::SinBloque: gIndicadoresDelResumen = -1; break;
    case EstadoIndicadores::Ilegible:
        fMensaje(fmt::format("No se pudo leer correctamente los indicadores de usos y conducciones.\r"
                             " Véalos directamente en el archivo de resultados resumidos.\rLínea {}: {}.",
                             l.rechazo.linea, l.rechazo.que),
                 Botones::Aceptar, Icono::Ninguno, std::string());
        tabla = std::move(l.tabla);
        return true;
    }
    // Column names that repeat.
    const long C = l.tabla.columnas - gNumSeriesExtra;
    for (long i = 1; i <= C; ++i) {
        bool repetido = false;
        for (long j = i + 1; j <= C && !repetido; ++j) repetido = l.tabla.nombres[i] == l.tabla.nombres[j];
        if (!repetido) continue;
        Respuesta r = fMensaje("El encabezado  '" + l.tabla.nombres[i] +
                                   "' está repetido en el comienzo de más de un elemento\r"
                                   "  en el archivo para gráficos, y por ello alguno de ellos no se graficará "
                                   "correctamente.\r"
                                   "Cambie uno de los nombres y ejecute el programa nuevamente para evitar este "
                                   "problema.",
                               Botones::AceptarCancelar, Icono::Exclamacion, fTexto(1351));
        if (r == Respuesta::Cancelar) break;
    }
    tabla = std::move(l.tabla);
    return true;
}

}  // namespace velk
