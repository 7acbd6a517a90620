#pragma once
// Copying one file in blocks through a temporary file: the target is replaced only when every
// block was read and written, so a full disk never leaves a truncated copy behind.

#include <QString>

// Copies source to target (replacing it); with `nachrichten` pending window messages are
// processed before each block. False (and `fehler`) on any read or write failure, also a
// short write.
bool DateiBlockweiseKopieren(const QString& quelle, const QString& ziel, bool nachrichten,
                             QString* fehler);
