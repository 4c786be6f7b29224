// The outside simulation scheme "*.re2", imported into the demonstration case.
#include "esquema_zez.h"

VELK_OBJETIVO_FUZZ(esquema_re2) { return velk::fuzz::fProbarEsquemaZeZ(velk::FormatoZeZ::RE2, datos, tam); }
