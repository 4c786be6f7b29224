/*
 * Sends each message to the implementation held in one global pointer, which starts at the console
 * object. The console one picks its answer from the button set and from a global count of open
 * `PreguntasQueEscriben`; the scripted one takes answers off the front of its queues. Both work
 * without waiting for a user.
 */
#include "core/base/interaccion.h"

#include <iostream>

#include "core/base/textos.h"

namespace velk {
namespace {
InteraccionConsola gConsola;
Interaccion* gInteraccionActual = &gConsola;
}  // namespace

Respuesta fPrimerBoton(Botones botones) {
    switch (botones) {
        case Botones::Aceptar:
        case Botones::AceptarCancelar: return Respuesta::Aceptar;
        case Botones::AbortarReintentarIgnorar: return Respuesta::Abortar;
        case Botones::SiNoCancelar:
        case Botones::SiNo: return Respuesta::Si;
        case Botones::ReintentarCancelar: return Respuesta::Reintentar;
    }
    return Respuesta::Aceptar;
}

Interaccion& fInteraccion() { return *gInteraccionActual; }

// The object is not owned: the caller must keep it alive until another one, or nullptr, is
// installed.
void pUsarInteraccion(Interaccion* interaccion) { gInteraccionActual = interaccion ? interaccion : &gConsola; }

Respuesta fMensaje(const std::string& texto, Botones botones, Icono icono, const std::string& titulo) {
    return fInteraccion().fMensaje(texto, botones, icono, titulo);
}

// Where a set has both "No" and "Cancelar", as `SiNoCancelar` does, the answer is `Cancelar`.
Respuesta fRespuestaSinCambios(Botones botones) {
    switch (botones) {
        case Botones::Aceptar: return Respuesta::Aceptar;
        case Botones::AceptarCancelar:
        case Botones::SiNoCancelar:
        case Botones::ReintentarCancelar: return Respuesta::Cancelar;
        case Botones::AbortarReintentarIgnorar: return Respuesta::Abortar;
        case Botones::SiNo: return Respuesta::No;
    }
    return Respuesta::Cancelar;
}

namespace {
// A count rather than a flag, so that closing an inner scope leaves the outer one standing: 2 goes
// to 1, still open.
int gPreguntasQueEscriben = 0;
}  // namespace

PreguntasQueEscriben::PreguntasQueEscriben() { ++gPreguntasQueEscriben; }
PreguntasQueEscriben::~PreguntasQueEscriben() { --gPreguntasQueEscriben; }
bool PreguntasQueEscriben::fAbiertas() { return gPreguntasQueEscriben > 0; }

Respuesta InteraccionConsola::fMensaje(const std::string& texto, Botones botones, Icono, const std::string& titulo) {
    std::cerr << (titulo.empty() ? std::string() : titulo + ": ") << texto << '\n';
    // A message with "Aceptar" alone asks nothing, so it gets no extra line even while a scope
    // stands.
    if (botones == Botones::Aceptar || !PreguntasQueEscriben::fAbiertas()) return fPrimerBoton(botones);
    const Respuesta r = fRespuestaSinCambios(botones);
    // The "Aceptar" set has already returned, so the last branch is `Cancelar`.
    const int nombre = r == Respuesta::No ? 31 : r == Respuesta::Abortar ? 3654 : 3653;
    std::cerr << fTextoCon(3652, {"\"" + fTexto(nombre) + "\""}) << '\n';
    return r;
}

Respuesta InteraccionGuionada::fMensaje(const std::string& texto, Botones botones, Icono icono,
                                        const std::string& titulo) {
    // A queued answer is taken as it is, without checking that `botones` offers it.
    Respuesta r = fPrimerBoton(botones);
    if (!respuestas.empty()) {
        r = respuestas.front();
        respuestas.pop_front();
    }
    mostrados.push_back({texto, botones, icono, titulo, r});
    return r;
}

namespace {
// An empty queue and a queued nullopt look the same to the caller: both cancel. The front is
// copied out before `pop_front` destroys it.
template <class T>
std::optional<T> fSacar(std::deque<std::optional<T>>& cola) {
    if (cola.empty()) return std::nullopt;
    auto r = cola.front();
    cola.pop_front();
    return r;
}
}  // namespace

// Opening and saving share one queue and one list of requests, so a test must queue the files in
// the order the choosers will come up. The request is kept even when the answer is a cancel.
std::optional<std::string> InteraccionGuionada::fElegirArchivoAbrir(const PedidoArchivo& pedido) {
    pedidosArchivo.push_back(pedido);
    return fSacar(archivos);
}

std::optional<std::string> InteraccionGuionada::fElegirArchivoGuardar(const PedidoArchivo& pedido) {
    pedidosArchivo.push_back(pedido);
    return fSacar(archivos);
}

std::optional<std::int32_t> InteraccionGuionada::fElegirColor(std::int32_t) { return fSacar(colores); }

std::optional<FuenteLienzo> InteraccionGuionada::fElegirFuente(const FuenteLienzo&) { return fSacar(fuentes); }

bool InteraccionGuionada::fElegirImpresora() {
    if (impresoras.empty()) return false;
    bool r = impresoras.front();
    impresoras.pop_front();
    return r;
}

// Empties queues and records alike; the object stays the same one, so if it is installed it
// remains so.
void InteraccionGuionada::pLimpiar() { *this = InteraccionGuionada(); }

}  // namespace velk
