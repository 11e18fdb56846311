/*
 * Holds tables that lead from color and product keys to materials, colors, prices and fruit
 * counts, and a list of named screen sizes. `GlobalPriceConfig` passes its lookups on to a shared
 * `GlobalPriceConfigSO`, which must be set before the first of them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/PairListDictionary.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

// General-purpose data assets. No rule of this game reads them.
namespace coil {

struct ColorConfiguration {
    enum class Colors { NEUTRAL, BLUE, RED, YELLOW, GREEN };

    PairListDictionary<Colors, MaterialPtr> ColorsConfig;
    PairListDictionary<Colors, MaterialPtr> ColorsConfigTent;
    PairListDictionary<Colors, MaterialPtr> StateColorsConfig;
    PairListDictionary<Colors, Color> TextConfig;
};

// Declared ahead because the two types need each other: the component points to this struct, and
// the struct's keys use the component's enum.
struct GlobalPriceConfigSO;

class GlobalPriceConfig : public Component {
public:
    enum class ProductEnum {
        LEMON_BOTTLE,
        GRAPES_BOTTLE,
        BANANA_BOTTLE,
        BANANA_BREAD,
        STRAWBERRY_BOTTLE,
        STRAWBERRY_JAM,
        COCONUT_BOTTLE,
        TROPICAL_PUNCH,
    };

    static inline Ref<GlobalPriceConfig> instance;

    int GetPrice(ProductEnum key) const;
    int GetFruitRequirement(ProductEnum key) const;

    // If several of these wake, the last one is the instance.
    void Wake() override { instance = this; }

    std::shared_ptr<GlobalPriceConfigSO> globalPriceConfigSo;
};

struct GlobalPriceConfigSO {
    PairListDictionary<GlobalPriceConfig::ProductEnum, int> price;
    PairListDictionary<GlobalPriceConfig::ProductEnum, int> fruitRequirement;
};

// Defined down here because the body needs the complete `GlobalPriceConfigSO`.
inline int GlobalPriceConfig::GetPrice(ProductEnum key) const {
    return globalPriceConfigSo->price.at(key);
}

inline int GlobalPriceConfig::GetFruitRequirement(ProductEnum key) const {
    return globalPriceConfigSo->fruitRequirement.at(key);
}

struct ScreenshotHelperAsset {
    struct Resolution {
        std::string name;
        int width = 0;
        int height = 0;
    };

    int index = 0;
    std::vector<Resolution> resolutions;
};

}  // namespace coil
