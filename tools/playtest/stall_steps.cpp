// The script step that makes a headless run pay for its pictures as the window does, so that its slowest frames show
// what a player would see stall.

#include "playtest/driver.h"
#include "playtest/script.h"

namespace playtest {
namespace {

const ScriptStep kPaintFrames{"paint-frames on|off",
                              "From here on, every frame is painted as in the window, and counts in slowest_frames",
                              [](Driver& driver, const Words& words) {
                                  if (words[0] != "on" && words[0] != "off") throw Failure("paint-frames is on or off");
                                  driver.SetPaintsFrames(words[0] == "on");
                              }};

}  // namespace
}  // namespace playtest
