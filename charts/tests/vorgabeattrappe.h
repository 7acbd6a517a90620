#pragma once
// Test support of the chart presets: a table of texts as a cell table, and a scripted preset
// dialog: each step sees the dialog as shown, may change ticks and values and confirms (true)
// or cancels (false); a refused check shows its error and takes the next step, like the dialog.

#include "grafikvorgaben.h"
#include "meldung.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

class TTextGitter : public TZellenTabelle {
public:
    std::vector<QStringList> zeilen; // row by row
    int festeZeilen = 1;
    int festeSpalten = 0;
    TTextGitter(std::initializer_list<QStringList> z = {}) : zeilen(z) {}
    int RowCount() const override { return static_cast<int>(zeilen.size()); }
    int ColCount() const override { return zeilen.empty() ? 0 : static_cast<int>(zeilen.front().size()); }
    QString Zelle(int spalte, int zeile) const override {
        if (zeile < 0 || zeile >= RowCount() || spalte < 0 || spalte >= zeilen[std::size_t(zeile)].size())
            return {};
        return zeilen[std::size_t(zeile)][spalte];
    }
    void ZelleSetzen(int spalte, int zeile, const QString& text) override { zeilen[std::size_t(zeile)][spalte] = text; }
    int FixedRows() const override { return festeZeilen; }
    int FixedCols() const override { return festeSpalten; }
};

class VorgabeAttrappe {
public:
    using Schritt = std::function<bool(TGrafikVorgabe&)>;
    std::deque<Schritt> schritte;          // answers of the next shows (none left: cancel)
    std::vector<TGrafikVorgabe> gezeigt;   // the dialog as each show found it
    std::vector<QString> fehler;           // check errors shown

    VorgabeAttrappe() {
        GrafikVorgabenZeigen.installieren([this](TGrafikVorgabe& v, const TVorgabePruefung& pruefung) {
            for (;;) {
                gezeigt.push_back(v);
                if (schritte.empty())
                    return false;
                const Schritt s = schritte.front();
                schritte.pop_front();
                if (!s(v))
                    return false;
                const QString f = pruefung ? pruefung(v) : QString();
                if (f.isEmpty())
                    return true;
                fehler.push_back(f);
                Meldung(f, 1);
            }
        });
    }
    ~VorgabeAttrappe() { GrafikVorgabenZeigen.zuruecksetzen(); }
    // A step that ticks the given entries of list 1 and list 2 and sets the values.
    static Schritt Waehle(std::vector<int> liste1, std::vector<int> liste2, TVorgabeWerte werte = {}) {
        return [=](TGrafikVorgabe& v) {
            for (int i : liste1) v.kreuze1.at(std::size_t(i)) = 1;
            for (int i : liste2) v.kreuze2.at(std::size_t(i)) = 1;
            if (!werte.empty()) v.vorgabeWerte = werte;
            return true;
        };
    }
};
