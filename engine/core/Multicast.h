#pragma once
// Multicast callbacks: handlers run in the order they were added. A handler
// added twice and removed once stays once (the last match is removed). During
// an invocation, handlers removed by a handler are skipped and handlers added
// by one first run on the next invocation. A handler that throws is logged and
// the others still run.
//
// Every handler has an owner (see Delegate.h). A connection is undone from
// both sides: when the owner dies its handlers leave every multicast they
// joined, and when a multicast dies its connections read as disconnected.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace eng {

// One handler in one multicast, for undoing it later. Safe to keep and use
// after either side is gone.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::Link> link) : link_(std::move(link)) {}
    void Disconnect() {
        if (auto l = link_.lock()) l->Unlink();
        link_.reset();
    }
    bool Connected() const {
        auto l = link_.lock();
        return l && l->Linked();
    }

private:
    std::weak_ptr<detail::Link> link_;
};

template <class... A>
class Multicast {
public:
    using Handler = Delegate<void(A...)>;

    Multicast() = default;
    Multicast(const Multicast&) = delete;
    Multicast& operator=(const Multicast&) = delete;
    Multicast(Multicast&&) noexcept = default;
    Multicast& operator=(Multicast&& o) noexcept {
        if (this != &o) {
            Clear();
            core_ = std::move(o.core_);
        }
        return *this;
    }
    ~Multicast() { Clear(); }

    // A handler whose owner is already gone is not added.
    Connection Add(Handler h) {
        if (!h.Alive()) return {};
        if (!core_) core_ = std::make_shared<Core>();
        auto e = std::make_shared<Entry>(std::move(h), core_);
        core_->entries.push_back(e);
        if (e->handler.owner().Bound()) e->handler.owner().Life()->AddLink(e);
        return Connection(e);
    }
    template <class F>
        requires std::is_invocable_v<F&, A...>
    Connection Add(Owner owner, F&& fn) {
        return Add(Handler(std::move(owner), std::forward<F>(fn)));
    }
    void Remove(const Handler& h) {
        if (!core_) return;
        auto& list = core_->entries;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if ((*it)->handler == h) {
                (*it)->alive = false;
                list.erase(std::next(it).base());
                return;
            }
        }
    }
    Multicast& operator+=(Handler h) { Add(std::move(h)); return *this; }
    Multicast& operator-=(const Handler& h) { Remove(h); return *this; }
    void Clear() {
        if (!core_) return;
        auto list = std::move(core_->entries);
        core_->entries.clear();
        for (auto& e : list) e->alive = false;
    }
    bool Empty() const { return Count() == 0; }
    size_t Count() const { return core_ ? core_->entries.size() : 0; }
    explicit operator bool() const { return !Empty(); }

    // Safe even when a handler destroys this multicast's holder.
    void Invoke(A... a) const {
        if (Empty()) return;
        auto snapshot = core_->entries;
        for (auto& e : snapshot) {
            if (!e->alive) continue;
            try {
                e->handler.Run(a...);
            } catch (...) {
                Log::Error("[Multicast] a handler threw: " + DescribeCurrentException());
            }
        }
    }
    void operator()(A... a) const { Invoke(a...); }

private:
    struct Core;
    struct Entry final : detail::Link {
        Entry(Handler h, const std::shared_ptr<Core>& c) : handler(std::move(h)), home(c) {}
        Handler handler;
        bool alive = true;
        std::weak_ptr<Core> home;
        bool Linked() const override { return alive && !home.expired(); }
        void Unlink() override {
            if (!alive) return;
            alive = false;
            if (auto c = home.lock()) std::erase_if(c->entries, [this](const auto& p) { return p.get() == this; });
        }
    };
    struct Core {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<Core> core_;
};

} // namespace eng
