#pragma once
// Keys as the keyboard sends them to a window, one press and release each: the
// comma, the point, the minus, "e" and Enter ("\r") with their key codes, every other
// character as its own code.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace velk::prueba {

inline void pTeclas(QWidget* w, const QString& teclas) {
    for (QChar ch : teclas) {
        int tecla = ch.unicode();
        if (ch == u',') tecla = Qt::Key_Comma;
        else if (ch == u'.') tecla = Qt::Key_Period;
        else if (ch == u'-') tecla = Qt::Key_Minus;
        else if (ch == u'e') tecla = Qt::Key_E;
        else if (ch == u'\r') tecla = Qt::Key_Return;
        const QString texto = ch == u'\r' ? QString() : QString(ch);
        QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(w, &k);
        QKeyEvent s(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(w, &s);
    }
}

// The keys that move a grid's current cell (or try to), with their modifiers.
struct TeclaQueMueve {
    const char* nombre;
    int tecla;
    Qt::KeyboardModifiers modificadores;
};
inline constexpr TeclaQueMueve kTeclasQueMueven[] = {
    {"Up", Qt::Key_Up, Qt::NoModifier},
    {"Down", Qt::Key_Down, Qt::NoModifier},
    {"Left", Qt::Key_Left, Qt::NoModifier},
    {"Right", Qt::Key_Right, Qt::NoModifier},
    {"Home", Qt::Key_Home, Qt::NoModifier},
    {"End", Qt::Key_End, Qt::NoModifier},
    {"Tab", Qt::Key_Tab, Qt::NoModifier},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"PageUp", Qt::Key_PageUp, Qt::NoModifier},
    {"PageDown", Qt::Key_PageDown, Qt::NoModifier},
    {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
    {"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
    {"Ctrl+Up", Qt::Key_Up, Qt::ControlModifier},
    {"Shift+Up", Qt::Key_Up, Qt::ShiftModifier},
    {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier},
};

// One press and release of key `t`.
inline void pTecla(QWidget* w, const TeclaQueMueve& t) {
    QKeyEvent k(QEvent::KeyPress, t.tecla, t.modificadores);
    QApplication::sendEvent(w, &k);
    QKeyEvent s(QEvent::KeyRelease, t.tecla, t.modificadores);
    QApplication::sendEvent(w, &s);
}

}  // namespace velk::prueba
