/*
 * Holds the one chart model and the one set of chart tables that the chart routines share, with
 * the size and lookup code of the value table. Lookups outside the table answer 0 or an empty
 * text, so callers need no range check of their own. Two routines take the state back: one
 * replaces everything at case close, the other empties the chart but leaves the settings it does
 * not name. Both end by telling the listeners that everything changed.
 */
#include "core/charts/estado_grafico.h"

#include "core/charts/modelo_grafico.h"
#include "core/charts/tabla_valores.h"
#include "core/runs/resultados.h"
#include "core/runs/riesgo.h"

namespace velk {

ModeloGrafico MSChart1;
TablasGrafico gTablasGrafico;
std::int16_t gAltoTituloGrafico = 0;

void TablaValoresGrafico::pDimensionar(std::int32_t nFilas, std::int32_t nColumnas) {
    filas = nFilas < 0 ? 0 : nFilas;
    columnas = nColumnas < 0 ? 0 : nColumnas;
    texto.redimPreservar(filas, columnas);
    negrita.redimPreservar(filas, columnas);
    anchos.redimPreservar(columnas);
    altos.redimPreservar(filas);
}

std::int32_t TablaValoresGrafico::fAncho(std::int32_t columna) const {
    // Columns count from 0 but `anchos` from 1: with 3 columns, column 2 reads position 3 and
    // column 3 answers 0.
    return columna >= 0 && columna < columnas ? anchos[columna + 1] : 0;
}

std::int32_t TablaValoresGrafico::fAlto(std::int32_t fila) const {
    return fila >= 0 && fila < filas ? altos[fila + 1] : 0;
}

const std::string& TablaValoresGrafico::fTexto(std::int32_t fila, std::int32_t columna) const {
    // Static, because a reference is returned and must outlive the call.
    static const std::string vacio;
    if (fila < 0 || fila >= filas || columna < 0 || columna >= columnas) return vacio;
    return texto(fila, columna);
}

void pReiniciarGrafico() {
    // Assigned in place: the references in the header (`gTipoGrafico` and the rest) are bound to
    // members of this object and stay valid.
    gTablasGrafico = TablasGrafico{};
    MSChart1 = ModeloGrafico{};
    pAvisarCambioGrafico(kCambioTodo);
}

void pCerrarEsquemaGrafico() {
    if (gTablaVisible == 1) pDesactivarGrilla();
    gContadorGraficos = 0;
    gResultadosCargados = 0;
    pOlvidarTablaRiesgo();
    gTipoGrafico = 0;
    gValoresSeries = Matriz<double>{};
    MSChart1.pFilas(0);
    // The slots stay in the model and are only marked as not shown.
    for (long k = 1; k <= MSChart1.columnas(); ++k) MSChart1.serie(k).excluida = true;
    pAvisarCambioGrafico(kCambioTodo);
}

}  // namespace velk
