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

}  // namespace velk::prueba
