#pragma once
// The element records of a simulation case: reservoirs, conduits of types 1 to 5,
// demands with their intakes, returns, hydro plants, artificial recharges, inflows
// and additional pumpings. Every field starts at 0 (names empty) except the inflow
// factor, which starts at 1.
//
// Monthly values are held by period position 1..P in hydrological-year order
// (position 1 is the calendar month `gMesInicial`). The physical data file accepts
// 12 periods per year only; the tables keep room for one position more, which the
// demand's monthly volume uses for its annual total.

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"

namespace velk {

// Periods per year the monthly tables hold room for.
inline constexpr long kMaxPeriodosAnio = 12;
// Intakes per demand, points of a reservoir curve and of a conduit table.
inline constexpr long kMaxTomasUso = 5;
inline constexpr long kMaxPuntosCurva = 10;
inline constexpr long kMaxPuntosCondu = 10;
// Levels of a demand's (and a conduit's minimum) volume in an optimisation case.
inline constexpr long kNivelesUso = 4;

// One value per period position 1..P (and P+1).
using tMeses = ArregloFijo<double, kMaxPeriodosAnio + 1>;

// Reservoir (class 1).
struct tEmbalse {
    std::string nombre;
    std::int16_t nudo = 0;            // model node of the reservoir
    std::int16_t nudoVertido = 0;     // node receiving the spills
    std::int16_t colAportacion = 0;   // column in the inflow series file
    std::int16_t colEvaporacion = 0;  // column in the evaporation series file
    std::int16_t prioridad = 0;       // priority of the target volume
    ArregloFijo<double, 3> coefInfiltracion;  // a, b, c
    std::int16_t acuiferoInfiltracion = 0;
    std::int16_t accionInfiltracion = 0;
    double volInicial = 0;
    double volMaxSueltas = 0;
    tMeses volMaxMes;
    tMeses volObjetivoMes;
    tMeses volMinMes;
    // Elevation-surface-volume curve: curva[point 0..10][row 1 elevation, 2 surface, 3 volume].
    ArregloFijo<ArregloFijo<double, 3>, kMaxPuntosCurva> curva;
    tMeses evaporacionMes;
    std::int16_t tipoPerdidas = 0;  // 0, 2 evaporation, 3 infiltration, 5 both

    bool operator==(const tEmbalse&) const = default;
};

// Head difference-volume table of conduits of types 4 and 5:
// tabla[point 1..10][row 1 head difference, 2 volume].
using tTablaCotaVolumen = ArregloFijo<ArregloFijo<double, 2>, kMaxPuntosCondu>;

// Conduit of type 1 (class 2).
struct tCondu1 {
    std::string nombre;
    double volMaxAnual = 0;
    std::int16_t indicadorAlarma = 0;
    std::int16_t modoIndicador = 0;
    std::int16_t nudoInicial = 0;
    std::int16_t nudoFinal = 0;
    std::int16_t prioridad = 0;
    std::int16_t indCoste = 0;  // 2: the user's cost in `coste`
    std::int16_t coste = 0;
    tMeses volMinMes;
    double falloAdmisible = 0;  // %
    tMeses volMaxMes;
    std::int16_t conVmin = 0;  // 1 when some monthly minimum is above 0
    // Optimisation case: percentage of the minimum volume at levels 1..4 (level 4 is
    // 100) and the levels in use before the first one of 100.
    ArregloFijo<double, kNivelesUso> porcNivel;
    std::int16_t numNiveles = 0;

    bool operator==(const tCondu1&) const = default;
};

// Conduit of type 2 (class 3).
struct tCondu2 {
    std::string nombre;
    std::int16_t nudoInicial = 0;
    std::int16_t nudoFinal = 0;
    std::int16_t prioridad = 0;
    tMeses volMinMes;
    double falloAdmisible = 0;
    tMeses volMaxMes;
    std::int16_t conVmin = 0;
    std::int16_t acuiferoInfiltracion = 0;
    std::int16_t accionInfiltracion = 0;
    ArregloFijo<double, 3> coefInfiltracion;

    bool operator==(const tCondu2&) const = default;
};

// Conduit of type 3 (class 4).
struct tCondu3 {
    std::string nombre;
    std::int16_t nudoInicial = 0;
    std::int16_t nudoFinal = 0;
    std::int16_t prioridad = 0;
    tMeses volMinMes;
    double falloAdmisible = 0;
    tMeses volMaxMes;
    std::int16_t conVmin = 0;
    std::int16_t acuiferoInfiltracion = 0;
    std::int16_t accionInfiltracion = 0;
    std::int16_t parametroControl = 0;

    bool operator==(const tCondu3&) const = default;
};

// Conduit of type 4 (class 5).
struct tCondu4 {
    std::string nombre;
    double volMaxAnual = 0;
    std::int16_t nudoInicial = 0;
    std::int16_t nudoFinal = 0;
    std::int16_t prioridad = 0;
    std::int16_t indCoste = 0;
    std::int16_t coste = 0;
    tMeses volMinMes;
    double falloAdmisible = 0;
    tMeses volMaxMes;
    std::int16_t conVmin = 0;
    double cotaInicial = 0;
    double cotaFinal = 0;
    std::int16_t numPuntos = 0;
    tTablaCotaVolumen tablaCotaVolumen;
    std::int16_t embalseInicial = 0;  // derived: reservoir at the start node
    std::int16_t embalseFinal = 0;    // derived: reservoir at the end node

    bool operator==(const tCondu4&) const = default;
};

// Conduit of type 5 (class 6).
struct tCondu5 {
    std::string nombre;
    std::int16_t nudoInicial = 0;
    std::int16_t nudoFinal = 0;
    double cotaInicial = 0;
    double cotaFinal = 0;
    std::int16_t numPuntos = 0;
    tTablaCotaVolumen tablaCotaVolumen;
    std::int16_t embalseInicial = 0;
    std::int16_t embalseFinal = 0;

    bool operator==(const tCondu5&) const = default;
};

// Intake of a demand (class 15). In the flat intake list an entry also knows its
// demand (`uso`) and its position within the demand (`posicionEnUso`).
struct tToma {
    std::string nombre;
    std::int16_t nudoToma = 0;
    double cotaToma = 0;
    double volAnual = 0;
    double coefRetorno = 0;
    double coefConsumo = 0;
    std::int16_t prioridad = 0;
    std::int16_t indicadorAlarma = 0;
    std::int16_t periodoIndicador = 0;  // 0 the monthly volume, 1 the annual maximum
    std::int16_t retorno = 0;
    tMeses volMes;
    double coefPerdidas = 0;  // 1 - coefRetorno - coefConsumo, not below 0
    // Restriction coefficient of the intake in risk runs (the risk data file). It is
    // the intake's own, so it goes wherever the intake goes.
    double coefRestriccion = 0;
    std::int16_t uso = 0;
    std::int16_t posicionEnUso = 0;

    bool operator==(const tToma&) const = default;
};

// Demand (use, class 8).
struct tUso {
    std::string nombre;
    tMeses volMes;  // positions 1..P; position P+1 the annual total (derived)
    std::int16_t acuiferoRecarga = 0;
    std::int16_t accionRecarga = 0;
    std::int16_t acuiferoBombeo = 0;
    std::int16_t accionBombeo = 0;
    std::int16_t parametroBombeo = 0;
    double umbralBombeo = 0;
    double volMaxBombeo = 0;
    ArregloFijo<double, 6> criteriosFallo;
    std::int16_t numTomas = 0;
    ArregloFijo<tToma, kMaxTomasUso> tomas;
    double sumaCoefPerdidas = 0;  // derived
    tMeses volMesTomas;           // derived: sum of the intakes' monthly volumes
    // Optimisation case: the demand takes its water from one node through one intake
    // line; its annual volume, priority, return element (0 none) and coefficient, the
    // percentage of the volume at each level and the levels in use.
    std::int16_t nudoTomaOpt = 0;
    double volAnualOpt = 0;
    std::int16_t prioridadOpt = 0;
    std::int16_t retornoOpt = 0;
    double coefRetornoOpt = 0;
    ArregloFijo<double, kNivelesUso> porcVolNivel;
    std::int16_t numNivelesOpt = 0;
    // Optimisation case, "DatAdi.txt": values kept and written back.
    double coefAdicional = 0;
    std::int16_t indiceAdicional = 0;
    double valorAdicional1 = 0;
    double valorAdicional2 = 0;

    bool operator==(const tUso&) const = default;
};

// Return (class 13).
struct tRetorno {
    std::string nombre;
    std::int16_t nudoEntrega = 0;

    bool operator==(const tRetorno&) const = default;
};

// Hydro plant (class 9).
struct tCentral {
    std::string nombre;
    std::int16_t nudoToma = 0;
    std::int16_t nudoDescarga = 0;
    double volMinMes = 0;  // one value per plant
    double volMaxMes = 0;  // one value per plant
    std::int16_t prioridad = 0;
    std::int16_t indicadorAlarma = 0;
    tMeses volObjetivoMes;
    std::int16_t embalsePie = 0;  // model node of the reservoir at the plant's foot
    double saltoBruto = 0;
    double coefEnergia = 0;
    double cotaMinima = 0;
    std::int16_t embalseToma = 0;  // derived: reservoir whose node is `embalsePie`

    bool operator==(const tCentral&) const = default;
};

// Artificial recharge (class 10).
struct tRecarga {
    std::string nombre;
    std::int16_t nudoToma = 0;
    std::int16_t acuifero = 0;
    std::int16_t accionElemental = 0;
    double volMaxMes = 0;  // one value per recharge

    bool operator==(const tRecarga&) const = default;
};

// Inflow (class 7).
struct tAportacion {
    std::string nombre;
    std::int16_t nudoEntrada = 0;
    std::int16_t columnaArchivo = 0;
    double factor = 1.0;

    bool operator==(const tAportacion&) const = default;
};

// Additional pumping (class 12).
struct tBombeo {
    std::string nombre;
    std::int16_t acuifero = 0;
    std::int16_t accionElemental = 0;
    std::int16_t parametroControl = 0;
    double volUmbral = 0;
    double volMaxBombeo = 0;
    std::int16_t nudoEntrega = 0;
    std::int16_t grupoIso = 0;
    double maxSI = 0;  // %

    bool operator==(const tBombeo&) const = default;
};

// An entry of the flat element list.
struct tElementoLista {
    std::string nombre;
    std::int16_t numero = 0;  // an intake: -(10 x demand + position)
    std::int16_t clase = 0;   // class code; 0 an indicator or no element

    bool operator==(const tElementoLista&) const = default;
};

}  // namespace velk
