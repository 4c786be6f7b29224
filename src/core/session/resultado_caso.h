#pragma once
// The outcome of opening or saving a case, and the register of the messages shown
// on the way, which tells what stopped it. The opening (core/session/abrir.h) and
// the case's writers (core/session/escribir_caso.h) answer with them.

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/interaccion.h"

namespace velk {

// The outcome of opening or saving a case: whether it was done, and otherwise the
// message that stopped it (it has been shown already).
struct ResultadoCaso {
    bool exito = false;
    std::string mensaje;
    explicit operator bool() const { return exito; }
};

// Passes every prompt on and keeps the last message that reported a problem, so
// that the caller learns what stopped an operation.
class RegistroMensajes : public Interaccion {
public:
    RegistroMensajes() : anterior_(fInteraccion()) { pUsarInteraccion(this); }
    ~RegistroMensajes() override { pUsarInteraccion(&anterior_); }
    RegistroMensajes(const RegistroMensajes&) = delete;
    RegistroMensajes& operator=(const RegistroMensajes&) = delete;

    Respuesta fMensaje(const std::string& texto, Botones botones, Icono icono, const std::string& titulo) override {
        if (icono == Icono::Critico || icono == Icono::Exclamacion) ultimo = texto;
        return anterior_.fMensaje(texto, botones, icono, titulo);
    }
    std::optional<std::string> fElegirArchivoAbrir(const PedidoArchivo& p) override {
        return anterior_.fElegirArchivoAbrir(p);
    }
    std::optional<std::string> fElegirArchivoGuardar(const PedidoArchivo& p) override {
        return anterior_.fElegirArchivoGuardar(p);
    }
    std::optional<std::int32_t> fElegirColor(std::int32_t c) override { return anterior_.fElegirColor(c); }
    std::optional<FuenteLienzo> fElegirFuente(const FuenteLienzo& f) override { return anterior_.fElegirFuente(f); }
    bool fElegirImpresora() override { return anterior_.fElegirImpresora(); }

    std::string ultimo;

private:
    Interaccion& anterior_;
};

// The failure of an operation: the last problem shown, or, when none was, the
// given text, which is then shown.
ResultadoCaso fFalloCaso(const RegistroMensajes& registro, const std::string& porDefecto);

}  // namespace velk
