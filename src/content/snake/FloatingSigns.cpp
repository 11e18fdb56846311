#include "content/snake/FloatingSigns.h"

#include "content/kit/Fittings.h"
#include "content/kit/Kit.h"
#include "content/snake/SnakeMeshes.h"
#include "platform/anim/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FloatingNumber.h"
#include "ui/feedback/EffectsController.h"
#include "ui/feedback/TextManager.h"

namespace coil {
namespace {

constexpr float kTextSize = 46;
// The size of a canvas unit, in head scales.
constexpr float kSignUnit = 0.036f;
// In head scales.
constexpr float kRise = 4;

// Its copies are scaled to so many head scales, and all come out the same size on screen.
FloatingNumber& MakeFloating(Object& root, float headScales) {
    kit::AddBillboard(root, kSignUnit / headScales);
    root.Add<CanvasGroup>();
    FloatingNumber& floating = root.Add<FloatingNumber>();
    floating.rise = kRise / headScales;
    return floating;
}

// The number grows to the left of its icon.
FloatingNumber& MakeNumber(Object& root, const Sprite& icon, float headScales, float height) {
    FloatingNumber& number = MakeFloating(root, headScales);
    number.label = kit::Label(root, "", {{-190, height}, {420, 70}}, kTextSize);
    number.label->align = Text::Align::Right;
    kit::Icon(root, icon, {{46, height}, Vec2(kTextSize)});
    return number;
}

FloatingNumber& BuildBoneNumber(Object& root) {
    return MakeNumber(root, {"bone"}, EffectsController::kBoneNumberScale, 85);
}

// All the piles on a tray count up in one number.
FloatingNumber& BuildMoneyNumber(Object& root) {
    FloatingNumber& number = MakeNumber(root, {"coin"}, EffectsController::kMoneyNumberScale, 40);
    number.label->color = theme::kCoin;
    number.gatherSeconds = 0.7f;
    number.gatherReach = 8;
    return number;
}

// It rises clear of the head and its sign, is drawn over them, and stays whole on the screen, out from
// under the interface.
FloatingNumber& BuildRefusal(Object& root) {
    constexpr kit::Spot kText{{0, 40}, {160, 60}};
    FloatingNumber& refusal = MakeFloating(root, EffectsController::kFullSignScale);
    refusal.seconds = 0.8f;
    refusal.keptInView = 2.0f * glm::abs(kText.at) + kText.size;
    root.Get<WorldCanvas>()->order = 1;
    kit::Label(root, "Full!", kText, 42).color = theme::kFullBelly;
    return refusal;
}

TextPrefab& BuildWorldText(Object& root) {
    root.Add<WorldCanvas>().onTop = true;
    CanvasGroup& group = root.Add<CanvasGroup>();
    TextPrefab& text = root.Add<TextPrefab>();
    text.text = kit::Label(root, "", {.size = {800, 200}});
    Object& label = text.text->Owner();
    text.tween =
        root.Add<Tween>(Clip().Move(label, {}, {0, 120, 0}, {1}).Fade(group, 1, 0, {0.3f, Ease::In, 0.7f}));
    return text;
}

}  // namespace

void BuildFloatingNumbers(Object& managers) {
    EffectsController& effects = managers.AddChild("EffectsController").Add<EffectsController>();
    effects.boneNumberPrefab = {"BoneNumber", BuildBoneNumber};
    effects.moneyNumberPrefab = {"MoneyNumber", BuildMoneyNumber};
    effects.capacityfull = {"BellyFull", BuildRefusal};

    Object& texts = managers.AddChild("TextManager");
    TextPool& pool = texts.Add<TextPool>();
    pool.prefab = {"WorldText", BuildWorldText};
    texts.Add<TextManager>().pool = pool;
}

Object& AddFullBellySign(Object& head) {
    Object& sign = head.AddChild("FullBelly", kUp);
    sign.SetLocalScale(kUnstretchHead);
    kit::AddBillboard(sign, kSignUnit);
    Object& pill = kit::Panel(sign, {{0, 92}, {140, 54}}, kWhite).Owner();
    kit::Panel(pill, {.size = {132, 46}}, theme::kRed);
    kit::Icon(pill, {"bone"}, {{-40, 0}, {36, 36}});
    kit::Label(pill, "MAX", {{19, 0}, {80, 44}}, 31);
    kit::Breathe(pill);
    return sign;
}

}  // namespace coil
