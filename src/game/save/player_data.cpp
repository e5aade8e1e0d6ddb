/*
 * Owns the save's parts and moves them to and from JSON. ForEachPart walks the typed members for
 * building, reading and writing, while _dic holds the same objects by base pointer for binding,
 * creation and initialisation. Replacing a member does not touch _dic, so UpdateDicData must
 * follow before _dic is used again. After loading, InitializeData lets each part rebuild its
 * working state.
 */
#include "game/save/player_data.h"

#include "base/format.h"
#include "framework/utils/kiv.h"
#include "game/economy/calendars/player_attendance_7day.h"
#include "game/economy/calendars/player_monthly_reward.h"
#include "game/economy/calendars/player_shield_dungeon_reward.h"
#include "game/economy/events/player_event.h"
#include "game/economy/items/player_special.h"
#include "game/economy/items/select_box.h"
#include "game/economy/offers/newbie_package.h"
#include "game/economy/offers/player_offer.h"
#include "game/economy/passes/player_pass.h"
#include "game/economy/shop/player_shop.h"
#include "game/save/player_chip.h"
#include "game/save/player_content.h"
#include "game/save/player_currency.h"
#include "game/save/player_dome.h"
#include "game/save/player_energy.h"
#include "game/save/player_equipment.h"
#include "game/save/player_gacha.h"
#include "game/save/player_guide_mission.h"
#include "game/save/player_info.h"
#include "game/save/player_post.h"
#include "game/save/player_profile.h"
#include "game/save/player_quest.h"
#include "game/save/player_skin.h"
#include "game/save/player_stage.h"
#include "game/save/player_tower.h"
#include "game/save/player_trait.h"

namespace game {

using framework::kiv;

namespace {

/// In the order of the whole-root form, which is not that of eUserData.
void ForEachPart(auto& root, auto visit) {
    // Pairs each key with its typed member. A part left out here would be neither constructed,
    // read, written nor entered in _dic. The visitor receives the pointer itself, so it can swap
    // the whole part.
    visit(eUserData::Info, root.Info);
    visit(eUserData::Currency, root.Currency);
    visit(eUserData::Stage, root.Stage);
    visit(eUserData::Tower, root.Tower);
    visit(eUserData::Equipment, root.Equipment);
    visit(eUserData::Chip, root.Chip);
    visit(eUserData::Trait, root.Trait);
    visit(eUserData::Quest, root.Quest);
    visit(eUserData::GuideMission, root.GuideMission);
    visit(eUserData::StageProgress, root.StageProgress);
    visit(eUserData::Gacha, root.Gacha);
    visit(eUserData::Content, root.Content);
    visit(eUserData::Profile, root.Profile);
    visit(eUserData::Energy, root.Energy);
    visit(eUserData::CharacterSkin, root.CharacterSkin);
    visit(eUserData::WeaponSkin, root.WeaponSkin);
    visit(eUserData::CoreSkin, root.CoreSkin);
    visit(eUserData::DomeSkin, root.DomeSkin);
    visit(eUserData::Dome, root.Dome);
    visit(eUserData::Shop, root.Shop);
    visit(eUserData::Offer, root.Offer);
    visit(eUserData::Special, root.Special);
    visit(eUserData::NewbiePackage, root.NewbiePackage);
    visit(eUserData::Pass, root.Pass);
    visit(eUserData::Event, root.Event);
    visit(eUserData::Attendance7Day, root.Attendance7Day);
    visit(eUserData::MonthlyReward, root.MonthlyReward);
    visit(eUserData::ShieldDungeonReward, root.ShieldDungeonReward);
    visit(eUserData::SelectBox, root.SelectBox);
    visit(eUserData::Post, root.Post);
}

/// No list of the save has a use for a null entry, and no part expects one.
void DropNullItems(base::Json& json) {
    if (json.IsArray()) {
        // Only array entries are removed; a null object member stays for the reader to handle. For
        // example, {"a":[1,null,[null]],"b":null} becomes {"a":[1,[]],"b":null}.
        std::erase_if(json.AsArray(), std::mem_fn(&base::Json::IsNull));
        for (base::Json& item : json.AsArray()) DropNullItems(item);
    } else if (json.IsObject()) {
        for (auto& [key, member] : json.AsObject()) DropNullItems(member);
    }
}

// Reads into a new object, so a failure leaves the caller's current part in place. The JSON is
// taken by value because DropNullItems edits it. The handler around the whole body turns a
// JsonError into a SaveFormatError that names the part.
template <class Part>
std::shared_ptr<Part> ReadPart(eUserData type, base::Json json) try {
    auto part = std::make_shared<Part>();
    // Post alone may be stored as null and then gets its defaults; for another part null fails the
    // object test below.
    if (json.IsNull() && type == eUserData::Post) return part;
    if (!json.IsObject()) throw base::JsonError("it is not an object");
    DropNullItems(json);
    base::ReadJson(json, *part);
    return part;
} catch (const base::JsonError& error) {
    throw SaveFormatError(type, error.what());
}

}  // namespace

SaveFormatError::SaveFormatError(eUserData part, std::string_view reason)
    : std::runtime_error(base::Format("The saved part {0} cannot be read: {1}", part, reason)) {}

PlayerData::PlayerData() {
    // The lambda deduces the concrete class from each member's pointer type, so no part is null
    // after construction. FromJson relies on this for absent keys.
    ForEachPart(*this, []<class Part>(eUserData, std::shared_ptr<Part>& part) { part = std::make_shared<Part>(); });
    UpdateDicData();
}

PlayerData::~PlayerData() {
    // Parts are shared, so one may outlive the root; clearing the back pointer keeps it from
    // pointing at a destroyed object.
    BindRecursive(nullptr);
}

std::shared_ptr<PlayerData> PlayerData::FromJson(std::string_view text) {
    const base::Json json = base::Json::Parse(text);
    if (!json.IsObject()) throw base::JsonError("The save is not an object.");

    auto loaded = std::make_shared<PlayerData>();
    ForEachPart(*loaded, [&]<class Part>(eUserData type, std::shared_ptr<Part>& part) {
        // One unreadable part throws out of the whole load, and no partly read root is returned.
        if (const base::Json* stored = json.Find(base::EnumName(type))) part = ReadPart<Part>(type, *stored);
    });
    // Until this call _dic still holds the default parts from the constructor, and the parts just
    // read have no root.
    loaded->UpdateDicData();
    return loaded;
}

std::string PlayerData::ToJson() const {
    base::Json json;
    ForEachPart(*this, [&](eUserData type, const auto& part) { json.Set(base::EnumName(type), base::ToJson(*part)); });
    return json.Dump();
}

std::string PlayerData::ToJson(eUserData wanted) const {
    std::string text;
    // The text stays empty when the wanted type matches no part.
    ForEachPart(*this, [&](eUserData type, const auto& part) {
        if (type == wanted) text = base::ToJsonText(*part);
    });
    return text;
}

void PlayerData::OverrideData(eUserData wanted, std::string_view rawString) {
    // An unknown type is logged and ignored, whereas unreadable text for a known type throws.
    if (!base::IsEnumMember(wanted)) {
        kiv::LogColorFormat("OverrideData:: Invalid type: {0}", framework::LogColors::kRed, wanted);
        return;
    }
    const std::optional<base::Json> json = base::Json::TryParse(rawString);
    if (!json) throw SaveFormatError(wanted, "it is not JSON");
    // The old part stays in _dic, still bound to this root, until UpdateDicData runs. Several
    // parts can therefore be replaced before one rebuild.
    ForEachPart(*this, [&]<class Part>(eUserData type, std::shared_ptr<Part>& part) {
        if (type == wanted) part = ReadPart<Part>(type, *json);
    });
}

void PlayerData::UpdateDicData() {
    // Unbinds the old entries first, so a replaced part that is still held elsewhere no longer
    // refers to this root. On the constructor's call the map is empty and this does nothing.
    BindRecursive(nullptr);
    ForEachPart(*this, [this](eUserData type, const auto& part) { _dic[type] = part; });
    BindRecursive(this);
}

void PlayerData::BindRecursive(PlayerData* root) {
    for (const auto& [type, part] : _dic) part->SetBindingData(root);
}

void PlayerData::CreatePlayerData() {
    for (const auto& [type, part] : _dic) part->CreateData();
    kiv::LogColor("CreatePlayerData:: Done.", framework::LogColors::kCyan);
}

void PlayerData::InitializeData() {
    // The map runs in key order, not in ForEachPart order. A part whose InitData reads another
    // part finds it initialised only if that part's key sorts earlier.
    for (const auto& [type, part] : _dic) {
        kiv::LogColorFormat("InitializeData:: {0}", framework::LogColors::kBlue, "Player" + base::EnumName(type));
        part->InitData();
    }
    kiv::LogColor("InitializeData:: Done.", framework::LogColors::kBlue);
}

}  // namespace game
