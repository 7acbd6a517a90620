#include "dialoglauf.h"

Port<int(QDialog&)> DialogLauf([](QDialog& d) { return d.exec(); });

TBasisDialog::TBasisDialog(QWidget* parent) : QDialog(parent) {}
