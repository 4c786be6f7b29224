#pragma once
// Connects the drawing dialogs to the commands that open them: the main window's
// tool bar ("OpcionesEsquema", "ImagenFondo") and the scheme window's Herramientas
// menu ("&Renumerar elementos", "&Opciones del dibujo", "&Imágen de fondo"). Each
// dialog redraws the open scheme when it changed it.

class QWidget;

namespace velk {

class frmMain;

void pConectarDialogosEsquema(frmMain& principal);

// The commands, modal over `padre`.
void pMostrarRenumerar(QWidget* padre);
void pMostrarOpEsquema(QWidget* padre);
void pMostrarImagen(QWidget* padre);

}  // namespace velk
