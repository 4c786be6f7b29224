// The ArcView layers of a case: shapes, rows and fields of each layer, the size
// limit, the removal of a skipped layer's old files, the export as one save and the
// closing message.

#include <gtest/gtest.h>

#include <filesystem>
#include <cerrno>
#include <system_error>
#include <map>
#include <numeric>

#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/exchange/preparar_av.h"
#include "core/runs/resultados.h"
#include "core/session/caso_demostracion.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;

class PrepararAV : public PruebaVelk {
protected:
    // Prepares the layer; answers false when it was skipped.
    static bool fPreparar(std::int16_t clase, std::int16_t subtipo, bool linea) {
        pPrepararCapaAV(clase, subtipo, linea);
        return clase != -99;
    }
    static const ValorBDF& fValor(long fila, long campo) {
        return gCapaAV.atributos.at(static_cast<std::size_t>(fila - 1)).at(static_cast<std::size_t>(campo - 1));
    }
    static double fNumero(long fila, long campo) {
        const ValorBDF& v = fValor(fila, campo);
        if (const auto* e = std::get_if<std::int64_t>(&v)) return static_cast<double>(*e);
        return std::get<double>(v);
    }
    static std::string fTextoCampo(long fila, long campo) { return std::get<std::string>(fValor(fila, campo)); }
    static std::string fLeerTexto(const std::string& ruta) {
        std::string bytes;
        fLeerBytes(ruta, bytes);
        return bytes;
    }
};

TEST_F(PrepararAV, CapasDelCasoDeDemostracion) {
    pConstruirCasoDemostracion(carpetaTexto());

    // "nudos": plain and final nodes in drawing order, each row with its own shape.
    ASSERT_TRUE(fPreparar(10, 1, false));
    EXPECT_EQ(gCapaAV.nombre, "nudos");
    EXPECT_EQ(gCapaAV.tipoForma, kFormaPunto);
    ASSERT_EQ(gCapaAV.registros.size(), static_cast<std::size_t>(gNumNudos + gNumNudosFinales));
    EXPECT_EQ(gCapaAV.campos.size(), 4u);
    long k = 0, r = 0;
    for (long d = 1; d <= gNumNudosDibujo; ++d) {
        if (gClaseNudo[d] != 10) continue;
        ++r;
        const int tipo = gTipoNudoRed(0, r);
        if (tipo != 1 && tipo != 4) continue;
        ++k;
        EXPECT_EQ(fNumero(k, 1), k);
        EXPECT_EQ(fTextoCampo(k, 2), gNombresNudosModelo[r]);
        EXPECT_EQ(fNumero(k, 3), gNroNudoEnClase[d]);
        EXPECT_EQ(fNumero(k, 4), tipo);
        EXPECT_EQ(gCapaAV.registros[k - 1].puntos[0].x, gCoordNudos(1, d));
        EXPECT_EQ(gCapaAV.registros[k - 1].puntos[0].y, gCoordNudos(2, d));
    }
    EXPECT_EQ(k, static_cast<long>(gCapaAV.registros.size()));

    // "usos": "V. suma" is the sum of the twelve months.
    ASSERT_TRUE(fPreparar(5, 0, false));
    ASSERT_EQ(gCapaAV.campos.size(), 29u);
    EXPECT_EQ(gCapaAV.campos[14].nombre, "V. suma");
    for (long i = 1; i <= gNumUsos; ++i) {
        double suma = 0;
        for (int m = 3; m <= 14; ++m) suma += fNumero(i, m);
        EXPECT_DOUBLE_EQ(fNumero(i, 15), suma);
        EXPECT_EQ(fNumero(i, 29), gUsos[i].numTomas);
    }

    // The plant layers share their rows; only the shapes differ.
    ASSERT_TRUE(fPreparar(11, 0, true));
    const CapaAV centralesL = gCapaAV;
    ASSERT_TRUE(fPreparar(12, 0, true));
    EXPECT_EQ(gCapaAV.nombre, "centralesL2");
    EXPECT_EQ(gCapaAV.atributos, centralesL.atributos);
    EXPECT_NE(gCapaAV.registros[0].puntos[0].x + gCapaAV.registros[0].puntos[0].y,
              centralesL.registros[0].puntos[0].x + centralesL.registros[0].puntos[0].y);
    EXPECT_EQ(gCapaAV.registros[0].puntos.size(), 6u);

    // "embalses": 92 fields, the whole curve.
    ASSERT_TRUE(fPreparar(10, 2, false));
    ASSERT_EQ(gCapaAV.campos.size(), 92u);
    EXPECT_EQ(fTextoCampo(1, 2), gEmbalses[1].nombre);
    EXPECT_EQ(fNumero(1, 92), gEmbalses[1].curva[10][3]);
    EXPECT_EQ(fNumero(2, 14), gEmbalses[2].volInicial);

    // Classes without elements are skipped.
    EXPECT_FALSE(fPreparar(4, 0, true));
    EXPECT_FALSE(fPreparar(8, 0, true));
}

TEST_F(PrepararAV, TomasConLaFormaDeSuLinea) {
    pConstruirCasoDemostracion(carpetaTexto());
    // The intake lines, drawn against the intake order: the flat list their numbers
    // name follows the drawing, and the last line drawn belongs to the first intake,
    // and so on.
    std::vector<long> lineas;
    for (long l = 1; l <= gNumLineasDibujo; ++l)
        if (gClaseLinea[l] == 10) lineas.push_back(l);
    ASSERT_GE(lineas.size(), 2u);
    ASSERT_EQ(gNumTomas, static_cast<long>(lineas.size()));
    gTomas.redim(static_cast<long>(lineas.size()));
    long p = 0;
    for (long u = 1; u <= gNumUsos; ++u)
        for (long t = 1; t <= gUsos[u].numTomas; ++t) {
            ++p;
            const long n = gNroLineaEnClase[lineas[lineas.size() - static_cast<std::size_t>(p)]];
            gTomas[n].uso = static_cast<std::int16_t>(u);
            gTomas[n].posicionEnUso = static_cast<std::int16_t>(t);
        }
    ASSERT_TRUE(fPreparar(10, 0, true));
    ASSERT_EQ(gCapaAV.campos.size(), 25u);
    ASSERT_EQ(gCapaAV.registros.size(), lineas.size());
    EXPECT_EQ(fTextoCampo(1, 2), gUsos[1].tomas[1].nombre);
    EXPECT_EQ(fNumero(1, 3), 1);
    EXPECT_EQ(fNumero(1, 4), 1);
    const long ultima = lineas.back();
    EXPECT_EQ(gCapaAV.registros[0].puntos[5].x, gPuntosLineas(11, ultima));
    EXPECT_EQ(gCapaAV.registros[0].puntos[5].y, gPuntosLineas(12, ultima));
}

TEST_F(PrepararAV, CasoDeOptimizacion) {
    pConstruirCasoOptimizacion(carpetaTexto());
    gArchivosPrn[gAportacionesReservadas + 1] = "Serie1.txt";
    ASSERT_TRUE(fPreparar(10, 0, true));
    ASSERT_EQ(gCapaAV.campos.size(), 5u);
    ASSERT_EQ(gCapaAV.registros.size(), static_cast<std::size_t>(gNumUsos));
    EXPECT_EQ(fTextoCampo(2, 2), gUsos[2].nombre);
    EXPECT_EQ(fNumero(2, 3), 2);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(fValor(2, 4)));
    EXPECT_EQ(fNumero(2, 5), gUsos[2].nudoTomaOpt);
    ASSERT_TRUE(fPreparar(10, 2, false));
    EXPECT_EQ(gCapaAV.campos.size(), 61u);
    ASSERT_TRUE(fPreparar(8, 0, false));
    EXPECT_EQ(fTextoCampo(1, 5), "Serie1.txt");
    ASSERT_TRUE(fPreparar(1, 0, true));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(fValor(1, 5)));  // "V. Máx. Anual" unset
}

TEST_F(PrepararAV, Conduccion4ConTresPuntos) {
    gNumCondu4 = 1;
    pDimensionarElementos();
    gCondu4[1].numPuntos = 3;
    for (int p = 1; p <= 3; ++p) {
        gCondu4[1].tablaCotaVolumen[p][1] = p * 1.0;
        gCondu4[1].tablaCotaVolumen[p][2] = p * 10.0;
    }
    ASSERT_TRUE(fPreparar(4, 0, true));
    ASSERT_EQ(gCapaAV.campos.size(), 56u);
    EXPECT_EQ(fNumero(1, 36), 3);
    EXPECT_EQ(fNumero(1, 37), 1.0);
    EXPECT_EQ(fNumero(1, 42), 30.0);
    for (int c = 43; c <= 56; ++c) EXPECT_TRUE(std::holds_alternative<std::monostate>(fValor(1, c))) << c;
    // A line without its drawing keeps its six points at (0, 0).
    EXPECT_EQ(gCapaAV.registros[0].puntos.size(), 6u);
}

TEST_F(PrepararAV, ResultadosDeUsos) {
    gNumUsos = 2;
    pDimensionarElementos();
    gAVconResultadosUsos = true;
    gIndicadoresUsos.redim(1);  // results of another case: demand 2 not covered
    gIndicadoresUsos[1].fallosMens = 4;
    gIndicadoresUsos[1].criterioUtah = "Cumple";
    ASSERT_TRUE(fPreparar(5, 0, false));
    ASSERT_EQ(gCapaAV.campos.size(), 40u);
    EXPECT_EQ(fNumero(1, 30), 4);
    EXPECT_EQ(fTextoCampo(1, 37), "Cumple");
    EXPECT_EQ(fNumero(2, 30), -9);
    EXPECT_EQ(fNumero(2, 40), -9);
    EXPECT_EQ(fTextoCampo(2, 37), "-9");
}

TEST_F(PrepararAV, LimiteDeRegistros) {
    gNumRetornos = 1279;
    pDimensionarElementos();
    ASSERT_TRUE(fPreparar(6, 0, true));
    EXPECT_EQ(gCapaAV.registros.size(), 1279u);
    EXPECT_EQ(fTextoCampo(1279, 2), "");
    gNumRetornos = 1280;
    pDimensionarElementos();
    EXPECT_FALSE(fPreparar(6, 0, true));

    // The export removes the old files of the skipped layers and names the large one.
    const std::string av = carpetaTexto() + "AV3";
    fs::create_directories(av);
    for (const char* n : {"retornosL", "retornos", "condu1"})
        for (const char* ext : {".shp", ".shx", ".dbf"}) ASSERT_TRUE(fEscribirBytes(av + "/" + n + ext, "viejo"));
    const ResultadoAV r = fExportarCapasAV(av);
    EXPECT_TRUE(r.completo);
    EXPECT_EQ(r.grandes, (std::vector<std::string>{"retornosL", "retornos"}));
    EXPECT_TRUE(fs::is_empty(av));
    pAvisarCapasAV(r);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "No se exportaron las capas de más de 1279 elementos: retornosL retornos");
}

TEST_F(PrepararAV, AvisoFinal) {
    pConstruirCasoDemostracion(carpetaTexto());
    const std::string av = carpetaTexto() + "AV3";
    ResultadoAV r = fExportarCapasAV(av);
    EXPECT_TRUE(r.completo);
    EXPECT_TRUE(fs::exists(av + "/embalses.dbf"));
    EXPECT_FALSE(fs::exists(av + "/condu4.shp"));
    pAvisarCapasAV(r);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "¡ Las capas se crearon exitosamente !");
    EXPECT_EQ(interaccion.mostrados[0].titulo, "Mensaje");

    // A number too long for its field is written as "*" and named.
    interaccion.pLimpiar();
    gCondu1[2].prioridad = 1000;  // N 2.0
    r = fExportarCapasAV(av);
    EXPECT_TRUE(r.completo);
    EXPECT_EQ(r.desbordes, (std::vector<std::string>{"condu1, Prioridad, 2"}));
    pAvisarCapasAV(r);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto,
              fTexto(1610) + "\n\nEstos números no caben en su campo y se escribieron como \"*\" (capa, campo, fila):\n"
              "condu1, Prioridad, 2");

    // A layer that cannot be written: its file is named, and nothing of this export
    // is kept, the cut numbers included.
    interaccion.pLimpiar();
    fs::remove(av + "/usos.dbf");
    fs::create_directories(av + "/usos.dbf");
    const std::string viejo = fLeerTexto(av + "/condu1.dbf");
    gCondu1[2].prioridad = 7;
    r = fExportarCapasAV(av);
    EXPECT_FALSE(r.completo);
    EXPECT_TRUE(r.desbordes.empty());
    EXPECT_EQ(fLeerTexto(av + "/condu1.dbf"), viejo);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto,
              fTexto(1415) + fTextoCon(3163, {av + "/usos.dbf", fTextoErrorSistema(EISDIR)}));
    pAvisarCapasAV(r);
    EXPECT_EQ(interaccion.mostrados.size(), 1u);
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> fContenido(const std::string& carpeta) {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::directory_iterator(carpeta)) {
        std::string bytes;
        fLeerBytes(e.path(), bytes);
        r[e.path().filename().string()] = bytes;
    }
    return r;
}

TEST_F(PrepararAV, UnaExportacionFallidaDejaLaAnteriorEntera) {
    pConstruirCasoDemostracion(carpetaTexto());
    const std::string av = carpetaTexto() + "AV3";
    ASSERT_TRUE(fExportarCapasAV(av).completo);
    // The old files of a layer the case no longer has stay with the export too.
    ASSERT_TRUE(fEscribirBytes(av + "/condu4.shp", "viejo"));
    const auto antes = fContenido(av);
    gEmbalses[1].nombre = "Otro nombre";
    gCondu1[1].nombre = "Otro canal";
    gUsos[1].volMes[1] += 1;
    // The first file written, one in the middle and the last.
    for (const char* falla : {"condu1.shp", "usos.dbf", "embalses.dbf"}) {
        interaccion.pLimpiar();
        pUsarFallaEscritura([falla](const fs::path& p) { return p.filename() != falla; });
        const ResultadoAV r = fExportarCapasAV(av);
        pUsarFallaEscritura({});
        EXPECT_FALSE(r.completo) << falla;
        ASSERT_EQ(interaccion.mostrados.size(), 1u) << falla;
        EXPECT_EQ(interaccion.mostrados[0].texto,
                  fTexto(1415) + fTextoCon(3163, {av + "/" + falla, fTextoErrorSistema(ENOSPC)}));
        EXPECT_EQ(fContenido(av), antes) << falla;
    }
    // Written whole: every layer new, the old layer gone.
    interaccion.pLimpiar();
    ASSERT_TRUE(fExportarCapasAV(av).completo);
    const auto despues = fContenido(av);
    EXPECT_EQ(despues.count("condu4.shp"), 0u);
    for (const char* cambiado : {"embalses.dbf", "condu1.dbf", "usos.dbf"})
        EXPECT_NE(despues.at(cambiado), antes.at(cambiado)) << cambiado;
    EXPECT_EQ(despues.size() + 1, antes.size());
}

}  // namespace
}  // namespace velk::prueba
