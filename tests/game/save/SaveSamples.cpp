/*
 * Builds the runs that the save tests write and read back. One function takes generated floors
 * through the level and stores each under its index, and the other changes the shared player,
 * altars and tracker that AttachRunRecords links into a save.
 */
#include "SaveSamples.h"

#include "content/Altars.h"
#include "content/Player.h"
#include "content/PlayerCardNames.h"
#include "content/actions/GrowingWeapon.h"
#include "core/Tracker.h"
#include "dungeon/FloorGeneration.h"
#include "interact/AltarEffects.h"

namespace testing_support {

std::shared_ptr<vf::SaveGame> SavedRunBuilder::Generate(int floors) {
    auto save = std::make_shared<vf::SaveGame>();
    for (int index = 0; index < floors; ++index) {
        level.Clear();
        scene.SweepDestroyed();
        // Set before StoreCurrentFloor, which files the floor under this index.
        save->CurrentFloor = index;
        level.LoadNewFloor(vf::FloorGeneration::Instance().GenerateNewFloor({index}), index);
        save->StoreCurrentFloor(std::make_shared<vf::Floor>(*level.SaveToFloorObject()));
    }
    save->AttachRunRecords();
    return save;
}

void PlayALittle() {
    namespace Name = vf::PlayerCardNames;
    vf::Player& player = vf::Player::GetInstance();
    auto altar = vf::Altars::Instance().Find("Uncharted Oasis");
    vf::AltarEffects::Worship(*altar, player);
    vf::AltarEffects::Worship(*vf::Altars::Instance().Find("Hellish Grave"), player);
    player.deck.AddToDeck(Name::Investment);
    player.deck.AddToDeck(Name::PokerFace);
    player.deck.AddToDeck(Name::Horcrux);
    player.deck.AddToDeck(Name::DarkSword);
    player.deck.DestroyFromLibrary(Name::Demon);
    for (const auto& card : player.deck.originalCards) {
        // The cast gives null for a card without an action or with another kind, so only growing
        // weapons gain the 8 the tests look for.
        if (auto* weapon = dynamic_cast<vf::GrowingWeapon*>(card->action.get())) {
            weapon->damage += 8;
        }
    }
    player.deck.Shuffle(nullptr, true);
    player.gold = 123;
    player.experience = 5;
    player.health = 17;
    vf::Altars::Instance().NextAltar();
    vf::Tracker::GetInstance().TilesWalked = 321;
    vf::Tracker::GetInstance().Encounters = 4;
}

}  // namespace testing_support
