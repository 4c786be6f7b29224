#pragma once
// Checked arrays with the program's 1-based indexing.
//
// The element tables are numbered from 1 within their class. `Arreglo<T>` holds
// positions 0..n (position 0 exists and is never an element), like the
// `ReDim x(n)` arrays the tables are described with. Every index is checked: a bad
// index throws `ErrorIndice` instead of damaging memory.

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace velk {

class ErrorIndice : public std::out_of_range {
public:
    explicit ErrorIndice(const std::string& que) : std::out_of_range(que) {}
};

[[noreturn]] void pFallaIndice(long indice, long minimo, long maximo);

// The place of (i, j) in the row-major storage of a table with positions
// 0..n1 x 0..n2, after checking both indices.
inline std::size_t fPosicionMatriz(long i, long j, long n1, long n2) {
    if (i < 0 || i > n1) pFallaIndice(i, 0, n1);
    if (j < 0 || j > n2) pFallaIndice(j, 0, n2);
    return static_cast<std::size_t>(i * (n2 + 1) + j);
}

// A resizable array with positions 0..n.
template <class T>
class Arreglo {
public:
    Arreglo() : v_(1) {}
    explicit Arreglo(long n) : v_(static_cast<std::size_t>(n < 0 ? 0 : n) + 1) {}
    Arreglo(std::initializer_list<T> desde1) : v_(1) { v_.insert(v_.end(), desde1); }

    // ReDim: positions 0..n, all at their start value.
    void redim(long n) { v_.assign(static_cast<std::size_t>(n < 0 ? 0 : n) + 1, T{}); }
    // ReDim Preserve: positions 0..n, keeping the values that fit.
    void redimPreservar(long n) { v_.resize(static_cast<std::size_t>(n < 0 ? 0 : n) + 1); }
    // The highest position (UBound).
    long ultimo() const { return static_cast<long>(v_.size()) - 1; }

    T& operator[](long i) {
        if (i < 0 || i > ultimo()) pFallaIndice(i, 0, ultimo());
        return v_[static_cast<std::size_t>(i)];
    }
    const T& operator[](long i) const {
        if (i < 0 || i > ultimo()) pFallaIndice(i, 0, ultimo());
        return v_[static_cast<std::size_t>(i)];
    }

    // Iteration runs over positions 1..n.
    auto begin() { return v_.begin() + 1; }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin() + 1; }
    auto end() const { return v_.end(); }

    bool operator==(const Arreglo&) const = default;

private:
    std::vector<T> v_;
};

// A fixed array with positions 0..N, for the tables inside a record
// (twelve months, ten curve points...).
template <class T, std::size_t N>
class ArregloFijo {
public:
    static constexpr long kUltimo = static_cast<long>(N);

    T& operator[](long i) {
        if (i < 0 || i > kUltimo) pFallaIndice(i, 0, kUltimo);
        return v_[static_cast<std::size_t>(i)];
    }
    const T& operator[](long i) const {
        if (i < 0 || i > kUltimo) pFallaIndice(i, 0, kUltimo);
        return v_[static_cast<std::size_t>(i)];
    }
    long ultimo() const { return kUltimo; }
    void llenar(const T& valor) { v_.fill(valor); }

    auto begin() { return v_.begin() + 1; }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin() + 1; }
    auto end() const { return v_.end(); }

    bool operator==(const ArregloFijo&) const = default;

private:
    std::array<T, N + 1> v_{};
};

// A two-dimensional array with positions (0..n1, 0..n2).
template <class T>
class Matriz {
public:
    Matriz() { redim(0, 0); }
    Matriz(long n1, long n2) { redim(n1, n2); }

    void redim(long n1, long n2) {
        n1_ = n1 < 0 ? 0 : n1;
        n2_ = n2 < 0 ? 0 : n2;
        v_.assign(static_cast<std::size_t>((n1_ + 1) * (n2_ + 1)), T{});
    }
    // Keeps the values whose positions still exist.
    void redimPreservar(long n1, long n2) {
        Matriz nueva(n1, n2);
        for (long i = 0; i <= std::min(n1_, nueva.n1_); ++i)
            for (long j = 0; j <= std::min(n2_, nueva.n2_); ++j) nueva(i, j) = (*this)(i, j);
        *this = std::move(nueva);
    }
    long ultimo1() const { return n1_; }
    long ultimo2() const { return n2_; }

    T& operator()(long i, long j) { return v_[pos(i, j)]; }
    const T& operator()(long i, long j) const { return v_[pos(i, j)]; }

    bool operator==(const Matriz&) const = default;

private:
    std::size_t pos(long i, long j) const { return fPosicionMatriz(i, j, n1_, n2_); }
    long n1_ = 0, n2_ = 0;
    std::vector<T> v_;
};

// An `Arreglo` whose memory grows as its positions are written through a non-const
// reference, up to the highest one written: a position never written reads as T{}.
// For the large tables inside a record that most records use little or not at all.
// Two tables are equal when they have the same positions and the same values,
// however much memory each has taken.
template <class T>
class ArregloDiferido {
public:
    ArregloDiferido() = default;
    explicit ArregloDiferido(long n) : n_(n < 0 ? 0 : n) {}

    void redim(long n) {
        n_ = n < 0 ? 0 : n;
        v_ = std::vector<T>();
    }
    // Keeps the values that fit.
    void redimPreservar(long n) {
        n_ = n < 0 ? 0 : n;
        if (v_.size() > static_cast<std::size_t>(n_) + 1) v_.resize(static_cast<std::size_t>(n_) + 1);
    }
    long ultimo() const { return n_; }
    // The positions that hold memory (0..fOcupados()-1).
    std::size_t fOcupados() const { return v_.size(); }

    T& operator[](long i) {
        if (i < 0 || i > n_) pFallaIndice(i, 0, n_);
        const auto p = static_cast<std::size_t>(i);
        if (p >= v_.size()) v_.resize(p + 1);
        return v_[p];
    }
    const T& operator[](long i) const {
        if (i < 0 || i > n_) pFallaIndice(i, 0, n_);
        const auto p = static_cast<std::size_t>(i);
        return p < v_.size() ? v_[p] : fVacio();
    }

    bool operator==(const ArregloDiferido& o) const { return n_ == o.n_ && fMismos(v_, o.v_); }

private:
    static const T& fVacio() {
        static const T vacio{};
        return vacio;
    }
    long n_ = 0;
    std::vector<T> v_;

    template <class U>
    friend class MatrizDiferida;
    // Equal values where both hold memory, and T{} where only one does.
    static bool fMismos(const std::vector<T>& a, const std::vector<T>& b) {
        const std::size_t comun = std::min(a.size(), b.size());
        for (std::size_t k = 0; k < comun; ++k)
            if (!(a[k] == b[k])) return false;
        const std::vector<T>& largo = a.size() > b.size() ? a : b;
        for (std::size_t k = comun; k < largo.size(); ++k)
            if (!(largo[k] == fVacio())) return false;
        return true;
    }
};

// A `Matriz` whose memory grows by rows (first index) as its positions are written,
// up to the highest row written, as in `ArregloDiferido`.
template <class T>
class MatrizDiferida {
public:
    MatrizDiferida() = default;
    MatrizDiferida(long n1, long n2) : n1_(n1 < 0 ? 0 : n1), n2_(n2 < 0 ? 0 : n2) {}

    void redim(long n1, long n2) {
        n1_ = n1 < 0 ? 0 : n1;
        n2_ = n2 < 0 ? 0 : n2;
        v_ = std::vector<T>();
    }
    // Keeps the values whose positions still exist.
    void redimPreservar(long n1, long n2) {
        MatrizDiferida nueva(n1, n2);
        const long filas = static_cast<long>(v_.size() / static_cast<std::size_t>(n2_ + 1));
        for (long i = 0; i < std::min(filas, nueva.n1_ + 1); ++i)
            for (long j = 0; j <= std::min(n2_, nueva.n2_); ++j) nueva(i, j) = (*this)(i, j);
        *this = std::move(nueva);
    }
    long ultimo1() const { return n1_; }
    long ultimo2() const { return n2_; }
    std::size_t fOcupados() const { return v_.size(); }

    T& operator()(long i, long j) {
        const std::size_t p = pos(i, j);
        if (p >= v_.size()) v_.resize(static_cast<std::size_t>((i + 1) * (n2_ + 1)));
        return v_[p];
    }
    const T& operator()(long i, long j) const {
        const std::size_t p = pos(i, j);
        return p < v_.size() ? v_[p] : ArregloDiferido<T>::fVacio();
    }

    bool operator==(const MatrizDiferida& o) const {
        return n1_ == o.n1_ && n2_ == o.n2_ && ArregloDiferido<T>::fMismos(v_, o.v_);
    }

private:
    std::size_t pos(long i, long j) const { return fPosicionMatriz(i, j, n1_, n2_); }
    long n1_ = 0, n2_ = 0;
    std::vector<T> v_;
};

}  // namespace velk
