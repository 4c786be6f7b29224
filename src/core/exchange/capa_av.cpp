/*
 * Turns a layer held in memory into a shapefile: the shapes (.shp), their index (.shx) and the
 * attribute table (.dbf). Each file is built whole as a byte string, then fEscribirCapaAV writes
 * the three as one set and reports a failure in a message. They match by record order, so the n-th
 * shape, index entry and row belong together. The lengths in both shape files come from
 * fPalabrasRegistro, which must agree with the bytes fBytesSHP really appends.
 */
#include "core/exchange/capa_av.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"

namespace velk {
namespace {

// The format mixes byte orders: lengths, offsets and record numbers go high byte first, while
// shape types, counts and coordinates go low byte first.
void pEnteroBE(std::string& s, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void pEnteroLE(std::string& s, std::uint32_t v, int bytes = 4) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void pDoble(std::string& s, double d) {
    std::uint64_t v = 0;
    static_assert(sizeof v == sizeof d);
    std::memcpy(&v, &d, sizeof v);
    for (int i = 0; i < 8; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Content length of one record in 16-bit words.
std::uint32_t fPalabrasRegistro(const CapaAV& capa, const RegistroSHP& r) {
    // A point is 4 bytes of type and two 8-byte coordinates. A line is 44 bytes of type, box and
    // counts, 4 of part index and 16 a point: two points give 80 bytes, 40 words.
    if (capa.tipoForma == kFormaPunto) return 10;
    return static_cast<std::uint32_t>((44 + 4 + 16 * r.puntos.size()) / 2);
}

std::uint32_t fPalabrasPrincipal(const CapaAV& capa) {
    // The 100-byte file header in words. The 4 added per record are its own 8-byte header, which
    // the record's content length leaves out.
    std::uint32_t palabras = 50;
    for (const auto& r : capa.registros) palabras += 4 + fPalabrasRegistro(capa, r);
    return palabras;
}

// Both shape files open with this header and differ only in `palabras`, the length of the whole
// file, header included.
void pCabecera(std::string& s, const CapaAV& capa, std::uint32_t palabras) {
    pEnteroBE(s, 9994);
    for (int i = 0; i < 5; ++i) pEnteroBE(s, 0);
    pEnteroBE(s, palabras);
    pEnteroLE(s, 1000);
    pEnteroLE(s, static_cast<std::uint32_t>(capa.tipoForma));
    const CajaSHP caja = fCajaSHP(capa.registros);
    for (double d : {caja.xmin, caja.ymin, caja.xmax, caja.ymax, 0.0, 0.0, 0.0, 0.0}) pDoble(s, d);
}

// `texto` in Windows-1252, cut to `ancho` bytes.
std::string fCortado1252(const std::string& texto, std::size_t ancho) {
    // Converted before the cut, so `ancho` counts bytes as stored and no accented letter is split.
    std::string bytes = fA1252(texto);
    if (bytes.size() > ancho) bytes.resize(ancho);
    return bytes;
}

std::string fNumero(double v, int decimales) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimales, v);
    std::string s = buf;
    // Rounding can leave a signed zero: -0.0004 with 3 decimals prints "-0.000" and becomes
    // "0.000".
    if (s == "-0" || (s.rfind("-0.", 0) == 0 && s.find_first_not_of("-0.") == std::string::npos)) s.erase(0, 1);
    return s;
}

}  // namespace

CajaSHP fCajaSHP(const std::vector<RegistroSHP>& registros) {
    CajaSHP c;
    bool primero = true;
    for (const auto& r : registros)
        for (const auto& p : r.puntos) {
            // The first point sets the box, as starting from the default values would stretch it
            // to them. Without points the default box is returned.
            if (primero) {
                c = {p.x, p.y, p.x, p.y};
                primero = false;
            }
            c.xmin = std::min(c.xmin, p.x);
            c.ymin = std::min(c.ymin, p.y);
            c.xmax = std::max(c.xmax, p.x);
            c.ymax = std::max(c.ymax, p.y);
        }
    return c;
}

std::string fBytesSHP(const CapaAV& capa) {
    std::string s;
    pCabecera(s, capa, fPalabrasPrincipal(capa));
    std::uint32_t k = 0;
    for (const auto& r : capa.registros) {
        pEnteroBE(s, ++k);
        pEnteroBE(s, fPalabrasRegistro(capa, r));
        pEnteroLE(s, static_cast<std::uint32_t>(capa.tipoForma));
        if (capa.tipoForma == kFormaPunto) {
            // A record without a point is still written, to keep the later ones in step with the
            // index and the attribute rows.
            const PuntoSHP p = r.puntos.empty() ? PuntoSHP{} : r.puntos.front();
            pDoble(s, p.x);
            pDoble(s, p.y);
            continue;
        }
        const CajaSHP caja = fCajaSHP({r});
        for (double d : {caja.xmin, caja.ymin, caja.xmax, caja.ymax}) pDoble(s, d);
        pEnteroLE(s, 1);
        pEnteroLE(s, static_cast<std::uint32_t>(r.puntos.size()));
        pEnteroLE(s, 0);
        for (const auto& p : r.puntos) {
            pDoble(s, p.x);
            pDoble(s, p.y);
        }
    }
    return s;
}

std::string fBytesSHX(const CapaAV& capa) {
    std::string s;
    pCabecera(s, capa, static_cast<std::uint32_t>(50 + 4 * capa.registros.size()));
    // Offsets count words from the start of the .shp. With two-point lines the first record is at
    // 50 and the second at 50 + 4 + 40 = 94.
    std::uint32_t desplazamiento = 50;
    for (const auto& r : capa.registros) {
        const std::uint32_t palabras = fPalabrasRegistro(capa, r);
        pEnteroBE(s, desplazamiento);
        pEnteroBE(s, palabras);
        desplazamiento += 4 + palabras;
    }
    return s;
}

// Names must differ after the cut to ten bytes. A taken one gets the first free number from 2 up,
// its root shortened to make room: a second "% f. P.H. " becomes "% f. P.H.2".
std::vector<std::string> fNombresCampoBDF(const std::vector<CampoBDF>& campos) {
    std::vector<std::string> nombres;
    for (const auto& c : campos) {
        std::string nombre = fCortado1252(c.nombre, 10);
        if (std::find(nombres.begin(), nombres.end(), nombre) != nombres.end()) {
            const std::string raiz = nombre.substr(0, std::min<std::size_t>(nombre.size(), 9));
            for (int n = 2;; ++n) {
                const std::string sufijo = std::to_string(n);
                std::string otro = raiz.substr(0, std::min(raiz.size(), 10 - sufijo.size())) + sufijo;
                if (std::find(nombres.begin(), nombres.end(), otro) == nombres.end()) {
                    nombre = std::move(otro);
                    break;
                }
            }
        }
        nombres.push_back(std::move(nombre));
    }
    return nombres;
}

// Returns exactly `ancho` bytes, which keeps the fixed-width rows aligned. `desborde` is set but
// not cleared here, so the caller starts it at false. A value of no usable kind gives zero in a
// numeric field and blanks in a 'C' field.
std::string fValorBDF(const ValorBDF& valor, const CampoBDF& campo, bool& desborde) {
    const auto ancho = static_cast<std::size_t>(std::max(campo.ancho, 0));
    std::string s;
    if (campo.tipo == 'C') {
        if (const auto* t = std::get_if<std::string>(&valor)) s = fCortado1252(*t, ancho);
    } else {
        double v = 0.0;
        if (const auto* e = std::get_if<std::int64_t>(&valor)) v = static_cast<double>(*e);
        else if (const auto* d = std::get_if<double>(&valor)) v = *d;
        else if (const auto* t = std::get_if<std::string>(&valor)) v = std::atof(t->c_str());
        bool cabe = false;
        // Decimals are given up one by one before the value is: 12345.678 in width 8 needs 9
        // characters with 3 decimals, so it is written 12345.68. Only a number too wide without
        // decimals, or one that is not finite, becomes asterisks.
        if (std::isfinite(v))
            for (int dec = std::max(campo.decimales, 0); dec >= 0 && !cabe; --dec) {
                s = fNumero(v, dec);
                cabe = s.size() <= ancho;
            }
        if (!cabe) {
            s.assign(ancho, '*');
            desborde = true;
        }
    }
    s.resize(ancho, ' ');
    return s;
}

std::string fBytesBDF(const CapaAV& capa, std::vector<DesbordeBDF>* desbordes) {
    const auto nCampos = static_cast<std::uint32_t>(capa.campos.size());
    // Starts at 1 for the deletion flag, the blank written ahead of each row.
    std::uint32_t largoRegistro = 1;
    for (const auto& c : capa.campos) largoRegistro += static_cast<std::uint32_t>(c.ancho);
    std::string s;
    s.push_back(3);
    s.push_back(105);
    s.push_back(3);
    s.push_back(5);
    pEnteroLE(s, static_cast<std::uint32_t>(capa.registros.size()));
    // A 32-byte header, 32 bytes a field and the closing 0x0D: 92 fields give 2977.
    pEnteroLE(s, 32 * nCampos + 33, 2);
    pEnteroLE(s, largoRegistro, 2);
    s.append(17, '\0');
    s.push_back(87);
    s.append(2, '\0');
    const auto nombres = fNombresCampoBDF(capa.campos);
    for (std::size_t i = 0; i < capa.campos.size(); ++i) {
        std::string nombre = nombres[i];
        nombre.resize(11, '\0');
        s += nombre;
        s.push_back(capa.campos[i].tipo);
        s.append(4, '\0');
        s.push_back(static_cast<char>(capa.campos[i].ancho));
        s.push_back(static_cast<char>(capa.campos[i].decimales));
        s.append(14, '\0');
    }
    s.push_back(0x0D);
    static const std::vector<ValorBDF> kVacia;
    for (std::size_t k = 0; k < capa.registros.size(); ++k) {
        // The shapes decide the number of rows, so the table stays in step with the .shp: missing
        // rows are filled with blanks and zeros, surplus ones left out.
        const auto& fila = k < capa.atributos.size() ? capa.atributos[k] : kVacia;
        s.push_back(' ');
        for (std::size_t i = 0; i < capa.campos.size(); ++i) {
            bool desborde = false;
            s += fValorBDF(i < fila.size() ? fila[i] : ValorBDF{}, capa.campos[i], desborde);
            if (desborde && desbordes) desbordes->push_back({capa.campos[i].nombre, static_cast<long>(k + 1)});
        }
    }
    s.push_back(0x1A);
    return s;
}

bool fEscribirCapaAV(const CapaAV& capa, const std::string& carpeta, std::vector<DesbordeBDF>* desbordes) {
    std::error_code ec;
    // `ec` keeps a failure from throwing; the directory test that follows decides whether to go
    // on.
    std::filesystem::create_directories(carpeta, ec);
    if (!std::filesystem::is_directory(carpeta)) {
        pMensaje(fTexto(1415) + carpeta, Botones::Aceptar, Icono::Critico);
        return false;
    }
    const std::filesystem::path base = std::filesystem::path(carpeta) / capa.nombre;
    // Gathered apart, so that the caller's list grows only when the whole layer was saved.
    std::vector<DesbordeBDF> propios;
    const std::string bdf = fBytesBDF(capa, &propios);
    GuardadoConjunto guardado;
    std::string fallido;
    for (const auto& [ext, bytes] : {std::pair<const char*, std::string>{".shp", fBytesSHP(capa)},
                                     {".shx", fBytesSHX(capa)},
                                     {".dbf", bdf}}) {
        // The extension is appended, not replaced, so a dot in the layer's name survives.
        const auto ruta = base.string() + ext;
        if (!fEscribirBytes(ruta, bytes)) {
            fallido = fArchivoNoEscrito(ruta);
            break;
        }
    }
    // The set is confirmed only once all three writes have succeeded; a failed write skips this
    // and goes to the same message.
    if (fallido.empty() && !guardado.fConfirmar()) fallido = guardado.fDetalle();
    if (!fallido.empty()) {
        pMensaje(fTexto(1415) + fallido, Botones::Aceptar, Icono::Critico);
        return false;
    }
    if (desbordes) desbordes->insert(desbordes->end(), propios.begin(), propios.end());
    return true;
}

}  // namespace velk
