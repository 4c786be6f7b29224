#include "core/runs/riesgo.h"

#include <cmath>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/campo_entero.h"
#include "core/base/codificacion.h"
#include "core/base/interaccion.h"
#include "core/base/rutas_caso.h"
#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/tablas.h"
#include "core/runs/numeros_tabla.h"
#include "core/scheme/nombres_arch.h"

namespace velk {

TablasRiesgo gTablasRiesgo;

void pReiniciarRiesgo() { gTablasRiesgo = TablasRiesgo{}; }

void pOlvidarTablaRiesgo() {
    gTablaRiesgo = Matriz<double>{};
    gColsTablaRiesgo = 0;
    gFilasTablaRiesgo = 0;
    gTipoRiesgoCargado = 0;
}

void pSepararCamposRiesgo(std::string& linea, std::int16_t cuenta, Arreglo<std::string>& campos) {
    std::size_t i = linea.find_first_not_of(' ');
    linea = i == std::string::npos ? std::string() : linea.substr(i);
    campos.redim(cuenta);
    if (cuenta < 1) return;
    std::size_t s = 0;
    long k = 0;
    for (std::size_t p = 1; p < linea.size() && k < cuenta; ++p) {
        // A blank followed by a non-blank (or by the end of the line) ends a field.
        if (linea[p] == ' ' && (p + 1 >= linea.size() || linea[p + 1] != ' ')) {
            ++k;
            campos[k] = linea.substr(s, p - s);
            s = p;
        }
    }
    if (k + 1 == cuenta) campos[k + 1] = linea.substr(s);
}

namespace {

struct Rechazo {
    long linea;
    std::string que;
};

// The fields of a line between blanks.
long fCuentaNumeros(std::string_view l) {
    long n = 0;
    for (std::size_t p = 0; p < l.size(); ++p)
        if (l[p] != ' ' && (p == 0 || l[p - 1] == ' ')) ++n;
    return n;
}

// What a line holds (`que`) is named by its entry in the text table.
class LectorRiesgo {
public:
    explicit LectorRiesgo(std::string_view bytes) : lineas_(fLineasResultado(bytes)) {}
    std::string fLinea(int que) {
        if (i_ >= lineas_.size()) throw Rechazo{static_cast<long>(i_) + 1, fTextoCon(2644, {TextoDeTabla{fTexto(que)}})};
        return lineas_[i_++];
    }
    // `n` numbers of the next line, and nothing after them: the last field runs to
    // the line's end, so that a number split by a blank (" .2 5 ", "20 0") or one
    // more is refused, not read as its first part. A line of no numbers (a count of
    // 0) holds only blanks.
    std::vector<double> fNumeros(long n, int que) {
        std::string l = fLinea(que);
        std::vector<double> r;
        if (n < 1) {
            if (l.find_first_not_of(' ') != std::string::npos)
                throw Rechazo{static_cast<long>(i_), fTextoCon(3060, {TextoDeTabla{fTexto(que)}, fCita(l)})};
            return r;
        }
        Arreglo<std::string> campos;
        pSepararCamposRiesgo(l, static_cast<std::int16_t>(n), campos);
        // The fields are the line's leading part, one after the other.
        std::size_t usado = 0;
        for (long k = 1; k <= n; ++k) usado += campos[k].size();
        if (usado < l.size()) campos[n] += l.substr(usado);
        for (long k = 1; k <= n; ++k) {
            double v = 0;
            if (!fNumeroCampo(campos[k], v)) {
                if (fCampoNumerico(campos[k], v) == FormaCampo::Inicio && fMasDeUnNumero(campos[k])) {
                    // One value asked for: that one is split. Of several, the line
                    // holds more than asked, and which of them is split the line
                    // cannot tell: it is shown whole.
                    if (n == 1)
                        throw Rechazo{static_cast<long>(i_), fTextoCon(3061, {std::to_string(k),
                                                                              TextoDeTabla{fTexto(que)}, fCita(campos[k])})};
                    throw Rechazo{static_cast<long>(i_),
                                  fTextoCon(3140, {std::to_string(n), TextoDeTabla{fTexto(que)},
                                                   std::to_string(fCuentaNumeros(l)), fCita(l, 60)})};
                }
                throw Rechazo{static_cast<long>(i_), fTextoCon(2645, {std::to_string(k), TextoDeTabla{fTexto(que)}})};
            }
            r.push_back(v);
        }
        return r;
    }
    double fNumero(int que) { return fNumeros(1, que)[0]; }
    // A value of a whole-number field: a fraction is refused.
    std::int16_t fEntero(double v) const {
        std::int16_t n = 0;
        switch (fValorEntero(v, n)) {
        case CampoEntero::Entero:
            return n;
        case CampoEntero::Fraccion:
            throw Rechazo{static_cast<long>(i_), fEsperabaEntero(fFormaGeneral(v))};
        default:
            throw Rechazo{static_cast<long>(i_), fTexto(2646)};
        }
    }
    long fActual() const { return static_cast<long>(i_); }

private:
    std::vector<std::string> lineas_;
    std::size_t i_ = 0;
};

// A name line without its blanks around and, when it has them, its quotes.
std::string fSinComillas(std::string_view linea) {
    std::string n = fRecortar(linea, " \t");
    if (n.size() >= 2 && n.front() == '\'' && n.back() == '\'') n = n.substr(1, n.size() - 2);
    return n;
}

// A name as the risk data file and the case compare it: letter case aside, its blanks
// at the ends dropped and each run of blanks inside it taken as one. `nombre` is as
// the file holds it: Windows-1252, or UTF-8 where an editor saved it so.
std::string fClaveNombreToma(std::string_view nombre) {
    std::string r;
    bool blanco = false;
    for (char ch : fRecortar(nombre, " \t")) {
        if (ch == ' ' || ch == '\t') {
            blanco = true;
            continue;
        }
        if (blanco) r += ' ';
        blanco = false;
        r += ch;
    }
    return fNombreComparable(r);
}

// The intake of demand `uso` (1..tomas) whose coefficient each of its name lines
// (`lineas`, 1..tomas) gives. The lines are read by place, as the file is written,
// unless every line names a different intake of the demand: then each coefficient
// goes to the intake its line names (a file that lists the intakes in another order).
// A line's name and an intake's compare as the case files hold them (their code
// page): the same name first, a line in its own place before one elsewhere; then
// names alike letter case and blanks aside, in the same order.
std::vector<long> fTomasDeLineas(const tUso& uso, long tomas, const std::vector<std::string>& lineas) {
    const auto n = static_cast<std::size_t>(tomas) + 1;
    std::vector<long> porLugar(n);
    for (long k = 1; k <= tomas; ++k) porLugar[static_cast<std::size_t>(k)] = k;
    std::vector<std::string> leidas(n), propias(n), leidasExactas(n), propiasExactas(n);
    for (std::size_t k = 1; k < n; ++k) {
        leidasExactas[k] = fA1252(fSinComillas(lineas[k]));
        propiasExactas[k] = fA1252(uso.tomas[static_cast<long>(k)].nombre);
        leidas[k] = fClaveNombreToma(leidasExactas[k]);
        propias[k] = fClaveNombreToma(propiasExactas[k]);
    }
    std::vector<long> destino(n, 0);
    std::vector<bool> tomada(n, false);
    for (const auto* claves : {&leidasExactas, &leidas}) {
        const auto& l = *claves;
        const auto& p = claves == &leidas ? propias : propiasExactas;
        for (std::size_t k = 1; k < n; ++k)
            if (destino[k] == 0 && !tomada[k] && l[k] == p[k]) {
                destino[k] = static_cast<long>(k);
                tomada[k] = true;
            }
        for (std::size_t k = 1; k < n; ++k)
            for (std::size_t t = 1; t < n && destino[k] == 0; ++t)
                if (!tomada[t] && p[t] == l[k]) {
                    destino[k] = static_cast<long>(t);
                    tomada[t] = true;
                }
    }
    for (std::size_t k = 1; k < n; ++k)
        if (destino[k] == 0) return porLugar;
    return destino;
}

// The case's risk tables, read into a copy first.
struct DatosRiesgo {
    std::int16_t mesIni = 0, anioIni = 0, mesFin = 0, anioFin = 0, series = 0, grupos = 0;
    Arreglo<std::int16_t> gruposIso;
    Arreglo<double> coefGrupos;
    std::int16_t coefCentrales = 0;
    Arreglo<std::int16_t> numIntervalos;
    Matriz<std::int16_t> intervalos, niveles, volNiveles, probNiveles;
    Arreglo<double> coefUso, valorCentral, volIni;
    Matriz<double> coefTomas;
};

}  // namespace

namespace {

// Reads the risk data file (`riesgo`) and the initial volumes file (`volIni`) that are
// given into the case's risk tables; a file not given leaves its tables as they are.
bool fLeerPartesRiesgo(const std::string_view* riesgo, const std::string_view* volIni, RechazoLectura& rechazo,
                       bool& enVolIni) {
    DatosRiesgo d;
    d.numIntervalos.redim(gNumEmbalses);
    d.intervalos.redim(gNumEmbalses, gMaxIntervalosEmb);
    d.niveles.redim(gNumEmbalses, gNumNivelesEmb);
    d.coefUso.redim(gNumUsos);
    d.volNiveles.redim(gNumUsos, gNumNivelesVolUso);
    d.probNiveles.redim(gNumUsos, gNumNivelesProbUso);
    d.coefTomas.redim(gNumUsos, gMaxTomasUso);
    d.valorCentral.redim(gNumCentrales);
    d.volIni.redim(gNumEmbalses);
    enVolIni = false;
    try {
        if (riesgo) {
            LectorRiesgo l(*riesgo);
            l.fLinea(2650);
            l.fLinea(2651);
            auto c = l.fNumeros(5, 2652);
            d.mesIni = l.fEntero(c[0]);
            d.anioIni = l.fEntero(c[1]);
            d.mesFin = l.fEntero(c[2]);
            d.anioFin = l.fEntero(c[3]);
            d.series = l.fEntero(c[4]);
            d.grupos = l.fEntero(l.fNumero(2653));
            if (d.grupos < 0 || d.grupos > 1000) throw Rechazo{l.fActual(), fTexto(2647)};
            d.gruposIso.redim(d.grupos + 1);
            d.coefGrupos.redim(d.grupos + 1);
            auto g = l.fNumeros(d.grupos, 2653);
            // Each coefficient belongs to the group in its place: a group listed twice
            // would leave one of them to no group.
            for (long k = 1; k <= d.grupos; ++k) {
                d.gruposIso[k] = l.fEntero(g[static_cast<std::size_t>(k - 1)]);
                for (long i = 1; i < k; ++i)
                    if (d.gruposIso[i] == d.gruposIso[k])
                        throw Rechazo{l.fActual(), fTextoCon(3141, {std::to_string(d.gruposIso[k])})};
            }
            auto cg = l.fNumeros(d.grupos, 2654);
            for (long k = 1; k <= d.grupos; ++k) d.coefGrupos[k] = cg[static_cast<std::size_t>(k - 1)];
            // A whole number; a fraction (as older files hold it) goes to the nearest, a half
            // to the even neighbour, as the dialog stores it.
            d.coefCentrales = l.fEntero(std::nearbyint(l.fNumero(2655)));
            for (long e = 1; e <= gNumEmbalses; ++e) {
                l.fLinea(2656);
                std::int16_t m = l.fEntero(l.fNumero(2656));
                if (m < 0 || m > gMaxIntervalosEmb)
                    throw Rechazo{l.fActual(), fTextoCon(2666, {std::to_string(e), std::to_string(m),
                                                                 std::to_string(gMaxIntervalosEmb)})};
                d.numIntervalos[e] = m;
                auto v = l.fNumeros(m, 2657);
                for (long i = 1; i <= m; ++i) d.intervalos(e, i) = l.fEntero(v[static_cast<std::size_t>(i - 1)]);
                auto n = l.fNumeros(gNumNivelesEmb, 2658);
                for (long i = 1; i <= gNumNivelesEmb; ++i) d.niveles(e, i) = l.fEntero(n[static_cast<std::size_t>(i - 1)]);
            }
            for (long j = 1; j <= gNumUsos; ++j) {
                l.fLinea(2659);
                d.coefUso[j] = l.fNumero(2659);
                auto v = l.fNumeros(gNumNivelesVolUso, 2660);
                for (long i = 1; i <= gNumNivelesVolUso; ++i) d.volNiveles(j, i) = l.fEntero(v[static_cast<std::size_t>(i - 1)]);
                auto p = l.fNumeros(gNumNivelesProbUso, 2661);
                for (long i = 1; i <= gNumNivelesProbUso; ++i) d.probNiveles(j, i) = l.fEntero(p[static_cast<std::size_t>(i - 1)]);
                const long tomas = j <= gUsos.ultimo() ? std::min<long>(gUsos[j].numTomas, gMaxTomasUso) : 0;
                std::vector<std::string> nombres(static_cast<std::size_t>(tomas) + 1);
                std::vector<double> coefs(nombres.size(), 0.0);
                for (long k = 1; k <= tomas; ++k) {
                    nombres[static_cast<std::size_t>(k)] = l.fLinea(2662);
                    coefs[static_cast<std::size_t>(k)] = l.fNumero(2662);
                }
                const std::vector<long> destino = fTomasDeLineas(gUsos[j], tomas, nombres);
                for (long k = 1; k <= tomas; ++k)
                    d.coefTomas(j, destino[static_cast<std::size_t>(k)]) = coefs[static_cast<std::size_t>(k)];
            }
            for (long c2 = 1; c2 <= gNumCentrales; ++c2) {
                l.fLinea(2663);
                d.valorCentral[c2] = l.fNumero(2663);
            }
        }
        if (volIni) {
            enVolIni = true;
            LectorRiesgo v(*volIni);
            for (long e = 1; e <= gNumEmbalses; ++e) {
                v.fLinea(2656);
                d.volIni[e] = v.fNumero(2656);
            }
        }
    } catch (const Rechazo& r) {
        rechazo = {r.linea, r.que};
        return false;
    }
    if (volIni) gVolIniRiesgo = std::move(d.volIni);
    if (!riesgo) return true;
    gMesIniRiesgo = d.mesIni;
    gAnioIniRiesgo = d.anioIni;
    gMesFinRiesgo = d.mesFin;
    gAnioFinRiesgo = d.anioFin;
    gNumSeriesRiesgo = d.series;
    gNumGruposIsoRiesgo = d.grupos;
    gGruposIso = std::move(d.gruposIso);
    gCoefRestGruposIso = std::move(d.coefGrupos);
    gCoefRestCentrales = d.coefCentrales;
    gNumIntervalosEmb = std::move(d.numIntervalos);
    gIntervalosEmb = std::move(d.intervalos);
    gNivelesRiesgoEmb = std::move(d.niveles);
    gCoefRestUso = std::move(d.coefUso);
    gVolNivelesUso = std::move(d.volNiveles);
    gProbNivelesUso = std::move(d.probNiveles);
    // Each coefficient goes onto its intake: the demand's record and the entry of the
    // flat intake list that names it.
    for (long j = 1; j <= gNumUsos && j <= gUsos.ultimo(); ++j) {
        const long tomas = std::min<long>(gUsos[j].numTomas, gMaxTomasUso);
        for (long k = 1; k <= tomas; ++k) gUsos[j].tomas[k].coefRestriccion = d.coefTomas(j, k);
    }
    for (long i = 1; i <= std::min<long>(gNumTomas, gTomas.ultimo()); ++i) {
        tToma& t = gTomas[i];
        if (t.uso >= 1 && t.uso <= gNumUsos && t.uso <= gUsos.ultimo() && t.posicionEnUso >= 1 &&
            t.posicionEnUso <= std::min<long>(gUsos[t.uso].numTomas, gMaxTomasUso))
            t.coefRestriccion = d.coefTomas(t.uso, t.posicionEnUso);
    }
    gValorRiesgoCentral = std::move(d.valorCentral);
    return true;
}

}  // namespace

bool fLeerDatosRiesgoBytes(std::string_view riesgo, std::string_view volIni, RechazoLectura& rechazo,
                           bool& enVolIni) {
    return fLeerPartesRiesgo(&riesgo, &volIni, rechazo, enVolIni);
}

namespace {

// A risk data file that is not there is named with the line of the control file that
// names it, while the case still names that file (`origen`, `texto` the file expected).
bool fLeerOAvisar(const std::string& ruta, std::string& bytes, const OrigenNombreArchivo& origen, int texto) {
    if (ruta.empty() || !fExisteArchivo(ruta) || !fLeerBytes(ruta, bytes)) {
        fMensaje(fTexto(1557) + fRutaPlegada(ruta) + "." + fDeDondeNombre(origen, ruta, texto), Botones::Aceptar, Icono::Exclamacion,
                 fTexto(1350));
        return false;
    }
    return true;
}

}  // namespace

bool pLeerDatosRiesgo() {
    std::string riesgo, volIni;
    if (!fLeerOAvisar(gArchRiesgo, riesgo, gOrigenRiesgo[1], 2735)) return false;
    if (!fLeerOAvisar(gArchVolIniEmb, volIni, gOrigenRiesgo[2], 2736)) return false;
    RechazoLectura r;
    bool enVolIni = false;
    if (fLeerDatosRiesgoBytes(riesgo, volIni, r, enVolIni)) return true;
    pAvisarArchivoRechazado(enVolIni ? gArchVolIniEmb : gArchRiesgo, r.linea, r.que);
    return false;
}

bool fLeerRiesgoAlActivar() {
    // The usual names, where the case names none and a file of that name is there:
    // the save would write over it.
    if (gArchRiesgo.empty() && fExisteArchivo(fArchRiesgoDefecto())) gArchRiesgo = fArchRiesgoDefecto();
    const std::string volIniDefecto = gCarpetaCaso + "VolIniEmb.rsk";
    if (gArchVolIniEmb.empty() && (!gArchRiesgo.empty() || fExisteArchivo(volIniDefecto))) gArchVolIniEmb = volIniDefecto;
    const bool hayRiesgo = !gArchRiesgo.empty() && fExisteArchivo(gArchRiesgo);
    const bool hayVolIni = !gArchVolIniEmb.empty() && fExisteArchivo(gArchVolIniEmb);
    if (hayRiesgo && hayVolIni) return pLeerDatosRiesgo();
    // What is not there starts empty; what is there is read, never written over
    // from empty data.
    std::string riesgo, volIni;
    if (hayRiesgo && !fLeerOAvisar(gArchRiesgo, riesgo, gOrigenRiesgo[1], 2735)) return false;
    if (hayVolIni && !fLeerOAvisar(gArchVolIniEmb, volIni, gOrigenRiesgo[2], 2736)) return false;
    const std::string_view vistaRiesgo = riesgo, vistaVolIni = volIni;
    RechazoLectura r;
    bool enVolIni = false;
    if (!fLeerPartesRiesgo(hayRiesgo ? &vistaRiesgo : nullptr, hayVolIni ? &vistaVolIni : nullptr, r, enVolIni)) {
        pAvisarArchivoRechazado(enVolIni ? gArchVolIniEmb : gArchRiesgo, r.linea, r.que);
        return false;
    }
    pDimensionarRiesgo();
    return true;
}

std::int16_t fCambiarOpcionRiesgo(bool marcada) {
    const std::int16_t antes = gOpRiesgo;
    gOpRiesgo = marcada ? -1 : 0;
    if (antes == 0 && gOpRiesgo != 0 && !fLeerRiesgoAlActivar()) gOpRiesgo = 0;
    if (antes != 0 && gOpRiesgo == 0) gHayRiesgo = "NO";
    return gOpRiesgo;
}

bool fLeerTablaRiesgoBytes(std::string_view bytes, std::int16_t tipo, Matriz<double>& tabla, std::int16_t& pasos,
                           std::int16_t& filas, RechazoLectura& rechazo) {
    if (tipo < 1 || tipo > 4) {
        rechazo = {0, fTexto(2648)};
        return false;
    }
    const long elementos = tipo <= 2 ? gNumUsos : gNumEmbalses;
    const long porElemento = tipo <= 2 ? 4 : (tipo == 3 ? gNumNivelesEmb : 0);
    try {
        LectorRiesgo l(bytes);
        l.fLinea(2664);
        auto c = l.fNumeros(5, 2664);
        std::int16_t t = 0;
        const CampoEntero leido = fValorEntero(c[2], t);
        if (leido == CampoEntero::Fraccion) throw Rechazo{2, fEsperabaEntero(fFormaGeneral(c[2]))};
        if (leido != CampoEntero::Entero || t < 1) throw Rechazo{2, fTexto(2649)};
        const long T = t;
        auto R = [&](long e) -> long {
            if (porElemento > 0) return porElemento;
            long m = e <= gNumIntervalosEmb.ultimo() ? gNumIntervalosEmb[e] : 0;
            if (m < 0 || m > gMaxIntervalosEmb)
                throw Rechazo{0, fTextoCon(2666, {std::to_string(e), std::to_string(m),
                                                  std::to_string(gMaxIntervalosEmb)})};
            return m;
        };
        long total = 0;
        for (long e = 1; e <= elementos; ++e) total += R(e);
        if (total > 32767 || total * T > 20000000) throw Rechazo{2, fTexto(2597)};
        Matriz<double> m(total, T);
        long desplazamiento = 0;
        for (long e = 1; e <= elementos; ++e) {
            const long r = R(e);
            l.fLinea(2665);
            if (tipo == 2 || tipo == 4) l.fLinea(2665);
            for (long p = 1; p <= T; ++p) {
                auto v = l.fNumeros(r, 2665);
                for (long k = 1; k <= r; ++k) m(desplazamiento + k, p) = v[static_cast<std::size_t>(k - 1)];
            }
            desplazamiento += r;
        }
        tabla = std::move(m);
        pasos = static_cast<std::int16_t>(T);
        filas = static_cast<std::int16_t>(total);
        return true;
    } catch (const Rechazo& r) {
        rechazo = {r.linea, r.que};
        return false;
    }
}

const std::string& fArchTablaRiesgo(std::int16_t tipo) {
    static const std::string vacio;
    switch (tipo) {
    case 1: return gArchRiesgoDemanda2;
    case 2: return gArchRiesgoDemandas;
    case 3: return gArchRiesgoEmbalse2;
    case 4: return gArchRiesgoEmbalses;
    default: return vacio;
    }
}

bool pLeerResultadoRiesgo() {
    const std::string& ruta = fArchTablaRiesgo(gTipoGraficoRiesgo);
    std::string bytes;
    if (ruta.empty() || !fExisteArchivo(ruta) || !fLeerBytes(ruta, bytes)) {
        fMensaje(fTexto(1557) + ruta, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    RechazoLectura r;
    Matriz<double> t;
    std::int16_t pasos = 0, filas = 0;
    if (!fLeerTablaRiesgoBytes(bytes, gTipoGraficoRiesgo, t, pasos, filas, r)) {
        pAvisarArchivoRechazado(ruta, r.linea, r.que);
        return false;
    }
    gTablaRiesgo = std::move(t);
    gColsTablaRiesgo = pasos;
    gFilasTablaRiesgo = filas;
    return true;
}

}  // namespace velk
