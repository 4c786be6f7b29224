#pragma once
// Writes outside schemes ("*.re2", "*.red") byte by byte from their layout, for the
// tests, the benchmarks and the fuzz seeds: a 68-byte header with the record count
// at offset 12, the records from offset 68 (70 or 66 bytes) and the colour block.
// Not part of the program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/codificacion.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/tablas.h"
#include "core/exchange/esquema_externo.h"

namespace velk::prueba {

struct RegistroZeZ {
    std::int16_t tipo = 0;
    std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int16_t verNombreNodo = 0;
    std::string nombre;  // bytes as stored (Windows-1252 / DOS codes), at most 30
    std::int16_t verNombreNudo = 0;
    std::int16_t verNombreLinea = 0;
    std::int16_t numero = 0;
    std::int16_t etiquetaX = 0, etiquetaY = 0;
    std::int16_t puntos[8] = {};
    std::int32_t color = 0;
};

inline void pPonerI16(std::string& b, std::size_t p, std::int16_t v) {
    if (b.size() < p + 2) b.resize(p + 2, '\0');
    const auto u = static_cast<std::uint16_t>(v);
    b[p] = static_cast<char>(u & 0xFF);
    b[p + 1] = static_cast<char>(u >> 8);
}

inline void pPonerI32(std::string& b, std::size_t p, std::int32_t v) {
    if (b.size() < p + 4) b.resize(p + 4, '\0');
    const auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k) b[p + static_cast<std::size_t>(k)] = static_cast<char>((u >> (8 * k)) & 0xFF);
}

// The file: `cuenta` is the record count of the header (by default the number of
// records); the colour block is written when a record has a colour other than 0.
inline std::string fBytesZeZ(FormatoZeZ formato, const std::vector<RegistroZeZ>& registros,
                             std::optional<long> cuenta = std::nullopt) {
    const bool re2 = formato == FormatoZeZ::RE2;
    const std::size_t largo = re2 ? kRegistroRE2 : kRegistroRED;
    std::string b(static_cast<std::size_t>(kCabeceraZeZ) + largo * registros.size(), '\0');
    b.replace(0, 4, "ZeZ1");
    pPonerI32(b, 12, static_cast<std::int32_t>(cuenta.value_or(static_cast<long>(registros.size()))));
    bool hayColores = false;
    for (std::size_t i = 0; i < registros.size(); ++i) {
        const RegistroZeZ& r = registros[i];
        const std::size_t p = static_cast<std::size_t>(kCabeceraZeZ) + i * largo;
        pPonerI16(b, p, r.tipo);
        pPonerI16(b, p + 2, r.x1);
        pPonerI16(b, p + 4, r.y1);
        pPonerI16(b, p + 6, r.x2);
        pPonerI16(b, p + 8, r.y2);
        pPonerI16(b, p + 10, r.verNombreNodo);
        for (std::size_t k = 0; k < r.nombre.size() && k < 30; ++k) b[p + 12 + k] = r.nombre[k];
        const std::size_t resto = re2 ? 48 : 44;
        if (re2) {
            pPonerI16(b, p + 42, r.verNombreNudo);
            pPonerI16(b, p + 46, r.verNombreLinea);
        }
        pPonerI16(b, p + resto, r.numero);
        pPonerI16(b, p + resto + 2, r.etiquetaX);
        pPonerI16(b, p + resto + 4, r.etiquetaY);
        for (std::size_t k = 0; k < 8; ++k) pPonerI16(b, p + resto + 6 + 2 * k, r.puntos[k]);
        hayColores = hayColores || r.color != 0;
    }
    if (hayColores) {
        const std::size_t base = static_cast<std::size_t>(re2 ? kColoresRE2 : kColoresRED);
        for (std::size_t i = 0; i < registros.size(); ++i) pPonerI32(b, base + 4 * i, registros[i].color);
    }
    return b;
}

// A node record with its box of 20 file units around (x, y) and its label below.
inline RegistroZeZ fNudoZeZ(std::int16_t tipo, std::int16_t numero, std::int16_t x, std::int16_t y,
                            const std::string& nombre, bool visible = true) {
    RegistroZeZ r;
    r.tipo = tipo;
    r.numero = numero;
    r.x1 = static_cast<std::int16_t>(x - 10);
    r.x2 = static_cast<std::int16_t>(x + 10);
    r.y1 = static_cast<std::int16_t>(y - 10);
    r.y2 = static_cast<std::int16_t>(y + 10);
    r.nombre = nombre;
    r.verNombreNodo = r.verNombreNudo = visible ? 1 : 0;
    r.etiquetaX = static_cast<std::int16_t>(x + 15);
    r.etiquetaY = static_cast<std::int16_t>(y + 25);
    return r;
}

// A line record; `desde` and `hasta` are the zero-based positions of the records
// of its ends (connections only).
inline RegistroZeZ fLineaZeZ(std::int16_t tipo, std::int16_t numero, const std::string& nombre,
                             std::int16_t desde = 0, std::int16_t hasta = 0, bool visible = true) {
    RegistroZeZ r;
    r.tipo = tipo;
    r.numero = numero;
    r.x1 = desde;
    r.y1 = hasta;
    r.nombre = nombre;
    r.verNombreLinea = visible ? 1 : 0;
    return r;
}

// The records of the drawing of the open case, as the outside suite would have
// drawn it: nodes first (the network nodes numbered by model node, final nodes 0
// in "*.re2" and the last model node in "*.red"), then the lines.
inline std::vector<RegistroZeZ> fRegistrosDelDibujo(FormatoZeZ formato) {
    const bool re2 = formato == FormatoZeZ::RE2;
    std::vector<RegistroZeZ> r;
    auto fx = [](double x) { return static_cast<std::int16_t>(x * 5.0 + (x >= 0 ? 0.5 : -0.5)); };
    auto fy = [](double y) {
        const double v = (y - 300.0) * 5.0;
        return static_cast<std::int16_t>(v + (v >= 0 ? 0.5 : -0.5));
    };
    std::vector<std::int16_t> registroDeNudo(static_cast<std::size_t>(gNumNudosDibujo) + 1, 0);
    for (long d = 1; d <= gNumNudosDibujo; ++d) {
        std::int16_t tipo = 0, numero = gNroNudoEnClase[d];
        switch (gClaseNudo[d]) {
        case 10: {
            const std::int16_t clase = gTipoNudoRed(0, gNroNudoEnClase[d]);
            tipo = clase == 2 ? 2 : 1;
            if (clase == 4) numero = re2 ? 0 : gNumNudosModelo;
            break;
        }
        case 8: tipo = 3; break;
        case 5: tipo = 4; break;
        case 7: tipo = re2 ? 8 : 0; break;
        case 3: tipo = re2 ? 9 : 0; break;
        case 6: tipo = re2 ? 10 : 7; break;
        default: break;
        }
        if (tipo == 0) continue;
        RegistroZeZ n = fNudoZeZ(tipo, numero, fx(gCoordNudos(1, d)), fy(gCoordNudos(2, d)), fA1252(gEtiqNudoTexto[d]),
                                 gEtiqNudoVisible[d] != 0);
        n.etiquetaX = fx(gEtiqNudoPos(1, d));
        n.etiquetaY = fy(gEtiqNudoPos(2, d));
        if (tipo == 4) n.color = gColorNudo[d] < 0 ? 0 : gColorNudo[d];
        registroDeNudo[static_cast<std::size_t>(d)] = static_cast<std::int16_t>(r.size());
        r.push_back(n);
    }
    for (long d = 1; d <= gNumLineasDibujo; ++d) {
        const std::int16_t desde = gMzInciLineasDibujo(1, d), hasta = gMzInciLineasDibujo(2, d);
        const std::int16_t rd = desde > 0 ? registroDeNudo[static_cast<std::size_t>(desde)] : 0;
        const std::int16_t rh = hasta > 0 ? registroDeNudo[static_cast<std::size_t>(hasta)] : 0;
        std::int16_t tipo = 0;
        if (re2) {
            const std::int16_t tipos[] = {0, 5, 6, 7, 15, 16, 11, 12, 13, 11, 14, 11, 11};
            if (gClaseLinea[d] >= 1 && gClaseLinea[d] <= 12) tipo = tipos[gClaseLinea[d]];
        } else {
            if (gClaseLinea[d] == 1) tipo = 5;
            if (gClaseLinea[d] == 6 || gClaseLinea[d] == 9 || gClaseLinea[d] == 10) tipo = 6;
        }
        if (tipo == 0) continue;
        RegistroZeZ l = fLineaZeZ(tipo, gNroLineaEnClase[d], fA1252(gEtiqLineaTexto[d]), 0, 0, gEtiqLineaVisible[d] != 0);
        if (tipo == 11 || (!re2 && tipo == 6)) {
            l.x1 = rd;
            l.y1 = rh;
        }
        for (int k = 0; k < 4; ++k) {
            l.puntos[2 * k] = fx(gPuntosLineas(3 + 2 * k, d));
            l.puntos[2 * k + 1] = fy(gPuntosLineas(4 + 2 * k, d));
        }
        l.etiquetaX = fx(gEtiqLineaPos(1, d));
        l.etiquetaY = fy(gEtiqLineaPos(2, d));
        l.color = gColorLinea[d] < 0 ? 0 : gColorLinea[d];
        r.push_back(l);
    }
    return r;
}

}  // namespace velk::prueba
