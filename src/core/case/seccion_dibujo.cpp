#include "core/case/seccion_dibujo.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <map>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

#include "core/base/cadenas.h"
#include "core/base/campo_entero.h"
#include "core/base/codificacion.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/lineas_de_elementos.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/case/dibujo_esquema.h"

namespace velk {

namespace {

const char* const kProblemaLectura = "Problema en la lectura de los datos topológicos.";
// The classes of the drawn lines: conduits of types 1 to 5, returns, recharges,
// pumpings, connections of an inflow, intakes and the two lines of a plant.
constexpr std::int16_t kClasesLineaDibujo = 12;

std::string fEnt(std::int64_t v) { return fFormaImpresion(v); }
std::string fReal(double v) { return fFormaImpresion(v); }
std::string fDos(double v) { return fFormaFija(v, 2); }
// Rounded to two decimals; a whole number is its own rounding.
std::string fCoord(double v) {
    return fFormaImpresion(std::isfinite(v) && std::floor(v) == v ? v : fVal(fFormaFija(v, 2)));
}

// Whether the file keeps a coordinate: its rounded form, written as a printed real,
// reads back as that rounding (a printed real holds 15 significant digits).
bool fCoordenadaCabe(double v) {
    if (!std::isfinite(v)) return false;
    // Below 10^12 the rounding has at most 14 significant digits, which a double
    // keeps and a printed real gives back: it reads back as itself.
    if (std::fabs(v) < 1e12) return true;
    const double guardado = std::floor(v) == v ? v : fVal(fFormaFija(v, 2));
    double leido = 0;
    return fLeerDouble(fCoord(v), leido) && leido == guardado;
}

// A screen option's slot: rounded, halves to the even neighbour, cut to 16 bits.
std::int16_t fRanura(double v) { return std::isfinite(v) ? fRedondeo16Acotado(v) : 0; }

std::string fTamano(std::int16_t tam) { return tam == gTamLetraDefecto ? fEnt(-1) : fEnt(tam); }
std::string fFuente(const std::string& f) { return f == gFuenteDefecto ? "-Def" : f; }

// The fields of one row appended to the current line, TAB between them.
class Fila {
public:
    explicit Fila(ArchivoTexto& a) : a_(a) {}
    Fila& operator<<(std::string_view campo) {
        if (!primero_) a_ << "\t";
        primero_ = false;
        a_ << campo;
        return *this;
    }
    void pFin() { a_.pFinLinea(); }

private:
    ArchivoTexto& a_;
    bool primero_ = true;
};

std::string fUnir(const std::vector<std::string>& campos) {
    std::string r;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        if (i) r += '\t';
        r += campos[i];
    }
    return r;
}

// A whole field as a whole number of the target's type: false when it is not one (a
// fraction among them).
template <class T>
bool fEntero(const std::string& campo, T& destino) {
    return fLeerCampoEntero(campo, destino) == CampoEntero::Entero;
}

// A field that holds digits but is no number ("660x", "1O", "1.5,2") is a damaged
// number, refused rather than read as nothing; so is a number that its target
// cannot hold, and a fraction where the target keeps a whole number.
struct CampoNoNumerico {
    std::string campo;
    bool fueraDeRango = false;
    bool fraccion = false;
};

// How a numeric field reads.
enum class Campo {
    Numero,   // one number (blanks and TABs around it allowed)
    Ninguno,  // no number at all: empty, or words without digits
};

// Reads a numeric field; a damaged number throws `CampoNoNumerico`.
Campo fLeerCampo(const std::string& campo, double& v) {
    if (fLeerDouble(campo, v)) return Campo::Numero;
    // Cut at blanks and TABs: a piece with a digit in it that is not a number is a
    // damaged number.
    std::size_t i = 0;
    while (i < campo.size()) {
        while (i < campo.size() && (campo[i] == ' ' || campo[i] == '\t')) ++i;
        const std::size_t inicio = i;
        while (i < campo.size() && campo[i] != ' ' && campo[i] != '\t') ++i;
        const std::string_view pieza(campo.data() + inicio, i - inicio);
        double x = 0;
        if (pieza.find_first_of("0123456789") != std::string_view::npos && !fLeerDouble(pieza, x))
            throw CampoNoNumerico{campo};
    }
    return Campo::Ninguno;
}

// A number into its target's type: a fraction where the target keeps a whole
// number, or a number the target cannot hold, throws.
template <class T>
T fConvertir(double v, const std::string& campo) {
    if constexpr (std::is_floating_point_v<T>) {
        return v;
    } else {
        T n = 0;
        switch (fValorEntero(v, n)) {
        case CampoEntero::Entero:
            return n;
        case CampoEntero::Fraccion:
            throw CampoNoNumerico{campo, false, true};
        default:
            throw CampoNoNumerico{campo, true};
        }
    }
}

// A heading of the section as read against the one written. The headings' accented
// letters are the only characters that change with the code page a file passed
// through: read as their plain letters ("Imagenes de fondo", "Datos topologicos")
// or as other characters ("ImÃ¡genes", "Im?genes", a blank of code page 850) they
// are still the heading. Every other character must stand as written.
bool fMismoTitulo(std::string_view leido, std::string_view esperado) {
    if (leido == esperado) return true;
    // The heading with its accents made plain letters, and with every character
    // outside ASCII (and "?") left out.
    const auto sinAcentos = [](std::string_view t) {
        std::string r;
        for (std::size_t i = 0; i < t.size();) {
            const char32_t c = fLeerUtf8(t, i);
            static const std::u32string_view kAcentuadas = U"áéíóúüñÁÉÍÓÚÜÑ";
            static const std::string_view kLlanas = "aeiouunAEIOUUN";
            const auto k = kAcentuadas.find(c);
            if (k != std::u32string_view::npos)
                r += kLlanas[k];
            else
                pAgregarUtf8(r, c);
        }
        return r;
    };
    const auto soloAscii = [](std::string_view t) {
        std::string r;
        for (char c : t)
            if (static_cast<unsigned char>(c) < 0x80 && c != '?') r += c;
        return r;
    };
    return sinAcentos(leido) == sinAcentos(esperado) || soloAscii(leido) == soloAscii(esperado);
}

// Whether a number fits its target's type. A fraction where the target keeps a
// whole number is a damaged number and throws.
template <class T>
bool fCabe(double v, const std::string& campo) {
    if constexpr (std::is_floating_point_v<T>) {
        return true;
    } else {
        T n = 0;
        const CampoEntero leido = fValorEntero(v, n);
        if (leido == CampoEntero::Fraccion) throw CampoNoNumerico{campo, false, true};
        return leido == CampoEntero::Entero;
    }
}

// The fields of a row: its TABs plus one.
long fCamposFila(const std::string& fila) { return static_cast<long>(std::count(fila.begin(), fila.end(), '\t')) + 1; }

std::string fFuenteLeida(const std::string& campo) { return campo == "-Def" ? gFuenteDefecto : campo; }

// What names a value: a text, or what makes it.
template <class Que>
std::string fNombre(const Que& que) {
    if constexpr (std::is_invocable_v<const Que&>)
        return que();
    else
        return std::string(que);
}

struct Lector {
    const FuenteLineas& siguiente;
    std::int32_t& contador;
    std::string ruta;
    std::string error;
    // What the next line holds, named when the file ends before it: a text (its
    // entry in the text table) and the number that follows it (none when negative),
    // put together only then.
    int parte = 0;
    long numeroParte = -1;
    void pParte(int texto, long numero = -1) {
        parte = texto;
        numeroParte = numero;
    }

    // "Problema ...", the file when known, and "línea N: detalle.".
    std::string fProblema(std::int32_t linea, const std::string& detalle) const {
        std::string texto = std::string(kProblemaLectura) + "\n";
        if (!ruta.empty()) texto += fTexto(1870) + ruta + "\n";
        return texto + fTexto(1900) + std::to_string(linea) + ": " + detalle + (detalle.ends_with('.') ? "" : ".");
    }
    bool fLinea(std::string& linea) {
        if (!siguiente(linea)) {
            error = fProblema(contador + 1, fTextoCon(2430, {fParte()}));
            return false;
        }
        ++contador;
        return true;
    }
    bool fFallar(const std::string& detalle) {
        error = fProblema(contador, detalle);
        return false;
    }
    // The values of the rows that were not numbers and were passed over, each with
    // its line; shown once the section has been read.
    std::vector<std::string> omitidos{};
    // A field the reading cannot do without (the images, the defaults row): one
    // number of its target's type.
    template <class T>
    void pAsignar(const std::string& campo, T& destino) {
        double v = 0;
        if (fLeerCampo(campo, v) == Campo::Ninguno) throw CampoNoNumerico{campo};
        destino = fConvertir<T>(v, campo);
    }
    // A value of a row: a field without any number, or with a whole number its
    // target cannot hold (`Limite`, the target's type by default), leaves its target
    // as it was and is noted (`que` names it, a text or what makes it only then;
    // `efecto` tells what then holds); answers whether it was assigned. A damaged
    // number is refused.
    template <class Limite = void, class T, class Que>
    bool fAsignarSiHay(const std::string& campo, T& destino, const Que& que,
                       int efecto = 2432) {
        using L = std::conditional_t<std::is_void_v<Limite>, T, Limite>;
        double v = 0;
        const bool numero = fLeerCampo(campo, v) == Campo::Numero;
        if (numero && fCabe<L>(v, campo)) {
            destino = fConvertir<T>(v, campo);
            return true;
        }
        omitidos.push_back(fTexto(1900) + std::to_string(contador) + ": " + fNombre(que) + " (\"" + fCita(campo) +
                           "\"" + (numero ? fTexto(2431) : std::string()) + ")" + fTexto(efecto));
        return false;
    }
    // A coordinate of the drawing: as a value of a row, and a number the file
    // cannot keep (it would come back as another) is refused. The field is read once.
    template <class Que>
    void pCoordenada(const std::string& campo, double& destino, const Que& que) {
        double v = 0;
        if (fLeerCampo(campo, v) == Campo::Numero) {
            if (!fCoordenadaCabe(v)) throw CampoNoNumerico{campo, true};
            destino = v;
            return;
        }
        fAsignarSiHay(campo, destino, que);
    }
    // A label's visibility, a whole number: visible when the field is 1, and when it
    // holds no number or one out of range.
    template <class Que>
    std::int16_t fVisible(const std::string& campo, const Que& que) {
        double v = 0;
        if (!fAsignarSiHay<std::int32_t>(campo, v, que, 2433)) return -1;
        return v == 1 ? -1 : 0;
    }
    // A label size: the default for -1, and when the field holds no number or one
    // out of range.
    template <class Que>
    void pTamano(const std::string& campo, std::int16_t& destino, const Que& que) {
        double v = 0;
        if (!fAsignarSiHay<std::int16_t>(campo, v, que, 2434) || v == -1)
            destino = gTamLetraDefecto;
        else
            destino = fConvertir<std::int16_t>(v, campo);
    }
    // What is being read, as a refusal names it.
    std::string fParte() const { return fTexto(parte) + (numeroParte >= 0 ? std::to_string(numeroParte) : ""); }
    // A row of at least `minimo` TAB-separated fields (the last field takes any
    // further TABs) whose first field repeats its number `numero` (none when
    // negative).
    bool fFila(const std::string& fila, long minimo, long numero) {
        const long n = fCamposFila(fila);
        if (n < minimo)
            return fFallar(fTextoCon(2435, {fParte(), std::to_string(minimo), std::to_string(n), fCita(fila)}));
        if (numero >= 0) {
            std::int32_t leido = 0;
            if (!fEntero(fila.substr(0, fila.find('\t')), leido) || leido != numero)
                return fFallar(fTextoCon(2436, {fParte(), fCita(std::string_view(fila).substr(0, fila.find('\t')))}));
        }
        return true;
    }
    // A line that the layout gives as it stands: a heading (its accents may have
    // been lost to another code page), or an empty line.
    bool fEncabezado(const std::string& esperado) {
        std::string linea;
        if (!fLinea(linea)) return false;
        const std::string leido = fRecortar(linea, " \t");
        if (esperado.empty() ? leido.empty() : fMismoTitulo(leido, esperado)) return true;
        return fFallar(esperado.empty() ? fTextoCon(2437, {fCita(linea)}) : fTextoCon(2438, {esperado, fCita(linea)}));
    }
};

// The parts of a colour row, 1 to 3 (their entries in the text table).
const int kComponentes[] = {0, 2439, 2440, 2441};

// Intake lines of one label that share one number (`repetidas`: by number, the
// lines after the first): each takes an intake of that name of the demand at its
// end (the save files an intake under the demand its line ends at) drawn from the
// node the line starts at (the intake's own node, as the physical data file gives
// it), and gets that intake's place in the intake list as its number. A line that
// finds no such intake left (a row doubled in place of a lost one, of its own demand
// or of another) is refused.
bool fTomasDeUnNombre(Lector& l, const std::map<std::pair<std::int16_t, std::int16_t>, long>& lineasNumeradas,
                      const std::map<std::int16_t, std::vector<long>>& repetidas) {
    // The intakes that other intake lines name keep them.
    std::set<long> dadas;
    for (const auto& [clave, i] : lineasNumeradas)
        if (clave.first == 10 && !repetidas.count(clave.second)) dadas.insert(clave.second);
    for (const auto& fila : repetidas) {
        const std::int16_t numero = fila.first;  // a plain name: the refusal below captures it
        const std::vector<long>& despues = fila.second;
        const long primera = lineasNumeradas.at({10, numero});
        std::vector<long> lineas{primera};
        lineas.insert(lineas.end(), despues.begin(), despues.end());
        const std::string& nombre = gEtiqLineaTexto[primera];
        // As many lines as intakes of that name left; then each line takes one from its node.
        long quedan = 0;
        for (long orden = 1;; ++orden) {
            const TomaEnUso t = fTomaEnOrden(orden);
            if (t.uso == 0) break;
            if (gUsos[t.uso].tomas[t.posicion].nombre == nombre && !dadas.count(orden)) ++quedan;
        }
        const auto rechazar = [&](long i, const std::string& cual) {
            l.error = l.fProblema(
                gFilasLineasLeidas[static_cast<std::size_t>(i - 1)].lineaArchivo,
                fTextoCon(2442, {std::to_string(i), std::to_string(numero), std::to_string(primera),
                                 std::to_string(gFilasLineasLeidas[static_cast<std::size_t>(primera - 1)].lineaArchivo),
                                 fCita(nombre), cual}));
            return false;
        };
        if (static_cast<long>(lineas.size()) > quedan) return rechazar(lineas[static_cast<std::size_t>(quedan)], "");
        for (long i : lineas) {
            const long uso = gNroNudoEnClase[gMzInciLineasDibujo(2, i)];
            const long nudo = gNroNudoEnClase[gMzInciLineasDibujo(1, i)];
            std::optional<long> elegida;
            for (long orden = 1;; ++orden) {
                const TomaEnUso t = fTomaEnOrden(orden);
                if (t.uso == 0) break;
                const tToma& toma = gUsos[t.uso].tomas[t.posicion];
                if (t.uso == uso && toma.nombre == nombre && toma.nudoToma == nudo && !dadas.count(orden)) {
                    elegida = orden;
                    break;
                }
            }
            FilaLineaLeida& fila = gFilasLineasLeidas[static_cast<std::size_t>(i - 1)];
            if (!elegida)
                return rechazar(i, fTextoCon(2443, {std::to_string(nudo), std::to_string(uso)}));
            dadas.insert(*elegida);
            gNroLineaEnClase[i] = static_cast<std::int16_t>(*elegida);
            fila.numero = static_cast<std::int16_t>(*elegida);
        }
    }
    return true;
}

bool fLeerSeccion(Lector& l) {
    std::string linea;
    Arreglo<std::string> c;
    // Background images.
    l.pParte(2444);
    if (!l.fEncabezado("") || !l.fEncabezado("Imágenes de fondo") || !l.fLinea(linea)) return false;
    {
        std::string t = linea;
        t.erase(0, t.find_first_not_of(' ') == std::string::npos ? t.size() : t.find_first_not_of(' '));
        t.erase(t.find_last_not_of(' ') + 1);
        std::int16_t n = 0;
        if (t.size() > 2 || !fEntero(t, n) || n < 0 || n > kMaxImagenes)
            return l.fFallar(fTexto(1636));
        gNumImagenes = n;
    }
    for (long i = 1; i <= gNumImagenes; ++i) {
        l.pParte(2445, i);
        if (!l.fLinea(linea) || !l.fFila(linea, 8, i)) return false;
        pSepararPorTabuladores(linea, 8, c);
        for (long p = 0; p <= 5; ++p) l.pAsignar(c[p + 2], gImagenParam(i, p));
        gImagenArchivo[i] = c[8];
        if (gImagenParam(i, 0) == 1) {
            gImagenActual = static_cast<std::int16_t>(i);
            gImagenRect[1] = gImagenParam(i, 1);
            gImagenRect[2] = gImagenParam(i, 2);
            gImagenRect[3] = gImagenParam(i, 5) * gImagenParam(i, 3);
            gImagenRect[4] = -(gImagenParam(i, 4) * gImagenParam(i, 3));
        }
    }
    // Symbol and label defaults.
    l.pParte(2446);
    if (!l.fLinea(linea) || !l.fFila(linea, 3, -1)) return false;
    if (fCamposFila(linea) == 4) return l.fFallar(fTextoCon(2447, {l.fParte()}));
    pSepararPorTabuladores(linea, 5, c);
    l.pAsignar(c[1], gTamSimboloBase);
    l.pAsignar(c[2], gTamLetraDefecto);
    gFuenteDefecto = c[3];
    gTamSimbolo = gTamSimboloBase;
    if (std::count(linea.begin(), linea.end(), '\t') >= 4) {
        l.pAsignar(c[4], gGrosorLineasSimbolo);
        l.pAsignar(c[5], gTamNroSimbolo);
    }
    // Drawn nodes and lines.
    l.pParte(2448);
    if (!l.fEncabezado("") || !l.fEncabezado("Datos topológicos")) return false;
    l.pParte(2449);
    if (!l.fLinea(linea)) return false;
    pSepararPorTabuladores(linea, 2, c);
    std::int32_t nudos = 0, lineas = 0;
    const std::string cantidades = fTextoCon(2450, {std::to_string(kMaxElemDibujo), fCita(linea)});
    if (!fEntero(c[1], nudos) || !fEntero(c[2], lineas)) return l.fFallar(cantidades);
    if (nudos > kMaxElemDibujo || lineas > kMaxElemDibujo)
        return l.fFallar(fTextoCon(2451, {std::to_string(kMaxElemDibujo)}));
    if (nudos < 0 || lineas < 0) return l.fFallar(cantidades);
    if (nudos < 1 || lineas < 1)
        pMensaje(l.fProblema(l.contador, fTexto(2452)), Botones::Aceptar,
                 Icono::Exclamacion, fTexto(1350));
    gNumNudosDibujo = nudos;
    gNumLineasDibujo = lineas;

    // Fresh tables, as a new case has them, in the memory they already hold.
    gCoordNudos.redim(2, kMaxElemDibujo);
    gPuntosLineas.redim(12, kMaxElemDibujo);
    for (auto* t : {&gEtiqNudoTamano, &gEtiqNudoVisible, &gEtiqNudoEstilo}) t->redim(kMaxElemDibujo);
    for (auto* t : {&gEtiqNudoFuente, &gEtiqNudoTexto, &gEtiqLineaTexto}) t->redim(kMaxElemDibujo);
    gEtiqNudoPos.redim(2, kMaxElemDibujo);
    for (auto* t : {&gEtiqNudoColor, &gColorNudo, &gColorLinea}) t->redim(kMaxElemDibujo);
    gNumNudosPorClase.llenar(0);
    gNumLineasPorClase.llenar(0);
    gNumLineasEnNudo.redim(2, kMaxElemDibujo);
    for (auto* t : {&gEtiqLineaTamano, &gEtiqLineaVisible, &gEtiqLineaEstilo}) t->redim(kMaxElemDibujo);
    gEtiqLineaFuente.redim(kMaxElemDibujo);
    gEtiqLineaPos.redim(2, kMaxElemDibujo);
    gEtiqLineaColor.redim(kMaxElemDibujo);
    Arreglo<std::string> lista(gNumNudosDibujo);
    std::map<std::pair<std::int16_t, std::int16_t>, long> numerados;
    gNumNudosFinales = 0;
    long j = 0, m = 0;
    // The network's rows (drawing index, line of the file): their numbers are the
    // model's node numbers, which the save writes into the records' node fields.
    std::vector<std::pair<long, std::int32_t>> filasRed;

    for (long i = 1; i <= gNumNudosDibujo; ++i) {
        l.pParte(2453, i);
        if (!l.fLinea(linea) || !l.fFila(linea, 16, i)) return false;
        pSepararPorTabuladores(linea, 16, c);
        std::int16_t clase = 0;
        if (!fEntero(c[2], clase) || clase < 1 || clase > 10)
            return l.fFallar(fTextoCon(2454, {std::to_string(i), fCita(c[2])}));
        gClaseNudo[i] = clase;
        // The save needs the node's number within its class.
        if (!fEntero(c[3], gNroNudoEnClase[i]) || gNroNudoEnClase[i] == 0)
            return l.fFallar(fTextoCon(2455, {std::to_string(i), fCita(c[3])}));
        // One element, one drawn node: a number taken twice in a class would save
        // one element twice and leave another out. The nodes of the network
        // (older schemes drew them in classes 1, 2 and 4) share one numbering.
        {
            const bool red = clase == 1 || clase == 2 || clase == 4 || clase == 10;
            // A network node's number is a node of the model, which the save writes
            // into the model lines that name it: from 1 on (and, checked once the
            // network's rows are all read, no more than there are).
            if (red && gNroNudoEnClase[i] < 1)
                return l.fFallar(fTextoCon(3160, {std::to_string(i), fCita(c[3])}));
            if (red) filasRed.push_back({i, l.contador});
            // Any other element's number names its record, which the save and the
            // element's dialog use: none past the class's records (a number below 1
            // stays, as imported schemes give it).
            if (const long registros = fRegistrosDeClaseNudo(clase); registros >= 0 && gNroNudoEnClase[i] > registros)
                return l.fFallar(fTextoCon(3284, {std::to_string(i), std::to_string(clase),
                                                  std::to_string(gNroNudoEnClase[i]), std::to_string(registros)}));
            const auto [otro, nuevo] =
                numerados.try_emplace({red ? std::int16_t{10} : clase, gNroNudoEnClase[i]}, i);
            if (!nuevo)
                return l.fFallar(fTextoCon(2456, {std::to_string(i), fCita(c[3]), std::to_string(otro->second)}) +
                                 (red ? fTexto(2457) : std::string()));
        }
        const auto delNudo = [i](int que) {
            return [i, que] { return fTextoCon(2458, {fTexto(que), std::to_string(i)}); };
        };
        l.pCoordenada(c[6], gCoordNudos(1, i), delNudo(2459));
        l.pCoordenada(c[7], gCoordNudos(2, i), delNudo(2460));
        ++gNumNudosPorClase[clase];
        gEtiqNudoTexto[i] = c[8];
        gEtiqNudoVisible[i] = l.fVisible(c[9], delNudo(2461));
        l.fAsignarSiHay(c[10], gEtiqNudoPos(1, i), delNudo(2462));
        l.fAsignarSiHay(c[11], gEtiqNudoPos(2, i), delNudo(2463));
        l.pTamano(c[12], gEtiqNudoTamano[i], delNudo(2464));
        gEtiqNudoFuente[i] = fFuenteLeida(c[13]);
        l.fAsignarSiHay(c[14], gEtiqNudoColor[i], delNudo(2465));
        l.fAsignarSiHay(c[15], gEtiqNudoEstilo[i], delNudo(2466));
        l.fAsignarSiHay(c[16], gColorNudo[i], delNudo(2467));
        if (clase == 10) {
            ++j;
            if (gNombresNudosModelo.ultimo() < j + 20) gNombresNudosModelo.redimPreservar(j + 20);
            // A network node is a node, a reservoir or a final node: any other kind,
            // or none, would count it as none of them.
            std::int16_t tipo = 0;
            if (!fEntero(c[4], tipo) || (tipo != 1 && tipo != 2 && tipo != 4))
                return l.fFallar(fTextoCon(2825, {std::to_string(i), fCita(c[4])}));
            gTipoNudoRed(0, j) = tipo;
            l.fAsignarSiHay(c[5], gTipoNudoRed(1, j), delNudo(2469));
            gNombresNudosModelo[j] = c[8];
            if (fEsNudoFinal(j)) ++gNumNudosFinales;
            if (gTipoNudoRed(0, j) != 2) {
                ++m;
                if (m > gNombresNudos.ultimo()) gNombresNudos.redimPreservar(m);
                const long pos = gNroNudoEnClase[i];
                if (pos < 1 || pos > lista.ultimo())
                    return l.fFallar(fTextoCon(2470, {std::to_string(i), fCita(c[3])}));
                lista[pos] = c[8];
            }
        }
    }
    // One number to each of the network's nodes, 1 to as many as there are: a number
    // past them would be saved as a node the model data do not have.
    for (const auto& [i, lineaFila] : filasRed)
        if (gNroNudoEnClase[i] > static_cast<long>(filasRed.size())) {
            l.error = l.fProblema(lineaFila, fTextoCon(3161, {std::to_string(i), std::to_string(gNroNudoEnClase[i]),
                                                              std::to_string(filasRed.size())}));
            return false;
        }
    long k = 0;
    for (long p = 1; p <= std::min<long>(j, lista.ultimo()); ++p) {
        if (lista[p].empty()) continue;
        ++k;
        if (k > gNombresNudos.ultimo()) gNombresNudos.redimPreservar(k);
        gNombresNudos[k] = lista[p];
    }
    gNumNudosPorClase[1] = 0;
    gNumNudosPorClase[2] = 0;
    gNumNudosPorClase[4] = 0;
    gNumNudosRed = gNumNudosPorClase[10];
    if (gModo == "Sim") {
        gNumNudos = static_cast<std::int16_t>(j - gNumNudosFinales - gNumEmbalses);
        gNumNudosModelo = static_cast<std::int16_t>(gNumNudos + gNumEmbalses);
    }

    gArchivoDibujoLeido = l.ruta;
    gFilasLineasLeidas.clear();
    std::map<std::pair<std::int16_t, std::int16_t>, long> lineasNumeradas;
    // The later intake lines that share the number (and so the label) of an earlier one.
    std::map<std::int16_t, std::vector<long>> tomasDeUnNombre;
    for (long i = 1; i <= gNumLineasDibujo; ++i) {
        l.pParte(2471, i);
        if (!l.fLinea(linea) || !l.fFila(linea, 26, i)) return false;
        pSepararPorTabuladores(linea, 26, c);
        std::int16_t clase = 0, desde = 0, hasta = 0;
        const auto que = [i] { return fTextoCon(2472, {std::to_string(i)}); };
        if (!fEntero(c[2], clase) || clase < 1 || clase > kClasesLineaDibujo)
            return l.fFallar(que() + fTextoCon(2473, {std::to_string(kClasesLineaDibujo), fCita(c[2])}));
        if (!fEntero(c[4], desde) || !fEntero(c[5], hasta) || desde < 1 || desde > gNumNudosDibujo || hasta < 1 ||
            hasta > gNumNudosDibujo)
            return l.fFallar(que() + fTextoCon(2474, {std::to_string(gNumNudosDibujo), fCita(c[4]), fCita(c[5])}));
        // A plant's connection to the network from an older file, drawn as an inflow's;
        // a refusal names the class the file holds.
        const std::int16_t claseEnArchivo = clase;
        clase = fClaseConexionDePlanta(clase, gClaseNudo[desde]);
        // Each end stands on what the line's class joins (a recharge runs from a
        // network node to an aquifer): an end on another kind of symbol would give that
        // element's number to the model record as a node. Older schemes drew the
        // network's nodes in classes 1, 2 and 4.
        for (const std::int16_t extremo : {std::int16_t{1}, std::int16_t{2}}) {
            const std::int16_t nudo = extremo == 1 ? desde : hasta;
            const std::int16_t es = gClaseNudo[nudo], debe = fClaseDeExtremo(clase, extremo);
            if (debe == 10 ? es == 1 || es == 2 || es == 4 || es == 10 : es == debe) continue;
            const std::string donde = debe == 10 ? fTexto(3402) : fTextoCon(3403, {std::to_string(debe)});
            return l.fFallar(que() + fTextoCon(extremo == 1 ? 3400 : 3401, {std::to_string(nudo), std::to_string(es),
                                                                              std::to_string(claseEnArchivo), donde}));
        }
        gClaseLinea[i] = clase;
        // The save needs the line's number within its class.
        if (!fEntero(c[3], gNroLineaEnClase[i]) || gNroLineaEnClase[i] == 0)
            return l.fFallar(que() + fTextoCon(2475, {fCita(c[3])}));
        // A return's discharge or a connection is its element's, whatever number an
        // earlier save wrote for it.
        gMzInciLineasDibujo(1, i) = desde;
        gMzInciLineasDibujo(2, i) = hasta;
        gNroLineaEnClase[i] = fNumeroDeLinea(i);
        // One element, one drawn line: the save gives an element the ends of the last
        // line of its class and number, and leaves the other line's ends unsaid. Intake
        // lines of one label are the exception: a save that numbers them by their
        // label (the last intake of that name) gives them one number, and each is
        // matched to an intake of that name below.
        {
            const auto [otra, nueva] = lineasNumeradas.try_emplace({clase, gNroLineaEnClase[i]}, i);
            const bool tomaDeUnNombre = !nueva && clase == 10 && gModo == "Sim" && c[18] == gEtiqLineaTexto[otra->second];
            if (!nueva && !tomaDeUnNombre) {
                const long lineaOtra = gFilasLineasLeidas[static_cast<std::size_t>(otra->second - 1)].lineaArchivo;
                return l.fFallar(que() + fTextoCon(2476, {std::to_string(clase), std::to_string(gNroLineaEnClase[i]),
                                                          std::to_string(otra->second), std::to_string(lineaOtra)}));
            }
            if (tomaDeUnNombre) tomasDeUnNombre[gNroLineaEnClase[i]].push_back(i);
        }
        gFilasLineasLeidas.push_back({clase, gNroLineaEnClase[i], l.contador});
        gMzInciLineasDibujo(1, i) = desde;
        gMzInciLineasDibujo(2, i) = hasta;
        ++gNumLineasPorClase[clase];
        ++gNumLineasEnNudo(2, desde);
        ++gNumLineasEnNudo(1, hasta);
        gEtiqLineaTexto[i] = c[18];
        // Named only when a value is passed over; `punto` 0 for none.
        const auto deLaLinea = [i](int que, long punto = 0) {
            return [i, que, punto] {
                return punto > 0 ? fTextoCon(2478, {fTexto(que), std::to_string(punto), std::to_string(i)})
                                 : fTextoCon(2477, {fTexto(que), std::to_string(i)});
            };
        };
        gEtiqLineaVisible[i] = l.fVisible(c[19], deLaLinea(2461));
        l.fAsignarSiHay(c[20], gEtiqLineaPos(1, i), deLaLinea(2462));
        l.fAsignarSiHay(c[21], gEtiqLineaPos(2, i), deLaLinea(2463));
        l.pTamano(c[22], gEtiqLineaTamano[i], deLaLinea(2464));
        gEtiqLineaFuente[i] = fFuenteLeida(c[23]);
        l.fAsignarSiHay(c[24], gEtiqLineaColor[i], deLaLinea(2465));
        l.fAsignarSiHay(c[25], gEtiqLineaEstilo[i], deLaLinea(2466));
        l.fAsignarSiHay(c[26], gColorLinea[i], deLaLinea(2479));
        for (long p = 1; p <= 6; ++p) {
            l.pCoordenada(c[2 * p + 4], gPuntosLineas(2 * p - 1, i), deLaLinea(2459, p));
            l.pCoordenada(c[2 * p + 5], gPuntosLineas(2 * p, i), deLaLinea(2460, p));
        }
    }

    if (!tomasDeUnNombre.empty() && !fTomasDeUnNombre(l, lineasNumeradas, tomasDeUnNombre)) return false;

    // Free texts.
    l.pParte(2480);
    if (!l.fEncabezado("") || !l.fEncabezado("Cantidad de textos adicionales:") || !l.fLinea(linea)) return false;
    std::int16_t textos = 0;
    if (!fEntero(linea, textos) || textos < 0)
        return l.fFallar(fTextoCon(2481, {fCita(linea)}));
    gNumTextos = textos;
    {
        const auto esquema = TablasDibujoEsquema{};
        gTextoTamano = esquema.gTextoTamano;
        gTextoFuente = esquema.gTextoFuente;
        gTextoTexto = esquema.gTextoTexto;
        gTextoVisible = esquema.gTextoVisible;
        gTextoPos = esquema.gTextoPos;
        gTextoColor = esquema.gTextoColor;
        gTextoEstilo = esquema.gTextoEstilo;
        pDimensionarTextos(gNumTextos);
    }
    for (long i = 1; i <= gNumTextos; ++i) {
        l.pParte(2482, i);
        if (!l.fLinea(linea) || !l.fFila(linea, 8, i)) return false;
        pSepararPorTabuladores(linea, 8, c);
        gTextoTexto[i] = c[2];
        const auto delTexto = [i](int que) {
            return [i, que] { return fTextoCon(2483, {fTexto(que), std::to_string(i)}); };
        };
        l.fAsignarSiHay(c[3], gTextoPos(1, i), delTexto(2484));
        l.fAsignarSiHay(c[4], gTextoPos(2, i), delTexto(2485));
        l.pTamano(c[5], gTextoTamano[i], delTexto(2486));
        gTextoFuente[i] = fFuenteLeida(c[6]);
        l.fAsignarSiHay(c[7], gTextoColor[i], delTexto(2479));
        l.fAsignarSiHay(c[8], gTextoEstilo[i], delTexto(2487));
        gTextoVisible[i] = -1;
    }

    // Default colours.
    l.pParte(2488);
    if (!l.fEncabezado("") || !l.fEncabezado("Colores por defecto de los elementos")) return false;
    for (long clase = 1; clase <= 10; ++clase) {
        l.pParte(2489, clase);
        if (!l.fLinea(linea) || !l.fFila(linea, 4, clase)) return false;
        pSepararPorTabuladores(linea, 4, c);
        for (long r = 1; r <= 3; ++r)
            l.fAsignarSiHay(c[r + 1], gColoresNudos(r, clase),
                            fTextoCon(2491, {fTexto(kComponentes[r]), std::to_string(clase)}));
    }
    for (long clase = 1; clase <= 12; ++clase) {
        l.pParte(2490, clase);
        if (!l.fLinea(linea) || !l.fFila(linea, 4, clase)) return false;
        pSepararPorTabuladores(linea, 4, c);
        for (long r = 1; r <= 3; ++r)
            l.fAsignarSiHay(c[r + 1], gColoresLineas(r, clase),
                            fTextoCon(2492, {fTexto(kComponentes[r]), std::to_string(clase)}));
    }

    // Screen options.
    l.pParte(2493);
    if (!l.fEncabezado("") || !l.fEncabezado("Opciones de pantalla") || !l.fLinea(linea)) return false;
    {
        // The numbers of the line, cut at blanks, fill the slots in order: a line
        // with fewer fills fewer slots (the others keep their values), and what
        // follows the tenth is not read.
        ArregloFijo<std::int16_t, 10> opciones;
        for (long k = 1; k <= 10; ++k) opciones[k] = gOpcionesPantalla[k];
        long slot = 0;
        for (std::size_t p = 0; p < linea.size() && slot < 10;) {
            while (p < linea.size() && linea[p] == ' ') ++p;
            const std::size_t inicio = p;
            while (p < linea.size() && linea[p] != ' ') ++p;
            if (p == inicio) break;
            ++slot;
            l.fAsignarSiHay(linea.substr(inicio, p - inicio), opciones[slot],
                            fTexto(2494) + std::to_string(slot));
        }
        for (long k = 1; k <= 10; ++k) gOpcionesPantalla[k] = opciones[k];
    }
    if (gOpcionesPantalla[5] >= 1 && gOpcionesPantalla[5] <= 3) gIdioma = gOpcionesPantalla[5];
    gBarrasDesplazamiento = gOpcionesPantalla[6] != 0 ? -1 : 0;
    gTextosOcultos = gOpcionesPantalla[7] != 0 ? -1 : 0;
    gPreguntarAntesDeNudo = gOpcionesPantalla[8] != 0 ? -1 : 0;
    return true;
}

// The values of the rows that were passed over, shown once: the file, each line and
// what was not read.
std::string fAvisoOmitidos(const std::string& ruta, const std::vector<std::string>& omitidos) {
    std::string texto = std::string(kProblemaLectura) + "\n";
    texto += ruta.empty() ? fTexto(2495) : fTextoCon(2496, {ruta});
    constexpr std::size_t kMaxLineas = 10;
    for (std::size_t i = 0; i < omitidos.size() && i < kMaxLineas; ++i) texto += "\n" + omitidos[i];
    if (omitidos.size() > kMaxLineas) texto += "\n" + fTextoCon(2497, {std::to_string(omitidos.size() - kMaxLineas)});
    return texto;
}

}  // namespace

long fRegistrosDeClaseNudo(std::int16_t clase) {
    const bool sim = gModo == "Sim";
    switch (clase) {
        case 3: return sim ? gNumCentrales : -1;
        case 5: return gNumUsos;
        case 6: return gNumRetornos;
        case 7: return sim ? gNumAcuiferos : -1;
        case 8: return gNumAportaciones;
        default: return -1;
    }
}

long fFilaLeidaDeLinea(long i, std::string& ruta) {
    ruta = gArchivoDibujoLeido;
    if (i < 1 || i > gClaseLinea.ultimo() || i > gNroLineaEnClase.ultimo()) return 0;
    const std::int16_t clase = gClaseLinea[i], numero = gNroLineaEnClase[i];
    const auto& filas = gFilasLineasLeidas;
    const auto propia = static_cast<std::size_t>(i - 1);
    if (propia < filas.size() && filas[propia].clase == clase && filas[propia].numero == numero)
        return filas[propia].lineaArchivo;
    long hallada = 0;
    for (const auto& f : filas) {
        if (f.clase != clase || f.numero != numero) continue;
        if (hallada != 0) return 0;
        hallada = f.lineaArchivo;
    }
    return hallada;
}

void pSepararPorTabuladores(const std::string& fila, std::int16_t n, Arreglo<std::string>& campos) {
    campos.redim(n);
    std::size_t inicio = 0;
    for (long k = 1; k <= n; ++k) {
        if (inicio > fila.size()) break;
        // Assigned in place: a field keeps the room it had on the previous row.
        if (k == n) {
            campos[k].assign(fila, inicio);
            break;
        }
        auto tab = fila.find('\t', inicio);
        if (tab == std::string::npos) {
            campos[k].assign(fila, inicio);
            inicio = fila.size() + 1;
        } else {
            campos[k].assign(fila, inicio, tab - inicio);
            inicio = tab + 1;
        }
    }
}

bool fComprobarNumerosDibujo() {
    for (long i = 1; i <= gNumNudosDibujo; ++i) {
        if (gNroNudoEnClase[i] == 0) {
            pMensaje(fTextoCon(2498, {std::to_string(i), gEtiqNudoTexto[i]}),
                     Botones::Aceptar, Icono::Critico, fTexto(1350));
            return false;
        }
    }
    for (long i = 1; i <= gNumLineasDibujo; ++i) {
        if (gNroLineaEnClase[i] == 0) {
            pMensaje("La línea " + std::to_string(i) + " no puede ser tipo 0." + fTexto(2499),
                     Botones::Aceptar, Icono::Critico, fTexto(1350));
            return false;
        }
    }
    return true;
}

bool pAdicionaDatosTopologicos(ArchivoTexto& a) {
    if (!fComprobarNumerosDibujo()) return false;
    a.pLinea("");
    a.pLinea("Imágenes de fondo");
    a.pLinea(fEnt(gNumImagenes));
    for (long i = 1; i <= gNumImagenes; ++i) {
        std::vector<std::string> f{fEnt(i)};
        for (long p = 0; p <= 5; ++p) f.push_back(fReal(gImagenParam(i, p)));
        f.push_back(gImagenArchivo[i]);
        a.pLinea(fUnir(f));
    }
    a.pLinea(fUnir({fFormaFija(gTamSimbolo, 3), fEnt(gTamLetraDefecto), gFuenteDefecto, fReal(gGrosorLineasSimbolo),
                    fReal(gTamNroSimbolo)}));
    a.pLinea("");
    a.pLinea("Datos topológicos");
    a.pLinea(fEnt(gNumNudosDibujo) + "\t" + fEnt(gNumLineasDibujo));
    long k = 0;
    for (long i = 1; i <= gNumNudosDibujo; ++i) {
        std::string nombre = gEtiqNudoTexto[i];
        std::string tipo = "0", variante = "0";
        if (gClaseNudo[i] == 10) {
            ++k;
            const std::int16_t clase = gTipoNudoRed(0, k);
            if (clase != 2 && gNombresNudosModelo.ultimo() >= k) nombre = gNombresNudosModelo[k];
            if (gTipoNudoRed(1, k) == 4) gTipoNudoRed(1, k) = 0;
            tipo = fEnt(clase);
            variante = fEnt(gTipoNudoRed(1, k));
        }
        Fila f(a);
        f << fEnt(i) << fEnt(gClaseNudo[i]) << fEnt(gNroNudoEnClase[i]) << tipo << variante
          << fCoord(gCoordNudos(1, i)) << fCoord(gCoordNudos(2, i)) << nombre << fEnt(gEtiqNudoVisible[i] ? 1 : 0)
          << fDos(gEtiqNudoPos(1, i)) << fDos(gEtiqNudoPos(2, i)) << fTamano(gEtiqNudoTamano[i])
          << fFuente(gEtiqNudoFuente[i]) << fEnt(gEtiqNudoColor[i]) << fEnt(gEtiqNudoEstilo[i])
          << fEnt(gColorNudo[i]);
        f.pFin();
    }
    for (long i = 1; i <= gNumLineasDibujo; ++i) {
        std::int64_t numero = fNumeroDeLinea(i);
        if (gClaseLinea[i] == 10 && gModo == "Sim" && gTomaDeLinea.ultimo() >= i) numero = gTomaDeLinea[i];
        Fila f(a);
        f << fEnt(i) << fEnt(gClaseLinea[i]) << fEnt(numero) << fEnt(gMzInciLineasDibujo(1, i))
          << fEnt(gMzInciLineasDibujo(2, i));
        for (long p = 1; p <= 12; ++p) f << fCoord(gPuntosLineas(p, i));
        f << gEtiqLineaTexto[i] << fEnt(gEtiqLineaVisible[i] ? 1 : 0) << fDos(gEtiqLineaPos(1, i))
          << fDos(gEtiqLineaPos(2, i)) << fTamano(gEtiqLineaTamano[i]) << fFuente(gEtiqLineaFuente[i])
          << fEnt(gEtiqLineaColor[i]) << fEnt(gEtiqLineaEstilo[i]) << fEnt(gColorLinea[i]);
        f.pFin();
    }
    long visibles = 0;
    for (long i = 1; i <= gNumTextos; ++i)
        if (gTextoVisible[i]) ++visibles;
    a.pLinea("");
    a.pLinea("Cantidad de textos adicionales:");
    a.pLinea(fEnt(visibles));
    long t = 0;
    for (long i = 1; i <= gNumTextos; ++i) {
        if (!gTextoVisible[i]) continue;
        ++t;
        a.pLinea(fUnir({fEnt(t), gTextoTexto[i], fDos(gTextoPos(1, i)), fDos(gTextoPos(2, i)),
                        fTamano(gTextoTamano[i]), fFuente(gTextoFuente[i]), fEnt(gTextoColor[i]),
                        fEnt(gTextoEstilo[i])}));
    }
    a.pLinea("");
    a.pLinea("Colores por defecto de los elementos");
    for (long c = 1; c <= 10; ++c)
        a.pLinea(fUnir({fEnt(c), fEnt(gColoresNudos(1, c)), fEnt(gColoresNudos(2, c)), fEnt(gColoresNudos(3, c))}));
    for (long c = 1; c <= 12; ++c)
        a.pLinea(
            fUnir({fEnt(c), fEnt(gColoresLineas(1, c)), fEnt(gColoresLineas(2, c)), fEnt(gColoresLineas(3, c))}));
    a.pLinea("");
    a.pLinea("Opciones de pantalla");
    const EstadoPantalla& e = gEstadoPantalla;
    if (e.vigente) {
        gOpcionesPantalla[1] = fRanura(e.escalaIzquierda);
        gOpcionesPantalla[2] = fRanura(e.escalaArriba);
        gOpcionesPantalla[3] = fRanura(e.escalaAncho);
        gOpcionesPantalla[4] = fRanura(e.escalaAltoSinGrafico != 0 ? e.escalaAltoSinGrafico : e.escalaAlto);
        gOpcionesPantalla[9] = fRanura(e.altoVentana);
        gOpcionesPantalla[10] = fRanura(e.anchoVentana);
        gBarrasDesplazamiento = e.barrasVisibles ? -1 : 0;
    }
    gOpcionesPantalla[5] = gIdioma;
    gOpcionesPantalla[6] = gBarrasDesplazamiento ? 1 : 0;
    gOpcionesPantalla[7] = gTextosOcultos ? 1 : 0;
    gOpcionesPantalla[8] = gPreguntarAntesDeNudo ? 1 : 0;
    std::string zona;
    for (long s = 1; s <= 10; ++s) {
        const std::size_t columna = static_cast<std::size_t>(14 * (s - 1));
        if (zona.size() < columna)
            zona.append(columna - zona.size(), ' ');
        else if (s > 1 && zona.size() > columna)
            zona.append(14 - (zona.size() % 14), ' ');
        zona += fEnt(gOpcionesPantalla[s]);
    }
    a.pLinea(zona);
    return true;
}

bool pLeerDatosTopologicos(const FuenteLineas& siguiente, std::int32_t& contador, const std::string& ruta) {
    Lector l{siguiente, contador, ruta, {}};
    try {
        if (fLeerSeccion(l)) {
            if (!l.omitidos.empty()) pMensaje(fAvisoOmitidos(ruta, l.omitidos), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
            return true;
        }
    } catch (const CampoNoNumerico& e) {
        const std::string campo = fCita(e.campo);
        l.error = l.fProblema(contador, (e.fueraDeRango ? fTextoCon(2500, {campo})
                                         : e.fraccion   ? fEsperabaEntero(e.campo)
                                                        : fTextoCon(2501, {campo})) +
                                            " (" + l.fParte() + ")");
    }
    pMensaje(l.error, Botones::Aceptar, Icono::Critico, fTexto(1350));
    return false;
}

bool pLeerDatosTopologicos(const std::vector<std::string>& lineas, std::size_t& pos, std::int32_t& contador,
                           const std::string& ruta) {
    FuenteLineas f = [&](std::string& s) {
        if (pos >= lineas.size()) return false;
        s = lineas[pos++];
        return true;
    };
    return pLeerDatosTopologicos(f, contador, ruta);
}

}  // namespace velk
