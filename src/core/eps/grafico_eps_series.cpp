// The series of the chart EPS: bars or lines, and their markers.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/base/codificacion.h"
#include "core/base/formato.h"
#include "core/case/tablas.h"
#include "core/eps/grafico_eps.h"
#include "core/eps/grafico_eps_internos.h"

namespace velk {

using namespace eps_grafico;

namespace {

std::string F2(double v) { return gMascaraDosDecimales.fTexto(v); }

// The plotted values of every row (1..n) at every step (0..N): the value, or the
// year's total; stacked, the running total of the row and the rows before it. A
// step without a value (NaN, as after a zero divisor) is not plotted and adds
// nothing to the rows above it; `base` is the running total below the row (NaN
// when no earlier row has a value there), kept for stacked rows only. One block of
// memory a table, a row after another.
struct Trazado {
    long n = 0;
    long N = 0;
    long primero = 1, ultimo = 0;  // the shown steps
    std::vector<double> P, base;

    std::size_t fLugar(long s, long t) const { return static_cast<std::size_t>(s * (N + 1) + t); }
    double& operator()(long s, long t) { return P[fLugar(s, t)]; }
    double fBase(long s, long t) const { return base[fLugar(s, t)]; }
};

double fValor(const tGraficoEps& g, long c, long t) {
    const Matriz<double>& v = g.gValoresSeries;
    if (c < 0 || c > v.ultimo1() || t < 0 || t > v.ultimo2()) return 0;
    return v(c, t);
}

Trazado fTrazado(const tGraficoEps& g) {
    Trazado tr;
    tr.n = gEPSgraNumSeries;
    tr.N = std::max<long>(0, gEPSgraUltimoPaso);
    tr.primero = std::max<long>(1, static_cast<long>(std::ceil(gEPSgraEjeX.minimo)));
    tr.ultimo = std::min<long>(tr.N, static_cast<long>(std::floor(gEPSgraEjeX.maximo)));
    const auto filas = static_cast<std::size_t>(tr.n + 1);
    const auto pasos = static_cast<std::size_t>(tr.N + 1);
    const bool anual = g.gGraficoTotalesAnuales != 0;
    const bool apilado = g.gGraficoApilado == -1;
    tr.P.assign(filas * pasos, 0.0);
    if (apilado) tr.base.assign(filas * pasos, std::nan(""));
    const long periodos = gPeriodosAnio;
    std::vector<double> suma(apilado ? pasos : 0, std::nan(""));
    for (long s = 1; s <= tr.n; ++s) {
        const long c = gEPSgraSeries[s].columna;
        for (long t = 1; t <= tr.N; ++t) {
            double v = 0;
            if (anual)
                for (long j = 1; j <= periodos; ++j) v += fValor(g, c, (t - 1) * periodos + j);
            else v = fValor(g, c, t);
            if (apilado) {
                double& total = suma[static_cast<std::size_t>(t)];
                tr.base[tr.fLugar(s, t)] = total;
                if (!std::isnan(v)) {
                    total = std::isnan(total) ? v : total + v;
                    v = total;
                }
            }
            tr(s, t) = v;
        }
    }
    return tr;
}

bool fApilado(const tGraficoEps& g) { return g.gGraficoApilado == -1; }

void pCabeceraSerie(long s, bool apilado) {
    std::string& a = gEPSgraArchivo;
    pLinea(a, "");
    pLinea(a, "");
    pLinea(a, "%   Serie:     " + std::to_string(s) + " ");
    if (apilado) pLinea(a, fA1252("% Gráfico de series apiladas"));
}

void pGuion(std::int16_t estilo) {
    if (estilo < 1 || estilo > 10) return;
    pLinea(gEPSgraArchivo, gEPSgraGuiones[static_cast<std::size_t>(estilo)]);
}

void pColor(std::int16_t r, std::int16_t g, std::int16_t b) {
    pLinea(gEPSgraArchivo, fFormaFija(r / 255.0, 2) + "  " + fFormaFija(g / 255.0, 2) + "  " +
                               fFormaFija(b / 255.0, 2) + " setrgbcolor");
}

// The procedure of marker `estilo` at size S.
std::string fProcedimientoMarcador(int estilo, long S) {
    const std::string s = std::to_string(S), h = std::to_string(S / 2);
    const std::string A = fFormaFija(S / 3.0, 2), B = fFormaFija(S / 2.0, 1), C = fFormaFija(2.0 * S / 3.0, 2);
    const std::string cuadro = "{moveto -" + h + " -" + h + " rmoveto " + s + " 0 rlineto 0 " + s + " rlineto -" + s +
                               " 0 rlineto 0 -" + s + " rlineto c ";
    const std::string rombo = "{moveto -" + h + " 0  rmoveto " + h + " " + h + " rlineto " + h + " -" + h +
                              " rlineto -" + h + " -" + h + " rlineto -" + h + " " + h + " rlineto c ";
    const std::string trian = "{moveto 0 " + A + " rmoveto " + B + " -" + C + " rlineto -" + s + " 0 rlineto  c ";
    const std::string trianInv = "{moveto 0 -" + A + " rmoveto " + B + " " + C + " rlineto -" + s + " 0 rlineto  c ";
    const std::string mas =
        "{moveto -" + h + " 0 rmoveto " + s + " 0 rlineto -" + h + " -" + h + " rmoveto 0 " + s + " rlineto stroke ";
    switch (estilo) {
    case 0: return "/raya{moveto -" + h + " 0 rmoveto " + s + " 0  rlineto stroke } bind def";
    case 1: return "/plus" + mas + "} bind def";
    case 2:
        return "/cross{moveto -" + h + " -" + h + " rmoveto " + s + " " + s + " rlineto -" + s + " 0 rmoveto " + s +
               " -" + s + " rlineto stroke } bind def";
    case 3: return "/aste" + mas + "} bind def";
    case 4: return "/obullet{ " + s + " 0 360 arc c stroke } bind def";
    case 5: return "/osquare" + cuadro + "stroke } bind def";
    case 6: return "/rombo" + rombo + "stroke } bind def";
    case 7: return "/trian" + trian + "stroke } bind def";
    case 8: return "/trianinv" + trianInv + "stroke } bind def";
    case 9: return "/bullet{ " + s + " 0 360 arc c fill } bind def";
    case 10: return "/square" + cuadro + "fill } bind def";
    case 11: return "/romboll" + rombo + "fill } bind def";
    case 12: return "/trianll" + trian + "fill } bind def";
    default: return "/trianinvll" + trianInv + "fill } bind def";
    }
}

// The markers of row s: its procedure at its size, the width, its colour and one
// marker per shown step within the Y range, `corrimiento` left of X(t).
void pMarcadores(Trazado& tr, long s, const char* ancho, double grosor, double corrimiento) {
    const tSerieEpsGra& f = gEPSgraSeries[s];
    const long S = 4 * (f.tamMarcador / 2);
    const auto estilo = static_cast<std::size_t>(f.estiloMarcador);
    pLinea(gEPSgraArchivo, fProcedimientoMarcador(f.estiloMarcador, S));
    pLinea(gEPSgraArchivo, ancho);
    gEPSgraUltGrosor = grosor;
    pColor(f.rojoMarcador, f.verdeMarcador, f.azulMarcador);
    gEPSgraUltColor = f.estadoColorMarcador;
    const double ymin = gEPSgraEjeY.minimo, ymax = gEPSgraEjeY.maximo;
    // The end of every marker line, " name\r\n", kept as a number is: a short text
    // is copied in one move.
    NumeroEps fin;
    {
        const std::string linea = " " + std::string(gEPSgraMarcadores[estilo]) + "\r\n";
        fin.largo = std::min(linea.size(), sizeof fin.texto - 16);
        std::memcpy(fin.texto, linea.data(), fin.largo);
    }
    const EscalaEps X = fEscalaX(), Y = fEscalaY();
    NumeroEps mx, my;
    Renglones marcas(gEPSgraArchivo);
    for (long t = tr.primero; t <= tr.ultimo; ++t) {
        const double v = tr(s, t);
        if (std::isnan(v) || v < ymin || v > ymax) continue;
        const double x = std::floor(X(static_cast<double>(t))) - corrimiento;
        const double y = std::floor(Y(v));
        pContarDibujado(x - S, y - S);
        pContarDibujado(x + S, y + S);
        mx.pEscribir(gMascaraUnDecimal, x);
        my.pEscribir(gMascaraUnDecimal, y);
        marcas.pPoner("n ", mx, " ", my, fin);
    }
    marcas.pCerrar();
}

}  // namespace

void pEpsGraBarras(const tGraficoEps& g) {
    Trazado tr = fTrazado(g);
    // A window without a shown step has no series to draw.
    if (tr.primero > tr.ultimo) return;
    gEPSgraUltGrosor = -99;
    gEPSgraUltColor = -99;
    const bool apilado = fApilado(g);
    const double ymin = gEPSgraEjeY.minimo, ymax = gEPSgraEjeY.maximo;
    const double b = (ymin < 0 && ymax > 0) ? 0 : ymin / (ymin - ymax);
    const double yB = fY(b);
    const double W = fX(static_cast<double>(tr.N)) / static_cast<double>(tr.N);
    const double n = static_cast<double>(tr.n);
    const double u = apilado ? 2 : n + 0.25 * (n - 1) + 1;
    const double U = W / u, G = 0.25 * U, M = 0.5 * U;

    std::string& a = gEPSgraArchivo;
    // Bars beyond the value scale (and the baseline, which may lie outside it) are cut
    // at the plot area: the bars are drawn inside a clipping path.
    const double xI = fEscritoX(gEPSgraAreaX.minimo), xD = fEscritoX(gEPSgraAreaX.maximo);
    const double yI = fEscritoY(gEPSgraAreaY.minimo), yS = fEscritoY(gEPSgraAreaY.maximo);
    pLinea(a, "gsave");
    pLinea(a, F2(xI) + " " + F2(yI) + " " + F2(xD - xI) + " " + F2(yS - yI) + " rectclip");
    for (long i = 1; i <= tr.n; ++i) {
        const long s = apilado ? tr.n + 1 - i : i;
        tSerieEpsGra& f = gEPSgraSeries[s];
        pCabeceraSerie(s, apilado);
        if (f.estiloLinea == 0) continue;
        pGuion(f.estiloLinea);
        f.grosorLinea = 0;
        if (gEPSgraUltGrosor != 0) {
            pLinea(a, fFormatoTexto(fFormaFija(0, 3), "@@@@@") + " setlinewidth ");
            gEPSgraUltGrosor = 0;
        }
        pColor(f.rojoLinea, f.verdeLinea, f.azulLinea);
        gEPSgraUltColor = f.estadoColorLinea;

        const double k = apilado ? 1 : static_cast<double>(s);
        const double baseApilada = fY(ymin / (ymin - ymax));
        const EscalaEps X = fEscalaX(), Y = fEscalaY();
        double x0 = 0;
        NumeroEps izq, der, arriba, abajo;
        Renglones barra(a);
        for (long t = tr.primero; t <= tr.ultimo; ++t) {
            const double xL = x0 + M + (k - 1) * (U + G), xR = xL + U;
            if (std::isnan(tr(s, t))) {
                x0 = X(static_cast<double>(t));
                continue;
            }
            const double yb = !apilado                     ? yB
                              : !std::isnan(tr.fBase(s, t)) ? Y(tr.fBase(s, t))
                                                            : baseApilada;
            const double yT = Y(tr(s, t));
            pContarDibujado(xL, std::clamp(yb, yI, yS));
            pContarDibujado(xR, std::clamp(yT, yI, yS));
            // Each corner value written once, the bar built in place: the bars are
            // most of a long chart's file.
            izq.pEscribir(gMascaraDosDecimales, xL);
            der.pEscribir(gMascaraDosDecimales, xR);
            arriba.pEscribir(gMascaraDosDecimales, yT);
            abajo.pEscribir(gMascaraDosDecimales, yb);
            barra.pPoner("  n ", izq, " ", arriba, "  m\r\n    ", izq, " ", abajo, "  l\r\n    ", der, " ", abajo,
                         "  l\r\n    ", der, " ", arriba, "  l  c gsave\r\n fill   grestore s\r\n");
            x0 = X(static_cast<double>(t));
        }
        barra.pCerrar();
    }
    // Back to the settings before the clipping path: the next width and colour are
    // written again.
    pLinea(a, "grestore");
    gEPSgraUltGrosor = -99;
    gEPSgraUltColor = -99;
    for (long s = 1; s <= tr.n; ++s)
        if (gEPSgraSeries[s].estiloMarcador >= 0) pMarcadores(tr, s, "0.50 setlinewidth", 0.5, U);
}

void pEpsGraLineas(const tGraficoEps& g) {
    Trazado tr = fTrazado(g);
    if (tr.primero > tr.ultimo) return;
    const bool apilado = fApilado(g);
    const double ymin = gEPSgraEjeY.minimo, ymax = gEPSgraEjeY.maximo;
    std::string& a = gEPSgraArchivo;
    for (long s = tr.n; s >= 1; --s) {
        const tSerieEpsGra& f = gEPSgraSeries[s];
        pCabeceraSerie(s, apilado);
        if (f.estiloLinea != 0) {
            pGuion(f.estiloLinea);
            const double w = f.grosorLinea;
            if (w * 0.24 / gEPSgraEscala != gEPSgraUltGrosor) {
                pLinea(a, fFormatoTexto(fFormaFija(w, 3), "@@@@") + " setlinewidth");
                gEPSgraUltGrosor = w;
            }
            pColor(f.rojoLinea, f.verdeLinea, f.azulLinea);
            gEPSgraUltColor = f.estadoColorLinea;

            long aceptados = 0;
            NumeroEps ux, uy;  // the last point
            Renglones r(a);
            for (long t = tr.primero; t <= tr.ultimo; ++t) {
                double& v = tr(s, t);
                if (std::isnan(v)) continue;
                if (std::fabs(v) < 0.0005) v = 0;
                if (v > ymax || v < ymin) continue;
                ++aceptados;
                const double x = fX(static_cast<double>(t) - 0.5), y = fY(v);
                pContarDibujado(x, y);
                ux.pEscribir(gMascaraDosDecimales, x);
                uy.pEscribir(gMascaraDosDecimales, y);
                if (aceptados > 1 && t < tr.N) r.pPoner("  ", ux, " ", uy, "  l\r\n");
                if (aceptados == 1) r.pPoner("n ", ux, " ", uy, "  m\r\n");
            }
            if (aceptados >= 1) r.pPoner("  ", ux, " ", uy, "  l s\r\n");
            r.pCerrar();
        }
        if (f.estiloMarcador >= 0) pMarcadores(tr, s, "1.0 setlinewidth", 1, 0);
    }
}

}  // namespace velk
