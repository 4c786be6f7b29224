#include "core/base/cadenas.h"
#include "core/case/series.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include <fmt/format.h>

#include "core/base/archivos.h"
#include "core/base/campo_entero.h"
#include "core/base/codificacion.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/separar.h"
#include "core/base/textos.h"
#include "core/case/series_internos.h"

namespace velk {

TablasSeries gTablasSeries;

void pReiniciarTablasSeries() { gTablasSeries = TablasSeries{}; }

namespace apo {

void pMensajeNoExiste(const std::string& ruta) {
    fMensaje(fTexto(1557) + ruta, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
}

bool fLineaVacia(std::string_view linea) {
    return linea.find_first_not_of(" \t") == std::string_view::npos;
}

long fContarCampos(std::string_view linea, char separador) {
    long n = 0;
    bool enCampo = false;
    for (char c : linea) {
        if (c == separador) {
            enCampo = false;
        } else if (!enCampo) {
            enCampo = true;
            ++n;
        }
    }
    return n;
}

char fSeparadorDeFila(std::string_view linea) { return linea.find('\t') != std::string_view::npos ? '\t' : ' '; }

std::int16_t fAnioDeFila(std::string_view linea, char separador, long numLinea) {
    const auto inicio = linea.find_first_not_of(separador);
    const std::string_view campo =
        inicio == std::string_view::npos ? std::string_view() : linea.substr(inicio, linea.find(separador, inicio) - inicio);
    // The year as a number, or as the labels the conversion writes: "1971/72",
    // "71/72", "71-72" (the year before the "/" or "-").
    std::string texto = fRecortar(campo, " \t");
    const auto barra = texto.find_first_of("/-", 1);
    std::int32_t anio = 0;
    long long siguiente = 0;
    const bool conBarra = barra != std::string::npos;
    const bool bien = fLeerCampoEntero(std::string_view(texto).substr(0, barra), anio) == CampoEntero::Entero &&
                      (!conBarra || (fLeerEntero(texto.substr(barra + 1), siguiente) && siguiente >= 0 &&
                                     texto.find_first_not_of("0123456789", barra + 1) == std::string::npos));
    if (!bien || anio < 0 || anio > kAnioMaximoSerie)
        throw ErrorFormatoApo(numLinea, fTexto(2336) + std::to_string(kAnioMaximoSerie) + fTexto(2105) + "\"" +
                                            fCita(campo) + "\"");
    return static_cast<std::int16_t>(anio);
}

int fMesDeFila(std::string_view campo, int periodosAnio, long numLinea) {
    int mes = 0;
    if (fLeerCampoEntero(campo, mes) != CampoEntero::Entero || mes < 1 || mes > periodosAnio)
        throw ErrorFormatoApo(numLinea, fTexto(2337) + std::to_string(periodosAnio) + fTexto(2105) + "\"" +
                                            fCita(campo, 80) + "\"");
    return mes;
}

int fPeriodosAnio() { return gPeriodosAnio > 0 ? gPeriodosAnio : 12; }

std::string fNombreMesArchivo(int mes, int periodosAnio) {
    if (periodosAnio == 12 && mes >= 1 && mes <= 12) return fRotuloArchivo(59 + mes);
    return "P" + fFormaConSigno(static_cast<std::int64_t>(mes));
}

namespace {

// The letters of a UTF-8 text in capitals: the ASCII ones and the accented ones of
// Windows-1252's Latin letters ("año" gives "AÑO", "mês" "MÊS").
std::string fMayusculas(std::string_view texto) {
    std::string r(texto);
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto c = static_cast<unsigned char>(r[i]);
        if (c >= 'a' && c <= 'z') {
            r[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < r.size()) {
            // U+00E0 to U+00FE, but for the division sign U+00F7: 32 below is the capital.
            const auto d = static_cast<unsigned char>(r[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) r[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return r;
}

}  // namespace

std::string fRotuloArchivo(int n) { return fMayusculas(fTexto(n)); }

bool fTieneRotulo(std::string_view linea, int n) {
    for (int idioma = 1; idioma <= 3; ++idioma) {
        const std::string texto = fTextoId(idioma * 10000 + n);
        if (linea.find(texto) != std::string_view::npos || linea.find(fMayusculas(texto)) != std::string_view::npos)
            return true;
    }
    return false;
}

}  // namespace apo

using namespace apo;

namespace {

// The leading part of a header item: up to its first comma, leading blanks dropped,
// a text in double quotes taken without them.
std::vector<std::string> fItemsEncabezado(const std::string& linea) {
    std::vector<std::string> items;
    std::size_t pos = 0;
    while (true) {
        while (pos < linea.size() && linea[pos] == ' ') ++pos;
        std::string item;
        if (pos < linea.size() && linea[pos] == '"') {
            auto cierre = linea.find('"', pos + 1);
            item = linea.substr(pos + 1, cierre == std::string::npos ? std::string::npos : cierre - pos - 1);
            pos = cierre == std::string::npos ? linea.size() : cierre + 1;
            auto coma = linea.find(',', pos);
            items.push_back(item);
            if (coma == std::string::npos) break;
            pos = coma + 1;
        } else {
            auto coma = linea.find(',', pos);
            items.push_back(linea.substr(pos, coma == std::string::npos ? std::string::npos : coma - pos));
            if (coma == std::string::npos) break;
            pos = coma + 1;
        }
    }
    return items;
}

bool fEsRegla(const std::string& item) { return item.size() >= 9 && item.compare(1, 8, "--------") == 0; }

// The label of a table row: its first field.
std::string fEtiquetaFila(const std::string& linea) {
    auto inicio = linea.find_first_not_of(" \t");
    if (inicio == std::string::npos) return std::string();
    auto fin = linea.find_first_of(" \t", inicio);
    return linea.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
}

// The fields of a data row, cut at runs of the separator.
std::vector<std::string_view> fCamposDeFila(std::string_view linea, char separador) {
    std::vector<std::string_view> r;
    std::size_t i = 0;
    while (i < linea.size()) {
        while (i < linea.size() && linea[i] == separador) ++i;
        const std::size_t ini = i;
        while (i < linea.size() && linea[i] != separador) ++i;
        if (i > ini) r.push_back(linea.substr(ini, i - ini));
    }
    return r;
}

std::string fDosDigitos(std::int32_t anio) { return fmt::format("{:02d}", ((anio % 100) + 100) % 100); }

// A line without its trailing blanks and TABs, as a view into it.
std::string_view fSinBlancosFinales(std::string_view linea) {
    const auto fin = linea.find_last_not_of(" \t");
    return fin == std::string_view::npos ? std::string_view() : linea.substr(0, fin + 1);
}

// The year `pasos` years after `anio`; a year of two digits goes from 99 to 00.
std::int32_t fAnioTras(std::int32_t anio, std::int32_t pasos) {
    return anio >= 0 && anio <= 99 ? (anio + pasos) % 100 : anio + pasos;
}

// How many years a label went on from `anterior` to `anio` (from 99 to 00 is one);
// negative when it went back.
std::int32_t fAniosEntre(std::int32_t anterior, std::int32_t anio) {
    return anterior >= 0 && anterior <= 99 && anio >= 0 && anio < anterior ? anio + 100 - anterior : anio - anterior;
}

// How many of the `k` periods after one of month `mes` are of month `cambio`.
std::int32_t fVecesMes(int cambio, int mes, long k, int periodosAnio) {
    const long primero = (cambio - mes + periodosAnio - 1) % periodosAnio + 1;  // 1..periodosAnio
    return k < primero ? 0 : static_cast<std::int32_t>((k - primero) / periodosAnio + 1);
}

}  // namespace

namespace apo {

bool fLeerCantidadSeries(std::string_view linea, std::int16_t& n, std::string_view& campo) {
    const auto inicio = std::min(linea.find_first_not_of(" \t"), linea.size());
    campo = linea.substr(inicio, linea.find_first_of(" \t", inicio) - inicio);
    std::int16_t leido = 0;
    if (fLeerCampoEntero(campo, leido) != CampoEntero::Entero || leido < 1) return false;
    n = leido;
    return true;
}

std::string fEsperabaCantidadSeries(std::string_view campo) {
    return fTexto(2338) + "\"" + fCita(campo, 80) + "\"";
}

long fCantidadSeriesApo(const std::vector<std::string>& lineas) {
    if (lineas.size() < 4) throw ErrorFormatoApo(static_cast<long>(lineas.size()) + 1, fTexto(2339));
    std::int16_t n = 0;
    std::string_view campo;
    if (!fLeerCantidadSeries(lineas[3], n, campo)) throw ErrorFormatoApo(4, fEsperabaCantidadSeries(campo));
    return n;
}

std::vector<PeriodoApo> fPeriodosApo(const std::vector<std::string>& lineas, long numSeries, int periodosAnio,
                                     const BastaApo& basta, int* mesCambio) {
    const int P = periodosAnio;
    std::vector<PeriodoApo> r;
    char separador = 0;
    // The months at which the year label may change, as far as the rows so far tell.
    std::vector<char> posible(static_cast<std::size_t>(P) + 1, 1);
    std::size_t etiquetada = 0;  // the last period with a label
    // The month the labels change at: when the rows leave it open, January, then the
    // case's first month.
    const auto fCambio = [&] {
        int cambio = 0;
        for (int m : {1, static_cast<int>(gMesInicial)})
            if (cambio == 0 && m >= 1 && m <= P && posible[static_cast<std::size_t>(m)]) cambio = m;
        for (int m = 1; m <= P && cambio == 0; ++m)
            if (posible[static_cast<std::size_t>(m)]) cambio = m;
        return cambio;
    };
    // The years of the periods with no values from `desde` on, by that month.
    const auto pAniosSinValores = [&](std::size_t desde) {
        const int cambio = fCambio();
        std::size_t previa = desde;
        while (previa > 0 && (previa >= r.size() || r[previa].sinValores)) --previa;
        for (std::size_t i = desde; i < r.size(); ++i) {
            if (!r[i].sinValores) {
                previa = i;
                continue;
            }
            r[i].anio = fAnioTras(r[previa].anio,
                                  fVecesMes(cambio, r[previa].mes, static_cast<long>(i - previa), P));
            if (r[i].anio > kAnioMaximoSerie)
                throw ErrorFormatoApo(r[i].linea, fTexto(2340) + std::to_string(kAnioMaximoSerie));
        }
    };
    // Set when the rows narrow the months of change: the years of every period with no
    // values are then told again.
    bool otroCambio = false;
    bool detenido = false;
    for (std::size_t i = 5; i < lineas.size(); ++i) {
        const long numLinea = static_cast<long>(i) + 1;
        const std::string_view linea = fSinBlancosFinales(lineas[i]);
        if (fLineaVacia(linea)) {
            if (r.empty()) continue;
            PeriodoApo vacio;
            vacio.linea = numLinea;
            vacio.mes = r.back().mes % P + 1;
            vacio.sinValores = true;
            r.push_back(std::move(vacio));
            continue;
        }
        if (separador == 0) separador = fSeparadorDeFila(linea);
        PeriodoApo f;
        f.linea = numLinea;
        f.valores = fCamposDeFila(linea, separador);
        const long campos = static_cast<long>(f.valores.size());
        if (campos != numSeries + 2)
            throw ErrorFormatoApo(numLinea, fTexto(campos < numSeries + 2 ? 2341 : 2342) + fTexto(2343) +
                                                std::to_string(numSeries + 2) + fTexto(2344) + std::to_string(campos) +
                                                ": \"" + fCita(linea, 80) + "\"");
        f.anio = fAnioDeFila(linea, separador, numLinea);
        f.mes = fMesDeFila(f.valores[1], P, numLinea);
        f.valores.erase(f.valores.begin(), f.valores.begin() + 2);
        // Every value wholly a number: "15.8x0" or "8,500" is no value to read as 15.8 or 8.
        f.numeros.resize(f.valores.size());
        for (std::size_t k = 0; k < f.valores.size(); ++k)
            if (!fLeerDouble(f.valores[k], f.numeros[k]))
                throw ErrorFormatoApo(numLinea, fTexto(2346) + std::to_string(k + 1) + fTexto(2347) + "\"" +
                                                    fCita(f.valores[k], 80) + "\"");
        if (!r.empty()) {
            const PeriodoApo& antes = r.back();
            const int esperado = antes.mes % P + 1;
            if (f.mes != esperado)
                throw ErrorFormatoApo(numLinea, fTexto(2350) + std::to_string(esperado) +
                                                    fUnirTextos(fTexto(2351), fTexto(antes.sinValores ? 2352 : 2353)) +
                                                    fTexto(2354) + std::to_string(f.mes));
            // The label goes on by as many years as times the month of change came
            // since the last label.
            const PeriodoApo& previa = r[etiquetada];
            const long k = static_cast<long>(r.size() - etiquetada);
            const std::int32_t pasos = fAniosEntre(previa.anio, f.anio);
            std::vector<char> quedan(posible.size(), 0);
            int unico = 0, cuantos = 0;
            bool alguno = false;
            for (int m = 1; m <= P; ++m) {
                if (!posible[static_cast<std::size_t>(m)]) continue;
                ++cuantos;
                unico = m;
                if (fVecesMes(m, previa.mes, k, P) == pasos) quedan[static_cast<std::size_t>(m)] = alguno = true;
            }
            if (!alguno) {
                const std::string cual = k == 1 ? fTexto(2353) : fTexto(2358) + std::to_string(previa.linea);
                const std::string noSigue = fTexto(2355) + std::to_string(f.anio) + fTexto(2356) +
                                            std::to_string(previa.anio) + fUnirTextos(fTexto(2357), cual) + ": ";
                throw ErrorFormatoApo(
                    numLinea,
                    cuantos == 1
                        ? noSigue + fTexto(2359) +
                              std::to_string(fAnioTras(previa.anio, fVecesMes(unico, previa.mes, k, P))) +
                              fTexto(2360) + std::to_string(unico) + fTexto(2361) + std::to_string(P) + fTexto(2362)
                        : noSigue + fTexto(2363) + std::to_string(P) + fTexto(2364));
            }
            if (quedan != posible) otroCambio = true;
            posible = std::move(quedan);
        }
        const std::size_t antes = etiquetada;
        r.push_back(std::move(f));
        etiquetada = r.size() - 1;
        if (basta) {
            // The periods so far, with the years of those with no values as the rows
            // so far tell them.
            if (otroCambio) pAniosSinValores(0);
            else if (etiquetada > antes + 1) pAniosSinValores(antes + 1);
            otroCambio = false;
            if (basta(r)) {
                detenido = true;
                break;
            }
        }
    }
    // Empty lines after the last row are no periods: a file that lost its last rows
    // does not stand them in with empty periods.
    if (!detenido)
        while (!r.empty() && r.back().sinValores) r.pop_back();
    pAniosSinValores(0);
    if (mesCambio) *mesCambio = fCambio();
    return r;
}

PeriodosDesdeInicio fPeriodosDesdeInicio(const std::vector<std::string>& lineas, long numSeries, int periodosAnio,
                                         long periodos, const std::function<bool(const PeriodoApo&)>& esInicio) {
    PeriodosDesdeInicio r;
    // The periods before `visto` are no start: those with values for good, those
    // without (`vacios`) as long as their years stay.
    std::size_t visto = 0;
    std::vector<std::size_t> vacios;
    const auto fDesde = [&](const std::vector<PeriodoApo>& p) {
        for (std::size_t v : vacios)
            if (esInicio(p[v])) return v;
        while (visto < p.size() && !esInicio(p[visto])) {
            if (p[visto].sinValores) vacios.push_back(visto);
            ++visto;
        }
        return visto;
    };
    r.filas = fPeriodosApo(
        lineas, numSeries, periodosAnio,
        [&](const std::vector<PeriodoApo>& p) {
            const std::size_t d = fDesde(p);
            return d < p.size() && static_cast<long>(p.size() - d) >= periodos;
        },
        &r.cambio);
    r.desde = 0;
    while (r.desde < r.filas.size() && !esInicio(r.filas[r.desde])) ++r.desde;
    return r;
}

PeriodoApo fPeriodoSiguiente(const PeriodoApo& f, int cambio, int periodosAnio) {
    PeriodoApo s;
    s.linea = f.linea + 1;
    s.mes = f.mes % periodosAnio + 1;
    s.anio = s.mes == cambio ? fAnioTras(f.anio, 1) : f.anio;
    s.sinValores = true;
    return s;
}

}  // namespace apo

std::string fFechaCortaApo() {
    std::time_t ahora = std::time(nullptr);
    std::tm t{};
    localtime_r(&ahora, &t);
    return fmt::format("{:02d}/{:02d}/{:04d}", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
}

bool fEsAnioDelCaso(std::int32_t anioFila, std::int32_t anioCaso) {
    if (anioFila == anioCaso) return true;
    if (anioFila < 0 || anioFila > 99) return false;
    const std::int32_t completo = anioCaso >= 0 && anioCaso < 200 ? anioCaso + 1900 : anioCaso;
    return completo >= 0 && anioFila == completo % 100;
}

std::int32_t fAnioCompletoSerie(std::int32_t anio, std::int32_t anios) {
    if (anio < 0 || anio > 99) return anio;
    if (gAnioInicial <= 0) return 1900 + anio;
    const std::int32_t caso = gAnioInicial < 200 ? gAnioInicial + 1900 : gAnioInicial;
    // The series' first year at or before the case's, when the series reaches it.
    const std::int32_t antes = ((caso - anio) % 100 + 100) % 100;
    if (antes < anios) return caso - antes;
    std::int32_t delta = ((anio - caso) % 100 + 100) % 100;
    if (delta >= 50) delta -= 100;
    return caso + delta;
}

char fComillaLineaNombres(std::string_view linea) {
    const auto esComilla = [&](std::size_t i) { return i < linea.size() && (linea[i] == '"' || linea[i] == '\''); };
    return esComilla(0) ? linea[0] : esComilla(1) ? linea[1] : '\0';
}

namespace {

// Why a column file has no period to start from, and the line where it was looked
// for: the line of the first row when the rows begin after it, else the line after
// the last period. `cambio` is the month the year labels change at.
ErrorPeriodosApo fSinPeriodoInicial(const std::vector<PeriodoApo>& r, std::size_t lineas, bool conMarca, int mes,
                                   int cambio, int P) {
    if (r.empty()) return ErrorPeriodosApo(static_cast<long>(lineas) + 1, fTexto(2366));
    const PeriodoApo& ultima = r.back();
    const long tras = ultima.linea + 1;
    if (conMarca)
        return ErrorPeriodosApo(tras, fTexto(2367) + std::to_string(mes) + fTexto(2368));
    // How many periods after the first one the case's first period stands.
    const PeriodoApo& primera = r.front();
    const std::int32_t caso = gAnioInicial >= 0 && gAnioInicial < 200 ? gAnioInicial + 1900 : gAnioInicial;
    long anios = caso - primera.anio;
    if (primera.anio >= 0 && primera.anio <= 99) {
        anios = ((caso % 100 - primera.anio) % 100 + 100) % 100;
        if (anios >= 50) anios -= 100;
    }
    if (cambio < 1 || cambio > P) cambio = 1;
    const auto enElAnio = [&](int m) { return ((m - cambio) % P + P) % P; };
    const long desde = anios * P + enElAnio(mes) - enElAnio(primera.mes);
    if (desde < 0)
        return ErrorPeriodosApo(primera.linea, fTexto(2369) + std::to_string(gAnioInicial) + fTexto(2370) +
                                                   std::to_string(mes) + fTexto(2371) + std::to_string(primera.anio) +
                                                   fTexto(2370) + std::to_string(primera.mes));
    return ErrorPeriodosApo(tras, fTexto(2372) + std::to_string(gAnioInicial) + fTexto(2370) + std::to_string(mes) +
                                      fTexto(2373) + std::to_string(ultima.anio) + fTexto(2370) +
                                      std::to_string(ultima.mes));
}

}  // namespace

bool pLeerAporColumnas(const std::string& ruta, std::int32_t periodos, std::int32_t& numSeries,
                       Arreglo<std::string>& nombres, Matriz<double>& valores, std::int16_t& inicio,
                       std::int16_t mesInicial) {
    if (!fExisteArchivo(ruta)) {
        pMensajeNoExiste(ruta);
        return false;
    }
    std::vector<std::string> lineas;
    if (!fLeerLineas(ruta, lineas)) throw ErrorFormatoApo(0, fTexto(2374));
    if (lineas.size() < 5) throw ErrorFormatoApo(static_cast<long>(lineas.size()) + 1, fTexto(2375));

    const std::int32_t n = static_cast<std::int32_t>(fCantidadSeriesApo(lineas));
    if (periodos < 0) periodos = 0;

    Arreglo<std::string> leidos;
    const std::string& lineaNombres = lineas[4];
    const char comilla = fComillaLineaNombres(lineaNombres);
    if (comilla != 0)
        pSepararTextos(lineaNombres, comilla, 1, n, leidos, 2);
    else
        pSepararTextos(lineaNombres, '\t', 0, n, leidos, 2);

    // The rows are read up to the last period wanted from the start.
    const auto esInicio = [&](const PeriodoApo& f) {
        return f.mes == mesInicial && (inicio != 0 || fEsAnioDelCaso(f.anio, gAnioInicial));
    };
    const int P = fPeriodosAnio();
    const auto walk = fPeriodosDesdeInicio(lineas, n, P, periodos, esInicio);
    const auto& filas = walk.filas;
    const std::size_t desde = walk.desde;
    if (desde == filas.size()) throw fSinPeriodoInicial(filas, lineas.size(), inicio != 0, mesInicial, walk.cambio, P);
    // A file that ends before the last period wanted is refused at the first period
    // it lacks: read as 0, it ran the case with inflows it does not hold.
    if (static_cast<long>(filas.size() - desde) < periodos) {
        const PeriodoApo falta = fPeriodoSiguiente(filas.back(), walk.cambio, P);
        throw ErrorPeriodosApo(falta.linea,
                               fTexto(2372) + std::to_string(falta.anio) + fTexto(2370) + std::to_string(falta.mes) +
                                   fTexto(2376) + std::to_string(periodos) + fTexto(2377) +
                                   std::to_string(filas[desde].linea) + fTexto(2378) +
                                   std::to_string(filas.size() - desde));
    }

    Matriz<double> leidas(n, periodos);
    for (long p = 1; p <= periodos; ++p) {
        const PeriodoApo& f = filas[desde + static_cast<std::size_t>(p) - 1];
        if (f.sinValores) continue;
        for (std::int32_t j = 1; j <= n; ++j) leidas(j, p) = f.numeros[static_cast<std::size_t>(j - 1)];
    }

    numSeries = n;
    nombres = std::move(leidos);
    valores = std::move(leidas);
    gAnioInicialSerie = static_cast<std::int16_t>(filas[desde].anio);
    inicio = 0;
    return true;
}

std::int32_t fAnioDeEtiqueta(const std::string& etiqueta) {
    std::size_t barra = etiqueta.size() > 1 ? etiqueta.find('/', 1) : std::string::npos;
    std::size_t guion = etiqueta.size() > 1 ? etiqueta.find('-', 1) : std::string::npos;
    std::size_t corte = std::string::npos;
    if (barra != std::string::npos && guion != std::string::npos)
        corte = std::max(barra, guion);
    else if (barra != std::string::npos)
        corte = barra;
    else if (guion != std::string::npos)
        corte = guion;
    std::string numero;
    if (corte != std::string::npos) {
        std::size_t desde = corte >= 4 ? corte - 4 : 0;
        numero = etiqueta.substr(desde, corte - desde);
    } else {
        numero = etiqueta.size() > 4 ? etiqueta.substr(etiqueta.size() - 4) : etiqueta;
    }
    double v = std::round(fVal(numero));
    if (!std::isfinite(v) || v < -32768 || v > 32767) return -99999;
    return static_cast<std::int32_t>(v);
}

bool pLeerAporTabla(const std::string& ruta, std::int32_t& numValores, std::int32_t& numSeries,
                    Matriz<double>& valores, std::int16_t primeraFila) {
    if (!fExisteArchivo(ruta)) {
        pMensajeNoExiste(ruta);
        return false;
    }
    std::vector<std::string> lineas;
    if (!fLeerLineas(ruta, lineas)) throw ErrorFormatoApo(0, fTexto(2374));
    const int P = fPeriodosAnio();

    std::size_t regla = lineas.size();
    for (std::size_t i = 0; i < lineas.size() && regla == lineas.size(); ++i)
        for (const auto& item : fItemsEncabezado(lineas[i]))
            if (fEsRegla(item)) {
                regla = i;
                break;
            }
    if (regla == lineas.size()) throw ErrorFormatoApo(static_cast<long>(lineas.size()), fTexto(2379));

    const long filas = primeraFila != 0 ? static_cast<long>(lineas.size() - regla - 1) : std::max<long>(gNumAnios, 0);
    Matriz<double> leidas(1, static_cast<long>(P) * filas);

    // One row per year after the ruler: each label the year after the row before (an
    // empty line among the rows is the year that follows, with no values; those after
    // the last row are not years).
    std::size_t ultima = lineas.size();
    while (ultima > regla + 1 && fLineaVacia(lineas[ultima - 1])) --ultima;
    char separador = ' ';
    bool empezado = false;
    std::int16_t anioInicio = 0;
    long tomadas = 0;
    std::int32_t cuenta = 0;
    bool hayPrevia = false;
    std::int32_t anioPrevio = 0;    // the year of the row before, empty or not
    std::int32_t anioEtiqueta = 0;  // the year of the last row with a label, and its line
    long lineaPrevia = 0;
    long primeraLinea = 0;  // the first row, and its year
    std::int32_t primerAnio = 0;
    Arreglo<double> fila;
    for (std::size_t i = regla + 1; i < ultima; ++i) {
        if (primeraFila == 0 && empezado && tomadas >= filas) break;  // the rows after the case's years are not read
        const long numLinea = static_cast<long>(i) + 1;
        const std::string linea = fRecortarDerecha(lineas[i], " \t");
        const bool vacia = fLineaVacia(linea);
        if (vacia && !hayPrevia) continue;
        std::int32_t anio = 0;
        if (vacia) {
            anio = fAnioTras(anioPrevio, 1);
        } else {
            // Every row up to the start may switch to TAB, which then stays.
            if (!empezado && separador == ' ') separador = fSeparadorDeFila(linea);
            const std::int32_t etiqueta = fAnioDeEtiqueta(fEtiquetaFila(linea));
            if (etiqueta < -32768) throw ErrorFormatoApo(numLinea, fTexto(2380));
            // A table of two-digit years may count on past 99 (" 99/00", " 100/01",
            // " 101/02"), as the table writer labels the rows from the series' first
            // year: such a label is the two-digit year it goes on to.
            const bool dosCifras = primeraLinea != 0 && primerAnio >= 0 && primerAnio <= 99;
            anio = dosCifras && etiqueta >= 100 && etiqueta <= 199 ? etiqueta - 100 : etiqueta;
            if (hayPrevia && anio != fAnioTras(anioPrevio, 1))
                throw ErrorFormatoApo(numLinea, fTexto(2355) + std::to_string(etiqueta) + fTexto(2356) +
                                                    std::to_string(anioEtiqueta) +
                                                    fUnirTextos(fTexto(2357), lineaPrevia == numLinea - 1
                                                                                  ? fTexto(2353)
                                                                                  : fTexto(2358) + std::to_string(lineaPrevia)) +
                                                    ": " + fTexto(2359) + std::to_string(fAnioTras(anioPrevio, 1)) +
                                                    fTexto(2365));
            lineaPrevia = numLinea;
            anioEtiqueta = etiqueta;
        }
        hayPrevia = true;
        anioPrevio = anio;
        if (anio > 32767) throw ErrorFormatoApo(numLinea, fTexto(2380));
        if (!primeraLinea) {
            primeraLinea = numLinea;
            primerAnio = anio;
        }
        if (!empezado) {
            // Two-digit labels (" 0/01") stand for the case's year by its last two digits,
            // as in a column file.
            if (primeraFila == 0 && !fEsAnioDelCaso(anio, gAnioInicial)) continue;
            empezado = true;
            anioInicio = static_cast<std::int16_t>(anio);
        }
        if (primeraFila == 0 && ++tomadas > filas) break;
        if (vacia) {
            cuenta += P;  // a year with no values
            continue;
        }
        // The label and one value per month, each wholly a number: a short row is no
        // year with its last months 0, "8,500" no value 8.
        const auto campos = fCamposDeFila(linea, separador);
        if (static_cast<long>(campos.size()) != P + 1)
            throw ErrorFormatoApo(numLinea, fTexto(static_cast<long>(campos.size()) < P + 1 ? 2341 : 2342) +
                                                fTexto(2343) + std::to_string(P + 1) + fTexto(2345) +
                                                std::to_string(campos.size()) + ": \"" + fCita(linea, 80) + "\"");
        for (int m = 1; m <= P; ++m) {
            double v = 0;
            if (!fLeerDouble(campos[static_cast<std::size_t>(m)], v))
                throw ErrorFormatoApo(numLinea, fTexto(2348) + std::to_string(m) + fTexto(2349) + fTexto(2347) + "\"" +
                                                    fCita(campos[static_cast<std::size_t>(m)], 80) + "\"");
            leidas(1, ++cuenta) = v;
        }
    }

    // No row of the case's first year: the line where it was looked for is the
    // first row when the rows begin after that year, else the line after the last.
    if (primeraFila == 0 && !empezado) {
        if (primeraLinea == 0) throw ErrorFormatoApo(static_cast<long>(regla) + 2, fTexto(2366));
        if (fAnioCompletoSerie(primerAnio, 0) > fAnioCompletoSerie(gAnioInicial, 0))
            throw ErrorPeriodosApo(primeraLinea, fTexto(2369) + std::to_string(gAnioInicial) + fTexto(2381) +
                                                     std::to_string(primerAnio));
        throw ErrorPeriodosApo(static_cast<long>(ultima) + 1, fTexto(2372) + std::to_string(gAnioInicial) +
                                                                  fTexto(2382) + std::to_string(anioPrevio));
    }
    // A file that ends before the case's last year is refused at the first year it
    // lacks: read as 0, it ran the case with inflows it does not hold.
    if (primeraFila == 0 && tomadas < filas)
        throw ErrorPeriodosApo(static_cast<long>(ultima) + 1,
                               fTexto(2372) + std::to_string(fAnioTras(anioPrevio, 1)) + fTexto(2383) +
                                   std::to_string(filas) + fTexto(2384) + std::to_string(anioInicio) + fTexto(2385) +
                                   std::to_string(anioPrevio));
    numValores = cuenta;
    numSeries = 1;
    valores = std::move(leidas);
    if (empezado) gAnioInicialSerie = anioInicio;
    return true;
}

std::string fNombreArchivoSerie(const std::string& nombre, std::int32_t indice) {
    std::string limpio;
    std::size_t i = 0;
    while (i < nombre.size()) {
        char32_t c = fLeerUtf8(nombre, i);
        const bool reservado = c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFD ||
                               std::u32string_view(U"<>:\"/\\|?*").find(c) != std::u32string_view::npos;
        if (reservado)
            limpio += '_';
        else if (c == '.' && !limpio.empty() && limpio.back() == '.')
            continue;  // no ".." anywhere
        else
            pAgregarUtf8(limpio, c);
    }
    auto inicio = limpio.find_first_not_of(" .");
    auto fin = limpio.find_last_not_of(" .");
    limpio = inicio == std::string::npos ? std::string() : limpio.substr(inicio, fin - inicio + 1);
    if (limpio.find_first_not_of(" ._") == std::string::npos) limpio.clear();
    // Long names are cut at a character boundary.
    if (fLargoUtf8(limpio) > 100) {
        std::string corto;
        std::size_t j = 0;
        for (int cuenta = 0; cuenta < 100 && j < limpio.size(); ++cuenta) pAgregarUtf8(corto, fLeerUtf8(limpio, j));
        limpio = corto.substr(0, corto.find_last_not_of(" .") + 1);
    }
    // Device names that Windows reserves ("CON", "aux.txt", "COM1"...).
    std::string base = limpio.substr(0, limpio.find('.'));
    for (auto& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    static const char* const kReservados[] = {"CON", "PRN", "AUX", "NUL"};
    bool esReservado = std::find(std::begin(kReservados), std::end(kReservados), base) != std::end(kReservados);
    if (base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) && base[3] >= '0' &&
        base[3] <= '9')
        esReservado = true;
    if (limpio.empty() || esReservado || !fNombreDentroDeCarpeta(limpio)) return fmt::format("serie_{}", indice);
    return limpio;
}

std::string fRutaArchivoSerie(const std::string& carpeta, const std::string& nombre, std::int32_t indice,
                              const std::string& extension) {
    std::string ext = fNombreArchivoSerie(extension, 0);
    if (ext == "serie_0") ext = "apo";
    return carpeta + fNombreArchivoSerie(nombre, indice) + "." + ext;
}

bool pEscribirAporSerie(std::int16_t indice, std::int32_t periodos, const Arreglo<std::string>& nombres,
                        const Matriz<double>& valores, const std::string& extension, const std::string& carpeta,
                        const std::string& separador, std::int16_t mesInicial) {
    const int P = fPeriodosAnio();
    if (mesInicial < 1 || mesInicial > P) mesInicial = 1;
    const std::string sep = separador.empty() ? "   " : separador;
    const std::string ruta = fRutaArchivoSerie(carpeta, nombres[indice], indice, extension);

    ArchivoTexto f(ruta);
    f.pLinea("Aportaciones");
    f.pLinea("(archivo convertido por Velk el " + fFechaCortaApo() + ")");
    f.pLinea(pNombreDeRuta(ruta.substr(0, ruta.rfind('.'))));
    for (int i = 4; i <= 9; ++i) f.pLinea("");
    f << fRotuloArchivo(58) << "\\" << fRotuloArchivo(59);
    for (int d = 0; d < P; ++d) f << sep << "  " << fNombreMesArchivo((mesInicial - 1 + d) % P + 1, P) << " ";
    f.pFinLinea();
    f.pLinea(std::string(119, '-'));
    const long anios = std::lround(static_cast<double>(periodos) / P);
    // Rows labelled with the years the case counts, so that a series of two-digit
    // years reads back from the case's first year.
    const std::int32_t primero = fAnioCompletoSerie(gAnioInicialSerie, static_cast<std::int32_t>(anios));
    for (long y = 1; y <= anios; ++y) {
        const std::int32_t anio = primero + static_cast<std::int32_t>(y) - 1;
        f << fFormaConSigno(static_cast<std::int64_t>(anio));
        if (mesInicial != 1) f << "/" << fDosDigitos(anio + 1);
        for (int m = 1; m <= P; ++m) {
            const long p = (y - 1) * P + m;
            const double v = (p <= periodos && p <= valores.ultimo2()) ? valores(indice, p) : 0.0;
            f << sep << (v < 10 ? " " : "") << fFormaFija(v, 3);
        }
        f.pFinLinea();
    }
    return f.fGuardar();
}

std::string fEtiquetaAnio(std::int32_t anio, std::int16_t formato) {
    if (anio < 200) anio += 1900;
    switch (formato) {
        case 1: return fmt::format("{}/{}", anio, fDosDigitos(anio + 1));
        case 2: return fDosDigitos(anio);
        case 3: return fmt::format("{}/{}", fDosDigitos(anio), fDosDigitos(anio + 1));
        case 4: return fmt::format("{}-{}", fDosDigitos(anio), fDosDigitos(anio + 1));
        default: return fmt::format("{}", anio);
    }
}

bool pEscribirApoConvertido(const std::string& ruta, std::int32_t periodos, std::int32_t numSeries,
                            const Arreglo<std::string>& nombres, const Matriz<double>& valores,
                            const OpcionesConvApo& opciones, const std::string& separadorCaso) {
    const int P = fPeriodosAnio();
    std::int16_t mes = opciones[1];
    if (mes < 1 || mes > P) mes = 1;
    const std::int16_t formato = (opciones[2] >= 0 && opciones[2] <= 4) ? opciones[2] : 0;
    const std::string sep = opciones[3] == 1 ? std::string("\t") : (separadorCaso.empty() ? "   " : separadorCaso);
    const int decimales = (opciones[4] >= 0 && opciones[4] <= 3 ? opciones[4] : 0) + 1;

    ArchivoTexto f(ruta);
    f.pLinea("\"Aportaciones\"");
    f.pLinea("\"(archivo convertido por Velk el " + fFechaCortaApo() + ")\"");
    f.pLinea("\"" + fTexto(856) + fFormaConSigno(static_cast<double>(periodos) / P) + "\"");
    f.pLinea(fFormaConSigno(static_cast<std::int64_t>(numSeries)));
    f << "\"" << fRotuloArchivo(58) << "\" \"" << fRotuloArchivo(59) << "\"";
    for (std::int32_t j = 1; j <= numSeries; ++j) {
        std::string nombre = nombres[j];
        nombre.erase(std::remove(nombre.begin(), nombre.end(), '"'), nombre.end());
        f << sep << "\"" << nombre << "\"";
    }
    f.pFinLinea();
    // A first year of two digits makes every year of the file one of two digits: the
    // labels go on from 1900 and its first year, never back below 200.
    std::int32_t anio = gAnioInicialSerie < 200 ? gAnioInicialSerie + 1900 : gAnioInicialSerie;
    for (std::int32_t p = 1; p <= periodos; ++p) {
        f << fEtiquetaAnio(anio, formato) << sep << (mes < 10 ? " " : "") << fmt::format("{}", mes);
        for (std::int32_t j = 1; j <= numSeries; ++j) {
            const double v = p <= valores.ultimo2() ? valores(j, p) : 0.0;
            f << sep << (v < 10 ? " " : "") << fFormaFija(v, decimales);
        }
        f.pFinLinea();
        if (++mes > P) {
            mes = 1;
            ++anio;
        }
    }
    return f.fGuardar();
}

namespace {

std::string fVisto(std::string_view t) { return fCita(t, 80); }

}  // namespace

bool fComprobarApoColumnas(const std::string& ruta) {
    if (!fExisteArchivo(ruta)) {
        pMensajeNoExiste(ruta);
        return false;
    }
    std::vector<std::string> lineas;
    if (!fLeerLineas(ruta, lineas)) throw ErrorFormatoApo(0, fTexto(2374));
    const long n = fCantidadSeriesApo(lineas);
    if (lineas.size() < 5) throw ErrorFormatoApo(5, fTexto(2386));
    {
        // Texts enclosed in the line's quote, blanks or TABs between them; without a
        // quote, texts between TABs (a name then holds no double quote: one there
        // is a quote that lost its partner). A line that starts with more blanks
        // before its first quote is read by that quote as well.
        const std::string& l = lineas[4];
        char comilla = fComillaLineaNombres(l);
        const auto primero = l.find_first_not_of(" \t");
        if (comilla == 0 && primero != std::string::npos && (l[primero] == '"' || l[primero] == '\''))
            comilla = l[primero];
        const std::string entre = fTexto(comilla == '\'' ? 2388 : 2389);
        const auto rechazo = [&] {
            return ErrorFormatoApo(5, fTexto(2387) + entre + fTexto(2390) + "\"" + fVisto(l) + "\"");
        };
        long long textos = 0;
        std::size_t i = 0;
        while (i < l.size()) {
            if (l[i] == ' ' || l[i] == '\t') {
                ++i;
                continue;
            }
            std::size_t fin = std::string::npos;
            if (comilla == 0) {
                fin = l.find('\t', i);
                if (fin == std::string::npos) fin = l.size();
                if (l.substr(i, fin - i).find('"') != std::string::npos) throw rechazo();
            } else {
                const std::size_t cierre = l[i] == comilla ? l.find(comilla, i + 1) : std::string::npos;
                if (cierre == std::string::npos) throw rechazo();
                fin = cierre + 1;
            }
            ++textos;
            i = fin;
        }
        if (textos != n + 2)
            throw ErrorFormatoApo(5, fTexto(2103) + std::to_string(n + 2) + fTexto(2391) +
                                         (comilla == 0 ? fTexto(2392) : fTexto(2393) + entre) + fTexto(2394) +
                                         std::to_string(n) + fTexto(2395) + std::to_string(textos));
    }
    const auto periodos = fPeriodosApo(lineas, n, fPeriodosAnio());
    if (periodos.empty()) throw ErrorFormatoApo(static_cast<long>(lineas.size()) + 1, fTexto(2366));
    return true;
}

bool fComprobarApoOptimizacion(const std::string& ruta) {
    if (!fComprobarApoColumnas(ruta)) return false;
    struct Guardar {
        std::int16_t anio = gAnioInicialSerie;
        ~Guardar() { gAnioInicialSerie = anio; }
    } guardar;
    std::int32_t numSeries = 0;
    Arreglo<std::string> nombres;
    Matriz<double> valores;
    std::int16_t inicio = 0;
    return pLeerAporColumnas(ruta, static_cast<std::int32_t>(std::max<std::int16_t>(gNumAnios, 0)) * fPeriodosAnio(),
                             numSeries, nombres, valores, inicio, gMesInicial);
}

std::string fRechazoApoOptimizacion(const std::string& ruta, std::int16_t anios, std::int16_t anioInicial,
                                    std::int16_t mesInicial, bool* sinPeriodos) {
    struct Guardar {
        std::int16_t anios = gNumAnios, anio = gAnioInicial, mes = gMesInicial;
        ~Guardar() {
            gNumAnios = anios;
            gAnioInicial = anio;
            gMesInicial = mes;
        }
    } guardar;
    gNumAnios = anios;
    gAnioInicial = anioInicial;
    gMesInicial = mesInicial;
    if (sinPeriodos) *sinPeriodos = false;
    try {
        fComprobarApoOptimizacion(ruta);
    } catch (const ErrorFormatoApo& e) {
        if (sinPeriodos) *sinPeriodos = dynamic_cast<const ErrorPeriodosApo*>(&e) != nullptr;
        return fMensajeApoColumnas(ruta, e);
    }
    return std::string();
}

std::string fMensajeApoColumnas(const std::string& ruta, const ErrorFormatoApo& e) {
    std::string texto = fTexto(1870) + ruta + "\n";
    if (e.linea > 0) texto += fTexto(1900) + std::to_string(e.linea) + ": ";
    texto += std::string(e.what()) + ".";
    // A period the file lacks is no fault of its layout.
    if (dynamic_cast<const ErrorPeriodosApo*>(&e) != nullptr) return texto;
    return texto + "\n\n" + fTexto(1782);
}

std::string fMensajeApoTabla(const std::string& ruta, const ErrorFormatoApo& e) {
    std::string texto = fTexto(1870) + ruta + "\n";
    if (e.linea > 0) texto += fTexto(1900) + std::to_string(e.linea) + ": ";
    return texto + std::string(e.what()) + ".";
}

bool fContarPeriodosApo(const std::string& ruta, std::int32_t& periodos, std::int16_t& mesPrimeraFila) {
    if (!fExisteArchivo(ruta)) {
        pMensajeNoExiste(ruta);
        return false;
    }
    std::vector<std::string> lineas;
    if (!fLeerLineas(ruta, lineas)) throw ErrorFormatoApo(0, fTexto(2374));
    if (lineas.size() < 5) throw ErrorFormatoApo(static_cast<long>(lineas.size()) + 1, fTexto(2375));
    const int P = fPeriodosAnio();
    const long n = fCantidadSeriesApo(lineas);
    // The whole years of lines from the first data row to the end of the file; only
    // those rows are read, so a note or a year being filled in after them is left
    // out with the rest of an incomplete year.
    std::size_t primera = 5;
    while (primera < lineas.size() && fLineaVacia(lineas[primera])) ++primera;
    const long anios = static_cast<long>(lineas.size() - primera) / P;
    const auto filas = fPeriodosApo(lineas, n, P, [&](const std::vector<PeriodoApo>& r) {
        return static_cast<long>(r.size()) >= std::max(anios * P, 1L);
    });
    if (filas.empty()) throw ErrorFormatoApo(static_cast<long>(lineas.size()) + 1, fTexto(2366));
    // Empty lines at the end are no periods: the whole years of those the rows give.
    periodos = static_cast<std::int32_t>(std::min<long>(anios, static_cast<long>(filas.size()) / P) * P);
    mesPrimeraFila = static_cast<std::int16_t>(filas.front().mes);
    return true;
}

}  // namespace velk
