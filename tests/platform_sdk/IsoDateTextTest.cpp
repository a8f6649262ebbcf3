// ISO 8601 date-time texts of the layer's records: what is written, what
// reads back, and what is refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/DateTime.h"
#include "platform_sdk/IsoDateText.h"

namespace {

using Brelith::IsoDateText;

// Each value is written and read back, and must return unchanged. The offset is in minutes: 480
// gives +08:00 and -330 gives -05:30. It is only appended, so midnight stays 00:00:00. No offset
// writes no zone, which differs from an offset of 0, written as +00:00. Milliseconds appear only
// when there are some.
TEST(IsoDateTextTest, WritesTheWallClockReadingWithItsZoneWhenGiven) {
    struct Case {
        DateTime value;
        std::optional<int> offset;
        const char* text;
    } cases[] = {
        {DateTime(2026, 3, 10, 9, 5, 3), std::nullopt, "2026-03-10T09:05:03"},
        {DateTime(2026, 3, 10, 9, 5, 3, 250), std::nullopt, "2026-03-10T09:05:03.250"},
        {DateTime(2026, 3, 10), 480, "2026-03-10T00:00:00+08:00"},
        {DateTime(2026, 3, 10), -330, "2026-03-10T00:00:00-05:30"},
        {DateTime(2026, 3, 10), 0, "2026-03-10T00:00:00+00:00"},
        {DateTime::MinValue(), std::nullopt, "0001-01-01T00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsoDateText::Format(c.value, c.offset), c.text);
        auto back = IsoDateText::Parse(c.text);
        // Has to stop the test on failure, as the next lines dereference the result.
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(back->value, c.value) << c.text;
        EXPECT_EQ(back->offsetMinutes, c.offset) << c.text;
    }
}

// Z reads as offset 0, and digits beyond milliseconds are cut, so .1234567 gives 123. Refused are
// days the calendar lacks, hour 24, signs inside a number, a dot without digits, a zone without
// its colon or too far out, and a trailing space.
TEST(IsoDateTextTest, ReadsZonesAndFractionsAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        bool ok;
        DateTime value;
        std::optional<int> offset;
    } cases[] = {
        {"2026-03-10T09:05:03Z", true, DateTime(2026, 3, 10, 9, 5, 3), 0},
        {"2026-03-10T09:05:03.1234567+01:00", true, DateTime(2026, 3, 10, 9, 5, 3, 123), 60},
        {"2024-02-29T23:59:59", true, DateTime(2024, 2, 29, 23, 59, 59), std::nullopt},
        {"2025-02-29T00:00:00", false, {}, std::nullopt},
        {"2026-13-01T00:00:00", false, {}, std::nullopt},
        {"2026-03-10T24:00:00", false, {}, std::nullopt},
        {"2026-03-10T-1:00:00", false, {}, std::nullopt},
        {"2026-03-10T09:05:+3", false, {}, std::nullopt},
        {"2026-03-10 09:05:03", false, {}, std::nullopt},
        {"2026-03-10T09:05:03.", false, {}, std::nullopt},
        {"2026-03-10T09:05:03+0800", false, {}, std::nullopt},
        {"2026-03-10T09:05:03+15:00", false, {}, std::nullopt},
        {"2026-03-10T09:05:03 ", false, {}, std::nullopt},
        {"2026-03-10", false, {}, std::nullopt},
        {"", false, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        auto parsed = IsoDateText::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
        // A refused text has no value to compare; its case only holds placeholders there.
        if (!parsed) continue;
        EXPECT_EQ(parsed->value, c.value) << c.text;
        EXPECT_EQ(parsed->offsetMinutes, c.offset) << c.text;
    }
}

} // namespace
