// The table of the record fields that name another element: it lists every such
// field the record types declare (read from their headers, not from the table), the
// node mapping moves every node field it lists, the line ends only those a drawn line
// gives, the topology's writer puts a line's two ends where the table says, and a
// deletion's map empties what named the element gone and what depends on it.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "core/case/numeracion_modelo.h"
#include "core/case/referencias.h"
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
    pRecorrerReferenciasNudo([](const CampoReferencia&, const ReferenciaDeRegistro& r) { *r.valor = 2; });
}

TEST_F(PruebaVelk, CadaCampoDeNudoSigueAlMapa) {
    pRegistrosEnNudo2();
    std::set<std::string> campos;
    long visitados = 0;
    pRecorrerReferenciasNudo([&](const CampoReferencia& c, const ReferenciaDeRegistro& r) {
        campos.insert(c.campo);
        ++visitados;
        EXPECT_EQ(*r.valor, 2) << c.campo << " " << r.numero;
    });
    EXPECT_EQ(campos.size(), fCamposReferenciaNudo().size());
    ASSERT_GT(visitados, 0);
    // Node 2 becomes 5 in every field.
    Arreglo<std::int16_t> mapa(5);
    for (long m = 1; m <= 5; ++m) mapa[m] = static_cast<std::int16_t>(m);
    mapa[2] = 5;
    pMapearNudosModelo(mapa);
    pRecorrerReferenciasNudo(
        [](const CampoReferencia& c, const ReferenciaDeRegistro& r) { EXPECT_EQ(*r.valor, 5) << c.campo << " " << r.numero; });
}

// A drawn line of each class with records of its own writes its start and end into
// the fields the table gives that class, record 2 only.
TEST_F(PruebaVelk, LaLineaPoneSusExtremosDondeDiceLaTabla) {
    pRegistrosEnNudo2();
    for (const CampoReferencia& c : fCamposReferenciaNudo()) {
        if (c.claseLinea == 0 || c.origen == OrigenReferencia::Toma) continue;
        pPonerNudosDeLinea(c.claseLinea, 2, 7, 8);
        EXPECT_EQ(*c.en(2), c.extremo == 1 ? 7 : 8) << c.campo;
        EXPECT_EQ(*c.en(1), 2) << c.campo;
    }
}

// What a field of a record type names, by its name and its comment as the header
// declares it: a node ("nudo...", or a comment that says it holds a model node), an
// aquifer, a return, a restriction indicator, a reservoir, a demand ("uso").
std::map<std::string, Referido> fCamposDeCabeceras() {
    std::map<std::string, Referido> r;
    const std::regex estructura(R"(^struct (t\w+) \{)");
    const std::regex campo(
        R"(^\s+(?:std::int16_t|Arreglo<std::int16_t>|ArregloFijo<std::int16_t,[^>]*>)\s+(\w+)[^;]*;(.*)$)");
    const std::vector<std::pair<std::string, Referido>> prefijos = {
        {"nudo", Referido::Nudo},         {"acuifero", Referido::Acuifero},
        {"retorno", Referido::Retorno},   {"indicadorAlarma", Referido::Indicador},
        {"embalse", Referido::Embalse}};
    for (const char* cabecera : {"src/core/case/registros.h", "src/core/case/indicadores.h", "src/core/case/acuiferos.h"}) {
        std::ifstream in(prueba::fRutaFuente(cabecera));
        EXPECT_TRUE(in) << cabecera;
        std::string linea, tipo;
        std::smatch m;
        while (std::getline(in, linea)) {
            if (std::regex_search(linea, m, estructura)) tipo = m[1];
            else if (linea.rfind("};", 0) == 0) tipo.clear();
            else if (!tipo.empty() && std::regex_match(linea, m, campo)) {
                const std::string nombre = m[1], comentario = m[2];
                std::optional<Referido> q;
                for (const auto& [prefijo, referido] : prefijos)
                    if (nombre.rfind(prefijo, 0) == 0) q = referido;
                if (nombre == "uso") q = Referido::Uso;
                if (comentario.find("model node") != std::string::npos) q = Referido::Nudo;
                if (q) r[tipo + "." + nombre] = *q;
            }
        }
    }
    return r;
}

// The table against the record types: every field that names another element is
// in it, named by its type (an intake's also, or only, by the flat intake list that
// copies the intakes), with what it names; the table has no field they do not
// declare. The headers hold fields of every kind.
TEST_F(PruebaVelk, LaTablaTieneCadaCampoQueNombraOtroElemento) {
    const auto declarados = fCamposDeCabeceras();
    std::set<Referido> clases;
    for (const auto& [nombre, q] : declarados) clases.insert(q);
    EXPECT_EQ(clases.size(), 6u);
    std::map<std::string, Referido> enTabla;
    for (const CampoReferencia& c : fCamposReferencia()) {
        std::string nombre = c.campo;
        if (nombre.rfind("gTomas.", 0) == 0) nombre = "tToma." + nombre.substr(7);
        const auto it = declarados.find(nombre);
        if (it == declarados.end()) {
            ADD_FAILURE() << c.campo << " is no field that names an element";
            continue;
        }
        EXPECT_EQ(static_cast<int>(c.referido), static_cast<int>(it->second)) << c.campo;
        EXPECT_EQ(c.lista, std::string(c.campo).rfind("gTomas.", 0) == 0) << c.campo;
        enTabla[nombre] = c.referido;
    }
    for (const auto& [nombre, q] : declarados) EXPECT_TRUE(enTabla.count(nombre)) << nombre << " is not in the table";
    // The node fields are the table's node references.
    for (const CampoReferencia& c : fCamposReferenciaNudo()) EXPECT_EQ(c.referido, Referido::Nudo) << c.campo;
}

// A deletion's map over each kind but the nodes: what named element 2 of 3 names
// none and what depends on it is cleared, what named 3 names 2, and a field's walk
// and its record's field are one place.
TEST_F(PruebaVelk, ElMapaDeUnBorradoVaciaLoQueNombrabaAlBorrado) {
    pRegistrosEnNudo2();
    gNumIndicadores = 2;
    gIndicadoresAlarma.redimPreservar(2);
    for (long k = 1; k <= 2; ++k) {
        gIndicadoresAlarma[k].numEmbalses = 1;
        gIndicadoresAlarma[k].embalses.redimPreservar(1);
    }
    for (const Referido q : {Referido::Acuifero, Referido::Uso, Referido::Retorno, Referido::Indicador,
                             Referido::Embalse}) {
        gEmbalses[1].accionInfiltracion = gCondu3[1].parametroControl = 4;
        gUsos[1].accionRecarga = gUsos[1].accionBombeo = 4;
        gUsos[1].umbralBombeo = 3.5;
        // Record 1 names element 2, record 2 element 3.
        pRecorrerReferencias(q, [](const CampoReferencia& c, const ReferenciaDeRegistro& r) {
            *r.valor = static_cast<std::int16_t>(r.numero == 1 ? 2 : 3);
            if (std::int16_t* v = c.en(r.numero)) {
                EXPECT_EQ(v, r.valor) << c.campo;
            }
        });
        pMapearReferencias(q, fMapaQuitado(2, 3));
        pRecorrerReferencias(q, [](const CampoReferencia& c, const ReferenciaDeRegistro& r) {
            EXPECT_EQ(*r.valor, r.numero == 1 ? 0 : 2) << c.campo << " " << r.numero;
        });
        if (q == Referido::Acuifero) {
            EXPECT_EQ(gEmbalses[1].accionInfiltracion, 0);
            EXPECT_EQ(gCondu3[1].parametroControl, 0);
            EXPECT_EQ(gUsos[1].accionRecarga, 0);
            EXPECT_EQ(gUsos[1].accionBombeo, 0);
            EXPECT_EQ(gUsos[1].umbralBombeo, 0.0);
        }
        if (q == Referido::Uso) {
            EXPECT_EQ(gTomas[1].posicionEnUso, 0);
        }
    }
}

// The one rule by which a field names a node: its number names it; a 0 names a final
// node that a drawn line's end stands on, only in a field whose simulation file keeps
// 0 for a final node and only in a simulation case; it names no node to delete.
TEST_F(PruebaVelk, UnCeroNombraSoloElExtremoFinalDibujadoEnSimulacion) {
    for (const char* modo : {"Sim", "Opti"}) {
        gModo = modo;
        for (const CampoReferencia& c : fCamposReferencia()) {
            SCOPED_TRACE(std::string(modo) + " " + c.campo);
            EXPECT_TRUE(fCampoNombra(c, 3, 3));
            EXPECT_TRUE(fCampoNombra(c, 3, 3, true));
            EXPECT_FALSE(fCampoNombra(c, 3, 4, true));
            EXPECT_FALSE(fCampoNombra(c, 0, 0, true));
            EXPECT_FALSE(fCampoNombra(c, 0, 4));
            const bool cero = c.finalComoCero && c.referido == Referido::Nudo && gModo == "Sim";
            EXPECT_EQ(fCampoNombra(c, 0, 4, true), cero);
        }
    }
}

}  // namespace
}  // namespace velk
