#include "core/base/cadenas.h"
#include "core/app/general.h"

#include <cmath>

#include "core/base/archivos.h"
#include "core/base/rutas_caso.h"
#include "core/base/formato.h"
#include "core/base/numero_tecleado.h"
#include "core/case/series.h"
#include "core/case/series_sondas.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"

namespace velk {

TablasGeneral gTablasGeneral;

void pReiniciarGeneral() { gTablasGeneral = TablasGeneral{}; }

namespace {

}  // namespace

bool fTeclaCampoGeneral(FiltroCampo filtro, std::string& texto, int tecla) {
    const bool digito = tecla >= '0' && tecla <= '9';
    // Every other key that can belong to a number goes in as typed (a second
    // separator, a sign, an exponent's letter, a comma that groups thousands): the
    // typed-number rule reads the field when it is left, or refuses it; no key of a
    // number is dropped to make another one.
    const bool deNumero = !digito && fTeclaDeNumero(tecla);
    if (filtro == FiltroCampo::Decimal) return tecla == 8 || digito || deNumero;
    if (tecla == 8) {
        if (!texto.empty()) texto.pop_back();
        return false;
    }
    // A year holds digits only: no other key of a number is one a year holds, and the
    // box keeps its filter (an empty box takes 1 or 2, four digits at most).
    if (deNumero) return filtro != FiltroCampo::Anio;
    if (!digito) return false;
    // The digit limits count the digits before anything else typed: after it the
    // check on leaving the field reads the number and refuses what the field cannot
    // hold.
    const std::string recortado = fRecortarIzquierda(texto);
    if (recortado.find_first_not_of("0123456789") != std::string::npos) return true;
    const std::size_t largo = recortado.size();
    if (filtro == FiltroCampo::Anio) {
        if (largo == 0 && tecla != '1' && tecla != '2') return false;
        return largo < 4;
    }
    return largo < 3;
}

std::string fTextoEntero(long valor) { return std::to_string(valor); }

int fCifrasCampo(FiltroCampo filtro) {
    switch (filtro) {
        case FiltroCampo::Anio: return 4;
        case FiltroCampo::Anios: return 3;
        case FiltroCampo::Decimal: break;
    }
    return 0;
}

bool fCabeEnCampo(FiltroCampo filtro, std::string_view texto) {
    const int cifras = fCifrasCampo(filtro);
    if (cifras == 0) return true;
    const bool comaDecimal = fComaDecimal();
    std::size_t i = texto.find_first_not_of(' ');
    if (i == std::string_view::npos) return true;
    if (texto[i] == '+' || texto[i] == '-') ++i;
    int n = 0;
    for (; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c >= '0' && c <= '9') ++n;
        else if (c != ',' || comaDecimal) break;
    }
    return n <= cifras;
}

bool fTextoParticionAnios(std::int16_t anios, std::string& texto) {
    if (anios >= 100) return false;
    if (anios >= 10) {
        texto = std::to_string(anios);
    } else {
        texto = fFormaConSigno(static_cast<std::int64_t>(anios));
    }
    return true;
}

bool fTextoParticionPeriodos(std::int16_t periodos, std::string& texto) {
    if (periodos >= 99) return false;
    if (periodos == 0)
        texto = "   ";
    else if (periodos < 0)
        texto = " " + std::to_string(periodos);
    else if (periodos <= 8)
        texto = "  " + std::to_string(periodos);
    else
        texto = " " + std::to_string(periodos);
    return true;
}

std::string fTextoProductoParticion(const std::string& anios, const std::string& periodos) {
    // Read while they are typed, by the field of the boxes (16-bit whole numbers): a
    // text it refuses ("1e400", "1e", a fraction) counts 0 until it is mended or
    // refused when the box is left.
    const CampoNumero campo = fCampoEntero16(-32768);
    const std::int64_t p = static_cast<std::int64_t>(campo.fValor(anios)) * static_cast<std::int64_t>(campo.fValor(periodos));
    return fFormaConSigno(p);
}

HorizonteProvisional::HorizonteProvisional(const HorizonteCaso& h)
    : anios_(gNumAnios), anio_(gAnioInicial), mes_(gMesInicial) {
    if (h.anios > 0) gNumAnios = h.anios;
    if (h.anioInicial > 0) gAnioInicial = h.anioInicial;
    if (h.mesInicial > 0) gMesInicial = h.mesInicial;
}

HorizonteProvisional::~HorizonteProvisional() {
    gNumAnios = anios_;
    gAnioInicial = anio_;
    gMesInicial = mes_;
}

RevisionApo fRevisarApoHorizonte(const std::string& ruta, const HorizonteCaso& h, bool optimizacion) {
    RevisionApo r;
    std::int16_t puntaje = 0;
    {
        const HorizonteProvisional horizonte(h);
        try {
            pLeerColumnasAportaciones(ruta, puntaje, 1, SerieDelCaso::Aportaciones);
        } catch (const std::exception&) {
            puntaje = 0;
        }
    }
    if (puntaje == kSondaRechazada) {
        r.veredicto = VeredictoApo::Rechazado;  // the probe showed why
        return r;
    }
    if (puntaje <= 1) {
        r.veredicto = VeredictoApo::SinFormato;
        return r;
    }
    // Without a first year there are no years to measure.
    const std::int16_t anio = h.anioInicial > 0 ? h.anioInicial : gAnioInicial;
    if (anio <= 0) return r;
    if (!optimizacion) {
        if (puntaje < 100) r.veredicto = VeredictoApo::Corto;
        return r;
    }
    const std::int16_t anios = h.anios > 0 ? h.anios : gNumAnios;
    if (anios <= 0) return r;
    bool sinPeriodos = false;
    r.mensaje = fRechazoApoOptimizacion(fRutaLeida(ruta, gCarpetaCaso, ReglaNombre::ComoEscrito), anios, anio,
                                        h.mesInicial > 0 ? h.mesInicial : gMesInicial, &sinPeriodos);
    if (!r.mensaje.empty()) r.veredicto = sinPeriodos ? VeredictoApo::Corto : VeredictoApo::Rechazado;
    return r;
}

std::string fMensajeRevisionApo(const RevisionApo& r, const std::string& ruta) {
    switch (r.veredicto) {
        case VeredictoApo::Cubre: break;
        case VeredictoApo::SinFormato: return fRechazoSonda(1440, ruta);
        case VeredictoApo::Corto: return fRechazoSonda(1442, ruta);
        case VeredictoApo::Rechazado: return r.mensaje;
    }
    return std::string();
}

int fPosicionMesRiesgo(std::int16_t mes, std::int16_t mesInicial, std::int16_t periodos) {
    return mes >= mesInicial ? mes - mesInicial : mes - mesInicial + periodos;
}

std::int16_t fMesDePosicion(int pos, int posMesIni, std::int16_t periodos) {
    int m = pos + posMesIni + 1;
    if (m > periodos) m -= periodos;
    if (m < 0) m += periodos;
    return static_cast<std::int16_t>(m);
}

bool fPeriodoRiesgoCorrecto(std::int16_t anioIni, std::int16_t mesIni, std::int16_t anioFin, std::int16_t mesFin) {
    if (anioFin < anioIni) return false;
    return !(anioFin == anioIni && mesFin < mesIni);
}

std::string fNombreArchivoSalida(const std::string& ruta) {
    std::string n = pNombreDeRuta(ruta);
    if (n == "Resumen.opt") return "SalRES.wri";
    if (n == "Result.opt") return "SalANU.wri";
    return n;
}

std::string fEtiquetaArchivo(const std::string& ruta, const std::string& carpetaCaso) {
    std::string carpeta = fCarpetaDe(ruta);
    std::string nombre = pNombreDeRuta(ruta);
    if (carpeta.empty() || carpeta == carpetaCaso) return nombre;
    std::size_t i = 0;
    while (i < carpeta.size() && i < carpetaCaso.size() && carpeta[i] == carpetaCaso[i]) ++i;
    if (i == 0) return nombre;
    std::size_t sep = carpeta.find_last_of("/\\", i - 1);
    if (sep == std::string::npos) return ruta;
    return ruta.substr(sep);
}

void pCambiarMesInicial(std::int16_t nuevo, const std::string& archEcuaPrecio) {
    if (nuevo == gMesInicial || nuevo < 1 || nuevo > gPeriodosAnio) return;
    const std::int16_t anterior = gMesInicial;
    fAsegurarEco(archEcuaPrecio);
    gMesInicial = nuevo;
    pNombresPeriodos();
    pRotarMeses(anterior, nuevo);
    pRotarMesesEco(fPosicionesRotadas(anterior, nuevo, gPeriodosAnio));
}

}  // namespace velk
