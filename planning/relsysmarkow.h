#pragma once
// Markov model of repairable k-out-of-n systems and its dense matrix routines. The number of
// failed elements is a continuous-time Markov process with exponential lives and repairs; its
// s = n - k + 1 transient states give the generator Q (Q[i][j] the rate from state j into state
// i). The reliability comes from exp(Q t) by scaling and squaring with a Pade approximant, the
// mean life from Q^-2 by linear solves.

#include "basistypen.h"
#include "relsysbasis.h"

#include <vector>

// A square matrix, row-major, indexed from 0.
struct TRelMatrix {
    int n = 0;
    std::vector<Extended> w;
    explicit TRelMatrix(int groesse = 0) : n(groesse), w(size_t(groesse) * size_t(groesse), 0) {}
    Extended& operator()(int i, int j) { return w[size_t(i) * size_t(n) + size_t(j)]; }
    Extended operator()(int i, int j) const { return w[size_t(i) * size_t(n) + size_t(j)]; }
};

// The identity of size n.
TRelMatrix EinheitsMatrix(int n);
// C = A B.
TRelMatrix MatrixProdukt(const TRelMatrix& a, const TRelMatrix& b);
// exp(A) by scaling and squaring of the diagonal Pade approximant of degree 8.
TRelMatrix MatrixExponential(const TRelMatrix& a);
// Solves A x = b by Gaussian elimination with partial pivoting; false when A is singular.
bool GleichungssystemLoesen(TRelMatrix a, std::vector<Extended>& b);

// The generator of the reduced k-out-of-n system (order s = n - k + 1) as the record describes
// it: failure rate `PA1`, repair rate 1/`Rep_Zeit` (ignored for cold reserve when below a
// millionth of the failure rate).
TRelMatrix MarkowGenerator(const TRelsysvorgaben& v);

// Reliability at t, mean life and availability of the repairable system (message 8, 10, 12,
// 15 or 0); results not computed stay undefined.
void MarkowModellBerechnen(TRelsysvorgaben& v, Integer& code);
