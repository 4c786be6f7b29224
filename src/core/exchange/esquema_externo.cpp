/*
 * Parses the binary scheme files and publishes the result in the imported-scheme tables and the
 * name lists. pLeerArchRE2 and pLeerArchRED load the file at the stored path and pass its bytes to
 * fLeerEsquemaZeZ. That function fills local tables and local copies of the name lists, and moves
 * them into the globals only once the last check has passed. pConvertirNombresRE2 works on the
 * globals, so it runs after that move. A refusal while parsing resets the imported tables and
 * leaves the name lists untouched.
 */
#include "core/exchange/esquema_externo.h"

#include <algorithm>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"

namespace velk {

// The references in the header are bound to the members of this one object, so its contents are
// replaced by assignment and the references stay valid.
TablasZeZ gTablasZeZ;

// The two scheme paths are members too, so a reset also empties them.
void pReiniciarTablasZeZ() { gTablasZeZ = TablasZeZ(); }

// The format matters because the codes overlap: type 7 is a node in RED but a line in RE2.
bool fEsNudoZeZ(FormatoZeZ formato, std::int16_t tipo) {
    if (formato == FormatoZeZ::RE2) return (tipo >= 1 && tipo <= 4) || (tipo >= 8 && tipo <= 10);
    return (tipo >= 1 && tipo <= 4) || tipo == 7;
}

bool fEsLineaZeZ(FormatoZeZ formato, std::int16_t tipo) {
    if (formato == FormatoZeZ::RE2) return (tipo >= 5 && tipo <= 7) || (tipo >= 11 && tipo <= 16);
    return tipo == 5 || tipo == 6;
}

// Control characters (a tab would split the fields of the case's own files) become spaces.
std::string fNombreZeZ(const std::string& campo) {
    std::string nombre = campo.substr(0, campo.find('\0'));
    // The cast keeps accented letters: where char is signed, bytes from 128 up would be negative
    // and count as control characters.
    for (char& ch : nombre)
        if (static_cast<unsigned char>(ch) < 32) ch = ' ';
    return fDe1252(nombre);
}

namespace {

// The buffer with bytes past its end read as 0.
class BufferZeZ {
public:
    // Holds only a view, so the bytes must outlive this object.
    explicit BufferZeZ(std::string_view b) : b_(b) {}
    std::uint8_t byte(long p) const {
        return p >= 0 && static_cast<std::size_t>(p) < b_.size() ? static_cast<std::uint8_t>(b_[static_cast<std::size_t>(p)])
                                                                 : 0;
    }
    std::int16_t i16(long p) const { return static_cast<std::int16_t>(byte(p) | (byte(p + 1) << 8)); }
    std::int32_t i32(long p) const {
        // Widened to unsigned before shifting, because a top byte of 128 or more would not fit a
        // signed int when shifted by 24.
        const std::uint32_t u = static_cast<std::uint32_t>(byte(p)) | (static_cast<std::uint32_t>(byte(p + 1)) << 8) |
                                (static_cast<std::uint32_t>(byte(p + 2)) << 16) |
                                (static_cast<std::uint32_t>(byte(p + 3)) << 24);
        return static_cast<std::int32_t>(u);
    }
    // The result has exactly n bytes, NULs included, so the parser can look at the first byte of a
    // name without checking its length.
    std::string texto(long p, long n) const {
        std::string t(static_cast<std::size_t>(n), '\0');
        for (long i = 0; i < n; ++i) t[static_cast<std::size_t>(i)] = static_cast<char>(byte(p + i));
        return t;
    }

private:
    std::string_view b_;
};

// Stricter than testing the first byte: a field that starts with NUL but has other bytes later is
// not empty here, though the parser treats it as unnamed.
bool fVacio(const std::string& campo) { return campo.find_first_not_of('\0') == std::string::npos; }

std::string fEnRegistro(long i) { return fTextoCon(2554, {std::to_string(i)}); }

}  // namespace

bool fLeerEsquemaZeZ(std::string_view bytes, FormatoZeZ formato, const std::string& ruta) {
    const bool re2 = formato == FormatoZeZ::RE2;
    const BufferZeZ b(bytes);
    TablasZeZ t;
    // The whole global object is replaced at the end, so the paths must be carried over or they
    // would be lost.
    t.gArchRE2 = gArchRE2;
    t.gArchRED = gArchRED;
    // What the reader writes beyond its own tables, applied only when all was read.
    Arreglo<std::string> nombresModelo = gNombresNudosModelo;
    std::int16_t finales = 0;
    struct NudoLlano {
        long n;
        std::string nombre;
    };
    std::vector<NudoLlano> llanos;

    auto fallar = [&](const std::string& detalle) {
        // The message comes before the reset: pLeerArchRE2 and pLeerArchRED pass the global path
        // itself as `ruta`, and the reset empties it.
        fMensaje(fMensajeEsquemaNoValido(ruta, detalle), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        pReiniciarTablasZeZ();
        return false;
    };

    // The upper limit is the largest 16-bit value, since record positions and counts are stored in
    // that width.
    const std::int32_t numElementos = b.i32(12);
    if (numElementos < 1 || numElementos > 32767)
        return fallar(fTextoCon(2555, {std::to_string(numElementos)}));
    const long largo = re2 ? kRegistroRE2 : kRegistroRED;
    t.gElementosZeZ.redim(numElementos);
    t.gColorElemZeZ.redim(numElementos);
    t.gRegConNombreZeZ.redim(numElementos);
    t.gNombreVisibleZeZ.redim(numElementos);
    t.gNudosZeZ.redim(numElementos);
    long c1 = 0, c2 = 0, racha = 0, leidos = 0;
    for (long i = 1; i <= numElementos; ++i) {
        // Record 1 starts at byte 68; record 2 at 138 in RE2 and at 134 in RED.
        const long p = kCabeceraZeZ + (i - 1) * largo;
        tElementoZeZ e;
        e.tipo = b.i16(p);
        if (e.tipo == 1) ++c1;
        if (e.tipo == 2) ++c2;
        e.x1 = b.i16(p + 2);
        e.y1 = b.i16(p + 4);
        e.x2 = b.i16(p + 6);
        e.y2 = b.i16(p + 8);
        e.verNombreNodo = b.i16(p + 10);
        e.nombre = b.texto(p + 12, kLargoNombreZeZ);
        ++leidos;
        const bool vacio = fVacio(e.nombre);
        // An unnamed RED record of type 6 does not count as blank; it ends the run instead.
        if (vacio && (re2 || e.tipo != 6))
            ++racha;
        else
            racha = 0;
        // A run of 100 blank records (10 in RED) ends the reading early. The record that completes
        // it is stored and counted in `leidos`, but without the fields read below.
        if (racha >= (re2 ? 100 : 10)) {
            t.gElementosZeZ[i] = e;
            break;
        }
        if (re2) {
            e.verNombreNudo = b.i16(p + 42);
            e.verNombreLinea = b.i16(p + 46);
            e.numero = b.i16(p + 48);
            e.etiquetaX = b.i16(p + 50);
            e.etiquetaY = b.i16(p + 52);
            // Eight 16-bit values fill the record to its end: 54 + 16 = 70 here, 50 + 16 = 66 in
            // RED.
            for (long k = 0; k < 8; ++k) e.puntos[static_cast<std::size_t>(k)] = b.i16(p + 54 + 2 * k);
        } else {
            e.numero = b.i16(p + 44);
            e.etiquetaX = b.i16(p + 46);
            e.etiquetaY = b.i16(p + 48);
            for (long k = 0; k < 8; ++k) e.puntos[static_cast<std::size_t>(k)] = b.i16(p + 50 + 2 * k);
        }
        t.gElementosZeZ[i] = e;
        // Type 11 in RE2 and type 6 in RED are listed even without a name.
        if (e.nombre[0] == '\0' && e.tipo != (re2 ? 11 : 6)) continue;
        const std::int16_t entrada = ++t.gCantConNombreZeZ;
        t.gRegConNombreZeZ[entrada] = static_cast<std::int16_t>(i);
        if (e.tipo == 1) {
            long n = e.numero;
            // The limit grows with the type 1 and type 2 records met so far: after three and two
            // of them it is 5 + 241 = 246 in RE2 and 5 + 13 = 18 in RED.
            const long cota = c1 + c2 + (re2 ? 241 : 13);
            if (nombresModelo.ultimo() < cota) nombresModelo.redimPreservar(cota);
            // Number 999 asks for the place after the highest name in use: if 41 is the last
            // filled, the node becomes 42. With `cota` itself filled, the result is cota + 1 and
            // the check below refuses it.
            if (re2 && n == 999) {
                for (long k = cota; k >= 1; --k)
                    if (!nombresModelo[k].empty()) {
                        n = k + 1;
                        t.gNroNudo999 = static_cast<std::int16_t>(k + 1);
                        fMensaje("nudo final= 999; atención !");
                        break;
                    }
            } else if (re2 ? n == 0 : n == gNumNudosModelo) {
                // Final nodes are numbered after the model's own in file order: with
                // gNumNudosModelo at 20, the first two become 21 and 22.
                ++finales;
                n = gNumNudosModelo + finales;
            }
            if (n < 0 || n > cota)
                return fallar(fEnRegistro(i) + fTextoCon(2556, {std::to_string(n)}));
            nombresModelo[n] = fNombreZeZ(e.nombre);
            llanos.push_back({n, nombresModelo[n]});
        }
        std::int16_t visible = 0;
        if (re2) {
            if (e.tipo == 1)
                visible = e.verNombreNudo == 1;
            else if (fEsNudoZeZ(formato, e.tipo))
                visible = e.verNombreNodo == 1;
            else if (fEsLineaZeZ(formato, e.tipo))
                visible = e.verNombreLinea == 1;
        } else if (e.tipo != 1 && fEsNudoZeZ(formato, e.tipo)) {
            visible = e.verNombreNodo == 1;
        }
        // In RED, plain nodes and lines keep 0 here; the other node types follow their flag.
        t.gNombreVisibleZeZ[entrada] = visible;
        if (fEsNudoZeZ(formato, e.tipo)) {
            tNudoZeZ& nz = t.gNudosZeZ[++t.gNumNudosZeZ];
            nz.registro = static_cast<std::int16_t>(i);
            nz.tipo = e.tipo;
            nz.numero = e.numero;
            // Summed in 32 bits: two 16-bit coordinates may not fit one.
            nz.x = (static_cast<std::int32_t>(e.x1) + e.x2) / 2.0;
            // Dividing by 2.0 keeps half units: 3 and 4 give 3.5.
            nz.y = (static_cast<std::int32_t>(e.y1) + e.y2) / 2.0;
        }
    }
    t.gCantElemZeZ = static_cast<std::int16_t>(leidos);
    const long colores = re2 ? kColoresRE2 : kColoresRED;
    // Colours sit at a fixed offset whatever the record count, and only those of the records read
    // are taken.
    for (long i = 1; i <= leidos; ++i) t.gColorElemZeZ[i] = b.i32(colores + 4 * (i - 1));

    // The plain-node names in model-node order.
    Arreglo<std::string> nombresNudos = gNombresNudos;
    long k = 0;
    for (long j = 1; j <= c1 + c2 + (re2 ? 0 : 6); ++j) {
        // Gaps in the numbering close up: nodes 2, 5 and 9 take places 1, 2 and 3. When two nodes
        // share a number, the first in the file gives the name.
        for (const NudoLlano& nl : llanos)
            if (nl.n == j) {
                ++k;
                if (nombresNudos.ultimo() < k) nombresNudos.redimPreservar(k);
                nombresNudos[k] = nl.nombre;
                break;
            }
    }

    // The element-name list, still as stored; the clean-up below makes it text.
    t.gNombresElemZeZ.redim(leidos);
    t.gClaseElemZeZ.redim(leidos);
    long m = 0;
    for (long i = 1; i <= leidos; ++i) {
        const tElementoZeZ& e = t.gElementosZeZ[i];
        // RED leaves its plain nodes out of this list, so places in it do not match record
        // positions.
        if (e.nombre[0] == '\0' || (!re2 && e.tipo == 1)) continue;
        ++m;
        t.gNombresElemZeZ[m] = e.nombre;
        t.gClaseElemZeZ[m] = e.tipo;
    }

    // Nothing below can refuse the file any more, so the globals change together from here.
    gTablasZeZ = std::move(t);
    gNombresNudosModelo = std::move(nombresModelo);
    gNombresNudos = std::move(nombresNudos);
    gNumNudosFinales = finales;
    if (!re2) gNumNudos = static_cast<std::int16_t>(c1);
    gModoMesesEco.redim(leidos);
    pConvertirNombresRE2();
    return true;
}

// Must run once per load. Afterwards the names are UTF-8, where á is the bytes C3 A1, and a second
// pass would take A1 (161) for a DOS letter. Within one pass no letter changes twice, since no
// value of kA occurs in kDe.
void pConvertirNombresRE2() {
    static constexpr unsigned char kDe[] = {160, 130, 161, 162, 163, 167};
    static constexpr unsigned char kA[] = {0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xBA};  // á é í ó ú º
    const long n = std::min<long>(gCantElemZeZ, gNombresElemZeZ.ultimo());
    for (long i = 1; i <= n; ++i) {
        std::string& s = gNombresElemZeZ[i];
        for (int f = 0; f < 6; ++f)
            for (std::size_t p = 0; p < s.size(); ++p) {
                if (static_cast<unsigned char>(s[p]) != kDe[f]) continue;
                if (p + 1 >= static_cast<std::size_t>(kLargoNombreZeZ)) break;  // the last byte of the field stays
                s[p] = static_cast<char>(kA[f]);
            }
        s = fDe1252(s.substr(0, s.find('\0')));
    }
}

namespace {

// A file that cannot be read leaves the tables as they were, unlike one refused by the parser.
bool fLeerArchivo(const std::string& ruta, FormatoZeZ formato) {
    std::string bytes;
    if (ruta.empty() || !fExisteArchivo(ruta) || !fLeerBytes(ruta, bytes)) {
        fMensaje(fTexto(1557) + ruta, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    return fLeerEsquemaZeZ(bytes, formato, ruta);
}

}  // namespace

std::string fMensajeEsquemaNoValido(const std::string& ruta, const std::string& detalle) {
    return fTextoCon(2557, {ruta, detalle});
}

// Reads the paths from the globals, so call it before any reset of the tables. An empty path is
// replaced by text 2559.
std::string fMensajeEsquemaYDatos(FormatoZeZ formato, const std::string& mensaje) {
    const std::string& esquema = formato == FormatoZeZ::RE2 ? gArchRE2 : gArchRED;
    const std::string datos = gArchFisico.empty() ? fTexto(2559) : gArchFisico;
    return fTextoCon(2558, {esquema.empty() ? fTexto(2559) : esquema, datos}) + "\n" + mensaje;
}

bool pLeerArchRE2() { return fLeerArchivo(gArchRE2, FormatoZeZ::RE2); }
bool pLeerArchRED() { return fLeerArchivo(gArchRED, FormatoZeZ::RED); }

}  // namespace velk
