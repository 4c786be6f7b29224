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
// A text taller than half the screen scrolls inside its box, so that the box and its
// buttons stay on the screen: a long list (the findings of an imported scheme) made a
// box taller than the screen.
void pTextoDesplazable(QMessageBox& caja);

class InteraccionQt : public Interaccion {
public:
    // Dialogs are owned by the active window, or by `padre` when none is active.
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
