#include "town/TownTemplate.h"

#include <set>

#include "core/GameConstants.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Collider.h"
#include "town/Building.h"
#include "town/BuildingExtraProp.h"
#include "town/BuildingModel.h"
#include "town/Town.h"
#include "town/TownLot.h"

namespace {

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
        if (r.Has("a")) r.Read("a", c.a);
    }
};

// Optional members: most objects give only a few.
template <class T>
void Optional(eng::JsonReader& r, std::string_view key, T& out) {
    if (r.Has(key)) r.Read(key, out);
}

void OptionalVec3(eng::JsonReader& r, std::string_view key, eng::Vec3& out) {
    JsonVec3 v{out};
    if (r.Has(key) && r.Read(key, v)) out = v.v;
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
    JsonColor c{Color};
    if (r.Has("Color") && r.Read("Color", c)) Color = c.c;
    Optional(r, "Texture", Texture);
}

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
    std::shared_ptr<TownTemplate> t(new TownTemplate());
    t->name_ = std::move(name);
    t->context_ = std::string(context);
    if (!eng::ReadJsonText(jsonText, t->values_, context, eng::LogLevel::Warning)) {
        eng::Log::Error("[TownTemplate] \"" + t->name_ + "\" (" + t->context_ + ") is not a town template");
        return nullptr;
    }
    std::vector<std::string> faults = t->Check();
    for (const std::string& f : faults) eng::Log::Error("[TownTemplate] \"" + t->name_ + "\": " + f);
    if (!faults.empty()) return nullptr;
    return t;
}

std::vector<std::string> TownTemplate::Check() const {
    std::vector<std::string> faults;
    if (values_.TownId.empty()) faults.push_back("the town has no TownId");
    std::set<std::string> buildingIds;
    for (size_t i = 0; i < values_.Lots.size(); ++i) {
        const BuildingValues& b = values_.Lots[i].Building;
        const std::string where = "lot " + std::to_string(i + 1);
        if (b.BuildingId.empty()) {
            faults.push_back(where + ": the building has no BuildingId");
            continue;
        }
        if (!buildingIds.insert(b.BuildingId).second) faults.push_back(where + ": building \"" + b.BuildingId + "\" is given twice");
        std::set<std::string> modelNames;
        for (const BuildingModelValues& m : b.Models)
            if (!modelNames.insert(m.ModelName).second)
                faults.push_back("building \"" + b.BuildingId + "\": model \"" + m.ModelName + "\" is given twice");
        auto shapes = [&](const std::vector<TownShape>& list, const std::string& owner) {
            for (const TownShape& s : list)
                if (s.Mesh != "Box" && s.Mesh != "Prism")
                    faults.push_back(owner + ": shape mesh \"" + s.Mesh + "\" is neither Box nor Prism");
        };
        shapes(values_.Lots[i].Shapes, where);
        for (const BuildingModelValues& m : b.Models) shapes(m.Shapes, "building \"" + b.BuildingId + "\" model \"" + m.ModelName + "\"");
    }
    for (const ExtraPropValues& p : values_.ExtraProps)
        for (const std::string& id : p.Buildings)
            if (!buildingIds.contains(id))
                faults.push_back("prop \"" + p.Name + "\" waits for building \"" + id + "\", which the town does not have");
    return faults;
}

TownConfig TownTemplate::ToTownConfig() const {
    TownConfig config;
    config.TownId = values_.TownId;
    config.IsPlaceholder = values_.IsPlaceholder;
    for (const TownLotValues& lot : values_.Lots) {
        BuildingConfig b;
        b.BuildingId = lot.Building.BuildingId;
        for (const BuildingModelValues& m : lot.Building.Models) b.Models.push_back({m.TownRating, m.ModelName});
        config.Buildings.push_back(std::move(b));
    }
    return config;
}

Town* TownTemplate::Instantiate(eng::GameObject* parent) const {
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
        eng::GameObject* descRef = eng::GameObject::Create("DescRef", lotGo);
        descRef->transform().SetLocalPosition(lv.DescRef);
        eng::GameObject* buildIcon = eng::GameObject::Create("BuildIcon", lotGo);
        buildIcon->transform().SetLocalPosition(lv.BuildIcon);
        eng::GameObject* notif = eng::GameObject::Create("NotifIcon", buildIcon);
        lot->SetDescRefTransform(&descRef->transform());
        lot->SetBuildIcon(&buildIcon->transform());
        lot->SetNotifIcon(notif);
        lot->SetLotColliders({lotCollider});

        // The building takes the lot's pose, then its own on top of it.
        eng::GameObject* anchor = eng::GameObject::Create(bv.BuildingId, buildingsRoot);
        anchor->SetTag(std::string(GameConstants::TagBuilding));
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
        std::vector<BuildingModel*> models;
        for (const BuildingModelValues& mv : bv.Models) {
            eng::GameObject* modelGo = eng::GameObject::Create(mv.ModelName, anchor);
            mv.Pose.ApplyTo(modelGo->transform());
            BuildingModel* model = modelGo->AddComponent<BuildingModel>();
            model->SetModelName(mv.ModelName);
            model->SetTownRating(mv.TownRating);
            model->SetIsExclusive(mv.IsExclusive);
            model->SetIconSprite(mv.IconSprite);
            if (mv.HasUpgradeIcon) {
                eng::GameObject* iconGo = eng::GameObject::Create("UpgradeIcon", modelGo);
                iconGo->transform().SetLocalPosition(mv.UpgradeIconPosition);
                model->SetUpgradeIcon(iconGo->AddComponent<BuildingUpgradeIcon>());
            }
            models.push_back(model);
        }
        building->SetModels(models);
        lot->SetBuilding(building);
        lots.push_back(lot);
        buildings.push_back(building);
    }
    std::vector<BuildingExtraProp*> props;
    for (const ExtraPropValues& pv : v.ExtraProps) {
        eng::GameObject* propGo = eng::GameObject::Create(pv.Name, propsRoot);
        pv.Pose.ApplyTo(propGo->transform());
        BuildingExtraProp* prop = propGo->AddComponent<BuildingExtraProp>();
        std::vector<Building*> listed;
        for (const std::string& id : pv.Buildings)
            for (Building* b : buildings)
                if (b->BuildingId() == id) listed.push_back(b);
        prop->SetBuildings(listed);
        props.push_back(prop);
    }
    town->SetParts(lots, buildings, props);
    return town;
}
