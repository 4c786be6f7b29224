#pragma once
// The walk of every choice a window shows: each list, option and check box set to
// every other entry and back to its own, found by walking the window's widgets, for
// the tests that hold a choice only looked at to store nothing.

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>

namespace velk::prueba {

// Walks the choices of `d` that are shown, enabled and not `omitida`; names each
// choice walked in `hechas` and answers how many were walked.
inline int fRecorrerElecciones(QWidget* d, std::string& hechas,
                               const std::function<bool(const QWidget*)>& omitida = {}) {
    const auto usable = [&](const QWidget* w) { return w->isVisible() && w->isEnabled() && !(omitida && omitida(w)); };
    const auto esperar = [] { QCoreApplication::processEvents(); };
    int recorridas = 0;
    for (QComboBox* c : d->findChildren<QComboBox*>()) {
        if (!usable(c) || c->isEditable()) continue;
        const int propio = c->currentIndex();
        if (propio < 0) continue;
        for (int j = 0; j < c->count(); ++j) {
            if (j == propio || !usable(c)) continue;
            c->setCurrentIndex(j);
            emit c->activated(j);
            esperar();
            if (!usable(c)) break;
            c->setCurrentIndex(propio);
            emit c->activated(propio);
            esperar();
            hechas += " " + c->objectName().toStdString() + ":" + std::to_string(j);
            ++recorridas;
        }
    }
    for (QListWidget* l : d->findChildren<QListWidget*>()) {
        if (!usable(l)) continue;
        // A list with no row chosen cannot be taken back to none: each row looked at
        // in turn stores nothing either.
        const int propia = l->currentRow() < 0 ? l->count() - 1 : l->currentRow();
        for (int j = 0; j < l->count(); ++j) {
            if (j == propia || !usable(l)) continue;
            l->setCurrentRow(j);
            esperar();
            l->setCurrentRow(propia);
            esperar();
            hechas += " " + l->objectName().toStdString() + ":" + std::to_string(j);
            ++recorridas;
        }
    }
    for (QRadioButton* b : d->findChildren<QRadioButton*>()) {
        if (!usable(b) || b->isChecked()) continue;
        // The option of its group chosen now is the one taken back to.
        QRadioButton* propia = nullptr;
        for (QRadioButton* o : b->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (o->isChecked()) propia = o;
        if (!propia || !usable(propia)) continue;
        b->click();
        esperar();
        if (!usable(propia)) continue;
        propia->click();
        esperar();
        hechas += " " + b->objectName().toStdString();
        ++recorridas;
    }
    for (QCheckBox* c : d->findChildren<QCheckBox*>()) {
        if (!usable(c)) continue;
        c->click();
        esperar();
        if (usable(c)) c->click();
        esperar();
        hechas += " " + c->objectName().toStdString();
        ++recorridas;
    }
    return recorridas;
}

// The choices of `d` that `fRecorrerElecciones` finds as the window stands, counted
// without touching them: each other entry of a list, each option not chosen whose
// group has one chosen, each check box. A walk that visits fewer skipped some.
inline int fContarElecciones(QWidget* d, const std::function<bool(const QWidget*)>& omitida = {}) {
    const auto usable = [&](const QWidget* w) { return w->isVisible() && w->isEnabled() && !(omitida && omitida(w)); };
    int n = 0;
    for (QComboBox* c : d->findChildren<QComboBox*>())
        if (usable(c) && !c->isEditable() && c->currentIndex() >= 0) n += c->count() - 1;
    for (QListWidget* l : d->findChildren<QListWidget*>())
        if (usable(l) && l->count() > 0) n += l->count() - 1;
    for (QRadioButton* b : d->findChildren<QRadioButton*>()) {
        if (!usable(b) || b->isChecked()) continue;
        for (QRadioButton* o : b->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (o->isChecked() && usable(o)) ++n;
    }
    for (QCheckBox* c : d->findChildren<QCheckBox*>())
        if (usable(c)) ++n;
    return n;
}

// The first line that differs between two texts, for a test's message.
inline std::string fPrimeraDiferencia(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const std::size_t ini = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
    const auto linea = [&](const std::string& t) {
        return ini < t.size() ? t.substr(ini, t.find('\n', i) - ini) : std::string();
    };
    return "\n  was: " + linea(a) + "\n  now: " + linea(b);
}

}  // namespace velk::prueba
