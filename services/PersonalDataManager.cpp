/*
 * Keeps one live record per type, stores each in the preferences and holds a single cloud copy of
 * the whole set in step with them. Get creates and loads a record on first use; the cloud check
 * then compares versions and takes the newer cloud records. Uploads are held back until that check
 * has succeeded, so that a newer cloud copy is not overwritten unseen. Cloud writes pass through a
 * queue with one in flight and at most one waiting. A deletion leaves a mark on disk, and while it
 * stands a check clears the cloud instead of reading it.
 */
#include "services/PersonalDataManager.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/CloudStorage.h"
#include "services/DataManager.h"

namespace Vessant::PersonalDataManagement {
namespace {

std::unique_ptr<PersonalDataManager>& Slot() {
    static std::unique_ptr<PersonalDataManager> instance;
    return instance;
}

std::string Tagged(const std::string& line) { return std::string(PersonalDataManager::Tag) + " " + line; }

} // namespace

PersonalDataManager& PersonalDataManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<PersonalDataManager>();
    return *slot;
}

void PersonalDataManager::Reset() {
    // The records go with the instance, so references from Instance or Get must not be used after
    // this.
    Slot().reset();
    enableCloudData_ = true;
    IsPlayingRV = false;
}

// ---- records ----

PersonalDataManager::Entry* PersonalDataManager::FindEntry(std::type_index type) {
    // The pointer holds only until a new type is added, which can move the entries. The records
    // themselves stay at their address, since each entry owns its record through a pointer.
    for (auto& e : entries_)
        if (e.type == type) return &e;
    return nullptr;
}

const PersonalDataManager::Entry* PersonalDataManager::FindEntry(std::type_index type) const {
    for (const auto& e : entries_)
        if (e.type == type) return &e;
    return nullptr;
}

// Matches by address: a record object the manager does not hold has no entry, even when its type
// has one.
PersonalDataManager::Entry* PersonalDataManager::EntryOf(const BasePersonalData& record) {
    for (auto& e : entries_)
        if (e.record.get() == &record) return &e;
    return nullptr;
}

BasePersonalData* PersonalDataManager::Find(std::type_index type) {
    Entry* e = FindEntry(type);
    return e ? e->record.get() : nullptr;
}

BasePersonalData& PersonalDataManager::Get(std::type_index type, const std::function<std::unique_ptr<BasePersonalData>()>& make) {
    if (Entry* e = FindEntry(type)) return *e->record;
    // Added before loading, so that an OnLoaded which asks for this same type gets this record
    // instead of starting a second load.
    entries_.push_back(Entry{type, make(), false});
    Entry& entry = entries_.back();
    BasePersonalData& record = *entry.record;
    const std::string name = record.FileName();
    const std::string text = eng::Prefs::GetString(name, "");
    eng::Log::Info(Tagged("Load " + name + " : " + text));
    if (!text.empty()) {
        if (record.Deserialize(text)) {
            // Set only for a text that was read whole. Otherwise ShouldTake lets a cloud copy
            // replace the record whatever its version.
            entry.stored = true;
        } else {
            // What could be read stays; the text itself must outlive the next save.
            eng::Prefs::SetString(name + UnreadableSuffix, text);
            eng::Log::Warning(Tagged(name + " could not be read whole: unreadable parts keep their defaults, the "
                                            "stored text is kept under " + name + UnreadableSuffix));
        }
    }
    record.OnLoaded();
    // OnLoaded may ask for other records, which moves the entries: look ours up again.
    if (Entry* e = FindEntry(type); e && cloud_ == CloudCheck::Succeeded) MergeLateEntry(*e);
    return record;
}

void PersonalDataManager::LoadAllRegistered() {
    for (const PersonalDataTypes::Info* info : PersonalDataTypes::All()) Get(info->type, info->make);
}

// Reads the stored text again into the given record, without OnLoaded or a backup copy. True means
// that a text was there, not that all of it could be read.
bool PersonalDataManager::LoadPersonalData(BasePersonalData& record) {
    const std::string name = record.FileName();
    const std::string text = eng::Prefs::GetString(name, "");
    eng::Log::Info(Tagged("Load " + name + " : " + text));
    if (text.empty()) return false;
    if (!record.Deserialize(text))
        eng::Log::Warning(Tagged(name + " could not be read whole: unreadable parts keep their defaults"));
    return true;
}

bool PersonalDataManager::SavePersonalData(BasePersonalData& record) {
    // Moved on before the text is made, so the stored text carries the version that later cloud
    // checks compare.
    record.Version = BasePersonalData::NextVersion(record.Version);
    const std::string name = record.FileName();
    const std::string text = record.Serialize();
    eng::Prefs::SetString(name, text);
    const bool saved = eng::Prefs::Save();
    // The text just written is whole, so from here on versions decide against the cloud again.
    if (Entry* e = EntryOf(record)) e->stored = true;
    if (DataManager* scheduler = DataManager::Instance(); scheduler && scheduler->CanSaveToCloud())
        scheduler->SaveToCloudDelay();
    if (Brelith::BR::Env() != Brelith::BR::RuntimeEnv::Release) eng::Log::Info(Tagged("Save " + name + " : " + text));
    // Tells only about the disk; the upload is merely scheduled.
    return saved;
}

// Unlike SavePersonalData this leaves the version alone: a record taken at version 9 is stored as
// 9, and the next check finds both sides equal. One Save covers all the entries.
void PersonalDataManager::Persist(const std::vector<Entry*>& entries) {
    if (entries.empty()) return;
    for (Entry* e : entries) {
        eng::Prefs::SetString(e->record->FileName(), e->record->Serialize());
        e->stored = true;
    }
    if (!eng::Prefs::Save()) eng::Log::Warning(Tagged("The records taken from the cloud did not reach the disk"));
}

void PersonalDataManager::DeleteAllPersonalData() {
    // Must come before the mark of the owed clear is set below, since it would wipe that too.
    eng::Prefs::DeleteAll();
    for (auto& e : entries_) {
        // Defaults are assigned into the existing object, so references held elsewhere stay valid
        // and see the reset values.
        if (const PersonalDataTypes::Info* info = PersonalDataTypes::Find(e.type)) info->assign(*e.record, *info->make());
        e.stored = false;
    }
    // Otherwise the next upload would put these entries back into the cloud.
    unknownCloud_.clear();
    // In the deletion's own transaction: a run that ends before the service
    // confirmed the clear leaves the mark, and the next start clears first.
    eng::Prefs::SetInt(CloudClearOwedKey, 1);
    if (!eng::Prefs::Save()) eng::Log::Warning(Tagged("The deletion did not reach the disk"));
    ClearCloudData({});
}

bool PersonalDataManager::IsCloudClearOwed() { return eng::Prefs::GetInt(CloudClearOwedKey, 0) != 0; }

void PersonalDataManager::ForgetOwedClear() {
    // Spares a disk write after clears that left no mark behind.
    if (!eng::Prefs::HasKey(CloudClearOwedKey)) return;
    eng::Prefs::DeleteKey(CloudClearOwedKey);
    if (!eng::Prefs::Save()) eng::Log::Warning(Tagged("The cloud copy is cleared, but the mark of the clear stays on disk"));
}

// ---- the cloud check ----

void PersonalDataManager::CheckCloudData(eng::Delegate<void()> onCompleted) {
    // The callback runs here too, so a start that waits for the check goes on without the cloud.
    if (!enableCloudData_) {
        eng::Log::Error("未开启云存档");
        onCompleted.Run();
        return;
    }
    // Callers that arrive during a check join the list, and one answer serves them all in
    // FinishCheck.
    waiting_.push_back(std::move(onCompleted));
    if (cloud_ == CloudCheck::Checking) return;
    cloud_ = CloudCheck::Checking;
    abandoned_ = false;
    if (IsCloudClearOwed()) {
        eng::Log::Info(Tagged("The cloud copy still holds progress deleted on this device: it is cleared first, and "
                              "nothing is taken from it"));
        // Goes through the same queue as uploads. The last flag makes a successful write drop the
        // mark, which happens before OnOwedClearDone runs.
        QueueCloudWrite(
            {"", {this, [this] { OnOwedClearDone(true); }}, {this, [this] { OnOwedClearDone(false); }}, true});
        return;
    }
    using CloudMap = std::map<std::string, std::string>;
    // The answer is turned into a plain list in the map's key order, which decides between two
    // entries for one type.
    Brelith::CloudStorage::Load<CloudMap>(CloudDataKey, eng::Delegate<void(const CloudMap&)>(this, [this](const CloudMap& m) {
                                              std::vector<CloudRecord> records;
                                              for (const auto& [k, v] : m) records.push_back({k, v});
                                              OnCloudLoaded(records);
                                          }),
                                          eng::Delegate<void()>::Method(this, &PersonalDataManager::OnCloudFailed));
}

void PersonalDataManager::AbandonCloudCheck() {
    // The load is not cancelled and the waiting callbacks still run; only the use of its result
    // changes, in OnCloudLoaded.
    if (cloud_ == CloudCheck::Checking) abandoned_ = true;
}

void PersonalDataManager::OnCloudFailed() {
    eng::Log::Warning(Tagged("The cloud copy could not be checked: nothing is uploaded in this run"));
    FinishCheck(CloudCheck::Failed);
}

void PersonalDataManager::OnOwedClearDone(bool cleared) {
    // The cloud now holds what was just written, nothing: there is nothing to
    // take, and the records of this device may go up again.
    if (cleared) {
        FinishCheck(CloudCheck::Succeeded);
        return;
    }
    eng::Log::Warning(Tagged("The cloud copy could not be cleared: nothing is taken from it or uploaded in this run, "
                             "and the next start clears it again"));
    FinishCheck(CloudCheck::Failed);
}

void PersonalDataManager::FinishCheck(CloudCheck result) {
    // Set before the callbacks run, so they already see the outcome and may upload.
    cloud_ = result;
    abandoned_ = false;
    // Moved out first: a callback that starts a new check then adds to an empty list, not to the
    // one being walked.
    auto callbacks = std::move(waiting_);
    waiting_.clear();
    for (auto& cb : callbacks) cb.Run();
}

bool PersonalDataManager::ShouldTake(const Entry& local, const BasePersonalData& cloud) {
    // No whole text on this device, so the cloud copy wins whatever its version.
    if (!local.stored) return true;
    // A negative version wrapped in an older build or was never one: it cannot
    // tell which copy is newer, so the device keeps its own.
    if (local.record->Version < 0 || cloud.Version < 0) return false;
    // Equal versions keep the device's copy: 4 against 5 takes the cloud, 5 against 5 does not.
    return local.record->Version < cloud.Version;
}

bool PersonalDataManager::TakeIfNewer(Entry& local, const BasePersonalData& cloud) {
    if (!ShouldTake(local, cloud)) return false;
    const PersonalDataTypes::Info* info = PersonalDataTypes::Find(local.type);
    if (!info) return false;
    const std::string& name = info->shortName;
    if (local.stored)
        eng::Log::Info(name + " use cloud Data, " + std::to_string(local.record->Version) + " < " +
                       std::to_string(cloud.Version));
    else
        eng::Log::Info(name + " use cloud Data, none whole on this device");
    // Copied into the live object, so references handed out by Get stay valid.
    info->assign(*local.record, cloud);
    // Run again because the values are new; PersonalData, for one, has to match its login days
    // with the porting layer once more.
    local.record->OnLoaded();
    return true;
}

void PersonalDataManager::OnCloudLoaded(const std::vector<CloudRecord>& records) {
    // An empty cloud counts as checked: there is nothing to lose, so uploads may start.
    if (records.empty()) {
        eng::Log::Error("存档为null");
        FinishCheck(CloudCheck::Succeeded);
        return;
    }
    eng::Json shown = eng::Json::object();
    for (const auto& r : records) shown[r.key] = r.text;
    eng::Log::Error("从云端拉取存档，data=" + eng::ToJsonText(shown));

    // Read every entry first; nothing local changes until all are judged.
    struct Candidate {
        std::type_index type;
        std::unique_ptr<BasePersonalData> record;
    };
    std::vector<Candidate> candidates;
    std::vector<CloudRecord> unknown;
    for (const auto& r : records) {
        const std::string shortName = PersonalDataTypes::ShortNameOfKey(r.key);
        const PersonalDataTypes::Info* info = PersonalDataTypes::FindByShortName(shortName);
        if (!info) {
            // Kept as it came, so that BuildCloudSaveText can write it back and MergeLateEntry can
            // use it if its type turns up later.
            unknown.push_back(r);
            continue;
        }
        bool duplicate = false;
        for (const auto& c : candidates) duplicate = duplicate || c.type == info->type;
        // The first copy of a type that was read whole wins. One that failed to read is not a
        // candidate, so a later entry still gets its chance.
        if (duplicate || r.text.empty()) continue;
        auto record = info->make();
        // Stricter than for the local text: a cloud copy with any unusable part is refused as a
        // whole.
        if (!record->Deserialize(r.text)) {
            eng::Log::Warning(Tagged("The cloud copy of " + shortName + " could not be read whole; skipped"));
            continue;
        }
        candidates.push_back({info->type, std::move(record)});
    }
    unknownCloud_ = std::move(unknown);

    // Gives each registered type an entry, which the unchecked FindEntry results below rely on.
    // The state is still Checking, so Get merges nothing by itself here.
    LoadAllRegistered();

    // The game already runs on its local records, so none is swapped under it. One newer cloud
    // record is enough to end the check as failed, which blocks the uploads that would overwrite
    // it.
    if (abandoned_) {
        for (const auto& c : candidates) {
            if (ShouldTake(*FindEntry(c.type), *c.record)) {
                eng::Log::Warning(Tagged("The cloud copy arrived after the game went on and holds newer records; "
                                         "they wait for the next start, and nothing is uploaded in this run"));
                FinishCheck(CloudCheck::Failed);
                return;
            }
        }
        FinishCheck(CloudCheck::Succeeded);
        return;
    }

    // Types are collected rather than entry pointers, because TakeIfNewer runs OnLoaded, which may
    // add records and move the entries.
    std::vector<std::type_index> taken;
    for (const auto& c : candidates)
        if (TakeIfNewer(*FindEntry(c.type), *c.record)) taken.push_back(c.type);
    std::vector<Entry*> written;
    for (auto type : taken) written.push_back(FindEntry(type));
    Persist(written);
    // Has to be set before the upload below, which SaveToCloud would otherwise hold back.
    cloud_ = CloudCheck::Succeeded;
    if (!taken.empty()) SaveToCloud(true);
    FinishCheck(CloudCheck::Succeeded);
}

// Serves a type whose cloud entry was put aside as unknown during the check and whose record is
// first asked for afterwards.
void PersonalDataManager::MergeLateEntry(Entry& entry) {
    const PersonalDataTypes::Info* info = PersonalDataTypes::Find(entry.type);
    if (!info) return;
    for (auto it = unknownCloud_.begin(); it != unknownCloud_.end(); ++it) {
        if (PersonalDataTypes::ShortNameOfKey(it->key) != info->shortName) continue;
        // Copied because the erase ends the iterator. The entry leaves the list whatever follows:
        // from now on the live record supplies this type's text.
        CloudRecord kept = *it;
        unknownCloud_.erase(it);
        if (kept.text.empty()) return;
        auto cloud = info->make();
        if (!cloud->Deserialize(kept.text)) {
            eng::Log::Warning(Tagged("The cloud copy of " + info->shortName + " could not be read whole; skipped"));
            return;
        }
        if (TakeIfNewer(entry, *cloud)) Persist({&entry});
        return;
    }
}

// ---- uploads ----

std::string PersonalDataManager::BuildCloudSaveText() {
    // Each upload replaces the whole cloud set, so a record not yet asked for in this run would be
    // missing from it without this.
    LoadAllRegistered();
    eng::Json set = eng::Json::object();
    for (const auto& e : entries_)
        if (const PersonalDataTypes::Info* info = PersonalDataTypes::Find(e.type))
            set[info->cloudKey] = e.record->Serialize();
    // A live record goes before an entry put aside under the same key.
    for (const auto& r : unknownCloud_)
        if (!set.contains(r.key)) set[r.key] = r.text;
    return eng::ToJsonText(set);
}

void PersonalDataManager::SaveToCloud(bool force) {
    if (!enableCloudData_ || !Brelith::BR::IsInitialized()) return;
    // Force passes this test only; the cloud must still be switched on, the layer initialized and
    // the check succeeded.
    if (!force && IsPlayingRV) return;
    if (cloud_ != CloudCheck::Succeeded) {
        // The exchange sets the flag as it reads it, so the line is logged once however many
        // uploads are held back.
        if (!std::exchange(heldBackLogged_, true))
            eng::Log::Info(Tagged("Upload held back: the cloud copy has not been checked in this run"));
        return;
    }
    // The text is made now, so a write that has to wait carries the records as they were at this
    // call.
    QueueCloudWrite({BuildCloudSaveText(), {}});
}

void PersonalDataManager::ClearCloudData(eng::Delegate<void()> callback) {
    if (!enableCloudData_) return;
    QueueCloudWrite({"", std::move(callback), {}, true});
    // Comes after the clear is queued and turns away later uploads, so none of them fills the
    // emptied copy again. Reset switches the cloud back on.
    enableCloudData_ = false;
}

void PersonalDataManager::QueueCloudWrite(Write write) {
    if (writing_) {
        // Sent once the one in flight has ended, so the older text can never land last.
        eng::Log::Info(Tagged("Upload waits for the one in flight"));
        // With A in flight and B waiting, a new C takes B's place: B's text is dropped, and when C
        // ends, B's callback runs before C's. The lambdas copy the callbacks, since B itself is
        // destroyed below.
        if (nextWrite_) {
            // The one it replaces is never sent: its callers hear how this one ends, which lands in its place.
            Write& old = *nextWrite_;
            write.onSuccess = {this, [a = old.onSuccess, b = write.onSuccess] {
                a.Run();
                b.Run();
            }};
            write.onFail = {this, [a = old.onFail, b = write.onFail] {
                a.Run();
                b.Run();
            }};
            // If either was a clear, the one that lands replaces the deleted progress, so its
            // success may drop the mark.
            write.clears = write.clears || old.clears;
        }
        nextWrite_ = std::make_unique<Write>(std::move(write));
        return;
    }
    SendCloudWrite(std::move(write));
}

void PersonalDataManager::SendCloudWrite(Write write) {
    writing_ = true;
    // The quit waits for the set in flight and any newer one waiting.
    if (eng::Engine* engine = eng::Engine::TryCurrent()) engine->HoldExit(this, [this] { return writing_; });
    // Copied out of the write, which is gone by the time the service answers.
    const bool clear = write.clears;
    auto onSuccess = write.onSuccess;
    auto onFail = write.onFail;
    Brelith::CloudStorage::Save(CloudDataKey, write.text, eng::Delegate<void()>(this, [this, clear, onSuccess] {
                                    // Only a confirmed clear drops the mark; the failure path
                                    // leaves it for the next start.
                                    if (clear) ForgetOwedClear();
                                    // Before the caller's callback, so the waiting write goes out
                                    // first and one queued by the callback lines up behind it.
                                    OnCloudWriteDone();
                                    onSuccess.Run();
                                }),
                                eng::Delegate<void()>(this, [this, onFail] {
                                    OnCloudWriteDone();
                                    onFail.Run();
                                }));
}

void PersonalDataManager::OnCloudWriteDone() {
    writing_ = false;
    // The flag falls and rises again within this call when a write is waiting, so the hold on the
    // quit covers both writes.
    if (auto next = std::move(nextWrite_)) SendCloudWrite(std::move(*next));
}

} // namespace Vessant::PersonalDataManagement
