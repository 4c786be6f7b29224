// The readers of the outside schemes ("*.re2", "*.red") and the scheme they leave
// in the drawing, with files written byte by byte from the layout.

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/case/archfis.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/series_sondas.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/exchange/esquema_externo.h"
#include "core/exchange/importar_esquema.h"
#include "core/scheme/control.h"
#include "core/scheme/topologia.h"
#include "core/session/abrir.h"
#include "core/session/resultado_caso.h"
#include "core/session/caso_demostracion.h"
#include "core/session/escribir_caso.h"
#include "core/session/estado_caso.h"
#include "core/session/guardar_caso.h"
#include "core/session/importar_caso.h"
#include "support/esquema_externo_prueba.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::fBytesZeZ;
using prueba::fLineaZeZ;
using prueba::fNudoZeZ;
using prueba::RegistroZeZ;

// The model data of a saved case: its scheme file up to the drawing.
std::string fDatosModelo(const std::string& ruta) {
    std::string b;
    fLeerBytes(ruta, b);
    return b.substr(0, b.find("\r\n\r\nIm"));
}

// TMPDIR (or `variable`) names `carpeta` while it lives (the import's read-back makes
// its folder there), and what it named before afterwards.
class TemporalEn {
public:
    explicit TemporalEn(const std::string& carpeta, const char* variable = "TMPDIR") : variable_(variable) {
        if (const char* antes = std::getenv(variable_)) antes_ = antes;
        ::setenv(variable_, carpeta.c_str(), 1);
    }
    ~TemporalEn() { antes_ ? ::setenv(variable_, antes_->c_str(), 1) : ::unsetenv(variable_); }
    TemporalEn(const TemporalEn&) = delete;
    TemporalEn& operator=(const TemporalEn&) = delete;

private:
    const char* variable_;
    std::optional<std::string> antes_;
};

// Every file under `carpeta` with its bytes.
std::map<std::string, std::string> fContenido(const std::string& carpeta) {
    std::map<std::string, std::string> r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(carpeta)) {
        std::string b;
        if (e.is_regular_file()) fLeerBytes(e.path(), b);
        r[std::filesystem::relative(e.path(), carpeta).generic_string()] = b;
    }
    return r;
}

class EsquemaExterno : public prueba::PruebaVelk {
protected:
    bool fLeer(FormatoZeZ f, const std::vector<RegistroZeZ>& r, std::optional<long> cuenta = std::nullopt) {
        return fLeerEsquemaZeZ(fBytesZeZ(f, r, cuenta), f, "prueba");
    }
    bool fMostro(const std::string& texto) const {
        for (const auto& m : interaccion.mostrados)
            if (m.texto.find(texto) != std::string::npos) return true;
        return false;
    }
    // A model of `nudos` plain nodes with names, and type-1 conduits between them.
    void pModelo(std::int16_t nudos, std::vector<std::pair<std::int16_t, std::int16_t>> conductos = {}) {
        gNumNudosModelo = nudos;
        gNombresNudosModelo.redim(nudos + 1);
        for (long j = 1; j <= nudos; ++j) gNombresNudosModelo[j] = "N" + std::to_string(j);
        gNumCondu1 = static_cast<std::int16_t>(conductos.size());
        gCondu1.redim(gNumCondu1);
        for (std::size_t k = 0; k < conductos.size(); ++k) {
            gCondu1[static_cast<long>(k) + 1].nudoInicial = conductos[k].first;
            gCondu1[static_cast<long>(k) + 1].nudoFinal = conductos[k].second;
        }
    }
    // The simulation or optimisation demonstration case in `carpeta` ("Cuenca.rhs" /
    // "Cuenca.rho", saved by the program), and the records of its drawing as the
    // outside suite would have drawn it.
    std::vector<RegistroZeZ> fCaso(FormatoZeZ f, const std::string& carpeta) {
        std::filesystem::create_directories(carpeta);
        const bool re2 = f == FormatoZeZ::RE2;
        EXPECT_TRUE(re2 ? fGuardarCasoDemostracion(carpeta) : fGuardarCasoOptimizacion(carpeta));
        pReiniciarCaso();
        EXPECT_TRUE(fAbrirCaso(carpeta + (re2 ? "Cuenca.rhs" : "Cuenca.rho")));
        return prueba::fRegistrosDelDibujo(f);
    }
    // Imports the scheme `r` beside the case's data in `carpeta` and saves the case
    // as the program's own in `destino`: the model data saved, or nothing when the
    // import or the save refused (with a message).
    std::optional<std::string> fImportarYGuardar(FormatoZeZ f, const std::string& carpeta,
                                                 const std::vector<RegistroZeZ>& r, const std::string& destino,
                                                 std::optional<long> cuenta = std::nullopt) {
        const bool re2 = f == FormatoZeZ::RE2;
        interaccion.mostrados.clear();
        pReiniciarCaso();
        const std::string esquema = carpeta + (re2 ? "Cuenca.re2" : "Cuenca.red");
        EXPECT_TRUE(fEscribirBytes(esquema, fBytesZeZ(f, r, cuenta)));
        bool leido = false;
        if (re2) {
            leido = fImportarEsquemaExterno(esquema);
        } else {
            // The optimisation data as the case holds them, then its import and
            // read-back.
            EXPECT_TRUE(fAbrirCaso(carpeta + "Cuenca.rho"));
            pReiniciarTablasDibujo();
            gArchRED = esquema;
            gTipoEsquema = "red";
            gEsquemaPropio = "NO";
            leido = pLeerArchRED() && pPasarREDaNudosYlineas();
            pArmarMzInciLineas();
            leido = leido && fImportadoSeAbre();
        }
        if (!leido) {
            EXPECT_FALSE(interaccion.mostrados.empty());
            return std::nullopt;
        }
        std::filesystem::create_directories(destino);
        const std::string caso = destino + (re2 ? "Cuenca.rhs" : "Cuenca.rho");
        if (fGuardarCasoEn(caso) != ResultadoGuardar::Guardado) {
            EXPECT_FALSE(interaccion.mostrados.empty());
            return std::nullopt;
        }
        return fDatosModelo(caso);
    }
    std::string fUltimo() const { return interaccion.mostrados.empty() ? std::string() : interaccion.mostrados.back().texto; }
};

// The records in the order `orden` (positions from 0), the connections following.
std::vector<RegistroZeZ> fEnOrden(const std::vector<RegistroZeZ>& r, const std::vector<std::size_t>& orden, bool red) {
    std::vector<RegistroZeZ> nuevo;
    std::vector<std::int16_t> donde(r.size());
    for (std::size_t k = 0; k < orden.size(); ++k) {
        nuevo.push_back(r[orden[k]]);
        donde[orden[k]] = static_cast<std::int16_t>(k);
    }
    for (RegistroZeZ& e : nuevo)
        if (e.tipo == (red ? 6 : 11)) {
            e.x1 = donde[static_cast<std::size_t>(e.x1)];
            e.y1 = donde[static_cast<std::size_t>(e.y1)];
        }
    return nuevo;
}

// The positions of the records of type `tipo`, in file order.
std::vector<std::size_t> fDeTipo(const std::vector<RegistroZeZ>& r, std::int16_t tipo) {
    std::vector<std::size_t> p;
    for (std::size_t k = 0; k < r.size(); ++k)
        if (r[k].tipo == tipo) p.push_back(k);
    return p;
}

// All positions, those of type `tipo` in reverse order among themselves.
std::vector<std::size_t> fTipoAlReves(const std::vector<RegistroZeZ>& r, std::int16_t tipo) {
    std::vector<std::size_t> orden(r.size());
    for (std::size_t k = 0; k < r.size(); ++k) orden[k] = k;
    const std::vector<std::size_t> de = fDeTipo(r, tipo);
    for (std::size_t k = 0; k < de.size(); ++k) orden[de[k]] = de[de.size() - 1 - k];
    return orden;
}

RegistroZeZ fVacio(std::int16_t tipo) {
    RegistroZeZ r;
    r.tipo = tipo;
    return r;
}

TEST_F(EsquemaExterno, LecturaDeRegistros) {
    struct Caso {
        const char* que;
        FormatoZeZ formato;
        std::vector<RegistroZeZ> registros;
        std::optional<long> cuenta;
        std::int16_t leidos;
        std::int16_t conNombre;
    };
    std::vector<RegistroZeZ> cien{fNudoZeZ(1, 1, 0, 0, "A"), fNudoZeZ(3, 1, 50, 0, "B")};
    for (int k = 0; k < 100; ++k) cien.push_back(fVacio(5));
    cien.back().color = 0x123456;
    std::vector<RegistroZeZ> conexiones{fNudoZeZ(1, 1, 0, 0, "A")}, otras{fNudoZeZ(1, 1, 0, 0, "A")};
    for (int k = 0; k < 10; ++k) conexiones.push_back(fVacio(6)), otras.push_back(fVacio(5));
    conexiones.push_back(fNudoZeZ(2, 2, 9, 9, "E"));
    otras.push_back(fNudoZeZ(2, 2, 9, 9, "E"));
    const std::vector<Caso> casos{
        {"a run of 100 empty names stops a re2", FormatoZeZ::RE2, cien, 150, 102, 2},
        {"empty connections do not stop a red", FormatoZeZ::RED, conexiones, std::nullopt, 12, 12},
        {"ten other empty records stop a red", FormatoZeZ::RED, otras, std::nullopt, 11, 1},
        {"an empty type-11 record is named", FormatoZeZ::RE2, {fVacio(11), fNudoZeZ(1, 1, 0, 0, "A")}, std::nullopt, 2, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        pReiniciarCaso();
        ASSERT_TRUE(fLeer(c.formato, c.registros, c.cuenta));
        EXPECT_EQ(gCantElemZeZ, c.leidos);
        EXPECT_EQ(gCantConNombreZeZ, c.conNombre);
        EXPECT_EQ(gModoMesesEco.ultimo(), c.leidos);
    }
    pReiniciarCaso();
    ASSERT_TRUE(fLeer(FormatoZeZ::RE2, cien, 150));
    EXPECT_EQ(gColorElemZeZ[102], 0x123456);
}

TEST_F(EsquemaExterno, NudosLlanosYNombres) {
    // 999 after plain nodes numbered up to 12: it becomes 13.
    pModelo(12);
    std::vector<RegistroZeZ> r;
    for (std::int16_t j = 1; j <= 12; ++j) r.push_back(fNudoZeZ(1, j, 0, 0, "N" + std::to_string(j)));
    r.push_back(fNudoZeZ(1, 999, 0, 0, "Final"));
    ASSERT_TRUE(fLeer(FormatoZeZ::RE2, r));
    EXPECT_EQ(gNroNudo999, 13);
    EXPECT_EQ(gNombresNudosModelo[13], "Final");
    EXPECT_TRUE(fMostro("nudo final= 999; atención !"));

    // Two plain nodes numbered 0 follow the model's nodes, in file order.
    pReiniciarCaso();
    pModelo(4);
    ASSERT_TRUE(fLeer(FormatoZeZ::RE2, {fNudoZeZ(1, 0, 0, 0, "F1"), fNudoZeZ(1, 1, 0, 0, "N1"), fNudoZeZ(1, 0, 0, 0, "F2")}));
    EXPECT_EQ(gNumNudosFinales, 2);
    EXPECT_EQ(gNombresNudosModelo[5], "F1");
    EXPECT_EQ(gNombresNudosModelo[6], "F2");
    EXPECT_EQ(gNombresNudos[1], "N1");

    // The element-name list: DOS ó becomes ó, DOS ñ stays; a full field stays whole;
    // a red lists no plain nodes.
    pReiniciarCaso();
    const std::string lleno(30, 'x');
    ASSERT_TRUE(fLeer(FormatoZeZ::RE2, {fNudoZeZ(4, 1, 0, 0, "Riego Le\xA2n"), fNudoZeZ(4, 2, 0, 0, "Ca\xA4o"),
                                        fNudoZeZ(1, 1, 0, 0, lleno)}));
    EXPECT_EQ(gNombresElemZeZ[1], "Riego León");
    EXPECT_EQ(gNombresElemZeZ[2], "Ca¤o");
    EXPECT_EQ(gNombresElemZeZ[3], lleno);
    EXPECT_EQ(gClaseElemZeZ[3], 1);
    pReiniciarCaso();
    pModelo(1);
    ASSERT_TRUE(fLeer(FormatoZeZ::RED, {fNudoZeZ(1, 1, 0, 0, "N1"), fNudoZeZ(4, 1, 0, 0, "Riego")}));
    EXPECT_EQ(gNombresElemZeZ[1], "Riego");
    EXPECT_EQ(gNombresElemZeZ[2], "");
    EXPECT_EQ(gNumNudos, 1);
}

TEST_F(EsquemaExterno, ArchivosDanadosSeRechazan) {
    struct Caso {
        const char* que;
        std::string bytes;
        FormatoZeZ formato;
    };
    const std::vector<RegistroZeZ> uno{fNudoZeZ(1, 1, 0, 0, "A")};
    const std::vector<Caso> casos{
        {"truncated header", std::string("ZeZ1\0\0", 6), FormatoZeZ::RE2},
        {"count 0", fBytesZeZ(FormatoZeZ::RE2, uno, 0), FormatoZeZ::RE2},
        {"count -1", fBytesZeZ(FormatoZeZ::RED, uno, -1), FormatoZeZ::RED},
        {"count 40000", fBytesZeZ(FormatoZeZ::RE2, uno, 40000), FormatoZeZ::RE2},
        {"plain node beyond the name table", fBytesZeZ(FormatoZeZ::RE2, {fNudoZeZ(1, 300, 0, 0, "A")}), FormatoZeZ::RE2},
        {"negative plain node", fBytesZeZ(FormatoZeZ::RED, {fNudoZeZ(1, -4, 0, 0, "A")}), FormatoZeZ::RED},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        pReiniciarCaso();
        interaccion.mostrados.clear();
        EXPECT_FALSE(fLeerEsquemaZeZ(c.bytes, c.formato, "/casos/roto.re2"));
        EXPECT_TRUE(fMostro("/casos/roto.re2"));
        EXPECT_EQ(gCantElemZeZ, 0);
        EXPECT_EQ(gCantConNombreZeZ, 0);
    }
    // A missing file: text 1557 with the path.
    gArchRED = carpetaTexto() + "no.red";
    EXPECT_FALSE(pLeerArchRED());
    EXPECT_TRUE(fMostro(fTexto(1557) + gArchRED));
}

TEST_F(EsquemaExterno, NudosYLineasDibujados) {
    // Network records numbered 3, 1, 2 in file order; a demand of colour 255; a
    // conduit 1 -> 2 and one from 3 to a final node.
    pModelo(3, {{1, 2}, {3, 0}});
    std::vector<RegistroZeZ> r{fNudoZeZ(1, 3, 300, 0, "N3"), fNudoZeZ(1, 1, 100, 0, "N1"),
                               fNudoZeZ(2, 2, 200, 0, "N2"), fNudoZeZ(4, 1, 500, 500, "Riego"),
                               fNudoZeZ(1, 0, 900, 100, "Lejos"), fNudoZeZ(1, 0, 400, 100, "Cerca")};
    r[3].color = 255;
    r.push_back(fLineaZeZ(5, 1, "C1"));
    RegistroZeZ c2 = fLineaZeZ(5, 2, "C2");
    c2.puntos[6] = 410;
    c2.puntos[7] = 100;
    r.push_back(c2);
    gNumUsos = 1;
    gUsos.redim(1);
    ASSERT_TRUE(fLeer(FormatoZeZ::RE2, r));
    ASSERT_TRUE(pPasarRE2aNudosYlineas());
    EXPECT_EQ(gNumNudosDibujo, 6);
    // The first drawn network node stands for model node 1, and so on.
    for (long p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(gNudoDibujoDeModelo[p], p);
        EXPECT_DOUBLE_EQ(gCoordNudos(1, p), 20.0 * static_cast<double>(p));
        EXPECT_DOUBLE_EQ(gCoordNudos(2, p), 300.0);
        EXPECT_EQ(gNroNudoEnClase[p], p);
        EXPECT_EQ(gEtiqNudoTexto[p], "N" + std::to_string(p));  // labels follow
    }
    EXPECT_EQ(gTipoNudoRed(0, 2), 2);
    EXPECT_EQ(gClaseNudo[4], 5);
    EXPECT_EQ(gColorNudo[4], 255);
    EXPECT_EQ(gColorNudo[1], -1);
    EXPECT_DOUBLE_EQ(gCoordNudos(2, 4), 400.0);
    EXPECT_EQ(gTipoNudoRed(0, 4), 4);
    EXPECT_EQ(gNroNudoEnClase[5], 4);  // a final node numbered after the model's nodes
    ASSERT_EQ(gNumLineasDibujo, 2);
    EXPECT_DOUBLE_EQ(gPuntosLineas(1, 1), 20.0);
    EXPECT_DOUBLE_EQ(gPuntosLineas(11, 1), 40.0);
    // The end 0 goes to the nearest final node ("Cerca").
    EXPECT_DOUBLE_EQ(gPuntosLineas(11, 2), 80.0);
    EXPECT_EQ(gNroLineaEnClase[2], 2);
    EXPECT_EQ(gCantNumerosLinea, 0);
}

TEST_F(EsquemaExterno, FinalesDeUnRed) {
    // Three final nodes numbered like the last model node (5) among seven network nodes.
    pModelo(5);
    std::vector<RegistroZeZ> r;
    for (std::int16_t j = 1; j <= 4; ++j) r.push_back(fNudoZeZ(1, j, static_cast<std::int16_t>(100 * j), 0, "N"));
    for (int k = 0; k < 3; ++k)
        r.push_back(fNudoZeZ(1, 5, static_cast<std::int16_t>(1000 + 100 * k), 0, "F" + std::to_string(k + 1)));
    ASSERT_TRUE(fLeer(FormatoZeZ::RED, r));
    ASSERT_TRUE(pPasarREDaNudosYlineas());
    // Each keeps its own number, so that the saved case opens again, and its own name.
    for (long d = 5; d <= 7; ++d) {
        EXPECT_EQ(gNroNudoEnClase[d], d);
        EXPECT_EQ(gTipoNudoRed(0, d), 4);
        EXPECT_EQ(gNudoDibujoDeModelo[d], d);
        EXPECT_EQ(gNombresNudosModelo[d], "F" + std::to_string(d - 4));
    }
    EXPECT_DOUBLE_EQ(gCoordNudos(1, 7), 240.0);

    // A conduit's end without a node goes to the final node nearest to the line's
    // last inner point; its start does not.
    struct Conducto {
        std::int16_t desde, hasta;
        bool importa;
    };
    for (const Conducto& k : {Conducto{1, 0, true}, Conducto{0, 1, false}}) {
        SCOPED_TRACE(std::to_string(k.desde) + " -> " + std::to_string(k.hasta));
        pReiniciarCaso();
        pModelo(3, {{k.desde, k.hasta}});
        interaccion.mostrados.clear();
        RegistroZeZ conducto = fLineaZeZ(5, 1, "C");
        for (std::size_t p = 0; p < 8; p += 2) conducto.puntos[p] = 300;
        ASSERT_TRUE(fLeer(FormatoZeZ::RED, {fNudoZeZ(1, 1, 100, 0, "N1"), fNudoZeZ(1, 2, 200, 0, "N2"),
                                            fNudoZeZ(1, 3, 300, 0, "F"), conducto}));
        EXPECT_EQ(pPasarREDaNudosYlineas(), k.importa);
        EXPECT_EQ(fMostro("nudo 0 !!"), !k.importa);
        if (k.importa) {
            EXPECT_DOUBLE_EQ(gPuntosLineas(11, 1), 60.0);
        }
    }

    // Network records numbered 2, 1 in file order: the labels follow the nodes.
    pReiniciarCaso();
    pModelo(3);
    ASSERT_TRUE(fLeer(FormatoZeZ::RED, {fNudoZeZ(1, 2, 200, 0, "Dos"), fNudoZeZ(1, 1, 100, 0, "Uno"),
                                        fNudoZeZ(1, 3, 300, 0, "Fin")}));
    ASSERT_TRUE(pPasarREDaNudosYlineas());
    EXPECT_DOUBLE_EQ(gCoordNudos(1, 1), 20.0);
    EXPECT_EQ(gEtiqNudoTexto[1], "Uno");
    EXPECT_EQ(gEtiqNudoTexto[2], "Dos");
    EXPECT_DOUBLE_EQ(gEtiqNudoPos(1, 1), 23.0);
}

// The optimisation demonstration case drawn by the outside suite with a second final
// node: imported, saved as the program's own scheme, it opens again and saves the
// same bytes.
TEST_F(EsquemaExterno, UnRedConDosNudosFinalesSeAbreDeNuevo) {
    const std::string a = carpetaTexto() + "a/", b = carpetaTexto() + "b/", c = carpetaTexto() + "c/";
    for (const auto& d : {a, b, c}) std::filesystem::create_directories(d);
    pConstruirCasoOptimizacion(a);
    std::vector<RegistroZeZ> r = prueba::fRegistrosDelDibujo(FormatoZeZ::RED);
    const auto final =
        std::find_if(r.begin(), r.end(), [](const RegistroZeZ& e) { return e.tipo == 1 && e.numero == gNumNudosModelo; });
    ASSERT_NE(final, r.end());
    RegistroZeZ otro = *final;
    otro.x1 = otro.x2 = static_cast<std::int16_t>(otro.x1 + 400);
    otro.nombre = "Salida Este";
    r.push_back(otro);
    pReiniciarTablasDibujo();
    gArchRED = a + "Caso.red";
    ASSERT_TRUE(fEscribirBytes(gArchRED, fBytesZeZ(FormatoZeZ::RED, r)));
    gTipoEsquema = "red";
    gEsquemaPropio = "NO";
    ASSERT_TRUE(pLeerArchRED());
    ASSERT_TRUE(pPasarREDaNudosYlineas());
    pArmarMzInciLineas();
    gTipoEsquema = "rho";
    gEsquemaPropio = "SI";
    ASSERT_TRUE(fEscribirArchivosCasoComo(b + "Caso.rho"));
    std::string primero, segundo;
    ASSERT_TRUE(fLeerBytes(b + "Caso.rho", primero));
    // Each final node's row carries its own name.
    EXPECT_NE(primero.find("\tDesembocadura\t"), std::string::npos);
    EXPECT_NE(primero.find("\tSalida Este\t"), std::string::npos);
    pReiniciarCaso();
    interaccion.mostrados.clear();
    ASSERT_TRUE(fAbrirCaso(b + "Caso.rho")) << (interaccion.mostrados.empty() ? "" : interaccion.mostrados.back().texto);
    ASSERT_TRUE(fEscribirArchivosCasoComo(c + "Caso.rho"));
    ASSERT_TRUE(fLeerBytes(c + "Caso.rho", segundo));
    EXPECT_EQ(segundo, primero);
}

TEST_F(EsquemaExterno, TomasConexionesYEtiquetas) {
    // A demand with an intake whose name holds code 130, a return connected to node 1,
    // an unnamed node, three hidden names.
    pModelo(2);
    gNumUsos = 1;
    gUsos.redim(1);
    gUsos[1].numTomas = 2;
    gUsos[1].tomas[1].nombre = "Otra";
    gUsos[1].tomas[1].nudoToma = 1;
    gUsos[1].tomas[2].nombre = "Toma \xE2\x80\x9A";  // "Toma ‚"
    gUsos[1].tomas[2].nudoToma = 2;
    gNumTomas = 2;
    gTomas.redim(2);
    for (long k = 1; k <= 2; ++k) gTomas[k].uso = 1, gTomas[k].posicionEnUso = static_cast<std::int16_t>(k);
    gNumRetornos = 1;
    gRetornos.redim(1);
    gRetornos[1].nudoEntrega = 1;
    gNumAportaciones = 7;  // the unnamed inflow's record among them
    gAportaciones.redim(7);
    std::vector<RegistroZeZ> r{fNudoZeZ(1, 1, 0, 0, "N1", false), fNudoZeZ(3, 7, 50, 50, ""),
                               fNudoZeZ(1, 2, 100, 0, "N2"),     fNudoZeZ(4, 1, 100, 100, "Riego", false),
                               fNudoZeZ(10, 1, 0, 100, "Ret")};
    r.push_back(fLineaZeZ(14, 0, "Otra", 0, 0, true));
    r.push_back(fLineaZeZ(14, 0, "Toma Norte", 0, 0, true));
    r.push_back(fLineaZeZ(11, 0, "", 4, 0, false));
    ASSERT_TRUE(fLeer(FormatoZeZ::RE2, r));
    ASSERT_TRUE(pPasarRE2aNudosYlineas()) << fUltimo();
    EXPECT_EQ(gUsos[1].tomas[2].nombre, "Toma N");
    EXPECT_EQ(gTomas[2].nombre, "Toma N");
    ASSERT_EQ(gNumLineasDibujo, 3);
    EXPECT_EQ(gClaseLinea[1], 10);
    EXPECT_EQ(gNroLineaEnClase[1], 1);
    EXPECT_EQ(gClaseLinea[2], 10);
    EXPECT_EQ(gNroLineaEnClase[2], 2);
    EXPECT_EQ(gClaseLinea[3], 6);
    EXPECT_EQ(gNroLineaEnClase[3], 1);
    EXPECT_EQ(gColorLinea[3], -1);
    // Labels stay with their nodes after the unnamed one.
    EXPECT_EQ(gEtiqNudoTexto[3], "N2");
    EXPECT_EQ(gEtiqNudoTexto[5], "Ret");
    EXPECT_EQ(gEtiqNudoVisible[2], 0);
    EXPECT_EQ(gEtiqNudoVisible[1], 0);
    EXPECT_NE(gEtiqNudoVisible[3], 0);
    EXPECT_DOUBLE_EQ(gEtiqNudoPos(1, 3), 23.0);
    EXPECT_EQ(gEtiqLineaTexto[2], "Toma N");
    EXPECT_EQ(gEtiqLineaVisible[3], 0);
    EXPECT_EQ(gCantNumerosLinea, 3);
    // A second import counts again from 0.
    gUsos[1].tomas[2].nombre = "Toma Norte";
    ASSERT_TRUE(pPasarRE2aNudosYlineas());
    EXPECT_EQ(gCantNumerosLinea, 3);
}

TEST_F(EsquemaExterno, ConversionesQueSeAbandonan) {
    struct Caso {
        const char* que;
        std::vector<RegistroZeZ> registros;
        const char* mensaje;
    };
    std::vector<RegistroZeZ> llenos;
    for (int k = 0; k < 511; ++k) llenos.push_back(fNudoZeZ(3, static_cast<std::int16_t>(k + 1), 0, 0, "A"));
    const std::vector<Caso> casos{
        {"a connection outside the records", {fNudoZeZ(1, 1, 0, 0, "N1"), fLineaZeZ(11, 0, "x", 0, 9)}, "fuera de los 2"},
        {"numbers not 1 to N", {fNudoZeZ(1, 1, 0, 0, "N1"), fNudoZeZ(1, 3, 0, 0, "N3")}, "no van de 1 a 2"},
        {"a conduit the case lacks", {fNudoZeZ(1, 1, 0, 0, "N1"), fLineaZeZ(5, 4, "x")}, "número 4"},
        {"an unmatched intake", {fNudoZeZ(1, 1, 0, 0, "N1"), fLineaZeZ(14, 0, "Nadie")},
         "toma de nombre: Nadie (registro 2 del esquema: ninguna toma del archivo de datos lleva ese nombre)"},
        {"an unmatched intake without a name", {fNudoZeZ(1, 1, 0, 0, "N1"), fLineaZeZ(14, 0, "")},
         "toma de nombre: (sin nombre) (registro 2 del esquema: ninguna toma del archivo de datos lleva ese nombre)"},
        // A plant numbered 0 takes its class's next number; the connection to it
        // takes the record's 0.
        {"a line numbered 0", {fNudoZeZ(1, 1, 0, 0, "N1"), fNudoZeZ(9, 0, 0, 0, "P"), fLineaZeZ(11, 0, "x", 0, 1)},
         "Línea de orden 0 (registro 3 del esquema: la conexión toma el número de su línea del registro 2, la "
         "central \"P\", y ese número es 0). No se importó nada."},
        {"a line numbered 0 from a reservoir",
         {fNudoZeZ(2, 1, 0, 0, "N1"), fNudoZeZ(9, 0, 0, 0, "P"), fLineaZeZ(11, 0, "x", 0, 1)},
         "(registro 3 del esquema: la conexión toma el número de su línea del registro 2, la central \"P\""},
        {"an end at node 0", {fNudoZeZ(1, 1, 0, 0, "N1"), fLineaZeZ(5, 1, "x")}, "nudo 0 !!"},
        {"fewer network nodes than the model", {fNudoZeZ(1, 1, 0, 0, "N1"), fNudoZeZ(3, 1, 0, 0, "A")},
         "1 nudos de la red y el caso 2 nudos del modelo"},
        {"the 511th node", llenos, "Se alcanzó el máximo de nudos."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        pReiniciarCaso();
        pModelo(2, {{1, 2}});
        // The elements the node records name.
        gNumCentrales = 1;
        gCentrales.redim(1);
        gNumAportaciones = 511;
        gAportaciones.redim(511);
        gArchRE2 = "/casos/Cuenca.re2";
        gArchFisico = "/casos/Cuenca.fis";
        interaccion.mostrados.clear();
        ASSERT_TRUE(fLeer(FormatoZeZ::RE2, c.registros));
        EXPECT_FALSE(pPasarRE2aNudosYlineas());
        EXPECT_TRUE(fMostro(c.mensaje));
        // The refusal names the scheme and the data file that disagree.
        ASSERT_FALSE(interaccion.mostrados.empty());
        EXPECT_EQ(interaccion.mostrados.back().texto.rfind(
                      "El esquema /casos/Cuenca.re2 no concuerda con el archivo de datos /casos/Cuenca.fis:\n", 0),
                  0u)
            << interaccion.mostrados.back().texto;
        EXPECT_EQ(gNumNudosDibujo, 0);
        EXPECT_EQ(gNumLineasDibujo, 0);
    }
    // 510 nodes fit (inflows the case has).
    pReiniciarCaso();
    gNumAportaciones = 510;
    gAportaciones.redim(510);
    llenos.pop_back();
    ASSERT_TRUE(fLeer(FormatoZeZ::RE2, llenos));
    EXPECT_TRUE(pPasarRE2aNudosYlineas());
    EXPECT_EQ(gNumNudosDibujo, 510);
}

// The conversion's refusals speak the planner's language, every word of them, and
// are shown as every other refusal of the import (title "Problema", exclamation).
TEST_F(EsquemaExterno, LasNegativasDeLaConversionEnElIdiomaDelPlanificador) {
    struct Caso {
        const char* que;
        std::vector<RegistroZeZ> registros;
        int texto;  // the refusal's first words
    };
    const std::vector<Caso> casos{
        {"an unmatched intake", {fNudoZeZ(1, 1, 0, 0, "N1"), fLineaZeZ(14, 0, "Nadie")}, 3532},
        // Refused, the program going on: no word of its stopping.
        {"a line numbered 0", {fNudoZeZ(1, 1, 0, 0, "N1"), fNudoZeZ(9, 0, 0, 0, "P"), fLineaZeZ(11, 0, "x", 0, 1)}, 3531},
        {"an end at node 0", {fNudoZeZ(1, 1, 0, 0, "N1"), fLineaZeZ(5, 1, "x")}, 3535},
    };
    for (const Caso& c : casos)
        for (const std::int16_t idioma : {1, 2, 3}) {
            SCOPED_TRACE(std::string(c.que) + ", language " + std::to_string(idioma));
            pReiniciarCaso();
            pModelo(2, {{1, 2}});
            gNumCentrales = 1;
            gCentrales.redim(1);
            gArchRE2 = "/casos/Cuenca.re2";
            gArchFisico = "/casos/Cuenca.fis";
            interaccion.mostrados.clear();
            ASSERT_TRUE(fLeer(FormatoZeZ::RE2, c.registros));
            gIdioma = idioma;
            const bool convertido = pPasarRE2aNudosYlineas();
            // The words before the record's place, and those after it (what happens).
            const std::string entero = fTexto(c.texto), texto = entero.substr(0, entero.find("%1"));
            const std::string despues = texto == entero ? std::string() : entero.substr(texto.size() + 2);
            const std::string marco = fMensajeEsquemaYDatos(FormatoZeZ::RE2, texto);
            const std::string titulo = fTexto(1350);
            gIdioma = 1;
            EXPECT_FALSE(convertido);
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            const auto& m = interaccion.mostrados[0];
            EXPECT_EQ(m.texto.rfind(marco, 0), 0u) << m.texto;
            EXPECT_TRUE(m.texto.ends_with(despues)) << m.texto;
            if (idioma != 1) {
                const std::string espanol = fTexto(c.texto);
                EXPECT_EQ(m.texto.find(espanol.substr(0, espanol.find("%1"))), std::string::npos) << m.texto;
            }
            EXPECT_EQ(m.icono, Icono::Exclamacion);
            EXPECT_EQ(m.titulo, titulo);
            // The order is the figure 0, not the letter.
            if (c.texto == 3531 && idioma == 1) {
                EXPECT_NE(m.texto.find("Línea de orden 0 ("), std::string::npos) << m.texto;
            }
        }
}

// Two node records that carry one number in their class would save one element
// twice: the scheme itself is damaged, and its file and both records are named. A
// "*.red" network node beyond the model's nodes disagrees with the case's data.
TEST_F(EsquemaExterno, NumerosRepetidosSeRechazan) {
    struct Caso {
        const char* que;
        FormatoZeZ formato;
        std::vector<RegistroZeZ> registros;
        const char* mensaje;
    };
    const RegistroZeZ n1 = fNudoZeZ(1, 1, 0, 0, "N1"), n2 = fNudoZeZ(2, 2, 100, 0, "N2");
    const std::vector<Caso> casos{
        {"two inflows numbered 1 (re2)", FormatoZeZ::RE2,
         {n1, n2, fNudoZeZ(3, 1, 0, 50, "Cabecera"), fNudoZeZ(3, 1, 50, 50, "Arroyo")},
         "(registro 4, la aportación \"Arroyo\": su número, 1, es también el del registro 3, la aportación "
         "\"Cabecera\""},
        {"two inflows numbered 1 (red)", FormatoZeZ::RED,
         {n1, n2, fNudoZeZ(3, 1, 0, 50, "Cabecera"), fNudoZeZ(3, 1, 50, 50, "Arroyo")},
         "(registro 4, la aportación \"Arroyo\": su número, 1, es también el del registro 3"},
        {"an unnumbered demand takes the number of the next one", FormatoZeZ::RE2,
         {n1, n2, fNudoZeZ(4, 0, 0, 50, ""), fNudoZeZ(4, 1, 50, 50, "Riego")},
         "(registro 4, la demanda \"Riego\": su número, 1, es también el del registro 3, la demanda sin nombre"},
        {"a plain node and a reservoir numbered 2 (re2)", FormatoZeZ::RE2, {n1, n2, fNudoZeZ(1, 2, 0, 50, "Otro")},
         "(registro 3, el nudo \"Otro\": su número, 2, es también el del registro 2, el embalse \"N2\""},
        {"two network nodes numbered 1 (red)", FormatoZeZ::RED, {n1, fNudoZeZ(1, 1, 0, 50, "Otro"), n2},
         "(registro 2, el nudo \"Otro\": su número, 1, es también el del registro 1"},
        // Only the final node of a red is numbered like the model's last node; one
        // beyond it stands for no node of the case's data.
        // Two conduit records of one number would save the ends of one conduit twice.
        {"two conduit records numbered 1 (red)", FormatoZeZ::RED,
         {n1, n2, fNudoZeZ(1, 3, 200, 0, "Fin"), fLineaZeZ(5, 1, "Canal"), fLineaZeZ(5, 1, "Canal")},
         "(registro 5: dibuja la conducción 1 de tipo 1, que ya dibuja el registro 4; cada elemento se dibuja una vez)"},
        {"two conduit records numbered 2 (re2)", FormatoZeZ::RE2,
         {n1, n2, fNudoZeZ(1, 3, 200, 0, "N3"), fLineaZeZ(5, 2, "Canal"), fLineaZeZ(5, 2, "Canal")},
         "(registro 5: dibuja la conducción 2 de tipo 1, que ya dibuja el registro 4"},
        // A connection joins two nodes: one from or to another record is damage.
        {"a connection that starts at a conduit (red)", FormatoZeZ::RED,
         {n1, n2, fNudoZeZ(1, 3, 200, 0, "Fin"), fLineaZeZ(5, 1, "Canal"), fLineaZeZ(6, 0, "", 3, 1)},
         "(registro 5: la conexión empieza en el registro 4, de tipo 5, que no es un nudo)"},
        {"a connection that ends at a connection (red)", FormatoZeZ::RED,
         {n1, n2, fNudoZeZ(1, 3, 200, 0, "Fin"), fLineaZeZ(6, 0, "", 0, 4), fLineaZeZ(6, 0, "", 0, 3)},
         "(registro 4: la conexión termina en el registro 5, de tipo 6, que no es un nudo)"},
        {"a network node beyond the final node (red)", FormatoZeZ::RED,
         {n1, n2, fNudoZeZ(1, 4, 0, 50, "Otro"), fNudoZeZ(1, 9, 0, 90, "Otro")},
         "El nudo número 4 (registro 3 del esquema) pasa del último nudo del modelo, 3, que es el nudo final."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        pReiniciarCaso();
        pModelo(3, {{1, 2}, {2, 3}});
        // The elements the node records name.
        gNumAportaciones = 1;
        gAportaciones.redim(1);
        gNumUsos = 1;
        gUsos.redim(1);
        const bool re2 = c.formato == FormatoZeZ::RE2;
        (re2 ? gArchRE2 : gArchRED) = re2 ? "/casos/Cuenca.re2" : "/casos/Cuenca.red";
        interaccion.mostrados.clear();
        ASSERT_TRUE(fLeer(c.formato, c.registros));
        EXPECT_FALSE(re2 ? pPasarRE2aNudosYlineas() : pPasarREDaNudosYlineas());
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        const std::string& texto = interaccion.mostrados.back().texto;
        const std::string esquema = re2 ? gArchRE2 : gArchRED;
        const bool conDatos = texto.find("pasa del último nudo") != std::string::npos;
        EXPECT_EQ(texto.rfind(conDatos ? "El esquema " + esquema + " no concuerda con el archivo de datos "
                                       : "El archivo " + esquema + " no es un esquema válido ",
                              0),
                  0u)
            << texto;
        EXPECT_NE(texto.find(c.mensaje), std::string::npos) << texto;
        EXPECT_EQ(gNumNudosDibujo, 0);
        EXPECT_EQ(gNumLineasDibujo, 0);
    }
}

// The demonstration case drawn by the outside suite: imported beside its control and
// physical data files, it draws the same scheme, and saved as the program's own
// scheme it reopens identical.
TEST_F(EsquemaExterno, ImportarElCasoDeDemostracion) {
    const std::string c = carpetaTexto();
    ASSERT_TRUE(fGuardarCasoDemostracion(c));
    pReiniciarCaso();
    ASSERT_TRUE(fAbrirCaso(c + "Cuenca.rhs"));
    const TablasDibujo original = gTablasDibujo;
    ASSERT_TRUE(fEscribirBytes(c + "Cuenca.re2", fBytesZeZ(FormatoZeZ::RE2, prueba::fRegistrosDelDibujo(FormatoZeZ::RE2))));
    pReiniciarCaso();
    interaccion.mostrados.clear();
    pPrepararImportacion(c + "Cuenca.re2");
    ASSERT_TRUE(pImportarATsim());
    ASSERT_EQ(gNumNudosDibujo, original.gNumNudosDibujo);
    ASSERT_EQ(gNumLineasDibujo, original.gNumLineasDibujo);
    for (long d = 1; d <= gNumNudosDibujo; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(gClaseNudo[d], original.gClaseNudo[d]);
        EXPECT_NEAR(gCoordNudos(1, d), original.gCoordNudos(1, d), 0.1);
        EXPECT_NEAR(gCoordNudos(2, d), original.gCoordNudos(2, d), 0.1);
        EXPECT_EQ(gEtiqNudoTexto[d], original.gEtiqNudoTexto[d]);
    }
    for (long l = 1; l <= gNumLineasDibujo; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(gClaseLinea[l], original.gClaseLinea[l]);
        EXPECT_EQ(gMzInciLineasDibujo(1, l), original.gMzInciLineasDibujo(1, l));
        EXPECT_EQ(gMzInciLineasDibujo(2, l), original.gMzInciLineasDibujo(2, l));
    }
    // Saved as an own scheme, it reopens with the same drawing.
    gTipoEsquema = "rhs";
    gEsquemaPropio = "SI";
    ASSERT_TRUE(fEscribirArchivosCasoComo(c + "Importado.rhs"));
    const TablasDibujo guardado = gTablasDibujo;
    const std::string bytes = [&] {
        std::string b;
        fLeerBytes(c + "Importado.rhs", b);
        return b;
    }();
    pReiniciarCaso();
    ASSERT_TRUE(fAbrirCaso(c + "Importado.rhs"));
    EXPECT_EQ(gNumNudosDibujo, guardado.gNumNudosDibujo);
    EXPECT_EQ(gNumLineasDibujo, guardado.gNumLineasDibujo);
    ASSERT_TRUE(fEscribirArchivosCaso());
    std::string otra;
    fLeerBytes(c + "Importado.rhs", otra);
    EXPECT_EQ(otra, bytes);
}

// The outside suite may write the records of one scheme in any order: the import
// gives the case the model data of its data file all the same, and the save writes
// them unchanged (the plant's discharge node, each demand's intakes in their order).
TEST_F(EsquemaExterno, ElOrdenDeLosRegistrosNoCambiaLosDatos) {
    for (const FormatoZeZ f : {FormatoZeZ::RE2, FormatoZeZ::RED}) {
        const bool re2 = f == FormatoZeZ::RE2;
        SCOPED_TRACE(re2 ? "re2" : "red");
        const std::string c = carpetaTexto() + (re2 ? "sim/" : "opti/");
        const std::vector<RegistroZeZ> r = fCaso(f, c);
        const std::string original = fDatosModelo(c + (re2 ? "Cuenca.rhs" : "Cuenca.rho"));
        if (re2) {
            ASSERT_NE(original.find("\r\n2 3 0.000 35.000 4 0\r\n"), std::string::npos);
        }
        std::vector<std::size_t> alReves(r.size());
        for (std::size_t k = 0; k < r.size(); ++k) alReves[k] = r.size() - 1 - k;
        std::vector<std::size_t> igual(r.size());
        for (std::size_t k = 0; k < r.size(); ++k) igual[k] = k;
        const std::int16_t conexion = re2 ? 11 : 6;
        struct Caso {
            const char* que;
            std::vector<RegistroZeZ> registros;
        };
        std::vector<Caso> casos{
            {"the file's order", fEnOrden(r, igual, !re2)},
            {"the connections in reverse order", fEnOrden(r, fTipoAlReves(r, conexion), !re2)},
            {"the conduits in reverse order", fEnOrden(r, fTipoAlReves(r, 5), !re2)},
            {"every record in reverse order", fEnOrden(r, alReves, !re2)},
            {"the demands in reverse order", fEnOrden(r, fTipoAlReves(r, 4), !re2)},
        };
        if (!re2) {
            // A connection from a demand to a return draws no line.
            std::vector<RegistroZeZ> conDemanda = r;
            conDemanda.push_back(fLineaZeZ(6, 0, "", static_cast<std::int16_t>(fDeTipo(r, 4).at(0)),
                                           static_cast<std::int16_t>(fDeTipo(r, 7).at(0))));
            casos.push_back({"with a connection from a demand to a return", conDemanda});
        }
        if (re2) {
            casos.push_back({"the intakes in reverse order", fEnOrden(r, fTipoAlReves(r, 14), false)});
            // Without the plant's connection to its discharge node (the last record),
            // the save keeps the node the data file gives.
            std::vector<RegistroZeZ> sinDescarga = r;
            const auto descarga = std::find_if(sinDescarga.begin(), sinDescarga.end(), [&](const RegistroZeZ& e) {
                return e.tipo == 11 && r[static_cast<std::size_t>(e.x1)].tipo == 9;
            });
            ASSERT_NE(descarga, sinDescarga.end());
            std::rotate(descarga, descarga + 1, sinDescarga.end());
            sinDescarga.pop_back();
            casos.push_back({"without the plant's discharge connection", sinDescarga});
        }
        long k = 0;
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.que);
            const auto datos = fImportarYGuardar(f, c, caso.registros, c + std::to_string(++k) + "/");
            ASSERT_TRUE(datos) << fUltimo();
            EXPECT_EQ(*datos, original);
        }
    }
}

// A scheme whose records say other than the case's data file, or that draws one
// element twice, is refused with the files and the records; nothing is drawn.
TEST_F(EsquemaExterno, EsquemasQueContradicenLosDatosSeRechazan) {
    const std::string c = carpetaTexto();
    const std::vector<RegistroZeZ> r = fCaso(FormatoZeZ::RE2, c);
    auto posicion = [&](std::int16_t tipo, const std::string& nombre) {
        const auto p = std::find_if(r.begin(), r.end(), [&](const RegistroZeZ& e) {
            return e.tipo == tipo && fNombreZeZ(e.nombre) == nombre;
        });
        EXPECT_NE(p, r.end()) << nombre;
        return static_cast<std::size_t>(p - r.begin());
    };
    const std::size_t central = posicion(9, "Central El Salto"), riego = posicion(4, "Regadío Vega Alta");
    const std::size_t confluencia = posicion(1, "Confluencia"), azud = posicion(14, "Toma Azud");
    std::vector<RegistroZeZ> cambiados = r, otraToma = r, sinToma = r, dosVeces = r, otroNudo = r;
    std::swap(cambiados[central], cambiados[riego]);
    otraToma[azud].nombre = "Toma Canal Alto";
    sinToma.erase(sinToma.begin() + static_cast<std::ptrdiff_t>(azud));
    const auto toma = std::find_if(otroNudo.begin(), otroNudo.end(), [&](const RegistroZeZ& e) {
        return e.tipo == 11 && static_cast<std::size_t>(e.y1) == central;
    });
    ASSERT_NE(toma, otroNudo.end());
    toma->x1 = static_cast<std::int16_t>(confluencia);
    dosVeces.push_back(*toma);
    struct Caso {
        const char* que;
        std::vector<RegistroZeZ> registros;
        const char* mensaje;
    };
    const std::vector<Caso> casos{
        {"the plant and a demand swapped", cambiados, "Un final de conducción se asigna al nudo 0 !! (registro "},
        {"an intake record named like another intake", otraToma, "dibuja la toma 1, que ya dibuja el registro"},
        {"an intake record deleted", sinToma, "La toma \"Toma Azud\" de la demanda 1 no está en el esquema"},
        {"the plant's intake from another node", otroNudo,
         "La toma de la central 1 es el nudo 3 en el esquema (registro"},
        {"a connection twice", dosVeces, "que ya dibuja el registro"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        EXPECT_FALSE(fImportarYGuardar(FormatoZeZ::RE2, c, caso.registros, c + "no/"));
        const std::string texto = fUltimo();
        EXPECT_TRUE(texto.rfind("El esquema " + c + "Cuenca.re2 no concuerda con el archivo de datos " + c +
                                    "Cuenca.rhs:\n",
                                0) == 0 ||
                    texto.rfind("El archivo " + c + "Cuenca.re2 no es un esquema válido (registro ", 0) == 0)
            << texto;
        EXPECT_NE(texto.find(caso.mensaje), std::string::npos) << texto;
        EXPECT_EQ(gNumLineasDibujo, 0);
        EXPECT_FALSE(std::filesystem::exists(c + "no/Cuenca.rhs"));
    }
}

// Damaged copies of both demonstration schemes, a record deleted, doubled or
// exchanged with the next at every position: each import is refused with a message,
// or saves the case's model data unchanged.
TEST_F(EsquemaExterno, EsquemasDanadosNoCambianLosDatos) {
    for (const FormatoZeZ f : {FormatoZeZ::RE2, FormatoZeZ::RED}) {
        const bool re2 = f == FormatoZeZ::RE2;
        const std::string c = carpetaTexto() + (re2 ? "sim/" : "opti/");
        const std::vector<RegistroZeZ> r = fCaso(f, c);
        const std::string original = fDatosModelo(c + (re2 ? "Cuenca.rhs" : "Cuenca.rho"));
        long refusados = 0, k = 0;
        for (std::size_t p = 0; p < r.size(); ++p) {
            std::vector<RegistroZeZ> sin = r, doble = r, cambiado = r;
            sin.erase(sin.begin() + static_cast<std::ptrdiff_t>(p));
            doble.insert(doble.begin() + static_cast<std::ptrdiff_t>(p), r[p]);
            if (p + 1 < r.size()) std::swap(cambiado[p], cambiado[p + 1]);
            for (const auto& [que, danado] : {std::pair{"deleted", sin}, {"doubled", doble}, {"exchanged", cambiado}}) {
                SCOPED_TRACE(std::string(re2 ? "re2 " : "red ") + "record " + std::to_string(p + 1) + " " + que);
                const auto datos = fImportarYGuardar(f, c, danado, c + std::to_string(++k) + "/");
                if (datos) {
                    EXPECT_EQ(*datos, original);
                } else {
                    ++refusados;
                }
            }
        }
        EXPECT_GT(refusados, 0);
    }
}

// The design check after an import lists what it finds in its notice: no report is
// written yet, and the save writes one only when its own check finds something.
TEST_F(EsquemaExterno, ElAvisoDelControlTrasImportarNombraLoQueHalla) {
    const std::string c = carpetaTexto();
    pConstruirCasoDemostracion(c);
    gAportaciones[2].columnaArchivo = 9;  // beyond the series of "Apo.apo"
    gArchFisico = c + "Cuenca.rhs";
    ASSERT_TRUE(fEscribirArchivosCaso());
    const std::vector<RegistroZeZ> r = prueba::fRegistrosDelDibujo(FormatoZeZ::RE2);
    ASSERT_TRUE(fEscribirBytes(c + "Cuenca.re2", fBytesZeZ(FormatoZeZ::RE2, r)));
    pReiniciarCaso();
    interaccion.mostrados.clear();
    pPrepararImportacion(c + "Cuenca.re2");
    ASSERT_TRUE(pImportarATsim());
    ASSERT_TRUE(fMostro(fTexto(1820)));
    const std::string aviso = std::find_if(interaccion.mostrados.begin(), interaccion.mostrados.end(), [](const auto& m) {
                                  return m.texto.rfind(fTexto(1820), 0) == 0;
                              })->texto;
    EXPECT_NE(aviso.find(fTexto(1640 + kCtlAportacion) + " 2"), std::string::npos) << aviso;
    EXPECT_NE(aviso.find(fTexto(1821)), std::string::npos) << aviso;
    EXPECT_FALSE(fMostro(fTexto(1749)));
    EXPECT_FALSE(std::filesystem::exists(c + "ControlVelk.txt"));
}

// A sound "*.red" whose data leave the ends of the conduits to its two final nodes
// 0: each conduit reaches the final node nearest to it, and the save writes each its
// own node. The import's notice finds what the save's check finds: nothing here.
TEST_F(EsquemaExterno, ElControlTrasImportarVeLoQueGuarda) {
    const std::string c = carpetaTexto();
    const std::string doce = "0 0 0 0 0 0 0 0 0 0 0 0\r\n";
    auto conducto = [&](const std::string& nombre, const std::string& nudos) {
        return "'" + nombre + "'\r\n" + nudos + " 0\r\n" + doce + doce + "1 1 10\r\n";
    };
    ASSERT_TRUE(fEscribirBytes(c + "Datgen.opt", "'V 2.0'\r\n'T'\r\n'S'\r\n1 1 2000\r\n0 0 0 0\r\n"
                                                 "3 0 1 3 0 0\r\n1 1 1\r\n'Apo'\r\n1\r\n'Apo.apo'\r\n1.00\r\n" +
                                                     conducto("C1", "1 2") + conducto("C2", "1 0") +
                                                     conducto("C3", "2 0")));
    RegistroZeZ c2 = fLineaZeZ(5, 2, "C2"), c3 = fLineaZeZ(5, 3, "C3");
    c2.puntos[6] = 1000;
    c3.puntos[6] = 2000;
    ASSERT_TRUE(fEscribirBytes(c + "Cuenca.red",
                               fBytesZeZ(FormatoZeZ::RED, {fNudoZeZ(1, 1, 0, 0, "N1"), fNudoZeZ(1, 2, 500, 0, "N2"),
                                                           fNudoZeZ(1, 3, 1000, 0, "F1"), fNudoZeZ(1, 3, 2000, 0, "F2"),
                                                           fNudoZeZ(3, 1, 0, 500, "Apo"), fLineaZeZ(6, 0, "", 4, 0),
                                                           fLineaZeZ(5, 1, "C1"), c2, c3})));
    interaccion.mostrados.clear();
    pPrepararImportacion(c + "Cuenca.red");
    ASSERT_TRUE(pImportarATopti()) << fUltimo();
    EXPECT_FALSE(fMostro(fTexto(1820))) << fUltimo();
    EXPECT_EQ(gExito, 1);
    // The records stay as the data file gave them until the save.
    EXPECT_EQ(gCondu1[2].nudoFinal, 0);
    EXPECT_EQ(gNumNudosModelo, 3);
    std::filesystem::create_directories(c + "guardado");
    ASSERT_EQ(fGuardarCasoEn(c + "guardado/Cuenca.rho"), ResultadoGuardar::Guardado) << fUltimo();
    EXPECT_EQ(gCondu1[2].nudoFinal, 3);
    EXPECT_EQ(gCondu1[3].nudoFinal, 4);
    EXPECT_FALSE(std::filesystem::exists(c + "guardado/ControlVelk.txt"));
}

// The outside suite marks the final node of a type-1 conduit with 999, on the plain
// node of its scheme and in its physical data file: the import gives that node the
// number after the scheme's last named node and ends the conduit there, and the case
// saved opens again with the conduit on that node. Only a type-1 conduit carries the
// mark: another conduit ending at 999 is refused with the data file and its line,
// and a damaged scheme is named as such.
TEST_F(EsquemaExterno, LaMarcaDelNudoFinalDeLaSuiteExterna) {
    const std::string c = carpetaTexto();
    std::vector<RegistroZeZ> r = fCaso(FormatoZeZ::RE2, c);
    const std::string fisico = c + "Cuenca.rhs";
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(fisico, bytes));
    const auto fin = std::find_if(r.begin(), r.end(), [](const RegistroZeZ& e) { return e.tipo == 1 && e.numero == 0; });
    ASSERT_NE(fin, r.end());
    fin->numero = kNudoFinalExterno;
    const std::string nombreFinal = fNombreZeZ(fin->nombre);
    std::vector<RegistroZeZ> sinToma = r;
    sinToma.erase(std::find_if(sinToma.begin(), sinToma.end(),
                               [](const RegistroZeZ& e) { return e.tipo == 14 && fNombreZeZ(e.nombre) == "Toma Azud"; }));
    struct Caso {
        const char* que;
        const char* linea;  // the nodes line of a conduit of the data file, and the same with 999
        const char* marcada;
        std::vector<RegistroZeZ> registros;
        const char* mensaje;  // nothing when the import stands
    };
    const Caso casos[] = {
        {"the type-1 conduit to the final node", "\r\n4 0 2 0 0\r\n", "\r\n4 999 2 0 0\r\n", r, nullptr},
        {"a type-2 conduit", "\r\n2 3 1\r\n", "\r\n2 999 1\r\n", r,
         "línea 41 (conducción tipo 2 nro. 1): el nudo final 999 está fuera de los nudos del modelo (0 a 4)"},
        {"a scheme without an intake", "\r\n4 0 2 0 0\r\n", "\r\n4 999 2 0 0\r\n", sinToma,
         "La toma \"Toma Azud\" de la demanda 1 no está en el esquema"},
    };
    long k = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        std::string marcado = bytes;
        ASSERT_NE(marcado.find(caso.linea), std::string::npos);
        marcado.replace(marcado.find(caso.linea), std::string(caso.linea).size(), caso.marcada);
        ASSERT_TRUE(fEscribirBytes(fisico, marcado));
        const std::string destino = c + "importado" + std::to_string(++k) + "/";
        const auto datos = fImportarYGuardar(FormatoZeZ::RE2, c, caso.registros, destino);
        if (caso.mensaje == nullptr) {
            ASSERT_TRUE(datos) << fUltimo();
            EXPECT_TRUE(fMostro("nudo final= 999; atención !"));
            pReiniciarCaso();
            interaccion.pLimpiar();
            const ResultadoCaso abierto = fAbrirCaso(destino + "Cuenca.rhs");
            ASSERT_TRUE(abierto.exito) << abierto.mensaje << fUltimo();
            // Río Bajo ends on the node the scheme marked, numbered after the others.
            EXPECT_EQ(gCondu1[2].nudoFinal, gNumNudosModelo);
            long dibujada = 0;
            for (long l = 1; l <= gNumLineasDibujo; ++l)
                if (gClaseLinea[l] == 1 && gNroLineaEnClase[l] == 2) dibujada = l;
            ASSERT_NE(dibujada, 0);
            EXPECT_EQ(gEtiqNudoTexto[gMzInciLineasDibujo(2, dibujada)], nombreFinal);
        } else {
            EXPECT_FALSE(datos);
            EXPECT_NE(fUltimo().find(caso.mensaje), std::string::npos) << fUltimo();
            EXPECT_FALSE(fMostro("999 está fuera") && caso.registros.size() != r.size()) << fUltimo();
        }
    }
    ASSERT_TRUE(fEscribirBytes(fisico, bytes));
}

// A scheme is imported only into a case that opens again: each check the opening
// of the saved case makes against its drawing, or that its run makes, is run
// through both imports, from both sides. A reservoir's model node drawn as another
// kind of node is refused at the import with the scheme, the data file, the
// reservoir's line and the record that draws the node, as the opening would refuse
// the saved case; drawn as a reservoir it imports. A reservoir's evaporation column
// past the evaporation file's series (simulation only: an optimisation reservoir
// has its monthly evaporation) imports and opens, and the run's probe refuses it,
// imported and reopened alike. Two intakes of one name each keep their own line;
// an intake drawn twice is refused with the scheme and both records. A control
// file of nine lines imports as one of ten.
TEST_F(EsquemaExterno, LasComprobacionesDeLaAperturaPorAmbasImportaciones) {
    const std::string raiz = carpetaTexto();
    using Registros = std::vector<RegistroZeZ>;
    const auto cambiar = [](const std::string& ruta, const std::string& de, const std::string& a) {
        std::string b;
        ASSERT_TRUE(fLeerBytes(ruta, b));
        for (std::size_t p = b.find(de); p != std::string::npos; p = b.find(de, p + a.size())) b.replace(p, de.size(), a);
        ASSERT_TRUE(fEscribirBytes(ruta, b));
    };
    struct Caso {
        const char* que;
        FormatoZeZ formato;
        std::function<void(Registros&)> registros;  // the scheme's damage or variety
        std::function<void(const std::string&)> datos;  // the same in the case's files (its folder)
        std::vector<std::string> mensaje;  // what the refusal says; empty: it imports and reopens
        // The reservoir and column the run's probe of the evaporation file names, the
        // same after the import and after the reopening; empty: the probe takes it.
        std::string sonda;
    };
    const auto embalseComoNudo = [](Registros& r) {
        const std::size_t k = fDeTipo(r, 2).at(0);
        ASSERT_EQ(r[k].numero, 1);
        r[k].tipo = 1;
    };
    const auto tomaDosVeces = [](std::int16_t tipo) {
        return [tipo](Registros& r) { r.push_back(r.at(fDeTipo(r, tipo).at(0))); };
    };
    const auto columnaEvaporacion = [&](const char* columna) {
        return [&, columna](const std::string& c) {
            std::filesystem::copy_file(c + "Apo.apo", c + "Evap.eva");
            cambiar(c + "Datos.dat", "\r\n''\r\n", "\r\n'Evap.eva'\r\n");
            cambiar(c + "Cuenca.rhs", "'\r\n1 1 0 0\r\n", std::string("'\r\n1 1 0 ") + columna + "\r\n");
        };
    };
    const std::string refusalEmbalse =
        "(embalse 1): el nudo 1 del embalse es, en el dibujo, un nudo que no es un embalse (Embalse La Peña); el "
        "esquema lo dibuja en el registro 1. No se importó nada.";
    const std::vector<Caso> casos{
        {"re2: the case as drawn", FormatoZeZ::RE2, nullptr, nullptr, {}, ""},
        {"red: the case as drawn", FormatoZeZ::RED, nullptr, nullptr, {}, ""},
        {"re2: a reservoir's node drawn as a plain node", FormatoZeZ::RE2, embalseComoNudo, nullptr,
         {"no concuerda con el archivo de datos ", "Cuenca.rhs:\nlínea 7 " + refusalEmbalse}, ""},
        {"red: a reservoir's node drawn as a plain node", FormatoZeZ::RED, embalseComoNudo, nullptr,
         {"no concuerda con el archivo de datos ", "Cuenca.rho:\nlínea 9 " + refusalEmbalse}, ""},
        {"re2: an evaporation column the file has", FormatoZeZ::RE2, nullptr, columnaEvaporacion("2"), {}, ""},
        {"re2: an evaporation column past the file's series", FormatoZeZ::RE2, nullptr, columnaEvaporacion("3"), {},
         "embalse 1 (Embalse La Peña): columna 3, y el archivo tiene 2 series."},
        {"re2: two intakes of one name", FormatoZeZ::RE2,
         [](Registros& r) {
             for (RegistroZeZ& e : r)
                 if (e.tipo == 14 && fNombreZeZ(e.nombre) == "Toma Villanueva") e.nombre = "Toma Azud";
         },
         [&](const std::string& c) { cambiar(c + "Cuenca.rhs", "'Toma Villanueva'", "'Toma Azud'"); }, {}, ""},
        {"re2: an intake drawn twice", FormatoZeZ::RE2, tomaDosVeces(14), nullptr,
         {"no es un esquema válido (registro ", ", que ya dibuja el registro "}, ""},
        {"red: an intake drawn twice", FormatoZeZ::RED,
         [](Registros& r) {
             for (std::size_t k : fDeTipo(r, 6))
                 if (r[static_cast<std::size_t>(r[k].y1)].tipo == 4) return r.push_back(r[k]);
         },
         nullptr, {"no es un esquema válido (registro ", ", que ya dibuja el registro "}, ""},
        // A network node of a "*.red" numbered below 1 stands for no node: the record
        // is named, not the node the design check would find without its lines.
        {"red: the final node numbered 0", FormatoZeZ::RED,
         [](Registros& r) {
             for (RegistroZeZ& e : r)
                 if (e.tipo == 1 && fNombreZeZ(e.nombre) == "Desembocadura") e.numero = 0;
         },
         nullptr, {"no es un esquema válido (registro ", ", el nudo \"Desembocadura\": su número, 0, no es el de "
                   "ningún nudo del modelo (van de 1 a "}, ""},
        {"re2: a control file of nine lines", FormatoZeZ::RE2, nullptr,
         [&](const std::string& c) { cambiar(c + "Datos.dat", "'DatGraf.txt'\r\n' '\r\n", "'DatGraf.txt'\r\n"); }, {},
         ""},
    };
    long k = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        const bool re2 = caso.formato == FormatoZeZ::RE2;
        const std::string c = raiz + std::to_string(++k) + "/";
        Registros r = fCaso(caso.formato, c);
        if (caso.registros) caso.registros(r);
        if (caso.datos) caso.datos(c);
        const std::string destino = c + "importado/";
        const auto sonda = [&](const char* cuando) {
            SCOPED_TRACE(cuando);
            interaccion.mostrados.clear();
            std::int16_t puntaje = 0;
            if (gArchEvaporacion.empty()) {
                EXPECT_TRUE(caso.sonda.empty());
                return;
            }
            pLeerColumnasAportaciones(gArchEvaporacion, puntaje, 1, SerieDelCaso::Evaporaciones);
            if (caso.sonda.empty()) {
                EXPECT_NE(puntaje, kSondaRechazada) << fUltimo();
                return;
            }
            EXPECT_EQ(puntaje, kSondaRechazada);
            EXPECT_EQ(fUltimo(), fTexto(1880) + "\n" + gArchEvaporacion + "\n" + caso.sonda);
        };
        const auto datos = fImportarYGuardar(caso.formato, c, r, destino);
        if (!caso.mensaje.empty()) {
            EXPECT_FALSE(datos);
            // The scheme, and the data file where the two disagree, are named.
            EXPECT_NE(fUltimo().find(c + (re2 ? "Cuenca.re2" : "Cuenca.red")), std::string::npos) << fUltimo();
            for (const std::string& m : caso.mensaje) EXPECT_NE(fUltimo().find(m), std::string::npos) << fUltimo();
            EXPECT_EQ(gNumNudosDibujo, 0);
            continue;
        }
        ASSERT_TRUE(datos) << fUltimo();
        sonda("imported");
        const TablasCaso importado = gTablasCaso;
        pReiniciarCaso();
        interaccion.mostrados.clear();
        const ResultadoCaso abierto = fAbrirCaso(destino + (re2 ? "Cuenca.rhs" : "Cuenca.rho"));
        ASSERT_TRUE(abierto.exito) << abierto.mensaje << fUltimo();
        sonda("reopened");
        // Each intake is where the import put it.
        ASSERT_EQ(gNumUsos, importado.gNumUsos);
        for (long u = 1; u <= gNumUsos; ++u)
            for (long t = 1; t <= gUsos[u].numTomas; ++t) {
                EXPECT_EQ(gUsos[u].tomas[t].nombre, importado.gUsos[u].tomas[t].nombre);
                EXPECT_EQ(gUsos[u].tomas[t].nudoToma, importado.gUsos[u].tomas[t].nudoToma);
            }
    }
}

// The records without the connections that start or end at record `k` (positions
// from 0), and the position `k` then has.
std::pair<std::vector<RegistroZeZ>, std::size_t> fSinConexionesDe(const std::vector<RegistroZeZ>& r, std::size_t k,
                                                                 bool red) {
    const std::int16_t conexion = red ? 6 : 11;
    std::vector<std::size_t> quedan;
    for (std::size_t p = 0; p < r.size(); ++p)
        if (r[p].tipo != conexion || (static_cast<std::size_t>(r[p].x1) != k && static_cast<std::size_t>(r[p].y1) != k))
            quedan.push_back(p);
    std::vector<RegistroZeZ> sin = fEnOrden(r, quedan, red);
    return {sin, static_cast<std::size_t>(std::find(quedan.begin(), quedan.end(), k) - quedan.begin())};
}

// Every node record outside the network names an element of the case's data by its
// number, from 1 to the class's elements (a "*.re2" 0 takes the next number of its
// class): one outside is refused by both imports at its own record, whether a line
// names it or not (a demand numbered 99 at the demand's record, not at the intake
// line drawn to it), and nothing is written, neither beside the scheme nor in the
// temporary folder.
TEST_F(EsquemaExterno, UnNumeroFueraDeSuClaseSeRechazaEnAmbasImportaciones) {
    const std::string temporal = carpetaTexto() + "temporal/";
    std::filesystem::create_directories(temporal);
    const TemporalEn tmpdir(temporal);
    for (const FormatoZeZ f : {FormatoZeZ::RE2, FormatoZeZ::RED}) {
        const bool re2 = f == FormatoZeZ::RE2;
        SCOPED_TRACE(re2 ? "re2" : "red");
        const std::string c = carpetaTexto() + (re2 ? "re2/" : "red/");
        const std::vector<RegistroZeZ> r = fCaso(f, c);
        // The import menus read the optimisation data from "Datgen.opt".
        if (!re2) std::filesystem::copy_file(c + "Cuenca.rho", c + "Datgen.opt");
        const std::string esquema = c + (re2 ? "Cuenca.re2" : "Cuenca.red");
        std::set<std::int16_t> tipos;
        for (const RegistroZeZ& e : r)
            if (fEsNudoZeZ(f, e.tipo) && e.tipo != 1 && e.tipo != 2) tipos.insert(e.tipo);
        ASSERT_GE(tipos.size(), re2 ? 5u : 3u);
        std::vector<long> numeros{-1, -3, -5, -32768};
        if (!re2) numeros.push_back(0);
        for (const std::int16_t tipo : tipos) {
            const std::vector<std::size_t> de = fDeTipo(r, tipo);
            for (const long n : {static_cast<long>(de.size()) + 1, 99L, 32767L}) numeros.push_back(n);
            for (const long numero : numeros)
                for (const bool conLineas : {true, false}) {
                    SCOPED_TRACE("type " + std::to_string(tipo) + " numbered " + std::to_string(numero) +
                                 (conLineas ? "" : ", its connections left out"));
                    std::vector<RegistroZeZ> danados = r;
                    std::size_t k = de[0];
                    danados[k].numero = static_cast<std::int16_t>(numero);
                    if (!conLineas) std::tie(danados, k) = fSinConexionesDe(danados, k, !re2);
                    ASSERT_TRUE(fEscribirBytes(esquema, fBytesZeZ(f, danados)));
                    const auto antes = fContenido(c);
                    pReiniciarCaso();
                    interaccion.mostrados.clear();
                    EXPECT_FALSE(fImportarEsquemaExterno(esquema));
                    const std::string registro = std::to_string(k + 1);
                    if (numero < 1) {
                        EXPECT_EQ(fUltimo().rfind("El archivo " + esquema + " no es un esquema válido (registro " +
                                                      registro + ", ",
                                                  0),
                                  0u)
                            << fUltimo();
                        EXPECT_NE(fUltimo().find("\": su número, " + std::to_string(numero) + ", es menor que 1"),
                                  std::string::npos)
                            << fUltimo();
                    } else {
                        EXPECT_EQ(fUltimo().rfind("El esquema " + esquema + " no concuerda con el archivo de datos ", 0),
                                  0u)
                            << fUltimo();
                        EXPECT_NE(fUltimo().find(" número " + std::to_string(numero) + ", que el caso no tiene (registro " +
                                                 registro + " del esquema)."),
                                  std::string::npos)
                            << fUltimo();
                    }
                    EXPECT_EQ(gNumNudosDibujo, 0);
                    EXPECT_EQ(fContenido(c), antes);
                    EXPECT_TRUE(std::filesystem::is_empty(temporal));
                }
            numeros.resize(numeros.size() - 3);
        }
    }
    // The damaged inputs of the fuzz targets that stood for such a record.
    struct Entrada {
        FormatoZeZ formato;
        const char* archivo;
        const char* mensaje;
    };
    for (const Entrada& e : {Entrada{FormatoZeZ::RED, "esquema_red/nudo-de-numero-negativo",
                                     "(registro 8, el retorno \"Retorno Vega\": su número, -24416, es menor que 1"},
                             Entrada{FormatoZeZ::RE2, "esquema_re2/nudo-de-numero-negativo",
                                     "(registro 9, la demanda \"Abastecimiento Villanueva\": su número, -4747, es menor "
                                     "que 1"}}) {
        SCOPED_TRACE(e.archivo);
        const bool re2 = e.formato == FormatoZeZ::RE2;
        const std::string c = carpetaTexto() + (re2 ? "re2/" : "red/");
        const std::string esquema = c + (re2 ? "Cuenca.re2" : "Cuenca.red");
        std::filesystem::copy_file(prueba::fRutaFuente(std::string("tests/data/robustness/") + e.archivo), esquema,
                                   std::filesystem::copy_options::overwrite_existing);
        const auto antes = fContenido(c);
        pReiniciarCaso();
        interaccion.mostrados.clear();
        EXPECT_FALSE(fImportarEsquemaExterno(esquema));
        EXPECT_NE(fUltimo().find(e.mensaje), std::string::npos) << fUltimo();
        EXPECT_EQ(fContenido(c), antes);
        EXPECT_TRUE(std::filesystem::is_empty(temporal));
    }
}

// The read-back of an import: the case as the save writes it opened in a folder of
// its own (here under the test's folder), which leaves every table as it was and no
// file behind; what the opening refuses refuses the import, with the opening's file,
// named as the save names it, and line.
TEST_F(EsquemaExterno, LaRelecturaDeUnaImportacion) {
    const std::string temporal = carpetaTexto() + "temporal/";
    std::filesystem::create_directories(temporal);
    std::optional<TemporalEn> tmpdir(std::in_place, temporal);

    const std::string c = carpetaTexto() + "caso/";
    const std::vector<RegistroZeZ> r = fCaso(FormatoZeZ::RE2, c);
    const std::string esquema = c + "Cuenca.re2";
    ASSERT_TRUE(fEscribirBytes(esquema, fBytesZeZ(FormatoZeZ::RE2, r)));
    pReiniciarCaso();
    pPrepararImportacion(esquema);
    ASSERT_TRUE(pImportarATsim()) << fUltimo();
    interaccion.mostrados.clear();
    const EstadoCaso importado = fTomarEstadoCaso();
    const TablasZeZ zez = gTablasZeZ;
    const std::vector<std::string> informe = fInformeControlPendiente();
    EXPECT_TRUE(fImportadoSeAbre()) << fUltimo();
    EXPECT_TRUE(fTomarEstadoCaso() == importado);
    EXPECT_EQ(gCantElemZeZ, zez.gCantElemZeZ);
    EXPECT_TRUE(gTablasZeZ.gNombresElemZeZ == zez.gNombresElemZeZ);
    EXPECT_EQ(fInformeControlPendiente(), informe);
    EXPECT_TRUE(interaccion.mostrados.empty()) << fUltimo();
    EXPECT_TRUE(std::filesystem::is_empty(temporal));

    // TMPDIR set but empty names no folder: the system's temporary folder is the one
    // the next variable names (TMP here), as for every other program.
    {
        const TemporalEn vacia("");
        const TemporalEn tmp(temporal, "TMP");
        EXPECT_TRUE(fImportadoSeAbre()) << fUltimo();
        EXPECT_TRUE(fTomarEstadoCaso() == importado);
        EXPECT_TRUE(interaccion.mostrados.empty()) << fUltimo();
        EXPECT_TRUE(std::filesystem::is_empty(temporal));
    }

    // An aquifer drawn with a number past the case's aquifers, as a conversion that
    // let it through would leave it: the opening's refusal refuses the import.
    long acuifero = 0;
    for (long d = 1; d <= gNumNudosDibujo && acuifero == 0; ++d)
        if (gClaseNudo[d] == 7) acuifero = d;
    ASSERT_GT(acuifero, 0);
    gNroNudoEnClase[acuifero] = static_cast<std::int16_t>(gNumAcuiferos + 1);
    EXPECT_FALSE(fImportadoSeAbre());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    const std::string& texto = interaccion.mostrados[0].texto;
    // The file named is the case the import would write, not the one beside the
    // scheme (the scheme's folder holds a "Cuenca.rhs" too).
    EXPECT_EQ(texto.rfind("El esquema " + esquema +
                              " se guardaría como un caso que no se abre. El archivo y la línea que siguen son los "
                              "del caso que escribiría la importación, no los de la carpeta del esquema:\n",
                          0),
              0u)
        << texto;
    EXPECT_NE(texto.find("Error en el archivo Cuenca.rhs\nlínea "), std::string::npos) << texto;
    EXPECT_NE(texto.find(", de la clase 7: su número en su clase, " + std::to_string(gNumAcuiferos + 1) +
                         ", pasa de la cantidad de elementos de esa clase del caso (" + std::to_string(gNumAcuiferos) +
                         ")."),
              std::string::npos)
        << texto;
    EXPECT_EQ(texto.substr(texto.size() - std::string(").\nNo se importó nada.").size()), ").\nNo se importó nada.");
    EXPECT_EQ(gNumNudosDibujo, 0);
    EXPECT_TRUE(std::filesystem::is_empty(temporal));

    // No folder can be made for the read-back (TMPDIR names no folder, or a file; or
    // TMP does, TMPDIR being empty): the import is refused naming that folder and the
    // variable it came from, and nothing is written.
    struct Sin {
        std::string carpeta;
        const char* variable;
    };
    for (const Sin& sin : {Sin{carpetaTexto() + "no-existe", "TMPDIR"}, Sin{c + "Datos.dat", "TMPDIR"},
                           Sin{carpetaTexto() + "no-existe", "TMP"}}) {
        SCOPED_TRACE(sin.carpeta + " " + sin.variable);
        std::optional<TemporalEn> vacia;
        if (std::string(sin.variable) != "TMPDIR") vacia.emplace("");
        tmpdir.emplace(sin.carpeta, sin.variable);
        const auto antes = fContenido(carpetaTexto());
        pReiniciarCaso();
        interaccion.mostrados.clear();
        EXPECT_FALSE(fImportarEsquemaExterno(esquema));
        EXPECT_NE(fUltimo().find("en la carpeta temporal " + sin.carpeta + " (la que nombra la variable " +
                                 sin.variable + "), que no existe o no admite escritura. Indique en la variable " +
                                 sin.variable + " una carpeta"),
                  std::string::npos)
            << fUltimo();
        EXPECT_EQ(gNumNudosDibujo, 0);
        EXPECT_EQ(fContenido(carpetaTexto()), antes);
        tmpdir.reset();
    }

    // A temporary folder where the trial save cannot write its files (a full disk):
    // the case would go unchecked, so the import is refused naming the folder, the
    // file and the system's reason; nothing is left behind. The same with the folder
    // named through "/./", "dir/../", "//" or relative to the working folder.
    const std::string canonica = std::filesystem::canonical(temporal).generic_string() + "/";
    for (const std::string& nombrada :
         {temporal, carpetaTexto() + "./temporal/", c + "../temporal/", carpetaTexto() + "/temporal/",
          std::filesystem::relative(temporal, std::filesystem::current_path()).generic_string() + "/"}) {
        SCOPED_TRACE(nombrada);
        tmpdir.emplace(nombrada);
        pUsarFallaEscritura(
            [&](const std::filesystem::path& p) { return p.generic_string().find("/velk-lectura-") == std::string::npos; });
        const auto antes = fContenido(carpetaTexto());
        pReiniciarCaso();
        interaccion.mostrados.clear();
        const bool lleno = fImportarEsquemaExterno(esquema);
        pUsarFallaEscritura(nullptr);
        EXPECT_FALSE(lleno);
        // After the import's own question, one message: the trial's are not shown.
        ASSERT_EQ(interaccion.mostrados.size(), 2u) << fUltimo();
        EXPECT_EQ(fUltimo().rfind("No se puede releer el caso importado: no se pudo escribir en la carpeta temporal " +
                                      nombrada + " (la que nombra la variable TMPDIR):\n",
                                  0),
                  0u)
            << fUltimo();
        EXPECT_NE(fUltimo().find(canonica + "velk-lectura-"), std::string::npos) << fUltimo();
        EXPECT_NE(fUltimo().find(": " + fTextoErrorSistema(ENOSPC) + "."), std::string::npos) << fUltimo();
        EXPECT_NE(fUltimo().find("No se importó nada."), std::string::npos) << fUltimo();
        EXPECT_EQ(gNumNudosDibujo, 0);
        EXPECT_EQ(fContenido(carpetaTexto()), antes);
        EXPECT_TRUE(std::filesystem::is_empty(temporal));
        tmpdir.reset();
    }
}

}  // namespace
}  // namespace velk
