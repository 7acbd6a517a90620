#pragma once
// A cell table of texts for the tests of the table operations: sized on demand, colours
// remembered, one fixed row.

#include "zellentabelle.h"

#include <QStringList>
#include <map>
#include <vector>

// A table of texts, sized on demand, with colours remembered.
class TTabelle : public TZellenTabelle {
public:
    explicit TTabelle(std::vector<QStringList> z = {}) : zeilen(std::move(z)) {}
    int RowCount() const override { return int(zeilen.size()); }
    int ColCount() const override { return zeilen.empty() ? 0 : int(zeilen[0].size()); }
    QString Zelle(int s, int z) const override { return zeilen[z].value(s); }
    void ZelleSetzen(int s, int z, const QString& t) override { zeilen[z][s] = t; }
    void GroesseSetzen(int s, int z) override
    {
        zeilen.resize(size_t(z));
        for (QStringList& zeile : zeilen) {
            while (zeile.size() < s)
                zeile << QString();
            while (zeile.size() > s)
                zeile.removeLast();
        }
    }
    int FixedRows() const override { return 1; }
    void ZellFarbeSetzen(int s, int z, std::uint32_t f) override { farben[{s, z}] = f; }
    QStringList spalte(int s) const
    {
        QStringList l;
        for (const QStringList& z : zeilen)
            l << z.value(s);
        return l;
    }
    std::vector<QStringList> zeilen;
    std::map<std::pair<int, int>, std::uint32_t> farben;
};
