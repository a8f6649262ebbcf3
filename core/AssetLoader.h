#pragma once
// Base of the components that fill an object's visuals from assets loaded
// by reference instead of from the template. A loader starts once (its
// creation hook, or earlier through an AssetLoaderStarter) and reports
// through IsLoaded; LoadAsync waits for it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

class AssetLoader : public eng::Component {
public:
    virtual bool IsLoaded() const { return isLoaded_; }
    virtual void SetIsLoaded(bool value) { isLoaded_ = value; }
    // Starts loading; a second call does nothing.
    virtual void PreLoad() {}

    // True once loaded (at once when already loaded). A load that failed
    // can never finish, so the task ends with false instead of waiting for
    // ever; it is canceled when the loader goes first.
    eng::Task<bool> LoadAsync();
    // Some load of this loader failed for good.
    bool HasFailed() const { return hasFailed_; }

    bool _isBeginPreload = false;

protected:
    void Update() override;
    void MarkFailed() { hasFailed_ = true; }

private:
    bool isLoaded_ = false;
    bool hasFailed_ = false;
    std::vector<eng::TaskSource<bool>> waiters_;
};
