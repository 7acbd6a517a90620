/*
 * Evaluates an arithmetic text in one pass from left to right without building a tree: each
 * grammar level calls the next tighter one and combines the returned values. The levels share the
 * read position and an error flag that stays cleared once cleared, so parsing runs on after an
 * error and the verdict falls at the end.
 */
#include "rechenausdruck.h"

#include <cmath>

namespace {

// Recursive descent over the text: summe := produkt {(+|-) produkt}; produkt := potenz
// {(*|/) potenz}; potenz := faktor [^ potenz]; faktor := [+|-] (zahl | "(" summe ")").
class TAusdruck {
public:
    explicit TAusdruck(const QString& text) : t_(text) {}
    // The position check rejects leftover text such as the ")" in "2)". `wert` is written even
    // when the result is false. Position and error flag are not reset, so an object serves one
    // evaluation.
    bool Auswerten(Extended& wert) {
        tiefe_ = 0;
        wert = Summe();
        Leer();
        return ok_ && i_ == t_.size() && std::isfinite(wert);
    }

private:
    void Leer() {
        while (i_ < t_.size() && t_[i_].isSpace()) ++i_;
    }
    bool Nimm(QChar c) {
        Leer();
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    Extended Summe() {
        Extended a = Produkt();
        for (;;) {
            if (Nimm(u'+'))
                a += Produkt();
            else if (Nimm(u'-'))
                a -= Produkt();
            else
                return a;
        }
    }
    Extended Produkt() {
        Extended a = Potenz();
        for (;;) {
            if (Nimm(u'*')) {
                a *= Potenz();
            } else if (Nimm(u'/')) {
                const Extended b = Potenz();
                if (b == 0) ok_ = false;
                a = b == 0 ? 0 : a / b;
            } else {
                return a;
            }
        }
    }
    // The right side recurses, so 2^3^2 is 2^9 = 512. A sign belongs to the factor, so -2^2 gives
    // 4.
    Extended Potenz() {
        const Extended a = Faktor();
        if (!Nimm(u'^')) return a;
        return std::pow(a, Potenz());
    }
    Extended Faktor() {
        // Nesting is bounded, so a text of parentheses cannot exhaust the stack.
        if (++tiefe_ > 200) {
            ok_ = false;
            return 0;
        }
        Extended a = 0;
        if (Nimm(u'-')) {
            a = -Faktor();
        } else if (Nimm(u'+')) {
            a = Faktor();
        } else if (Nimm(u'(')) {
            a = Summe();
            if (!Nimm(u')')) ok_ = false;
        } else {
            a = Zahl();
        }
        --tiefe_;
        return a;
    }
    Extended Zahl() {
        Leer();
        QString z;
        while (i_ < t_.size() && (t_[i_].isDigit() || t_[i_] == u',' || t_[i_] == u'.')) z += t_[i_++];
        if (i_ < t_.size() && (t_[i_] == u'e' || t_[i_] == u'E') && !z.isEmpty()) {
            z += u'e';
            ++i_;
            if (i_ < t_.size() && (t_[i_] == u'+' || t_[i_] == u'-')) z += t_[i_++];
            while (i_ < t_.size() && t_[i_].isDigit()) z += t_[i_++];
        }
        z.replace(u',', u'.');
        bool gelesen = false;
        const double x = z.toDouble(&gelesen);
        if (!gelesen) ok_ = false;
        return x;
    }

    const QString t_;
    qsizetype i_ = 0;
    int tiefe_ = 0;
    bool ok_ = true;
};

} // namespace

bool RechenAusdruckAuswerten(const QString& text, Extended& wert) {
    TAusdruck a(text);
    return a.Auswerten(wert);
}
