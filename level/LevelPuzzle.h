#pragma once
// A level as a deduction puzzle, for the authoring tool and the content
// check: every card's clue is a claim (how many criminals, or innocents,
// among the cells its answer names, from the record's "note": "criminals N"
// or "innocents N"). A level is fair when every claim holds for its answers
// and, from the cards open at the start, some closed card is always forced
// by the open cards' claims alone, until every card is known: no guess is
// ever needed, so exactly one assignment of criminals fits.
#include <cstddef>
#include <string>
#include <vector>

#include "level/SlotCardData.h"

class LevelPuzzle {
public:
    struct Claim {
        std::vector<size_t> cells;  // indexes into the card list
        int criminals = 0;
    };

    std::vector<std::string> ids;
    std::vector<bool> criminal;
    std::vector<bool> opened;
    std::vector<Claim> claims;  // one per card

    // From a template's cards; false, with `error`, for a record the
    // puzzle cannot read (no note, no answer, a clue about nobody).
    static bool FromCards(const std::vector<SlotCardData>& cards, LevelPuzzle& out, std::string& error);

    // Is there an assignment that keeps the claims and the fixed cells
    // (`value`: -1 unknown, 0 innocent, 1 criminal)?
    bool Consistent(const std::vector<const Claim*>& known, std::vector<int>& value) const;
    // The closed cards the open cards' claims force, given `known`.
    std::vector<size_t> ForcedCells(const std::vector<bool>& known) const;
    // Opens forced cards until all are known; false (with where it stuck,
    // or which claim is false) otherwise.
    bool Check(std::string& problem) const;
};
