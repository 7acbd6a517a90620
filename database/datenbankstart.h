#pragma once
// The database layer's start-up and exit (the "Datenbank" step of the program's life cycle).

// Allocates the damage-database record, reads the user's terms, empties the reliability
// database's entry, sets the grids' maximum column width and writes the start-up trace steps.
void DatenbankInitialisieren();
// Writes the damage database's keys (errors ignored) and frees the record.
void DatenbankFinalisieren();
