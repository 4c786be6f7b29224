#include "core/runs/resumen.h"

#include <cmath>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/codificacion.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"

namespace velk {

namespace {

struct Falla {};

std::u32string fU32(std::string_view s) {
    std::u32string r;
    std::size_t i = 0;
    while (i < s.size()) r.push_back(fLeerUtf8(s, i));
    return r;
}

std::string fU8(const std::u32string& s) {
    std::string r;
    for (char32_t c : s) pAgregarUtf8(r, c);
    return r;
}

std::u32string fMayusculas(std::u32string s) {
    for (auto& c : s)
        if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
    return s;
}

// An indicator line: 180 characters, blanks filled in.
struct Buffer {
    std::u32string s;
    explicit Buffer(const std::string& linea) : s(fU32(linea)) { s.resize(180, U' '); }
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
        if (p < 1) throw Falla{};
        if (p > 180) return {};
        return s.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(n));
    }
    long fLargo() const {
        auto f = s.find_last_not_of(U' ');
        return f == std::u32string::npos ? 0 : static_cast<long>(f) + 1;
    }
};

double fNum(const std::u32string& t) {
    double v = 0;
    if (!fNumeroCampo(fU8(t), v)) throw Falla{};
    return v;
}

std::int16_t fEnt(const std::u32string& t) {
    double v = std::round(fNum(t));
    if (v < -32768 || v > 32767) throw Falla{};
    return static_cast<std::int16_t>(v);
}

// The first form of a key, else the second; the position and which one.
long fClave(const Buffer& b, std::u32string_view a, std::u32string_view c, bool& segunda) {
    segunda = false;
    long p = b.fPos(a);
    if (p > 0) return p;
    p = b.fPos(c);
    segunda = p > 0;
    return p;
}

std::string fUtah(const Buffer& b, long p) {
    std::string t = fRecortar(fU8(b.fTrozo(p + 7, 10)), " ");
    if (t.find(':') != std::string::npos) t = fU8(b.fTrozo(p + 10, 11));
    return t;
}

double fDeficit(const Buffer& b, long s, long w, long m) {
    if (b.fTrozo(s, w).find(U'*') != std::u32string::npos) return 0;
    long pct = b.fPos(U"%", s);
    long n = (pct > 0) ? std::min(pct - s, m) : m;
    return fNum(b.fTrozo(s, n));
}

bool fRegla(const std::string& anterior) {
    return anterior.size() >= 14 && anterior.compare(1, 13, "*************") == 0;
}

}  // namespace

LecturaResumen fLeerResumenBytes(std::string_view bytes, Indicadores& ind, long& linea) {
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
    if (!hallada) return LecturaResumen::SinBloque;
    Indicadores nuevo = Indicadores::fVacios();
    ++i;
    auto tomar = [&]() -> const std::string& {
        if (i >= lineas.size()) {
            linea = static_cast<long>(i) + 1;
            throw Falla{};
        }
        linea = static_cast<long>(i) + 1;
        return lineas[i++];
    };
    try {
        if (gNumUsos > 0) {
            for (int k = 0; k < (opti ? 0 : 2); ++k) tomar();
        }
        for (long d = 1; d <= gNumUsos; ++d) {
            for (int k = 0; k < (opti ? 4 : 10); ++k) tomar();
            tIndicadoresUso& u = nuevo.usos[d];
            bool seg = false;
            if (!opti) {
                const long tomas = d <= gUsos.ultimo() ? gUsos[d].numTomas : 0;
                std::string ultima;
                for (long k = 1; k <= tomas; ++k) ultima = tomar();
                // A demand without intakes has no line to test.
                if (tomas > 0 && (ultima.empty() || ultima.find('-') == std::string::npos)) throw Falla{};
                tomar();
                Buffer m(tomar());
                long p = fClave(m, U"FALLOS:", U"menuales:", seg);
                if (p) u.fallosMens = fEnt(m.fTrozo(p + (seg ? 10 : 8), 4));
                p = fClave(m, U"GARANTIA:", U"Gar. men:", seg);
                if (p) u.garantiaMens = fNum(m.fTrozo(p + (seg ? 10 : 9), 5));
                p = fClave(m, U"VOLUMETRICA:", U"volumét. total:", seg);
                if (p) u.garantiaVol = fNum(seg ? m.fTrozo(p + 15, 6) : m.fTrozo(p + 12, 5));
                p = fClave(m, U"DEF. MENS.:", U"máx. mens:", seg);
                if (p) u.defMax1Mes = fNum(seg ? m.fTrozo(p + 10, 10) : m.fTrozo(p + 12, 9));
                if (m.fPos(U"2 MES")) {
                    u.defMax2Meses = fNum(m.fTrozo(m.fLargo() - 8, 8));
                } else if ((p = m.fPos(U"máx. bimen:"))) {
                    u.defMax2Meses = fNum(m.fTrozo(p + 11, 9));
                }
                Buffer a(tomar());
                p = fClave(a, U"FALLOS:", U"anuales:", seg);
                if (p) u.fallosAnu = fEnt(a.fTrozo(p + 8, seg ? 8 : 5));
                p = fClave(a, U"GARANTIA:", U"Gar. anu:", seg);
                if (p) u.garantiaAnu = fNum(a.fTrozo(p + (seg ? 10 : 9), 6));
                Buffer t(tomar());
                if ((p = t.fPos(U"UTAH"))) u.criterioUtah = fUtah(t, p);
                if ((p = t.fPos(U"1:"))) u.defMax1Anio = fDeficit(t, p + 3, 4, 5);
                if ((p = t.fPos(U"2:"))) u.defMax2Anios = fDeficit(t, p + 2, 5, 6);
                if ((p = t.fPos(U"10:"))) u.defMax10Anios = fDeficit(t, p + 3, 5, 6);
                continue;
            }
            Buffer m(tomar());
            long p = m.fPosMayus(U"FALLOS");
            if (p) u.fallosMens = fEnt(m.fTrozo(p - 4, 4));
            if ((p = fClave(m, U"GAR.MENS.:", U"ía mensual:", seg))) u.garantiaMens = fNum(m.fTrozo(p + 11, 5));
            if ((p = fClave(m, U"GAR.VOLUM.:", U"ca total:", seg))) u.garantiaVol = fNum(m.fTrozo(p + 12, 5));
            if ((p = fClave(m, U"MAX.DEFIC.MENS.:", U" máx. mensual:", seg))) u.defMax1Mes = fNum(m.fTrozo(p + 17, 6));
            if ((p = fClave(m, U"MAX.DEF.2 MES.CONS:", U"cit máx. bimensual:", seg)))
                u.defMax2Meses = fNum(m.fTrozo(p + 20, 6));
            Buffer a(tomar());
            if ((p = fClave(a, U"FALLOS)", U"fallos", seg))) u.fallosAnu = fEnt(a.fTrozo(p - 4, 4));
            if ((p = a.fPos(U"anual"))) u.garantiaAnu = fNum(a.fTrozo(p + 8, 6));
            if ((p = a.fPos(U" UTAH"))) u.criterioUtah = fUtah(a, p);
            if ((p = fClave(a, U" POR 1 ", U" %;", seg))) u.defMax1Anio = fNum(a.fTrozo(p - 4, 5));
            if ((p = fClave(a, U" POR 2 ", U" %; 1", seg))) u.defMax2Anios = fNum(a.fTrozo(p - 4, 5));
            if ((p = fClave(a, U" POR 10 ", U" % )", seg))) u.defMax10Anios = fNum(a.fTrozo(p - 5, 6));
            Buffer g(tomar());
            std::string texto = " ";
            long s = 1;
            for (int k = 1; k <= 4; ++k) {
                long q = g.fPos(U"DE MAG.", s);
                if (!q) q = g.fPos(U"de magnitud", s);
                if (q) {
                    texto += fRecortar(fU8(g.fTrozo(q - 5, 4)), " ");
                    s = q + 5;
                } else {
                    texto += "0";
                    s += 2;
                }
                if (k < 4) texto += ";";
            }
            u.textoFallos = texto;
        }
    } catch (const Falla&) {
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
    Indicadores ind;
    switch (fLeerResumenBytes(bytes, ind, linea)) {
    case LecturaResumen::Leido:
        pPonerIndicadores(std::move(ind));
        gExito = 1;
        return;
    case LecturaResumen::SinBloque:
        fMensaje(fTexto(1635) + "\r" + fTexto(1602), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return;
    case LecturaResumen::Fallo:
        fMensaje(fTexto(1601) + "\r" + fTexto(1602) + "\r" + gArchSalRes + "\rLínea " + std::to_string(linea) + ".",
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return;
    }
}

}  // namespace velk
