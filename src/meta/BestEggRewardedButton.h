#pragma once

#include "platform/scene/Object.h"

namespace coil {

class Animator;
class Image;
class MetaGameManager;
class MetaTutorialController;
class SpawnController;
class UIController;
struct RewardPlacement;

// Now and then offers an egg of the best level reached, for a video.
class BestEggRewardedButton : public Component {
public:
    void ShowRewardedButton();
    void HideRewardedButton();
    // A merge has made the first egg of some level.
    void NewEgg();

    void OnRewardedButtonClick();
    void OnBestRewardedVideoShown(const RewardPlacement& placement);
    void SpawnRewardedEgg();

    void Wake() override;
    void FrameStep() override;

    Ref<Animator> RewardedButtonAnimator;
    Ref<Image> EggImage;
    // The seconds between two offers, and those that one stays.
    float WaitTime = 0;
    float ShowTime = 0;

private:
    bool CanOffer() const;
    void ShowBestEggIcon();

    Ref<MetaTutorialController> _tutorialController;
    Ref<UIController> _uiController;
    Ref<SpawnController> _spawnController;
    Ref<MetaGameManager> _gameManager;
    float _timer = 0;
    bool _isShown = false;
};

}  // namespace coil
