#pragma once
// The economic functions of the elements: y = a + b·x + c·x² + d/(x + e) + f·x^g,
// one for all months (mode 0), one per month (mode 1) or one annual function (-1),
// kept per entry of the flat element list and stored in the case's price-equation
// file "EcuaPrecio.txt".
//
// The tables are indexed by the element's position in `gListaElementos`, months
// 1..`gPeriodosAnio` in hydrological-year order, coefficients 1..7 = a..g. They are
// dimensioned, all zero, when the functions are first read (the editor's load, or a
// change of elements that must carry them along) and live until the case closes.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/arreglo.h"

namespace velk {

// The coefficients of every element, month and coefficient; positions are checked.
class TablaCoefEco {
public:
    void redim(long elementos, long meses);
    long elementos() const { return n_; }
    long meses() const { return m_; }
    double& operator()(long elemento, long mes, long k) { return v_[pos(elemento, mes, k)]; }
    double operator()(long elemento, long mes, long k) const { return v_[pos(elemento, mes, k)]; }
    bool operator==(const TablaCoefEco&) const = default;

private:
    std::size_t pos(long elemento, long mes, long k) const;
    long n_ = 0, m_ = 0;
    std::vector<double> v_ = std::vector<double>(8, 0.0);
};

// The function of an intake that holds no place for now (its line was dragged off
// its demand, and a new intake of that demand took the room), kept by its entry of
// the flat intake list until a save gives it a place.
struct FuncionAparte {
    long entrada = 0;
    std::vector<double> coef, coefOri;  // month by month, a..g
    std::int16_t modo = 0, modoOri = 0, valAnual = 0;
    std::int16_t colores[3] = {0, 0, 0};
    std::vector<std::int16_t> meses;  // the month codes of its rows of `gEcuaciones`
    bool operator==(const FuncionAparte&) const = default;
};

struct TablasEco {
    TablaCoefEco gCoefEco;
    // The last read or saved function of every element (and its mode below): what
    // "Salir" and closing without saving go back to.
    TablaCoefEco gCoefEcoOri;
    Arreglo<std::int16_t> gModoMesesEco;
    Arreglo<std::int16_t> gModoMesesEcoOri;
    Arreglo<std::int16_t> gValAnualesEco;
    Matriz<std::int16_t> gColoresEco;
    // The records of the file read last: class code, element number and month code
    // in the file's own coding (rows 1..gNumEcuaciones).
    Matriz<std::int16_t> gEcuaciones{0, 3};
    std::int16_t gNumEcuaciones = 0;
    std::int16_t gEstadoEdicionEco = 0;
    // The functions have been read for this case.
    bool gEcoCargado = false;
    // Elements changed numbers since the file was read: the next case save writes
    // the file again from the saved functions.
    bool gEcoRenumerado = false;
    // The first month of the year changed since the file was read: the file keys the
    // months by position, so the next case save writes it again too.
    bool gEcoMesesRotados = false;
    std::vector<FuncionAparte> gFuncionesAparte;

    bool operator==(const TablasEco&) const = default;
};

extern TablasEco gTablasEco;

inline TablaCoefEco& gCoefEco = gTablasEco.gCoefEco;
inline TablaCoefEco& gCoefEcoOri = gTablasEco.gCoefEcoOri;
inline Arreglo<std::int16_t>& gModoMesesEco = gTablasEco.gModoMesesEco;
inline Arreglo<std::int16_t>& gValAnualesEco = gTablasEco.gValAnualesEco;
inline Matriz<std::int16_t>& gColoresEco = gTablasEco.gColoresEco;
inline Matriz<std::int16_t>& gEcuaciones = gTablasEco.gEcuaciones;
inline std::int16_t& gNumEcuaciones = gTablasEco.gNumEcuaciones;
inline std::int16_t& gEstadoEdicionEco = gTablasEco.gEstadoEdicionEco;

void pReiniciarTablasEco();

// Dimensions every table, all zero, for the current flat list and year.
void pDimensionarEco();

// ---------------------------------------------------------------------------------
// The price-equation file.

// The number of records the writer writes, without changing anything.
std::int16_t pContarEcuaciones();
// The file's bytes (Windows-1252, CR LF) from the tables. Sets the mode of every
// element whose months are all equal to 0.
std::string fTextoArchEcuaPrecio();
// Writes the file at `ruta`: an existing file is first copied to `ruta` + ".bak"
// (a copy that cannot be made refuses the save), then the file goes through a
// temporary file. On failure shows text 1415 with the path and answers false; the
// old file stays.
bool pEscribirArchEcuaPrecio(const std::string& ruta);

// Reads the file's bytes into the tables (already dimensioned). A damaged file is
// refused with a message naming `ruta` and the line; nothing is loaded then and the
// answer is false. Records that name no element show their message and are skipped.
bool fLeerEcuaPrecioBytes(const std::string& bytes, const std::string& ruta);
// Reads the file at `ruta` (the case's `gArchEcuaPrecio`): an empty path or a
// missing file means no functions (true); a file that cannot be read or is damaged
// answers false.
bool pLeerArchEcuaPrecio(const std::string& ruta);
// What the file's bytes give every case that reads them, as the load gives it: for
// each class code and element number, the coefficients a..g of every month of the
// year (`gPeriodosAnio`) and the element's month mode, the records applied in their
// order (a record of month 0 sets every month, one of month -1 the first and the
// last, a later record over an earlier one), so that the same records in another
// order may give other functions. The element names, whose months follow the
// interface language, give nothing. Nothing when the reader would refuse the file.
struct FuncionEcuaPrecio {
    std::int16_t modo = 0;
    std::vector<std::array<double, 7>> meses;
    bool operator==(const FuncionEcuaPrecio&) const = default;
};
using FuncionesEcuaPrecio = std::map<std::array<std::int16_t, 2>, FuncionEcuaPrecio>;
std::optional<FuncionesEcuaPrecio> fFuncionesDeEcuaPrecio(const std::string& bytes);
// Writes the saved functions (not the ones being edited) to `ruta`, through the
// file layer only: the case save uses it after elements changed numbers.
bool fEscribirEcuaPrecioGuardado(const std::string& ruta);
// True when some saved function is not all zero.
bool fHayFuncionesGuardadas();

// The load of the functions: dimensions the tables, reads the file and keeps the
// copy of what was read. False when the file was refused (the tables stay empty and
// not loaded).
bool fCargarEco(const std::string& ruta);
// Loads the functions when not loaded yet (before a change of elements).
bool fAsegurarEco(const std::string& ruta);

// ---------------------------------------------------------------------------------
// Month modes and copies.

// Copies month 1 into every month of each element of mode 0.
void pCopiarMes1ATodos();
// Keeps the present functions and modes of every element as the saved ones.
void pPongoEnMzOriMzActual();
// The first month of the year changed (`s`: for each new period position the previous
// one, as the case's rotation gives it): every function per month keeps its calendar
// month, the ones being edited and the saved ones, and the ones kept aside; a function
// for all months or an annual one stays. The file keys the months by position, so it is
// then written only with the case's own save (which writes the new first month).
void pRotarMesesEco(const Arreglo<std::int16_t>& s);
// Puts the saved functions and modes back (closing the case without saving).
void pRestaurarOri();
// Puts the saved function back into every element that has one function for all
// months now (what "Salir" and "Guardar como" discard); an element with a function
// per month or an annual function keeps what is in memory, and no mode changes.
void pPongoEnMzActualMzOri();
// True while some function or mode differs from the saved one.
bool fHayCambiosEco();
// True while elements changed numbers or went, or the first month changed, since the
// case was last saved (or its functions read): the case's file keys each element by
// its number and each month by its position in the case on disk, so it is written
// only with the case's own save.
bool fEcoEsperaAlCaso();

// The last row of `gEcuaciones` with the class code and number, or `fila` as it was.
void pBuscarEcuacion(std::int16_t clase, std::int16_t numero, std::int16_t& fila);

// The number of decimals a coefficient is shown with (at least 0).
std::int16_t pDecimalesValor(double valor);
// A coefficient as the grid shows it: `pDecimalesValor` decimals, "." and "," groups.
std::string fTextoCeldaAgrupado(double valor);
// A grid cell's text read back: "," groups dropped, the leading number, 0 when none.
double fValorCelda(const std::string& texto);

// Gives every element a random curve colour: red and green 0..150, blue 0..180.
void pColoresElementos();
// Gives element `i` (a position of the tables) its random curve colour.
void pColorElemento(long i);
// The seed of the colours (tests set it; by default the clock).
void pSemillaColores(unsigned semilla);

// ---------------------------------------------------------------------------------
// The curve, the evaluation and the equation.

// The volume limit of a demand or a reservoir for the month, or a negative value
// when the element's class has none.
double fLimiteVolumen(long elemento, std::int16_t mes);

struct PuntoCurva {
    double x = 0, y = 0;
};
// The 199 points of the curve of element and month for the axis maximum `maximo`.
std::vector<PuntoCurva> fCurva(long elemento, std::int16_t mes, double maximo);

// y at x (X -> Y), cut to 0 beyond the volume limit.
double fEvaluarXaY(long elemento, std::int16_t mes, double x);
// x at y (Y -> X): false for a function that is not linear (c to g not all 0).
bool fEvaluarYaX(long elemento, std::int16_t mes, double y, double& x);

// The equation text, numbers through `formatear`(value, decimals).
using FormatoNumero = std::function<std::string(double, int)>;
std::string pEscribirEcuacion(long elemento, std::int16_t mes, const FormatoNumero& formatear);

// ---------------------------------------------------------------------------------
// The annual/monthly conversion of a demand's linear function. Monthly volumes V(m),
// A their sum.

// "A --> m": b(m) = A·b(1)/V(m), a(m) = a(1). Answers the message that refuses it
// (empty when done): a month of volume 0, or a non-linear function.
std::string fAnualAMensual(long elemento);
// "m --> A": b = 1 / sum(1/b(m)), a of month 1, into month 1; mode -1.
std::string fMensualAAnual(long elemento);

// ---------------------------------------------------------------------------------
// The class list of the editor and its element list.

// The flat-list class code of a class-list text, 0 for every class.
std::int16_t fClaseDeTextoEco(const std::string& texto);
// The flat-list positions the list shows for the class code (0 every class), with
// the non-zero filter.
std::vector<long> fElementosListados(std::int16_t clase, bool soloNoNulos);

}  // namespace velk
