/*
 * Holds what the board's hint sequence needs between events: storage keys for marks that outlive a
 * session, flags that last only for this one, and the scene parts it shows and hides. The show and
 * hide methods are the event handlers that Subscribe registers. The plane and the camera have to
 * be set before Wake, which hides them at once.
 */
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Object.h"

namespace coil {

class Animator;
class Camera;
class DragController;
class MergeController;
class MeshRenderer;
class SpawnController;
class UIController;

// Guides the first visit to the board: place an egg, merge two, go and find more. Leaving ends it.
class MetaTutorialController : public Component {
public:
    // This mark alone makes Start skip the whole tutorial; the other three only choose which parts
    // are registered.
    static constexpr std::string_view _isTutorialCompleteName = "isTutorialCompleted";
    static constexpr std::string_view _isFirstPartComplete = "isFirstPartComplete";
    static constexpr std::string_view _isSecondPartComplete = "isSecondPartComplete";
    static constexpr std::string_view _isThirdPartComplete = "isThirdPartComplete";

    // False until Start has read the stored mark, even for a player who has finished.
    bool IsTutorialComplete() const { return _isTutorialComplete; }

    void ShowFirstTutorialPart();
    void HideFirstTutorialPart();
    void ShowSecondTutorialPart();
    void HideSecondTutorialPartUI();
    void HideSecondTutorialPartPlane();
    void ShowThirdTutorialPart();
    void HideThirdTutorialPart();
    void UnSubscribeAll();
    void ChangePlaneAlpha(float goalAlpha);

    void Wake() override;
    void Start() override;
    void FrameStep() override;

    // The plane dims the board, and the camera draws the eggs over it.
    Ref<MeshRenderer> _tutorialBlackPlane;
    float _planeGoalAlpha = 0.5f;
    // Alpha per second: at 1, fading to the default goal of 0.5 takes half a second.
    float _colorChangeSpeed = 1;
    Ref<Camera> _tutorialCamera;
    std::vector<Ref<Object>> _tutorialObjects;
    int _extraEggsAmount = 0;
    Ref<Animator> _tutorialFingerAnimator;

private:
    void Subscribe();
    void ShowProps(bool shown);

    Ref<DragController> _dragController;
    Ref<MergeController> _mergeController;
    Ref<SpawnController> _spawnController;
    Ref<UIController> _uiController;
    bool _isTutorialComplete = false;
    bool _needToChangeAlphaVisible = false;
    bool _needToChangeAlphaInvisible = false;
};

}  // namespace coil
