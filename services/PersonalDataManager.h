#pragma once
// The store of player records: one live instance per record type for the
// life of the process, each stored as JSON text under its FileName in the
// stored preferences, and the whole set copied to one cloud entry.
//
// - A record is loaded on its first request. A text that does not read whole
//   loads what it can, and the text itself is kept under FileName() +
//   UnreadableSuffix, so the first save cannot destroy it.
// - A save counts the version up (saturating: see BasePersonalData::NextVersion)
//   and writes the record in one transaction of the stored preferences: a
//   crash leaves the old or the new record.
// - The cloud check (once, at start-up) takes each cloud record whose version
//   is higher (a negative version on either side decides nothing and the
//   device keeps its record), or any cloud record of a type never stored on
//   this device, by copying it over the live instance (references stay valid)
//   and writing every taken record in one transaction; then it uploads the set
//   again.
// - Uploads carry every registered type, and the cloud entries of types this
//   build does not know, unchanged. They stay off until a cloud check of this
//   run has succeeded, so a run that could not see the cloud copy never
//   overwrites it. One upload is in flight at a time; the newest waits, and
//   the quit waits (a few seconds at most) for them to land.
// - Deleting every record stores a mark with the deletion: until the service
//   confirms that the cloud copy is cleared, every start sends the clear
//   first and takes nothing from the cloud, so deleted progress stays deleted.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/BasePersonalData.h"
#include "core/PersonalDataTypes.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace Vessant::PersonalDataManagement {

class PersonalDataManager : public eng::Object {
public:
    static constexpr const char* Tag = "[PersonDataManager]";
    static constexpr const char* CloudDataKey = "CloudSaveData";
    static constexpr const char* UnreadableSuffix = ".Unreadable";
    // Stored (1) while the cloud copy still holds progress deleted on this device.
    static constexpr const char* CloudClearOwedKey = "CloudSaveData.ClearOwed";

    // True while a rewarded video of the game or the shop plays: uploads that
    // are not forced wait.
    static inline bool IsPlayingRV = false;

    enum class CloudCheck { NotStarted, Checking, Succeeded, Failed };

    static PersonalDataManager& Instance();
    // Forgets the records, the cloud state and the switches, as a new process
    // would start; pending cloud callbacks are dropped. For tests.
    static void Reset();
    // False for the rest of the run once ClearCloudData ran.
    static bool EnableCloudData() { return enableCloudData_; }

    // The live record of T, loaded on the first request; the reference stays
    // valid for the life of the store.
    template <class T>
    T& GetPersonalData() {
        PersonalDataTypes::Register<T>();
        return static_cast<T&>(Get(typeid(T), [] { return std::make_unique<T>(); }));
    }
    // Saves the live record of T; false when T was never requested or the
    // stored preferences did not reach the disk.
    template <class T>
    bool SavePersonalData() {
        BasePersonalData* record = Find(typeid(T));
        return record && SavePersonalData(*record);
    }
    bool SavePersonalData(BasePersonalData& record);
    // Reads the record's stored text into it; true when there was one.
    bool LoadPersonalData(BasePersonalData& record);
    template <class T>
    void ClearPersonalData() {}
    // True when T's record was found stored on this device or taken from the
    // cloud, false for a record that holds only its creation defaults.
    template <class T>
    bool IsPersonalDataSaved() const {
        const Entry* e = FindEntry(typeid(T));
        return e && e->stored;
    }

    // Fetches the cloud set and merges it, then calls back (always, once).
    // While a clear is owed, it sends the clear instead and takes nothing:
    // the check succeeds once the service confirms it.
    void CheckCloudData(eng::Delegate<void()> onCompleted);
    // A clear of the cloud copy is owed (see CloudClearOwedKey).
    static bool IsCloudClearOwed();
    // The caller stopped waiting and the game goes on with the local records:
    // an answer that comes later replaces nothing. When it holds a newer
    // record, uploads stay off for this run, so the next start can take it.
    void AbandonCloudCheck();
    CloudCheck CloudCheckState() const { return cloud_; }

    // Uploads the whole set (see above for when nothing happens).
    void SaveToCloud(bool force);
    // An upload (or the clearing) has been sent and not answered yet.
    bool UploadInFlight() const { return writing_; }
    // The upload's text: every registered record, then the cloud entries of
    // unknown types. Loads the records not requested yet.
    std::string BuildCloudSaveText();
    // Empties the cloud entry and turns the cloud off for the rest of the run.
    // A confirmed clear takes back the mark of an owed one.
    void ClearCloudData(eng::Delegate<void()> callback);
    // Deletes every stored preference and stores the owed clear's mark, in
    // one write to disk, resets the live records to their defaults and
    // clears the cloud entry.
    void DeleteAllPersonalData();

private:
    struct Entry {
        std::type_index type;
        std::unique_ptr<BasePersonalData> record;
        bool stored = false;  // its text is on this device
    };
    struct CloudRecord {
        std::string key, text;
    };
    struct Write {
        std::string text;
        eng::Delegate<void()> onSuccess;
        eng::Delegate<void()> onFail;
        bool clears = false;  // its success leaves none of the old cloud copy
    };

    BasePersonalData& Get(std::type_index type, const std::function<std::unique_ptr<BasePersonalData>()>& make);
    void LoadAllRegistered();
    BasePersonalData* Find(std::type_index type);
    Entry* FindEntry(std::type_index type);
    const Entry* FindEntry(std::type_index type) const;
    Entry* EntryOf(const BasePersonalData& record);

    void OnCloudLoaded(const std::vector<CloudRecord>& records);
    void OnCloudFailed();
    void OnOwedClearDone(bool cleared);
    void FinishCheck(CloudCheck result);
    // Whether the cloud copy should replace the live record.
    static bool ShouldTake(const Entry& local, const BasePersonalData& cloud);
    // Takes a cloud copy (already read) over the live record; true when taken.
    bool TakeIfNewer(Entry& local, const BasePersonalData& cloud);
    // Writes the records' texts (without counting versions up) in one transaction.
    void Persist(const std::vector<Entry*>& entries);
    // A cloud entry kept aside for a type registered after the check.
    void MergeLateEntry(Entry& entry);

    void QueueCloudWrite(Write write);
    void SendCloudWrite(Write write);
    void OnCloudWriteDone();
    static void ForgetOwedClear();

    std::vector<Entry> entries_;  // in the order of first request
    std::vector<CloudRecord> unknownCloud_;
    CloudCheck cloud_ = CloudCheck::NotStarted;
    bool abandoned_ = false;
    bool heldBackLogged_ = false;
    std::vector<eng::Delegate<void()>> waiting_;
    bool writing_ = false;
    std::unique_ptr<Write> nextWrite_;

    static inline bool enableCloudData_ = true;
};

} // namespace Vessant::PersonalDataManagement
