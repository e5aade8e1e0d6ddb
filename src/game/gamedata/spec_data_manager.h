// The owner of all game data: the eighty tables, the options and the texts. Game code reaches it through the Facade:
//
//     const TTower* tower = Facade::Spec()->TTower().Get(id);
//
// Before the first load every table is empty. This header only names the rows.
// Include the header of the ones that you read, from game/gamedata/rows/.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/pattern/manager_controller.h"
#include "framework/pattern/singleton.h"
#include "game/gamedata/spec_tables.h"

namespace game {

enum class eOption;
struct SpecLocalize;

/// Which generation of the tables' columns this build was made for. It shows in the messages of a failed load.
struct SpecGenerationInfo {
    static constexpr int SpecVersion = 453;
    static constexpr std::string_view ClusterId = "308";
};

class SpecDataManager final : public framework::Singleton<SpecDataManager>,
                              public framework::IManager,
                              public SpecTables {
public:
    SpecDataManager();
    ~SpecDataManager() override;

    bool Initialize() override;
    /// Empties the options. The tables and the texts stay.
    void Dispose() override;
    bool IsInitialized() const override { return _isInitialized; }

    /// Replaces all tables with those of a payload. A failure is logged and leaves the previous tables in use.
    bool Load(std::span<const std::uint8_t> lz4MsgPackData, int version);
    bool LoadFromBuiltin();
    bool LoadFromLatestCache();
    /// Builds the options and the rows' derived members. Call it once after each successful load.
    void InitSpecData();
    bool IsInitSpecData() const { return _isInitSpecData; }

    /// A missing option is a fault in the data: it is logged and throws std::out_of_range.
    double GetOption(eOption option) const;
    double GetOption(std::string_view key) const;
    double GetOptionOrDefault(std::string_view key, double defaultValue) const;
    /// Another number whenever the options may have changed, and for every manager its own: whoever keeps an option
    /// may keep it while this stays the same.
    std::uint64_t OptionsStamp() const { return _optionsStamp; }

    /// Adds the texts of a language payload. A key that is known keeps its text. Throws when it does not parse.
    void InitLocalizeData(std::string_view data);
    void ClearLocalizeData();
    bool IsInitLocalizeData() const { return _isInitLocalizeData; }
    bool HasLocalizeKey(std::string_view localKey) const;
    /// The raw text in the current language: empty and logged for an unknown key, null where the language has none.
    const std::string* GetLocalizeText(std::string_view localKey) const;
    std::string GetLocalizeKr(std::string_view localKey) const;
    /// Every text with all its languages, in the order of the keys.
    void ForEachLocalize(const std::function<void(const SpecLocalize&)>& visit) const;

private:
    struct Texts;

    void InitOptions();
    bool LoadStored(std::string_view source, std::span<const std::uint8_t> payload, int version);

    std::map<std::string, double, std::less<>> optionData;
    /// The options that have a member of eOption, by its value, so that a hit's many reads need not look up a name.
    std::vector<std::optional<double>> _optionsById;
    std::uint64_t _optionsStamp;
    std::unique_ptr<Texts> _dicLocalize;
    bool _isInitialized = false;
    bool _isInitSpecData = false;
    bool _isInitLocalizeData = false;
};

}  // namespace game
