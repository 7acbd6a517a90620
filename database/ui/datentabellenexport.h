#pragma once
// A result grid saved as a new table of a named connection: the connection chosen, the table
// named (asked again while the name is taken or unusable), confirmed, created from the headers
// and filled row by row with progress, and the summary shown.

class TZellenTabelle;

// The whole command; nothing happens when the choice, the name or the confirmation is cancelled.
void GridInDatenbanktabelle(const TZellenTabelle& gitter);
