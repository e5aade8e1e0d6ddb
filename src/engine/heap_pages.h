#pragma once

namespace engine {

/// Asks the system to back the heap with its large pages, where it lends them: a crowded battle reads thousands of
/// objects a frame, strewn over tens of megabytes, and on pages of 4 KB the processor spends much of such a frame
/// looking up where they lie. The heap then grows by large steps, each marked the first time this is called after it,
/// before most of it is touched; the engine calls it once it exists and at the end of every frame. Cheap while the
/// heap has not grown, and harmless where the system has no large pages or another allocator serves the program.
void KeepHeapOnLargePages();

}  // namespace engine
