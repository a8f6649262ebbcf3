#pragma once
// The layer's outbox for messages that must reach a server. It drops
// messages below its level, keeps them in stored preferences (or in memory)
// and hands them one at a time, oldest first, to its owner's send function,
// pausing between sends and backing off after failures. Every wait runs on
// unscaled time: the game's time scale is 0 while some videos play.
//
// A message type T is a plain record with
//     eng::Json ToJson() const;          // what is stored
//     void Read(eng::JsonReader& r);     // read back leniently
//
// Stored keys of a persisted queue with id I: "MQ." + I + "." + n for
// message n, "MQ." + I + ".StartIdx" (the oldest unsent number) and
// "MQ." + I + ".Idx" (the number the next message gets).
#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/prefs/PrefsStore.h"

namespace Brelith {

// What became of one message handed to a queue's send function.
struct SendResult {
    enum class Outcome {
        Delivered,  // the server has it: the message leaves the queue
        Retry,      // not delivered (no connection, a server error): sent again later, counts as a failure
        Drop,       // refused for good (a client error): the message leaves the queue, no failure counted
    };
    // A default result (also what a canceled send task yields) is a retry.
    Outcome outcome = Outcome::Retry;
    std::string error;

    static SendResult Delivered() { return {Outcome::Delivered, {}}; }
    static SendResult Retry(std::string why) { return {Outcome::Retry, std::move(why)}; }
    static SendResult Drop(std::string why) { return {Outcome::Drop, std::move(why)}; }
};

// The result of a web send: a connection error (`error` set) or a server
// error (5xx) is tried again, a client error (4xx) is refused for good, and
// any other reply is delivered.
SendResult SendResultOfHttp(int64_t statusCode, const std::string& error);

template <class T>
concept QueueMessage = std::default_initializable<T> && std::copy_constructible<T> &&
                       requires(const T& c, T& m, eng::JsonReader& r) {
                           { c.ToJson() } -> std::convertible_to<eng::Json>;
                           m.Read(r);
                       };

namespace detail {
// The queue's log lines (one place, so the layer's log front end is the only way out).
void QueueLog(const std::string& line);
void QueueWarn(const std::string& line);
void QueueError(const std::string& line);
} // namespace detail

template <QueueMessage T>
class RemoteMessageQueue : public eng::Object {
public:
    static constexpr const char* Tag = "[RemoteMessageQueue]";
    static constexpr int MaxAllowedErrorCount = 20;
    // Pause after a message left the queue, and before a failed one is tried again.
    static constexpr double SendIntervalSeconds = 0.2;
    static constexpr double RetryDelaySeconds = 1.0;
    // The send function owns its time-out (the transport's, well below
    // this). This only keeps a send that never answers from holding the
    // queue for ever: it then counts as a failure and is tried again.
    static constexpr double SendTimeLimitSeconds = 60.0;

    // The task fails (Retry or Drop) when the message was not delivered.
    using SendFunction = std::function<eng::Task<SendResult>(const T&)>;

    // Throws std::logic_error when a live queue of this message type has the id.
    RemoteMessageQueue(std::string id, eng::Owner sendOwner, SendFunction send, int minLevel, bool isPersisted)
        : id_(std::move(id)), sendOwner_(std::move(sendOwner)), send_(std::move(send)), minLevel_(minLevel),
          isPersisted_(isPersisted) {
        if (!IdsInUse().insert(id_).second)
            throw std::logic_error(std::string(Tag) + " Id '" + id_ + "' is already in use!");
        if (isPersisted_) LoadIndices();
    }
    // Frees the id: a queue made later (a restart in tests) may take it again.
    ~RemoteMessageQueue() override { IdsInUse().erase(id_); }
    RemoteMessageQueue(const RemoteMessageQueue&) = delete;
    RemoteMessageQueue& operator=(const RemoteMessageQueue&) = delete;

    void Enqueue(const T& message, int level) {
        if (level < minLevel_) {
            if (enableDebugging_)
                detail::QueueLog(id_ + " Message ignored: (" + std::to_string(level) + "/" + std::to_string(minLevel_) +
                                 ") " + eng::ToJsonText(message.ToJson()));
            return;
        }
        if (isPersisted_) {
            if (idx_ == std::numeric_limits<int>::max()) {
                detail::QueueError(std::string(Tag) + " " + id_ + " No number left for a new message; dropped");
                return;
            }
            eng::Prefs::SetString(Key(idx_), eng::ToJsonText(message.ToJson()));
            ++idx_;
            eng::Prefs::SetInt(KeyIdx(), idx_);
        } else {
            messages_.push_back(message);
        }
        if (shouldSend_) SendToServer();
    }

    void StartSending() {
        shouldSend_ = true;
        SendToServer();
    }
    // Starts the send loop unless it runs already or the queue has given up.
    void SendToServer() {
        if (isSendingToServer_ || HasGivenUp()) return;
        SendLoop();
    }

    void EnableDebugging() { enableDebugging_ = true; }
    void DisableDebugging() { enableDebugging_ = false; }
    void SetMinLevel(int level) { minLevel_ = level; }

    std::string Key(int n) const { return "MQ." + id_ + "." + std::to_string(n); }
    std::string KeyStartIdx() const { return "MQ." + id_ + ".StartIdx"; }
    std::string KeyIdx() const { return "MQ." + id_ + ".Idx"; }

    const std::string& Id() const { return id_; }
    int MinLevel() const { return minLevel_; }
    bool IsPersisted() const { return isPersisted_; }
    int ErrCount() const { return errCount_; }
    bool IsSendingToServer() const { return isSendingToServer_; }
    bool ShouldSend() const { return shouldSend_; }
    // More than MaxAllowedErrorCount failures in a row: nothing more is sent
    // in this process; a persisted queue keeps its messages for the next start.
    bool HasGivenUp() const { return errCount_ > MaxAllowedErrorCount; }
    int StartIdx() const { return startIdx_; }
    int Idx() const { return idx_; }
    size_t InMemoryCount() const { return messages_.size(); }

private:
    static std::set<std::string>& IdsInUse() {
        static std::set<std::string> ids;
        return ids;
    }

    std::string NumberPrefix() const { return "MQ." + id_ + "."; }

    // The number of a stored message key of this queue, or nullopt.
    std::optional<int> NumberOf(const std::string& key) const {
        const std::string prefix = NumberPrefix();
        if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
        const char* first = key.data() + prefix.size();
        const char* last = key.data() + key.size();
        if (*first < '0' || *first > '9') return std::nullopt;
        int n = 0;
        auto [end, ec] = std::from_chars(first, last, n);
        if (ec != std::errc() || end != last) return std::nullopt;
        return n;
    }

    void LoadIndices() {
        startIdx_ = std::max(0, eng::Prefs::GetInt(KeyStartIdx(), 0));
        idx_ = std::max(0, eng::Prefs::GetInt(KeyIdx(), 0));
        // A message written just before a crash that kept its index from
        // being stored must not be overwritten by the next one.
        std::optional<int> highest;
        if (eng::Engine* e = eng::Engine::TryCurrent())
            for (const auto& [key, value] : e->GetPrefs().All())
                if (auto n = NumberOf(key)) highest = std::max(highest.value_or(0), *n);
        if (highest && *highest >= idx_ && *highest < std::numeric_limits<int>::max()) {
            idx_ = *highest + 1;
            eng::Prefs::SetInt(KeyIdx(), idx_);
        }
        // The first message to send is never past the next free number: a
        // stored start beyond it goes back to the lowest message kept.
        if (startIdx_ > idx_) {
            startIdx_ = std::min(NextStoredNumber(0).value_or(idx_), idx_);
            eng::Prefs::SetInt(KeyStartIdx(), startIdx_);
        }
    }

    // Past the message at startIdx_. The top number has no next one: the
    // numbering goes on from the lowest message still stored, or starts again
    // at 0 when none is.
    void StepStart() {
        if (startIdx_ < std::numeric_limits<int>::max()) {
            ++startIdx_;
        } else if (std::optional<int> lowest = NextStoredNumber(0)) {
            startIdx_ = *lowest;
        } else {
            startIdx_ = 0;
            idx_ = 0;
            eng::Prefs::SetInt(KeyIdx(), idx_);
        }
        eng::Prefs::SetInt(KeyStartIdx(), startIdx_);
    }

    // The lowest stored message number at or above `from`, if any.
    std::optional<int> NextStoredNumber(int from) const {
        std::optional<int> best;
        if (eng::Engine* e = eng::Engine::TryCurrent())
            for (const auto& [key, value] : e->GetPrefs().All())
                if (auto n = NumberOf(key); n && *n >= from && (!best || *n < *best)) best = n;
        return best;
    }

    std::optional<T> Decode(const std::string& key) const {
        if (!eng::Prefs::HasKey(key)) return std::nullopt;
        auto j = eng::ParseJson(eng::Prefs::GetString(key), key);
        if (!j || !j->is_object()) return std::nullopt;
        T message{};
        eng::JsonReader reader(*j, key);
        message.Read(reader);
        return message;
    }

    void StoreIndices() {
        eng::Prefs::SetInt(KeyStartIdx(), startIdx_);
        eng::Prefs::SetInt(KeyIdx(), idx_);
    }

    // Sends one message and waits for its result, at most SendTimeLimitSeconds;
    // nullopt when the send function's owner is gone.
    eng::Task<std::optional<SendResult>> SendOne(const T& message) {
        if (!sendOwner_.Alive() || !send_) co_return std::nullopt;
        eng::Task<SendResult> sent;
        try {
            sent = send_(message);
        } catch (...) {
            co_return SendResult::Retry("the send function threw: " + eng::DescribeCurrentException());
        }
        if (!sent.Valid()) co_return SendResult::Retry("the send function returned no task");
        eng::Task<SendResult> answer;
        {
            // Only the two callbacks hold the source: once the queue is gone
            // both are dropped, the answer is canceled and this frame freed.
            eng::TaskSource<SendResult> result;
            answer = result.GetTask();
            sent.Then(this, [result, sent] {
                if (!result.IsDone())
                    result.SetResult(sent.IsCanceled() ? SendResult::Retry("the send was canceled") : sent.Result());
            });
            if (!result.IsDone())
                if (eng::Engine* e = eng::Engine::TryCurrent())
                    e->PostAfter(SendTimeLimitSeconds, this, [result] {
                        if (!result.IsDone()) result.SetResult(SendResult::Retry("no answer within the time limit"));
                    });
        }
        co_return co_await answer;
    }

    // Clears the running flag however the loop ends, even when its frame is
    // freed unrun (its engine stopped while it waited).
    struct RunningFlag {
        std::shared_ptr<eng::LifeBlock> life;
        bool* flag;
        ~RunningFlag() {
            if (life->object) *flag = false;
        }
    };

    // One loop at a time, on the main thread; nobody waits for it. It
    // belongs to the queue: once the queue is gone it never resumes.
    eng::Task<> SendLoop() {
        isSendingToServer_ = true;
        RunningFlag running{Life(), &isSendingToServer_};
        if (isPersisted_)
            co_await PersistedLoop();
        else
            co_await InMemoryLoop();
    }

    eng::Task<> PersistedLoop() {
        while (true) {
            const std::string key = Key(startIdx_);
            if (!eng::Prefs::HasKey(key)) {
                // Messages n..idx-1 should all be there; a crash between
                // deleting one and storing the index leaves a hole.
                std::optional<int> next = startIdx_ < idx_ ? NextStoredNumber(startIdx_) : std::nullopt;
                if (!next) {
                    startIdx_ = 0;
                    idx_ = 0;
                    StoreIndices();
                    co_return;
                }
                const std::string missing = *next - 1 == startIdx_
                                                ? "Message " + std::to_string(startIdx_) + " is"
                                                : "Messages " + std::to_string(startIdx_) + " to " +
                                                      std::to_string(*next - 1) + " are";
                detail::QueueWarn(std::string(Tag) + " " + id_ + " " + missing + " missing; going on from " +
                                  std::to_string(*next));
                startIdx_ = *next;
                eng::Prefs::SetInt(KeyStartIdx(), startIdx_);
                continue;
            }
            std::optional<T> message = Decode(key);
            if (!message) {
                detail::QueueError(std::string(Tag) + " " + id_ + " Message " + std::to_string(startIdx_) +
                                   " cannot be read; skipped");
                eng::Prefs::DeleteKey(key);
                StepStart();
                continue;
            }
            std::optional<SendResult> result = co_await SendOne(*message);
            if (!result) {
                SenderGone();
                co_return;
            }
            if (result->outcome == SendResult::Outcome::Retry) {
                ++errCount_;
                detail::QueueError("i[RemoteMessageQueue] " + id_ + " Failed to send: " + result->error);
                co_await eng::Delay(static_cast<float>(RetryDelaySeconds));
            } else {
                if (result->outcome == SendResult::Outcome::Drop) Dropped(*result);
                errCount_ = 0;
                eng::Prefs::DeleteKey(Key(startIdx_));
                StepStart();
                co_await eng::Delay(static_cast<float>(SendIntervalSeconds));
            }
            if (HasGivenUp()) co_return;
        }
    }

    eng::Task<> InMemoryLoop() {
        while (!messages_.empty() && !HasGivenUp()) {
            T message = messages_.front();
            if (enableDebugging_) detail::QueueLog(id_ + " Send to server: " + eng::ToJsonText(message.ToJson()));
            std::optional<SendResult> result = co_await SendOne(message);
            if (!result) {
                SenderGone();
                co_return;
            }
            if (result->outcome == SendResult::Outcome::Retry) {
                ++errCount_;
                detail::QueueError(id_ + " Failed to send: " + result->error);
                co_await eng::Delay(static_cast<float>(RetryDelaySeconds));
            } else {
                if (result->outcome == SendResult::Outcome::Drop) Dropped(*result);
                errCount_ = 0;
                messages_.pop_front();
                co_await eng::Delay(static_cast<float>(SendIntervalSeconds));
            }
        }
    }

    void Dropped(const SendResult& result) {
        detail::QueueWarn(std::string(Tag) + " " + id_ + " Message refused, dropped: " + result.error);
    }
    void SenderGone() {
        detail::QueueWarn(std::string(Tag) + " " + id_ + " The send function's owner is gone; sending stops");
    }

    std::string id_;
    eng::Owner sendOwner_;
    SendFunction send_;
    int minLevel_ = 0;
    bool isPersisted_ = false;
    std::deque<T> messages_;
    int errCount_ = 0;
    bool isSendingToServer_ = false;
    bool shouldSend_ = false;
    bool enableDebugging_ = false;
    int startIdx_ = 0;
    int idx_ = 0;
};

} // namespace Brelith
