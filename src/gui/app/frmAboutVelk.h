#pragma once
// The about box: title, description, version and notices. There is no system
// information program to start here, so its button stays hidden.

#include <QDialog>

class QLabel;
class QPushButton;

namespace velk {

class frmAboutVelk : public QDialog {
    Q_OBJECT
public:
    explicit frmAboutVelk(QWidget* padre = nullptr);

    void pNombresIdioma();
    // "Versión 1.0.0  -  " followed by the release date text.
    static std::string fTextoVersion();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblDescription;
    QLabel* lblVersion;
    QLabel* Lautor;
    QLabel* Lderechos;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace velk
