#pragma once

namespace coil {

struct Content;
struct MainScene;

// The upgrade tables, the cash table and the "booster" thing.
void LoadEconomy(Content& content);
// The managers, the panels and the popups, and the offers on the HUD, which must have been built.
void BuildEconomy(MainScene& main);

// What `LoadEconomy` and `BuildEconomy` are made of.
void LoadBoosterPickups(Content& content);
void BuildCoinCounter(MainScene& main);
void BuildUpgradePanel(MainScene& main);
void BuildBoosterBar(MainScene& main);
void BuildChestArea(MainScene& main);
void BuildRewardPopups(MainScene& main);

}  // namespace coil
