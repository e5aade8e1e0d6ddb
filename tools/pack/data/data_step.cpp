// Turns tables, stages and texts into the shipped database, and later looks for the art that they name.

#include <stdexcept>

#include "base/record.h"
#include "engine/assets/sprite.h"
#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "game/gamedata/stage_manager.h"
#include "pack/data/checker.h"
#include "platform/settings.h"
#include "storage/spec/passwords.h"
#include "storage/spec/shipped_database_writer.h"

namespace pack {
namespace {

const fs::path kNamedArtFile = "checks/named_art.json";

/// A version follows its data, so that a copy of other data is never taken for it. It is at least 1.
int VersionOf(std::string_view bytes) {
    constexpr std::uint64_t kVersionCount = 999'999;
    return 1 + static_cast<int>(std::stoull(Hash().Add(bytes).Text(), nullptr, 16) % kVersionCount);
}

void WriteDatabase(const GameData& data, Context& context) {
    const std::string password =
        storage::ShippedDatabasePassword(platform::Settings::Load(context.Source() / "settings.json"));
    const std::string texts = data.LanguagePayload();

    storage::ShippedContent content{.gamePayload = data.TablePayload()};
    content.gameVersion = VersionOf(base::AsText(content.gamePayload));
    content.texts.push_back({storage::SpecType::Language, VersionOf(texts), texts});

    Hash hash;
    hash.Add(password).Add(base::AsText(content.gamePayload)).Add(texts);
    for (const CompiledStage& stage : data.stages) {
        const std::string group(game::StageManager::GetGroup(stage.type));
        content.levels.push_back({group, std::to_string(stage.number), VersionOf(stage.json), stage.json});
        hash.Add(stage.json);
    }

    const fs::path file = storage::DBSpecInfoConst::DBSpecFileName;
    if (context.NeedsWriting(file, hash)) storage::WriteShippedDatabase(context.Output() / file, password, content);
}

void WriteReport(Context& context, const fs::path& file, std::string_view text) {
    if (context.NeedsWriting(file, Hash().Add(text))) WriteFile(context.Output() / file, text);
}

void PackData(Context& context) {
    const GameData data = GameData::Compile(DataSources::Read(context), context);
    // With rows missing, the rules would only bury the cause under its effects.
    if (!context.Errors().empty()) return;
    const std::vector<NamedAsset> assets = Checker::Run(data, context);
    if (!context.Errors().empty()) return;

    WriteReport(context, kNamedArtFile, base::ToJsonText(assets));
    WriteDatabase(data, context);
}

bool Exists(const NamedAsset& asset) {
    return asset.isTemplate ? engine::Templates::Get().Has(asset.name)
                            : static_cast<bool>(engine::Sprite::Find(asset.name));
}

/// A sprite or template that the data names and nobody has made would leave a hole in a screen, so it fails the pack.
void CheckNamedArt(Context& context) {
    const engine::Engine engine({.contentFolder = context.Output().string()});
    for (const NamedAsset& asset :
         base::FromJsonText<std::vector<NamedAsset>>(ReadFile(context.Output() / kNamedArtFile))) {
        if (!Exists(asset)) context.Report(std::runtime_error(asset.complaint));
    }
}

const Step kData{"data", Phase::Build, {"tables", "stages", "texts", "settings.json"}, PackData};
const Step kNamedArt{"named_art", Phase::Check, {"."}, CheckNamedArt};

}  // namespace
}  // namespace pack
