// The table of the record fields that hold a network node: the node mapping moves
// every field it lists, and the topology's writer puts a line's two ends where the
// table says.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/case/nudos_de_registros.h"
#include "core/case/operaciones.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

// Two records of every class, every node field of the table holding node 2.
void pRegistrosEnNudo2() {
    gNumEmbalses = gNumCondu1 = gNumCondu2 = gNumCondu3 = gNumCondu4 = gNumCondu5 = 2;
    gNumRecargas = gNumBombeos = gNumRetornos = gNumAportaciones = gNumCentrales = gNumUsos = 2;
    gNumTomas = 2;
    pDimensionarElementos();
    if (gTomas.ultimo() < 2) gTomas.redimPreservar(2);
    for (long d = 1; d <= 2; ++d) gUsos[d].numTomas = 1;
    pRecorrerNudosDeRegistros([](const CampoNudo&, const NudoDeRegistro& r) { *r.nudo = 2; });
}

TEST_F(PruebaVelk, CadaCampoDeNudoSigueAlMapa) {
    pRegistrosEnNudo2();
    std::set<std::string> campos;
    long visitados = 0;
    pRecorrerNudosDeRegistros([&](const CampoNudo& c, const NudoDeRegistro& r) {
        campos.insert(c.campo);
        ++visitados;
        EXPECT_EQ(*r.nudo, 2) << c.campo << " " << r.numero;
    });
    EXPECT_EQ(campos.size(), fCamposNudo().size());
    ASSERT_GT(visitados, 0);
    // Node 2 becomes 5 in every field.
    Arreglo<std::int16_t> mapa(5);
    for (long m = 1; m <= 5; ++m) mapa[m] = static_cast<std::int16_t>(m);
    mapa[2] = 5;
    pMapearNudosModelo(mapa);
    pRecorrerNudosDeRegistros(
        [](const CampoNudo& c, const NudoDeRegistro& r) { EXPECT_EQ(*r.nudo, 5) << c.campo << " " << r.numero; });
}

// A drawn line of each class with records of its own writes its start and end into
// the fields the table gives that class, record 2 only.
TEST_F(PruebaVelk, LaLineaPoneSusExtremosDondeDiceLaTabla) {
    pRegistrosEnNudo2();
    for (const CampoNudo& c : fCamposNudo()) {
        if (c.claseLinea == 0 || c.origen == OrigenNudo::Toma) continue;
        pPonerNudosDeLinea(c.claseLinea, 2, 7, 8);
        EXPECT_EQ(*c.en(2), c.extremo == 1 ? 7 : 8) << c.campo;
        EXPECT_EQ(*c.en(1), 2) << c.campo;
    }
}

}  // namespace
}  // namespace velk
