/*
 * Turns slot cards into claims about who is a criminal, then proves by contradiction whether the
 * level can be solved without guessing. FromCards must fill the four parallel lists first, since a
 * card's position in them is its identity everywhere else. Check then verifies the claims and
 * opens cards in rounds, asking ForcedCells what follows, which in turn relies on the backtracking
 * search in Consistent.
 */
#include "level/LevelPuzzle.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "level/LevelSlotUtil.h"

bool LevelPuzzle::FromCards(const std::vector<SlotCardData>& cards, LevelPuzzle& out, std::string& error) {
    out = LevelPuzzle();
    std::map<std::pair<int, int>, size_t> at;
    std::vector<LevelSlotUtil::SlotRecord> records;
    int32_t maxRow = 0, maxCol = 0;
    for (const SlotCardData& card : cards) {
        auto record = LevelSlotUtil::ReadSlotRecord(card.DataString(), error);
        if (!record) return false;
        // Maps a grid cell to its card's position, because answers name cells while claims store
        // positions.
        at[{record->index.x, record->index.y}] = records.size();
        maxRow = std::max(maxRow, record->index.x);
        maxCol = std::max(maxCol, record->index.y);
        records.push_back(*record);
    }
    // A second pass is needed: "*" and open ranges resolve against the largest row and column,
    // known only once every card is read.
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& r = records[i];
        out.ids.push_back(r.id);
        out.criminal.push_back(r.isCriminal);
        out.opened.push_back(r.isOpened);
        auto fields = LevelSlotUtil::ParseSlotDataMap(cards[i].DataString());
        std::istringstream note(fields[std::string(LevelSlotUtil::DataKeyNote)]);
        std::string kind;
        int count = -1;
        note >> kind >> count;
        if ((kind != "criminals" && kind != "innocents") || count < 0) {
            error = r.id + ": the note \"" + fields["note"] + "\" is not \"criminals N\" or \"innocents N\"";
            return false;
        }
        if (!r.answer) {
            error = r.id + ": no answer";
            return false;
        }
        auto cells = LevelSlotUtil::GetAnswerCells(*r.answer, maxRow, maxCol, error);
        if (!cells) return false;
        Claim claim;
        // Cells of the grid that hold no card are dropped, so they do not count towards the claim.
        for (GridIndex c : *cells)
            if (auto it = at.find({c.x, c.y}); it != at.end()) claim.cells.push_back(it->second);
        if (claim.cells.empty()) {
            error = r.id + ": the clue is about nobody";
            return false;
        }
        // Both kinds become a criminal count: "innocents 2" over 5 cells is stored as 3 criminals.
        claim.criminals = kind == "criminals" ? count : static_cast<int>(claim.cells.size()) - count;
        out.claims.push_back(claim);
    }
    return true;
}

// Depth-first search that writes trial values into the caller's vector and puts each back to -1
// before returning, so the vector comes back unchanged.
bool LevelPuzzle::Consistent(const std::vector<const Claim*>& known, std::vector<int>& value) const {
    for (const Claim* c : known) {
        int sure = 0, unknown = 0;
        for (size_t i : c->cells) {
            if (value[i] < 0)
                ++unknown;
            else
                sure += value[i];
        }
        // Prunes early: with 1 sure criminal and 1 unknown cell, a claim of 3 can no longer be
        // met, and a claim of 0 is already broken.
        if (sure > c->criminals || sure + unknown < c->criminals) return false;
    }
    // Branch on the first unknown cell some claim is about; the others are free.
    for (const Claim* c : known)
        for (size_t i : c->cells)
            if (value[i] < 0) {
                for (int v : {0, 1}) {
                    value[i] = v;
                    if (Consistent(known, value)) {
                        value[i] = -1;
                        return true;
                    }
                }
                value[i] = -1;
                return false;
            }
    // No claim has an unknown cell left, so the bounds test above has proved each count exact.
    return true;
}

std::vector<size_t> LevelPuzzle::ForcedCells(const std::vector<bool>& known) const {
    const size_t n = criminal.size();
    std::vector<const Claim*> open;
    std::vector<int> value(n, -1);
    for (size_t i = 0; i < n; ++i)
        if (known[i]) {
            open.push_back(&claims[i]);
            value[i] = criminal[i] ? 1 : 0;
        }
    std::vector<size_t> forced;
    for (size_t i = 0; i < n; ++i) {
        if (known[i]) continue;
        // If the opposite of the card's real side contradicts the open claims, its real side is
        // forced.
        value[i] = criminal[i] ? 0 : 1;  // the other side
        if (!Consistent(open, value)) forced.push_back(i);
        value[i] = -1;
    }
    return forced;
}

bool LevelPuzzle::Check(std::string& problem) const {
    const size_t n = criminal.size();
    for (size_t i = 0; i < n; ++i) {
        int count = 0;
        for (size_t c : claims[i].cells) count += criminal[c];
        // Must be settled before the rounds below: contradictory claims would make Consistent fail
        // for any value, and every closed card would look forced.
        if (count != claims[i].criminals) {
            problem = ids[i] + "'s clue is false";
            return false;
        }
    }
    std::vector<bool> known = opened;
    for (size_t i = 0; i < n; ++i)
        if (opened[i] && criminal[i]) {
            problem = ids[i] + " is open at the start but a criminal";
            return false;
        }
    for (;;) {
        if (std::all_of(known.begin(), known.end(), [](bool k) { return k; })) return true;
        std::vector<size_t> forced = ForcedCells(known);
        if (forced.empty()) {
            problem = "stuck with " + std::to_string(std::count(known.begin(), known.end(), true)) + " of " +
                      std::to_string(n) + " cards known";
            return false;
        }
        // The whole batch was derived from the same known set; its claims join in the next round.
        // Each round opens at least one card, so the loop ends.
        for (size_t i : forced) known[i] = true;
    }
}
