/*
 * Supplies the town page's wording. Each named function passes a fixed key and its default text
 * through Text, which builds a new L10NString on every call, so nothing is cached here. Format
 * stands apart and works on any string.
 */
#pragma once
// The town page's texts: its own Chinese texts, localised through the
// language manager with these as defaults, and the filling of numbered
// places ("{0}", "{1}", ...; places without an argument stay as they are).
#include <initializer_list>
#include <string>

#include "core/L10NString.h"

namespace TownText {

// Takes the pattern by value and edits that copy. Each argument fills all the places with its
// number: "{0}/{1} {0}" with "3" and "8" gives "3/8 3".
inline std::string Format(std::string format, std::initializer_list<std::string> args) {
    size_t i = 0;
    for (const std::string& arg : args) {
        const std::string token = "{" + std::to_string(i++) + "}";
        // The search resumes behind the inserted text, so an argument that contains its own token,
        // such as "{0}", cannot make the loop run forever.
        for (size_t at = format.find(token); at != std::string::npos; at = format.find(token, at + arg.size()))
            format.replace(at, token.size(), arg);
    }
    return format;
}

inline std::string Text(const char* key, const char* value) { return L10NString(key, value).LocalizedValue(); }

inline std::string Build() { return Text("UI/town.build", "建造"); }
inline std::string Pick() { return Text("UI/town.pick", "选择"); }
inline std::string Free() { return Text("UI/town.free", "免费"); }
inline std::string BirthTitle() { return Text("UI/town.birth_title", "迎接新居民"); }
inline std::string BuildTitle() { return Text("UI/town.build_title", "选择建筑"); }
inline std::string TabAll() { return Text("UI/town.tab_all", "全部"); }
inline std::string TabMale() { return Text("UI/town.tab_male", "男"); }
inline std::string TabFemale() { return Text("UI/town.tab_female", "女"); }
inline std::string TabOccupation() { return Text("UI/town.tab_occupation", "职业"); }
inline std::string Residents() { return Text("UI/town.residents", "居民"); }
inline std::string Complete() { return Text("UI/town.complete", "小镇建成！"); }
inline std::string TapToContinue() { return Text("UI/town.tap_continue", "点击继续"); }
inline std::string Locked() { return Text("UI/town.locked", "建成上一个小镇后解锁"); }
inline std::string Completed() { return Text("UI/town.completed", "已建成"); }
inline std::string Story() { return Text("UI/town.story", "故事"); }
inline std::string Reshuffle() { return Text("UI/town.reshuffle", "换一批"); }

} // namespace TownText
