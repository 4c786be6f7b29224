// The own data file of an aquifer (model types 101 to 111), read after the
// physical data file as the program reads it. The program writes no such file, so
// there is no round trip.
#include "comun.h"

#include "core/case/archfis_acuiferos.h"
#include "core/case/tablas.h"

using namespace velk;

VELK_OBJETIVO_FUZZ(acuiferos) {
    fuzz::fEmpezar();
    gCarpetaCaso = fuzz::fCarpeta();
    fuzz::pEscribir(gCarpetaCaso + "Acuifero.txt", datos, tam);
    gNumAcuiferos = 1;
    pDimensionarElementos();
    gAcuiferos[1].nombre = "Acuífero";
    gAcuiferos[1].tipo = 101;
    gAcuiferos[1].archivoDatos = "Acuifero.txt";
    fLeerArchAcuiferos();
    return 0;
}
