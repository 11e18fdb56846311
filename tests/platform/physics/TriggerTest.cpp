/*
 * Checks which contacts triggers report, in which order and how often. A ball named Head carries a
 * listener that writes down each notice, and a test moves or switches things, runs one step and
 * compares the lines. Further tests cover sweeping between two positions, outlines that reach
 * downwards, and flat 2D sensors, all heard through the same listener.
 */
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsTest.h"

namespace coil {
namespace {

using Lines = std::vector<std::string>;

struct Listener : Component {
    void OnContactBegins(Collider& other) override {
        // Written down before the callback runs, so the line is there even if the callback throws.
        heard.push_back("+" + other.Owner().Name());
        if (onBegin) onBegin(other);
    }
    void OnContactLasts(Collider& other) override {
        // Lasting contacts are told at every step, so they are noted only for tests that ask for
        // them.
        if (notesLasting) heard.push_back("=" + other.Owner().Name());
    }
    void OnContactEnds(Collider& other) override { heard.push_back("-" + other.Owner().Name()); }
    void OnContact2DBegins(Collider2D& other) override { heard.push_back(other.Owner().Name()); }

    Lines heard;
    bool notesLasting = false;
    std::function<void(Collider&)> onBegin;
};

class TriggerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // The only pair of layers that this fixture joins. The default layer, and any other given
        // to an object, stays unheard by the head.
        Physics::LetMeet(kHead, kOthers);
        head = Ball({}, "Head", kHead);
        listener = head->Owner().Add<Listener>();
    }

    static SphereCollider& Ball(Vec3 position, std::string name, Layer layer = kOthers) {
        Object& object = At(position, std::move(name));
        object.SetLayer(layer);
        SphereCollider& ball = object.Add<SphereCollider>();
        ball.isTrigger = true;
        return ball;
    }
    Lines Step() {
        Frames(1);
        // Takes the lines away as it returns them, so that each call gives the notices of its own
        // step alone.
        return std::exchange(listener->heard, {});
    }

    static constexpr Layer kHead{1}, kOthers{2};
    Ref<SphereCollider> head;
    Ref<Listener> listener;
};

TEST_F(TriggerTest, BothSidesHearAContactBeginLastAndEnd) {
    listener->notesLasting = true;
    // Two balls of radius 0.5 touch up to a distance of 1. This one is at 0.9; the one at (0.8,
    // 0.8) is at about 1.13, though the boxes around them overlap.
    SphereCollider& zone = Ball({0.9f, 0, 0}, "Zone");
    Listener& zoneListener = zone.Owner().Add<Listener>();
    // A listener that is disabled still gets its notices, as the last check shows.
    zoneListener.SetEnabled(false);
    Ball({}, "Stranger", Layer{5});
    Ball({0.8f, 0.8f, 0}, "Near");

    EXPECT_EQ(Step(), (Lines{"+Zone", "=Zone"}));
    EXPECT_EQ(Step(), Lines{"=Zone"});
    // Off and on again between two steps still counts as leaving and coming back.
    zone.SetEnabled(false);
    zone.SetEnabled(true);
    EXPECT_EQ(Step(), (Lines{"-Zone", "+Zone", "=Zone"}));
    // Its radius shrinks to 0.25, and 0.5 + 0.25 no longer reaches 0.9.
    zone.Owner().SetLocalScale(0.5f);
    EXPECT_EQ(Step(), Lines{"-Zone"});
    EXPECT_EQ(zoneListener.heard, (Lines{"+Head", "-Head", "+Head", "-Head"}));
}

TEST_F(TriggerTest, AContactEndsOnceHoweverTheOtherGoes) {
    Object &hidden = Ball({}, "Hidden").Owner(), &destroyed = Ball({}, "Destroyed").Owner();
    Step();
    hidden.SetActive(false);
    // The end is told in the next step, when the destroyed object's name must still be readable.
    destroyed.Destroy();
    EXPECT_EQ(Step(), (Lines{"-Hidden", "-Destroyed"}));
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(TriggerTest, WhatAnEarlierNoticeSwitchedOffIsNotMet) {
    listener->notesLasting = true;
    Object &first = Ball({}, "First").Owner(), &second = Ball({}, "Second").Owner();
    // The second ball touches the head in this same step, but is off by the time its turn comes.
    // It is told of neither now nor at the end, as it never began. The exception must not stop the
    // step, and turns up among the errors.
    listener->onBegin = [&](Collider&) {
        first.SetActive(false);
        second.SetActive(false);
        throw std::runtime_error("Oops");
    };
    EXPECT_EQ(Step(), Lines{"+First"});
    EXPECT_EQ(Step(), Lines{"-First"});
    EXPECT_EQ(TakeErrors(), Lines{"Oops"});
}

TEST_F(TriggerTest, ASweepMeetsThingsInOrderButNotItsNeckNorAcrossATeleport) {
    head->swept = true;
    // Created before the others though it is met last, so the order must come from the path and
    // not from creation.
    Ball({0.9f, 0, 5}, "Third");
    Ball({0, 0, 2}, "First");
    Object& gate = At({0, 0, 3.5f}, "Second");
    gate.SetLayer(kOthers);
    gate.Add<BoxCollider>().size = {4, 4, 0.1f};
    // Follows 1.5 behind the head and moves by the same 7. It crosses the head's path, but the
    // distance between the two never shrinks, so there is no contact.
    Object& neck = Ball({0, 0, -1.5f}, "Neck").Owner();
    Step();

    head->Owner().SetPosition({0, 0, 7});
    neck.SetPosition({0, 0, 5.5f});
    EXPECT_EQ(Step(), (Lines{"+First", "+Second", "+Third"}));
    // The head has come to rest at 7, out of reach of them all, so they end in the next step, here
    // in the order of creation.
    EXPECT_EQ(Step(), (Lines{"-Third", "-First", "-Second"}));
    // A jump of 27 back over everything counts as a teleport and sweeps nothing.
    head->Owner().SetPosition({0, 0, -20});
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(TriggerTest, AFastHeadNeverSlipsThroughAMovingBody) {
    // At 70 a second and 30 frames a second a stride is about 2.33, more than the width of head
    // and body together, so single positions could miss each other.
    constexpr float kStride = 70.0f / 30;
    frameSeconds = 1.0f / 30;
    head->swept = true;
    Object& body = At(kFar);
    for (int i = 0; i < 250; ++i) {
        // The segments are 0.8 apart and 1 across, which leaves no gap in the row.
        Ball(kFar + Vec3(0.8f * static_cast<float>(i) - 150, 0, 0), "Segment").Owner().SetParent(body);
    }

    // Tries starts 0.05 apart over a whole stride, so the crossing falls at many different points
    // within a frame.
    for (float start = -2 * kStride; start < -kStride; start += 0.05f) {
        // Waiting 50 away ends the contacts of the round before, so that they are not mistaken for
        // new ones.
        head->Owner().SetPosition(kFar - kForward * 50.0f);
        body.SetPosition(kFar);
        Step();
        listener->heard.clear();
        for (float frame = 0; frame < 4; ++frame) {
            head->Owner().SetPosition(kFar + kForward * (start + frame * kStride));
            // The body slides sideways as fast as the head comes on, so the sweep has to reckon
            // with both movements.
            body.SetPosition(kFar + kRight * frame * kStride);
            Frames(1);
        }
        EXPECT_NE(listener->heard, Lines{}) << start;
    }
}

TEST_F(TriggerTest, AnOutlineHoldsWhatItWindsRoundOrGrazes) {
    // Switches off the ball, so that only the outline can touch anything.
    head->SetEnabled(false);
    MeshCollider& loop = head->Owner().Add<MeshCollider>();
    loop.isTrigger = true;
    // The outline is at height 5 and so reaches down to -1. The capsule at 7 has its lowest point
    // at 6, above it.
    loop.reachBelow = 6;
    // A five-pointed star in one stroke winds twice round its middle.
    const MeshPtr star = std::make_shared<Mesh>();
    // Takes every second corner, which draws the star in one stroke.
    for (const int i : {0, 2, 4, 1, 3}) {
        star->vertices.push_back({{Circle(10, 5)[i].x, 5, Circle(10, 5)[i].y}});
    }
    loop.SetMesh(star);

    const auto stand = [](Vec3 position, const char* name) -> Object& {
        Object& object = At(position, name);
        object.SetLayer(kOthers);
        return object;
    };
    stand({}, "Middle").Add<CapsuleCollider>();
    // The star's tip is at 10, so a capsule of radius 0.5 at 10.4 just touches it. The notch at -5
    // is within the outer circle but nearly 1 away from the nearest edge.
    stand({10.4f, 0, 0}, "Grazed").Add<CapsuleCollider>();
    stand({-5, 0, 0}, "Notch").Add<CapsuleCollider>();
    stand({0, 7, 0}, "Above").Add<CapsuleCollider>();
    stand({11, 0, 0}, "Crate").Add<BoxCollider>().size = Vec3(3);
    stand({-6, 0, 0}, "Small crate").Add<BoxCollider>();

    EXPECT_EQ(Step(), (Lines{"+Middle", "+Grazed", "+Crate"}));
    // Setting a mesh, even the same one, starts the contacts afresh: all the ends come first, then
    // the beginnings.
    loop.SetMesh(star);
    EXPECT_EQ(Step(), (Lines{"-Middle", "-Grazed", "-Crate", "+Middle", "+Grazed", "+Crate"}));
}

TEST_F(TriggerTest, AFlatSensorHearsOfEachArrivalInTheSameFrame) {
    Collider2D& pointer = head->Owner().Add<Collider2D>();
    // A small triangle whose tip points down to (0, 8), inside the upper wedge of the wheel.
    pointer.outline = {{-1, 9}, {1, 9}, {0, 8}};
    pointer.sensing = true;
    Object& wheel = At({});
    wheel.AddChild("Top").Add<Collider2D>().outline = {{0, 0}, {5, 10}, {-5, 10}};
    wheel.AddChild("Bottom").Add<Collider2D>().outline = {{0, 0}, {5, -10}, {-5, -10}};

    EXPECT_EQ(Step(), Lines{"Top"});
    EXPECT_EQ(Step(), Lines{});
    // Half a turn swaps the wedges under the pointer.
    wheel.SetRotation(TurnAbout(kForward, 180));
    EXPECT_EQ(Step(), Lines{"Bottom"});
    wheel.SetActive(false);
    // Off and on within a frame counts as a new arrival, though nothing has moved.
    wheel.SetActive(true);
    EXPECT_EQ(Step(), Lines{"Bottom"});
}

}  // namespace
}  // namespace coil
