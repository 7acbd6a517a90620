#pragma once
// Text files as users exchange them: read as UTF-16 or UTF-32 when the bytes carry that BOM or
// show UTF-16's pattern of zero bytes, as UTF-8 when they carry its BOM or are valid UTF-8,
// else as Windows-1252; written in Windows-1252 when every character fits, else as
// UTF-8 with BOM, so nothing a user typed is lost to the encoding.

#include <QByteArray>
#include <QString>
#include <QStringList>

// The line end of the text files the program writes.
inline const QString crlf = QStringLiteral("\r\n");

// Decodes file bytes by the rule above (a BOM is dropped). `ok` becomes false when the bytes
// are UTF-16 or UTF-32 that do not decode cleanly (odd length, broken surrogates); the text
// then holds replacement characters where they failed.
QString TextDekodieren(const QByteArray& bytes, bool* ok = nullptr);

// Encodes for a file by the rule above.
QByteArray TextKodieren(const QString& text);

// The Windows-1252 byte of a character, or -1 when the code page has none.
int Windows1252Byte(char16_t zeichen);
// The character of a Windows-1252 byte (the code page's holes give the same C1 control code).
QChar Windows1252Zeichen(unsigned char byte);

// True when every character of `text` has a Windows-1252 code.
bool PasstInWindows1252(const QString& text);

// Reads a whole text file; false (and `fehler` set) when it cannot be opened or read, or is
// UTF-16/UTF-32 that does not decode cleanly (the message names the file). With `hoechstens`
// not negative, a file of more bytes is refused before it is read (the message names the file
// and its size).
bool TextDateiLesen(const QString& pfad, QString& text, QString* fehler = nullptr,
                    qint64 hoechstens = -1);

// Reads a text file as lines; CR LF, LF and lone CR all end a line. `hoechstens` as above.
bool TextDateiZeilenLesen(const QString& pfad, QStringList& zeilen, QString* fehler = nullptr,
                          qint64 hoechstens = -1);

// The refusal of a file of `groesse` bytes above the bound of `hoechstens` bytes.
QString DateiZuGrossText(const QString& pfad, qint64 groesse, qint64 hoechstens);

// Writes text atomically (temporary file, then rename): the old file stays whole on failure.
bool TextDateiSchreiben(const QString& pfad, const QString& text, QString* fehler = nullptr);

// Writes lines atomically, each ended by CR LF (or LF when `mitCrLf` is false).
bool TextDateiZeilenSchreiben(const QString& pfad, const QStringList& zeilen, bool mitCrLf = true,
                              QString* fehler = nullptr);

// Splits text into lines at CR LF, LF or CR; a final line end gives no empty last line.
QStringList TextInZeilen(const QString& text);
