/*
 * Turns program-wide defaults or fixed presets into the cursor, lock, cache and timeout fields of
 * a dataset's Modus. One table drives loading, saving and resetting the defaults. The functions
 * that set modes close the dataset before they change its fields, so they belong before the
 * opening. Both reading presets start from the defaults and then override part of them. A dataset
 * is bound either to a connection from the alias register or to its own text, and connection-wide
 * settings go to the connection the register returns.
 */
#include "adovorgaben.h"

#include "aliasregister.h"
#include "homeordner.h"
#include "inidatei.h"
#include "verbindungsarten.h"

Integer ADOConnectionSyncTypeVorgabe = 1;
Integer ADOCacheSizeVorgabe = 50;
Integer ADOLockTypeVorgabe = 2;
Integer ADOTimeOutVorgabe = 90;
bool ADODISTINCT = false;
Integer ADOMaxRecordsVorgabe = 5;

namespace {

// The keys of the defaults in "Optionen": an integer value or the Boolean, and its default.
struct TVorgabeSchluessel {
    const char* schluessel;
    Integer* zahl;
    bool* schalter;
    Integer vorgabe;
};
// Each row fills exactly one of the two pointers. The loops below test zahl and otherwise
// dereference schalter unchecked, so a row with both null would crash.
const TVorgabeSchluessel kVorgaben[] = {
    {"ADOConnectionSyncTypeVorgabe", &ADOConnectionSyncTypeVorgabe, nullptr, 1},
    {"ADOCursorTypeVorgabe", &ADOCursorTypeVorgabe, nullptr, 3},
    {"ADOCacheSizeVorgabe", &ADOCacheSizeVorgabe, nullptr, 50},
    {"ADOLockTypeVorgabe", &ADOLockTypeVorgabe, nullptr, 2},
    {"ADOTimeOutVorgabe", &ADOTimeOutVorgabe, nullptr, 90},
    {"ADODISTINCT", nullptr, &ADODISTINCT, 0},
    {"ADOMaxRecordsVorgabe", &ADOMaxRecordsVorgabe, nullptr, 5},
};

// The connection of a dataset's alias: the bound one, else the one its text names as an alias.
TVerbindung* AliasVerbindungDer(const TDatenmenge* d) {
    // A bound connection wins. Without one the text is looked up as an alias, which gives null
    // when nothing is registered under it.
    return d->Connection ? d->Connection : ADOAliasVerbindung(d->ConnectionString);
}

} // namespace

bool ADOVorgabenIni(char modus) {
    TIniDatei ini(ProgrammIniDatei());
    const QString sektion = QStringLiteral("Optionen");
    // Whatever is not a capital 'W' reads, so a lower-case 'w' would overwrite the values in
    // memory.
    if (modus != 'W') {
        for (const TVorgabeSchluessel& k : kVorgaben) {
            const QString s = QString::fromLatin1(k.schluessel);
            if (k.zahl) *k.zahl = ini.ReadInteger(sektion, s, k.vorgabe);
            else *k.schalter = ini.ReadBool(sektion, s, k.vorgabe != 0);
        }
        return true;
    }
    ini.BatchBeginn();
    for (const TVorgabeSchluessel& k : kVorgaben) {
        const QString s = QString::fromLatin1(k.schluessel);
        if (k.zahl) ini.WriteInteger(sektion, s, *k.zahl);
        else ini.WriteBool(sektion, s, *k.schalter);
    }
    return ini.BatchEnde();
}

void ADOVorgabenZuruecksetzen() {
    for (const TVorgabeSchluessel& k : kVorgaben) {
        if (k.zahl) *k.zahl = k.vorgabe;
        else *k.schalter = k.vorgabe != 0;
    }
}

void ADOVorgabenSetzen(TDatenmenge* d, Integer cursorOption, Integer lockOption, bool anpassen,
                       Integer timeout, Integer cacheGroesse) {
    if (!d) return;
    d->Close();
    TDatenmengeModus& m = d->Modus;
    switch (cursorOption) {
    case 1: m.CursorLocation = clUseClient; m.CursorType = ctDynamic; break;
    case 2: m.CursorLocation = clUseServer; m.CursorType = ctKeyset; break;
    case 3: m.CursorLocation = clUseServer; m.CursorType = ctStatic; break;
    default: m.CursorLocation = clUseClient; m.CursorType = ctStatic; break;
    }
    switch (lockOption) {
    case 0: m.LockType = ltReadOnly; break;
    case 2: m.LockType = ltOptimistic; break;
    case 3: m.LockType = ltBatchOptimistic; break;
    default: m.LockType = ltPessimistic; break;
    }
    m.CacheSize = cacheGroesse > 0 ? cacheGroesse : 50;
    // A dataset of the kind Datenmenge keeps the command timeout it had.
    if (d->Art != TDatenmengenArt::Datenmenge) m.CommandTimeout = timeout > 0 ? timeout : 0;
    if (!anpassen) return;
    if (IstServerDatenbank(AliasVerbindungDer(d))) {
        // Runs before the relocation below and therefore sees the location the caller's option
        // chose. Option 0 with lock option 1 gives client/static/pessimistic and becomes
        // optimistic here.
        if (m.CursorLocation == clUseClient && m.CursorType == ctStatic &&
            m.LockType == ltPessimistic)
            m.LockType = ltOptimistic;
        // The defaults 3 and 2 first give server/static/optimistic and end here as
        // client/dynamic/optimistic. Cursor option 2 moves to the client too but keeps its keyset
        // cursor.
        if (m.CursorLocation == clUseServer) {
            m.CursorLocation = clUseClient;
            if (m.CursorType == ctOpenForwardOnly || m.CursorType == ctStatic)
                m.CursorType = ctDynamic;
        }
    }
    // This reaches the connection registered for the alias, so other datasets bound to it get the
    // same timeout.
    VerbindungsEinstellungenSetzen(DataSetAliasName(d), cursorOption, timeout);
}

void ADOVorgabenZuweisen(TDatenmenge* d) {
    ADOVorgabenSetzen(d, ADOCursorTypeVorgabe, ADOLockTypeVorgabe, true, ADOTimeOutVorgabe,
                      ADOCacheSizeVorgabe);
}

QString DataSetAliasName(const TDatenmenge* d) {
    if (!d) return {};
    return d->Connection ? d->Connection->Name : d->ConnectionString;
}

bool AliasGeaendert(TDatenmenge* d, const QString& alias) {
    if (!d) return false;
    d->Close();
    // A registered connection carries the normalised upper-case name, so a dataset bound through
    // an alias in mixed case can count as changed. DataSetAliasSetzen then looks the alias up and
    // binds it again.
    return DataSetAliasName(d) != alias;
}

void DataSetAliasSetzen(TDatenmenge* d, const QString& alias) {
    if (!AliasGeaendert(d, alias)) return;
    if (TVerbindung* v = ADOAliasVerbindung(alias)) {
        // Connection and ConnectionString exclude each other: setting one empties the other, so
        // DataSetAliasName has a single source for the name.
        d->Connection = v;
        d->ConnectionString.clear();
    } else {
        d->Connection = nullptr;
        d->ConnectionString = alias;
    }
}

void DataSetAliasZuweisen(TDatenmenge* d, const QString& alias) {
    if (!d) return;
    d->Close();
    DataSetAliasSetzen(d, alias);
    VerbindungsEinstellungenSetzen(alias, ADOCursorTypeVorgabe, ADOTimeOutVorgabe);
}

void VerbindungsEinstellungenSetzen(const QString& alias, Integer cursorOption, Integer timeout) {
    TVerbindung* v = ADOAliasVerbindung(alias);
    if (!v) return;
    // VerbindungCursorOrt closes the connection it is given. The test keeps an open connection,
    // which other datasets may be using, from being cut off.
    if (!v->Verbunden()) VerbindungCursorOrt(v, cursorOption);
    // Zero is passed on, while a negative value leaves the present timeout alone.
    if (timeout >= 0) v->CommandTimeout = timeout;
}

void ADOZugriffsModusSetzen(TDatenmenge* d, Integer modus) {
    if (!d) return;
    d->Close();
    if (modus < 1 || modus > 32) return;
    // Mode 23 gives k = 22: not below 16, so client; 22 / 4 = 5 and 5 % 4 = 1, so keyset; 22 % 4 =
    // 2, so optimistic. The order of the two arrays is therefore part of the numbering.
    const Integer k = modus - 1;
    static const TCursorType cursor[] = {ctOpenForwardOnly, ctKeyset, ctDynamic, ctStatic};
    static const TLockType sperre[] = {ltReadOnly, ltPessimistic, ltOptimistic, ltBatchOptimistic};
    d->Modus.CursorLocation = k < 16 ? clUseServer : clUseClient;
    d->Modus.CursorType = cursor[(k / 4) % 4];
    d->Modus.LockType = sperre[k % 4];
}

void ADOLeseModusBatch(TDatenmenge* d) {
    if (!d) return;
    ADOVorgabenZuweisen(d);
    const TVerbindung* v = AliasVerbindungDer(d);
    // Other kinds of database keep the location that the defaults and their adjustment gave them.
    // These lines must follow ADOVorgabenZuweisen, which would otherwise overwrite them.
    if (IstSQLServer(v)) d->Modus.CursorLocation = clUseClient;
    if (IstAccess(v) || IstExcel(v)) d->Modus.CursorLocation = clUseServer;
    d->Modus.CacheSize = 500;
    d->Modus.CursorType = ctStatic;
    d->Modus.LockType = ltReadOnly;
}

void ADOLeseModusQuery(TDatenmenge* d) {
    if (!d) return;
    ADOVorgabenZuweisen(d);
    // Unlike in ADOLeseModusBatch, the location is set for every kind of database, and the cache
    // size of the defaults stays.
    d->Modus.CursorLocation = IstSQLServer(AliasVerbindungDer(d)) ? clUseClient : clUseServer;
    d->Modus.CursorType = ctStatic;
    d->Modus.LockType = ltReadOnly;
}

void ADOBearbeitungsModusSetzen(TDatenmenge* d) {
    if (!d) return;
    d->Close();
    const bool excel = IstExcel(AliasVerbindungDer(d));
    d->Modus.CursorLocation = excel ? clUseServer : clUseClient;
    d->Modus.CursorType = ctKeyset;
    d->Modus.LockType = excel ? ltPessimistic : ltBatchOptimistic;
}

QString ADOEinstellungenText(const TDatenmenge* d) {
    if (!d) return {};
    const TDatenmengeModus& m = d->Modus;
    QString text = QStringLiteral("Dataset-Name:") + d->Name + QStringLiteral(" - ");
    switch (m.CursorLocation) {
    case clUseServer: text += QStringLiteral("clUseServer"); break;
    case clUseClient: text += QStringLiteral("clUseClient"); break;
    default: text += QStringLiteral("cl nicht definiert"); break;
    }
    // Both name arrays are indexed by the enum value, so their order must follow the enums. The
    // range test below catches values outside 0 to 4.
    static const char* const cursor[] = {"ctUnspecified", "ctOpenForwardOnly", "ctKeyset",
                                         "ctDynamic", "ctStatic"};
    static const char* const sperre[] = {"ltUnspecified", "ltReadOnly", "ltPessimistic",
                                         "ltOptimistic", "ltBatchOptimistic"};
    text += QStringLiteral(" - ") +
            (m.CursorType >= 0 && m.CursorType <= 4 ? QString::fromLatin1(cursor[m.CursorType])
                                                    : QStringLiteral("ct nicht definiert"));
    text += QStringLiteral(" - ") +
            (m.LockType >= 0 && m.LockType <= 4 ? QString::fromLatin1(sperre[m.LockType])
                                                : QStringLiteral("lt nicht definiert"));
    text += QStringLiteral(" - Cach ") + QString::number(m.CacheSize);
    if (const TVerbindung* v = d->Verbindung())
        text += QStringLiteral(" - TimeOut ") + QString::number(v->CommandTimeout);
    if (m.AsyncFetch) text += QStringLiteral(" - eoAsyncFetchNonBlocking");
    return text;
}
