#include "core/runs/resumen.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/campo_entero.h"
#include "core/base/codificacion.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"

namespace velk {

namespace {

// A refusal: what was wrong on the line being read.
struct Falla {
    std::string que;
};

std::u32string fU32(std::string_view s) {
    std::u32string r;
    std::size_t i = 0;
    while (i < s.size()) r.push_back(fLeerUtf8(s, i));
    return r;
}

std::string fU8(std::u32string_view s) {
    std::string r;
    for (char32_t c : s) pAgregarUtf8(r, c);
    return r;
}

std::u32string fMayusculas(std::u32string s) {
    for (auto& c : s)
        if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
    return s;
}

bool fBlanco(char32_t c) { return c == U' ' || c == U'\t'; }

// An indicator line. Its labels are looked for in its first 180 characters (blanks
// filled in); the number of a label is the whole text that stands next to it.
struct Buffer {
    std::u32string s;         // the 180 characters
    std::u32string completo;  // the whole line
    explicit Buffer(const std::string& linea) : s(fU32(linea)), completo(s) { s.resize(180, U' '); }
    // Position (from 1) of the first occurrence of `clave` at or after `desde`; 0 none.
    long fPos(std::u32string_view clave, long desde = 1) const {
        if (desde < 1) desde = 1;
        auto p = s.find(clave, static_cast<std::size_t>(desde - 1));
        return p == std::u32string::npos ? 0 : static_cast<long>(p) + 1;
    }
    long fPosMayus(std::u32string_view clave) const {
        auto p = fMayusculas(s).find(fMayusculas(std::u32string(clave)));
        return p == std::u32string::npos ? 0 : static_cast<long>(p) + 1;
    }
    // Characters p..p+n-1 (only those inside the buffer; a start before 1 fails).
    std::u32string fTrozo(long p, long n) const {
        if (p < 1) throw Falla{fTexto(2606)};
        if (p > 180) return {};
        return s.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(n));
    }
    long fLargo() const {
        auto f = completo.find_last_not_of(U" \t");
        return f == std::u32string::npos ? 0 : static_cast<long>(f) + 1;
    }
    // The text after position `desde` (from 1): blanks passed over, up to the next
    // blank, end of line or `fin`; `tras` is the position after it.
    std::u32string fTextoTras(long desde, char32_t fin = U' ', long* tras = nullptr) const {
        std::size_t i = static_cast<std::size_t>(std::max<long>(desde, 1) - 1);
        while (i < completo.size() && fBlanco(completo[i])) ++i;
        std::size_t f = i;
        while (f < completo.size() && !fBlanco(completo[f]) && completo[f] != fin) ++f;
        if (tras) *tras = static_cast<long>(std::max(f, i)) + 1;
        return completo.substr(std::min(i, completo.size()), f - std::min(i, completo.size()));
    }
    // The text that ends before position `hasta` (from 1): blanks passed over
    // backwards, back to the previous blank, "(" or the start of the line; `desde`
    // is its first position.
    std::u32string fTextoAntes(long hasta, long* desde = nullptr) const {
        long f = std::min<long>(hasta - 1, static_cast<long>(completo.size()));
        while (f > 0 && fBlanco(completo[static_cast<std::size_t>(f - 1)])) --f;
        long i = f;
        while (i > 0 && !fBlanco(completo[static_cast<std::size_t>(i - 1)]) &&
               completo[static_cast<std::size_t>(i - 1)] != U'(')
            --i;
        if (desde) *desde = i + 1;
        return completo.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(f - i));
    }
    // A value's columns (positions `de` to `a` - 1) hold its one number: a figure
    // beside it there is a stray one, and which of them is the value cannot be told.
    void pSinOtraCifra(long de, long a, std::u32string_view clave) const {
        for (long q = std::max<long>(de, 1); q < a && q <= static_cast<long>(completo.size()); ++q)
            if (completo[static_cast<std::size_t>(q - 1)] >= U'0' && completo[static_cast<std::size_t>(q - 1)] <= U'9')
                throw Falla{fTextoCon(2607, {fU8(clave)})};
    }
};

// A key and its value's columns: `ancho` characters from the key's position + `desp`.
struct Forma {
    std::u32string_view clave;
    long desp = 0, ancho = 0;
};

// The number of a label: its whole text must be a number.
double fNum(const std::u32string& t, std::u32string_view clave) {
    double v = 0;
    if (!fNumeroCampo(fU8(t), v))
        throw Falla{t.empty() ? fTextoCon(2608, {fU8(clave)}) : fTextoCon(2609, {fCita(fU8(t)), fU8(clave)})};
    return v;
}

// A count of failures: a whole number of 0 to 32767.
std::int16_t fEnt(const std::u32string& t, std::u32string_view clave) {
    std::int16_t n = 0;
    if (fValorEntero(fNum(t, clave), n) != CampoEntero::Entero || n < 0)
        throw Falla{fTextoCon(2610, {fCita(fU8(t)), fU8(clave)})};
    return n;
}

// A guarantee in percent: 0 to 100.
double fGarantia(const std::u32string& t, std::u32string_view clave) {
    const double v = fNum(t, clave);
    if (v < 0 || v > 100)
        throw Falla{fTextoCon(2611, {fCita(fU8(t)), fU8(clave)})};
    return v;
}

// The first form of a key, else the second; the position and the form found.
long fClave(const Buffer& b, const Forma& a, const Forma& c, Forma& hallada) {
    long p = b.fPos(a.clave);
    hallada = a;
    if (p > 0) return p;
    p = b.fPos(c.clave);
    hallada = c;
    return p;
}

// The number after a key found at p (an optional colon after the key is passed
// over), alone in the key's value columns.
std::u32string fTras(const Buffer& b, long p, const Forma& forma) {
    const std::u32string_view clave = forma.clave;
    long d = p + static_cast<long>(clave.size());
    std::size_t i = static_cast<std::size_t>(d - 1);
    while (i < b.completo.size() && fBlanco(b.completo[i])) ++i;
    if (i < b.completo.size() && b.completo[i] == U':' && clave.back() != U':') d = static_cast<long>(i) + 2;
    long tras = 0;
    std::u32string t = b.fTextoTras(d, U' ', &tras);
    b.pSinOtraCifra(tras, p + forma.desp + forma.ancho, clave);
    return t;
}

// The number that ends before a key found at p, alone in the key's value columns.
std::u32string fAntes(const Buffer& b, long p, const Forma& forma) {
    long desde = 0;
    std::u32string t = b.fTextoAntes(p, &desde);
    b.pSinOtraCifra(p + forma.desp, desde, forma.clave);
    return t;
}

std::string fUtah(const Buffer& b, long p) {
    std::string t = fRecortar(fU8(b.fTrozo(p + 7, 10)), " ");
    if (t.find(':') != std::string::npos) t = fU8(b.fTrozo(p + 10, 11));
    return t;
}

// A deficit in percent after a key at p: asterisks (a value that did not fit) give
// 0; otherwise the number up to its "%", alone in its columns (`ancho` from
// p + `desp`, up to the "%").
double fDeficit(const Buffer& b, long p, const Forma& forma) {
    const std::u32string_view clave = forma.clave;
    long tras = 0;
    const std::u32string t = b.fTextoTras(p + static_cast<long>(clave.size()), U'%', &tras);
    if (!t.empty() && t[0] == U'*') return 0;
    const std::size_t pc = b.completo.find(U'%', static_cast<std::size_t>(tras - 1));
    const long fin = std::min(p + forma.desp + forma.ancho, pc == std::u32string::npos ? p + forma.desp + forma.ancho
                                                                                       : static_cast<long>(pc) + 1);
    b.pSinOtraCifra(tras, fin, clave);
    return fNum(t, clave);
}

bool fRegla(const std::string& anterior) {
    return anterior.size() >= 14 && anterior.compare(1, 13, "*************") == 0;
}

}  // namespace

LecturaResumen fLeerResumenBytes(std::string_view bytes, Indicadores& ind, long& linea, std::string* que) {
    const auto lineas = fLineasResultado(bytes);
    const bool opti = gModo == "Opti";
    const std::u32string clave1 = opti ? U"DEMANDAS" : U"MANDAS USO";
    const std::u32string clave2 = opti ? U"USOS: SU" : U"USOS CON";
    std::size_t i = 0;
    bool hallada = false;
    for (; i < lineas.size(); ++i) {
        if (i == 0 || !fRegla(lineas[i - 1])) continue;
        auto l = fMayusculas(fU32(lineas[i]));
        if (l.find(clave1) != std::u32string::npos || l.find(clave2) != std::u32string::npos) {
            hallada = true;
            break;
        }
    }
    linea = static_cast<long>(i) + 1;
    if (!hallada) {
        if (que) *que = fTexto(2612);
        return LecturaResumen::SinBloque;
    }
    Indicadores nuevo = Indicadores::fVacios();
    ++i;
    long demanda = 0;
    auto tomar = [&]() -> const std::string& {
        if (i >= lineas.size()) {
            linea = static_cast<long>(i) + 1;
            throw Falla{fTextoCon(2613, {std::to_string(demanda)})};
        }
        linea = static_cast<long>(i) + 1;
        return lineas[i++];
    };
    // A line of the block must hold every label of its values: a line more or less
    // moves the labels, and a damaged label would leave its value unread.
    auto exigir = [&](long p, std::u32string_view cual) {
        if (p == 0)
            throw Falla{fTextoCon(2614, {fU8(cual), std::to_string(demanda)})};
        return p;
    };
    auto utah = [&](const Buffer& b, long p) {
        std::string t = fUtah(b, p);
        if (fRecortar(t, " ").empty())
            throw Falla{fTextoCon(2615, {std::to_string(demanda)})};
        return t;
    };
    // A value after (`leer` fTras) or before (fAntes) the first form of its key, else
    // the second, read by `convertir`.
    auto valor = [&](auto convertir, auto leer, const Buffer& b, const Forma& a, const Forma& c) {
        Forma k;
        const long p = exigir(fClave(b, a, c, k), a.clave);
        return convertir(leer(b, p, k), k.clave);
    };
    try {
        if (gNumUsos > 0) {
            for (int k = 0; k < (opti ? 0 : 2); ++k) tomar();
        }
        for (long d = 1; d <= gNumUsos; ++d) {
            demanda = d;
            for (int k = 0; k < (opti ? 4 : 10); ++k) tomar();
            tIndicadoresUso& u = nuevo.usos[d];
            if (!opti) {
                const long tomas = d <= gUsos.ultimo() ? gUsos[d].numTomas : 0;
                std::string ultima;
                for (long t = 1; t <= tomas; ++t) ultima = tomar();
                // A demand without intakes has no line to test.
                if (tomas > 0 && (ultima.empty() || ultima.find('-') == std::string::npos))
                    throw Falla{fTextoCon(2616, {std::to_string(tomas), std::to_string(d)})};
                tomar();
                Buffer m(tomar());
                u.fallosMens = valor(fEnt, fTras, m, {U"FALLOS:", 8, 4}, {U"menuales:", 10, 4});
                u.garantiaMens = valor(fGarantia, fTras, m, {U"GARANTIA:", 9, 5}, {U"Gar. men:", 10, 5});
                u.garantiaVol = valor(fGarantia, fTras, m, {U"VOLUMETRICA:", 12, 5}, {U"volumét. total:", 15, 6});
                u.defMax1Mes = valor(fNum, fTras, m, {U"DEF. MENS.:", 12, 9}, {U"máx. mens:", 10, 10});
                if (m.fPos(U"2 MES")) {
                    // The value stands just before the line's last character, in the
                    // eight characters before it.
                    const long l = m.fLargo();
                    u.defMax2Meses = fNum(fAntes(m, l, {U"2 MES", -8, 8}), U"2 MES");
                } else {
                    const long p = exigir(m.fPos(U"máx. bimen:"), U"2 MES");
                    u.defMax2Meses = fNum(fTras(m, p, {U"máx. bimen:", 11, 9}), U"máx. bimen:");
                }
                Buffer a(tomar());
                u.fallosAnu = valor(fEnt, fTras, a, {U"FALLOS:", 8, 5}, {U"anuales:", 8, 8});
                u.garantiaAnu = valor(fGarantia, fTras, a, {U"GARANTIA:", 9, 6}, {U"Gar. anu:", 10, 6});
                Buffer t(tomar());
                long p = exigir(t.fPos(U"UTAH"), U"UTAH");
                u.criterioUtah = utah(t, p);
                p = exigir(t.fPos(U"1:"), U"1:");
                u.defMax1Anio = fDeficit(t, p, {U"1:", 3, 5});
                p = exigir(t.fPos(U"2:"), U"2:");
                u.defMax2Anios = fDeficit(t, p, {U"2:", 2, 6});
                p = exigir(t.fPos(U"10:"), U"10:");
                u.defMax10Anios = fDeficit(t, p, {U"10:", 3, 6});
                continue;
            }
            Buffer m(tomar());
            long p = exigir(m.fPosMayus(U"FALLOS"), U"FALLOS");
            u.fallosMens = fEnt(fAntes(m, p, {U"FALLOS", -4, 4}), U"FALLOS");
            u.garantiaMens = valor(fGarantia, fTras, m, {U"GAR.MENS.:", 11, 5}, {U"ía mensual:", 11, 5});
            u.garantiaVol = valor(fGarantia, fTras, m, {U"GAR.VOLUM.:", 12, 5}, {U"ca total:", 12, 5});
            u.defMax1Mes = valor(fNum, fTras, m, {U"MAX.DEFIC.MENS.:", 17, 6}, {U" máx. mensual:", 17, 6});
            u.defMax2Meses = valor(fNum, fTras, m, {U"MAX.DEF.2 MES.CONS:", 20, 6}, {U"cit máx. bimensual:", 20, 6});
            Buffer a(tomar());
            u.fallosAnu = valor(fEnt, fAntes, a, {U"FALLOS)", -4, 4}, {U"fallos", -4, 4});
            p = exigir(a.fPos(U"anual"), U"anual");
            u.garantiaAnu = fGarantia(fTras(a, p, {U"anual", 8, 6}), U"anual");
            p = exigir(a.fPos(U" UTAH"), U"UTAH");
            u.criterioUtah = utah(a, p);
            u.defMax1Anio = valor(fNum, fAntes, a, {U" POR 1 ", -4, 5}, {U" %;", -4, 5});
            u.defMax2Anios = valor(fNum, fAntes, a, {U" POR 2 ", -4, 5}, {U" %; 1", -4, 5});
            u.defMax10Anios = valor(fNum, fAntes, a, {U" POR 10 ", -5, 6}, {U" % )", -5, 6});
            Buffer g(tomar());
            if (g.fLargo() == 0)
                throw Falla{fTextoCon(2617, {std::to_string(d)})};
            std::string texto = " ";
            long s = 1;
            for (int n = 1; n <= 4; ++n) {
                std::u32string_view mag = U"DE MAG.";
                long q = g.fPos(mag, s);
                if (!q) q = g.fPos(mag = U"de magnitud", s);
                if (q) {
                    texto += std::to_string(fEnt(fAntes(g, q, {mag, -5, 4}), mag));
                    s = q + 5;
                } else {
                    texto += "0";
                    s += 2;
                }
                if (n < 4) texto += ";";
            }
            u.textoFallos = texto;
        }
    } catch (const Falla& f) {
        if (que) *que = f.que;
        return LecturaResumen::Fallo;
    }
    ind = std::move(nuevo);
    return LecturaResumen::Leido;
}

void pLeerArchResumen() {
    gExito = 0;
    std::string bytes;
    if (gArchSalRes.empty() || !fExisteArchivo(gArchSalRes) || !fLeerBytes(gArchSalRes, bytes)) {
        fMensaje(fTexto(1557) + gArchSalRes, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return;
    }
    long linea = 0;
    std::string que;
    Indicadores ind;
    switch (fLeerResumenBytes(bytes, ind, linea, &que)) {
    case LecturaResumen::Leido:
        pPonerIndicadores(std::move(ind));
        gExito = 1;
        return;
    case LecturaResumen::SinBloque:
        fMensaje(fTexto(1635) + gArchSalRes + "\r" + fTexto(1602), Botones::Aceptar, Icono::Exclamacion,
                 fTexto(1350));
        return;
    case LecturaResumen::Fallo:
        fMensaje(fTexto(1601) + "\r" + fTexto(1602) + "\r" + gArchSalRes + "\r" +
                     fTextoCon(2560, {std::to_string(linea), que}),
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return;
    }
}

}  // namespace velk
