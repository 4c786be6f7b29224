#pragma once
// The physical data file of a simulation case (the scheme file "*.rhs"): a header
// (title, horizon, control values, subtitle, the sixteen counts), one block per
// element in a fixed class order, a tail and, for the program's own schemes, the
// drawing section. The outside model programs read it.
//
// On disk: Windows-1252, CR LF. Names stand between apostrophes and values are
// separated by one blank; a file written with the TAB separator has bare names and
// TAB-separated values, and the reader reads both forms.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/arreglo.h"
#include "core/case/registros.h"

namespace velk {

// A data error of the physical data file: the reader shows it and abandons the read.
class ErrorArchFis : public std::runtime_error {
public:
    explicit ErrorArchFis(const std::string& que) : std::runtime_error(que) {}
};

// Writes the lines of the physical data file with the case's separator and quote.
class EscritorArchFis {
public:
    EscritorArchFis(ArchivoTexto& archivo, const std::string& separador);

    const std::string& separador() const { return sep_; }
    const std::string& comilla() const { return comilla_; }
    bool tabulado() const { return sep_ == "\t"; }
    ArchivoTexto& archivo() { return archivo_; }

    // A name line: the quote, the name, the quote.
    void pNombre(const std::string& nombre);
    // A value line: the values joined by the separator.
    void pValores(const std::vector<std::string>& valores);
    // A line as it is.
    void pLinea(const std::string& linea) { archivo_.pLinea(linea); }
    // A monthly line: positions 1..12 in fixed form with `decimales` decimals.
    std::string fMensual(const tMeses& valores, int decimales) const;

    static std::string fEntero(long valor) { return std::to_string(valor); }
    static std::string fGeneral(double valor);
    static std::string fFija(double valor, int decimales);

private:
    ArchivoTexto& archivo_;
    std::string sep_;
    std::string comilla_;
};

// Reads the physical data file line by line and value by value. Every failure is an
// `ErrorArchFis` naming the line and the element being read.
//
// The reader walks the file's text in place: values are read where they stand and a
// line is decoded (from Windows-1252) only when it is taken whole; lines are not
// split up front.
class LectorArchFis {
public:
    // Lines already decoded, without their line ends.
    LectorArchFis(const std::vector<std::string>& lineas, bool tabulado, std::string ruta);
    // The bytes of a file as they are on disk (Windows-1252; CR, LF or CR LF line
    // ends; a byte-order mark at the start is no part of the first line).
    LectorArchFis(std::string bytes, bool tabulado, std::string ruta, bool codigo1252);

    bool tabulado() const { return tabulado_; }
    // Lines consumed so far (the drawing section counts on from here).
    long fLineasLeidas() const { return linea_; }
    bool fAlFinal() const { return linea_ >= total_; }
    // The element being read, named in the messages ("embalse 2").
    void pContexto(const std::string& contexto) { contexto_ = contexto; }
    // Name lines are taken as they stand, without the code-page clean-up: the text
    // between the opening apostrophe and the last one (the optimisation data files).
    void pNombresSinConversion() { sinConversion_ = true; }
    // Every line is read against its layout (the case files): a value line holds the
    // values its layout gives (`pLinea`), no more and no fewer, each wholly a number;
    // a name line stands between apostrophes, with nothing after the closing one.
    // Anything else is a data error naming the line and what was expected there.
    void pEstricto() { estricto_ = true; }
    bool fEstricto() const { return estricto_; }
    // In strict reading: the next line is a value line of `minimo` to `maximo`
    // values (blank, TAB or comma between them), `que` naming them in a refusal;
    // the reads that follow take them. Does nothing otherwise.
    void pLinea(long n, std::string_view que) { pLinea(n, n, que); }
    void pLinea(long minimo, long maximo, std::string_view que);
    const std::string& ruta() const { return ruta_; }

    // Whole-line read: the rest of the current line, whatever its length.
    std::string fLineaEntera();
    // The same into `destino`, which keeps its room.
    void pLineaEntera(std::string& destino);
    // Lines not read yet (the current one included), and their characters from the
    // current position: what a count read from the file is checked against before
    // a table grows.
    long fLineasRestantes() const { return linea_ < total_ ? total_ - linea_ : 0; }
    std::size_t fCaracteresRestantes() const;
    // Sequential value read: values separated by blanks, TABs, commas or line ends.
    double fReal();
    // A whole-number field: a fraction, or a number the width cannot hold, is a
    // data error.
    std::int16_t fEntero16();
    std::int32_t fEntero32();
    // Sequential read of a text field: leading blanks skipped; a text in double
    // quotes loses them; otherwise the text runs to the next comma or the line end.
    std::string fCampoTexto();
    // A name line through the name clean-up (code-page rows 0 to 11, character check).
    std::string fNombre();
    // A name line of a conduit: one conversion with rows 0 to 11, and row 12 too while
    // an outside scheme is read, then the character check.
    std::string fNombreConducto();
    // A monthly line into positions 1..12 of a fresh table of zeros.
    void pMensual(tMeses& destino);
    // A monthly line of `n` values (the blank splitter's tokens as texts).
    Arreglo<std::string> fTokens(long n);
    // A whole line of `n` values: positions 1..n hold what the blank splitter cuts
    // (`fTokens`), an empty one where the line has no value. Valid until the next read.
    const std::string_view* fValores(long n);
    // A token to a number; a token that is not one is a data error.
    double fNumero(std::string_view token);
    // A number read from the token `que` as a whole number: a fraction, or a number
    // that does not fit, is a data error.
    std::int16_t fEntero16De(double valor, std::string_view que);

    // Appends an entry to the flat element list, in file order.
    void pAgregarALista(const std::string& nombre, std::int16_t numero, std::int16_t clase);

    [[noreturn]] void pFallar(const std::string& detalle) const;
    // The line (from 1) of the last value or line read, and a refusal of such a line
    // of element `contexto` found once the file has been read further (against the
    // drawing).
    long fLineaDelValor() const { return lineaValor_ + 1; }
    [[noreturn]] void pFallarEn(long linea, const std::string& contexto, const std::string& detalle) const;

private:
    std::string_view fLinea() const { return std::string_view(texto_).substr(ini_, fin_ - ini_); }
    void pPasarLinea();
    void pBuscarFinDeLinea();
    std::string fTexto(std::string_view crudo) const;
    std::string_view fResto();
    // The name of a name line in strict reading, or a refusal.
    std::string_view fNombreEstricto(std::string_view crudo) const;
    std::string_view fSiguienteValor();
    double fNumeroCrudo(std::string_view crudo);
    std::size_t fLargoTexto(std::string_view crudo) const;
    template <class T>
    T fEnteroDe(double valor, std::string_view texto);

    std::string texto_;        // the whole file, as read
    bool codigo1252_ = false;  // whether `texto_` is still to be decoded
    long total_ = 0;           // lines in the file
    std::size_t ini_ = 0;      // the current line: where it starts, ends and the next one starts
    std::size_t fin_ = 0;
    std::size_t siguiente_ = 0;
    bool tabulado_;
    std::string ruta_;
    long linea_ = 0;        // index of the current line
    long lineaValor_ = 0;   // index of the line of the last value or line read: the one a failure names
    std::size_t col_ = 0;   // position within it
    std::string contexto_;
    std::int16_t ultimoLista_ = 0;
    bool sinConversion_ = false;
    bool estricto_ = false;
    // Characters from the start of line `restoLinea_` (at `restoIni_`) to the end.
    mutable long restoLinea_ = -1;
    mutable std::size_t restoIni_ = 0;
    mutable std::size_t resto_ = 0;
    std::vector<std::string_view> valores_;  // what `fValores` answers
    Arreglo<std::string> tokens_;            // the tokens of a line the plain cut does not take
};

// The blank splitter's cut (`pSepararPorBlancos` after `fTokens`' padding) of a plain
// line: ASCII, no blank at either end, one blank between values, short enough for
// the splitter's buffer. `destino` 1..`n` gets the values (the blank before them
// left out), empty views where the line has fewer; false, touching nothing, for a
// line that is not plain.
bool fCortarLineaSimple(std::string_view linea, long n, std::string_view* destino);

// Writes the physical data file of the open simulation case to `gArchFisico`.
// `separador` is one blank or TAB (empty: one blank). Answers whether the file was
// written; on failure a message was shown, the previous file is intact and the case
// tables are as before.
bool pCrearArchFis(const std::string& separador);
// The decimals of the maximum-volume line of a conduit of types 1 to 3 in that file: 0
// when every month's maximum exceeds 100 (a fraction there is rounded), else 3.
int fDecimalesMaximos(const tMeses& maximos);
// The final node of a type-1 conduit in the physical data file of an outside "*.re2"
// scheme: read there (and only there) in place of a node, and replaced by the
// import with the number of the scheme's final node.
inline constexpr std::int16_t kNudoFinalExterno = 999;
// Reads the physical data file at `gArchFisico` into the case tables, with its
// drawing section and companion files. Answers whether the case was read; on failure
// a message was shown and the case tables are as before. `leidos`, when given, holds
// the bytes of that file as its caller has just read them; they are taken over and
// the file is not read again.
bool pLeerArchFis(std::string* leidos = nullptr);
// A reservoir is a model node of its own, in both kinds of case: its node is one of
// the model nodes 1..`gNumNudosModelo` that no reservoir read before it holds
// (`gEmbalseDeNudo`); and, once the drawing of an own scheme is read, a reservoir
// node of the drawing (kind 2 among the network nodes), as the drawing keeps each
// reservoir on its own node. Each answers the detail of a refusal, or nothing.
std::string fProblemaNudoEmbalse(std::int16_t nudo);
std::string fProblemaNudoEmbalseEnDibujo(std::int16_t nudo);
// Whether hydro plant `c`, as the physical data file holds it (a node beyond the
// model nodes, a final node, written as 0 where the writer writes it so), takes and
// discharges at one node: the reading warns of it (text 3530), and so the save tells
// the planner first (text 3621, `fCentralesEnUnNudo`). A node 0 is a side not yet
// joined, read without a warning.
bool fCentralEnUnNudo(const tCentral& c);
// The plants of the open case that are so, by name, in their order.
std::vector<std::string> fCentralesEnUnNudo();
// Reservoir `e` as the frame of a refusal names the element being read ("embalse 2").
std::string fContextoEmbalse(long e);
// With the drawing of an own scheme read: the first reservoir whose node is no
// reservoir node of it refused, naming its node line (`lineas`, from reservoir 1 on),
// in the interface language `idioma` the opening keeps (the drawing has just set the
// case's).
void pComprobarNudosEmbalses(const LectorArchFis& r, const std::vector<long>& lineas, std::int16_t idioma);

// Whether the bytes of a file can be a case's physical data file (no NUL bytes, a
// header of text lines whose horizon begins with a number), and the one message that
// refuses one that cannot, naming the file.
bool fPuedeSerCaso(const std::string& bytes);
std::string fMensajeNoEsCaso(const std::string& ruta);

// The blank splitter: `texto` (its blank runs collapsed in place) into `destino`
// 1..`n`; the tokens keep the blank before them; missing tokens leave the target as
// it was. Cuts at blanks only.
void pSepararPorBlancos(std::string& texto, std::int16_t n, Arreglo<std::string>& destino);
void pSepararPorBlancos(std::string& texto, std::int16_t n, Arreglo<double>& destino);
// The apostrophe splitter: the first token runs from the opening quote to the closing
// quote (it keeps the opening quote), later tokens are cut at blanks.
void pSepararEntreApostrofos(const std::string& texto, std::int16_t n, Arreglo<std::string>& destino);
// The names between double quotes on one line into `destino` 1..`n`.
void pSepararEntreComillas(const std::string& texto, std::int16_t n, Arreglo<std::string>& destino);

// Fills the code-page pair tables `gCarOrigenAcentos` / `gCarDestinoAcentos`.
void pLlenarTablasAcentos();
// Converts the characters of `texto` with rows 0 to `ultimaFila` of the pair tables,
// each character at most once.
std::string fConvertirConFilas(const std::string& texto, int ultimaFila);
// Rows 0 to 11, and row 12 too while an outside scheme is read (`gTipoEsquema` "re2").
void fConvertirCaracteres(std::string& texto);
// The name clean-up of a name line: the text between the opening quote and the next
// quote (or the rest of the line), converted with rows 0 to 11 and checked.
void pLimpiarNombre(const std::string& linea, std::string& nombre);
// The name of a name line of the optimisation data files: a line that begins with an
// apostrophe gives the text up to its last apostrophe (a name may hold apostrophes
// itself), any other line is the name whole.
std::string fNombreHastaUltimoApostrofo(const std::string& linea);
// Shows the message of every character of a name outside the accepted ranges.
void pControlarCaracteres(const std::string& nombre);
// After an outside scheme is read: the DOS letters left in the names of the flat
// element list become the Spanish letters they stand for.
void pAcentosADos();

}  // namespace velk
