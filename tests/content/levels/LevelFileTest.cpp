/*
 * Feeds small level texts to the level reader and checks what comes out: the crowd that a group
 * expands to, or the message of the error it throws. Each text starts from the same sound set of
 * fields with a few replaced, so that a refusal can be traced to the replaced field. Boot has to
 * come first, because the reader needs the loaded themes and content.
 */
#include <set>

#include "support/LevelTest.h"

namespace coil {
namespace {

class LevelFileTest : public LevelTest {
protected:
    // A small sound level, with some of its fields replaced.
    LevelPlan Read(const std::string& name, const std::map<std::string, std::string>& changes) {
        // The changes go in first, and insert leaves keys that are already there alone, so a
        // change wins over the default below. Passing "groups" as "[]" gives a level with no
        // crowd, not one with the default two groups.
        std::map<std::string, std::string> fields = changes;
        fields.insert({{"type", R"("crowd")"},
                       {"theme", R"("meadow")"},
                       {"outline", "[[-9, -16], [9, -16], [9, 10], [-9, 10]]"},
                       {"groups", R"([{"at": [0, -4], "count": 20}, {"at": [0, 5], "count": 20}])"}});
        std::string text;
        for (const auto& [key, value] : fields) {
            // The opening brace takes the place of the comma before the first field. The closing
            // one is added when the text is parsed, under the file name that error messages begin
            // with.
            text += fmt::format("{}\"{}\": {}", text.empty() ? "{" : ", ", key, value);
        }
        return ReadLevel(name, Json::Parse(text + "}", name + ".json"), content->levels->themes, *content);
    }

    // A text that reads without error gives "no mistake", which matches none of the expected
    // messages, so a check that has gone missing fails the test.
    std::string Mistake(const std::string& name, const std::map<std::string, std::string>& changes) {
        try {
            Read(name, changes);
        } catch (const Error& error) {
            return error.what();
        }
        return "no mistake";
    }
};

TEST_F(LevelFileTest, AGroupIsATightClusterOfNamedCreaturesInThreeSizes) {
    Boot();
    std::set<std::string> names;
    std::map<float, int> sizes;
    // The sign of z tells which of the two default groups a creature belongs to, at z = -4 or at z
    // = 5. Each must stand within 1.35 of its own centre.
    for (const EnemyConfig& config : Read("Test", {}).crowd) {
        names.insert(config.gameObjectName);
        ++sizes[config.scale.x];
        EXPECT_LT(Distance(config.position, {0, 0, config.position.z < 0 ? -4 : 5}), 1.35f);
    }
    // Two groups of 20 give 40 different names, so no name is shared between groups. The group and
    // the member both count from 1, which makes Stickman2_20 the last of the second group.
    EXPECT_EQ(names.size(), 40u);
    // Saves hold these names.
    EXPECT_TRUE(names.contains("Stickman2_20"));
    EXPECT_EQ(sizes, (std::map<float, int>{{1, 32}, {1.5f, 6}, {2.2f, 2}}));
}

TEST_F(LevelFileTest, AMistakeNamesTheFileAndTheField) {
    Boot();
    // The share is the part that varies: 0.6 asks for more than can be reached, while 0.1 is
    // modest enough that four such gates fail by their number instead.
    const auto gate = [](float share) {
        return fmt::format(R"({{"share": {}, "text": "", "icon": "unlock", "gate": 0}})", share);
    };
    const std::string tower = R"({"kind": "tower", "name": "Keep", "at": [0, 0]})";
    // One row replaces one field. The expected text is a fragment, and it names the path to the
    // fault with indexes from 0, so groups[1] is the second group.
    const struct {
        std::string key, value, expected;
    } cases[] = {
        {"theme", R"("moon")", "theme: there is no such theme"},
        {"type", R"("boss")", "type: boss levels"},
        {"gruops", "[]", "gruops"},
        {"outline", "[[0, 0], [1, 1]]", "outline: the island must run along"},
        {"outline", "[[-3, -16], [3, -16], [3, 10], [-3, 10]]", "outline: the near end is too narrow"},
        {"groups", "[]", "groups: a crowd level needs a crowd"},
        {"groups", R"([{"at": [0, 0]}, {"at": [8.5, 0]}])", "groups[1].at: this is off the island"},
        {"groups", R"([{"at": [0, 0], "of": "Bill"}])", "groups[0].of: there is no such creature"},
        {"groups", R"([{"at": [0, 0], "count": 0}])", "groups[0].count"},
        {"things", R"([{"kind": "dragon", "at": [0, 0]}])", "things[0].kind: there is no such kind"},
        {"things", R"([{"kind": "stickman", "additional": true, "at": [0, 0]}])",
         "things[0].additional: unknown field"},
        {"things", R"([{"kind": "miner", "at": [0, 0]}])", "things[0]: this belongs in an event"},
        {"things", R"([{"kind": "dividingBoss", "at": [0, 0]}])",
         "things[0].kind: a boss needs a boss level"},
        {"things", fmt::format("[{0}, {0}]", tower), "things[1]: the name \"Keep\" is taken"},
        {"events", fmt::format("[{}]", gate(0.6f)), "events[0].share: too few creatures can be reached"},
        {"events", fmt::format("[{0}, {0}, {0}, {0}]", gate(0.1f)),
         "events: the progress bar has room for 3"},
    };
    for (const auto& [key, value, expected] : cases) {
        const std::string message = Mistake("Test", {{key, value}});
        // The file name must stand at the very start, while the fragment may follow anywhere. The
        // message is printed on failure because the row has no other label.
        EXPECT_TRUE(message.starts_with("Test.json: ") && message.find(expected) != message.npos) << message;
    }
    // This case needs two fields changed at once, so it cannot be a row of the table. The second
    // target has x = 20, past the island's edge at 9, and is reported as targets[1].
    const std::string leaper = R"([{"kind": "jumpingBoss", "at": [0, 0], "targets": [[0, 5], [20, 0]]}])";
    EXPECT_EQ(Mistake("TestBoss", {{"type", R"("boss")"}, {"things", leaper}}),
              "TestBoss.json: things[0].targets[1]: this is off the island");
    // The fields are the sound defaults here, so the name alone brings the error.
    EXPECT_NE(Mistake("Test2", {}).find("must not end in a digit"), std::string::npos);
}

}  // namespace
}  // namespace coil
