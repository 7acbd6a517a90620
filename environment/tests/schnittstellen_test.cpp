// Parent/child framework: registration, moving between parents, release, index checks.
#include "ausnahme.h"
#include "schnittstellen.h"

#include <gtest/gtest.h>

namespace {

// A child object that answers IChild through its helper, as the program log does.
class Kind : public TNoComInterface {
public:
    // The helper is given its owner, which is what `AsObject()` later returns; a null owner is
    // refused with an exception.
    Kind() : impl(this) {}
    TChildImplExt impl;

protected:
    void* SchnittstelleLiefern(const std::type_info& iid) override {
        // The result travels as `void*`, which loses the type, so the pointer must be converted to
        // `IChild*` first to carry the address of that base.
        return iid == typeid(IChild) ? static_cast<IChild*>(&impl) : nullptr;
    }
};

class Eltern : public TParentExt {};

} // namespace

TEST(Schnittstellen, KindWirdEinmalGefuehrtUndWechseltDieEltern) {
    // The parents are declared before the child and so are destroyed after it, which means the
    // child can still sign off from a living parent.
    Eltern p1, p2;
    Kind k;
    EXPECT_TRUE(k.ImplementsInterface<IChild>());
    EXPECT_FALSE(k.ImplementsInterface<IParent>());

    k.impl.SetParent(&p1);
    EXPECT_EQ(p1.ChildCount(), 1);
    EXPECT_EQ(p1.AddChild(&k.impl), -1); // already listed
    EXPECT_EQ(p1.AddChild(nullptr), -1);
    EXPECT_EQ(p1.ChildCount(), 1);

    // Setting a new parent also removes the child from the old one's list, so it is never listed
    // under both.
    k.impl.SetParent(&p2);
    EXPECT_EQ(p1.ChildCount(), 0);
    EXPECT_EQ(p2.ChildCount(), 1);
    EXPECT_EQ(p2.GetChild(0), &k.impl);
    EXPECT_EQ(k.impl.GetParent(), &p2);
    EXPECT_EQ(p2.GetChild(0)->AsObject(), &k);
}

TEST(Schnittstellen, FreigabeDerElternLoestAlleKinder) {
    Kind a, b;
    {
        // The parent dies at the end of this block while both children live on; their parent
        // pointers must then be null instead of dangling.
        Eltern p;
        a.impl.SetParent(&p);
        b.impl.SetParent(&p);
        EXPECT_EQ(p.ChildCount(), 2);
    }
    EXPECT_EQ(a.impl.GetParent(), nullptr);
    EXPECT_EQ(b.impl.GetParent(), nullptr);
}

TEST(Schnittstellen, FreigabeDesKindesMeldetEsAb) {
    Eltern p;
    {
        Kind k;
        k.impl.SetParent(&p);
        EXPECT_EQ(p.ChildCount(), 1);
    }
    EXPECT_EQ(p.ChildCount(), 0);
}

TEST(Schnittstellen, IndexUndNichtImplementiertesWerfen) {
    Eltern p;
    Kind k;
    k.impl.SetParent(&p);
    // With one child only index 0 is valid, so -1 and 1 are the nearest values outside on either
    // side.
    for (Integer i : {-1, 1}) {
        try {
            p.GetChild(i);
            ADD_FAILURE() << "no exception for index " << i;
        } catch (const EAssertionFailed& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Implementation Error: Index %1 out of bounds. ").arg(i));
        }
    }
    EXPECT_THROW(p.ReservedA(), EAssertionFailed);
    EXPECT_THROW(p.ReservedB(), EAssertionFailed);
    EXPECT_THROW(TChildImplExt(nullptr), EAssertionFailed);
}
