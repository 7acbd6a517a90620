#pragma once
// Interfaces without reference counting and a small parent/child framework on top of them.
// Objects are owned and freed by their owners; interfaces only give typed access. A parent
// keeps a list of child interfaces, a child knows its parent and (un)registers itself when its
// parent changes.

#include "basistypen.h"

#include <QList>
#include <typeinfo>

// Result of a failed interface query.
constexpr Integer E_NOINTERFACE = static_cast<Integer>(0x80004002u);

// Base of every object that answers interface queries; its life never depends on them.
class TNoComInterface {
public:
    virtual ~TNoComInterface() = default;

    // 0 and `obj` set when the object supports interface I (itself or through a helper object
    // it hands out), else E_NOINTERFACE and `obj` null.
    template <class I> Integer QueryInterface(I*& obj) {
        obj = dynamic_cast<I*>(this);
        if (!obj) obj = static_cast<I*>(SchnittstelleLiefern(typeid(I)));
        return obj ? 0 : E_NOINTERFACE;
    }
    // True when the query for interface I succeeds.
    template <class I> bool ImplementsInterface() {
        I* obj = nullptr;
        return QueryInterface(obj) == 0;
    }
    // Reference counting does nothing.
    Integer _AddRef() { return -1; }
    Integer _Release() { return -1; }

protected:
    // Interfaces served by a helper object (pointer to that interface, cast to void*), or null.
    virtual void* SchnittstelleLiefern(const std::type_info&) { return nullptr; }
};

class IChild;

// A parent of child interfaces.
class IParent {
public:
    virtual ~IParent() = default;
    // Adds a child unless it is null or listed; its index, or -1 when nothing was added.
    virtual Integer AddChild(IChild* child) = 0;
    // The entry a child uses when its parent is set; same effect as AddChild.
    virtual Integer RegisterChild(IChild* child) = 0;
    virtual Integer ChildCount() const = 0;
    // The child at index i (0-based); an index outside the list raises EAssertionFailed.
    virtual IChild* GetChild(Integer i) const = 0;
    // Removes every entry equal to aChild and tells it it has no parent.
    virtual void RemoveChild(IChild* aChild) = 0;
    // Not implemented; raise EAssertionFailed.
    virtual void ReservedA() = 0;
    virtual void ReservedB() = 0;
    // The object that owns the parent implementation.
    virtual TNoComInterface* AsObject() const = 0;
};

// A child that knows its parent.
class IChild {
public:
    virtual ~IChild() = default;
    virtual IParent* GetParent() const = 0;
    // Unregisters from the old parent and registers with the new one.
    virtual void SetParent(IParent* value) = 0;
    // The object that owns the child implementation.
    virtual TNoComInterface* AsObject() const = 0;
};

// The parent implementation an owning object hands its IParent calls to.
class TParentImplExt : public TNoComInterface, public IParent {
public:
    // aParent is the owning object; null raises EAssertionFailed.
    explicit TParentImplExt(TNoComInterface* aParent);
    // Releases every child (each is told it has no parent).
    ~TParentImplExt() override;
    TParentImplExt(const TParentImplExt&) = delete;
    TParentImplExt& operator=(const TParentImplExt&) = delete;

    // Records the interface children are expected to support (callers check it on use).
    void RequireInterface(const std::type_info& iid);
    const std::type_info* RequiredInterface() const { return fRequireInterface ? fGuid : nullptr; }

    Integer AddChild(IChild* child) override;
    Integer RegisterChild(IChild* child) override;
    Integer ChildCount() const override;
    IChild* GetChild(Integer i) const override;
    void RemoveChild(IChild* aChild) override;
    // Removes the child at index i (same index check as GetChild).
    void RemoveChild(Integer i);
    // Removes the child at index 0 until none is left.
    void RemoveAllChildren();
    void ReservedA() override;
    void ReservedB() override;
    TNoComInterface* AsObject() const override { return fParent; }

private:
    void IndexPruefen(Integer i) const;

    const std::type_info* fGuid = nullptr;
    bool fRequireInterface = false;
    TNoComInterface* fParent;
    QList<IChild*> fChilds;
};

// The child implementation an owning object answers IChild with.
class TChildImplExt : public TNoComInterface, public IChild {
public:
    // aChild is the owning object; null raises EAssertionFailed.
    explicit TChildImplExt(TNoComInterface* aChild);
    // Unregisters from the parent.
    ~TChildImplExt() override;
    TChildImplExt(const TChildImplExt&) = delete;
    TChildImplExt& operator=(const TChildImplExt&) = delete;

    IParent* GetParent() const override { return fParent; }
    // Nothing when value is the current parent or the owner does not answer IChild.
    void SetParent(IParent* value) override;
    TNoComInterface* AsObject() const override { return fChild; }

private:
    TNoComInterface* fChild;
    IParent* fParent = nullptr;
};

// Base of objects that are parents: every IParent call goes to their TParentImplExt.
class TParentExt : public TNoComInterface, public IParent {
public:
    TParentExt();
    ~TParentExt() override = default;
    TParentExt(const TParentExt&) = delete;
    TParentExt& operator=(const TParentExt&) = delete;

    TParentImplExt& ParentImpl() { return fParentImpl; }
    const TParentImplExt& ParentImpl() const { return fParentImpl; }

    Integer AddChild(IChild* child) override { return fParentImpl.AddChild(child); }
    Integer RegisterChild(IChild* child) override { return fParentImpl.RegisterChild(child); }
    Integer ChildCount() const override { return fParentImpl.ChildCount(); }
    IChild* GetChild(Integer i) const override { return fParentImpl.GetChild(i); }
    void RemoveChild(IChild* aChild) override { fParentImpl.RemoveChild(aChild); }
    void ReservedA() override { fParentImpl.ReservedA(); }
    void ReservedB() override { fParentImpl.ReservedB(); }
    TNoComInterface* AsObject() const override { return fParentImpl.AsObject(); }

private:
    TParentImplExt fParentImpl;
};
