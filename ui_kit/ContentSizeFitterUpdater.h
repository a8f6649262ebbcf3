#pragma once
// Forces the content-size layout of its object, of the updaters below it
// and of those above it to be rebuilt, by switching the objects off and on.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/UiBehaviour.h"

class ContentSizeFitterUpdater : public eng::UiBehaviour {
public:
    eng::Ref<eng::ContentSizeFitter> _contentSizeFitter;
    std::vector<eng::Ref<ContentSizeFitterUpdater>> _childs;
    std::vector<eng::Ref<ContentSizeFitterUpdater>> _parents;

    eng::ContentSizeFitter* ContentSizeFitter();
    void UpdateContentSizeFitter();
    // The ones below (itself first), itself, then the ones above (itself first).
    void UpdateAll();

protected:
    void Start() override;
};
