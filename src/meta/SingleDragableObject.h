#pragma once

#include <string>

#include "platform/scene/Object.h"
#include "platform/ui/Sprite.h"

namespace coil {

class Animator;
class Collider;
class Renderer;
class SinglePlace;
class Text;

// An egg on the board.
class SingleDragableObject : public Component {
public:
    // "+999$", "+2.5K$", "+3M$".
    static std::string IncomeLabel(int money);

    void SetEggLvl(int level) { EggLevel = level; }
    // Makes the place its home, and frees the old one.
    void SitOn(SinglePlace& place);

    void PickUpObject();
    void DragObject(Vec3 inputPosition);
    // Drops it on its target, or at home if it has none.
    void PlaceCharacter();
    void PlaceCharacterBack();
    bool IsPickedUp() const { return _isPickedUp; }
    // The target holds an egg of the same level.
    bool CanMerge() const { return _canUpgrade; }
    Ref<SinglePlace> GetSelectedPlace() const { return _selectedPlace; }
    Ref<SinglePlace> GetFloorDown() const;
    // An egg that is merging keeps its collider off.
    void EnableCollider(bool state);

    void MoveShadow();
    // The shadow's ray passes through eggs, so the egg's own collider is never in its way.
    void FastShadowPlacement() { MoveShadow(); }
    void StartShaking();
    void StopShaking();

    // A is the dragged egg and B the one it was dropped on. The first merge of a level takes its time.
    void MakeMergeAnimationA() { BeginMerge("MergeA", _emisionSlowChangeSpeed); }
    void MakeMergeAnimationB() { BeginMerge("MergeB", _emisionSlowChangeSpeed); }
    void MakeLilMergeAnimationA() { BeginMerge("LilMergeA", _emisionFastChangeSpeed); }
    void MakeLilMergeAnimationB() { BeginMerge("LilMergeB", _emisionFastChangeSpeed); }
    // One step of a merging egg's glow.
    void ExecuteEffect();

    void MakeSpawnEffect();
    void MakeMergeSpawnEffect();
    void MakeLilMergeSpawnEffect();
    void MakeStarPuffParticles();
    void MakePuffParticles();
    void MakeDustParticles();

    int GetMoneyPerTime() const { return _moneyPerTime; }
    // Pops the income label, and returns the income.
    int GenerateMoney();
    void SetPriceText();

    // For making templates: finds the egg's parts by their order in its tree.
    void SetUpFromPrefab();

    void Wake() override;

    int EggLevel = 0;
    Sprite EggSprite;
    Ref<Object> ShadowTransform;
    int _moneyPerTime = 0;
    Ref<Text> _moneyEffectText;
    Ref<Animator> _moneyEffectAnimator;
    // Where merge particles appear.
    Ref<Object> _rigTransform;

private:
    static constexpr float _emisionSlowChangeSpeed = 0.0025f;
    static constexpr float _emisionFastChangeSpeed = 0.1f;

    void Target(Ref<SinglePlace> place);
    void PutDownAt(const SinglePlace& place);
    void BeginMerge(std::string_view trigger, float glowStep);
    void LandAfter(float seconds);

    Ref<Renderer> _renderer;
    Ref<Collider> _collider;
    Ref<Animator> _animator;
    Ref<SinglePlace> _sitingPlace;
    Ref<SinglePlace> _selectedPlace;
    float _emisionIntensity = 1;
    float _currentemisionChangeSpeed = 0;
    float _emmisionColorChangeTime = 0;
    bool _isPickedUp = false;
    bool _newPlaceSelected = false;
    bool _canUpgrade = false;
    bool _isMerging = false;
};

}  // namespace coil
