/*
 * Checks when Context keeps, replaces or refuses values stored under a context name and a key, and
 * which of two objects with the same key a SingletonFactory keeps.
 */
#include "framework/context/Context.h"

#include "framework/context/ContextBuilder.h"
#include "framework/errors/OrvoException.h"
#include "framework/factories/SingletonFactory.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using ContextTest = ApplicationTest;

TEST_F(ContextTest, AValueIsReplacedOnlyOnRequest) {
    ContextBuilder::Create().BeginContext("ship").PutData("name", "Pearl").PutData("guns", 4).PutData("flag", {});
    // Beginning ship again keeps its contents. The name stays Pearl as no replacement is
    // requested, while the flag true turns guns from 4 into 8.
    ContextBuilder::Create().BeginContext("ship").PutData("name", "Other").PutData("guns", 8, true);
    Context& context = Context::GetInstance();

    EXPECT_EQ(context.GetData<std::string>("ship", "name"), "Pearl");
    EXPECT_EQ(context.GetData<int>("ship", "guns"), 8);
    // A value of another type is not converted: the stored int reads as no value when a float is
    // requested.
    EXPECT_EQ(context.GetData<float>("ship", "guns"), std::nullopt);
    // An empty value still counts as present.
    EXPECT_TRUE(context.ContainsData("ship", "flag"));

    // Passing true replaces the existing context with an empty one.
    context.CreateContext("ship", true);
    EXPECT_FALSE(context.ContainsData("ship", "name"));
}

TEST_F(ContextTest, OnlyCreatingMakesAContext) {
    Context& context = Context::GetInstance();

    // Even with replacement allowed, storing a value does not create the context.
    EXPECT_FALSE(context.PutData("nowhere", "key", 1, true));
    EXPECT_FALSE(context.HasContext("nowhere"));
    EXPECT_THROW(context.CreateContext(""), OrvoException);
}

TEST(SingletonFactoryTest, KeepsTheFirstOrTheLastObjectOfAKey) {
    struct Item : ISingletonInstance {
        std::string GetSingletonKey() const override { return "key"; }
    };
    struct TwoItems : IFactoryInitializer<ISingletonInstance> {
        void Init() override {}
        std::vector<Ref<ISingletonInstance>> GetAllData() const override { return items; }

        std::vector<Ref<ISingletonInstance>> items{MakeRef<Item>(), MakeRef<Item>()};
    };
    const auto source = MakeRef<TwoItems>();
    SingletonFactory factory(source);

    // Adding before Init has no effect, so the count stays zero.
    factory.Add("early", source->items.front());
    EXPECT_EQ(factory.Count(), 0);
    // Both items answer with the same key, so the flag decides: true keeps the first, false the
    // last.
    factory.Init(true);
    EXPECT_EQ(factory.Get("key"), source->items.front());
    factory.Init(false);
    EXPECT_EQ(factory.Get("key"), source->items.back());
}

}  // namespace
}  // namespace brinehold
