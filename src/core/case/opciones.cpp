#include "core/case/opciones.h"

#include <array>
#include <string_view>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/campo_entero.h"
#include "core/base/codificacion.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/datos.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"

namespace velk {

TablasOpciones gTablasOpciones;

void pReiniciarOpciones() { gTablasOpciones = TablasOpciones{}; }

namespace {

struct Ranura {
    const char* clave;  // empty: the slot has no key
    const char* descripcion;
};

// The 45 option slots (index 0 unused).
constexpr std::array<Ranura, 46> kRanuras = {{
    {"", ""},
    {"Eriesgo", "Ejecuta con series múltiples (riesgo)."},
    {"EevaEco", "Ejecuta la evaluación económica de la asignación."},
    {"Eeconom", "Ejecuta la optimización económica."},
    {"EcapAdi", "En optimización, permite usar capacidades adicionales."},
    {"", ""},
    {"SsalAnu", "Crea el archivo con las salidas detalladas por año."},
    {"SanuHtm", "El archivo anual es en formato htm."},
    {"SarTodo", "Crea un único archivo para gráficos o 1 archivo por cada tipo de elemento."},
    {"SgrafAT", "En optimización, crea los archivos de salida en formato compatibe."},
    {"SgrToma", "Incluye en el archivo de gráficos los valores de las tomas."},
    {"SvaloFO", "En simulación, imprime los valores de la función objetivo."},
    {"SadiOpt", "En optimización, crea archivos de salidas para gráficos con evapo, acuíferos, etc."},
    {"SgraEPS", "En el archivo de control agrega una salida para dibujar fácil gráficos en *.eps."},
    {"StabTEX", "En el archivo de control agrega una salida para tablas en LaTex."},
    {"ScoefFO", "Imprime los coeficientes para las distintas prioridades y niveles en la Fun. Obj."},
    {"", ""},
    {"Cmetodo", "Método para resolver la red interna lineal (OOK o PL)"},
    {"CcalcAT", "Método de interpolación para el volumen del embalse, etc."},
    {"CmesIni", "Mes inicial de la simulación."},
    {"CnMeses", "Cantidad de períodos en el año (sólo probado con 12)."},
    {"CiteMax", "Iteraciones máximas."},
    {"CiteMin", "Iteraciones mínimas."},
    {"", "En RuduRora uso los costos en la RI de OG o los que yo creo que corresponden (Vf, V y E)"},
    {"", "Emula todo los cálculos."},
    {"CmaxUso", "En VoriVad, limita el máximo de los usos a 1,5 veces lo que aparece en el archivo físico."},
    {"CembVfi", "En optimización, condición en los embalses del sistema (Vfin=Vini ?)."},
    {"", "En optimización, permitir el solape de algunos años entre periodos sucesivos (no impl!)."},
    {"CconAcu", "En optimización, desactiva las entradas y salidas a acuíferos para comparar con GAMS."},
    {"", ""},
    {"", "En simulación, usa red de flujo o PL en cada mes."},
    {"Ccampañ", "En simulación, si el déficit a los usos supera un %, Se hace V= 0 para el resto del año."},
    {"CminRel", "En simulación, para las condu1 lee 3 valores más en la línea de Qmin que son el tipo y nro de "
                "conducción con la que está relacionado el Vmin porcentualmente, y el %"},
    {"", "Sólo para RovIve: si la FO en la red es lineal o no lineal."},
    {"CapoCol", "En optimización, todas las aportaciones en un único archivo, con los valores en columnas."},
    {"CmulApo", "Permite usar un factor de multiplicación para cada aportación."},
    {"CconduE", "Permite definir para las condu. tipo 1 propiedades para calcular la energía que se genera con el "
                "volumen que por ellas circula."},
    {"CmaxEne", "Permite usar un límite a la generación de energía de las centrales, de forma que el resto del agua "
                "pase pero sin generar."},
    {"SenerCH", "En el archivo TodoPRN.wri se agrega una columna para la energía generada por cada central."},
    {"CvMcenE", "Para las centrales, hace que el máximo corresponda a energía y no al volumen."},
    {"CcrMism", "Recalcula el coef. de rest. con el V del mismo mes, en vez de con el V del mes anterior."},
    {"ScotaEm", "Imprime para cada embalse una columna con la cota en el archivo Todo.wri."},
    {"Csuavi1", "Para suavizar los flujos por las conducciones 1, mediante un 3er arco."},
    {"CfallCR", "Calcula los fallos considerando los indicadores de restricción."},
    {"", ""},
    {"", ""},
}};

// The flags of slots 35 to 43, in slot order.
std::array<std::int16_t*, 9> fBanderas35a43() {
    return {&gOpFactorApo, &gOpEnergiaCondu1, &gOpMaxEnergia, &gOpEnergiaTodo, &gOpMaxCentralEnergia,
            &gOpCoefMismoMes, &gOpCotaTodo, &gOpSuavizar, &gOpFallosIndicador};
}

// Characters (not bytes) from position `desde` (1-based), at most `n`.
std::string fCaracteres(std::string_view s, std::size_t desde, std::size_t n) {
    std::string r;
    std::size_t i = 0, k = 1;
    while (i < s.size() && k < desde + n) {
        std::size_t inicio = i;
        fLeerUtf8(s, i);
        if (k >= desde) r.append(s.substr(inicio, i - inicio));
        ++k;
    }
    return r;
}

// Whether the reader sets something from the key.
bool fClaveLeida(const std::string& clave) {
    if (clave == "SanuHtm" || clave == "SarTodo" || clave == "SgrToma" || clave == "CmesIni" || clave == "CnMeses")
        return true;
    for (std::size_t s = 35; s <= 43; ++s)
        if (clave == kRanuras[s].clave) return true;
    return false;
}

// The value field of an option line: after the key and the TAB that follows it
// (blanks around it passed over), up to the next blank, TAB or the end of the line.
std::string fCampoValor(const std::string& linea, std::size_t finClave) {
    std::size_t i = finClave;
    while (i < linea.size() && linea[i] == ' ') ++i;
    if (i < linea.size() && linea[i] == '\t') ++i;
    while (i < linea.size() && linea[i] == ' ') ++i;
    std::size_t f = i;
    while (f < linea.size() && linea[f] != ' ' && linea[f] != '\t') ++f;
    return linea.substr(i, f - i);
}

// The value of an option: a whole number (written "1", "1." or "1.0", with a sign
// or without) that fits 16 bits.
bool fValorOpcion(const std::string& campo, std::int16_t& valor) {
    return fLeerCampoEntero(campo, valor) == CampoEntero::Entero;
}

// What an option takes, for the message of a value that does not fit it.
std::string fValorEsperado(const std::string& clave) {
    if (clave == "CmesIni") return fTexto(2305);
    if (clave == "CnMeses") return fTexto(2306);
    return fTexto(2307);
}

// The closing line of the file: "fin" in any letter case, blanks around it, then
// the end of the line, a TAB or a blank.
bool fLineaFin(std::string_view linea) {
    const std::size_t i = linea.find_first_not_of(" \t");
    if (i == std::string_view::npos || linea.size() - i < 3) return false;
    const std::string_view l = linea.substr(i);
    auto letra = [&l](std::size_t k, char c) { return l[k] == c || l[k] == c - 'a' + 'A'; };
    return letra(0, 'f') && letra(1, 'i') && letra(2, 'n') && (l.size() == 3 || l[3] == '\t' || l[3] == ' ');
}

// Sets the option of a key from its value (read keys only). A flag, the first
// month and the periods are set by a value above 0 only; a flag is never cleared.
void pAplicarClave(const std::string& clave, std::int16_t valor) {
    const bool activa = valor > 0;
    if (clave == "SanuHtm") {
        if (activa) gOpAnualHtm = -1;
    } else if (clave == "SarTodo") {
        if (activa) gOpSinArchUnico = 0;
    } else if (clave == "SgrToma") {
        if (activa) gOpTomasGraf = -1;
    } else if (clave == "CmesIni") {
        if (activa) gMesInicial = valor;
    } else if (clave == "CnMeses") {
        if (activa) gPeriodosAnio = valor;
        pDerivarDiasPeriodo();
    } else {
        auto banderas = fBanderas35a43();
        for (int s = 35; s <= 43; ++s)
            if (clave == kRanuras[static_cast<std::size_t>(s)].clave && activa) *banderas[static_cast<std::size_t>(s - 35)] = -1;
    }
}

}  // namespace

void pDerivarDiasPeriodo() {
    const int n = gPeriodosAnio;
    if (n <= 0) return;
    const int dias = 365 / n;
    if (dias < 10)
        gDiasPeriodo = 7;
    else if (dias < 40)
        gDiasPeriodo = 30;
    else if (dias == 365)
        gDiasPeriodo = 365;
}

bool pNombreArchivoAnual() {
    if (gArchSalAnu.size() <= 2) return false;
    const std::string fin = gArchSalAnu.substr(gArchSalAnu.size() - 3);
    if (fin == "wri" && gOpAnualHtm) {
        gArchSalAnu = gCarpetaCaso + "SalANU.htm";
        return true;
    }
    if (fin == "htm" && !gOpAnualHtm) {
        gArchSalAnu = gCarpetaCaso + "SalANU.wri";
        return true;
    }
    return false;
}

bool pEscribirArchOp() {
    std::array<std::int16_t, 46> valor{};
    if (gOpAnualHtm) valor[7] = 1;
    if (!gOpSinArchUnico) valor[8] = 1;
    if (gOpTomasGraf) valor[10] = 1;
    auto banderas = fBanderas35a43();
    for (int s = 35; s <= 43; ++s)
        if (*banderas[static_cast<std::size_t>(s - 35)]) valor[static_cast<std::size_t>(s)] = 1;
    if (gMesInicial != 10) valor[19] = gMesInicial;
    if (gPeriodosAnio != 12) valor[20] = gPeriodosAnio;

    if (gArchOpciones.empty()) gArchOpciones = gCarpetaCaso + "ArchOpVelk.txt";
    ArchivoTexto arch(gArchOpciones);
    arch.pLinea("Archivo de opciones del Trem Velk");
    arch.pLinea("");
    arch.pLinea("");
    for (std::size_t s = 1; s <= 45; ++s) {
        if (valor[s] == 0 || kRanuras[s].clave[0] == '\0') continue;
        arch << kRanuras[s].clave << "\t" << std::to_string(valor[s]) << "\t" << kRanuras[s].descripcion;
        arch.pFinLinea();
    }
    arch.pLinea("");
    arch.pLinea("fin\t0");
    return fGuardarOAvisar(arch);
}

bool pLeerArchOp() {
    gOpSinArchUnico = -1;
    gOpAnualHtm = 0;
    gArchOpciones = gCarpetaCaso + "ArchOpVelk.txt";
    if (auto real = fBuscarEnCarpeta(gCarpetaCaso, "ArchOpVelk.txt")) gArchOpciones = real->generic_string();
    if (fExisteArchivo(gArchOpciones)) {
        const std::int16_t mesAntes = gMesInicial;
        std::vector<std::string> lineas;
        if (!fLeerLineas(gArchOpciones, lineas)) {
            pMensaje(fTexto(1415) + gArchOpciones, Botones::Aceptar, Icono::Critico);
            return false;
        }
        // The first two lines are the title and an empty line; any further line
        // whose first seven characters are a key the program reads (letter case
        // included) sets its option. Every other line (empty lines, "fin", keys the
        // program does not read, text) has no effect. A value that is not a whole
        // number is shown with its line, and the option stays as if the line were
        // not there.
        std::vector<std::string> problemas;
        long lineaMes = 0;
        std::string campoMes;
        bool conFin = false;
        for (std::size_t k = 2; k < lineas.size(); ++k) {
            const std::string& linea = lineas[k];
            if (fLineaFin(linea)) conFin = true;
            const std::string clave = fCaracteres(linea, 1, 7);
            if (!fClaveLeida(clave)) continue;
            const std::string campo = fCampoValor(linea, clave.size());
            std::int16_t valor = 0;
            if (!fValorOpcion(campo, valor)) {
                problemas.push_back(fTexto(1900) + std::to_string(k + 1) + ": " + fTexto(2102) + fValorEsperado(clave) +
                                    fTexto(2308) + "\"" + clave + "\"" + fTexto(2309) +
                                    (campo.empty() ? fTexto(2310) : "\"" + fCita(campo) + "\""));
                continue;
            }
            if (clave == "CmesIni" && valor > 0) {
                lineaMes = static_cast<long>(k) + 1;
                campoMes = campo;
            }
            pAplicarClave(clave, valor);
        }
        // A first month that is not a period of the year would index past the period
        // tables: it is left as it was.
        if (gMesInicial > gPeriodosAnio) {
            gMesInicial = mesAntes;
            if (lineaMes > 0)
                problemas.push_back(fTexto(1900) + std::to_string(lineaMes) + ": " + fTexto(2311) + "\"" +
                                    fCita(campoMes) + "\"" + fTexto(2312) + std::to_string(gPeriodosAnio) +
                                    fTexto(2313));
        }
        // A file that ends before its "fin" line has lost its last lines (or all of
        // them): what it holds is read, and the options it lost stay off, which the
        // planner is told once, with the file.
        const std::string sinFin = conFin ? std::string() : fTexto(1790);
        if (problemas.empty() && !sinFin.empty())
            pMensaje(sinFin + "\n" + gArchOpciones, Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        if (!problemas.empty()) {
            std::string texto = fTexto(1870) + gArchOpciones;
            constexpr std::size_t kMaxLineas = 10;
            for (std::size_t i = 0; i < problemas.size() && i < kMaxLineas; ++i) texto += "\n" + problemas[i] + ".";
            if (problemas.size() > kMaxLineas)
                texto += "\n" + fTexto(2314) + std::to_string(problemas.size() - kMaxLineas) + fTexto(2315);
            texto += "\n" + fTexto(problemas.size() == 1 ? 2316 : 2317);
            if (!sinFin.empty()) texto += "\n" + sinFin;
            pMensaje(texto, Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        }
    }
    pNombreArchivoAnual();
    pNombresPeriodos();
    return true;
}

}  // namespace velk
