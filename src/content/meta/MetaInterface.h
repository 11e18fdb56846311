#pragma once

#include "content/MainScene.h"
#include "content/kit/Kit.h"
#include "platform/anim/Animator.h"

// The interface over the egg board. Each builder fills the fields of the controllers on the meta root.
namespace coil {

class UIController;
struct Board;
struct MetaTuning;

// The screen, with the level bar, the buttons and the away-income panel.
void BuildMetaScreen(MainScene& main, UIController& ui, const MetaTuning& tuning);
void BuildMetaHints(UIController& ui, const Board& board);
// The wheel and the offer panel. They lie over any screen, since a level-up may come as the player leaves.
void BuildMetaPrizes(MainScene& main, UIController& ui, const MetaTuning& tuning);
// The curtain behind which the cameras are switched.
void BuildMetaTransition(MainScene& main, UIController& ui);

// Lets a panel fade in on "Show", while `content` pops up, and out on "Hide". It begins hidden, and takes
// presses only in its state "Shown".
Animator& AddShowAndHide(Object& panel, Ref<Object> content, float delay = 0);

}  // namespace coil
