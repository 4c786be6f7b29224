#pragma once
// The spreadsheet chart window: the series shown in the result chart as a small
// worksheet (column letters and row numbers; one column per shown series from
// column B, one row per shown step, or year under annual totals, from row 2; row 1
// and column A stay empty) and beside it a line chart of that block, one line per
// column named by its letter. Both are refilled from the chart data every time the
// window becomes active; the cells can be selected and copied but not edited, and
// nothing is written anywhere. One window per main window, created on first use.

#include <QWidget>

class QSplitter;

namespace velk {

class frmMain;
class Grilla;
class GraficoQt;

class frmHojaExcel : public QWidget {
    Q_OBJECT
public:
    explicit frmHojaExcel(QWidget* padre = nullptr);

    // Fills the sheet and the chart from the chart data (the activation step).
    void pLlenar();
    // The selected cells on the clipboard: TAB between cells, CR between rows.
    void pCopiar();

    Grilla* hoja = nullptr;
    GraficoQt* chtExcel = nullptr;

protected:
    bool event(QEvent* e) override;

private:
    QSplitter* division_ = nullptr;
};

// The window of main window `f`, created (unshown) when it does not exist yet.
frmHojaExcel& fHojaExcel(frmMain& f);
// The tool bar's "HojaExcel": the window shown (modeless), raised and filled.
void pMostrarHojaExcel(frmMain& f);

}  // namespace velk
