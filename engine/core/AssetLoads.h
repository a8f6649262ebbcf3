#pragma once
// Asynchronous loads of files under assets/ by reference. A load whose file
// is missing (or whose path leaves the folder) fails as it starts, with its
// error; any other load reads and parses its file on a later frame, in the
// pre-update stage, and then raises its completion once. A released load
// never completes. Tests may hold completions back and finish the pending
// loads in any order.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Multicast.h"
#include "engine/core/Task.h"

namespace eng {

// Names an asset by its path under assets/; empty names nothing.
struct AssetReference {
    std::string path;
    bool IsSet() const { return !path.empty(); }
};

enum class AssetLoadStatus { None, Pending, Succeeded, Failed };

// What a parser makes of a file's bytes; an empty value with an error fails
// the load.
using AssetParser = std::function<std::any(const std::string& bytes, std::string& error)>;

struct AssetLoadState {
    std::string path;
    AssetLoadStatus status = AssetLoadStatus::Pending;
    std::string error;
    std::any result;
    bool released = false;
    AssetParser parse;
    Multicast<> completed;
};

// A handle to one load; copies share it.
template <class T>
class AssetLoadHandle {
public:
    AssetLoadHandle() = default;
    explicit AssetLoadHandle(std::shared_ptr<AssetLoadState> s) : s_(std::move(s)) {}

    bool IsValid() const { return s_ && !s_->released; }
    AssetLoadStatus Status() const { return s_ ? s_->status : AssetLoadStatus::None; }
    bool IsDone() const { return s_ && s_->status != AssetLoadStatus::Pending; }
    const std::string& Error() const { return s_ ? s_->error : empty_(); }
    const T* Result() const { return s_ ? std::any_cast<T>(&s_->result) : nullptr; }
    // Raised once when the load ends (at once for a load already ended).
    void OnCompleted(Owner owner, std::function<void(const AssetLoadHandle&)> fn) const {
        if (!s_ || s_->released) return;
        if (IsDone()) {
            if (owner.Alive()) fn(*this);
            return;
        }
        // Weak: the state keeps its handlers, and they must not keep it.
        std::weak_ptr<AssetLoadState> weak = s_;
        s_->completed.Add(std::move(owner), [weak, fn] {
            if (auto s = weak.lock()) fn(AssetLoadHandle(s));
        });
    }
    void RemoveCompletedHandlers() const {
        if (s_) s_->completed.Clear();
    }
    // Drops the result and every pending completion.
    void Release() const {
        if (!s_) return;
        s_->released = true;
        s_->completed.Clear();
        s_->result.reset();
    }

private:
    static const std::string& empty_() {
        static const std::string e;
        return e;
    }
    std::shared_ptr<AssetLoadState> s_;
};

class AssetLoads : public EngineService {
public:
    explicit AssetLoads(Engine& engine);
    ~AssetLoads() override;

    static AssetLoads& Of(Engine& e) { return e.GetService<AssetLoads>(); }
    static AssetLoads& Current() { return Of(Engine::Current()); }

    template <class T>
    AssetLoadHandle<T> Load(const AssetReference& ref, AssetParser parse) {
        return AssetLoadHandle<T>(Start(ref, std::move(parse)));
    }

    // While held, pending loads wait for CompletePending.
    void SetHoldCompletions(bool hold) { hold_ = hold; }
    // Loads started and not yet ended, in start order.
    std::vector<std::string> PendingPaths() const;
    // Ends the pending load at `index` of PendingPaths; false when out of range.
    bool CompletePending(size_t index);
    int StartedCount() const { return started_; }

    // Content held remotely under labels. Everything ships under assets/,
    // so a label has nothing left to download unless a test gives it a size.
    // The bytes still to download; canceled when the query fails.
    Task<int64_t> GetDownloadSizeAsync(const std::string& label);
    // Fetches what the label needs (released once fetched); afterwards the
    // label has nothing left to download.
    Task<bool> DownloadDependenciesAsync(const std::string& label);
    // Tests: what a label still has to download; a negative size fails the query.
    void SetRemoteLabelSize(const std::string& label, int64_t bytes) { remoteSizes_[label] = bytes; }
    // Labels whose download was started, in order.
    const std::vector<std::string>& DownloadedLabels() const { return downloaded_; }

private:
    std::shared_ptr<AssetLoadState> Start(const AssetReference& ref, AssetParser parse);
    void Finish(const std::shared_ptr<AssetLoadState>& s);
    void Pump();

    Engine& engine_;
    std::vector<std::shared_ptr<AssetLoadState>> pending_;
    bool hold_ = false;
    int started_ = 0;
    std::map<std::string, int64_t> remoteSizes_;
    std::vector<std::string> downloaded_;
};

} // namespace eng
