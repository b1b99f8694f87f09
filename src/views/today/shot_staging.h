#pragma once

namespace wendle {

class ContentView;
struct ViewContext;

// Prepares the window for screenshots when the preference "shot" asks for it: "composer"
// fills and brightens the entry field, "timeline" and "timelinescroll" open the archive, and
// "tick" ticks two sample tasks a few seconds apart. Run once, when the view comes on screen.
void stageShot(ContentView& view, const ViewContext& context);

} // namespace wendle
