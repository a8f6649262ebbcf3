/*
 * Builds the result in one pass over decoded code points, where prev, the category of the last
 * remembered character, decides whether an underscore goes before the next one.
 */
#include "core/StringUtil.h"

#include <vector>

#include "core/UnicodeTables.h"
#include "core/Utf8.h"

using unicode_tables::Category;

std::string StringUtil::ToSnakeCase(std::string_view text) {
    if (text.empty()) return std::string();
    std::vector<char32_t> cps = utf8::Decode(text);
    std::string out;
    out.reserve(text.size() + 4);
    // Only letters, digits and spaces are remembered; Other means "none yet".
    Category prev = Category::Other;
    for (size_t i = 0; i < cps.size(); ++i) {
        char32_t c = cps[i];
        if (c == U'_') {
            out += '_';
            // Forgetting the previous character stops a following capital from adding a second
            // underscore: "My_Name" gives "my_name".
            prev = Category::Other;
            continue;
        }
        Category cat = unicode_tables::CategoryOf(c);
        switch (cat) {
            case Category::Lu:
            case Category::Lt: {
                // A digit does not count as a word end, so "Level10Up" gives "level10up".
                bool afterWordEnd = prev == Category::Zs || prev == Category::Ll;
                // The last capital of an acronym starts a new word: "HTMLParser".
                bool acronymEnd = prev != Category::Other && prev != Category::Nd && i > 0 && i + 1 < cps.size() &&
                                  unicode_tables::CategoryOf(cps[i + 1]) == Category::Ll;
                if (afterWordEnd || acronymEnd) out += '_';
                utf8::Append(out, unicode_tables::ToLower(c));
                prev = cat;
                break;
            }
            case Category::Ll:
            case Category::Nd:
                if (prev == Category::Zs) out += '_';
                utf8::Append(out, c);
                prev = cat;
                break;
            // Leading separators leave prev at Other and a run of them counts once, so "--a - b"
            // gives "a_b".
            default:
                // Dropped, but still separates the words around it.
                if (prev != Category::Other) prev = Category::Zs;
                break;
        }
    }
    return out;
}
