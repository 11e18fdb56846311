#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Template.h"

namespace coil {

class DragController;
class SingleDragableObject;
class SinglePlace;

// Keeps the egg inventory and puts eggs on the board: saved ones, collected ones and merge results.
class SpawnController : public Component {
public:
    using EggTemplate = Template<SingleDragableObject>;
    // Element i is the egg of level i + 1.
    using EggPack = std::vector<EggTemplate>;

    static constexpr std::string_view _eggInventory = "eggInventory";
    static constexpr std::string_view _eggsSpawned = "eggsSpawned";
    static constexpr std::string_view _bestEgg = "bestEgg";

    void SpawnCollectedEgg();
    void SpawnStartTutorialEgg();
    // The first egg is free.
    void SpawnTutorialEgg(bool isFirstEgg);
    // On a random free place. It uses up an egg of the inventory if there is one.
    void SpawnNewEgg(int eggNum, bool needToMakeSpawnEffect);
    SingleDragableObject& SpawnAndReturnNewEgg(int eggNum, SinglePlace& place, bool needToMakeSpawnEffect);

    bool HasFreeSpace() const;
    // Whether there is a level above `num`.
    bool CanSpawnEgg(int num) const { return num < TopLevel(); }
    const EggPack& GetEggPack() const;
    const EggTemplate& GetEggByLevel(int num) const;
    // Never the top level, which only a merge can make.
    int GetBestEggNum() const;
    const EggTemplate& GetBestEgg() const { return GetEggByLevel(GetBestEggNum()); }
    void SaveBestEgg(int eggNum);

    int GetCollectedEggsAmount() const;
    // Refreshes no counter.
    void AddEggToInventory(int amount);

    // Testing aids.
    void SpawnBestEgg() { SpawnNewEgg(GetBestEggNum(), true); }
    void AutoSpawnEgg();
    void ResetSavedData();

    void Start() override;

    // The parent of every egg on the board.
    Ref<Object> ParentTransform;
    int _eggPackNum = 1;
    EggTemplate _tutorialEgg;
    std::vector<Ref<SinglePlace>> _tutorialSpawnPlaces;
    EggPack EggsOptions;
    EggPack SecondEggsOptions;
    EggPack ThirdEggsOptions;
    bool _isAutoSpawn = false;

    CallbackList<> onStartEggsSpawn;

private:
    int TopLevel() const { return static_cast<int>(GetEggPack().size()); }
    int LevelInPack(int level) const { return std::clamp(level, 1, TopLevel()); }
    size_t TutorialSpawnsDone() const;
    void RestoreEgg(SinglePlace& place);
    SingleDragableObject& CreateEgg(const EggTemplate& kind, int level, SinglePlace& place);
    SinglePlace& RandomFreePlace();
    bool CanPlaceEgg() const;
    void TakeEggFromInventory();

    Ref<DragController> _dragController;
    std::vector<Ref<SinglePlace>> _allPlaces;
    std::vector<Ref<SinglePlace>> _freePlaces;
};

}  // namespace coil
