/*
 * Offers the ware on one cell and carries out the sale. Show looks the ware up and keeps its name,
 * price and cell in the public fields; YesButtonPressed then works from those fields, so Show must
 * have run first. A completed sale clears the cell's tiles and takes the ware out of the level's
 * list.
 */
#include "interact/dialogs/BuyDialog.h"

#include "content/Player.h"
#include "core/RunSettings.h"
#include "core/World.h"
#include "explore/LevelStateManager.h"
#include "interact/WareSale.h"
#include "interact/dialogs/DialogLook.h"
#include "interact/dialogs/DisplayUtils.h"

namespace vf {

BuyDialog::BuyDialog(engine::Scene& scene, FloorHooks hooks, LevelStateManager& level)
    : FloorDialog(scene, std::move(hooks), "BuyDialog"), level_(level) {}

void BuyDialog::Show(GridPos cell) {
    const std::string* ware = level_.Buyables().Find(cell);
    if (!ware) {
        scene_.GetEngine().GetLog().Error("No ware for sale at " + std::to_string(cell.x) + ", " +
                                          std::to_string(cell.y));
        return;
    }
    Player& player = Player::GetInstance();
    // Copies the name, so the later steps do not depend on the pointer into the list, whose entry
    // a sale removes.
    item = *ware;
    coords = cell;
    const auto card = player.deck.ByName(item);
    // The price is fixed here and charged unchanged later: a shopCost of 40 gives 40, or 80 at the
    // final glory level.
    cost = card ? WareSale::Cost(*card, World::Current().Instance<RunSettings>().currentGloryLevel)
                : 0;
    PlaySound("Shopkeeper");
    CoverFloor();
    auto& panel = Open({480, 520});
    AddText(panel, "BuyTitle", item, {0, -200}, DialogLook::TitleSize);
    if (card) {
        DisplayUtils::BuildCardThumbnail(panel, *card, {0, -80}, true);
        AddText(panel, "BuyCost", std::to_string(cost) + " gold pieces?", {0, 40},
                DialogLook::BodySize);
    } else {
        // The card was banned after the ware was stocked: say so rather than show a blank offer.
        AddText(panel, "BuyCost", NotForSale, {0, 40}, DialogLook::BodySize, 420);
    }
    AddText(panel, "CurrentGold", "Current gold: " + std::to_string(player.gold), {0, 90},
            DialogLook::BodySize);
    auto& yes = AddButton("BuyButton", "Buy", {-110, 190}, [this] { YesButtonPressed(); });
    // The card must be tested too: a missing card has cost 0, which a player with no gold could
    // still afford.
    yes.visible = card && WareSale::CanAfford(player, cost);
    AddButton("NoButton", "No", {110, 190}, [this] { NoButtonPressed(); });
}

void BuyDialog::YesButtonPressed() {
    if (!IsShowing() || Closing()) {
        return;
    }
    // The floor changes only after a successful purchase; otherwise the ware stays on its cell and
    // the dialog just closes.
    if (WareSale::Buy(Player::GetInstance(), item, cost)) {
        ClearWareTiles(coords);
        level_.Buyables().Remove(coords);
    }
    CloseAfter(CloseDelay);
}

void BuyDialog::NoButtonPressed() {
    CloseAfter(CloseDelay);
}

void BuyDialog::ClearWareTiles(GridPos cell) {
    // The grid is changed before PaintChanges, so that the painting can pick up the carved cell.
    // The furniture layer is cleared separately, and only if the floor has one.
    level_.Grid().Carve(cell);
    level_.PaintChanges();
    const FloorLayers& layers = level_.Layers();
    if (layers.furniture) {
        layers.furniture->Clear(cell.ToCell());
    }
}

}  // namespace vf
