#pragma once
// The program-wide state of the application shell: the program and configuration
// folders, the documents in the program folder, the auxiliary program paths, the
// command line, the recent-files list and the number of open scheme windows.
//
// These tables live for the whole run; closing a case leaves them as they are.
// `pReiniciarAplicacion` returns them to their start values (start-up and tests).

#include <array>
#include <cstdint>
#include <string>

#include "core/base/arreglo.h"

namespace velk {

// The program's version, shown by the about box.
inline constexpr int kVersionMayor = 1;
inline constexpr int kVersionMenor = 0;
inline constexpr int kVersionRevision = 0;

struct TablasAplicacion {
    // The folder of the program file, without a trailing separator: what the program
    // reads (documents, model programs).
    std::string gCarpetaPrograma;
    // The per-user configuration folder, without a trailing separator: what the
    // program writes for the user ("Historial.txt", "Trem-Velk.ini", the settings).
    std::string gCarpetaConfig;

    // Documents in the program folder.
    std::string gArchManual;       // "ManualDeUsuarioVelk.pdf"
    std::string gArchLicenciaPdf;  // "LicenciaVelk.pdf"
    std::string gArchAyuda;        // "velk.chm"
    // The auxiliary program paths file "Trem-Velk.ini" (configuration folder).
    std::string gArchIni;

    // Paths of the auxiliary programs: 0 text editor, 1 word processor, 2 web browser,
    // 3 file explorer, 4 calculator.
    std::array<std::string, 5> gProgramasAux;

    // The case file given on the command line (empty when none).
    std::string gLineaComandos;

    // The recent-files list, most recent first (1..gNumHistorial).
    Arreglo<std::string> gHistorial;
    std::int16_t gNumHistorial = 0;
    std::int16_t gMaxHistorial = 6;

    // Open scheme windows (0 or 1).
    std::int16_t gNumDocumentos = 0;
};

extern TablasAplicacion gTablasAplicacion;

inline std::string& gCarpetaPrograma = gTablasAplicacion.gCarpetaPrograma;
inline std::string& gCarpetaConfig = gTablasAplicacion.gCarpetaConfig;
inline std::string& gArchManual = gTablasAplicacion.gArchManual;
inline std::string& gArchLicenciaPdf = gTablasAplicacion.gArchLicenciaPdf;
inline std::string& gArchAyuda = gTablasAplicacion.gArchAyuda;
inline std::string& gArchIni = gTablasAplicacion.gArchIni;
inline std::array<std::string, 5>& gProgramasAux = gTablasAplicacion.gProgramasAux;
inline std::string& gLineaComandos = gTablasAplicacion.gLineaComandos;
inline Arreglo<std::string>& gHistorial = gTablasAplicacion.gHistorial;
inline std::int16_t& gNumHistorial = gTablasAplicacion.gNumHistorial;
inline std::int16_t& gMaxHistorial = gTablasAplicacion.gMaxHistorial;
inline std::int16_t& gNumDocumentos = gTablasAplicacion.gNumDocumentos;

void pReiniciarAplicacion();

// The fixed names of the files the shell uses.
inline constexpr const char* kArchHistorial = "Historial.txt";
inline constexpr const char* kArchPaths = "Trem-Velk.ini";

// Builds the document paths from the program folder and the paths file name from
// the configuration folder (both without a trailing separator).
void pArmarRutasPrograma(const std::string& carpetaPrograma, const std::string& carpetaConfig);

}  // namespace velk
