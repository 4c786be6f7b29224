#pragma once
// Every message box and every chooser (file, colour, font, printer) goes through
// here. The program installs the Qt implementation; tests install
// `InteraccionGuionada`, which answers from a queue and keeps what was shown, so
// nothing blocks. A cancelled chooser is an empty answer, never an error.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/base/lienzo.h"

namespace velk {

enum class Botones { Aceptar, AceptarCancelar, AbortarReintentarIgnorar, SiNoCancelar, SiNo, ReintentarCancelar };
enum class Icono { Ninguno, Critico, Pregunta, Exclamacion, Informacion };
// The answers keep the platform's numbers (6 yes, 7 no, 2 cancel...), which some
// dialogs store as results.
enum class Respuesta : std::int16_t { Aceptar = 1, Cancelar = 2, Abortar = 3, Reintentar = 4, Ignorar = 5, Si = 6, No = 7 };

// The answer of the first button of a set (what Enter chooses).
Respuesta fPrimerBoton(Botones botones);

struct MensajeMostrado {
    std::string texto;
    Botones botones = Botones::Aceptar;
    Icono icono = Icono::Ninguno;
    std::string titulo;
    Respuesta respuesta = Respuesta::Aceptar;
};

// A file chooser request. `filtro` is "Description (*.a)|*.a|Other|*.b;*.c".
struct PedidoArchivo {
    std::string titulo;
    std::string filtro;
    std::string carpetaInicial;
    std::string nombreInicial;
    int indiceFiltro = 1;
    bool preguntarSobrescribir = false;
};

class Interaccion {
public:
    virtual ~Interaccion() = default;
    virtual Respuesta fMensaje(const std::string& texto, Botones botones, Icono icono, const std::string& titulo) = 0;
    virtual std::optional<std::string> fElegirArchivoAbrir(const PedidoArchivo& pedido) = 0;
    virtual std::optional<std::string> fElegirArchivoGuardar(const PedidoArchivo& pedido) = 0;
    virtual std::optional<std::int32_t> fElegirColor(std::int32_t inicial) = 0;
    virtual std::optional<FuenteLienzo> fElegirFuente(const FuenteLienzo& inicial) = 0;
    // The print set-up; answers false when cancelled.
    virtual bool fElegirImpresora() = 0;
};

// The implementation in use (never null).
Interaccion& fInteraccion();
// Installs an implementation; nullptr goes back to the console one.
void pUsarInteraccion(Interaccion* interaccion);

// Shorthands.
Respuesta fMensaje(const std::string& texto, Botones botones = Botones::Aceptar, Icono icono = Icono::Ninguno,
                   const std::string& titulo = std::string());
inline void pMensaje(const std::string& texto, Botones botones = Botones::Aceptar, Icono icono = Icono::Ninguno,
                     const std::string& titulo = std::string()) {
    fMensaje(texto, botones, icono, titulo);
}

// The answer to a question that changes nothing: "No", "Cancelar" or "Abortar" where
// the set has one, "Aceptar" for a message with that button alone.
Respuesta fRespuestaSinCambios(Botones botones);

// A stretch of work whose questions decide what is written over or added to a
// folder: the save sequence opens one for as long as it runs. While one stands,
// nobody at a console can be asked (see `InteraccionConsola`). They nest.
class PreguntasQueEscriben {
public:
    PreguntasQueEscriben();
    ~PreguntasQueEscriben();
    PreguntasQueEscriben(const PreguntasQueEscriben&) = delete;
    PreguntasQueEscriben& operator=(const PreguntasQueEscriben&) = delete;
    // Whether one stands.
    static bool fAbiertas();
};

// Without a window: messages go to standard error and every chooser is cancelled.
// The command-line tools use it. A question asked while `PreguntasQueEscriben`
// stands (a save's writers': whether to write over or add the files another case of
// the folder reads, whether to write over a file copied along) is never answered in
// the planner's place: it is printed with a line that says so and takes the answer
// that changes nothing (`fRespuestaSinCambios`), so the save writes nothing and the
// tool fails. Any other question takes its first button (the tool's command line
// names the case and the folder to write it in: the save of a case with design
// findings goes on, its report beside it, as "Aceptar" in the window does).
class InteraccionConsola : public Interaccion {
public:
    Respuesta fMensaje(const std::string& texto, Botones botones, Icono icono, const std::string& titulo) override;
    std::optional<std::string> fElegirArchivoAbrir(const PedidoArchivo&) override { return std::nullopt; }
    std::optional<std::string> fElegirArchivoGuardar(const PedidoArchivo&) override { return std::nullopt; }
    std::optional<std::int32_t> fElegirColor(std::int32_t) override { return std::nullopt; }
    std::optional<FuenteLienzo> fElegirFuente(const FuenteLienzo&) override { return std::nullopt; }
    bool fElegirImpresora() override { return false; }
};

// For tests: answers come from queues, what was asked is kept. An empty answer
// queue answers the first button; an empty chooser queue cancels.
class InteraccionGuionada : public Interaccion {
public:
    Respuesta fMensaje(const std::string& texto, Botones botones, Icono icono, const std::string& titulo) override;
    std::optional<std::string> fElegirArchivoAbrir(const PedidoArchivo& pedido) override;
    std::optional<std::string> fElegirArchivoGuardar(const PedidoArchivo& pedido) override;
    std::optional<std::int32_t> fElegirColor(std::int32_t inicial) override;
    std::optional<FuenteLienzo> fElegirFuente(const FuenteLienzo& inicial) override;
    bool fElegirImpresora() override;

    void pLimpiar();

    std::deque<Respuesta> respuestas;
    std::deque<std::optional<std::string>> archivos;
    std::deque<std::optional<std::int32_t>> colores;
    std::deque<std::optional<FuenteLienzo>> fuentes;
    std::deque<bool> impresoras;

    std::vector<MensajeMostrado> mostrados;
    std::vector<PedidoArchivo> pedidosArchivo;
};

}  // namespace velk
