#pragma once
// Helpers shared by the opening of a case (core/session/abrir_caso.cpp) and its whole-case
// writers (core/case/caso.cpp).

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/interaccion.h"
#include "core/case/caso.h"

namespace velk::caso {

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
ResultadoCaso fFallo(const RegistroMensajes& registro, const std::string& porDefecto);

// The fixed names of the case's files in its folder.
void pNombresFijos();

}  // namespace velk::caso
