#include "gui/charts/gra_opciones_grafico.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QAbstractButton>
#include <QVBoxLayout>

#include "core/base/ventana_principal.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/opciones_grafico.h"
#include "gui/base/campo_numero.h"
#include "gui/base/rotulos.h"
#include "gui/charts/frmGraOpciones.h"
#include "gui/charts/pasos_grafico.h"

namespace velk {

namespace {

// Two states of a series alike in all it keeps.
bool fMismaSerie(const SerieGrafico& a, const SerieGrafico& b) {
    return a.leyenda == b.leyenda && a.excluida == b.excluida && a.oculta == b.oculta &&
           a.ejeSecundario == b.ejeSecundario && a.mostrarLinea == b.mostrarLinea && a.pluma == b.pluma &&
           a.relleno == b.relleno && a.estiloRelleno == b.estiloRelleno &&
           a.mostrarMarcadores == b.mostrarMarcadores && a.marcadorAutomatico == b.marcadorAutomatico &&
           a.marcador == b.marcador && a.ubicacionRotulos == b.ubicacionRotulos;
}

}  // namespace


namespace {

constexpr int kTw = kTwipsPorPixel;

QString fConBlanco(std::int32_t n) { return (n < 0 ? "-" : " ") + QString::number(std::abs(n)); }

// The number boxes, bound to their number field (gui/base/campo_numero.h): a whole
// number of twips. Every key that can belong to a number reaches the box, and the
// field reads or refuses the whole text ("1e3" is 1000, "2,5" a fraction, a minus a
// number the height does not take); backspace does not (the box is edited by
// selecting and overtyping), while Tab and the keys without a character go on as in
// any box. What is pasted or dropped is read by the same field. Leaving the box,
// Enter, and closing the dialog while it is typed into apply it, changed or not,
// through the box's own check (`control`). `conSigno`: a minus is read as a sign,
// for the box's own check to answer.
QLineEdit* fCajaNumero(const char* nombre, CajaNumero::Control control, bool conSigno = false) {
    auto* t = new QLineEdit;
    t->setObjectName(nombre);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setMaximumWidth(900 / kTw);
    pSinEnter(t);
    CampoNumero campo = fCampoDecimal(0, conSigno);
    campo.entero = true;
    campo.minimo = conSigno ? -999999999 : 0;
    campo.maximo = 999999999;
    CajaNumero& caja = pCampoNumero(t, campo);
    caja.pRetroceso(false);
    caja.pControl(std::move(control));
    caja.pAlRechazar([t] { pVolverACaja(t); });
    return t;
}

// The number a box's field reads in it (a text it refuses reads as the earlier one).
std::int32_t fNumeroDe(const QLineEdit* caja) { return static_cast<std::int32_t>(fValorCampoNumero(caja)); }

// A frame holding a label and a number box side by side.
QGroupBox* fMarcoConCaja(const char* nombre, const QString& titulo, const char* etiqueta, const QString& texto,
                         QLineEdit* caja) {
    auto* marco = fMarcoPagina(nombre, titulo);
    auto* fila = new QHBoxLayout(marco);
    fila->addWidget(fEtiquetaPagina(etiqueta, texto));
    fila->addWidget(caja);
    return marco;
}

}  // namespace

GraOpcionesGrafico::GraOpcionesGrafico(frmGraOpciones& dialogo, QWidget* padre) : PaginaGraOpciones(dialogo, padre) {
    setObjectName("paginagrafico");

    fraOpciones = fMarcoPagina("fraLinea(3)", " Opciones ");
    chbAnual = new QCheckBox("Totales anuales");
    chbAnual->setObjectName("chbAnual");

    auto* fraColorFondo = fMarcoPagina("fraColorFondo", " Color del fondo ");
    cbColorFondo = new CajaColorOpciones;
    cbColorFondo->setObjectName("cbColorFondo");
    (new QHBoxLayout(fraColorFondo))->addWidget(cbColorFondo);

    auto* frDecimales = fMarcoPagina("frDecimalesGrilla", " Decimales en la tabla ");
    cbDecimalesGrilla = new QComboBox;
    cbDecimalesGrilla->setObjectName("cbDecimalesGrilla");
    // Only its entries: a text typed into it was no choice the value table reads, and
    // it showed decimals that were not in force.
    (new QHBoxLayout(frDecimales))->addWidget(cbDecimalesGrilla);

    // An edge left of the plot or past the chart's width, a negative one too, is
    // refused with a message naming the edges the plot takes (an edge the program
    // showed is left alone), never moved in silence.
    tbPlotMaxX = fCajaNumero(
        "tbPlotMaxX",
        [this](const std::string& texto, const std::string& anterior) {
            ControlCampo r;
            const double x = fNumeroTecleado(texto).value_or(0.0);
            if (fLimitesBordeTrazado().fToma(static_cast<std::int32_t>(x))) {
                tbPlotMaxX_LostFocus();
            } else if (texto != anterior) {
                r.mensaje = fMensajeBordeTrazado();
                r.texto = anterior;
            }
            return r;
        },
        true);
    auto* frPlot = fMarcoConCaja("frPlot", " Máx X (temp) ", "Label1", "X máx plot:", tbPlotMaxX);
    tbAltoArea = fCajaNumero("tbAltoArea", [this](const std::string&, const std::string&) {
        tbAltoArea_LostFocus();
        return ControlCampo{};
    });
    auto* frAlto = fMarcoConCaja("frAlto", " Área del gráfico ", "Label2", "Alto:", tbAltoArea);

    auto* fraOpVarios = fMarcoPagina("fraOpVarios", " Varios ");
    auto* fraLeyenda = fMarcoPagina("fraLeyenda", " Leyenda ");
    const char* textos[] = {"Mostrar leyenda", "Mostrar marcadores", "Apilar series", "Línea alrrededor"};
    for (int i = 0; i <= 3; ++i) {
        chbGrafico[i] = new QCheckBox(textos[i]);
        chbGrafico[i]->setObjectName(fNombreItem("chbGrafico", i));
    }
    chbGrafico[3]->setChecked(true);
    auto* lGrafico = fEtiquetaPagina("lGrafico", "Tipo de gráfico");
    cbGrafico = new QComboBox;
    cbGrafico->setObjectName("cbGrafico");
    auto* varios = new QVBoxLayout(fraOpVarios);
    varios->addWidget(chbGrafico[1]);
    varios->addWidget(chbGrafico[2]);
    varios->addWidget(lGrafico);
    varios->addWidget(cbGrafico);

    lUbiLey = fEtiquetaPagina("lUbiLey", "Ubicación:");
    QGridLayout* rejilla = fRejillaUbicacion("cbUbiLey", cbUbiLey);
    auto* leyenda = new QGridLayout(fraLeyenda);
    leyenda->addWidget(chbGrafico[0], 0, 0, 1, 2);
    leyenda->addWidget(chbGrafico[3], 1, 0, 1, 2);
    leyenda->addWidget(lUbiLey, 2, 0, Qt::AlignTop);
    leyenda->addLayout(rejilla, 2, 1);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(chbAnual);
    izquierda->addWidget(fraColorFondo);
    izquierda->addWidget(frDecimales);
    izquierda->addWidget(frPlot);
    izquierda->addWidget(frAlto);
    izquierda->addStretch();
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(fraOpVarios);
    derecha->addWidget(fraLeyenda);
    derecha->addStretch();
    auto* opciones = new QHBoxLayout(fraOpciones);
    opciones->addLayout(izquierda);
    opciones->addLayout(derecha);
    (new QVBoxLayout(this))->addWidget(fraOpciones);

    // The type list (texts 1113, 1114) starts without a choice, so that the load's
    // choice runs its reaction.
    cbGrafico->addItems(fListaFija("cbGrafico"));
    cbGrafico->setCurrentIndex(-1);

    connect(chbAnual, &QCheckBox::toggled, this, [this] { chbAnual_Click(); });
    connect(cbColorFondo, &CajaColorOpciones::abierta, this, [this] { cbColorFondo_DropDown(); });
    connect(cbDecimalesGrilla, &QComboBox::currentIndexChanged, this, [this] { cbDecimalesGrilla_Click(); });
    connect(cbGrafico, &QComboBox::currentIndexChanged, this, [this] { cbGrafico_Click(); });
    for (int i = 0; i <= 3; ++i)
        connect(chbGrafico[i], &QCheckBox::toggled, this, [this, i] { chbGrafico_Click(i); });
    for (int i = 0; i <= 8; ++i) connect(cbUbiLey[i], &QPushButton::clicked, this, [this, i] { cbUbiLey_Click(i); });
}

template <class T>
T* GraOpcionesGrafico::fControl(const char* nombre) const {
    return dialogo().findChild<T*>(nombre);
}

void GraOpcionesGrafico::pCargar(int paso) {
    switch (paso) {
    case 13:
        // A chart loaded anew: nothing of the last one to give back.
        lineaDejada_.reset();
        marcadoresDejados_.reset();
        // Stacking first for a chart that is not of lines, then the type.
        if (MSChart1.tipo == kTipoLineas2D) {
            cbGrafico->setCurrentIndex(1);
        } else {
            chbGrafico[2]->setChecked(true);
            cbGrafico->setCurrentIndex(0);
        }
        break;
    case 14: chbGrafico[0]->setChecked(MSChart1.leyenda.visible); break;
    case 23:
        cbDecimalesGrilla->clear();
        cbDecimalesGrilla->addItems(fListaFija("cbDecimalesGrilla"));
        cbDecimalesGrilla->setCurrentIndex(0);
        break;
    default: break;
    }
}

void GraOpcionesGrafico::pActivar(int paso) {
    switch (paso) {
    case 2:
        tbPlotMaxX->setText(fConBlanco(MSChart1.rectanguloTrazado.derecha));
        CajaNumero::fDe(tbPlotMaxX)->pDado();
        break;
    case 7:
        tbAltoArea->setText(fConBlanco(gPanelGrafico.alto));
        CajaNumero::fDe(tbAltoArea)->pDado();
        break;
    case 9:
        if (gGraficoTotalesAnuales != 0 && !chbAnual->isChecked()) chbAnual->setChecked(true);
        break;
    default: break;
    }
}

void GraOpcionesGrafico::pIdioma() {
    pRotularControles(this, fRotulosPagina(frmGraOpciones::kGrafico));
}

void GraOpcionesGrafico::pReflejar(std::uint32_t cambios) {
    if (!(cambios & (kCambioEstilo | kCambioPanel))) return;
    const int tipo = MSChart1.tipo == kTipoLineas2D ? 1 : 0;
    if (cbGrafico->currentIndex() >= 0 && cbGrafico->currentIndex() != tipo) cbGrafico->setCurrentIndex(tipo);
    if (chbGrafico[2]->isChecked() != MSChart1.apilado) chbGrafico[2]->setChecked(MSChart1.apilado);
}

void GraOpcionesGrafico::chbAnual_Click() {
    CursorEsperaGrafico cursor;
    const bool activo = chbAnual->isChecked();
    gGraficoTotalesAnuales = activo ? -1 : 0;
    // The X labels by year number, or by month number again (a year mode chosen
    // while the totals are shown sets the X axis's categories automatic).
    pPasoGrafico([&] {
        if (auto* o = fControl<QRadioButton>(activo ? "obEscala(0)" : "obEscala(3)")) o->setChecked(true);
    });
    DivisionesEscala d;
    pPasoGrafico([&] { d = pTotalesAnualesGrafico(activo); });
    pPasoGrafico([&] {
        // The fields show the divisions in force, given by the program.
        const auto dar = [this](const char* nombre, const std::string& texto) {
            auto* t = fControl<QLineEdit>(nombre);
            if (!t) return;
            t->setText(QString::fromStdString(texto));
            if (CajaNumero* b = CajaNumero::fDe(t)) b->pDado();
        };
        dar("tbEscala(2)", d.porRotulo);
        dar("tbEscala(3)", d.porMarca);
    });
}

void GraOpcionesGrafico::cbColorFondo_DropDown() {
    const auto color = dialogo().fElegirColor(fValorColor(MSChart1.fondo));
    if (!color) return;
    pPasoGrafico([&] { pColorFondoGrafico(*color); });
    cbColorFondo->pMostrarColor(*color);
    dialogo().cbtCancelar->setFocus();
}

void GraOpcionesGrafico::cbDecimalesGrilla_Click() {
    if (cbDecimalesGrilla->currentIndex() >= 0)
        pDecimalesTablaGrafico(static_cast<std::int16_t>(cbDecimalesGrilla->currentIndex()));
}

void GraOpcionesGrafico::tbPlotMaxX_LostFocus() {
    std::int32_t x = 0;
    const std::int32_t tecleado = fNumeroDe(tbPlotMaxX);
    pPasoGrafico([&] { x = pBordeTrazadoGrafico(tecleado); });
    // The box shows the edge in force.
    if (tecleado != x) tbPlotMaxX->setText(fConBlanco(x));
}

void GraOpcionesGrafico::tbAltoArea_LostFocus() {
    const std::int32_t n = fNumeroDe(tbAltoArea);
    std::int32_t alto = n;
    pPasoGrafico([&] { alto = pAltoPanelGraficoOpciones(n); });
    if (alto != n) tbAltoArea->setText(QString::number(alto));
}

void GraOpcionesGrafico::cbGrafico_Click() {
    const int entrada = cbGrafico->currentIndex();
    if (entrada < 0) return;
    const bool eranLineas = MSChart1.tipo == kTipoLineas2D;
    pPasoGrafico([&] { pTipoGraficoOpciones(static_cast<std::int16_t>(entrada)); });
    // The series page keeps what a bar can show: its colour only.
    const bool lineas = MSChart1.tipo == kTipoLineas2D;
    QWidget* pagina = dialogo().SSTab1->widget(frmGraOpciones::kSeries);
    if (lineas && lineaDejada_) {
        // Lines again: the chosen slot gets back the line and markers the bars took,
        // unless it or its series changed meanwhile.
        const LineaDejada d = *std::exchange(lineaDejada_, std::nullopt);
        if (d.slot == gSerieElegida && gSerieElegida > 0 && gSerieElegida <= MSChart1.columnas() &&
            fMismaSerie(MSChart1.serie(gSerieElegida), d.despues)) {
            for (const auto& [w, si] : d.habilitados) w->setEnabled(si);
            for (const auto& [b, si] : d.marcas) {
                const QSignalBlocker bloqueo(b);
                const bool exclusiva = b->autoExclusive();
                b->setAutoExclusive(false);
                b->setChecked(si);
                b->setAutoExclusive(exclusiva);
            }
            if (auto* linea = fControl<QGroupBox>("fraLinea(0)")) linea->setTitle("Línea");
            pPasoGrafico([&] {
                MSChart1.serie(gSerieElegida) = d.antes;
                pAvisarCambioGrafico(kCambioEstilo);
            });
            return;
        }
    }
    if (!lineas && eranLineas && gSerieActual > 0 && pagina && gSerieElegida > 0 &&
        gSerieElegida <= MSChart1.columnas()) {
        LineaDejada d;
        d.slot = gSerieElegida;
        d.antes = MSChart1.serie(gSerieElegida);
        for (QAbstractButton* b : pagina->findChildren<QAbstractButton*>())
            if (b->isCheckable()) d.marcas.emplace_back(b, b->isChecked());
        for (QWidget* w : pagina->findChildren<QWidget*>()) d.habilitados.emplace_back(w, w->isEnabled());
        lineaDejada_ = std::move(d);
    } else if (!lineas) {
        lineaDejada_.reset();
    }
    const auto habilitar = [this](const char* nombre, bool si) {
        if (auto* w = fControl<QWidget>(nombre)) w->setEnabled(si);
    };
    const char* estiloYGrosor[] = {"lLin1(0)", "cbLin1(0)", "lLin1(2)", "cbLin1(2)"};
    pPasoGrafico([&] {
        if (auto* linea = fControl<QGroupBox>("fraLinea(0)")) linea->setTitle(lineas ? "Línea" : "Barra");
        if (lineas) {
            habilitar("fraLinea(1)", true);
            for (const char* n : estiloYGrosor) habilitar(n, true);
            habilitar("obNinguna", true);
            return;
        }
        if (gSerieActual > 0)
            if (auto* sacar = fControl<QCheckBox>("chbSeries(3)")) sacar->setChecked(true);
        habilitar("fraLinea(1)", false);
        if (auto* ninguna = fControl<QRadioButton>("obNinguna")) {
            const bool exclusiva = ninguna->autoExclusive();
            ninguna->setAutoExclusive(false);
            ninguna->setChecked(false);
            ninguna->setAutoExclusive(exclusiva);
            ninguna->setEnabled(false);
        }
        if (gSerieActual > 0)
            if (auto* personal = fControl<QRadioButton>("obLinPer1")) personal->setChecked(true);
        for (const char* n : estiloYGrosor) habilitar(n, false);
    });
    if (lineaDejada_ && lineaDejada_->slot == gSerieElegida) lineaDejada_->despues = MSChart1.serie(gSerieElegida);
}

void GraOpcionesGrafico::chbGrafico_Click(int indice) {
    const bool marcado = chbGrafico[indice]->isChecked();
    switch (indice) {
    case 0:
        pPasoGrafico([&] { pLeyendaGraficoOpciones(marcado); });
        chbGrafico[3]->setVisible(marcado);
        lUbiLey->setVisible(marcado);
        for (int i = 0; i <= 8; ++i) cbUbiLey[i]->setVisible(marcado && i != 4);
        break;
    case 1: {
        const std::vector<bool> ahora = fMarcadoresSeries();
        if (marcadoresDejados_ && marcadoresDejados_->despues == ahora) {
            const std::vector<bool> antes = std::exchange(marcadoresDejados_, std::nullopt)->antes;
            pPasoGrafico([&] {
                for (std::size_t k = 0; k < antes.size(); ++k)
                    MSChart1.serie(static_cast<std::int32_t>(k) + 1).mostrarMarcadores = antes[k];
                pAvisarCambioGrafico(kCambioEstilo);
            });
            break;
        }
        pPasoGrafico([&] { pMarcadoresGraficoOpciones(marcado); });
        marcadoresDejados_ = MarcadoresDejados{ahora, fMarcadoresSeries()};
        break;
    }
    case 2: pPasoGrafico([&] { pApilarGraficoOpciones(marcado); }); break;
    case 3: pPasoGrafico([&] { pMarcoLeyendaGraficoOpciones(marcado); }); break;
    default: break;
    }
}

std::vector<bool> GraOpcionesGrafico::fMarcadoresSeries() {
    std::vector<bool> v;
    for (std::int32_t k = 1; k <= MSChart1.columnas(); ++k) v.push_back(MSChart1.serie(k).mostrarMarcadores);
    return v;
}

void GraOpcionesGrafico::cbUbiLey_Click(int indice) {
    pPasoGrafico([&] { pUbicarLeyendaGraficoOpciones(indice); });
}

}  // namespace velk
