#pragma once
// A text field that types through the host's keyboard. It is a tester's
// tool: it switches its object off in a release, when the remote
// configuration disables debugging features, and in the version under the
// host's review.
#include "engine/ui/InputField.h"
#include "engine/ui/UiBehaviour.h"

class PlatformInputFields : public eng::UiBehaviour {
public:
    eng::Ref<eng::InputField> _inputField;

    // Whether the field is offered on this build and configuration.
    static bool IsOffered();
    void OnSelect();
    void OnDeselect();

protected:
    void Start() override;
    void Update() override;

private:
    void OnKeyboardComplete(const std::string& text);
    bool focused_ = false;
};
