#pragma once
// Makes town people: the three birth candidates aimed at the open slots (an
// exclusive candidate first, drawn for an occupation whenever one can be
// met, then two standard ones), people for one requirement or at random,
// and the completion that redraws a stored person's looks from its portrait
// configuration.
//
// Every random draw (names, pool shuffles, ids, requirement picks, gender
// rolls, portrait rolls) comes from one random source, in the order the
// operations below list them, so a seed repeats a birth exactly. The source
// is seeded from the device unless one is handed in. Ids are 8 letters and
// digits; the factory never hands out an id it has already given or seen on
// a completed person.
//
// Content faults never index an empty list. When no portrait configuration
// matches what a person needs, the person takes, in this order, a
// configuration without occupation of the wanted gender, one of that gender
// with any occupation, any configuration open to generation, any
// configuration at all; with none, it keeps an empty portrait name, its
// gender and no picture. Each fallback logs an error line naming the need.
// Too few names are the name repository's fallback names.
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "level/PersonNameRepo.h"
#include "level/PortraitRepo.h"
#include "town/BuildingPersonReq.h"
#include "town/TownPersonData.h"

class TownPerson;

class TownPersonFactory : public eng::Component {
public:
    static constexpr int IdLength = 8;
    static constexpr std::string_view IdChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr float DefaultOccupationShowChance = 0.1f;

    TownPersonFactory();

    void SetPortraitRepo(std::shared_ptr<const PortraitRepo> repo) { portraitRepo_ = std::move(repo); }
    const std::shared_ptr<const PortraitRepo>& GetPortraitRepo() const { return portraitRepo_; }
    void SetNameRepo(std::shared_ptr<const PersonNameRepo> repo) { nameRepo_ = std::move(repo); }
    const std::shared_ptr<const PersonNameRepo>& GetNameRepo() const { return nameRepo_; }
    // The one source of every draw; null keeps the current one.
    void SetRandom(std::shared_ptr<eng::Random> random);
    eng::Random& GetRandom() const { return *random_; }
    // The chance that a standard candidate aims at an occupation while
    // requirements without one exist too.
    float OccupationShowChance = DefaultOccupationShowChance;

    // Three candidates: the exclusive one, then two standard ones. Draws:
    // 3 male and 3 female names; pool A (no occupation) and pool B
    // (occupation) shuffled; per standard candidate an id, its requirement,
    // a configuration from its pool (a gender roll for a no-requirement),
    // the portrait roll; then the same for the exclusive candidate. An empty
    // `reqs` counts as one no-requirement.
    virtual std::vector<TownPersonData> CreateChoicesData(const std::vector<BuildingPersonReq>& reqs,
                                                          const std::vector<BuildingPersonReq>& possibleOccReqs);
    // The configuration named by the person's portrait name, else null.
    virtual PortraitRepo::ConfigRef GetPortraitConfig(const TownPersonData& person) const;

    // A completed person of that configuration (null: see above) and name.
    TownPersonData CreateData(std::string id, const PortraitRepo::ConfigRef& config, std::string name);
    // An id, a random configuration meeting the requirement (a None
    // occupation: one without), a name of its gender.
    TownPersonData CreateData(const BuildingPersonReq& req);
    // An id, a rolled gender, a configuration of it without occupation, a name.
    TownPersonData CreateRandomData();
    // The person card template (TownViewTemplates::TownPersonPrefab unless set).
    eng::Prefab _personPrefab;
    // A new card showing the person, under `parent` (a root when null).
    TownPerson* CreatePerson(const TownPersonData& person, eng::GameObject* parent = nullptr);
    // A card for a random person for a no-requirement, else for CreateData(req).
    TownPerson* CreatePerson(const BuildingPersonReq& req, eng::GameObject* parent = nullptr);
    TownPerson* CreateRandomPerson(eng::GameObject* parent = nullptr);

    // Looks, gender and occupation from the portrait configuration; a person
    // whose configuration is gone takes a random one without occupation of a
    // rolled gender (keeping id and name). Empty people stay as they are.
    void CompleteData(TownPersonData& person);

    std::string NewId();
    BuildingPersonReq GetStandardPersonReq(const std::vector<BuildingPersonReq>& n,
                                           const std::vector<BuildingPersonReq>& o);
    BuildingPersonReq GetExclusivePersonReq(const std::vector<BuildingPersonReq>& n,
                                            const std::vector<BuildingPersonReq>& o,
                                            const std::vector<BuildingPersonReq>& p);
    // The first configuration of the pool of the requirement's occupation and
    // target gender (moved to `used`), else the first such of `used`, else null.
    PortraitRepo::ConfigRef GetConfigFromPool(const BuildingPersonReq& req, std::vector<PortraitRepo::ConfigRef>& pool,
                                              std::vector<PortraitRepo::ConfigRef>& used);
    // The first male name for a Male configuration, else the first female
    // name; taken out of its list. An empty list gets a fallback name.
    std::string GetNameFromPool(const PortraitRepo::ConfigRef& config, std::vector<std::string>& maleNames,
                                std::vector<std::string>& femaleNames);

private:
    Gender RollGender();
    std::vector<std::string> DrawNames(Gender gender, int count);
    // The first filtered configuration, or the fallback chain.
    PortraitRepo::ConfigRef FilteredOrFallback(std::optional<Gender> gender, Occupation occupation,
                                               const std::string& need);
    PortraitRepo::ConfigRef Fallback(std::optional<Gender> gender, const std::string& need);
    TownPersonData MakeCandidate(std::string id, const BuildingPersonReq& req, std::vector<PortraitRepo::ConfigRef>& poolA,
                                 std::vector<PortraitRepo::ConfigRef>& usedA,
                                 std::vector<PortraitRepo::ConfigRef>& poolB,
                                 std::vector<PortraitRepo::ConfigRef>& usedB, std::vector<std::string>& maleNames,
                                 std::vector<std::string>& femaleNames);

    std::shared_ptr<const PortraitRepo> portraitRepo_;
    std::shared_ptr<const PersonNameRepo> nameRepo_;
    std::shared_ptr<eng::Random> random_;
    std::unordered_set<std::string> knownIds_;
};
