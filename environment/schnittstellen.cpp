/*
 * Implements both sides of the parent/child link. A change normally starts at the child's
 * SetParent, which leaves the old parent and registers with the new one; removal can also start at
 * the parent, which then calls SetParent(nullptr) on the child. The two sides therefore call each
 * other, and the order of their steps is what ends the recursion. The parent's list holds plain
 * pointers and never deletes a child.
 */
#include "schnittstellen.h"

#include "ausnahme.h"

namespace {

[[noreturn]] void NichtZugewiesen(const char* schnittstelle) {
    throw EAssertionFailed(
        QStringLiteral("Implementation Error: Interface %1 implementing object is not assigned. ")
            .arg(QLatin1String(schnittstelle)));
}

[[noreturn]] void NichtImplementiert() {
    throw EAssertionFailed(
        QStringLiteral("Implementation Error: The requested feature is not implemented. "));
}

} // namespace

TParentImplExt::TParentImplExt(TNoComInterface* aParent) : fParent(aParent) {
    if (!aParent) NichtZugewiesen("IParent");
}

TParentImplExt::~TParentImplExt() {
    RemoveAllChildren();
}

void TParentImplExt::RequireInterface(const std::type_info& iid) {
    fGuid = &iid;
    fRequireInterface = true;
}

// This only lists the child and does not call its SetParent, so SetParent can register itself here
// without being called back.
Integer TParentImplExt::AddChild(IChild* child) {
    if (!child || fChilds.contains(child)) return -1;
    fChilds.append(child);
    return static_cast<Integer>(fChilds.size() - 1);
}

Integer TParentImplExt::RegisterChild(IChild* child) {
    return AddChild(child);
}

Integer TParentImplExt::ChildCount() const {
    return static_cast<Integer>(fChilds.size());
}

void TParentImplExt::IndexPruefen(Integer i) const {
    if (i < 0 || i >= ChildCount())
        throw EAssertionFailed(
            QStringLiteral("Implementation Error: Index %1 out of bounds. ").arg(i));
}

IChild* TParentImplExt::GetChild(Integer i) const {
    IndexPruefen(i);
    return fChilds.at(i);
}

void TParentImplExt::RemoveChild(Integer i) {
    IndexPruefen(i);
    RemoveChild(fChilds.at(i));
}

void TParentImplExt::RemoveChild(IChild* aChild) {
    for (qsizetype i = fChilds.size() - 1; i >= 0; --i) {
        // The size is checked again because SetParent below can call back into this method and
        // shorten the list.
        if (i >= fChilds.size() || fChilds.at(i) != aChild) continue;
        // The entry goes before the child is told: the child may call RemoveChild again, which
        // then finds nothing and returns.
        fChilds.removeAt(i);
        aChild->SetParent(nullptr);
    }
}

void TParentImplExt::RemoveAllChildren() {
    while (!fChilds.isEmpty())
        RemoveChild(Integer{0});
}

void TParentImplExt::ReservedA() {
    NichtImplementiert();
}
void TParentImplExt::ReservedB() {
    NichtImplementiert();
}

TChildImplExt::TChildImplExt(TNoComInterface* aChild) : fChild(aChild) {
    if (!aChild) NichtZugewiesen("IChild");
}

TChildImplExt::~TChildImplExt() {
    // The owner may already be half destroyed: unregister this implementation directly.
    if (IParent* alt = fParent) {
        fParent = nullptr;
        alt->RemoveChild(this);
    }
}

void TChildImplExt::SetParent(IParent* value) {
    IChild* ich = nullptr;
    if (value == fParent || fChild->QueryInterface(ich) != 0) return;
    // The old parent may call SetParent(nullptr) back during this step, so the new parent is
    // assigned only afterwards.
    if (fParent) fParent->RemoveChild(ich);
    fParent = value;
    if (fParent) fParent->RegisterChild(ich);
}

TParentExt::TParentExt() : fParentImpl(this) {}
