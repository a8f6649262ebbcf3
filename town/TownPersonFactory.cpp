/*
 * Makes town people, as data records and as cards. A new person gets an unused id, a portrait
 * configuration that fits the request or the nearest one found, and a name for that
 * configuration's gender; CompleteData then draws the looks and sets gender and occupation from
 * the configuration. Stored people go through the same CompleteData after loading.
 * CreateChoicesData builds the three birth candidates from shared pools, so that portraits and
 * names are used up before they repeat. The draws share one generator, so with a fixed seed their
 * order decides the result.
 */
#include "town/TownPersonFactory.h"

#include <chrono>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/SeededDraws.h"
#include "town/TownPerson.h"
#include "town/TownViewTemplates.h"

namespace {

using ConfigRef = PortraitRepo::ConfigRef;

// The standard lets random_device be deterministic, in which case the clock still varies the seed.
// The multiplication is unsigned and wraps by design of the type.
uint64_t DeviceSeed() {
    std::random_device device;
    const uint64_t high = static_cast<uint64_t>(device()) << 32 | device();
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return high ^ (now * 0x9e3779b97f4a7c15ULL);
}

template <class T>
const T& PickOne(const std::vector<T>& list, eng::Random& random) {
    // The list must not be empty; the callers check that first. The reference returned points into
    // the list.
    return list[static_cast<size_t>(SeededDraws::Index(random, static_cast<int>(list.size())))];
}

bool Fits(const PortraitConfig& c, Occupation occupation, Gender gender) {
    // Occupation must match exactly, so None means a portrait without an occupation. This is
    // stricter than TownPersonData::IsReqValid, where a requirement of None accepts any
    // occupation.
    return c.Occupation() == occupation && (gender == Gender::None || c.Gender() == gender);
}

std::string Need(std::optional<Gender> gender, Occupation occupation) {
    return "gender " + (gender ? GenderExtension::ToName(*gender) : std::string("any")) + ", occupation " +
           OccupationExtension::ToName(occupation);
}

} // namespace

TownPersonFactory::TownPersonFactory() : random_(std::make_shared<eng::Random>(DeviceSeed())) {}

void TownPersonFactory::SetRandom(std::shared_ptr<eng::Random> random) {
    // A null generator is ignored, which keeps random_ usable without checks elsewhere.
    if (random) random_ = std::move(random);
}

std::string TownPersonFactory::NewId() {
    std::string id;
    do {
        id.clear();
        for (int i = 0; i < IdLength; ++i) id += IdChars[static_cast<size_t>(random_->Range(0, static_cast<int>(IdChars.size())))];
    } while (knownIds_.contains(id));
    knownIds_.insert(id);
    return id;
}

Gender TownPersonFactory::RollGender() { return SeededDraws::Roll(*random_, 0.5f) ? Gender::Male : Gender::Female; }

std::vector<std::string> TownPersonFactory::DrawNames(Gender gender, int count) {
    if (!nameRepo_) {
        eng::Log::Error("[TownPersonFactory] no name repository");
        return PersonNameRepo::GetPersonNames({}, count, {}, *random_);
    }
    // Any gender but Male, None included, draws from the female names.
    return gender == Gender::Male ? nameRepo_->GetMaleNames(count, {}, *random_)
                                  : nameRepo_->GetFemaleNames(count, {}, *random_);
}

ConfigRef TownPersonFactory::Fallback(std::optional<Gender> gender, const std::string& need) {
    eng::Log::Error("[TownPersonFactory] no portrait configuration for " + need + ", taking the nearest one");
    if (!portraitRepo_) return nullptr;
    eng::Random& random = *random_;
    // The wish is loosened step by step: the gender without an occupation, the gender with any
    // occupation, anybody, then the first configuration in the list. A request for a man with some
    // occupation may thus yield a man without one, so callers must read gender and occupation from
    // the result and not from the request.
    if (gender) {
        if (ConfigRef c = portraitRepo_->GetRandomPortraitConfig(*gender, Occupation::None, random)) return c;
        if (ConfigRef c = portraitRepo_->GetRandomPortraitConfig(*gender, std::nullopt, random)) return c;
    }
    if (ConfigRef c = portraitRepo_->GetRandomPortraitConfig(std::nullopt, std::nullopt, random)) return c;
    if (!portraitRepo_->PortraitConfigs().empty()) return portraitRepo_->PortraitConfigs().front();
    eng::Log::Error("[TownPersonFactory] the portrait repository is empty: a person without a portrait");
    return nullptr;
}

ConfigRef TownPersonFactory::FilteredOrFallback(std::optional<Gender> gender, Occupation occupation,
                                                const std::string& need) {
    if (portraitRepo_)
        if (ConfigRef c = portraitRepo_->GetRandomPortraitConfig(gender, occupation, *random_)) return c;
    return Fallback(gender, need);
}

ConfigRef TownPersonFactory::GetPortraitConfig(const TownPersonData& person) const {
    return portraitRepo_ ? portraitRepo_->GetPortraitConfig(person.PortraitName()) : nullptr;
}

void TownPersonFactory::CompleteData(TownPersonData& person) {
    // An empty person marks a free slot and must stay empty; giving it a portrait name would turn
    // it into an occupant.
    if (person.IsEmpty()) return;
    knownIds_.insert(person.ID());
    ConfigRef config = GetPortraitConfig(person);
    Gender rolled = Gender::None;
    if (!config) {
        rolled = RollGender();
        // Gender is not saved, so for a portrait that no longer exists it has to be rolled again.
        // The replacement's name is written into the person, so once saved, the next load finds it
        // directly.
        config = FilteredOrFallback(rolled, Occupation::None,
                                    "the stored person " + person.ID() + " (\"" + person.PortraitName() + "\" is gone)");
        person.SetPortraitName(config ? config->ConfigName() : std::string());
    }
    if (!config) {
        // With no configuration at all the rolled gender stands, and it is rolled afresh at each
        // completion.
        person.SetGender(rolled);
        person.SetOccupation(Occupation::None);
        return;
    }
    // The model is drawn at random each time, so the colour and picture may differ between loads
    // while gender and occupation follow the configuration.
    std::shared_ptr<PortraitModel> model = config->GetRandomPortraitModel(*random_);
    person.SetBackgroundColor(model->GetPartModel(PortraitPartType::Background).TintColor());
    person.SetPortraitSprite(model->GetPartModel(PortraitPartType::FullBody).Sprite());
    person.SetGender(config->Gender());
    person.SetOccupation(config->Occupation());
}

TownPersonData TownPersonFactory::CreateData(std::string id, const ConfigRef& config, std::string name) {
    TownPersonData person(std::move(id), config ? config->ConfigName() : std::string(), std::move(name));
    if (config) {
        // The configuration travels by name: CompleteData looks it up again through the person's
        // portrait name.
        CompleteData(person);
    } else {
        // Nothing to draw looks from (already logged): a person of a rolled gender, without a picture.
        knownIds_.insert(person.ID());
        person.SetGender(RollGender());
    }
    return person;
}

TownPersonData TownPersonFactory::CreateData(const BuildingPersonReq& req) {
    std::string id = NewId();
    const std::optional<Gender> gender =
        req.Gender() != Gender::None ? std::optional<Gender>(req.Gender()) : std::nullopt;
    ConfigRef config = FilteredOrFallback(gender, req.Occupation(), Need(gender, req.Occupation()));
    // The configuration's gender decides the name, since a fallback may have a different gender
    // from the one asked for.
    std::vector<std::string> names = DrawNames(config ? config->Gender() : req.Gender(), 1);
    return CreateData(std::move(id), config, names.empty() ? std::string() : names.front());
}

TownPersonData TownPersonFactory::CreateRandomData() {
    std::string id = NewId();
    // The gender is rolled first and a portrait without an occupation is sought for it, so a
    // random person gets an occupation only through the fallback.
    const Gender gender = RollGender();
    ConfigRef config = FilteredOrFallback(gender, Occupation::None, Need(gender, Occupation::None));
    std::vector<std::string> names = DrawNames(config ? config->Gender() : gender, 1);
    return CreateData(std::move(id), config, names.empty() ? std::string() : names.front());
}

BuildingPersonReq TownPersonFactory::GetStandardPersonReq(const std::vector<BuildingPersonReq>& n,
                                                          const std::vector<BuildingPersonReq>& o) {
    if (n.empty() && !o.empty()) return PickOne(o, *random_);
    // With both kinds at hand, OccupationShowChance is the chance of taking one with an
    // occupation.
    if (!n.empty() && !o.empty())
        return SeededDraws::Roll(*random_, OccupationShowChance) ? PickOne(o, *random_) : PickOne(n, *random_);
    if (!n.empty()) return PickOne(n, *random_);
    return BuildingPersonReq::CreateNoReq();
}

BuildingPersonReq TownPersonFactory::GetExclusivePersonReq(const std::vector<BuildingPersonReq>& n,
                                                           const std::vector<BuildingPersonReq>& o,
                                                           const std::vector<BuildingPersonReq>& p) {
    // Requirements with an occupation come first. Failing those, a gender from n is joined with an
    // occupation and label from p, and p is used alone only when n is empty.
    if (!o.empty()) return PickOne(o, *random_);
    if (!n.empty() && p.empty()) return PickOne(n, *random_);
    if (!n.empty()) {
        const std::vector<ConfigRef> configs =
            portraitRepo_ ? portraitRepo_->GetOccupationConfigs(true) : std::vector<ConfigRef>{};
        // A pair is accepted only if some portrait fits both halves. If n asks for a man and p's
        // sole occupation has only female portraits, all 20 tries fail and the plain requirement
        // from n is offered. The limit keeps the loop finite when no pair can fit.
        for (int attempt = 0; attempt < 20; ++attempt) {
            const BuildingPersonReq& nn = PickOne(n, *random_);
            const BuildingPersonReq& pp = PickOne(p, *random_);
            const bool any = std::any_of(configs.begin(), configs.end(), [&](const ConfigRef& c) {
                return (nn.Gender() == Gender::None || c->Gender() == nn.Gender()) &&
                       (pp.Occupation() == Occupation::None || c->Occupation() == pp.Occupation());
            });
            if (any) return BuildingPersonReq(pp.LabelL10N(), nn.Gender(), pp.Occupation());
        }
        return PickOne(n, *random_);
    }
    if (!p.empty()) return PickOne(p, *random_);
    return BuildingPersonReq::CreateNoReq();
}

ConfigRef TownPersonFactory::GetConfigFromPool(const BuildingPersonReq& req, std::vector<ConfigRef>& pool,
                                               std::vector<ConfigRef>& used) {
    Gender target = req.Gender();
    // Without a requirement a gender is rolled, so the pool's make-up does not tilt the choice. A
    // requirement with an occupation but no gender keeps None and takes either.
    if (req.IsNoReq()) target = RollGender();
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        if (Fits(**it, req.Occupation(), target)) {
            // Copied before the erase, which destroys the element the iterator points to.
            ConfigRef c = *it;
            pool.erase(it);
            used.push_back(c);
            return c;
        }
    }
    // Portraits repeat only when the pool has no fit left. With one fitting portrait and two such
    // candidates, the first moves it to used and the second gets it again from there.
    for (const ConfigRef& c : used)
        if (Fits(*c, req.Occupation(), target)) return c;
    return nullptr;
}

std::string TownPersonFactory::GetNameFromPool(const ConfigRef& config, std::vector<std::string>& maleNames,
                                               std::vector<std::string>& femaleNames) {
    const Gender gender = config && config->Gender() == Gender::Male ? Gender::Male : Gender::Female;
    std::vector<std::string>& list = gender == Gender::Male ? maleNames : femaleNames;
    // front() needs an element, so an exhausted list is first refilled with one name.
    if (list.empty()) list = PersonNameRepo::GetPersonNames({}, 1, {}, *random_);
    std::string name = std::move(list.front());
    list.erase(list.begin());
    return name;
}

TownPersonData TownPersonFactory::MakeCandidate(std::string id, const BuildingPersonReq& req,
                                                std::vector<ConfigRef>& poolA, std::vector<ConfigRef>& usedA,
                                                std::vector<ConfigRef>& poolB, std::vector<ConfigRef>& usedB,
                                                std::vector<std::string>& maleNames,
                                                std::vector<std::string>& femaleNames) {
    const bool occupation = req.Occupation() != Occupation::None;
    // The two pools are kept apart by occupation: poolB serves requirements that name one, poolA
    // the rest.
    ConfigRef config = occupation ? GetConfigFromPool(req, poolB, usedB) : GetConfigFromPool(req, poolA, usedA);
    if (!config) {
        const std::optional<Gender> gender =
            req.Gender() != Gender::None ? std::optional<Gender>(req.Gender()) : std::nullopt;
        config = Fallback(gender, "the requirement " + req.ToString());
    }
    std::string name = GetNameFromPool(config, maleNames, femaleNames);
    TownPersonData person = CreateData(std::move(id), config, std::move(name));
    // Set after CreateData, which leaves the label empty. BirthLabel shows it only if the person
    // really has an occupation, so a fallback without one shows no label.
    person.SetReqLabel(req.LabelL10N());
    return person;
}

std::vector<TownPersonData> TownPersonFactory::CreateChoicesData(const std::vector<BuildingPersonReq>& reqs,
                                                                 const std::vector<BuildingPersonReq>& possibleOccReqs) {
    std::vector<BuildingPersonReq> n, o;
    for (const BuildingPersonReq& r : reqs) (r.Occupation() == Occupation::None ? n : o).push_back(r);
    // Keeps the standard picks supplied when no requirements were given: they then ask for nobody
    // in particular.
    if (n.empty() && o.empty()) n.push_back(BuildingPersonReq::CreateNoReq());

    // Three names of each gender cover the case where all three candidates share one.
    std::vector<std::string> maleNames = DrawNames(Gender::Male, 3);
    std::vector<std::string> femaleNames = DrawNames(Gender::Female, 3);
    const std::vector<ConfigRef> none;
    std::vector<ConfigRef> poolA =
        SeededDraws::Shuffle(portraitRepo_ ? portraitRepo_->GetOccupationConfigs(false) : none, *random_);
    std::vector<ConfigRef> poolB =
        SeededDraws::Shuffle(portraitRepo_ ? portraitRepo_->GetOccupationConfigs(true) : none, *random_);
    std::vector<ConfigRef> usedA, usedB;

    std::vector<TownPersonData> out;
    for (int i = 0; i < 2; ++i) {
        std::string id = NewId();
        BuildingPersonReq req = GetStandardPersonReq(n, o);
        out.push_back(MakeCandidate(std::move(id), req, poolA, usedA, poolB, usedB, maleNames, femaleNames));
    }
    std::string id = NewId();
    BuildingPersonReq req = GetExclusivePersonReq(n, o, possibleOccReqs);
    // Made last but placed first: the result is the exclusive candidate followed by the two
    // standard ones. It draws from what they left in the pools, so making it earlier would change
    // who gets which portrait and name.
    out.insert(out.begin(), MakeCandidate(std::move(id), req, poolA, usedA, poolB, usedB, maleNames, femaleNames));
    return out;
}

TownPerson* TownPersonFactory::CreatePerson(const TownPersonData& person, eng::GameObject* parent) {
    const eng::Prefab& prefab = _personPrefab.build ? _personPrefab : TownViewTemplates::TownPersonPrefab();
    eng::GameObject* go = eng::Instantiate(prefab, parent);
    TownPerson* card = go ? go->GetComponent<TownPerson>() : nullptr;
    if (!card) {
        eng::Log::Error("[TownPersonFactory] the person card template has no TownPerson");
        // The instance already hangs under the parent, so it is destroyed here rather than left
        // behind; callers get null.
        if (go) eng::Destroy(go);
        return nullptr;
    }
    card->SetFromData(person);
    return card;
}

TownPerson* TownPersonFactory::CreatePerson(const BuildingPersonReq& req, eng::GameObject* parent) {
    // No requirement means a rolled gender and no occupation, not merely an unfiltered request.
    return CreatePerson(req.IsNoReq() ? CreateRandomData() : CreateData(req), parent);
}

TownPerson* TownPersonFactory::CreateRandomPerson(eng::GameObject* parent) { return CreatePerson(CreateRandomData(), parent); }
