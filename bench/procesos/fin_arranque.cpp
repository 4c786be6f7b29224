// Preloaded into a Qt program (LD_PRELOAD) to time its start-up as a whole process:
// the event loop starts as usual, handles everything the start-up left queued (the
// windows shown, laid out and painted) and then ends, so the process exits right
// after its first complete picture.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <dlfcn.h>

int QApplication::exec() {
    QTimer::singleShot(0, [] {
        for (int vuelta = 0; vuelta < 3; ++vuelta) {
            QCoreApplication::sendPostedEvents(nullptr, 0);
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        // Whatever is shown is painted now, if the queue has not done it yet.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->repaint();
        QCoreApplication::quit();
    });
    using Exec = int (*)();
    static const auto original = reinterpret_cast<Exec>(dlsym(RTLD_NEXT, "_ZN12QApplication4execEv"));
    return original();
}
