#pragma once
// A town template: the JSON file assets/towns/<name>.json describing one
// town in 3D, as data only. A town is a row of lots, each carrying one
// building; a building has requirement slots and models (looks) of rising
// star value; props decorate the town once their buildings stand. Every
// object has a pose (position, Euler rotation in degrees, scale, relative to
// its parent) and solid shapes (boxes and gable prisms with a colour) that
// the town views draw; lots, buildings and the town ground have box
// colliders for taps. Loading checks what instantiating needs and logs one
// error line per fault; a template that fails loads as null.
//
// Instantiate makes the model objects with their tagged colliders, and the
// shapes as mesh renderers on the town's layers (TownArt):
//   <TownId>            Town, BoxCollider (tag "Town") for the ground
//     Ground            the ground's shapes
//     Lots/Lot-<id>     TownLot, BoxCollider (tag "TownLot"), its shapes; DescRef;
//                       Icons (a world-space canvas): EnabledLook/BuildIcon/NotifIcon,
//                       DisabledLook/LockIcon
//     Buildings/<id>    Building, BoxCollider (tag "Building")
//       <model name>    BuildingModel and its shapes; UpgradeIcon (BuildingUpgradeIcon) when it has one
//     Props/<name>      BuildingExtraProp and its shapes
//     Fireworks         TownFireworkSpawner
// A building stands beside its lot, not under it, since a built lot is hidden.
// Icons face the main camera until Town::SetViewCamera names another.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/L10NString.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "town/BuildingPersonReq.h"
#include "town/TownArt.h"
#include "town/TownConfig.h"

class Town;

struct TownPose {
    eng::Vec3 Position{};
    eng::Vec3 Rotation{};  // Euler degrees
    eng::Vec3 Scale{1, 1, 1};
    void ApplyTo(eng::Transform& t) const;
    void Read(eng::JsonReader& r);
};

// A box in the owner's local space.
struct TownBox {
    eng::Vec3 Center{};
    eng::Vec3 Size{1, 1, 1};
    void Read(eng::JsonReader& r);
};

// One solid: "Box" (centred on its pose) or "Prism" (a gable standing on it).
// Layer: "Ground", "Flat" or "Solid"; empty takes its owner's (the ground's
// shapes lie on the ground, a lot's are flat, everything else is solid).
// A lot's surface shapes take the lot's active or inactive colour.
struct TownShape {
    std::string Mesh = "Box";
    TownPose Pose;
    eng::Vec3 Size{1, 1, 1};
    eng::Color Color = eng::Color::White();
    std::string Texture;  // asset path, empty for a flat colour
    std::string Layer;
    bool Lit = true;
    bool LotSurface = false;
    void Read(eng::JsonReader& r);
};

struct BuildingModelValues {
    std::string ModelName;  // "default" is the look shown when nothing names another
    int32_t TownRating = 0;
    bool IsExclusive = false;
    std::string IconSprite;  // the building choice view's picture
    TownPose Pose;
    std::vector<TownShape> Shapes;
    bool HasUpgradeIcon = false;
    eng::Vec3 UpgradeIconPosition{0, 3, 0};
    std::string UpgradeIconSprite;
    float UpgradeIconSize = 1.4f;  // world units
    void Read(eng::JsonReader& r);
};

struct BuildingValues {
    std::string BuildingId;
    std::string BuildingName;
    int32_t BuildStep = 0;
    std::vector<BuildingPersonReq> PersonReqs;  // one per slot
    TownPose Pose;                              // relative to its lot's pose
    TownBox Collider{{0, 2.75f, 0}, {6, 5.5f, 6}};
    std::vector<BuildingModelValues> Models;
    // Animation settings for the views.
    float BuildScaleDuration = 0.8f;
    float BuildOvershoot = 3.5f;
    float HighlightUpScale = 1.2f;
    float HighlightUpDuration = 0.2f;
    float HighlightDownScale = 0.9f;
    float HighlightDownDuration = 0.25f;
    float HighlightBackDuration = 0.15f;
    void Read(eng::JsonReader& r);
};

struct TownLotValues {
    TownPose Pose;
    TownBox Collider{{0, 0.15f, 0}, {8, 0.3f, 8}};
    eng::Vec3 DescRef{0, 4, 0};    // where the lot balloon points, local
    eng::Vec3 BuildIcon{0, 1, 0};  // the build icon's place, local
    float IconSize = 1.6f;         // the icons' width, world units
    eng::Color ActiveColor = TownArt::kLotActive;
    eng::Color InactiveColor = TownArt::kLotInactive;
    std::vector<TownShape> Shapes;
    BuildingValues Building;
    void Read(eng::JsonReader& r);
};

struct ExtraPropValues {
    std::string Name;
    std::vector<std::string> Buildings;  // ids; shown once all are built (none: always)
    TownPose Pose;
    std::vector<TownShape> Shapes;
    void Read(eng::JsonReader& r);
};

struct TownValues {
    std::string TownId;
    L10NString TownNameL10N;
    bool IsPlaceholder = false;
    std::string BackgroundTexture;
    std::string RayTexture;
    float HighlightDelay = 0.2f;
    TownBox GroundCollider{{0, -0.25f, 0}, {40, 0.5f, 30}};
    std::vector<TownShape> GroundShapes;
    std::vector<TownLotValues> Lots;
    std::vector<ExtraPropValues> ExtraProps;
    eng::Vec3 FireworkPosition{0, 6, 0};
    eng::Vec3 FireworkDistance{12, 0, 12};
    void Read(eng::JsonReader& r);
};

class TownTemplate : public std::enable_shared_from_this<TownTemplate> {
public:
    static std::string PathOf(std::string_view name) { return "towns/" + std::string(name) + ".json"; }
    // assets/towns/<name>.json; null (with error lines) when missing or broken.
    static std::shared_ptr<const TownTemplate> Load(std::string_view name);
    static std::shared_ptr<const TownTemplate> FromText(std::string name, std::string_view jsonText,
                                                        std::string_view context);

    const std::string& Name() const { return name_; }
    const TownValues& Values() const { return values_; }
    // The description this template stands for, to compare with the authored ones.
    TownConfig ToTownConfig() const;

    // Makes the town under `parent` (a root of the active scene when null),
    // not yet reloaded from a record nor initialised.
    Town* Instantiate(eng::GameObject* parent = nullptr) const;

private:
    TownTemplate() = default;
    // Faults that stop the template from being made, one text each.
    std::vector<std::string> Check() const;

    std::string name_;
    std::string context_;
    TownValues values_;
};
