// Draws templates on their own, for those who are writing them.

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "playtest/album.h"
#include "playtest/driver.h"
#include "playtest/inspection.h"
#include "playtest/verb.h"

namespace playtest {
namespace {

using engine::Engine;

constexpr base::Color kBackground = base::Color::FromRgb(0x1D1F55);

/// Steps past the driver's check of the log: a template that misses its surroundings is still worth a look.
void Wait(double seconds) {
    Engine::Current().StepSeconds(seconds);
}

void SetStage(const Arguments& arguments) {
    // A scene loaded by --scene may bring its own camera, which then keeps its background. Only
    // without one is a camera made here, as the zoom below needs one to act on.
    if (!engine::Camera::Main())
        engine::Node::Create("Camera")->AddComponent<engine::Camera>()->background = kBackground;
    // The size is the extent of the world in view, so dividing by the zoom enlarges: a size of 5
    // becomes 2.5 with --zoom 2.
    engine::Camera::Main()->orthographicSize /= static_cast<float>(arguments.Number("--zoom"));
}

void ShowOne(const std::string& name, const Arguments& arguments) {
    Present(name);
    Wait(arguments.Number("--after"));
    if (const int frames = arguments.Int("--frames"); frames > 1) {
        // Wait is handed over as the means of passing time, so the gaps within the strip skip the
        // log check too.
        FilmStrip(frames, arguments.Number("--interval"), Wait).Save(arguments.Text("png"));
    } else {
        engine::Screen::Capture().SavePng(arguments.Text("png"));
    }
}

int ShowAll(std::string_view prefix, const Arguments& arguments) {
    tools::ContactSheet sheet(engine::Screen::Width() / 2, engine::Screen::Height() / 2);
    for (const std::string& name : engine::Templates::Get().Names()) {
        if (!name.starts_with(prefix)) continue;
        // A copy of the roots as they are before the template comes, so that the camera and a
        // loaded scene are told apart from what it leaves behind.
        const std::vector<engine::Ref<engine::Node>> before = engine::Scenes::Get().AllRoots();
        const engine::Ref<engine::Node> node = Present(name);
        Wait(arguments.Number("--after"));
        sheet.Add(engine::Screen::Capture(), name);
        engine::DestroyImmediate(node);
        // With whatever it left in the scene, such as the systems that effects share their particles through.
        for (const engine::Ref<engine::Node>& root : engine::Scenes::Get().AllRoots()) {
            if (std::ranges::find(before, root) == before.end()) engine::DestroyImmediate(root);
        }
    }
    if (sheet.Count() == 0) throw Failure(fmt::format("no template's name starts with '{}'", prefix));
    sheet.Save(arguments.Text("png"));
    return sheet.Count();
}

base::Json Show(const Arguments& arguments) {
    Driver driver(arguments.Options());
    // Has to be set before Game(), which starts the game from these options.
    driver.Options().firstScene = arguments.Text("--scene");
    driver.Game();
    SetStage(arguments);

    const std::string& name = arguments.Text("template");
    // Only a star at the end asks for a sheet: 'Fx*' passes on the prefix 'Fx', and '*' alone
    // passes an empty one, which every name starts with.
    if (name.ends_with('*'))
        return base::Json::Object{{"templates", ShowAll(name.substr(0, name.size() - 1), arguments)}};
    ShowOne(name, arguments);
    // The texts are checked after the picture, in the state that it leaves, and for a single
    // template only. Findings go to stderr and into the counts; they throw nothing.
    const std::vector<std::string> clipped = ClippedTexts();
    for (const std::string& text : clipped) fmt::print(stderr, "clipped: {}\n", text);
    const std::vector<std::string> missing = TextsMissingGlyphs();
    for (const std::string& text : missing) fmt::print(stderr, "missing glyph: {}\n", text);
    return base::Json::Object{{"templates", 1}, {"clipped_texts", clipped.size()}, {"missing_glyphs", missing.size()}};
}

const Verb kShow{"show",
                 "Draws a template on its own",
                 {{"template", "A name, or 'Prefix*' for a sheet of several"},
                  {"png", "The picture to write"},
                  {"--scene", "A scene to load first"},
                  {"--zoom", "Enlarges the world", "1"},
                  {"--after", "Seconds to run before the picture", "0.5"},
                  {"--frames", "More than one makes a strip", "1"},
                  {"--interval", "Seconds between the frames of a strip", "0.1"}},
                 Show};

}  // namespace
}  // namespace playtest
