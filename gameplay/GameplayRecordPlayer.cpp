/*
 * Cuts the text into slot ids and queues their openings on one sequence, killing any earlier
 * replay first.
 */
#include "gameplay/GameplayRecordPlayer.h"

#include "gameplay/GameplayManager.h"
#include "level/Level.h"

eng::Sequence GameplayRecordPlayer::AnimatePlay() {
    _playTween.Kill();
    eng::Sequence s = eng::Sequence::Create(this);
    GameplayManager* gm = _gameplayManager.Get();
    Level* level = gm ? gm->CurrentLevel() : nullptr;
    if (level) {
        std::string id;
        auto flush = [&] {
            if (id.empty()) return;
            SlotMono* slot = level->GetSlot(id);
            if (slot && !slot->IsOpened()) {
                s.Append(gm->AnimateOpenSlot(slot, true));
                s.AppendInterval(_perSlotInterval);
            }
            id.clear();
        };
        for (char c : _textAsset) {
            if (c == '\n' || c == '\r') flush();
            else id += c;
        }
        // Text need not end in a line break. With "a\r\nb", \r flushes a, \n finds an empty id,
        // and this call flushes b.
        flush();
    }
    _playTween = s;
    return s;
}
