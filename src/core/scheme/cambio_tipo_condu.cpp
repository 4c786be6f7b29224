#include "core/scheme/cambio_tipo_condu.h"

#include <string>

#include "core/base/arreglo.h"
#include "core/base/interaccion.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/cambio_caso.h"
#include "core/case/dibujo.h"
#include "core/case/maximo_entero.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/economics/seguir_lista.h"
#include "core/scheme/comandos.h"
#include "core/scheme/edicion.h"
#include "core/scheme/elementos.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/registros_borrar.h"

namespace velk {

namespace {

ElementoDibujo& Sel() { return gTablasEdicion.seleccion; }
ElementoDibujo& Copia() { return gTablasEdicion.copia; }

// The data that the conduit types have in common; what a type lacks stays 0.
struct DatosCondu {
    tCondu1 c1;
    tCondu2 c2;
    tCondu3 c3;
    tCondu4 c4;
};

template <class C>
void pLeerComunes(const C& c, DatosCondu& d) {
    auto todos = [&](auto& x) {
        x.nombre = c.nombre;
        x.nudoInicial = c.nudoInicial;
        x.nudoFinal = c.nudoFinal;
    };
    todos(d.c1), todos(d.c2), todos(d.c3), todos(d.c4);
    if constexpr (requires { c.prioridad; }) {
        d.c1.prioridad = d.c2.prioridad = d.c3.prioridad = d.c4.prioridad = c.prioridad;
        d.c1.falloAdmisible = d.c2.falloAdmisible = d.c3.falloAdmisible = d.c4.falloAdmisible = c.falloAdmisible;
        d.c1.conVmin = d.c2.conVmin = d.c3.conVmin = d.c4.conVmin = c.conVmin;
        d.c1.volMinMes = d.c2.volMinMes = d.c3.volMinMes = d.c4.volMinMes = c.volMinMes;
        d.c1.volMaxMes = d.c2.volMaxMes = d.c3.volMaxMes = d.c4.volMaxMes = c.volMaxMes;
    } else {
        tMeses mil;
        for (long m = 1; m <= gPeriodosAnio && m <= kMaxPeriodosAnio; ++m) mil[m] = 1000.0;
        d.c1.volMaxMes = d.c2.volMaxMes = d.c3.volMaxMes = d.c4.volMaxMes = mil;
    }
    if constexpr (requires { c.volMaxAnual; }) {
        d.c1.volMaxAnual = d.c4.volMaxAnual = c.volMaxAnual;
        d.c1.indCoste = d.c4.indCoste = c.indCoste;
        d.c1.coste = d.c4.coste = c.coste;
    }
    if constexpr (requires { c.modoIndicador; }) {
        d.c1.indicadorAlarma = c.indicadorAlarma;
        d.c1.modoIndicador = c.modoIndicador;
    }
    if constexpr (requires { c.acuiferoInfiltracion; }) {
        d.c2.acuiferoInfiltracion = d.c3.acuiferoInfiltracion = c.acuiferoInfiltracion;
        d.c2.accionInfiltracion = d.c3.accionInfiltracion = c.accionInfiltracion;
    }
    if constexpr (requires { c.coefInfiltracion; }) d.c2.coefInfiltracion = c.coefInfiltracion;
    if constexpr (requires { c.parametroControl; }) d.c3.parametroControl = c.parametroControl;
    if constexpr (requires { c.tablaCotaVolumen; }) {
        d.c4.cotaInicial = c.cotaInicial;
        d.c4.cotaFinal = c.cotaFinal;
        d.c4.numPuntos = c.numPuntos;
        d.c4.tablaCotaVolumen = c.tablaCotaVolumen;
        d.c4.embalseInicial = c.embalseInicial;
        d.c4.embalseFinal = c.embalseFinal;
    }
}

tCondu5 fComoCondu5(const tCondu4& c) {
    tCondu5 x;
    x.nombre = c.nombre;
    x.nudoInicial = c.nudoInicial;
    x.nudoFinal = c.nudoFinal;
    x.cotaInicial = c.cotaInicial;
    x.cotaFinal = c.cotaFinal;
    x.numPuntos = c.numPuntos;
    x.tablaCotaVolumen = c.tablaCotaVolumen;
    x.embalseInicial = c.embalseInicial;
    x.embalseFinal = c.embalseFinal;
    return x;
}

// Each month's maximum of `c` as a row kept whole holds it (`fMaximoEnteroNoMenor`);
// answers the months changed, by name, each with its value before and after.
std::string pMaximosEnteros(tCondu4& c) {
    std::string cambiados;
    for (long m = 1; m <= gPeriodosAnio && m <= kMaxPeriodosAnio; ++m) {
        const double antes = c.volMaxMes[m];
        const double v = fMaximoEnteroNoMenor(antes, c.volMinMes[m]);
        if (v == antes) continue;
        c.volMaxMes[m] = v;
        std::string mes = m <= gNombresMeses.ultimo() ? gNombresMeses[m] : std::string();
        if (mes.empty()) mes = std::to_string(m);
        if (!cambiados.empty()) cambiados += ", ";
        cambiados += mes + " " + fTextoNumeroExacto(antes) + " \u2192 " + fTextoNumeroExacto(v);
    }
    return cambiados;
}

template <class T>
void pAnexar(Arreglo<T>& a, std::int16_t& cuenta, long numero, T registro) {
    if (a.ultimo() < numero) a.redimPreservar(numero);
    a[numero] = std::move(registro);
    if (cuenta < numero) cuenta = static_cast<std::int16_t>(numero);
}

// The question before a type change takes a conduit with no line (type 5: "no"
// changes nothing), and the message naming the type-4 months changed.
constexpr int kPreguntaTomarRegistro = 3292;
constexpr int kPreguntaTomarTipoCinco = 3293;
constexpr int kMensajeMaximosTipoCuatro = 3294;

}  // namespace

bool pCambiarTipoCondu(long linea, std::int16_t tipo) {
    if (gModo != "Sim") return false;
    if (linea < 1 || linea > gNumLineasDibujo || tipo < 1 || tipo > 5) return false;
    const std::int16_t viejo = gClaseLinea[linea];
    const std::int16_t n = gNroLineaEnClase[linea];
    if (viejo < 1 || viejo > 5) return false;
    const CambioCaso cambio;
    DatosCondu d;
    auto leer = [&](const auto& a, std::int16_t cuenta) {
        if (n >= 1 && n <= cuenta && n <= a.ultimo()) pLeerComunes(a[n], d);
    };
    switch (viejo) {
        case 1: leer(gCondu1, gNumCondu1); break;
        case 2: leer(gCondu2, gNumCondu2); break;
        case 3: leer(gCondu3, gNumCondu3); break;
        case 4: leer(gCondu4, gNumCondu4); break;
        default: leer(gCondu5, gNumCondu5); break;
    }
    const bool eraSeleccion = Sel() == ElementoDibujo{1, viejo, n};
    const bool eraCopia = Copia() == ElementoDibujo{1, viejo, n};
    // A conduit of the new type that no line draws and that joins this line's two
    // elements, in its direction, may be drawn by this line: the planner is asked, by
    // both names. Yes: the line takes that record (its number, name and data), as a
    // line drawn there in that type would, and its own record goes. No: the plain
    // change below, or nothing for type 5, which is offered only to take such a record.
    long tomado = fRegistroSinLineaDeTipo(linea, tipo);
    if (tomado != 0) {
        const std::string sinLinea = fNombreRegistroLinea(tipo, tomado);
        const Respuesta r = fMensaje(fTextoCon(tipo == 5 ? kPreguntaTomarTipoCinco : kPreguntaTomarRegistro,
                                               {d.c1.nombre, sinLinea, std::to_string(tipo)}),
                                     Botones::SiNo, Icono::Pregunta, fTexto(1351));
        if (r != Respuesta::Si) {
            if (tipo == 5) return false;
            tomado = 0;
        }
    }
    // Otherwise the conduit keeps its economic function under its new class and number.
    fAsegurarEco(gArchEcuaPrecio);
    fSeguimientoSuspendido() = tomado == 0;
    pBorrarElementosFIS(linea, 1);
    fSeguimientoSuspendido() = false;
    --gNumLineasPorClase[viejo];
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        if (i != linea && gClaseLinea[i] == viejo && gNroLineaEnClase[i] > n) --gNroLineaEnClase[i];
    pElementoQuitado({1, viejo, n});
    if (tomado != 0) {
        ++gNumLineasPorClase[tipo];
        gClaseLinea[linea] = tipo;
        gNroLineaEnClase[linea] = static_cast<std::int16_t>(tomado);
        // The question named it: no second message.
        pRotularRegistroTomado(linea);
        if (eraSeleccion) Sel() = {1, tipo, static_cast<std::int16_t>(tomado)};
        if (eraCopia) Copia() = {};
        gModificado = -1;
        return true;
    }
    // A type-4 row of maxima is kept whole: it takes here what the save keeps, as its
    // dialog's cell would, and the months changed are named.
    const std::string cambiados = tipo == 4 ? pMaximosEnteros(d.c4) : std::string();
    // The conduit goes after every record of its new type.
    gNroLineaEnClase[linea] = 0;
    const std::int16_t nuevo = fNumeroLineaNueva(tipo);
    ++gNumLineasPorClase[tipo];
    switch (tipo) {
        case 1: pAnexar(gCondu1, gNumCondu1, nuevo, d.c1); break;
        case 2: pAnexar(gCondu2, gNumCondu2, nuevo, d.c2); break;
        case 3: pAnexar(gCondu3, gNumCondu3, nuevo, d.c3); break;
        case 4: pAnexar(gCondu4, gNumCondu4, nuevo, d.c4); break;
        default: pAnexar(gCondu5, gNumCondu5, nuevo, fComoCondu5(d.c4)); break;
    }
    gClaseLinea[linea] = tipo;
    gNroLineaEnClase[linea] = nuevo;
    pSeguirListaElementos(fMapaCambioClase(static_cast<std::int16_t>(viejo + 1), n, static_cast<std::int16_t>(tipo + 1), nuevo));
    if (eraSeleccion) Sel() = {1, tipo, nuevo};
    if (eraCopia) Copia() = {1, tipo, nuevo};
    gModificado = -1;
    if (!cambiados.empty())
        fMensaje(fTextoCon(kMensajeMaximosTipoCuatro, {cambiados}), Botones::Aceptar, Icono::Informacion,
                 fTexto(1351));
    return true;
}

}  // namespace velk
