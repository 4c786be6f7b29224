// The case at capacity of the test support: every class drawn, 510 drawn nodes and
// lines, 50 years; written, opened and saved again to the same bytes.

#include <filesystem>
#include <set>

#include "core/base/archivos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/control.h"
#include "core/session/abrir.h"
#include "core/session/escribir_caso.h"
#include "support/caso_capacidad.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

class CasoCapacidad : public PruebaVelk {};

TEST_F(CasoCapacidad, SeEscribeSeAbreYSeGuardaIgual) {
    const std::string a = carpetaTexto() + "a/", b = carpetaTexto() + "b/";
    std::filesystem::create_directories(a);
    std::filesystem::create_directories(b);
    ASSERT_TRUE(fGuardarCasoCapacidad(a));
    EXPECT_EQ(gNumNudosDibujo, 510);
    EXPECT_EQ(gNumLineasDibujo, 510);
    std::set<int> nudos, lineas, tipos;
    for (long i = 1; i <= gNumNudosDibujo; ++i) nudos.insert(gClaseNudo[i]);
    for (long i = 1; i <= gNumLineasDibujo; ++i) lineas.insert(gClaseLinea[i]);
    for (long q = 1; q <= gNumAcuiferos; ++q) tipos.insert(gAcuiferos[q].tipo);
    EXPECT_EQ(nudos, (std::set<int>{3, 5, 6, 7, 8, 10}));
    EXPECT_EQ(lineas, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(tipos, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 11, 102}));
    EXPECT_EQ(gNumAnios, 50);
    EXPECT_EQ(gNumIndicadores, 20);

    ASSERT_TRUE(fAbrirCaso(a + "Capacidad.rhs"));
    ASSERT_TRUE(fEscribirArchivosCasoComo(b + "Capacidad.rhs"));
    for (const char* nombre :
         {"Capacidad.rhs", "Datos.dat", "ArchOpVelk.txt", "Costos.dat", "DatGraf.txt", "derivu.avz", "Apo.apo"}) {
        SCOPED_TRACE(nombre);
        std::string antes, despues;
        ASSERT_TRUE(fLeerBytes(a + nombre, antes));
        ASSERT_TRUE(fLeerBytes(b + nombre, despues));
        EXPECT_EQ(antes, despues);
    }
}

// The generated case is a sound basin: the design check finds nothing in it.
TEST_F(CasoCapacidad, ElControlDeDisenoNoEncuentraNada) {
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaTexto(), 100, 3));
    ASSERT_TRUE(fAbrirCaso(carpetaTexto() + "Capacidad.rhs"));
    std::string hallazgos;
    for (const auto& h : fHallazgosOru("")) hallazgos += fLineaHallazgo(h) + "\n";
    EXPECT_EQ(hallazgos, "");
}

}  // namespace
}  // namespace velk
