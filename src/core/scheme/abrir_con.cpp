/*
 * Finds a program for a file and starts it, trying candidates in a fixed order and stopping at the
 * first one that exists. The result of that start is returned as it is, so a program that is found
 * but fails to start does not lead to the next candidate. The desktop's opener comes after all of
 * them, and only for files that fDentroDeCarpetaCaso accepts; when nothing serves, a message tells
 * the user.
 */
#include "core/scheme/abrir_con.h"

#include <filesystem>
#include <system_error>

#include "core/app/aplicacion.h"
#include "core/app/programas.h"
#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"

namespace velk {

namespace {

namespace fs = std::filesystem;

// Both paths are made canonical first, so that ".." parts and links cannot make an outer file look
// like an inner one. They are compared by whole components, not as text: with the folder
// /casos/rio, the file /casos/rio2/a.txt is outside because rio and rio2 differ. No case folder,
// or a path that cannot be resolved, counts as outside.
bool fDentroDeCarpetaCaso(const std::string& archivo) {
    if (gCarpetaCaso.empty()) return false;
    std::error_code ec;
    fs::path carpeta = fs::weakly_canonical(fs::path(gCarpetaCaso), ec);
    if (ec) return false;
    fs::path ruta = fs::weakly_canonical(fs::path(archivo), ec);
    if (ec) return false;
    auto c = carpeta.begin(), r = ruta.begin();
    for (; c != carpeta.end(); ++c, ++r) {
        if (c->empty()) continue;  // the trailing separator
        if (r == ruta.end() || *c != *r) return false;
    }
    // Something must remain after the folder's own components, so the folder itself does not count
    // as inside.
    return r != ruta.end();
}

void pFaltaPrograma(const char* quien) {
    fMensaje(std::string("Establezca el path del ") + quien +
                 " en el menú\n Herramientas + Paths de prog. auxiliares\n para abrir el archivo elegido",
             Botones::Aceptar, Icono::Ninguno, "No se encuentra el programa auxiliar");
}

bool fIniciar(const std::string& programa, const std::string& archivo) {
    return fLanzador().fIniciarPrograma(programa, {archivo});
}

}  // namespace

bool pAbrirConPrograma(const std::string& archivo, std::int16_t tipo) {
    if (archivo.empty() || !fExisteArchivo(archivo)) {
        fMensaje(fTexto(1416) + "\n" + archivo + "\n" + std::string(48, ' ') + fTexto(1417), Botones::Aceptar,
                 Icono::Exclamacion, fTexto(1350));
        return false;
    }
    // The desktop's opener, which picks the program by the file itself, only gets a
    // file of the case folder; any other file is only viewed in a program of its kind.
    const bool dentro = fDentroDeCarpetaCaso(archivo);

    const auto defecto = fProgramasAuxPorDefecto();
    const char* propio = nullptr;  // the program of this kind in the program folder
    const char* quien = nullptr;
    int entrada = 0;
    std::vector<std::string> fijos;  // the usual places of the system's own program
    switch (tipo) {
        case kEditorTexto:
            propio = "metapad.exe";
            quien = "Block de Notas";
            entrada = 0;
            fijos = {"C:\\WINDOWS\\NOTEPAD.EXE"};
            break;
        case kNavegador:
            propio = "IEXPLORE.EXE";
            quien = "Navegador";
            entrada = 2;
            fijos = {"C:\\Archivos de programa\\Internet Explorer\\IEXPLORE.EXE"};
            break;
        default:
            propio = "win32pad.exe";
            quien = "WordPad";
            entrada = 1;
            fijos = {"C:\\WINDOWS\\ServicePackFiles\\i386\\wordpad.exe"};
            break;
    }

    if (!gCarpetaPrograma.empty()) {
        std::string enPrograma = gCarpetaPrograma + "/" + propio;
        if (fExisteArchivo(enPrograma)) return fIniciar(enPrograma, archivo);
    }
    if (entrada == 1 && fExisteArchivo("C:\\Windows\\wordpad.exe"))
        return fIniciar("C:\\Windows\\wordpad.exe", archivo);

    const std::string& configurado = gProgramasAux[static_cast<std::size_t>(entrada)];
    // A path that differs from the default was chosen by the user: when it is missing, the search
    // ends with a message instead of quietly using another program. A missing default path falls
    // through to the fixed places and the opener.
    if (!configurado.empty() && configurado != defecto[static_cast<std::size_t>(entrada)]) {
        if (fExisteArchivo(configurado)) return fIniciar(configurado, archivo);
        pFaltaPrograma(quien);
        return false;
    }
    if (!configurado.empty() && fExisteArchivo(configurado)) return fIniciar(configurado, archivo);
    for (const auto& f : fijos)
        if (fExisteArchivo(f)) return fIniciar(f, archivo);
    // An opener that fails does not end the call; control goes on to the messages below.
    if (dentro && fLanzador().fAbrirRuta(archivo)) return true;
    if (tipo == kNavegador && configurado.empty()) {
        fMensaje(
            "No se encuentra el Navegador para abrir el archivo.\nBúsquelo en la carpeta de trabajo y ábralo "
            "manualmente.",
            Botones::Aceptar, Icono::Ninguno, "velk");
        return false;
    }
    pFaltaPrograma(quien);
    return false;
}

}  // namespace velk
