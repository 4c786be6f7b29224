#pragma once
// Message boxes and choosers with Qt's dialogs.

#include <QWidget>
#include <QPointer>

#include "core/base/interaccion.h"

class QMessageBox;
class QPrinter;

namespace velk {

// Room beside a message box's title for the frame's buttons and margins, in pixels.
inline constexpr int kMargenTitulo = 150;
// Widens a message box so that its frame shows its whole title: a short message
// under a long title left the title cut ("No se encuentr... grama auxiliar").
void pAnchoParaTitulo(QMessageBox& caja);
// The width a window's frame needs to show its whole title: the title in the frame's
// bold face, with the room for the frame's buttons and margins.
int fAnchoTitulo(const QWidget& ventana);
// A dialog laid out by a box layout is, from now on, as wide as its frame needs to
// show its whole title, which may change with the language: a fixed dialog sized by
// its controls alone cut a long title ("Establecer el... eleccionados").
void pAnchoParaSuTitulo(QWidget* dialogo);
// A text taller than half the screen scrolls inside its box, so that the box and its
// buttons stay on the screen: a long list (the findings of an imported scheme) made a
// box taller than the screen.
void pTextoDesplazable(QMessageBox& caja);

// The window a question or a chooser opens over: the modal window in front (a run
// window, a dialog), else the active window, else `respaldo`. The window system
// activates a window just shown on its own time, so the active window alone may
// still be none, or the one before.
QWidget* fVentanaDelante(QWidget* respaldo);

class InteraccionQt : public Interaccion {
public:
    // Dialogs are owned by the window in front (`fVentanaDelante`), or by `padre`
    // when there is none.
    void pPadre(QWidget* padre) { padre_ = padre; }

    Respuesta fMensaje(const std::string& texto, Botones botones, Icono icono, const std::string& titulo) override;
    std::optional<std::string> fElegirArchivoAbrir(const PedidoArchivo& pedido) override;
    std::optional<std::string> fElegirArchivoGuardar(const PedidoArchivo& pedido) override;
    std::optional<std::int32_t> fElegirColor(std::int32_t inicial) override;
    std::optional<FuenteLienzo> fElegirFuente(const FuenteLienzo& inicial) override;
    bool fElegirImpresora() override;

private:
    QWidget* fPadre() const;
    QPointer<QWidget> padre_;
};

// The program's printer: the print chooser sets it up, the print commands use it.
QPrinter& fImpresora();

// "Text (*.a)|*.a|Other|*.b" to Qt's filter list.
QString fFiltroQt(const std::string& filtro, int indice, QString* elegido);

}  // namespace velk
