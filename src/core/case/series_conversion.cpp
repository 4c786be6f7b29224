#include "core/case/series_conversion.h"

#include <algorithm>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/series_internos.h"
#include "core/case/tablas.h"

namespace velk {

TablasConvApo gTablasConvApo;

void pReiniciarOpcionesConvApo() { gTablasConvApo = TablasConvApo{}; }

OpcionesConvApo fOpcionesConvApoVigentes() {
    if (gOpcionesConvApoFijadas) return gOpcionesConvApo;
    OpcionesConvApo op{};
    op[1] = (gMesInicial >= 1 && gMesInicial <= apo::fPeriodosAnio()) ? gMesInicial : 1;
    op[2] = 0;
    op[3] = 1;
    op[4] = 0;
    return op;
}

namespace {

const char* const kFiltroApo =
    "Archivos de aportaciones (*.apo)|*.apo|Archivos de texto (*.txt)|*.txt|Todos los archivos (*.*)|*.*";

// The extension of a chosen file (the text after the last dot of its name), "apo"
// when it has none.
std::string fExtensionElegida(const std::string& ruta) {
    std::string nombre = pNombreDeRuta(ruta);
    auto punto = nombre.rfind('.');
    if (punto == std::string::npos || punto + 1 >= nombre.size()) return "apo";
    return nombre.substr(punto + 1);
}

// A file's name without its folder and extension.
std::string fNombreSinExtension(const std::string& ruta) {
    std::string nombre = pNombreDeRuta(ruta);
    auto punto = nombre.rfind('.');
    return punto == std::string::npos || punto == 0 ? nombre : nombre.substr(0, punto);
}

void pMensajeProblema(const std::string& texto) { fMensaje(texto, Botones::Aceptar, Icono::Exclamacion, fTexto(1350)); }

// A file that cannot be written is told as such, not as a format fault of the input.
void pMensajeNoEscrito(const std::string& ruta) { pMensajeProblema(fTexto(1403) + "\n" + ruta); }

// Asks before an existing file is replaced.
bool fPuedeReemplazar(const std::string& ruta) {
    if (!fExisteArchivo(ruta)) return true;
    return fMensaje(fTexto(1612) + "\n" + ruta, Botones::SiNo, Icono::Exclamacion, fTexto(1351)) == Respuesta::Si;
}

void pMensajeExito(int texto) {
    fMensaje(fTexto(texto) + "\n" + fTexto(1735), Botones::Aceptar, Icono::Informacion, fTexto(1354));
}

bool fConvertirVariasSeries(const std::string& ruta, const std::string& separadorCaso, std::string& actual) {
    actual = ruta;
    const int P = apo::fPeriodosAnio();
    std::int32_t periodos = 0;
    std::int16_t mes = 0;
    // A missing file is told by the counter, and then as a file too short to convert.
    if (!fContarPeriodosApo(ruta, periodos, mes)) periodos = 0;
    if (periodos <= P) {
        pMensajeProblema(fTexto(1571) + ruta);
        return false;
    }
    std::int32_t n = 0;
    Arreglo<std::string> nombres;
    Matriz<double> valores;
    std::int16_t inicio = 1;
    // The file's own first month starts the series: the case's month is not touched.
    if (!pLeerAporColumnas(ruta, periodos, n, nombres, valores, inicio, mes)) return false;

    const std::string carpeta = fCarpetaDe(ruta);
    const std::string extension = fExtensionElegida(ruta);
    Arreglo<std::string> archivos(n);
    std::set<std::string> usados;
    for (std::int32_t j = 1; j <= n; ++j) {
        std::string nombre = fNombreArchivoSerie(nombres[j], j);
        // Two series of the same name would write one file over the other.
        if (usados.count(fMinusculasAscii(nombre))) nombre = fmt::format("{}_{}", nombre, j);
        while (usados.count(fMinusculasAscii(nombre))) nombre += "_";
        usados.insert(fMinusculasAscii(nombre));
        archivos[j] = nombre;
    }
    for (std::int32_t j = 1; j <= n; ++j) {
        const std::string salida = fRutaArchivoSerie(carpeta, archivos[j], j, extension);
        if (!fPuedeReemplazar(salida)) continue;
        if (!pEscribirAporSerie(static_cast<std::int16_t>(j), periodos, archivos, valores, extension, carpeta,
                                separadorCaso, mes)) {
            pMensajeNoEscrito(salida);
            return false;
        }
    }
    pMensajeExito(1732);
    return true;
}

struct SerieLeida {
    std::string ruta;
    std::int32_t anio = 0;
    std::int32_t cuenta = 0;
    Matriz<double> valores;
};

bool fConvertirUnaSerie(const std::vector<std::string>& rutas, const std::string& separadorCaso, std::string& actual) {
    const int P = apo::fPeriodosAnio();
    std::vector<SerieLeida> series;
    for (const auto& ruta : rutas) {
        actual = ruta;
        SerieLeida s;
        s.ruta = ruta;
        std::int32_t numSeries = 0;
        if (pLeerAporTabla(ruta, s.cuenta, numSeries, s.valores, 1) && s.cuenta > 0) {
            // Two-digit labels (" 0/01") by the century the case's years give them.
            s.anio = fAnioCompletoSerie(gAnioInicialSerie, (s.cuenta + P - 1) / P);
        } else {
            s.cuenta = 0;  // a missing file adds a series of zeros
        }
        series.push_back(std::move(s));
    }
    actual = rutas.back();

    // The series are aligned by year: the combined file runs from the earliest first
    // year to the latest end, and months a file does not cover hold 0.
    bool hayDatos = false;
    std::int32_t anioInicio = 0;
    for (const auto& s : series)
        if (s.cuenta > 0 && (!hayDatos || s.anio < anioInicio)) {
            anioInicio = s.anio;
            hayDatos = true;
        }
    std::int32_t periodos = 0;
    for (const auto& s : series)
        if (s.cuenta > 0) periodos = std::max(periodos, (s.anio - anioInicio) * P + s.cuenta);
    if (periodos <= P) {
        pMensajeProblema(fTexto(1571) + rutas.back());
        return false;
    }

    const auto k = static_cast<std::int32_t>(series.size());
    Matriz<double> valores(k, periodos);
    Arreglo<std::string> nombres(k);
    for (std::int32_t d = 1; d <= k; ++d) {
        const auto& s = series[static_cast<std::size_t>(d - 1)];
        nombres[d] = fNombreSinExtension(s.ruta);
        const std::int32_t desplazamiento = (s.anio - anioInicio) * P;
        for (std::int32_t p = 1; p <= s.cuenta; ++p) valores(d, desplazamiento + p) = s.valores(1, p);
    }
    gAnioInicialSerie = static_cast<std::int16_t>(anioInicio);

    const std::string salida = fRutaEnCarpeta(fCarpetaDe(rutas.back()), "AportaCol.apo");
    if (!fPuedeReemplazar(salida)) return false;
    if (!pEscribirApoConvertido(salida, periodos, k, nombres, valores, fOpcionesConvApoVigentes(), separadorCaso)) {
        pMensajeNoEscrito(salida);
        return false;
    }
    pMensajeExito(1734);

    // Tell which files did not cover the whole span.
    const std::int32_t anioFin = anioInicio + (periodos + P - 1) / P - 1;
    std::string otros;
    for (std::int32_t d = 1; d <= k; ++d) {
        const auto& s = series[static_cast<std::size_t>(d - 1)];
        if (s.cuenta == 0)
            otros += "\n" + pNombreDeRuta(s.ruta) + fTexto(1921);
        else if (s.anio != anioInicio || (s.anio - anioInicio) * P + s.cuenta != periodos)
            otros += fmt::format("\n{} ({}{}{})", pNombreDeRuta(s.ruta), s.anio, fTexto(1919),
                                 s.anio + (s.cuenta + P - 1) / P - 1);
    }
    if (!otros.empty())
        fMensaje(fTexto(1918) + std::to_string(anioInicio) + fTexto(1919) + std::to_string(anioFin) + fTexto(1920) +
                     otros,
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
    return true;
}

}  // namespace

bool pConvertirAporta(std::int16_t modo, const std::string& separadorCaso) {
    if (modo != 1 && modo != 2) return false;
    if (gPeriodosAnio == 0) {
        gPeriodosAnio = 12;
        gMesInicial = 10;
    }

    PedidoArchivo pedido;
    pedido.filtro = kFiltroApo;
    pedido.carpetaInicial = gCarpetaCaso;
    std::vector<std::string> elegidos;
    int k = 0;
    while (true) {
        if (modo == 1) {
            pedido.titulo = fTexto(1729);
        } else {
            ++k;
            pedido.titulo = fTexto(1730) + fFormaConSigno(static_cast<std::int64_t>(k)) + fTexto(1731);
        }
        auto elegido = fInteraccion().fElegirArchivoAbrir(pedido);
        if (!elegido) {
            if (modo == 2 && k >= 2) break;
            return false;
        }
        if (elegido->empty()) return false;
        elegidos.push_back(*elegido);
        if (modo == 1) break;
        pedido.carpetaInicial = fCarpetaDe(*elegido);
        if (fMensaje(fTexto(1733), Botones::SiNo, Icono::Ninguno, fTexto(1354)) != Respuesta::Si) break;
    }

    // The format message names the file being read when the fault showed: in mode 2
    // that may be an earlier file than the last one chosen.
    std::string actual = elegidos.back();
    try {
        return modo == 1 ? fConvertirVariasSeries(elegidos.front(), separadorCaso, actual)
                         : fConvertirUnaSerie(elegidos, separadorCaso, actual);
    } catch (const ErrorFormatoApo& e) {
        std::string texto = "El formato del archivo de aportaciones " + actual + " no es correcto.  Corríjalo.";
        if (e.linea > 0) texto += "\n" + fTextoCon(2560, {std::to_string(e.linea), e.what()});
        pMensajeProblema(texto);
    } catch (const std::exception&) {
        pMensajeProblema("El formato del archivo de aportaciones " + actual + " no es correcto.  Corríjalo.");
    }
    return false;
}

}  // namespace velk
