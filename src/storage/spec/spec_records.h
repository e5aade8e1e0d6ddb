// The documents of the two spec databases. A payload and its version are separate documents, so that asking for a
// version does not read the payload.
#pragma once

#include <optional>
#include <string>

#include "base/record.h"
#include "storage/spec/spec_types.h"

namespace storage {

/// The version of a shipped language or etc payload.
struct DBSpecInfo {
    SpecEnvironment Environment{};
    std::optional<std::string> SubType;
    SpecType Type{};
    int Version = 0;
    QS_FIELDS(Environment, SubType, Type, Version)
};

struct DBSpecBinary {
    SpecEnvironment Environment{};
    std::optional<std::string> SubType;
    SpecType Type{};
    /// The text as a size-prefixed LZ4 block.
    base::Bytes BinaryData;
    QS_FIELDS(Environment, SubType, Type, BinaryData)
};

/// The version of a shipped game payload.
struct DBSpecGameMsgPackInfo {
    SpecEnvironment Environment{};
    SpecPlatform Platform{};
    int Version = 0;
    QS_FIELDS(Environment, Platform, Version)
};

struct DBSpecGameMsgPackBinary {
    SpecEnvironment Environment{};
    SpecPlatform Platform{};
    /// The payload exactly as the game-data loader takes it.
    base::Bytes BinaryData;
    QS_FIELDS(Environment, Platform, BinaryData)
};

/// What addresses a shipped level.
struct DBLevelKey {
    SpecEnvironment Environment{};
    std::string Group;
    std::string LevelId;

    /// "Prod:TStage_NORMAL:7"
    static std::string GenId(SpecEnvironment env, std::string_view group, std::string_view levelId);
    std::string Id() const { return GenId(Environment, Group, LevelId); }
};

struct DBLevelDataInfo : DBLevelKey {
    /// The level's version.
    int PatchCount = 0;
    QS_FIELDS(Environment, Group, LevelId, PatchCount)
};

struct DBLevelDataBinary : DBLevelKey {
    /// The text as a size-prefixed LZ4 block.
    base::Bytes BinaryData;
    QS_FIELDS(Environment, Group, LevelId, BinaryData)
};

/// The version of a cached payload. Its id is the number of its type.
struct RtSpecInfo {
    int Id = 0;
    SpecType Type{};
    int Version = 0;
    QS_FIELDS(Id, Type, Version)
};

struct RtSpecBinary {
    int Id = 0;
    std::optional<base::Bytes> BinaryData;
    QS_FIELDS(Id, BinaryData)
};

struct RtSpecExperimentInfo {
    std::string Id;
    SpecType Type{};
    std::string ExperimentKey;
    std::string Variant;
    int ExperimentVersion = 0;
    /// The record counts only while this is above 0.
    int SpecVersion = 0;
    QS_FIELDS(Id, Type, ExperimentKey, Variant, ExperimentVersion, SpecVersion)

    /// "1:abc"
    static std::string GenId(SpecType type, std::string_view experimentKey);
};

struct RtSpecExperimentBinary {
    std::string Id;
    base::Bytes BinaryData;
    QS_FIELDS(Id, BinaryData)
};

/// What addresses a cached level.
struct RtLevelKey {
    std::string Id;
    std::string Group;
    std::string LevelId;

    /// "TStage_NORMAL:7"
    static std::string GenId(std::string_view group, std::string_view levelId);
};

struct RtLevelInfo : RtLevelKey {
    int Version = 0;
    QS_FIELDS(Id, Group, LevelId, Version)
};

struct RtLevelData : RtLevelKey {
    /// As the server sent it, not compressed.
    std::optional<std::string> Data;
    QS_FIELDS(Id, Group, LevelId, Data)
};

/// The text in a record's block: none without bytes, and empty when they do not decode.
std::optional<std::string> TextOfBlock(base::ByteView block);

}  // namespace storage
