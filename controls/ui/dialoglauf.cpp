/*
 * Defines the dialog port, which calls QDialog::exec by default.
 */
#include "dialoglauf.h"

Port<int(QDialog&)> DialogLauf("DialogLauf", PortBedarf::Vorgabe,
                               [](QDialog& d) { return d.exec(); });

TBasisDialog::TBasisDialog(QWidget* parent) : QDialog(parent) {}
