// The least Qt program with a window: an empty main window, shown. The baseline of
// the program's start-up time.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow ventana;
    ventana.show();
    return app.exec();
}
