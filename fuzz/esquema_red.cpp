// The outside optimisation scheme "*.red", imported into the optimisation
// demonstration case.
#include "esquema_zez.h"

VELK_OBJETIVO_FUZZ(esquema_red) { return velk::fuzz::fProbarEsquemaZeZ(velk::FormatoZeZ::RED, datos, tam); }
