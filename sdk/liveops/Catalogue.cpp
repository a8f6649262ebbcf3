/*
 * Turns the configuration's JSON text into a Catalogue in two passes. The first reads the declared
 * types, then the other sections, and drops records it cannot use; the second goes over what was
 * kept and removes references that name nothing. The second pass has to wait for the full lists,
 * since a record may refer to one that comes later in the text. One loader object serves one parse
 * and carries the used ids and the declared references between the steps. Faults are logged and
 * reading goes on, so one bad record does not cost the rest.
 */
#include "sdk/liveops/Catalogue.h"

#include <functional>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace sdk::liveops {

// What counts as free depends on the kind of price: Hard without a product, Soft without items,
// Ads with a number of 0 or below. A default Price is Ads with ads = 1 and so is not free.
bool Price::IsFree() const {
    switch (type) {
    case PriceType::Hard: return product.empty();
    case PriceType::Soft: return items.empty();
    case PriceType::Ads: return ads <= 0;
    }
    // Reached only when type holds a number outside the enum; such a price is not taken as free.
    return false;
}

namespace {

// Linear search giving the first match or null. The result points into the vector, so growing or
// replacing that list can leave it dangling.
template <class T>
const T* FindById(const std::vector<T>& list, std::string_view id) {
    for (const T& e : list)
        if (e.id == id) return &e;
    return nullptr;
}

class Loader {
public:
    explicit Loader(std::string context) : context_(std::move(context)) {}

    Catalogue Load(const eng::Json& root) {
        Catalogue c;
        // Must come before the models, which are dropped when their type is not in types_.
        ReadTypes(root);
        ReadList(root, "items", [&](const eng::Json& e, const std::string& where, const std::string& id) {
            // The whole record is copied beside the parsed name, so members the loader does not
            // know stay readable.
            Item item{id, {}, e};
            ReadText(e, where, "name", item.name.key);
            c.items.push_back(std::move(item));
        });
        ReadList(root, "storeItems", [&](const eng::Json& e, const std::string& where, const std::string& id) {
            c.storeItems.push_back(ReadStoreItem(e, where, id));
        });
        ReadList(root, "gameEvents", [&](const eng::Json& e, const std::string& where, const std::string& id) {
            GameEvent ev{id, {}};
            ReadText(e, where, "name", ev.name);
            c.gameEvents.push_back(std::move(ev));
        });
        ReadList(root, "models", [&](const eng::Json& e, const std::string& where, const std::string& id) {
            std::string type;
            if (!ReadText(e, where, "type", type) || type.empty()) {
                Problem(where + ": has no type; skipped");
                return;
            }
            if (!types_.count(type)) {
                Problem(where + ": type \"" + type + "\" is not declared in \"types\"; skipped");
                return;
            }
            c.models.push_back({id, type, e});
        });
        if (const eng::Json* s = Section(root, "settings", eng::Json::value_t::object)) {
            for (auto it = s->begin(); it != s->end(); ++it) {
                if (!it.value().is_object()) {
                    Problem("settings \"" + it.key() + "\": is not an object; skipped");
                    continue;
                }
                c.settings.emplace(it.key(), it.value());
            }
        }
        ReadList(root, "segments", [&](const eng::Json& e, const std::string& where, const std::string& id) {
            // Starts with the range 0 to INT32_MAX, so a segment that gives neither bound takes in
            // every level from 0 up.
            Segment seg{id, {}, 0, INT32_MAX};
            eng::JsonReader r(e, context_ + ": " + where);
            r.Read("name", seg.name);
            r.Read("minLevel", seg.minLevel);
            r.Read("maxLevel", seg.maxLevel);
            c.segments.push_back(std::move(seg));
        });
        ReadList(root, "abTests", [&](const eng::Json& e, const std::string& where, const std::string& id) {
            c.abTests.push_back(ReadAbTest(e, where, id));
        });
        ReadLocalization(root, c);
        // Without a usable section the defaults stay the empty object that Catalogue starts with.
        if (const eng::Json* p = Section(root, "profile", eng::Json::value_t::object)) c.profileDefaults = *p;

        CheckRewards(c);
        // The check edits the stored copies, so bad references are cleared in the Catalogue and
        // root stays as parsed.
        for (Model& m : c.models) CheckRefs(c, m.type, m.record, "models \"" + m.id + "\" (" + m.type + ")");
        // A setting carries no type, so its own name is looked up among the declared types; one
        // that is not declared there is kept unchecked.
        for (auto& [name, record] : c.settings)
            if (types_.count(name)) CheckRefs(c, name, record, "settings \"" + name + "\"");
        return c;
    }

    // Public because ParseCatalogue also reports through it when there is no object to load.
    void Problem(const std::string& what) { eng::Log::Error("[LiveOpsCatalogue] " + context_ + ": " + what); }

private:
    using Reader = std::function<void(const eng::Json&, const std::string&, const std::string&)>;

    // Null stands for both an absent section and one of the wrong kind, but only the second is
    // logged, as a section may be left out. The pointer leads into root, which must outlive it.
    const eng::Json* Section(const eng::Json& root, const char* name, eng::Json::value_t kind) {
        auto it = root.find(name);
        if (it == root.end()) return nullptr;
        if (it->type() != kind) {
            Problem(std::string("\"") + name + "\" is not " + (kind == eng::Json::value_t::array ? "a list" : "an object") +
                    "; none read");
            return nullptr;
        }
        return &*it;
    }

    // Leaves out untouched unless a string is found, so the caller's default survives. False means
    // absent (silent) or not a string (logged); an empty string still returns true, which is why
    // the models reader tests for it separately.
    bool ReadText(const eng::Json& e, const std::string& where, const char* key, std::string& out) {
        auto it = e.find(key);
        if (it == e.end()) return false;
        if (!it->is_string()) {
            Problem(where + ": \"" + key + "\" is not a text; empty kept");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

    // Common gate of the record lists: read is called only for objects with a non-empty id not
    // seen before. The text in where names the record in messages, for example items[2] "Hint".
    void ReadList(const eng::Json& root, const char* name, const Reader& read) {
        const eng::Json* list = Section(root, name, eng::Json::value_t::array);
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const eng::Json& e = (*list)[i];
            std::string where = std::string(name) + "[" + std::to_string(i) + "]";
            if (!e.is_object()) {
                Problem(where + ": is not an object; skipped");
                continue;
            }
            auto idIt = e.find("id");
            if (idIt == e.end() || !idIt->is_string() || idIt->get_ref<const std::string&>().empty()) {
                Problem(where + ": has no id; skipped");
                continue;
            }
            std::string id = idIt->get<std::string>();
            where += " \"" + id + "\"";
            // ids_ spans all the lists, so a model cannot reuse the id of an item. The first
            // holder wins, and the id is claimed before read runs: a record that read then skips
            // still blocks later ones with that id.
            if (auto [it, fresh] = ids_.emplace(id, where); !fresh) {
                Problem(where + ": the id is already used by " + it->second + "; skipped");
                continue;
            }
            read(e, where, id);
        }
    }

    void ReadTypes(const eng::Json& root) {
        const eng::Json* t = Section(root, "types", eng::Json::value_t::object);
        if (!t) return;
        for (auto it = t->begin(); it != t->end(); ++it) {
            // The entry is made before the value is checked, so a type with a malformed body still
            // counts as declared and its models are kept, just without reference checks.
            auto& refs = types_[it.key()];
            if (!it.value().is_object()) {
                Problem("types \"" + it.key() + "\": is not an object; declared without references");
                continue;
            }
            auto r = it.value().find("refs");
            if (r == it.value().end()) continue;
            if (!r->is_object()) {
                Problem("types \"" + it.key() + "\": \"refs\" is not an object; no references checked");
                continue;
            }
            for (auto ref = r->begin(); ref != r->end(); ++ref) {
                if (ref.value().is_string())
                    refs.emplace_back(ref.key(), ref.value().get<std::string>());
                else
                    Problem("types \"" + it.key() + "\": reference \"" + ref.key() + "\" names no target; not checked");
            }
        }
    }

    // An absent list is silent and gives an empty result. Bad entries are dropped one by one and
    // the rest keep their order. Whether the item exists is left to CheckRewards, because the item
    // list may not be complete in other callers' order.
    std::vector<ItemAmount> ReadAmounts(const eng::Json& e, const std::string& where, const char* key) {
        std::vector<ItemAmount> out;
        auto it = e.find(key);
        if (it == e.end()) return out;
        if (!it->is_array()) {
            Problem(where + ": \"" + key + "\" is not a list; empty kept");
            return out;
        }
        for (size_t i = 0; i < it->size(); ++i) {
            const eng::Json& a = (*it)[i];
            std::string at = where + ": " + key + "[" + std::to_string(i) + "]";
            if (!a.is_object()) {
                Problem(at + ": is not an object; skipped");
                continue;
            }
            ItemAmount amount;
            // The entry's own id is optional and stays empty when missing; only item and count are
            // required.
            if (auto id = a.find("id"); id != a.end() && id->is_string()) amount.id = id->get<std::string>();
            auto item = a.find("item");
            if (item == a.end() || !item->is_string() || item->get_ref<const std::string&>().empty()) {
                Problem(at + ": names no item; skipped");
                continue;
            }
            amount.item = item->get<std::string>();
            auto count = a.find("count");
            eng::JsonReader conv(a, context_ + ": " + at);
            // The clauses run in order: presence first, so that count is dereferenced only when
            // found, then conversion, then the sign. A count of 0 passes, while -1 drops the
            // entry.
            if (count == a.end() || !conv.Convert(*count, amount.count, "count") || amount.count < 0) {
                Problem(at + ": has no whole count of 0 or more; skipped");
                continue;
            }
            out.push_back(std::move(amount));
        }
        return out;
    }

    StoreItem ReadStoreItem(const eng::Json& e, const std::string& where, const std::string& id) {
        StoreItem s;
        s.id = id;
        s.record = e;
        ReadText(e, where, "name", s.name.key);
        ReadText(e, where, "sprite", s.sprite);
        eng::JsonReader r(e, context_ + ": " + where);
        r.Read("multiplier", s.multiplier);
        // A missing or malformed price keeps the defaults of Price, so such a store item costs one
        // video rather than being free.
        if (auto p = e.find("price"); p != e.end()) {
            if (!p->is_object()) {
                Problem(where + ": \"price\" is not an object; one video kept");
            } else {
                eng::JsonReader pr(*p, context_ + ": " + where + ".price");
                pr.Read("type", s.price.type);
                pr.Read("product", s.price.product);
                pr.Read("productPrice", s.price.productPrice);
                pr.Read("ads", s.price.ads);
                s.price.items = ReadAmounts(*p, where + ".price", "items");
            }
        }
        s.reward = ReadAmounts(e, where, "reward");
        return s;
    }

    AbTest ReadAbTest(const eng::Json& e, const std::string& where, const std::string& id) {
        AbTest t;
        t.id = id;
        eng::JsonReader r(e, context_ + ": " + where);
        r.Read("name", t.name);
        r.Read("status", t.status);
        if (auto v = e.find("variants"); v != e.end() && v->is_array()) {
            for (const eng::Json& var : *v) {
                AbTest::Variant variant;
                // A variant can be a bare string, which takes the default weight 1, or an object
                // with name and weight. Anything else leaves the name empty and is dropped by the
                // check below.
                if (var.is_string()) {
                    variant.name = var.get<std::string>();
                } else if (var.is_object()) {
                    eng::JsonReader vr(var, context_ + ": " + where + ".variants");
                    vr.Read("name", variant.name);
                    vr.Read("weight", variant.weight);
                }
                // Client::ChooseAbVariants takes a remainder by the sum of the weights and relies
                // on each being at least 1.
                if (variant.name.empty() || variant.weight <= 0) {
                    Problem(where + ": a variant without a name or a positive weight; skipped");
                    continue;
                }
                t.variants.push_back(std::move(variant));
            }
        }
        // The test is kept even so: Client::AbTests still lists it, while ChooseAbVariants passes
        // over it.
        if (t.variants.empty()) Problem(where + ": has no variants; no player is ever in it");
        return t;
    }

    void ReadLocalization(const eng::Json& root, Catalogue& c) {
        const eng::Json* l = Section(root, "localization", eng::Json::value_t::object);
        if (!l) return;
        for (auto it = l->begin(); it != l->end(); ++it) {
            if (!it.value().is_object()) {
                Problem("localization \"" + it.key() + "\": is not an object; the language has no texts");
                continue;
            }
            // A table is added even when some of its entries were bad. A language whose value is
            // not an object gets no table at all, so Client::SetLanguage does not find it.
            std::map<std::string, std::string> table;
            for (auto t = it.value().begin(); t != it.value().end(); ++t) {
                if (t.value().is_string())
                    table.emplace(t.key(), t.value().get<std::string>());
                else
                    Problem("localization \"" + it.key() + "\": \"" + t.key() + "\" is not a text; skipped");
            }
            c.localization.emplace_back(it.key(), std::move(table));
        }
    }

    // Unlike CheckPath, which blanks or drops just an id, this removes the whole entry with its
    // count.
    void CheckRewards(Catalogue& c) {
        for (StoreItem& s : c.storeItems) {
            auto check = [&](std::vector<ItemAmount>& list, const char* what) {
                std::erase_if(list, [&](const ItemAmount& a) {
                    if (c.FindItem(a.item)) return false;
                    Problem("storeItems \"" + s.id + "\": " + what + " names \"" + a.item + "\", which is no Item; skipped");
                    return true;
                });
            };
            check(s.reward, "reward");
            check(s.price.items, "price");
        }
    }

    // The three kinds with lists of their own are matched first; any other target is taken as a
    // model type, and the model must have exactly that type. An undeclared target therefore
    // matches nothing, because no model of it was kept.
    bool IsTarget(const Catalogue& c, const std::string& target, const std::string& id) {
        if (target == "Item") return c.FindItem(id) != nullptr;
        if (target == "StoreItem") return c.FindStoreItem(id) != nullptr;
        if (target == "GameEvent") return c.FindGameEvent(id) != nullptr;
        return c.FindModel(id, target) != nullptr;
    }

    // Walks `path` below `node`; every id found that names no `target` is logged and made none.
    void CheckPath(const Catalogue& c, eng::Json& node, std::string_view path, const std::string& target,
                   const std::string& where, const std::string& shown) {
        // Lists are walked through without using up a part of the path: the same path is applied
        // to every element.
        if (node.is_array()) {
            for (eng::Json& e : node) CheckPath(c, e, path, target, where, shown);
            return;
        }
        if (!node.is_object()) return;
        // For "Placements.Events" the dot is at 10, so key is "Placements" and the call below goes
        // on with "Events". Without a dot, find gives npos, substr returns the whole text and this
        // is the last step.
        size_t dot = path.find('.');
        std::string key(path.substr(0, dot));
        auto it = node.find(key);
        // An absent or null member already reads as none, so nothing is logged.
        if (it == node.end() || it->is_null()) return;
        if (dot != std::string_view::npos) {
            CheckPath(c, *it, path.substr(dot + 1), target, where, shown);
            return;
        }
        // True means the value must go. An empty id is accepted as none without a message.
        auto bad = [&](const eng::Json& v) {
            if (!v.is_string()) {
                Problem(where + ": " + shown + " is not an id; read as none");
                return true;
            }
            const std::string& id = v.get_ref<const std::string&>();
            if (id.empty() || IsTarget(c, target, id)) return false;
            Problem(where + ": " + shown + " names \"" + id + "\", which is no " + target + "; read as none");
            return true;
        };
        // A list is rebuilt without its bad entries: with ["a", "x", "b"] and x unknown, ["a",
        // "b"] is left. A single bad id becomes null and the member itself stays.
        if (it->is_array()) {
            eng::Json kept = eng::Json::array();
            for (const eng::Json& v : *it)
                if (!bad(v)) kept.push_back(v);
            *it = std::move(kept);
        } else if (bad(*it)) {
            *it = nullptr;
        }
    }

    void CheckRefs(const Catalogue& c, const std::string& type, eng::Json& record, const std::string& where) {
        auto t = types_.find(type);
        if (t == types_.end()) return;
        // The path is passed twice: CheckPath shortens the first at each level, while the last
        // stays whole for the messages.
        for (const auto& [path, target] : t->second) CheckPath(c, record, path, target, where, path);
    }

    std::string context_;
    std::map<std::string, std::string> ids_;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> types_;
};

} // namespace

const Item* Catalogue::FindItem(std::string_view id) const { return FindById(items, id); }
const StoreItem* Catalogue::FindStoreItem(std::string_view id) const { return FindById(storeItems, id); }
const GameEvent* Catalogue::FindGameEvent(std::string_view id) const { return FindById(gameEvents, id); }
const Model* Catalogue::FindModel(std::string_view id) const { return FindById(models, id); }
// Ids are unique across the loaded lists, so the id alone settles the record and the type only
// confirms it.
const Model* Catalogue::FindModel(std::string_view id, std::string_view type) const {
    const Model* m = FindModel(id);
    return m && m->type == type ? m : nullptr;
}
const eng::Json* Catalogue::FindSettings(std::string_view name) const {
    // The map's default ordering cannot look up a string_view directly, hence the temporary
    // string.
    auto it = settings.find(std::string(name));
    return it == settings.end() ? nullptr : &it->second;
}

Catalogue ParseCatalogue(std::string_view text, std::string_view context) {
    // A fresh Loader for each call, so the ids and types of one catalogue never mix with
    // another's.
    Loader loader{std::string(context)};
    auto root = eng::ParseJson(text, context);
    // Text that parses to a list or a plain value ends here too, since the section lookups count
    // on an object.
    if (!root || !root->is_object()) {
        loader.Problem("is not a JSON object; the catalogue is empty");
        return {};
    }
    return loader.Load(*root);
}

Catalogue LoadCatalogue(std::string_view path) {
    auto text = eng::Assets::ReadText(path);
    if (!text) {
        eng::Log::Error("[LiveOpsCatalogue] " + std::string(path) + ": is missing; the catalogue is empty");
        return {};
    }
    return ParseCatalogue(*text, path);
}

} // namespace sdk::liveops
