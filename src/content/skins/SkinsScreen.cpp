#include "content/kit/Kit.h"
#include "content/skins/SkinPreview.h"
#include "content/skins/Skins.h"
#include "economy/skins/CustomizationManager.h"
#include "economy/skins/CustomizationScreen.h"
#include "economy/skins/CustomizationsData.h"
#include "economy/skins/SkinEntity.h"
#include "economy/skins/SnakeCustomization.h"

namespace coil {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kCardSize{152, 176};
constexpr Vec2 kCardPitch = kCardSize + 12.0f;
constexpr float kCardRadius = 22;
constexpr kit::Spot kTagSpot{{0, 33}, {132, 50}, anchor::kBottom};
constexpr kit::Spot kTagIcon{{26, 3}, {30, 30}, anchor::kLeft};
constexpr kit::Spot kTagText{{17, 3}, {78, 40}};
// The sheet of cards takes this share of the screen's height.
constexpr float kSheetShare = 0.54f;
constexpr float kSheetHeader = 40;

// The strip at the foot of a card. It only looks like a button: the whole card is one.
Object& AddTag(Object& card, const Sprite& face) {
    Image& tag = kit::Icon(card, face, kTagSpot);
    tag.corner = kTagSpot.size.y / 2;
    return tag.Owner();
}

// As on the upgrade panel, a price is grey until it can be paid.
class PriceTag : public Component {
public:
    PriceTag(const SkinEntity& card, Image& face) : card(card), face(face) {}

    void LateStep() override {
        face->sprite = card->IsAffordable() ? theme::kGreenButton : theme::kGrayButton;
    }

private:
    Ref<const SkinEntity> card;
    Ref<Image> face;
};

void AddCashFace(SkinEntity& card) {
    Object& tag = AddTag(card.Owner(), theme::kGreenButton);
    tag.Add<PriceTag>(card, *tag.Get<Image>());
    kit::Icon(tag, {"coin"}, kTagIcon);
    card.CashText = kit::Label(tag, "", kTagText, 24);
    card.CashState = tag;
}

void AddVideoFace(SkinEntity& card) {
    Object& tag = AddTag(card.Owner(), theme::kOrangeButton);
    kit::FollowVideos(tag, *tag.Get<Image>(), kit::VideoIcon(tag, kTagIcon));
    card.RVText = kit::Label(tag, "", kTagText, 24);
    card.RVState = tag;
}

// It goes under the icon.
Object& AddWornFace(Object& card) {
    Object& face = kit::Cover(card, "Worn");
    kit::Panel(face, {.size = kCardSize}, theme::kBuy, kCardRadius);
    kit::Panel(face, {.size = kCardSize - 10.0f}, Color::Hex(0xe0fbe6), kCardRadius - 5);
    Object& tick = kit::Panel(face, {kTagSpot.at, {44, 44}, kTagSpot.anchor}, theme::kBuy).Owner();
    kit::Icon(tick, {"check"}, {.size = {30, 30}});
    return face;
}

// A new card takes the next free cell of its parent's grid.
void PlaceInGrid(Object& card) {
    const int index = static_cast<int>(card.Parent()->Children().size()) - 1;
    const Vec2 cell(index % kColumns - (kColumns - 1) / 2.0f, -(index / kColumns + 0.5f));
    card.SetLocalPosition({cell * kCardPitch, 0});
    card.Add<Rect>(kCardSize, anchor::kTop);
}

SkinEntity& BuildCard(Object& root) {
    PlaceInGrid(root);
    kit::Panel(root, {.size = kCardSize}, theme::kRow, kCardRadius);
    SkinEntity& card = root.Add<SkinEntity>();
    card.SelectedState = AddWornFace(root);
    card.Item = kit::Icon(root, {}, {{0, 26}, {112, 112}});
    card.EmptyState = AddTag(root, theme::kBlueButton);
    kit::Label(*card.EmptyState, "Wear", {{0, 3}, {110, 40}}, 24);
    AddCashFace(card);
    AddVideoFace(card);
    kit::OnClick(root.Add<Button>(), card, &SkinEntity::Interact);
    return card;
}

// White, with a title ribbon, and running off the foot of the screen.
Object& AddSheet(Object& screen) {
    constexpr float kOverhang = 40;
    Object& sheet =
        kit::Panel(screen, {{0, -kOverhang}, {520, kOverhang}, anchor::kBottom}, kWhite, 30).Owner();
    Rect& rect = *sheet.Get<Rect>();
    rect.pivot = anchor::kBottom;
    rect.stretch.y = kSheetShare;
    kit::Ribbon(sheet, "Skins", 240);

    Object& inside = kit::Cover(sheet, "Cards");
    inside.Get<Rect>()->size.y = -kSheetHeader - kOverhang;
    return inside;
}

ScrollView& AddGrid(Object& parent, int cards) {
    constexpr float kFootroom = 36;
    const int rows = (cards + kColumns - 1) / kColumns;
    const Vec2 size = kCardPitch * Vec2(kColumns, rows) + Vec2(0, kFootroom);
    ScrollView& scroll = parent.Add<ScrollView>();
    scroll.content = kit::Node(parent, "Grid", {{}, size, anchor::kTop});
    scroll.content->Get<Rect>()->pivot = anchor::kTop;
    return scroll;
}

// The level goes on behind the screen, where the keys must not steer the snake.
void SwapSteeringForStage(UiWindow& screen, Object& steering, Object& stage) {
    const auto showStage = [&steering, &stage](bool shown) {
        // A screen is told to hide whenever another one shows, the egg board's included.
        if (stage.IsActive() == shown) return;
        stage.SetActive(shown);
        steering.SetActive(!shown);
    };
    screen.onShow.Register(&stage, [showStage] { showStage(true); });
    screen.onHide.Register(&stage, [showStage] { showStage(false); });
}

}  // namespace

void BuildSkins(MainScene& main) {
    SnakeCustomization& preview = BuildSkinPreview(main.scene);
    main.managers.AddChild("CustomizationManager").Add<CustomizationManager>().shopSnake = preview;

    CustomizationScreen& screen = kit::AddView<CustomizationScreen>(main.screens, "CustomizationScreen");
    SwapSteeringForStage(screen, main.steering, preview.Owner());
    kit::Backdrop(screen.Owner(), kClear);
    Button& close = kit::IconButton(kit::SafeArea(screen.Owner()), "CloseSkins", theme::kRedButton, {"close"},
                                    {{46, -48}, {60, 60}, anchor::kTopLeft});
    kit::OnClick(close, screen, &CustomizationScreen::Close);

    screen._customizationsData = main.content.skins;
    screen.SkinEntity = {"SkinCard", BuildCard};
    screen.ScrollRect = AddGrid(AddSheet(screen.Owner()), static_cast<int>(main.content.skins->Skins.size()));
    screen.Panel = screen.ScrollRect->content;
}

}  // namespace coil
