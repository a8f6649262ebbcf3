/*
 * Puts a portrait model onto image widgets and reads a model back from them. Portrait::ApplyModel
 * gives each live layer the model part of its type, and the layer sets sprite and tint on its
 * widget; ToPortraitModel goes the other way, from what the widgets hold now. Widgets and layers
 * are kept as eng::Ref and fetched again at each use, and a null one is passed over.
 */
#include "level/Portrait.h"

#include "engine/core/Log.h"

eng::Sprite PortraitPart::SpriteOf(const std::string& path) { return eng::Sprite{path, {256, 320}, {}, 100}; }

// With both widgets set, just the plain image is changed.
void PortraitPart::ApplyModel(const PortraitPartModel& model) {
    if (eng::Image* image = _image.Get()) {
        if (!model.Sprite().DefSprite().empty()) image->SetSprite(SpriteOf(model.Sprite().DefSprite()));
        // Applied even when the sprite was kept: the empty part's clear tint is what makes a plain
        // layer invisible.
        image->SetColor(model.TintColor());
    } else if (eng::SdfImage* sdf = _sdfImage.Get()) {
        const std::string& ref = model.Sprite().SDFSpriteRef();
        sdf->SetSprite(ref.empty() ? std::nullopt : std::optional<eng::Sprite>(SpriteOf(ref)));
        sdf->SetColor(model.TintColor());
    }
}

std::string PortraitPart::GetSprite() const {
    if (eng::Image* image = _image.Get()) return image->sprite() ? image->sprite()->path : std::string();
    if (eng::SdfImage* sdf = _sdfImage.Get()) return sdf->activeSprite() ? sdf->activeSprite()->path : std::string();
    return {};
}

// Changes alpha alone, so the outline keeps its colour when switched off and on again. A layer
// without a distance-field image is left as it is.
void PortraitPart::SetOutlineEnabled(bool enabled) {
    eng::SdfImage* sdf = _sdfImage.Get();
    if (!sdf) return;
    eng::Color c = sdf->outlineColor();
    c.a = enabled ? 1.f : 0.f;
    sdf->SetOutlineColor(c);
}

// For a distance-field layer the active sprite becomes the plain path and the assigned sprite the
// reference.
PortraitPartModel PortraitPart::ToPortraitPartModel() const {
    if (eng::SdfImage* sdf = _sdfImage.Get()) {
        std::string path = sdf->activeSprite() ? sdf->activeSprite()->path : std::string();
        return {_partType, sdf->color(), WrappedSprite(path, sdf->sprite() ? sdf->sprite()->path : std::string())};
    }
    if (eng::Image* image = _image.Get())
        return {_partType, image->color(), WrappedSprite(image->sprite() ? image->sprite()->path : std::string(), {})};
    return {_partType, eng::Color::White(), WrappedSprite()};
}

// Drops null references, so the loops below can use each pointer unchecked.
std::vector<PortraitPart*> Portrait::Parts() const {
    std::vector<PortraitPart*> out;
    for (const auto& p : _parts)
        if (PortraitPart* part = p.Get()) out.push_back(part);
    return out;
}

void Portrait::ApplyModel(const std::shared_ptr<PortraitModel>& model) {
    if (!model) {
        eng::Log::Error("Part model is null!");
        return;
    }
    _gender = model->Gender();
    _occupation = model->Occupation();
    for (PortraitPart* part : Parts()) part->ApplyModel(model->GetPartModel(part->PartType()));
}

PortraitPart* Portrait::GetPart(PortraitPartType partType) const {
    for (PortraitPart* part : Parts())
        if (part->PartType() == partType) return part;
    return nullptr;
}

// False for a portrait with no live layers.
bool Portrait::HasNullSprites() const {
    for (PortraitPart* part : Parts())
        if (part->GetSprite().empty()) return true;
    return false;
}

// The config name comes out empty, as the view does not keep it.
std::shared_ptr<PortraitModel> Portrait::ToPortraitModel() const {
    std::vector<PortraitPartModel> parts;
    for (PortraitPart* part : Parts()) parts.push_back(part->ToPortraitPartModel());
    return std::make_shared<PortraitModel>(std::string(), _gender, _occupation, std::move(parts));
}
