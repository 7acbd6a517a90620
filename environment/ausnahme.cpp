/*
 * Reads message and class name from any exception, telling the program's own from foreign ones by
 * dynamic_cast.
 */
#include "ausnahme.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

QString AusnahmeMeldung(const std::exception& e) {
    if (const auto* eigene = dynamic_cast<const Exception*>(&e)) return eigene->Message();
    return QString::fromUtf8(e.what());
}

QString AusnahmeKlassenName(const std::exception& e) {
    if (const auto* eigene = dynamic_cast<const Exception*>(&e)) return eigene->ClassName();
    const char* roh = typeid(e).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free; on failure the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> lesbar(
        abi::__cxa_demangle(roh, nullptr, nullptr, &status), &std::free);
    return QString::fromUtf8(status == 0 && lesbar ? lesbar.get() : roh);
}
