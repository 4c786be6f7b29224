/*
 * Turns the shapes, index and attribute table of one shapefile into a single CapaLeida. A bounded
 * cursor walks each byte block, and the parsers built on it report a failure instead of reading
 * past the end. The shapes go first because the index parser stops at the number of entries they
 * produced; the table comes last, and the first failure ends the work. pLeerArchSHP loads the
 * three files of the case folder, runs the byte-level parser into gCapaLeida and turns its outcome
 * into messages.
 */
#include "core/exchange/leer_shp.h"

#include <cstring>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"

namespace velk {
namespace {

// A bounded cursor over the bytes of one file.
class Lector {
public:
    explicit Lector(std::string_view b) : b_(b) {}
    // Comparing with the remainder avoids the overflow that p_ + n could suffer. The subtraction
    // cannot wrap, because p_ advances only after this check and so stays at or below the size.
    bool fQuedan(std::size_t n) const { return n <= b_.size() - p_; }
    // For sizes computed from counts in the file: as doubles, products of 32-bit counts cannot
    // wrap to a small number and slip through the check.
    bool fQuedanMuchos(double n) const { return n <= static_cast<double>(b_.size() - p_); }
    bool fFin() const { return p_ >= b_.size(); }
    std::size_t fPos() const { return p_; }
    bool fSaltar(std::size_t n) {
        if (!fQuedan(n)) return false;
        p_ += n;
        return true;
    }
    // Most significant byte first: 00 00 27 0A gives 0x270A = 9994, the code fCabecera looks for.
    bool fBE(std::uint32_t& v) {
        if (!fQuedan(4)) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b_[p_ + i]);
        p_ += 4;
        return true;
    }
    // Least significant byte first, for fields of up to four bytes: 41 01 read with bytes = 2
    // gives 0x0141 = 321.
    bool fLE(std::uint32_t& v, int bytes = 4) {
        if (!fQuedan(static_cast<std::size_t>(bytes))) return false;
        v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b_[p_ + i]);
        p_ += static_cast<std::size_t>(bytes);
        return true;
    }
    // The bits are assembled by shifts, so the result does not depend on the machine's byte order,
    // then copied into the double without a pointer cast.
    bool fDoble(double& d) {
        if (!fQuedan(8)) return false;
        std::uint64_t v = 0;
        for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b_[p_ + i]);
        std::memcpy(&d, &v, sizeof d);
        p_ += 8;
        return true;
    }
    bool fPunto(PuntoSHP& p) { return fDoble(p.x) && fDoble(p.y); }
    bool fTexto(std::size_t n, std::string& s) {
        if (!fQuedan(n)) return false;
        s.assign(b_.substr(p_, n));
        p_ += n;
        return true;
    }

private:
    std::string_view b_;
    std::size_t p_ = 0;
};

// Consumes the 100-byte header that the shapes and the index share, leaving the cursor on the
// first record. The box is stored only once the whole header has been read; the index passes null
// because it has no use for it.
bool fCabecera(Lector& l, int& tipo, CajaSHP* caja) {
    std::uint32_t codigo = 0, largo = 0, version = 0, t = 0;
    if (!l.fBE(codigo) || codigo != 9994 || !l.fSaltar(20) || !l.fBE(largo) || !l.fLE(version) || !l.fLE(t))
        return false;
    tipo = static_cast<int>(t);
    CajaSHP c;
    if (!l.fDoble(c.xmin) || !l.fDoble(c.ymin) || !l.fDoble(c.xmax) || !l.fDoble(c.ymax) || !l.fSaltar(32))
        return false;
    if (caja) *caja = c;
    return true;
}

// The cursor advances by what each shape type contains; the length in the record header is only
// stored. Entries read before a failure stay in capa.
LecturaSHP fLeerPrincipal(std::string_view shp, CapaLeida& capa) {
    Lector l(shp);
    if (!fCabecera(l, capa.tipoForma, &capa.caja)) return LecturaSHP::Danado;
    if (capa.tipoForma != 1 && capa.tipoForma != 3 && capa.tipoForma != 8) return LecturaSHP::OtroTipo;
    while (!l.fFin()) {
        EntradaSHP e;
        std::uint32_t tipo = 0;
        if (!l.fBE(e.numero) || !l.fBE(e.largo)) return LecturaSHP::Danado;
        if (!l.fLE(tipo)) return LecturaSHP::Danado;
        e.tipo = static_cast<int>(tipo);
        if (tipo == 1) {
            PuntoSHP p;
            if (!l.fPunto(p)) return LecturaSHP::Danado;
            e.forma.puntos.push_back(p);
            capa.entradas.push_back(std::move(e));
        } else if (tipo == 3) {
            std::uint32_t partes = 0, puntos = 0;
            if (!l.fSaltar(32) || !l.fLE(partes) || !l.fLE(puntos)) return LecturaSHP::Danado;
            // Two parts and five points need 4 * 2 + 16 * 5 = 88 bytes. This check must precede
            // the loop, which ignores the result of fPunto. The part starts are skipped, so the
            // points of all parts form one sequence.
            if (!l.fQuedanMuchos(4.0 * partes + 16.0 * puntos) || !l.fSaltar(4 * std::size_t{partes}))
                return LecturaSHP::Danado;
            for (std::uint32_t i = 0; i < puntos; ++i) {
                PuntoSHP p;
                l.fPunto(p);
                e.forma.puntos.push_back(p);
            }
            capa.entradas.push_back(std::move(e));
        } else if (tipo == 8) {
            std::uint32_t puntos = 0;
            if (!l.fSaltar(32) || !l.fLE(puntos) || !l.fQuedanMuchos(16.0 * puntos)) return LecturaSHP::Danado;
            for (std::uint32_t i = 0; i < puntos; ++i) {
                EntradaSHP punto;
                // Each point of a multipoint becomes an entry of type 1, and only the first keeps
                // the record's number and length. Three points give three entries; zero points
                // give none.
                if (i == 0) punto = e;
                punto.tipo = 1;
                PuntoSHP p;
                l.fPunto(p);
                punto.forma.puntos.push_back(p);
                capa.entradas.push_back(std::move(punto));
            }
        } else if (tipo == 0) {
            // A null shape: an entry without points.
            capa.entradas.push_back(std::move(e));
        } else {
            return LecturaSHP::OtroTipo;
        }
    }
    return LecturaSHP::Bien;
}

bool fLeerIndice(std::string_view shx, CapaLeida& capa) {
    Lector l(shx);
    int tipo = 0;
    if (!fCabecera(l, tipo, nullptr)) return false;
    // Pairs beyond the number of entries are ignored. An index that ends cleanly sooner is
    // accepted, so indice may be shorter than entradas.
    while (!l.fFin() && capa.indice.size() < capa.entradas.size()) {
        std::uint32_t d = 0, n = 0;
        if (!l.fBE(d) || !l.fBE(n)) return false;
        capa.indice.emplace_back(d, n);
    }
    return true;
}

bool fLeerTabla(std::string_view dbf, CapaLeida& capa) {
    Lector l(dbf);
    std::uint32_t filas = 0, largoCabecera = 0, largoRegistro = 0;
    if (!l.fSaltar(4) || !l.fLE(filas) || !l.fLE(largoCabecera, 2) || !l.fLE(largoRegistro, 2) || !l.fSaltar(20))
        return false;
    // 32 fixed bytes plus the end byte; a smaller value would wrap the unsigned subtraction below.
    if (largoCabecera < 33) return false;
    // A header of 97 bytes gives (97 - 33) / 32 = 2 fields. Rounding down keeps the descriptors
    // inside the header, so the later skip to its end cannot go negative.
    const std::uint32_t nCampos = (largoCabecera - 33) / 32;
    // Starts at 1 for the deletion mark that precedes the fields of each row.
    std::uint32_t suma = 1;
    for (std::uint32_t i = 0; i < nCampos; ++i) {
        std::string nombre, tipo;
        std::uint32_t ancho = 0, decimales = 0;
        if (!l.fTexto(11, nombre) || !l.fTexto(1, tipo) || !l.fSaltar(4) || !l.fLE(ancho, 1) ||
            !l.fLE(decimales, 1) || !l.fSaltar(14))
            return false;
        if (ancho == 0) return false;
        nombre = nombre.substr(0, nombre.find('\0'));
        capa.campos.push_back({fDe1252(nombre), tipo[0], static_cast<int>(ancho), static_cast<int>(decimales)});
        suma += ancho;
    }
    // Past the descriptors: the header's end byte, then the records of the stored length.
    if (!l.fSaltar(largoCabecera - l.fPos())) return false;
    // Keeps largoRegistro - suma from wrapping: widths 10 and 5 give suma 16, and a record of 20
    // leaves 4 bytes to skip.
    if (largoRegistro < suma) return false;
    // Covers all rows at once, which lets the loop ignore the cursor's results and bounds the
    // reserve by the file's size.
    if (!l.fQuedanMuchos(static_cast<double>(filas) * largoRegistro)) return false;
    capa.valores.reserve(filas);
    for (std::uint32_t k = 0; k < filas; ++k) {
        std::vector<std::string> fila;
        // The deletion mark is not examined, so marked rows are kept too.
        l.fSaltar(1);
        for (const auto& c : capa.campos) {
            std::string v;
            l.fTexto(static_cast<std::size_t>(c.ancho), v);
            fila.push_back(std::move(v));
        }
        l.fSaltar(largoRegistro - suma);
        capa.valores.push_back(std::move(fila));
    }
    return true;
}

}  // namespace

// danado receives the extension of the failing file only when the answer is Danado; after any
// failure capa may be partly filled.
LecturaSHP fLeerSHPBytes(std::string_view shp, std::string_view shx, std::string_view dbf, CapaLeida& capa,
                         std::string& danado) {
    capa = CapaLeida{};
    const LecturaSHP r = fLeerPrincipal(shp, capa);
    if (r != LecturaSHP::Bien) {
        if (r == LecturaSHP::Danado) danado = "shp";
        return r;
    }
    if (!fLeerIndice(shx, capa)) {
        danado = "shx";
        return LecturaSHP::Danado;
    }
    if (!fLeerTabla(dbf, capa)) {
        danado = "dbf";
        return LecturaSHP::Danado;
    }
    return LecturaSHP::Bien;
}

bool pLeerArchSHP() {
    gCapaLeida = CapaLeida{};
    std::string bytes[3];
    const char* exts[3] = {".shp", ".shx", ".dbf"};
    for (int i = 0; i < 3; ++i) {
        const std::string ruta = gCarpetaCaso + "nudos" + exts[i];
        if (!fExisteArchivo(ruta)) {
            pMensaje(fTexto(1401) + "\n" + ruta, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
            return false;
        }
        if (!fLeerBytes(ruta, bytes[i])) {
            pMensaje(fTexto(1415) + ruta, Botones::Aceptar, Icono::Critico);
            return false;
        }
    }
    std::string danado;
    const LecturaSHP r = fLeerSHPBytes(bytes[0], bytes[1], bytes[2], gCapaLeida, danado);
    if (r == LecturaSHP::OtroTipo) {
        pMensaje("El tipo de shape no es punto ni polilínea, que son los permitidos en el programa.  Por lo tanto no "
                 "se hace nada",
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return false;
    }
    if (r == LecturaSHP::Danado) {
        // danado completes the file name, as in "nudos.dbf".
        pMensaje(fTexto(2643) + "\n" + gCarpetaCaso + "nudos." + danado, Botones::Aceptar,
                 Icono::Exclamacion, fTexto(1350));
        return false;
    }
    return true;
}

}  // namespace velk
