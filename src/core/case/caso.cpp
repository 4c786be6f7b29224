#include "core/case/caso.h"

#include <algorithm>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/archfis.h"
#include "core/case/archopt.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/opciones.h"
#include "core/case/operaciones.h"
#include "core/case/seccion_dibujo.h"
#include "core/case/tablas.h"
#include "core/estado.h"

namespace velk {

namespace {

// Passes every prompt on and keeps the last message that reported a problem, so
// that the caller learns what stopped an operation.
class RegistroMensajes : public Interaccion {
public:
    RegistroMensajes() : anterior_(fInteraccion()) { pUsarInteraccion(this); }
    ~RegistroMensajes() override { pUsarInteraccion(&anterior_); }
    RegistroMensajes(const RegistroMensajes&) = delete;
    RegistroMensajes& operator=(const RegistroMensajes&) = delete;

    Respuesta fMensaje(const std::string& texto, Botones botones, Icono icono, const std::string& titulo) override {
        if (icono == Icono::Critico || icono == Icono::Exclamacion) ultimo = texto;
        return anterior_.fMensaje(texto, botones, icono, titulo);
    }
    std::optional<std::string> fElegirArchivoAbrir(const PedidoArchivo& p) override {
        return anterior_.fElegirArchivoAbrir(p);
    }
    std::optional<std::string> fElegirArchivoGuardar(const PedidoArchivo& p) override {
        return anterior_.fElegirArchivoGuardar(p);
    }
    std::optional<std::int32_t> fElegirColor(std::int32_t c) override { return anterior_.fElegirColor(c); }
    std::optional<FuenteLienzo> fElegirFuente(const FuenteLienzo& f) override { return anterior_.fElegirFuente(f); }
    bool fElegirImpresora() override { return anterior_.fElegirImpresora(); }

    std::string ultimo;

private:
    Interaccion& anterior_;
};

// The failure of an operation: the last problem shown, or, when none was, the
// given text, which is then shown.
ResultadoCaso fFallo(const RegistroMensajes& registro, const std::string& porDefecto) {
    if (!registro.ultimo.empty()) return ResultadoCaso{false, registro.ultimo};
    pMensaje(porDefecto, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
    return ResultadoCaso{false, porDefecto};
}

std::string fExtension(const std::string& ruta) {
    std::string ext = ruta.size() >= 3 ? ruta.substr(ruta.size() - 3) : std::string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// The fixed names of the case's files in its folder.
void pNombresFijos() {
    gArchDatos = fRutaEnCarpeta(gCarpetaCaso, "Datos.dat");
    gArchOpciones = fRutaEnCarpeta(gCarpetaCaso, "ArchOpVelk.txt");
    gArchControl = fRutaEnCarpeta(gCarpetaCaso, "ControlVelk.txt");
    gArchDerivu = fRutaEnCarpeta(gCarpetaCaso, "derivu.avz");
}

}  // namespace

ResultadoCaso fAbrirCaso(const std::string& ruta) {
    RegistroMensajes registro;
    pReiniciarCaso();
    const std::string tipo = fExtension(ruta);
    if (tipo != "rhs" && tipo != "rho") {
        return fFallo(registro, "No se puede abrir como caso: " + ruta);
    }
    if (!fExisteArchivo(ruta)) {
        pMensaje(fTexto(1557) + "\n" + ruta, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return fFallo(registro, ruta);
    }
    // A file that cannot be a simulation case is refused before its companions are
    // looked for (the optimisation reader refuses a damaged file itself).
    if (std::string bytes; tipo == "rhs" && fLeerBytes(ruta, bytes) && !fPuedeSerCaso(bytes)) {
        pMensaje(fMensajeNoEsCaso(ruta), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return fFallo(registro, ruta);
    }
    gCarpetaCaso = fCarpetaDe(ruta);
    if (gCarpetaCaso.empty()) gCarpetaCaso = "./";
    gArchFisico = gCarpetaCaso + pNombreDeRuta(ruta);
    gTipoEsquema = tipo;
    gModo = tipo == "rho" ? "Opti" : "Sim";
    pNombresFijos();
    if (tipo == "rho") {
        gEsquemaPropio = "SI";
        pLeerArchOp();
        registro.ultimo.clear();
        if (!pLeerArchOpt()) {
            ResultadoCaso r = fFallo(registro, "No se pudo leer el archivo " + gArchFisico);
            pReiniciarCaso();
            return r;
        }
        gModificado = 0;
        return ResultadoCaso{true, std::string()};
    }

    // A missing control file or an options file that cannot be read has been shown;
    // the case opens all the same.
    pLeerArchDatos();
    pLeerArchOp();
    pLeerNombresSeries();
    registro.ultimo.clear();  // the warnings so far did not stop the opening
    if (!pLeerArchFis()) {
        ResultadoCaso r = fFallo(registro, "No se pudo leer el archivo " + gArchFisico);
        pReiniciarCaso();
        return r;
    }
    gModificado = 0;
    return ResultadoCaso{true, std::string()};
}

ResultadoCaso fGuardarCaso(const std::string& separador) {
    RegistroMensajes registro;
    if (gArchFisico.empty()) {
        pMensaje(fTexto(1593), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return fFallo(registro, "Falta el archivo del esquema");
    }
    if (gCarpetaCaso.empty()) gCarpetaCaso = fCarpetaDe(gArchFisico);
    if (gArchDatos.empty() || gArchOpciones.empty()) pNombresFijos();
    if (fExtension(gArchFisico) == "rho") {
        std::string sep = separador;
        if (!pCrearArchOPT(sep)) return fFallo(registro, "No se pudo guardar el archivo " + gArchFisico);
        gModificado = 0;
        return ResultadoCaso{true, std::string()};
    }

    // Everything that can refuse the save is checked before a file is written.
    if (!fComprobarNumerosDibujo()) return fFallo(registro, "Elemento dibujado sin número");
    for (const std::string* arch : {&gArchFisico, &gArchDatos}) {
        if (fSoloLectura(*arch)) {
            pMensaje(fTexto(1637) + "\n" + *arch + "\n" + fTexto(1638), Botones::Aceptar, Icono::Exclamacion,
                     fTexto(1351));
            return fFallo(registro, *arch);
        }
    }

    if (gNumNudosPorClase[10] >= gNumNudosModelo + 1) pNumerarNudosModelo();
    pTomasListaAMatriz();
    registro.ultimo.clear();
    if (!pCrearArchFis(separador)) return fFallo(registro, "No se pudo guardar el archivo " + gArchFisico);
    registro.ultimo.clear();
    if (!pCrearArchDatos()) return fFallo(registro, "No se pudo guardar el archivo " + gArchDatos);
    gModificado = 0;
    return ResultadoCaso{true, std::string()};
}

ResultadoCaso fGuardarCasoComo(const std::string& ruta, const std::string& separador) {
    const std::string tipo = fExtension(ruta);
    if (tipo != "rhs" && tipo != "rho") {
        RegistroMensajes registro;
        return fFallo(registro, "Un caso se guarda como *.rhs o *.rho: " + ruta);
    }
    const std::string carpeta = fCarpetaDe(ruta).empty() ? std::string("./") : fCarpetaDe(ruta);
    if (carpeta != gCarpetaCaso) {
        RegistroMensajes registro;
        // The case's own files follow it to the new folder: the names of the files
        // that lie directly in the old folder move, the series files are copied
        // there, the costs are written there as they are in memory.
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
        for (std::string* a : series) {
            if (!directo(*a)) continue;
            const std::string nuevo = carpeta + a->substr(anterior.size());
            std::string bytes;
            if (fExisteArchivo(*a) && !fExisteArchivo(nuevo)) {
                if (!fLeerBytes(*a, bytes) || !fEscribirBytes(nuevo, bytes)) {
                    pMensaje(fTexto(1637) + "\n" + nuevo, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
                    return fFallo(registro, nuevo);
                }
            }
            *a = nuevo;
        }
        const bool habiaCostos = fExisteArchivo(gArchCostos);
        gArchCostos = carpeta + "Costos.dat";
        gCarpetaCaso = carpeta;
        if (habiaCostos && !fSoloLectura(gArchCostos) && !pEscribirCostos()) {
            pMensaje(fTexto(1637) + "\n" + gArchCostos, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
            return fFallo(registro, gArchCostos);
        }
    }
    gArchFisico = carpeta + pNombreDeRuta(ruta);
    gTipoEsquema = tipo;
    pNombresFijos();
    return fGuardarCaso(separador);
}

}  // namespace velk
