#include "core/economics/editor_celda_eco.h"

#include "core/base/formato.h"
#include "core/base/numero_tecleado.h"
#include "core/economics/economia.h"

namespace velk {

namespace {
// A cell of the economic grid is a decimal number field that takes a sign: what is
// typed into it is read through that field, as every box and cell of the program.
const CampoNumero& fCampoCelda() {
    static const CampoNumero campo = fCampoDecimal(-1, true);
    return campo;
}
}  // namespace

std::string fMensajeNoLineal() {
    return "Por ahora los modelos sólo admiten funciones económicas lineales,\r el valor ingresado se reemplazará por 0.";
}

std::string EditorCeldaEco::fMostrar() const {
    if (!fTextoNumeroLlano(digitos_)) return signo_ + digitos_;
    if (cuenta_ == 0) return signo_;
    return signo_ + fFormaFija(valor_, decimales_) + (ultimoPunto_ ? "." : "");
}

EditorCeldaEco::Resultado EditorCeldaEco::fTecla(char tecla, int columna, int fila, const std::string& textoCelda) {
    tecla = static_cast<char>(fTeclaNumero(tecla));
    if (tecla == 27) return {Accion::Esc, {}, std::nullopt};
    if (!armado_ || columna != columna_ || fila != fila_) {
        armado_ = true;
        columna_ = columna;
        fila_ = fila;
        cuenta_ = 0;
        valor_ = 0;
        signo_.clear();
        punto_ = ultimoPunto_ = false;
        decimales_ = 0;
        digitos_.clear();
        tecleado_ = false;
    }
    const bool signoDeMas = tecla == '-' && (punto_ || !signo_.empty() || !digitos_.empty());
    const bool digitoOPunto = (tecla >= '0' && tecla <= '9') || tecla == '.';
    if ((fTeclaDeNumero(tecla) && !digitoOPunto && tecla != '-') || (tecla == '.' && punto_) || signoDeMas) {
        // Every other key of a number goes into the text as typed: the rule reads it
        // on Enter or when the cell is left, or refuses it ("--3", "1.5.2"); no key
        // of a number is dropped to make another one.
        digitos_ += tecla;
        tecleado_ = true;
        return {Accion::Texto, fMostrar(), std::nullopt};
    }
    if ((tecla >= '0' && tecla <= '9') || tecla == '.') {
        const bool conPunto = punto_ || tecla == '.';
        if (cuenta_ + 1 > (conPunto ? 8 : 7)) return {};
        ++cuenta_;
        digitos_ += tecla;
        tecleado_ = true;
        if (tecla == '.') {
            punto_ = ultimoPunto_ = true;
        } else {
            ultimoPunto_ = false;
            if (punto_) ++decimales_;
            // The number typed, read whole (adding each decimal's part would drift
            // from it in the last bits).
            if (fTextoNumeroLlano(digitos_)) valor_ = fNumeroEnCurso(digitos_);
        }
        return {Accion::Texto, fMostrar(), std::nullopt};
    }
    if (tecla == '-') {
        if (punto_ || !signo_.empty()) return {};
        signo_ = "-";
        return {Accion::Texto, fMostrar(), std::nullopt};
    }
    if (tecla == 8) {
        std::string t = textoCelda;
        if (!t.empty()) t.pop_back();
        if (!digitos_.empty()) {
            digitos_.pop_back();
            // What is left counts as typed: its digits and first point, the digits
            // after that point.
            cuenta_ = decimales_ = 0;
            punto_ = false;
            for (char c : digitos_) {
                const bool cifra = c >= '0' && c <= '9';
                if (cifra || (c == '.' && !punto_)) ++cuenta_;
                if (cifra && punto_) ++decimales_;
                if (c == '.') punto_ = true;
            }
            if (fTextoNumeroLlano(digitos_)) valor_ = fNumeroEnCurso(digitos_);
            ultimoPunto_ = !digitos_.empty() && digitos_.back() == '.';
        } else if (!signo_.empty()) {
            signo_.clear();
        }
        return {Accion::Texto, t, std::nullopt};
    }
    if (tecla == 13) {
        // Enter ends the edit: the next key, in this cell or another, starts a new
        // one whose text replaces the cell's (the commit stays armed for the cell
        // left).
        columna_ = fila_ = -1;
        if (!fTextoNumeroLlano(digitos_)) {
            const auto leido = fCampoCelda().fLeer(signo_ + digitos_);
            if (!leido) {
                armado_ = false;
                columna_ = fila_ = -1;
                return {Accion::Rechazo, textoCelda, std::nullopt};
            }
            return {Accion::Enter, fTextoCeldaAgrupado(leido->valor), leido->valor};
        }
        if (cuenta_ > 0 || !signo_.empty()) {
            const double v = signo_.empty() ? valor_ : -valor_;
            return {Accion::Enter, fTextoCeldaAgrupado(v), v};
        }
        return {Accion::Enter, textoCelda, std::nullopt};
    }
    return {};
}

EditorCeldaEco::Confirmacion EditorCeldaEco::fSalirCelda(int fila, const std::string& textoCelda,
                                                         std::optional<double> valorCelda) {
    Confirmacion c;
    if (!armado_ || fila < 1 || fila > 7) return c;
    armado_ = false;
    columna_ = fila_ = -1;
    const bool tecleado = tecleado_;
    tecleado_ = false;
    if (!valorCelda && tecleado) {
        // The text typed, by the typed-number rule ("1,234.5"; never "12,5" as 125).
        const auto leido = fCampoCelda().fLeer(textoCelda);
        if (!leido) {
            c.ilegible = true;
            return c;
        }
        valorCelda = leido->valor;
    }
    c.confirmar = true;
    c.valor = valorCelda ? *valorCelda : fValorCelda(textoCelda);
    if (fila >= 3 && c.valor != 0) {
        c.rechazado = true;
        c.valor = 0;
    }
    return c;
}

}  // namespace velk
