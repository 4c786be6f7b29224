#pragma once
// What the parts of the chart EPS writer share among themselves.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/base/formato.h"
#include "core/eps/grafico_eps.h"

namespace velk::eps_grafico {

// While a chart is written to a file, the text goes out in parts of about this size
// (tests make it small).
extern std::size_t gTrozoEps;
// Hands the text built so far to the file being written, if it is this text.
void pVolcarEps(std::string& archivo);

inline void pLinea(std::string& archivo, std::string_view linea) {
    archivo += linea;
    archivo += "\r\n";
    if (archivo.size() >= gTrozoEps) pVolcarEps(archivo);
}

// The number masks of the coordinates: one decimal, and one or two.
extern const MascaraNumerica gMascaraUnDecimal;   // "####.0"
extern const MascaraNumerica gMascaraDosDecimales;  // "####.0#"

// A number written through a mask, to be put in the text more than once. The same
// value through the same mask again is not written again.
struct NumeroEps {
    char texto[400];
    std::size_t largo = 0;
    const MascaraNumerica* mascara = nullptr;
    double valor = 0;
    void pEscribir(const MascaraNumerica& m, double v) {
        // NaN never equals itself, and -0 and 0 have the same text.
        if (&m == mascara && v == valor) return;
        // Room for the longest text and the copy's overreach (see Renglones).
        assert(m.fLargoMaximo() + 16 <= sizeof texto);
        largo = static_cast<std::size_t>(m.fEscribir(texto, v) - texto);
        mascara = &m;
        valor = v;
    }
};

// Lines built in place, a group of fixed texts and numbers at a time (one room check
// for the group), added to the file in blocks (a full part handed on, as pLinea
// does). pCerrar adds what is left; nothing else may write to the file in between.
class Renglones {
public:
    explicit Renglones(std::string& archivo) : archivo_(archivo) {}
    Renglones(const Renglones&) = delete;
    Renglones& operator=(const Renglones&) = delete;
    ~Renglones() { assert(o_ == buffer_); }

    template <class... Piezas>
    void pPoner(const Piezas&... piezas) {
        const std::size_t largo = (fLargo(piezas) + ...) + 16;
        if (largo > static_cast<std::size_t>(fin_ - o_)) {
            pVaciar();
            if (largo > sizeof buffer_) {
                // Longer than the whole buffer: straight to the file.
                (pAgregar(piezas), ...);
                if (archivo_.size() >= gTrozoEps) pVolcarEps(archivo_);
                return;
            }
        }
        // Through a local pointer: the member would be stored and loaded again
        // around every copy (a character store may alias it).
        char* o = o_;
        ((o = fCopiar(o, piezas)), ...);
        o_ = o;
    }
    void pCerrar() { pVaciar(); }

private:
    template <std::size_t N>
    static constexpr std::size_t fLargo(const char (&)[N]) {
        return N - 1;
    }
    static std::size_t fLargo(const NumeroEps& n) { return n.largo; }
    static std::size_t fLargo(std::string_view t) { return t.size(); }
    template <std::size_t N>
    static char* fCopiar(char* o, const char (&t)[N]) {
        std::memcpy(o, t, N - 1);
        return o + (N - 1);
    }
    static char* fCopiar(char* o, const NumeroEps& n) {
        // A short number is copied 16 bytes at a time: both buffers have the room.
        const std::size_t largo = n.largo;
        if (largo <= 16) std::memcpy(o, n.texto, 16);
        else std::memcpy(o, n.texto, largo);
        return o + largo;
    }
    static char* fCopiar(char* o, std::string_view t) {
        std::memcpy(o, t.data(), t.size());
        return o + t.size();
    }
    template <std::size_t N>
    void pAgregar(const char (&t)[N]) {
        archivo_.append(t, N - 1);
    }
    void pAgregar(const NumeroEps& n) { archivo_.append(n.texto, n.largo); }
    void pAgregar(std::string_view t) { archivo_.append(t); }
    void pVaciar() {
        archivo_.append(buffer_, o_);
        o_ = buffer_;
        if (archivo_.size() >= gTrozoEps) pVolcarEps(archivo_);
    }

    std::string& archivo_;
    char buffer_[2048];
    char* o_ = buffer_;
    char* const fin_ = buffer_ + sizeof buffer_;
};

// A data value to written units as fX or fY turn it (the same operations, to the
// bit), with the axis and page taken once: for the loops over every step.
struct EscalaEps {
    double ejeMin, factorEje, areaMin, extMin, factorExt, pagMin, escala;
    double operator()(double v) const {
        const double enArea = (v - ejeMin) * factorEje + areaMin;
        return ((enArea - extMin) * factorExt + pagMin) / escala;
    }
};
EscalaEps fEscalaX();
EscalaEps fEscalaY();

// Chart units to written units.
double fEscritoX(double x);
double fEscritoY(double y);
// A data value to written units, through the axis and the plot area.
double fX(double v);
double fY(double v);
// Notes a written point as drawn, for the box.
inline void pContarDibujado(double x, double y) {
    auto& d = gEPSgraDibujado;
    d.xmin = std::min(d.xmin, x);
    d.xmax = std::max(d.xmax, x);
    d.ymin = std::min(d.ymin, y);
    d.ymax = std::max(d.ymax, y);
}

// A 16-bit value from a wider one, kept within range.
std::int16_t fEntero16(double v);

}  // namespace velk::eps_grafico
