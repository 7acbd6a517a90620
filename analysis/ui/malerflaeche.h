#pragma once
// The paper's canvas on a QPainter: one implementation for widget, picture and printer.

#include "papiermodell.h"

#include <QPainter>

class TMalerFlaeche : public TZeichenflaeche {
public:
    // Draws on the painter; pen and font state start as the canvas defaults.
    explicit TMalerFlaeche(QPainter& p);
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const QString& text) override;
    void TextGedreht(int x, int y, const QString& text, int hoehe, double winkel) override;
    int TextBreite(const QString& text) override;
    int TextHoehe(const QString& text) override;

private:
    void StiftSetzen();
    void SchriftSetzen();
    QPainter& p_;
    QPoint stift_;
};
