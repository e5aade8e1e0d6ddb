#pragma once

#include <functional>
#include <set>
#include <string>

#include "base/json.h"
#include "common/contact_sheet.h"

namespace playtest {

class Driver;

/// A folder of screenshots with contact sheets of them, and what was noticed while they were taken.
class Album {
public:
    explicit Album(std::filesystem::path folder);

    /// Goes in front of the names of the pictures that follow.
    void SetPrefix(std::string prefix) { _prefix = std::move(prefix); }

    /// Saves the running game's screen.
    void Shoot(const std::string& name);
    /// Called with each picture's name before it is taken. False skips the picture; it may also throw to end the run.
    std::function<bool(const std::string&)> beforeShot;
    /// Saves one sheet of `frames` screens, `interval` seconds apart.
    void ShootStrip(Driver& driver, const std::string& name, int frames, double interval);
    /// Saves a sheet that the caller has filled.
    void Add(const std::string& name, const tools::ContactSheet& sheet);

    /// Writes the last contact sheet, and returns the counts of pictures, popup types, clipped texts, texts with a
    /// missing glyph and buttons that nothing listens to.
    base::Json Close();

private:
    void Inspect(const std::string& name);
    void SaveSheet();
    std::filesystem::path FileOf(const std::string& name) const;

    std::filesystem::path _folder;
    std::string _prefix;
    tools::ContactSheet _sheet;
    int _sheetCount = 0;
    int _pictureCount = 0;
    std::set<std::string> _popupTypes;
    std::set<std::string> _clippedTexts;
    std::set<std::string> _missingGlyphs;
    std::set<std::string> _buttonsWithoutAction;
};

/// A sheet of the game's screen, taken `frames` times with `wait` called in between.
tools::ContactSheet FilmStrip(int frames, double interval, const std::function<void(double)>& wait);

}  // namespace playtest
