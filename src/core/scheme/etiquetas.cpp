#include "core/scheme/etiquetas.h"

#include <algorithm>

#include "core/case/dibujo.h"
#include "core/scheme/dibujo.h"

namespace velk {

void pAplicarEstiloFuente(FuenteLienzo& f, std::int16_t codigo) {
    f.negrita = codigo == 1 || codigo == 4 || codigo == 6 || codigo == 9;
    f.cursiva = codigo == 3 || codigo == 4 || codigo == 8 || codigo == 9;
    f.subrayado = codigo == 5 || codigo == 6 || codigo == 8 || codigo == 9;
}

std::int16_t fCodigoEstiloFuente(const FuenteLienzo& f) {
    return static_cast<std::int16_t>((f.negrita ? 1 : 0) + (f.cursiva ? 3 : 0) + (f.subrayado ? 5 : 0));
}

namespace {

template <class T>
T fEn(const Arreglo<T>& a, long i) {
    return i <= a.ultimo() ? a[i] : T{};
}

double fEnPos(const Matriz<double>& m, long fila, long i) { return i <= m.ultimo2() ? m(fila, i) : 0.0; }

void pAgregar(std::vector<EtiquetaEsquema>& v, TipoEtiqueta tipo, long i, const std::string& texto,
              const std::string& nombreFuente, std::int16_t tam, std::int16_t visible, double x, double y,
              std::int32_t color, std::int16_t estilo) {
    if (visible == 0 || texto.empty()) return;
    EtiquetaEsquema e;
    e.tipo = tipo;
    e.indice = i;
    e.texto = texto;
    e.fuente.nombre = nombreFuente.empty() ? gFuenteDefecto : nombreFuente;
    e.fuente.tam = tam > 0 ? tam : 8;
    pAplicarEstiloFuente(e.fuente, estilo);
    e.x = x;
    e.y = y;
    e.color = color;
    e.fondoOpaco = tipo == TipoEtiqueta::Texto;
    v.push_back(std::move(e));
}

}  // namespace

std::vector<EtiquetaEsquema> fEtiquetasVisibles() {
    std::vector<EtiquetaEsquema> v;
    for (long i = 1; i <= gNumNudosDibujo; ++i)
        pAgregar(v, TipoEtiqueta::Nudo, i, fEn(gEtiqNudoTexto, i), fEn(gEtiqNudoFuente, i), fEn(gEtiqNudoTamano, i),
                 fEn(gEtiqNudoVisible, i), fEnPos(gEtiqNudoPos, 1, i), fEnPos(gEtiqNudoPos, 2, i),
                 fEn(gEtiqNudoColor, i), fEn(gEtiqNudoEstilo, i));
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        pAgregar(v, TipoEtiqueta::Linea, i, fEn(gEtiqLineaTexto, i), fEn(gEtiqLineaFuente, i),
                 fEn(gEtiqLineaTamano, i), fEn(gEtiqLineaVisible, i), fEnPos(gEtiqLineaPos, 1, i),
                 fEnPos(gEtiqLineaPos, 2, i), fEn(gEtiqLineaColor, i), fEn(gEtiqLineaEstilo, i));
    for (long i = 1; i <= gNumTextos; ++i)
        pAgregar(v, TipoEtiqueta::Texto, i, fEn(gTextoTexto, i), fEn(gTextoFuente, i), fEn(gTextoTamano, i),
                 fEn(gTextoVisible, i), fEnPos(gTextoPos, 1, i), fEnPos(gTextoPos, 2, i), fEn(gTextoColor, i),
                 fEn(gTextoEstilo, i));
    return v;
}

namespace {

struct Caja {
    double x1, y1, x2, y2;
};

Caja fCaja(const Lienzo& l, const EtiquetaEsquema& e) {
    double ancho = l.fAnchoTexto(e.texto), alto = l.fAltoTexto(e.texto);
    double abajo = l.escalaAlto() < 0 ? e.y - alto : e.y + alto;
    return {e.x, e.y, e.x + ancho, abajo};
}

}  // namespace

void pDibujarEtiquetas(Lienzo& l, std::int32_t colorFondo, bool todasOpacas) {
    const FuenteLienzo antes = l.fuente();
    const std::int32_t colorAntes = l.colorTexto();
    for (const auto& e : fEtiquetasVisibles()) {
        l.pFuente(e.fuente);
        if (e.fondoOpaco || todasOpacas) {
            Caja c = fCaja(l, e);
            l.pRectangulo(c.x1, c.y1, c.x2, c.y2, colorFondo, true);
        }
        l.pColorTexto(e.color);
        l.pPosicion(e.x, e.y);
        l.pImprimir(e.texto);
    }
    l.pFuente(antes);
    l.pColorTexto(colorAntes);
}

std::optional<EtiquetaEsquema> fEtiquetaEn(Lienzo& l, double x, double y) {
    // Each label is measured in its own font; the surface's font is restored.
    const FuenteLienzo antes = l.fuente();
    std::optional<EtiquetaEsquema> hallada;
    for (auto& e : fEtiquetasVisibles()) {
        l.pFuente(e.fuente);
        Caja c = fCaja(l, e);
        double xMin = std::min(c.x1, c.x2), xMax = std::max(c.x1, c.x2);
        double yMin = std::min(c.y1, c.y2), yMax = std::max(c.y1, c.y2);
        if (x >= xMin && x <= xMax && y >= yMin && y <= yMax) hallada = std::move(e);
    }
    l.pFuente(antes);
    return hallada;
}

void pMoverExtremosLineas(double x0, double y0, double x1, double y1) {
    auto mover = [&](Matriz<double>& puntos, long cuenta) {
        for (long i = 1; i <= cuenta; ++i)
            for (long fila : {1L, 11L})
                if (puntos(fila, i) == x0 && puntos(fila + 1, i) == y0) {
                    puntos(fila, i) = x1;
                    puntos(fila + 1, i) = y1;
                }
    };
    mover(gPuntosLineas, gNumLineasDibujo);
    mover(gPuntosLineasSec, gNumLineasSec);
}

std::int16_t fContarExtremosEnNudo(std::int16_t nudo) {
    const double x = gCoordNudos(1, nudo), y = gCoordNudos(2, nudo);
    std::int16_t cuenta = 0;
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        for (long fila : {1L, 11L})
            if (gPuntosLineas(fila, i) == x && gPuntosLineas(fila + 1, i) == y) ++cuenta;
    return cuenta;
}

}  // namespace velk
