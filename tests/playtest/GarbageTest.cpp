/*
 * Launches the game from saves whose values are spoilt, and requires it to start, to be played and
 * to start again from what it stored. SoundSave gives a good value for every key, GarbageFor turns
 * one into a list of bad ones, and the tests differ in how they combine these into a table.
 * Survive lays that table over the sound save and plays it. An Error that is thrown or logged on
 * the way fails the test.
 */
#include <climits>

#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "playtest/SoakTest.h"
#include "playtest/monkey/Antics.h"
#include "playtest/run/Playtest.h"

namespace coil::playtest {
namespace {

using Table = PrefStore::Table;
using Value = PrefStore::Value;
using Values = std::vector<Value>;

constexpr int kFps = 20;

// A save from the middle of a game, with every kind of key that the game has.
Table SoundSave() {
    return {
        {"Level", 2},
        {"TUTORIAL", 8},
        {"COINS", 5000},
        {"SnakeBonesQuantity", 7},
        {"MinerInstantiated", 0},
        {"CoinsEarnedInArea", 900},
        {"CoinsEarnedInWorld", 900},
        {"LEVEL_START_REGISTERED", 2},
        {"LEVEL_COMPLETE_REGISTERED", 1},
        {"LASTLEVELCASHPOPUP", 1},
        {"CURRENT_REWARD_INDEX", 1},
        {"LENGTH_Length", 5},
        {"CAPACITY_Capacity", 5},
        {"SPEED_Speed", 5},
        {"LENGTH_1", 0},
        {"CAPACITY_1", 0},
        {"SPEED_1", 0},
        {"LENGTH_REWARD", 1.1f},
        {"CAPACITY_REWARD", 1.1f},
        {"SPEED_REWARD", 1.1f},
        {"Event_0Orchard2", 0},
        {"NEXT_LEVEL_TRIGGER2", 0},
        {"IsAlive_Stickman1_1Orchard2", 1},
        {"FIRST_EGG_SPAWNED", 1},
        {"FIRST_EGG_COLLECTED", 1},
        {"HAS_OPEN_META", 1},
        {"eggsSpawned", 2},
        {"isFirstPartComplete", 1},
        {"isSecondPartComplete", 1},
        {"isThirdPartComplete", 1},
        {"isTutorialCompleted", 1},
        {"eggInventory", 4},
        {"bestEgg", 3},
        {"eggsMerged1", 2},
        {"eggsMerged2", 1},
        {"level", 1},
        {"levelUpPrize", 2},
        {"expAmount", 5.0f},
        {"placeSavePlace1", 1},
        {"placeSavePlace2", 1},
        {"placeSavePlace3", 2},
        {"placeSavePlace12", 0},
        {"exitTime", "2025 3 1 6 0 0"},
        {"OfflineEarnings", "1740800000"},
        {"BoosterPersistentData", ""},
        {"ChestInventory", R"({"chests":[{"time":0},{"time":500}],"lastTimeSaved":"2025-03-01T08:59:00"})"},
        {"CustomizationsData",
         R"({"OwnedSkins":["BLUE_SNAKE"],"CurrentSkin":"BLUE_SNAKE","WatchedRVSkins":[]})"},
    };
}

// Repeated("ab", 3) gives "ababab". A count of zero or less gives an empty string.
std::string Repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

// The type of the first value stands for the whole list in GarbageFor, so a list must not mix
// types. Order matters too, as UnderAllKeysAtOnce takes values from the front. INT_MAX - 1
// survives one increment and overflows at the second.
const Values kInts{INT_MAX, INT_MIN, -1, INT_MAX - 1, 0, 9, 1000, 1'000'000};
// 3e38f is finite but becomes infinite when doubled, 1e-40f is too small for a normal float, and
// NAN is unequal even to itself, so comparisons with it do not behave as range checks expect.
const Values kFloats{3e38f, -3e38f, 1e-40f, NAN, INFINITY, 0.0f, -1.0f, 1e9f, 50.0f};
// The long texts nest up to 100,000 levels deep, which costs a parser that recurses once per level
// its stack. One is never closed, while the last two close all their brackets, so that a reader
// gets through to the end.
const Values kTexts{"",
                    "\xff\xfe%s{}",
                    "null",
                    "[]",
                    "{}",
                    "-1",
                    Repeated("[", 100'000),
                    Repeated(R"({"chests":)", 20'000) + "0" + Repeated("}", 20'000),
                    "{\"a\":" + Repeated("[", 100'000) + Repeated("]", 100'000) + R"(,"b":1,"c":2,"d":3})"};
// Texts that come close to what the key normally holds: numbers at and past the 64-bit limits,
// dates that do not exist or break off, and JSON with wrong types, missing fields or thousands of
// entries. They get past a first look at the format, where the general texts would be turned away.
const std::map<std::string_view, Values> kHostileTexts{
    {"OfflineEarnings",
     {"9223372036854775807", "-9223372036854775808", "99999999999999999999999", "0", "1e300", "nan"}},
    {"exitTime",
     {"2147483647 2147483647 2147483647 2147483647 2147483647 2147483647", "-2147483648 -1 -1 -1 -1 -1",
      "1 1 1 0 0 0", "9999 12 31 23 59 59", "2025 2 30 24 60 60", "2025 3", "99999999999 1 1 0 0 0"}},
    {"ChestInventory",
     {R"({"chests":[{"time":3e38},{"time":-3e38}],"lastTimeSaved":"0001-01-01T00:00:00"})",
      R"({"chests":[{"time":1e12},{"time":-1}],"lastTimeSaved":"9999-12-31T23:59:59"})",
      R"({"chests":[{"time":1e999}]})", R"({"chests":[null,{"time":"x"}],"lastTimeSaved":7})",
      R"({"chests":[{"time":0}],"lastTimeSaved":"-999--9--9T99:99:99"})", R"({"chests":[{"time":1},)",
      R"({"chests":[)" + Repeated(R"({"time":0},)", 2000) + R"({"time":0}]})"}},
    {"CustomizationsData",
     {R"({"OwnedSkins":[],"CurrentSkin":"LADYBUG"})", R"({"OwnedSkins":["","\u0000"],"CurrentSkin":""})",
      R"({"OwnedSkins":[1,null],"CurrentSkin":{}})",
      R"({"OwnedSkins":[],"WatchedRVSkins":[{"ID":"LADYBUG","RVWatched":2147483647},{"ID":"","RVWatched":-5}]})",
      R"({"OwnedSkins":[],"WatchedRVSkins":[{"ID":"LADYBUG","RVWatched":18446744073709551615}]})",
      R"({"OwnedSkins":[)" + Repeated(R"("LADYBUG",)", 2000) + R"("GONE"],"CurrentSkin":"GONE"})"}},
};

// Bad values of the key's own type come first, and the other types after them.
Values GarbageFor(const std::string& key, const Value& sound) {
    // For an int key the result is the eight ints, then nothing, 0.5 and "7", eleven values in
    // all. For "OfflineEarnings" it is its six own texts, the nine general ones and three of other
    // types, eighteen in all.
    Values garbage;
    if (kHostileTexts.contains(key)) garbage = kHostileTexts.at(key);
    for (const Values* values : {&kInts, &kFloats, &kTexts}) {
        // The variant's index tells which type it holds, so just the list of the key's own type is
        // added.
        if (values->front().index() == sound.index()) {
            garbage.insert(garbage.end(), values->begin(), values->end());
        }
    }
    // Value() holds nothing at all, and no sound value is like that, so it ends up in the list for
    // every key.
    for (const Value& other : {Value(), Value(7), Value(0.5f), Value("7")}) {
        if (other.index() != sound.index()) garbage.push_back(other);
    }
    return garbage;
}

std::string Describe(const Table& table) {
    std::string text;
    for (const auto& [key, value] : table) {
        const auto describe = [&](const auto& held) {
            // The parameter is a const reference and decltype keeps that, so the comparison has to
            // name the reference type as well.
            if constexpr (std::is_same_v<decltype(held), const std::monostate&>) {
                return std::string("nothing");
            } else {
                // Some of the texts run to hundreds of thousands of characters, which would bury
                // the failure message.
                return fmt::format("{}", held).substr(0, 60);
            }
        };
        text += fmt::format("{}={} ", key, std::visit(describe, value));
    }
    return text;
}

class GarbageTest : public SoakTest {
protected:
    // Launches the sound save with the garbage in it, looks at everything, and launches what that leaves.
    void Survive(const Table& garbage) {
        // Names the garbage alone, since the rest of the table is the same in every case.
        SCOPED_TRACE(Describe(garbage));
        const auto store = std::make_shared<MemoryStore>();
        store->table = SoundSave();
        for (const auto& [key, value] : garbage) store->table[key] = value;
        // A thrown Error becomes a failure of this one table, and the caller's loop goes on with
        // the next.
        try {
            Launch(store);
            Tour();
            playtest->GetGame().engine.Quit();
            // The store is the same object, so this game reads whatever the first one wrote over
            // the garbage.
            Launch(store);
            Play(1);
        } catch (const Error& failure) {
            ADD_FAILURE() << failure.what();
        }
    }

    Table RandomGarbage() {
        Table garbage;
        // Drawn once for the whole table, so that some tables are spoilt in a few places and
        // others nearly throughout. A draw for each key would give every table much the same
        // mixture.
        const float share = random.Value();
        for (const auto& [key, sound] : SoundSave()) {
            const Values values = GarbageFor(key, sound);
            if (random.Value() < share) garbage[key] = random.Pick(values);
        }
        return garbage;
    }

private:
    void Launch(std::shared_ptr<PrefStore> store) {
        playtest.reset();
        // Each launch takes a fresh seed from the test's own stream, so the second launch of a
        // store is not a repeat of the first.
        const auto seed = static_cast<std::uint64_t>(random.Below(INT_MAX));
        playtest.emplace(EngineSetup{.seed = seed, .store = store},
                         Playtest::Settings{.fps = kFps, .videos = true});
    }

    void Tour() {
        for (const std::string_view name : {"OpenEggs", "OpenSkins", "Chest"}) {
            // Three seconds are 60 frames at kFps. The antics then start from whatever screen the
            // visit has opened, or from the level if the button was never found.
            Play(3);
            Visit(name);
            Antics(*playtest, random.Below(INT_MAX)).KeepUp(3);
        }
        Play(15);
    }

    void Play(int seconds) {
        for (int frame = 0; frame < seconds * kFps; ++frame) playtest->PlayFrame();
    }

    // The player clears away whatever covers the button. Some garbage hides it for good.
    void Visit(std::string_view name) {
        // Tries first and waits afterwards, for at most 15 seconds of play. Giving up is no
        // failure.
        for (int second = 0; second < 15 && !Tap(name); ++second) Play(1);
    }

    bool Tap(std::string_view name) {
        for (const Ref<Button> button : World::FindAll<Button>()) {
            // The name is a prefix, so "Chest" also finds a button with something after that word.
            // Hidden or covered buttons are passed over.
            if (!button->Owner().Name().starts_with(name) || !Canvas::CanPress(*button)) continue;
            // Calls the handlers directly, with no pointer event. The loop is left right after,
            // because a handler may change the very buttons being walked through.
            button->onClick.Raise();
            return true;
        }
        return false;
    }

    RandomStream random{static_cast<std::uint64_t>(Seed())};
    // Declared last and so destroyed first: errors logged while the game shuts down still reach
    // the base class's redirect.
    std::optional<Playtest> playtest;
};

using LongGarbageTest = GarbageTest;

TEST_F(GarbageTest, UnderAllKeysAtOnce) {
    // Pass 0 gives each key its first bad value, such as INT_MAX for an int and 3e38f for a float.
    // The index is in range because each key has at least eleven values.
    for (size_t nth = 0; nth < 3; ++nth) {
        Table garbage;
        for (const auto& [key, sound] : SoundSave()) garbage[key] = GarbageFor(key, sound)[nth];
        Survive(garbage);
    }
}

TEST_F(GarbageTest, InRandomCombinations) {
    for (int round = Rounds(4); round > 0; --round) Survive(RandomGarbage());
}

// The alias shares the fixture but gives the test a suite name of its own, which a test filter can
// pick out.
TEST_F(LongGarbageTest, UnderEachKeyAlone) {
    std::vector<Table> cases;
    for (const auto& [key, sound] : SoundSave()) {
        for (const Value& value : GarbageFor(key, sound)) cases.push_back({{key, value}});
    }
    const size_t rounds = std::min<size_t>(Rounds(30), cases.size());
    // Spreads the rounds evenly over the list. With 500 cases and 30 rounds, round 1 takes case 16
    // and round 29 case 483. As there are never more rounds than cases, no case comes twice.
    for (size_t round = 0; round < rounds; ++round) Survive(cases[round * cases.size() / rounds]);
    fmt::print("{} of {} bad values\n", rounds, cases.size());
}

}  // namespace
}  // namespace coil::playtest
