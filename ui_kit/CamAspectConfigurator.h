#pragma once
// Places a perspective camera for the screen's shape: between a tall
// (phone) and a wide (tablet) setting by the aspect ratio, held to the two.
#include <string>

#include "engine/core/Json.h"
#include "engine/scene/Camera.h"

class CamAspectConfigurator : public eng::Component {
public:
    struct Config {
        std::string _name;
        float _aspectRatio = 0;  // width / height
        eng::Vec3 _position{};
        eng::Vec3 _eulerAngle{};
        float _fov = 60;
    };

    eng::Ref<eng::Camera> _camera;
    Config _wideConfig;
    Config _tallConfig;
    bool _configOnAwake = false;

    // Unnamed. Two settings of one aspect give the tall one up to it and the
    // wide one beyond.
    Config GetConfig(float aspect) const;
    void Configure(const Config& config);
    // At the camera's own aspect.
    void Configure();
    void Configure(float aspect) { Configure(GetConfig(aspect)); }
    // The authoring action: configures and says so.
    void ConfigureAndLog();

protected:
    void Awake() override {
        if (_configOnAwake) Configure();
    }
};
