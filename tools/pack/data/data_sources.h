// Everything that is written under content/tables, content/stages and content/texts, with the scripts already run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/data/csv.h"

namespace pack {

struct DataSources {
    /// By the name of the file, or of the folder that holds it. The files of one name are in name order.
    using Groups = std::map<std::string, std::vector<CsvFile>, std::less<>>;

    Groups tables;
    Groups stages;
    Groups texts;

    /// Reports a file that cannot be read or a script that fails, and goes on without it.
    static DataSources Read(Context& context);
    /// Only the texts, which need none of the tables.
    static Groups ReadTexts(Context& context);
};

}  // namespace pack
