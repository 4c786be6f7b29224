#pragma once
// Sum slots and series arithmetic of the series format dialog's last page: four
// sum series built term by term over the horizon, and the marginal value of the
// current series' element on the secondary axis.
//
// What the windows call: `pElegirSuma` for the slot options, `pSumar`, `pRestar`,
// `pVaciarSuma`, `pDividir`, `pVmEle` for the buttons (with the name of the
// selected entry of the available list, empty when none is selected), and
// `pIniciarSumas` from the dialog's load. The formula is `gPanelGrafico.textoSuma`.

#include <cstdint>
#include <string>

namespace velk {

// The chart column of the marginal value of "v.m. ele": after the slots.
std::int32_t fColumnaVmEle();

// The dialog's load: formulas " Suma  k= ", slot 1, step counter 0.
void pIniciarSumas();
// Slot option 0..3.
void pElegirSuma(int opcion);
// The operations; `entrada` is the selected entry of the available list and
// `serie` the series it stands for (0: the first series of that name).
void pSumar(const std::string& entrada, std::int16_t serie = 0);
void pRestar(const std::string& entrada, std::int16_t serie = 0);
void pVaciarSuma();
void pDividir(const std::string& entrada, std::int16_t serie = 0);
void pVmEle();

}  // namespace velk
