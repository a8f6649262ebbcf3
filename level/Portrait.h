#pragma once
// The portrait view: layers (PortraitPart), each a plain image or a
// distance-field image of one part type, showing a PortraitModel. Sprites
// are the models' asset paths; the view remembers the gender and occupation
// of the model it shows.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/SdfImage.h"
#include "engine/ui/UiBehaviour.h"
#include "level/PortraitConfig.h"

class PortraitPart : public eng::UiBehaviour {
public:
    PortraitPartType PartType() const { return _partType; }
    void SetPartType(PortraitPartType type) { _partType = type; }
    void SetImage(eng::Image* image) { _image = image; }
    void SetSdfImage(eng::SdfImage* image) { _sdfImage = image; }
    eng::Image* GetImage() const { return _image.Get(); }
    eng::SdfImage* GetSdfImage() const { return _sdfImage.Get(); }

    // A plain image takes the sprite when the model has one (else keeps its
    // own) and the tint; a distance-field image takes the reference (also
    // an empty one) and the tint.
    void ApplyModel(const PortraitPartModel& model);
    // The asset path shown; empty for none.
    std::string GetSprite() const;
    void SetOutlineEnabled(bool enabled);
    PortraitPartModel ToPortraitPartModel() const;

    // The sprite of an asset path as portrait layers draw it.
    static eng::Sprite SpriteOf(const std::string& path);

private:
    PortraitPartType _partType = PortraitPartType::None;
    eng::Ref<eng::Image> _image;
    eng::Ref<eng::SdfImage> _sdfImage;
};

class Portrait : public eng::UiBehaviour {
public:
    ::Gender Gender() const { return _gender; }
    ::Occupation Occupation() const { return _occupation; }
    void SetGender(::Gender gender) { _gender = gender; }
    void SetParts(const std::vector<PortraitPart*>& parts) { _parts.assign(parts.begin(), parts.end()); }
    std::vector<PortraitPart*> Parts() const;

    // Null: "Part model is null!" and nothing changes. Else every layer
    // shows the model's part of its type (the empty part when it has none,
    // which hides the layer).
    void ApplyModel(const std::shared_ptr<PortraitModel>& model);
    PortraitPart* GetPart(PortraitPartType partType) const;
    bool HasNullSprites() const;
    std::shared_ptr<PortraitModel> ToPortraitModel() const;

private:
    std::vector<eng::Ref<PortraitPart>> _parts;
    ::Gender _gender = ::Gender::None;
    ::Occupation _occupation = ::Occupation::None;
};
