#include "port.h"

#include <algorithm>
#include <string_view>

namespace {

// Built on first use, so ports defined in any translation unit find it during static
// initialisation.
std::vector<PortEintrag*>& Liste() {
    static std::vector<PortEintrag*> liste;
    return liste;
}

} // namespace

PortEintrag::PortEintrag(const char* name, PortBedarf bedarf, const std::source_location& ort)
    : name_(name), bedarf_(bedarf), datei_(ort.file_name()) {
    Liste().push_back(this);
}

PortEintrag::~PortEintrag() {
    auto& liste = Liste();
    liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
}

std::string PortEintrag::bibliothek() const {
    // ".../<folder>/file.cpp" or ".../<folder>/ui/file.cpp"
    std::string_view pfad(datei_);
    std::vector<std::string_view> teile;
    while (!pfad.empty()) {
        const auto p = pfad.find('/');
        teile.push_back(pfad.substr(0, p));
        pfad = p == std::string_view::npos ? std::string_view() : pfad.substr(p + 1);
    }
    if (!teile.empty()) teile.pop_back(); // the file
    // A port a test defines belongs to the library its folder tests.
    if (!teile.empty() && teile.back() == "tests") teile.pop_back();
    if (teile.empty()) return "durmex";
    const std::string_view ordner = teile.back();
    if (ordner == "ui" && teile.size() >= 2)
        return "durmex_" + std::string(teile[teile.size() - 2]) + "_ui";
    return "durmex_" + std::string(ordner);
}

const std::vector<PortEintrag*>& PortListe() {
    return Liste();
}

void AllePortsZuruecksetzen() {
    for (PortEintrag* p : Liste())
        p->zuruecksetzen();
}

std::vector<std::string> FehlendePorts() {
    std::vector<std::string> fehlend;
    for (const PortEintrag* p : Liste())
        if (p->bedarf() == PortBedarf::Programm && !p->installiert())
            fehlend.push_back(std::string(p->name()) + " (" + p->bibliothek() + ")");
    return fehlend;
}
