/*
 * Reads the skin catalogue from tuning/skins.json into the shared CustomizationsData. LoadSkins
 * walks the entries in file order, and ReadSkin turns each one into a SkinData with its price,
 * icon and material. The skins screen counts this list when it lays out its cards, so loading has
 * to come before building.
 */
#include <cctype>

#include "content/skins/Skins.h"
#include "economy/skins/CustomizationsData.h"
#include "platform/core/Assets.h"

namespace coil {
namespace {

constexpr float kSkinGloss = 0.7f;

Pattern ReadPattern(const Json& word) {
    using enum Pattern;
    return word.OneOf<Pattern>({{"Checker", Checker},
                                {"Stripes", Stripes},
                                {"Spots", Spots},
                                {"Diamonds", Diamonds},
                                {"Zigzag", Zigzag},
                                {"Scales", Scales},
                                {"Stars", Stars},
                                {"Rainbow", Rainbow}});
}

MaterialPtr ReadMaterial(const Json& entry) {
    // Just the color is required. An entry without the other keys gets no pattern, white as the
    // pattern's colour and a size of 1.
    return MakeMaterial({.color = entry.Get<Color>("color"),
                         .pattern = entry.Has("pattern") ? ReadPattern(entry["pattern"]) : Pattern::None,
                         .patternColor = entry.Get("patternColor", kWhite),
                         .patternSize = entry.Get("size", 1.0f),
                         .gloss = kSkinGloss,
                         // A full belly must show on every skin.
                         .vertexColorsCover = true});
}

Sprite IconOf(std::string id) {
    // Sprite names are in lower case, so an id of "Lava" gives "skin_lava". The cast to unsigned
    // char is needed because tolower is undefined for negative values other than EOF.
    for (char& letter : id) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return {"skin_" + id};
}

std::shared_ptr<SkinData> ReadSkin(const Json& entry) {
    entry.AllowOnly({"id", "coins", "videos", "color", "pattern", "patternColor", "size"});
    const bool forVideos = entry.Has("videos");
    // The two flags are equal when both prices are given and also when neither is, so one
    // comparison refuses both mistakes.
    if (forVideos == entry.Has("coins")) entry.Fail("a skin costs either coins or videos");

    auto skin = std::make_shared<SkinData>();
    skin->ID = entry.Get<std::string>("id");
    skin->_type = forVideos ? CustomizationsData::Type::RV : CustomizationsData::Type::Cash;
    skin->NumberNeeded = entry.Get<int>(forVideos ? "videos" : "coins");
    skin->IconShop = skin->IconWheel = IconOf(skin->ID);
    // Both icons are the same sprite, so checking one covers the other.
    skin->IconShop.Verify();
    skin->snakeMaterial = ReadMaterial(entry);
    return skin;
}

}  // namespace

void LoadSkins(Content& content) {
    const Json catalog = assets::ReadJson("tuning/skins.json");
    content.skins = std::make_shared<CustomizationsData>();
    auto& skins = content.skins->Skins;
    for (const Json& entry : catalog.Items()) skins.push_back(ReadSkin(entry));
    // The size is tested first, so front() is not reached on an empty list. The order in the file
    // matters: the first entry must be kFirstSkin.
    if (skins.size() < 2 || skins.front()->ID != CustomizationsData::kFirstSkin) {
        catalog.Fail(fmt::format("expected {} and at least one more skin", CustomizationsData::kFirstSkin));
    }
}

}  // namespace coil
