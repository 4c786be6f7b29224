#include "core/session/convertir_caso.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/cambio_caso.h"
#include "core/case/tablas.h"
#include "core/economics/seguir_lista.h"
#include "core/scheme/comandos.h"
#include "core/scheme/control.h"
#include "core/scheme/convertir.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/topologia.h"
#include "core/session/estado_caso.h"

namespace fs = std::filesystem;

namespace velk {

namespace {

// The case as its save would store it, before the demands' intakes are read: the
// network nodes numbered for the model, and each intake where its line now ends (an
// intake line's end dragged onto another demand takes effect at the save, and the
// conversion is one), its economic function following it. False, with the tables as
// they were, when a drawn line cannot be passed (the step has said why).
bool fTomasComoSeGuardan() {
    // A line the save could not pass is named as the planner drew it, before the
    // conversion moves or removes lines.
    if (!fDibujoPasable()) return false;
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
    const CambioCaso cambio;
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

    const EstadoCaso antes = fTomarEstadoCaso();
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

    // The case's own design report as it was: a refused save may add its findings.
    const std::string informe = fRutaEnCarpeta(gCarpetaCaso, "ControlVelk.txt");
    std::string informeAntes;
    const bool habiaInforme = fLeerBytes(informe, informeAntes);
    ServiciosGuardar servicios = sv;
    bool escritos = false;  // past the design check: every file written, none in place yet
    servicios.fAntesDePoner = [&](const GuardadoConjunto& g) {
        escritos = true;
        return !sv.fAntesDePoner || sv.fAntesDePoner(g);
    };
    const ResultadoGuardar r = fGuardarComoEn(*ruta, tipoAntes, false, servicios);
    if (r == ResultadoGuardar::Guardado) {
        fMensaje(fTexto(1742) + "\r" + fTexto(1743), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return r;
    }
    // Not saved (the design check, a line, a declined question, a write that
    // failed: each has said so): the case comes back as it was, every table, on the
    // windows too. The findings of a design check that refused it go into the case's
    // own report, which is named; those of one the planner let pass belong to no case
    // now, and the report stays as it was.
    pDevolverEstadoCaso(antes);
    if (sv.pSeleccionarModo) sv.pSeleccionarModo(gModo);
    std::string informeAhora;
    const bool hayInforme = fLeerBytes(informe, informeAhora);
    if (escritos) {
        pReiniciarControl();
        if (habiaInforme && (!hayInforme || informeAhora != informeAntes)) fEscribirBytes(informe, informeAntes);
        else if (!habiaInforme && hayInforme) fBorrarDejado(informe);
    } else if (!fInformeControlPendiente().empty() && fEscribirInformeControl(gCarpetaCaso)) {
        pReiniciarControl();
    }
    // No file changed, save the case's own report when the refusal wrote into it.
    std::string texto = fTexto(3480);
    if (!escritos && fLeerBytes(informe, informeAhora) && (!habiaInforme || informeAhora != informeAntes)) {
        gArchControl = informe;
        gArchVerResultados[0] = informe;
        texto = fTexto(3643) + "\n" + fTextoCon(3572, {informe});
    }
    fHabilitarMenus();
    if (sc.pMostrarConvertido) sc.pMostrarConvertido();
    fMensaje(texto, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
    return r;
}

}  // namespace velk
