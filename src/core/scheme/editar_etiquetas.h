#pragma once
// Editing one label of the scheme: the name label of a drawn node, the name label of
// a drawn line, or a free text. The label's text becomes the name of the element the
// node or line stands for. Every change here is written with the case, so each one
// marks the case modified.

#include <cstdint>
#include <optional>
#include <string>

namespace velk {

// Kinds of label: 1 node name, 2 line name, 3 free text.
enum TipoItem : std::int16_t { kItemNudo = 1, kItemLinea = 2, kItemTexto = 3 };

// The font of a label as its tables hold it.
struct EstiloEtiqueta {
    std::string fuente;
    std::int16_t tamano = 0;
    std::int16_t estilo = 0;  // bold 1 + italic 3 + underline 5
    std::int32_t color = 0;
    bool operator==(const EstiloEtiqueta&) const = default;
};

// A font chosen in the font dialog.
struct FuenteElegida {
    std::string nombre;
    double tamano = 0;
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    std::int32_t color = 0;
};

// A font size rounded to a whole number, a half to the even neighbour (10.5 -> 10,
// 11.5 -> 12).
std::int16_t fTamanoRedondeado(double tamano);

// The label's text and font; an index outside its table gives an empty label.
std::string fTextoEtiqueta(std::int16_t tipo, long item);
EstiloEtiqueta fEstiloEtiqueta(std::int16_t tipo, long item);
void pFijarEstiloEtiqueta(std::int16_t tipo, long item, const EstiloEtiqueta& estilo);
// The default label: font `gFuenteDefecto`, size `gTamLetraDefecto`, black, plain.
EstiloEtiqueta fEstiloDefecto();
// A label's font as the font dialog chose it (size rounded, style code summed).
EstiloEtiqueta fEstiloElegido(const FuenteElegida& elegida);

// "Aceptar" of the label editor. `porDefecto`: the default font applies. Otherwise the
// font chosen in this use of the editor applies, and when none was chosen the label
// keeps its own font. Node and line labels give their text to their element as its
// name. Marks the case modified.
void pAceptarEtiqueta(std::int16_t tipo, long item, const std::string& texto, bool porDefecto,
                      const std::optional<FuenteElegida>& elegida);

// Gives the element behind a node label (tipo 1) or a line label (tipo 2) the label's
// text as its name: plants, demands, returns, aquifers, inflows and the reservoir on a
// network node; conduits, return lines, recharges, pumpings and intakes (in the flat
// list and in the demand's record). Other classes have no record.
void pActualizarNombreElem(std::int16_t tipo, long item);

// A new free text: one more entry in the free-text tables, answering its index.
long fAgregarTexto();
// Takes back the last free text (a new text that was cancelled).
void pQuitarUltimoTexto();
// Completes a new free text placed by a press at (x, y): visible, default font and
// size where none was chosen, placed right of the press by the symbol size.
void pUbicarTextoNuevo(long item, double x, double y, double tamSimbolo);

// "Ocultar": hides a node or line label (free texts are not hidden this way).
void pOcultarEtiqueta(std::int16_t tipo, long item);
// "Borrar": hides a free text; a hidden free text is not written with the case.
void pBorrarTexto(long item);

}  // namespace velk
