/*
 * Exercises the scheme editor's commands on global drawing tables that are filled by hand. Tests
 * set the counts and table entries a command needs, call it, then read back the same globals,
 * which are indexed from 1 and hold flags as -1 for true and 0 for false. They follow a label edit
 * into the element it names, and cover free texts, colours, shifting and background images. The
 * last test chains these edits, writes the drawing section, resets the drawing and reads it back,
 * so its expected values combine several earlier steps.
 */
#include <gtest/gtest.h>

#include "core/base/archivos.h"
#include "core/case/dibujo.h"
#include "core/case/seccion_dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/editar_etiquetas.h"
#include "core/scheme/imagenes.h"
#include "core/scheme/opciones_esquema.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

// Halves go to the even neighbour, so 10.5 gives 10 while 11.5 gives 12; rounding halves up would
// fail the first case.
TEST_F(PruebaVelk, TamanoDeFuenteRedondeado) {
    EXPECT_EQ(fTamanoRedondeado(10.5), 10);
    EXPECT_EQ(fTamanoRedondeado(11.5), 12);
    EXPECT_EQ(fTamanoRedondeado(11.4), 11);
    EXPECT_EQ(fTamanoRedondeado(9.0), 9);
}

void pEmbalseYToma() {
    gNumEmbalses = 1;
    gNumUsos = 1;
    pDimensionarElementos();
    gEmbalses[1].nombre = "E-1";
    gEmbalses[1].nudo = 2;
    gNumNudosDibujo = 2;
    gClaseNudo[1] = 10;  // a plain node
    gNroNudoEnClase[1] = 1;
    gTipoNudoRed(0, 1) = 1;
    gClaseNudo[2] = 10;  // the reservoir's node
    gNroNudoEnClase[2] = 2;
    gTipoNudoRed(0, 2) = 2;
    gNumNudosPorClase[10] = 2;
    for (long i = 1; i <= 2; ++i) {
        // These values all differ from the default font (Times New Roman, 11, 0, 0), so a label
        // that keeps its font can be told from one that was reset.
        gEtiqNudoFuente[i] = "Arial";
        gEtiqNudoTamano[i] = 14;
        gEtiqNudoEstilo[i] = 1;
        gEtiqNudoColor[i] = 255;
    }
    gUsos[1].numTomas = 2;
    gUsos[1].tomas[2].nombre = "T-2";
    gNumTomas = 2;
    gTomas.redim(2);
    gTomas[2].uso = 1;
    gTomas[2].posicionEnUso = 2;
    gNumLineasDibujo = 1;
    gClaseLinea[1] = 10;
    gNroLineaEnClase[1] = 2;
}

TEST_F(PruebaVelk, EtiquetaRenombraSuElementoYConservaSuFuente) {
    pEmbalseYToma();
    // A plain node has no record: only the label changes; the label keeps its own
    // font when no font was chosen in this use of the editor.
    pAceptarEtiqueta(kItemNudo, 1, "Nudo A", false, std::nullopt);
    EXPECT_EQ(gEtiqNudoTexto[1], "Nudo A");
    EXPECT_EQ(gEmbalses[1].nombre, "E-1");
    EXPECT_EQ(fEstiloEtiqueta(kItemNudo, 1), (EstiloEtiqueta{"Arial", 14, 1, 255}));
    EXPECT_EQ(gModificado, -1);
    // The reservoir on the node is renamed too.
    pAceptarEtiqueta(kItemNudo, 2, "Presa", false, FuenteElegida{"Courier", 10.5, true, true, false, 7});
    EXPECT_EQ(gEmbalses[1].nombre, "Presa");
    // The chosen size 10.5 is stored as 10, and the flags true, true, false become style 4; true,
    // false, false gives style 1 in the save test below.
    EXPECT_EQ(fEstiloEtiqueta(kItemNudo, 2), (EstiloEtiqueta{"Courier", 10, 4, 7}));
    // "Por defecto" gives the default font.
    pAceptarEtiqueta(kItemNudo, 2, "Presa", true, std::nullopt);
    EXPECT_EQ(fEstiloEtiqueta(kItemNudo, 2), (EstiloEtiqueta{"Times New Roman", 11, 0, 0}));
    // An intake label renames the flat list entry and the demand's intake.
    pAceptarEtiqueta(kItemLinea, 1, "Toma norte", false, std::nullopt);
    EXPECT_EQ(gTomas[2].nombre, "Toma norte");
    EXPECT_EQ(gUsos[1].tomas[2].nombre, "Toma norte");
}

TEST_F(PruebaVelk, EtiquetaDeEmbalseTrasNudoFinal) {
    pEmbalseYToma();
    // Node 1 a final node: the reservoir's node 2 is model node 1.
    gTipoNudoRed(0, 1) = 4;
    // The reservoir holds a model node number, and final nodes (kind 4) are not counted in that
    // numbering. Relabelling drawing node 1 must therefore leave the reservoir alone even though
    // its field also says 1, while drawing node 2 must rename it.
    gEmbalses[1].nudo = 1;
    pAceptarEtiqueta(kItemNudo, 1, "Fin", false, std::nullopt);
    EXPECT_EQ(gEmbalses[1].nombre, "E-1");
    pAceptarEtiqueta(kItemNudo, 2, "Presa", false, std::nullopt);
    EXPECT_EQ(gEmbalses[1].nombre, "Presa");
}

TEST_F(PruebaVelk, TextosLibresNuevosCanceladosOcultosYBorrados) {
    gModificado = 0;
    const long t = fAgregarTexto();
    EXPECT_EQ(t, 1);
    // Cancelling a new text takes its entry off the table again and leaves the case unmodified.
    pQuitarUltimoTexto();
    EXPECT_EQ(gNumTextos, 0);
    EXPECT_EQ(gTextoTexto.ultimo(), 0);
    EXPECT_EQ(gModificado, 0);

    fAgregarTexto();
    pAceptarEtiqueta(kItemTexto, 1, "Cuenca alta", false, std::nullopt);
    pUbicarTextoNuevo(1, 100, 200, 12);
    EXPECT_EQ(gTextoFuente[1], "Times New Roman");
    EXPECT_EQ(gTextoTamano[1], 11);
    // The text is not placed at the given point itself: x moves by 16.8 and y by 5.5.
    EXPECT_DOUBLE_EQ(gTextoPos(1, 1), 116.8);
    EXPECT_DOUBLE_EQ(gTextoPos(2, 1), 205.5);
    EXPECT_EQ(gTextoVisible[1], -1);
    EXPECT_EQ(gModificado, -1);

    gModificado = 0;
    pOcultarEtiqueta(kItemTexto, 1);  // free texts are not hidden this way
    EXPECT_EQ(gTextoVisible[1], -1);
    EXPECT_EQ(gModificado, 0);
    // Deleting a text clears its visible flag, and saving later leaves such texts out.
    pBorrarTexto(1);
    EXPECT_EQ(gTextoVisible[1], 0);
    EXPECT_EQ(gModificado, -1);
}

TEST_F(PruebaVelk, ColoresFuenteYDesplazamientoDelEsquema) {
    pFijarColorDeItem(15, 255);
    // Row 1 of the colour tables holds the red part and row 2 the green part, so 255 fills only
    // row 1 and 0x00FF00 puts 255 in row 2.
    EXPECT_EQ(gColoresNudos(1, 5), 255);
    EXPECT_EQ(gColoresNudos(2, 5), 0);
    EXPECT_EQ(gModificado, -1);
    pFijarColorDeItem(13, 0x00FF00);
    // Item 13 covers three entries at once: node class 6 and line classes 6 and 27.
    for (auto [nudo, clase] : {std::pair{true, 6}, {false, 6}, {false, 27}}) {
        const auto& t = nudo ? gColoresNudos : gColoresLineas;
        EXPECT_EQ(t(2, clase), 255) << clase;
    }
    EXPECT_EQ(fColorDeItem(13), 0x00FF00);

    gNumNudosDibujo = 1;
    gNumLineasDibujo = 1;
    fAgregarTexto();
    gCoordNudos(1, 1) = 500;
    gEtiqLineaPos(2, 1) = 40;
    // Each line column holds six points as x, y pairs, so rows 11 and 12 are the last point.
    gPuntosLineas(11, 1) = 300;
    gTextoPos(1, 1) = 10;
    gEtiqNudoVisible[1] = 0;
    gDesplazamientoX = -100;
    gDesplazamientoY = 5;
    pDesplazarEsquema();
    EXPECT_DOUBLE_EQ(gCoordNudos(1, 1), 400);
    EXPECT_DOUBLE_EQ(gEtiqNudoPos(2, 1), 5);  // hidden labels move too
    EXPECT_DOUBLE_EQ(gPuntosLineas(11, 1), 200);
    EXPECT_DOUBLE_EQ(gPuntosLineas(12, 1), 5);
    EXPECT_DOUBLE_EQ(gEtiqLineaPos(2, 1), 45);
    EXPECT_DOUBLE_EQ(gTextoPos(1, 1), -90);

    // The common font reaches node and line labels and becomes the default size, but free texts
    // keep their own, here 9.
    gTextoTamano[1] = 9;
    pAplicarFuenteEtiquetas("Arial", 14);
    EXPECT_EQ(gEtiqNudoTamano[1], 14);
    EXPECT_EQ(gEtiqLineaFuente[1], "Arial");
    EXPECT_EQ(gTextoTamano[1], 9);
    EXPECT_EQ(gTamLetraDefecto, 14);
    pVisibilidadEtiquetas(true);
    EXPECT_EQ(gEtiqNudoVisible[1], -1);
    EXPECT_EQ(gEtiqLineaVisible[1], -1);
}

TEST_F(PruebaVelk, ImagenesDeFondo) {
    gCarpetaCaso = "/casos/rio/";
    EXPECT_EQ(fEntradaImagen("/casos/rio/mapa.png"), "mapa.png");
    EXPECT_EQ(fEntradaImagen("/otros/mapa.png"), "/otros/mapa.png");
    // The image table holds ten entries; a further one returns 0 and leaves the count as it was.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(fAgregarImagen("/img/" + std::to_string(i) + ".png", 100, 200), i);
    EXPECT_EQ(fAgregarImagen("/img/11.png", 1, 1), 0);
    EXPECT_EQ(gNumImagenes, 10);

    EXPECT_TRUE(fAplicarImagen(3, 10, 20, 2, false));
    EXPECT_EQ(gImagenActual, 3);
    EXPECT_EQ(fImagenMostrada(), 3);
    // Entry 3 is the second size value times the zoom, 200 x 2 = 400; entry 4 is the first one
    // negated, -(100 x 2) = -200.
    EXPECT_DOUBLE_EQ(gImagenRect[3], 400);
    EXPECT_DOUBLE_EQ(gImagenRect[4], -200);
    // Removing an earlier image: the shown one moves down with its parameters.
    pEliminarImagen(2);
    EXPECT_EQ(gNumImagenes, 9);
    EXPECT_EQ(gImagenActual, 2);
    EXPECT_EQ(gImagenArchivo[2], "/img/3.png");
    EXPECT_DOUBLE_EQ(gImagenParam(2, kImagenZoom), 2);
    EXPECT_EQ(gImagenArchivo[10], "");
    // Removing the shown image itself leaves none shown, rather than passing to the one that takes
    // its place.
    pEliminarImagen(2);
    EXPECT_EQ(gImagenActual, 0);

    // No entry selected: nothing is shown. Hidden: the values are kept, no image shown.
    EXPECT_FALSE(fAplicarImagen(0, 1, 1, 1, false));
    EXPECT_EQ(gImagenActual, 0);
    EXPECT_FALSE(fAplicarImagen(1, 7, 8, 1.5, true));
    EXPECT_EQ(gImagenActual, 0);
    EXPECT_EQ(fImagenMostrada(), 0);
    EXPECT_DOUBLE_EQ(gImagenParam(1, kImagenX), 7);
    EXPECT_DOUBLE_EQ(gImagenParam(1, kImagenZoom), 1.5);
}

TEST_F(PruebaVelk, EtiquetasOpcionesEImagenesSeGuardanConElCaso) {
    gNumUsos = 1;
    gNumCondu1 = 1;
    gNumEmbalses = 0;
    gNumNudosModelo = 1;
    pDimensionarElementos();
    gNumNudosDibujo = 2;
    // Position 0 is only padding so that the classes line up with node numbers: node 1 is a class
    // 10 node and node 2 the demand.
    const std::int16_t clases[] = {0, 10, 5};
    for (long i = 1; i <= 2; ++i) {
        gClaseNudo[i] = clases[i];
        gNroNudoEnClase[i] = 1;
        ++gNumNudosPorClase[clases[i]];
        gCoordNudos(1, i) = 100.0 * i;
        gEtiqNudoVisible[i] = -1;
        gEtiqNudoFuente[i] = "Times New Roman";
        gEtiqNudoTamano[i] = 11;
    }
    gTipoNudoRed(0, 1) = 1;
    gEtiqNudoTexto[1] = "N1";
    gEtiqNudoTexto[2] = "U-1";
    gNumLineasDibujo = 1;
    gClaseLinea[1] = 10;  // the demand's intake
    gNroLineaEnClase[1] = 1;
    ++gNumLineasPorClase[10];
    gMzInciLineasDibujo(1, 1) = 1;
    gMzInciLineasDibujo(2, 1) = 2;
    gPuntosLineas(1, 1) = 100;
    gPuntosLineas(11, 1) = 200;
    gEtiqLineaTexto[1] = "C1-1";
    gEtiqLineaVisible[1] = -1;
    gEtiqLineaFuente[1] = "Times New Roman";
    gEtiqLineaTamano[1] = 11;

    // Node 2 is of class 5, number 1, so the new label also renames demand 1.
    pAceptarEtiqueta(kItemNudo, 2, "Riego Sur", false, FuenteElegida{"Arial", 12.5, true, false, false, 255});
    fAgregarTexto();
    pAceptarEtiqueta(kItemTexto, 1, "Cuenca", false, std::nullopt);
    pUbicarTextoNuevo(1, 10, 20, 12);
    fAgregarTexto();
    pAceptarEtiqueta(kItemTexto, 2, "Borrado", false, std::nullopt);
    pUbicarTextoNuevo(2, 0, 0, 12);
    pBorrarTexto(2);
    pOcultarEtiqueta(kItemLinea, 1);
    pFijarColorDeItem(5, 0x123456);
    gDesplazamientoX = 50;
    pDesplazarEsquema();
    fAgregarImagen("fondo.png", 300, 400);
    fAplicarImagen(1, 5, 6, 2, false);
    EXPECT_EQ(gUsos[1].nombre, "Riego Sur");

    ArchivoTexto a(carpeta / "x.rhs");
    a.pLinea("datos");
    ASSERT_TRUE(pAdicionaDatosTopologicos(a));
    // The copy is taken before the reset, so the values read back can be compared with those that
    // were saved.
    const TablasDibujo dibujo = gTablasDibujo;
    pReiniciarTablasDibujo();
    pReiniciarDibujoEsquema();
    // Reading starts at index 1 because index 0 is the "datos" line written ahead of the section.
    std::size_t pos = 1;
    std::int32_t contador = 1;
    ASSERT_TRUE(pLeerDatosTopologicos(a.lineas(), pos, contador));

    EXPECT_EQ(gEtiqNudoTexto[2], "Riego Sur");
    EXPECT_EQ(fEstiloEtiqueta(kItemNudo, 2), (EstiloEtiqueta{"Arial", 12, 1, 255}));
    EXPECT_DOUBLE_EQ(gCoordNudos(1, 2), dibujo.gCoordNudos(1, 2));
    EXPECT_DOUBLE_EQ(gCoordNudos(1, 2), 250);
    EXPECT_DOUBLE_EQ(gPuntosLineas(11, 1), 250);
    EXPECT_EQ(gEtiqLineaVisible[1], 0);
    ASSERT_EQ(gNumTextos, 1);  // the deleted text is not written
    EXPECT_EQ(gTextoTexto[1], "Cuenca");
    // Placed at x = 10, moved by 16.8 on placement and then by the shift of 50: 76.8.
    EXPECT_DOUBLE_EQ(gTextoPos(1, 1), 76.8);
    EXPECT_EQ(fColorDeItem(5), 0x123456);
    EXPECT_EQ(gNumImagenes, 1);
    EXPECT_EQ(gImagenActual, 1);
    EXPECT_DOUBLE_EQ(gImagenParam(1, kImagenZoom), 2);
    EXPECT_DOUBLE_EQ(gImagenRect[3], 800);
}

}  // namespace
}  // namespace velk
