/*
 * Runs the one model that VELK_MODELO names, exiting with its status.
 */
#include "modelo.h"

int main() { return velk::modelos::fEjecutarModelo(VELK_MODELO); }
