#include "core/session/escribir_caso.h"

#include <algorithm>
#include <vector>
#include <filesystem>
#include <system_error>

#include "core/base/archivos.h"
#include "core/base/aviso_al_guardar.h"
#include "core/base/rutas_caso.h"
#include "core/base/cadenas.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/acuiferos.h"
#include "core/case/archfis.h"
#include "core/case/archopt.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/numeracion_modelo.h"
#include "core/case/opciones.h"
#include "core/case/seccion_dibujo.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/otros_casos.h"

namespace velk {

namespace {

// A file the case names that lies in its old folder, copied to the new one under
// the same relative name. A different file already there is only replaced when the
// user says so (text 1612; in the folder's own level, while another case of the
// folder is there, `esquema` being the new scheme file, the save's one question
// about the files of the folder's cases asks for it, core/session/otros_casos.h);
// answers false when the copy cannot be made or the user keeps the other file (the
// save then stops).
bool fCopiarAlCaso(const std::string& origen, const std::string& destino, const std::string& esquema) {
    std::string bytes, existente;
    if (!fExisteArchivo(origen)) return true;  // nothing to copy: the opening reports it
    if (fExisteArchivo(destino) && fLeerBytes(destino, existente)) {
        if (!fLeerBytes(origen, bytes)) bytes = existente;
        if (fMismoParaSuLector(destino, existente, bytes)) return true;
        const bool preguntaLaCarpeta = fCarpetaDe(destino) == fCarpetaDe(esquema) && !fOtrosCasosDeCarpeta(esquema).empty();
        if (!preguntaLaCarpeta &&
            fMensaje(fTexto(1612) + "\n" + destino, Botones::SiNo, Icono::Exclamacion, fTexto(1351)) != Respuesta::Si)
            return false;
    }
    if (!fCrearCarpetas(std::filesystem::path(destino).parent_path()) || !fCopiarArchivo(origen, destino)) {
        pMensaje(fTexto(1637) + "\n" + fArchivoNoEscrito(destino), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    return true;
}

// Notes the files of the case that a save need not rewrite (its series, its data
// and companion files, the design check's report), so that the save that stands
// clears the hidden copies an interrupted write left beside them as it clears those
// of the files it writes.
void pAnotarArchivosDelCaso(GuardadoConjunto& guardado) {
    for (const std::string* a : {&gArchFisico, &gArchDatos, &gArchOpciones, &gArchAportaciones, &gArchEvaporacion,
                                 &gArchCostos, &gArchRiesgo, &gArchVolIniEmb, &gArchDerivu, &gArchDatAdi,
                                 &gArchEcuaPrecio, &gArchValRec})
        guardado.pAnotarArchivoDelCaso(*a);
    guardado.pAnotarArchivoDelCaso(std::filesystem::path(gCarpetaCaso) / "EcuaPrecio.txt");
    guardado.pAnotarArchivoDelCaso(fRutaEnCarpeta(gCarpetaCaso, "ControlVelk.txt"));
    for (long i = 0; i <= gArchivosPrn.ultimo(); ++i) guardado.pAnotarArchivoDelCaso(gArchivosPrn[i]);
    for (long k = 1; k <= gNumAcuiferos && k <= gAcuiferos.ultimo(); ++k) {
        const std::string ruta = fRutaDeCaso(gAcuiferos[k].archivoDatos, gCarpetaCaso, ReglaNombre::EnCarpeta);
        if (gAcuiferos[k].tipo > 100 && fRutaDentroDeCarpeta(ruta, gCarpetaCaso))
            guardado.pAnotarArchivoDelCaso(fRutaEnDisco(ruta));
    }
}

// The risk files of a case whose risk data are not in memory: its control file names
// them (`gHayRiesgo`) while the risk option is off, since the opening could not read
// them (one is not there, or is refused) or an import did not read them. No save
// writes them from memory or names others in their place, and each save names them.
// Saved where it is, the case keeps them as they stand and its control file names
// them as before, each line as it stood (text 2730). A copy (`copia`: the case's new
// scheme file and folder set, `riesgo` and `volIni` the files the case named, and
// `gArchRiesgo`, `gArchVolIniEmb` the names it keeps, empty for the new case's
// usual names) carries each that is there, as it stands, under those names, and
// names them only when it has both; otherwise it names no risk files (text 2731, and
// 2732 for the one missing). A file the copy replaces is said to be replaced. The
// copy's notice waits until its files are in place (`pAvisarAlGuardar`), after the
// question that may keep the file it would replace.
// Answers false when a file could not be carried (shown).
bool fRiesgoSinLeer(bool copia, const std::string& riesgo, const std::string& volIni) {
    if (!fHayRiesgoSinLeer()) return true;
    const std::string origenes[2] = {riesgo, volIni};
    const std::string destinos[2] = {
        !copia ? riesgo : gArchRiesgo.empty() ? fArchRiesgoDefecto() : gArchRiesgo,
        !copia ? volIni : gArchVolIniEmb.empty() ? gCarpetaCaso + "VolIniEmb.rsk" : gArchVolIniEmb};
    auto existe = [](const std::string& ruta) { return !ruta.empty() && fExisteArchivo(ruta); };
    auto mismo = [&](int i) {
        return std::filesystem::path(origenes[i]).lexically_normal() ==
               std::filesystem::path(destinos[i]).lexically_normal();
    };
    std::string texto;
    if (mismo(0) && mismo(1)) {
        // Both stay where the case names them (a save, or a copy onto the case
        // itself): the control file names them as before.
        texto = fTexto(2730);
        for (const std::string& r : origenes) texto += "\n" + fRutaPlegada(r) + (existe(r) ? std::string() : fTexto(2733));
        pMensaje(texto, Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return true;
    }
    texto = fTexto(2731);
    std::string falta;
    for (int i = 0; i < 2; ++i) {
        const std::string& origen = origenes[i];
        const std::string& destino = destinos[i];
        if (mismo(i)) {
            // Kept where it is, as the case names it, there or not.
            texto += "\n" + fRutaPlegada(origen) + (existe(origen) ? std::string() : fTexto(2733));
            continue;
        }
        if (!existe(origen)) {
            if (falta.empty()) falta = origen;
            continue;
        }
        const bool reemplaza = fExisteArchivo(destino);
        if (!fCopiarArchivo(origen, destino)) {
            pMensaje(fTexto(1637) + "\n" + fArchivoNoEscrito(destino), Botones::Aceptar, Icono::Exclamacion,
                     fTexto(1350));
            return false;
        }
        texto += "\n" + fTextoCon(2734, {fRutaPlegada(origen), fRutaPlegada(destino)}) + (reemplaza ? fTexto(2970) : std::string());
    }
    if (falta.empty()) {
        gArchRiesgo = destinos[0];
        gArchVolIniEmb = destinos[1];
    } else {
        gHayRiesgo = "NO";
        texto += "\n" + fTextoCon(2732, {fRutaPlegada(falta)});
    }
    if (copia)
        pAvisarAlGuardar(texto);
    else
        pMensaje(texto, Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
    return true;
}

// The writers of a case under its names; `copia` when they write a copy whose
// companion files `fEscribirArchivosCasoComo` has settled.
ResultadoCaso fEscribirArchivos(const std::string& separador, bool copia) {
    RegistroMensajes registro;
    if (gArchFisico.empty()) {
        pMensaje(fTexto(1593), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return fFalloCaso(registro, fTexto(2633));
    }
    if (gCarpetaCaso.empty()) gCarpetaCaso = fCarpetaDe(gArchFisico);
    if (gArchDatos.empty() || gArchOpciones.empty()) pNombresFijos();
    if (fTipoDeRuta(gArchFisico) == "rho") {
        std::string sep = separador;
        if (!pCrearArchOPT(sep)) return fFalloCaso(registro, fTextoCon(2634, {gArchFisico}));
        gModificado = 0;
        return ResultadoCaso{true, std::string()};
    }

    // Everything that can refuse the save is checked before a file is written.
    if (!fComprobarNumerosDibujo()) return fFalloCaso(registro, fTexto(2667));
    for (const std::string* arch : {&gArchFisico, &gArchDatos}) {
        if (fSoloLectura(*arch)) {
            pMensaje(fTexto(1637) + "\n" + *arch + "\n" + fTexto(1638), Botones::Aceptar, Icono::Exclamacion,
                     fTexto(1351));
            return fFalloCaso(registro, *arch);
        }
    }

    if (!copia) fRiesgoSinLeer(false, gArchRiesgo, gArchVolIniEmb);

    pNumerarNudosModelo();
    pTomasAUsos();
    // Every file goes in at once when all were written; a failure leaves them all.
    GuardadoConjunto guardado(gCarpetaCaso);
    registro.ultimo.clear();
    if (!pCrearArchFis(separador)) return fFalloCaso(registro, fTextoCon(2634, {gArchFisico}));
    registro.ultimo.clear();
    if (!pCrearArchDatos()) return fFalloCaso(registro, fTextoCon(2634, {gArchDatos}));
    registro.ultimo.clear();
    if (!fConfirmarGuardado(guardado)) return fFalloCaso(registro, guardado.fallido());
    if (!guardado.fUnido()) gModificado = 0;
    return ResultadoCaso{true, std::string()};
}

}  // namespace

ResultadoCaso fEscribirArchivosCaso(const std::string& separador) { return fEscribirArchivos(separador, false); }

void pNombresRiesgoDeCopia(const std::string& carpeta) {
    const bool mismaCarpeta =
        std::filesystem::path(carpeta).lexically_normal() == std::filesystem::path(gCarpetaCaso).lexically_normal();
    auto propio = [&](std::string& nombre, const std::string& usual) {
        if (!mismaCarpeta || nombre == usual) nombre.clear();
    };
    propio(gArchRiesgo, fArchRiesgoDefecto());
    propio(gArchVolIniEmb, gCarpetaCaso + "VolIniEmb.rsk");
}

bool fHayRiesgoSinLeer() { return gOpRiesgo == 0 && gHayRiesgo == "SI"; }

bool fConfirmarGuardado(GuardadoConjunto& guardado) {
    pAnotarArchivosDelCaso(guardado);
    if (guardado.fConfirmar()) return true;
    // A write that failed was reported by its writer; a file that could not be put
    // in place is reported here.
    if (!guardado.fFalloAlEscribir())
        pMensaje(fTexto(1637) + "\n" + guardado.fDetalle(), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
    return false;
}

ResultadoCaso fEscribirArchivosCasoComo(const std::string& ruta, const std::string& separador) {
    RegistroMensajes registro;
    const std::string tipo = fTipoDeRuta(ruta);
    if (tipo != "rhs" && tipo != "rho") return fFalloCaso(registro, fTextoCon(2635, {ruta}));
    const std::string carpeta = fCarpetaDe(ruta).empty() ? std::string("./") : fCarpetaDe(ruta);
    const std::string esquema = ruta;
    GuardadoConjunto guardado(carpeta);
    // The risk files the case named, which a simulation copy names after its own
    // scheme file, save a name other than the usual one when the copy stays in the
    // case folder (onto the case itself, or beside it): that name is the case's own
    // and is kept, so that no file the case did not name is written over. Where the
    // risk data are written, one that leaves the case folder gets the usual name from
    // the writer, which says so; where they were not read, it is named as it stood.
    const std::string riesgo = gArchRiesgo, volIni = gArchVolIniEmb;
    pNombresRiesgoDeCopia(carpeta);
    const std::string riesgoPropio = gArchRiesgo, volIniPropio = gArchVolIniEmb;
    if (carpeta != gCarpetaCaso) {
        // Every name of the case moves to the new folder before anything is written:
        // the names of the files that lie directly in the old folder move, the files
        // the case reads from under it (series, aquifer data files) are copied, the
        // cost file the case's own folder gives (`fCostosDelCaso`) goes there.
        const std::string anterior = gCarpetaCaso;
        auto directo = [&](const std::string& arch) {
            return !arch.empty() && arch.compare(0, anterior.size(), anterior) == 0 &&
                   arch.find('/', anterior.size()) == std::string::npos;
        };
        for (std::string* a : {&gArchSalAnu, &gArchSalRes, &gArchEcoDatos, &gArchRiesgo, &gArchVolIniEmb})
            if (directo(*a)) *a = carpeta + a->substr(anterior.size());
        std::vector<std::string*> series = {&gArchAportaciones, &gArchEvaporacion};
        if (tipo == "rho")
            for (long i = 1; i <= gNumAportaciones && gAportacionesReservadas + i <= gArchivosPrn.ultimo(); ++i)
                series.push_back(&gArchivosPrn[gAportacionesReservadas + i]);
        // A series file under the old folder, in a subfolder too, goes to the same
        // relative place in the new one, so that the copy reads its own file; one
        // outside the old folder keeps the name the case held while it names that
        // file from the new folder, and is named by its full path otherwise.
        for (std::string* a : series) {
            if (a->empty()) continue;
            const std::string ruta = fRutaLeida(*a, anterior, ReglaNombre::ComoEscrito);
            if (!fRutaDentroDeCarpeta(ruta, anterior)) {
                *a = fRutaDeCopiaFuera(ruta, anterior, carpeta);
                continue;
            }
            const std::string nuevo = carpeta + ruta.substr(anterior.size());
            if (!fCopiarAlCaso(ruta, nuevo, esquema)) return fFalloCaso(registro, nuevo);
            *a = nuevo;
        }
        // An aquifer's own data file in the old folder (a full path of Windows is the
        // file its trailing parts name there) is copied under the same relative name,
        // which finds it from the new folder; one outside it keeps the name the case
        // held while it names that file from the new folder, and is named by its full
        // path otherwise, folded ("sub/../../fuera/Acu.dat" as ".../fuera/Acu.dat")
        // only where the folded path is the very file the name reads: a name that
        // reads no file (it climbs through a folder that is not there) keeps the path
        // it names, so the copy opens to the same missing file and never reads another
        // in its place.
        for (long k = 1; k <= gNumAcuiferos && k <= gAcuiferos.ultimo(); ++k) {
            std::string& nombre = gAcuiferos[k].archivoDatos;
            if (gAcuiferos[k].tipo <= 100 || nombre.empty()) continue;
            const std::string ruta = fRutaDeCaso(nombre, anterior, ReglaNombre::EnCarpeta);
            if (fRutaDentroDeCarpeta(ruta, anterior)) {
                const std::string relativo = ruta.substr(anterior.size());
                if (!fCopiarAlCaso(fRutaEnDisco(ruta), carpeta + relativo, esquema))
                    return fFalloCaso(registro, carpeta + relativo);
                // A full path into the old folder names the copy by its relative name.
                if (nombre[0] == '/') nombre = fNombreDeRuta(ruta, anterior);
            } else if (ruta.compare(0, anterior.size(), anterior) == 0) {
                nombre = fNombreDeRuta(fRutaDeCopiaFuera(fRutaEnDisco(ruta), anterior, carpeta), carpeta);
            }
        }
        // The elements' economic functions go with the case, under the name the new
        // folder holds for the file.
        if (const auto eco = fBuscarEnCarpeta(anterior, "EcuaPrecio.txt")) {
            const std::string destino = fRutaEnCarpeta(carpeta, "EcuaPrecio.txt");
            if (!fCopiarAlCaso(eco->generic_string(), destino, esquema)) return fFalloCaso(registro, destino);
        }
        // The cost rule of the save, settled where the case is: a simulation copy gets
        // the file the save would keep, or the default costs the save would write. An
        // optimisation case reads no cost file; one it still names goes along.
        const bool costos = tipo == "rhs" || fExisteArchivo(gArchCostos);
        const bool costosPorDefecto = tipo == "rhs" && fCostosDelCaso() == CostosDelCaso::PorDefecto;
        gArchCostos = fRutaEnCarpeta(carpeta, "Costos.dat");
        gCarpetaCaso = carpeta;
        if (costos && !(costosPorDefecto ? pCrearCostos() : pEscribirCostos()))
            return fFalloCaso(registro, gArchCostos);
    }
    gArchFisico = carpeta + pNombreDeRuta(ruta);
    gTipoEsquema = tipo;
    pNombresFijos();
    if (tipo == "rhs") {
        // Every name of the new case follows its scheme file, the risk files too, save
        // the case's own names kept above.
        gArchRiesgo = riesgoPropio;
        gArchVolIniEmb = volIniPropio;
        if (!fRiesgoSinLeer(true, riesgo, volIni)) return fFalloCaso(registro, gArchFisico);
    }
    ResultadoCaso r = fEscribirArchivos(separador, true);
    if (!r) return r;
    registro.ultimo.clear();
    if (!fConfirmarGuardado(guardado)) return fFalloCaso(registro, guardado.fallido());
    if (!guardado.fUnido()) gModificado = 0;
    return r;
}

}  // namespace velk
