/*
 * Checks the order and lookup of Dictionary, and how a Variant shares, compares, converts and
 * prints its value. A Dictionary keeps its keys in the order they were first set and is copied by
 * value. A Variant that holds one is only a handle, so copies of the Variant reach the same
 * Dictionary. A long random run compares lookups with a plain list, and tables of cases then fix
 * the rules for values of mixed types.
 */
#include "engine/variant.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace orvik {
namespace {

std::vector<std::string> keys_of(const Dictionary& d) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : d) keys.push_back(key);
    return keys;
}

TEST(VariantDictionary, KeepsFirstSetOrder) {
    Dictionary d;
    d.set("b", 1);
    d.set("a", 2);
    d.set("b", 3);  // replaces in place
    d["c"];         // created as null at the end
    d["a"] = 4;
    EXPECT_EQ(keys_of(d), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(d.get("b"), Variant(3));
    EXPECT_EQ(d.get("a"), Variant(4));
    EXPECT_TRUE(d.get("c").is_null());
    // A key holding null and a key that is absent both read as null through get, so has is needed
    // to tell that the key itself is missing.
    EXPECT_TRUE(d.get("missing").is_null());
    EXPECT_FALSE(d.has("missing"));

    EXPECT_TRUE(d.erase("b"));
    EXPECT_FALSE(d.erase("b"));
    d.set("b", 5);  // a re-added key goes to the end
    EXPECT_EQ(keys_of(d), (std::vector<std::string>{"a", "c", "b"}));
}

// Drives a large dictionary through sets, erases and clears, checking every lookup and the
// order against a plain list, so the index must stay right through growth and shifting.
TEST(VariantDictionary, LargeDictionaryIndexMatchesPlainList) {
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(7);
    Dictionary d;
    // The expected content in the expected order: a set on a known key changes its value in place,
    // a new key goes to the end, and an erase closes the gap.
    std::vector<std::pair<std::string, int64_t>> model;
    auto model_find = [&](const std::string& key) {
        for (size_t i = 0; i < model.size(); ++i)
            if (model[i].first == key) return static_cast<long>(i);
        return -1L;
    };
    for (int step = 0; step < 6000; ++step) {
        const std::string key = "item_" + std::to_string(random() % 300);
        const unsigned action = random() % 100;
        // Values 0 to 59 set, 60 to 97 erase, and 98 or 99 may clear, but only in the first 20
        // steps of each thousand. The last such window ends at step 5019, which leaves 980 steps
        // to fill the dictionary again before the size check after the loop.
        if (action < 60) {
            d.set(key, int64_t{step});
            const long at = model_find(key);
            if (at >= 0)
                model[static_cast<size_t>(at)].second = step;
            else
                model.emplace_back(key, step);
        } else if (action < 98) {
            const long at = model_find(key);
            ASSERT_EQ(d.erase(key), at >= 0) << key;
            if (at >= 0) model.erase(model.begin() + at);
        } else if (step % 1000 < 20) {
            d.clear();
            model.clear();
        }
        // The full comparison searches the list for 300 names, so it runs on every 97th step and
        // on each of the last 99.
        if (step % 97 == 0 || step > 5900) {
            ASSERT_EQ(d.size(), model.size());
            size_t i = 0;
            for (const auto& [k, v] : d) {
                ASSERT_EQ(k, model[i].first);
                ASSERT_EQ(v.as_int(), model[i].second);
                ++i;
            }
            // Probes all the names the run can use, present or not, so an erased key that is still
            // found shows up as well as a lost one.
            for (int probe = 0; probe < 300; ++probe) {
                const std::string name = "item_" + std::to_string(probe);
                const long at = model_find(name);
                const Variant* found = d.find(name);
                ASSERT_EQ(found != nullptr, at >= 0) << name << " at step " << step;
                if (found) {
                    ASSERT_EQ(found->as_int(), model[static_cast<size_t>(at)].second);
                }
            }
        }
    }
    EXPECT_GT(model.size(), 16u);  // the run ends in the indexed range

    // A copy searches correctly on its own, and changing it leaves the original alone.
    Dictionary copy = d;
    copy.set("only_in_copy", 1);
    // Erasing the first entry shifts all the later ones in the copy, which would upset lookups in
    // the original if the two shared an index.
    copy.erase(model.front().first);
    EXPECT_TRUE(copy.has("only_in_copy"));
    EXPECT_FALSE(d.has("only_in_copy"));
    EXPECT_TRUE(d.has(model.front().first));
    EXPECT_FALSE(copy.has(model.front().first));

    // Assigning over an indexed dictionary must not keep its old index.
    Dictionary assigned;
    for (int i = 0; i < 40; ++i) assigned.set("other_" + std::to_string(i), i);
    // Searching before the assignment means that even an index built only on lookup would exist by
    // then, with 40 entries in it.
    ASSERT_TRUE(assigned.has("other_3"));
    assigned = d;
    EXPECT_FALSE(assigned.has("other_3"));
    for (const auto& [key, value] : model) EXPECT_TRUE(assigned.has(key)) << key;
}

TEST(VariantDictionary, SharedByHandleCopiedByValue) {
    Variant inner = Variant::new_dictionary();
    Variant outer = Variant::new_dictionary();
    outer.as_dictionary()->set("inner", inner);

    // Storing the handle stores that very dictionary.
    inner.as_dictionary()->set("count", 1);
    EXPECT_EQ(outer.as_dictionary()->get("inner").as_dictionary()->get("count"), Variant(1));
    Variant alias = outer;
    alias.as_dictionary()->set("added", true);
    EXPECT_TRUE(outer.as_dictionary()->has("added"));

    // A Dictionary copy has its own members, but nested containers are still shared.
    Dictionary copy = *outer.as_dictionary();
    copy.set("copy_only", 2);
    // The copied member holds the same handle, so this write reaches the inner dictionary itself.
    copy.get("inner").as_dictionary()->set("count", 5);
    EXPECT_FALSE(outer.as_dictionary()->has("copy_only"));
    EXPECT_EQ(inner.as_dictionary()->get("count"), Variant(5));
}

TEST(VariantValue, Equality) {
    // Two to the power of 53, beyond which a double cannot hold every whole number.
    // 9007199254740993 would round to this value, so comparing after a plain conversion to double
    // would wrongly call the two equal.
    const double two_53 = 9007199254740992.0;
    struct Case {
        Variant a, b;
        bool equal;
    };
    // Integers and reals compare by exact value, also inside arrays, but a bool or a text never
    // equals a number. Arrays must match in order too.
    const Case cases[] = {
        {Variant(5), Variant(5.0), true},
        {Variant(5), Variant(5.5), false},
        {Variant(int64_t{9007199254740993}), Variant(two_53), false},
        {Variant(int64_t{9007199254740992}), Variant(two_53), true},
        {Variant(1), Variant(1e300), false},
        {Variant(0), Variant(std::nan("")), false},
        {Variant("5"), Variant(5), false},
        {Variant(true), Variant(1), false},
        {Variant(), Variant(nullptr), true},
        {Variant(), Variant(false), false},
        {Variant::new_array({1, "a"}), Variant::new_array({1.0, "a"}), true},
        {Variant::new_array({1, 2}), Variant::new_array({2, 1}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.to_text() << " vs " << c.b.to_text();
        // Each pair is compared both ways round, because the types on the two sides may take
        // different paths.
        EXPECT_EQ(c.b == c.a, c.equal) << c.b.to_text() << " vs " << c.a.to_text();
    }

    Dictionary x;
    x.set("a", 1);
    x.set("b", Variant::new_array({1}));
    Dictionary y;
    y.set("b", Variant::new_array({1.0}));
    y.set("a", 1.0);
    EXPECT_EQ(Variant::new_dictionary(x), Variant::new_dictionary(y));  // order does not matter
    // The new key holds null, which get would also return for x, where it is absent. Equality must
    // therefore look at which keys exist, not just at the values read.
    y.set("c", nullptr);
    EXPECT_FALSE(Variant::new_dictionary(x) == Variant::new_dictionary(y));
}

TEST(VariantValue, Conversions) {
    const int64_t max = std::numeric_limits<int64_t>::max();
    const int64_t min = std::numeric_limits<int64_t>::min();
    struct Case {
        Variant value;
        int64_t as_int;
        double as_real;
    };
    // The -1 passed in below marks where the fallback is used. Reals are cut toward zero, so -2.9
    // gives -2, and those out of range stop at the nearest limit. NaN has no integer and takes the
    // fallback, yet as_real returns it as it is. Text is not parsed, so "12" gives -1.
    const Case cases[] = {
        {Variant(7), 7, 7.0},         {Variant(2.9), 2, 2.9},         {Variant(-2.9), -2, -2.9},
        {Variant(1e300), max, 1e300}, {Variant(-1e300), min, -1e300}, {Variant(std::nan("")), -1, std::nan("")},
        {Variant("12"), -1, -1.0},    {Variant(true), -1, -1.0},      {Variant(), -1, -1.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.as_int(-1), c.as_int) << c.value.to_text();
        // NaN is unequal even to itself, so an equality check could not pass here.
        if (std::isnan(c.as_real)) {
            EXPECT_TRUE(std::isnan(c.value.as_real(-1.0)));
        } else {
            EXPECT_EQ(c.value.as_real(-1.0), c.as_real) << c.value.to_text();
        }
    }
    EXPECT_TRUE(Variant(true).as_bool());
    // A number is not read as a bool. Trying both fallbacks shows that the answer is the argument
    // and not the 1.
    EXPECT_TRUE(Variant(1).as_bool(true));
    EXPECT_FALSE(Variant(1).as_bool(false));
    EXPECT_EQ(Variant(5).as_text(), "");
    // A wrong type gives a null pointer, so callers must check the result before using it.
    EXPECT_EQ(Variant(5).as_array(), nullptr);
    EXPECT_EQ(Variant("x").as_dictionary(), nullptr);
}

TEST(VariantValue, ToText) {
    Dictionary d;
    d.set("n", 5.0);
    d.set("t", "a\"b");
    // Text on its own prints bare, but inside an array or dictionary it is quoted and escaped.
    // Whole reals print without a fraction, so 5.0 and 5 cannot be told apart in the output.
    const std::pair<Variant, std::string> cases[] = {
        {Variant("plain \"text\""), "plain \"text\""},
        {Variant(20.0), "20"},
        {Variant(-3), "-3"},
        {Variant(0.25), "0.25"},
        {Variant(true), "true"},
        {Variant(false), "false"},
        {Variant(), "null"},
        {Variant::new_array({1, "x"}), "[1,\"x\"]"},
        {Variant::new_dictionary(d), "{\"n\":5,\"t\":\"a\\\"b\"}"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.to_text(), text);
    // A key built from a real number thus matches one built from the integer 20.
    EXPECT_EQ("life_craft_" + Variant(20.0).to_text(), "life_craft_20");
}

}  // namespace
}  // namespace orvik
