/*
 * Checks small helpers: the card item of a tower, the registration of currency counters, and terms
 * in double brackets that turn into tappable links. The link tests compare the generated markup
 * first and then send pointer input through the engine to a label.
 */
#include "engine/scene/templates.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "framework/module/object_reference.h"
#include "game/gamedata/battle_enums.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/helpers/item_extension.h"
#include "game/helpers/text_extension.h"
#include "game/support/game_data_test.h"

namespace game {
namespace {

using GameExtensionTest = support::GameDataTest;

// The link carries the raw key and the visible label its text; a key without text, such as B,
// shows itself.
std::string Link(const std::string& key) {
    return "<link=\"" + key + "\"><color=#FF5B00><u>[" + Localize(key) + "]</u></color></link>";
}

TEST_F(GameExtensionTest, OnlyTowersHaveACard) {
    // Card ids run on without a gap from TOWER1 to TOWER11; the dome, the hero and an unknown
    // value give 0.
    const std::pair<eTowerType, int> cases[] = {{eTowerType::TOWER1, 100'005},  {eTowerType::TOWER10, 100'014},
                                                {eTowerType::TOWER11, 100'015}, {eTowerType::DOME, 0},
                                                {eTowerType::HERO, 0},          {eTowerType{99}, 0}};
    for (const auto& [tower, card] : cases) EXPECT_EQ(static_cast<int>(ToEnhanceItem(tower)), card);
    EXPECT_NE(GetSpriteName(ToEnhanceItem(eTowerType::TOWER1)), "");
    EXPECT_EQ(GetSpriteName(eItem{-7}), "");
}

TEST_F(GameExtensionTest, ACounterKeepsItsKindForAnItemThatNothingFliesTo) {
    const auto counter = Node::Create("Counter")->AddComponent<framework::ObjectReference>();
    ChangeReferenceType(counter, eItem::GEM);
    ChangeReferenceType(counter, eItem::EXP);
    // EXP has no reference type of its own, so the counter stays registered for gems.
    EXPECT_EQ(framework::ObjectReference::TryGetReference(framework::eObjectRefType::CURRENCY_GEM), counter);
}

TEST_F(GameExtensionTest, MarkersBecomeLinks) {
    EXPECT_EQ(ExpandLinks("((ItemName_GEM)) and ((B))!"), Link("ItemName_GEM") + " and " + Link("B") + "!");
    // The first two brackets open the term and the first closing pair ends it, so the key is (A
    // and one bracket is left over.
    EXPECT_EQ(ExpandLinks("(((A)))"), Link("(A") + ")");
    // Unclosed, empty and line-spanning markers stay plain text.
    for (const char* plain : {"(A)", "((A", "((", "(())", "((A\nB))"}) EXPECT_EQ(ExpandLinks(plain), plain);
}

TEST_F(GameExtensionTest, ATapOnATermCallsOnlyTheLatestAction) {
    // The raw string needs its own delimiter, because the text contains a closing bracket followed
    // by a quote.
    engine::Templates::Get().LoadText(
        R"-(<Canvas name="Page"><Text name="Label" literal="((ItemName_GEM))"/></Canvas>)-");
    const auto label = engine::Instantiate("Page")->GetComponentInChildren<engine::Text>();
    std::vector<std::string> taps;
    InsertLink(label, [&](const std::string&, Vec2) { taps.emplace_back("replaced"); });
    InsertLink(label, [&](const std::string& key, Vec2) { taps.push_back(key); });

    const Vec2 centre = label->GetRect()->WorldCenter();
    // The second tap lands 300 to the right, off the term, and must add nothing to the list.
    for (const Vec2& point : {centre, centre + Vec2(300, 0)}) {
        engine::Input::Get().FeedPointerDown(point);
        engine::Input::Get().FeedPointerUp(point);
        _engine.StepFrames(2);
    }
    EXPECT_THAT(taps, testing::ElementsAre("ItemName_GEM"));
}

}  // namespace
}  // namespace game
