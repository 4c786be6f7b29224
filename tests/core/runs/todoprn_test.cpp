// The all-results table: its rebuild from the per-class tables and its reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <chrono>
#include <functional>
#include <optional>
#include <sstream>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/codificacion.h"
#include "core/base/interaccion.h"
#include "core/case/archopt.h"
#include "core/case/opciones.h"
#include "core/case/series.h"
#include "core/charts/clases_grafico.h"
#include "core/runs/columnas.h"
#include "core/runs/lectores.h"
#include "core/runs/resultados.h"
#include "core/runs/resumen.h"
#include "core/runs/riesgo.h"
#include "core/runs/todoprn.h"
#include "core/session/abrir.h"
#include "runs_util.h"
#include "support/caso_demostracion.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

// Every element of the open case renamed after its run (the intakes too, unless
// `tomas` is false): the all-results table's names are then no element's.
void pRenombrarTodo(bool tomas) {
    const auto renombrar = [](auto& arreglo, long n) {
        for (long k = 1; k <= n && k <= arreglo.ultimo(); ++k) arreglo[k].nombre = "Nuevo " + arreglo[k].nombre;
    };
    renombrar(gEmbalses, gNumEmbalses);
    renombrar(gCondu1, gNumCondu1);
    renombrar(gCondu2, gNumCondu2);
    renombrar(gCondu3, gNumCondu3);
    renombrar(gCondu4, gNumCondu4);
    renombrar(gCondu5, gNumCondu5);
    renombrar(gAportaciones, gNumAportaciones);
    renombrar(gUsos, gNumUsos);
    renombrar(gCentrales, gNumCentrales);
    renombrar(gRecargas, gNumRecargas);
    renombrar(gAcuiferos, gNumAcuiferos);
    renombrar(gBombeos, gNumBombeos);
    renombrar(gRetornos, gNumRetornos);
    for (long a = 1; a <= gNumAcuiferos; ++a)
        for (long k = 1; k <= gAcuiferos[a].numSalidas; ++k)
            gAcuiferos[a].nombresSalidas[k] = "Nuevo " + gAcuiferos[a].nombresSalidas[k];
    if (tomas)
        for (long u = 1; u <= gNumUsos; ++u) renombrar(gUsos[u].tomas, gUsos[u].numTomas);
}

// Each class of the charts' lists offers the columns of its groups in `forma`, and
// only those; with no layout, no class offers a column.
void pComprobarClases(const std::optional<std::vector<GrupoColumnas>>& forma) {
    // Class-list codes and the layout's class of each.
    const std::vector<std::pair<tClaseCombo, std::int16_t>> clases{
        {10, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}, {9, 6}, {2, 7}, {15, 8}, {4, 9}, {12, 10}, {1, 11}, {3, 12}, {13, 13},
        {14, 15}};
    for (const auto& [codigo, clase] : clases) {
        std::vector<RangoColumnas> esperados;
        std::int32_t antes = 0;
        for (const auto& g : forma.value_or(std::vector<GrupoColumnas>{})) {
            if (g.clase == clase) {
                if (!esperados.empty() && esperados.back().ultima == antes)
                    esperados.back().ultima = antes + g.elementos;
                else
                    esperados.push_back({antes + 1, antes + g.elementos});
            }
            antes += g.elementos;
        }
        EXPECT_EQ(fRangosClase(codigo, false), esperados) << codigo;
    }
}

class TodoPRN : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        prueba::pCasoPequeno(carpetaTexto());
        // 12 December 2026, 09:05 local time.
        std::tm tm{};
        tm.tm_year = 126, tm.tm_mon = 11, tm.tm_mday = 12, tm.tm_hour = 9, tm.tm_min = 5, tm.tm_isdst = -1;
        auto t = std::chrono::system_clock::from_time_t(std::mktime(&tm));
        pUsarRelojTodoPRN([t] { return t; });
        std::vector<std::string> embalse{"  40.000"};  // volume at the start
        std::vector<std::string> conduc, demandas;
        for (long p = 1; p <= 24; ++p) {
            embalse.push_back(p == 2 ? "1234567" : "  " + std::to_string(50 + p));
            conduc.push_back(p == 1 ? "  12.5   -0.5" : "  1  2");
            demandas.push_back(p == 14 ? "  0  3.2" : "  4  5");
        }
        prueba::pEscribir(carpeta / "Embalses.prn", prueba::fPRN("'Embalse'", 36, embalse));
        prueba::pEscribir(carpeta / "Conduc1.prn", prueba::fPRN("\"Canal\" \"Conducción Larga Norte\"", 24, conduc));
        prueba::pEscribir(carpeta / "Demandas.prn", prueba::fPRN("'Riego' 'Abasto'", 72, demandas));
        pSetearNombresArch();
        gArchivosPrn[30] = carpetaTexto() + "TodoPRN.wri";
    }
    // A conduit of type 3, "Acequia", whose flows the models write in "Conduc3.prn";
    // its losses and the reservoir's go to tables of their own (`fTablaPerdidas`).
    void pConduccionConPerdidas() {
        gNumCondu3 = 1;
        gCondu3.redim(1);
        gCondu3[1].nombre = "Acequia";
        prueba::pEscribir(carpeta / "Conduc3.prn", prueba::fPRN("'Acequia'", 24, kFilasPerdidas));
    }
    // A loss table ("Embfilt.prn", "Cond3fil.prn") of the element named.
    static std::string fTablaPerdidas(const std::string& nombre) {
        std::string s = "Titulo\r\n\r\n\r\n\r\n\r\n'" + nombre + "'\r\n";
        for (const auto& f : kFilasPerdidas) s += f + "\r\n";
        return s;
    }
    inline static const std::vector<std::string> kFilasPerdidas = std::vector<std::string>(24, "  0.250");
    // A simulation case of one inflow "Río", column 1 of the inflow file "Apo.apo",
    // from October 2001; the file as the conversion writes it, rows from October
    // 2001 (line 6) holding 1, 2, 3... Answers the file's lines.
    std::vector<std::string> fAportacionDelCaso() {
        gNumAportaciones = 1;
        gAportaciones.redim(1);
        gAportaciones[1].nombre = "Río";
        gAportaciones[1].columnaArchivo = 1;
        gAportaciones[1].factor = 1;
        gAnioInicial = 2001;
        gMesInicial = 10;
        gArchAportaciones = carpetaTexto() + "Apo.apo";
        Matriz<double> serie(1, 36);
        for (int p = 1; p <= 36; ++p) serie(1, p) = p;
        gAnioInicialSerie = 2001;
        OpcionesConvApo op{};
        op[1] = 10;
        std::string bytes;
        EXPECT_TRUE(pEscribirApoConvertido(gArchAportaciones, 36, 1, Arreglo<std::string>{"Uno"}, serie, op, ""));
        EXPECT_TRUE(fLeerBytes(gArchAportaciones, bytes));
        return fPartirLineas(bytes);
    }
    // The case's inflow file written with `lineas`, ready for a rebuild.
    void pPonerAportaciones(const std::vector<std::string>& lineas) {
        std::string texto;
        for (const auto& x : lineas) texto += x + "\r\n";
        ASSERT_TRUE(fEscribirBytes(gArchAportaciones, texto));
        pSetearNombresArch();
        gArchivosPrn[30] = carpetaTexto() + "TodoPRN.wri";
        interaccion.pLimpiar();
    }
    // With the per-class table `falta` not there, the rebuild `crear` names it, writes
    // nothing and reports no success: the old table stays.
    void pComprobarTablaQueFalta(bool (*crear)(), const char* falta) {
        prueba::pEscribir(carpeta / "TodoPRN.wri", "tabla anterior\r\n");
        pSetearNombresArch();
        EXPECT_FALSE(crear());
        EXPECT_EQ(prueba::fTextosMostrados(interaccion), std::vector<std::string>{fTexto(1557) + (carpeta / falta).string()});
        std::string todo;
        ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", todo));
        EXPECT_EQ(todo, "tabla anterior\r\n");
    }
    // The notice of the loss tables `tablas` a rebuild left out.
    std::string fAvisoPerdidas(const std::string& tablas) {
        return fTextoCon(kTextoPerdidasAusentes, {tablas}) + "\r" + carpetaTexto();
    }
    void TearDown() override {
        pUsarRelojTodoPRN(nullptr);
        PruebaVelk::TearDown();
    }
};

TEST_F(TodoPRN, LaReconstruccionEscribeLaDisposicionExacta) {
    // The case has a reservoir and no "Embfilt.prn": the conduits of type 1 follow the
    // reservoir, and the notice names the table left out.
    ASSERT_TRUE(pCrearTodoPRNsim());
    EXPECT_EQ(prueba::fTextosMostrados(interaccion),
              (std::vector<std::string>{fAvisoPerdidas("Embfilt.prn"),
                                        "El archivo TodoPRN.wri se ha actualizado exitosamente !"}));
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", bytes));
    const std::string cabecera =
        "Salida con los resultados de simulaci\xF3n para graficar.   Caso: Caso peque\xF1o\r\n" +
        std::string(54, '*') + "\r\n\r\nFecha y hora:  12 / 12 / 26 - 09:05\r\n"
        "Nro de periodos:    24    - Nro de columnas:     7\r\n\r\n"
        "periodo\t a\xF1o\tmes\tEmbalse    \tCanal      \tConducci\xF3n \tdRiego     \tsRiego     \t"
        "dAbasto    \tsAbasto    \r\n\r\n";
    ASSERT_GE(bytes.size(), cabecera.size());
    EXPECT_EQ(bytes.substr(0, cabecera.size()), cabecera);
    auto lineas = fPartirLineas(bytes);
    ASSERT_EQ(lineas.size(), 8u + 24u);
    // Rows: period, year, month, then the values in 9 characters with 3 decimals.
    struct Caso {
        std::size_t linea;
        std::string texto;
    } casos[] = {
        {9, "     1\t   1\t  1\t   51.000\t   12.500\t   -0.500\t    4.000\t    6.000\t    5.000\t   -4.000"},
        {10, "     2\t   1\t  2\t1234567.000\t    1.000\t    2.000\t    4.000\t    6.000\t    5.000\t   -3.000"},
        {21, "    13\t   2\t  1\t   63.000\t    1.000\t    2.000\t    4.000\t    6.000\t    5.000\t   -4.000"},
        {22, "    14\t   2\t  2\t   64.000\t    1.000\t    2.000\t    0.000\t   10.000\t    3.200\t   -1.200"},
    };
    for (const auto& c : casos) EXPECT_EQ(lineas[c.linea - 1], c.texto) << "línea " << c.linea;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    // The reader gives back every period (line 8 is passed over).
    gArchivosPrn[30] = (carpeta / "TodoPRN.wri").string();
    LecturaTabla l;
    ASSERT_TRUE(fLeerTablaResultadosBytes(bytes, true, 3, l));
    EXPECT_EQ(l.tabla.periodos, 24);
    EXPECT_EQ(l.tabla.columnas, 12);
    EXPECT_EQ(l.tabla.nombres[3], "Conducción");
    EXPECT_DOUBLE_EQ(l.tabla.valores(1, 1), 51);
    EXPECT_DOUBLE_EQ(l.tabla.valores(1, 24), 74);
    EXPECT_DOUBLE_EQ(l.tabla.valores(6, 14), 3.2);
    EXPECT_EQ(l.tabla.nombres[8], "Suma  1");
    EXPECT_EQ(l.tabla.nombres[12], "Media");
    EXPECT_EQ(l.estado, EstadoIndicadores::SinBloque);
    // Written as another table of the layout (the stand-ins' economic tables), the
    // empty line after the names row is passed over too: period 1 is the first row.
    LecturaTabla otra;
    ASSERT_TRUE(fLeerTablaResultadosBytes(bytes, false, 3, otra)) << otra.rechazo.que;
    EXPECT_EQ(otra.tabla.valores, l.tabla.valores);
}

TEST_F(TodoPRN, UnaTablaRechazadaDejaElArchivoAnterior) {
    prueba::pEscribir(carpeta / "TodoPRN.wri", "anterior");
    prueba::pEscribir(carpeta / "Conduc1.prn", "Titulo\r\n");
    EXPECT_FALSE(pCrearTodoPRNsim());
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", bytes));
    EXPECT_EQ(bytes, "anterior");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_NE(interaccion.mostrados[0].texto.find("Conduc1.prn"), std::string::npos);
    EXPECT_NE(interaccion.mostrados[0].texto.find("Línea 2"), std::string::npos);
}

TEST_F(TodoPRN, ValoresQueNoSonNumerosNoDetienenLaReconstruccion) {
    // "x" and "******" (a value too wide for its column) are read as 0 and the
    // conduit's first value by its leading number; one notice names the file and
    // the first line.
    std::vector<std::string> filas = {"  7.5kg  x", "  ******  2", "  1  y"};
    filas.resize(24, "  1  2");
    prueba::pEscribir(carpeta / "Conduc1.prn", prueba::fPRN("\"Canal\" \"Norte\"", 24, filas));
    ASSERT_TRUE(pCrearTodoPRNsim());
    const auto mostrados = prueba::fTextosMostrados(interaccion);
    ASSERT_EQ(mostrados.size(), 3u);
    EXPECT_EQ(mostrados[0], gArchivosPrn[5] + "\r" + fTexto(kTextoNoNumero) + "27.");
    EXPECT_EQ(mostrados[1], fAvisoPerdidas("Embfilt.prn"));
    LecturaTabla l;
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", bytes));
    ASSERT_TRUE(fLeerTablaResultadosBytes(bytes, true, 3, l)) << l.rechazo.que;
    EXPECT_DOUBLE_EQ(l.tabla.valores(2, 1), 7.5);
    EXPECT_DOUBLE_EQ(l.tabla.valores(3, 1), 0);
    EXPECT_DOUBLE_EQ(l.tabla.valores(2, 2), 0);
    EXPECT_DOUBLE_EQ(l.tabla.valores(3, 2), 2);
}

TEST_F(TodoPRN, UnaTablaPorClaseDanadaNoSeReconstruye) {
    // "Conduc1.prn" (title, names, 24 rows passed over, 24 rows: lines 3 to 50) cut
    // short, with a row lost or doubled, or a name lost: the rebuild stops at the
    // refusal, which names the table and its line, and the old all-results table
    // stays.
    std::string bueno;
    ASSERT_TRUE(fLeerBytes(carpeta / "Conduc1.prn", bueno));
    const auto lineas = fPartirLineas(bueno);
    ASSERT_EQ(lineas.size(), 50u);
    using Lineas = std::vector<std::string>;
    struct Caso {
        const char* nombre;
        std::function<void(Lineas&)> cambio;
        long linea;
        std::string que;
    } casos[] = {
        {"cortada", [](Lineas& l) { l.resize(40); }, 41,
         "el archivo termina antes de la fila 39 de las 48 filas de datos que se esperan"},
        {"fila borrada", [](Lineas& l) { l.erase(l.begin() + 30); }, 50,
         "el archivo termina antes de la fila 48 de las 48 filas de datos que se esperan"},
        {"línea en blanco", [](Lineas& l) { l.insert(l.begin() + 30, ""); }, 31,
         "la línea está vacía y se espera la fila 29 de las 48 filas de datos"},
        {"línea cortada", [](Lineas& l) { l[45] = "  1"; }, 46, "la fila 44 tiene 1 números y se esperan 2"},
        // A number more: the numbers past the last column would be lost.
        {"número de más", [](Lineas& l) { l[45] = " 0     56.268  2"; }, 46,
         "la fila 44 tiene 3 números y se esperan 2"},
        {"sin filas", [](Lineas& l) { l.resize(2); }, 3,
         "el archivo termina antes de la fila 1 de las 48 filas de datos que se esperan"},
        {"fila repetida", [](Lineas& l) { l.insert(l.begin() + 30, l[30]); }, 51,
         "hay una fila de números más que las 48 filas de datos que se esperan"},
        // The case has two type-1 conduits.
        {"nombre de menos", [](Lineas& l) { l[1] = "\"Canal\""; }, 2,
         "la fila de nombres tiene 1 nombres y se esperan 2, uno por elemento del caso"},
        {"primera comilla quitada", [](Lineas& l) { l[1] = "Canal\" \"Conducción Larga Norte\""; }, 2,
         "la fila de nombres tiene 1 nombres y se esperan 2, uno por elemento del caso (falta la comilla que abre el "
         "primero)"},
    };
    prueba::pEscribir(carpeta / "TodoPRN.wri", "tabla anterior\r\n");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Lineas l = lineas;
        c.cambio(l);
        std::string texto;
        for (const auto& x : l) texto += x + "\r\n";
        prueba::pEscribir(carpeta / "Conduc1.prn", texto);
        interaccion.pLimpiar();
        EXPECT_FALSE(pCrearTodoPRNsim());
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1560) + (carpeta / "Conduc1.prn").string() + "\rLínea " +
                                                      std::to_string(c.linea) + ": " + c.que + ".");
        std::string todo;
        ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", todo));
        EXPECT_EQ(todo, "tabla anterior\r\n");
    }
    // Through the loader: the old table is kept and the load answers false.
    interaccion.pLimpiar();
    EXPECT_FALSE(pCargarResultados(1));
    for (const auto& m : interaccion.mostrados) EXPECT_EQ(m.texto.find("exitosamente"), std::string::npos) << m.texto;
}

TEST_F(TodoPRN, LasLineasBajoLasFilasNoSeLeen) {
    // Under the rows of "Embalses.prn" and "Demandas.prn" the models write an empty
    // line and the totals: the rebuild reads the rows it needs and writes the table
    // it writes from the plain tables.
    ASSERT_TRUE(pCrearTodoPRNsim());
    std::string plano;
    ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", plano));
    for (const char* tabla : {"Embalses.prn", "Demandas.prn"}) {
        std::string bytes;
        ASSERT_TRUE(fLeerBytes(carpeta / tabla, bytes));
        prueba::pEscribir(carpeta / tabla, bytes + "\r\n   1234.000   99.500\r\n");
    }
    interaccion.pLimpiar();
    ASSERT_TRUE(pCrearTodoPRNsim());
    EXPECT_EQ(prueba::fTextosMostrados(interaccion),
              (std::vector<std::string>{fAvisoPerdidas("Embfilt.prn"),
                                        "El archivo TodoPRN.wri se ha actualizado exitosamente !"}));
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", bytes));
    EXPECT_EQ(bytes, plano);
}

TEST_F(TodoPRN, FaltaUnaTablaPorClase) {
    // The case has a hydro plant and "Centrals.prn" is not there while the other
    // tables are: the rebuild names it, writes nothing and reports no success.
    gNumCentrales = 1;
    gCentrales.redim(1);
    gCentrales[1].nombre = "Central";
    pComprobarTablaQueFalta(pCrearTodoPRNsim, "Centrals.prn");
    // Through the loader: no success, and the load answers false.
    interaccion.pLimpiar();
    EXPECT_FALSE(pCargarResultados(1));
    for (const auto& m : interaccion.mostrados) EXPECT_EQ(m.texto.find("exitosamente"), std::string::npos) << m.texto;
    // The tables of the losses may be missing ("Embfilt.prn" is not there either);
    // with no table of the case there at all the rebuild keeps its own message.
    std::filesystem::remove(carpeta / "TodoPRN.wri");
    for (const char* t : {"Embalses.prn", "Conduc1.prn", "Demandas.prn"}) std::filesystem::remove(carpeta / t);
    prueba::pEscribir(carpeta / "TodoPRN.wri", "tabla anterior\r\n");
    pSetearNombresArch();
    interaccion.pLimpiar();
    EXPECT_FALSE(pCrearTodoPRNsim());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto.rfind("No se pudo actualizar el archivo TodoPRN.wri", 0), 0u);
}

TEST_F(TodoPRN, UnaTablaDePerdidasQueNoEstaDejaFueraSusColumnas) {
    // With a conduit of type 3 the models write the losses of the reservoir and of
    // that conduit, each in its table. One of them not there, or both, or one gone
    // since the names were set: the rebuild leaves out its columns (the conduits of
    // type 1 follow the reservoirs without "Embfilt.prn") and one notice before the
    // success names every table left out.
    pConduccionConPerdidas();
    const auto nombres = [&] {
        std::string bytes;
        EXPECT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", bytes));
        const auto lineas = fPartirLineas(bytes);
        EXPECT_GT(lineas.size(), 8u);
        std::string r;
        if (lineas.size() > 8) {
            std::istringstream fila(fDe1252(lineas[6]));
            for (std::string campo; std::getline(fila, campo, '\t');) r += fRecortar(campo, " ") + "|";
            EXPECT_EQ(lineas[4].substr(lineas[4].rfind(' ') + 1),
                      std::to_string(std::count(r.begin(), r.end(), '|') - 3));
        }
        return r;
    };
    const std::string exito = "El archivo TodoPRN.wri se ha actualizado exitosamente !";
    const auto aviso = [&](const std::string& tablas) {
        return fTextoCon(kTextoPerdidasAusentes, {tablas}) + "\r" + carpetaTexto();
    };
    const std::string comun = "periodo|año|mes|Embalse|";
    const std::string resto = "Canal|Conducción|Acequia|";
    const std::string demandas = "dRiego|sRiego|dAbasto|sAbasto|";
    const struct {
        std::vector<const char*> hay;
        bool quitarDespues;  // taken away after the names were set
        std::vector<std::string> mensajes;
        std::string nombres;
    } casos[] = {
        {{"Embfilt.prn", "Cond3fil.prn"}, false, {exito}, comun + "fEmbalse|" + resto + "fAcequia|" + demandas},
        {{"Cond3fil.prn"}, false, {aviso("Embfilt.prn"), exito}, comun + resto + "fAcequia|" + demandas},
        {{"Embfilt.prn"}, false, {aviso("Cond3fil.prn"), exito}, comun + "fEmbalse|" + resto + demandas},
        {{}, false, {aviso("Embfilt.prn, Cond3fil.prn"), exito}, comun + resto + demandas},
        {{"Cond3fil.prn"}, true, {aviso("Embfilt.prn"), exito}, comun + resto + "fAcequia|" + demandas},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombres);
        for (const char* t : {"Embfilt.prn", "Cond3fil.prn"}) {
            std::filesystem::remove(carpeta / t);
            if (c.quitarDespues || std::find(c.hay.begin(), c.hay.end(), std::string(t)) != c.hay.end())
                prueba::pEscribir(carpeta / t, fTablaPerdidas(t[0] == 'E' ? "Embalse" : "Acequia"));
        }
        pSetearNombresArch();
        gArchivosPrn[30] = carpetaTexto() + "TodoPRN.wri";
        if (c.quitarDespues) std::filesystem::remove(carpeta / "Embfilt.prn");
        interaccion.pLimpiar();
        ASSERT_TRUE(pCrearTodoPRNsim());
        EXPECT_EQ(prueba::fTextosMostrados(interaccion), c.mensajes);
        EXPECT_EQ(nombres(), c.nombres);
        // The loader reads the rebuilt table as the case's, without the mismatch
        // warning, and the charts take the same columns.
        interaccion.pLimpiar();
        EXPECT_TRUE(pCargarResultados(0));
        EXPECT_EQ(prueba::fTextosMostrados(interaccion), std::vector<std::string>{});
        const auto grupos = fDisposicionTabla();
        ASSERT_TRUE(grupos.has_value());
        EXPECT_EQ(fLargoDisposicion(*grupos) + 3, std::count(c.nombres.begin(), c.nombres.end(), '|'));
    }
    // A missing table of a class that is not a loss still stops the rebuild.
    std::filesystem::remove(carpeta / "Conduc3.prn");
    pComprobarTablaQueFalta(pCrearTodoPRNsim, "Conduc3.prn");
}

TEST_F(TodoPRN, LasClasesSalenDelEncabezadoDeLaTablaLeida) {
    // A table rebuilt without a loss table, read again once that table is back with
    // an older date (restored from a backup), so that no rebuild is asked: each class
    // keeps the table's own columns, as its count and its names row tell, whatever
    // the case folder holds. A reservoir and a conduit of type 3 with losses, one
    // table each: without one of them the two layouts have the same length, and the
    // names of the loss columns tell which.
    pConduccionConPerdidas();
    using R = std::vector<RangoColumnas>;
    const struct {
        const char* falta;  // the loss table not there at the rebuild
        R embalses, tipo3, usos;
    } casos[] = {
        {"Embfilt.prn", {{1, 1}}, {{4, 5}}, {{6, 9}}},  // Embalse, Canal, Conducción, Acequia, fAcequia
        {"Cond3fil.prn", {{1, 2}}, {{5, 5}}, {{6, 9}}},  // Embalse, fEmbalse, Canal, Conducción, Acequia
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.falta);
        for (const char* t : {"Embfilt.prn", "Cond3fil.prn"})
            prueba::pEscribir(carpeta / t, fTablaPerdidas(t[0] == 'E' ? "Embalse" : "Acequia"));
        std::filesystem::remove(carpeta / c.falta);
        pSetearNombresArch();
        gArchivosPrn[30] = carpetaTexto() + "TodoPRN.wri";
        ASSERT_TRUE(pCrearTodoPRNsim());
        // The loss table back, older than the table.
        prueba::pEscribir(carpeta / c.falta, fTablaPerdidas(c.falta[0] == 'E' ? "Embalse" : "Acequia"));
        std::filesystem::last_write_time(carpeta / c.falta, std::filesystem::last_write_time(carpeta / "TodoPRN.wri") -
                                                                std::chrono::hours(1));
        pSetearNombresArch();
        interaccion.pLimpiar();
        EXPECT_TRUE(pCargarResultados(0));
        EXPECT_EQ(prueba::fTextosMostrados(interaccion), std::vector<std::string>{});
        EXPECT_EQ(gNumColumnasRes[1], 9 + gNumSeriesExtra);
        EXPECT_EQ(fRangosClase(10, false), c.embalses);
        EXPECT_EQ(fRangosClase(7, false), c.tipo3);
        EXPECT_EQ(fRangosClase(15, false), c.usos);
        EXPECT_EQ(fPrimeraColumnaSuma(), 10);
    }
    // The loss column renamed (its reservoir was renamed after the run): the other
    // layout of that count would show a shift (each name its neighbour's), so the
    // table is the one with the reservoir's losses, read as such without a message.
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", bytes));
    const auto cambiar = [&bytes](const std::string& de, const std::string& a) {
        const auto donde = bytes.find(fA1252(de));
        ASSERT_NE(donde, std::string::npos) << de;
        bytes.replace(donde, 11, fA1252(a));
    };
    const auto cargar = [&] {
        ASSERT_TRUE(fEscribirBytes(carpeta / "TodoPRN.wri", bytes));
        for (const char* t : {"Embfilt.prn", "Cond3fil.prn"})
            std::filesystem::last_write_time(carpeta / t, std::filesystem::last_write_time(carpeta / "TodoPRN.wri") -
                                                              std::chrono::hours(1));
        interaccion.pLimpiar();
        EXPECT_TRUE(pCargarResultados(0));
    };
    cambiar("fEmbalse   ", "fOtro      ");
    cargar();
    EXPECT_EQ(prueba::fTextosMostrados(interaccion), std::vector<std::string>{});
    EXPECT_EQ(fRangosClase(10, false), (R{{1, 2}}));
    EXPECT_EQ(fRangosClase(7, false), (R{{5, 5}}));
    // A names row that tells neither layout (numbers where the two differ): the table
    // is loaded and said to be so, and no class offers its columns, while "todos"
    // offers them all.
    cambiar("fOtro      ", "2          ");
    cambiar("Canal      ", "3          ");
    cambiar("Conducción ", "4          ");
    cambiar("Acequia    ", "5          ");
    cargar();
    EXPECT_EQ(prueba::fTextosMostrados(interaccion),
              std::vector<std::string>{fTextoCon(kTextoClasesDesconocidas, {carpetaTexto() + "TodoPRN.wri"})});
    EXPECT_EQ(gNumColumnasRes[1], 9 + gNumSeriesExtra);
    for (tClaseCombo clase : {10, 5, 7, 15}) EXPECT_EQ(fRangosClase(clase, false), R{}) << clase;
    EXPECT_EQ(fRangosClase(0, true), (R{{1, 9}}));
    EXPECT_EQ(fPrimeraColumnaSuma(), 10);
}

// The all-results table as the models may write its names row, and as renames
// leave it: the case of the fixture with an aquifer of two outputs, "Acuífero de la
// Vega". Whatever names stand in the columns, the count tells one layout and the
// table is read with its classes, without a message; the same table one column
// short, where the names from that column on are their neighbours', still gets text
// 3050 (the count then tells the layout of a table without a loss column).
class TodoPRNNombres : public TodoPRN {
protected:
    void SetUp() override {
        TodoPRN::SetUp();
        gNumAcuiferos = 1;
        gAcuiferos.redim(1);
        gAcuiferos[1].nombre = "Acuífero de la Vega";
        gAcuiferos[1].numSalidas = 2;
        gAcuiferos[1].nombresSalidas[1] = "volumen";
        gAcuiferos[1].nombresSalidas[2] = "caudal salida";
    }
    // Writes the all-results table with `nombres`, loads it and answers the messages
    // shown.
    std::vector<std::string> fCargar(const std::vector<std::string>& nombres) {
        const auto C = static_cast<std::int32_t>(nombres.size());
        Arreglo<std::string> n(C);
        Matriz<double> v(C, 24);
        for (long i = 1; i <= C; ++i) n[i] = nombres[static_cast<std::size_t>(i - 1)];
        prueba::pEscribir(carpeta / "TodoPRN.wri", fTextoTablaResultados("Salida de SP ", 54, C, n, v));
        interaccion.pLimpiar();
        EXPECT_TRUE(pCargarResultados(0));
        return prueba::fTextosMostrados(interaccion);
    }
    std::string fAvisoClases() { return fTextoCon(kTextoClasesDesconocidas, {carpetaTexto() + "TodoPRN.wri"}); }
};

TEST_F(TodoPRNNombres, LosNombresDeUnModeloODeUnCambioNoQuitanLasClases) {
    using R = std::vector<RangoColumnas>;
    // Embalse | fEmbalse | Canal | Conducción Larga Norte | dRiego | sRiego | dAbasto |
    // sAbasto | volumen | caudal salida | bAcuífero | rAcuífero
    ASSERT_EQ(fNombresColumnas().size(), 12u);
    const struct {
        const char* que;
        std::function<void(std::vector<std::string>&)> cambiar;
    } casos[] = {
        {"las salidas del acuífero seguidas de su nombre",
         [](auto& n) {
             n[8] = "volumen Acuífero de la Vega";
             n[9] = "caudal salida Acuífero de la Vega";
         }},
        {"nombres cortados a 10 caracteres",
         [](auto& n) {
             gEmbalses[1].nombre = "Presa Añoranza";
             n[0] = "Presa Añor";
             n[1] = "fPresa Año";
             n[3] = "Conducción";
             n[10] = "bAcuífero ";
         }},
        {"números", [](auto& n) { for (std::size_t i = 0; i < n.size(); ++i) n[i] = std::to_string(i + 1); }},
        {"un embalse y una demanda renombrados después",
         [](auto&) {
             gEmbalses[1].nombre = "Presa Mayor";
             gUsos[1].nombre = "Regadío";
         }},
        {"dos conducciones que cambiaron sus nombres",
         [](auto&) {
             gCondu1[1].nombre = "Conducción Larga Norte";
             gCondu1[2].nombre = "Canal";
         }},
        {"un nombre con una letra que Windows-1252 no tiene",
         [](auto& n) {
             gEmbalses[1].nombre = "Presa Wisła";
             n[0] = gEmbalses[1].nombre;
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        gEmbalses[1].nombre = "Embalse";
        gUsos[1].nombre = "Riego";
        gCondu1[1].nombre = "Canal";
        gCondu1[2].nombre = "Conducción Larga Norte";
        std::vector<std::string> nombres = fNombresColumnas();
        c.cambiar(nombres);
        EXPECT_EQ(fCargar(nombres), std::vector<std::string>{});
        EXPECT_EQ(fRangosClase(10, false), (R{{1, 2}}));
        EXPECT_EQ(fRangosClase(5, false), (R{{3, 4}}));
        EXPECT_EQ(fRangosClase(15, false), (R{{5, 8}}));
        EXPECT_EQ(fRangosClase(1, false), (R{{9, 12}}));
        EXPECT_EQ(fPrimeraColumnaSuma(), 13);
    }
}

TEST_F(TodoPRNNombres, UnaTablaCorridaSigueRechazada) {
    // With a type-3 conduit and losses of it and of the reservoir, a table one column
    // short fits two layouts, each without one loss column. The names of the model's forms do not hide the shift:
    // the table is loaded with text 3050 and no class offers a column; the whole
    // table, with the same names, is read with its classes.
    gNumCondu3 = 1;
    gCondu3.redim(1);
    gCondu3[1].nombre = "Acequia";
    prueba::pEscribir(carpeta / "Cond3fil.prn", fTablaPerdidas("Acequia"));
    pSetearNombresArch();
    gArchivosPrn[30] = carpetaTexto() + "TodoPRN.wri";
    // Embalse | fEmbalse | Canal | Conducción | Acequia | fAcequia | dRiego | sRiego |
    // dAbasto | sAbasto | volumen | caudal salida | bAcuífero | rAcuífero
    std::vector<std::string> nombres = fNombresColumnas();
    ASSERT_EQ(nombres.size(), 14u);
    nombres[10] = "volumen Acuífero de la Vega";
    nombres[11] = "caudal salida Acuífero de la Vega";
    EXPECT_EQ(fCargar(nombres), std::vector<std::string>{});
    EXPECT_EQ(fRangosClase(7, false), (std::vector<RangoColumnas>{{5, 6}}));
    for (std::size_t quitada : {std::size_t{0}, std::size_t{2}, std::size_t{3}, std::size_t{6}, std::size_t{9},
                                std::size_t{12}}) {
        SCOPED_TRACE("sin " + nombres[quitada]);
        std::vector<std::string> menos = nombres;
        menos.erase(menos.begin() + static_cast<long>(quitada));
        EXPECT_EQ(fCargar(menos), std::vector<std::string>{fAvisoClases()});
        for (tClaseCombo codigo : {10, 5, 7, 15, 1}) EXPECT_EQ(fRangosClase(codigo, false), std::vector<RangoColumnas>{});
        EXPECT_EQ(fPrimeraColumnaSuma(), 14);
    }
    // Without the loss column itself it is the table of a case folder without
    // "Cond3fil.prn".
    std::vector<std::string> sinPerdidas = nombres;
    sinPerdidas.erase(sinPerdidas.begin() + 5);
    EXPECT_EQ(fCargar(sinPerdidas), std::vector<std::string>{});
    EXPECT_EQ(fRangosClase(7, false), (std::vector<RangoColumnas>{{5, 5}}));
    EXPECT_EQ(fRangosClase(1, false), (std::vector<RangoColumnas>{{10, 13}}));
}

// A shift told by what it is, in a case of three reservoirs with their loss columns:
// the table's names from some column on are the case's one column over. Elements
// renumbered since the run, a neighbour's name and names that a model's cut makes
// equal keep the classes; a column lost (or one more) gives text 3050 whatever the
// table's last column holds.
TEST_F(TodoPRNNombres, UnCorrimientoSeDicePorLoQueEs) {
    using R = std::vector<RangoColumnas>;
    gNumEmbalses = 3;
    gEmbalses.redim(3);
    const std::vector<std::string> embalses{"Alta", "Media", "Baja"};
    const auto nombrarCaso = [&] {
        for (long k = 1; k <= 3; ++k) gEmbalses[k].nombre = embalses[static_cast<std::size_t>(k - 1)];
        gCondu1[1].nombre = "Canal";
        gCondu1[2].nombre = "Conducción Larga Norte";
    };
    nombrarCaso();
    // Alta | Media | Baja | fAlta | fMedia | fBaja | Canal | Conducción | dRiego |
    // sRiego | dAbasto | sAbasto | volumen | caudal salida | bAcuífero | rAcuífero
    const std::vector<std::string> escritos = fNombresColumnas();
    ASSERT_EQ(escritos.size(), 16u);
    const auto renumerar = [&](std::vector<long> antiguo) {
        return [antiguo, &embalses](std::vector<std::string>&) {
            for (long k = 1; k <= 3; ++k) gEmbalses[k].nombre = embalses[static_cast<std::size_t>(antiguo[static_cast<std::size_t>(k - 1)] - 1)];
        };
    };
    // The column `k` lost and `ultima` put at the end: the count stays.
    const auto perdida = [](std::size_t k, const std::string& ultima) {
        return [k, ultima](std::vector<std::string>& n) {
            const std::string puesta = ultima.empty() ? n[k] : ultima;
            n.erase(n.begin() + static_cast<long>(k));
            n.push_back(puesta);
        };
    };
    const struct {
        const char* que;
        std::function<void(std::vector<std::string>&)> cambiar;
        bool clases;
    } casos[] = {
        {"embalses 2, 3, 1 renumerados 1, 2, 3", renumerar({2, 3, 1}), true},
        {"embalses 3, 1, 2 renumerados 1, 2, 3", renumerar({3, 1, 2}), true},
        {"embalses y demandas renumerados",
         [&](std::vector<std::string>& n) {
             renumerar({3, 1, 2})(n);
             std::swap(gUsos[1].nombre, gUsos[2].nombre);
         },
         true},
        // ("Canal Viejo" reads as "Canal" followed by more, as an aquifer's output.)
        {"el nombre de su vecino de la izquierda", [](auto& n) { n[7] = "Canal Viejo"; }, true},
        {"el nombre de su vecino de la derecha", [](auto& n) { n[0] = "Media Vieja"; }, true},
        {"sin fMedia y un nombre de ningún elemento al final", perdida(4, "Nadie"), false},
        {"sin sRiego y un nombre de ningún elemento al final", perdida(9, "Nadie"), false},
        {"sin Canal y un número al final", perdida(6, "17"), false},
        {"sin dRiego y la columna perdida al final", perdida(8, ""), false},
        {"los nombres corridos una columna a la izquierda",
         [](auto& n) {
             n.erase(n.begin());
             n.push_back("x");
         },
         false},
        {"una columna de más y la última perdida",
         [](auto& n) {
             n.insert(n.begin() + 3, "Nadie");
             n.pop_back();
         },
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        nombrarCaso();
        gUsos[1].nombre = "Riego";
        gUsos[2].nombre = "Abasto";
        std::vector<std::string> nombres = escritos;
        c.cambiar(nombres);
        ASSERT_EQ(nombres.size(), escritos.size());
        const auto mostrados = fCargar(nombres);
        EXPECT_EQ(mostrados, c.clases ? std::vector<std::string>{} : std::vector<std::string>{fAvisoClases()});
        EXPECT_EQ(fRangosClase(10, false), (c.clases ? R{{1, 6}} : R{}));
        EXPECT_EQ(fRangosClase(5, false), (c.clases ? R{{7, 8}} : R{}));
        EXPECT_EQ(fRangosClase(15, false), (c.clases ? R{{9, 12}} : R{}));
        EXPECT_EQ(fRangosClase(1, false), (c.clases ? R{{13, 16}} : R{}));
        EXPECT_EQ(fPrimeraColumnaSuma(), 17);
    }
    // Two conduits whose names a model cut to 10 characters read alike ("Canal Uno"
    // twice): the repeated name is said as always, and each conduit keeps its column.
    gCondu1[1].nombre = "Canal Uno";
    gCondu1[2].nombre = "Canal Uno Bajo";
    std::vector<std::string> cortados = escritos;
    cortados[6] = "Canal Uno ";
    cortados[7] = "Canal Uno ";
    const auto mostrados = fCargar(cortados);
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].rfind("El encabezado  'Canal Uno' está repetido", 0), 0u) << mostrados[0];
    EXPECT_EQ(fRangosClase(5, false), (R{{7, 8}}));
    EXPECT_EQ(fRangosClase(10, false), (R{{1, 6}}));
}

// The plants' energy columns, a group the options allow like the intakes': a table
// written with them is read with its classes once the option is off, and one
// written without them once it is on.
TEST_F(TodoPRNNombres, LasColumnasDeEnergiaSeLeenConLaOpcionApagada) {
    using R = std::vector<RangoColumnas>;
    gNumCentrales = 2;
    gCentrales.redim(2);
    gCentrales[1].nombre = "Central Norte";
    gCentrales[2].nombre = "Central Sur";
    // ... | sAbasto | Central Nor | Central Sur | ECentral No | ECentral Su | volumen | ...
    gOpEnergiaTodo = -1;
    const std::vector<std::string> con = fNombresColumnas();
    gOpEnergiaTodo = 0;
    const std::vector<std::string> sin = fNombresColumnas();
    ASSERT_EQ(con.size(), sin.size() + 2);
    for (std::int16_t opcion : {0, -1}) {
        SCOPED_TRACE(opcion);
        gOpEnergiaTodo = opcion;
        EXPECT_EQ(fCargar(con), std::vector<std::string>{});
        EXPECT_EQ(fRangosClase(4, false), (R{{9, 12}}));
        EXPECT_EQ(fRangosClase(1, false), (R{{13, 16}}));
        EXPECT_EQ(fPrimeraColumnaSuma(), 17);
        EXPECT_EQ(fCargar(sin), std::vector<std::string>{});
        EXPECT_EQ(fRangosClase(4, false), (R{{9, 10}}));
        EXPECT_EQ(fRangosClase(1, false), (R{{11, 14}}));
    }
}

TEST_F(TodoPRNNombres, LaTablaReconstruidaSeLeeConSusClases) {
    // The reference case's results: the aquifer's table names its outputs as the model
    // writes them, the output followed by the aquifer's name. With the all-results
    // table removed the load rebuilds it, says so once and reads it with its classes;
    // read again, without a rebuild, it keeps them.
    std::vector<std::string> pcacu, rnbombac;
    for (long p = 1; p <= 24; ++p) {
        pcacu.push_back("  " + std::to_string(100 + p) + "  " + std::to_string(p));
        rnbombac.push_back("  0  0");
    }
    prueba::pEscribir(carpeta / "Pcacu.prn",
                      "Titulo\r\n\r\n'volumen Acuífero de la Vega' 'caudal salida Acuífero de la Vega'\r\n" +
                          [&] {
                              std::string s;
                              for (const auto& f : pcacu) s += f + "\r\n";
                              return s;
                          }());
    prueba::pEscribir(carpeta / "Rnbombac.prn", "Titulo\r\n\r\n'b' 'r'\r\n" + [&] {
        std::string s;
        for (const auto& f : rnbombac) s += f + "\r\n";
        return s;
    }());
    pSetearNombresArch();
    gArchivosPrn[30] = carpetaTexto() + "TodoPRN.wri";
    std::filesystem::remove(carpeta / "TodoPRN.wri");
    interaccion.pLimpiar();
    EXPECT_TRUE(pCargarResultados(0));
    // (The reservoir's infiltration table is not there: the notice names it.)
    EXPECT_EQ(prueba::fTextosMostrados(interaccion),
              (std::vector<std::string>{fTexto(1562), fAvisoPerdidas("Embfilt.prn"),
                                        "El archivo TodoPRN.wri se ha actualizado exitosamente !"}));
    using R = std::vector<RangoColumnas>;
    EXPECT_EQ(gNombresRes[1][8], "volumen Acu");
    EXPECT_EQ(fRangosClase(1, false), (R{{8, 11}}));
    EXPECT_EQ(fRangosClase(10, false), (R{{1, 1}}));
    interaccion.pLimpiar();
    EXPECT_TRUE(pCargarResultados(0));
    EXPECT_EQ(prueba::fTextosMostrados(interaccion), std::vector<std::string>{});
    EXPECT_EQ(fRangosClase(1, false), (R{{8, 11}}));
    // Conduits renamed after the run, one taking the other's name: the table rebuilt
    // from the run's tables is read with its classes, and so is it read again.
    gCondu1[1].nombre = "Canal Alto";
    gCondu1[2].nombre = "Canal";
    interaccion.pLimpiar();
    EXPECT_TRUE(pCargarResultados(1));
    EXPECT_EQ(prueba::fTextosMostrados(interaccion), std::vector<std::string>{fAvisoPerdidas("Embfilt.prn")});
    EXPECT_EQ(fRangosClase(5, false), (R{{2, 3}}));
    interaccion.pLimpiar();
    EXPECT_TRUE(pCargarResultados(0));
    EXPECT_EQ(prueba::fTextosMostrados(interaccion), std::vector<std::string>{});
    EXPECT_EQ(fRangosClase(5, false), (R{{2, 3}}));
    // The second conduit's column bearing the first one's name, and the next column
    // its own: the table just rebuilt is read with the classes of the columns the
    // rebuild wrote; read again later, its header decides, and a neighbour's name
    // is no shift.
    gCondu1[1].nombre = "Canal";
    gCondu1[2].nombre = "Conducción Larga Norte";
    std::vector<std::string> conduc;
    for (long p = 1; p <= 24; ++p) conduc.push_back("  1  2");
    prueba::pEscribir(carpeta / "Conduc1.prn", prueba::fPRN("'Canal' 'Canal Viejo'", 24, conduc));
    interaccion.pLimpiar();
    EXPECT_TRUE(pCargarResultados(1));
    EXPECT_EQ(prueba::fTextosMostrados(interaccion), std::vector<std::string>{fAvisoPerdidas("Embfilt.prn")});
    EXPECT_EQ(fRangosClase(5, false), (R{{2, 3}}));
    EXPECT_EQ(fRangosClase(1, false), (R{{8, 11}}));
    EXPECT_EQ(fPrimeraColumnaSuma(), 12);
    interaccion.pLimpiar();
    EXPECT_TRUE(pCargarResultados(0));
    EXPECT_EQ(prueba::fTextosMostrados(interaccion), std::vector<std::string>{});
    EXPECT_EQ(fRangosClase(5, false), (R{{2, 3}}));
}

TEST_F(TodoPRN, LaTablaReconstruidaDeOptimizacionSeLeeConSusClases) {
    // The same in an optimisation case of two reservoirs whose table names the second
    // with a name the header alone takes for the first one's (a shift to the table's
    // end): the table just rebuilt is read with its classes; read again, it is not.
    gModo = "Opti";
    gNumCondu1 = 0;
    gNumUsos = 0;
    gNumEmbalses = 2;
    gEmbalses.redim(2);
    gEmbalses[1].nombre = "Alto";
    gEmbalses[2].nombre = "Bajo";
    std::vector<std::string> embalse{" 0  40  30"};
    for (long p = 1; p <= 24; ++p) embalse.push_back(" " + std::to_string(p) + "  50  60");
    prueba::pEscribir(carpeta / "Embalses.prn", prueba::fPRN("'Alto' 'Alto Viejo'", 12, embalse));
    pSetearNombresArch();
    gArchivosPrn[30] = carpetaTexto() + "TodoPRN.wri";
    std::filesystem::remove(carpeta / "TodoPRN.wri");
    interaccion.pLimpiar();
    EXPECT_TRUE(pCargarResultados(1));
    EXPECT_EQ(prueba::fTextosMostrados(interaccion), std::vector<std::string>{fAvisoPerdidas("Evapo.prn")});
    EXPECT_EQ(gNumColumnasRes[1], 2 + gNumSeriesExtra);
    EXPECT_EQ(fRangosClase(10, false), (std::vector<RangoColumnas>{{1, 2}}));
    interaccion.pLimpiar();
    EXPECT_TRUE(pCargarResultados(0));
    EXPECT_EQ(prueba::fTextosMostrados(interaccion),
              std::vector<std::string>{fTextoCon(kTextoClasesDesconocidas, {carpetaTexto() + "TodoPRN.wri"})});
    EXPECT_EQ(fRangosClase(10, false), std::vector<RangoColumnas>{});
}

TEST_F(TodoPRNNombres, LasColumnasDeTomasSeLeenConLaOpcionApagada) {
    // A table written while the intake columns were asked for, read once the option
    // is off: its intakes are offered as intakes, and the other classes keep theirs.
    gOpTomasGraf = -1;
    const std::vector<std::string> nombres = fNombresColumnas();
    ASSERT_EQ(nombres.size(), 15u);
    gOpTomasGraf = 0;
    using R = std::vector<RangoColumnas>;
    EXPECT_EQ(fCargar(nombres), std::vector<std::string>{});
    EXPECT_EQ(fRangosClase(14, false), (R{{13, 15}}));
    EXPECT_EQ(fRangosClase(1, false), (R{{9, 12}}));
    EXPECT_EQ(fPrimeraColumnaSuma(), 16);
    // And a table without them, read with the option on.
    std::vector<std::string> sinTomas(nombres.begin(), nombres.begin() + 12);
    gOpTomasGraf = -1;
    EXPECT_EQ(fCargar(sinTomas), std::vector<std::string>{});
    EXPECT_EQ(fRangosClase(14, false), R{});
    EXPECT_EQ(fRangosClase(1, false), (R{{9, 12}}));
}

// A table whose names tell nothing of its layout, in a case of one plant and a
// type-3 conduit with its losses: the model's column numbers, or every element
// renamed since the run (or all but the intakes). Its count allows three layouts
// (without the energy column, without "fEmbalse", without "fAcequia"), which such
// names do not tell apart: the one with every loss group, as the model writes it, is
// read without a message, whatever the options say now. Where the names tell a
// shift, or the count allows no such layout or more than one, the table is loaded
// with text 3050.
TEST_F(TodoPRNNombres, NombresQueNoDicenNadaSeLeenComoLosEscribeElModelo) {
    gNumCondu3 = 1;
    gCondu3.redim(1);
    gCondu3[1].nombre = "Acequia";
    gNumCentrales = 1;
    gCentrales.redim(1);
    gCentrales[1].nombre = "Central";
    const auto numeros = [](std::vector<std::string>& n) {
        for (std::size_t i = 0; i < n.size(); ++i) n[i] = std::to_string(i + 1);
    };
    const struct {
        const char* que;
        bool energiaTabla, tomasTabla;  // the options the table was written with
        bool energia, tomas;            // and those of the case now
        std::function<void(std::vector<std::string>&)> cambiar;
        bool clases;
    } casos[] = {
        {"números", false, false, false, false, numeros, true},
        {"todos los elementos renombrados", false, false, false, false, [](auto&) { pRenombrarTodo(true); }, true},
        {"todos renombrados salvo las tomas", false, true, false, true, [](auto&) { pRenombrarTodo(false); }, true},
        {"números con las tomas", false, true, false, true, numeros, true},
        // With the column of energy the option no longer asks for, the count is also
        // that of the table with the intakes and without the losses, which no model
        // writes.
        {"números con la columna de energía, la opción apagada", true, false, false, false, numeros, true},
        // With the intakes too, the count alone tells it.
        {"números con la columna de energía y las tomas, las opciones apagadas", true, true, false, false, numeros,
         true},
        // Two layouts of the energy column the option now asks for, without
        // "fEmbalse" and without "fAcequia", and the model's without it.
        {"números sin la columna de energía, la opción encendida", false, false, true, false, numeros, true},
        {"números y una columna de menos",
         false, false, false, false,
         [&](std::vector<std::string>& n) {
             numeros(n);
             n.pop_back();
         },
         false},
        // An element renamed since the run with its neighbour's name keeps the
        // classes; the table's last column bearing the name of the one before reads
        // as a shift.
        {"la última toma renombrada con el nombre de su vecina", false, true, false, true,
         [](auto&) { gUsos[2].tomas[3].nombre = "Toma 2"; }, true},
        {"la última columna con el nombre de la anterior", false, true, false, true,
         [](std::vector<std::string>& n) { n.back() = "Toma 2"; }, false},
        {"sin Canal y un número al final", false, false, false, false,
         [](std::vector<std::string>& n) {
             n.erase(n.begin() + 2);
             n.push_back("17");
         },
         false},
        {"los nombres corridos una columna a la derecha, todos renombrados salvo las tomas", false, true, false, true,
         [](std::vector<std::string>& n) {
             n.insert(n.end() - 3, "x");
             n.pop_back();
             pRenombrarTodo(false);
         },
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        gEmbalses[1].nombre = "Embalse";
        gCondu1[1].nombre = "Canal";
        gCondu1[2].nombre = "Conducción Larga Norte";
        gCondu3[1].nombre = "Acequia";
        gCentrales[1].nombre = "Central";
        gUsos[1].nombre = "Riego";
        gUsos[2].nombre = "Abasto";
        for (long k = 1; k <= 3; ++k) gUsos[2].tomas[k].nombre = "Toma " + std::to_string(k);
        gAcuiferos[1].nombre = "Acuífero de la Vega";
        gAcuiferos[1].nombresSalidas[1] = "volumen";
        gAcuiferos[1].nombresSalidas[2] = "caudal salida";
        gOpEnergiaTodo = c.energiaTabla ? -1 : 0;
        gOpTomasGraf = c.tomasTabla ? -1 : 0;
        // Embalse | fEmbalse | Canal | Conducción | Acequia | fAcequia | dRiego | sRiego |
        // dAbasto | sAbasto | Central | (ECentral) | volumen | caudal salida | bAcuífero |
        // rAcuífero | (Toma 1 | Toma 2 | Toma 3)
        const std::vector<GrupoColumnas> forma = fDisposicionColumnas();
        std::vector<std::string> nombres = fNombresColumnas();
        ASSERT_EQ(nombres.size(), 15u + (c.energiaTabla ? 1 : 0) + (c.tomasTabla ? 3 : 0));
        gOpEnergiaTodo = c.energia ? -1 : 0;
        gOpTomasGraf = c.tomas ? -1 : 0;
        c.cambiar(nombres);
        // (A name repeated is also said, as always.)
        const auto mostrados = fCargar(nombres);
        if (c.clases) EXPECT_EQ(mostrados, std::vector<std::string>{});
        else EXPECT_EQ(mostrados.empty() ? std::string() : mostrados.back(), fAvisoClases());
        pComprobarClases(c.clases ? std::optional(forma) : std::nullopt);
        EXPECT_EQ(fPrimeraColumnaSuma(), static_cast<std::int32_t>(nombres.size()) + 1);
    }
}

// A case with elements of every class, its all-results table as the models write it,
// with and without the loss tables' columns and with and without plants (and their
// energy columns). The whole table loads without a message and each class offers
// its own columns. With one column of any class taken out of the names row and of
// every row, and the count lowered by one, the table fits another choice of the
// optional groups only where that column was a whole loss or energy group: then it
// is that table, read as such; otherwise the load says so (text 3050) and no class
// offers a column, never another class's series under its name.
TEST_F(TodoPRN, UnaColumnaQuitadaNoSeLeeComoOtraDisposicion) {
    auto nombrar = [](auto& arreglo, std::int16_t& cuenta, std::vector<std::string> nombres) {
        cuenta = static_cast<std::int16_t>(nombres.size());
        arreglo.redim(cuenta);
        for (long k = 1; k <= cuenta; ++k) arreglo[k].nombre = nombres[static_cast<std::size_t>(k - 1)];
    };
    nombrar(gEmbalses, gNumEmbalses, {"Embalse", "Presa Añoranza Alta"});
    nombrar(gCondu2, gNumCondu2, {"Canal de Añil"});
    nombrar(gCondu3, gNumCondu3, {"Acequia del Molino"});
    nombrar(gCondu4, gNumCondu4, {"Tramo Medio"});
    nombrar(gCondu5, gNumCondu5, {"Tubería"});
    nombrar(gAportaciones, gNumAportaciones, {"Río Frío", "Arroyo Claro"});
    nombrar(gRecargas, gNumRecargas, {"Recarga"});
    nombrar(gAcuiferos, gNumAcuiferos, {"Acuífero"});
    gAcuiferos[1].numSalidas = 2;
    gAcuiferos[1].nombresSalidas[1] = "Manantial";
    gAcuiferos[1].nombresSalidas[2] = "Pozo";
    nombrar(gBombeos, gNumBombeos, {"Bombeo"});
    nombrar(gRetornos, gNumRetornos, {"Retorno"});
    gUsos[1].acuiferoRecarga = 1;
    gUsos[2].acuiferoBombeo = 1;
    const auto dePerdidas = [](const GrupoColumnas& g) {
        return g.fuente == "Embfilt.prn" || g.fuente == "Cond2fil.prn" || g.fuente == "Cond3fil.prn" ||
               g.fuente == "Evapo.prn";
    };
    const auto deEnergia = [](const GrupoColumnas& g) { return g.clase == 9 && g.prefijo == "E"; };
    const struct {
        const char* modo;
        bool perdidas;
        std::int16_t centrales;
        bool energia;
    } casos[] = {
        {"Sim", true, 0, false}, {"Sim", false, 0, false}, {"Sim", true, 2, false},
        {"Sim", true, 2, true},  {"Sim", false, 1, true},  {"Opti", true, 0, false},
        {"Opti", false, 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + (c.perdidas ? " con pérdidas" : " sin pérdidas") + ", " +
                     std::to_string(c.centrales) + " centrales" + (c.energia ? " con energía" : ""));
        gModo = c.modo;
        std::vector<std::string> centrales{"Central Norte", "Central Sur"};
        centrales.resize(static_cast<std::size_t>(c.centrales));
        nombrar(gCentrales, gNumCentrales, centrales);
        gOpEnergiaTodo = c.energia ? -1 : 0;
        pSetearNombresArch();
        gArchivosPrn[30] = carpetaTexto() + "TodoPRN.wri";
        // The groups and names of the table: the loss groups only with their tables.
        std::vector<GrupoColumnas> grupos;
        std::vector<std::string> nombres;
        {
            const auto todos = fNombresColumnas();
            std::size_t desde = 0;
            for (const auto& g : fDisposicionColumnas()) {
                const auto hasta = desde + static_cast<std::size_t>(g.elementos);
                if (c.perdidas || !dePerdidas(g)) {
                    grupos.push_back(g);
                    for (std::size_t i = desde; i < hasta; ++i) {
                        std::string n = todos[i];
                        // The optimisation model writes the demands' recharges and
                        // pumpings with small letters.
                        if (gModo == "Opti" && g.clase == 8 && !g.intercalado) n[0] = static_cast<char>(n[0] - 'A' + 'a');
                        nombres.push_back(n);
                    }
                }
                desde = hasta;
            }
        }
        const auto cargar = [&](const std::vector<std::string>& n) {
            const auto C = static_cast<std::int32_t>(n.size());
            Arreglo<std::string> a(C);
            Matriz<double> v(C, 24);
            for (long i = 1; i <= C; ++i) {
                a[i] = n[static_cast<std::size_t>(i - 1)];
                for (long p = 1; p <= 24; ++p) v(i, p) = static_cast<double>(i);
            }
            prueba::pEscribir(carpeta / "TodoPRN.wri", fTextoTablaResultados("x ", 54, C, a, v));
            interaccion.pLimpiar();
            EXPECT_TRUE(pCargarResultados(0));
        };
        cargar(nombres);
        EXPECT_EQ(prueba::fTextosMostrados(interaccion), std::vector<std::string>{});
        pComprobarClases(grupos);
        std::size_t desde = 0;
        for (std::size_t k = 0; k < grupos.size(); ++k) {
            const GrupoColumnas& g = grupos[k];
            // The group's last column.
            const std::size_t quitada = desde + static_cast<std::size_t>(g.elementos) - 1;
            desde += static_cast<std::size_t>(g.elementos);
            SCOPED_TRACE("sin " + nombres[quitada]);
            std::vector<std::string> menos = nombres;
            menos.erase(menos.begin() + static_cast<long>(quitada));
            cargar(menos);
            EXPECT_EQ(gNumColumnasRes[1], static_cast<std::int32_t>(menos.size()) + gNumSeriesExtra);
            if ((dePerdidas(g) || deEnergia(g)) && g.elementos == 1) {
                EXPECT_EQ(prueba::fTextosMostrados(interaccion), std::vector<std::string>{});
                std::vector<GrupoColumnas> forma = grupos;
                forma.erase(forma.begin() + static_cast<long>(k));
                pComprobarClases(forma);
            } else {
                EXPECT_EQ(prueba::fTextosMostrados(interaccion),
                          std::vector<std::string>{fTextoCon(kTextoClasesDesconocidas, {carpetaTexto() + "TodoPRN.wri"})});
                pComprobarClases(std::nullopt);
                EXPECT_EQ(fPrimeraColumnaSuma(), static_cast<std::int32_t>(menos.size()) + 1);
            }
        }
    }
}

// The demonstration case's table as the simulation model writes it loads without a
// message; without the column of "Arroyo Claro" (names row, every row, count
// lowered), its inflows would offer "fTramo Medi", a loss column: it is loaded with
// text 3050 instead.
class TodoPRNDemostracion : public prueba::PruebaVelk {};

TEST_F(TodoPRNDemostracion, SinLaColumnaDeUnaAportacionNoSeLeeComoOtraTabla) {
    const auto caso = prueba::fCopiarDemostracion(carpeta);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").generic_string()));
    pSetearNombresArch();
    gArchivosPrn[30] = (caso / "TodoPRN.wri").string();
    std::vector<std::string> nombres = fNombresColumnas();
    for (bool quitada : {false, true}) {
        SCOPED_TRACE(quitada);
        if (quitada) {
            const auto i = std::find(nombres.begin(), nombres.end(), "Arroyo Claro");
            ASSERT_NE(i, nombres.end());
            nombres.erase(i);
        }
        const auto C = static_cast<std::int32_t>(nombres.size());
        Arreglo<std::string> n(C);
        for (long i = 1; i <= C; ++i) n[i] = nombres[static_cast<std::size_t>(i - 1)];
        prueba::pEscribir(caso / "TodoPRN.wri", fTextoTablaResultados("Salida de SP ", 54, C, n, Matriz<double>(C, 1)));
        interaccion.pLimpiar();
        EXPECT_TRUE(pCargarResultados(0));
        EXPECT_EQ(prueba::fTextosMostrados(interaccion),
                  quitada ? std::vector<std::string>{fTextoCon(kTextoClasesDesconocidas, {(caso / "TodoPRN.wri").string()})}
                          : std::vector<std::string>{});
        EXPECT_EQ(fDisposicionTabla().has_value(), !quitada);
        // The inflows offer inflows only.
        for (const RangoColumnas& r : fRangosClase(2, false))
            for (std::int32_t k = r.primera; k <= r.ultima; ++k) {
                bool aportacion = false;
                for (long j = 1; j <= gNumAportaciones; ++j)
                    aportacion = aportacion || gAportaciones[j].nombre.rfind(gNombresRes[1][k], 0) == 0;
                EXPECT_TRUE(aportacion) << gNombresRes[1][k];
            }
        EXPECT_EQ(fRangosClase(2, false).empty(), quitada);
    }
}

// The demonstration case's table as the simulation stand-in writes it (one plant,
// conduits of types 2 and 3 with their losses, the energy option off, the intakes'
// on), with names that tell nothing of its layout: the model's column numbers, every
// element renamed since the run, or all but the intakes. Its count allows three
// layouts (without the energy column, without "Cond2fil", without "Cond3fil"): the
// one with every loss group, as the model writes it, is read with its classes,
// without a message. A column lost where the names still tell it, the table shifted,
// or numbers and a column less, which leave more than one layout and none of the
// model's: text 3050.
TEST_F(TodoPRNDemostracion, NombresQueNoDicenNadaSeLeenConLasClasesDelModelo) {
    const auto caso = prueba::fCopiarDemostracion(carpeta);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").generic_string()));
    pSetearNombresArch();
    gArchivosPrn[30] = (caso / "TodoPRN.wri").string();
    ASSERT_EQ(gNumCentrales, 1);
    ASSERT_EQ(gOpEnergiaTodo, 0);
    ASSERT_NE(gOpTomasGraf, 0);
    const auto numeros = [](std::vector<std::string>& n) {
        for (std::size_t i = 0; i < n.size(); ++i) n[i] = std::to_string(i + 1);
    };
    const auto quitar = [](const char* nombre) {
        return [nombre](std::vector<std::string>& n) {
            const auto i = std::find(n.begin(), n.end(), nombre);
            ASSERT_NE(i, n.end()) << nombre;
            n.erase(i);
        };
    };
    const struct {
        const char* que;
        std::function<void(std::vector<std::string>&)> cambiar;
        bool clases;
    } casos[] = {
        {"tal como se escribió", [](auto&) {}, true},
        {"números", numeros, true},
        {"todos los elementos renombrados", [](auto&) { pRenombrarTodo(true); }, true},
        {"todos renombrados salvo las tomas", [](auto&) { pRenombrarTodo(false); }, true},
        {"sin Arroyo Claro", quitar("Arroyo Claro"), false},
        {"sin Arroyo Claro y un número al final",
         [&](std::vector<std::string>& n) {
             quitar("Arroyo Claro")(n);
             n.push_back("99");
         },
         false},
        {"números y una columna de menos",
         [&](std::vector<std::string>& n) {
             numeros(n);
             n.pop_back();
         },
         false},
    };
    const std::vector<GrupoColumnas> forma = fDisposicionColumnas();
    const std::vector<std::string> escritos = fNombresColumnas();
    ASSERT_EQ(escritos.size(), static_cast<std::size_t>(fLargoDisposicion(forma)));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").generic_string()));
        pSetearNombresArch();
        gArchivosPrn[30] = (caso / "TodoPRN.wri").string();
        std::vector<std::string> nombres = escritos;
        c.cambiar(nombres);
        const auto C = static_cast<std::int32_t>(nombres.size());
        Arreglo<std::string> n(C);
        for (long i = 1; i <= C; ++i) n[i] = nombres[static_cast<std::size_t>(i - 1)];
        prueba::pEscribir(caso / "TodoPRN.wri", fTextoTablaResultados("Salida de SP ", 54, C, n, Matriz<double>(C, 1)));
        interaccion.pLimpiar();
        EXPECT_TRUE(pCargarResultados(0));
        EXPECT_EQ(prueba::fTextosMostrados(interaccion),
                  c.clases ? std::vector<std::string>{}
                           : std::vector<std::string>{fTextoCon(kTextoClasesDesconocidas, {(caso / "TodoPRN.wri").string()})});
        pComprobarClases(c.clases ? std::optional(forma) : std::nullopt);
    }
}

// The demonstration case's table as the simulation stand-in writes it under the
// options of its run, read once "SgrToma" or "SenerCH" (or both) were switched since:
// with its names as written, as the model's column numbers, or every element renamed
// since the run. The count allows other layouts (the intakes' four columns make up
// for the three loss groups' four), but only one of those a model writes: the
// table is read with the classes of its run, without a message.
TEST_F(TodoPRNDemostracion, LasOpcionesCambiadasDesdeLaCorridaNoEligenLaDisposicion) {
    const auto caso = prueba::fCopiarDemostracion(carpeta);
    const auto numeros = [](std::vector<std::string>& n) {
        for (std::size_t i = 0; i < n.size(); ++i) n[i] = std::to_string(i + 1);
    };
    const struct {
        const char* que;
        std::function<void(std::vector<std::string>&)> cambiar;
    } nombres[] = {
        {"tal como se escribió", [](auto&) {}},
        {"números", numeros},
        {"todos los elementos renombrados", [](auto&) { pRenombrarTodo(true); }},
    };
    // The options at the run (energy, intakes) and now.
    const struct {
        bool energiaCorrida, tomasCorrida, energia, tomas;
    } opciones[] = {
        {false, false, false, true}, {false, false, true, false}, {false, false, true, true},
        {false, true, false, false}, {true, true, false, false},  {true, false, false, true},
    };
    for (const auto& o : opciones)
        for (const auto& c : nombres) {
            SCOPED_TRACE(std::string(c.que) + (o.energiaCorrida ? ", corrida con energía" : ", corrida sin energía") +
                         (o.tomasCorrida ? " con tomas" : " sin tomas") + (o.energia ? "; ahora con energía" : "; ahora sin energía") +
                         (o.tomas ? " con tomas" : " sin tomas"));
            ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").generic_string()));
            ASSERT_EQ(gNumCentrales, 1);
            ASSERT_EQ(gTotalTomasUsos, 4);
            pSetearNombresArch();
            gArchivosPrn[30] = (caso / "TodoPRN.wri").string();
            gOpEnergiaTodo = o.energiaCorrida ? -1 : 0;
            gOpTomasGraf = o.tomasCorrida ? -1 : 0;
            const std::vector<GrupoColumnas> forma = fDisposicionColumnas();
            std::vector<std::string> escritos = fNombresColumnas();
            gOpEnergiaTodo = o.energia ? -1 : 0;
            gOpTomasGraf = o.tomas ? -1 : 0;
            c.cambiar(escritos);
            const auto C = static_cast<std::int32_t>(escritos.size());
            Arreglo<std::string> n(C);
            for (long i = 1; i <= C; ++i) n[i] = escritos[static_cast<std::size_t>(i - 1)];
            prueba::pEscribir(caso / "TodoPRN.wri", fTextoTablaResultados("Salida de SP ", 54, C, n, Matriz<double>(C, 1)));
            interaccion.pLimpiar();
            EXPECT_TRUE(pCargarResultados(0));
            EXPECT_EQ(prueba::fTextosMostrados(interaccion), std::vector<std::string>{});
            pComprobarClases(forma);
        }
}

// A case of two reservoirs, one plant, a type-2 and a type-3 conduit (each with its
// loss column) and three intakes, its table written by the model, then "SenerCH"
// switched on since the run, or both options: names as written, numbers or every
// element renamed, the table is read with the classes of its run. With as many
// plants as intakes, the energy and the intake columns make the same count: a table
// whose names tell nothing, written with one of them and read under the other
// option, is loaded with text 3050 (its names as written still tell it).
TEST_F(TodoPRNNombres, LasOpcionesCambiadasDesdeLaCorridaNoEligenLaDisposicion) {
    gNumEmbalses = 2;
    gEmbalses.redim(2);
    gEmbalses[1].nombre = "Alta";
    gEmbalses[2].nombre = "Baja";
    gNumCondu2 = 1;
    gCondu2.redim(1);
    gCondu2[1].nombre = "Zanja";
    gNumCondu3 = 1;
    gCondu3.redim(1);
    gCondu3[1].nombre = "Acequia";
    const auto numeros = [](std::vector<std::string>& n) {
        for (std::size_t i = 0; i < n.size(); ++i) n[i] = std::to_string(i + 1);
    };
    const struct {
        const char* que;
        std::function<void(std::vector<std::string>&)> cambiar;
        bool dicen;  // the names tell the layout
    } nombres[] = {
        {"tal como se escribió", [](auto&) {}, true},
        {"números", numeros, false},
        {"todos los elementos renombrados", [](auto&) { pRenombrarTodo(true); }, false},
    };
    const struct {
        std::int16_t centrales;
        bool energiaCorrida, tomasCorrida, energia, tomas;
        bool clases;  // the classes when the names tell nothing
    } casos[] = {
        {1, false, false, true, false, true},  {1, false, false, true, true, true},
        {1, false, true, true, true, true},    {1, true, true, false, false, true},
        {3, true, false, false, true, false},  {3, false, true, true, false, false},
        {3, false, false, true, false, true},  {3, false, false, false, true, true},
        {3, true, true, false, false, true},   {3, true, false, true, false, false},
    };
    for (const auto& o : casos)
        for (const auto& c : nombres) {
            SCOPED_TRACE(std::string(c.que) + ", " + std::to_string(o.centrales) + " centrales" +
                         (o.energiaCorrida ? ", corrida con energía" : ", corrida sin energía") +
                         (o.tomasCorrida ? " con tomas" : " sin tomas") + (o.energia ? "; ahora con energía" : "; ahora sin energía") +
                         (o.tomas ? " con tomas" : " sin tomas"));
            gEmbalses[1].nombre = "Alta";
            gEmbalses[2].nombre = "Baja";
            gCondu1[1].nombre = "Canal";
            gCondu1[2].nombre = "Conducción Larga Norte";
            gCondu2[1].nombre = "Zanja";
            gCondu3[1].nombre = "Acequia";
            gUsos[1].nombre = "Riego";
            gUsos[2].nombre = "Abasto";
            for (long k = 1; k <= 3; ++k) gUsos[2].tomas[k].nombre = "Toma " + std::to_string(k);
            gAcuiferos[1].nombre = "Acuífero de la Vega";
            gAcuiferos[1].nombresSalidas[1] = "volumen";
            gAcuiferos[1].nombresSalidas[2] = "caudal salida";
            gNumCentrales = o.centrales;
            gCentrales.redim(o.centrales);
            for (long k = 1; k <= o.centrales; ++k) gCentrales[k].nombre = "Central " + std::to_string(k);
            gOpEnergiaTodo = o.energiaCorrida ? -1 : 0;
            gOpTomasGraf = o.tomasCorrida ? -1 : 0;
            const std::vector<GrupoColumnas> forma = fDisposicionColumnas();
            std::vector<std::string> escritos = fNombresColumnas();
            gOpEnergiaTodo = o.energia ? -1 : 0;
            gOpTomasGraf = o.tomas ? -1 : 0;
            c.cambiar(escritos);
            const bool clases = c.dicen || o.clases;
            EXPECT_EQ(fCargar(escritos), clases ? std::vector<std::string>{} : std::vector<std::string>{fAvisoClases()});
            pComprobarClases(clases ? std::optional(forma) : std::nullopt);
            EXPECT_EQ(fPrimeraColumnaSuma(), static_cast<std::int32_t>(escritos.size()) + 1);
        }
    // The type-2 or the type-3 conduit made type 1 since the run, and "SenerCH"
    // switched on: the count is that of the case's table with the energy column,
    // but the names as written tell another case's table; it is loaded with text
    // 3050 and no class offers another element's series.
    gNumCentrales = 1;
    gCentrales.redim(1);
    gCentrales[1].nombre = "Central 1";
    for (const bool tipo2 : {true, false}) {
        SCOPED_TRACE(tipo2 ? "la de tipo 2 hecha tipo 1" : "la de tipo 3 hecha tipo 1");
        gNumCondu1 = 2;
        gCondu1.redim(2);
        gCondu1[1].nombre = "Canal";
        gCondu1[2].nombre = "Conducción Larga Norte";
        gNumCondu2 = 1;
        gNumCondu3 = 1;
        gOpEnergiaTodo = 0;
        gOpTomasGraf = 0;
        const std::vector<std::string> escritos = fNombresColumnas();
        gNumCondu1 = 3;
        gCondu1.redim(3);
        gCondu1[3].nombre = tipo2 ? gCondu2[1].nombre : gCondu3[1].nombre;
        (tipo2 ? gNumCondu2 : gNumCondu3) = 0;
        gOpEnergiaTodo = -1;
        ASSERT_EQ(fNombresColumnas().size(), escritos.size());
        EXPECT_EQ(fCargar(escritos), std::vector<std::string>{fAvisoClases()});
        pComprobarClases(std::nullopt);
    }
}

// The layout of a loaded table is fixed at its load: options switched in memory, an
// element renamed or a conduit made another type change no class range of it until
// the next load, which decides anew.
TEST_F(TodoPRNNombres, ElCambioEnMemoriaNoMueveLasClasesDeLaTablaCargada) {
    gNumCondu3 = 1;
    gCondu3.redim(1);
    gCondu3[1].nombre = "Acequia";
    gNumCentrales = 1;
    gCentrales.redim(1);
    gCentrales[1].nombre = "Central";
    std::vector<std::string> escritos = fNombresColumnas();
    const std::vector<GrupoColumnas> forma = fDisposicionColumnas();
    for (std::size_t i = 0; i < escritos.size(); ++i) escritos[i] = std::to_string(i + 1);
    const std::vector<std::function<void()>> cambios{
        [] { gOpEnergiaTodo = -1; },
        [] { gOpTomasGraf = -1; },
        [] {
            gOpEnergiaTodo = -1;
            gOpTomasGraf = -1;
        },
        [] { gCondu1[1].nombre = "Canal Nuevo"; },
        [] {
            gNumCondu3 = 0;
            gNumCondu1 = 3;
            gCondu1.redim(3);
            gCondu1[3].nombre = "Acequia";
        },
    };
    for (std::size_t k = 0; k < cambios.size(); ++k) {
        SCOPED_TRACE(k);
        gOpEnergiaTodo = 0;
        gOpTomasGraf = 0;
        gNumCondu1 = 2;
        gCondu1.redim(2);
        gCondu1[1].nombre = "Canal";
        gNumCondu3 = 1;
        EXPECT_EQ(fCargar(escritos), std::vector<std::string>{});
        pComprobarClases(forma);
        const std::int32_t suma = fPrimeraColumnaSuma();
        cambios[k]();
        pComprobarClases(forma);
        EXPECT_EQ(fPrimeraColumnaSuma(), suma);
    }
    // The next load decides: the energy column the option now asks for, and three
    // layouts of that count, only one of them the model's.
    gOpEnergiaTodo = -1;
    gOpTomasGraf = 0;
    gNumCondu1 = 2;
    gCondu1.redim(2);
    gCondu1[1].nombre = "Canal";
    gNumCondu3 = 1;
    std::vector<std::string> conEnergia = fNombresColumnas();
    const std::vector<GrupoColumnas> formaConEnergia = fDisposicionColumnas();
    for (std::size_t i = 0; i < conEnergia.size(); ++i) conEnergia[i] = std::to_string(i + 1);
    EXPECT_EQ(fCargar(conEnergia), std::vector<std::string>{});
    pComprobarClases(formaConEnergia);
}

TEST_F(TodoPRN, OptimizacionSinEvaporacion) {
    // An optimisation case with a reservoir whose "Evapo.prn" is not there: rebuilt
    // without the evaporation columns, with the notice that names it and no other
    // message; with it, one column more.
    gModo = "Opti";
    gNumCondu1 = 0;
    gNumUsos = 0;
    std::vector<std::string> embalse{" 0  40"}, evapo;
    for (long p = 1; p <= 24; ++p) {
        embalse.push_back(" " + std::to_string(p) + "  " + std::to_string(50 + p));
        evapo.push_back(" " + std::to_string(p) + "  0.5");
    }
    prueba::pEscribir(carpeta / "Embalses.prn", prueba::fPRN("'Embalse'", 12, embalse));
    for (bool conEvapo : {false, true}) {
        SCOPED_TRACE(conEvapo);
        if (conEvapo) prueba::pEscribir(carpeta / "Evapo.prn", prueba::fPRN("'Embalse'", 0, evapo));
        pSetearNombresArch();
        gArchivosPrn[30] = carpetaTexto() + "TodoPRN.wri";
        interaccion.pLimpiar();
        ASSERT_TRUE(pCrearTodoPRNopt());
        EXPECT_EQ(prueba::fTextosMostrados(interaccion),
                  conEvapo ? std::vector<std::string>{}
                           : std::vector<std::string>{fTextoCon(kTextoPerdidasAusentes, {"Evapo.prn"}) + "\r" +
                                                      carpetaTexto()});
        std::string bytes;
        ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", bytes));
        const auto lineas = fPartirLineas(bytes);
        ASSERT_GT(lineas.size(), 8u);
        EXPECT_EQ(lineas[6], conEvapo ? "periodo\t a\xF1o\tmes\tEmbalse    \tEv Embalse "
                                      : "periodo\t a\xF1o\tmes\tEmbalse    ");
        EXPECT_EQ(lineas[8], conEvapo ? "     1\t   1\t  1\t   51.000\t    0.500" : "     1\t   1\t  1\t   51.000");
    }
}

TEST_F(TodoPRN, UnaCopiaFallidaNoDejaArchivoVacio) {
    // The copy of the old table cannot be written (a full disk): no ".bak" is left,
    // an older one stays as it was, the message names the copy, and the table stays.
    ASSERT_TRUE(pCrearTodoPRNsim());
    std::string antes;
    ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", antes));
    for (const bool habia : {false, true}) {
        SCOPED_TRACE(habia);
        std::filesystem::remove(carpeta / "TodoPRN.wri.bak");
        if (habia) prueba::pEscribir(carpeta / "TodoPRN.wri.bak", "copia anterior");
        interaccion.pLimpiar();
        pUsarFallaEscritura([](const std::filesystem::path& p) { return p.filename() != "TodoPRN.wri.bak"; });
        EXPECT_FALSE(pCargarResultados(1));
        pUsarFallaEscritura(nullptr);
        ASSERT_FALSE(interaccion.mostrados.empty());
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1415) + fTextoCon(3163, {(carpeta / "TodoPRN.wri.bak").string(),
                                                                                   fTextoErrorSistema(ENOSPC)}));
        EXPECT_EQ(std::filesystem::exists(carpeta / "TodoPRN.wri.bak"), habia);
        if (habia) {
            std::string bak;
            ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri.bak", bak));
            EXPECT_EQ(bak, "copia anterior");
        }
        std::string despues;
        ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", despues));
        EXPECT_EQ(despues, antes);
        for (const auto& e : std::filesystem::directory_iterator(carpeta))
            EXPECT_EQ(e.path().filename().string().find("TodoPRN.wri.bak."), std::string::npos) << e.path();
    }
}

TEST_F(TodoPRN, ElCargadorPreguntaYGuardaUnaCopia) {
    using R = Respuesta;
    // 1561 with OK: a ".bak" copy and a new table; Cancel reads the old one.
    for (R r : {R::Aceptar, R::Cancelar}) {
        SCOPED_TRACE(static_cast<int>(r));
        prueba::pEscribir(carpeta / "TodoPRN.wri", fTextoTablaResultados("viejo ", 54, 0, {}, {}));
        std::filesystem::last_write_time(carpeta / "TodoPRN.wri",
                                         std::filesystem::last_write_time(carpeta / "Conduc1.prn") -
                                             std::chrono::seconds(1));
        std::filesystem::remove(carpeta / "TodoPRN.wri.bak");
        interaccion.pLimpiar();
        interaccion.respuestas = {r};
        pCargarResultados(0);
        ASSERT_FALSE(interaccion.mostrados.empty());
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1561));
        EXPECT_EQ(std::filesystem::exists(carpeta / "TodoPRN.wri.bak"), r == R::Aceptar);
    }
    // The old table (no columns) is refused: the slot keeps what the first load stored.
    EXPECT_EQ(gNumColumnasRes[1], 12);
}

TEST_F(TodoPRN, SinTablaGeneralNiClaves) {
    // Only "Embalses.prn": text 1597.
    std::filesystem::remove(carpeta / "Conduc1.prn");
    std::filesystem::remove(carpeta / "Demandas.prn");
    pSetearNombresArch();
    EXPECT_FALSE(pCargarResultados(0));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1597) + "\r" + carpetaTexto());
}

TEST_F(TodoPRN, FaltaLaTablaGeneralYSeCancela) {
    interaccion.respuestas = {Respuesta::Cancelar};
    pCargarResultados(0);
    ASSERT_EQ(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1562));
    EXPECT_EQ(interaccion.mostrados[1].texto, fTexto(1598));
}

TEST_F(TodoPRN, ConIndicadorUnoSeReconstruyeSiempre) {
    ASSERT_TRUE(pCrearTodoPRNsim());
    interaccion.pLimpiar();
    gExito = 0;
    EXPECT_TRUE(pCargarResultados(1));
    EXPECT_EQ(gExito, 1);
    EXPECT_TRUE(std::filesystem::exists(carpeta / "TodoPRN.wri.bak"));
    EXPECT_EQ(gNumColumnasRes[1], 12);
    EXPECT_EQ(gNumPeriodosRes[1], 24);
    EXPECT_EQ(gIndicadoresDelResumen, -1);
}

TEST_F(TodoPRN, ColumnasDeMasODeMenos) {
    // The rebuild of this case writes 7 columns, and 8 when the reservoir's
    // infiltration table is in the case folder: the count expected, each way.
    // With four plants and an energy column for each, the model writes 15 columns
    // and the rebuild, which has no energy table, 11: both are the case's table,
    // as their names tell. Tables of other counts bear names of no element.
    struct Caso {
        long columnas;
        bool filtracion, aviso;
        long esperadas;
        bool energia = false;
    } casos[] = {{27, false, false, 32}, {3, false, true, 12}, {4, false, false, 12},
                 {4, true, true, 13},    {5, true, false, 13}, {7, false, false, 12},
                 {15, false, false, 20, true}, {11, false, false, 16, true}, {10, false, true, 20, true},
                 {7, false, true, 20, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.columnas) + (c.filtracion ? " con filtración" : " sin filtración") +
                     (c.energia ? " con energía" : ""));
        gNumCentrales = c.energia ? 4 : 0;
        gOpEnergiaTodo = c.energia ? -1 : 0;
        if (c.filtracion)
            prueba::pEscribir(carpeta / "Embfilt.prn", prueba::fPRN("Embalse", 0, std::vector<std::string>(24, "  0.1")));
        else
            std::filesystem::remove(carpeta / "Embfilt.prn");
        pSetearNombresArch();
        gArchivosPrn[30] = carpetaTexto() + "TodoPRN.wri";
        // The case's names without the infiltration group, and also without the
        // energy group when that makes the count.
        std::vector<std::string> propios, sinEnergia;
        {
            const auto todos = fNombresColumnas();
            std::size_t i = 0;
            for (const auto& g : fDisposicionColumnas())
                for (long j = 1; j <= g.elementos; ++j, ++i) {
                    if (g.fuente == "Embfilt.prn") continue;
                    propios.push_back(todos[i]);
                    if (g.prefijo != "E" || g.clase != 9) sinEnergia.push_back(todos[i]);
                }
        }
        Arreglo<std::string> n(c.columnas);
        for (long i = 1; i <= c.columnas; ++i)
            n[i] = propios.size() == static_cast<std::size_t>(c.columnas)      ? propios[static_cast<std::size_t>(i - 1)]
                   : sinEnergia.size() == static_cast<std::size_t>(c.columnas) ? sinEnergia[static_cast<std::size_t>(i - 1)]
                                                                                : "c" + std::to_string(i);
        Matriz<double> v(c.columnas, 24);
        prueba::pEscribir(carpeta / "TodoPRN.wri",
                          fTextoTablaResultados("x ", 54, static_cast<std::int32_t>(c.columnas), n, v));
        interaccion.pLimpiar();
        ASSERT_TRUE(pCargarResultados(0));
        bool aviso = false;
        for (const auto& m : interaccion.mostrados) aviso = aviso || m.texto == fTexto(1615) + "\r" + fTexto(1616);
        EXPECT_EQ(aviso, c.aviso);
        EXPECT_EQ(gTablasResultados.gCapacidadColumnas, c.esperadas);
        EXPECT_EQ(gNumColumnasRes[1], c.columnas + 5);
    }
}

// A damaged economic table, one without periods or without columns among them, is
// refused with its message and the load goes on: the program does not end.
TEST_F(TodoPRN, UnaTablaEconomicaRechazadaSoloSePierdeElla) {
    ASSERT_TRUE(pCrearTodoPRNsim());
    Arreglo<std::string> n(2);
    n[1] = "a";
    n[2] = "b";
    const std::string dos = fTextoTablaResultados("x ", 54, 2, n, Matriz<double>(2, 24));
    std::string sinPeriodos = dos;
    const std::size_t p = sinPeriodos.find("periodos:    24");
    ASSERT_NE(p, std::string::npos);
    sinPeriodos.replace(p, 15, "periodos:     0");
    const struct {
        std::string texto;
        const char* linea;
    } casos[] = {
        {"corto\r\n", "Línea 2"},
        {sinPeriodos, "Línea 5"},
        {fTextoTablaResultados("x ", 54, 0, n, Matriz<double>(2, 24)), "Línea 5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        prueba::pEscribir(carpeta / "SalVEe.wri", c.texto);
        pSetearNombresArch();
        interaccion.pLimpiar();
        EXPECT_FALSE(pCargarResultados(0));
        EXPECT_EQ(gNumColumnasRes[1], 12);
        EXPECT_EQ(gNumColumnasRes[2], 0);
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto.rfind(fTexto(1560) + (carpeta / "SalVEe.wri").string(), 0), 0u);
        EXPECT_NE(interaccion.mostrados[0].texto.find(c.linea), std::string::npos);
    }
    // Whole again, it is read into its slot.
    prueba::pEscribir(carpeta / "SalVEe.wri", dos);
    interaccion.pLimpiar();
    EXPECT_TRUE(pCargarResultados(0));
    EXPECT_EQ(gNumColumnasRes[2], 7);
}

}  // namespace
}  // namespace velk

namespace velk {
namespace {

TEST_F(TodoPRN, ReconstruccionDeOptimizacion) {
    gModo = "Opti";
    gNumCondu1 = 0;
    gNumUsos = 1;
    gNumAportaciones = 2;
    gAportaciones.redim(2);
    gAportaciones[1].nombre = "Río";
    gAportaciones[2].nombre = "Arroyo";
    std::vector<std::string> embalse{" 0  40"}, demandas;
    for (long p = 1; p <= 24; ++p) {
        embalse.push_back(" " + std::to_string(p) + "  " + std::to_string(50 + p));
        demandas.push_back(" " + std::to_string(p) + "  4");
    }
    prueba::pEscribir(carpeta / "Embalses.prn", prueba::fPRN("'Embalse'", 12, embalse));
    prueba::pEscribir(carpeta / "Demandas.prn", prueba::fPRN("'Riego'", 12, demandas));
    pSetearNombresArch();
    gArchivosPrn[30] = carpetaTexto() + "TodoPRN.wri";
    ASSERT_TRUE(pCrearTodoPRNopt());
    EXPECT_EQ(prueba::fTextosMostrados(interaccion), std::vector<std::string>{fAvisoPerdidas("Evapo.prn")});
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", bytes));
    auto lineas = fPartirLineas(bytes);
    ASSERT_EQ(lineas.size(), 32u);
    EXPECT_EQ(lineas[0], "Salida con los resultados de la optimizaci\xF3n para graficar.   Caso: Caso peque\xF1o");
    EXPECT_EQ(lineas[1], std::string(59, '*'));
    EXPECT_EQ(lineas[4], "Nro de periodos:    24    - Nro de columnas:     5");
    // The inflows whose series file was not read keep an empty name and zeros.
    EXPECT_EQ(lineas[6], "periodo\t a\xF1o\tmes\tEmbalse    \tdRiego     \tsRiego     \t           \t           ");
    EXPECT_EQ(lineas[8], "     1\t   1\t  1\t   51.000\t    4.000\t    6.000\t    0.000\t    0.000");
}

TEST_F(TodoPRN, OptimizacionSinUnaTablaPorClase) {
    // An optimisation case with a reservoir and a demand whose "Demandas.prn" is
    // not there: the rebuild names it and leaves the old table.
    gModo = "Opti";
    gNumCondu1 = 0;
    gNumUsos = 1;
    std::vector<std::string> embalse{" 0  40"};
    for (long p = 1; p <= 24; ++p) embalse.push_back(" " + std::to_string(p) + "  " + std::to_string(50 + p));
    prueba::pEscribir(carpeta / "Embalses.prn", prueba::fPRN("'Embalse'", 12, embalse));
    std::filesystem::remove(carpeta / "Demandas.prn");
    pComprobarTablaQueFalta(pCrearTodoPRNopt, "Demandas.prn");
}

TEST_F(TodoPRN, OptimizacionConArchivoComunDeAportaciones) {
    // Every inflow reads a column of one common series file (the file's name stands
    // in each inflow's entry): the file is read in its column layout.
    gModo = "Opti";
    gNumCondu1 = 0;
    gNumUsos = 0;
    gNumAportaciones = 2;
    gAportaciones.redim(2);
    gAportaciones[1].nombre = "Río";
    gAportaciones[1].columnaArchivo = 2;
    gAportaciones[1].factor = 2;
    gAportaciones[2].nombre = "Arroyo";
    gAportaciones[2].columnaArchivo = 1;
    gAportaciones[2].factor = 1;
    gAnioInicial = 2001;
    gMesInicial = 10;
    std::string apo = "\"Aportaciones\"\r\n\"Prueba\"\r\n\"Cantidad de a\xF1os: 2\"\r\n 2\r\n"
                      "\"A\xD1O\" \"MES\" \"Uno\" \"Dos\"\r\n";
    for (int p = 0; p < 24; ++p) {
        const int mes = (9 + p) % 12 + 1, anio = 2001 + p / 12 + (mes < 10 ? 1 : 0);
        apo += std::to_string(anio) + " " + std::to_string(mes) + " " + std::to_string(p + 1) + " " +
               std::to_string(100 + p) + "\r\n";
    }
    prueba::pEscribir(carpeta / "Apo.apo", apo);
    std::vector<std::string> embalse{" 0  40"};
    for (long p = 1; p <= 24; ++p) embalse.push_back(" " + std::to_string(p) + "  " + std::to_string(50 + p));
    prueba::pEscribir(carpeta / "Embalses.prn", prueba::fPRN("'Embalse'", 12, embalse));
    gApoArchivoUnico = -1;
    gArchAportaciones = carpetaTexto() + "Apo.apo";
    pSetearNombresArch();
    for (long k = 1; k <= 2; ++k) gArchivosPrn[gAportacionesReservadas + k] = gArchAportaciones;
    gArchivosPrn[30] = carpetaTexto() + "TodoPRN.wri";
    ASSERT_TRUE(pCrearTodoPRNopt());
    EXPECT_EQ(prueba::fTextosMostrados(interaccion), std::vector<std::string>{fAvisoPerdidas("Evapo.prn")});
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", bytes));
    auto lineas = fPartirLineas(bytes);
    ASSERT_EQ(lineas.size(), 32u);
    EXPECT_EQ(lineas[6], "periodo\t a\xF1o\tmes\tEmbalse    \tR\xEDo        \tArroyo     ");
    EXPECT_EQ(lineas[8], "     1\t   1\t  1\t   51.000\t  200.000\t    1.000");
    EXPECT_EQ(lineas[31], "    24\t   2\t 12\t   74.000\t  246.000\t   24.000");
}

TEST_F(TodoPRN, AportacionesConEtiquetasDeDosCifras) {
    // The inflow file as the conversion writes it in each year format, from October
    // 1999 (its two-digit labels go from 99 to 00): in both modes the rebuild takes
    // the series from the case's October 2001 and writes the table it writes from
    // four-digit years. A file that never reaches the case's first year stops the
    // rebuild with its message, and the old table stays.
    gNumAportaciones = 1;
    gAportaciones.redim(1);
    gAportaciones[1].nombre = "Río";
    gAportaciones[1].columnaArchivo = 2;
    gAportaciones[1].factor = 1;
    gAnioInicial = 2001;
    gMesInicial = 10;
    const std::string apo = carpetaTexto() + "Apo.apo";
    const int periodos = 60;
    Matriz<double> serie(2, periodos);
    for (int p = 1; p <= periodos; ++p) serie(1, p) = 1000 + p, serie(2, p) = p;
    const Arreglo<std::string> series{"Uno", "Dos"};
    auto escribir = [&](std::int16_t formato) {
        gAnioInicialSerie = 1999;
        OpcionesConvApo op{};
        op[1] = 10;
        op[2] = formato;
        ASSERT_TRUE(pEscribirApoConvertido(apo, periodos, 2, series, serie, op, ""));
    };
    for (const bool opti : {false, true}) {
        SCOPED_TRACE(opti ? "optimización" : "simulación");
        if (opti) {
            gModo = "Opti";
            gNumCondu1 = 0;
            gNumUsos = 0;
            std::vector<std::string> embalse{" 0  40"};
            for (long p = 1; p <= 24; ++p) embalse.push_back(" " + std::to_string(p) + "  " + std::to_string(50 + p));
            prueba::pEscribir(carpeta / "Embalses.prn", prueba::fPRN("'Embalse'", 12, embalse));
            gApoArchivoUnico = -1;
        }
        gArchAportaciones = apo;
        escribir(0);
        pSetearNombresArch();
        if (opti)
            for (long k = 1; k <= gNumAportaciones; ++k) gArchivosPrn[gAportacionesReservadas + k] = apo;
        gArchivosPrn[30] = carpetaTexto() + "TodoPRN.wri";
        bool (*crear)() = opti ? pCrearTodoPRNopt : pCrearTodoPRNsim;
        ASSERT_TRUE(crear());
        std::string cuatroCifras;
        ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", cuatroCifras));
        LecturaTabla l;
        ASSERT_TRUE(fLeerTablaResultadosBytes(cuatroCifras, false, 3, l)) << l.rechazo.que;
        const long columna = l.tabla.columnas - gNumSeriesExtra - (opti ? 0 : 4);  // sim: demands come after
        EXPECT_EQ(l.tabla.nombres[columna], "Río");
        EXPECT_DOUBLE_EQ(l.tabla.valores(columna, 1), 25);  // October 2001
        EXPECT_DOUBLE_EQ(l.tabla.valores(columna, 24), 48);
        for (std::int16_t formato = 2; formato <= 4; ++formato) {
            SCOPED_TRACE(formato);
            escribir(formato);
            std::filesystem::remove(carpeta / "TodoPRN.wri");
            interaccion.pLimpiar();
            ASSERT_TRUE(crear());
            std::string bytes;
            ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", bytes));
            EXPECT_EQ(bytes, cuatroCifras);
        }
        for (std::int16_t formato : {0, 3}) {
            SCOPED_TRACE(formato);
            escribir(formato);
            gAnioInicial = 2010;  // the file ends in September 2004
            prueba::pEscribir(carpeta / "TodoPRN.wri", "tabla anterior\r\n");
            interaccion.pLimpiar();
            EXPECT_FALSE(crear());
            gAnioInicial = 2001;
            // Refused at the line after the last row, where the case's first month
            // was looked for.
            const std::string anio = formato == 0 ? "2004" : "4";
            EXPECT_EQ(prueba::fTextosMostrados(interaccion),
                      std::vector<std::string>{fTexto(1560) + apo +
                                               "\rLínea 66: falta la fila del año 2010 y el mes 10, con la que empieza "
                                               "el caso: la última es la del año " + anio + " y el mes 9."});
            std::string todo;
            ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", todo));
            EXPECT_EQ(todo, "tabla anterior\r\n");
        }
    }
}

TEST_F(TodoPRN, UnaFilaDeAportacionesRepetidaOQueFaltaNoSeReconstruye) {
    // The simulation inflow file (rows from October 2001, line 6) with a month row
    // doubled, left out or a year skipped would put every later inflow in another
    // month, one that ends before the case's last month or holds a value that is not
    // wholly a number would give inflows the file does not hold: the rebuild names
    // the file and the line, writes nothing and reports no success. (The legitimate forms are those of the test above and the next.)
    const auto lineas = fAportacionDelCaso();
    const std::string apo = gArchAportaciones;
    using Lineas = std::vector<std::string>;
    const struct {
        const char* nombre;
        std::function<void(Lineas&)> cambio;
        long linea;
        const char* que;
    } casos[] = {
        {"fila repetida", [](Lineas& l) { l.insert(l.begin() + 8, l[8]); }, 10, "se esperaba el mes 2, el que sigue"},
        {"fila que falta", [](Lineas& l) { l.erase(l.begin() + 8); }, 9, "se esperaba el mes 1, el que sigue"},
        {"año saltado", [](Lineas& l) { l[8].replace(0, 4, "2003"); }, 9, "el año 2003 no sigue al año 2001"},
        {"línea insertada", [](Lineas& l) { l.insert(l.begin() + 9, ""); }, 11,
         "se esperaba el mes 3, el que sigue al de la línea vacía anterior"},
        {"doce filas repetidas",
         [](Lineas& l) {
             const Lineas anio(l.begin() + 8, l.begin() + 20);  // January to December 2002
             l.insert(l.begin() + 20, anio.begin(), anio.end());
         },
         21, "el año 2002 no sigue al año 2002 de la fila anterior: se esperaba el año 2003"},
        {"doce filas que faltan", [](Lineas& l) { l.erase(l.begin() + 8, l.begin() + 20); }, 9,
         "el año 2003 no sigue al año 2001"},
        {"la primera fila que falta", [](Lineas& l) { l.erase(l.begin() + 5); }, 6,
         "se esperaba aquí la fila del año 2001 y el mes 10, con la que empieza el caso"},
        {"sin las filas desde el último mes del caso", [](Lineas& l) { l.erase(l.begin() + 28, l.end()); }, 29,
         "falta la fila del año 2003 y el mes 9"},
        {"un valor con coma decimal", [](Lineas& l) { l[8].replace(l[8].rfind("4.0"), 3, "4,0"); }, 9,
         "se esperaba el valor de la serie 1"},
        {"letras en un valor", [](Lineas& l) { l[8] += "x0"; }, 9, "se esperaba el valor de la serie 1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Lineas l = lineas;
        c.cambio(l);
        pPonerAportaciones(l);
        prueba::pEscribir(carpeta / "TodoPRN.wri", "tabla anterior\r\n");
        EXPECT_FALSE(pCrearTodoPRNsim());
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        const std::string& m = interaccion.mostrados[0].texto;
        EXPECT_EQ(m.rfind(fTexto(1560) + apo + "\rLínea " + std::to_string(c.linea) + ": " + c.que, 0), 0u) << m;
        std::string todo;
        ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", todo));
        EXPECT_EQ(todo, "tabla anterior\r\n");
    }
}

TEST_F(TodoPRN, UnMesVacioYLosAniosHidrologicosQuedanEnSuLugar) {
    // The simulation inflow file with February 2002 an empty line, or labelled by
    // hydrological years: the rebuild writes 0 for February and every other month's
    // inflow in its own period.
    const auto lineas = fAportacionDelCaso();
    using Lineas = std::vector<std::string>;
    const struct {
        const char* nombre;
        std::function<void(Lineas&)> cambio;
        int sinValores;
    } casos[] = {
        {"febrero vacío", [](Lineas& l) { l[9] = ""; }, 5},
        {"años hidrológicos",
         [](Lineas& l) {
             for (std::size_t i = 5; i < l.size(); ++i) l[i].replace(0, 4, std::to_string(2001 + (i - 5) / 12));
         },
         0},
        {"una nota tras las filas", [](Lineas& l) { l.push_back("Fuente: aforos"); }, 0},
        {"el último año a medias", [](Lineas& l) { l.insert(l.end(), {"2004   10   37.0", "2004   11"}); }, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Lineas l = lineas;
        c.cambio(l);
        pPonerAportaciones(l);
        ASSERT_TRUE(pCrearTodoPRNsim());
        // The success alone, after the notice of the case's missing loss table.
        ASSERT_EQ(interaccion.mostrados.size(), 2u);
        EXPECT_EQ(interaccion.mostrados[0].texto, fAvisoPerdidas("Embfilt.prn"));
        EXPECT_EQ(interaccion.mostrados[1].icono, Icono::Informacion) << interaccion.mostrados[1].texto;
        std::string todo;
        ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", todo));
        LecturaTabla t;
        ASSERT_TRUE(fLeerTablaResultadosBytes(todo, false, 3, t)) << t.rechazo.que;
        long columna = 0;
        for (long k = 1; k <= t.tabla.columnas; ++k)
            if (t.tabla.nombres[k] == "Río") columna = k;
        ASSERT_GT(columna, 0);
        for (long p = 1; p <= 24; ++p)
            EXPECT_DOUBLE_EQ(t.tabla.valores(columna, p), p == c.sinValores ? 0.0 : static_cast<double>(p)) << p;
    }
}

TEST_F(TodoPRN, OptimizacionConAportacionQueNoLlegaAlAnioDelCaso) {
    // One table file per inflow (the table writer's layout, from 1990): one that
    // never reaches the case's first year stops the rebuild with the message.
    gModo = "Opti";
    gNumCondu1 = 0;
    gNumUsos = 0;
    gNumAportaciones = 1;
    gAportaciones.redim(1);
    gAportaciones[1].nombre = "Río";
    gAportaciones[1].factor = 1;
    gMesInicial = 10;
    std::vector<std::string> embalse{" 0  40"};
    for (long p = 1; p <= 24; ++p) embalse.push_back(" " + std::to_string(p) + "  " + std::to_string(50 + p));
    prueba::pEscribir(carpeta / "Embalses.prn", prueba::fPRN("'Embalse'", 12, embalse));
    gAnioInicialSerie = 1990;
    Matriz<double> serie(1, 36);
    for (int p = 1; p <= 36; ++p) serie(1, p) = p;
    ASSERT_TRUE(pEscribirAporSerie(1, 36, Arreglo<std::string>{"Rio"}, serie, "apo", carpetaTexto(), "", 10));
    gApoArchivoUnico = 0;
    pSetearNombresArch();
    const std::string ruta = carpetaTexto() + "Rio.apo";
    gArchivosPrn[gAportacionesReservadas + 1] = ruta;
    gArchivosPrn[30] = carpetaTexto() + "TodoPRN.wri";
    gAnioInicial = 1991;
    const std::vector<std::string> aviso{fAvisoPerdidas("Evapo.prn")};
    ASSERT_TRUE(pCrearTodoPRNopt());
    EXPECT_EQ(prueba::fTextosMostrados(interaccion), aviso);
    {
        // A row of means after the case's years is not read.
        std::string conMedias;
        ASSERT_TRUE(fLeerBytes(ruta, conMedias));
        ASSERT_TRUE(fEscribirBytes(ruta, conMedias + " Media   1.5   2.5   3.5\r\n"));
        interaccion.pLimpiar();
        ASSERT_TRUE(pCrearTodoPRNopt());
        EXPECT_EQ(prueba::fTextosMostrados(interaccion), aviso);
        ASSERT_TRUE(fEscribirBytes(ruta, conMedias));
    }
    gAnioInicial = 2001;
    prueba::pEscribir(carpeta / "TodoPRN.wri", "tabla anterior\r\n");
    interaccion.pLimpiar();
    EXPECT_FALSE(pCrearTodoPRNopt());
    EXPECT_EQ(prueba::fTextosMostrados(interaccion),
              std::vector<std::string>{fTexto(1560) + ruta +
                                       "\rLínea 15: falta la fila del año 2001, con el que empieza el caso: la última "
                                       "es la del año 1992."});
    std::string todo;
    ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", todo));
    EXPECT_EQ(todo, "tabla anterior\r\n");

    // The year row of 1990/91 doubled would put every later year one year late.
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(carpeta / "Rio.apo", bytes));
    auto tabla = fPartirLineas(bytes);
    tabla.insert(tabla.begin() + 11, tabla[11]);
    bytes.clear();
    for (const auto& x : tabla) bytes += x + "\r\n";
    ASSERT_TRUE(fEscribirBytes(ruta, bytes));
    gAnioInicial = 1991;
    interaccion.pLimpiar();
    EXPECT_FALSE(pCrearTodoPRNopt());
    EXPECT_EQ(prueba::fTextosMostrados(interaccion),
              std::vector<std::string>{fTexto(1560) + ruta + "\rLínea 13: el año 1990 no sigue al año 1990 de la fila "
                                                             "anterior: se esperaba el año 1991 (una fila por año)."});
    ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", todo));
    EXPECT_EQ(todo, "tabla anterior\r\n");
}

TEST_F(TodoPRN, ArchivosDanadosNoSeLeenDeMas) {
    // Every reader on cut and altered copies of good files: each comes back, with
    // the file or its refusal, and never reads past what it was given.
    ASSERT_TRUE(pCrearTodoPRNsim());
    std::string todo, prn;
    ASSERT_TRUE(fLeerBytes(carpeta / "TodoPRN.wri", todo));
    ASSERT_TRUE(fLeerBytes(carpeta / "Conduc1.prn", prn));
    std::vector<std::string> variantes;
    for (const std::string* b : {&todo, &prn}) {
        for (std::size_t corte = 0; corte < b->size(); corte += 37) variantes.push_back(b->substr(0, corte));
        for (std::size_t i = 0; i < b->size(); i += 53) {
            std::string v = *b;
            v[i] = static_cast<char>(v[i] ^ 0x5A);
            variantes.push_back(v);
        }
    }
    long rechazados = 0;
    for (const auto& v : variantes) {
        LecturaTabla l;
        if (!fLeerTablaResultadosBytes(v, true, 3, l)) ++rechazados;
        std::int32_t cuenta = 2;
        Arreglo<std::string> n;
        Matriz<double> m;
        RechazoLectura r;
        fLeerArchPRNBytes(v, 24, cuenta, n, m, 2, 0, r);
        Indicadores ind;
        long linea = 0;
        fLeerResumenBytes(v, ind, linea);
        bool enVolIni = false;
        fLeerDatosRiesgoBytes(v, v, r, enVolIni);
        std::int16_t pasos = 0, filas = 0;
        fLeerTablaRiesgoBytes(v, 1, m, pasos, filas, r);
    }
    EXPECT_GT(rechazados, 0);
}

}  // namespace
}  // namespace velk
