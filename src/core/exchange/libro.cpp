/*
 * Writes .xlsx workbooks through libxlsxwriter, which is bound at run time, and looks up cells in
 * the workbook kept in memory. Worksheets come first, then cells, and `fCerrar` last, since a cell
 * finds its worksheet by the name it was added under. An error on the way raises no exception and
 * does not stop the caller: it clears one flag, which `fCerrar` reads to decide whether the
 * temporary file replaces the target or is deleted.
 */
#include "core/exchange/libro.h"

#include <dlfcn.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "core/base/archivos.h"

namespace velk {
namespace {

// libxlsxwriter (and the crypto library it needs) is loaded when the first workbook is
// written, not with the program: start-up neither maps nor relocates it.
struct Xlsxwriter {
    // The pointer types are taken from the library's own header, so a call through them is checked
    // like a direct one. `decltype` does not evaluate its operand, so naming the functions here
    // does not require linking the library.
    decltype(&::workbook_new) workbook_new = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::format_set_num_format) format_set_num_format = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    bool cargada = false;
};

// The target's type selects the cast, so each pointer receives the signature it was declared with.
// A name that is not found leaves null and answers false.
template <typename F>
bool fSimbolo(void* biblioteca, const char* nombre, F& destino) {
    destino = reinterpret_cast<F>(dlsym(biblioteca, nombre));
    return destino != nullptr;
}

// The library's functions; `cargada` is false when it cannot be loaded, and then no
// workbook is written.
const Xlsxwriter& fXlsxwriter() {
    // The static is initialised once, on the first call. A failed load is remembered too: later
    // workbooks get the same answer without another try.
    static const Xlsxwriter x = [] {
        Xlsxwriter r;
        // RTLD_NOW resolves the library's symbols here, so an unresolved one shows up as a null
        // handle and not in the middle of a workbook. The handle is not closed after a successful
        // load, because the function pointers stay in use.
        void* b = dlopen(VELK_BIBLIOTECA_XLSXWRITER, RTLD_NOW | RTLD_LOCAL);
        if (b == nullptr) return r;
        // The chain stops at the first name not found, so `cargada` is true only when all seven
        // pointers are set.
        r.cargada = fSimbolo(b, "workbook_new", r.workbook_new) && fSimbolo(b, "workbook_close", r.workbook_close) &&
                    fSimbolo(b, "workbook_add_worksheet", r.workbook_add_worksheet) &&
                    fSimbolo(b, "workbook_add_format", r.workbook_add_format) &&
                    fSimbolo(b, "format_set_num_format", r.format_set_num_format) &&
                    fSimbolo(b, "worksheet_write_number", r.worksheet_write_number) &&
                    fSimbolo(b, "worksheet_write_string", r.worksheet_write_string);
        return r;
    }();
    return x;
}

class LibroXlsx : public Libro {
public:
    // The library writes the workbook into a temporary of the file layer, taken where
    // no file stood.
    explicit LibroXlsx(std::string ruta) : ruta_(std::move(ruta)) {
        // Without the library `temporal_` stays empty, `libro_` null and `bien_` false. Worksheets
        // are then ignored, cells find no worksheet and `fCerrar` answers false, so callers need
        // no test of their own.
        if (x_.cargada) temporal_ = fCrearTemporal(ruta_).string();
        if (!temporal_.empty()) libro_ = x_.workbook_new(temporal_.c_str());
        bien_ = libro_ != nullptr;
    }
    // Only a workbook abandoned without `fCerrar` has work left here: closing it frees the
    // library's memory, and the temporary is removed without touching `ruta_`. After `fCerrar`
    // both members are empty.
    ~LibroXlsx() override {
        if (libro_) x_.workbook_close(libro_);
        if (!temporal_.empty()) fBorrarDejado(temporal_);
    }
    void pAgregarHoja(const std::string& nombre) override {
        if (!libro_) return;
        // The library answers null for a name it refuses, such as one already used in the
        // workbook.
        lxw_worksheet* hoja = x_.workbook_add_worksheet(libro_, nombre.c_str());
        if (!hoja) bien_ = false;
        else hojas_[nombre] = hoja;
    }
    // A number cell holds a double, so whole numbers are exact up to 2^53.
    void pEntero(const std::string& h, int f, int c, long v) override { pDoble(h, f, c, static_cast<double>(v)); }
    void pDoble(const std::string& h, int f, int c, double v) override {
        if (lxw_worksheet* hoja = fHoja(h, f, c)) pAnotar(x_.worksheet_write_number(hoja, fila(f), col(c), v, nullptr));
    }
    void pNumero(const std::string& h, int f, int c, double v, const std::string& formato) override {
        if (lxw_worksheet* hoja = fHoja(h, f, c))
            pAnotar(x_.worksheet_write_number(hoja, fila(f), col(c), v, fFormato(formato)));
    }
    void pTexto(const std::string& h, int f, int c, const std::string& v) override {
        // An empty text leaves the cell unwritten, but `fHoja` has already checked the worksheet
        // and the position, so a wrong one still counts as an error.
        if (lxw_worksheet* hoja = fHoja(h, f, c))
            pAnotar(v.empty() ? LXW_NO_ERROR : x_.worksheet_write_string(hoja, fila(f), col(c), v.c_str(), nullptr));
    }
    bool fCerrar() override {
        if (!libro_) return false;
        const lxw_error e = x_.workbook_close(libro_);
        // `workbook_close` frees the workbook even when it reports an error, so the pointer is
        // dropped before anything else can close it again.
        libro_ = nullptr;
        // Emptying the member passes the temporary to this call, and the destructor will not
        // delete it a second time.
        const std::string temporal = std::exchange(temporal_, std::string());
        // On the disk before it takes the workbook's name, and the name with it.
        if (e == LXW_NO_ERROR && bien_ && fVolcarArchivoADisco(temporal)) return fPonerEnSuLugar(temporal, ruta_);
        fBorrarDejado(temporal);
        return false;
    }

private:
    // Callers count from 1 and the library from 0: row 1, column 1 becomes 0, 0, which is cell A1.
    static lxw_row_t fila(int f) { return static_cast<lxw_row_t>(f - 1); }
    static lxw_col_t col(int c) { return static_cast<lxw_col_t>(c - 1); }
    lxw_worksheet* fHoja(const std::string& h, int f, int c) {
        const auto it = hojas_.find(h);
        // The lower bound is tested before the conversion, because 0 would turn into -1 and then
        // into a huge unsigned index.
        if (it == hojas_.end() || f < 1 || c < 1) {
            bien_ = false;
            return nullptr;
        }
        return it->second;
    }
    // One format object per number format, made on first use.
    lxw_format* fFormato(const std::string& numero) {
        // The reference points into the map, so assigning `f` also stores the new format. If the
        // library cannot make one, the entry stays null and is tried again at its next use.
        auto& f = formatos_[numero];
        if (!f) {
            f = x_.workbook_add_format(libro_);
            if (f) x_.format_set_num_format(f, numero.c_str());
            else bien_ = false;
        }
        return f;
    }
    void pAnotar(lxw_error e) {
        if (e != LXW_NO_ERROR) bien_ = false;
    }

    const Xlsxwriter& x_ = fXlsxwriter();
    std::string ruta_, temporal_;
    lxw_workbook* libro_ = nullptr;
    std::map<std::string, lxw_worksheet*> hojas_;
    std::map<std::string, lxw_format*> formatos_;
    bool bien_ = false;
};

}  // namespace

std::unique_ptr<Libro> fLibroXlsx(const std::string& ruta) { return std::make_unique<LibroXlsx>(ruta); }

// Uses `find` and not `[]`, so asking for an absent worksheet or cell adds nothing to `celdas`.
// Row and column are those given when writing, from 1.
const LibroGrabado::Valor* LibroGrabado::fCelda(const std::string& h, int f, int c) const {
    const auto hoja = celdas.find(h);
    if (hoja == celdas.end()) return nullptr;
    const auto celda = hoja->second.find({f, c});
    return celda == hoja->second.end() ? nullptr : &celda->second;
}

}  // namespace velk
