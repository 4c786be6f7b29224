#include "core/dialogs/common/editor_celdas.h"

#include <algorithm>

#include "core/base/formato.h"
#include "core/base/grilla_texto.h"
#include "core/base/numero_tecleado.h"
#include "core/dialogs/common/marco.h"
#include "core/dialogs/common/reglas.h"

namespace velk {

namespace {

// Whether a cell's text is empty or blanks only: such a cell holds no number.
bool fTextoVacio(const std::string& texto) { return texto.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

void EditorCeldas::pReiniciar() {
    filaEdicion_ = colEdicion_ = 0;
    iniciado_ = 0;
    sinTecleo_ = false;
    pegado_ = false;
    reg_ = Registro{};
}

void EditorCeldas::pDescartar(CeldasGrilla& g) {
    // Keys typed into the edit cell since it was entered (not a paste, which wrote its
    // cells whole) are taken back: the cell shows what it held before its first key.
    if (iniciado_ == 1 && !sinTecleo_ && !pegado_ && fTomaTeclas(g, filaEdicion_, colEdicion_))
        pReponerPrevio(g, filaEdicion_, colEdicion_);
    pReiniciar();
}

void EditorCeldas::pEntrar(int fila, int col) {
    filaSalida_ = fila;
    colSalida_ = col < primeraColumna ? primeraColumna : col;
}

bool EditorCeldas::fSalir(CeldasGrilla& g) {
    bool tomado = true;
    rechazada_ = false;
    // A cell a key made current and left with nothing typed or pasted into it keeps
    // its text, an empty one too: nothing is read from it, nothing checked.
    if (sinTecleo_) iniciado_ = 0;
    sinTecleo_ = false;
    if (iniciado_ == 1 && filaSalida_ > 0 && fTextoVacio(g.fTexto(filaSalida_, colSalida_))) {
        // A cell left empty holds nothing, whatever emptied it (keys erased, an empty
        // field pasted, a paste refused back to empty, the block cleared): no number
        // is read from it, written back or checked. The grid's totals still follow.
        iniciado_ = 0;
        g.pFijarTexto(filaSalida_, colSalida_, std::string());
    } else if (iniciado_ == 1 && filaSalida_ > 0) {
        iniciado_ = 0;
        const auto tecleado = fValorTecleado(g, filaSalida_, colSalida_);
        if (!tecleado) {
            // A text the typed-number rule refuses gives the cell its value from before
            // the edit, before any check of the grid's reads it.
            pDevolver(g, filaSalida_, colSalida_);
            rechazada_ = true;
            pMostrarMensajeCampo(MensajeCampo{kMensajeNumero});
            return false;
        }
        if (fRechazar(g, filaSalida_, colSalida_, *tecleado)) {
            rechazada_ = true;
            return false;
        }
        if (salirEditada) {
            tomado = salirEditada(g, filaSalida_, colSalida_);
        } else {
            double v = *tecleado;
            if (controlar) v = controlar(g, filaSalida_, colSalida_, v);
            // A correction is a number the cell holds, or the number typed is refused
            // (its message, the cell back as it was).
            if (v != *tecleado && fRechazar(g, filaSalida_, colSalida_, v)) {
                rechazada_ = true;
                return false;
            }
            tomado = v == *tecleado;
            // The cell shows the value with its decimals and keeps the whole value
            // typed; a grid of whole numbers holds what it shows. The value it held
            // before the edit comes back as it was shown.
            if (valorPrevio_ && v == *valorPrevio_) pReponerPrevio(g, filaSalida_, colSalida_);
            else if (soloEnteros) g.pFijarTexto(filaSalida_, colSalida_, fFormaFija(v, 0));
            else g.pFijarValor(filaSalida_, colSalida_, v, fTextoCeldaSegunAncho(v));
        }
    }
    if (alSalir) alSalir();
    return tomado;
}

void EditorCeldas::pAntesDePegar(const CeldasGrilla& g, int filaIni, int filaFin, int colIni, int colFin) {
    antesDePegar_.clear();
    for (int f = filaIni; f <= filaFin && f < g.fFilas(); ++f)
        for (int c = colIni; c <= colFin && c < g.fCols(); ++c)
            antesDePegar_.push_back({f, c, g.fTexto(f, c), g.fValorGuardado(f, c), g.fAlineacion(f, c)});
}

void EditorCeldas::pPegado(CeldasGrilla& g, int filaIni, int filaFin, int colIni, int colFin) {
    const auto previa = [this](int f, int c) -> const CeldaPrevia* {
        for (const CeldaPrevia& p : antesDePegar_)
            if (p.fila == f && p.col == c) return &p;
        return nullptr;
    };
    const auto reponer = [&g](const CeldaPrevia& p) {
        if (p.valor) g.pFijarValor(p.fila, p.col, *p.valor, p.texto);
        else g.pFijarTexto(p.fila, p.col, p.texto);
        g.pFijarAlineacion(p.fila, p.col, p.alineacion);
    };
    // A field that fell on a cell that takes no keys (a total, a heading, a closed row)
    // is written nowhere: the cell shows its own value again.
    for (const CeldaPrevia& p : antesDePegar_)
        if (!fTomaTeclas(g, p.fila, p.col)) reponer(p);
    // The cells whose number the cell takes (the one each held before comes back as
    // it was): first by their fields, then by the grid's own refusal with every number
    // pasted in place. A refused cell gets back what it held; one message.
    std::optional<MensajeCampo> mensaje;
    for (const bool propia : {false, true})
        for (int f = filaIni; f <= filaFin; ++f)
            for (int c = colIni; c <= colFin; ++c) {
                const auto v = g.fValorGuardado(f, c);
                const CeldaPrevia* p = previa(f, c);
                if (!v || (p && p->valor == v)) continue;
                std::optional<MensajeCampo> m;
                if (!propia && !fCampo(f).fToma(*v)) m = fMensajeRechazo(fCampo(f), *v);
                if (propia && rechazar) m = rechazar(g, f, c, *v);
                if (!m) continue;
                if (!mensaje) mensaje = m;
                if (p) reponer(*p);
                else g.pFijarTexto(f, c, std::string());
            }
    for (int f = filaIni; f <= filaFin; ++f)
        for (int c = colIni; c <= colFin; ++c) {
            const auto v = g.fValorGuardado(f, c);
            const CeldaPrevia* p = previa(f, c);
            if (!v || (p && p->valor == v && p->texto == g.fTexto(f, c))) continue;
            if (soloEnteros) g.pFijarTexto(f, c, fFormaFija(*v, 0));
            else g.pFijarValor(f, c, *v, fTextoCeldaSegunAncho(*v));
        }
    // The paste ends the number being typed: the next key starts a new one (never
    // the number typed before it, written over the pasted one by Enter). Leaving the
    // current cell reads it as typed into; what it held before the paste is what a
    // refusal there gives back.
    reg_ = Registro{};
    filaEdicion_ = colEdicion_ = -1;
    iniciado_ = fTomaTeclas(g, filaSalida_, colSalida_) ? 1 : 0;
    sinTecleo_ = false;
    pegado_ = true;
    textoPrevio_.clear();
    valorPrevio_.reset();
    alineacionPrevia_ = 0;
    if (const CeldaPrevia* p = previa(filaSalida_, colSalida_)) {
        textoPrevio_ = p->texto;
        valorPrevio_ = p->valor;
        alineacionPrevia_ = p->alineacion;
    }
    antesDePegar_.clear();
    if (mensaje) pMostrarMensajeCampo(*mensaje);
    // The grid's totals follow the paste at once.
    if (alSalir) alSalir();
}

void EditorCeldas::pBorrado(CeldasGrilla& g, int filaIni, int filaFin, int colIni, int colFin) {
    const bool dentro =
        filaSalida_ >= filaIni && filaSalida_ <= filaFin && colSalida_ >= colIni && colSalida_ <= colFin;
    if (dentro) {
        // As after a paste of empty fields: the next key starts a new number, and
        // leaving the cell reads it as emptied.
        reg_ = Registro{};
        filaEdicion_ = colEdicion_ = -1;
        iniciado_ = fTomaTeclas(g, filaSalida_, colSalida_) ? 1 : 0;
        sinTecleo_ = false;
        pegado_ = true;
    }
    if (alSalir) alSalir();
}

CampoNumero EditorCeldas::fCampo(int fila) const {
    CampoNumero c;
    c.entero = fEntera(fila);
    c.conSigno = conSigno;
    if (decimalesFila) c.decimales = decimalesFila(fila);
    return c;
}

void EditorCeldas::pReponerPrevio(CeldasGrilla& g, int fila, int col) {
    // The cell as it was shown: its text, its value and its alignment.
    if (valorPrevio_) g.pFijarValor(fila, col, *valorPrevio_, textoPrevio_);
    else g.pFijarTexto(fila, col, textoPrevio_);
    g.pFijarAlineacion(fila, col, alineacionPrevia_);
}

void EditorCeldas::pDevolver(CeldasGrilla& g, int fila, int col) {
    pReponerPrevio(g, fila, col);
    iniciado_ = 0;
    sinTecleo_ = false;
    reg_ = Registro{};
    if (alRechazar) alRechazar(fila, col);
}

std::optional<MensajeCampo> EditorCeldas::fMotivoRechazo(const CeldasGrilla& g, int fila, int col,
                                                         double valor) const {
    const CampoNumero campo = fCampo(fila);
    if (!campo.fToma(valor)) return fMensajeRechazo(campo, valor);
    if (rechazar) return rechazar(g, fila, col, valor);
    return std::nullopt;
}

bool EditorCeldas::fRechazar(CeldasGrilla& g, int fila, int col, double valor) {
    // The number the cell held before the edit comes back as it was.
    if (valorPrevio_ && *valorPrevio_ == valor) return false;
    const auto m = fMotivoRechazo(g, fila, col, valor);
    if (!m) return false;
    pDevolver(g, fila, col);
    pMostrarMensajeCampo(*m);
    return true;
}

namespace {

// The characters of a typed text that count towards its length: its digits and its
// first point.
std::int16_t fLargoTecleado(const std::string& texto) {
    std::int16_t n = 0;
    bool punto = false;
    for (char c : texto)
        if ((c >= '0' && c <= '9') || (c == '.' && !punto)) {
            punto = punto || c == '.';
            ++n;
        }
    return n;
}

// The keys of a number the editor takes into its text as they come.
bool fTeclaDeTexto(std::int16_t k) { return fTeclaDeNumero(k) && !(k >= '0' && k <= '9') && k != '.'; }

}  // namespace

bool EditorCeldas::fTomaTeclas(const CeldasGrilla& g, int fila, int col) const {
    if (fila < g.fFilasFijas() || fila >= g.fFilas() || col < g.fColsFijas() || col >= g.fCols()) return false;
    if (g.fFilaOculta(fila) || g.fColOculta(col) || fBloqueada(fila)) return false;
    return !(columnaTotal && col == g.fCols() - 1);
}

void EditorCeldas::pMover(CeldasGrilla& g, MovimientoCelda m) { pTerminarYMover(g, m); }

void EditorCeldas::pTerminarNumero(CeldasGrilla& g) { pTerminarYMover(g, std::nullopt); }

void EditorCeldas::pTerminarYMover(CeldasGrilla& g, std::optional<MovimientoCelda> m) {
    const int fila = g.fFila(), col = g.fCol();
    // The number being typed is the one of this cell (a click that moved on since left
    // it behind).
    const bool tecleando = iniciado_ == 1 && fila == filaEdicion_ && col == colEdicion_ && fTomaTeclas(g, fila, col);
    if (tecleando && !reg_.texto.empty() && !fTextoNumeroLlano(reg_.texto)) {
        // A text beyond digits and one point: the rule reads the whole text, or
        // refuses it and the cell gets back what it had before the edit.
        if (const auto leido = fNumeroTecleado(reg_.texto); leido && (!admitir || admitir(*leido))) {
            reg_.valor = *leido;
            reg_.largo = std::max<std::int16_t>(reg_.largo, 1);
        } else {
            pDevolver(g, fila, col);
            if (!leido) pMostrarMensajeCampo(MensajeCampo{kMensajeNumero});
            return;
        }
    }
    if (tecleando && reg_.largo > 0 && fRechazar(g, fila, col, reg_.valor)) return;
    if (tecleando && reg_.largo > 0) {
        std::int16_t d = 0;
        if (!soloEnteros) fDecimalesSegunAncho(reg_.valor, d, 0, 0);
        decimalesMostrados_ = d;
        // A grid of whole numbers shows what it holds; the fraction a cell held
        // before the edit (read from its file) comes back as it was, as when the
        // cell is left, never rounded to a whole number.
        if (soloEnteros && valorPrevio_ && reg_.valor == *valorPrevio_) pReponerPrevio(g, fila, col);
        else if (soloEnteros) g.pFijarTexto(fila, col, fFormaFija(reg_.valor, d));
        else g.pFijarValor(fila, col, reg_.valor, fFormaFija(reg_.valor, d));
    }
    // The cell is left as leaving it by a click is (the number read and checked, the
    // totals following it), also where the key cannot move: the next key starts a new
    // number. A cell whose number was refused stays current.
    const auto [fDestino, cDestino] =
        m ? fCeldaDestino(fila, col, g.fFilas(), g.fCols(), g.fFilasPagina(), *m,
                          [this, &g](int f, int c) { return fTomaTeclas(g, f, c); })
          : std::pair{fila, col};
    pSalir(g);
    if (!rechazada_ && (fDestino != fila || cDestino != col)) g.pFijarCelda(fDestino, cDestino);
    // What the cell now current holds, for its leaving, untyped, to give back its own
    // value.
    const int f = g.fFila(), c = g.fCol();
    reg_ = Registro{};
    pEntrar(f, c);
    if (!fTomaTeclas(g, f, c)) return;
    textoPrevio_ = g.fTexto(f, c);
    valorPrevio_ = g.fValorGuardado(f, c);
    alineacionPrevia_ = g.fAlineacion(f, c);
    filaEdicionPrevia_ = filaEdicion_;
    colEdicionPrevia_ = colEdicion_;
    iniciado_ = 1;
    pegado_ = false;
    // Nothing is typed into it yet: left so, it keeps what it shows.
    sinTecleo_ = true;
    filaEdicion_ = f;
    colEdicion_ = c;
}

void EditorCeldas::pTecla(CeldasGrilla& g, std::int16_t k) {
    k = fTeclaNumero(k);
    // Enter ends the number and moves one row down, or up from the last row.
    if (k == kTeclaEnter) {
        pMover(g, MovimientoCelda::Enter);
        return;
    }
    if (!fTomaTeclas(g, g.fFila(), g.fCol())) return;
    const std::optional<double> valorAntes = g.fValorGuardado(g.fFila(), g.fCol());
    const int alineacionAntes = g.fAlineacion(g.fFila(), g.fCol());
    std::string quitado;
    if (k == kTeclaRetroceso && !g.fTexto(g.fFila(), g.fCol()).empty()) {
        std::string t = g.fTexto(g.fFila(), g.fCol());
        quitado = t.substr(t.size() - 1);
        t.pop_back();
        g.pFijarTexto(g.fFila(), g.fCol(), t);
        if (quitado == ".") reg_.punto = reg_.decimales = 0;
    }
    const std::string celda = g.fTexto(g.fFila(), g.fCol());
    if (celda.empty()) reg_.punto = reg_.decimales = 0;
    // A key that changes the cell's text makes it typed into (a backspace on an empty
    // cell, a key dropped, change nothing).
    if (!quitado.empty()) sinTecleo_ = false;
    if (g.fFila() != filaEdicion_ || g.fCol() != colEdicion_ || iniciado_ == 0) {
        // What the cell held before its first key.
        textoPrevio_ = celda + quitado;
        valorPrevio_ = valorAntes;
        alineacionPrevia_ = alineacionAntes;
        filaEdicionPrevia_ = filaEdicion_;
        colEdicionPrevia_ = colEdicion_;
        iniciado_ = 1;
        pegado_ = false;
        filaEdicion_ = g.fFila();
        colEdicion_ = g.fCol();
        reg_ = Registro{};
        // The cell typed into is the one its leaving reads, also when no cell was
        // entered since the grid showed.
        pEntrar(g.fFila(), g.fCol());
    }
    if (k == kTeclaRetroceso) {
        reg_.texto = celda;
        reg_.punto = celda.find('.') != std::string::npos ? 1 : 0;
        if (!fTextoNumeroLlano(celda)) {
            reg_.largo = fLargoTecleado(celda);
            return;
        }
        reg_.largo = fLargoTecleado(celda);
        const auto p = celda.find('.');
        reg_.decimales = static_cast<std::int16_t>(p == std::string::npos ? 0 : celda.size() - p - 1);
        reg_.valor = fNumeroEnCurso(celda);
        return;
    }
    const bool digito = k >= '0' && k <= '9';
    if (fTeclaDeTexto(k) || (k == '.' && reg_.punto == 1)) {
        // Into the text as typed; the rule reads the text on Enter or when the cell
        // is left.
        filaEdicion_ = g.fFila();
        colEdicion_ = g.fCol();
        sinTecleo_ = false;
        reg_.texto += static_cast<char>(k);
        g.pAlinearDerecha(g.fFila(), g.fCol());
        g.pFijarTexto(g.fFila(), g.fCol(), reg_.texto);
        return;
    }
    if (digito || k == '.') {
        const std::int16_t punto = k == '.' ? std::int16_t{1} : reg_.punto;
        const std::int16_t decimales = (digito && punto == 1) ? static_cast<std::int16_t>(reg_.decimales + 1)
                                                              : reg_.decimales;
        const std::int16_t largo = static_cast<std::int16_t>(reg_.largo + 1);
        if ((largo > 7 && punto == 0) || (largo > 8 && punto == 1)) return;
        const std::string texto = reg_.texto + static_cast<char>(k);
        const bool llano = fTextoNumeroLlano(texto);
        if (llano && admitir && !admitir(fNumeroEnCurso(texto))) return;
        reg_.punto = punto;
        reg_.decimales = decimales;
        reg_.largo = largo;
        filaEdicion_ = g.fFila();
        colEdicion_ = g.fCol();
        sinTecleo_ = false;
        reg_.texto = texto;
        if (llano) reg_.valor = fNumeroEnCurso(reg_.texto);
        g.pAlinearDerecha(g.fFila(), g.fCol());
        // A text beyond digits and one point shows as typed.
        std::string mostrado = reg_.texto;
        if (llano) {
            mostrado = fFormaFija(reg_.valor, reg_.decimales);
            if (k == '.') mostrado += '.';
        }
        g.pFijarTexto(g.fFila(), g.fCol(), mostrado);
        return;
    }
}

}  // namespace velk
