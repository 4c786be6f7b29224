#pragma once
// A spreadsheet workbook as the exports write it: worksheets added by name, values
// put into a worksheet's cells by row and column (both from 1), and a close that
// says whether the file was written.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace velk {

class Libro {
public:
    virtual ~Libro() = default;
    // Adds a worksheet at the end.
    virtual void pAgregarHoja(const std::string& nombre) = 0;
    virtual void pEntero(const std::string& hoja, int fila, int columna, long valor) = 0;
    virtual void pDoble(const std::string& hoja, int fila, int columna, double valor) = 0;
    virtual void pTexto(const std::string& hoja, int fila, int columna, const std::string& valor) = 0;
    // A number shown with a number format ("0.000", "#,##0"): the spreadsheet shows it
    // with the user's own separators.
    virtual void pNumero(const std::string& hoja, int fila, int columna, double valor, const std::string& formato) = 0;
    // Ends the workbook; answers whether it was written.
    virtual bool fCerrar() = 0;
};

// An .xlsx file. It is written under a temporary name beside `ruta` and put in its
// place by `fCerrar` only when the whole file was written; an old file stays until then.
std::unique_ptr<Libro> fLibroXlsx(const std::string& ruta);

// A workbook kept in memory, for the tests.
class LibroGrabado : public Libro {
public:
    using Valor = std::variant<long, double, std::string>;
    std::vector<std::string> hojas;
    std::map<std::string, std::map<std::pair<int, int>, Valor>> celdas;
    // The number format of each cell written with one.
    std::map<std::string, std::map<std::pair<int, int>, std::string>> formatos;
    bool cerrado = false;

    void pAgregarHoja(const std::string& nombre) override { hojas.push_back(nombre); }
    void pEntero(const std::string& h, int f, int c, long v) override { celdas[h][{f, c}] = v; }
    void pDoble(const std::string& h, int f, int c, double v) override { celdas[h][{f, c}] = v; }
    void pTexto(const std::string& h, int f, int c, const std::string& v) override { celdas[h][{f, c}] = v; }
    void pNumero(const std::string& h, int f, int c, double v, const std::string& formato) override {
        celdas[h][{f, c}] = v;
        formatos[h][{f, c}] = formato;
    }
    bool fCerrar() override {
        cerrado = true;
        return true;
    }
    // The value at a cell, or nullptr.
    const Valor* fCelda(const std::string& h, int f, int c) const;
};

}  // namespace velk
