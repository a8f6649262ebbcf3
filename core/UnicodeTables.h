#pragma once
// The few Unicode properties the snake-case rule needs: the general category
// (only the classes it tells apart) and the simple lower-case mapping.
namespace unicode_tables {

enum class Category { Other, Lu, Ll, Lt, Nd, Zs };

Category CategoryOf(char32_t cp);
// Culture-independent simple mapping; code points without one map to themselves.
char32_t ToLower(char32_t cp);

} // namespace unicode_tables
