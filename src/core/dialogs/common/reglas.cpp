#include "core/dialogs/common/reglas.h"

#include <array>
#include <cmath>

#include "core/base/formato.h"
#include "core/base/grilla_texto.h"
#include "core/case/dibujo.h"

namespace velk {

double fNumeroInicial(std::string_view texto) {
    // The leading run of blanks, a sign, and digits with one point; the model files'
    // read then takes it (it has no blank or exponent left to skip or join).
    std::size_t i = texto.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0.0;
    std::size_t j = i + ((texto[i] == '+' || texto[i] == '-') ? 1 : 0);
    bool punto = false;
    for (; j < texto.size(); ++j) {
        if (texto[j] == '.' && !punto) punto = true;
        else if (texto[j] < '0' || texto[j] > '9') break;
    }
    return fVal(texto.substr(i, j - i));
}

std::string fTextoCeldaSegunAncho(double valor, std::int16_t ancho, std::int16_t reduccion) {
    std::int16_t d = 0;
    fDecimalesSegunAncho(valor, d, reduccion, ancho);
    return fFormaFija(valor, d);
}

namespace {

long fUltimoNudoRed() {
    const long n = gNumNudosPorClase[10];
    return n < gTipoNudoRed.ultimo2() ? n : gTipoNudoRed.ultimo2();
}

}  // namespace

PosicionRed fExplorarRed(std::int16_t p) {
    long cuenta = 0, embalses = 0;
    const long ultimo = fUltimoNudoRed();
    for (long i = 1; i <= ultimo && cuenta < p; ++i) {
        if (gTipoNudoRed(0, i) == 2) ++embalses;
        else ++cuenta;
    }
    return {static_cast<std::int16_t>(p + embalses), static_cast<std::int16_t>(embalses)};
}

std::int16_t fNudosNoEmbalseHasta(long m) {
    long n = 0;
    for (long i = 1; i <= m && i <= gTipoNudoRed.ultimo2(); ++i)
        if (gTipoNudoRed(0, i) != 2) ++n;
    return static_cast<std::int16_t>(n);
}

const ClaseDialogo* fClaseDialogo(std::string_view dialogo) {
    // Dialog, class-list code, drawing kind, "Opti" procedures, stores in "Opti".
    static constexpr std::array<ClaseDialogo, 12> kClases{{
        {"frmNudo", 11, 2, true, true},
        {"frmEmbalse", 10, 2, true, true},
        {"frmCentral", 4, 2, false, true},
        {"frmUso", 15, 2, true, true},
        {"frmRetorno", 13, 2, true, true},
        {"frmAcuifero", 1, 2, false, true},
        {"frmAporta", 2, 2, true, true},
        // Conduits: the code is 4 plus the conduit type; an optimisation case has
        // type 1 only.
        {"frmCondu", 5, 1, true, true},
        {"frmRecarga", 12, 1, false, false},
        {"frmBombeo", 3, 1, false, false},
        {"frmToma", 14, 1, false, false},
        // The indicator editor has no drawn element and writes in both modes.
        {"frmIndicaAlarma", 0, 0, false, true},
    }};
    for (const auto& c : kClases)
        if (c.dialogo == dialogo) return &c;
    return nullptr;
}

}  // namespace velk
