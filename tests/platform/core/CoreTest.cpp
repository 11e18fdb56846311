/*
 * Checks the basic helpers for rotations, curves, dates and JSON, mainly at their edges. The tests
 * are independent of one another and need no engine.
 */
#include <gtest/gtest.h>

#include "platform/core/Calendar.h"
#include "platform/core/Error.h"
#include "platform/core/Json.h"

namespace coil {
namespace {

TEST(MathTest, TurnsFollowTheGamesConventions) {
    EXPECT_LT(Distance(TurnAboutY(90) * kForward, kRight), 1e-6f);
    // Angles come back between 0 and 360, so -30 is read as 330.
    EXPECT_NEAR(Yaw(FromEuler({45, -30, 0})), 330, 1e-3f);
    // A zero vector has no direction and must not end in a division by zero.
    EXPECT_EQ(LookAlong({}), kNoRotation);
    // Straight up and straight back are the awkward cases for a look rotation, and the first
    // vector is not of unit length.
    for (const Vec3& direction : {Vec3(3, 1, -2), kUp, -kForward}) {
        EXPECT_LT(Distance(LookAlong(direction) * kForward, Unit(direction)), 1e-6f);
    }
}

TEST(CurveTest, StaysWithinItsKeysAndIsFlatBeyondThem) {
    const Curve curve({{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0.5f}});
    // Two neighbouring keys share the value 1, where a smooth curve could easily swing above it.
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(curve.Evaluate(t), 1.00001f);
    EXPECT_EQ(curve.Evaluate(7), 0.5f);
    EXPECT_FLOAT_EQ(Curve::Arc().Evaluate(0.5f), 1);
}

TEST(CalendarTest, CountsSecondsAndRejectsWhatIsNoDate) {
    const DateTime leapDay{2024, 2, 29, 23, 59, 59};
    EXPECT_EQ(leapDay.ToSeconds(), 1709251199);
    // One second after the end of the leap day is the first of March.
    EXPECT_EQ(DateTime::FromSeconds(1709251199 + 1).month, 3);
    EXPECT_FALSE((DateTime{2023, 2, 29}.ToSeconds()));
    // Cut down to eight bits, 258 would become 2 and pass for February.
    EXPECT_FALSE((DateTime{2024, 258, 1}.ToSeconds()));
}

TEST(JsonTest, AMistakeNamesTheFileAndTheField) {
    const Json level =
        Json::Parse(R"({"groups": [{"count": 1.5, "big": 1e99, "colour": 1}]} // a comment)", "a.json");
    const Json group = level["groups"].Items().at(0);
    const std::pair<std::function<void()>, std::string> mistakes[] = {
        {[&] { group.Get<int>("count"); }, "a.json: groups[0].count: expected a whole number"},
        {[&] { group.Get<float>("big"); }, "a.json: groups[0].big: the number is too large"},
        {[&] { group.Get<Vec2>("at"); }, "a.json: groups[0].at: missing"},
        {[&] {
             group.AllowOnly({"count", "big"});
         },
         "a.json: groups[0].colour: unknown field"},
        {[] { Json::Parse("0", "b.json").Positive(); }, "b.json: expected a number above 0"},
        {[] {
             Json::Parse(R"("up")", "b.json").OneOf<int>({{"left", -1}, {"right", 1}});
         },
         "b.json: expected one of left, right"},
        {[] { Json::Parse("{", "b.json"); }, "b.json: parse error at line 1"},
    };
    for (const auto& [read, message] : mistakes) {
        try {
            read();
            // Reached when the read did not throw, which would otherwise go unnoticed.
            ADD_FAILURE() << message;
        } catch (const Error& error) {
            // Compares just the beginning, since a parse error goes on with details that are not
            // fixed here.
            EXPECT_EQ(std::string(error.what()).substr(0, message.size()), message);
        }
    }
}

}  // namespace
}  // namespace coil
