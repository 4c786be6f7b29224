#pragma once
// The background images dialog `frmImagen`: a list of up to 10 picture files with
// their position and zoom, one of them (or none) shown behind the scheme. Created on
// first use and hidden (not closed) after each use.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velk {

class frmImagen : public QDialog {
    Q_OBJECT
public:
    explicit frmImagen(QWidget* padre = nullptr);

    void pNombresIdioma();

    QGroupBox* frImagenes;
    QListWidget* LBimagenes;
    QPushButton* Carchivo;
    QPushButton* CBeliminarArch;
    QGroupBox* frPosicion;
    QLabel* Lposicion[3];   // "Lposicion(0)".."Lposicion(2)"
    QLineEdit* TBcoord[3];  // "TBcoord(0)".."TBcoord(2)": x, y, zoom
    QCheckBox* CBocultarTodas;
    QLabel* Image1;  // preview
    QPushButton* CBaplicar;
    QPushButton* CBcancelar;

signals:
    void esquemaCambiado();

public slots:
    void Carchivo_Click();
    void CBeliminarArch_Click();
    void CBaplicar_Click();
    void LBimagenes_Click(int fila);
    void CBcancelar_Click();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void pMostrarTabla();
    void pMostrarParametros(long k);
    long elegida_ = 0;  // the entry clicked last (image number)
};

frmImagen& fFrmImagen(QWidget* padre = nullptr);

// Names, in one message, the pictures of the case's image table that do not load
// (a file that is not there, or no picture the platform reads): run once when a case
// has been opened, since the scheme is then drawn without them.
void pAvisarImagenesQueNoCargan();

}  // namespace velk
