/*
 * Reads and changes the wording, font, orientation, alignment and position of the chart's texts,
 * each addressed by a number. `fCampos` turns a number into pointers to the fields of that text in
 * `MSChart1`, and the format routines write through them. A field that a text lacks is null, and
 * the request is then dropped without a notice. Changes that are made end in one notice for style
 * and layout.
 */
#include "core/charts/textos_grafico.h"

#include <cmath>

#include "core/charts/modelo_grafico.h"
#include "core/charts/opciones_grafico.h"

namespace velk {

std::int16_t gTextoElegido = 1;

namespace {

// The range tests and the index subtraction below rely on consecutive numbers in the same order as
// `MSChart1.ejes`.
bool fEsTituloEje(std::int16_t t) { return t >= kTextoTituloEjeX && t <= kTextoTituloEjeY2; }
bool fEsRotuloEje(std::int16_t t) { return t >= kTextoRotulosEjeX && t <= kTextoRotulosEjeY2; }
// Valid only after `fEsTituloEje` has accepted the number, as it becomes an index:
// `kTextoTituloEjeX` gives `ejes[0]`.
TituloEjeGrafico& fTituloEje(std::int16_t t) { return MSChart1.ejes[t - kTextoTituloEjeX].titulo; }
RotuloEjeGrafico& fRotuloEje(std::int16_t t) { return MSChart1.ejes[t - kTextoRotulosEjeX].rotulo; }

void pAvisar() { pAvisarCambioGrafico(kCambioEstilo | kCambioDiseno); }

// The format fields of a text; those it has not stay null (all null for an unknown
// number).
struct CamposTexto {
    std::string* fuente = nullptr;
    double* tamano = nullptr;
    std::int16_t* orientacion = nullptr;
    std::int16_t* horizontal = nullptr;
    std::int16_t* vertical = nullptr;
};

// The braces fill `CamposTexto` by position, so its members and these lists must keep the same
// order.
CamposTexto fCampos(std::int16_t t) {
    auto& c = MSChart1;
    if (t == kTextoTitulo)
        return {&c.titulo.fuente, &c.titulo.tamanoFuente, &c.titulo.orientacion, &c.titulo.alineacionHorizontal,
                &c.titulo.alineacionVertical};
    if (fEsTituloEje(t)) {
        auto& e = fTituloEje(t);
        return {&e.fuente, &e.tamanoFuente, &e.orientacion, &e.alineacionHorizontal, &e.alineacionVertical};
    }
    if (t == kTextoPie)
        return {&c.pie.fuente, &c.pie.tamanoFuente, &c.pie.orientacion, &c.pie.alineacionHorizontal,
                &c.pie.alineacionVertical};
    if (t == kTextoLeyenda)
        return {&c.leyenda.fuente, &c.leyenda.tamanoFuente, &c.leyenda.orientacion, &c.leyenda.alineacionHorizontal,
                &c.leyenda.alineacionVertical};
    // The axis labels have no alignment of their own here.
    if (fEsRotuloEje(t)) return {&fRotuloEje(t).fuente, &fRotuloEje(t).tamanoFuente, &fRotuloEje(t).orientacion};
    return {};
}

}  // namespace

std::optional<std::string> fRedaccionTextoGrafico(std::int16_t texto) {
    const auto& c = MSChart1;
    if (texto == kTextoTitulo) return c.titulo.texto;
    if (fEsTituloEje(texto)) return fTituloEje(texto).texto;
    if (texto == kTextoPie) return c.pie.texto;
    // The legend is a known text without wording of its own, so it answers an empty string; axis
    // labels and unknown numbers answer nothing.
    if (texto == kTextoLeyenda) return std::string();
    return std::nullopt;
}

std::optional<std::string> pElegirTextoGrafico(std::int16_t texto) {
    gTextoElegido = texto;
    // Set whichever text is chosen, not only for the title.
    MSChart1.titulo.ubicacion = 1;
    pAvisar();
    return fRedaccionTextoGrafico(texto);
}

void pRedactarTextoGrafico(std::int16_t texto, const std::string& redaccion) {
    auto& c = MSChart1;
    if (texto == kTextoTitulo) {
        c.titulo.texto = redaccion;
        c.titulo.alineacionHorizontal = 2;
    } else if (fEsTituloEje(texto)) {
        fTituloEje(texto).texto = redaccion;
    } else if (texto == kTextoPie) {
        c.pie.texto = redaccion;
    } else {
        // The legend, the axis labels and unknown numbers have no wording to write, so no notice
        // is sent.
        return;
    }
    pAvisar();
}

FuenteTextoGrafico fFuenteTextoGrafico(std::int16_t texto) {
    const CamposTexto f = fCampos(texto);
    // One test covers both pointers, because `fCampos` sets font and size together or neither.
    if (!f.fuente) return {};
    return {*f.fuente, *f.tamano};
}

void pFuenteTextoGrafico(std::int16_t texto, const std::string& fuente, double tamano) {
    const CamposTexto f = fCampos(texto);
    // Past this point the size is rounded to a whole number, 10.5 to 11, while
    // `pTamanoTextoGrafico` keeps the fraction.
    if (!f.fuente) return;
    *f.fuente = fuente;
    *f.tamano = std::round(tamano);
    MSChart1.titulo.ajusteLinea = true;
    pAvisar();
}

void pTamanoTextoGrafico(std::int16_t texto, double tamano) {
    const CamposTexto f = fCampos(texto);
    if (!f.tamano) return;
    *f.tamano = tamano;
    if (texto == kTextoTitulo) MSChart1.titulo.ajusteLinea = true;
    pAvisar();
}

void pOrientarTextoGrafico(std::int16_t texto, std::int16_t orientacion) {
    const CamposTexto f = fCampos(texto);
    if (!f.orientacion) return;
    // Axis labels leave their automatic mode so that the orientation given here is the one in
    // force.
    if (fEsRotuloEje(texto)) fRotuloEje(texto).automatico = false;
    *f.orientacion = orientacion;
    pAvisar();
}

void pAlinearTextoGrafico(std::int16_t texto, bool vertical, std::int16_t posicion) {
    const CamposTexto f = fCampos(texto);
    std::int16_t* campo = vertical ? f.vertical : f.horizontal;
    // Null for the axis labels and for unknown numbers, which therefore keep their state.
    if (!campo) return;
    *campo = posicion;
    pAvisar();
}

void pUbicarTextoGrafico(std::int16_t texto, int boton) {
    const std::int16_t u = fUbicacionDeBoton(boton);
    // A negative answer means that the button stands for no position.
    if (u < 0) return;
    // Only the title and the footnote can be placed; other texts return without a notice.
    if (texto == kTextoTitulo)
        MSChart1.titulo.ubicacion = u;
    else if (texto == kTextoPie)
        MSChart1.pie.ubicacion = u;
    else
        return;
    pAvisar();
}

}  // namespace velk
