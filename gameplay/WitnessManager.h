#pragma once
// How the gameplay manager drives the on-screen witness: a new face that
// looks like nobody on the grid, the price from main-level progression, a
// clue about one closed card of a card level, and the witness's taps.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "gameplay/Witness.h"

class GameMainLevelManager;
class Level;
class PortraitRepo;

class WitnessManager : public eng::Component {
public:
    eng::Ref<Witness> _witness;

    eng::Multicast<> WitnessClickedCallback;

    // Where the price comes from; without it the price view stays hidden.
    void SetMainLevelManager(GameMainLevelManager* manager);
    // The faces; the shipped repository when none is set.
    void SetPortraitRepo(std::shared_ptr<const PortraitRepo> repo) { _portraitRepo = std::move(repo); }
    void SetRandomSeed(uint64_t seed) { _random = eng::Random(seed); }

    void Initialize();
    void ImmediateHideWitness();
    eng::Sequence AnimateShowWitness();
    eng::Sequence AnimateClueOpen();
    bool IsWitnessClueOpen() const;
    bool IsWitnessClueCompleted() const;
    eng::Sequence AnimateHideWitness();
    void SetHighlightWitness(bool value);
    void UpdateWitnessPortrait(Level* level);
    void UpdateWitnessClue(Level* level);
    std::vector<SlotMono*> GetWitnessAnswers() const;

private:
    void OnWitnessClicked() { WitnessClickedCallback.Invoke(); }
    const PortraitRepo* Repo();

    eng::Ref<GameMainLevelManager> _mainLevelManager;
    std::shared_ptr<const PortraitRepo> _portraitRepo;
    eng::Random _random;
    bool _initialized = false;
};
