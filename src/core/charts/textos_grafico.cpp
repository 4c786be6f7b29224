#include "core/charts/textos_grafico.h"

#include <cmath>

#include "core/charts/modelo_grafico.h"
#include "core/charts/opciones_grafico.h"

namespace velk {

std::int16_t gTextoElegido = 1;

namespace {

bool fEsTituloEje(std::int16_t t) { return t >= kTextoTituloEjeX && t <= kTextoTituloEjeY2; }
bool fEsRotuloEje(std::int16_t t) { return t >= kTextoRotulosEjeX && t <= kTextoRotulosEjeY2; }
TituloEjeGrafico& fTituloEje(std::int16_t t) { return MSChart1.ejes[t - kTextoTituloEjeX].titulo; }
RotuloEjeGrafico& fRotuloEje(std::int16_t t) { return MSChart1.ejes[t - kTextoRotulosEjeX].rotulo; }

void pAvisar() { pAvisarCambioGrafico(kCambioEstilo | kCambioDiseno); }

}  // namespace

std::optional<std::string> pElegirTextoGrafico(std::int16_t texto) {
    gTextoElegido = texto;
    auto& c = MSChart1;
    c.titulo.ubicacion = 1;
    pAvisar();
    if (texto == kTextoTitulo) return c.titulo.texto;
    if (fEsTituloEje(texto)) return fTituloEje(texto).texto;
    if (texto == kTextoPie) return c.pie.texto;
    if (texto == kTextoLeyenda) return std::string();
    return std::nullopt;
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
        return;
    }
    pAvisar();
}

FuenteTextoGrafico fFuenteTextoGrafico(std::int16_t texto) {
    const auto& c = MSChart1;
    if (texto == kTextoTitulo) return {c.titulo.fuente, c.titulo.tamanoFuente};
    if (fEsTituloEje(texto)) return {fTituloEje(texto).fuente, fTituloEje(texto).tamanoFuente};
    if (texto == kTextoPie) return {c.pie.fuente, c.pie.tamanoFuente};
    if (texto == kTextoLeyenda) return {c.leyenda.fuente, c.leyenda.tamanoFuente};
    if (fEsRotuloEje(texto)) return {fRotuloEje(texto).fuente, fRotuloEje(texto).tamanoFuente};
    return {};
}

void pFuenteTextoGrafico(std::int16_t texto, const std::string& fuente, double tamano) {
    auto& c = MSChart1;
    const double t = std::round(tamano);
    if (texto == kTextoTitulo) {
        c.titulo.fuente = fuente;
        c.titulo.tamanoFuente = t;
    } else if (fEsTituloEje(texto)) {
        fTituloEje(texto).fuente = fuente;
        fTituloEje(texto).tamanoFuente = t;
    } else if (texto == kTextoPie) {
        c.pie.fuente = fuente;
        c.pie.tamanoFuente = t;
    } else if (texto == kTextoLeyenda) {
        c.leyenda.fuente = fuente;
        c.leyenda.tamanoFuente = t;
    } else if (fEsRotuloEje(texto)) {
        fRotuloEje(texto).fuente = fuente;
        fRotuloEje(texto).tamanoFuente = t;
    } else {
        return;
    }
    c.titulo.ajusteLinea = true;
    pAvisar();
}

void pTamanoTextoGrafico(std::int16_t texto, double tamano) {
    auto& c = MSChart1;
    if (texto == kTextoTitulo) {
        c.titulo.tamanoFuente = tamano;
        c.titulo.ajusteLinea = true;
    } else if (fEsTituloEje(texto)) {
        fTituloEje(texto).tamanoFuente = tamano;
    } else if (texto == kTextoPie) {
        c.pie.tamanoFuente = tamano;
    } else if (texto == kTextoLeyenda) {
        c.leyenda.tamanoFuente = tamano;
    } else if (fEsRotuloEje(texto)) {
        fRotuloEje(texto).tamanoFuente = tamano;
    } else {
        return;
    }
    pAvisar();
}

void pOrientarTextoGrafico(std::int16_t texto, std::int16_t orientacion) {
    auto& c = MSChart1;
    if (texto == kTextoTitulo) {
        c.titulo.orientacion = orientacion;
    } else if (fEsTituloEje(texto)) {
        fTituloEje(texto).orientacion = orientacion;
    } else if (texto == kTextoPie) {
        c.pie.orientacion = orientacion;
    } else if (texto == kTextoLeyenda) {
        c.leyenda.orientacion = orientacion;
    } else if (fEsRotuloEje(texto)) {
        fRotuloEje(texto).automatico = false;
        fRotuloEje(texto).orientacion = orientacion;
    } else {
        return;
    }
    pAvisar();
}

void pAlinearTextoGrafico(std::int16_t texto, bool vertical, std::int16_t posicion) {
    auto& c = MSChart1;
    std::int16_t* h = nullptr;
    std::int16_t* v = nullptr;
    if (texto == kTextoTitulo) {
        h = &c.titulo.alineacionHorizontal;
        v = &c.titulo.alineacionVertical;
    } else if (fEsTituloEje(texto)) {
        h = &fTituloEje(texto).alineacionHorizontal;
        v = &fTituloEje(texto).alineacionVertical;
    } else if (texto == kTextoPie) {
        h = &c.pie.alineacionHorizontal;
        v = &c.pie.alineacionVertical;
    } else if (texto == kTextoLeyenda) {
        h = &c.leyenda.alineacionHorizontal;
        v = &c.leyenda.alineacionVertical;
    } else {
        return;
    }
    *(vertical ? v : h) = posicion;
    pAvisar();
}

void pUbicarTextoGrafico(std::int16_t texto, int boton) {
    const std::int16_t u = fUbicacionDeBoton(boton);
    if (u < 0) return;
    if (texto == kTextoTitulo)
        MSChart1.titulo.ubicacion = u;
    else if (texto == kTextoPie)
        MSChart1.pie.ubicacion = u;
    else
        return;
    pAvisar();
}

}  // namespace velk
