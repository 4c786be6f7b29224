#include "core/exchange/importar_esquema.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/codificacion.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/archfis.h"
#include "core/case/archopt.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/seccion_dibujo.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/exchange/esquema_externo.h"
#include "core/scheme/capacidad.h"
#include "core/scheme/control.h"
#include "core/scheme/etiquetas.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/topologia.h"

namespace velk {

namespace {

// A failure of the conversion: its message is shown once, where it is caught, as
// every refusal of the import is (title text 1350, the exclamation icon).
struct FalloImportacion {
    std::string mensaje;
    // Damage of the scheme file itself (not a disagreement with the case's data).
    bool delEsquema = false;
};

[[noreturn]] void pFallar(const std::string& mensaje) { throw FalloImportacion{mensaje}; }

[[noreturn]] void pFallarEsquema(const std::string& detalle) { throw FalloImportacion{detalle, true}; }

std::string fEn(long i) { return fTextoCon(2512, {std::to_string(i)}); }

// File units to drawing units.
double fX(double x) { return x / 5.0; }
double fY(double y) { return y * 1.0 / 5.0 + 300.0; }

// An element record of the case, its number checked against the class count (`que`
// names the class: its entry in the text table).
template <class T>
T& fRegistro(Arreglo<T>& tabla, long cuenta, long n, int que, long i) {
    if (n < 1 || n > cuenta || n > tabla.ultimo())
        pFallar(fTextoCon(2513, {fTexto(que), std::to_string(n), fEn(i)}));
    return tabla[n];
}

// One network node (drawing class 10) in creation order.
struct EntradaRed {
    std::int16_t nudo = 0;  // drawn node index
    double x = 0, y = 0;
    long modelo = 0;  // model node number
    std::int16_t tipo = 0, variante = 0;
    long registro = 0;  // the record it was drawn from
    long posicion = 0;  // the position within the network it takes once placed
};

struct Conversion {
    FormatoZeZ formato;
    bool re2() const { return formato == FormatoZeZ::RE2; }
    std::vector<EntradaRed> red{EntradaRed{}};          // positions from 1
    std::map<long, std::int16_t> nudoDeRegistro;        // record position -> drawn node
    std::map<long, std::int16_t> lineaDeRegistro;       // record position -> drawn line
    std::map<long, std::string> tomaDeRegistro;         // intake records: the matched intake's name
    std::set<std::pair<std::int16_t, std::int16_t>> tomasDadas;  // intakes matched to a record
    std::vector<long> registroDeLinea{0};               // drawn line -> record position
    long registroEnCurso = 0;                           // the line record being converted
};

Conversion* gConversion = nullptr;

std::int16_t fClaseNudo(FormatoZeZ formato, std::int16_t tipo) {
    switch (tipo) {
    case 1:
    case 2: return 10;
    case 3: return 8;
    case 4: return 5;
    case 7: return formato == FormatoZeZ::RED ? 6 : 0;
    case 8: return formato == FormatoZeZ::RE2 ? 7 : 0;
    case 9: return formato == FormatoZeZ::RE2 ? 3 : 0;
    case 10: return formato == FormatoZeZ::RE2 ? 6 : 0;
    default: return 0;
    }
}

// The model number a "*.re2" network entry stands for.
long fModeloRE2(const EntradaRed& r) {
    if (r.modelo != 999) return r.modelo;
    return gNroNudo999;
}

// The element of a node record, as the messages name it (its text-table entry).
int fQueNudo(long i, std::int16_t clase) {
    switch (clase) {
    case 3: return 2504;
    case 5: return 2505;
    case 6: return 2506;
    case 7: return 2507;
    case 8: return 2508;
    default: return gElementosZeZ[i].tipo == 2 ? 2502 : 2503;
    }
}

// A node record as the messages name it: its position, its element and its name.
std::string fElementoNudo(long i, std::int16_t clase) {
    const int que = fQueNudo(i, clase);
    const std::string nombre = fNombreZeZ(gElementosZeZ[i].nombre);
    return nombre.empty() ? fTextoCon(2514, {std::to_string(i), fTexto(que)})
                          : fTextoCon(2515, {std::to_string(i), fTexto(que), nombre});
}

void pPasadaNudos(Conversion& c) {
    long finales = 0;
    // One element, one record: (class, number) -> the record that took it. The nodes
    // of the network share one numbering; the final nodes of a "*.red", all numbered
    // like the model's last node, are numbered apart by the re-placement.
    std::map<std::pair<std::int16_t, long>, long> numerados;
    for (long i = 1; i <= gCantElemZeZ; ++i) {
        const tElementoZeZ& e = gElementosZeZ[i];
        if (!fEsNudoZeZ(c.formato, e.tipo)) continue;
        const std::int16_t clase = fClaseNudo(c.formato, e.tipo);
        if (!fHayLugarNudo()) pFallar(fTexto(3533));
        const auto d = static_cast<std::int16_t>(++gNumNudosDibujo);
        c.nudoDeRegistro[i] = d;
        gCoordNudos(1, d) = fX((static_cast<std::int32_t>(e.x1) + e.x2) / 2.0);
        gCoordNudos(2, d) = fY((static_cast<std::int32_t>(e.y1) + e.y2) / 2.0);
        gColorNudo[d] = e.tipo == 4 ? gColorElemZeZ[i] : -1;
        gClaseNudo[d] = clase;
        const std::int16_t cuenta = ++gNumNudosPorClase[clase];
        gNroNudoEnClase[d] = cuenta;
        if (clase == 10) {
            const bool final = c.re2() ? e.numero == 0 : e.numero == gNumNudosModelo;
            EntradaRed r;
            r.nudo = d;
            r.registro = i;
            r.x = gCoordNudos(1, d);
            r.y = gCoordNudos(2, d);
            r.tipo = final ? 4 : e.tipo;
            r.variante = final ? 4 : 0;
            gTipoNudoRed(0, cuenta) = r.tipo;
            gTipoNudoRed(1, cuenta) = r.variante;
            if (c.re2())
                r.modelo = e.numero == 0 ? gNumNudosModelo + ++finales : e.numero;
            else
                r.modelo = e.numero;
            c.red.push_back(r);
        }
        if (!c.re2())
            gNroNudoEnClase[d] = e.numero;
        else if (e.numero != 0)
            gNroNudoEnClase[d] = e.numero;
        else if (clase == 10)
            gNroNudoEnClase[d] = static_cast<std::int16_t>(c.red.back().modelo);
        if (clase != 10) {
            // Any other element's number names its record of the case's data, which
            // the save, the element's dialog and "Ir al elem." look it up by: from 1
            // to the class's records. Checked at the node's own record, before any
            // line is drawn to it.
            const long numero = gNroNudoEnClase[d];
            if (numero < 1)
                pFallarEsquema(fTextoCon(3450, {fElementoNudo(i, clase), std::to_string(numero)}));
            if (const long registros = fRegistrosDeClaseNudo(clase); registros >= 0 && numero > registros)
                pFallar(fTextoCon(2513, {fTexto(fQueNudo(i, clase)), std::to_string(numero), fEn(i)}));
        }
        if (clase == 10 && !c.re2()) {
            // The model's nodes are 1 to `gNumNudosModelo`, the last of them the final
            // node: a number below stands for no node at all (the file is damaged), one
            // beyond for no node of the case's data.
            if (e.numero < 1)
                pFallarEsquema(fTextoCon(3404, {fElementoNudo(i, clase), std::to_string(e.numero),
                                                std::to_string(gNumNudosModelo)}));
            if (e.numero > gNumNudosModelo)
                pFallar(fTextoCon(2518, {std::to_string(e.numero), fEn(i), std::to_string(gNumNudosModelo)}));
            if (e.numero == gNumNudosModelo) continue;
        }
        const long numero = clase != 10 ? gNroNudoEnClase[d] : c.re2() ? fModeloRE2(c.red.back()) : c.red.back().modelo;
        const auto [otro, nuevo] = numerados.try_emplace({clase, numero}, i);
        if (!nuevo)
            pFallarEsquema(
                fTextoCon(2519, {fElementoNudo(i, clase), std::to_string(numero), fElementoNudo(otro->second, clase)}));
    }
}

void pRecolocarRE2(Conversion& c) {
    const long n = static_cast<long>(c.red.size()) - 1;
    // The model numbers must be 1 to N, each once: anything else would place nodes
    // where no network node stands.
    std::vector<bool> visto(static_cast<std::size_t>(n) + 1, false);
    for (long k = 1; k <= n; ++k) {
        const long m = fModeloRE2(c.red[static_cast<std::size_t>(k)]);
        if (m < 1 || m > n || visto[static_cast<std::size_t>(m)])
            pFallar(fTextoCon(2520, {std::to_string(n), std::to_string(m)}));
        visto[static_cast<std::size_t>(m)] = true;
    }
    for (std::size_t k = 1; k < c.red.size(); ++k) c.red[k].posicion = fModeloRE2(c.red[k]);
    const std::vector<EntradaRed> antes = c.red;
    for (long k = 1; k <= n; ++k) {
        const EntradaRed& r = antes[static_cast<std::size_t>(k)];
        if (r.modelo == k) continue;
        if (r.modelo == 999) fMensaje("nudo final= 999; atención !");
        const long m = fModeloRE2(r);
        const std::int16_t destino = antes[static_cast<std::size_t>(m)].nudo;
        gNroNudoEnClase[destino] = static_cast<std::int16_t>(m);
        if (m == k) continue;
        gCoordNudos(1, destino) = r.x;
        gCoordNudos(2, destino) = r.y;
        gTipoNudoRed(0, m) = r.tipo;
        gTipoNudoRed(1, m) = r.variante;
    }
    for (long p = 1; p <= n; ++p) gNudoDibujoDeModelo[p] = antes[static_cast<std::size_t>(p)].nudo;
}

void pRecolocarRED(Conversion& c) {
    const long n = static_cast<long>(c.red.size()) - 1;
    // Repeated numbers: the first keeps the number, the others go one up.
    for (long g = 1; g <= n; ++g) {
        bool primero = true;
        for (long k = 1; k <= n; ++k) {
            EntradaRed& r = c.red[static_cast<std::size_t>(k)];
            if (r.modelo != g) continue;
            if (primero)
                primero = false;
            else
                r.modelo = g + 1;
        }
    }
    long distintos = 0;
    for (long g = 1; g <= n; ++g)
        for (long k = 1; k <= n; ++k)
            if (c.red[static_cast<std::size_t>(k)].modelo == g) {
                ++distintos;
                break;
            }
    if (distintos != n)
        fMensaje("Problema en la importación del esquema con los múltiples nudos finales.", Botones::Aceptar,
                 Icono::Exclamacion, fTexto(1351));
    long f = 0;
    for (long k = 1; k <= n; ++k) {
        EntradaRed& r = c.red[static_cast<std::size_t>(k)];
        r.posicion = r.modelo;
        if (r.modelo >= 1 && r.modelo <= n) continue;
        ++f;
        const long pos = gNumNudosModelo + f;
        if (pos < 0 || pos > gNudoDibujoDeModelo.ultimo() || n + 1 - f < 1)
            pFallar(fTexto(2521));
        gNudoDibujoDeModelo[pos] = r.nudo;
        r.posicion = n + 1 - f;
    }
    const std::vector<EntradaRed> antes = c.red;
    for (long k = 1; k <= n; ++k) {
        const EntradaRed& r = antes[static_cast<std::size_t>(k)];
        const long m = r.posicion;
        // Each final node keeps its own name at the position it takes (the reader
        // keeps them after the model's nodes, in file order).
        if (gElementosZeZ[r.registro].numero == gNumNudosModelo) {
            if (gNombresNudosModelo.ultimo() < m) gNombresNudosModelo.redimPreservar(m);
            gNombresNudosModelo[m] = fNombreZeZ(gElementosZeZ[r.registro].nombre);
        }
        if (m == k) continue;
        const std::int16_t destino = antes[static_cast<std::size_t>(m)].nudo;
        gCoordNudos(1, destino) = r.x;
        gCoordNudos(2, destino) = r.y;
        gTipoNudoRed(0, m) = r.tipo;
        gTipoNudoRed(1, m) = r.variante;
    }
    // The network node at position p stands for model node p and carries p as its
    // number: the final nodes too (5, 6 and 7 after a model of 5 nodes), which the
    // saved case could not be opened with were they all numbered like the first.
    for (long p = 1; p <= n; ++p) {
        gNudoDibujoDeModelo[p] = antes[static_cast<std::size_t>(p)].nudo;
        gNroNudoEnClase[antes[static_cast<std::size_t>(p)].nudo] = static_cast<std::int16_t>(p);
    }
}

// ---------------------------------------------------------------------------
// Line ends

std::int16_t fNudoFinalMasCercano(long registro) {
    const tElementoZeZ& e = gElementosZeZ[registro];
    const double rx = e.puntos[6], ry = e.puntos[7];
    double mejor = 9999999999999.0;
    std::int16_t nudo = 0;
    const Conversion& c = *gConversion;
    for (std::size_t p = 1; p < c.red.size(); ++p) {
        if (!fEsNudoFinal(static_cast<long>(p)) && gTipoNudoRed(1, static_cast<long>(p)) != 4) continue;
        const std::int16_t d = c.red[p].nudo;
        const double dx = 5.0 * gCoordNudos(1, d) - rx;
        const double dy = (gCoordNudos(2, d) - 300.0) * 5.0 - ry;
        const double dist = std::sqrt(dx * dx + dy * dy);
        if (dist < mejor) {
            mejor = dist;
            nudo = d;
        }
    }
    return nudo;
}

std::int16_t fExtremo(std::int16_t selector, long numero, long registro) {
    std::int16_t nudo = 0;
    if (selector == 1 || selector == 2) {
        if (numero < 0 || numero > gNudoDibujoDeModelo.ultimo())
            pFallar(fTextoCon(2522,
                              {std::to_string(numero), std::to_string(gNudoDibujoDeModelo.ultimo()), fEn(registro)}));
        nudo = gNudoDibujoDeModelo[numero];
        const bool buscar = gConversion && registro > 0 && (gConversion->re2() ? numero == 0 : nudo == 0);
        if (buscar) nudo = fNudoFinalMasCercano(registro);
    } else {
        for (long k = 1; k <= gNumNudosZeZ; ++k)
            if (gNudosZeZ[k].tipo == selector && gNudosZeZ[k].numero == numero) {
                nudo = gNudosZeZ[k].nudoDibujo;
                break;
            }
    }
    if (nudo == 0)
        pFallar(fTexto(3535) +
                (gConversion && gConversion->registroEnCurso > 0 ? fEn(gConversion->registroEnCurso) : std::string()));
    return nudo;
}

// ---------------------------------------------------------------------------
// Intakes

std::vector<std::string> fCaracteres(const std::string& s) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t antes = i;
        fLeerUtf8(s, i);
        r.push_back(s.substr(antes, i - antes));
    }
    return r;
}

std::string fUnir(const std::vector<std::string>& c, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n && i < c.size(); ++i) s += c[i];
    return s;
}

// The intake (demand, position) named by an intake record, the first of that name
// not matched to an earlier record (two intakes of one name take one record each).
// The record's name takes the form the physical data reader leaves intake names in.
std::pair<std::int16_t, std::int16_t> fBuscarToma(long registro, const std::set<std::pair<std::int16_t, std::int16_t>>& dadas) {
    const std::string nombre = fConvertirConFilas(fNombreZeZ(gElementosZeZ[registro].nombre), 11);
    const long usos = std::min<long>(gNumUsos, gUsos.ultimo());
    // All taken, the first of the name: the record draws it a second time, which the
    // line pass refuses.
    std::optional<std::pair<std::int16_t, std::int16_t>> primera;
    for (long u = 1; u <= usos; ++u)
        for (long t = 1; t <= std::min<long>(gUsos[u].numTomas, gUsos[u].tomas.ultimo()); ++t) {
            if (gUsos[u].tomas[t].nombre != nombre) continue;
            const std::pair<std::int16_t, std::int16_t> toma{static_cast<std::int16_t>(u), static_cast<std::int16_t>(t)};
            if (!dadas.count(toma)) return toma;
            if (!primera) primera = toma;
        }
    if (primera) return *primera;
    const std::vector<std::string> delRegistro = fCaracteres(nombre);
    static const std::string k130 = "\xE2\x80\x9A";  // the character of code 130
    for (long u = 1; u <= usos; ++u)
        for (long t = 1; t <= std::min<long>(gUsos[u].numTomas, gUsos[u].tomas.ultimo()); ++t) {
            std::string& deToma = gUsos[u].tomas[t].nombre;
            const std::vector<std::string> c = fCaracteres(deToma);
            std::size_t p = 0;
            while (p < c.size() && c[p] != k130) ++p;
            if (p == c.size()) continue;
            if (fUnir(c, p) != fUnir(delRegistro, p) || delRegistro.size() < p) continue;
            deToma = fUnir(delRegistro, c.size());
            return {static_cast<std::int16_t>(u), static_cast<std::int16_t>(t)};
        }
    const std::string delRegistroLeido = fNombreZeZ(gElementosZeZ[registro].nombre);
    pFallar(fTexto(3532) +
            (delRegistroLeido.empty() ? fTexto(2559) : delRegistroLeido) + fTextoCon(3452, {std::to_string(registro)}));
}

// ---------------------------------------------------------------------------
// Lines

struct LineaNueva {
    std::int16_t clase = 0;
    std::int16_t desde = 0, hasta = 0;
    std::int16_t numero = 0;  // 0: the class's running count
    // The element the line stands for, when its number is not it (an intake line of
    // an optimisation demand stands for the demand).
    std::int16_t elemento = 0;
};

void pAgregarLinea(Conversion& c, long i, const LineaNueva& l) {
    const tElementoZeZ& e = gElementosZeZ[i];
    if (!fHayLugarLinea()) pFallar(fTexto(3534));
    const auto d = static_cast<std::int16_t>(++gNumLineasDibujo);
    c.lineaDeRegistro[i] = d;
    c.registroDeLinea.push_back(i);
    gPuntosLineas(1, d) = gCoordNudos(1, l.desde);
    gPuntosLineas(2, d) = gCoordNudos(2, l.desde);
    for (long k = 0; k < 4; ++k) {
        gPuntosLineas(3 + 2 * k, d) = fX(e.puntos[static_cast<std::size_t>(2 * k)]);
        gPuntosLineas(4 + 2 * k, d) = fY(e.puntos[static_cast<std::size_t>(2 * k + 1)]);
    }
    gPuntosLineas(11, d) = gCoordNudos(1, l.hasta);
    gPuntosLineas(12, d) = gCoordNudos(2, l.hasta);
    gColorLinea[d] = c.re2() && e.tipo >= 11 && e.tipo <= 13 ? -1 : gColorElemZeZ[i];
    gClaseLinea[d] = l.clase;
    const std::int16_t cuenta = ++gNumLineasPorClase[l.clase];
    gNroLineaEnClase[d] = l.numero != 0 ? l.numero : cuenta;
}

// The element record at zero-based position `p` of a connection (`extremo`: the
// text-table entry of the refusal that names that end): a node record, since a
// connection joins two nodes; one that is no node would leave its line undrawn or
// drawn from another element.
const tElementoZeZ& fConectado(const Conversion& c, std::int16_t p, long i, int extremo) {
    if (p < 0 || p + 1 > gCantElemZeZ)
        pFallar(fTextoCon(2523, {std::to_string(p + 1), std::to_string(gCantElemZeZ), fEn(i)}));
    const tElementoZeZ& e = gElementosZeZ[p + 1];
    if (!fEsNudoZeZ(c.formato, e.tipo))
        pFallarEsquema(fTextoCon(extremo, {std::to_string(i), std::to_string(p + 1), std::to_string(e.tipo)}));
    return e;
}

std::optional<LineaNueva> fLineaRE2(Conversion& c, long i) {
    const tElementoZeZ& e = gElementosZeZ[i];
    const long n = e.numero;
    LineaNueva l;
    auto conducto = [&](auto& tabla, long cuenta, std::int16_t clase, bool conRegistro) {
        auto& r = fRegistro(tabla, cuenta, n, 2509, i);
        l.clase = clase;
        l.desde = fExtremo(1, r.nudoInicial, 0);
        l.hasta = fExtremo(1, r.nudoFinal, conRegistro ? i : 0);
        l.numero = static_cast<std::int16_t>(n);
    };
    std::pair<std::int16_t, std::int16_t> toma{0, 0};
    switch (e.tipo) {
    case 5: {
        auto& r = fRegistro(gCondu1, gNumCondu1, n, 2509, i);
        if (r.nudoFinal == kNudoFinalExterno) {
            fMensaje("nudo final= 999; atención !");
            r.nudoFinal = gNroNudo999;
        }
        conducto(gCondu1, gNumCondu1, 1, true);
        break;
    }
    case 6: conducto(gCondu2, gNumCondu2, 2, true); break;
    case 7: conducto(gCondu3, gNumCondu3, 3, true); break;
    case 15: conducto(gCondu4, gNumCondu4, 4, false); break;
    case 16: conducto(gCondu5, gNumCondu5, 5, false); break;
    case 12: {
        const auto& r = fRegistro(gRecargas, gNumRecargas, n, 2510, i);
        l = {7, fExtremo(1, r.nudoToma, 0), fExtremo(8, r.acuifero, 0), static_cast<std::int16_t>(n)};
        break;
    }
    case 13: {
        const auto& r = fRegistro(gBombeos, gNumBombeos, n, 2511, i);
        l = {8, fExtremo(8, r.acuifero, 0), fExtremo(1, r.nudoEntrega, 0), static_cast<std::int16_t>(n)};
        break;
    }
    case 14: {
        toma = fBuscarToma(i, c.tomasDadas);
        c.tomasDadas.insert(toma);
        const tToma& t = gUsos[toma.first].tomas[toma.second];
        l = {10, fExtremo(1, t.nudoToma, 0), fExtremo(4, toma.first, 0), 0};
        l.numero = static_cast<std::int16_t>(fOrdenDeToma(toma.first, toma.second));
        c.tomaDeRegistro[i] = t.nombre;
        break;
    }
    case 11: {
        const tElementoZeZ& ini = fConectado(c, e.x1, i, 2516);
        const tElementoZeZ& fin = fConectado(c, e.y1, i, 2517);
        const std::int16_t s = ini.numero, en = fin.numero;
        // The line takes the number of its start or of its end, which that record
        // must carry (a "*.re2" node numbered 0 takes its class's next number, the
        // connection the record's 0).
        const bool delFin = ini.tipo != 3 && ini.tipo != 9 && ini.tipo != 10;
        if ((delFin ? en : s) == 0) {
            const long origen = (delFin ? e.y1 : e.x1) + 1;
            pFallar(fTextoCon(3531, {fTextoCon(3451, {std::to_string(i),
                                                     fElementoNudo(origen,
                                                                   fClaseNudo(c.formato, gElementosZeZ[origen].tipo))})}));
        }
        switch (ini.tipo) {
        case 2:
            // From a reservoir to a plant: the plant's intake, which the save writes as
            // the plant's intake node (as a discharge line it would take the plant's
            // number for its discharge node).
            if (fin.tipo == 9)
                l = {11, fExtremo(2, s, 0), fExtremo(9, en, 0), en};
            else
                l = {12, fExtremo(2, s, 0), fExtremo(fin.tipo, en, 0), en};
            break;
        case 3: {
            const auto& a = fRegistro(gAportaciones, gNumAportaciones, s, 2508, i);
            l = {9, fExtremo(3, s, 0), fExtremo(1, a.nudoEntrada, 0), s};
            break;
        }
        case 9: {
            const auto& a = fRegistro(gCentrales, gNumCentrales, s, 2504, i);
            l = {12, fExtremo(9, s, 0), fExtremo(1, a.nudoDescarga, 0), s};
            break;
        }
        case 10: {
            const auto& a = fRegistro(gRetornos, gNumRetornos, s, 2506, i);
            l = {6, fExtremo(10, s, 0), fExtremo(1, a.nudoEntrega, 0), s};
            break;
        }
        default: l = {11, fExtremo(1, s, 0), fExtremo(9, en, 0), en}; break;
        }
        break;
    }
    default: return std::nullopt;
    }
    if (l.numero == 0) pFallar(fTextoCon(3531, {fEn(i)}));
    return l;
}

// A "*.red" line. Each line carries the number of the element whose ends it takes
// (the conduit's own, the inflow's, the return's), so that the save writes each
// element's ends back to it whatever the order of the records.
std::optional<LineaNueva> fLineaRED(const Conversion& c, long i) {
    const tElementoZeZ& e = gElementosZeZ[i];
    LineaNueva l;
    if (e.tipo == 5) {
        const auto& r = fRegistro(gCondu1, gNumCondu1, e.numero, 2509, i);
        // Only the end may stand for a final node drawn near the line's last point.
        l = {1, fExtremo(1, r.nudoInicial, 0), fExtremo(1, r.nudoFinal, i), e.numero};
    } else if (e.tipo == 6) {
        const tElementoZeZ& ini = fConectado(c, e.x1, i, 2516);
        const tElementoZeZ& fin = fConectado(c, e.y1, i, 2517);
        const std::int16_t s = ini.numero, en = fin.numero;
        if (ini.tipo == 1 || ini.tipo == 2) {
            const auto& u = fRegistro(gUsos, gNumUsos, en, 2505, i);
            l = {10, fExtremo(1, u.nudoTomaOpt, 0), fExtremo(4, en, 0), 0, en};
        } else if (ini.tipo == 3) {
            const auto& a = fRegistro(gAportaciones, gNumAportaciones, s, 2508, i);
            l = {9, fExtremo(3, s, 0), fExtremo(1, a.nudoEntrada, 0), s};
        } else if (ini.tipo == 7) {
            const auto& a = fRegistro(gRetornos, gNumRetornos, s, 2506, i);
            l = {6, fExtremo(7, s, 0), fExtremo(1, a.nudoEntrega, 0), s};
        } else {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    return l;
}

// What a drawn line stands for, as the messages name it.
std::string fQueDibuja(const Conversion& c, std::int16_t clase, long numero) {
    const std::string n = std::to_string(numero);
    switch (clase) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: return fTextoCon(2524, {n, std::to_string(clase)});
    case 6: return fTextoCon(2525, {n});
    case 7: return fTextoCon(2526, {n});
    case 8: return fTextoCon(2527, {n});
    case 9: return fTextoCon(2528, {n});
    case 10: return fTextoCon(c.re2() ? 2529 : 2530, {n});
    case 11: return fTextoCon(2531, {n});
    case 12: return fTextoCon(2532, {n});
    default: return fTextoCon(2533, {std::to_string(clase), n});
    }
}

void pPasadaLineas(Conversion& c) {
    std::vector<std::pair<long, LineaNueva>> lineas;
    for (long i = 1; i <= gCantElemZeZ; ++i) {
        if (!fEsLineaZeZ(c.formato, gElementosZeZ[i].tipo)) continue;
        c.registroEnCurso = i;
        if (const std::optional<LineaNueva> l = c.re2() ? fLineaRE2(c, i) : fLineaRED(c, i)) lineas.emplace_back(i, *l);
    }
    // The save numbers the intakes of each demand in the order of their lines: they
    // are drawn in the order of the intake list, whatever the order of their records.
    if (c.re2()) {
        std::vector<std::size_t> tomas;
        for (std::size_t k = 0; k < lineas.size(); ++k)
            if (lineas[k].second.clase == 10) tomas.push_back(k);
        std::vector<std::pair<long, LineaNueva>> enOrden;
        for (const std::size_t k : tomas) enOrden.push_back(lineas[k]);
        std::stable_sort(enOrden.begin(), enOrden.end(),
                         [](const auto& a, const auto& b) { return a.second.numero < b.second.numero; });
        for (std::size_t j = 0; j < tomas.size(); ++j) lineas[tomas[j]] = enOrden[j];
    }
    // One element, one line: a second line of it would give the element the ends of
    // whichever line the save meets last.
    std::map<std::pair<std::int16_t, long>, long> dibujadas;
    for (const auto& [i, l] : lineas) {
        const long elemento = l.elemento != 0 ? l.elemento : l.numero;
        if (elemento != 0) {
            const auto [otro, nuevo] = dibujadas.try_emplace({l.clase, elemento}, i);
            if (!nuevo)
                pFallarEsquema(fTextoCon(2534, {std::to_string(std::max(i, otro->second)),
                                                fQueDibuja(c, l.clase, elemento),
                                                std::to_string(std::min(i, otro->second))}));
        }
        pAgregarLinea(c, i, l);
    }
}

// ---------------------------------------------------------------------------
// The drawing against the case's data

// Two node numbers that the data file writes alike: the same, or both a final node
// (written 0 in a simulation case, as the model's last node in an optimisation one).
bool fMismoNudo(const Conversion& c, long dibujado, long datos) {
    auto final = [&](long n) { return n <= 0 || (c.re2() ? n > gNumNudosModelo : n >= gNumNudosModelo); };
    return dibujado == datos || (final(dibujado) && final(datos));
}

// The save takes the ends of every drawn line into the case's records (the line's
// ends are the first nodes at its end points). The import reads those records from
// the case's data file: a drawing that would write other numbers contradicts the
// data and is refused, and so is one that lacks an intake of the data (the save
// would drop it).
void pComprobarContraDatos(const Conversion& c) {
    const bool tomas = gModo == (c.re2() ? "Sim" : "Opti");
    std::set<long> tomaDibujada;
    for (long d = 1; d <= gNumLineasDibujo; ++d) {
        const long i = c.registroDeLinea[static_cast<std::size_t>(d)];
        const std::int16_t a = fNudoEnPunto(gPuntosLineas(1, d), gPuntosLineas(2, d));
        const std::int16_t b = fNudoEnPunto(gPuntosLineas(11, d), gPuntosLineas(12, d));
        const long s = a > 0 ? gNroNudoEnClase[a] : 0, e = b > 0 ? gNroNudoEnClase[b] : 0;
        const std::int16_t clase = gClaseLinea[d];
        const long n = gNroLineaEnClase[d];
        auto igual = [&](const std::string& que, long dibujado, long datos, bool nudo = true) {
            if (nudo ? fMismoNudo(c, dibujado, datos) : dibujado == datos) return;
            pFallar(fTextoCon(nudo ? 2535 : 2536, {que, std::to_string(dibujado), fEn(i), std::to_string(datos)}));
        };
        auto conducto = [&](auto& tabla, long cuenta) {
            const auto& r = fRegistro(tabla, cuenta, n, 2509, i);
            igual(fTextoCon(2537, {TextoDeTabla{fQueDibuja(c, clase, n)}}), s, r.nudoInicial);
            igual(fTextoCon(2538, {TextoDeTabla{fQueDibuja(c, clase, n)}}), e, r.nudoFinal);
        };
        switch (clase) {
        case 1: conducto(gCondu1, gNumCondu1); break;
        case 2: conducto(gCondu2, gNumCondu2); break;
        case 3: conducto(gCondu3, gNumCondu3); break;
        case 4: conducto(gCondu4, gNumCondu4); break;
        case 5: conducto(gCondu5, gNumCondu5); break;
        case 6:
            igual(fTextoCon(2539, {std::to_string(n)}), e, fRegistro(gRetornos, gNumRetornos, n, 2506, i).nudoEntrega);
            break;
        case 7: {
            const auto& r = fRegistro(gRecargas, gNumRecargas, n, 2510, i);
            igual(fTextoCon(2540, {std::to_string(n)}), s, r.nudoToma);
            igual(fTextoCon(2541, {std::to_string(n)}), e, r.acuifero, false);
            break;
        }
        case 8: {
            const auto& r = fRegistro(gBombeos, gNumBombeos, n, 2511, i);
            igual(fTextoCon(2542, {std::to_string(n)}), s, r.acuifero, false);
            igual(fTextoCon(2543, {std::to_string(n)}), e, r.nudoEntrega);
            break;
        }
        case 9:
            igual(fTextoCon(2544, {std::to_string(s)}), e,
                  fRegistro(gAportaciones, gNumAportaciones, s, 2508, i).nudoEntrada);
            break;
        case 10: {
            if (!tomas) break;
            if (!c.re2()) {
                igual(fTextoCon(2545, {std::to_string(e)}), s, fRegistro(gUsos, gNumUsos, e, 2505, i).nudoTomaOpt);
                break;
            }
            // Position n of the intake list: intake t of demand u.
            const TomaEnUso t = fTomaEnOrden(n);
            if (t.uso == 0)
                pFallar(fTextoCon(2546, {std::to_string(n), fEn(i)}));
            const tToma& toma = gUsos[t.uso].tomas[t.posicion];
            igual(fTextoCon(2547, {toma.nombre}), e, t.uso, false);
            igual(fTextoCon(2548, {toma.nombre}), s, toma.nudoToma);
            tomaDibujada.insert(n);
            break;
        }
        case 11:
            igual(fTextoCon(2549, {std::to_string(n)}), s, fRegistro(gCentrales, gNumCentrales, n, 2504, i).nudoToma);
            break;
        case 12:
            igual(fTextoCon(2550, {std::to_string(n)}), e,
                  fRegistro(gCentrales, gNumCentrales, n, 2504, i).nudoDescarga);
            break;
        default: break;
        }
    }
    if (!tomas || !c.re2()) return;
    for (long u = 1; u <= std::min<long>(gNumUsos, gUsos.ultimo()); ++u)
        for (long t = 1; t <= std::clamp<long>(gUsos[u].numTomas, 0, kMaxTomasUso); ++t)
            if (!tomaDibujada.count(fOrdenDeToma(static_cast<std::int16_t>(u), static_cast<std::int16_t>(t))))
                pFallar(fTextoCon(2551, {gUsos[u].tomas[t].nombre, std::to_string(u)}));
}

// The opening of the saved case holds every reservoir of the data to a reservoir
// node of the drawing (`fProblemaNudoEmbalseEnDibujo`, as the drawing keeps each
// reservoir on its own node): a scheme that draws a reservoir's model node as
// another kind of node (a plain node, a final node) or draws no node for it would
// be saved as a case that does not open again. It is refused here, with the data
// file's line of the reservoir and the scheme's record of the node.
void pComprobarEmbalsesDibujados(const Conversion& c) {
    if (fUltimoRed() == 0) return;  // no network node: the checks below refuse the scheme
    for (long e = 1; e <= gNumEmbalses; ++e) {
        const std::int16_t nudo = gEmbalses[e].nudo;
        const std::string problema = fProblemaNudoEmbalseEnDibujo(nudo);
        if (problema.empty()) continue;
        // The record drawn at the reservoir's node, when there is one.
        const long j = fRedDeNudoModelo(nudo);
        long registro = 0;
        for (std::size_t k = 1; k < c.red.size(); ++k)
            if (c.red[k].posicion == j) registro = c.red[k].registro;
        const long linea = e <= static_cast<long>(gLineasNudoEmbalse.size())
                               ? gLineasNudoEmbalse[static_cast<std::size_t>(e - 1)]
                               : 0;
        std::string mensaje = linea > 0 ? fTexto(1900) + std::to_string(linea) + " (" + fContextoEmbalse(e) + "): "
                                        : fContextoEmbalse(e) + ": ";
        mensaje += problema + (registro > 0 ? fTexto(1960) + std::to_string(registro) : std::string()) + fTexto(1961);
        pFallar(mensaje);
    }
}

// ---------------------------------------------------------------------------
// Labels

void pEtiquetaNudo(long d, const std::string& texto, bool visible, double x, double y) {
    gEtiqNudoTexto[d] = texto;
    gEtiqNudoVisible[d] = visible ? -1 : 0;
    gEtiqNudoFuente[d] = gFuenteDefecto;
    gEtiqNudoTamano[d] = gTamLetraDefecto;
    gEtiqNudoPos(1, d) = x;
    gEtiqNudoPos(2, d) = y;
    gEtiqNudoColor[d] = 0;
    gEtiqNudoEstilo[d] = 0;
}

void pEtiquetas(Conversion& c) {
    std::map<long, bool> visibleDeRegistro;
    for (long k = 1; k <= gCantConNombreZeZ; ++k) {
        visibleDeRegistro[gRegConNombreZeZ[k]] = gNombreVisibleZeZ[k] == 1;
        if (gNombreVisibleZeZ[k] == 0) ++gCantNumerosLinea;
    }
    // Every drawn node gets its entry, so that entries and nodes stay aligned; a node
    // without a name gets a hidden one.
    for (const auto& [i, d] : c.nudoDeRegistro) {
        const tElementoZeZ& e = gElementosZeZ[i];
        const auto v = visibleDeRegistro.find(i);
        pEtiquetaNudo(d, fNombreZeZ(e.nombre), v != visibleDeRegistro.end() && v->second, fX(e.etiquetaX),
                      fY(e.etiquetaY));
    }
    {
        // The labels follow the network nodes that were placed by model number.
        struct Etiqueta {
            std::string texto;
            std::int16_t visible;
            double x, y;
            std::int32_t color;
            std::int16_t estilo;
        };
        std::vector<std::pair<std::int16_t, Etiqueta>> movidas;
        for (std::size_t k = 1; k < c.red.size(); ++k) {
            const long p = c.red[k].posicion;
            if (p == static_cast<long>(k)) continue;
            const std::int16_t origen = c.red[k].nudo, destino = c.red[static_cast<std::size_t>(p)].nudo;
            FuenteLienzo fuente;
            pAplicarEstiloFuente(fuente, gEtiqNudoEstilo[origen]);
            movidas.push_back({destino,
                               {gEtiqNudoTexto[origen], gEtiqNudoVisible[origen], gEtiqNudoPos(1, origen),
                                gEtiqNudoPos(2, origen), gEtiqNudoColor[origen], fCodigoEstiloFuente(fuente)}});
        }
        for (const auto& [d, et] : movidas) {
            gEtiqNudoTexto[d] = et.texto;
            gEtiqNudoVisible[d] = et.visible;
            gEtiqNudoPos(1, d) = et.x;
            gEtiqNudoPos(2, d) = et.y;
            gEtiqNudoColor[d] = et.color;
            gEtiqNudoEstilo[d] = et.estilo;
        }
    }
    for (const auto& [i, d] : c.lineaDeRegistro) {
        const tElementoZeZ& e = gElementosZeZ[i];
        const auto v = visibleDeRegistro.find(i);
        // An intake line's label names its intake, also when the match renamed it.
        const auto toma = c.tomaDeRegistro.find(i);
        gEtiqLineaTexto[d] = toma != c.tomaDeRegistro.end() ? toma->second : fNombreZeZ(e.nombre);
        gEtiqLineaVisible[d] = v != visibleDeRegistro.end() && v->second ? -1 : 0;
        gEtiqLineaFuente[d] = gFuenteDefecto;
        gEtiqLineaTamano[d] = gTamLetraDefecto;
        gEtiqLineaPos(1, d) = fX(e.etiquetaX);
        gEtiqLineaPos(2, d) = fY(e.etiquetaY);
        gEtiqLineaColor[d] = 0;
        gEtiqLineaEstilo[d] = 0;
    }
}

bool fConvertir(FormatoZeZ formato) {
    Conversion c;
    c.formato = formato;
    gConversion = &c;
    struct Fin {
        ~Fin() { gConversion = nullptr; }
    } fin;
    pReiniciarTablasDibujo();
    gNudoDibujoDeModelo = Arreglo<std::int16_t>(kMaxElemDibujo);
    gCantNumerosLinea = 0;
    try {
        pPasadaNudos(c);
        // The node table knows its drawn nodes (named node elements only).
        for (long k = 1; k <= gNumNudosZeZ; ++k) {
            const auto it = c.nudoDeRegistro.find(gNudosZeZ[k].registro);
            gNudosZeZ[k].nudoDibujo = it == c.nudoDeRegistro.end() ? 0 : it->second;
        }
        if (c.re2())
            pRecolocarRE2(c);
        else
            pRecolocarRED(c);
        pPasadaLineas(c);
        pComprobarContraDatos(c);
        pComprobarEmbalsesDibujados(c);
        pEtiquetas(c);
        // The case's data place its elements at model nodes 1 to `gNumNudosModelo`: a
        // scheme with fewer network nodes would be saved as a case that cannot be
        // read again.
        const long red = static_cast<long>(c.red.size()) - 1;
        for (std::size_t k = 1; k < c.red.size(); ++k)
            if (gNroNudoEnClase[c.red[k].nudo] < 1 || gNroNudoEnClase[c.red[k].nudo] > red)
                pFallar(fTextoCon(2552, {std::to_string(gNroNudoEnClase[c.red[k].nudo]), std::to_string(red)}));
        if (red < gNumNudosModelo)
            pFallar(fTextoCon(2553, {std::to_string(red), std::to_string(gNumNudosModelo)}));
    } catch (const FalloImportacion& f) {
        const std::string& esquema = formato == FormatoZeZ::RE2 ? gArchRE2 : gArchRED;
        fMensaje(f.delEsquema ? fMensajeEsquemaNoValido(esquema, f.mensaje) : fMensajeEsquemaYDatos(formato, f.mensaje),
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        pReiniciarTablasDibujo();
        return false;
    }
    if (c.re2()) pTomasMatrizALista();
    return true;
}

}  // namespace

bool pPasarRE2aNudosYlineas() { return fConvertir(FormatoZeZ::RE2); }
bool pPasarREDaNudosYlineas() { return fConvertir(FormatoZeZ::RED); }

bool pUbicarExtremoLinea(std::int16_t selector, std::int16_t numero, std::int16_t& nudo, std::int16_t registro) {
    try {
        nudo = fExtremo(selector, numero, registro);
        return true;
    } catch (const FalloImportacion& f) {
        fMensaje(f.mensaje, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        nudo = 0;
        return false;
    }
}

// ---------------------------------------------------------------------------
// Sequences

namespace {

// The design check of an imported scheme finds what the save's check will: it runs on
// the records as the save writes them from the drawing (the final nodes of a "*.red",
// which its data may all number alike or leave 0, each with its own number) and, in
// an optimisation case, with the drawing's node count. The records stay as read until
// the save; the check's counts and outcome stay.
void pComprobarImportado() {
    TablasCaso leidas = gTablasCaso;
    bool pasadas = false;
    try {
        pasadas = pPasarDibujoARegistros(std::string());
    } catch (const ErrorIndice&) {
    }
    if (pasadas && gModo == "Opti") gNumNudosModelo = fNudosModeloDelDibujo();
    pComprobarOru(std::string(), InformeControl::AlImportar);
    leidas.gExito = gExito;
    leidas.gNumNudosRed = gNumNudosRed;
    if (gModo == "Sim") {
        leidas.gNumNudosModelo = gNumNudosModelo;
        leidas.gNumNudosFinales = gNumNudosFinales;
        leidas.gNumNudos = gNumNudos;
    }
    gTablasCaso = std::move(leidas);
}

bool fSecuenciaSim(bool controlar) {
    gExito = 0;
    if (!pLeerArchDatos()) return false;
    pLeerNombresSeries();
    if (!pLeerArchFis()) return false;
    if (!pLeerArchRE2() || !pPasarRE2aNudosYlineas()) return false;
    pArmarMzInciLineas();
    // The outside scheme's folder is only read: the notice lists the findings, and
    // the report waits for the case's own folder.
    if (controlar) pComprobarImportado();
    gExito = 1;
    return true;
}

bool fSecuenciaOpti(bool controlar) {
    pSetearNombresArch();
    if (!pLeerArchOpt()) return false;
    if (!pLeerArchRED()) return false;
    gModo = "Opti";
    if (!pPasarREDaNudosYlineas()) return false;
    pArmarMzInciLineas();
    if (controlar) pComprobarImportado();
    return true;
}

}  // namespace

bool pImportarATsim() { return fSecuenciaSim(true); }
bool pImportarATopti() { return fSecuenciaOpti(true); }
bool pAbrirCasoATsim() { return fSecuenciaSim(true); }
bool pAbrirCasoATopti() { return fSecuenciaOpti(false); }

bool fEsEsquemaExterno(const std::string& ruta) {
    const std::string tipo = fTipoDeRuta(ruta);
    return tipo == "re2" || tipo == "red";
}

void pPrepararImportacion(const std::string& rutaDada) {
    // By its full path, as a case is opened (`fAbrirCaso`).
    const std::string ruta = fRutaAbsoluta(rutaDada);
    const std::string tipo = fTipoDeRuta(ruta);
    gCarpetaCaso = fCarpetaDe(ruta);
    gArchDatos = fRutaEnCarpeta(gCarpetaCaso, "Datos.dat");
    if (tipo == "red") {
        gArchRED = ruta;
        gArchFisico = fRutaEnCarpeta(gCarpetaCaso, "Datgen.opt");
        gModo = "Opti";
    } else {
        gArchRE2 = ruta;
        gModo = "Sim";
    }
    gTipoEsquema = tipo;
    gEsquemaPropio = "NO";
}

}  // namespace velk
