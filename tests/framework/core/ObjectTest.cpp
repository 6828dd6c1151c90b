/*
 * Checks that an object is created at run time from a class description only when that class is of
 * the requested kind. Each test class carries a static descriptor that points to its base's
 * descriptor and to a creation function, and these links form the chain that the kind check
 * follows. Constructors and destructors keep a shared count of live objects, so an object made and
 * then dropped would show up.
 */
#include "framework/core/Object.h"

#include <gtest/gtest.h>

namespace dravontile {
namespace {

// Derived has no counting of its own: the Base constructor and destructor count it once.
int g_live = 0;

class Base : public CObject {
public:
    static inline const CRuntimeClass runtimeClass{"Base", &CObject::runtimeClass,
                                                   &CreateObjectOf<Base>};
    Base() { ++g_live; }
    ~Base() override { --g_live; }
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};

class Derived : public Base {
public:
    static inline const CRuntimeClass runtimeClass{"Derived", &Base::runtimeClass,
                                                   &CreateObjectOf<Derived>};
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};

class Other : public CObject {
public:
    static inline const CRuntimeClass runtimeClass{"Other", &CObject::runtimeClass,
                                                   &CreateObjectOf<Other>};
    Other() { ++g_live; }
    ~Other() override { --g_live; }
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};

// Its base link makes it a kind of Base, so the null creation function alone must cause the
// refusal.
const CRuntimeClass kNotCreatable{"NotCreatable", &Base::runtimeClass, nullptr};

TEST(CreateObjectOfKindTest, MakesOnlyObjectsOfTheKindAndLeavesNothingElse) {
    const struct {
        const char* name;
        const CRuntimeClass* cls;
        const CRuntimeClass* made; // nullptr: none
    } cases[] = {
        {"the class itself", &Base::runtimeClass, &Base::runtimeClass},
        {"a derived class", &Derived::runtimeClass, &Derived::runtimeClass},
        {"another kind", &Other::runtimeClass, nullptr},
        {"not dynamically creatable", &kNotCreatable, nullptr},
    };
    for (const auto& c : cases) {
        Base* object = CreateObjectOfKind<Base>(c.cls);
        if (c.made == nullptr) {
            EXPECT_EQ(object, nullptr) << c.name;
        } else {
            ASSERT_NE(object, nullptr) << c.name;
            EXPECT_EQ(object->GetRuntimeClass(), c.made) << c.name;
        }
        // Deleting null does nothing, so the refused cases pass through here too, and the count
        // must be zero either way.
        delete object;
        EXPECT_EQ(g_live, 0) << c.name;
    }
}

} // namespace
} // namespace dravontile
