// Builds the shipped card levels from structured clue facts.
//
//   build_levels <repository root>
//
// Clue shapes: the neighbours, the rest of a row or column, a whole row or
// column and one card, each an exact count; with "shapes": "all" also the
// four corners and "exactly one of these two cards".
// For every level of tools/levels/LevelSet.json: when its structured source
// assets/levels/source/<name>.json is missing, one is generated from the
// set's size, criminal count and seed (a random grid whose clues are chosen
// card by card so that the open cards always force another one); then every
// source is turned into the template assets/levels/<name>.json (slot records
// with clue texts, answers and notes, a portrait per card, the source's
// "addons" as the template's add-on list) and checked: the
// clues must force exactly one assignment of criminals, one forced card
// after another. The slot records are written through the authoring grid,
// which also checks that the cards fill their grid, one per cell, with ids
// and answers it can read. A source that fails stops the run. Edit a source by hand
// and run again to rewrite its template.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "level/CardTemplates.h"
#include "level/DataString.h"
#include "level/LevelPuzzle.h"
#include "level/LevelSlotUtil.h"
#include "level/PortraitRepo.h"
#include "level/SlotCardDataExtension.h"
#include "level/SlotCardDataGrid.h"

namespace fs = std::filesystem;
using eng::Json;

namespace {

struct Fact {
    std::string kind;  // neighbours, row, column, left, right, above, below, is, corners, pair
    int r = 0, c = 0;  // the cell the fact is about (the row or column for row and column)
    int r2 = 0, c2 = 0;  // a pair's second card
    bool aboutCriminals = true;
    int count = 0;
};

struct Card {
    int r = 0, c = 0;
    bool criminal = false, opened = false;
    std::string portrait;
    Fact clue;
};

std::string Id(int r, int c) { return "S" + std::to_string(r) + "-" + std::to_string(c); }
std::string ColLetter(int c) { return std::string(1, static_cast<char>('A' + c)); }

std::vector<std::pair<int, int>> Cells(const Fact& f, int rows, int cols) {
    std::vector<std::pair<int, int>> out;
    auto add = [&](int r, int c) {
        if (r >= 0 && c >= 0 && r < rows && c < cols) out.emplace_back(r, c);
    };
    if (f.kind == "neighbours") {
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                if (i || j) add(f.r + i, f.c + j);
    } else if (f.kind == "row") {
        for (int j = 0; j < cols; ++j) add(f.r, j);
    } else if (f.kind == "column") {
        for (int i = 0; i < rows; ++i) add(i, f.c);
    } else if (f.kind == "left") {
        for (int j = 0; j < f.c; ++j) add(f.r, j);
    } else if (f.kind == "right") {
        for (int j = f.c + 1; j < cols; ++j) add(f.r, j);
    } else if (f.kind == "above") {
        for (int i = 0; i < f.r; ++i) add(i, f.c);
    } else if (f.kind == "below") {
        for (int i = f.r + 1; i < rows; ++i) add(i, f.c);
    } else if (f.kind == "is") {
        add(f.r, f.c);
    } else if (f.kind == "corners") {
        add(0, 0);
        add(0, cols - 1);
        add(rows - 1, 0);
        add(rows - 1, cols - 1);
    } else if (f.kind == "pair") {
        add(f.r, f.c);
        add(f.r2, f.c2);
    }
    return out;
}

std::string Answer(const Fact& f, int rows, int cols) {
    const std::string r = std::to_string(f.r), c = std::to_string(f.c);
    if (f.kind == "neighbours") return "N" + r + "-" + c;
    if (f.kind == "row") return r + "-*";
    if (f.kind == "column") return "*-" + c;
    if (f.kind == "left") return r + "-0.." + std::to_string(f.c - 1);
    if (f.kind == "right") return r + "-" + std::to_string(f.c + 1) + ".." + std::to_string(cols - 1);
    if (f.kind == "above") return "0.." + std::to_string(f.r - 1) + "-" + c;
    if (f.kind == "below") return std::to_string(f.r + 1) + ".." + std::to_string(rows - 1) + "-" + c;
    if (f.kind == "corners") {
        const std::string lastR = std::to_string(rows - 1), lastC = std::to_string(cols - 1);
        return "0-0,0-" + lastC + "," + lastR + "-0," + lastR + "-" + lastC;
    }
    if (f.kind == "pair") return r + "-" + c + "," + std::to_string(f.r2) + "-" + std::to_string(f.c2);
    return r + "-" + c;
}

std::string CountText(const Fact& f) {
    const std::string who = f.aboutCriminals ? "罪犯" : "无辜的人";
    if (f.count == 0) return "没有" + who;
    return "有 " + std::to_string(f.count) + " 个" + who;
}

// The clue as the card says it; `self` is the card speaking.
std::string Text(const Fact& f, int selfR, int selfC) {
    const bool mine = f.r == selfR && f.c == selfC;
    const std::string person = "{" + Id(f.r, f.c) + "}";
    if (f.kind == "is") {
        // The answer names this one cell, so {SLOT} is that person.
        return "{SLOT} " + std::string(f.count ? "是罪犯。" : "是无辜的。");
    }
    if (f.kind == "neighbours") return (mine ? std::string("我身边") : person + " 身边") + CountText(f) + "。";
    if (f.kind == "row") return "第 " + std::to_string(f.r + 1) + " 排" + CountText(f) + "。";
    if (f.kind == "column") return ColLetter(f.c) + " 列" + CountText(f) + "。";
    if (f.kind == "corners") return "四个角上" + CountText(f) + "。";
    // Exactly one of the two: neither count alone says which.
    if (f.kind == "pair") return person + " 和 {" + Id(f.r2, f.c2) + "} 中恰有一个罪犯。";
    // Short forms: a clue must fit the card's box in three lines at a size
    // that stays readable on the largest grid.
    const std::string who = mine ? std::string("我") : person + " ";
    if (f.kind == "left") return who + "左边" + CountText(f) + "。";
    if (f.kind == "right") return who + "右边" + CountText(f) + "。";
    if (f.kind == "above") return who + "上面" + CountText(f) + "。";
    return who + "下面" + CountText(f) + "。";
}

Json FactJson(const Fact& f) {
    Json j = {{"kind", f.kind}, {"r", f.r}, {"c", f.c}, {"about", f.aboutCriminals ? "criminals" : "innocents"},
              {"count", f.count}};
    if (f.kind == "pair") j["r2"] = f.r2, j["c2"] = f.c2;
    return j;
}

Fact FactOf(const Json& j) {
    Fact f;
    f.kind = j.value("kind", "");
    f.r = j.value("r", 0);
    f.c = j.value("c", 0);
    f.r2 = j.value("r2", 0);
    f.c2 = j.value("c2", 0);
    f.aboutCriminals = j.value("about", "criminals") == "criminals";
    f.count = j.value("count", 0);
    return f;
}

struct Level {
    std::string name, title, place, intro;
    int rows = 3, cols = 3, difficulty = 10;
    // Clues may also count the corners and say "exactly one of two", so
    // that the cards must be combined, not only counted (a set's "shapes": "all").
    bool newShapes = false;
    std::vector<Card> cards;  // row-major
    Json addons = Json::array();
};

LevelPuzzle PuzzleOf(const Level& l) {
    LevelPuzzle p;
    for (const Card& c : l.cards) {
        p.ids.push_back(Id(c.r, c.c));
        p.criminal.push_back(c.criminal);
        p.opened.push_back(c.opened);
        LevelPuzzle::Claim claim;
        int count = 0;
        for (auto [r, cc] : Cells(c.clue, l.rows, l.cols)) {
            claim.cells.push_back(static_cast<size_t>(r * l.cols + cc));
            count += l.cards[static_cast<size_t>(r * l.cols + cc)].criminal;
        }
        claim.criminals = count;
        p.claims.push_back(claim);
    }
    return p;
}

// Every true fact a card could state.
std::vector<Fact> Candidates(const Level& l, const Card& self, eng::Random& random) {
    std::vector<Fact> out;
    auto add = [&](Fact f, int weight) {
        auto cells = Cells(f, l.rows, l.cols);
        if (cells.empty()) return;
        int criminals = 0;
        for (auto [r, c] : cells) criminals += l.cards[static_cast<size_t>(r * l.cols + c)].criminal;
        f.aboutCriminals = random.Range(0, 3) != 0;
        f.count = f.aboutCriminals ? criminals : static_cast<int>(cells.size()) - criminals;
        if (f.kind == "is") f.aboutCriminals = true, f.count = criminals;
        if (f.kind == "pair") {
            if (criminals != 1) return;
            f.aboutCriminals = true, f.count = 1;
        }
        for (int i = 0; i < weight; ++i) out.push_back(f);
    };
    add({"neighbours", self.r, self.c}, 4);
    // About someone near: their neighbours now and then, their side rarely
    // (a plain verdict solves too much at once).
    std::vector<const Card*> near;
    for (const Card& o : l.cards)
        if (std::abs(o.r - self.r) + std::abs(o.c - self.c) <= 2 && (o.r != self.r || o.c != self.c)) near.push_back(&o);
    if (!near.empty()) {
        const Card* o = near[static_cast<size_t>(random.Range(0, static_cast<int>(near.size())))];
        add({"neighbours", o->r, o->c}, 2);
        o = near[static_cast<size_t>(random.Range(0, static_cast<int>(near.size())))];
        add({"is", o->r, o->c}, 1);
        if (l.newShapes && near.size() >= 2) {
            const Card* a = near[static_cast<size_t>(random.Range(0, static_cast<int>(near.size())))];
            const Card* b = near[static_cast<size_t>(random.Range(0, static_cast<int>(near.size())))];
            if (a != b) {
                Fact pair{"pair", a->r, a->c};
                pair.r2 = b->r, pair.c2 = b->c;
                add(pair, 3);
            }
        }
    }
    if (l.newShapes) add({"corners", 0, 0}, 1);
    add({"row", self.r, 0}, 2);
    add({"column", 0, self.c}, 2);
    for (const char* k : {"left", "right", "above", "below"}) add({k, self.r, self.c}, 2);
    return out;
}

// A fair grid: criminals at random, one open innocent, clues chosen as the
// cards become known so that each known set forces more.
bool Generate(Level& l, int criminals, uint64_t seed, const PortraitRepo& portraits) {
    eng::Random random(seed);
    const int n = l.rows * l.cols;
    for (int attempt = 0; attempt < 400; ++attempt) {
        l.cards.assign(static_cast<size_t>(n), Card());
        for (int i = 0; i < n; ++i) l.cards[static_cast<size_t>(i)].r = i / l.cols, l.cards[static_cast<size_t>(i)].c = i % l.cols;
        std::vector<int> order(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
        for (int i = n - 1; i > 0; --i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(random.Range(0, i + 1))]);
        for (int i = 0; i < criminals; ++i) l.cards[static_cast<size_t>(order[static_cast<size_t>(i)])].criminal = true;
        l.cards[static_cast<size_t>(order[static_cast<size_t>(criminals)])].opened = true;

        std::vector<bool> known(static_cast<size_t>(n), false), clued(static_cast<size_t>(n), false);
        for (int i = 0; i < n; ++i) known[static_cast<size_t>(i)] = l.cards[static_cast<size_t>(i)].opened;
        bool stuck = false;
        while (!stuck && std::count(known.begin(), known.end(), true) < n) {
            // Clue every newly known card, each preferring a fact that forces something.
            for (int i = 0; i < n; ++i) {
                if (!known[static_cast<size_t>(i)] || clued[static_cast<size_t>(i)]) continue;
                clued[static_cast<size_t>(i)] = true;
                std::vector<Fact> options = Candidates(l, l.cards[static_cast<size_t>(i)], random);
                for (int k = static_cast<int>(options.size()) - 1; k > 0; --k)
                    std::swap(options[static_cast<size_t>(k)], options[static_cast<size_t>(random.Range(0, k + 1))]);
                l.cards[static_cast<size_t>(i)].clue = options.front();
                for (const Fact& f : options) {
                    l.cards[static_cast<size_t>(i)].clue = f;
                    if (!PuzzleOf(l).ForcedCells(known).empty()) break;
                }
            }
            std::vector<size_t> forced = PuzzleOf(l).ForcedCells(known);
            if (forced.empty()) stuck = true;
            // Reveal one forced card at a time, so later clues have work to do.
            if (!forced.empty()) known[forced[static_cast<size_t>(random.Range(0, static_cast<int>(forced.size())))]] = true;
        }
        if (stuck) continue;
        for (int i = 0; i < n; ++i)
            if (!clued[static_cast<size_t>(i)]) {
                auto options = Candidates(l, l.cards[static_cast<size_t>(i)], random);
                l.cards[static_cast<size_t>(i)].clue = options[static_cast<size_t>(random.Range(0, static_cast<int>(options.size())))];
            }
        // Faces: every recipe once before any repeats, the ones with an
        // occupation first, so that as many everyday faces as possible are
        // left for the witnesses.
        std::vector<PortraitRepo::ConfigRef> faces;
        for (bool occupation : {true, false}) {
            auto some = portraits.GetOccupationConfigs(occupation);
            for (int k = static_cast<int>(some.size()) - 1; k > 0; --k)
                std::swap(some[static_cast<size_t>(k)], some[static_cast<size_t>(random.Range(0, k + 1))]);
            faces.insert(faces.end(), some.begin(), some.end());
        }
        std::vector<std::string> chosen;
        for (int i = 0; i < n && !faces.empty(); ++i) chosen.push_back(faces[static_cast<size_t>(i) % faces.size()]->ConfigName());
        for (int k = static_cast<int>(chosen.size()) - 1; k > 0; --k)
            std::swap(chosen[static_cast<size_t>(k)], chosen[static_cast<size_t>(random.Range(0, k + 1))]);
        for (size_t i = 0; i < chosen.size(); ++i) l.cards[i].portrait = chosen[i];
        return true;
    }
    return false;
}

Json SourceJson(const Level& l) {
    Json cards = Json::array();
    for (const Card& c : l.cards)
        cards.push_back({{"id", Id(c.r, c.c)}, {"criminal", c.criminal}, {"opened", c.opened},
                         {"portrait", c.portrait}, {"clue", FactJson(c.clue)}});
    return {{"name", l.name}, {"title", l.title}, {"place", l.place}, {"intro", l.intro}, {"rows", l.rows}, {"cols", l.cols},
            {"difficulty", l.difficulty}, {"cards", cards}};
}

Level LevelOf(const Json& j) {
    Level l;
    l.name = j.value("name", "");
    l.title = j.value("title", "");
    l.place = j.value("place", "");
    l.intro = j.value("intro", "");
    l.rows = j.value("rows", 3);
    l.cols = j.value("cols", 3);
    l.difficulty = j.value("difficulty", 10);
    if (j.contains("addons")) l.addons = j["addons"];
    for (const Json& c : j["cards"]) {
        Card card;
        std::string id = c.value("id", "");
        std::sscanf(id.c_str(), "S%d-%d", &card.r, &card.c);
        card.criminal = c.value("criminal", false);
        card.opened = c.value("opened", false);
        card.portrait = c.value("portrait", "");
        card.clue = FactOf(c["clue"]);
        l.cards.push_back(card);
    }
    return l;
}

Json ColorJson(eng::Color c) { return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }

Json ModelJson(const PortraitModel& m) {
    Json parts = Json::array();
    for (const PortraitPartModel& p : m.PartModels())
        parts.push_back({{"_partType", static_cast<int>(p.PartType())},
                         {"_tintColor", ColorJson(p.TintColor())},
                         {"_sprite", {{"_defSprite", p.Sprite().DefSprite()}}}});
    return {{"_configName", m.ConfigName()},
            {"_gender", static_cast<int>(m.Gender())},
            {"_occupation", static_cast<int>(m.Occupation())},
            {"_partModels", parts}};
}

// The level template, or null with `problem` set when its cards do not fill their grid.
Json TemplateJson(const Level& l, const PortraitRepo& portraits, uint64_t seed, std::string& problem) {
    eng::Random random(seed);
    const int criminals = static_cast<int>(std::count_if(l.cards.begin(), l.cards.end(), [](const Card& c) { return c.criminal; }));
    const std::string snake = [&] {
        std::string s;
        for (char ch : l.name) s += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    }();
    // The records go through the authoring grid, as a designer's would: it
    // places them by id and writes each record text from its fields.
    std::vector<SlotCardDataExtension> records;
    for (const Card& c : l.cards) {
        ::DataString data;
        data.id = Id(c.r, c.c);
        data.isOpened = c.opened;
        data.isCriminal = c.criminal;
        data.text = Text(c.clue, c.r, c.c);
        data.note = std::string(c.clue.aboutCriminals ? "criminals " : "innocents ") + std::to_string(c.clue.count);
        data.answer = std::vector<std::string>{Answer(c.clue, l.rows, l.cols)};
        std::shared_ptr<PortraitModel> face;
        if (auto config = portraits.GetPortraitConfig(c.portrait)) face = config->GetRandomPortraitModel(random);
        SlotCardDataExtension record(data.id, data.GetString(), "", "", face, nullptr);
        record.OnValidate();
        records.push_back(std::move(record));
    }
    SlotCardDataGrid grid;
    grid.Init(records);
    if (grid.rows != l.rows || grid.columns != l.cols) {
        problem = "the cards make a " + std::to_string(grid.columns) + "x" + std::to_string(grid.rows) + " grid, not " +
                  std::to_string(l.cols) + "x" + std::to_string(l.rows);
        return {};
    }
    Json cards = Json::array();
    for (const SlotCardDataExtension& cell : *grid.slotCardsData) {
        if (std::string report = cell.Validate(); !report.empty()) {
            problem = (cell.Enabled ? cell.Id + ": " : "") + report;
            return {};
        }
        const SlotCardData record = cell.ToSlotCardData();
        // One line per field keeps the template readable in a diff.
        Json lines = Json::array();
        std::istringstream text(record.DataString());
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        Json card = {{"DataString", lines}};
        if (record.ClosedPortraitModel()) card["ClosedPortraitModel"] = ModelJson(*record.ClosedPortraitModel());
        cards.push_back(card);
    }
    const eng::Vec2 d = CardTemplates::SlotDistance;
    return {
        {"LevelTitleL10N", {{"Key", "Levels/" + snake + ".title"}, {"Value", l.title}}},
        {"_introL10NString",
         {{"Key", "Levels/" + snake + ".intro"},
          {"Value", !l.intro.empty() ? l.intro
                                     : l.place + "里藏着 " + std::to_string(criminals) + " 名罪犯。找出他们，别冤枉好人。"}}},
        {"_slotPrefab", "SlotMonoCard"},
        {"_slotDistance", {{"x", d.x}, {"y", d.y}}},
        {"_life", 3},
        {"_isShowCriminalCount", true},
        {"_levelDifficulty", l.difficulty},
        {"InnocentToggleL10N", {{"Key", "Levels/toggle.innocent"}, {"Value", "无辜"}}},
        {"InnocentToggleSprite", "sprites/cards/emoji_innocent.png"},
        {"CriminalToggleL10N", {{"Key", "Levels/toggle.criminal"}, {"Value", "罪犯"}}},
        {"CriminalToggleSprite", "sprites/cards/emoji_criminal.png"},
        {"WitnessLimitCount", -1},
        {"_levelAddons", l.addons},
        {"_slotCardsData", cards},
    };
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Write(const fs::path& p, const Json& j) {
    std::ofstream out(p, std::ios::binary);
    out << j.dump(2, ' ', false) << "\n";
}

} // namespace

int main(int argc, char** argv) {
    const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::current_path();
    auto portraits = PortraitRepo::FromText(Read(root / "assets/portraits/PortraitRepo.json"), "PortraitRepo.json");
    if (!portraits) return 1;
    Json set = Json::parse(Read(root / "tools/levels/LevelSet.json"));
    int failures = 0;
    for (const Json& entry : set["levels"]) {
        const std::string name = entry.value("name", "");
        const fs::path folder = root / entry.value("folder", "assets/levels");
        const fs::path source = folder / "source" / (name + ".json");
        const fs::path target = folder / (name + ".json");
        fs::create_directories(folder / "source");
        const uint64_t seed = entry.value("seed", 1u);
        Level level;
        if (fs::exists(source)) {
            level = LevelOf(Json::parse(Read(source)));
        } else {
            level.name = name;
            level.title = entry.value("title", name);
            level.place = entry.value("place", "这里");
            level.intro = entry.value("intro", "");
            level.rows = entry.value("rows", 3);
            level.cols = entry.value("cols", 3);
            level.difficulty = entry.value("difficulty", 10);
            level.newShapes = entry.value("shapes", "") == "all";
            if (!Generate(level, entry.value("criminals", 2), seed, *portraits)) {
                std::fprintf(stderr, "%s: no fair grid found\n", name.c_str());
                ++failures;
                continue;
            }
            Write(source, SourceJson(level));
        }
        std::string problem;
        if (!PuzzleOf(level).Check(problem)) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), problem.c_str());
            ++failures;
            continue;
        }
        Json levelTemplate = TemplateJson(level, *portraits, seed, problem);
        if (levelTemplate.is_null()) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), problem.c_str());
            ++failures;
            continue;
        }
        Write(target, levelTemplate);
        std::printf("%s: %dx%d\n", name.c_str(), level.cols, level.rows);
    }
    return failures ? 1 : 0;
}
