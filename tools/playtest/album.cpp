/*
 * Turns captures of the game's screen into PNG files, contact sheets and a tally of visible
 * defects. A shot is captured once; that bitmap goes to its own file and, after the scene has been
 * inspected, onto the running sheet, which is written out when full. The findings are sets kept
 * for the whole album, so a repeated one is counted and printed once. Close comes last, since a
 * partly filled sheet is written nowhere else.
 */
#include "playtest/album.h"

#include <fmt/format.h>

#include "engine/render/screen.h"
#include "playtest/driver.h"
#include "playtest/inspection.h"

namespace playtest {
namespace {

// With 23 shots, two sheets are written on the way and Close writes a third with the last 3.
constexpr int kPicturesPerSheet = 10;

tools::ContactSheet SheetOfScreens() {
    return {360, 640};
}

}  // namespace

Album::Album(std::filesystem::path folder) : _folder(std::move(folder)), _sheet(SheetOfScreens()) {
    std::filesystem::create_directories(_folder);
}

void Album::Shoot(const std::string& name) {
    // The hook gets the name without the prefix. A skipped picture is neither counted nor
    // inspected.
    if (beforeShot && !beforeShot(name)) return;
    const engine::Bitmap picture = engine::Screen::Capture();
    picture.SavePng(FileOf(_prefix + name));
    ++_pictureCount;
    Inspect(_prefix + name);
    _sheet.Add(picture, _prefix + name);
    if (_sheet.Count() == kPicturesPerSheet) SaveSheet();
}

// A strip bypasses beforeShot and Inspect, and counts as one picture however many frames it has.
void Album::ShootStrip(Driver& driver, const std::string& name, int frames, double interval) {
    Add(name, FilmStrip(frames, interval, [&](double seconds) { driver.Wait(seconds); }));
}

void Album::Add(const std::string& name, const tools::ContactSheet& sheet) {
    sheet.Save(FileOf(_prefix + name));
    ++_pictureCount;
}

base::Json Album::Close() {
    if (_sheet.Count() > 0) SaveSheet();
    return base::Json::Object{{"pictures", _pictureCount},
                              {"popup_types", _popupTypes.size()},
                              {"clipped_texts", _clippedTexts.size()},
                              {"missing_glyphs", _missingGlyphs.size()},
                              {"buttons_without_action", _buttonsWithoutAction.size()}};
}

void Album::Inspect(const std::string& name) {
    for (std::string& type : OpenPopupTypes()) _popupTypes.insert(std::move(type));
    for (const std::string& text : ClippedTexts()) {
        // The insert succeeds only for a new text, so the message names the first picture that
        // showed it.
        if (_clippedTexts.insert(text).second) fmt::print(stderr, "clipped in {}: {}\n", name, text);
    }
    for (const std::string& text : TextsMissingGlyphs()) {
        if (_missingGlyphs.insert(text).second) fmt::print(stderr, "missing glyph in {}: {}\n", name, text);
    }
    for (const std::string& button : ButtonsWithoutAction()) {
        if (_buttonsWithoutAction.insert(button).second) {
            fmt::print(stderr, "button without action in {}: {}\n", name, button);
        }
    }
}

void Album::SaveSheet() {
    // An empty sheet takes the full one's place before that is saved. Numbering starts at
    // sheet_01, and sheets do not count as pictures.
    std::exchange(_sheet, SheetOfScreens()).Save(FileOf(fmt::format("sheet_{:02}", ++_sheetCount)));
}

std::filesystem::path Album::FileOf(const std::string& name) const {
    return _folder / (name + ".png");
}

tools::ContactSheet FilmStrip(int frames, double interval, const std::function<void(double)>& wait) {
    tools::ContactSheet strip = SheetOfScreens();
    for (int frame = 0; frame < frames; ++frame) {
        // Waits fall between frames only: 4 frames at 0.5 s wait 1.5 s in all and are labelled
        // 0.00 to 1.50.
        if (frame > 0) wait(interval);
        strip.Add(engine::Screen::Capture(), fmt::format("{:.2f} s", frame * interval));
    }
    return strip;
}

}  // namespace playtest
