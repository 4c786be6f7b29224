#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/app/general.h"
#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/base/formato.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/runs/riesgo.h"
#include "core/scheme/editar_etiquetas.h"
#include "core/scheme/esquema.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/abrir.h"
#include "core/session/caso_demostracion.h"
#include "core/session/convertir_caso.h"
#include "core/session/escribir_caso.h"
#include "core/session/guardar_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

// How one of the two risk files stands in a case: the control file names it by its
// usual name and it reads (`Bien`) or is damaged (`Danado`); it names another file
// that is not there (`Falta`), one outside the case folder (`Fuera`), one in a
// subfolder (`Sub`), the same by a full path of Windows (`Windows`) or by a name
// with a drive letter that is a name of the case folder (`Unidad`), a full path that
// the program's own save wrote for a file in a subfolder before the case folder moved
// (`Movida`, no file there), or a name in a subfolder that is not there
// (`SubSinCarpeta`, a case copied without it). Beside the named
// file, the case folder holds another file of the usual name, which the case did not
// name and no path may write over in silence.
enum class Estado { Bien, Danado, Falta, Fuera, Sub, Windows, Unidad, Movida, SubSinCarpeta };

// The ways the case reaches the disk.
enum class Camino {
    Guardar,             // "Guardar" where it is
    ComoSobreSi,         // "Guardar como" onto its own scheme file
    CopiaSobreSi,        // casecopy into its own folder
    ComoOtra,            // "Guardar como" into another folder
    CopiaOtra,           // casecopy into another folder
    CopiaDeCopia,        // casecopy of that copy into a third folder
    ApagarEncender,      // the risk option off and on again, then "Guardar"
    Conversion,          // the conversion into an optimisation case elsewhere
};

const char* fNombreEstado(Estado e) {
    switch (e) {
    case Estado::Bien: return "fine";
    case Estado::Danado: return "damaged";
    case Estado::Falta: return "missing";
    case Estado::Fuera: return "outside";
    case Estado::Sub: return "subfolder";
    case Estado::Windows: return "Windows path";
    case Estado::Unidad: return "drive-letter name";
    case Estado::Movida: return "full path of a moved case";
    case Estado::SubSinCarpeta: return "subfolder that is gone";
    }
    return "";
}

const char* fNombreCamino(Camino c) {
    switch (c) {
    case Camino::Guardar: return "Guardar";
    case Camino::ComoSobreSi: return "Guardar como onto the case";
    case Camino::CopiaSobreSi: return "casecopy into its folder";
    case Camino::ComoOtra: return "Guardar como elsewhere";
    case Camino::CopiaOtra: return "casecopy elsewhere";
    case Camino::CopiaDeCopia: return "the copy of the copy";
    case Camino::ApagarEncender: return "option off and on";
    case Camino::Conversion: return "conversion";
    }
    return "";
}

bool fSinArchivo(Estado e) { return e == Estado::Falta || e == Estado::Movida || e == Estado::SubSinCarpeta; }
bool fLeible(Estado e) { return e != Estado::Danado && !fSinArchivo(e); }

using Carpeta = std::map<std::string, std::string>;

class RiesgoCaminos : public prueba::PruebaVelk {
protected:
    std::string en(const std::string& r) const { return (carpeta / r).generic_string(); }
    std::string leer(const std::string& r) const {
        std::string b;
        if (!fLeerBytes(en(r), b)) return "(no existe)";
        return b;
    }
    void escribir(const std::string& r, const std::string& b) {
        fs::create_directories((carpeta / r).parent_path());
        ASSERT_TRUE(fEscribirBytes(en(r), b));
    }
    // Every file under folder `r`, by its relative path.
    Carpeta fFoto(const std::string& r) const {
        Carpeta f;
        for (const auto& e : fs::recursive_directory_iterator(carpeta / r))
            if (e.is_regular_file()) f[fs::relative(e.path(), carpeta / r).generic_string()] = leer(fs::relative(e.path(), carpeta).generic_string());
        return f;
    }
    std::string mostrados() const {
        std::string t;
        for (const auto& m : interaccion.mostrados) t += "[" + m.texto + "]\n";
        return t;
    }
    int fAvisos(int texto) const {
        int n = 0;
        for (const auto& m : interaccion.mostrados) n += m.texto.rfind(fTexto(texto), 0) == 0;
        return n;
    }
    // The demonstration case in folder `c`, its risk option on with risk data of
    // `series` series and an initial volume `volumen` for reservoir 2.
    void pCasoConRiesgo(const std::string& c, std::int16_t series, double volumen) {
        fs::create_directories(carpeta / c);
        ASSERT_TRUE(fGuardarCasoDemostracion(en(c) + "/"));
        ASSERT_TRUE(fAbrirCaso(en(c) + "/Cuenca.rhs"));
        gOpRiesgo = -1;
        pDimensionarRiesgo();
        gNumSeriesRiesgo = series;
        gMesIniRiesgo = gMesFinRiesgo = gMesInicial;
        gAnioIniRiesgo = gAnioInicial;
        gAnioFinRiesgo = static_cast<std::int16_t>(gAnioInicial + 2);
        gVolIniRiesgo[2] = volumen;
        ASSERT_TRUE(fEscribirArchivosCaso());
        pReiniciarCaso();
    }
    void SetUp() override {
        PruebaVelk::SetUp();
        pCasoConRiesgo("base", 7, 12.5);
        pCasoConRiesgo("otro", 9, 99);
        interaccion.pLimpiar();
        bueno[0] = leer("base/Cuenca.rsk");
        bueno[1] = leer("base/VolIniEmb.rsk");
        otro[0] = leer("otro/Cuenca.rsk");
        otro[1] = leer("otro/VolIniEmb.rsk");
        ASSERT_NE(bueno[0], otro[0]);
        ASSERT_NE(bueno[1], otro[1]);
    }
    // Case folder `c` from the base case with file `i` (0 the risk data file, 1 the
    // initial volumes file) standing as `e`. Answers the path of the file the case
    // names, relative to the test folder.
    std::string fPreparar(const std::string& c, int i, Estado e) {
        fs::copy(carpeta / "base", carpeta / c, fs::copy_options::recursive);
        const std::string usual = i == 0 ? "Cuenca.rsk" : "VolIniEmb.rsk";
        const std::string propio = i == 0 ? "Riesgo.rsk" : "VolIni.rsk";
        std::string linea, nombrado = c + "/" + usual;
        switch (e) {
        case Estado::Bien: return nombrado;
        case Estado::Danado: escribir(nombrado, "'dañado'\r\n"); return nombrado;
        case Estado::Falta: linea = "Falta.rsk"; nombrado = c + "/Falta.rsk"; break;
        case Estado::Fuera:
            linea = "..\\" + c + "-fuera\\" + usual;
            nombrado = c + "-fuera/" + usual;
            break;
        case Estado::Sub: linea = "sub\\" + propio; nombrado = c + "/sub/" + propio; break;
        case Estado::Windows: linea = "C:\\casos\\vega\\sub\\" + propio; nombrado = c + "/sub/" + propio; break;
        case Estado::Unidad: linea = "A:" + propio; nombrado = c + "/A:" + propio; break;
        case Estado::Movida: nombrado = c + "-viejo/sub/" + propio; linea = en(nombrado); break;
        case Estado::SubSinCarpeta: linea = "sub\\" + propio; nombrado = c + "/sub/" + propio; break;
        }
        if (!fSinArchivo(e)) escribir(nombrado, bueno[i]);
        escribir(c + "/" + usual, otro[i]);
        std::vector<std::string> datos;
        EXPECT_TRUE(fLeerLineas(carpeta / c / "Datos.dat", datos));
        EXPECT_EQ(datos.size(), 13u);
        datos[static_cast<std::size_t>(11 + i)] = "'" + linea + "'";
        EXPECT_TRUE(fEscribirLineas(carpeta / c / "Datos.dat", datos));
        return nombrado;
    }
    // Opens the case as the window does.
    void pAbrir(const std::string& esquema) {
        ASSERT_TRUE(fLeerCasoDeRuta(en(esquema), false)) << mostrados();
        pSetearNombresArch();
        pPrepararEsquema();
    }
    // Opens the saved case anew (as a model run opens it) and tells what risk data it
    // reads: the option, the series count and reservoir 2's initial volume.
    std::string fReabierto(const std::string& esquema) {
        pReiniciarCaso();
        interaccion.pLimpiar();
        if (!fAbrirCaso(en(esquema))) return "(refused)";
        if (gOpRiesgo == 0) return "off";
        return std::to_string(gNumSeriesRiesgo) + " " + fFormaGeneral(gVolIniRiesgo[2]);
    }

    std::string bueno[2], otro[2];
};

// Each of the two risk files, in each of its states, through every path: what the
// case read is what is written and read back; what it did not read is never written
// from memory, and a save that writes no risk file keeps the control file's lines as
// they stand with one message; a name the case gives inside its folder is kept by a
// save onto the case; the case folder's file of the usual name, which the case did
// not name, is written over only with a message that says so; a copy elsewhere takes
// the risk data under its own names and leaves the original folder as it was.
TEST_F(RiesgoCaminos, CadaArchivoDeRiesgoPorCadaCamino) {
    const Camino caminos[] = {Camino::Guardar,   Camino::ComoSobreSi,  Camino::CopiaSobreSi,
                              Camino::ComoOtra,  Camino::CopiaOtra,    Camino::CopiaDeCopia,
                              Camino::ApagarEncender, Camino::Conversion};
    const Estado estados[] = {Estado::Bien, Estado::Danado, Estado::Falta,  Estado::Fuera,        Estado::Sub,
                              Estado::Windows, Estado::Unidad, Estado::Movida, Estado::SubSinCarpeta};
    const std::string leidos = "7 12.5";
    int n = 0;
    for (int i = 0; i < 2; ++i)
    for (Estado e : estados) {
        if (i == 1 && e == Estado::Bien) continue;
        for (Camino camino : caminos) {
            SCOPED_TRACE(std::string(i == 0 ? "risk data file " : "initial volumes file ") + fNombreEstado(e) + ", " +
                         fNombreCamino(camino));
            const std::string c = "c" + std::to_string(++n);
            const std::string usual = c + "/" + (i == 0 ? "Cuenca.rsk" : "VolIniEmb.rsk");
            const std::string nombrado = fPreparar(c, i, e);
            const Carpeta antes = fFoto(c);
            const std::string datosAntes = leer(c + "/Datos.dat");
            interaccion.pLimpiar();

            // Opening: the option is on exactly when both files read.
            pAbrir(c + "/Cuenca.rhs");
            EXPECT_EQ(gOpRiesgo, fLeible(e) ? -1 : 0) << mostrados();
            const bool mismaCarpeta = camino == Camino::Guardar || camino == Camino::ComoSobreSi ||
                                      camino == Camino::CopiaSobreSi || camino == Camino::ApagarEncender;
            std::string esquema = c + "/Cuenca.rhs";
            ServiciosGuardar sv = fServiciosGuardar();
            interaccion.pLimpiar();
            switch (camino) {
            case Camino::Guardar:
                ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado) << mostrados();
                break;
            case Camino::ComoSobreSi:
                interaccion.archivos.push_back(en(esquema));
                ASSERT_EQ(fGuardarComo(sv), ResultadoGuardar::Guardado) << mostrados();
                break;
            case Camino::CopiaSobreSi:
                ASSERT_EQ(fGuardarCasoEn(en(esquema)), ResultadoGuardar::Guardado) << mostrados();
                break;
            case Camino::ComoOtra:
                fs::create_directories(carpeta / (c + "-copia"));
                esquema = c + "-copia/Cuenca.rhs";
                interaccion.archivos.push_back(en(esquema));
                ASSERT_EQ(fGuardarComo(sv), ResultadoGuardar::Guardado) << mostrados();
                break;
            case Camino::CopiaOtra:
            case Camino::CopiaDeCopia:
                fs::create_directories(carpeta / (c + "-copia"));
                esquema = c + "-copia/Cuenca.rhs";
                ASSERT_EQ(fGuardarCasoEn(en(esquema)), ResultadoGuardar::Guardado) << mostrados();
                if (camino == Camino::CopiaDeCopia) {
                    pReiniciarCaso();
                    pAbrir(esquema);
                    EXPECT_EQ(gOpRiesgo, fLeible(e) ? -1 : 0) << mostrados();
                    fs::create_directories(carpeta / (c + "-copia2"));
                    esquema = c + "-copia2/Cuenca.rhs";
                    interaccion.pLimpiar();
                    ASSERT_EQ(fGuardarCasoEn(en(esquema)), ResultadoGuardar::Guardado) << mostrados();
                }
                break;
            case Camino::ApagarEncender: {
                EXPECT_EQ(fCambiarOpcionRiesgo(false), 0);
                // Switched on again, every file that is there is read; a damaged one
                // keeps the option off. The planner then gives the risk period the
                // dialog asks for when no risk data file was read.
                EXPECT_EQ(fCambiarOpcionRiesgo(true), e == Estado::Danado ? 0 : -1) << mostrados();
                if (gOpRiesgo != 0 && gNumSeriesRiesgo == 0) {
                    gNumSeriesRiesgo = 7;
                    gMesIniRiesgo = gMesFinRiesgo = gMesInicial;
                    gAnioIniRiesgo = gAnioInicial;
                    gAnioFinRiesgo = static_cast<std::int16_t>(gAnioInicial + 2);
                }
                interaccion.pLimpiar();
                ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado) << mostrados();
                break;
            }
            case Camino::Conversion: {
                ServiciosConvertir sc;
                fs::create_directories(carpeta / (c + "-opti"));
                interaccion.archivos.push_back(en(c + "-opti/Cuenca.rho"));
                ASSERT_EQ(fConvertirCaso(sv, sc), ResultadoGuardar::Guardado) << mostrados();
                break;
            }
            }
            // A path a message shows has its folders resolved ("c/../c-fuera" is "c-fuera").
            for (const auto& m : interaccion.mostrados) {
                EXPECT_EQ(m.texto.find("/../"), std::string::npos) << m.texto;
            }
            const std::string d = fs::path(esquema).parent_path().generic_string();
            const bool escrito = fLeible(e) || (camino == Camino::ApagarEncender && fSinArchivo(e));

            if (camino == Camino::Conversion) {
                // The optimisation case has no risk files; the original is as it was.
                EXPECT_EQ(fFoto(c), antes);
                for (const auto& [r, b] : fFoto(c + "-opti")) EXPECT_FALSE(r.ends_with(".rsk")) << r;
                pReiniciarCaso();
                continue;
            }
            if (!mismaCarpeta) {
                // A copy elsewhere leaves the original folder as it was.
                EXPECT_EQ(fFoto(c), antes);
            } else if (!escrito) {
                // Nothing of the risk data was read: no risk file is written, the
                // control file is as it was, and one message names the files.
                EXPECT_EQ(fFoto(c), antes);
                EXPECT_EQ(leer(c + "/Datos.dat"), datosAntes);
                EXPECT_EQ(fAvisos(2730), 1) << mostrados();
                EXPECT_EQ(fAvisos(1912), 0) << mostrados();
            } else {
                // The case's file of the usual name, which it did not name, is written
                // over only when the named file leaves the case folder, and said so.
                const bool reemplaza = e == Estado::Fuera || (e == Estado::Movida && escrito);
                if (e != Estado::Bien && e != Estado::Danado && e != Estado::Falta) {
                    EXPECT_EQ(leer(usual) == otro[i], !reemplaza);
                }
                EXPECT_EQ(fAvisos(1912), reemplaza ? 1 : 0) << mostrados();
                if (reemplaza) {
                    for (const auto& m : interaccion.mostrados)
                        if (m.texto.rfind(fTexto(1912), 0) == 0) {
                            EXPECT_TRUE(m.texto.ends_with(fTexto(2970))) << m.texto;
                        }
                    if (e == Estado::Fuera) {
                        EXPECT_EQ(leer(nombrado), bueno[i]);
                    }
                } else if (!fSinArchivo(e)) {
                    // The named file holds the data read.
                    EXPECT_EQ(leer(nombrado), bueno[i]);
                }
            }

            // What the saved case reads when it is opened again, as a model run opens it.
            std::string esperado = leidos;
            if (!fLeible(e)) {
                if (escrito) esperado = i == 0 ? "7 12.5" : "7 0";
                else esperado = "off";
            }
            EXPECT_EQ(fReabierto(esquema), esperado) << mostrados();
            if (e == Estado::SubSinCarpeta && camino == Camino::ApagarEncender) {
                // The name is inside the case folder: the save made its subfolder.
                EXPECT_NE(leer(nombrado), "(no existe)");
                EXPECT_EQ(fs::path(i == 0 ? gArchRiesgo : gArchVolIniEmb).lexically_normal(),
                          fs::path(en(nombrado)).lexically_normal());
            }
            if (fLeible(e) && !mismaCarpeta) {
                // A copy names its risk files after its own scheme file, in its folder.
                EXPECT_EQ(fs::path(gArchRiesgo).lexically_normal(), fs::path(en(d + "/Cuenca.rsk")).lexically_normal());
                EXPECT_EQ(fs::path(gArchVolIniEmb).lexically_normal(), fs::path(en(d + "/VolIniEmb.rsk")).lexically_normal());
            } else if (mismaCarpeta && e != Estado::Fuera && (fLeible(e) || !escrito)) {
                // Saved onto the case, the file named is the one the case named.
                EXPECT_EQ(fs::path(i == 0 ? gArchRiesgo : gArchVolIniEmb).lexically_normal(),
                          fs::path(en(nombrado)).lexically_normal());
            }
            pReiniciarCaso();
        }
    }
}

// The lines of a file, and the bytes of lines.
std::vector<std::string> fLineas(const std::string& bytes) { return fPartirLineas(bytes); }
std::string fBytes(const std::vector<std::string>& lineas) {
    std::string b;
    for (const auto& l : lineas) b += l + "\r\n";
    return b;
}

// The iso-priority groups of the risk data file in another order than the general
// definitions list them: each coefficient stays with the group number the file gives
// it, and the case saved unchanged writes the file as it was read. A group listed
// twice is refused with the file and the line. The physical data file's count is the
// number of groups over intakes, plants and pumpings once the groups are built (the
// demonstration case's intakes 2, 2, 1, 3 and its plant 4: four groups).
TEST_F(RiesgoCaminos, LosGruposGuardanSuCoeficiente) {
    fs::copy(carpeta / "base", carpeta / "c", fs::copy_options::recursive);
    auto lineas = fLineas(leer("c/Cuenca.rsk"));
    ASSERT_GT(lineas.size(), 6u);
    lineas[3] = " 4 ";
    lineas[4] = "3 2 1 0 ";
    lineas[5] = "0.4 0.3 0.2 0.1 ";
    escribir("c/Cuenca.rsk", fBytes(lineas));
    const std::string rsk = leer("c/Cuenca.rsk"), rhs = leer("c/Cuenca.rhs");
    pAbrir("c/Cuenca.rhs");
    ASSERT_EQ(gOpRiesgo, -1) << mostrados();
    EXPECT_DOUBLE_EQ(fCoefGrupoIso(0), 0.1);
    EXPECT_DOUBLE_EQ(fCoefGrupoIso(3), 0.4);
    EXPECT_FALSE(fGruposIsoNoCoinciden());
    ServiciosGuardar sv = fServiciosGuardar();
    interaccion.pLimpiar();
    ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado) << mostrados();
    EXPECT_EQ(leer("c/Cuenca.rsk"), rsk);
    EXPECT_EQ(leer("c/Cuenca.rhs"), rhs);

    // Built (the general definitions accepted): the listed order, each group with its
    // coefficient; the physical data file takes the count of the groups.
    pArmarGruposIso();
    ASSERT_EQ(gNumGruposIsoRiesgo, 4);
    for (long g = 1; g <= 4; ++g) {
        EXPECT_EQ(gGruposIso[g], g - 1);
        EXPECT_DOUBLE_EQ(gCoefRestGruposIso[g], 0.1 * static_cast<double>(g));
    }
    EXPECT_EQ(gNumGruposIsoFis, 4);
    gModificado = -1;
    ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado) << mostrados();
    const auto escritas = fLineas(leer("c/Cuenca.rsk"));
    EXPECT_EQ(escritas[4], "0 1 2 3 ");
    EXPECT_EQ(escritas[5], "0.1 0.2 0.3 0.4 ");
    // The counts line: field 15 was the sample's 1.
    const auto fis = fLineas(leer("c/Cuenca.rhs"));
    ASSERT_GT(fis.size(), 4u);
    EXPECT_EQ(fLineas(rhs)[4], "4 2 2 1 1 0 0 2 3 1 0 1 0 2 1 0");
    EXPECT_EQ(fis[4], "4 2 2 1 1 0 0 2 3 1 0 1 0 2 4 0");
    EXPECT_EQ(fReabierto("c/Cuenca.rhs"), "7 12.5");
    EXPECT_EQ(gNumGruposIsoFis, 4);
    EXPECT_FALSE(fGruposIsoNoCoinciden());

    // A group listed twice.
    lineas[4] = "0 1 1 3 ";
    escribir("c/Cuenca.rsk", fBytes(lineas));
    EXPECT_EQ(fReabierto("c/Cuenca.rhs"), "off");
    EXPECT_NE(mostrados().find(en("c/Cuenca.rsk") + "\r" + fTextoCon(2560, {"5", fTextoCon(3141, {"1"})})),
              std::string::npos)
        << mostrados();
}

// The intakes' coefficients follow the names the risk data file gives them within
// their demand where each of the demand's name lines names a different intake of it,
// whatever the order of the case's intakes; otherwise they are read by place, as the
// file is written, and no name refuses the file.
TEST_F(RiesgoCaminos, LasTomasPorSuNombre) {
    fs::copy(carpeta / "base", carpeta / "c", fs::copy_options::recursive);
    const auto lineas = fLineas(leer("c/Cuenca.rsk"));
    std::size_t alto = 0;
    while (alto < lineas.size() && lineas[alto] != "'Toma Canal Alto'") ++alto;
    ASSERT_LT(alto + 3, lineas.size());
    ASSERT_EQ(lineas[alto + 2], "'Toma Azud'");
    // The file lists Toma Azud (0.9) before Toma Canal Alto (0.3); the case holds
    // Toma Canal Alto first.
    auto otras = lineas;
    otras[alto] = "'Toma Azud'";
    otras[alto + 1] = " .9 ";
    otras[alto + 2] = "'Toma Canal Alto'";
    otras[alto + 3] = " .3 ";
    escribir("c/Cuenca.rsk", fBytes(otras));
    pAbrir("c/Cuenca.rhs");
    ASSERT_EQ(gOpRiesgo, -1) << mostrados();
    ASSERT_EQ(gUsos[1].tomas[1].nombre, "Toma Canal Alto");
    EXPECT_DOUBLE_EQ(gUsos[1].tomas[1].coefRestriccion, 0.3);
    EXPECT_DOUBLE_EQ(gUsos[1].tomas[2].coefRestriccion, 0.9);
    for (long i = 1; i <= gNumTomas; ++i) {
        if (gTomas[i].uso == 1) {
            EXPECT_DOUBLE_EQ(gTomas[i].coefRestriccion, gTomas[i].posicionEnUso == 1 ? 0.3 : 0.9);
        }
    }
    // casecopy: the case's order, each name with its coefficient.
    fs::create_directories(carpeta / "copia");
    ASSERT_EQ(fGuardarCasoEn(en("copia/Cuenca.rhs")), ResultadoGuardar::Guardado) << mostrados();
    const auto copia = fLineas(leer("copia/Cuenca.rsk"));
    ASSERT_LT(alto + 3, copia.size());
    EXPECT_EQ(copia[alto], "'Toma Canal Alto'");
    EXPECT_EQ(copia[alto + 1], " .3 ");
    EXPECT_EQ(copia[alto + 2], "'Toma Azud'");
    EXPECT_EQ(copia[alto + 3], " .9 ");
    pReiniciarCaso();

    // The two name lines of the demand, with 0.9 on the first and 0.3 on the second,
    // and the coefficients Toma Canal Alto and Toma Azud then have. By their names
    // only where both lines name a different intake of the demand, letter case and
    // blanks aside; by place otherwise, and never refused.
    const struct {
        const char* caso;
        std::string primera, segunda;
        double canal, azud;
    } casos[] = {
        {"reordered, other letter case", "'TOMA AZUD'", "'toma canal alto'", 0.3, 0.9},
        {"reordered, blanks inside and around", "'  Toma   Azud '", "'Toma Canal  Alto'", 0.3, 0.9},
        {"reordered, without quotes", "Toma Azud", "Toma Canal Alto", 0.3, 0.9},
        {"in place, other letter case", "'TOMA CANAL ALTO'", "'TOMA AZUD'", 0.9, 0.3},
        {"placeholder names", "'t'", "'t'", 0.9, 0.3},
        {"empty names", "''", "''", 0.9, 0.3},
        {"one placeholder among the names", "'Toma Azud'", "'t'", 0.9, 0.3},
        {"a name no intake of the demand bears", "'Toma Azud'", "'Toma Nadie'", 0.9, 0.3},
        {"an intake of another demand", "'Toma Azud'", "'Toma Villanueva'", 0.9, 0.3},
        {"one intake named twice", "'Toma Azud'", "'Toma Azud'", 0.9, 0.3},
        {"one intake named twice, other case", "'toma azud'", "'TOMA AZUD'", 0.9, 0.3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        auto l = lineas;
        l[alto] = c.primera;
        l[alto + 1] = " .9 ";
        l[alto + 2] = c.segunda;
        l[alto + 3] = " .3 ";
        escribir("c/Cuenca.rsk", fBytes(l));
        interaccion.pLimpiar();
        pAbrir("c/Cuenca.rhs");
        EXPECT_EQ(gOpRiesgo, -1) << mostrados();
        EXPECT_DOUBLE_EQ(gUsos[1].tomas[1].coefRestriccion, c.canal);
        EXPECT_DOUBLE_EQ(gUsos[1].tomas[2].coefRestriccion, c.azud);
        // The risk chart's and the model run's reader too.
        gNumSeriesRiesgo = 0;
        EXPECT_TRUE(pLeerDatosRiesgo()) << mostrados();
        EXPECT_DOUBLE_EQ(gUsos[1].tomas[1].coefRestriccion, c.canal);
        EXPECT_DOUBLE_EQ(gUsos[1].tomas[2].coefRestriccion, c.azud);
        pReiniciarCaso();
    }
}

// An intake renamed while the risk option was off (the save writes no risk file
// then) keeps the coefficient of its place when the option is turned on again; so
// does a name the file holds in another code page than the case's (an editor saved
// it as UTF-8), which still orders a file that lists the intakes in another order.
TEST_F(RiesgoCaminos, UnaTomaRenombradaConLaOpcionApagada) {
    fs::copy(carpeta / "base", carpeta / "c", fs::copy_options::recursive);
    auto lineas = fLineas(leer("c/Cuenca.rsk"));
    std::size_t alto = 0;
    while (alto < lineas.size() && lineas[alto] != "'Toma Canal Alto'") ++alto;
    ASSERT_LT(alto + 3, lineas.size());
    lineas[alto + 1] = " .3 ";
    lineas[alto + 3] = " .9 ";
    escribir("c/Cuenca.rsk", fBytes(lineas));
    const std::string riesgo = leer("c/Cuenca.rsk");

    pAbrir("c/Cuenca.rhs");
    ASSERT_EQ(gOpRiesgo, -1) << mostrados();
    EXPECT_EQ(fCambiarOpcionRiesgo(false), 0);
    long linea = 0;
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        if (gClaseLinea[i] == 10 && gEtiqLineaTexto[i] == "Toma Azud") linea = i;
    ASSERT_GT(linea, 0);
    pAceptarEtiqueta(kItemLinea, linea, "Toma R\xC3\xADo", false, std::nullopt);
    ASSERT_EQ(gUsos[1].tomas[2].nombre, "Toma R\xC3\xADo");
    ServiciosGuardar sv = fServiciosGuardar();
    interaccion.pLimpiar();
    ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado) << mostrados();
    ASSERT_EQ(leer("c/Cuenca.rsk"), riesgo);
    interaccion.pLimpiar();
    EXPECT_EQ(fCambiarOpcionRiesgo(true), -1) << mostrados();
    EXPECT_TRUE(interaccion.mostrados.empty()) << mostrados();
    EXPECT_DOUBLE_EQ(gUsos[1].tomas[1].coefRestriccion, 0.3);
    EXPECT_DOUBLE_EQ(gUsos[1].tomas[2].coefRestriccion, 0.9);
    gModificado = -1;
    ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado) << mostrados();
    const auto escritas = fLineas(leer("c/Cuenca.rsk"));
    EXPECT_EQ(escritas[alto + 2], "'Toma R\xEDo'");
    EXPECT_EQ(escritas[alto + 3], " .9 ");
    pReiniciarCaso();

    // The file as an editor saved it in UTF-8, its intakes in the other order.
    auto utf8 = escritas;
    utf8[alto] = "'Toma R\xC3\xADo'";
    utf8[alto + 1] = " .9 ";
    utf8[alto + 2] = "'Toma Canal Alto'";
    utf8[alto + 3] = " .3 ";
    escribir("c/Cuenca.rsk", fBytes(utf8));
    interaccion.pLimpiar();
    pAbrir("c/Cuenca.rhs");
    ASSERT_EQ(gOpRiesgo, -1) << mostrados();
    ASSERT_EQ(gUsos[1].tomas[2].nombre, "Toma R\xC3\xADo");
    EXPECT_DOUBLE_EQ(gUsos[1].tomas[1].coefRestriccion, 0.3);
    EXPECT_DOUBLE_EQ(gUsos[1].tomas[2].coefRestriccion, 0.9);
}

// A risk name in a subfolder where a file stands in the folder's place: the save
// fails as a whole, and the system's reason reaches the message in the planner's
// language; so does a reason without words of its own, by its number.
TEST_F(RiesgoCaminos, LaRazonDelSistemaEnElIdiomaDelPrograma) {
    const std::string nombrado = fPreparar("c", 0, Estado::SubSinCarpeta);
    escribir("c/sub", "no es una carpeta");
    const Carpeta antes = fFoto("c");
    for (std::int16_t idioma : {1, 2, 3}) {
        SCOPED_TRACE(idioma);
        pAbrir("c/Cuenca.rhs");
        gIdioma = idioma;  // (the case's screen options gave it its own)
        EXPECT_EQ(fCambiarOpcionRiesgo(true), -1) << mostrados();
        gNumSeriesRiesgo = 7;
        gAnioIniRiesgo = gAnioInicial;
        gAnioFinRiesgo = static_cast<std::int16_t>(gAnioInicial + 2);
        ServiciosGuardar sv = fServiciosGuardar();
        interaccion.pLimpiar();
        EXPECT_EQ(fGuardar(sv), ResultadoGuardar::Fallido);
        const std::string esperado = fTexto(1637) + "\n" + fTextoCon(3163, {en(nombrado), fTexto(3016)});
        EXPECT_NE(mostrados().find(esperado), std::string::npos) << mostrados();
        if (idioma != 2) {
            EXPECT_EQ(mostrados().find(std::generic_category().message(ENOTDIR)), std::string::npos);
        }
        EXPECT_EQ(fFoto("c"), antes);

        fs::remove(carpeta / "c/sub");
        pUsarFallaRenombrado([](const fs::path&, const fs::path&) { return EXDEV; });
        interaccion.pLimpiar();
        EXPECT_EQ(fGuardar(sv), ResultadoGuardar::Fallido);
        pUsarFallaRenombrado({});
        EXPECT_NE(mostrados().find(fTextoCon(3019, {std::to_string(EXDEV)})), std::string::npos) << mostrados();
        // The subfolder the failed save made is gone again.
        EXPECT_FALSE(fs::exists(carpeta / "c/sub"));
        escribir("c/sub", "no es una carpeta");
        pReiniciarCaso();
    }
    gIdioma = 1;
}

}  // namespace
}  // namespace velk
