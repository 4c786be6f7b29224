#include "core/session/convertir_caso.h"

#include <string>

#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/economics/seguir_lista.h"
#include "core/scheme/comandos.h"
#include "core/scheme/convertir.h"
#include "core/scheme/topologia.h"
#include "core/session/estado_caso.h"

namespace velk {

namespace {

// The case as its save would store it, before the demands' intakes are read: the
// network nodes numbered for the model, and each intake where its line now ends (an
// intake line's end dragged onto another demand takes effect at the save, and the
// conversion is one), its economic function following it. False, with the tables as
// they were, when an intake line cannot be passed (the step has said why).
bool fTomasComoSeGuardan() {
    const EstadoCaso antes = fTomarEstadoCaso();
    bool pasadas = false;
    try {
        pNumerarNudosModeloEditando();
        SeguirFuncionesTomas funciones(gArchEcuaPrecio);
        pasadas = pPasarTomasARegistros();
        if (pasadas) funciones.pSeguir();
    } catch (const ErrorIndice&) {
        fMensaje(fTexto(1568), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        pasadas = false;
    }
    if (!pasadas) pDevolverEstadoCaso(antes);
    return pasadas;
}

}  // namespace

ResultadoGuardar fConvertirCaso(ServiciosGuardar& sv, ServiciosConvertir& sc) {
    const std::string modoAntes = gModo, tipoAntes = gTipoEsquema;
    const bool propio = (tipoAntes == "rhs" || tipoAntes == "rho") && !gArchFisico.empty();
    if (!propio) {
        fMensaje(fTexto(1695), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return ResultadoGuardar::Cancelado;
    }
    const bool aOpti = tipoAntes == "rhs";
    if (const auto motivo = fMotivoSinConversion(aOpti)) {
        fMensaje(*motivo, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return ResultadoGuardar::Cancelado;
    }
    // The chooser offers the scheme file of the new mode.
    gModo = aOpti ? "Opti" : "Sim";
    const auto ruta = fDialogoGuardarComo();
    gModo = modoAntes;
    if (!ruta) return ResultadoGuardar::Cancelado;
    if (fExisteArchivo(*ruta) &&
        fMensaje(fTexto(1612) + "\n" + *ruta, Botones::SiNo, Icono::Exclamacion, fTexto(1351)) != Respuesta::Si)
        return ResultadoGuardar::Cancelado;

    if (!fTomasComoSeGuardan()) {
        fMensaje(fTexto(3480), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return ResultadoGuardar::Fallido;
    }
    if (aOpti) pConvertirSimAOpti();
    else pConvertirOptiASim();
    gModo = aOpti ? "Opti" : "Sim";
    if (sv.pSeleccionarModo) sv.pSeleccionarModo(gModo);
    gModificado = -1;
    if (sc.pMostrarConvertido) sc.pMostrarConvertido();

    const ResultadoGuardar r = fGuardarComoEn(*ruta, tipoAntes, false, sv);
    if (r == ResultadoGuardar::Guardado) {
        fMensaje(fTexto(1742) + "\r" + fTexto(1743), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return r;
    }
    // The converted case has no file of its own yet: "Guardar" asks for a name.
    gTipoEsquema.clear();
    gModificado = -1;
    fMensaje(fTexto(1694), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
    return ResultadoGuardar::Fallido;
}

}  // namespace velk
