/*
 * Turns asset requests into shared load states and finishes them in a later pump. Start queues a
 * state in pending_; Pump, run as a pre-update system, or CompletePending takes it out; Finish
 * then reads, parses and raises completed. The caller's handle and the queue share one state, so a
 * release made through the handle is seen here before the file is read. The label methods work on
 * a map in memory, and their tasks are settled when they return.
 */
#include "engine/core/AssetLoads.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
constexpr const char* kSystemName = "assets.loads";
}

AssetLoads::AssetLoads(Engine& engine) : engine_(engine) {
    // Before input (order 0), so a load ended this frame is seen by everything after.
    engine_.AddSystem(SystemStage::PreUpdate, -10, kSystemName, [this] { Pump(); });
}

// The system captures `this`, so it has to go before the members do. Handles can outlive this
// object: their states stay Pending, with no handlers left to call.
AssetLoads::~AssetLoads() {
    engine_.RemoveSystem(kSystemName);
    for (auto& s : pending_) s->completed.Clear();
}

std::shared_ptr<AssetLoadState> AssetLoads::Start(const AssetReference& ref, AssetParser parse) {
    auto s = std::make_shared<AssetLoadState>();
    s->path = ref.path;
    s->parse = std::move(parse);
    ++started_;
    if (!ref.IsSet()) {
        s->status = AssetLoadStatus::Failed;
        s->error = "no asset named";
    } else if (!Assets::Resolve(ref.path)) {
        s->status = AssetLoadStatus::Failed;
        s->error = "asset not found: " + ref.path;
    } else {
        pending_.push_back(s);
    }
    return s;
}

std::vector<std::string> AssetLoads::PendingPaths() const {
    std::vector<std::string> out;
    for (const auto& s : pending_) out.push_back(s->path);
    return out;
}

// The index counts in the list as it is now. With a, b and c pending, CompletePending(0) twice
// ends a, then b. The entry leaves the list before Finish, because a handler may start or complete
// other loads.
bool AssetLoads::CompletePending(size_t index) {
    if (index >= pending_.size()) return false;
    auto s = pending_[index];
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(index));
    Finish(s);
    return true;
}

void AssetLoads::Pump() {
    if (hold_ || pending_.empty()) return;
    // Handlers may start new loads: those wait for the next frame.
    auto now = std::move(pending_);
    pending_.clear();
    for (auto& s : now) Finish(s);
}

void AssetLoads::Finish(const std::shared_ptr<AssetLoadState>& s) {
    if (s->released) return;
    std::string bytes = Assets::ReadText(s->path).value_or(std::string());
    std::string error;
    std::any value;
    try {
        value = s->parse ? s->parse(bytes, error) : std::any(bytes);
    } catch (...) {
        error = DescribeCurrentException();
    }
    // The value alone decides: a parser that throws leaves it empty and so fails the load, while
    // an error text set beside a value is ignored.
    if (!value.has_value()) {
        s->status = AssetLoadStatus::Failed;
        s->error = error.empty() ? "unreadable asset: " + s->path : error;
        Log::Warning("[AssetLoads] " + s->path + ": " + s->error);
    } else {
        s->status = AssetLoadStatus::Succeeded;
        s->result = std::move(value);
    }
    s->completed.Invoke();
    s->completed.Clear();
}

Task<int64_t> AssetLoads::GetDownloadSizeAsync(const std::string& label) {
    auto it = remoteSizes_.find(label);
    const int64_t bytes = it == remoteSizes_.end() ? 0 : it->second;
    if (bytes >= 0) return Task<int64_t>::FromResult(bytes);
    TaskSource<int64_t> failed;
    failed.SetCanceled();
    return failed.GetTask();
}

Task<bool> AssetLoads::DownloadDependenciesAsync(const std::string& label) {
    downloaded_.push_back(label);
    remoteSizes_.erase(label);
    return Task<bool>::FromResult(true);
}

} // namespace eng
