/*
 * Turns the JSON text of a town into checked values, and those values into a tree of live objects.
 * Load reads the text and hands it to FromText, which parses it through the Read methods, runs
 * Check, and returns a template only when no fault was found. Instantiate relies on that check and
 * does not repeat it. It builds the lots and buildings first, then the props, which look up the
 * finished buildings by id, and last gives everything to the Town. ToTownConfig reduces the same
 * values to what TownRules works on.
 */
#include "town/TownTemplate.h"

#include <set>

#include "core/GameConstants.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Collider.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "town/Building.h"
#include "town/BuildingExtraProp.h"
#include "town/BuildingModel.h"
#include "town/Town.h"
#include "town/TownBillboard.h"
#include "town/TownBurst.h"
#include "town/TownFireworkSpawner.h"
#include "town/TownLot.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"

namespace {

// Adapter that lets the reader fill an eng::Vec3 from an object with x, y and z.
struct JsonVec3 {
    eng::Vec3 v;
    void Read(eng::JsonReader& r) {
        r.Read("x", v.x);
        r.Read("y", v.y);
        r.Read("z", v.z);
    }
};

struct JsonColor {
    eng::Color c;
    void Read(eng::JsonReader& r) {
        r.Read("r", c.r);
        r.Read("g", c.g);
        r.Read("b", c.b);
        // Alpha may be left out and then keeps the value the struct was seeded with, so a colour
        // given as r, g and b takes the alpha of the default it replaces.
        if (r.Has("a")) r.Read("a", c.a);
    }
};

// Optional members: most objects give only a few.
template <class T>
void Optional(eng::JsonReader& r, std::string_view key, T& out) {
    // An absent key leaves `out` alone, which makes the member initialisers in the header the
    // defaults of the format. Changing one there changes every template that omits the key.
    if (r.Has(key)) r.Read(key, out);
}

// Reads into a copy seeded with the current value and stores it only when the read succeeds, so a
// malformed vector never leaves `out` half changed.
void OptionalVec3(eng::JsonReader& r, std::string_view key, eng::Vec3& out) {
    JsonVec3 v{out};
    if (r.Has(key) && r.Read(key, v)) out = v.v;
}

// An empty name takes the owner's layer. So would an unknown one, but CheckShapes has already
// refused the template by then. A new layer name must be added in both functions.
int LayerOf(const TownShape& shape, int ownersLayer) {
    if (shape.Layer == "Ground") return TownArt::kLayerGround;
    if (shape.Layer == "Flat") return TownArt::kLayerFlat;
    if (shape.Layer == "Solid") return TownArt::kLayerSolid;
    return ownersLayer;
}

// Appends to `faults` instead of stopping, so one load reports each bad shape. `owner` is the text
// that tells the author where the shape sits, such as "lot 2" or "the ground".
void CheckShapes(const std::vector<TownShape>& list, const std::string& owner, std::vector<std::string>& faults) {
    for (const TownShape& s : list) {
        if (s.Mesh != "Box" && s.Mesh != "Prism")
            faults.push_back(owner + ": shape mesh \"" + s.Mesh + "\" is neither Box nor Prism");
        if (!s.Layer.empty() && s.Layer != "Ground" && s.Layer != "Flat" && s.Layer != "Solid")
            faults.push_back(owner + ": shape layer \"" + s.Layer + "\" is none of Ground, Flat and Solid");
    }
}

// The shapes as mesh renderers under `owner`; a lot's surfaces are collected.
void AddShapes(eng::GameObject* owner, const std::vector<TownShape>& shapes, int ownersLayer,
               std::vector<eng::MeshRenderer*>* surfaces = nullptr) {
    for (size_t i = 0; i < shapes.size(); ++i) {
        const TownShape& shape = shapes[i];
        // Named by position in the list: three shapes become Shape0, Shape1 and Shape2 under the
        // owner.
        eng::GameObject* go = eng::GameObject::Create("Shape" + std::to_string(i), owner);
        go->SetLayer(LayerOf(shape, ownersLayer));
        shape.Pose.ApplyTo(go->transform());
        auto* mesh = go->AddComponent<eng::MeshRenderer>();
        // Anything but "Prism" becomes a box, which is enough because Check lets only the two
        // names through.
        mesh->SetShape(shape.Mesh == "Prism" ? eng::MeshRenderer::Shape::Prism : eng::MeshRenderer::Shape::Box,
                       shape.Size);
        mesh->SetSharedMaterials({{"Shape", shape.Color, shape.Texture}});
        mesh->lit = shape.Lit;
        // Only the lot call in Instantiate passes a list, so LotSurface has no effect on shapes of
        // the ground, models or props.
        if (shape.LotSurface && surfaces) surfaces->push_back(mesh);
    }
}

// A world-space canvas of icons `size` world units wide, turned to the camera.
eng::GameObject* IconCanvas(const std::string& name, eng::GameObject* parent, eng::Vec3 position, float size) {
    // Created with a RectTransform from the start, since the size set below needs one; transformAs
    // then gives access to it.
    eng::GameObject* go = eng::GameObject::Create<eng::RectTransform>(name, parent);
    go->SetLayer(TownArt::kLayerSolid);
    go->AddComponent<eng::Canvas>()->SetRenderMode(eng::RenderMode::WorldSpace);
    auto* rect = go->transformAs<eng::RectTransform>();
    // World units become canvas pixels here. Callers work out the same product for the icons they
    // put inside, so an icon of that size is as wide as its canvas.
    const float px = size * eng::Canvas::kWorldPixelsPerUnit;
    rect->SetSizeDelta({px, px});
    go->transform().SetLocalPosition(position);
    go->AddComponent<TownBillboard>();
    return go;
}

eng::Image* Icon(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, float size, const eng::Sprite& sprite) {
    eng::GameObject* go = KitTemplates::Element(name, parent, pos, {size, size});
    // The layer is set on each icon object as well as on the canvas, to the same solid layer.
    go->SetLayer(TownArt::kLayerSolid);
    return KitTemplates::Picture(go, sprite);
}

// The prefab is a name and a function that fills in the root it is handed, so no burst exists
// until that function runs. PlayOnStart is switched on here, while the building puffs made in
// Instantiate leave it alone and are handed to their Building.
eng::Prefab FireworkPrefab() {
    return {"Firework", [](eng::GameObject& root) {
                auto* burst = root.AddComponent<TownBurst>();
                burst->Upward = false;
                burst->Count = 18;
                burst->Speed = 7;
                burst->Duration = 1.3f;
                burst->Gravity = 1.5f;
                burst->PieceSize = 0.5f;
                burst->Colors = {eng::Color::Hex(0xF5B82E), eng::Color::Hex(0xE5484D), eng::Color::Hex(0x55C27A),
                                 eng::Color::Hex(0x8B6CEF), eng::Color::Hex(0xFFF6E5), eng::Color::Hex(0x6FC3E8)};
                burst->PlayOnStart = true;
            }};
}

} // namespace

void TownPose::ApplyTo(eng::Transform& t) const {
    t.SetLocalPosition(Position);
    t.SetLocalEulerAngles(Rotation);
    t.SetLocalScale(Scale);
}

void TownPose::Read(eng::JsonReader& r) {
    OptionalVec3(r, "Position", Position);
    OptionalVec3(r, "Rotation", Rotation);
    OptionalVec3(r, "Scale", Scale);
}

void TownBox::Read(eng::JsonReader& r) {
    OptionalVec3(r, "Center", Center);
    OptionalVec3(r, "Size", Size);
}

void TownShape::Read(eng::JsonReader& r) {
    Optional(r, "Mesh", Mesh);
    Optional(r, "Pose", Pose);
    OptionalVec3(r, "Size", Size);
    // Seeded with the present colour, so a missing key or a failed read keeps it.
    JsonColor c{Color};
    if (r.Has("Color") && r.Read("Color", c)) Color = c.c;
    Optional(r, "Texture", Texture);
    Optional(r, "Layer", Layer);
    Optional(r, "Lit", Lit);
    Optional(r, "LotSurface", LotSurface);
}

// Members read directly are those the format expects in each object; those read through Optional
// may be left out. The same split holds in the Read methods below.
void BuildingModelValues::Read(eng::JsonReader& r) {
    r.Read("ModelName", ModelName);
    r.Read("TownRating", TownRating);
    Optional(r, "IsExclusive", IsExclusive);
    Optional(r, "IconSprite", IconSprite);
    Optional(r, "Pose", Pose);
    Optional(r, "Shapes", Shapes);
    Optional(r, "HasUpgradeIcon", HasUpgradeIcon);
    OptionalVec3(r, "UpgradeIconPosition", UpgradeIconPosition);
    Optional(r, "UpgradeIconSprite", UpgradeIconSprite);
    Optional(r, "UpgradeIconSize", UpgradeIconSize);
}

void BuildingValues::Read(eng::JsonReader& r) {
    r.Read("BuildingId", BuildingId);
    Optional(r, "BuildingName", BuildingName);
    Optional(r, "BuildStep", BuildStep);
    r.Read("PersonReqs", PersonReqs);
    Optional(r, "Pose", Pose);
    Optional(r, "Collider", Collider);
    r.Read("Models", Models);
    Optional(r, "BuildScaleDuration", BuildScaleDuration);
    Optional(r, "BuildOvershoot", BuildOvershoot);
    Optional(r, "HighlightUpScale", HighlightUpScale);
    Optional(r, "HighlightUpDuration", HighlightUpDuration);
    Optional(r, "HighlightDownScale", HighlightDownScale);
    Optional(r, "HighlightDownDuration", HighlightDownDuration);
    Optional(r, "HighlightBackDuration", HighlightBackDuration);
}

void TownLotValues::Read(eng::JsonReader& r) {
    Optional(r, "Pose", Pose);
    Optional(r, "Collider", Collider);
    OptionalVec3(r, "DescRef", DescRef);
    OptionalVec3(r, "BuildIcon", BuildIcon);
    Optional(r, "IconSize", IconSize);
    // Both colours start from the lot's defaults and are replaced independently, so a lot may give
    // just one of them.
    JsonColor active{ActiveColor}, inactive{InactiveColor};
    if (r.Has("ActiveColor") && r.Read("ActiveColor", active)) ActiveColor = active.c;
    if (r.Has("InactiveColor") && r.Read("InactiveColor", inactive)) InactiveColor = inactive.c;
    Optional(r, "Shapes", Shapes);
    r.Read("Building", Building);
}

void ExtraPropValues::Read(eng::JsonReader& r) {
    r.Read("Name", Name);
    Optional(r, "Buildings", Buildings);
    Optional(r, "Pose", Pose);
    Optional(r, "Shapes", Shapes);
}

void TownValues::Read(eng::JsonReader& r) {
    r.Read("TownId", TownId);
    r.Read("TownNameL10N", TownNameL10N);
    Optional(r, "IsPlaceholder", IsPlaceholder);
    Optional(r, "BackgroundTexture", BackgroundTexture);
    Optional(r, "RayTexture", RayTexture);
    Optional(r, "HighlightDelay", HighlightDelay);
    Optional(r, "GroundCollider", GroundCollider);
    Optional(r, "GroundShapes", GroundShapes);
    r.Read("Lots", Lots);
    Optional(r, "ExtraProps", ExtraProps);
    OptionalVec3(r, "FireworkPosition", FireworkPosition);
    OptionalVec3(r, "FireworkDistance", FireworkDistance);
}

std::shared_ptr<const TownTemplate> TownTemplate::Load(std::string_view name) {
    // The path also goes to FromText as the context, so that later messages can name the file.
    const std::string path = PathOf(name);
    auto text = eng::Assets::ReadText(path);
    if (!text) {
        eng::Log::Error("[TownTemplate] " + path + " not found");
        return nullptr;
    }
    return FromText(std::string(name), *text, path);
}

std::shared_ptr<const TownTemplate> TownTemplate::FromText(std::string name, std::string_view jsonText,
                                                           std::string_view context) {
    // The constructor is private, so std::make_shared could not reach it. The object stays
    // non-const until it is filled and leaves as a pointer to const.
    std::shared_ptr<TownTemplate> t(new TownTemplate());
    t->name_ = std::move(name);
    t->context_ = std::string(context);
    if (!eng::ReadJsonText(jsonText, t->values_, context, eng::LogLevel::Warning)) {
        eng::Log::Error("[TownTemplate] \"" + t->name_ + "\" (" + t->context_ + ") is not a town template");
        return nullptr;
    }
    std::vector<std::string> faults = t->Check();
    // All faults are logged before the template is refused, so an author sees the whole list in
    // one run. A single fault is enough to return null.
    for (const std::string& f : faults) eng::Log::Error("[TownTemplate] \"" + t->name_ + "\": " + f);
    if (!faults.empty()) return nullptr;
    return t;
}

std::vector<std::string> TownTemplate::Check() const {
    std::vector<std::string> faults;
    if (values_.TownId.empty()) faults.push_back("the town has no TownId");
    std::set<std::string> buildingIds;
    // Lots are numbered from 1 in the messages: index 0 is reported as "lot 1".
    for (size_t i = 0; i < values_.Lots.size(); ++i) {
        const BuildingValues& b = values_.Lots[i].Building;
        const std::string where = "lot " + std::to_string(i + 1);
        if (b.BuildingId.empty()) {
            faults.push_back(where + ": the building has no BuildingId");
            // Without an id the building's other faults could not be named, and the template is
            // refused anyway, so the rest of this lot is skipped.
            continue;
        }
        // Ids must be unique within the town because saved data and props both find a building by
        // its id. insert reports false in `second` when the id is already in the set.
        if (!buildingIds.insert(b.BuildingId).second) faults.push_back(where + ": building \"" + b.BuildingId + "\" is given twice");
        // Made anew for each building: two buildings may both have a "default" model, but one
        // building may not have it twice, since models are looked up by name.
        std::set<std::string> modelNames;
        for (const BuildingModelValues& m : b.Models)
            if (!modelNames.insert(m.ModelName).second)
                faults.push_back("building \"" + b.BuildingId + "\": model \"" + m.ModelName + "\" is given twice");
        CheckShapes(values_.Lots[i].Shapes, where, faults);
        for (const BuildingModelValues& m : b.Models)
            CheckShapes(m.Shapes, "building \"" + b.BuildingId + "\" model \"" + m.ModelName + "\"", faults);
    }
    CheckShapes(values_.GroundShapes, "the ground", faults);
    for (const ExtraPropValues& p : values_.ExtraProps) CheckShapes(p.Shapes, "prop \"" + p.Name + "\"", faults);
    // Runs after the loop over the lots because it needs the full set of ids. Instantiate drops an
    // id that matches no building, so without this test a prop listing one real and one misspelt
    // id would wait for the real one alone.
    for (const ExtraPropValues& p : values_.ExtraProps)
        for (const std::string& id : p.Buildings)
            if (!buildingIds.contains(id))
                faults.push_back("prop \"" + p.Name + "\" waits for building \"" + id + "\", which the town does not have");
    return faults;
}

// Keeps only ids, the placeholder flag, model names and star values; poses, shapes and texts are
// left behind. Buildings and models keep the template's order.
TownConfig TownTemplate::ToTownConfig() const {
    TownConfig config;
    config.TownId = values_.TownId;
    config.IsPlaceholder = values_.IsPlaceholder;
    for (const TownLotValues& lot : values_.Lots) {
        BuildingConfig b;
        b.BuildingId = lot.Building.BuildingId;
        // The braces fill the fields by position: the rating comes first, then the name.
        for (const BuildingModelValues& m : lot.Building.Models) b.Models.push_back({m.TownRating, m.ModelName});
        config.Buildings.push_back(std::move(b));
    }
    return config;
}

// Builds from the values without changing them, so one template can make several towns. Each
// object is created under its parent at once, and the plain pointers gathered on the way serve
// only to connect the parts.
Town* TownTemplate::Instantiate(eng::GameObject* parent) const {
    // Lives until the function returns, so it covers every object and component made below.
    eng::Engine::BuildScope scope(eng::Engine::Current());
    const TownValues& v = values_;
    eng::GameObject* root = eng::GameObject::Create(v.TownId, parent);
    root->SetTag(std::string(GameConstants::TagTown));
    Town* town = root->AddComponent<Town>();
    town->SetTownId(v.TownId);
    town->SetTownNameL10N(v.TownNameL10N);
    town->SetIsPlaceholder(v.IsPlaceholder);
    town->SetHighlightDelay(v.HighlightDelay);
    town->SetTextures(v.BackgroundTexture, v.RayTexture);
    auto* ground = root->AddComponent<eng::BoxCollider>();
    ground->center = v.GroundCollider.Center;
    ground->size = v.GroundCollider.Size;
    AddShapes(eng::GameObject::Create("Ground", root), v.GroundShapes, TownArt::kLayerGround);

    // These three roots get no pose of their own, so a position under "Lots" and the same position
    // under "Buildings" mean the same place. The building anchors below depend on that.
    eng::GameObject* lotsRoot = eng::GameObject::Create("Lots", root);
    eng::GameObject* buildingsRoot = eng::GameObject::Create("Buildings", root);
    eng::GameObject* propsRoot = eng::GameObject::Create("Props", root);
    std::vector<TownLot*> lots;
    std::vector<Building*> buildings;
    for (const TownLotValues& lv : v.Lots) {
        const BuildingValues& bv = lv.Building;
        eng::GameObject* lotGo = eng::GameObject::Create("Lot-" + bv.BuildingId, lotsRoot);
        lotGo->SetTag(std::string(GameConstants::TagTownLot));
        lv.Pose.ApplyTo(lotGo->transform());
        auto* lotCollider = lotGo->AddComponent<eng::BoxCollider>();
        lotCollider->center = lv.Collider.Center;
        lotCollider->size = lv.Collider.Size;
        TownLot* lot = lotGo->AddComponent<TownLot>();
        // Receives only the shapes marked LotSurface. SetLotRenderers gets this list together with
        // the two lot materials; the lot's other shapes keep their own colour.
        std::vector<eng::MeshRenderer*> surfaces;
        AddShapes(lotGo, lv.Shapes, TownArt::kLayerFlat, &surfaces);
        // An empty object that serves only as a point; its transform is passed to the lot below.
        eng::GameObject* descRef = eng::GameObject::Create("DescRef", lotGo);
        descRef->transform().SetLocalPosition(lv.DescRef);
        // The icons, in interface pixels: the build badge with its dot, or the lock.
        const float iconPx = lv.IconSize * eng::Canvas::kWorldPixelsPerUnit;
        eng::GameObject* icons = IconCanvas("Icons", lotGo, lv.BuildIcon, lv.IconSize);
        // Both looks are built for each lot under the same canvas, and the lot gets the two
        // objects along with the transform of each one's icon.
        eng::GameObject* enabledLook = KitTemplates::Stretched("EnabledLook", icons);
        eng::Image* buildIcon = Icon(enabledLook, "BuildIcon", {0, 0}, iconPx, TownArt::BuildBadge());
        // Dot and mark are fractions of the icon, so they follow IconSize. At an iconPx of 100 the
        // dot is 36 wide, set off by 34 on both axes, and the mark's font size is 26.
        eng::Image* notif = Icon(&buildIcon->gameObject(), "NotifIcon", {iconPx * 0.34f, iconPx * 0.34f}, iconPx * 0.36f,
                                 KitArt::Circle());
        notif->SetColor(KitArt::kRed);
        KitTemplates::Label(KitTemplates::Element("Mark", &notif->gameObject(), {0, 2}, {iconPx * 0.36f, iconPx * 0.36f}),
                            "!", iconPx * 0.26f, KitArt::kLight);
        eng::GameObject* disabledLook = KitTemplates::Stretched("DisabledLook", icons);
        eng::Image* lock = Icon(disabledLook, "LockIcon", {0, 0}, iconPx, TownArt::LockBadge());
        lot->SetDescRefTransform(&descRef->transform());
        lot->SetBuildIcon(&buildIcon->transform());
        lot->SetNotifIcon(&notif->gameObject());
        lot->SetLotColliders({lotCollider});
        lot->SetLotRenderers(surfaces);
        lot->SetMaterials({"LotActive", lv.ActiveColor, ""}, {"LotInactive", lv.InactiveColor, ""});
        lot->SetLooks(enabledLook, disabledLook, &buildIcon->rectTransform(), &lock->rectTransform());
        // Called once the collider, renderers, materials and looks have been handed over.
        lot->SetLotEnabled(true);

        // The building takes the lot's pose, then its own on top of it.
        eng::GameObject* anchor = eng::GameObject::Create(bv.BuildingId, buildingsRoot);
        anchor->SetTag(std::string(GameConstants::TagBuilding));
        // Positions and Euler angles are added component by component: a lot at x 10 turned by 90
        // about y, with a building at z 1 turned by 15, puts the anchor at (10, 0, 1) turned by
        // 105. The lot's scale is not carried over.
        anchor->transform().SetLocalPosition(lv.Pose.Position + bv.Pose.Position);
        anchor->transform().SetLocalEulerAngles(lv.Pose.Rotation + bv.Pose.Rotation);
        anchor->transform().SetLocalScale(bv.Pose.Scale);
        auto* buildingCollider = anchor->AddComponent<eng::BoxCollider>();
        buildingCollider->center = bv.Collider.Center;
        buildingCollider->size = bv.Collider.Size;
        Building* building = anchor->AddComponent<Building>();
        building->SetBuildingId(bv.BuildingId);
        building->SetBuildingName(bv.BuildingName);
        building->SetBuildStep(bv.BuildStep);
        building->SetPersonReqs(bv.PersonReqs);
        // The animation settings are plain public fields, copied one by one; a setting added to
        // BuildingValues needs a line here as well as in its Read.
        building->BuildScaleDuration = bv.BuildScaleDuration;
        building->BuildOvershoot = bv.BuildOvershoot;
        building->HighlightUpScale = bv.HighlightUpScale;
        building->HighlightUpDuration = bv.HighlightUpDuration;
        building->HighlightDownScale = bv.HighlightDownScale;
        building->HighlightDownDuration = bv.HighlightDownDuration;
        building->HighlightBackDuration = bv.HighlightBackDuration;
        // Sits under the anchor and not under a model, so a single puff serves whichever model is
        // shown.
        eng::GameObject* puffGo = eng::GameObject::Create("Puff", anchor);
        puffGo->transform().SetLocalPosition({0, 0.3f, 0});
        auto* puff = puffGo->AddComponent<TownBurst>();
        puff->Count = 14;
        puff->Speed = 6;
        puff->Duration = 0.55f;
        puff->PieceSize = 0.55f;
        puff->Colors = {eng::Color::Hex(0xFFF6E5), eng::Color::Hex(0xE9DCC4), eng::Color::Hex(0xD8C8A8)};
        building->PuffEffect = puff;
        std::vector<BuildingModel*> models;
        for (const BuildingModelValues& mv : bv.Models) {
            // Each model is built now, as a sibling under the anchor, not when it is first needed.
            eng::GameObject* modelGo = eng::GameObject::Create(mv.ModelName, anchor);
            mv.Pose.ApplyTo(modelGo->transform());
            AddShapes(modelGo, mv.Shapes, TownArt::kLayerSolid);
            BuildingModel* model = modelGo->AddComponent<BuildingModel>();
            model->SetModelName(mv.ModelName);
            model->SetTownRating(mv.TownRating);
            model->SetIsExclusive(mv.IsExclusive);
            model->SetIconSprite(mv.IconSprite);
            // The same scale that ApplyTo has just given the transform, passed separately so the
            // model knows it apart from the transform's current value.
            model->SetRestScale(mv.Pose.Scale);
            if (mv.HasUpgradeIcon) {
                eng::GameObject* iconGo = IconCanvas("UpgradeIcon", modelGo, mv.UpgradeIconPosition, mv.UpgradeIconSize);
                const float px = mv.UpgradeIconSize * eng::Canvas::kWorldPixelsPerUnit;
                // An empty sprite path selects the arrow from TownArt; otherwise the path given by
                // the template is used.
                Icon(iconGo, "Arrow", {0, 0}, px,
                     mv.UpgradeIconSprite.empty() ? TownArt::UpgradeArrow()
                                                  : eng::Sprite{mv.UpgradeIconSprite, {128, 128}, {}, 100});
                // The upgrade component goes on the canvas object itself, next to its
                // TownBillboard. Models without the icon get neither the object nor this call.
                model->SetUpgradeIcon(iconGo->AddComponent<BuildingUpgradeIcon>());
            }
            models.push_back(model);
        }
        building->SetModels(models);
        // The only link from a lot to its building, as the two stand in separate branches of the
        // tree.
        lot->SetBuilding(building);
        // Both lists grow once per lot, so the same index in each means a lot and its own
        // building.
        lots.push_back(lot);
        buildings.push_back(building);
    }
    std::vector<BuildingExtraProp*> props;
    for (const ExtraPropValues& pv : v.ExtraProps) {
        eng::GameObject* propGo = eng::GameObject::Create(pv.Name, propsRoot);
        pv.Pose.ApplyTo(propGo->transform());
        AddShapes(propGo, pv.Shapes, TownArt::kLayerSolid);
        BuildingExtraProp* prop = propGo->AddComponent<BuildingExtraProp>();
        prop->SetRestScale(pv.Pose.Scale);
        // Turns ids into pointers, in the order the prop lists them. Check has made sure that each
        // id matches a building and that no two buildings share one. A prop without ids gets an
        // empty list.
        std::vector<Building*> listed;
        for (const std::string& id : pv.Buildings)
            for (Building* b : buildings)
                if (b->BuildingId() == id) listed.push_back(b);
        prop->SetBuildings(listed);
        props.push_back(prop);
    }
    // Has to follow both loops, since it passes on the finished lists.
    town->SetParts(lots, buildings, props);
    eng::GameObject* fireworks = eng::GameObject::Create("Fireworks", root);
    fireworks->transform().SetLocalPosition(v.FireworkPosition);
    auto* spawner = fireworks->AddComponent<TownFireworkSpawner>();
    spawner->distance = v.FireworkDistance;
    // The spawner gets the recipe for a firework, not a live one.
    spawner->_fireworkPrefab = FireworkPrefab();
    town->SetFireworkSpawner(spawner);
    return town;
}
