#pragma once
// Marks rectangles whose layout must be redone and redoes them: the pending
// ones once a frame in the late stage (before drawing), or one subtree at once
// on request.
#include "engine/ui/RectTransform.h"

namespace eng {

class LayoutRebuilder {
public:
    // Finds the layout root above `rt` (the topmost of a chain of layout
    // groups) and queues it; nothing when no layout controls `rt`. Marks made
    // while a rebuild runs are dropped, as the rebuild itself causes them.
    static void MarkLayoutForRebuild(RectTransform& rt);
    static void ForceRebuildLayoutImmediate(RectTransform& rt);
    // Rebuilds every queued root.
    static void RebuildPending();
    static bool IsRebuilding();
    // The four passes over `root`'s subtree, with no guard.
    static void Rebuild(RectTransform& root);
};

} // namespace eng
