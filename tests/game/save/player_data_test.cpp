/*
 * Checks how player data is turned into text, kept on disk or on a server, and loaded again.
 * SaveFormat works on PlayerData in memory, SaveFile stops and starts a player around a file
 * changed by hand, and SaveQueue launches against a test server that can be slowed or made to
 * fail. PDManager is shared through static calls, so a SaveFile test stops the player before it
 * replaces the file and starts it again to see what was loaded. In the queue tests a finished save
 * is counted through OnSaved.
 */
#include "game/economy/items/item_system.h"
#include "game/economy/passes/player_pass.h"
#include "game/economy/shop/player_shop.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/save/local_data_manager.h"
#include "game/save/lookup.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_currency.h"
#include "game/save/player_equipment.h"
#include "game/save/player_info.h"
#include "game/save/player_post.h"
#include "game/save/player_profile.h"
#include "game/save/player_skin.h"
#include "game/save/player_stage.h"
#include "game/save/player_tower.h"
#include "game/support/server_player_test.h"
#include "game/support/tuned_player_test.h"
#include "platform/files.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class SaveFile : public support::TunedPlayerTest {
protected:
    // The save itself; the tests add .damaged or .tmp to this path to reach the files beside it.
    std::filesystem::path File() { return _platform->DataPath() / LocalDataManager::USER_DATA_LOCAL_SAVE_PATH; }
};

TEST(SaveFormat, KeysStandInTheirStoredOrderAndForm) {
    // Each text must come back byte for byte. 9007199254740993 is 2^53 + 1, which a double cannot
    // hold, so integers may not pass through one, and 3.0 must keep its decimal.
    const std::pair<eUserData, std::string_view> parts[] = {
        {eUserData::Currency,
         R"({"Items":[{"AccAdd":9007199254740993,"AccUse":2,"Id":100001,"Amount":9007199254740991}]})"},
        {eUserData::Equipment,
         R"({"Items":[{"AccAdd":1,"AccUse":0,"RefineSpentEnchantStone":7,)"
         R"("OptionDatas":[{"Stat":10001,"Value":3.0,"IsLocked":true}],"Uid":4,"Id":201101,"Amount":1}],)"
         R"("Levels":[2],"Equipped":[4],"DisassembleCount":0})"},
        {eUserData::StageProgress,
         R"({"Progresses":[{"Stage":1001,"HpRemaining":50,"IsRewarded":[true,false],"IsCleared":true}]})"},
        {eUserData::WeaponSkin, R"({"SkinIds":[0],"Levels":[1],"EquippedSkinId":0,"AmountSkinIds":[2],"Amounts":[5]})"},
        {eUserData::MonthlyReward, R"({"ClaimedDayCount":1,"LastClaimServiceDay":-1,"ClaimedBonusIds":["a"],)"
                                   R"("SelectedBonusReward":{"b":100001},"CompletedServiceDay":-1,"CycleCount":0})"},
    };
    PlayerData data;
    for (const auto& [type, text] : parts) {
        data.OverrideData(type, text);
        EXPECT_EQ(data.ToJson(type), text);
    }
    const std::string whole = data.ToJson();
    EXPECT_THAT(whole, StartsWith(R"({"Info":{"AppFirstDay":0,"ReviewConsumed":false,)"));
    EXPECT_LT(whole.find("\"CharacterSkin\""), whole.find("\"Shop\""));
}

TEST(SaveFormat, MissingKeysKeepTheirDefaultsAndNullEntriesAreDropped) {
    // Covers an unknown key, absent keys, a null in a list and a null part. The last must still
    // give a usable object, as the call on Post below shows.
    const auto loaded =
        PlayerData::FromJson(R"({"Info":{"Exp":5,"Unknown":1},"Pass":{"Passes":[null,{"PassId":2}]},"Post":null})");
    const PlayerData& data = *loaded;
    EXPECT_EQ(data.Info->Exp, 5);
    EXPECT_EQ(data.Info->UserLevel, 1);
    EXPECT_FALSE(data.Info->HasPendingLevelUp());
    ASSERT_EQ(data.Pass->Passes.size(), 1u);
    EXPECT_EQ(data.Pass->Passes[0]->QuestAllGrantedDay, -1);
    EXPECT_FALSE(data.Post->HasClaimReceipt(1));
}

TEST_F(SaveFile, APartThatDoesNotParseStopsTheStartAndIsNeverOverwritten) {
    for (const std::string text : {R"({"Chip":null})", R"({"Chip":[]})", R"({"Chip":{"MergeCount":"many"}})"}) {
        support::StopPlayer();
        // Written the regular way, the file as a whole is sound and only the content of one part
        // is wrong. That stops the start, and the file is not moved aside.
        ASSERT_TRUE(LocalDataManager::SaveUserData(text));
        EXPECT_FALSE(support::StartPlayer());
        EXPECT_THAT(PDManager::LoadError(), HasSubstr("part Chip"));

        // Neither a direct save nor the passing of time may replace the text that could not be
        // read.
        EXPECT_FALSE(PDManager::SaveImmediately().Result());
        _engine.StepSeconds(2);
        EXPECT_EQ(LocalDataManager::LoadUserData(), text);
    }
}

TEST_F(SaveFile, ADamagedFileIsMovedAsideBeforeANewPlayerReplacesIt) {
    support::StopPlayer();
    base::Bytes damaged = platform::ReadFile(File());
    // One flipped bit in the middle is enough for the file to count as damaged.
    damaged[damaged.size() / 2] ^= 1;
    platform::WriteFile(File(), damaged);

    ASSERT_TRUE(support::StartPlayer());
    EXPECT_TRUE(PDManager::IsNewUser());
    EXPECT_EQ(platform::ReadFile(File().string() + ".damaged"), damaged);
    EXPECT_TRUE(_log.Contains(".damaged"));
}

TEST_F(SaveFile, AFailedWriteIsReportedAndTriedAgainByTheCountdown) {
    const std::filesystem::path obstacle = File().string() + ".tmp";
    // A folder that is not empty blocks the path of the temporary file, so the write cannot go
    // through.
    std::filesystem::create_directories(obstacle / "full");
    Hold(eItem::GEM, 777);
    EXPECT_FALSE(PDManager::SaveImmediately().Result());

    std::filesystem::remove_all(obstacle);
    // No new save is asked for; the countdown alone has to try again within 61 seconds.
    _engine.StepSeconds(61);
    support::StopPlayer();
    ASSERT_TRUE(support::StartPlayer());
    EXPECT_EQ(Held(eItem::GEM), 777);
}

TEST_F(SaveFile, OlderAndUntidySavesAreRepairedOnLoading) {
    support::StopPlayer();
    // Each part carries its own kind of disorder: unknown ids, values out of range, lists that are
    // too short, or things equipped that are not owned.
    LocalDataManager::SaveUserData(R"({
        "Currency": {"Items": [{"Id": 100001, "Amount": 3}, {"Id": 201101, "Amount": 1}, {"Id": 42, "Amount": 1}]},
        "Stage": {"NormalClearedStage": -4},
        "Tower": {"Towers": [{"Id": 404, "Level": 3}]},
        "Equipment": {"Levels": [1], "Equipped": [99]},
        "Chip": {"Items": [{"Uid": 8, "Id": 42, "Amount": 1}], "Slots": [{"Idx": 1, "Equipped": [8], "UnlockedSlotCount": 99}]},
        "Profile": {"Items": [{"Id": 600005, "Amount": 1}]},
        "CoreSkin": {"SkinIds": [1, 2], "Levels": [-2], "EquippedSkinId": 3, "AbilityEquippedSkinIds": [3, 1]},
        "Shop": {"PayAmount": 0.125}})");
    ASSERT_TRUE(support::StartPlayer());

    // The list is filled up to its full set, while the stored 3 gems are kept.
    EXPECT_EQ(Data().Currency->Items.size(), 38u);
    EXPECT_EQ(Held(eItem::GEM), 3);
    EXPECT_EQ(Data().Stage->NormalClearedStage, 1);
    EXPECT_EQ(Data().Tower->Get(404), nullptr);
    EXPECT_EQ(Data().Equipment->GetLevel(eEquipmentType::SHOES), 0);
    // The equipped chip 8 has an unknown id, and no slot refers to it any more: six entries, all
    // 0.
    EXPECT_EQ(Data().Chip->GetSlots(eEquipmentType::SHIELD)->Equipped, std::vector<int64_t>(6));
    // The avatar counts as owned although Items is empty, so ownership does not rest on that list.
    EXPECT_TRUE(Data().Profile->HasItem(eItem::PROFILE_AVATAR_5));
    EXPECT_TRUE(Data().Profile->Items.empty());
    // Two stored skins with one level of -2 become three levels of 1. Skin 3 is not owned, so it
    // is taken off in both places below.
    EXPECT_EQ(Data().CoreSkin->Levels, (std::vector{1, 1, 1}));
    EXPECT_EQ(Data().CoreSkin->EquippedSkinId, 0);
    EXPECT_EQ(Data().CoreSkin->AbilityEquippedSkinIds, std::vector{1});
    // 0.125 is 12.5 cents and rounds up to 13.
    EXPECT_EQ(Data().Shop->PayAmountCents, 13);
}

class SaveQueue : public support::ServerPlayerTest {
protected:
    // The listener is added a second after the launch, so that saves made by the start itself are
    // not counted.
    void SetUp() override {
        ASSERT_TRUE(Launch());
        _engine->StepSeconds(1);
        PDManager::OnSaved().AddListener([this] { ++_saves; });
    }

    support::LogCapture _log;
    int _saves = 0;
};

TEST_F(SaveQueue, AFramesChangesGoOutAsOneSaveOfTheirParts) {
    const int64_t gems = ItemSystem::GetAmount(eItem::GEM);
    _log.Clear();
    for (int i = 0; i < 3; ++i) support::Give(eItem::GEM, 10);
    _engine->StepSeconds(1);
    EXPECT_EQ(_saves, 1);
    // Only the gems have changed, so the Tower part must not be sent along.
    EXPECT_FALSE(_log.Contains("type is Tower"));

    ASSERT_TRUE(Launch());
    EXPECT_FALSE(PDManager::IsNewUser());
    EXPECT_EQ(ItemSystem::GetAmount(eItem::GEM), gems + 30);
}

TEST_F(SaveQueue, OneSaveIsInFlightAtATimeAndTheNextTakesTheNewestState) {
    _server->DelaySeconds = 2;
    const auto first = PDManager::SaveImmediately();
    const auto second = PDManager::SaveImmediately();
    // Set after both calls and without asking for another save, so only the second save can carry
    // the 7. It must therefore read the data when it is sent, not when it was requested.
    PDManager::Data().Info->BossKillCount = 7;
    EXPECT_TRUE(Await(first));
    _engine->StepSeconds(1);
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_TRUE(Await(second));

    _server->DelaySeconds = 0;
    ASSERT_TRUE(Launch());
    EXPECT_EQ(PDManager::Data().Info->BossKillCount, 7);
}

TEST_F(SaveQueue, AFailedSaveWaitsForTheCountdown) {
    // An entry in this map is enough to make the route fail.
    _server->FailingRoutes["/api/player-data/set"] = {};
    PDManager::Data().Info->AddBossKillCount(1);
    _engine->StepSeconds(5);
    _server->FailingRoutes.clear();
    // The route works again after 5 seconds, yet at 50 nothing has been saved and Info is still
    // queued. The retry comes with the countdown, by second 61.
    _engine->StepSeconds(45);
    EXPECT_EQ(_saves, 0);
    EXPECT_EQ(PDManager::SaveRequests(), std::vector{eUserData::Info});
    _engine->StepSeconds(11);
    EXPECT_EQ(_saves, 1);
}

// Under the lock a request is dropped, not kept for later, and a direct save reports false.
TEST_F(SaveQueue, TheLockRefusesSavesAndDropsTheQueue) {
    PDManager::SetSaveLock(true);
    PDManager::RequestSaveAll();
    _engine->StepSeconds(1);
    EXPECT_TRUE(PDManager::SaveRequests().empty());
    EXPECT_FALSE(Await(PDManager::SaveImmediately()));
    EXPECT_EQ(_saves, 0);
}

// Without the stored data the launch must fail, and not go on as if the player were new.
TEST_F(SaveQueue, AFailedLoadStopsTheStart) {
    _server->FailingRoutes["/api/player-data/list"] = {};
    EXPECT_FALSE(Launch());
}

}  // namespace
}  // namespace game
