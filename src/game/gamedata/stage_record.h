// A stage as the level data stores it. The game reads these records and the packer writes them.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "game/gamedata/stage.h"

namespace game {

/// Reads one number as a list of one, and anything else but a list as an empty list.
struct IntOrIntArrayConverter {
    static base::Json Write(const std::vector<int>& values, base::WriteFor);
    static void Read(const base::Json& json, std::vector<int>& values);
};

/// The members are those of TWave, abbreviated.
struct TWave::ServerDto {
    int id = 0;
    int gid = 0;
    int w = 0;
    std::vector<int> bg;
    std::string bst;
    float au = 0;
    float gu = 0;
    std::vector<int> eg;
    std::vector<float> ew;
    int ec = 0;
    int sb = 0;
    std::string st;
    std::string spg;
    float wi = 0;
    float wd = 0;
    std::string wrt;
    std::vector<int> wrv;
    int tt = kNoToast;

    void Fields(base::FieldList& fields);
};

struct TStage::ServerDto {
    int level = 0;
    int id = 0;
    std::string type;
    int wave_group_id = 0;
    int attack_up = 0;
    int hp_up = 0;
    /// The list of wave records, as JSON inside a text.
    std::optional<std::string> wave_json;

    void Fields(base::FieldList& fields);
};

}  // namespace game
