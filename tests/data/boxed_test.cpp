#include "data/boxed.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace mg {
namespace {

struct Note {
    std::string text;
    int count = 0;
    friend bool operator==(const Note&, const Note&) = default;
};

TEST(BoxedTest, ANullBoxReadsTheDefaultAndAllocatesOnlyOnWrite) {
    const Boxed<Note> none;
    EXPECT_FALSE(none.allocated());
    EXPECT_EQ(*none, Note{});
    EXPECT_EQ(&*none, &*Boxed<Note>{}) << "one shared default";

    Boxed<Note> b;
    b = Note{};  // "nothing recorded" stays null
    EXPECT_FALSE(b.allocated());
    b.edit().count = 3;
    EXPECT_TRUE(b.allocated());
    EXPECT_EQ(b->count, 3);
    EXPECT_NE(&*b, &*none);
    EXPECT_EQ(*none, Note{}) << "writing one box leaves the default alone";
    b = Note{};
    EXPECT_FALSE(b.allocated()) << "assigning the default frees";
}

TEST(BoxedTest, CopiesAreDeepAndEqualityIsByValue) {
    Boxed<Note> a = Note{"mraky", 2};
    Boxed<Note> copy = a;
    Boxed<Note> assigned;
    assigned = a;
    EXPECT_NE(&*copy, &*a);
    EXPECT_NE(&*assigned, &*a);
    a.edit().text = "jasno";
    EXPECT_EQ(copy->text, "mraky");
    EXPECT_EQ(assigned->text, "mraky");
    EXPECT_FALSE(copy == a);
    EXPECT_TRUE(copy == assigned);
    EXPECT_TRUE(copy == (Note{"mraky", 2}));

    // A box written back to the default equals a null one, as the values do.
    Boxed<Note> edited;
    edited.edit();
    EXPECT_TRUE(edited.allocated());
    EXPECT_TRUE(edited == Boxed<Note>{});
    a = Boxed<Note>{};  // copying a null box gives null
    EXPECT_FALSE(a.allocated());

    Boxed<Note>& self = copy;
    copy = self;
    EXPECT_EQ(copy->text, "mraky");
}

TEST(BoxedTest, MovingTakesTheValueAndLeavesTheDefault) {
    Boxed<Note> a = Note{"mraky", 2};
    const Note* held = &*a;
    Boxed<Note> b = std::move(a);
    EXPECT_EQ(&*b, held) << "moved, not copied";
    EXPECT_EQ(*a, Note{});  // NOLINT(bugprone-use-after-move): a moved-from box reads the default
    Boxed<Note> c;
    c = std::move(b);
    EXPECT_EQ(c->text, "mraky");
    EXPECT_EQ(*b, Note{});  // NOLINT(bugprone-use-after-move)
}

}  // namespace
}  // namespace mg
