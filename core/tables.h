// Fixed-size tables indexed like the game's arrays: t(i), t(i, j), t(i, j, k),
// every range starting at 0. Indices are checked in debug builds.
#pragma once
#include <cassert>

template <class T, int N>
struct Table1 {
    T v[N];
    T& operator()(int i) { assert(i >= 0 && i < N); return v[i]; }
    const T& operator()(int i) const { assert(i >= 0 && i < N); return v[i]; }
    static constexpr int size() { return N; }
    void Fill(const T& x) { for (auto& e : v) e = x; }
};

template <class T, int A, int B>
struct Table2 {
    T v[A][B];
    T& operator()(int i, int j) { assert(i >= 0 && i < A && j >= 0 && j < B); return v[i][j]; }
    const T& operator()(int i, int j) const { assert(i >= 0 && i < A && j >= 0 && j < B); return v[i][j]; }
    void Fill(const T& x) { for (auto& r : v) for (auto& e : r) e = x; }
};

template <class T, int A, int B, int C>
struct Table3 {
    T v[A][B][C];
    T& operator()(int i, int j, int k) {
        assert(i >= 0 && i < A && j >= 0 && j < B && k >= 0 && k < C);
        return v[i][j][k];
    }
    const T& operator()(int i, int j, int k) const {
        assert(i >= 0 && i < A && j >= 0 && j < B && k >= 0 && k < C);
        return v[i][j][k];
    }
    void Fill(const T& x) { for (auto& p : v) for (auto& r : p) for (auto& e : r) e = x; }
};
