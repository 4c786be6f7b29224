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
    std::size_t pos(long i, long j) const {
        if (i < 0 || i > n1_) pFallaIndice(i, 0, n1_);
        if (j < 0 || j > n2_) pFallaIndice(j, 0, n2_);
        return static_cast<std::size_t>(i * (n2_ + 1) + j);
    }
    long n1_ = 0, n2_ = 0;
    std::vector<T> v_;
};

}  // namespace velk
