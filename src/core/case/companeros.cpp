/*
 * Keeps the companion tables of a case and handles four of its files: the cost coefficients, which
 * it reads and writes, and the list of element numbers by group, the risk data and the starting
 * volumes, which it writes. A cost file is checked line by line into a copy, which replaces the
 * coefficients in memory once the whole file has fitted. A file that does not fit leaves its path
 * in `costosRechazados`, and the cost writer looks there before it writes a coefficient. The risk
 * writer checks its inputs, sizes its tables, settles names and folders, and then writes its two
 * files in turn.
 */
#include "core/case/companeros.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/campo_entero.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/datos.h"
#include "core/case/tablas.h"

namespace velk {

TablasCompaneros gTablasCompaneros;

// Assigning a fresh object also drops the path held in `costosRechazados`, so a cost file refused
// in one case does not steer how the next one's costs are written.
void pReiniciarCompaneros() { gTablasCompaneros = TablasCompaneros{}; }

namespace {

// Values per block, with an unused place 0 so that blocks count from 1. The sizes must agree with
// `kColumnasBloques`, `fCostosPorDefecto` and the layout in `pEscribirCostos`: block 6 has 3
// values, for CTC, CK and CDC.
constexpr long kTamBloques[9] = {0, 6, 1, 2, 2, 1, 3, 3, 1};

// The outputs of an aquifer, once the aquifer record carries them.
template <class A>
std::int16_t fSalidasAcuifero(const A& a) {
    // The condition depends on the template parameter, so a record type without `numSalidas` still
    // compiles and gives 0; `pCrearDatGraf` then writes no pairs for that aquifer.
    if constexpr (requires { a.numSalidas; })
        return a.numSalidas;
    else
        return 0;
}

std::string fS(std::int64_t v) { return fFormaConSigno(v); }

}  // namespace

namespace {

// The blocks of "Costos.dat" as the messages name them.
constexpr const char* kTitulosBloques[9] = {"",
                                            "* COSTOS EMBALSES",
                                            "* COSTOS CONDUCCIONES TIPO 1",
                                            "* COSTOS CONDUCCIONES TIPO 2",
                                            "* COSTOS CONDUCCIONES TIPO 3",
                                            "* COSTOS OTRAS CONDUCCIONES",
                                            "* COSTOS DE USOS CONSUNTIVOS",
                                            "* COSTOS DE CENTRALES",
                                            "* COSTOS DE RECARGA ARTIFICIAL"};
constexpr const char* kColumnasBloques[9] = {"", "KD K4 K3 K2 K1 CV", "KD", "CFi KD", "CFi KD",
                                             "CFi", "CTC CK CDC", "CKN -CS CDN", "CR"};

// A refused line of the cost file: its number (from 1) and what was expected.
struct RechazoCostos {
    std::size_t linea;
    std::string que;
};

// The fields of a value line: separated by blanks, TABs or commas.
std::vector<std::string> fCamposCostos(const std::string& linea) {
    std::vector<std::string> r;
    std::string campo;
    // The loop goes one step past the last character, so the end of the line counts as a separator
    // and the last field is not lost. Empty fields are dropped: "2100, 2000" gives two fields,
    // though a comma and a blank lie between them.
    for (std::size_t i = 0; i <= linea.size(); ++i) {
        const bool corte = i == linea.size() || linea[i] == ' ' || linea[i] == ',' || linea[i] == '\t';
        if (!corte) {
            campo += linea[i];
        } else if (!campo.empty()) {
            r.push_back(campo);
            campo.clear();
        }
    }
    return r;
}

// A line or field for a message, between quotes.
std::string fCitada(const std::string& texto) { return "\"" + fCita(texto) + "\""; }

// Reads the 24 lines of the cost file into `costos`; a line that does not fit its
// place throws.
void pLeerLineasCostos(const std::vector<std::string>& lineas, ArregloFijo<Arreglo<std::int16_t>, 8>& costos) {
    std::size_t i = 0;  // the next line, from 0
    // Hands out the next line and moves on, so afterwards `i` is that line's number counted from
    // 1: the first call returns `lineas[0]` and leaves `i` at 1. That is why refusals of a line
    // already taken use `i`, while a line that is not there is reported as `i + 1`.
    auto siguiente = [&](const std::string& que) -> const std::string& {
        if (i >= lineas.size()) throw RechazoCostos{i + 1, fUnirTextos(fTexto(2111), que)};
        return lineas[i++];
    };
    for (long b = 1; b <= 8; ++b) {
        const std::string bloque = std::string("\"") + kTitulosBloques[b] + "\"";
        const std::string& titulo = siguiente(fTexto(2112) + bloque);
        // Only the leading asterisk is tested. A block is known by its place in the file, not by
        // the wording of its title.
        if (fRecortar(titulo, " \t").compare(0, 1, "*") != 0)
            throw RechazoCostos{i, fTexto(2113) + bloque + fTexto(2114) +
                                       fCitada(titulo)};
        const std::string columnas = fTexto(2115) + kColumnasBloques[b] + ")";
        const std::string& cabecera = siguiente(columnas + fTexto(2116) + bloque);
        const auto camposCabecera = fCamposCostos(cabecera);
        double x = 0;
        // Catches a missing line of column names: a line starting with an asterisk would be the
        // next title, and one whose first field reads as a number would be the values. "KD"
        // passes, "2000" is refused.
        if (fRecortar(cabecera, " \t").compare(0, 1, "*") == 0 ||
            (!camposCabecera.empty() && fLeerDouble(camposCabecera.front(), x)))
            throw RechazoCostos{i, fTexto(2103) + columnas + fTexto(2116) + bloque + fTexto(2309) +
                                       fCitada(cabecera)};
        const long n = kTamBloques[b];
        const std::string valores = (n == 1 ? fTexto(2117) : std::to_string(n) + fTexto(2118)) + kColumnasBloques[b] +
                                    fTexto(2119) + bloque;
        const std::string& linea = siguiente(fTexto(2123) + kColumnasBloques[b] + fTexto(2119) + bloque);
        const auto campos = fCamposCostos(linea);
        // The count must match exactly, since values are told apart by position alone; a missing
        // one would shift those after it into the wrong coefficient.
        if (static_cast<long>(campos.size()) != n)
            throw RechazoCostos{i, fTexto(n == 1 ? 2102 : 2103) + valores + fTexto(2106) +
                                       std::to_string(campos.size())};
        Arreglo<std::int16_t> v(n);
        for (long k = 1; k <= n; ++k) {
            const std::string& campo = campos[static_cast<std::size_t>(k - 1)];
            if (fLeerCampoEntero(campo, v[k]) != CampoEntero::Entero)
                throw RechazoCostos{i, fTexto(2126) + fCitada(campo)};
        }
        costos[b] = v;
    }
    // Blank lines after the last block are accepted; anything else there refuses the file, with `i
    // + 1` as its number because `i` has not yet moved past it.
    for (; i < lineas.size(); ++i)
        if (!fRecortar(lineas[i], " \t").empty())
            throw RechazoCostos{i + 1, fTexto(2127) + "\"" + std::string(kTitulosBloques[8]) +
                                           "\"" + fTexto(2128) + fCitada(lineas[i])};
}

}  // namespace

// Within a block the values follow the column order of the file, so block 1 is KD 2000, K4 -700,
// K3 -1000, K2 -1100, K1 -1700 and CV 2000.
ArregloFijo<Arreglo<std::int16_t>, 8> TablasCompaneros::fCostosPorDefecto() {
    ArregloFijo<Arreglo<std::int16_t>, 8> c;
    c[1] = {2000, -700, -1000, -1100, -1700, 2000};
    c[2] = {2000};
    c[3] = {2100, 2000};
    c[4] = {2100, 2000};
    c[5] = {1800};
    c[6] = {750, 750, 5};
    c[7] = {1500, -5, 5};
    c[8] = {-5};
    return c;
}

// Sizes the risk tables by the case's present counts. `pCrearArchRiesgo` calls it before walking
// them by those same counts, and its loops rely on the fixed widths given here: 9 risk levels per
// reservoir, 4 volumes and 4 probabilities per use.
void pDimensionarRiesgo() {
    auto& t = gTablasCompaneros;
    t.gGruposIso.redimPreservar(t.gNumGruposIsoRiesgo);
    t.gCoefRestGruposIso.redimPreservar(t.gNumGruposIsoRiesgo);
    t.gNumIntervalosEmb.redimPreservar(gNumEmbalses);
    t.gIntervalosEmb.redimPreservar(gNumEmbalses, kMaxIntervalosEmb);
    t.gNivelesRiesgoEmb.redimPreservar(gNumEmbalses, 9);
    t.gCoefRestUso.redimPreservar(gNumUsos);
    t.gVolNivelesUso.redimPreservar(gNumUsos, 4);
    t.gProbNivelesUso.redimPreservar(gNumUsos, 4);
    t.gValorRiesgoCentral.redimPreservar(gNumCentrales);
    t.gVolIniRiesgo.redimPreservar(gNumEmbalses);
}

bool pCrearCostos() {
    gCostos = TablasCompaneros::fCostosPorDefecto();
    // The mark has to go before the call: with it still set, `pEscribirCostos` would keep or copy
    // the refused file and the default coefficients would not be written.
    gTablasCompaneros.costosRechazados.clear();
    return pEscribirCostos();
}

bool pEscribirCostos() {
    // A cost file refused on reading is never replaced by the coefficients in memory
    // (which are not the file's): written elsewhere it goes as it stands.
    const std::string rechazado = gTablasCompaneros.costosRechazados;
    if (!rechazado.empty()) {
        // The refused file is already the one the case names, so leaving it untouched counts as
        // success.
        if (rechazado == gArchCostos) return true;
        if (!fCopiarArchivo(rechazado, gArchCostos)) {
            pMensaje(fTexto(1637) + "\n" + fArchivoNoEscrito(gArchCostos), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
            return false;
        }
        // The mark follows the copy. A later save in the same folder then finds its file in place,
        // and one to another folder copies from here rather than from the old folder.
        gTablasCompaneros.costosRechazados = gArchCostos;
        return true;
    }
    // The layout must stay the one `pLeerLineasCostos` takes back: three lines per block, in block
    // order, with the values in column order.
    const auto& c = gCostos;
    ArchivoTexto a(gArchCostos);
    a.pLinea("* COSTOS EMBALSES");
    a.pLinea("    KD      K4      K3      K2      K1      CV");
    for (long i = 1; i <= 6; ++i) a << "   " << fS(c[1][i]);
    a.pFinLinea();
    a.pLinea("* COSTOS CONDUCCIONES TIPO 1");
    a.pLinea("    KD");
    a.pLinea("  " + fS(c[2][1]));
    a.pLinea("* COSTOS CONDUCCIONES TIPO 2");
    a.pLinea("    CFi    KD");
    a.pLinea("   " + fS(c[3][1]) + "   " + fS(c[3][2]));
    a.pLinea("* COSTOS CONDUCCIONES TIPO 3");
    a.pLinea("    CFi    KD");
    a.pLinea("   " + fS(c[4][1]) + "   " + fS(c[4][2]));
    a.pLinea("* COSTOS OTRAS CONDUCCIONES");
    a.pLinea("    CFi ");
    a.pLinea("  " + fS(c[5][1]) + ".");
    a.pLinea("* COSTOS DE USOS CONSUNTIVOS");
    a.pLinea("    CTC    CK     CDC");
    a.pLinea("   " + fS(c[6][1]) + "   " + fS(c[6][2]) + "    " + fS(c[6][3]));
    a.pLinea("* COSTOS DE CENTRALES");
    a.pLinea("    CKN   -CS     CDN");
    a.pLinea("  " + fS(c[7][1]) + "     " + fS(c[7][2]) + "    " + fS(c[7][3]));
    a.pLinea("* COSTOS DE RECARGA ARTIFICIAL");
    a.pLinea("    CR");
    a.pLinea("   " + fS(c[8][1]));
    return fGuardarOAvisar(a);
}

// Returns true only when the whole file was taken; on either failure `gCostos` keeps the values it
// had.
bool pLeerCostos() {
    std::vector<std::string> lineas;
    if (!fExisteArchivo(gArchCostos) || !fLeerLineas(gArchCostos, lineas)) {
        // The case file and line the name came from, while the case still names it.
        pMensaje(fTexto(1557) + "\n" + gArchCostos + "(Costos.dat)" + fDeDondeNombre(gOrigenCostos, gArchCostos, 1901),
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    auto costos = gCostos;
    try {
        pLeerLineasCostos(lineas, costos);
    } catch (const RechazoCostos& r) {
        // The file is refused whole: no coefficient of it is taken, and a save of the
        // case elsewhere carries it over as it stands.
        gTablasCompaneros.costosRechazados = gArchCostos;
        pMensaje(fTexto(1870) + gArchCostos + "\n" + fTexto(1900) + std::to_string(r.linea) + ": " + r.que + ".",
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    // Without this, a refusal from an earlier reading would make the next `pEscribirCostos` pass
    // over the coefficients just read.
    gTablasCompaneros.costosRechazados.clear();
    gCostos = costos;
    return true;
}

bool pCrearDatGraf() {
    ArchivoTexto a(gArchDatGraf);
    // Writes a group as title, count and the numbers from 1 to the count: 3 reservoirs give the
    // count 3 and then 1, 2 and 3. An empty group still has its third line, holding a 0, so each
    // group takes three lines.
    auto grupo = [&](const char* titulo, std::int16_t n) {
        a.pLinea(titulo);
        a.pLinea(fFormaImpresion(n));
        if (n == 0) {
            a.pLinea(" 0 ");
            return;
        }
        for (std::int64_t i = 1; i <= n; ++i) a << fS(i);
        a.pFinLinea();
    };
    grupo("EMBALSES", gNumEmbalses);
    grupo("CONDUCCIONES TIPO 1", gNumCondu1);
    grupo("CONDUCCIONES TIPO 2", gNumCondu2);
    grupo("CONDUCCIONES TIPO 3", gNumCondu3);
    grupo("CONDUCCIONES TIPO 4", gNumCondu4);
    grupo("CONDUCCIONES TIPO 5", gNumCondu5);
    grupo("DEMANDAS CONSUNTIVAS", gNumUsos);
    grupo("DEMANDAS NO CONSUNTIVAS", gNumCentrales);
    grupo("BOMBEOS ADICIONALES", gNumBombeos);
    grupo("RECARGAS ARTIFICIALES", gNumRecargas);

    a.pLinea("PARAMETROS DE CONTROL");
    a.pLinea(fFormaImpresion(gNumAcuiferos));
    if (gNumAcuiferos == 0) a << " 0 ";
    // One pair per output, aquifer number first: two outputs of aquifer 1 give 1 1 and 1 2.
    for (std::int64_t k = 1; k <= gNumAcuiferos; ++k)
        for (std::int64_t j = 1; j <= fSalidasAcuifero(gAcuiferos[k]); ++j) a << fS(k) << " " << fS(j) << "  ";
    a.pFinLinea();
    auto acuiferos = [&](const char* titulo, std::int16_t contador) {
        a.pLinea(titulo);
        a.pLinea(fFormaImpresion(gNumAcuiferos));
        if (contador == 0) a << " 0 ";
        for (std::int64_t k = 1; k <= gNumAcuiferos; ++k) a << fS(k) << " ";
        a.pFinLinea();
    };
    acuiferos("RECARGA NETA DE ACUIFERO", gCuentasEspeciales[5]);
    acuiferos("BOMBEOS TOTALES", gCuentasEspeciales[6]);
    return fGuardarOAvisar(a);
}

bool pCrearArchRiesgo(std::string& separador) {
    // The parameter is a reference, so a caller that passes an empty separator gets the blank back
    // in its own variable.
    if (separador.empty()) separador = " ";
    const std::string& s = separador;
    // Names go between apostrophes unless the separator is a TAB, because with a blank as
    // separator a name of two words would read as two fields.
    const std::string q = separador == "\t" ? "" : "'";
    // This check and the next come before tables are resized or folders made, so a refusal here
    // leaves both as they were.
    if (gAnioFinRiesgo < gAnioIniRiesgo) {
        pMensaje("El año final de riesgo debe ser mayor que el año inicial.  Corríjalo.", Botones::Aceptar,
                 Icono::Exclamacion, fTexto(1350));
        return false;
    }
    if (gNumSeriesRiesgo < 5) {
        pMensaje("Para el análisis de riesgo debe de haber al menos 5 series.  Corrija este dato.", Botones::Aceptar,
                 Icono::Exclamacion, fTexto(1350));
        return false;
    }
    pDimensionarRiesgo();
    // The risk file names may come from the control file: never write outside the
    // case folder.
    if (gArchRiesgo.empty()) gArchRiesgo = fArchRiesgoDefecto();
    if (gArchVolIniEmb.empty()) gArchVolIniEmb = gCarpetaCaso + "VolIniEmb.rsk";
    // Runs once both names are filled in and before a folder is made from them, so the folders and
    // files below use the paths as this call leaves them.
    pRiesgoDentroDeCaso();
    // A name in a subfolder of the case folder that is not there (a case copied
    // without it) is written there all the same: the save makes the folder, and
    // takes it away again when it does not go through.
    for (const std::string* ruta : {&gArchRiesgo, &gArchVolIniEmb}) {
        // Both folders are seen to before either file is begun; the first that cannot be made ends
        // the save.
        if (fCrearCarpetas(std::filesystem::path(*ruta).parent_path())) continue;
        pMensaje(fTexto(1637) + "\n" + fArchivoNoEscrito(*ruta), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }

    ArchivoTexto a(gArchRiesgo);
    a.pLinea(q + gTituloCaso + q);
    a.pLinea(q + gSubtituloCaso + q);
    a.pLinea(std::to_string(gMesIniRiesgo) + s + std::to_string(gAnioIniRiesgo) + s + std::to_string(gMesFinRiesgo) +
             s + std::to_string(gAnioFinRiesgo) + s + std::to_string(gNumSeriesRiesgo));
    a.pLinea(fFormaImpresion(gNumGruposIsoRiesgo));
    for (long g = 1; g <= gNumGruposIsoRiesgo; ++g) a << std::to_string(gGruposIso[g]) << " ";
    a.pFinLinea();
    for (long g = 1; g <= gNumGruposIsoRiesgo; ++g) a << fFormaGeneral(gCoefRestGruposIso[g]) << " ";
    a.pFinLinea();
    a.pLinea(fFormaImpresion(gCoefRestCentrales));
    for (long e = 1; e <= gNumEmbalses; ++e) {
        a.pLinea(q + gEmbalses[e].nombre + q);
        // The cap keeps the loop within the `kMaxIntervalosEmb` columns that `pDimensionarRiesgo`
        // gives the table.
        const long n = std::min<long>(gNumIntervalosEmb[e], kMaxIntervalosEmb);
        a.pLinea(fFormaImpresion(gNumIntervalosEmb[e]));
        for (long i = 1; i <= n; ++i) a << std::to_string(gIntervalosEmb(e, i)) << " ";
        a.pFinLinea();
        // The separator goes before each value but the first, so the line does not end in one.
        for (long j = 1; j <= 9; ++j) a << (j > 1 ? s : "") << fFormaFija(gNivelesRiesgoEmb(e, j), 0);
        a.pFinLinea();
    }
    for (long d = 1; d <= gNumUsos; ++d) {
        a.pLinea(q + gUsos[d].nombre + q);
        a.pLinea(fFormaImpresion(gCoefRestUso[d]));
        for (long j = 1; j <= 4; ++j) a << (j > 1 ? s : "") << fFormaFija(gVolNivelesUso(d, j), 0);
        a.pFinLinea();
        for (long j = 1; j <= 4; ++j) a << (j > 1 ? s : "") << fFormaFija(gProbNivelesUso(d, j), 0);
        a.pFinLinea();
        // Limits the walk to `gMaxTomasUso` intakes, even if the use's own count is larger.
        const long tomas = std::min<long>(gUsos[d].numTomas, gMaxTomasUso);
        for (long k = 1; k <= tomas; ++k) {
            a.pLinea(q + gUsos[d].tomas[k].nombre + q);
            a.pLinea(fFormaImpresion(gUsos[d].tomas[k].coefRestriccion));
        }
    }
    for (long c = 1; c <= gNumCentrales; ++c) {
        a.pLinea(q + gCentrales[c].nombre + q);
        a.pLinea(fFormaImpresion(gValorRiesgoCentral[c]));
    }
    // The starting volumes are begun only after the risk file has gone through. If the second file
    // then fails, the result is false although the first has been dealt with.
    if (!fGuardarOAvisar(a)) return false;

    ArchivoTexto v(gArchVolIniEmb);
    for (long e = 1; e <= gNumEmbalses; ++e) {
        v.pLinea(q + gEmbalses[e].nombre + q);
        v.pLinea(fFormaImpresion(gVolIniRiesgo[e]));
    }
    return fGuardarOAvisar(v);
}

}  // namespace velk
