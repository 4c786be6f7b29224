// The price-equation file "EcuaPrecio.txt": read into the economic tables of a
// small case, written back, read and written again to the same bytes.
#include "comun.h"

#include "core/case/lista_elementos.h"
#include "core/economics/economia.h"

using namespace velk;

namespace {
void pCasoEco() {
    fuzz::pCasoResultados();
    pListaDesdeRegistros();
}
}  // namespace

// The comparison of the functions (`fFuncionesDeEcuaPrecio`) reads whatever the
// load reads. The first write rounds the coefficients to four decimals; from then on every
// read and write must keep the bytes.
VELK_OBJETIVO_FUZZ(ecua_precio) {
    fuzz::fEmpezar();
    pCasoEco();
    std::string ruta = fuzz::fCarpeta() + "EcuaPrecio.txt";
    fuzz::pEscribir(ruta, datos, tam);
    std::string anterior;
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        if (!fCargarEco(ruta)) {
            if (vuelta == 0) return 0;
            fuzz::pDiferencia("the functions", anterior, "unreadable");
        }
        // The comparison of a save's question reads every file the load reads.
        if (!fFuncionesDeEcuaPrecio(fuzz::fBytes(ruta))) fuzz::pDiferencia("the functions compared", "read", "refused");
        const std::string copia = fuzz::fCarpeta() + "EcuaPrecio" + std::to_string(vuelta + 2) + ".txt";
        if (!pEscribirArchEcuaPrecio(copia)) fuzz::pDiferencia("the functions", anterior, "unwritable");
        const std::string escrito = fuzz::fBytes(copia);
        if (vuelta == 2) fuzz::pIguales("the functions", anterior, escrito);
        anterior = escrito;
        ruta = copia;
        fuzz::fEmpezar(false);
        pCasoEco();
    }
    return 0;
}
